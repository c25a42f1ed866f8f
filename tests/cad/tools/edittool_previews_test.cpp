// The preview step of the Move, Copy, Stretch and Rotate tools: which outline each picked kind
// gets, what it draws at each ToolStep, and the texts the step writes.
#include "cad/tools/edittool_previews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/pointertracking.h"
#include "model/library_fixtures.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Drives EditToolPreview as a pointer move would, with the model and the tool state set by hand,
// and judges it by the figures a recording surface captured and the texts sent to the panels. A
// test usually adds an item, makes it current, sets EditTool, PickedKind and ToolStep, then calls
// Preview and reads the figures with Take. That state is global and the preview can change it, so
// ToolStep is set again before each new case. The picture and the hooks installed in SetUp refer
// to the fixture itself, so TearDown has to detach them before it is destroyed.
class EditToolPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        MoveColor = 0x00C8FF;
        plot.Scale(0, 0, 400, 300);
        plot.SetFontName("Arial");
        previous_ = SetPlanPicture(&plot);
        PointerTrackingHooks hooks;
        hooks.SetPanelText = [this](const std::string& k, const std::string& t) { panels[k] = t; };
        SetPointerTrackingHooks(hooks);
        // Starts from the hooks already registered and replaces just ShowPrompt, so the other
        // placement callbacks stay as they were.
        PlacementWindowHooks placing = RegisteredPlacementWindowHooks();
        placing.ShowPrompt = [this](const std::string& t) { panels["Prompt"] = t; };
        savedPlacing_ = SetPlacementWindowHooks(placing);
    }
    void TearDown() override {
        SetPlanPicture(previous_);
        SetPointerTrackingHooks({});
        SetPlacementWindowHooks(savedPlacing_);
    }
    void Preview(float x, float y) {
        float px = x, py = y;
        EditToolPreview(plot, px, py);
    }
    // Copies the records before clearing them, so each call returns just the figures drawn since
    // the last one and a loop can judge each case on its own.
    std::vector<SurfaceRecord> Take() {
        std::vector<SurfaceRecord> r = plot.Records();
        plot.ClearRecords();
        return r;
    }
    // The direction of a line record in whole degrees, clockwise on the screen from +x.
    static long EdgeAngle(const SurfaceRecord& r) {
        // Screen y grows downwards, so atan2 gives clockwise angles with no change of sign: an
        // edge from (0, 0) to (0, 10) gives 90. The range is -180 to 180, so an edge pointing
        // straight up gives -90, not 270.
        return std::lround(std::atan2(r.y2 - r.y1, r.x2 - r.x1) * 180 / 3.14159265358979);
    }

    RecordingSurface plot;
    // Holds the latest text for each key. Reading a panel that was never written gives an empty
    // string, so a missing text fails the comparison.
    std::map<std::string, std::string> panels;

  private:
    Surface* previous_ = nullptr;
    PlacementWindowHooks savedPlacing_;
};

// Two different centres are at work here. The outline turns about the polyline's first point (50,
// 60), and the pointer at (50, 160) lies straight below it, which is 180 degrees, so (70, 60)
// lands on (30, 60). The panel instead measures from the anchor (200, 200): 150 to the left and 40
// up is about 284.9 degrees clockwise from straight up, shown as 285.
TEST_F(EditToolPreviewTest, RotatedPolylineTurnsAboutItsFirstPoint) {
    LineItem l = Item<LineItem>();
    l.Type = 17, l.lineID = "P", l.X1 = 50, l.Y1 = 60;
    CurrentLineItem = Add(LineItems, l);
    AddPlotPolyPoint("P", 1, 50, 60, 0);
    AddPlotPolyPoint("P", 2, 70, 60, 0);
    EditTool = 8, PickedKind = kPickedLine;
    AnchorX = 200, AnchorY = 200;  // the pivot click was elsewhere
    ToolStep = 3;
    Preview(50, 160);
    // The first rotate call at step 3 draws nothing and just lowers ToolStep to 2; the outline
    // appears from the second call on. A rotate test therefore needs two calls.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ToolStep, 2);
    Preview(50, 160);
    const auto r = Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].x1, 50, 1e-4);
    EXPECT_NEAR(r[0].y1, 60, 1e-4);
    EXPECT_NEAR(r[0].x2, 30, 1e-3);  // turned 180 degrees about (50, 60)
    EXPECT_NEAR(r[0].y2, 60, 1e-3);
    EXPECT_EQ(panels["Angle"], "Angle:285 deg");  // from the anchor, not folded
}

// Turning a circle about its own centre changes nothing visible, so the single record is the line
// from the anchor to the pointer, and the radius of 20 appears nowhere. A pointer straight to the
// right of the pivot reads as 90 degrees.
TEST_F(EditToolPreviewTest, RotatedCircleShowsOnlyTheLineFromThePivot) {
    LineItem l = Item<LineItem>();
    l.Type = 9, l.X1 = 100, l.Y1 = 100, l.Radius = 20;
    CurrentLineItem = Add(LineItems, l);
    EditTool = 8, PickedKind = kPickedLine;
    AnchorX = 100, AnchorY = 100;
    ToolStep = 3;
    Preview(130, 100);
    Preview(130, 100);
    const auto r = Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].op, SurfaceOp::Line);
    EXPECT_EQ(r[0].x1, 100);
    EXPECT_EQ(r[0].x2, 130);
    EXPECT_EQ(panels["Angle"], "Angle:90 deg");
}

// A moved point is joined to the neighbours on both sides, an end point to its single one. For a
// stretch the node number also carries a side: 1 means the segment after point 1 and -2 the
// segment before point 2, so both name the same segment and reach x 10 and 40. Past the last point
// there is no further neighbour, which leaves one line, to x 70.
TEST_F(EditToolPreviewTest, CablePointBandsReachTheNeighboursThatExist) {
    Cable c = Item<Cable>();
    const float nodes[3][2] = {{10, 60}, {40, 55}, {70, 62}};
    for (int k = 1; k <= 3; ++k)
        c.Nodes(k).Flag = -1, c.Nodes(k).X = nodes[k - 1][0], c.Nodes(k).Y = nodes[k - 1][1];
    CurrentCable = Add(Cables, c);
    PickedKind = kPickedCableNode;
    struct Case {
        const char* name;
        int16_t tool;
        int32_t node;
        std::vector<float> ends;  // x of each neighbour reached
    } cases[] = {
        {"move first point", 2, 1, {40}},
        {"move middle point", 2, 2, {10, 70}},
        {"move last point", 5, 3, {40}},
        {"stretch segment after point 1", 4, 1, {10, 40}},
        {"stretch segment before point 2", 4, -2, {10, 40}},
        {"stretch after the last point", 4, 3, {70}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EditTool = k.tool, CurrentCableNode = k.node;
        ToolStep = 3;
        Preview(30, 90);
        const auto r = Take();
        // Has to stop the test on a mismatch, because the loop below indexes the expected ends by
        // the number of records.
        ASSERT_EQ(r.size(), k.ends.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].x1, 30);
            EXPECT_EQ(r[i].x2, k.ends[i]);
        }
    }
}

// Covers both vertex kinds and two other kind values under Move and Copy. ToolStep has to stay at
// 3 as well: the call leaves the step alone when it has nothing to draw.
TEST_F(EditToolPreviewTest, MoveOfPolylineVerticesDrawsNothing) {
    for (int16_t kind :
         {int16_t{kPickedVertex}, int16_t{kPickedNewVertex}, int16_t{0}, int16_t{40}}) {
        for (int16_t tool : {int16_t{2}, int16_t{5}}) {
            EditTool = tool, PickedKind = kind, ToolStep = 3;
            Preview(30, 40);
            EXPECT_TRUE(Take().empty()) << "kind " << kind;
            EXPECT_EQ(ToolStep, 3);
        }
    }
}

// Runs the same boom through both tools with equal anchors and pointer positions, so a difference
// in the result comes from the tool. LastPointX serves as the sign that a label block point was
// stored.
TEST_F(EditToolPreviewTest, CopyOfABoomCarriesItsLabelBlockAndMoveThePlainOutline) {
    LightingPosition p = Item<LightingPosition>();
    p.Type = kRigBoom, p.X = 100, p.Y = 100, p.SymbolX = 130, p.SymbolY = 80, p.Length = 2;
    p.Thickness = 1, p.Sections = 1;
    CurrentLightingPosition = Add(LightingPositions, p);
    PickedKind = kPickedPosition;
    AnchorX = 100, AnchorY = 100;
    EditTool = 5, ToolStep = 3;
    Preview(100, 100);
    auto r = Take();
    ASSERT_FALSE(r.empty());
    // The copy's first figure is the leader between the base and the symbol point, whose ends
    // it keeps.
    const bool forward = r[0].x1 == 100 && r[0].y1 == 100 && r[0].x2 == 130 && r[0].y2 == 80;
    const bool backward = r[0].x1 == 130 && r[0].y1 == 80 && r[0].x2 == 100 && r[0].y2 == 100;
    EXPECT_TRUE(forward || backward)
        << r[0].x1 << "," << r[0].y1 << " " << r[0].x2 << "," << r[0].y2;
    // 230 is the symbol point's x of 130 plus the anchor's x of 100.
    EXPECT_EQ(LastPointX + AnchorX, 230);
    EditTool = 2, ToolStep = 3;
    // Cleared because the copy has just filled it; without this the check for 0 after the move
    // would see the copy's value.
    LastPointX = LastPointY = 0;
    AnchorX = 100, AnchorY = 100;
    Preview(100, 100);
    EXPECT_FALSE(Take().empty());
    EXPECT_EQ(LastPointX, 0);  // the plain outline keeps no label block point
}

// Adds a unit with a picked label, and a library entry and fixture type for it to refer to. The
// pipe, the boom and the unit are turned by 50, 30 and 60 degrees, all different, so the angle of
// the drawn box shows whose orientation was used. The base SetUp has to run first, since it
// prepares the plot these items are added to.
class AttributeLabelPreviewTest : public EditToolPreviewTest {
  protected:
    void SetUp() override {
        EditToolPreviewTest::SetUp();
        SymbolLibrary.ReDim(0, 1);
        for (int k = 1; k <= 10; ++k) SymbolLibrary(1).Texts(k).FontSize = 10;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        LightingPosition pipe = Item<LightingPosition>();
        pipe.Type = kRigPipe, pipe.Orientation = 50;
        Add(LightingPositions, pipe);
        LightingPosition boom = Item<LightingPosition>();
        boom.Type = kRigBoom, boom.Orientation = 30;
        Add(LightingPositions, boom);
        Instrument u = Item<Instrument>();
        u.Type = 1, u.X = 100, u.Y = 100, u.Orientation = 60;
        CurrentInstrument = Add(Instruments, u);
        PickedKind = kPickedInstrument, PickedLabelSlot = 3, PickedLabelText = "Ch 12";
    }
};

// The holder numbers follow the order in which SetUp added the positions: 1 is the pipe, 2 the
// boom, 0 none. The pipe's 50 degrees must not show up, because a unit on a pipe keeps its own 60.
// With NoInstAttrRotation at -1 the box stays level even on the boom.
TEST_F(AttributeLabelPreviewTest, LabelBoxTurnsByItsHolderOrNotAtAll) {
    struct Case {
        const char* name;
        int16_t holder, noRotation;
        long angle;
    } cases[] = {
        {"on a pipe: the unit's own angle", 1, 0, 60},
        {"on a boom: the boom's angle", 2, 0, 30},
        {"on no position", 0, 0, 60},
        {"labels not turned", 2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments(CurrentInstrument).HolderNumber = c.holder;
        NoInstAttrRotation = c.noRotation;
        for (int16_t tool : {int16_t{2}, int16_t{5}}) {
            EditTool = tool, ToolStep = 3;
            // Emptied so that a prompt left by the previous pass cannot satisfy the check; each
            // call has to write its own.
            panels["Prompt"].clear();
            Preview(150, 120);
            const auto r = Take();
            ASSERT_EQ(r.size(), 4u);
            EXPECT_EQ(EdgeAngle(r[0]), c.angle);
            EXPECT_EQ(panels["Prompt"], tool == 2 ? "Select item to Move" : "Select item to Copy");
        }
    }
}

// Slot 10 has a text in both places, "Lib 10" in the library and "Own label" in the placement, so
// the result proves that the placement wins there. Slot 4 comes from the library. The preview
// fills PickedLabelText itself, and the box takes the placement's 90 degrees.
TEST_F(EditToolPreviewTest, SymbolTextSlotTakesItsTextFromTheLibraryOrThePlacement) {
    SymbolLibrary.ReDim(0, 1);
    for (int k = 1; k <= 10; ++k) {
        SymbolLibrary(1).Texts(k).FontSize = 8;
        SymbolLibrary(1).Texts(k).String = "Lib " + std::to_string(k);
    }
    SymbolPlacement sp = Item<SymbolPlacement>();
    sp.Type = 1, sp.Scale = 2, sp.Orientation = 90;
    sp.Texts(10).String = "Own label";
    CurrentSymbolPlacement = Add(SymbolPlacements, sp);
    EditTool = 2, PickedKind = kPickedSymbolText;
    for (int16_t slot : {int16_t{4}, int16_t{10}}) {
        PickedLabelSlot = slot, ToolStep = 3;
        Preview(100, 100);
        EXPECT_EQ(PickedLabelText, slot == 10 ? "Own label" : "Lib 4");
        const auto r = Take();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(EdgeAngle(r[0]), 90);
    }
}

// The middle of the three working points is the new vertex, and the preview writes the pointer
// position into it. An open line through three points has two segments, so one erase and one
// redraw make four records: 0 and 1 end and start at the old (20, 20), 2 and 3 at (25, 50).
TEST_F(EditToolPreviewTest, NewPolylineVertexFollowsThePointer) {
    LineItem l = Item<LineItem>();
    l.Type = 17, l.Closed = 0;
    CurrentLineItem = Add(LineItems, l);
    StretchPolyPoints.ReDim(0, 3);
    const float xy[3][2] = {{0, 0}, {20, 20}, {40, 0}};
    for (int k = 1; k <= 3; ++k)
        StretchPolyPoints(k).X = xy[k - 1][0], StretchPolyPoints(k).Y = xy[k - 1][1];
    PolylinePointCount = 2;
    EditTool = 4, PickedKind = kPickedNewVertex, ToolStep = -1;
    Preview(25, 50);
    const auto r = Take();
    ASSERT_EQ(r.size(), 4u);  // the old outline erased, the new one drawn
    EXPECT_EQ(r[0].x2, 20);
    EXPECT_EQ(r[2].x2, 25);
    EXPECT_EQ(r[2].y2, 50);
    // XOR drawing removes a line when it is drawn a second time in the same place, so the erasing
    // pass needs the same pen mode as the drawing pass.
    for (const SurfaceRecord& s : r) EXPECT_EQ(s.state.drawMode, Surface::vbXorPen);
    EXPECT_EQ(StretchPolyPoints(2).Y, 50);
}

}  // namespace
