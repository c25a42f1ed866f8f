// The control system summary: its figures and one row per dimmer rack, counting each used
// dimmer once, in the rack it belongs to.
#include "reports/controlsummary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/library_fixtures.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

class ControlSummary : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefs();
        // Rack 1: 24 dimmers, the first 12 at 2400 W and the rest at 1200 W; rack 2: 24 at
        // 2400 W, the same capacity as rack 1's first dimmers; rack 10 after rack 2.
        Dimmers.ReDim(50);
        for (int d = 1; d <= 50; ++d) {
            Dimmers(d).Rack = d <= 24 ? "1" : (d <= 48 ? "2" : "10");
            Dimmers(d).Load = static_cast<int16_t>(d <= 12 || (d > 24 && d <= 48) ? 2400 : 1200);
        }
        FixtureTypes.ReDim(1);
        FixtureTypes(1).NumCircuits = 4;
        Instruments.ReDim(3);
        for (int i = 1; i <= 3; ++i) Instruments(i).Type = 1;
        const int16_t patch[3][4] = {{5, 5, 6, 30}, {5, 200, 0, 0}, {7, 49, 0, 0}};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 4; ++k) Instruments(i + 1).DimmerNumber(k + 1) = patch[i][k];
        Instruments(3).Flag = -1;  // deleted: dimmers 7 and 49 stay free
        MAXPACKS = 3;
    }
};

TEST_F(ControlSummary, OneRowPerRackCountingEachDimmerOnce) {
    const std::vector<RackSummary> racks = SummariseRacks();
    ASSERT_EQ(racks.size(), 3u);
    const struct {
        const char* rack;
        int32_t dimmers;
        const char* wattage;
        int32_t used;
    } expected[] = {{"1", 24, "1200-2400", 2}, {"2", 24, "2400", 1}, {"10", 2, "1200", 0}};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(racks[r].rack, expected[r].rack);
        EXPECT_EQ(racks[r].dimmers, expected[r].dimmers) << r;
        EXPECT_EQ(racks[r].wattage, expected[r].wattage) << r;
        EXPECT_EQ(racks[r].used, expected[r].used) << r;
    }
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintControlSummary(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Number of Dimmers: 50"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "22"), texts.end())
        << "rack 1: 24 dimmers, 2 used, 22 free";
    EXPECT_EQ(canvas.Items().back().kind, RecordedItem::Kind::EndDoc);
}

}  // namespace
