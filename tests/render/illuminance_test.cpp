// Light on an instrument's focus point.
#include "render/illuminance.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

class IlluminanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).PCMax = 40000;
        Instruments.ReDim(0, 1);
        Instruments(1).Type = 1;
        Instruments(1).Trim = 20;  // 20 ft straight above its focus point
        LightingPositions.ReDim(0, 1);
    }
    static FixtureType& Type() { return FixtureTypes(1); }
    static Instrument& Unit() { return Instruments(1); }
};

TEST_F(IlluminanceTest, ThrowTransmissionAndUnits) {
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 100, 1e-9);
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 50), 50, 1e-9);
    MeasureSystem = 2;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 40000 / (400 * 0.093), 1e-6);
    MeasureSystem = 1;
    // Hung on a pipe at 20 ft the unit hangs a foot lower.
    Unit().HolderNumber = 1;
    LightingPositions(1).Type = 1;
    LightingPositions(1).TrimL = 20;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 40000.0 / (19 * 19), 1e-6);
    // A ladder lends its plan point: 15 ft across, 19 ft down.
    LightingPositions(1).Type = 3;
    LightingPositions(1).X = 180;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 40000.0 / (15 * 15 + 19 * 19), 1e-3);
}

TEST_F(IlluminanceTest, ZoomRangeAndLamp) {
    Type().AngleBMin = 15;
    Type().AngleBMax = 30;
    Type().PCMin = 60000;
    Type().PCMax = 20000;
    struct Case {
        int16_t focus;
        double candela;
    };
    for (const Case& c : {Case{30, 20000}, Case{15, 60000}, Case{20, 46667}}) {
        Unit().BeamFocus = c.focus;
        EXPECT_NEAR(GetIlluminanceAtFocus(1, 100) * 400, c.candela, 1e-6) << c.focus;
    }
    // Scaled to the lamp the type uses; a product past 32 bits stays unscaled.
    Unit().BeamFocus = 30;
    Type().Lamp = "HPL";
    Type().Lumens = 20000;
    Lamps(1).Code = "HPL";
    Lamps(1).Lumens = 30000;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100) * 400, 30000, 1e-6);
    Type().AngleBMin = Type().AngleBMax = 0;
    Type().PCMin = 0;
    Type().PCMax = 100000;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100) * 400, 100000, 1e-6);
}

TEST_F(IlluminanceTest, NothingToWorkWith) {
    EXPECT_EQ(GetIlluminanceAtFocus(5, 100), 0);
    Unit().Type = 7;  // no such type: no candela
    EXPECT_EQ(GetIlluminanceAtFocus(1, 100), 0);
    Unit().Type = 1;
    Unit().Trim = 0;  // the focus point on the unit: a tiny throw, no division by zero
    EXPECT_GT(GetIlluminanceAtFocus(1, 100), 1e9);
}

}  // namespace
