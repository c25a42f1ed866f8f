// The GEL reports: the cut rows of the coloured slots, the cut list in its three arrangements
// and the sheet count, with gels of different makers kept apart and cuts too large for a sheet
// reported.
#include "reports/gelcuts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// Builds a small gel and fixture library in global program state, then lets each test place units
// on it and compare the gel reports with tables written by hand. SetUp fills the libraries and
// positions but no units, so a test calls Units first and prints afterwards. The reports read
// those globals directly, so changing a gel, type or position here shifts the expected rows of
// several tests at once. Printed output is checked through a recording canvas, while row and sheet
// functions are also checked by their return values.
class GelReports : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        InitGelMakers();
        // System 1 makes the reports use the inch sizes (GelWidI, GelHgtI); the sheet count test
        // switches to 2 for the metric ones.
        MeasureSystem = 1;
        Gels.ReDim(5);
        Gel(1, "R02", "Rosco", 2, "Bastard Amber");
        // Shares its alias with gel 1 on purpose. If a lookup took the last match instead of the
        // first, the number 99 and this name would turn up in the expected tables.
        Gel(2, "R02", "Rosco", 99, "never used: the first of the alias counts");
        Gel(3, "RL02", "Roscolene", 2, "Roscolene Amber");  // same key R02, another maker
        Gel(4, "L201", "lee", 201, "Full CT Blue");
        Gel(5, "G10", "GAM", 10, "Big");
        FixtureTypes.ReDim(4);
        FixtureTypes(1) = Type("ETC", "S4 26", 1, 1, 6.25f, 6.25f);
        FixtureTypes(2) = Type("ETC", "S4 50", 1, 1, 7.5f, 7.5f);
        // Four lamps on two circuits make 4 / 2 = 2 cuts for every coloured slot, which tells cuts
        // per slot apart from cuts per unit.
        FixtureTypes(3) = Type("Alt", "Cyc", 4, 2, 6.25f, 6.25f);
        FixtureTypes(4) = Type("Big", "Wash", 1, 1, 30, 30);  // larger than any sheet
        // A unit's holder is an index into these two; holder 0 points at neither and is reported
        // as "Unnamed Lighting Position".
        LightingPositions.ReDim(2);
        LightingPositions(1).Name = "1st Electric";
        LightingPositions(2).Name = "Box Boom";
    }
    static void Gel(int g, const char* alias, const char* maker, int16_t number, const char* name) {
        Gels(g).Alias = alias;
        Gels(g).Manuf = maker;
        Gels(g).ColorNumber = number;
        Gels(g).ColorName = name;
    }
    static FixtureType Type(const char* manuf, const char* model, int16_t lamps, int16_t circuits,
                            float width, float height) {
        FixtureType type;
        type.Manuf = manuf;
        type.Model = model;
        type.NumLamps = lamps;
        type.NumCircuits = circuits;
        type.GelWidI = width;
        type.GelHgtI = height;
        // With this factor a 6.25 in. cut becomes 160 mm and a 7.5 in. cut 192 mm.
        type.GelWidM = width * 25.6f;
        type.GelHgtM = height * 25.6f;
        return type;
    }
    // Fills units from to from + count - 1 alike, with gels given as pairs of slot number and
    // alias. Slots that are not named keep what they had.
    static void Units(int from, int count, int16_t type, int16_t holder,
                      std::initializer_list<std::pair<int, const char*>> gels) {
        // Indexes start at 1, so the last unit is from + count - 1: Units(11, 2, ...) needs 12
        // entries. The array grows when it is too short and keeps the units of earlier calls,
        // which lets a test build its design in several steps.
        if (Instruments.UBound() < from + count - 1) Instruments.ReDimPreserve(from + count - 1);
        for (int i = from; i < from + count; ++i) {
            Instruments(i).Type = type;
            Instruments(i).HolderNumber = holder;
            for (const auto& [slot, gel] : gels) Instruments(i).GelNumber(slot) = gel;
        }
    }
    // A line is a list of cells, each a text with its horizontal place, so comparing lines catches
    // a shifted column as well as a wrong text.
    static std::vector<ReportCells> Lines(const RecordingReportCanvas& canvas) {
        return LinesUpToTheEnd(canvas);
    }
};

TEST_F(GelReports, RowsReadTheColouredSlotsOfEachLiveUnit) {
    Units(1, 1, 1, 0,
          {{1, " R02 "}, {13, "L201"}, {14, "G10"}});  // slot 14 is beyond a 1-circuit type
    // On this two-circuit type slot 14 does count, unlike on unit 1. The lower-case r02 matches no
    // alias and still takes a row, an empty one, while the "0" in slot 2 means no colour and takes
    // none.
    Units(2, 1, 3, 1, {{1, "r02"}, {2, "0"}, {5, "G10"}, {13, "RL02"}, {14, "L201"}});
    Units(3, 1, 1, 2, {{1, "R02"}});
    // A flag of -1 marks the unit as deleted, so its R02 must not add a row.
    Instruments(3).Flag = -1;
    const std::vector<GelCutRow> rows = FillGelCutRows(true);
    // Row 0 is a placeholder and the data starts at 1: two rows from unit 1, four from unit 2,
    // none from unit 3. The loop below therefore compares rows[r + 1].
    ASSERT_EQ(rows.size(), 7u);
    const struct {
        const char* key;
        const char* size;
        const char* position;
        int16_t cuts;
    } expected[] = {{"R02", "6.25 x 6.25", "Unnamed Lighting Position", 1},
                    {"l201", "6.25 x 6.25", "Unnamed Lighting Position", 1},
                    {"", "", "", 0},  // r02 is no gel of the inventory
                    {"G10", "6.25 x 6.25", "1st Electric", 2},
                    {"R02", "6.25 x 6.25", "1st Electric", 2},
                    {"l201", "6.25 x 6.25", "1st Electric", 2}};
    for (size_t r = 0; r < std::size(expected); ++r) {
        EXPECT_EQ(rows[r + 1].ColorKey, expected[r].key) << r;
        EXPECT_EQ(rows[r + 1].SizeText, expected[r].size) << r;
        EXPECT_EQ(rows[r + 1].PositionText, expected[r].position) << r;
        EXPECT_EQ(rows[r + 1].CutCount, expected[r].cuts) << r;
    }
    EXPECT_EQ(rows[1].GelName, "Bastard Amber");
    EXPECT_EQ(rows[5].MakerName, "ROSCOLENE");
    // The blanks around the alias are ignored for the lookup, but the trimming must not be written
    // back to the unit.
    EXPECT_EQ(Instruments(1).GelNumber(1), " R02 ") << "the design is not changed";
}

TEST_F(GelReports, CutListSummaryKeepsMakersApartAndSizesInOrder) {
    Units(1, 10, 1, 1, {{1, "R02"}});
    Units(11, 2, 2, 1, {{1, "R02"}});
    // Same key and same size as the first ten cuts, from another maker. Grouping by key and size
    // alone would print 11 instead of 10 and 1.
    Units(13, 1, 1, 1, {{1, "RL02"}});
    Units(14, 1, 1, 1, {{1, "L201"}});
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGelCutList(canvas, 0);
    // Qty 300, Color 1000, Size 2440, Alias 3880, Name 6040.
    // Colour keys by character code: the maker "lee" gives l201, after R02.
    const std::vector<ReportCells> golden = {
        {{" 10 ", 300},
         {"R02", 1000},
         {"6.25 x 6.25", 2440},
         {"R02", 3880},
         {"Bastard Amber", 6040}},
        {{" 2 ", 300}, {"R02", 1000}, {"7.5 x 7.5", 2440}, {"R02", 3880}, {"Bastard Amber", 6040}},
        {{" 1 ", 300},
         {"R02", 1000},
         {"6.25 x 6.25", 2440},
         {"RL02", 3880},
         {"Roscolene Amber", 6040}},
        {{" 1 ", 300},
         {"l201", 1000},
         {"6.25 x 6.25", 2440},
         {"L201", 3880},
         {"Full CT Blue", 6040}}};
    EXPECT_EQ(Lines(canvas), golden);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GEL Cut List - Summary"), texts.end());
    EXPECT_EQ(texts.back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(GelReports, CutListByTypeAndByPositionHeadsEachGroup) {
    Units(1, 3, 1, 1, {{1, "R02"}});
    Units(4, 1, 3, 2, {{1, "R02"}, {2, "R02"}});  // four lamps on two circuits: 2 cuts a slot
    // Holder 0 gives the unnamed group of the arrangement by position, while by type this unit
    // joins the three others under "ETC S4 26".
    Units(5, 1, 1, 0, {{1, "L201"}});
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGelCutList(canvas, 1);
    // The first heading stands above the first band, so the lines start with its row.
    std::vector<ReportCells> lines = Lines(canvas);
    // Groups follow the type's name, not its place in the library: "Alt Cyc" is type 3 and comes
    // before "ETC S4 26", type 1. Its 4 cuts are two slots of 2 each.
    const std::vector<ReportCells> byType = {{{" 4 ", 300},
                                              {"R02", 1000},
                                              {"6.25 x 6.25", 2440},
                                              {"R02", 3880},
                                              {"Bastard Amber", 6040}},
                                             {{"ETC S4 26", 300}},
                                             {{" 3 ", 300},
                                              {"R02", 1000},
                                              {"6.25 x 6.25", 2440},
                                              {"R02", 3880},
                                              {"Bastard Amber", 6040}},
                                             {{" 1 ", 300},
                                              {"l201", 1000},
                                              {"6.25 x 6.25", 2440},
                                              {"L201", 3880},
                                              {"Full CT Blue", 6040}}};
    EXPECT_EQ(lines, byType);
    std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GEL Cut List - by Instrument Type"),
              texts.end());
    // The first heading is missing from the lines, so it is looked up among all texts; a count of
    // 1 also shows that it is not repeated.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Alt Cyc"), 1);
    // Without this the second report would be recorded behind the first and the lines of both
    // would be mixed.
    canvas.ClearItems();
    PrintGelCutList(canvas, 2);
    lines = Lines(canvas);
    // Three groups of one row each, with headings for the second and third: 3 + 2 = 5.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0][0], (std::pair<std::string, float>{" 3 ", 300}));
    EXPECT_EQ(lines[1], (ReportCells{{"Box Boom", 300}}));
    EXPECT_EQ(lines[2][0], (std::pair<std::string, float>{" 4 ", 300}));
    EXPECT_EQ(lines[3], (ReportCells{{"Unnamed Lighting Position", 300}}));
    EXPECT_EQ(lines[4][1], (std::pair<std::string, float>{"l201", 1000}));
    texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1st Electric"), 1);
}

TEST_F(GelReports, SheetCountAddsFractionsAndReportsCutsLargerThanTheSheet) {
    Units(1, 10, 1, 1, {{1, "R02"}});                // 10 cuts, 9 a sheet: 1.11
    Units(11, 8, 3, 1, {{1, "L201"}, {2, "L201"}});  // 32 cuts of 6.25: 3.56 sheets
    Units(19, 3, 2, 1, {{1, "G10"}});                // 3 cuts of 7.5 x 7.5, 6 a sheet: 0.5
    Units(22, 2, 1, 1, {{1, "G10"}});                // 2 cuts of 6.25, 9 a sheet: 0.22
    Units(24, 1, 4, 1, {{1, "RL02"}});               // 30 x 30: no sheet holds it
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGelSheetCount(canvas);
    // Qty 300, Size 1000, Color 2440, Name 3880 (Alias hidden).
    const std::vector<ReportCells> golden = {
        {{" 1 ", 300}, {"20in. X 24in.", 1000}, {"G10", 2440}, {"Big", 3880}},
        {{" 2 ", 300}, {"20in. X 24in.", 1000}, {"R02", 2440}, {"Bastard Amber", 3880}},
        {{"20in. X 24in.", 1000}, {"R02", 2440}, {"Roscolene Amber", 3880}},
        {{"Cut 30 x 30 in. is larger than the sheet", 3880}},
        {{" 4 ", 300}, {"21in. X 24in.", 1000}, {"l201", 2440}, {"Full CT Blue", 3880}}};
    EXPECT_EQ(Lines(canvas), golden);
    EXPECT_EQ(canvas.Texts().back(), "End of Report");

    // Metric: a 160 mm cut, 3 across and 3 down a 51 x 61 cm sheet.
    MeasureSystem = 2;
    FixtureTypes(1).GelWidM = 160;
    FixtureTypes(1).GelHgtM = 160;
    const std::vector<GelSheetLine> metric = GelSheetLines(false);
    // The key alone is not enough here, as Rosco and Roscolene share R02; maker names are compared
    // in capitals.
    const auto r02 = std::find_if(metric.begin(), metric.end(), [](const GelSheetLine& l) {
        return l.row.ColorKey == "R02" && l.row.MakerName == "ROSCO";
    });
    ASSERT_NE(r02, metric.end());
    // 9 cuts fit a sheet, so the 10 cuts of units 1 to 10 need 10 / 9 = 1.11, rounded up to 2.
    EXPECT_EQ(r02->sheets, 2);
    EXPECT_EQ(r02->sheetText, "51cm X 61cm");
}

TEST_F(GelReports, EmptyDesignPrintsTitleBandAndEnd) {
    // SetUp has filled the gel and fixture libraries, so this also shows that gels no unit uses
    // produce no lines.
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGelCutList(canvas, 0);
    EXPECT_TRUE(Lines(canvas).empty());
    canvas.ClearItems();
    PrintGelSheetCount(canvas);
    EXPECT_TRUE(Lines(canvas).empty());
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
}

// The three choices the window offers print their title and lines; any other choice prints the
// page header, no title, no band, no lines and the end.
TEST_F(GelReports, CutListChoicesOutsideTheListPrintNoLines) {
    // One coloured group of units is enough to give the valid choices a line, so an empty result
    // further down comes from the choice and not from an empty design.
    Units(1, 10, 1, 1, {{1, "R02"}});
    const struct {
        int16_t choice;
        const char* title;  // nullptr: none
    } cases[] = {
        {0, "GEL Cut List - Summary"},
        {1, "GEL Cut List - by Instrument Type"},
        {2, "GEL Cut List - by Lighting Position"},
        {3, nullptr},
        {-1, nullptr},
        {40, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        auto canvas = RecordingReportCanvas::Printer(15840, 12240);
        PrintGelCutList(canvas, c.choice);
        const std::vector<std::string> texts = canvas.Texts();
        // Counts texts that begin with the common part of the titles, so a wrong or second title
        // is noticed too; the exact title is checked separately.
        const auto titled = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.rfind("GEL Cut List", 0) == 0;
        });
        EXPECT_EQ(titled, c.title ? 1 : 0);
        if (c.title) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
        }
        EXPECT_EQ(Lines(canvas).empty(), c.title == nullptr);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Qty"), c.title ? 1 : 0) << "the band";
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "End of Report");
        EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
    }
}

TEST(GelReportsOnTheLargeDesign, EveryPageFitsAndEachEndsItsJob) {
    // This test does not use the GelReports fixture, so it clears the global state itself before
    // generating the design, and again at the end so that later tests do not inherit it.
    ResetProgramState();
    largedesign::GenerateLargeDesign();
    SetDefaultReportDefs(0);
    SortEveryReportsColumns();
    for (int16_t choice = 0; choice <= 2; ++choice) {
        auto canvas = RecordingReportCanvas::Printer(12240, 15840);
        PrintGelCutList(canvas, choice);
        EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
        for (const RecordedItem& item : canvas.Items()) {
            if (item.kind == Kind::Text) {
                // The page is 15840 high here, so a text starting at that height or lower would
                // fall off the paper.
                ASSERT_LT(item.y, 15840) << choice;
            }
        }
    }
    auto canvas = RecordingReportCanvas::Printer(12240, 15840);
    PrintGelSheetCount(canvas);
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
    // Guards the checks above: with no coloured units the reports would be nearly empty and would
    // fit any page.
    EXPECT_FALSE(GelSheetLines(true).empty()) << "the generated design's units carry gels";
    ResetProgramState();
}

}  // namespace
