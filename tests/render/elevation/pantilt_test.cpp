// Pan and tilt of a moving fixture, and the nearest point it can reach.
#include "render/elevation/pantilt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/programstate.h"

namespace {

class PanTiltTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(PanTiltTest, AimedStraightDownIsTheMiddleOfBothRanges) {
    SetMovingFixtureGeometry(0, 0, 240, 0, 0, 0, 540, 270);
    float x = 0, y = 0, pan = 0, tilt = 0;
    EXPECT_FALSE(FocusToPanTilt(x, y, 0, pan, tilt, 0, 0, 0));
    EXPECT_NEAR(pan, 4.712389f, 1e-5);
    EXPECT_NEAR(tilt, 2.356194f, 1e-5);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(PanTiltTest, APointBeyondTheTiltRangeMovesToWhereTheHeldTiltMeetsTheFloor) {
    SetMovingFixtureGeometry(0, 0, 240, 0, 0, 0, 540, 90);
    float x = 0, y = 480, pan = 0, tilt = 0;
    EXPECT_TRUE(FocusToPanTilt(x, y, 0, pan, tilt, 0, 0, 0));
    EXPECT_NEAR(tilt, 0.0f, 1e-5);
    EXPECT_NEAR(x, 0.0f, 1e-3);
    EXPECT_NEAR(y, 240.0f, 1e-3);
}

TEST_F(PanTiltTest, InvertingMirrorsAboutTheMiddleAndTheSeventhArgumentIsIgnored) {
    SetMovingFixtureGeometry(10, 20, 300, 5, 30, 10, 540, 270);
    float x = 100, y = 50, pan = 0, tilt = 0;
    FocusToPanTilt(x, y, 0, pan, tilt, 0, 0, 0);
    float xi = 100, yi = 50, panI = 0, tiltI = 0;
    FocusToPanTilt(xi, yi, 0, panI, tiltI, 1, 7, 1);
    const float halfPan = 4.712389f, halfTilt = 2.356194f;
    EXPECT_NEAR(pan - halfPan, -(panI - halfPan), 1e-4);
    EXPECT_NEAR(tilt - halfTilt, -(tiltI - halfTilt), 1e-4);
}

TEST_F(PanTiltTest, ThePivotSitsTheOffsetFromTheUnitAlongItsRotation) {
    // Offset 10 at rotation 90: the pivot lies 10 along +x; a target under it is straight down.
    SetMovingFixtureGeometry(0, 0, 240, 10, 90, 0, 360, 360);
    float x = 10, y = 0, pan = 0, tilt = 0;
    EXPECT_FALSE(FocusToPanTilt(x, y, 0, pan, tilt, 0, 0, 0));
    EXPECT_NEAR(tilt, 3.14159265f, 1e-5);  // the middle of a full turn
    EXPECT_EQ(x, 10.0f);
}

TEST_F(PanTiltTest, FullTurnsNeverMoveThePoint) {
    SetMovingFixtureGeometry(0, 0, 240, 0, 45, 0, 360, 360);
    for (const float tx : {-500.0f, 3.0f, 700.0f}) {
        float x = tx, y = 125, pan = 0, tilt = 0;
        EXPECT_FALSE(FocusToPanTilt(x, y, 0, pan, tilt, 0, 0, 0)) << tx;
        EXPECT_EQ(x, tx);
        EXPECT_EQ(y, 125.0f);
    }
}

}  // namespace

namespace {

// The angles that aim the fixture, and back: held a hair inside the angles they need, the
// angles move each point to where they aim, which is (within the hair) the point itself.
TEST_F(PanTiltTest, ThePointTheHeldAnglesAimAtIsTheInverseOfTheAim) {
    struct Case {
        const char* what;
        float offset, rotation, mountTilt;
        float x, y, z;
    };
    const Case cases[] = {
        {"plain yoke, ahead and aside", 0, 0, 0, 100, 50, 0},
        {"turned fixture, pivot offset", 10, 90, 0, -80, 120, 0},
        {"tilted mounting", 6, 30, 20, 150, -60, 0},
        {"focus raised above the floor", 0, 200, 0, 40, 300, 60},
    };
    for (const Case& c : cases) {
        SetMovingFixtureGeometry(0, 0, 240, c.offset, c.rotation, c.mountTilt, 360, 360);
        float x = c.x, y = c.y, pan = 0, tilt = 0;
        ASSERT_FALSE(FocusToPanTilt(x, y, c.z, pan, tilt, 0, 0, 0)) << c.what;
        // Outputs run from one end of the full ranges: back to angles about the middle.
        const double P = 3.14159265358979 - pan, T = tilt - 3.14159265358979;
        const double hair = 1e-4;
        const auto held = [&](double a) {
            return std::fabs(a) > 0.01
                       ? static_cast<float>((std::fabs(a) - hair) * 360 / 3.14159265358979)
                       : 360.0f;
        };
        const float panRange = held(P), tiltRange = held(T);
        SetMovingFixtureGeometry(0, 0, 240, c.offset, c.rotation, c.mountTilt, panRange, tiltRange);
        ASSERT_TRUE(FocusToPanTilt(x, y, c.z, pan, tilt, 0, 0, 0)) << c.what;
        EXPECT_NEAR(x, c.x, 0.5) << c.what;
        EXPECT_NEAR(y, c.y, 0.5) << c.what;
    }
}

TEST_F(PanTiltTest, AHeldPanWithTheTiltLevelStaysFinite) {
    // A point at the pivot's own height lies on the horizon (tilt level); held by a 90-degree
    // pan range, the inverse would divide by the tangent of a level tilt.
    SetMovingFixtureGeometry(0, 0, 240, 0, 0, 0, 90, 270);
    float x = 240, y = 0, pan = 0, tilt = 0;
    EXPECT_TRUE(FocusToPanTilt(x, y, 240, pan, tilt, 0, 0, 0));
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_TRUE(std::isfinite(pan));
    EXPECT_TRUE(std::isfinite(tilt));
}

}  // namespace
