// Aiming instruments: the plan angle toward a point, the erase and redraw around it, and the
// tilt angle of the elevation drawings.
#include "render/aiming.h"

#include <gtest/gtest.h>

#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/viewmodes.h"
#include "render/symbol_testing.h"

namespace {

using symtest::kWhite;

// The symbol is a single horizontal stroke from -5 to 5, so an instrument at (100, 100) with
// orientation 0 draws one line from x 95 to 105. That one stroke lets the tests tell the erase and
// the redraw apart as two line records and read the angle from their end points.
class AimTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        AddLine(1, -5, 0, 5, 0);
        for (int k = 1; k <= 10; ++k) SymbolLibrary(1).Texts(k).Flag = -1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).Type = "ELLIPSOIDAL";
        Instruments(1).Type = 1;
        Instruments(1).X = 100;
        Instruments(1).Y = 100;
        Instruments(1).Layer = 2;
        Layers(2).Color = 0x804000;
    }
    std::vector<SurfaceRecord> Lines() const { return Of(SurfaceOp::Line); }
};

// Plan angles run clockwise from straight up, with y growing down the page: a point above gives 0,
// one to the right gives 90. From (100, 100) to (150, 150) both offsets are 50, right and down,
// hence 135.
TEST_F(AimTest, OrientationTowardThePoint) {
    struct Case {
        float x, y;
        int16_t orientation;
    } const cases[] = {
        {100, 50, 0},
        {150, 100, 90},
        {100, 150, 180},
        {50, 100, 270},
        {150, 50, 45},
        {150, 150, 135},
        {50, 150, 225},
        {50, 50, 315},
        {100.001f, 0, 0},  // a hair left of
                           // straight up rounds
                           // to 360: stored as 0
        {99.999f, 0, 0},   // a hair right of it
        {100, 100, 0},     // the instrument's own position
    };
    for (const Case& c : cases) {
        // A value that is not in the table, so a case expecting 0 passes only if the call stored
        // it.
        Instruments(1).Orientation = 123;
        AimInstrumentAt(pic, 1, c.x, c.y);
        EXPECT_EQ(Instruments(1).Orientation, c.orientation) << c.x << "," << c.y;
    }
}

TEST_F(AimTest, ErasedInWhiteThenDrawnInItsColour) {
    // A colour that neither the erase nor the redraw may use; both must set their own.
    pic.SetForeColor(0x123456);
    AimInstrumentAt(pic, 1, 200, 100);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, kWhite);
    EXPECT_NEAR(lines[0].x1, 95, 1e-3) << "erased where it stood, at its old angle";
    EXPECT_EQ(lines[1].colour, 0x804000u);
    // Turned clockwise by 90, the stroke's left end (-5, 0) becomes (0, -5), which puts its first
    // point at y 95.
    EXPECT_NEAR(lines[1].y1, 95, 1e-3) << "drawn again turned to 90";

    struct Case {
        int16_t gelView;
        std::string gel;
        uint32_t layer;
        uint32_t expected;
    } const cases[] = {
        {-1, "R02", 0x804000, 0x0000C0},  // the gel's colour
        {-1, "999", 0x804000, 0},         // no such gel: black
        {-1, "", 0x804000, 0},            // no gel: black
        {0, "R02", 0xFFFFFF, 0},          // a white layer: black instead
        {0, "R02", 0x00FF00, 0x00FF00},   // the layer's colour
    };
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R02";
    // Red is the low byte of a colour, so this gel is expected as 0x0000C0.
    Gels(1).Red = 0xC0;
    for (const Case& c : cases) {
        // Records pile up on the surface across calls; without this the count of two would fail
        // from the first case on.
        pic.ClearRecords();
        ShowInstrumentsColored = c.gelView;
        Instruments(1).GelNumber(1) = c.gel;
        Layers(2).Color = c.layer;
        AimInstrumentAt(pic, 1, 100, 0);
        lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].colour, kWhite) << c.gel;
        EXPECT_EQ(lines[1].colour, c.expected) << c.gel << " layer " << c.layer;
    }
}

// Unlike the plan orientation, the tilt is signed: 0 is straight up, positive to the right,
// negative to the left. An offset of 10 across and 5.77 up gives atan(10 / 5.77), about 60. Two
// points that coincide give 135, and index 0 gives a fixed 90 whatever the target.
TEST_F(AimTest, TiltAngleOfTheElevations) {
    struct Case {
        int16_t flag;
        int32_t index;
        int16_t moveable;
        float x2, y2;
        int16_t expected;
    } const cases[] = {
        {0, 1, 0, 10, -10, 45},
        {0, 1, 0, 10, 10, 135},
        {0, 1, 0, -10, -10, -45},
        {0, 1, 0, -10, 10, -135},
        {0, 1, 0, 0, 0, 135},
        {0, 1, 0, 10, -5.77f, 60},
        // Moving fixtures (mirror 1, head 2) are not tilted; an LED colour changer (3) is.
        {1, 1, 1, 10, 10, 0},
        {-1, 1, 2, 10, 10, 90},
        {0, 1, 3, 10, 10, 135},
        {0, 0, 0, 10, 10, 90},
    };
    for (const Case& c : cases) {
        // The LED row also gets the type "MOVING HEAD" and still tilts to 135, so the Moveable
        // number decides there, not the type's name.
        FixtureTypes(1).Type = c.moveable != 0 ? "MOVING HEAD" : "ELLIPSOIDAL";
        FixtureTypes(1).Moveable = c.moveable;
        EXPECT_EQ(GetAimAngle(c.flag, c.index, 0, 0, c.x2, c.y2), c.expected)
            << c.moveable << " to " << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(Instruments(1).Orientation, 0) << "the tilt changes nothing";
}

}  // namespace
