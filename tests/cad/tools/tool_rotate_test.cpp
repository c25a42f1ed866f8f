// The Rotate tool: what its first click picks and where it puts the pivot, the angle its second
// click gives every kind of item, straight lines, arcs and polylines turned about their pivot,
// lighting positions carrying their instruments and cable points, groups and Ctrl, angles kept
// within 0 to 359, a failed turn undone, and the redraw of the shown views.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/vberror.h"
#include "cad/edittool_fixture.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/placing_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/transforms/rotate_apply.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/linepoints.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Fixture for the Rotate tool. It holds what the redraw hooks report and which views count as
// shown, and it offers two ways in: a test can click through RotateToolFirstClick, or set the
// state of a finished pick with Picked and go straight to ApplyRotateTool.
class RotateToolTest : public EditToolTest {
  protected:
    // Several table-driven tests call this again at the top of each row, so a row starts with the
    // tool at its first step whatever the row before it left.
    void Fresh() override {
        placetest::SetUp();
        EditTool = 8;
        ToolStep = 0;
    }
    int16_t ViewShown(int index) override { return views[index]; }
    void AddRedrawHooks(PlanRedrawHooks& redraws) override {
        // Captures the fixture itself, so each group redraw the tool asks for is kept in order as
        // a pair of the hook's two arguments.
        redraws.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.push_back({g, h}); };
    }
    // The id is built from the index the line is about to get: with an upper bound of 1 the next
    // line is "L2". Polyline points are stored and looked up under this id, so two lines must not
    // share one.
    int32_t AddLine(int16_t type, float x1, float y1, float x2, float y2, int32_t group = 0) {
        LineItem l = Item<LineItem>(1, 1, group);
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        l.Thickness = 1;
        l.lineID = "L" + std::to_string(LineItems.UBound() + 1);
        return Add(LineItems, l);
    }
    // The unit hangs on no position that the test has made until the test writes its HolderNumber.
    // A test of carried units has to do that itself before the turn.
    int32_t AddUnit(float x, float y, int16_t orientation = 0, int32_t group = 0) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.X = x, u.Y = y, u.Orientation = orientation;
        u.Type = VariantValue(1);
        return Add(Instruments, u);
    }
    // The state the pick leaves: the kind, the pivot and the current item of the kind.
    void Picked(int16_t kind, float px, float py) {
        // The caller sets the current item of the kind separately. ToolStep becomes -1, not the 3
        // a first click leaves, so a test can see the turn bring it back to 0. A finished turn
        // ends the pick, so this has to be called again before every further turn.
        PickedKind = kind;
        AnchorX = px, AnchorY = py;
        ToolStep = -1;
    }

    std::vector<std::pair<int32_t, int16_t>> groupRedraws;
    // One entry per view, -1 for shown and 0 for hidden. The plan, at index 0, is shown by
    // default; tests that expect 3D node calls set index 3.
    int16_t views[4] = {-1, 0, 0, 0};
};

// ---- The angle -------------------------------------------------------------------------------

TEST(RotatePointerAngle, ClockwiseFromUpInWholeDegreesWithin0To359) {
    // On the plan y grows downward, so (0, -10) is straight up and gives 0, while (10, 0) lies to
    // the right and gives 90. A pointer exactly on the pivot has no direction and gives 0.
    struct {
        float x, y;
        int16_t angle;
    } const cases[] = {
        {0, -10, 0},   {10, 0, 90},     {0, 10, 180},      {-10, 0, 270}, {0, 0, 0},
        {10, -10, 45}, {-10, -10, 315}, {-0.001f, -10, 0},  // 359.99 rounds to 360: 0
        {10, 10, 135},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotatePointerAngle(0, 0, c.x, c.y), c.angle) << c.x << ", " << c.y;
}

// ---- The pick ----------------------------------------------------------------------------------

TEST_F(RotateToolTest, ALineItemIsPickedAboutItsOwnPivotWithThePromptOfItsKind) {
    // Click and pivot are kept apart because the pivot comes from the item's geometry and not from
    // where it was hit.
    struct Case {
        const char* name;
        int16_t type;
        float x1, y1, x2, y2;
        float clickX, clickY;
        float pivotX, pivotY;
        const char* prompt;
    };
    // The reversed rectangle is hit on its edge at (20, 0), but its pivot is the mean of its
    // corners: (40 + 0) / 2 = 20 and (20 + 0) / 2 = 10. The ellipse turns about its centre, stored
    // in X1 and Y1, and the polyline about its first point, (0, 0), although it is clicked at (25,
    // 0).
    const Case cases[] = {
        {"line", kShapeLine, 0, 0, 40, 20, 20, 10, 20, 10, "Select new Rotation Angle"},
        {"rectangle, corners reversed", kShapeRectangle, 40, 20, 0, 0, 20, 0, 20, 10,
         "Select new Rotation Angle"},
        {"rectangle on one x", kShapeRectangle, 30, 0, 30, 40, 30, 20, 30, 20,
         "Select new Rotation Angle"},
        {"ellipse", kShapeEllipse, 0, 0, 0, 0, 20, 0, 0, 0, "Select angle to rotate Rectangle"},
        {"polyline", kShapePolyline, 0, 0, 50, 0, 25, 0, 0, 0, "Select new Rotation Angle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ToolStep = 0;
        const int32_t i = AddLine(c.type, c.x1, c.y1, c.x2, c.y2, 4);
        // With the centre at (0, 0), a radius of 20 takes the ellipse's outline through (20, 0),
        // which is where its row clicks.
        LineItems(i).Radius = 20, LineItems(i).Aspect = 1;
        if (c.type == kShapePolyline) {
            // A polyline's points live in their own store under the line's id, so the ends in the
            // record are not enough and both points are added here.
            AddPlotPolyPoint(LineItems(i).lineID, 1, c.x1, c.y1, 0);
            AddPlotPolyPoint(LineItems(i).lineID, 2, c.x2, c.y2, 0);
        }
        // AddLine gives every line a thickness of 1. A different value lets the pen width check
        // below show that the width was taken from the item.
        LineItems(i).Thickness = 3;
        RotateToolFirstClick(0, c.clickX, c.clickY);
        EXPECT_EQ(ToolStep, 3);
        EXPECT_EQ(PickedKind, kPickedLine);
        // The sign of CurrentLineItem tells which end of a straight line was picked, plus for the
        // first and minus for the second, so the index is compared without it.
        EXPECT_EQ(std::abs(CurrentLineItem), i);
        EXPECT_FLOAT_EQ(AnchorX, c.pivotX);
        EXPECT_FLOAT_EQ(AnchorY, c.pivotY);
        EXPECT_FLOAT_EQ(plan.CurrentX(), c.pivotX);
        EXPECT_EQ(plan.DrawWidth(), 3);  // the preview draws in the line's own pen
        EXPECT_EQ(SelectedGroup, 4);
        EXPECT_EQ(prompts.back(), c.prompt);
    }
}

TEST_F(RotateToolTest, AnArcTurnsAboutItsCentre) {
    LineItem arc = Item<LineItem>();
    arc.Type = kShapeArc, arc.Thickness = 1;
    // Arc angles run counter-clockwise from +x as seen on the screen, so an end angle of pi gives
    // the half above the centre. Its top is at (5, 5 - 10) = (5, -5), which is the point clicked.
    arc.CenterX = 5, arc.CenterY = 5, arc.Radius = 10, arc.AngleEnd = 3.14159265f;
    arc.X1 = 15, arc.Y1 = 5, arc.X2 = -5, arc.Y2 = 5;
    Add(LineItems, arc);
    RotateToolFirstClick(0, 5, -5);
    EXPECT_EQ(PickedKind, kPickedLine);
    EXPECT_EQ(AnchorX, 5.0f);
    EXPECT_EQ(AnchorY, 5.0f);
    EXPECT_EQ(prompts.back(), "Select angle to rotate Rectangle");
}

TEST_F(RotateToolTest, AnImageIsNotPickedYetBecomesTheSelectionGroup) {
    // The click lands on the top edge of the picture. Its group, 9, reaches SelectedGroup, but the
    // tool stays at its first step, so there is no prompt and no highlighted group.
    AddLine(kShapePicture, 0, 0, 40, 20, 9);
    RotateToolFirstClick(0, 20, 0);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(SelectedGroup, 9);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(groupRedraws.empty());
}

TEST_F(RotateToolTest, ACircleCountsAsNoHitAndTheTextBeneathIsPicked) {
    const int32_t circle = AddLine(kShapeCircle, 0, 0, 0, 0);
    // The ring of radius 20 about (0, 0) runs exactly through the click at (20, 0). The text
    // starts at (18, 1) and covers the same spot, so picking it shows that the search went on past
    // the circle.
    LineItems(circle).Radius = LineItems(circle).Radius2 = 20;
    TextItem text = Item<TextItem>(1, 1, 3);
    text.TextString = "Downstage", text.FontStyle = "Arial", text.FontSize = 24;
    text.X = 18, text.Y = 1;
    const int32_t t = Add(TextItems, text);
    RotateToolFirstClick(0, 20, 0);
    ASSERT_EQ(PickedKind, kPickedText);
    EXPECT_EQ(CurrentTextItem, t);
    EXPECT_EQ(AnchorX, 18.0f);  // the text's own point
    EXPECT_EQ(AnchorY, 1.0f);
    EXPECT_EQ(SelectedGroup, 3);
    EXPECT_EQ(prompts.back(), "Select new Rotation Angle");
    ASSERT_EQ(groupRedraws.size(), 1u);  // the group is highlighted
    EXPECT_EQ(groupRedraws[0], std::make_pair(3, int16_t{-1}));
}

TEST_F(RotateToolTest, APositionIsPickedAtItsPointAndLeavesTheSelectionGroup) {
    // A value planted before the pick, so that any write to the selection group would show at the
    // end.
    SelectedGroup = 77;
    // The pipe is clicked 40 units to the right of its own point. The pivot must still be that
    // point, (10, 20), and not the place of the click.
    const int32_t pipe = AddPosition(kRigPipe, 10, 20, 0, 5);
    RotateToolFirstClick(0, 50, 20);
    EXPECT_EQ(PickedKind, kPickedPosition);
    EXPECT_EQ(CurrentLightingPosition, pipe);
    EXPECT_EQ(AnchorX, 10.0f);
    EXPECT_EQ(AnchorY, 20.0f);
    EXPECT_EQ(SelectedGroup, 77);
    EXPECT_EQ(prompts.back(), "Select angle to rotate Lighting Postion");
}

TEST_F(RotateToolTest, ALineOverADistroIsPickedFirstAndTheDistroAlone) {
    // A distro is hit through the drawing of its type: "Rack" names the graphic "Leko", which
    // resolves to library symbol 1. Bounds of 10 each way about the distro at (20, 0) put the
    // click inside it. Without the type or the bounds there would be nothing to hit.
    SymbolLibrary(1).MinX = -10, SymbolLibrary(1).MaxX = 10;
    SymbolLibrary(1).MinY = -10, SymbolLibrary(1).MaxY = 10;
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Leko";
    Distro distro = Item<Distro>(1, 1, 2);
    distro.Type = "Rack", distro.X = 20, distro.Y = 0;
    const int32_t d = Add(Distros, distro);
    const int32_t line = AddLine(kShapeLine, 0, 0, 40, 0);
    RotateToolFirstClick(0, 20, 0);
    EXPECT_EQ(PickedKind, kPickedLine);
    EXPECT_EQ(std::abs(CurrentLineItem), line);
    LineItems(line).Flag = -1;  // deleted: the distro is under the pointer alone
    // The first pick left the tool waiting for its second click, so the step is put back before
    // picking again.
    ToolStep = 0;
    RotateToolFirstClick(0, 20, 0);
    EXPECT_EQ(PickedKind, kPickedDistro);
    EXPECT_EQ(CurrentDistro, d);
    EXPECT_EQ(CurrentLibrarySymbol, 1);
    EXPECT_EQ(SelectedGroup, 2);
    EXPECT_EQ(AnchorX, 20.0f);
    EXPECT_EQ(prompts.back(), "Select angle to rotate Distribution item");
}

TEST_F(RotateToolTest, ARulerIsPickedAtItsCentre) {
    Ruler ruler = Item<Ruler>(1, 1, 0);
    ruler.X = 0, ruler.Y = 0, ruler.Length = 10;
    const int32_t r = Add(Rulers, ruler);
    // A value the pick has to replace. A ruler writes its group to the selection, whereas a
    // lighting position leaves the selection as it is.
    SelectedGroup = 8;
    RotateToolFirstClick(0, 30, 0);
    EXPECT_EQ(PickedKind, kPickedRuler);
    EXPECT_EQ(CurrentRuler, r);
    EXPECT_EQ(SelectedGroup, 0);  // set even to 0
    EXPECT_EQ(prompts.back(), "Select new Rotation Angle");
}

TEST_F(RotateToolTest, NothingUnderThePointerOrViewerModePicksNothing) {
    RotateToolFirstClick(0, 50, 50);
    EXPECT_EQ(ToolStep, 0);
    AddLine(kShapeLine, 0, 0, 40, 20);
    // The same line, clicked at its middle, would be picked in the normal mode, so here it is the
    // viewer mode that stops the tool.
    ViewerMode = -1;
    RotateToolFirstClick(0, 20, 10);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
}

// ---- The commit, by kind
// -------------------------------------------------------------------------

TEST_F(RotateToolTest, EveryKindWithAnAngleTakesTheDirectionToTheClick) {
    // The turn calls for a 3D node refresh when the 3D view is shown. Recorded3D keeps each call
    // as text, the routine's name and then the index, which is why the check below cuts the text
    // at the first space.
    views[3] = -1;
    placetest::Recorded3D calls;
    const int32_t unit = AddUnit(0, 0);
    const int32_t distro = Add(Distros, Item<Distro>());
    const int32_t symbol = Add(SymbolPlacements, Item<SymbolPlacement>());
    const int32_t ruler = Add(Rulers, Item<Ruler>());
    const int32_t grip = Add(GripItems, Item<GripItem>());
    // The corners lie evenly about (0, 0), so the pivot handed to Picked is also the rectangle's
    // own middle.
    const int32_t rect = AddLine(kShapeRectangle, -10, -10, 10, 10);
    const int32_t ellipse = AddLine(kShapeEllipse, 0, 0, 0, 0);
    CurrentInstrument = unit, CurrentDistro = distro, CurrentSymbolPlacement = symbol;
    CurrentRuler = ruler, CurrentGripItem = grip;
    struct {
        int16_t kind;
        int32_t line;
        // The angle is read through a function because the field differs by kind, Rotation for
        // rulers and grips and Orientation for the others, and because it must be read afresh
        // after each turn.
        std::function<int16_t()> angle;
        const char* node;
    } const kinds[] = {
        {kPickedInstrument, 0, [&] { return Instruments(unit).Orientation; },
         "Refresh3DFixtureBeam"},
        {kPickedDistro, 0, [&] { return Distros(distro).Orientation; }, "Refresh3DDistro"},
        {kPickedSymbol, 0, [&] { return SymbolPlacements(symbol).Orientation; }, "Refresh3DSymbol"},
        {kPickedRuler, 0, [&] { return Rulers(ruler).Rotation; }, "Refresh3DRuler"},
        {kPickedGrip, 0, [&] { return GripItems(grip).Rotation; }, "Refresh3DGrip"},
        {kPickedLine, rect, [&] { return LineItems(rect).Orientation; }, "Refresh3DLineItem"},
        {kPickedLine, ellipse, [&] { return LineItems(ellipse).Orientation; }, "Refresh3DLineItem"},
    };
    // The clicks act one after another on the same item. The result depends on the click alone and
    // not on the angle before it: after 90, a click straight down gives 180 and not 270.
    const struct {
        float x, y;
        int16_t angle;
    } clicks[] = {{10, 0, 90}, {0, 10, 180}, {-10, 0, 270}, {0, 0, 0}, {-0.001f, -10, 0}};
    for (const auto& k : kinds) {
        for (const auto& c : clicks) {
            SCOPED_TRACE(std::string(k.node) + " at " + std::to_string(c.x) + ", " +
                         std::to_string(c.y));
            // The rectangle and the ellipse share one picked kind, so the current line item
            // decides which of them is turned. The other kinds do not use it and get 0.
            CurrentLineItem = k.line;
            Picked(k.kind, 0, 0);
            calls.calls.clear();
            EXPECT_EQ(ApplyRotateTool(c.x, c.y, 0), 0);
            EXPECT_EQ(k.angle(), c.angle);
            EXPECT_EQ(ToolStep, 0);
            EXPECT_EQ(prompts.back(), "Select Item to Rotate");
            ASSERT_EQ(calls.calls.size(), 1u);
            EXPECT_EQ(calls.calls[0].substr(0, calls.calls[0].find(' ')), k.node);
        }
    }
}

TEST_F(RotateToolTest, ATextIsTurnedFromAPointAboveItsReferencePointAndHasNo3DNode) {
    views[3] = -1;
    placetest::Recorded3D calls;
    TextItem text = Item<TextItem>();
    text.TextString = "Stage Left", text.FontStyle = "Arial", text.FontSize = 24;
    text.X = 10, text.Y = 20;
    CurrentTextItem = Add(TextItems, text);
    // The box height the tool measures on the plan picture, taken from the picture itself.
    float size = text.FontSize;
    PointsToPictureFontSize(size, static_cast<int32_t>(plan.Height()),
                            static_cast<int32_t>(plan.ScaleHeight()));
    plan.SetFontName("Arial");
    plan.SetFontSize(size);
    // The direction is measured from a point this far above the text's own point. The click at
    // (30, 20 - h) is then 20 to the right and 0 up or down from it, which is exactly 90.
    const float h = 0.6f * plan.TextHeight(text.TextString);
    // Keeps the two possible reference points far enough apart. With h above 1, the direction from
    // (10, 20) would come to at most about 87 degrees, so a result of 90 can only come from the
    // higher point.
    ASSERT_GT(h, 1.0f);
    Picked(kPickedText, 10, 20);
    ApplyRotateTool(30, 20 - h, 0);  // due +x of the point above: 90, not the ~84 of (10, 20)
    EXPECT_EQ(TextItems(CurrentTextItem).Rotation, 90);
    EXPECT_TRUE(calls.calls.empty());
}

// The line runs from (-10, 0) to (10, 0), so its middle is the pivot (0, 0) and each end stays 10
// from it. The picked end swings toward the click and is stored as the second end. In the row to
// 90, the first end goes from (-10, 0) to (10, 0), and after the exchange the record reads as it
// did before.
TEST_F(RotateToolTest, AStraightLineTurnsAboutItsMiddleSoThatItRunsTowardTheClick) {
    struct {
        const char* name;
        int32_t sign;  // the end picked: + first, - second
        float x, y;
        float eX1, eY1, eX2, eY2;
    } const cases[] = {
        // Picked at its first end the line comes back with its ends exchanged.
        {"first end, to 180", 1, 0, 10, 0, -10, 0, 10},
        {"second end, to 180", -1, 0, 10, 0, -10, 0, 10},
        {"first end, to 90", 1, 10, 0, -10, 0, 10, 0},
        {"second end, to 270", -1, -10, 0, 10, 0, -10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const int32_t i = AddLine(kShapeLine, -10, 0, 10, 0);
        CurrentLineItem = c.sign * i;
        Picked(kPickedLine, 0, 0);
        ApplyRotateTool(c.x, c.y, 0);
        const LineItem& l = LineItems(i);
        EXPECT_NEAR(l.X1, c.eX1, 1e-4);
        EXPECT_NEAR(l.Y1, c.eY1, 1e-4);
        EXPECT_NEAR(l.X2, c.eX2, 1e-4);
        EXPECT_NEAR(l.Y2, c.eY2, 1e-4);
    }
}

// One arc goes through all the turns in order, so each row starts from the result of the one
// above. The sweep stays a quarter circle throughout: the start takes the direction of the click
// and the end follows pi / 2 further on.
TEST_F(RotateToolTest, AnArcTurnsItsStartTowardTheClickWithItsEndsInOrder) {
    const double pi = 3.14159265358979;
    LineItem arc = Item<LineItem>();
    arc.Type = kShapeArc, arc.Thickness = 1, arc.Radius = 10;
    arc.AngleStart = 0, arc.AngleEnd = static_cast<float>(pi / 2);  // from due +x to due up
    arc.X1 = 10, arc.Y1 = 0, arc.X2 = 0, arc.Y2 = -10;              // X1 marks the start
    const int32_t i = Add(LineItems, arc);
    CurrentLineItem = i;
    struct {
        float x, y;
        double start, end;
        float eX1, eY1, eX2, eY2;
    } const turns[] = {
        {0, 10, 1.5 * pi, 0, 0, 10, 10, 0},     // start due down
        {0, 10, 1.5 * pi, 0, 0, 10, 10, 0},     // the same click again: no change
        {-10, 0, pi, 1.5 * pi, -10, 0, 0, 10},  // start due -x
        {0, -10, pi / 2, pi, 0, -10, -10, 0},   // start due up
        {10, 0, 0, pi / 2, 10, 0, 0, -10},      // back where it was
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(std::to_string(t.x) + ", " + std::to_string(t.y));
        Picked(kPickedLine, 0, 0);
        ApplyRotateTool(t.x, t.y, 0);
        const LineItem& l = LineItems(i);
        EXPECT_NEAR(l.AngleStart, t.start, 1e-5);
        EXPECT_NEAR(l.AngleEnd, t.end, 1e-5);
        // The start stays at or above 0 and below 2 pi. The end wraps in the same way: in the
        // first turn it is 1.5 pi + 0.5 pi = 2 pi, stored as 0, so an end angle smaller than the
        // start is valid.
        EXPECT_GE(l.AngleStart, 0.0f);
        EXPECT_LT(l.AngleStart, 2 * pi);
        EXPECT_NEAR(l.X1, t.eX1, 1e-4);
        EXPECT_NEAR(l.Y1, t.eY1, 1e-4);
        EXPECT_NEAR(l.X2, t.eX2, 1e-4);
        EXPECT_NEAR(l.Y2, t.eY2, 1e-4);
    }
}

// The points are stored already turned, so each turn may move them only by the difference between
// the new angle and the stored Orientation: 90 - 0 turns them, 90 - 90 leaves them, and 0 - 90
// brings them back. A clockwise quarter turn takes (x, y) to (-y, x), so (10, 10) becomes (-10,
// 10).
TEST_F(RotateToolTest, APolylineTurnedToAnAngleStaysThereWhenTurnedToItAgain) {
    const int32_t i = AddLine(kShapePolyline, 0, 0, 10, 10);
    const std::string id = LineItems(i).lineID;
    AddPlotPolyPoint(id, 1, 0, 0, 0);
    AddPlotPolyPoint(id, 2, 10, 0, 0);
    AddPlotPolyPoint(id, 3, 10, 10, 0);
    CurrentLineItem = i;
    // Rounds to thousandths so that float noise from the turn does not reach the text. Adding 0.0
    // turns a negative zero into a plain one, which would otherwise print as -0 and fail the
    // comparison.
    auto points = [&] {
        std::ostringstream out;
        const VbArray<PolylinePoint> pts = GetLinePolyPoints(id);
        for (int32_t k = 1; k <= pts.UBound(); ++k)
            out << "(" << std::round(pts(k).X * 1000) / 1000 + 0.0 << ", "
                << std::round(pts(k).Y * 1000) / 1000 + 0.0 << ") ";
        return out.str();
    };
    struct {
        float x, y;
        const char* points;
        int16_t orientation;
    } const turns[] = {
        {0, -10, "(0, 0) (10, 0) (10, 10) ", 0},   // straight up: as drawn
        {10, 0, "(0, 0) (0, 10) (-10, 10) ", 90},  // a quarter turn clockwise
        {20, 0, "(0, 0) (0, 10) (-10, 10) ", 90},  // to 90 again: unchanged
        {0, -5, "(0, 0) (10, 0) (10, 10) ", 0},    // back up
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.points);
        Picked(kPickedLine, 0, 0);
        ApplyRotateTool(t.x, t.y, 0);
        EXPECT_EQ(points(), t.points);
        EXPECT_EQ(LineItems(i).Orientation, t.orientation);
    }
    EXPECT_NEAR(LineItems(i).X2, 10.0f, 1e-4);  // the last point
    EXPECT_NEAR(LineItems(i).Y2, 10.0f, 1e-4);
}

// ---- Lighting positions and their instruments ---------------------------------------------------

TEST_F(RotateToolTest, APipeCarriesItsUnitsTheirFocusPointsAndAttachedCablePoints) {
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    // The label stands 20 above the pivot, so half a turn must bring it to 20 below.
    LightingPositions(pipe).LabelX = 0, LightingPositions(pipe).LabelY = -20;
    const int32_t onItself = AddUnit(10, 0, 0);  // focus on the unit: follows the turn
    Instruments(onItself).FocusX = 10, Instruments(onItself).FocusY = 0;
    const int32_t focused = AddUnit(-20, 0, 0);  // focused elsewhere: aimed at it again
    Instruments(focused).FocusX = -20, Instruments(focused).FocusY = 50;
    const int32_t unfocused = AddUnit(5, 0, 350);   // focus (0, 0): turns by the same amount
    const int32_t elsewhere = AddUnit(40, 40, 10);  // on another pipe
    for (int32_t u : {onItself, focused, unfocused})
        Instruments(u).HolderNumber = static_cast<int16_t>(pipe);
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "Socapex", CableLibTypes(1).Length = 100;
    Cable cable = Item<Cable>();
    cable.Type = "Socapex";
    // On a cable node a Flag of -1 means the node is in use, while on a line item the same value
    // marks the line as deleted.
    cable.Nodes(1).Flag = cable.Nodes(2).Flag = -1;
    // The first node shares its place with the unit at (10, 0) and is attached to it by that
    // alone. No unit stands at (60, 0), so the second node has to stay.
    cable.Nodes(1).X = 10, cable.Nodes(2).X = 60;
    const int32_t c = Add(Cables, cable);
    CurrentLightingPosition = pipe;
    Picked(kPickedPosition, 0, 0);
    ApplyRotateTool(0, 10, 0);  // 180
    EXPECT_EQ(LightingPositions(pipe).Orientation, 180);
    EXPECT_NEAR(LightingPositions(pipe).LabelY, 20.0f, 1e-4);
    EXPECT_NEAR(Instruments(onItself).X, -10.0f, 1e-4);
    EXPECT_NEAR(Instruments(onItself).FocusX, -10.0f, 1e-4);
    // With its focus on its own place the unit has nothing to aim at, so it turns by the pipe's
    // 180 degrees.
    EXPECT_EQ(Instruments(onItself).Orientation, 180);
    EXPECT_NEAR(Instruments(focused).X, 20.0f, 1e-4);
    EXPECT_EQ(Instruments(focused).FocusY, 50.0f);
    // From (20, 0) to (-20, 50): atan2(-40, -50) clockwise from up, 218.7 degrees.
    EXPECT_EQ(Instruments(focused).Orientation, 219);
    EXPECT_EQ(Instruments(unfocused).Orientation, 170);  // 350 + 180, within 0 to 359
    EXPECT_EQ(Instruments(elsewhere).X, 40.0f);
    EXPECT_NEAR(Cables(c).Nodes(1).X, -10.0f, 1e-3);  // the point on the unit's old place
    EXPECT_EQ(Cables(c).Nodes(2).X, 60.0f);
}

TEST_F(RotateToolTest, StraightCurvedAndPreRiggedPositionsTurnTheirUnitsByTheirOwnTurn) {
    struct {
        const char* name;
        int16_t type;
        float radius;  // a curved pipe or truss
    } const cases[] = {
        {"pipe", kRigPipe, 0},
        {"curved pipe", kRigPipe, 60},
        {"truss", kRigTruss, 0},
        {"curved truss", kRigTruss, 60},
        {"pre-rigged pipe", kRigPipePreRigged, 0},
        {"pre-rigged truss", kRigTrussPreRigged, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Starting at 30 separates the turn from the new angle. A turn by the full 180 instead of
        // 150 would put the unit at (100, 160) and leave it facing 120.
        const int32_t pos = AddPosition(c.type, 100, 100, 30);
        LightingPositions(pos).Radius = c.radius;
        const int32_t u = AddUnit(100, 40, 300);  // 60 up the position's axis, unfocused
        Instruments(u).HolderNumber = static_cast<int16_t>(pos);
        CurrentLightingPosition = pos;
        Picked(kPickedPosition, 100, 100);
        ApplyRotateTool(100, 150, 0);  // to 180: a turn of 150
        EXPECT_EQ(LightingPositions(pos).Orientation, 180);
        // (0, -60) from the pivot turned 150 degrees clockwise: (30, 51.96).
        EXPECT_NEAR(Instruments(u).X, 130.0f, 1e-3);
        EXPECT_NEAR(Instruments(u).Y, 151.9615f, 1e-3);
        EXPECT_EQ(Instruments(u).Orientation, 90);  // 300 + 150 - 360
    }
}

// These units do not turn by a difference. On a ladder they take the position's new angle, and on
// a boom that angle plus 180, brought back below 360.
TEST_F(RotateToolTest, LadderAndBoomUnitsFaceByTheirPosition) {
    struct {
        int16_t type;
        float clickX, clickY;
        int16_t expected;
    } const cases[] = {
        {kRigLadder, 10, 0, 90},
        {kRigBoom, -10, -10, 135},  // 315 + 180 - 360
        {kRigBoom, 0, 10, 0},       // 180 + 180: 0, never 360
        {kRigBoom, 10, 0, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.expected));
        Fresh();
        const int32_t pos = AddPosition(c.type, 0, 0);
        // The angle of 33 must leave no trace. Turned along with the ladder, the unit would end at
        // 33 + 90 = 123 instead of 90.
        const int32_t u = AddUnit(0, 5, 33);
        Instruments(u).HolderNumber = static_cast<int16_t>(pos);
        CurrentLightingPosition = pos;
        Picked(kPickedPosition, 0, 0);
        ApplyRotateTool(c.clickX, c.clickY, 0);
        EXPECT_EQ(Instruments(u).Orientation, c.expected);
    }
}

// ---- Groups, Ctrl and what the tool does not turn
// --------------------------------------------------

TEST_F(RotateToolTest, AGroupTurnsWholeUnlessCtrlAloneIsHeld) {
    // In the shift value 1 is Shift and 2 is Ctrl. With both held, 3, the question is still asked,
    // and only 2 by itself turns the picked item alone. The asked rows expect the partner at -10;
    // partnerX is read for the row without a question.
    struct {
        int16_t shift;
        bool asked;
        float partnerX;  // where the other member ends up
    } const cases[] = {{0, true, 0}, {3, true, 0}, {2, false, 10}, {1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        Fresh();
        const int32_t picked = AddUnit(0, 0, 0, 5);
        const int32_t partner = AddUnit(10, 0, 0, 5);
        CurrentInstrument = picked;
        Picked(kPickedInstrument, 0, 0);
        ScriptedUi ui;
        // The answer has to be queued before the turn, because the question comes up inside
        // ApplyRotateTool. Yes turns the whole group.
        if (c.asked) ui.AnswerMessageBox(vbYes);
        ApplyRotateTool(0, 10, c.shift);  // 180: the partner swings to (-10, 0)
        EXPECT_EQ(ui.Prompts().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(Instruments(picked).Orientation, 180);
        EXPECT_NEAR(Instruments(partner).X, c.asked ? -10.0f : c.partnerX, 1e-4);
        EXPECT_EQ(prompts.back(), "Select Item to Rotate");
    }
}

// The whole group turns by the polyline's difference of angle, 90 the first time and 0 the second.
// The ruler at (0, -20) goes to (20, 0) and must stay there; turning by the clicked angle again
// would carry it on to (0, 20).
TEST_F(RotateToolTest, APolylineTurnedWithItsGroupToOneAngleTwiceStaysThere) {
    const int32_t i = AddLine(kShapePolyline, 0, 0, 10, 0, 6);
    const std::string id = LineItems(i).lineID;
    AddPlotPolyPoint(id, 1, 0, 0, 0);
    AddPlotPolyPoint(id, 2, 10, 0, 0);
    Ruler ruler = Item<Ruler>(1, 1, 6);
    ruler.X = 0, ruler.Y = -20;
    const int32_t r = Add(Rulers, ruler);
    CurrentLineItem = i;
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        Picked(kPickedLine, 0, 0);
        // The question about the group is asked on each turn, even one that moves nothing, so each
        // needs its own answer.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ApplyRotateTool(10, 0, 0);  // 90: a quarter turn clockwise, then none
        const VbArray<PolylinePoint> pts = GetLinePolyPoints(id);
        EXPECT_NEAR(pts(2).X, 0.0f, 1e-4);
        EXPECT_NEAR(pts(2).Y, 10.0f, 1e-4);
        EXPECT_EQ(LineItems(i).Orientation, 90);
        EXPECT_NEAR(Rulers(r).X, 20.0f, 1e-4);
        EXPECT_NEAR(Rulers(r).Y, 0.0f, 1e-4);
        EXPECT_EQ(Rulers(r).Rotation, 90);
    }
}

TEST_F(RotateToolTest, AKindTheToolDoesNotTurnIsReported) {
    // A kind without a turn of its own gets a message box. The tool still goes back to its first
    // step and returns 0, but the prompt for the next item is not given.
    Picked(kPickedPositionLabel, 0, 0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ApplyRotateTool(10, 0, 0), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Rotate not implemented yet");
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(RotateToolTest, ATurnThatFailsPartWayLeavesEveryItemAsItWas) {
    views[3] = -1;
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    const int32_t a = AddUnit(10, 0, 0);
    const int32_t b = AddUnit(-10, 0, 0);
    for (int32_t u : {a, b}) Instruments(u).HolderNumber = static_cast<int16_t>(pipe);
    // Copies taken before the turn, to be compared with the records after it has failed.
    const LightingPosition pipeBefore = LightingPositions(pipe);
    const Instrument aBefore = Instruments(a), bBefore = Instruments(b);
    int refreshes = 0;
    // Throws at the second unit's 3D refresh, when the first unit's has already gone through, so
    // the turn breaks off with work half done. The hook holds local variables by reference and
    // must not outlive this test, so the previous one is put back before the checks.
    auto previous = SetNode3DHook([&](const Node3DCall& call) {
        if (call.routine == "Refresh3DFixtureBeam" && ++refreshes == 2)
            throw VbError(9, "Subscript out of range");
    });
    CurrentLightingPosition = pipe;
    Picked(kPickedPosition, 0, 0);
    // The error still reaches the caller; undoing the turn does not swallow it.
    EXPECT_THROW(ApplyRotateTool(0, 10, 0), VbError);
    SetNode3DHook(previous);
    EXPECT_RECORD_EQ(LightingPositions(pipe), pipeBefore, kLightingPositionKeys);
    EXPECT_RECORD_EQ(Instruments(a), aBefore, kInstrumentKeys);
    EXPECT_RECORD_EQ(Instruments(b), bBefore, kInstrumentKeys);
    EXPECT_EQ(ToolStep, 0);
    ASSERT_FALSE(plotRedraws.empty());  // the plan shows the items where they are
    EXPECT_EQ(plotRedraws.back()[0], -1);
}

// ---- The second click
// ------------------------------------------------------------------------------

TEST_F(RotateToolTest, TheSecondClickRedrawsTheShownTwoDimensionalViews) {
    // The 3D view is shown too, yet the redraw expected below has 0 in its place: that view is
    // kept up to date through node refreshes and not through the plot redraw.
    views[0] = -1, views[1] = 0, views[2] = -1, views[3] = -1;
    const int32_t unit = AddUnit(0, 0);
    CurrentInstrument = unit;
    Picked(kPickedInstrument, 0, 0);
    // The point is given by the last two arguments here, but by the first two in ApplyRotateTool.
    RotateToolLaterClick(0, 10, 0);
    EXPECT_EQ(Instruments(unit).Orientation, 90);
    ASSERT_EQ(plotRedraws.size(), 1u);
    EXPECT_EQ(plotRedraws[0], (std::vector<int16_t>{-1, 0, -1, 0}));
}

}  // namespace
