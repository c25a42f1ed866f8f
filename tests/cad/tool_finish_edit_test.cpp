// The right button in the Delete, Attributes and Stretch tools: what the put-back restores (and
// only that), the focus and hang status steps, and the stretch cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/clicktools.h"
#include "cad/edithistory.h"
#include "cad/line_previews.h"
#include "cad/pick_positions.h"
#include "cad/polyline_edits.h"
#include "cad/pickstate.h"
#include "cad/tool_finish.h"
#include "cad/viewmodes.h"
#include "placing_testing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Runs the right button on a plan that records each drawing call. HandleRightButton takes the edit
// tool number first: 1 is Delete, 3 Attributes and 4 Stretch. The plan is a member, so it must be
// taken off as plan picture in TearDown, before the fixture and its surface are destroyed.
class PutBackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        // World units equal pixels here, 800 by 600 on both sides, so coordinates in the tests can
        // be read straight off the records.
        plan.Scale(0, 0, 800, 600);
        previous = SetPlanPicture(&plan);
    }
    void TearDown() override { SetPlanPicture(previous); }
    // A holder of 0 leaves the unit unhung. Otherwise it is the index of a position, narrowed to
    // the 16 bits of HolderNumber.
    int32_t AddUnit(int32_t holder = 0) {
        Instrument u = Item<Instrument>();
        u.Type = 1;
        u.HolderNumber = static_cast<int16_t>(holder);
        return Add(Instruments, u);
    }
    // A polyline line item "P<n>" with `points` points in use.
    int32_t AddPolyline(int points) {
        LineItem l = Item<LineItem>();
        l.Type = 17;
        // The id is built from the upper bound before Add, so the first line is "P1". Points
        // belong to their line through this text and not through the table index, so two lines
        // must not share it.
        l.lineID = "P" + std::to_string(LineItems.UBound() + 1);
        const int32_t line = Add(LineItems, l);
        // Point k stands at (10k, 20), so two points give (10, 20) and (20, 20). The flags run
        // opposite ways in the two tables: a point in use has Flag -1 and a freed one 0, while a
        // live line item has 0 and a deleted one -1.
        for (int k = 1; k <= points; ++k)
            Add(PolylinePoints, PolylinePoint{-1, l.lineID, k, 0, 0, 10.0f * k, 20, 0});
        return line;
    }
    RecordingSurface plan{800, 600};
    Surface* previous = nullptr;
};

// Each kind comes back live, drawn, and the pair is emptied so a second press does nothing.
TEST_F(PutBackTest, EachKindComesBackOnce) {
    // The flag pointers go straight into the table elements, so the cases are built after the last
    // item is added; growing a table could move its elements and leave a pointer behind.
    struct Case {
        int16_t kind;
        int16_t* flag;
        int32_t index;
        int16_t result;
        bool drawn;  // what the fixture's item shows when drawn back
    };
    const int32_t unit = AddUnit();
    const int32_t distro = Add(Distros, Item<Distro>());
    const int32_t text = Add(TextItems, Item<TextItem>());
    TextItems(text).TextString = "Note";
    const int32_t ruler = Add(Rulers, Item<Ruler>());
    const int32_t grip = Add(GripItems, Item<GripItem>());
    Cable wire = Item<Cable>();
    // Two nodes in use give the cable a stretch to draw; without them its put-back could not be
    // seen in the records.
    wire.Nodes(1) = {-1, 0, 10, 10, 0};
    wire.Nodes(2) = {-1, 0, 60, 10, 0};
    const int32_t cable = Add(Cables, wire);
    LineItem image = Item<LineItem>();
    image.Type = 14;
    const int32_t picture = Add(LineItems, image);
    // The first number is the kind under which a deletion is remembered. Kind 14 is a cable,
    // whereas 14 as a line item's Type is an image, and that image is remembered as kind 4 like
    // other line items. The image's result 0 leaves the picture to the redraw.
    const Case cases[] = {
        {1, &Instruments(unit).Flag, unit, 1, false}, {3, &Distros(distro).Flag, distro, 0, false},
        {5, &TextItems(text).Flag, text, 1, true},    {7, &Rulers(ruler).Flag, ruler, 1, true},
        {9, &GripItems(grip).Flag, grip, 1, false},   {14, &Cables(cable).Flag, cable, 1, true},
        {4, &LineItems(picture).Flag, picture, 0, false},
    };
    for (const Case& c : cases) {
        // The deletion is remembered first and the flag set by hand after it, in place of the
        // Delete tool's click.
        RememberDeletion(c.kind, c.index);
        *c.flag = -1;
        // Emptied so that the records hold just what this press draws.
        plan.ClearRecords();
        EXPECT_EQ(HandleRightButton(1, 0, 0), c.result) << "kind " << c.kind;
        EXPECT_EQ(*c.flag, 0) << "kind " << c.kind;
        EXPECT_EQ(DeletedItemIndex, 0);
        // Drawn back (an image is left to the redraw).
        if (c.drawn || c.kind == 4) {
            EXPECT_EQ(!plan.Records().empty(), c.drawn) << "kind " << c.kind;
        }
        *c.flag = -1;
        // The item is flagged deleted again without a new RememberDeletion, so the press has
        // nothing remembered to work from.
        EXPECT_EQ(HandleRightButton(1, 0, 0), 1);
        EXPECT_EQ(*c.flag, -1) << "a second press puts nothing back, kind " << c.kind;
    }
}

TEST_F(PutBackTest, PositionComesBackWithTheUnitsItsDeletionTook) {
    const int32_t p = placetest::AddPosition(kRigPipe, 100, 100);
    const int32_t before = AddUnit(p);
    const int32_t a = AddUnit(p), b = AddUnit(p);
    // Already deleted when the position goes, so it must stay deleted afterwards, although it
    // hangs on the same pipe.
    Instruments(before).Flag = -1;  // deleted on its own earlier
    // This has to come before the flags are set: the units still live at this moment are the ones
    // to bring back. Called later, it could not tell a and b from the unit deleted earlier.
    RememberDeletion(2, p);
    LightingPositions(p).Flag = -1;
    Instruments(a).Flag = Instruments(b).Flag = -1;
    std::vector<std::string> wattage;
    PlacementWindowHooks hooks;
    // The hook writes to a local vector, so the old hooks go back directly after the press.
    hooks.ShowWattage = [&](const std::string& text) { wattage.push_back(text); };
    const PlacementWindowHooks old = SetPlacementWindowHooks(hooks);
    EXPECT_EQ(HandleRightButton(1, 0, 0), 1);
    SetPlacementWindowHooks(old);
    EXPECT_EQ(LightingPositions(p).Flag, 0);
    EXPECT_EQ(Instruments(a).Flag, 0);
    EXPECT_EQ(Instruments(b).Flag, 0);
    EXPECT_EQ(Instruments(before).Flag, -1);
    EXPECT_EQ(wattage.size(), 1u) << "the page wattage is shown once";
}

TEST_F(PutBackTest, LineComesBackWithThePointsItsDeletionFreed) {
    const int32_t line = AddPolyline(4);
    // Freed before the deletion is remembered, so points 1, 3 and 4 are the set to restore.
    // Bringing back all points with the line's id would wrongly revive this vertex.
    PolylinePoints(2).Flag = 0;  // a vertex deleted earlier
    RememberDeletion(4, line);
    LineItems(line).Flag = -1;
    for (int k = 1; k <= 4; ++k) PolylinePoints(k).Flag = 0;
    EXPECT_EQ(HandleRightButton(1, 0, 0), 1);
    EXPECT_EQ(LineItems(line).Flag, 0);
    EXPECT_EQ(PolylinePoints(1).Flag, -1);
    EXPECT_EQ(PolylinePoints(2).Flag, 0);
    EXPECT_EQ(PolylinePoints(3).Flag, -1);
    EXPECT_EQ(PolylinePoints(4).Flag, -1);
}

TEST_F(PutBackTest, VertexComesBackAndALineItsDeletionEndedLivesAgain) {
    const int32_t line = AddPolyline(2);
    // Kind 17 is a single vertex, and the index is its place in PolylinePoints, not the number of
    // its line.
    RememberDeletion(17, 1);
    DeletePolyPoint(1, -1);  // the Delete tool: one point left, the line goes
    ASSERT_EQ(LineItems(line).Flag, -1);
    EXPECT_EQ(HandleRightButton(1, 0, 0), 1);
    EXPECT_EQ(PolylinePoints(1).Flag, -1);
    EXPECT_EQ(PolylinePoints(2).Flag, -1);
    EXPECT_EQ(LineItems(line).Flag, 0);
    // The ends are those of the two points again, X from 10 to 20, so the line's own coordinates
    // agree with its vertices.
    EXPECT_FLOAT_EQ(LineItems(line).X1, 10);
    EXPECT_FLOAT_EQ(LineItems(line).X2, 20);
}

TEST_F(PutBackTest, NothingDeletedNothingPutBack) {
    DeletedItemIndex = 0;
    EXPECT_EQ(HandleRightButton(1, 0, 0), 1);
    EXPECT_TRUE(plan.Records().empty());
}

TEST_F(PutBackTest, FocusStatusStepsThroughItsThreeStates) {
    Instrument u = Item<Instrument>();
    u.Type = 1;
    u.X = 100, u.Y = 100;
    u.FocusStatus = "Not Focused";
    // The symbol reaches 10 to each side of its origin, so a press at (100, 100) falls on the unit
    // standing there.
    SymbolLibrary(1).MinX = SymbolLibrary(1).MinY = -10;
    SymbolLibrary(1).MaxX = SymbolLibrary(1).MaxY = 10;
    const int32_t i = Add(Instruments, u);
    int16_t labelFlag = -1;
    ASSERT_EQ(HitTestInstrument(labelFlag, 100, 100), i) << "the test unit must be hit";
    FocusMode = -1;
    const std::vector<std::string> expected = {"Partly Focused", "Focused", "Not Focused"};
    // Three presses go once round the cycle and end on the status the unit started with.
    for (const std::string& next : expected) {
        EXPECT_EQ(HandleRightButton(3, 100, 100), 0);
        EXPECT_EQ(Instruments(i).FocusStatus, next);
    }
    // An empty status enters the cycle at "Not Focused" and does not skip on to "Partly Focused".
    Instruments(i).FocusStatus = "";
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).FocusStatus, "Not Focused");
    FocusMode = 0;
    HangMode = -1;
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).HangStatus, -1);
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).HangStatus, 0);
    // With both modes off the press returns 1 and leaves both statuses as they were, even though
    // it lands on the unit.
    HangMode = 0;
    EXPECT_EQ(HandleRightButton(3, 100, 100), 1);
    EXPECT_EQ(Instruments(i).HangStatus, 0);
    EXPECT_EQ(Instruments(i).FocusStatus, "Not Focused");
}

TEST_F(PutBackTest, StretchButtonDoesNothingWithoutAStretch) {
    LineItem l = Item<LineItem>();
    l.Type = 8;
    CurrentLineItem = Add(LineItems, l);
    PickedKind = kPickedLine;
    // A line is picked but step 0 means no stretch is under way, so there is no outline to take
    // away.
    ToolStep = 0;
    EXPECT_EQ(HandleRightButton(4, 0, 0), 1);
    EXPECT_TRUE(plan.Records().empty());
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(PutBackTest, StretchOfARectangleIsAbandoned) {
    LineItem l = Item<LineItem>();
    l.Type = 8;
    l.X1 = 0, l.Y1 = 0, l.X2 = 50, l.Y2 = 40;
    CurrentLineItem = Add(LineItems, l);
    PickedKind = kPickedLine;
    AnchorX = 0, AnchorY = 0;
    float x = 80, y = 60;
    // Step 3 is a stretch with no outline shown yet. The preview turns it into -1, which tells the
    // right button that an outline is on the screen.
    ToolStep = 3;
    DrawLineStretchPreview(plan, x, y);
    ASSERT_EQ(ToolStep, -1);
    // Copied because ClearRecords empties the list, and these lines are needed to compare with the
    // erasing ones.
    std::vector<SurfaceRecord> shown(plan.Records().begin(), plan.Records().end());
    plan.ClearRecords();
    EXPECT_EQ(HandleRightButton(4, 80, 60), 0);
    EXPECT_EQ(ToolStep, 0);
    // The outline is drawn once more with the XOR pen where it was shown.
    std::vector<SurfaceRecord> erased;
    // Drawing the same line twice with an XOR pen restores the pixels beneath it, so the outline
    // goes only if the second pass repeats the first exactly.
    for (const SurfaceRecord& r : plan.Records())
        if (r.op == SurfaceOp::Line && r.state.drawMode == Surface::vbXorPen) erased.push_back(r);
    ASSERT_EQ(erased.size(), 4u);
    size_t k = 0;
    for (const SurfaceRecord& r : shown) {
        if (r.op != SurfaceOp::Line) continue;
        ASSERT_LT(k, erased.size());
        EXPECT_FLOAT_EQ(erased[k].x1, r.x1);
        EXPECT_FLOAT_EQ(erased[k].y1, r.y1);
        EXPECT_FLOAT_EQ(erased[k].x2, r.x2);
        EXPECT_FLOAT_EQ(erased[k].y2, r.y2);
        ++k;
    }
    // The pointer reached x = 80, but the preview draws without writing to the item, so X2 is
    // still 50 and the cancel has nothing to undo in the table.
    EXPECT_FLOAT_EQ(LineItems(CurrentLineItem).X2, 50) << "the rectangle keeps its size";
}

}  // namespace
