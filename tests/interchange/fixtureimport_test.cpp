// The fixture library editor's import page: exchange files and fixture lists whose types the
// design holds already, what each import says it added and refused, browsing an exchange file,
// and the symbols it brings.
#include "interchange/fixtureimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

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
                  "1 fixture type was added; 2 records were refused. 2 records are fixture types "
                  "the Instrument Inventory holds already, kept as they were." +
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
                  "No fixture types were added; 3 records were refused. 3 records were not taken "
                  "because the import stopped." +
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
                                             "drawing entities, and only 1 fit",
                                             0),
                  0u)
            << ui.Prompts()[1].text;
        EXPECT_EQ(ui.Prompts()[2].text.rfind("No fixture types were added; 4 records were "
                                             "refused. 4 records were not taken because the "
                                             "import stopped.",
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

}  // namespace
