// Turning plan points and the angle of a vector.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/geometry.h"

namespace {

// Feeds tables of hand-worked inputs to the two plan geometry functions. RotatePoint turns x and y
// in place about the centre and returns 0, so each case works on fresh copies of its point.
// VectorAngle takes dy before dx, returns radians and has a result of its own for the null vector.
TEST(RotatePointTest, TurnsClockwiseOnThePlanAboutTheCentre) {
    struct Case {
        int16_t angle;
        float x, y;    // point before, centre (10, 20)
        float wx, wy;  // expected
    } const cases[] = {
        {90, 15, 20, 10, 25},  // +x turns to +y (down the plan)
        {180, 15, 20, 5, 20},
        {270, 15, 20, 10, 15},
        {360, 12, 27, 12, 27},
        {0, 12, 27, 12, 27},
        {-90, 10, 25, 15, 20},  // back again
        {45, 10 + 4, 20, 10 + 2.8284271f, 20 + 2.8284271f},
    };
    for (const Case& c : cases) {
        float x = c.x;
        float y = c.y;
        EXPECT_EQ(RotatePoint(c.angle, 10, 20, x, y), 0);
        EXPECT_NEAR(x, c.wx, 1e-4) << "angle " << c.angle;
        EXPECT_NEAR(y, c.wy, 1e-4) << "angle " << c.angle;
    }
}

TEST(VectorAngleTest, QuadrantsAxesAndTheNullVector) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        float dy, dx;
        double want;
    } const cases[] = {
        {0, 5, 0},           {5, 5, pi / 4},        {-5, 5, -pi / 4}, {0, -3, pi},
        {3, -3, 3 * pi / 4}, {-3, -3, -3 * pi / 4}, {2, 0, pi / 2},   {-2, 0, -pi / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VectorAngle(c.dy, c.dx), c.want, 1e-6) << c.dy << ", " << c.dx;
    // A null vector has no direction, so the result is 999999, far outside the -pi to pi of the
    // cases above; a caller can tell it from the angle 0 of {0, 5}.
    EXPECT_EQ(VectorAngle(0, 0), 999999.0f);
}

}  // namespace
