// The dimmer loading report: its rows (one per patched circuit), their order (numbers by value,
// the bus part of a dimmer), the totals per dimmer and the tests against each dimmer's capacity.
#include "reports/dimmerload.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "largedesign.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_patch.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/ui/messagetext.h"
#include "reports/exportblocks.h"
#include "reports/exportreports.h"
#include "reports/reportcanvas.h"
#include "reports/reportrun.h"
#include "reports/reports_testing.h"
#include "reports/schedulecells.h"
#include "testing/scripted_ui.h"

namespace {

using reporttest::Kind;

// Builds a plot of eight instruments in the global tables and follows the load report from
// gathered rows to printed lines. Gathering gives an empty row 0 and then one row per patched
// circuit; the sort orders the rows from 1 on, in place; printing closes each dimmer with its
// total and a test against the dimmer's Load. The units are chosen so that each meets one special
// case, such as a second bus, a dimmer beyond the table or a type without circuits. The tests
// change the globals first and then gather, print or export.
class DimmerLoad : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        Lamps.ReDim(3);
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        Lamps(2).Code = "HPL575";  // a second entry of the same code is not used
        Lamps(2).Wattage = 750;
        Lamps(3).Code = "DARK";
        FixtureTypes.ReDim(4);
        FixtureTypes(1) = Type("ETC", "Source Four", "26 deg", "HPL575", 1, 1);
        FixtureTypes(2) = Type("", "Cyc", "Three Cell Ground Row Long Name", "HPL575", 3, 2);
        FixtureTypes(3) = Type("Any", "Dark", "", "DARK", 1, 1);       // a lamp without wattage
        FixtureTypes(4) = Type("Any", "Nothing", "", "HPL575", 1, 0);  // no circuits
        LightingPositions.ReDim(1);
        LightingPositions(1).Name = "  1st Electric ";
        Dimmers.ReDim(96);
        for (int d = 1; d <= 96; ++d) Dimmers(d).Load = 2400;
        // A Load of 0 is still an entry of the table. Dimmer 20 is therefore reported as
        // overloaded by its whole 600 W, while dimmer 97, beyond the table, gets the note that its
        // capability is not defined.
        Dimmers(20).Load = 0;
        Instruments.ReDim(8);
        // unit, type, position, dimmers / circuits / buses of its circuits
        Unit(1, " 1 ", 1, 1, {{15, "10", ""}});
        Unit(2, "2", 1, 0, {{15, "9", "2"}});                  // bus 2: a dimmer of its own
        Unit(3, "3", 2, 1, {{15, "A1", ""}, {15, "7", "1"}});  // two circuits, one dimmer
        Unit(4, "4", 1, 1, {{97, "0", ""}});                   // beyond the dimmer table
        Unit(5, "5", 3, 1, {{7, "", "0"}});                    // no wattage, no circuit
        Unit(6, "6", 1, 1, {{20, "1", "10"}});                 // a dimmer of no capacity, bus 10
        Unit(7, "7", 4, 1, {{16, "99", ""}});                  // its type has no circuits: no row
        Unit(8, "8", 1, 1, {{16, "98", ""}});
        Instruments(8).Flag = -1;  // deleted
        Instruments(2).Position = " Boom ";
        Instruments(2).Purpose(1) = "Wash";
        Instruments(2).Note = "check";
    }
    static FixtureType Type(const char* manuf, const char* typeMod, const char* model,
                            const char* lamp, int16_t lamps, int16_t circuits) {
        FixtureType type;
        type.Manuf = manuf;
        type.TypeMod = typeMod;
        type.Model = model;
        type.Lamp = lamp;
        type.NumLamps = lamps;
        type.NumCircuits = circuits;
        return type;
    }
    struct Slot {
        int16_t dimmer;
        const char* circuit;
        const char* bus;
    };
    // Fills instrument i, giving the slots to its circuits from 1 upwards. Circuits beyond the
    // slots are not touched, so a test that gives a unit fewer circuits than SetUp did first calls
    // ReDim on the table.
    static void Unit(int i, const char* number, int16_t type, int16_t holder,
                     std::initializer_list<Slot> slots) {
        Instrument& unit = Instruments(i);
        unit.Number = number;
        unit.Type = type;
        unit.HolderNumber = holder;
        int k = 1;
        for (const Slot& slot : slots) {
            unit.DimmerNumber(k) = slot.dimmer;
            unit.CircuitNumber(k) = slot.circuit;
            unit.DMXUniverse(k) = slot.bus;
            ++k;
        }
    }
    // The texts below the column band, line by line, each with its left edge.
    static std::vector<ReportCells> Lines(const RecordingReportCanvas& canvas) {
        return LinesBelowTheBand(canvas);
    }
};

TEST_F(DimmerLoad, RowsCarryTheCircuitsTextsInBusDimmerAndCircuitOrder) {
    std::vector<DimmerLoadRow> rows = GatherDimmerLoadRows();
    // Units 1, 2, 4, 5 and 6 give one row each and unit 3 gives two, which makes seven, and row 0
    // makes eight. Units 7 and 8 give none.
    ASSERT_EQ(rows.size(), 8u) << "row 0 and one row per patched circuit of a live unit";
    EXPECT_EQ(rows[0].DimmerText, "");
    // Gathered in instrument and circuit order.
    const DimmerLoadRow& cyc = rows[3];
    // Numbers are padded on the left to three characters, so dimmer 7 below has two spaces.
    EXPECT_EQ(cyc.DimmerText, " 15");
    EXPECT_EQ(cyc.WattsText, "862.5") << "3 lamps of 575 W on 2 circuits";
    // The leading space comes from the empty manufacturer, which still gets its separator; the
    // last one is where the cut happens to fall, before Name.
    EXPECT_EQ(cyc.TypeText, " Cyc Three Cell Ground Row Long ") << "cut to 32, never trimmed";
    // A name from the position table loses its outer spaces: it is stored with two before and one
    // after.
    EXPECT_EQ(cyc.LocationText, "1st Electric");
    EXPECT_EQ(rows[2].LocationText, " Boom ") << "no lighting position: its own text as it is";
    EXPECT_EQ(rows[2].PurposeText, "Wash");
    EXPECT_EQ(rows[2].NoteText, "check");
    EXPECT_EQ(rows[1].WattsText, "575") << "the first lamp of the code";
    EXPECT_EQ(rows[6].WattsText, "0") << "a lamp without wattage";
    EXPECT_EQ(rows[6].DimmerText, "  7");
    // No bus, bus 0 and bus 1 all go without a prefix, so the circuits of unit 1 and unit 3 on
    // dimmer 15 fall under the same dimmer. Buses 2 and 10 get one.
    EXPECT_EQ(rows[6].BusPrefix, "") << "bus 0";
    EXPECT_EQ(rows[7].BusPrefix, "10.");

    DimLoadSort(rows);
    std::vector<std::string> keys;
    // The bars keep the three parts apart, so that the padding of the dimmer and an empty prefix
    // can be seen in the expected keys.
    for (size_t r = 1; r < rows.size(); ++r)
        keys.push_back(rows[r].BusPrefix + "|" + rows[r].DimmerText + "|" + rows[r].CircuitText);
    // Bus 1, then 2, then 10; circuits by value, a letter after the numbers.
    EXPECT_EQ(keys, (std::vector<std::string>{"|  7|", "| 15|7", "| 15|10", "| 15|A1", "| 97|0",
                                              "2.| 15|9", "10.| 20|1"}));
    EXPECT_EQ(Instruments(1).Number, " 1 ") << "the design is not changed";
}

// Rows of equal keys end where the halving-gap Shell sort leaves them, which is not always the
// order they were gathered in; the text export writes them in that order.
TEST_F(DimmerLoad, TiedRowsEndInTheOrderOfTheShellSortsPasses) {
    // The first case traced: 5a, 5b, 3c. At a gap of 2 the first and third rows are compared and
    // swapped, giving c, b, a; at a gap of 1 the dimmers 3, 5, 5 are already in order, so b stays
    // before a. A stable sort would give c, a, b instead, so it cannot simply replace this one.
    const struct {
        std::vector<std::pair<int16_t, char>> gathered;  // dimmer, unit
        const char* sorted;
    } cases[] = {
        {{{5, 'a'}, {5, 'b'}, {3, 'c'}}, "cba"},
        {{{5, 'a'}, {3, 'c'}, {5, 'b'}}, "cab"},
        {{{7, 'a'}, {7, 'b'}, {7, 'c'}, {1, 'd'}}, "dacb"},
        {{{2, 'a'}, {2, 'b'}, {1, 'c'}, {1, 'd'}, {2, 'e'}}, "cdabe"},
        {{{3, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {2, 'e'}}, "bdeac"},
        {{{4, 'a'}, {4, 'b'}, {4, 'c'}, {4, 'd'}}, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sorted);
        // Starts with the empty row 0, which the sort leaves in place, so the cases begin at row
        // 1.
        std::vector<DimmerLoadRow> rows(1);
        for (const auto& [dimmer, unit] : c.gathered) {
            DimmerLoadRow row;
            row.DimmerText = std::to_string(dimmer);
            // Pads as the gathering does. The number may have at most three digits here, as the
            // subtraction is unsigned and would wrap round for a longer one.
            row.DimmerText.insert(0, 3 - row.DimmerText.size(), ' ');
            row.UnitText = std::string(1, unit);
            rows.push_back(row);
        }
        DimLoadSort(rows);
        std::string order;
        for (size_t r = 1; r < rows.size(); ++r) order += rows[r].UnitText;
        EXPECT_EQ(order, c.sorted);
    }
    // Through the export: units a and b on dimmer 5, c on dimmer 3.
    Instruments.ReDim(3);
    Unit(1, "unit-a", 1, 1, {{5, "1", ""}});
    Unit(2, "unit-b", 1, 1, {{5, "2", ""}});
    Unit(3, "unit-c", 1, 1, {{3, "3", ""}});
    Instruments(2).CircuitNumber(1) = "1";  // the same circuit: a tie in every key
    ExportRecords out;
    ExportDimmerLoad(out);
    const std::string text = out.Bytes();
    // The quotes are part of the search, so a field is matched whole.
    const size_t a = text.find("\"unit-a\""), b = text.find("\"unit-b\""),
                 cc = text.find("\"unit-c\"");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(cc, std::string::npos);
    EXPECT_LT(cc, b);
    EXPECT_LT(b, a) << "the tie of a and b ends b first";
}

TEST_F(DimmerLoad, SortOrdersEqualRowsByItsPassesAndHandlesShortTables) {
    std::vector<DimmerLoadRow> rows(1);
    // A table with nothing but row 0 must come through the sort unchanged.
    DimLoadSort(rows);
    EXPECT_EQ(rows.size(), 1u);
    for (const char* unit : {"b", "a", "c"}) {
        DimmerLoadRow row;
        row.DimmerText = std::string(unit) == "c" ? "  9" : "1000";
        row.UnitText = unit;
        rows.push_back(row);
    }
    DimLoadSort(rows);
    EXPECT_EQ(rows[1].UnitText, "c") << "dimmer 9 before dimmer 1000";
    EXPECT_EQ(rows[2].UnitText, "a") << "the first pass swapped b and c; b stays behind a";
    EXPECT_EQ(rows[3].UnitText, "b");
}

TEST_F(DimmerLoad, TotalTexts) {
    const struct {
        double watts;
        const char* text;
    } cases[] = {{0, "0"}, {0.5, ".5"}, {2400, "2400"}, {862.5, "862.5"}, {1234567.8, "1234568"}};
    // Totals are written with up to seven significant digits and no zero before the point: 0.5
    // gives .5, and 1234567.8 is rounded to 1234568.
    for (const auto& c : cases) EXPECT_EQ(DimmerTotalText(c.watts), c.text) << c.watts;
}

TEST_F(DimmerLoad, PrintsRowsTotalsAndCapacityTests) {
    // Dimmer 15 of bus 1 carries 600 + 900 + 900 W: exactly its capacity, no warning.
    Lamps(1).Wattage = 600;
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerLoad(canvas);
    // Dimmer 300, Circuit 1000, Watts 1700, Inst 2400, Location 3100, Purpose 4540.
    const std::vector<ReportCells> lines = Lines(canvas);
    // An empty circuit, the circuit 0 and a load of 0 W leave no cell, so dimmer 7 prints only its
    // unit and location. Padding is dropped in print, and the bus goes before the dimmer, as in
    // 2.15. The last total of the report ends in one space, the earlier ones in three, and the
    // texts are compared exactly.
    const std::vector<ReportCells> golden = {
        {{"7", 300}, {"5", 2400}, {"1st Electric", 3100}},
        {{"0  Watts   Total Load   ", 1700}},
        {{"15", 300}, {"7", 1000}, {"900", 1700}, {"3", 2400}, {"1st Electric", 3100}},
        {{"15", 300}, {"10", 1000}, {"600", 1700}, {"1", 2400}, {"1st Electric", 3100}},
        {{"15", 300}, {"A1", 1000}, {"900", 1700}, {"3", 2400}, {"1st Electric", 3100}},
        {{"2400  Watts   Total Load   ", 1700}},
        {{"97", 300}, {"600", 1700}, {"4", 2400}, {"1st Electric", 3100}},
        {{"600  Watts   Total Load   ", 1700}},
        {{"Dimmer Load Capabilities not defined", 1700}},
        {{"2.15", 300}, {"9", 1000}, {"600", 1700}, {"2", 2400}, {" Boom ", 3100}, {"Wash", 4540}},
        {{"600  Watts   Total Load   ", 1700}},
        {{"10.20", 300}, {"1", 1000}, {"600", 1700}, {"6", 2400}, {"1st Electric", 3100}},
        {{"600  Watts   Total Load ", 1700}},
        {{"OVERLOADED BY  600  Watts", 1700}},
    };
    EXPECT_EQ(lines, golden);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Dimmer Loading Report"), 1);
    EXPECT_EQ(texts.back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
    bool boldOverload = false;
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    for (const RecordedItem& item : canvas.Items())
        if (item.text.rfind("OVERLOADED", 0) == 0) boldOverload = item.bold;
    EXPECT_TRUE(boldOverload);

    // Half a watt over: 961 + 1441.5 W on a dimmer of 2402 W.
    Lamps(1).Wattage = 961;
    Dimmers(15).Load = 2402;
    // Moves the second circuit of unit 3 away, so that dimmer 15 carries only one of its two
    // shares of 3 x 961 / 2 = 1441.5 W. The total is then 961 + 1441.5 = 2402.5.
    Instruments(3).DimmerNumber(2) = 14;
    canvas.ClearItems();
    PrintDimmerLoad(canvas);
    const std::vector<std::string> again = canvas.Texts();
    EXPECT_NE(std::find(again.begin(), again.end(), "2402.5  Watts   Total Load   "), again.end());
    // This line has a zero before the point, whereas DimmerTotalText writes the same half watt as
    // .5.
    EXPECT_NE(std::find(again.begin(), again.end(), "OVERLOADED BY  0.5  Watts"), again.end());
}

TEST_F(DimmerLoad, EmptyPlotAndHiddenWattsColumn) {
    // Bounds of 0 leave no unit to gather, so only row 0 reaches the print.
    Instruments.ReDim(0);
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerLoad(canvas);
    EXPECT_EQ(Lines(canvas), (std::vector<ReportCells>{{{"0  Watts   Total Load ", 1700}}}))
        << "the total and no capacity line";
    EXPECT_EQ(canvas.Texts().back(), "End of Report");

    // The Watts column hidden: the totals stay where it stands in the band, not at x = 0.
    for (ReportColumn& col : ReportDefinitions(4).Col)
        if (col.Index == 5) col.Show = 0;
    Instruments.ReDim(1);
    Unit(1, "1", 1, 1, {{3, "1", ""}});
    canvas.ClearItems();
    PrintDimmerLoad(canvas);
    // The columns to the right close up by the width of the hidden one: the unit moves from 2400
    // to 1700 and the location from 3100 to 2400. The totals share x = 1700 with the unit now.
    EXPECT_EQ(Lines(canvas), (std::vector<ReportCells>{
                                 {{"3", 300}, {"1", 1000}, {"1", 1700}, {"1st Electric", 2400}},
                                 {{"575  Watts   Total Load ", 1700}}}));
    // So do the overload and the capabilities notes.
    Dimmers(3).Load = 500;
    canvas.ClearItems();
    PrintDimmerLoad(canvas);
    EXPECT_EQ(Lines(canvas).back(), (ReportCells{{"OVERLOADED BY  75  Watts", 1700}}));
    // The table still exists but ends before dimmer 3, which is the case for the note. A table
    // without any bounds is a different case, tried in the next test.
    Dimmers.ReDim(2);
    canvas.ClearItems();
    PrintDimmerLoad(canvas);
    EXPECT_EQ(Lines(canvas).back(), (ReportCells{{"Dimmer Load Capabilities not defined", 1700}}));
}

// A capacity test that cannot be made (the design has no dimmer table) prints no note as if it
// held; each dimmer still closes with its own total, and the print run says once, naming the
// report, that it is incomplete.
TEST_F(DimmerLoad, ACapacityTestThatFailsPrintsNoNoteAndTheReportSaysSoOnce) {
    Instruments.ReDim(2);
    Unit(1, "1", 1, 1, {{3, "1", ""}});
    Unit(2, "2", 1, 1, {{4, "2", ""}});
    // This table has no bounds at all, so the capacity test raises an error where a table that is
    // merely too short would give the not-defined note.
    Dimmers = VbArray<Dimmer>();
    ReportChoices choices;
    // 4 is the index of this report, the same as in ReportDefinitions(4).
    choices.ticked[4] = true;
    auto printer = RecordingReportCanvas::Printer(15840, 12240);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    PrintReports(printer, choices, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    // The two steps are the capacity tests of dimmers 3 and 4. Failures are collected over the run
    // and told in one box, which is why a single answer is enough.
    EXPECT_EQ(ui.Prompts()[0].text, "\"Dimmer Loading Report\" is incomplete.\r\n" +
                                        RuntimeErrorSentence("Subscript out of range") +
                                        "\r\n2 steps of "
                                        "the report could not be printed.");
    const std::vector<std::string> texts = printer.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "575  Watts   Total Load   "), 1);
    // Had the failed test kept the running total from being cleared, this line would read 1150,
    // the sum of both dimmers.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "575  Watts   Total Load "), 1)
        << "the second dimmer's total is its own";
    for (const std::string& text : texts) {
        EXPECT_EQ(text.rfind("OVERLOADED", 0), std::string::npos);
        EXPECT_NE(text, "Dimmer Load Capabilities not defined");
    }
    EXPECT_EQ(texts.back(), "End of Report");
}

TEST_F(DimmerLoad, LongListsBreakPagesWithPageLinesAndTheBand) {
    Instruments.ReDim(120);
    // Each unit has a dimmer and a circuit of its own, so the report prints at least a row and a
    // total for each of the 120, which is more than one page holds.
    for (int i = 1; i <= 120; ++i)
        Unit(i, std::to_string(i).c_str(), 1, 1,
             {{static_cast<int16_t>(i), std::to_string(i).c_str(), ""}});
    auto canvas = RecordingReportCanvas::Printer(12240, 15840);
    PrintDimmerLoad(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Page 2"), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Dimmer Loading Report"), 1)
        << "the title on the first page only";
    // The table ends at dimmer 96, so dimmers 97 to 120 get the note: 24 of them.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Dimmer Load Capabilities not defined"), 24);
    // The count starts at 1 because the canvas records a new page only from the second one on.
    int pages = 1;
    float lowest = 0;
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind == Kind::NewPage) ++pages;
        if (item.kind == Kind::Text) lowest = std::max(lowest, item.y);
    }
    EXPECT_GE(pages, 3);
    EXPECT_LT(lowest, 15840) << "nothing printed below the page";
}

// Runs without the fixture, so it clears the global state itself: before, to start from nothing,
// and after, so that the large design does not reach the tests that follow.
TEST(DimmerLoadOnTheLargeDesign, EveryPatchedCircuitHasItsRow) {
    ResetProgramState();
    largedesign::GenerateLargeDesign();
    SetDefaultReportDefs(0);
    SortEveryReportsColumns();
    size_t patched = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        // A deleted unit and one whose type is not in the library both come out as null and are
        // skipped together.
        const FixtureType* type = unit.Flag == 0 ? FixtureTypeOf(unit) : nullptr;
        if (!type) continue;
        // Counts by the report's rules but apart from its code: at most twelve circuits of a type,
        // and only those with a dimmer above 0.
        for (int k = 1; k <= std::min<int>(type->NumCircuits, 12); ++k)
            patched += unit.DimmerNumber(k) > 0 ? 1 : 0;
    }
    EXPECT_GT(patched, 1000u);
    // The one more is the empty row 0.
    EXPECT_EQ(GatherDimmerLoadRows().size(), patched + 1);
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintDimmerLoad(canvas);
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
    ResetProgramState();
}

}  // namespace
