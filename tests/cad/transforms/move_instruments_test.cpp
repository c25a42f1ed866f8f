// Putting a moved instrument down: the lighting position under the click hangs it (trim and
// angle of ladders and booms), its focus point rides along or it is turned to face it, its
// group moves with it by each answer of the group question, the cable points on it follow, and
// a label only stores its new offset, turned back into the unit's frame.
#include <algorithm>
#include <string>

#include "cad/move_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "testing/record_diff.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

class PutDownInstrumentTest : public movetest::PutDownTest {
  protected:
    // A conventional unit on the floor at (x, y) whose focus point lies on it.
    int32_t Unit(float x, float y, int32_t group = 0, int16_t holder = 0) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.X = x, u.Y = y, u.FocusX = x, u.FocusY = y;
        u.HolderNumber = holder;
        u.Trim = 3;
        u.Orientation = 45;
        u.Position = "Floor";
        u.Type = VariantValue(1);
        return Add(Instruments, u);
    }
    // The move tool's pick of the unit (or its label slot), as the first click leaves it.
    void Pick(int32_t unit, int16_t slot = 0) {
        PickedKind = kPickedInstrument;
        CurrentInstrument = unit;
        PickedLabelSlot = slot;
        AnchorX = Instruments(unit).X;
        AnchorY = Instruments(unit).Y;
        ToolStep = 3;
    }
    int32_t Ladder(float x, float y, int16_t orientation) {
        const int32_t p = AddPosition(kRigLadder, x, y, orientation);
        LightingPositions(p).TrimL = 20;
        LightingPositions(p).NumberPipes = 5;
        LightingPositions(p).Spaceing = 12;  // 48 inches deep, 240 wide
        return p;
    }
    int32_t Boom(float x, float y, int16_t orientation) {
        const int32_t p = AddPosition(kRigBoom, x, y, orientation);
        LightingPositions(p).TrimL = 5;
        LightingPositions(p).Height = 10;  // reaches 120 inches from its point
        return p;
    }
};

TEST_F(PutDownInstrumentTest, HangsOnThePositionUnderTheClickWithTheTrimAndAngleOfItsKind) {
    struct Case {
        const char* name;
        int32_t holder;
        float x, y;  // the click
        float endY;  // where the unit ends (a square pipe pulls it onto its line)
        float trim;  // feet
        int16_t angle;
        int32_t group;  // the holder's group
        const char* position;
    };
    const int32_t pipe = AddPosition(kRigPipe, 100, 1100, 0, 77);
    const int32_t base = Boom(2500, 1600, 0);
    LightingPositions(base).SymbolX = 2500, LightingPositions(base).SymbolY = 2500;
    const Case cases[] = {
        // Ladders: the trim drops by the plan distance along the ladder (Y at 0 and 180
        // degrees, X otherwise); the unit takes the ladder's angle.
        {"ladder at 0", Ladder(100, 100, 0), 110, 76, 76, (240 - 24) / 12.0f, 0, 0, ""},
        {"ladder at 90", Ladder(600, 100, 90), 624, 90, 90, (240 - 24) / 12.0f, 90, 0, ""},
        {"ladder at 180", Ladder(1100, 100, 180), 1110, 124, 124, (240 - 24) / 12.0f, 180, 0, ""},
        // Booms: the trim rises by the distance in Y whatever the boom's angle; the unit faces
        // the boom's angle plus 180.
        {"boom at 270", Boom(100, 600, 270), 40, 603, 603, (60 + 3) / 12.0f, 90, 0, ""},
        {"boom at 0", Boom(600, 600, 0), 602, 570, 570, (60 + 30) / 12.0f, 180, 0, ""},
        {"boom at 200", Boom(1100, 600, 200), 1086, 638, 638, (60 + 38) / 12.0f, 20, 0, ""},
        // A pipe changes neither trim nor angle and pulls the unit onto its line.
        {"pipe", pipe, 130, 1108, 1100, 3, 45, 77, ""},
        // No position: the floor, group 0, the hanging-place text kept.
        {"floor", 0, 3000, 3000, 3000, 3, 45, 0, "Floor"},
        // A boom's base is no position either.
        {"boom's base", 0, 2502, 2501, 2501, 3, 45, 0, "Floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t u = Unit(2000, 2000);
        Instrument expected = Instruments(u);
        expected.X = c.x, expected.Y = c.endY;
        expected.FocusX = c.x, expected.FocusY = c.endY;  // a focus on the unit rides along
        expected.HolderNumber = static_cast<int16_t>(c.holder);
        expected.Trim = c.trim;
        expected.Orientation = c.angle;
        expected.Group = c.group;
        expected.Position = c.position;
        Pick(u);
        PutDownInstrument(0, c.x, c.y);
        EXPECT_NEAR(Instruments(u).Trim, c.trim, 1e-5);
        Instruments(u).Trim = c.trim;
        EXPECT_RECORD_EQ(Instruments(u), expected, kInstrumentKeys);
        EXPECT_EQ(AnchorX, c.x);  // the click point, as given
        EXPECT_EQ(AnchorY, c.y);
        ExpectMoveToolReady();
        EXPECT_EQ(plan.MousePointer(), 2);
    }
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(PutDownInstrumentTest, FocusPointStaysAndConventionalUnitsTurnToFaceIt) {
    const int32_t pipe = AddPosition(kRigPipe, 0, 1000, 0);
    const int32_t ladder = Ladder(600, 100, 0);
    FixtureTypes(2).Type = "  moving head ";  // any letter case, blanks around
    struct Case {
        const char* name;
        int32_t type;
        float focusX, focusY;
        float x, y;  // the click
        int16_t angle;
    };
    const Case cases[] = {
        {"no focus point is never aimed", 1, 0, 0, 3000, 3000, 45},
        {"own focus on the floor: faces it", 1, 3100, 3000, 3000, 3000, 90},
        {"own focus on a pipe: faces it", 1, 10, 1200, 10, 1000, 180},
        {"own focus with the same X", 1, 3000, 2000, 3000, 3000, 0},
        {"moving fixture keeps its angle", 2, 3100, 3000, 3000, 3000, 45},
        {"on a ladder: the ladder's angle", 1, 3100, 3000, 610, 80, 0},
    };
    (void)pipe;
    (void)ladder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t u = Unit(2000, 2000);
        Instruments(u).Type = VariantValue(c.type);
        Instruments(u).FocusX = c.focusX;
        Instruments(u).FocusY = c.focusY;
        Pick(u);
        PutDownInstrument(0, c.x, c.y);
        EXPECT_EQ(Instruments(u).X, c.x);
        EXPECT_EQ(Instruments(u).FocusX, c.focusX);  // a focus point of its own stays
        EXPECT_EQ(Instruments(u).FocusY, c.focusY);
        EXPECT_EQ(Instruments(u).Orientation, c.angle);
    }
}

TEST_F(PutDownInstrumentTest, NoPositionWarnsOnlyWhenThePreferenceAsks) {
    DisplayPreferences(1).NOTONPIPE = -1;
    const int32_t u = Unit(10, 10, 0, 0);
    ui.AnswerMessageBox(vbOK);
    Pick(u);
    PutDownInstrument(0, 500, 500);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Move Instrument");
    EXPECT_EQ(ui.Prompts()[0].text,
              "No Lighting Position found to hang Instrument.\nInstrument placed on floor.\n"
              "Try Move operation again if you want instrument to be placed on a Lighting "
              "Position.");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
    EXPECT_EQ(Instruments(u).X, 500.0f);  // the move goes on

    DisplayPreferences(1).NOTONPIPE = 0;
    Pick(u);
    PutDownInstrument(0, 600, 600);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(Instruments(u).X, 600.0f);
}

TEST_F(PutDownInstrumentTest, GroupMovesByEachAnswerAndCtrlMovesTheUnitAlone) {
    constexpr int32_t kGroup = 70000;
    const int32_t oldPipe = AddPosition(kRigPipe, 0, 0);
    const int32_t newPipe = AddPosition(kRigPipe, 1000, 1000, 0, 55);
    struct Case {
        const char* name;
        int16_t shift;
        int answer;  // 0: no question expected
        bool groupMoves;
        bool unitMoves;
    };
    const Case cases[] = {
        {"no keys, Yes", 0, vbYes, true, true},
        {"no keys, No", 0, vbNo, false, false},
        {"Ctrl and Shift, Yes", 3, vbYes, true, true},
        {"Shift alone, No", 1, vbNo, false, false},
        {"Ctrl alone", 2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments.ReDim(0, 0);
        const int32_t u = Unit(6, 0, kGroup, static_cast<int16_t>(oldPipe));
        const int32_t mate = Unit(30, 0, kGroup, static_cast<int16_t>(oldPipe));
        groupRedraws.clear();
        if (c.answer != 0) ui.AnswerMessageBox(static_cast<VbMsgBoxResult>(c.answer));
        const size_t asked = ui.Prompts().size();
        Pick(u);
        PutDownInstrument(c.shift, 1001, 1000);
        EXPECT_EQ(ui.Prompts().size(), asked + (c.answer != 0 ? 1 : 0));
        EXPECT_EQ(Instruments(u).X, c.unitMoves ? 1001.0f : 6.0f);
        EXPECT_EQ(Instruments(mate).X, c.groupMoves ? 1025.0f : 30.0f);
        // A declined group move leaves the unit on its own position.
        EXPECT_EQ(Instruments(u).HolderNumber, c.unitMoves ? newPipe : oldPipe);
        if (c.answer == vbNo) {
            ASSERT_FALSE(groupRedraws.empty());
            EXPECT_EQ(groupRedraws.back(), std::make_pair(kGroup, int16_t{-1}));
        }
        if (c.shift == 2) {
            // Alone, the unit takes its new position's group; the old group loses its highlight.
            EXPECT_EQ(Instruments(u).Group, 55);
            EXPECT_EQ(Instruments(mate).Group, kGroup);
            ASSERT_FALSE(groupRedraws.empty());
            EXPECT_EQ(groupRedraws.back(), std::make_pair(kGroup, int16_t{0}));
        }
        ExpectMoveToolReady();
    }
}

TEST_F(PutDownInstrumentTest, CtrlMoveOntoTheFloorLeavesEveryGroup) {
    const int32_t u = Unit(0, 0, 12);
    Pick(u);
    PutDownInstrument(2, 400, 400);
    EXPECT_EQ(Instruments(u).Group, 0);
    EXPECT_EQ(Instruments(u).HolderNumber, 0);
}

TEST_F(PutDownInstrumentTest, CablePointsOnTheUnitFollowWithTheNewTrim) {
    Ladder(100, 100, 0);
    const int32_t u = Unit(2000, 2000);
    Cable here = Item<Cable>();
    here.Nodes(1).Flag = -1, here.Nodes(1).X = 2000.04f, here.Nodes(1).Y = 2000;
    here.Nodes(2).Flag = -1, here.Nodes(2).X = 2100, here.Nodes(2).Y = 2000;
    const int32_t cable = Add(Cables, here);
    Cable away = here;
    away.Page = 2;
    const int32_t other = Add(Cables, away);
    threeD = true;
    ui.AnswerMessageBox(vbOK);  // the moved cable has no stock type to take its length from
    Pick(u);
    PutDownInstrument(0, 110, 76);
    EXPECT_EQ(Cables(cable).Nodes(1).X, 110.0f);
    EXPECT_EQ(Cables(cable).Nodes(1).Y, 76.0f);
    EXPECT_FLOAT_EQ(Cables(cable).Nodes(1).Z, 12 * 18.0f);  // the new trim, in inches
    EXPECT_EQ(Cables(cable).Nodes(2).X, 2100.0f);
    EXPECT_EQ(Cables(other).Nodes(1).X, 2000.04f);  // another drawing's cable stays
    const std::string refresh = "Refresh3DFixtureBeam " + std::to_string(u);
    EXPECT_EQ(std::count(recorded3D.calls.begin(), recorded3D.calls.end(), refresh), 1);
}

TEST_F(PutDownInstrumentTest, UnitPickedOnAnotherDrawingComesToTheCurrentOne) {
    const int32_t u = Unit(0, 0);
    Pick(u);
    CurrentDrawing = 2;
    PutDownInstrument(0, 50, 60);
    EXPECT_EQ(Instruments(u).Page, 2);
    EXPECT_EQ(Instruments(u).X, 50.0f);
}

TEST_F(PutDownInstrumentTest, RedrawnUnitTakesItsGelOrLayerColour) {
    Layers(1).Color = 0x123456;
    struct Case {
        int16_t colored;
        const char* gel;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, "R02", 0x123456}, {1, "R02", 250 | (220 << 8) | (180 << 16)}, {1, "0", 0}, {1, "", 0},
        {1, "R99", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gel);
        ShowInstrumentsColored = c.colored;
        const int32_t u = Unit(0, 0);
        Instruments(u).GelNumber(1) = c.gel;
        Pick(u);
        PutDownInstrument(0, 900, 900);
        EXPECT_EQ(plan.ForeColor(), c.colour);
        EXPECT_EQ(plan.FillColor(), c.colour);
    }
}

TEST_F(PutDownInstrumentTest, LabelStoresItsOffsetTurnedBackIntoTheUnitsFrame) {
    struct Case {
        int16_t angle;
        float labelX, labelY;
    };
    // The click lies 20 below the unit at (100, 100).
    const Case cases[] = {{0, 0, 20}, {90, 20, 0}, {180, 0, -20}, {270, -20, 0}};
    threeD = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const int32_t u = Unit(100, 100, 9);
        Instruments(u).Orientation = c.angle;
        Instruments(u).BeamOn = -1;
        Instrument expected = Instruments(u);
        Pick(u, 4);
        PickedLabelText = "12";
        PutDownInstrument(0, 100, 120);
        EXPECT_NEAR(Instruments(u).Labels(4).X, c.labelX, 1e-4);
        EXPECT_NEAR(Instruments(u).Labels(4).Y, c.labelY, 1e-4);
        expected.Labels(4) = Instruments(u).Labels(4);
        EXPECT_RECORD_EQ(Instruments(u), expected, kInstrumentKeys);
        EXPECT_EQ(PickedLabelSlot, 0);
        ExpectMoveToolReady();
    }
    // Neither the group, the 3D view nor a question.
    EXPECT_TRUE(groupRedraws.empty());
    EXPECT_TRUE(recorded3D.calls.empty());
}

}  // namespace
