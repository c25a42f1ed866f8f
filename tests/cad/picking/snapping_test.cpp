// The snap of plan points: to the nearest grid crossing, onto the anchor's horizontal or
// vertical, and which keys suspend it.
#include "cad/picking/snapping.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "model/sheets_drawing.h"

namespace {

// Checks SnapToGrid, SnapOrtho and SnapPoint, which move a point passed by reference. The grid
// comes from the current sheet's origin and spacing, the ortho snap from AnchorX and AnchorY, and
// SnapPoint chooses between them by SnapMode unless the keys held suspend it. Tests set these
// shared values first, then compare the point that comes back.
class SnappingTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    // Gives both axes the same origin, so one coordinate can stand for x and y alike.
    static void Grid(float origin, float step) {
        DrawingSheets(1).MeasX = origin;
        DrawingSheets(1).MeasY = origin;
        DrawingSheets(1).GridSpacing = step;
    }
};

struct GridCase {
    const char* name;
    float origin, step, v, expected;
};

// The offset from the origin is rounded to whole steps, a half going away from the origin: 504 is
// 0.5 steps above 480 and goes up to 528, 456 is 0.5 below and goes down to 432. For -30 the
// offset is -10.6 steps, so -11 steps give -48.
TEST_F(SnappingTest, EachCoordinateGoesToItsNearestGridLineHalfWayOutward) {
    const GridCase cases[] = {
        // A 4-foot grid about the default origin.
        {"below midpoint", 480, 48, 500, 480},
        {"half-way above the origin", 480, 48, 504, 528},
        {"half-way below the origin", 480, 48, 456, 432},
        {"just above half-way below", 480, 48, 457, 480},
        {"on the origin", 480, 48, 480, 480},
        {"on a grid line", 480, 48, 528, 528},
        {"several steps below", 480, 48, 300, 288},
        {"negative side of zero", 480, 48, -30, -48},
        // A one-metre grid (39.37 inches) about 0.
        {"metric below half-way", 0, 39.37f, 19.6f, 0},
        {"metric at half-way", 0, 39.37f, 19.685f, 39.37f},
        {"metric second line", 0, 39.37f, 59.0f, 39.37f},
        {"metric below zero", 0, 39.37f, -20.0f, -39.37f},
        // A 6-inch grid.
        {"fine grid", 0, 6, 8.9f, 6},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid(c.origin, c.step);
        float x = c.v, y = c.v;
        EXPECT_TRUE(SnapToGrid(x, y));
        EXPECT_FLOAT_EQ(x, c.expected);
        EXPECT_FLOAT_EQ(y, c.expected);
    }
}

TEST_F(SnappingTest, XAndYFollowTheirOwnOrigins) {
    DrawingSheets(1).MeasX = 480, DrawingSheets(1).MeasY = 0, DrawingSheets(1).GridSpacing = 48;
    float x = 500, y = 500;
    EXPECT_TRUE(SnapToGrid(x, y));
    EXPECT_FLOAT_EQ(x, 480);
    EXPECT_FLOAT_EQ(y, 480);  // 500 is 10 steps and 20 inches above 0: line 480
}

// On failure neither coordinate may change. In the last case x alone could snap from 500.4 to 500,
// so its staying put shows that y is checked before x is written.
TEST_F(SnappingTest, AGridThatCannotSnapLeavesThePointWhole) {
    struct Case {
        const char* name;
        float step, x, y;
    } cases[] = {
        {"zero step", 0, 500, 510},
        {"negative step", -48, 500, 510},
        {"x beyond 32767 steps", 1, 480 + 40000, 500},
        {"y beyond 32767 steps", 1, 500.4f, 480 - 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid(480, c.step);
        float x = c.x, y = c.y;
        EXPECT_FALSE(SnapToGrid(x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    CurrentDrawing = 25;  // no such sheet
    float x = 1, y = 2;
    EXPECT_FALSE(SnapToGrid(x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

// The larger offset from the anchor keeps its coordinate and the other takes the anchor's. From
// (100, 50), the point (90, 80) is 10 across and 30 along y, so x becomes 100. A tie, as at (5,
// 5), goes to the vertical.
TEST_F(SnappingTest, OrthoKeepsThePointOnTheAnchorsHorizontalOrVertical) {
    struct Case {
        float ax, ay, x, y, ex, ey;
    } cases[] = {
        {0, 0, 10, 3, 10, 0},   {0, 0, 3, 10, 0, 10},       {0, 0, 5, 5, 0, 5},
        {0, 0, -10, 3, -10, 0}, {100, 50, 90, 80, 100, 80}, {100, 50, 140, 45, 140, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        AnchorX = c.ax, AnchorY = c.ay;
        float x = c.x, y = c.y;
        SnapOrtho(x, y);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
    }
}

// The shift value is a bit mask in which 2 is Ctrl. Combinations such as 3 or 6 contain that bit
// and still snap. Modes other than 1 and 2 leave the point alone.
TEST_F(SnappingTest, OnlyCtrlAloneSuspendsTheSnapOfAPress) {
    Grid(480, 48);
    // From this anchor (500, 510) is farther along y, so mode 2 gives (0, 510).
    AnchorX = 0, AnchorY = 0;
    struct Case {
        int16_t mode, shift;
        float ex, ey;
    } cases[] = {
        {1, 0, 480, 528}, {1, 1, 480, 528}, {1, 2, 500, 510}, {1, 3, 480, 528},
        {1, 6, 480, 528}, {1, 7, 480, 528}, {2, 0, 0, 510},   {2, 2, 500, 510},
        {0, 0, 500, 510}, {0, 1, 500, 510}, {5, 0, 500, 510},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " shift " << c.shift);
        SnapMode = c.mode;
        float x = 500, y = 510;
        SnapPoint(c.shift, x, y);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
    }
}

}  // namespace
