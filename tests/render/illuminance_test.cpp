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

TEST_F(IlluminanceTest, ThrowTransmissionUnitsAndTheBeamsHeight) {
    // The fixture height is the one its beam is drawn from: a hung unit hangs its type's yoke
    // length below the trim (a foot when the type gives none), on a truss below its depth.
    struct Case {
        const char* what;
        int16_t measure;
        int16_t holderKind;  // 0 none
        float yoke;          // inches
        float depth;         // truss depth, inches
        float planX;         // the position's plan x (ladder)
        int16_t transmission;
        double expected;
    };
    const Case cases[] = {
        {"free unit 20 ft up, fc", 1, 0, 18, 0, 0, 100, 100},
        {"the same in lux", 2, 0, 18, 0, 0, 100, 40000 / (400 * 0.093)},
        {"half the light through its gels", 1, 0, 0, 0, 0, 50, 50},
        {"pipe at 20 ft, 18 in yoke: 18.5 ft", 1, 1, 18, 0, 0, 100, 40000.0 / (18.5 * 18.5)},
        {"pipe, no yoke: a foot below", 1, 1, 0, 0, 0, 100, 40000.0 / (19 * 19)},
        {"truss 12 in deep, 12 in yoke", 1, 2, 12, 12, 0, 100, 40000.0 / (18 * 18)},
        {"ladder: own trim, the ladder's point 15 ft across", 1, 3, 0, 0, 180, 100,
         40000.0 / (15 * 15 + 19 * 19)},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        Type().YLENI = c.yoke;
        Type().YLENM = c.yoke * 25.4f;
        Unit().HolderNumber = c.holderKind == 0 ? 0 : 1;
        LightingPositions(1).Type = c.holderKind;
        LightingPositions(1).TrimL = 20;
        LightingPositions(1).Height = c.depth;
        LightingPositions(1).X = c.planX;
        EXPECT_NEAR(GetIlluminanceAtFocus(1, c.transmission), c.expected, 1e-3) << c.what;
    }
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
    // The focus point on the unit: the throw counts as a foot, a value a label can show.
    Unit().Trim = 0;
    EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 40000, 1e-6);
}

TEST_F(IlluminanceTest, ATypeWithOneEndOfItsRangeMissingHasOneIntensity) {
    Unit().Trim = 10;  // 10 ft straight above its focus point
    Type().AngleBMin = 20;
    Type().AngleBMax = 40;
    Type().PCMin = 30000;
    Type().PCMax = 0;
    for (const int16_t focus : {20, 30, 40, 10}) {
        Unit().BeamFocus = focus;
        EXPECT_NEAR(GetIlluminanceAtFocus(1, 100), 300, 1e-6) << focus;
    }
}

}  // namespace
