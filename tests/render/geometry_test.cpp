// Turning points, corners and polylines; polar values; focus points.
#include "render/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/expect_vberror.h"
#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "render/scales.h"
#include "render/worldunits.h"
#include "shell/programstate.h"

namespace {

// The rotation inputs and outputs, the polyline table and the view values are globals, so each
// test starts from a reset instead of what the test before it left.
class GeometryTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

// The offset (10, 0) becomes (10 cos a, 10 sin a). With y growing downwards a positive angle looks
// clockwise: 90 gives (3, 4 + 10), and 45 adds 7.0711 to both coordinates.
TEST_F(GeometryTest, RotatePointTurnsClockwiseOnTheScreen) {
    struct Case {
        int16_t angle;
        float x, y;  // from (cx + 10, cy) about (3, 4)
    } const cases[] = {
        {0, 13, 4}, {90, 3, 14}, {-90, 3, -6}, {180, -7, 4}, {270, 3, -6}, {45, 10.0711f, 11.0711f},
    };
    for (const Case& c : cases) {
        float x = 13, y = 4;
        EXPECT_EQ(RotatePoint(c.angle, 3, 4, x, y), 0);
        EXPECT_NEAR(x, c.x, 1e-4) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-4) << c.angle;
        // The two routines are compared exactly, not within a tolerance, so for whole degrees they
        // have to give the very same float.
        float sx = 13, sy = 4;
        EXPECT_EQ(RotatePointBySingleAngle(c.angle, 3, 4, sx, sy), 0);
        EXPECT_EQ(sx, x) << c.angle;
        EXPECT_EQ(sy, y) << c.angle;
    }
    // A fractional angle turns by its fraction.
    float x = 10, y = 0;
    // Half a degree moves y to about 0.087; an angle cut to a whole number would leave it at 0 and
    // one rounded up would double it.
    RotatePointBySingleAngle(0.5f, 0, 0, x, y);
    EXPECT_NEAR(y, 10 * std::sin(0.5 * 0.01745329252), 1e-6);
}

TEST_F(GeometryTest, RotationErrorsGoToTheCallerOrAreCaught) {
    // Each coordinate fits a float, but at 45 degrees x becomes 0.7071 * (3e38 + 3e38), about
    // 4.24e38, beyond the float limit of about 3.4e38. RotatePoint passes error 6 on to its
    // caller, while RotatePointBySingleAngle catches it and returns 1.
    float x = 3e38f, y = -3e38f;
    EXPECT_VB_ERROR(RotatePoint(45, 0, 0, x, y), 6);
    // Set again so that the second call meets the same overflow whatever the first one left in x
    // and y.
    x = 3e38f;
    y = -3e38f;
    EXPECT_EQ(RotatePointBySingleAngle(45, 0, 0, x, y), 1);
}

TEST_F(GeometryTest, RotateGlobalPointLeavesItsInput) {
    RotateInX = 15;
    RotateInY = 5;
    // The point (15, 5) lies 10 to the right of the centre (5, 5), so a quarter turn puts it 10
    // below, at (5, 15), in the separate output pair.
    RotateGlobalPoint(90, 5, 5);
    EXPECT_EQ(RotateInX, 15);
    EXPECT_EQ(RotateInY, 5);
    EXPECT_NEAR(RotateOutX, 5, 1e-5);
    EXPECT_NEAR(RotateOutY, 15, 1e-5);
}

TEST_F(GeometryTest, RotateCornersTurnsAllFour) {
    // The corners lie a quarter turn apart, so a 90 degree turn moves each to where the next one
    // stood; a corner skipped or turned twice would show.
    CornerQuad q{1, 0, 0, 1, -1, 0, 0, -1};
    EXPECT_EQ(RotateCorners(90, 0, 0, q), 0);
    const float want[8] = {0, 1, -1, 0, 0, -1, 1, 0};
    const float got[8] = {q.X1, q.Y1, q.X2, q.Y2, q.X3, q.Y3, q.X4, q.Y4};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << "coordinate " << i;
}

TEST_F(GeometryTest, RotatePolyPointArrayTurnsAboutItsOwnOriginThenMoves) {
    VbArray<PolylinePoint> points(0, 2);
    points(0).X = 99;  // not a point of the list
    points(1).X = 1;
    points(2).X = 2;
    points(2).Y = 3;
    // With angle 0 only the move by (5, 7) is left: (1, 0) goes to (6, 7) and (2, 3) to (7, 10).
    EXPECT_EQ(RotatePolyPointArray(0, 5, 7, points), 0);
    EXPECT_EQ(points(0).X, 99);
    EXPECT_FLOAT_EQ(points(1).X, 6);
    EXPECT_FLOAT_EQ(points(1).Y, 7);
    EXPECT_FLOAT_EQ(points(2).X, 7);
    EXPECT_FLOAT_EQ(points(2).Y, 10);
    VbArray<PolylinePoint> one(0, 1);
    one(1).X = 1;
    RotatePolyPointArray(90, 0, 0, one);
    EXPECT_NEAR(one(1).X, 0, 1e-6);
    EXPECT_NEAR(one(1).Y, 1, 1e-6);
    // An error stops the turn: points written keep their new values.
    VbArray<PolylinePoint> big(0, 2);
    big(1).X = 1;
    // Point 2 overflows in y, at about 4.24e38, after point 1 has already been turned to y =
    // 0.7071. A caller that gets 1 back therefore holds a partly turned list.
    big(2).X = 3e38f;
    big(2).Y = 3e38f;
    EXPECT_EQ(RotatePolyPointArray(45, 0, 0, big), 1);
    EXPECT_NEAR(big(1).Y, std::sqrt(0.5), 1e-6);
}

TEST_F(GeometryTest, RotatePolylineVerticesTurnsEveryPointOfItsIdOnly) {
    // Row 0 carries the wanted id but is never turned, and "l1" does not match "L1" because ids
    // are compared by case. That leaves rows 1 and 2 to turn.
    PolylinePoints.ReDim(0, 4);
    PolylinePoints(0) = {-1, "L1", 0, 0, 0, 10, 0, 0};
    PolylinePoints(1) = {-1, "L1", 1, 0, 0, 10, 0, 0};
    PolylinePoints(2) = {0, "L1", 2, 0, 0, 20, 0, 0};  // not in use: turned too
    PolylinePoints(3) = {-1, "l1", 3, 0, 0, 10, 0, 0};
    PolylinePoints(4) = {-1, "L2", 4, 0, 0, 10, 0, 0};
    EXPECT_EQ(RotatePolylineVertices("L1", 90, 0, 0), 2);
    EXPECT_NEAR(PolylinePoints(1).Y, 10, 1e-5);
    EXPECT_NEAR(PolylinePoints(2).Y, 20, 1e-5);
    EXPECT_EQ(PolylinePoints(0).Y, 0);
    EXPECT_EQ(PolylinePoints(3).Y, 0);
    EXPECT_EQ(PolylinePoints(4).Y, 0);
    EXPECT_EQ(RotatePolylineVertices("none", 90, 0, 0), 0);
    PolylinePoints.Erase();
    // An erased table gives -1, which keeps it apart from the 0 of a table that has no such id.
    EXPECT_EQ(RotatePolylineVertices("L1", 90, 0, 0), -1);
}

// A zero vector has no direction, so its angle comes out as 999999; its length of 0 still brings
// it back to (0, 0). The other angles are radians from -pi to pi, with the quadrant kept: (-3, -4)
// gives 0.9273 - pi = -2.2143.
TEST_F(GeometryTest, PolarConversions) {
    struct Case {
        float dx, dy, length, angle;
    } const cases[] = {
        {0, 0, 0, 999999},     {-1, 0, 1, 3.1415927f},
        {0, 2, 2, 1.5707964f}, {0, -2, 2, -1.5707964f},
        {3, 4, 5, 0.9272952f}, {-3, -4, 5, -2.2142975f},
        {5, 0, 5, 0},
    };
    for (const Case& c : cases) {
        float length = -1, angle = -1;
        VectorToPolar(c.dx, c.dy, length, angle);
        EXPECT_FLOAT_EQ(length, c.length) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(angle, c.angle) << c.dx << "," << c.dy;
        float dx = -1, dy = -1;
        PolarToVector(length, angle, dx, dy);
        EXPECT_NEAR(dx, c.dx, 1e-5) << c.dx << "," << c.dy;
        EXPECT_NEAR(dy, c.dy, 1e-5) << c.dx << "," << c.dy;
    }
}

TEST_F(GeometryTest, ClampSmallAndVectorAngle) {
    // The size is what counts, not the sign: -0.00005 becomes +0.0001, while -0.5 stays. The limit
    // 0.0001 itself is left alone.
    for (float v : {0.0f, -0.00005f, 0.00009f}) {
        float x = v;
        ClampSmall(x);
        EXPECT_EQ(x, 0.0001f) << v;
    }
    for (float v : {0.0001f, -0.5f, 7.0f}) {
        float x = v;
        ClampSmall(x);
        EXPECT_EQ(x, v);
    }
    EXPECT_EQ(Hypot(3, 4), 5.0);
}

// Angles are in radians, and at rest the beam points straight down, so a throw of 50 ends at z =
// 250. Tilt swings it towards +X and pan towards +Y, each on its own; turn goes about the
// vertical, so it changes nothing while the beam hangs straight down.
TEST_F(GeometryTest, FocusPointFromPanTilt) {
    constexpr float kHalfPi = 1.5707964f;
    struct Case {
        float pan, tilt, turn, pitch, x, y, z;  // fixture at (100, 200, 300), throw 50
    } const cases[] = {
        {0, 0, 0, 0, 100, 200, 250},
        {0, 0, 1.2f, 0, 100, 200, 250},
        {0, kHalfPi, 0, 0, 150, 200, 300},
        {kHalfPi, 0, 0, 0, 100, 250, 300},
        {0, kHalfPi, kHalfPi, 0, 100, 250, 300},
        {0, 0, 0, kHalfPi, 150, 200, 300},  // pitched a quarter turn: the beam runs along +X
    };
    for (const Case& c : cases) {
        float x = 0, y = 0, z = 0;
        FocusPointFromPanTilt(c.pan, c.tilt, 100, 200, 300, c.turn, c.pitch, 50, x, y, z);
        EXPECT_NEAR(x, c.x, 1e-3) << c.pan << " " << c.tilt << " " << c.turn << " " << c.pitch;
        EXPECT_NEAR(y, c.y, 1e-3) << c.pan << " " << c.tilt << " " << c.turn << " " << c.pitch;
        EXPECT_NEAR(z, c.z, 1e-3) << c.pan << " " << c.tilt << " " << c.turn << " " << c.pitch;
    }
}

// Values other than zero go in first, so the zeros afterwards can only come from the reset that
// SetUp also relies on.
TEST_F(GeometryTest, ResetClearsTheSharedViewValues) {
    RotateInX = 1;
    RotateOutY = 2;
    WorldExtent = 528;
    ExtentZoomFactor = 2;
    SheetWorldWidth = 3;
    PrintableBottom = 4;
    ResetProgramState();
    EXPECT_EQ(RotateInX, 0);
    EXPECT_EQ(RotateOutY, 0);
    EXPECT_EQ(WorldExtent, 0);
    EXPECT_EQ(ExtentZoomFactor, 0);
    EXPECT_EQ(SheetWorldWidth, 0);
    EXPECT_EQ(PrintableBottom, 0);
}

}  // namespace
