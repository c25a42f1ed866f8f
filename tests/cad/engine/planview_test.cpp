/*
 * Pins the caption texts of zoom levels and grid spacings, including a level without a caption.
 */
#include "cad/engine/planview.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanView, CaptionsOfZoomAndGrid) {
    EXPECT_EQ(ZoomLevelCaption(5), "100%");
    EXPECT_EQ(ZoomLevelCaption(25), "10000%");
    EXPECT_EQ(ZoomLevelCaption(26), "");
    EXPECT_EQ(GridSpacingFeetCaption(48, 12, 1), "4 ft");
    EXPECT_EQ(GridSpacingFeetCaption(48, 0, 1), "4 ft") << "zero units per foot never divides";
    // 48 / 12 is 4 ft, and 4 x 0.3048 is 1.219 m.
    EXPECT_EQ(GridSpacingFeetCaption(48, 12, 2), "1.219 m");
    EXPECT_EQ(GridSpacingMetricCaption(59.05F, 12), "1.5 m");
}

}  // namespace
