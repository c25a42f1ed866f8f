/*
 * Checks the arithmetic that fits a sheet into the plan picture, and the scroll ranges and
 * captions beside it. The calls take plain numbers and return values, so no test sets up shared
 * state. Windows are compared through one helper, while input that gives no window must come back
 * as an empty optional.
 */
#include "cad/planview.h"

#include <gtest/gtest.h>

namespace {

void ExpectWindow(const std::optional<PlanWorldWindow>& w, float left, float top, float width,
                  float height, float fit) {
    // ASSERT leaves only this helper, which keeps an empty optional from being dereferenced below.
    ASSERT_TRUE(w.has_value());
    EXPECT_FLOAT_EQ(w->left, left);
    EXPECT_FLOAT_EQ(w->top, top);
    EXPECT_FLOAT_EQ(w->width, width);
    EXPECT_FLOAT_EQ(w->height, height);
    EXPECT_FLOAT_EQ(w->fitSize, fit);
}

TEST(PlanView, WorldWindowFitsTheSheetWithThreePercentToSpare) {
    // A picture twice as wide as high on a sheet of the same aspect: width fit.
    ExpectWindow(FitPlanWorldWindow(2, 1000, 500, 5, 100, 50, 7, 7), -415, -207.5, 1030, 515,
                 1030);
    // A picture wider in proportion than the landscape sheet: height fit.
    ExpectWindow(FitPlanWorldWindow(3, 1000, 500, 5, 0, 0, 7, 7), -772.5, -257.5, 1545, 515, 515);
    // A portrait picture: width fit, taller window.
    ExpectWindow(FitPlanWorldWindow(0.5F, 1000, 500, 5, 0, 0, 0, 0), -515, -1030, 1030, 2060,
                 1030);
}

TEST(PlanView, ZoomAbove100PercentCentresOnThePointAndBelowOnTheSheet) {
    // Level 7 halves the fitted width, 1030 to 515, and centres on the point (10, 20): left = 10 -
    // 257.5. The fit size stays 1030 at either zoom.
    ExpectWindow(FitPlanWorldWindow(2, 1000, 500, 7, 100, 50, 10, 20), -247.5, -108.75, 515,
                 257.5, 1030);
    // Level 3 doubles the width to 2060 and centres on (100, 50) instead: left = 100 - 1030.
    ExpectWindow(FitPlanWorldWindow(2, 1000, 500, 3, 100, 50, 10, 20), -930, -465, 2060, 1030,
                 1030);
    EXPECT_FALSE(FitPlanWorldWindow(2, 1000, 500, 26, 0, 0, 0, 0));
    EXPECT_FALSE(FitPlanWorldWindow(2, 1000, 500, -1, 0, 0, 0, 0));
    EXPECT_FALSE(FitPlanWorldWindow(0, 1000, 500, 5, 0, 0, 0, 0)) << "no picture height";
    EXPECT_FALSE(FitPlanWorldWindow(2, 0, 500, 5, 0, 0, 0, 0)) << "no sheet";
}

TEST(PlanView, ScrollRangeStaysIn16BitsAndKeepsOnlyAValueInside) {
    // 0 plus or minus 40000 is cut to the 16-bit limits; the value is the window's middle, -10 +
    // 20 / 2 = 0.
    const ScrollRange wide = PanScrollRange(0, 40000, -10, 20);
    EXPECT_EQ(wide.min, -32768);
    EXPECT_EQ(wide.max, 32767);
    EXPECT_EQ(wide.value.value_or(-1), 0);
    const ScrollRange off = PanScrollRange(100, 50, 500, 20);
    EXPECT_EQ(off.min, 50);
    EXPECT_EQ(off.max, 150);
    EXPECT_FALSE(off.value.has_value());
}

TEST(PlanView, CaptionsOfZoomAndGrid) {
    EXPECT_EQ(ZoomLevelCaption(5), "100%");
    EXPECT_EQ(ZoomLevelCaption(25), "10000%");
    EXPECT_EQ(ZoomLevelCaption(26), "");
    EXPECT_EQ(GridSpacingFeetCaption(48, 12, 1), "4 ft");
    EXPECT_EQ(GridSpacingFeetCaption(48, 0, 1), "4 ft") << "zero units per foot never divides";
    // 48 / 12 = 4 ft, and 4 x 0.3048 = 1.2192, shown to three decimals.
    EXPECT_EQ(GridSpacingFeetCaption(48, 12, 2), "1.219 m");
    EXPECT_EQ(GridSpacingMetricCaption(59.05F, 12), "1.5 m");
}

}  // namespace
