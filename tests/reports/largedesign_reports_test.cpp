// Reports 1 and 2 of the large generated theatre design on the recording printer: the first
// rows and the first group footer as golden tables of texts and positions (checked against the
// printed PDF), one line per circuit in report 2, and every moving light's DMX range.
#include <gtest/gtest.h>

#include <algorithm>

#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/instschedule.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using Kind = RecordedItem::Kind;
using Cells = std::vector<std::pair<std::string, float>>;

class LargeDesignReports : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        largedesign::GenerateLargeDesign();
        InitAccessoryTable();
        SetReportDateSource([] { return std::string("12/17/2026"); });
        LoadReportDefs();
        for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
    }
    // The texts on the line at y, left to right.
    static Cells LineAt(const RecordingReportCanvas& canvas, float y) {
        Cells line;
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.y == y) line.emplace_back(item.text, item.x);
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return line;
    }
    // The line after the first text `after`, n lines on.
    static Cells LineAfter(const RecordingReportCanvas& canvas, const std::string& after, int n) {
        const auto& items = canvas.Items();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const RecordedItem& i) { return i.text == after; });
        if (it == items.end()) return {};
        std::vector<float> ys;
        for (auto j = it; j != items.end(); ++j)
            if (j->kind == Kind::Text && j->page == it->page && (ys.empty() || j->y > ys.back()))
                ys.push_back(j->y);
        return n < static_cast<int>(ys.size()) ? LineAt(canvas, ys[static_cast<size_t>(n)])
                                               : Cells{};
    }
};

TEST_F(LargeDesignReports, InstrumentScheduleGoldenRowsAndFooter) {
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintInstSchedule(canvas);
    EXPECT_EQ(LineAfter(canvas, "Location: Electric 1", 2),
              (Cells{{"1", 300},
                     {"Generic  Ellipsoidal 19deg", 1000},
                     {" 575 ", 3160},
                     {"17.0", 3860},
                     {"1", 4560},
                     {"1", 5260},
                     {"Ele-1", 5960},
                     {"L03", 6660},
                     {"Cool back light", 9500}}));
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 0), (Cells{{"Pipe Weight", 300}, {"260.0", 3860}}));
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 1),
              (Cells{{"Total Pipe Weight", 300}, {"854.0 lbs", 3860}}));
    EXPECT_EQ(LineAfter(canvas, "Pipe Weight", 2), (Cells{{"Trim Height: 21.5 ft", 300}}));
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Page 2"), texts.end());
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(LargeDesignReports, AlternateScheduleHasALinePerCircuitAndEveryDmxRange) {
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintAltInstSchedule(canvas);
    EXPECT_EQ(LineAfter(canvas, "Location: Electric 1", 2),
              (Cells{{"1", 300},
                     {"Generic  Ellipsoidal 19deg", 1000},
                     {" 575 ", 3160},
                     {"1", 3860},
                     {"1", 4560},
                     {"Ele-1", 5260},
                     {"L03", 5960},
                     {"Cool back light", 7400}}));
    int lines = 0, rules = 0;
    std::vector<std::string> ranges;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType& type = FixtureTypes(unit.Type.ToLong());
        lines += type.NumCircuits;
        if (unit.Automated != 0 && NumDMXBus < 2)
            ranges.push_back(std::to_string(unit.DMXAssign) + "-" +
                             std::to_string(unit.DMXAssign + type.NumDMXCh - 1));
    }
    for (const RecordedItem& item : canvas.Items()) rules += item.kind == Kind::Line;
    EXPECT_EQ(rules, lines);
    const std::vector<std::string> texts = canvas.Texts();
    for (const std::string& range : ranges)
        EXPECT_NE(std::find(texts.begin(), texts.end(), range), texts.end()) << range;
}

}  // namespace
