// Putting a moved lighting position down: its points by where it was picked and on which
// drawing, the units hung on it with their focus points, beams and cable points, its group by
// each answer of the group question, and its name label on its own.
#include <algorithm>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/move_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "render/redraw/nodes3dhook.h"
#include "testing/record_diff.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Positions and hung units are built so that expected places can be worked out by hand: a
// position's label and symbol place are absolute points on the plan, and a unit is tied to its
// position through HolderNumber.
class PutDownPositionTest : public movetest::PutDownTest {
  protected:
    // A boom at (100, 100) with its label at (150, 80) and its base (symbol place) at (100, 200).
    int32_t Boom(int32_t group = 0) {
        const int32_t p = AddPosition(kRigBoom, 100, 100, 0, group);
        LightingPositions(p).LabelX = 150, LightingPositions(p).LabelY = 80;
        LightingPositions(p).SymbolX = 100, LightingPositions(p).SymbolY = 200;
        return p;
    }
    // A unit hung on `holder` whose focus point lies on it.
    int32_t Hung(int32_t holder, float x, float y, int32_t group = 0) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.X = x, u.Y = y, u.FocusX = x, u.FocusY = y;
        u.HolderNumber = static_cast<int16_t>(holder);
        // A starting angle that none of the re-aimed units ends up with, so a unit still at 45 has
        // not been turned.
        u.Orientation = 45;
        u.Type = VariantValue(1);
        return Add(Instruments, u);
    }
    // The move tool's pick: on the outline (+p) or at the symbol place (-p).
    void Pick(int32_t signedIndex) {
        // The sign of CurrentLightingPosition says where the position was picked, but the anchor
        // is its own point in both cases. The table must be indexed with the absolute value.
        PickedKind = kPickedPosition;
        CurrentLightingPosition = signedIndex;
        const LightingPosition& p = LightingPositions(std::abs(signedIndex));
        AnchorX = p.X, AnchorY = p.Y;
        ToolStep = 3;
    }
};

// On the same drawing, an outline pick shifts by (300, 400) less (100, 100), that is (200, 300),
// so the label goes from (150, 80) to (350, 380). On another drawing a symbol pick measures from
// the symbol place (100, 200), giving (200, 200), so the position lands on (300, 300) and its
// label on (350, 280). In both symbol cases the hung unit keeps its place and page.
TEST_F(PutDownPositionTest, PointsMoveByWherePickedAndCarryTheHungUnits) {
    struct Case {
        const char* name;
        bool atSymbol;
        int16_t drawing;  // current drawing at the put-down
        float x, y, labelX, labelY, symbolX, symbolY;
        float unitX;  // the hung unit, from 110
    };
    const Case cases[] = {
        // Outline: the label keeps its offset, the symbol place stays.
        {"outline", false, 1, 300, 400, 350, 380, 100, 200, 310},
        // Symbol place: only it moves, the units stay.
        {"symbol place", true, 1, 100, 100, 150, 80, 300, 400, 110},
        // Changed drawings between the clicks: all three points move together.
        {"outline, other drawing", false, 2, 300, 400, 350, 380, 300, 500, 310},
        {"symbol place, other drawing", true, 2, 300, 300, 350, 280, 300, 400, 110},
    };
    threeD = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentDrawing = 1;
        const int32_t p = Boom();
        const int32_t u = Hung(p, 110, 100);
        LightingPosition expected = LightingPositions(p);
        expected.X = c.x, expected.Y = c.y;
        expected.LabelX = c.labelX, expected.LabelY = c.labelY;
        expected.SymbolX = c.symbolX, expected.SymbolY = c.symbolY;
        expected.Page = c.drawing;
        recorded3D.calls.clear();
        Pick(c.atSymbol ? -p : p);
        // The drawing is changed between pick and put-down, as when the user switches drawings in
        // the middle of a move.
        CurrentDrawing = c.drawing;
        PutDownPosition(0, 300, 400);
        EXPECT_RECORD_EQ(LightingPositions(p), expected, kLightingPositionKeys);
        EXPECT_EQ(Instruments(u).X, c.unitX);
        EXPECT_EQ(Instruments(u).FocusX, c.unitX);
        EXPECT_EQ(Instruments(u).Page, c.atSymbol ? 1 : c.drawing);
        // The 3D node is rebuilt also when only the symbol place moved.
        EXPECT_EQ(recorded3D.calls.at(0), "Refresh3DPosition " + std::to_string(p));
        // Counted, not just searched for, so a unit whose beam was refreshed twice would fail as
        // well.
        const bool unitRefreshed = std::count(recorded3D.calls.begin(), recorded3D.calls.end(),
                                              "Refresh3DFixtureBeam " + std::to_string(u)) == 1;
        EXPECT_EQ(unitRefreshed, !c.atSymbol);
        EXPECT_EQ(CurrentLightingPosition, c.atSymbol ? -p : p);  // kept for the next pick
        ExpectMoveToolReady();
        EXPECT_EQ(plan.MousePointer(), 2);
    }
}

// The pipe moves by 100 along X, and what happens to a unit's focus depends on where it was. A
// focus on the unit goes along, (0, 0) counts as no focus and is replaced by the unit's new place,
// and any other focus stays while the unit turns towards it. A focus with just X at 0 is a real
// one, which is why (0, -150) is kept.
TEST_F(PutDownPositionTest, HungUnitsKeepOrCarryTheirFocusPoints) {
    const int32_t p = AddPosition(kRigPipe, 0, 0);
    const int32_t other = AddPosition(kRigPipe, 0, 500);
    // Type 2 is made a moving fixture, which keeps its angle of 45 although its focus stays
    // behind; type 1 units are turned.
    FixtureTypes(2).Type = "Moving Head";
    struct Case {
        const char* name;
        float x, focusX, focusY;  // at y 0
        int32_t type = 1;
        int16_t flag = 0;
        int32_t holder = 0;  // 0: the moved pipe
        int16_t page = 1;
        float endX, endFocusX, endFocusY;
        int16_t angle;
    };
    const Case cases[] = {
        {"focus on the unit follows", 10, 10, 0, 1, 0, 0, 1, 110, 110, 0, 45},
        {"no focus point gets one on the unit", 20, 0, 0, 1, 0, 0, 1, 120, 120, 0, 45},
        {"own focus stays, unit faces it", 30, 130, 100, 1, 0, 0, 1, 130, 130, 100, 180},
        {"own focus with the unit's X stays", 40, 40, -100, 1, 0, 0, 1, 140, 40, -100, 315},
        {"own focus with X 0 stays", 50, 0, -150, 1, 0, 0, 1, 150, 0, -150, 315},
        {"moving fixture keeps its angle", 60, 60, 100, 2, 0, 0, 1, 160, 60, 100, 45},
        {"deleted unit stays", 70, 70, 0, 1, -1, 0, 1, 70, 70, 0, 45},
        {"unit of another position stays", 80, 80, 0, 1, 0, other, 1, 80, 80, 0, 45},
        {"unit of another drawing comes along", 90, 90, 0, 1, 0, 0, 2, 190, 190, 0, 45},
    };
    // All the units are hung before the one put-down, so the cases also show that a unit which is
    // skipped does not stop the ones after it.
    std::vector<int32_t> units;
    for (const Case& c : cases) {
        const int32_t u = Hung(c.holder == 0 ? p : c.holder, c.x, 0);
        Instruments(u).FocusX = c.focusX, Instruments(u).FocusY = c.focusY;
        Instruments(u).Type = VariantValue(c.type);
        Instruments(u).Flag = c.flag;
        Instruments(u).Page = c.page;
        units.push_back(u);
    }
    Pick(p);
    PutDownPosition(0, 100, 0);
    for (size_t k = 0; k < units.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        const Instrument& u = Instruments(units[k]);
        EXPECT_EQ(u.X, c.endX);
        EXPECT_EQ(u.Y, 0.0f);
        EXPECT_EQ(u.FocusX, c.endFocusX);
        EXPECT_EQ(u.FocusY, c.endFocusY);
        EXPECT_EQ(u.Orientation, c.angle);
        // Units that moved take the page of the current drawing, so the one from page 2 ends on
        // page 1. A deleted unit or one on another holder keeps the page it had.
        EXPECT_EQ(u.Page, c.flag == 0 && c.holder == 0 ? 1 : c.page);
    }
}

// Node 1 lies 0.04 beside the unit and still counts as on it. It lands at exactly (110, 30), the
// unit's new place, while its height of 120 stays. Node 2 is on no unit and must not move.
TEST_F(PutDownPositionTest, CablePointsOnAHungUnitFollowItAndKeepTheirHeight) {
    const int32_t p = AddPosition(kRigPipe, 0, 0);
    Hung(p, 10, 0);
    Cable cable = Item<Cable>();
    cable.Nodes(1).Flag = -1, cable.Nodes(1).X = 10.04f, cable.Nodes(1).Z = 120;
    cable.Nodes(2).Flag = -1, cable.Nodes(2).X = 200, cable.Nodes(2).Y = 50;
    const int32_t c = Add(Cables, cable);
    ui.AnswerMessageBox(vbOK);  // the cable has no stock type to take its length from
    Pick(p);
    PutDownPosition(0, 100, 30);
    EXPECT_EQ(Cables(c).Nodes(1).X, 110.0f);
    EXPECT_EQ(Cables(c).Nodes(1).Y, 30.0f);
    EXPECT_EQ(Cables(c).Nodes(1).Z, 120.0f);
    EXPECT_EQ(Cables(c).Nodes(2).X, 200.0f);
}

// A move by nothing leaves the position's record as it was but may not be skipped altogether: the
// unit without a focus still gets (10, 0), its own place.
TEST_F(PutDownPositionTest, ClickOnItsOwnPointGivesUnitsWithoutFocusAFocusOnThemselves) {
    const int32_t p = AddPosition(kRigPipe, 0, 0);
    const int32_t u = Hung(p, 10, 0);
    Instruments(u).FocusX = 0, Instruments(u).FocusY = 0;
    const LightingPosition before = LightingPositions(p);
    Pick(p);
    PutDownPosition(0, 0, 0);
    EXPECT_RECORD_EQ(LightingPositions(p), before, kLightingPositionKeys);
    EXPECT_EQ(Instruments(u).FocusX, 10.0f);
    EXPECT_EQ(Instruments(u).FocusY, 0.0f);
}

// The offset is (500, 400) less (100, 100), that is (400, 300), so the text goes from X 0 to 400
// and the unit from 104 to 504. A symbol pick moves the whole boom here, whereas without a group
// on the same drawing it would move the symbol place alone. With Ctrl alone the boom and its unit
// move, but the symbol place and the text stay.
TEST_F(PutDownPositionTest, GroupMovesByEachAnswerFromThePositionsOwnPoint) {
    // Too large for 16 bits, so the test would notice a group number that was cut short.
    constexpr int32_t kGroup = 90000;
    struct Case {
        const char* name;
        int16_t shift;
        int answer;  // 0: no question expected
        bool atSymbol;
        bool groupMoves, positionMoves;
    };
    const Case cases[] = {
        {"no keys, Yes", 0, vbYes, false, true, true},
        {"no keys, No", 0, vbNo, false, false, false},
        {"symbol place, Yes: offset from the position's point", 0, vbYes, true, true, true},
        {"Ctrl and Shift, Yes", 3, vbYes, false, true, true},
        {"Ctrl alone", 2, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one group number, so items left from the case before would be moved with
        // this one's group.
        LightingPositions.ReDim(0, 0);
        Instruments.ReDim(0, 0);
        TextItems.ReDim(0, 0);
        const int32_t p = Boom(kGroup);
        const int32_t u = Hung(p, 104, 100);  // within the boom's reach after the move too
        const int32_t t = Add(TextItems, Item<TextItem>(1, 1, kGroup));
        groupRedraws.clear();
        if (c.answer != 0) ui.AnswerMessageBox(static_cast<VbMsgBoxResult>(c.answer));
        const size_t asked = ui.Prompts().size();
        Pick(c.atSymbol ? -p : p);
        PutDownPosition(c.shift, 500, 400);
        EXPECT_EQ(ui.Prompts().size(), asked + (c.answer != 0 ? 1 : 0));
        // The group's offset is measured from the position's own point (100, 100).
        EXPECT_EQ(LightingPositions(p).X, c.positionMoves ? 500.0f : 100.0f);
        EXPECT_EQ(LightingPositions(p).SymbolX, c.groupMoves ? 500.0f : 100.0f);
        EXPECT_EQ(TextItems(t).X, c.groupMoves ? 400.0f : 0.0f);
        EXPECT_EQ(Instruments(u).X, c.positionMoves ? 504.0f : 104.0f);
        // The hung unit joins the group only for a group move that happened.
        EXPECT_EQ(Instruments(u).Group, c.groupMoves ? kGroup : 0);
        ExpectGroupRedrawsAfterPutDown(kGroup, c.answer, c.shift);
        ExpectMoveToolReady();
    }
}

// Both the position's 3D refresh and the group redraw throw, yet the stored places must be
// complete, the two units must get their own refreshes and the tool must be ready for the next
// pick. An error in one drawing step may thus not end the put-down.
TEST_F(PutDownPositionTest, FailingStepIsSkippedAndTheMoveIsFinished) {
    const int32_t p = AddPosition(kRigPipe, 0, 0, 0, 3);
    const int32_t a = Hung(p, 10, 0);
    const int32_t b = Hung(p, 20, 0);
    threeD = true;
    std::vector<std::string> calls;
    // The hook holds a reference to the local list of calls, so it has to be replaced by the
    // previous one before this test returns.
    auto previous = SetNode3DHook([&](const Node3DCall& c) {
        if (c.routine == "Refresh3DPosition") throw VbError(5, "Invalid procedure call");
        calls.push_back(std::string(c.routine) + " " + std::to_string(c.index));
    });
    PlanRedrawHooks failing;
    failing.RedrawGroup = [](int32_t, int16_t) { throw VbError(9, "Subscript out of range"); };
    const PlanRedrawHooks before = SetPlanRedrawHooks(failing);
    Pick(p);
    // Ctrl alone moves the grouped pipe without a question and still asks for the group to be
    // redrawn, which is how the second failing hook is reached.
    PutDownPosition(2, 100, 0);
    SetPlanRedrawHooks(before);
    SetNode3DHook(previous);
    EXPECT_EQ(LightingPositions(p).X, 100.0f);
    EXPECT_EQ(Instruments(a).X, 110.0f);
    EXPECT_EQ(Instruments(b).X, 120.0f);
    const std::vector<std::string> expected = {"Refresh3DFixtureBeam " + std::to_string(a),
                                               "Refresh3DFixtureBeam " + std::to_string(b)};
    EXPECT_EQ(calls, expected);
    ExpectMoveToolReady();
}

// The click is stored as it is, because a position's label is a place on the plan. The boom has a
// group and a hung unit and 3D is on, yet a label move must cause neither a group redraw nor a 3D
// call and must leave the unit as it was.
TEST_F(PutDownPositionTest, LabelGoesToTheClickAndNothingElseChanges) {
    const int32_t p = Boom(5);
    const int32_t u = Hung(p, 110, 100);
    const Instrument unit = Instruments(u);
    LightingPosition expected = LightingPositions(p);
    expected.LabelX = 40, expected.LabelY = -30;
    threeD = true;
    Layers(1).Color = 0x00AA00;
    PickedKind = kPickedPositionLabel;
    CurrentLightingPosition = p;
    AnchorX = 150, AnchorY = 80;
    ToolStep = 3;
    PutDownPositionLabel(40, -30);
    EXPECT_RECORD_EQ(LightingPositions(p), expected, kLightingPositionKeys);
    EXPECT_RECORD_EQ(Instruments(u), unit, kInstrumentKeys);
    EXPECT_TRUE(groupRedraws.empty());
    EXPECT_TRUE(recorded3D.calls.empty());
    EXPECT_EQ(plan.ForeColor(), Layers(1).Color);  // drawn again in its layer's colour
    ExpectMoveToolReady();
    EXPECT_EQ(plan.MousePointer(), 2);
}

}  // namespace
