// The report writer's working copy: moving, ticking and sizing columns, restoring a report and
// the logo position in inches and millimetres.
#include "reports/reportwriter.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "reports/reports_testing.h"
#include "testing/scripted_ui.h"

namespace {

// Checks the report writer's working copy against the shared ReportDefinitions. The model tests
// fill a new ReportWriterModel with Load, edit it and read the result through Grid, ColumnList or
// Work. Ticks and widths stay in the model, while Restore reaches the definitions without a
// Commit. A test that needs altered definitions has to change them before Load.
class ReportWriter : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Has to follow the base SetUp, which resets the program state and points the settings
        // folder at the test's own.
        LoadReportDefsSorted();
    }
    // The captions of the grid's places 1 to 8.
    static std::vector<std::string> Places(const ReportWriterModel& model, int report) {
        std::vector<std::string> captions;
        const auto grid = model.Grid(report);
        for (int c = 1; c <= 8; ++c) captions.push_back(grid[static_cast<size_t>(c)].caption);
        return captions;
    }
};

TEST_F(ReportWriter, DroppingAColumnShiftsTheColumnsBetween) {
    // Report 1 in column-number order: place p holds Location, Inst, Type, Lamp, Watts,
    // Distance, Weight and, at place 8, Group.
    const struct {
        int from, to;
        std::vector<std::string> places;
    } cases[] = {
        {5, 2, {"Location", "Watts", "Inst", "Type", "Lamp", "Distance", "Weight", "Group"}},
        {5, 7, {"Location", "Inst", "Type", "Lamp", "Distance", "Weight", "Watts", "Group"}},
        {5, 5, {"Location", "Inst", "Type", "Lamp", "Watts", "Distance", "Weight", "Group"}},
        {1, 5, {"Location", "Inst", "Type", "Lamp", "Watts", "Distance", "Weight", "Group"}},
    };
    for (const auto& c : cases) {
        ReportWriterModel model;
        model.Load();
        // Gives each case the same start, because the expected places are counted from
        // column-number order.
        model.Restore(1);
        // Dropping 5 on 2 moves Inst, Type and Lamp one place right; 5 on 7 moves Distance and
        // Weight one place left. A drop on its own place, or from place 1, changes nothing.
        model.Drop(1, c.from, c.to);
        EXPECT_EQ(Places(model, 1), c.places) << c.from << " -> " << c.to;
    }
}

TEST_F(ReportWriter, ListOffersIncludedColumnsButNotTheGroupColumn) {
    ReportWriterModel model;
    model.Load();
    std::vector<std::string> captions;
    for (const auto& line : model.ColumnList(3)) captions.push_back(line.caption);
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Channel"), captions.end());
    EXPECT_EQ(captions.front(), "Dim") << "print order before any drop";
}

TEST_F(ReportWriter, TickingShowsAColumnAndKeepsItsWidth) {
    const int lamp = 4;  // slot 4 of report 1 in print order
    // Set before Load, so that the working copy starts without a width and the tick has to supply
    // one.
    ReportDefinitions(1).Col[lamp].Width = 0;
    ReportWriterModel model;
    model.Load();
    ASSERT_EQ(model.Work(1).Col[lamp].Caption, "Lamp");
    EXPECT_EQ(model.Grid(1)[4].width, 0) << "not shown: no width in the grid";
    model.ApplyTicks(1, {{lamp, true}});
    EXPECT_EQ(model.Grid(1)[4].width, 1000) << "a column of width 0 opens 1000 twips wide";
    std::array<int32_t, 21> widths{};
    widths[4] = 1230;
    model.TakeGridWidths(1, widths);
    // Unticking zeroes the width in the grid only; the 1230 just taken stays with the column for
    // the next tick.
    model.ApplyTicks(1, {{lamp, false}});
    EXPECT_EQ(model.Grid(1)[4].width, 0);
    model.ApplyTicks(1, {{lamp, true}});
    EXPECT_EQ(model.Grid(1)[4].width, 1230);
    EXPECT_EQ(ReportDefinitions(1).Col[lamp].Show, 0) << "the definitions wait for OK";
}

TEST_F(ReportWriter, LogoPositionInInchesAndMillimetres) {
    const struct {
        const char* text;
        bool imperial;
        std::optional<int32_t> twips;
    } cases[] = {{"0.75", true, 1080},
                 {"0,75", true, 1080},
                 {"", true, 0},
                 {"13", false, 737},
                 {"abc", true, std::nullopt},
                 {"1.2.3", true, std::nullopt},
                 {"99999999", true, std::nullopt}};
    // An inch is 1440 twips, so 0.75 gives 1080, and 13 mm gives 13 / 25.4 * 1440 = 737.01, kept
    // as 737. 99999999 inches would overflow an int32_t, hence no value.
    for (const auto& c : cases) EXPECT_EQ(LogoPositionTwips(c.text, c.imperial), c.twips) << c.text;
    EXPECT_EQ(LogoPositionText(720, true), "0.5");
    EXPECT_EQ(LogoPositionText(720, false), "13");
}

// In millimetres 720 twips shows as 13, which would read back as 737, so Commit must not convert
// the text of an unedited position again.
TEST_F(ReportWriter, OkWithoutEditsChangesNothingInEitherMeasure) {
    LogoTop = 720;
    LogoLeft = 5760;
    for (int16_t measure : {1, 2}) {
        MeasureSystem = measure;
        const auto before = ReportDefinitions;
        ReportWriterModel model;
        model.Load();
        ASSERT_TRUE(model.Commit());
        EXPECT_EQ(LogoTop, 720) << measure;
        EXPECT_EQ(LogoLeft, 5760) << measure;
        for (int n = 1; n <= kReportCount; ++n) EXPECT_TRUE(ReportDefinitions(n) == before(n)) << n;
    }
}

TEST_F(ReportWriter, RestoreWritesTheDefinitionsAtOnce) {
    ReportDefinitions(1).Col[2].Caption = "Unit";
    ReportWriterModel model;
    model.Load();
    model.Restore(1);
    EXPECT_EQ(ReportDefinitions(1).Col[2].Caption, "Inst");
    EXPECT_EQ(model.Work(1).Col[2].Caption, "Inst");
}

}  // namespace
