// Zoom levels, the world extent of a sheet and font sizes at zoom.
#include "render/worldunits.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/zoomlevels.h"
#include "shell/programstate.h"

namespace {

// Checks zoom levels, world extents and font sizes against worked figures. SetUp makes sheet 1
// current, on paper of 11 by 8.5 in at a scale of 0.25, and the tests change single fields of
// these globals to reach a portrait sheet, a zero scale or a missing page size. The zoom level
// tables need no such state, so their tests run without the fixture.
class WorldUnitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        PageSizes(0) = {"A", 11.0f, 8.5f, 0.3f, 0.3f, 0.3f, 0.3f};
        DrawingSheets(1).PageSize = 0;
        DrawingSheets(1).PageScale = 0.25f;
    }
};

TEST(ZoomLevelsTest, ZoomScaleIsThePercentOverTwoHundred) {
    const int percents[26] = {1,    10,   25,   50,   75,   100,  150,  200,  250,
                              300,  400,  500,  600,  700,  800,  900,  1000, 1200,
                              1400, 1600, 1800, 2000, 4000, 6000, 8000, 10000};
    for (int16_t level = 0; level < 26; ++level)
        EXPECT_FLOAT_EQ(GetZoomScale(level), percents[level] / 200.0f) << level;
    // Levels outside 0 to 25 fall back to 0.5, which is also the true scale of level 5: 100 / 200.
    for (int16_t level : {-1, 26, 5, 32767}) EXPECT_EQ(GetZoomScale(level), 0.5f) << level;
}

TEST(ZoomLevelsTest, OldZoomCodes) {
    const struct {
        int16_t code, level;
    } cases[] = {{0, 3},   {2, 5},   {17, 20}, {18, 21}, {19, 22}, {20, 22}, {21, 22},
                 {22, 23}, {23, 23}, {24, 24}, {25, 25}, {-1, 0},  {26, 0}};
    for (const auto& c : cases) EXPECT_EQ(MapOldZoomLevel(c.code), c.level) << c.code;
}

TEST_F(WorldUnitsTest, WorldExtentIsTheLongerPaperSide) {
    EXPECT_EQ(ComputeWorldExtent(1), 528);  // 11 in at 1/4 in = 1 ft
    EXPECT_EQ(WorldExtent, 528);
    EXPECT_FLOAT_EQ(ExtentZoomFactor, 1280.0f / 528);
    PageSizes(0).Height = 17;  // portrait: the height is longer
    // 17 / 0.25 = 68 ft, and 68 x 12 = 816, just as 11 / 0.25 = 44 ft gave 528.
    EXPECT_EQ(ComputeWorldExtent(1), 816);
    // An extent that rounds to 0 becomes 480, the result stays 0.
    DrawingSheets(1).PageScale = 1e6f;
    EXPECT_EQ(ComputeWorldExtent(1), 0);
    EXPECT_EQ(WorldExtent, 480);
    EXPECT_FLOAT_EQ(ExtentZoomFactor, 1280.0f / 480);
}

TEST_F(WorldUnitsTest, WorldExtentFailuresGoToTheCaller) {
    DrawingSheets(1).PageScale = 0;
    // Error 11 is a division by zero, from the scale; error 9 below is a subscript out of range,
    // as there is no page size 12.
    EXPECT_VB_ERROR(ComputeWorldExtent(1), 11);
    DrawingSheets(1).PageScale = 0.25f;
    DrawingSheets(1).PageSize = 12;
    EXPECT_VB_ERROR(ComputeWorldExtent(1), 9);
}

TEST_F(WorldUnitsTest, FontSizeAtZoomDoesNotDependOnTheScale) {
    struct Case {
        float points, scale;
        int32_t pictureHeight, visibleHeight;
        float size;
    } const cases[] = {
        {12, 0.25f, 6000, 600, 3.0f},  {12, 0.125f, 6000, 600, 3.0f},  {10, 0.5f, 9000, 300, 7.5f},
        {24, 0.25f, 4500, 1800, 1.5f}, {0, 0.25f, 6000, 600, 0.0018f},  // never 0
    };
    for (const Case& c : cases) {
        DrawingSheets(1).PageScale = c.scale;
        float size = c.points;
        // Replaces size in place. The figures follow points x pictureHeight / visibleHeight / 40:
        // 12 x 6000 / 600 = 120, and 120 / 40 = 3.
        PointsToPictureFontSize(size, c.pictureHeight, c.visibleHeight);
        EXPECT_NEAR(size, c.size, c.size * 1e-4) << c.points << " at " << c.scale;
    }
    float size = 12;
    EXPECT_VB_ERROR(PointsToPictureFontSize(size, 6000, 0), 11);
    // The scale does not alter the size, yet a scale of 0 still raises the division error.
    DrawingSheets(1).PageScale = 0;
    EXPECT_VB_ERROR(PointsToPictureFontSize(size, 6000, 600), 11);
}

}  // namespace
