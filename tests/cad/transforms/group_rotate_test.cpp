// Turning the selection group about the picked item: the turn of every kind, the picked item
// taking the pointer's bearing, angles kept in 0 to 359, line items of every kind, arcs, hung
// instruments, cables held in part, and a failed turn undone whole.
#include "cad/transforms/group_rotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/placing_testing.h"
#include "model/editingstate.h"
#include "model/linepoints.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Turns a group with RotateSelection and checks the records in the global plot tables. The call
// takes the group, the kind of the picked item (1 instrument, 2 lighting position, 4 line item),
// the pivot and the pointer; the picked item itself comes from CurrentInstrument,
// CurrentLightingPosition or CurrentLineItem, which must be set first. Bearings run clockwise on a
// plan whose Y grows downwards: 0 is towards -Y, 90 towards +X, 180 towards +Y. The turn R is the
// pointer's bearing less the picked item's own angle, and it applies to the whole group.
constexpr int32_t kTurnedGroup = 12;

class GroupRotateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        // The hooks capture this fixture, so TearDown must put the previous ones back before the
        // fixture is gone; a later redraw would otherwise write into a dead object.
        PlanRedrawHooks hooks;
        hooks.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.push_back({g, h}); };
        hooks.RedrawPlot = [this](int16_t, int16_t, int16_t, int16_t) { ++plotRedraws; };
        previous_ = SetPlanRedrawHooks(hooks);
    }
    void TearDown() override { SetPlanRedrawHooks(previous_); }
    // The focus point starts on the unit itself. A test that wants the unit aimed at something
    // moves the focus afterwards.
    int32_t Unit(float x, float y, int16_t orientation, int32_t group = kTurnedGroup) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.X = x, u.Y = y, u.FocusX = x, u.FocusY = y, u.Orientation = orientation;
        u.Type = VariantValue(1);
        return Add(Instruments, u);
    }
    // Rotates with the answer Yes.
    void Rotate(int16_t kind, float px, float py, float qx, float qy) {
        // Each turn gets its own scripted dialog holding a single Yes, for the confirmation.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        RotateSelection(kTurnedGroup, kind, px, py, qx, qy);
    }
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;
    int plotRedraws = 0;

  private:
    PlanRedrawHooks previous_;
};

TEST_F(GroupRotateTest, NoChangesNothingAndRedrawsTheGroupInItsOwnColours) {
    const int32_t u = Unit(0, -10, 0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    CurrentInstrument = u;
    RotateSelection(kTurnedGroup, 1, 0, 0, 10, 0);
    EXPECT_EQ(ui.Prompts().at(0).text,
              "Are you sure you want to ROTATE the selected group of items?");
    EXPECT_EQ(Instruments(u).Orientation, 0);
    ASSERT_EQ(groupRedraws.size(), 1u);
    // The 0 asks for the group without its highlight, where a refused move asks for -1.
    EXPECT_EQ(groupRedraws[0].second, 0);
}

TEST_F(GroupRotateTest, PickedUnitTakesTheBearingAndTheRestTurnsByTheDifference) {
    const int32_t picked = Unit(0, 0, 0);
    // With R = 90 - 0 = 90 a point (x, y) about the origin goes to (-y, x), so the unit at (0,
    // -10) lands on (10, 0) and its focus point (0, -20) on (20, 0).
    const int32_t north = Unit(0, -10, 350);
    Instruments(north).FocusX = 0;  // focused 20 north of the pivot
    Instruments(north).FocusY = -20;
    // In group 0, so it must keep its angle of 5 although it lies just as close to the pivot.
    const int32_t outside = Unit(0, 10, 5, 0);
    CurrentInstrument = picked;
    Rotate(1, 0, 0, 10, 0);  // the pointer lies at bearing 90 from the pivot
    EXPECT_EQ(Instruments(picked).Orientation, 90);
    EXPECT_EQ(Instruments(picked).X, 0.0f);
    EXPECT_NEAR(Instruments(north).X, 10.0f, 1e-4);
    EXPECT_NEAR(Instruments(north).Y, 0.0f, 1e-4);
    EXPECT_NEAR(Instruments(north).FocusX, 20.0f, 1e-4);  // the focus point turns with it
    // 350 + 90 ends in 0..359; the unit is then aimed at its focus point (due +x: 90).
    EXPECT_EQ(Instruments(north).Orientation, 90);
    EXPECT_EQ(Instruments(outside).Orientation, 5);
}

TEST_F(GroupRotateTest, EveryAngleStaysWithin0To359) {
    GripItem grip = Item<GripItem>(1, 1, kTurnedGroup);
    grip.Rotation = 350;
    const int32_t g = Add(GripItems, grip);
    Distro distro = Item<Distro>(1, 1, kTurnedGroup);
    distro.Orientation = 300;
    const int32_t d = Add(Distros, distro);
    Ruler ruler = Item<Ruler>(1, 1, kTurnedGroup);
    ruler.Rotation = 280;
    const int32_t r = Add(Rulers, ruler);
    TextItem text = Item<TextItem>(1, 1, kTurnedGroup);
    text.Rotation = 10;
    const int32_t t = Add(TextItems, text);
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 270, kTurnedGroup);
    // The pipe stands at 270, so pointing it to bearing 0 gives R = -270. Large negative turns are
    // what could push the small angles below 0.
    CurrentLightingPosition = pipe;
    Rotate(2, 0, 0, 0, -10);  // bearing 0: every member turns by -270
    EXPECT_EQ(LightingPositions(pipe).Orientation, 0);
    EXPECT_EQ(GripItems(g).Rotation, 80);   // 350 - 270
    EXPECT_EQ(Distros(d).Orientation, 30);  // 300 - 270
    EXPECT_EQ(Rulers(r).Rotation, 10);
    EXPECT_EQ(TextItems(t).Rotation, 100);  // 10 - 270 + 360
    // Seven turns, to bearing 135 and 270 in turn: the group swings by +135 and -135 (+225).
    for (int turn = 0; turn < 7; ++turn) {
        // The pick is set afresh for each turn, so the loop does not depend on what the previous
        // turn left in it.
        CurrentLightingPosition = pipe;
        if (turn % 2 == 0)
            Rotate(2, 0, 0, 10, 10);
        else
            Rotate(2, 0, 0, -10, 0);
        // Checked after every turn, as an angle out of range in between could be back inside it by
        // the end.
        EXPECT_GE(GripItems(g).Rotation, 0);
        EXPECT_LT(GripItems(g).Rotation, 360);
        EXPECT_GE(TextItems(t).Rotation, 0);
        EXPECT_LT(TextItems(t).Rotation, 360);
    }
    // Four turns of +135 and three of -135 leave +135: the grip item ends at 80 + 135 = 215 and
    // the text at 100 + 135 = 235.
    EXPECT_EQ(GripItems(g).Rotation, 215);
    EXPECT_EQ(TextItems(t).Rotation, 235);
    EXPECT_EQ(LightingPositions(pipe).Orientation, 135);
}

TEST_F(GroupRotateTest, PositionsTurnTheirLabelAndLadderPointsAndCarryTheirUnits) {
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 0, kTurnedGroup);
    // The label starts at (0, -20) and must be turned about the pivot like the position's own
    // point, ending at (20, 0).
    LightingPositions(pipe).LabelX = 0;
    LightingPositions(pipe).LabelY = -20;
    const int32_t ladder = AddPosition(kRigLadder, 0, -50, 0, kTurnedGroup);
    // The ladder's symbol point is a second point to turn: (0, -100) goes to (100, 0) while the
    // ladder itself goes from (0, -50) to (50, 0).
    LightingPositions(ladder).SymbolX = 0;
    LightingPositions(ladder).SymbolY = -100;
    const int32_t hung = Unit(0, -50, 0, 0);  // hung on the ladder, in no group itself
    Instruments(hung).HolderNumber = static_cast<int16_t>(ladder);
    const int32_t stray = Unit(0, -60, 0);  // in the group but hung on a position outside it
    const int32_t outsidePipe = AddPosition(kRigPipe, 300, 300);
    Instruments(stray).HolderNumber = static_cast<int16_t>(outsidePipe);
    CurrentLightingPosition = pipe;
    Rotate(2, 0, 0, 10, 0);  // R = 90
    EXPECT_NEAR(LightingPositions(pipe).LabelX, 20.0f, 1e-4);
    EXPECT_NEAR(LightingPositions(ladder).X, 50.0f, 1e-4);
    EXPECT_NEAR(LightingPositions(ladder).SymbolX, 100.0f, 1e-4);
    EXPECT_NEAR(LightingPositions(ladder).SymbolY, 0.0f, 1e-4);
    EXPECT_EQ(LightingPositions(ladder).Orientation, 90);
    // For a hung unit the holder decides and not the unit's own group: this one is ungrouped but
    // goes with its ladder.
    EXPECT_NEAR(Instruments(hung).X, 50.0f, 1e-4);
    // The reverse case: a group member stays, because the position it hangs on is not turning.
    EXPECT_EQ(Instruments(stray).X, 0.0f);
}

// Gives a line item of the turned group with its two ends set. Kinds that need more, such as an
// arc's centre, radius and angles, have it filled in by the caller.
LineItem GroupedLine(int16_t type, float x1, float y1, float x2, float y2) {
    LineItem l = Item<LineItem>(1, 1, kTurnedGroup);
    l.Type = type;
    l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
    return l;
}

TEST_F(GroupRotateTest, LineItemsTurnByTheirKind) {
    const int32_t picked =
        Add(LineItems, GroupedLine(kShapeLine, 10, 0, -10, 0));      // bearing 90 as picked
    // Only the centre turns, from (100, 0) to (0, 100), and the corners shift with it, so the
    // first corner is (-10, 90). Turning that corner itself would give (10, 90). The tilt is kept
    // apart, in Orientation.
    LineItem rect = GroupedLine(kShapeRectangle, 90, -10, 110, 10);  // centre (100, 0)
    rect.Orientation = 350;
    const int32_t r = Add(LineItems, rect);
    LineItem ellipse = GroupedLine(kShapeEllipse, 0, -30, 0, 0.5f);
    const int32_t e = Add(LineItems, ellipse);
    LineItem image = GroupedLine(kShapePicture, 5, 5, 6, 6);
    // The label is put away from the corners so that its turn, from (0, -40) to (40, 0), can be
    // told from theirs, which must not happen.
    image.LabelX = 0, image.LabelY = -40;
    const int32_t im = Add(LineItems, image);
    LineItem poly = GroupedLine(kShapePolyline, 0, -10, 0, -20);
    poly.lineID = "poly";
    const int32_t p = Add(LineItems, poly);
    // The points live in their own table and belong to the line item by lineID, with idx giving
    // their order. They match the item's two ends, (0, -10) and (0, -20).
    for (int k = 1; k <= 2; ++k) {
        PolylinePoint pt;
        pt.Flag = -1;
        pt.lineID = "poly";
        pt.idx = k;
        pt.Y = static_cast<float>(-10 * k);
        Add(PolylinePoints, pt);
    }
    CurrentLineItem = picked;  // picked at its first end: the reference runs from the second
    Rotate(4, 0, 0, 0, 10);    // bearing 180: R = 180 - 90 = 90
    EXPECT_NEAR(LineItems(picked).X1, 0.0f, 1e-4);  // the picked end follows the pointer
    EXPECT_NEAR(LineItems(picked).Y1, 10.0f, 1e-4);
    EXPECT_NEAR(LineItems(r).X1, -10.0f, 1e-4);  // the centre goes to (0, 100), corners along
    EXPECT_NEAR(LineItems(r).Y1, 90.0f, 1e-4);
    EXPECT_NEAR(LineItems(r).X2 - LineItems(r).X1, 20.0f, 1e-4);
    EXPECT_EQ(LineItems(r).Orientation, 80);  // 350 + 90
    EXPECT_NEAR(LineItems(e).X1, 30.0f, 1e-4);
    EXPECT_EQ(LineItems(e).Orientation, 90);
    EXPECT_EQ(LineItems(im).X1, 5.0f);  // no turning rule: only its label turns
    EXPECT_NEAR(LineItems(im).LabelX, 40.0f, 1e-4);
    const VbArray<PolylinePoint> pts = GetLinePolyPoints("poly");
    EXPECT_NEAR(pts(2).X, 20.0f, 1e-4);
    EXPECT_NEAR(pts(2).Y, 0.0f, 1e-4);
    // The item's own second end must agree with the last stored point, so both are expected at
    // (20, 0).
    EXPECT_NEAR(LineItems(p).X2, 20.0f, 1e-4);
}

TEST_F(GroupRotateTest, ArcTurnsWithThePointerAndKeepsItsEndsOnItsCircle) {
    const double pi = 3.14159265358979;
    LineItem arc = GroupedLine(kShapeArc, 0, 0, 0, 0);
    arc.CenterX = 0, arc.CenterY = 0, arc.Radius = 10;
    // Arc angles are in radians and run against the clock, opposite to the bearings. R = 180 - 90
    // = 90 therefore takes pi/2 off each: the start goes from 0 to -pi/2, stored as 3 pi/2, and
    // the end from pi/2 to 0.
    arc.AngleStart = 0;  // its start point lies due +x: bearing 90
    arc.AngleEnd = static_cast<float>(pi / 2);
    const int32_t a = Add(LineItems, arc);
    // Its stored ends are both (0, 0), which is 100 from the centre and off its circle of radius
    // 5. Turning them would leave them off it; they have to be worked out from the new centre, the
    // radius and the angles.
    LineItem other = GroupedLine(kShapeArc, 0, 0, 0, 0);
    other.CenterX = 100, other.CenterY = 0, other.Radius = 5;
    other.AngleStart = static_cast<float>(3 * pi / 2);
    other.AngleEnd = static_cast<float>(1.9 * pi);
    const int32_t o = Add(LineItems, other);
    CurrentLineItem = a;
    Rotate(4, 0, 0, 0, 10);  // bearing 180: the start follows to due +y, a quarter turn clockwise
    const LineItem& turned = LineItems(a);
    EXPECT_NEAR(turned.AngleStart, 3 * pi / 2, 1e-5);
    EXPECT_NEAR(turned.AngleEnd, 0.0, 1e-5);
    // The second stored end holds the arc's start point, so X2 and Y2 are compared with the
    // pointer's bearing.
    EXPECT_NEAR(turned.X2, 0.0f, 1e-4);  // the start point, at bearing 180
    EXPECT_NEAR(turned.Y2, 10.0f, 1e-4);
    const LineItem& moved = LineItems(o);
    EXPECT_NEAR(moved.CenterX, 0.0f, 1e-3);
    EXPECT_NEAR(moved.CenterY, 100.0f, 1e-3);
    // The start angle must stay within one circle, from 0 up to 2 pi.
    EXPECT_GE(moved.AngleStart, 0.0f);
    EXPECT_LT(moved.AngleStart, 6.2832f);
    EXPECT_NEAR(std::hypot(moved.X1 - moved.CenterX, moved.Y1 - moved.CenterY), 5.0, 1e-4);
    EXPECT_NEAR(std::hypot(moved.X2 - moved.CenterX, moved.Y2 - moved.CenterY), 5.0, 1e-4);
}

TEST_F(GroupRotateTest, CableBendsAtItsPointsOfTheGroup) {
    Cable cable = Item<Cable>();
    for (int k = 1; k <= 3; ++k) {
        cable.Nodes(k).Flag = -1;
        cable.Nodes(k).Y = static_cast<float>(-10 * k);
        // Point 1 stays out of the group, so the cable bends between it and point 2 and is not
        // turned as a whole.
        cable.Nodes(k).Group = k == 1 ? 0 : static_cast<int16_t>(kTurnedGroup);
    }
    // The label sits at point 1 and stays because that point does.
    cable.LabelY = -10;
    const int32_t c = Add(Cables, cable);
    const int32_t picked = Unit(0, 0, 0);
    CurrentInstrument = picked;
    Rotate(1, 0, 0, 10, 0);
    EXPECT_EQ(Cables(c).Nodes(1).Y, -10.0f);
    EXPECT_EQ(Cables(c).LabelY, -10.0f);
    // Points 2 and 3 turn by 90 from (0, -20) and (0, -30) to (20, 0) and (30, 0).
    EXPECT_NEAR(Cables(c).Nodes(2).X, 20.0f, 1e-4);
    EXPECT_NEAR(Cables(c).Nodes(3).X, 30.0f, 1e-4);
}

TEST_F(GroupRotateTest, FailedTurnPutsTheGroupBackAsItWas) {
    Ruler ruler = Item<Ruler>(1, 1, kTurnedGroup);
    ruler.X = 0, ruler.Y = -10, ruler.Rotation = 0;
    const int32_t r = Add(Rulers, ruler);
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 0, kTurnedGroup);
    // The 3D view has to count as shown, or the refresh that is made to fail below would not be
    // asked for.
    auto shown = SetDisplayViewCheckedHook([](int index) { return int16_t(index == 3 ? -1 : 0); });
    // The 3D view fails when asked for the lighting position, after the rulers were turned.
    auto previous = SetNode3DHook([](const Node3DCall& call) {
        // Only this one routine fails, so the turn breaks off part of the way through the group.
        if (call.routine == "Refresh3DPosition") throw VbError(5, "Invalid procedure call");
    });
    CurrentLightingPosition = pipe;
    Rotate(2, 0, 0, 10, 0);
    // RotateSelection must handle the error itself: if it came out of Rotate, these two lines
    // would be skipped and the failing hook would stay in place for other tests.
    SetNode3DHook(previous);
    SetDisplayViewCheckedHook(shown);
    // A completed turn would have put the ruler at (10, 0) with a rotation of 90, so the old
    // values show that records already turned are restored too.
    EXPECT_EQ(Rulers(r).X, 0.0f);
    EXPECT_EQ(Rulers(r).Y, -10.0f);
    EXPECT_EQ(Rulers(r).Rotation, 0);
    EXPECT_EQ(LightingPositions(pipe).Orientation, 0);
    // The undo ends in one redraw of the whole plot.
    EXPECT_EQ(plotRedraws, 1);
}

TEST(WrapDegreesTest, BringsAnyTurnIntoOneCircle) {
    // Each pair is a turn and its angle in 0 to 359. The last ones need several circles: 1085 - 3
    // * 360 = 5 and -725 + 3 * 360 = 355, where the % operator alone would leave -5.
    const std::vector<std::pair<int32_t, int16_t>> cases = {
        {0, 0}, {359, 359}, {360, 0}, {370, 10}, {-10, 350}, {-360, 0}, {1085, 5}, {-725, 355}};
    for (const auto& [in, out] : cases) EXPECT_EQ(WrapDegrees(in), out) << in;
}

}  // namespace
