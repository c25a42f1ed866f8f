// Reports 1 and 2 of the large generated theatre design on the recording printer: the first
// rows and the first group footer as golden tables of texts and positions (checked against the
// printed PDF), one line per circuit in report 2, and every moving light's DMX range.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "reports/channelschedule.h"
#include "reports/instschedule.h"
#include "reports/listrun.h"
#include "reports/patternlist.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// Builds the large design into the global tables before each test. A test then renders a report on
// a recording canvas and reads back the recorded items. Some expectations are fixed tables of
// texts and left edges; others are counted afresh from Instruments, FixtureTypes and
// SymbolLibrary, the tables filled for the report. SetUp must therefore have run before anything
// is rendered or counted, and a change to the generated design can shift the fixed tables.
class LargeDesignReports : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        largedesign::GenerateLargeDesign();
        InitAccessoryTable();
        // A fixed date keeps the recorded texts the same whatever day the tests run.
        SetReportDateSource([] { return std::string("12/17/2026"); });
        LoadReportDefsSorted();
    }
    // The texts on the line at y, left to right.
    static ReportCells LineAt(const RecordingReportCanvas& canvas, float y) {
        // The comparison of y is exact, with no tolerance. That works because LineAfter passes a y
        // copied from a recorded item; a y worked out by arithmetic could miss its line by a
        // rounding error.
        ReportCells line;
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.y == y) line.emplace_back(item.text, item.x);
        // Items are recorded in drawing order, which need not be left to right. The stable sort
        // keeps texts with the same left edge in the order they were drawn.
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return line;
    }
    // The line after the first text `after`, n lines on.
    static ReportCells LineAfter(const RecordingReportCanvas& canvas, const std::string& after,
                                 int n) {
        // Collects the distinct line heights from the found text down its page, then lets LineAt
        // gather the whole line. The found text's own line is number 0, so n = 2 skips one line
        // between. A missing text or an n past the last line gives an empty line, which fails the
        // caller's comparison instead of reading out of range.
        const auto& items = canvas.Items();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const RecordedItem& i) { return i.text == after; });
        if (it == items.end()) return {};
        std::vector<float> ys;
        // A height is taken only when it lies below the last one taken, so the several cells of
        // one line count once. Heights on later pages are left out, as y starts again there.
        for (auto j = it; j != items.end(); ++j)
            if (j->kind == Kind::Text && j->page == it->page && (ys.empty() || j->y > ys.back()))
                ys.push_back(j->y);
        return n < static_cast<int>(ys.size()) ? LineAt(canvas, ys[static_cast<size_t>(n)])
                                               : ReportCells{};
    }
};

TEST_F(LargeDesignReports, InstrumentScheduleGoldenRowsAndFooter) {
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintInstSchedule(canvas);
    EXPECT_EQ(LineAfter(canvas, "Location: Electric 1", 2),
              (ReportCells{{"1", 300},
                           {"Generic  19deg Ellipsoidal", 1000},  // narrowed into its column
                           {" 575 ", 3160},
                           {"17.0", 3860},
                           {"1", 4560},
                           {"1", 5260},
                           {"Ele-1", 5960},
                           {"L03", 6660},
                           {"Cool back light", 9500}}));
    // The search matches whole texts, so "Total Pipe Weight" is not taken for "Pipe Weight".
    // Offsets 0, 1 and 2 are then the three footer lines in order.
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 0),
              (ReportCells{{"Pipe Weight", 300}, {"260.0", 3860}}));
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 1),
              (ReportCells{{"Total Pipe Weight", 300}, {"854.0 lbs", 3860}}));
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 2), (ReportCells{{"Trim Height: 21.5 ft", 300}}));
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Page 2"), texts.end());
    // The end of the document must be the last thing recorded: nothing may be drawn after it.
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(LargeDesignReports, AlternateScheduleHasALinePerCircuitAndEveryDmxRange) {
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintAltInstSchedule(canvas);
    // The same unit as in the instrument schedule, without the "17.0" cell: the cells after it
    // stand further left, "Ele-1" at 5260 instead of 5960.
    EXPECT_EQ(LineAfter(canvas, "Location: Electric 1", 2),
              (ReportCells{{"1", 300},
                           {"Generic  19deg Ellipsoidal", 1000},  // narrowed into its column
                           {" 575 ", 3160},
                           {"1", 3860},
                           {"1", 4560},
                           {"Ele-1", 5260},
                           {"L03", 5960},
                           {"Cool back light", 7400}}));
    // The expected number of lines is the sum of the circuits of the live units, so a unit with
    // three circuits adds 3. It is compared with the rules drawn, one under each circuit's line; a
    // rule drawn for any other purpose would upset the count.
    int lines = 0, rules = 0;
    std::vector<std::string> ranges;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType& type = FixtureTypes(unit.Type.ToLong());
        lines += type.NumCircuits;
        // The expected text has no bus part, so ranges are gathered only with fewer than two
        // buses. The last channel is start + count - 1: a start of 101 with 24 channels gives
        // "101-124".
        if (unit.Automated != 0 && NumDMXBus < 2)
            ranges.push_back(std::to_string(unit.DMXAssign) + "-" +
                             std::to_string(unit.DMXAssign + type.NumDMXCh - 1));
    }
    for (const RecordedItem& item : canvas.Items()) rules += item.kind == Kind::Line;
    EXPECT_EQ(rules, lines);
    // Held in one vector so that the begin and end of each search belong to the same container.
    const std::vector<std::string> texts = canvas.Texts();
    for (const std::string& range : ranges)
        EXPECT_NE(std::find(texts.begin(), texts.end(), range), texts.end()) << range;
}

// The first printed lines of the schedules and lists of the generated theatre, texts and left
// edges (checked against the printed pages), for every report whose own tests use small
// fixtures. The channel schedule lists first the unpatched second to fourth circuits of the
// cyc lights: an empty channel sorts first.
TEST_F(LargeDesignReports, FirstLinesOfTheSchedulesAndLists) {
    // The renderer is a plain function pointer. Lambdas without captures convert to it, which lets
    // the channel schedule, with its extra argument, stand beside the reports named directly.
    const struct {
        const char* report;
        void (*render)(ReportCanvas&);
        std::vector<ReportCells> lines;
    } reports[] = {
        {"channel schedule",
         [](ReportCanvas& c) { PrintChannelSchedule(c, false); },
         {{{"1-B", 3140}, {"Electric 8", 3840}}, {{"1-C", 3140}, {"Electric 8", 3840}}}},
        {"channel schedule, blank channels left out",
         [](ReportCanvas& c) { PrintChannelSchedule(c, true); },
         {{{"1", 300},
           {"1", 1740},
           {"Ele-1", 2440},
           {"1", 3140},
           {"Electric 1", 3840},
           {"L03", 5280},
           {"Cool back light", 6720}},
          {{"2", 300},
           {"2", 1740},
           {"Ele-2", 2440},
           {"2", 3140},
           {"Electric 1", 3840},
           {"L07", 5280},
           {"Cool back light", 6720}}}},
        {"group schedule",
         PrintGroupSchedule,
         {{{"1-B", 4580}, {"Electric 8", 5280}}, {{"1-C", 4580}, {"Electric 8", 5280}}}},
        {"lamp list",
         PrintLampList,
         {{{"504", 300},
           {"HPL 575/115", 1000},
           {"115", 2440},
           {"575", 3140},
           {"3250", 3840},
           {"16520", 4540},
           {"300", 5240},
           {"Generic", 5940}},
          {{"99", 300},
           {"HPL 750/115", 1000},
           {"115", 2440},
           {"750", 3140},
           {"3250", 3840},
           {"21900", 4540},
           {"300", 5240},
           {"Generic", 5940}}}},
        {"inventory list",
         PrintInventoryList,
         {{{"24", 1000}, {"24", 1700}, {"Generic  3 Cell Cyc Light", 2400}, {" 1000 ", 5260}},
          {{"24", 1000}, {"24", 1700}, {"Generic  4 Cell Cyc Light", 2400}, {" 1000 ", 5260}}}},
        {"DMX accessory schedule",
         PrintDmxAccessorySchedule,
         {{{"909", 1740}, {"319", 3180}, {"Balcony Rail", 4580}, {"4", 6020}},
          {{"936", 1740}, {"445", 3180}, {"Balcony Rail", 4580}, {"8", 6020}}}},
        {"moving fixture schedule",
         PrintMovingFixtureSchedule,
         {{{"Electric 3", 300},
           {"2", 1740},
           {"LED 26deg Ellipso", 2440},
           {"4", 5300},
           {"Ele-2", 6000},
           {"Specials DSC", 6700},
           {"74", 11020}},
          {{"Electric 3", 300},
           {"3", 1740},
           {"LED 36deg Ellipso", 2440},
           {"4", 5300},
           {"Ele-3", 6000},
           {"Specials DSC", 6700},
           {"75", 11020}}}},
        {"accessory schedule",
         PrintAccessorySchedule,
         {{{" 3 ", 300}, {"Color Scroller", 1000}, {"Generic 10deg Ellipsoidal", 3160}},
          {{" 11 ", 300}, {"Color Scroller", 1000}, {"Generic 10in 2kW Fresnel", 3160}}}},
        {"gobo list",
         PrintPatternList,
         {{{"16", 300},
           {"Generic", 1000},
           {"Breakup Leaves", 2440},
           {"G1", 4600},
           {"VNSP PAR 64Gate", 6760}},
          {{"17", 300},
           {"Generic", 1000},
           {"Breakup Leaves", 2440},
           {"G1", 4600},
           {"5deg EllipsoidalGate", 6760},
           {"B", 8920}}}},
    };
    for (const auto& report : reports) {
        // Each report gets a new canvas, so no lines of the report before it are read as its own.
        auto canvas = RecordingReportCanvas::Printer(14400, 15120);
        report.render(canvas);
        std::vector<ReportCells> lines = LinesBelowTheBand(canvas);
        // This check must come before the resize, which would otherwise pad a shorter report with
        // empty lines. A failure here ends the whole test, so the reports after it are not tried.
        ASSERT_GE(lines.size(), 2u) << report.report;
        lines.resize(2);
        EXPECT_EQ(lines, report.lines) << report.report;
    }
}

// Every gobo text and gobo size pair of the live units is one row of the gobo list, and the
// rows' counts add up to the gobo slots; every live symbol is one line of the symbol listing.
TEST_F(LargeDesignReports, GoboListAndSymbolListingCoverTheDesign) {
    // The set keeps each pair once and so gives the expected number of rows, while slots counts
    // every filled slot, repeats included. Three slots with the same text and size make one pair
    // and add 3 to slots.
    std::set<std::pair<std::string, std::string>> pairs;
    int slots = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        // Units with Automated 0 or 3 are read for 4 gobo slots, the others for 20.
        const int count = unit.Automated != 0 && unit.Automated != 3 ? 20 : 4;
        for (int k = 1; k <= count; ++k) {
            std::string text = unit.Gobo(k);
            // Trims blanks at both ends, so " G1 " and "G1" make one pair. A text of blanks only
            // is emptied by the first erase; in the second, npos + 1 wraps to 0, which is still a
            // valid position in an empty string.
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) continue;
            ++slots;
            pairs.insert({text, FixtureTypes(unit.Type.ToLong()).GoboSize});
        }
    }
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintPatternList(canvas);
    std::vector<ReportCells> rows = LinesBelowTheBand(canvas);
    // Calling pop_back on an empty vector is undefined, so an empty list has to stop the test
    // here.
    ASSERT_FALSE(rows.empty());
    rows.pop_back();  // "End of Report"
    EXPECT_EQ(rows.size(), pairs.size());
    int counted = 0;
    // The first cell is the leftmost one, the row's count. A cell there that is not a number makes
    // stoi throw, which also fails the test.
    for (const ReportCells& row : rows) counted += std::stoi(row.front().first);
    EXPECT_EQ(counted, slots);
    // Guards against a design with few or no gobos, for which the two comparisons above would
    // prove little.
    EXPECT_GT(slots, 100);

    auto listing = RecordingReportCanvas::Printer(11520, 15120);
    PrintSymbolListing(listing);
    int live = 0, yes = 0, no = 0;
    // Each live symbol's line holds one "Yes" or "No", so the two counts together give the number
    // of lines without looking at positions. Only whole texts count, so a name that merely
    // contains "No" adds nothing.
    for (int32_t s = 1; s <= SymbolLibrary.UBound(); ++s) live += SymbolLibrary(s).Flag == 0;
    for (const std::string& text : listing.Texts()) {
        yes += text == "Yes";
        no += text == "No";
    }
    EXPECT_EQ(yes + no, live);
    EXPECT_GT(live, 50);
    // Counts page breaks, not pages: one break already means two pages.
    int pages = 0;
    for (const RecordedItem& item : listing.Items()) pages += item.kind == Kind::NewPage;
    EXPECT_GT(pages, 0) << "the library runs over more than one page";
}

}  // namespace
