// The beam tool (a shown beam is switched off, any other unit opens the beam window) and the
// focus tool (a focus point for many units, or with Ctrl one unit and then its point).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/unit_tools_testing.h"
#include "model/library_fixtures.h"
#include "render/elevation/pantilt.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

// Collects what the beam tool asks of the beam window. The window is registered by a separate
// call, because one test needs it to be absent.
class BeamToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        unittools::GiveUnitsABody();
        DrawTool = kDrawBeam;
    }
    // The unit and the option passed to the window, in the order of the calls.
    std::vector<std::pair<int32_t, int16_t>> opened;
    void RegisterBeamWindow() {
        UnitToolWindowHooks hooks;
        hooks.ShowBeamWindow = [this](int32_t unit, int16_t option) {
            opened.emplace_back(unit, option);
        };
        SetUnitToolWindowHooks(hooks);
    }
};

TEST_F(BeamToolTest, AShownBeamIsSwitchedOffWithEveryCellIn3D) {
    struct Case {
        int16_t cells;  // NumCircuits of the fixture type
        bool threeD;
        int16_t calls;
    };
    // With 4 cells each one gets its own call. A fixture type with 0 cells still gets one, for
    // cell 1, and without a 3D view there are none.
    for (const Case& c : {Case{4, true, 4}, Case{0, true, 1}, Case{4, false, 0}}) {
        SCOPED_TRACE(c.cells);
        SetUp();
        threeD = c.threeD;
        FixtureTypes(1).NumCircuits = c.cells;
        const int32_t unit = AddUnit(50, 50);
        Instruments(unit).BeamOn = -1;
        Instruments(unit).Intensity = 200;
        // One unit off the centre in both directions, which still lands on the body of the symbol.
        BeamToolClick(0, 51, 49);
        EXPECT_EQ(Instruments(unit).BeamOn, 0);
        EXPECT_EQ(Instruments(unit).Intensity, 0);
        // Ends the test here if the count is wrong, so that the loop does not index past the calls
        // recorded.
        ASSERT_EQ(calls3D.size(), static_cast<size_t>(c.calls));
        for (int16_t k = 0; k < c.calls; ++k) {
            EXPECT_EQ(calls3D[k].routine, "SetFixture3DAttribute");
            EXPECT_EQ(calls3D[k].index, unit);
            EXPECT_EQ(calls3D[k].attribute, kFixture3DIntensity);
            // Cells are numbered from 1 while the recorded calls are indexed from 0.
            EXPECT_EQ(calls3D[k].cell, k + 1);
            EXPECT_EQ(calls3D[k].value, 0);
        }
        EXPECT_EQ(redrawn, (std::vector<std::vector<int16_t>>{{-1, 0, 0, 0}}));
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(BeamToolTest, AnyOtherUnitOpensTheBeamWindowWithItsAngleChosen) {
    RegisterBeamWindow();
    const int32_t beam = AddUnit(50, 50);
    const int32_t field = AddUnit(150, 50);
    // The flag picks the option that the window starts with: -1 gives option 0 and 0 gives option
    // 1.
    Instruments(beam).BeamAngle = -1;
    Instruments(field).BeamAngle = 0;
    BeamToolClick(0, 50, 50);
    BeamToolClick(0, 150, 50);
    EXPECT_EQ(opened, (std::vector<std::pair<int32_t, int16_t>>{{beam, 0}, {field, 1}}));
    EXPECT_EQ(redrawn.size(), 2u);
    EXPECT_EQ(Instruments(beam).BeamOn, 0);  // the window switches it on, not the tool
}

TEST_F(BeamToolTest, OffThenOnAgainAndMisses) {
    const int32_t unit = AddUnit(50, 50);
    Instruments(unit).BeamOn = -1;
    BeamToolClick(0, 300, 300);  // nothing there
    EXPECT_EQ(Instruments(unit).BeamOn, -1);
    EXPECT_TRUE(redrawn.empty());
    // The unit's state decides the route: this click finds the beam on and switches it off with no
    // window involved, and the next one on the same spot finds it off.
    BeamToolClick(0, 50, 50);
    EXPECT_EQ(Instruments(unit).BeamOn, 0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    BeamToolClick(0, 50, 50);  // the second click asks for the window, which is not there yet
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Show Beam is not available in this version.");
    EXPECT_EQ(ToolStep, 0);
}

class FocusToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        unittools::GiveUnitsABody();
        DrawTool = kDrawFocus;
        MoveColor = 0x0000FF;
    }
};

TEST_F(FocusToolTest, PointFirstFocusesEveryUnitClickedOnThePointWithOnePurpose) {
    FOCUSPROMPT = -1;
    const std::vector<int32_t> units = {AddUnit(0, 0), AddUnit(100, 0), AddUnit(200, 0)};
    ScriptedUi ui;
    // One answer is queued for three units, so the purpose is asked once, with the focus point.
    // The blanks around it are trimmed before it is stored.
    ui.AnswerInputBox("  Area 1 wash ");
    FocusToolFirstClick(0, 120, 300);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Enter Intstrument Purpose:");
    EXPECT_EQ(ui.Prompts()[0].title, "Instrument Focus");
    EXPECT_EQ(ToolStep, 2);
    EXPECT_EQ(LastPrompt(), "Select Instrument symbol to focus");
    EXPECT_EQ(plan.ForeColor(), MoveColor);
    // The first unit is clicked at step 2 and the others at step 3. The step then stays at 3, so
    // units can be added for as long as the user likes.
    for (const int32_t u : units) {
        FocusToolLaterClick(0, Instruments(u).X, Instruments(u).Y);
        EXPECT_EQ(ToolStep, 3);
        EXPECT_EQ(FocusInstrument, u);
        EXPECT_EQ(LastPrompt(), "Select Instrument to Focus");
    }
    // Checked only after all the clicks, so that a later click that altered an earlier unit would
    // show up.
    for (const int32_t u : units) {
        EXPECT_EQ(Instruments(u).FocusX, 120.0f) << u;
        EXPECT_EQ(Instruments(u).FocusY, 300.0f) << u;
        EXPECT_EQ(Instruments(u).Purpose(1), "Area 1 wash") << u;
    }
    EXPECT_EQ(redrawn.size(), 3u);
    // A click beside every unit: still focusing, nobody focused, no redraw.
    FocusToolLaterClick(0, 500, 500);
    EXPECT_EQ(ToolStep, 3);
    // A miss clears the unit instead of leaving the third one selected.
    EXPECT_EQ(FocusInstrument, 0);
    EXPECT_EQ(redrawn.size(), 3u);
}

TEST_F(FocusToolTest, CtrlClickOnEmptyPlotDoesNothing) {
    AddUnit(0, 0);
    // The 2 is the Ctrl bit of the shift state, which chooses the unit-first order. With no unit
    // under the pointer neither the step nor the sign of DrawTool changes.
    FocusToolFirstClick(2, 300, 300);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(DrawTool, kDrawFocus);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(FocusToolTest, InstrumentFirstFocusesThatUnitAndReturnsToPointFirst) {
    struct Case {
        const char* name;
        int16_t holderType;  // 0 on no position
        int16_t automated;
        // Whether the symbol turns toward its focus point. Units on a ladder or boom and automated
        // units keep their orientation, though the focus point is stored for them too.
        bool turns;
    };
    const std::vector<Case> cases = {
        {"on no position", 0, 0, true},        {"on a pipe", kRigPipe, 0, true},
        {"on a ladder", kRigLadder, 0, false}, {"on a boom", kRigBoom, 0, false},
        {"automated", kRigPipe, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        threeD = true;
        int16_t holder = 0;
        if (c.holderType != 0)
            holder = static_cast<int16_t>(placetest::AddPosition(c.holderType, 1000, 1000));
        const int32_t unit = AddUnit(100, 100, holder);
        Instruments(unit).Automated = c.automated;
        Instruments(unit).Orientation = 0;
        // Ranges wide enough for a moving fixture to reach the point clicked.
        FixtureTypes(1).PAN = 540;
        FixtureTypes(1).TILT = 270;
        FocusToolFirstClick(2, 101, 99);
        EXPECT_EQ(FocusInstrument, unit);
        // The negative tool number marks the unit-first order between the two clicks; the second
        // click turns it positive again.
        EXPECT_EQ(DrawTool, -kDrawFocus);
        EXPECT_EQ(ToolStep, 2);
        // The anchor is the unit's own position (100, 100), not the point clicked (101, 99).
        EXPECT_EQ(std::vector<float>({AnchorX, AnchorY}), std::vector<float>({100, 100}));
        EXPECT_EQ(LastPrompt(), "Select Automated Instrument focus point");
        // Drops the calls of the first click, so that the last one found below belongs to the
        // second.
        calls3D.clear();
        FocusToolLaterClick(0, 400, 100);  // due +x of the unit
        EXPECT_EQ(Instruments(unit).FocusX, 400.0f);
        EXPECT_EQ(Instruments(unit).FocusY, 100.0f);
        // Orientation 0 points along +y and the focus point lies due +x, hence 90.
        EXPECT_EQ(Instruments(unit).Orientation, c.turns ? 90 : 0);
        EXPECT_EQ(DrawTool, kDrawFocus);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), "Select Focus center point");
        EXPECT_EQ(redrawn.size(), 1u);
        ASSERT_FALSE(calls3D.empty());
        EXPECT_EQ(calls3D.back().routine, "Refresh3DFixtureBeam");
        EXPECT_EQ(calls3D.back().index, unit);
    }
}

TEST_F(FocusToolTest, InstrumentFirstAsksThePurposeWhenThePreferenceIsOn) {
    FOCUSPROMPT = 1;
    const int32_t unit = AddUnit(100, 100);
    Instruments(unit).Purpose(1) = "Old";
    ScriptedUi ui;
    ui.AnswerInputBox("");  // an empty purpose keeps the old one
    FocusToolFirstClick(2, 100, 100);
    FocusToolLaterClick(0, 100, 300);
    EXPECT_EQ(Instruments(unit).Purpose(1), "Old");
    // Queued after the first round has used up its empty answer. In this order each focusing asks
    // for itself, which makes two prompts in all.
    ui.AnswerInputBox("Special");
    FocusToolFirstClick(2, 100, 100);
    FocusToolLaterClick(0, 100, 300);
    EXPECT_EQ(Instruments(unit).Purpose(1), "Special");
    EXPECT_EQ(ui.Prompts().size(), 2u);
}

TEST_F(FocusToolTest, AMovingFixtureIsFocusedWithinItsReachEvenWithoutAMove) {
    // Tilt 90: 45 degrees either way from straight down, 240 along the floor from 20 ft up.
    FixtureTypes(1).PAN = 540;
    FixtureTypes(1).TILT = 90;
    const int32_t unit = AddUnit(100, 100);
    Instruments(unit).Automated = -1;
    Instruments(unit).Orientation = 0;
    // A trim of 20 feet is 240 plan units, and at 45 degrees the beam lands as far out as it hangs
    // high.
    Instruments(unit).Trim = 20;
    // Another fixture's geometry left over from earlier aiming.
    SetMovingFixtureGeometry(900, 900, 1000, 0, 45, 0, 360, 360);
    // The clicks follow each other with no pointer movement between them, so they have to set up
    // this unit's geometry themselves. With the values left over, reach would be measured from
    // (900, 900).
    FocusToolFirstClick(2, 100, 100);
    FocusToolLaterClick(0, 100, 580);  // 480 along pan 0 (+y): beyond reach
    EXPECT_NEAR(Instruments(unit).FocusX, 100, 0.01);
    // The point is pulled back along the same direction to the limit: 100 + 240 = 340, with X
    // unchanged.
    EXPECT_NEAR(Instruments(unit).FocusY, 340, 0.01);
    // Within reach the click is taken as it is.
    FocusToolFirstClick(2, 100, 100);
    // This point is 60 across and 100 up from the unit, about 117 away and well inside 240, so the
    // result must match it exactly.
    FocusToolLaterClick(0, 160, 200);
    EXPECT_EQ(Instruments(unit).FocusX, 160.0f);
    EXPECT_EQ(Instruments(unit).FocusY, 200.0f);
}

}  // namespace
