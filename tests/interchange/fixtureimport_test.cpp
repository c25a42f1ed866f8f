// The fixture library editor's import page: exchange files and fixture lists whose types the
// design holds already, what each import says it added and refused, browsing an exchange file,
// the symbols it brings and the pictures it carries.
#include "interchange/fixtureimport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/enc64.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangeimport.h"
#include "interchange/exchangestate.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

// The processor time this thread has taken, in seconds: the work of an import, whatever else
// the machine runs beside it.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Base64Of(const std::string& bytes) {
    return EncodeBase64(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

class FixtureImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder.Make("fixtureimport"));
        FixtureTypes.ReDim(0, 2);
        Type(FixtureTypes(1), "ELLIPSOIDAL", "26deg", "Acme", "Spot 50");
        Type(FixtureTypes(2), "PAR", "", "Zeta", "Can");
        Instruments.ReDim(0, 1);
        Instruments(1).Type = 1;
    }
    void TearDown() override { ResetProgramState(); }

    static void Type(FixtureType& t, const char* type, const char* size, const char* manuf,
                     const char* model) {
        t.Type = type;
        t.TypeMod = size;
        t.Manuf = manuf;
        t.Model = model;
        t.NumLamps = t.NumCircuits = 1;
    }

    // An exchange file holding the design's types as they are now, written by the program.
    std::string ExchangeFileOfTheDesign(const std::string& name) {
        const std::string path = (folder.Path() / name).string();
        EXPECT_TRUE(WriteEquipmentExchangeFile(path, kExchangeFixtures));
        return path;
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // An exchange file of the text, ended by the line every save writes last.
    std::string WriteExchange(const std::string& name, const std::string& text) {
        return WriteFile(name, text + kExchangeEndLine + "\r\n");
    }

    TempFolder folder;
};

TEST_F(FixtureImportTest, ExchangeFileWithADuplicateAsksOnceAndNeverAddsASecondCopy) {
    FixtureTypes(1).Notes = "from the shop";
    FixtureTypes.ReDimPreserve(3);
    Type(FixtureTypes(3), "FRESNEL", "6in", "Bolt", "F6");
    const std::string path = ExchangeFileOfTheDesign("shop.dat");
    // The design now holds only two of the file's three types; one with other notes.
    FixtureTypes.ReDimPreserve(2);
    FixtureTypes(1).Notes = "ours";
    FixtureTypes(1).Manuf = " acme ";  // blanks and letter case aside, the same maker

    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // add all
        ui.AnswerMessageBox(vbNo);   // keep the design's own
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Added);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text.rfind(
                      "2 fixture types of the file are already in the Instrument Inventory.", 0),
                  0u);
        EXPECT_EQ(ui.Prompts()[2].text,
                  "1 fixture type was added; 2 records are fixture types the Instrument "
                  "Inventory holds already, kept as they were." +
                      NewLineText + path);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(1).Notes, "ours");
    EXPECT_EQ(FixtureTypes(3).Model, "F6");

    // Again, replacing: in place, so the placed unit keeps its type.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Added);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text,
                  "No fixture types were added; no records were refused. 3 fixture types were "
                  "replaced with the file's." +
                      NewLineText + path);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(1).Notes, "from the shop");
    EXPECT_EQ(Instruments(1).Type.ToLong(), 1);

    // Cancel adds nothing and says so; No to "add all" leaves the file to browse, without a count.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbCancel);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Cancelled);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[2].text,
                  "No fixture types were added; 3 records were not taken because the import "
                  "stopped." +
                      NewLineText + path);
        ui.AnswerMessageBox(vbNo);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Browse);
        EXPECT_EQ(ui.Prompts().size(), 4u) << ui.PromptLog();
    }
    EXPECT_EQ(FixtureTypes.UBound(), 3);
    const std::vector<std::string> types = getFixtTypeList();
    EXPECT_EQ(types, (std::vector<std::string>{"ELLIPSOIDAL", "FRESNEL", "PAR"}));
    EXPECT_EQ(DatabaseModelsOfType("FRESNEL"), (std::vector<std::string>{"F6"}));
    const int32_t entry = DatabaseEntryOfModel("F6");
    ASSERT_GT(entry, 0);
    FixtureForm form;
    for (int32_t i = 1; i <= FixtureTypeNames.UBound(); ++i)
        form.InstTypeList.push_back(FixtureTypeNames(i));
    form.refID = "kept";
    form.GoboNote = "kept too";
    ShowDatabaseFixtureType(form, entry);
    EXPECT_EQ(form.Model, "F6");
    EXPECT_EQ(form.Manuf, "Bolt");
    EXPECT_EQ(form.InstType, "FRESNEL");
    EXPECT_EQ(form.refID, "kept");
    EXPECT_EQ(form.GoboNote, "kept too");
}

TEST_F(FixtureImportTest, FixtureListWithADuplicateTypeAddsTheNewOneOnly) {
    const std::string path = (folder.Path() / "list.csv").string();
    std::ofstream(path, std::ios::binary)
        << "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field\r\n"
           ",,Acme,Spot 50,575,HPL,,,ELLIPSOIDAL,19,26\r\n"
           ",,Nova,Wash 7,300,,,,LED,,\r\n"
           ",,Nova,Wash 7,300,,,,LED,,\r\n"  // twice in the list
           " , ,\r\n";
    FixtureTypes(1).TypeMod = "";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Added);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text,
                  "1 fixture type was added; 3 rows were refused. 1 row is a fixture type the "
                  "Instrument Inventory holds already, kept as it was. 1 row repeats a fixture "
                  "type given earlier in the file. 1 row is blank." +
                      NewLineText + path);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(3).Model, "Wash 7");
    EXPECT_EQ(FixtureTypes(1).AngleBMin, 0.0f);  // skipped: the design's own stays
    // A design file is not read.
    EXPECT_EQ(ImportFixtureFile((folder.Path() / "show.ovd").string()),
              FixtureFileOutcome::NotRead);
    EXPECT_EQ(FixtureTypes.UBound(), 3);
}

TEST_F(FixtureImportTest, AMergedSymbolReplacesItsPolylinePointsAndLeavesNoOrphans) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "Leko";
    SymbolLibrary(1).Lines(1).lineID = "old-line";
    SymbolLibrary(1).Lines(1).Type = 17;
    SymbolPolylinePoints.ReDim(0, 3);
    SymbolPolylinePoints(1).lineID = "old-line";
    SymbolPolylinePoints(2).lineID = "old-line";
    SymbolPolylinePoints(3).lineID = "other";  // another symbol's line
    SymbolDatabase.ReDim(0, 2);
    SymbolDatabase(1).Name = "Leko";
    SymbolDatabase(1).Lines(1).lineID = "new-line";
    SymbolDatabase(1).Lines(1).Type = 17;
    SymbolDatabase(2).Name = "Wash";
    SymbolDatabasePoints.ReDim(0, 2);
    SymbolDatabasePoints(1).lineID = "new-line";
    SymbolDatabasePoints(2).lineID = "new-line";
    FixtureImportCounts counts;
    MergeExchangeSymbols(false, &counts);
    EXPECT_EQ(counts.symbolsAdded, 1);
    EXPECT_EQ(counts.symbolsReplaced, 1);
    EXPECT_EQ(FixtureImportSummary(counts, "record", "shop.dat"),
              "No fixture types were added; no records were refused. 1 symbol was added to the "
              "symbol library. 1 symbol of the symbol library was replaced with the file's." +
                  NewLineText + "shop.dat");
    ASSERT_EQ(SymbolLibrary.UBound(), 2);
    EXPECT_EQ(SymbolLibrary(1).Lines(1).lineID, "new-line");
    EXPECT_EQ(SymbolLibrary(1).Class, 1);
    EXPECT_EQ(SymbolLibrary(2).Name, "Wash");
    std::vector<std::string> ids;
    for (int32_t v = 1; v <= SymbolPolylinePoints.UBound(); ++v)
        ids.push_back(SymbolPolylinePoints(v).lineID);
    EXPECT_EQ(ids, (std::vector<std::string>{"other", "new-line", "new-line"}));
    // Merged once: a second call finds nothing left to merge.
    MergeExchangeSymbols();
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 3);
}

// An exchange file whose new types would pass the design's entity limit adds none of them: the
// types the design holds already do not count, and nothing is asked about them.
TEST_F(FixtureImportTest, NewTypesBeyondTheEntityLimitAreRefusedAsAWhole) {
    FixtureTypes.ReDimPreserve(4);
    Type(FixtureTypes(3), "FRESNEL", "6in", "Bolt", "F6");
    Type(FixtureTypes(4), "FRESNEL", "8in", "Bolt", "F8");
    const std::string path = ExchangeFileOfTheDesign("shop.dat");
    FixtureTypes.ReDimPreserve(2);  // two of the file's four are new
    LineItems.ReDim(0, 0);
    LineItems.ReDim(0, 31000 - 1 - CountDrawingEntities());  // room for one
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // add all
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Cancelled);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text.rfind("The new fixture types of the file would add 2 "
                                             "drawing entities (2 fixture types), and only 1 "
                                             "fit",
                                             0),
                  0u)
            << ui.Prompts()[1].text;
        EXPECT_EQ(ui.Prompts()[2].text.rfind("No fixture types were added; 4 records were not "
                                             "taken because the import stopped.",
                                             0),
                  0u)
            << ui.Prompts()[2].text;
    }
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    LineItems.ReDimPreserve(LineItems.UBound() - 1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbNo);  // keep the two the design holds
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Added);
    EXPECT_EQ(FixtureTypes.UBound(), 4);
}

// A list of thousands of types into a design of thousands: each type is found by its identity
// (blanks and letter case aside, a dead row never), the first design row of it replaced, a
// type the list gave before counted as repeated, and the rest appended in the list's order,
// in a fraction of the time that comparing every type with every other took.
TEST_F(FixtureImportTest, ThousandsOfTypesFindTheirLikesByIdentityInAFractionOfASecond) {
    constexpr int kDesign = 3000, kNew = 8000, kRepeat = 1000;
    FixtureTypes.ReDim(0, kDesign + 3);
    for (int i = 1; i <= kDesign; ++i)
        Type(FixtureTypes(i), "PAR", "", "Maker", ("Design " + std::to_string(i)).c_str());
    Type(FixtureTypes(kDesign + 1), "PAR", "", "Gone", "Old");
    FixtureTypes(kDesign + 1).Flag = -1;  // deleted: the list's "Old" is new
    Type(FixtureTypes(kDesign + 2), "PAR", "", "Twin", "T");
    Type(FixtureTypes(kDesign + 3), "PAR", "", "Twin", "T");
    FixtureTypes(kDesign + 2).Notes = "first";
    FixtureTypes(kDesign + 3).Notes = "second";

    std::string list = "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field,Notes\r\n";
    const auto row = [&](const std::string& maker, const std::string& model,
                         const std::string& type) {
        list += ",," + maker + "," + model + ",,,,," + type + ",,,file\r\n";
    };
    for (int i = 1; i <= kDesign; ++i) row(" maker ", "DESIGN " + std::to_string(i), "par");
    for (int j = 0; j < kNew; ++j) row("Maker", "New " + std::to_string(j), "PAR");
    row("Gone", "Old", "PAR");
    row(" twin ", "t", "PAR");
    // Joined without their bounds, these two would be the same text.
    row("AB", "C", "PAR");
    row("A", "BC", "PAR");
    for (int j = 0; j < kRepeat; ++j) row("maker", "NEW " + std::to_string(j), "PAR ");
    const std::string path = WriteFile("large.csv", list);

    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // replace the types the design holds
    ui.AnswerMessageBox(vbOK);
    const double start = ThreadSeconds();
    EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::Added);
    const double took = ThreadSeconds() - start;
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text.rfind(std::to_string(kDesign + 1) +
                                             " fixture types of the file are already in the "
                                             "Instrument Inventory.",
                                         0),
              0u)
        << ui.Prompts()[0].text;
    EXPECT_EQ(ui.Prompts()[1].text,
              std::to_string(kNew + 3) + " fixture types were added; " + std::to_string(kRepeat) +
                  " rows repeat fixture types given earlier in the file. " +
                  std::to_string(kDesign + 1) + " fixture types were replaced with the file's." +
                  NewLineText + path);

    ASSERT_EQ(FixtureTypes.UBound(), kDesign + 3 + kNew + 3);
    EXPECT_EQ(FixtureTypes(1).Notes, "file");
    EXPECT_EQ(FixtureTypes(kDesign).Notes, "file");
    EXPECT_EQ(FixtureTypes(kDesign + 1).Flag, -1);
    EXPECT_EQ(FixtureTypes(kDesign + 1).Notes, "");
    EXPECT_EQ(FixtureTypes(kDesign + 2).Notes, "file");
    EXPECT_EQ(FixtureTypes(kDesign + 3).Notes, "second");
    std::vector<std::string> appended;
    for (int32_t i = kDesign + 4; i <= FixtureTypes.UBound(); ++i)
        appended.push_back(FixtureTypes(i).Model);
    std::vector<std::string> expected;
    for (int j = 0; j < kNew; ++j) expected.push_back("New " + std::to_string(j));
    expected.insert(expected.end(), {"Old", "C", "BC"});
    EXPECT_EQ(appended, expected);
    // Comparing every type with every other took some twenty seconds here.
    EXPECT_LT(took, 3.0);
}

// The symbols of an exchange file that would give the symbol library more symbols than a library
// file holds, which could then not be opened again, are refused with the file's types, whichever
// way the file is imported; the library and the inventory stay as they were. Symbols that bring
// the library to exactly what a file holds are taken.
TEST_F(FixtureImportTest, SymbolsBeyondWhatALibraryFileHoldsAreRefusedWithTheirTypes) {
    // The default symbol and its own, one short of what a library file holds.
    SymbolLibrary.ReDim(0, kMaxLibrarySymbols - 2);
    SymbolLibrary(0).Name = "Default";
    for (int32_t i = 1; i <= SymbolLibrary.UBound(); ++i)
        SymbolLibrary(i).Name = "Own " + std::to_string(i);
    SymbolLibrary(1).Notes = "ours";
    SymbolPolylinePoints.ReDim(0, 1);
    SymbolPolylinePoints(1).lineID = "own-line";
    const auto fixture = [](const std::string& model, const std::string& symbol) {
        return "<FIXTURE>\r\nBrand=Bolt\r\nName=" + model + "\r\nDefault_Symbol_Name=" + symbol +
               "\r\n<SYMBOL_DARVELLO>\r\nName=" + symbol +
               "\r\nNote=file\r\n</SYMBOL_DARVELLO>\r\n</FIXTURE>\r\n";
    };
    // Two new symbols: one more than a library file holds.
    const std::string twoNew =
        WriteExchange("twonew.dat", fixture("F1", "Fresh 1") + fixture("F2", "Fresh 2"));
    const std::string refusal = "The symbols of the file would bring the symbol library from " +
                                std::to_string(kMaxLibrarySymbols - 1) + " to " +
                                std::to_string(kMaxLibrarySymbols + 1) +
                                " symbols, more than the " + std::to_string(kMaxLibrarySymbols) +
                                " a symbol library can hold, so they were not added. Delete "
                                "symbols the library no longer needs, or import a file of fewer "
                                "symbols.";
    const auto unchanged = [&] {
        EXPECT_EQ(SymbolLibrary.UBound(), kMaxLibrarySymbols - 2);
        EXPECT_EQ(SymbolLibrary(1).Notes, "ours");
        EXPECT_EQ(SymbolPolylinePoints.UBound(), 1);
        EXPECT_EQ(FixtureTypes.UBound(), 2);
    };
    const std::string stopped =
        "No fixture types were added; 2 records were not taken because the import stopped." +
        NewLineText + twoNew;
    {
        SCOPED_TRACE("the fixture library's import, all types");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // add all
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(twoNew), FixtureFileOutcome::Cancelled);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, refusal);
        EXPECT_EQ(ui.Prompts()[2].text, stopped);
        unchanged();
    }
    {
        SCOPED_TRACE("the fixture library's import, browsing");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(twoNew), FixtureFileOutcome::Browse);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, refusal);
        unchanged();
    }
    {
        SCOPED_TRACE("Import Equipment File");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportEquipmentFile(twoNew), 0);
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, refusal);
        EXPECT_EQ(ui.Prompts()[2].text, stopped);
        unchanged();
    }

    // One new symbol and one that replaces the library's own: exactly what a file holds.
    const std::string fits =
        WriteExchange("fits.dat", fixture("F1", "Fresh 1") + fixture("F2", "Own 1"));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportEquipmentFile(fits), 2);
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text,
              "2 fixture types were added; no records were refused. 1 symbol was added to the "
              "symbol library. 1 symbol of the symbol library was replaced with the file's." +
                  NewLineText + fits);
    ASSERT_EQ(SymbolLibrary.UBound(), kMaxLibrarySymbols - 1);
    EXPECT_EQ(SymbolLibrary(1).Notes, "file");
    EXPECT_EQ(SymbolLibrary(kMaxLibrarySymbols - 1).Name, "Fresh 1");
    EXPECT_EQ(FixtureTypes.UBound(), 4);
}

// Reading an exchange file never replaces a picture the user has under the name a fixture type
// or gobo gives, whatever its format, nor puts one of another format beside it, which the
// program would show in its place; the record keeps the name, which shows the user's picture.
// A name without a picture is written, also when the import is then declined.
TEST_F(FixtureImportTest, APictureOfTheFileNeverReplacesOneOfTheSameName) {
    PictureDirectory = (folder.Path() / "pictures").string();
    GoboPictureDirectory = (folder.Path() / "gobos").string();
    std::filesystem::create_directories(PictureDirectory);
    std::filesystem::create_directories(GoboPictureDirectory);
    const std::string jpeg = "\xFF\xD8\xFF the file's picture";
    const std::string gif = "GIF89a the file's picture";
    struct Case {
        const char* name;     // Default_Image_Name
        const char* own;      // the user's picture there, "" none
        std::string file;     // the picture the exchange file carries
        const char* written;  // the file the reader writes, "" none
    } cases[] = {
        {"own", "own.jpg", jpeg, ""},
        {"ownbmp", "ownbmp.bmp", jpeg, ""},  // a .jpg would be shown before the .bmp
        {"ownpng", "ownpng.png", gif, ""},
        {"fresh", "", jpeg, "fresh.jpg"},
    };
    std::string text;
    for (const Case& c : cases) {
        if (*c.own) WriteFile("pictures/" + std::string(c.own), "MY OWN PICTURE");
        text += "<FIXTURE>\r\nBrand=Bolt\r\nName=" + std::string(c.name) +
                "\r\nDefault_Image_Name=" + c.name + "\r\n<IMAGE>" + Base64Of(c.file) +
                "</IMAGE>\r\n</FIXTURE>\r\n";
    }
    const std::string path = WriteExchange("pictures.dat", text);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);  // the import is declined
        EXPECT_EQ(ImportEquipmentFile(path), 0);
    }
    ASSERT_EQ(FixtureDatabase.UBound(), 4);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(PictureDirectory))
            if (entry.path().stem() == c.name) files.push_back(entry.path().filename().string());
        if (*c.own) {
            EXPECT_EQ(files, std::vector<std::string>{c.own});
            EXPECT_EQ(FileBytes(std::filesystem::path(PictureDirectory) / c.own), "MY OWN PICTURE");
        } else {
            EXPECT_EQ(files, std::vector<std::string>{c.written});
            EXPECT_EQ(FileBytes(std::filesystem::path(PictureDirectory) / c.written), c.file);
        }
        EXPECT_EQ(FixtureDatabase(static_cast<int32_t>(k) + 1).PicFile, c.name);
    }

    // A gobo's picture, named by its maker and number.
    WriteFile("gobos/Rosco77001.jpg", "MY OWN GOBO");
    const std::string gobo =
        WriteExchange("gobo.dat", "<GOBO>\r\nBrand=Rosco\r\nNumber=77001\r\n<IMAGE>" +
                                      Base64Of(jpeg) + "</IMAGE>\r\n</GOBO>\r\n");
    EXPECT_TRUE(ReadEquipmentExchangeFile(gobo, kExchangeGobos));
    EXPECT_EQ(FileBytes(std::filesystem::path(GoboPictureDirectory) / "Rosco77001.jpg"),
              "MY OWN GOBO");
}

}  // namespace
