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
