// Hanging a new instrument: the record it gets, its orientation from the position it hangs on,
// its lamp and load, the page's wattage in the status bar, and the focus tool's first click.
#include "cad/placing/place_instrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "model/preferences_project.h"
#include "testing/placement_hooks.h"
#include "testing/record_diff.h"

namespace {

using placetest::AddPosition;

// The common setup supplies what these tests lean on: fixture types 1 and 2, a library symbol with
// ten label places, and a lamp table with HPL575 at 575 watts.
class PlaceInstrumentTest : public ::testing::Test {
  protected:
    void SetUp() override { placetest::SetUp(); }
};

TEST_F(PlaceInstrumentTest, BuildsTheRecordFromTheToolDefaults) {
    // The record number shows up in two forms, as the text Number and as the numeric Index3D. A
    // two-digit number checks the conversion as well.
    Instruments.ReDim(0, 11);  // the new unit is the 12th record
    CurrentDrawing = 2;
    CurrentLayer = 4;
    InstrumentColor = 0x123456;
    SETCOLORBYSYMBOL = -1;
    CurrentAccessory = "AB";
    CurrentGel = "R02";
    CurrentFocusHgt = 5.5f;
    DefaultViewXSection = -1;
    DefaultViewFront = 0;
    DefaultOverhang = -1;
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 30);
    PlaceInstrument(pipe, 40.5f, -12.0f);

    // The expected record is built from a blank Instrument, so the comparison at the end also
    // catches a listed field that PlaceInstrument fills without being meant to.
    Instrument expected;
    expected.Number = "12";
    expected.Index3D = 12;
    expected.Page = 2;
    expected.Layer = 4;
    expected.ObjectColor = 0x123456;
    expected.ObjectColorBy = -1;
    expected.Accessory = "AB";
    expected.Type = VariantValue(std::string("1"));
    expected.HolderNumber = static_cast<int16_t>(pipe);
    expected.X = 40.5f;
    expected.Y = -12.0f;
    // A new unit starts with its focus point directly at its own place and at the current focus
    // height. SetInstrumentFocusPoint moves it later.
    expected.FocusX = 40.5f;
    expected.FocusY = -12.0f;
    expected.FocusZ = 5.5f;
    // The labels are copied from the fixture's symbol, whose slot k lies at (k, -k). Slot 3
    // carries a Flag of -1 there, and that is copied too.
    for (int k = 1; k <= 10; ++k) {
        expected.Labels(k).Flag = k == 3 ? -1 : 0;
        expected.Labels(k).X = static_cast<float>(k);
        expected.Labels(k).Y = static_cast<float>(-k);
    }
    expected.GelNumber(1) = "R02";
    expected.ViewXSection = -1;
    expected.ViewFront = 0;
    expected.Overhang = -1;
    expected.BeamAngle = -1;
    expected.Lamp = "HPL575";
    // One lamp at 575 watts; with more lamps the figure is multiplied.
    expected.Load = 575;
    // A pipe passes its own angle of 30 straight on to the unit.
    expected.Orientation = 30;
    ASSERT_EQ(Instruments.UBound(), 12);
    EXPECT_EQ(CurrentInstrument, 12);
    EXPECT_RECORD_EQ(Instruments(12), expected, kInstrumentKeys);
}

TEST_F(PlaceInstrumentTest, OrientationFollowsThePositionItHangsOn) {
    struct Case {
        int16_t type;
        int16_t orientation;
        int16_t expected;
    };
    // On a ladder 0 and 180 change places, and the other angles listed become 360 minus the angle,
    // so 45 gives 315 and not 225. A boom gives 180 whatever its own angle is. Pipes, trusses and
    // pre-rigged pipes hand on their angle unchanged.
    const std::vector<Case> cases = {
        {kRigLadder, 0, 180},          {kRigLadder, 90, 270}, {kRigLadder, 180, 0},
        {kRigLadder, 270, 90},         {kRigLadder, 45, 315}, {kRigBoom, 0, 180},
        {kRigBoom, 37, 180},           {kRigPipe, 90, 90},    {kRigTruss, 45, 45},
        {kRigPipePreRigged, 270, 270},
    };
    for (const Case& c : cases) {
        const int32_t p = AddPosition(c.type, 0, 0, c.orientation);
        PlaceInstrument(p, 1, 1);
        EXPECT_EQ(Instruments(CurrentInstrument).Orientation, c.expected)
            << "type " << c.type << " turned " << c.orientation;
    }
    PlaceInstrument(0, 1, 1);  // on nothing
    EXPECT_EQ(Instruments(CurrentInstrument).Orientation, 0);
    EXPECT_EQ(Instruments(CurrentInstrument).HolderNumber, 0);
    // A missing position must not stop the placement or be read from the table; the unit simply
    // gets orientation 0.
    PlaceInstrument(999, 1, 1);  // a position the table lacks: the unit is still placed
    EXPECT_EQ(Instruments(CurrentInstrument).Orientation, 0);
    EXPECT_EQ(Instruments(CurrentInstrument).X, 1.0f);
}

TEST_F(PlaceInstrumentTest, LampAndLoadFollowTheLampTable) {
    struct Case {
        int16_t lamps;
        int16_t circuits;
        std::string code;
        std::string lamp;
        int16_t load;
    };
    // The load is the number of lamps times the wattage of the matching table row: 2 x 575 = 1150.
    // A code without a match is still recorded as the lamp but adds no load, whereas a type with
    // no lamps or no circuits gets neither.
    const std::vector<Case> cases = {
        {2, 1, "HPL575", "HPL575", 1150},  // two lamps of the table's row
        {1, 1, "hpl575", "hpl575", 0},     // the code is compared exactly
        {1, 1, "FEL", "FEL", 0},           // a code the table lacks
        {0, 1, "HPL575", "", 0},           // no lamp
        {1, 0, "HPL575", "", 0},           // no circuit
    };
    for (const Case& c : cases) {
        // Changes the fixture type itself, because PlaceInstrument reads lamps, circuits and code
        // from the current type at the moment of placing.
        FixtureTypes(1).NumLamps = c.lamps;
        FixtureTypes(1).NumCircuits = c.circuits;
        FixtureTypes(1).Lamp = c.code;
        PlaceInstrument(0, 0, 0);
        EXPECT_EQ(Instruments(CurrentInstrument).Lamp, c.lamp) << c.code << " x" << c.lamps;
        EXPECT_EQ(Instruments(CurrentInstrument).Load, c.load) << c.code << " x" << c.lamps;
    }
}

TEST_F(PlaceInstrumentTest, MovingFixturesGetNoGelAndTheAlternateSymbolGivesItsLabels) {
    CurrentGel = "L201";
    CurrentFixtureType = 2;
    PlaceInstrument(0, 0, 0);
    EXPECT_EQ(Instruments(CurrentInstrument).Automated, 2);
    EXPECT_EQ(Instruments(CurrentInstrument).GelNumber(1), "");
    CurrentFixtureType = 1;
    // The -1 of the setting is stored in the record as 1. The labels then come from the type's
    // second symbol, where slot 4 lies at (40, 0); the first symbol has it at (4, -4).
    DefaultUseGraphic = -1;
    PlaceInstrument(0, 0, 0);
    EXPECT_EQ(Instruments(CurrentInstrument).GelNumber(1), "L201");
    EXPECT_EQ(Instruments(CurrentInstrument).Automated, 0);
    EXPECT_EQ(Instruments(CurrentInstrument).UseGraphic, 1);
    EXPECT_EQ(Instruments(CurrentInstrument).Labels(4).X, 40.0f);
    EXPECT_EQ(Instruments(CurrentInstrument).Labels(4).Y, 0.0f);
    // A fixture type without a symbol in the library: the unit is placed with its labels at 0.
    FixtureTypes(1).GraphIndex2 = 77;
    PlaceInstrument(0, 3, 4);
    EXPECT_EQ(Instruments(CurrentInstrument).Labels(4).X, 0.0f);
    EXPECT_EQ(Instruments(CurrentInstrument).X, 3.0f);
    EXPECT_EQ(Instruments(CurrentInstrument).Load, 575);
}

// The hooks record the status bar texts in `shown` and the refreshed inventory entries in `nodes`,
// so the test sees what each placement reports without any window.
TEST_F(PlaceInstrumentTest, WattageCountsLiveUnitsOfTheDrawingAndReachesTheStatusBar) {
    placementtest::RecordedPlacementHooks hooks;
    std::vector<std::string>& shown = hooks.shown;
    std::vector<std::string>& nodes = hooks.nodes;
    bool& barShown = hooks.barShown;
    PlaceInstrument(0, 0, 0);
    EXPECT_EQ(shown.back(), "Wattage - 0.575kw");
    EXPECT_TRUE(nodes.empty());  // the inventory tree is hidden
    barShown = true;
    PlaceInstrument(0, 0, 0);
    EXPECT_EQ(shown.back(), "Wattage - 1.15kw");
    // Only the second placement appears, since the first was made while the tree was hidden.
    EXPECT_EQ(nodes, std::vector<std::string>{"S4 26"});
    Instrument other = Instruments(1);
    other.Page = 3;  // another drawing
    cadtest::Add(Instruments, other);
    Instrument deleted = Instruments(1);
    deleted.Flag = -1;
    cadtest::Add(Instruments, deleted);
    // Different loads for the two live units make the sum tell which records were counted. The
    // copies on page 3 and with Flag -1 each carry 575 and would show up in it.
    Instruments(2).Load = 925;
    int32_t total = 100;
    EXPECT_EQ(ShowPageWattage(total, 0), 0);
    // The wattage is added to what the caller passes in, so the 100 survives: 100 + 575 + 925 =
    // 1600.
    EXPECT_EQ(total, 100 + 575 + 925);
    EXPECT_EQ(shown.size(), 2u);  // mode 0 writes nothing
    EXPECT_EQ(PageWattageText(0), "Wattage - 0kw");
    EXPECT_EQ(PageWattageText(1500), "Wattage - 1.5kw");
}

TEST_F(PlaceInstrumentTest, FocusPointTurnsOnlyConventionalUnitsOffLaddersAndBooms) {
    CurrentFocusHgt = 3;
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    const int32_t ladder = AddPosition(kRigLadder, 100, 0, 90);
    PlaceInstrument(pipe, 0, 0);
    // Each placement overwrites CurrentInstrument, so the index is saved before the next unit is
    // hung.
    const int32_t onPipe = CurrentInstrument;
    PlaceInstrument(ladder, 100, 0);
    const int32_t onLadder = CurrentInstrument;
    CurrentFixtureType = 2;
    PlaceInstrument(pipe, 0, 50);
    const int32_t moving = CurrentInstrument;
    Instruments(onPipe).Purpose(1) = "Wash";

    AnchorX = 40;  // toward larger x
    AnchorY = 0;
    SetInstrumentFocusPoint(onPipe);
    EXPECT_EQ(Instruments(onPipe).FocusX, 40.0f);
    EXPECT_EQ(Instruments(onPipe).FocusZ, 3.0f);
    // Orientation 90 points toward larger x: the unit is at 0, 0 and its focus at 40, 0.
    EXPECT_EQ(Instruments(onPipe).Orientation, 90);
    EXPECT_EQ(Instruments(onPipe).Purpose(1), "Wash");  // no purpose typed

    // A typed purpose replaces the unit's first Purpose entry; left empty, as for the unit before,
    // it keeps the entry as it was.
    FocusPurpose = "Special";
    AnchorX = 100;
    AnchorY = 60;
    SetInstrumentFocusPoint(onLadder);
    EXPECT_EQ(Instruments(onLadder).FocusY, 60.0f);
    // The 270 is what the ladder at 90 gave when the unit was hung. The focus point itself is
    // still stored.
    EXPECT_EQ(Instruments(onLadder).Orientation, 270);  // kept from the ladder
    EXPECT_EQ(Instruments(onLadder).Purpose(1), "Special");

    AnchorX = -50;
    AnchorY = 50;
    SetInstrumentFocusPoint(moving);
    EXPECT_EQ(Instruments(moving).FocusX, -50.0f);
    // The focus lies toward smaller x, so a conventional unit on the pipe would have been turned;
    // this one keeps the 0 of its pipe.
    EXPECT_EQ(Instruments(moving).Orientation, 0);  // a moving fixture is not turned
}

}  // namespace
