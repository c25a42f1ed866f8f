// The paperwork import: records, columns, sort, lists, and the pipes and units it adds.
#include "interchange/lwimport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "shell/programstate.h"
#include "testing/placement_hooks.h"
#include "testing/scripted_ui.h"

namespace {

class PaperworkImport : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        CurrentLayer = 1;
        UnitsPerFoot = 12;
        DrawingSheets(1).PageCenterX = 480;
        DrawingSheets(1).PageCenterY = 480;
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).Model = "S4 26";
        FixtureTypes(2).Model = "Fresnel 6";
        CurrentFixtureType = 1;
    }
    void TearDown() override { ResetProgramState(); }
};

const char* const kFile =
    "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color,Template,Wattage\r\n"
    "12,10,1st Electric,Source 4 26,101,C1,R02,,575\r\n"
    "\"3\",2,\"2nd Electric\",Fresnel,102,C2,\"L201, cut\",,1000\r\n"
    "4,1,1st Electric,Source 4 26,12A,C3,,G1,575\r\n"
    "5,2,1st Electric,Fresnel,,C4,,,\r\n"
    "6,3, 1st Electric ,Source 4 26,104,C5,,,575W\r\n";

TEST_F(PaperworkImport, ReadsFindsColumnsSortsAndLists) {
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(kFile, ','));
    EXPECT_EQ(lw.DataRecordCount(), 5);
    EXPECT_EQ(lw.Columns().Channel, 0);
    EXPECT_EQ(lw.Columns().Unit, 1);
    EXPECT_EQ(lw.Columns().Position, 2);
    EXPECT_EQ(lw.Columns().InstrumentType, 3);
    EXPECT_EQ(lw.Columns().Wattage, 8);
    EXPECT_EQ(lw.Columns().Accessories, -1);
    EXPECT_EQ(lw.Records()[2].Field[6], "L201, cut") << "a quoted field keeps its comma";
    lw.SortRecords();
    std::vector<std::string> order;
    for (int32_t r = 1; r <= lw.DataRecordCount(); ++r)
        order.push_back(lw.Records()[static_cast<size_t>(r)].Field[2] + "/" +
                        lw.Records()[static_cast<size_t>(r)].Field[1]);
    // Units sort as numbers: 1, 2, 3, 10; the name with blanks around it is the same pipe.
    EXPECT_EQ(order,
              (std::vector<std::string>{"1st Electric/1", "1st Electric/2", " 1st Electric /3",
                                        "1st Electric/10", "2nd Electric/2"}));
    lw.BuildLists();
    EXPECT_EQ(lw.PositionNames(), (std::vector<std::string>{"1st Electric", "2nd Electric"}));
    ASSERT_EQ(lw.TypeChoices().size(), 2u);
    EXPECT_EQ(lw.TypeChoices()[0].ImportedType, "Source 4 26");
    lw.ChooseFixtureType(1, 2);
    lw.BuildLists();
    EXPECT_EQ(lw.TypeChoices()[1].FixtureType, 0) << "rebuilding drops the choices";
}

// Three positions around the sheet centre (480, 480): pipes 48 apart with the values typed,
// units hung on the pipe the import made, each of its instrument type's chosen fixture type,
// spaced along it from the right; text fields kept, a dimmer or wattage that is no number
// refused in one message; a second Select All adds nothing.
TEST_F(PaperworkImport, PlacesPipesAndUnits) {
    // An older pipe of the same name: the units do not go there.
    LightingPositions.ReDim(1);
    LightingPositions(1).Name = "1st Electric";
    LightingPositions(1).Flag = 0;
    const std::string file = std::string(kFile) + "1,1,Box Boom,Source 4 26,1,,,,\r\n";
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(file, ','));
    lw.SortRecords();
    lw.BuildLists();
    ASSERT_EQ(lw.PositionNames().size(), 3u);
    lw.ChooseFixtureType(1, 2);  // Fresnel -> Fresnel 6
    std::vector<PipeLayout> layouts(3);
    layouts[1].Length = 30;
    layouts[1].Height = 20;
    layouts[1].Spacing = 24;
    int32_t placed = 0;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        placed = lw.PlaceInPlot(layouts);
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_NE(ui.Prompts()[0].text.find("unit 1 (1st Electric): dimmer \"12A\""),
                  std::string::npos);
        // A wattage with its unit is read as the number.
        EXPECT_EQ(ui.Prompts()[0].text.find("575W"), std::string::npos);
        EXPECT_EQ(ui.Prompts()[1].text, "6 units were added on 3 positions; no rows were refused.");
    }
    EXPECT_EQ(placed, 6);
    ASSERT_EQ(LightingPositions.UBound(), 4);
    const float ys[] = {432, 480, 528};
    const char* names[] = {"1st Electric", "2nd Electric", "Box Boom"};
    for (int i = 0; i < 3; ++i) {
        const LightingPosition& p = LightingPositions(i + 2);
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(p.Name, names[i]);
        EXPECT_EQ(p.Type, 1);
        EXPECT_FLOAT_EQ(p.Y, ys[i]);
        EXPECT_EQ(p.Layer, DefaultLayerPipe);
        EXPECT_FLOAT_EQ(p.Length, i == 1 ? 30 : 40);
        EXPECT_FLOAT_EQ(p.TrimL, i == 1 ? 20 : 16);
        EXPECT_FLOAT_EQ(p.TrimR, p.TrimL);
        EXPECT_FLOAT_EQ(p.LabelX, (i == 1 ? 15 : 20) * 12 + 480 + 7);
        EXPECT_FLOAT_EQ(p.LabelY, ys[i] - 6);
    }
    // 1st Electric: four units, sorted by unit number, from x0 + 36 leftwards.
    ASSERT_EQ(Instruments.UBound(), 6);
    const char* units[] = {"1", "2", "3", "10"};
    const float xs[] = {516, 498, 480, 462};
    for (int i = 0; i < 4; ++i) {
        const Instrument& u = Instruments(i + 1);
        SCOPED_TRACE(units[i]);
        EXPECT_EQ(u.Number, units[i]);
        EXPECT_EQ(u.HolderNumber, 2) << "hung on the pipe the import made";
        EXPECT_FLOAT_EQ(u.X, xs[i]);
        EXPECT_FLOAT_EQ(u.Y, 432);
        EXPECT_EQ(u.Layer, DefaultLayerInst);
    }
    EXPECT_EQ(Instruments(2).Type.ToLong(), 2) << "Fresnel took its chosen fixture type";
    EXPECT_EQ(Instruments(1).Type.ToLong(), 1) << "the others the current one";
    EXPECT_EQ(Instruments(1).DimmerNumber(1), 0) << "12A was refused";
    EXPECT_EQ(Instruments(1).Gobo(1), "G1");
    EXPECT_EQ(Instruments(4).ChannelNumber(1), "12");
    EXPECT_EQ(Instruments(4).DimmerNumber(1), 101);
    EXPECT_EQ(Instruments(4).Load, 575);
    EXPECT_EQ(Instruments(3).Number, "3");
    EXPECT_EQ(Instruments(3).Load, 575) << "575W";
    EXPECT_EQ(Instruments(4).GelNumber(1), "R02");
    EXPECT_EQ(Instruments(5).ChannelNumber(1), "3");
    EXPECT_EQ(Instruments(5).GelNumber(1), "L201, cut");
    EXPECT_EQ(Instruments(5).HolderNumber, 3);
    EXPECT_FLOAT_EQ(Instruments(5).X, 480 + 12) << "half the typed spacing";
    EXPECT_EQ(CurrentFixtureType, 1) << "the current type is put back";

    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(lw.PlaceInPlot(layouts), 0);
    EXPECT_EQ(LightingPositions.UBound(), 4);
    EXPECT_EQ(Instruments.UBound(), 6);
}

TEST_F(PaperworkImport, EmptyMissingAndTooLongFiles) {
    LightwrightImport lw;
    EXPECT_FALSE(lw.ReadText("", ','));
    lw.BuildLists();
    EXPECT_TRUE(lw.PositionNames().empty());
    EXPECT_EQ(lw.PlaceInPlot({}), 0);
    ASSERT_TRUE(lw.ReadText("Position,Unit\r\n", ','));
    lw.BuildLists();
    EXPECT_EQ(lw.PlaceInPlot({}), 0);
    EXPECT_EQ(LightingPositions.UBound(), 0);

    // The header line is never a unit, even beside a position that bears its name.
    ASSERT_TRUE(lw.ReadText("Position,Unit\r\nPosition,1\r\n", ','));
    lw.SortRecords();
    lw.BuildLists();
    EXPECT_EQ(lw.PlaceInPlot({}), 1);
    ASSERT_EQ(Instruments.UBound(), 1);
    EXPECT_EQ(Instruments(1).Number, "1");

    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(lw.ReadFile("/nonexistent/plot.csv"));
    EXPECT_EQ(ui.Prompts().back().text, "File does not exist: /nonexistent/plot.csv");

    std::string huge = "Position,Unit\n";
    for (int i = 0; i < kImportRecordLimit + 5; ++i) huge += "P,1\n";
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(lw.ReadText(huge, ','));
    EXPECT_EQ(lw.DataRecordCount(), kImportRecordLimit);
    EXPECT_NE(ui.Prompts().back().text.find("more than 32767"), std::string::npos);
}

// A paperwork file with a quote that is never closed would read every unit after it into one
// field: the file is refused whole, naming the line where the quote opens, and the import holds
// no records (none of a file read before either), so that nothing can be placed.
TEST_F(PaperworkImport, AFileWithAQuoteNeverClosedIsRefusedWhole) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("darvello_lw_quote_" + std::to_string(::getpid()) + ".csv"))
                                 .string();
    std::ofstream(path, std::ios::binary) << "Channel,Unit#,Position,Instrument Type\r\n"
                                             "1,1,1st Electric,S4\r\n"
                                             "2,2,\"1st Electric,S4\r\n"
                                             "3,3,1st Electric,S4\r\n"
                                             "4,4,1st Electric,S4\r\n";
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(kFile, ','));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(lw.ReadFile(path));
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              "The quote that opens a field on line 3 of the instrument list is never closed, so "
              "every line after it would be read into that one field. Nothing was imported. "
              "Close the quote, or remove it, and import the file again.");
    EXPECT_TRUE(lw.Records().empty());
    lw.SortRecords();
    lw.BuildLists();
    EXPECT_TRUE(lw.PositionNames().empty());
    EXPECT_EQ(lw.PlaceInPlot({}), 0);
    EXPECT_EQ(LightingPositions.UBound(), 0);
    EXPECT_FALSE(Instruments.IsCreated() && Instruments.UBound() > 0);
    std::filesystem::remove(path);
}

// A file whose header names a column the import takes only beyond the 33 columns a record holds
// is refused, naming the column: its values would otherwise be missing, or the first column's
// taken for them. A name beyond them that the import does not take, or one it finds among the
// first 33 too, refuses nothing.
TEST_F(PaperworkImport, AColumnTheImportTakesBeyondTheColumnsItReadsRefusesTheFile) {
    // A header of the given names from column 4 on, after Channel, Unit# and Instrument Type,
    // padded with unnamed columns up to column `at`, where `last` stands.
    const auto file = [](size_t at, const std::string& last, const std::string& third) {
        std::string header = "Channel,Unit#," + third;
        for (size_t k = 4; k < at; ++k) header += ",User " + std::to_string(k);
        header += "," + last + "\r\n";
        std::string row = "1,1,S4";
        for (size_t k = 4; k < at; ++k) row += ",";
        row += ",1st Electric\r\n";
        return header + row;
    };
    const struct Case {
        const char* what;
        std::string text;
        std::string refusal;  // empty: read
    } cases[] = {
        {"Position as column 40", file(40, "Position", "Instrument Type"),
         "The instrument list's column \"Position\" is its column 40, beyond the 33 columns the "
         "import reads, so its values could not be read. Nothing was imported. Move the column "
         "among the first 33 (delete columns the import does not use) and import the file "
         "again."},
        {"Wattage as column 34", file(34, "Wattage", "Instrument Type"),
         "The instrument list's column \"Wattage\" is its column 34, beyond the 33 columns"},
        {"an unknown name as column 40", file(40, "Focus Notes", "Position"), ""},
        {"Position among the first 33 and again as column 40", file(40, "Position", "Position"),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightwrightImport lw;
        ScriptedUi ui;
        if (!c.refusal.empty()) ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(lw.ReadText(c.text, ','), c.refusal.empty());
        if (c.refusal.empty()) {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            EXPECT_EQ(lw.DataRecordCount(), 1);
            EXPECT_EQ(lw.Columns().Position, 2);
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.refusal, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_TRUE(lw.Records().empty());
        EXPECT_EQ(lw.PlaceInPlot({}), 0);
    }
}

// Reading stops at the record limit as it reads: a file of 200,000 rows of 33 columns keeps
// its first 32,767 records and never holds the rest, well under the memory all of them take.
TEST_F(PaperworkImport, ReadingStopsAtTheRecordLimitAsItReads) {
    std::string row;
    for (int k = 0; k < kImportColumns; ++k) row += (k ? ",c" : "c") + std::to_string(k);
    std::string text = row + "\r\n";
    text.reserve(text.size() * 200001);
    for (int i = 0; i < 200000; ++i) text += row + "\r\n";
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto peak = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return 0L;
    };
    const long before = peak();
    LightwrightImport lw;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(lw.ReadText(text, ','));
    EXPECT_EQ(lw.DataRecordCount(), kImportRecordLimit);
    EXPECT_EQ(lw.Records().back().Field[32], "c32");
    // The 32,767 records kept take about 40 MB; all 200,000 rows would take over 200 MB.
    EXPECT_LT(peak() - before, 120L * 1024) << "kB above the start";
}

// A pipe value that cannot become geometry (beyond 10^6 feet, or a length or spacing not above
// 0) is refused by name before anything is added; the same file then places with sound values.
TEST_F(PaperworkImport, PipeValuesOutsideTheDrawingAddNothing) {
    struct Case {
        PipeLayout layout;
        const char* says;
    };
    const Case cases[] = {
        {{1099511627776.0f, 16, 18},
         "The pipe length of position \"1st Electric\" "
         "(1099511627776 feet) is beyond the drawing"},
        {{1e38f * 10, 16, 18}, "The pipe length of position \"1st Electric\" is too large."},
        {{0, 16, 18}, "The pipe length of position \"1st Electric\" (0 feet) is not a length"},
        {{-20, 16, 18}, "The pipe length of position \"1st Electric\" (-20 feet) is not a length"},
        {{40, 1099511627776.0f, 18},
         "The pipe height of position \"1st Electric\" (1099511627776 feet)"},
        {{40, 16, 0}, "The unit spacing of position \"1st Electric\" (0 feet) is not a length"},
        // Four units 10^7 inches apart reach beyond the drawing though each value is within it.
        {{40, 16, 1e7f}, "The row of 4 units of position \"1st Electric\" ("},
    };
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(kFile, ','));
    lw.SortRecords();
    lw.BuildLists();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(lw.PlaceInPlot({c.layout}), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_TRUE(ui.Prompts()[0].text.ends_with("Nothing was added to the plot."));
        EXPECT_FALSE(LightingPositions.IsCreated() && LightingPositions.UBound() > 0);
        EXPECT_FALSE(Instruments.IsCreated() && Instruments.UBound() > 0);
        EXPECT_FALSE(lw.Placed());
    }
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(lw.PlaceInPlot({PipeLayout{}}), 5);
}

// The positions and units of a file that would pass the design's entity limit are refused as a
// whole, saying how many they are and how many fit.
TEST_F(PaperworkImport, AFileBeyondTheEntityLimitAddsNothing) {
    LineItems.ReDim(0, 0);
    LineItems.ReDim(0, 31000 - 6 - CountDrawingEntities());  // room for 6: the file brings 7
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(kFile, ','));
    lw.BuildLists();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(lw.PlaceInPlot({}), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The imported positions and units would add 7 "
                                             "drawing entities, and only 6 fit",
                                             0),
                  0u)
            << ui.Prompts()[0].text;
        EXPECT_FALSE(LightingPositions.IsCreated() && LightingPositions.UBound() > 0);
        EXPECT_FALSE(Instruments.IsCreated() && Instruments.UBound() > 0);
    }
    // With room for exactly 7 it places them all.
    LineItems.ReDimPreserve(LineItems.UBound() - 1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(lw.PlaceInPlot({}), 5);
    EXPECT_EQ(CountDrawingEntities(), 31000);
}

// The drawing's wattage in the status bar and the inventory tree's count of each fixture type
// placed are brought up to date once, after the import has given every unit its load: the
// wattage counts the loads read from the file (and the lamp's load where the file gives none).
TEST_F(PaperworkImport, TheWattageAndTheTreeCountsAreShownOnceWithTheImportedLoads) {
    FixtureTypes(2).Lamp = "BFE";
    FixtureTypes(2).NumLamps = FixtureTypes(2).NumCircuits = 1;
    Lamps.ReDim(0, 1);
    Lamps(1).Code = "BFE";
    Lamps(1).Wattage = 500;
    placementtest::RecordedPlacementHooks hooks;
    std::vector<std::string>& shown = hooks.shown;
    std::vector<std::string>& nodes = hooks.nodes;
    bool& barShown = hooks.barShown;
    const auto import = [] {
        LightwrightImport lw;
        ASSERT_TRUE(lw.ReadText(kFile, ','));
        lw.SortRecords();
        lw.BuildLists();
        lw.ChooseFixtureType(1, 2);  // Fresnel -> Fresnel 6, with its 500 W lamp
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // dimmer 12A refused
        ui.AnswerMessageBox(vbOK);  // what was added
        EXPECT_EQ(lw.PlaceInPlot({}), 5);
    };
    // 575 + 575 + 575 W read, 1000 W of the 2nd Electric's Fresnel, 500 W of the Fresnel whose
    // wattage cell is empty.
    import();
    EXPECT_EQ(shown, std::vector<std::string>{"Wattage - 3.225kw"});
    EXPECT_TRUE(nodes.empty()) << "the inventory tree is hidden";
    barShown = true;
    import();
    EXPECT_EQ(shown, (std::vector<std::string>{"Wattage - 3.225kw", "Wattage - 6.45kw"}));
    EXPECT_EQ(nodes, (std::vector<std::string>{"S4 26", "Fresnel 6"}));
}

// A dimmer or a load the unit cannot keep is refused by name and the unit keeps its own: a
// number that is not whole, or is below 0 (a design file keeps neither below 1, so a negative
// one would be lost at the next save), or is above 32767.
TEST_F(PaperworkImport, DimmersAndWattagesBelowZeroOrBeyond32767AreRefused) {
    struct Case {
        const char* dimmer;
        const char* wattage;
        int16_t dimmerKept;
        int32_t loadKept;
        std::vector<std::string> refused;  // the lines of the message
    };
    const Case cases[] = {
        {"101", "575", 101, 575, {}},
        {"&H7FFF", "1.2kW", 32767, 1200, {}},
        {"0", "0", 0, 0, {}},
        {"-0", "-0", 0, 0, {}},
        {"-512",
         "-575",
         0,
         0,
         {"unit 1 (Pipe): dimmer \"-512\"", "unit 1 (Pipe): wattage \"-575\""}},
        {"-1",
         "-1.2kW",
         0,
         0,
         {"unit 1 (Pipe): dimmer \"-1\"", "unit 1 (Pipe): wattage \"-1.2kW\""}},
        {"32768",
         "40kW",
         0,
         0,
         {"unit 1 (Pipe): dimmer \"32768\"", "unit 1 (Pipe): wattage \"40kW\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dimmer) + " / " + c.wattage);
        SetUp();
        const std::string file = std::string("Unit#,Position,Dimmer,Wattage\r\n1,Pipe,") +
                                 c.dimmer + "," + c.wattage + "\r\n";
        LightwrightImport lw;
        ASSERT_TRUE(lw.ReadText(file, ','));
        lw.BuildLists();
        ScriptedUi ui;
        if (!c.refused.empty()) ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(lw.PlaceInPlot({}), 1);
        ASSERT_EQ(Instruments.UBound(), 1);
        EXPECT_EQ(Instruments(1).DimmerNumber(1), c.dimmerKept);
        EXPECT_EQ(Instruments(1).Load, c.loadKept);
        ASSERT_EQ(ui.Prompts().size(), c.refused.empty() ? 1u : 2u);
        if (c.refused.empty()) continue;
        std::string expected =
            "These values are not whole numbers from 0 to 32767 and were not imported:";
        for (const std::string& line : c.refused) expected += NewLineText + line;
        EXPECT_EQ(ui.Prompts()[0].text, expected);
    }
}

// The lists of a file of thousands of positions and types are made, and its units placed, in
// time that grows with the file, not with its square: 9,000 positions of two units each (one
// of them written with blanks around the name), each unit of its own type, in about a second
// here, where searching the lists for every record and adding up the drawing's wattage for
// every unit placed took about seven.
TEST_F(PaperworkImport, ThousandsOfPositionsAreListedAndPlacedInLinearTime) {
    std::string text = "Unit#,Position,Instrument Type,Wattage\r\n";
    for (int p = 0; p < 9000; ++p) {
        const std::string name = "P" + std::to_string(10000 + p);
        text += "1," + name + ",Type " + name + ",575\r\n";
        text += "2, " + name + " ,type " + name + ",575\r\n";
    }
    const auto start = std::chrono::steady_clock::now();
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(text, ','));
    lw.SortRecords();
    lw.BuildLists();
    int32_t placed = 0;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        placed = lw.PlaceInPlot({});
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(lw.PositionNames().size(), 9000u);
    EXPECT_EQ(lw.PositionNames()[4321], "P14321");
    ASSERT_EQ(lw.TypeChoices().size(), 18000u) << "types differ by their letter case";
    EXPECT_EQ(placed, 18000);
    ASSERT_EQ(Instruments.UBound(), 18000);
    for (int32_t i : {1, 2, 8643, 8644, 17999, 18000}) {
        SCOPED_TRACE(i);
        const LightingPosition& pipe = LightingPositions(Instruments(i).HolderNumber);
        EXPECT_EQ(pipe.Name, "P" + std::to_string(10000 + (i - 1) / 2));
        EXPECT_EQ(Instruments(i).Number, i % 2 ? "1" : "2");
    }
    EXPECT_LT(took.count(), 5.0);  // room for a loaded machine, and still well short of seven
}

// A file of 32,767 positions, whose pipes and units the design has no room for, is listed and
// then refused on the entity limit at once, before its records are sorted onto the pipes: in a
// fraction of a second, where listing them and sorting the records onto the pipes took over
// five.
TEST_F(PaperworkImport, AFileOfThousandsOfPositionsBeyondTheLimitIsRefusedAtOnce) {
    std::string text = "Unit#,Position,Instrument Type\r\n";
    for (int p = 0; p < kImportRecordLimit; ++p)
        text += "1,P" + std::to_string(100000 + p) + ",T" + std::to_string(p) + "\r\n";
    LightwrightImport lw;
    ASSERT_TRUE(lw.ReadText(text, ','));
    lw.SortRecords();
    const auto start = std::chrono::steady_clock::now();
    lw.BuildLists();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(lw.PlaceInPlot({}), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(
                      "The imported positions and units would add 65534 drawing entities", 0),
                  0u)
            << ui.Prompts()[0].text;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(lw.PositionNames().size(), static_cast<size_t>(kImportRecordLimit));
    EXPECT_EQ(lw.TypeChoices().size(), static_cast<size_t>(kImportRecordLimit));
    EXPECT_FALSE(LightingPositions.IsCreated() && LightingPositions.UBound() > 0);
    EXPECT_LT(took.count(), 1.0);
}

}  // namespace
