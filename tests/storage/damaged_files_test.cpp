// Damaged files never leave a mixture: a real design cut at ten points and
// opened over a design in hand, and seeded damage of every keyed reader
// (design, template, symbol library, equipment library, drawing import):
// each case is refused (and what was open stays exactly as it was) or read
// whole, or read with its damage reported, in a time and memory bound.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "design_areas_testing.h"
#include "libraries/defaultsymbol.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedstore.h"
#include "plotfile_testing.h"
#include "setup_design.h"
#include "storage/designcommands.h"
#include "storage/drawingimport.h"
#include "storage/filepass.h"
#include "storage/legacyplot.h"
#include "storage/librarycommands.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"
#include "testing/damage_cases.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

namespace fs = std::filesystem;
using damagetest::CarefulUi;
using damagetest::CaseBounds;
using damagetest::DamageCase;
using damagetest::PlaceCase;
using damagetest::SeededDamage;
using damagetest::Tally;

std::string Starter(const std::string& file) {
    return std::string(DARVELLO_STARTER_DIR) + "/" + file;
}

template <class T>
std::vector<T> AllRows(const VbArray<T>& table) {
    return table.IsCreated() ? table.Items() : std::vector<T>{};
}

// The design's only line: a polyline on drawing one, of `points` points.
void DrawOnePolyline(const std::string& lineId, int32_t points) {
    LineItems.ReDim(0, 1);
    LineItems(1).Type = kShapePolyline;
    LineItems(1).Page = 1;
    LineItems(1).lineID = lineId;
    PolylinePoints.ReDim(0, points);
    for (int32_t k = 1; k <= points; ++k)
        PolylinePoints(k) = {-1, lineId, k, 0, 0, 2.0f * k, -1.0f * k, 0.0f};
}

// Everything of the design in hand that a failed open must leave as it was.
struct DesignInHand {
    SetupSnapshot setup;
    std::vector<Instrument> instruments;
    std::vector<LineItem> lines;
    std::vector<PolylinePoint> points;
    std::vector<SymbolDefinition> symbols;
    std::vector<FixtureType> fixtureTypes;
    std::string name;
    int16_t modified = 0;
    int16_t drawing = 0;
    int16_t layer = 0;
    std::string version;

    static DesignInHand Now() {
        DesignInHand d;
        d.setup = TakeSetupSnapshot();
        d.instruments = AllRows(Instruments);
        d.lines = AllRows(LineItems);
        d.points = AllRows(PolylinePoints);
        d.symbols = AllRows(SymbolLibrary);
        d.fixtureTypes = AllRows(FixtureTypes);
        d.name = CurrentFileName;
        d.modified = DesignModified;
        d.drawing = CurrentDrawing;
        d.layer = CurrentLayer;
        d.version = FileVersion;
        return d;
    }
    void ExpectSame(const DesignInHand& before) const {
        ExpectSameSetup(setup, before.setup);
        EXPECT_RECORDS_EQ(instruments, before.instruments, kInstrumentKeys) << "instruments";
        EXPECT_RECORDS_EQ(lines, before.lines, kLineItemKeys) << "lines";
        EXPECT_TRUE(PointsEqual(points, before.points)) << "polyline points";
        EXPECT_RECORDS_EQ(symbols, before.symbols, kSymbolDefinitionKeys) << "symbols";
        EXPECT_RECORDS_EQ(fixtureTypes, before.fixtureTypes, kFixtureTypeKeys) << "fixture types";
        EXPECT_EQ(name, before.name);
        EXPECT_EQ(modified, before.modified);
        EXPECT_EQ(drawing, before.drawing);
        EXPECT_EQ(layer, before.layer);
        EXPECT_EQ(version, before.version);
    }
};

class DamagedFilesTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        FileDirectory = folder_.File("Files");
        fs::create_directories(FileDirectory);
    }

    // A design of its own (every setup section filled, instruments, a
    // polyline), saved and opened as the user would, then changed without
    // a save: drawing 2 current, another zoom, a production text.
    void OpenDesignInHand() {
        inHand_ = folder_.File("in hand.ovd");
        if (!fs::exists(inHand_)) {
            FillSetupDesign();
            Instruments.ReDim(0, 3);
            for (int32_t i = 1; i <= 3; ++i) {
                Instruments(i).Number = std::to_string(i * 10);
                Instruments(i).Type = VariantValue(0);
                Instruments(i).X = 12.5f * i;
                Instruments(i).Page = 1;
            }
            DrawOnePolyline("in-hand-line", 3);
            Save(inHand_);
        }
        ResetDesign();
        FileDirectory = folder_.File("Files");
        {
            ScriptedUi ui;
            ASSERT_TRUE(LoadDesignFile(inHand_, DesignNaming::FromFile)) << ui.PromptLog();
        }
        VENUE = "Not saved yet";
        DrawingSheets(1).ZoomLevel = 7;
        CurrentDrawing = 2;
        DesignModified = -1;
    }

    // The bytes a save of the design in hand writes (CurrentFileName and
    // DesignModified stay as they are).
    std::string DesignPrint() {
        const std::string path = folder_.File("print.ovd");
        ScriptedUi ui;
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
        return ReadBytes(path);
    }

    std::string inHand_;
};

TEST_F(DamagedFilesTest, ARealDesignCutAtTenPointsLeavesTheDesignInHandExactlyAsItWas) {
    const std::string real = ReadBytes(Starter("Files/Templates/default.ovd"));
    ASSERT_GT(real.size(), 100000U);
    OpenDesignInHand();
    const std::string savedBefore = DesignPrint();
    const DesignInHand before = DesignInHand::Now();
    ASSERT_GT(before.setup.dimmers.size(), 0U);

    // Five cuts in the middle of a line, five just after a line break
    // (halfway among them): every one loses the end record.
    for (int k = 1; k <= 10; ++k) {
        size_t at = real.size() * static_cast<size_t>(k) / 11;
        if (k % 2 == 1) at = real.find('\n', at) + 1;
        SCOPED_TRACE("cut at " + std::to_string(at) + " of " + std::to_string(real.size()));
        const std::string cut = folder_.File("cut " + std::to_string(k) + ".ovd");
        WriteBytes(cut, real.substr(0, at));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(LoadDesignFile(cut, DesignNaming::FromFile));
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The design file " + cut +
                      " ends early: its end record is missing, so it was cut short or damaged." +
                      NewLineText + "It was not read; nothing was changed.");
        EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
        DesignInHand::Now().ExpectSame(before);
    }
    EXPECT_EQ(DesignPrint(), savedBefore);
    // Nor is a copy of the design left in the run's private folder: only its lock is there.
    for (const auto& entry : fs::directory_iterator(PrivateCopyFolder()))
        EXPECT_EQ(entry.path().filename(), "lock") << entry.path();
}

// Event passes that fail once a read has reached the cues, after the instruments and the lines,
// noting what the read had made of them by then.
class EventsFailAtTheCues : public ScriptedUi {
  public:
    void ProcessPendingEvents() override {
        ScriptedUi::ProcessPendingEvents();
        if (StatusText != "Cues") return;
        units = Instruments.UBound();
        if (Instruments.InRange(1)) firstNote = Instruments(1).Note;
        if (LineItems.InRange(1)) firstLine = LineItems(1).lineID;
        points = PolylinePoints.UBound();
        throw std::runtime_error("the drawing window did not answer");
    }
    int32_t units = -1;
    std::string firstNote;
    std::string firstLine;
    int32_t points = -1;
};

int32_t PointsOfLine(const std::string& lineId) {
    int32_t n = 0;
    for (int32_t k = 1; k <= PolylinePoints.UBound(); ++k) n += PolylinePoints(k).lineID == lineId;
    return n;
}

// Opens the user stops after the file's instruments and lines were read, of a file that counts
// its items (the tables made anew) and of one that does not (read into the empty tables of a new
// design): either way the design in hand comes back whole, every plot table as it was. Read to
// its end, the file without counts opens without instruments and lines: none of those in hand
// stays.
TEST_F(DamagedFilesTest, AnOpenStoppedAfterTheItemsPutsTheDesignInHandBack) {
    ResetDesign();
    Instruments.ReDim(0, 2);
    for (int32_t i = 1; i <= 2; ++i) {
        Instruments(i).Number = std::to_string(i);
        Instruments(i).Type = VariantValue(0);
        Instruments(i).Note = "from the file";
        Instruments(i).Page = 1;
    }
    DrawOnePolyline("file-line", 2);
    const std::string counted = folder_.File("counted.ovd");
    Save(counted);
    std::string bytes = ReadBytes(counted);
    // The same file without its counts of instruments and of lines.
    for (const std::string count :
         {"[INSTRUMENTS]\nMAXINSTRUMENTS=i:2\n", "[LINES]\nNumber=i:1\n"}) {
        const size_t at = bytes.find(count);
        ASSERT_NE(at, std::string::npos) << count;
        bytes.erase(bytes.find('\n', at) + 1, count.size() - count.find('\n') - 1);
    }
    const std::string uncounted = folder_.File("uncounted.ovd");
    WriteBytes(uncounted, bytes);

    struct Case {
        std::string path;
        int32_t units;     // instruments when the read stopped
        int32_t points;    // polyline points then
        std::string note;  // of the first unit then
        std::string line;  // the first line's id then
    } cases[] = {{counted, 2, 2, "from the file", "file-line"}, {uncounted, 0, 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OpenDesignInHand();
        const DesignInHand before = DesignInHand::Now();
        const PlotTablesState tables = area_state::plotTables;
        EventsFailAtTheCues ui;
        ui.AnswerMessageBox(vbNo);  // not to go on
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(LoadDesignFile(c.path, DesignNaming::FromFile));
        ASSERT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind("Error the drawing window did not answer", 0), 0U)
            << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, "File Load was aborted, the file was not loaded");
        EXPECT_EQ(ui.units, c.units);
        EXPECT_EQ(ui.firstNote, c.note);
        EXPECT_EQ(ui.firstLine, c.line);
        EXPECT_EQ(ui.points, c.points);
        EXPECT_TRUE(area_state::plotTables == tables);
        DesignInHand::Now().ExpectSame(before);
    }

    OpenDesignInHand();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // the file is not as its save wrote it
        ASSERT_TRUE(LoadDesignFile(uncounted, DesignNaming::FromFile)) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts().at(0).title, "Damaged File");
    }
    EXPECT_EQ(Instruments.UBound(), 0);
    EXPECT_EQ(LineItems.UBound(), 0);
    EXPECT_EQ(PolylinePoints.UBound(), 0);
    EXPECT_EQ(PointsOfLine("in-hand-line"), 0);
}

TEST_F(DamagedFilesTest, SeededDamageOfDesignsAndTemplatesOpensWholeOrNotAtAll) {
    const std::string realPath = Starter("Files/Templates/default.ovd");
    const std::string good = ReadBytes(realPath);
    OpenDesignInHand();
    const std::string inHandPrint = DesignPrint();
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;
        ASSERT_TRUE(LoadDesignFile(realPath, DesignNaming::FromFile));
        ASSERT_TRUE(ui.texts.empty());
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    const std::string goodPrint = DesignPrint();

    for (const DesignNaming naming : {DesignNaming::FromFile, DesignNaming::Unnamed}) {
        const bool design = naming == DesignNaming::FromFile;
        Tally tally{design ? "design" : "template"};
        CaseBounds bounds(whole);
        const std::string path =
            design ? folder_.File("damaged.ovd") : JoinPath(DesignTemplatesFolder(), "damaged.ovd");
        fs::create_directories(fs::path(path).parent_path());
        for (const DamageCase& c : SeededDamage(good, design ? 33 : 34, design ? 20 : 8,
                                                design ? 20 : 6, design ? 6 : 2)) {
            SCOPED_TRACE(tally.reader + ": " + c.name);
            OpenDesignInHand();
            PlaceCase(c, path);
            CarefulUi ui;
            const bool read =
                bounds.Run(tally, c, [&] { return LoadDesignFile(path, naming, design); });
            if (!read) {
                ++tally.refused;
                EXPECT_FALSE(ui.texts.empty());
                EXPECT_EQ(CurrentFileName, inHand_);
                EXPECT_EQ(DesignModified, -1);
                EXPECT_EQ(VENUE, "Not saved yet");
                EXPECT_EQ(DesignPrint(), inHandPrint);
            } else if (!ui.texts.empty()) {
                ++tally.readWithReport;
            } else if (DesignPrint() == goodPrint) {
                ++tally.readWhole;
            } else {
                ++tally.silentlyRead;
                ADD_FAILURE() << "read without a word, but not as the whole file reads";
            }
        }
        EXPECT_GT(tally.refused, 0);
    }
}

TEST_F(DamagedFilesTest, SeededDamageOfASymbolLibraryLoadsItWholeOrNotAtAll) {
    const std::string good = ReadBytes(Starter("Library/mySystemSymbols.gph"));
    // What the library holds, written without the header's date.
    const auto print = [this] {
        const std::string path = folder_.File("symbols print.gph");
        EXPECT_NE(OpenDataFile(path, 1), 0);
        symbolFileIO(kFileWrite, kSymbolsWriteAll, SymbolLibrary);
        EXPECT_GT(CloseDataFile(), 0);
        return ReadBytes(path);
    };
    const std::string path = folder_.File("damaged.gph");
    WriteBytes(path, good);
    InitDefaultSymbolLibrary();
    const std::string inHand = print();
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;  // No to merging: the file replaces the library
        LoadSymbolLibraryFile(path);
        ASSERT_EQ(ui.texts.size(), 1U);
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    const std::string goodPrint = print();
    ASSERT_NE(goodPrint, inHand);

    int32_t fileSymbols = 0;
    for (size_t at = good.find("\n[GRAPHIC"); at != std::string::npos;
         at = good.find("\n[GRAPHIC", at + 1))
        ++fileSymbols;
    Tally tally{"symbol library"};
    CaseBounds bounds(whole);
    for (const DamageCase& c : SeededDamage(good, 35)) {
        SCOPED_TRACE(c.name);
        InitDefaultSymbolLibrary();
        PlaceCase(c, path);
        CarefulUi ui;
        bounds.Run(tally, c, [&] {
            LoadSymbolLibraryFile(path);
            return 0;
        });
        const std::string now = print();
        const bool reported = ui.texts.size() > 1;  // beyond the merge question
        if (now == inHand) {
            ++tally.refused;
            EXPECT_TRUE(reported);
        } else if (reported) {
            ++tally.readWithReport;
        } else if (now == goodPrint) {
            ++tally.readWhole;
        } else {
            ++tally.silentlyRead;
            ADD_FAILURE() << "read without a word, but not as the whole file reads";
        }
        // A table holds no more than the file has symbols.
        EXPECT_LE(SymbolLibrary.UBound(), fileSymbols);
    }
    EXPECT_GT(tally.refused, 0);
}

// A library whose count of symbols is below zero or beyond what a library
// holds is refused in a sentence, within the bounds, and the library in hand
// stays as it was, whether its symbol sections are there or not; the large
// case is a file of about 200 MB.
TEST_F(DamagedFilesTest, ASymbolLibraryOfTooManySymbolsIsRefusedInBounds) {
    const auto print = [this] {
        const std::string path = folder_.File("symbols print.gph");
        EXPECT_NE(OpenDataFile(path, 1), 0);
        symbolFileIO(kFileWrite, kSymbolsWriteAll, SymbolLibrary);
        EXPECT_GT(CloseDataFile(), 0);
        return ReadBytes(path);
    };
    const std::string path = folder_.File("many.gph");
    InitDefaultSymbolLibrary();
    const std::string inHand = print();
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;
        WriteBytes(path, ReadBytes(Starter("Library/mySystemSymbols.gph")));
        LoadSymbolLibraryFile(path);
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    struct Case {
        int32_t declared;
        int32_t sections;
        size_t notes;  // bytes of notes in each section
    };
    const Case cases[] = {
        {32000, 32000, 6000}, {40000, 40000, 10}, {40000, 3, 10}, {2147483647, 3, 10}, {-5, 3, 10}};
    Tally tally{"symbol library counts"};
    CaseBounds bounds(whole);
    for (const Case& c : cases) {
        const std::string name = "count " + std::to_string(c.declared) + " with " +
                                 std::to_string(c.sections) + " symbols";
        SCOPED_TRACE(name);
        std::string bytes =
            "[GRAPHICHEADER]\nLibraryVersion=i:5\n[GRAPHICSYMBOLS]\nNumberSymbols=i:" +
            std::to_string(c.declared) + "\n";
        const std::string notes(c.notes, 'n');
        for (int32_t i = 0; i < c.sections; ++i)
            bytes += "[GRAPHIC" + std::to_string(i) + "]\nName=t:S" + std::to_string(i) +
                     "\nFlag=i:0\nNotes=t:" + notes + "\nTEXT1Flag=i:0\n";
        bytes += "[EOF]\nError=t:0\n";
        WriteBytes(path, bytes);
        bytes.clear();
        bytes.shrink_to_fit();
        InitDefaultSymbolLibrary();
        CarefulUi ui;
        bounds.Run(tally, {name, DamageCase::Kind::Bytes, {}}, [&] {
            LoadSymbolLibraryFile(path);
            return 0;
        });
        EXPECT_EQ(print(), inHand);
        ASSERT_FALSE(ui.texts.empty());
        const std::string& said = ui.texts.back();
        EXPECT_NE(said.find("gives a count of " + std::to_string(c.declared) + " symbols"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("was not read"), std::string::npos) << said;
        for (const std::string& text : ui.texts) {
            EXPECT_EQ(text.find("Overflow"), std::string::npos) << text;
            EXPECT_EQ(text.find("symbolFileIO"), std::string::npos) << text;
        }
        ++tally.refused;
    }
    fs::remove(path);
}

TEST_F(DamagedFilesTest, SeededDamageOfAnEquipmentLibraryLoadsItWholeOrNotAtAll) {
    const std::string good = ReadBytes(Starter("Library/default.flb"));
    const auto print = [this] {
        const std::string path = folder_.File("library print.flb");
        EXPECT_NE(OpenDataFile(path, 1), 0);
        LibraryFileIO(kLibraryWrite, 0);
        EXPECT_GT(CloseDataFile(), 0);
        return ReadBytes(path);
    };
    const auto libraryInHand = [] {
        ResetDesign();
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).Alias = "In hand";
        FixtureTypes(1).Qty = 3;
        FixtureTypes(2).Alias = "Also in hand";
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R02";
    };
    const std::string path = folder_.File("damaged.flb");
    WriteBytes(path, good);
    libraryInHand();
    const std::string inHand = print();
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;
        ASSERT_TRUE(LoadInventoryFile(path));
        ASSERT_TRUE(ui.texts.empty());
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    const std::string goodPrint = print();

    Tally tally{"equipment library"};
    CaseBounds bounds(whole);
    for (const DamageCase& c : SeededDamage(good, 36)) {
        SCOPED_TRACE(c.name);
        libraryInHand();
        PlaceCase(c, path);
        CarefulUi ui;
        const bool read = bounds.Run(tally, c, [&] { return LoadInventoryFile(path); });
        if (!read) {
            ++tally.refused;
            EXPECT_FALSE(ui.texts.empty());
            EXPECT_EQ(print(), inHand);
        } else if (!ui.texts.empty()) {
            ++tally.readWithReport;
        } else if (print() == goodPrint) {
            ++tally.readWhole;
        } else {
            ++tally.silentlyRead;
            ADD_FAILURE() << "read without a word, but not as the whole file reads";
        }
    }
    EXPECT_GT(tally.refused, 0);
}

TEST_F(DamagedFilesTest, SeededDamageOfADrawingImportMergesWholeOrNothing) {
    const std::string good = ReadBytes(Starter("Files/Templates/default.ovd"));
    const std::string path = folder_.File("damaged.ovd");
    constexpr ImportKindChoice kAll = {-1, -1, -1, -1, -1};
    OpenDesignInHand();
    const std::string inHandPrint = DesignPrint();
    WriteBytes(path, good);
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;
        ASSERT_EQ(ImportDrawingFile(path, kAll, 1, 2, 0), 0);
        ASSERT_TRUE(ui.texts.empty());
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    const std::string goodPrint = DesignPrint();

    Tally tally{"drawing import"};
    CaseBounds bounds(whole);
    for (const DamageCase& c : SeededDamage(good, 37, 12, 12, 6)) {
        SCOPED_TRACE(c.name);
        OpenDesignInHand();
        PlaceCase(c, path);
        CarefulUi ui;
        const int16_t result =
            bounds.Run(tally, c, [&] { return ImportDrawingFile(path, kAll, 1, 2, 0); });
        if (result != 0) {
            ++tally.refused;
            EXPECT_FALSE(ui.texts.empty());
            EXPECT_EQ(DesignPrint(), inHandPrint);
        } else if (!ui.texts.empty()) {
            ++tally.readWithReport;
        } else if (DesignPrint() == goodPrint) {
            ++tally.readWhole;
        } else {
            ++tally.silentlyRead;
            ADD_FAILURE() << "merged without a word, but not as the whole file merges";
        }
    }
    EXPECT_GT(tally.refused, 0);
}

// A design file of another version and application that the user stops after its header was read
// leaves every area as the design in hand had it, the version and application of the file it came
// from too.
TEST_F(DamagedFilesTest, AStoppedOpenOfAnotherVersionKeepsEveryAreaOfTheDesignInHand) {
    ResetDesign();
    Instruments.ReDim(0, 1);
    Instruments(1).Number = "1";
    Instruments(1).Type = VariantValue(0);
    Instruments(1).Page = 1;
    DrawOnePolyline("file-line", 2);
    const std::string other = folder_.File("other.ovd");
    Save(other);
    std::string bytes = ReadBytes(other);
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"Application=t:Darvello", "Application=t:Lumiere"},
          {"Version=t:" + ProgramVersionText(), "Version=t:9.5"}}) {
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    WriteBytes(other, bytes);
    OpenDesignInHand();
    const DesignAreas before;
    EventsFailAtTheCues ui;
    ui.AnswerMessageBox(vbNo);  // not to go on
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(LoadDesignFile(other, DesignNaming::FromFile));
    EXPECT_EQ(ui.Prompts().back().text, "File Load was aborted, the file was not loaded")
        << ui.PromptLog();
    EXPECT_EQ(ui.units, 1) << "the read reached the cues";
    const std::vector<std::string> changed = DesignAreas().ChangedSince(before);
    EXPECT_TRUE(changed.empty()) << AreaList(changed);
}

// An old plot written from the shipped template, damaged: cut at every tenth, bytes changed,
// lines dropped or doubled, a pipe, a device, a folder and a file of 200 MB in its place. Each
// case is refused or read, within its time bound and the memory bound.
TEST_F(DamagedFilesTest, SeededDamageOfAnOldPlotAnswersInBounds) {
    {
        CarefulUi ui;
        ASSERT_TRUE(LoadDesignFile(Starter("Files/Templates/default.ovd"), DesignNaming::FromFile));
    }
    const std::string goodPath = folder_.File("good.ovp");
    {
        CarefulUi ui;
        ASSERT_EQ(WriteLegacyPlotFile(goodPath), 0);
    }
    const std::string good = ReadBytes(goodPath);
    const auto start = std::chrono::steady_clock::now();
    {
        CarefulUi ui;
        ASSERT_EQ(ReadLegacyPlotFile(goodPath), 0);
    }
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    Tally tally{"old plot"};
    tally.reportsDamage = false;
    CaseBounds bounds(whole);
    const std::string path = folder_.File("damaged.ovp");
    std::vector<DamageCase> cases = SeededDamage(good, 35, 9, 20, 0, 10);
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceCase(c, path);
        CarefulUi ui;
        const bool read = bounds.Run(tally, c, [&] { return ReadLegacyPlotFile(path) == 0; });
        ++(read ? tally.readWhole : tally.refused);
        // A file that is not read says why.
        if (!read) {
            EXPECT_FALSE(ui.texts.empty());
        }
    }
    fs::remove(path);
    fs::create_directory(path);
    {
        CarefulUi ui;
        EXPECT_NE(
            bounds.Run(tally,
                       {"a folder in place of the file", damagetest::DamageCase::Kind::Bytes, {}},
                       [&] { return ReadLegacyPlotFile(path); }),
            0);
    }
    fs::remove(path);
    std::ofstream(path, std::ios::binary).put('x');
    fs::resize_file(path, size_t{200} << 20);
    {
        CarefulUi ui;
        EXPECT_NE(bounds.Run(tally, {"a file of 200 MB", damagetest::DamageCase::Kind::Bytes, {}},
                             [&] { return ReadLegacyPlotFile(path); }),
                  0);
    }
    tally.refused += 2;
    EXPECT_GT(tally.refused, 0);
}

}  // namespace
}  // namespace plotfile_test
