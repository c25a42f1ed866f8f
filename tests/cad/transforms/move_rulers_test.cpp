// The Move tool's put-down of rulers, grip items, their labels, cable labels and cable points:
// what each writes, the group rule, the snap of a cable point, the length measured again and
// the preview taken off the plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/drawtool_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Any nonzero number would serve here: AddRuler and AddGrip default to group 0, which stands for
// an item in no group, and such an item is put down without a question.
constexpr int32_t kRulersGroup = 123456;

// The tests skip the picking click. They store an item, name it in CurrentRuler, CurrentGripItem
// or CurrentCable, call Picked to set the state a pick would leave, and then call the put-down
// itself. Each put-down must write the stored record, return ToolStep to 0 and show the Move
// tool's first prompt again.
class MoveRulersTest : public drawtest::DrawToolTest {
  protected:
    void SetUp() override {
        DrawToolTest::SetUp();
        EditTool = 2;
        // Layer 3 holds the items the helpers add. Its colour differs from the rulers' 0x0000CC,
        // so a test can tell which of the two a ruler was drawn in.
        Layers(3).Color = 0x003300;
        // Symbol 1 gets a box of 10 by 16 about its origin, which gives units drawn with it an
        // extent that a click can fall in.
        SymbolLibrary(1).MinX = -5, SymbolLibrary(1).MaxX = 5;
        SymbolLibrary(1).MinY = -8, SymbolLibrary(1).MaxY = 8;
    }
    int32_t AddRuler(float x, float y, int32_t group = 0) {
        Ruler r = Item<Ruler>(1, 3, group);
        r.X = x, r.Y = y, r.Length = 10, r.Style = 2, r.ObjectColor = 0x0000CC;
        return Add(Rulers, r);
    }
    int32_t AddGrip(float x, float y, int32_t group = 0) {
        GripItem g = Item<GripItem>(1, 3, group);
        g.X = x, g.Y = y, g.Label = "Stand", g.LabelX = 2, g.LabelY = 12;
        return Add(GripItems, g);
    }
    // Builds a cable through the given points with its label far off at (500, 500) and a length of
    // 25 that does not come from the points. A test can then see whether a put-down moved the
    // label or measured the cable again.
    int32_t AddCable(std::vector<std::pair<float, float>> points) {
        Cable c = Item<Cable>(1, 3);
        c.Type = "Socapex";
        c.LabelText = "A1";
        c.LabelSize = 10;
        c.LabelX = 500, c.LabelY = 500;
        c.Length = 25;
        for (size_t k = 0; k < points.size(); ++k) {
            // Nodes count from 1 while the vector counts from 0. The Flag of -1 marks a node as in
            // use, so the cable ends at the last one flagged.
            c.Nodes(static_cast<int>(k) + 1).Flag = -1;
            c.Nodes(static_cast<int>(k) + 1).X = points[k].first;
            c.Nodes(static_cast<int>(k) + 1).Y = points[k].second;
        }
        return Add(Cables, c);
    }
    // PickedKind is what the Move tool's put-down step goes by to choose the routine, and ToolStep
    // 3 is the step that waits for the put-down click. The caller must still set the matching
    // Current item.
    void Picked(int16_t kind) {
        PickedKind = kind;
        ToolStep = 3;
    }
};

TEST_F(MoveRulersTest, RulerAndGripGoToTheClickOrMoveTheirGroup) {
    struct Case {
        int16_t shift;
        VbMsgBoxResult answer;  // vbOK: no question expected
        float pickedX, mateX;
    };
    // The item starts at (10, 10) and its mate at x 110, with the click at x 40. Yes shifts both
    // by 40 - 10 = 30, giving 40 and 140. No leaves 10 and 110. Shift 2 asks nothing and moves the
    // picked item alone, giving 40 and 110.
    const Case cases[] = {
        {0, vbYes, 40, 140},  // the group moves by click minus the item's place
        {5, vbYes, 40, 140},  // Ctrl with another key: the group too
        {0, vbNo, 10, 110},
        {2, vbOK, 40, 110},  // Ctrl alone: the item by itself
    };
    // Straight to the put-down, and through the Move tool's put-down step as the click reaches it.
    for (bool viaMoveTool : {false, true}) {
        for (bool grip : {false, true}) {
            for (const Case& c : cases) {
                Rulers.ReDim(0, 0);
                GripItems.ReDim(0, 0);
                // The list grows with each redraw, so it is emptied per case; otherwise the exact
                // comparison below would also see the redraws of earlier cases.
                groupRedraws.clear();
                const int32_t item =
                    grip ? AddGrip(10, 10, kRulersGroup) : AddRuler(10, 10, kRulersGroup);
                // The mate is a ruler even when a grip is picked, so the grip cases also show that
                // a group move reaches items of another kind.
                const int32_t mate = AddRuler(110, 10, kRulersGroup);
                ScriptedUi ui;
                // An answer is queued just for the cases that should ask, so vbOK in the table
                // doubles as the mark for a move without a question.
                if (c.answer != vbOK) ui.AnswerMessageBox(c.answer);
                Picked(grip ? kPickedGrip : kPickedRuler);
                (grip ? CurrentGripItem : CurrentRuler) = item;
                float clickX = 40, clickY = 25;
                if (viaMoveTool)
                    MoveToolPutDown(c.shift, clickX, clickY);
                else if (grip)
                    PutDownGrip(c.shift, 40, 25);
                else
                    PutDownRuler(c.shift, 40, 25);
                const float x = grip ? GripItems(item).X : Rulers(item).X;
                EXPECT_EQ(x, c.pickedX)
                    << grip << " shift " << c.shift << " move tool " << viaMoveTool;
                EXPECT_EQ(Rulers(mate).X, c.mateX)
                    << grip << " shift " << c.shift << " move tool " << viaMoveTool;
                if (c.answer == vbOK) {
                    EXPECT_EQ(groupRedraws,
                              (std::vector<std::pair<int32_t, int16_t>>{{kRulersGroup, 0}}));
                }
                EXPECT_EQ(ToolStep, 0);
                EXPECT_EQ(LastPrompt(), "Select item to Move");
            }
        }
    }
}

TEST_F(MoveRulersTest, ItemAloneComesToThisDrawingInItsColourWithIts3DNode) {
    placetest::Recorded3D three;
    SetDisplayViewCheckedHook([](int i) { return i == 3 ? int16_t{-1} : int16_t{0}; });
    // With this setting the ruler must be drawn in its own ObjectColor, 0x0000CC, and not in the
    // 0x003300 of its layer.
    VIEWCOLORBY = 1;
    const int32_t r = AddRuler(0, 0);
    // The ruler starts on another drawing. The put-down must write the current one, 1, along with
    // the new place.
    Rulers(r).Page = 7;
    CurrentRuler = r;
    Picked(kPickedRuler);
    // Cleared after the set-up so that the last record read below can come from nothing but the
    // put-down.
    plan.ClearRecords();
    PutDownRuler(0, -30, 45);
    EXPECT_EQ(Rulers(r).X, -30.0f);
    EXPECT_EQ(Rulers(r).Y, 45.0f);
    EXPECT_EQ(Rulers(r).Page, 1);
    ASSERT_FALSE(plan.Records().empty());
    EXPECT_EQ(plan.Records().back().colour, 0x0000CCu);
    const int32_t g = AddGrip(5, 5);
    CurrentGripItem = g;
    Picked(kPickedGrip);
    PutDownGrip(0, 6, 7);
    // The hook reports view 3 as checked, so each put-down must refresh the 3D node of its own
    // item, once and in this order.
    EXPECT_EQ(three.calls, (std::vector<std::string>{"Refresh3DRuler " + std::to_string(r),
                                                     "Refresh3DGrip " + std::to_string(g)}));
    // Without a key mask the grip moves its group.
    GripItems(g).Group = kRulersGroup;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    Picked(kPickedGrip);
    PutDownGrip(0, 60, 70);
    // The grip is the sole member of its group and stands at x 6, so the group shift of 60 - 6 =
    // 54 also ends at 60. The place alone cannot tell the two ways apart; the single prompt shows
    // that the group question was asked.
    EXPECT_EQ(GripItems(g).X, 60.0f);
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST_F(MoveRulersTest, LabelsMoveAloneAndTheGripKeepsItsPlace) {
    const int32_t g = AddGrip(100, 50);
    CurrentGripItem = g;
    Picked(kPickedGripLabel);
    PutDownGripLabel(130, 20);
    const std::vector<float> grip = {GripItems(g).X, GripItems(g).Y, GripItems(g).LabelX,
                                     GripItems(g).LabelY};
    // The label offset is the click minus the grip's place: 130 - 100 = 30 and 20 - 50 = -30.
    EXPECT_EQ(grip, (std::vector<float>{100, 50, 30, -30}));  // the label is kept relative
    EXPECT_EQ(LastPrompt(), "Select item to Move");

    const int32_t c = AddCable({{0, 0}, {120, 0}});
    CurrentCable = c;
    Picked(kPickedCableLabel);
    PutDownCableLabel(60, -10);
    EXPECT_EQ(Cables(c).LabelX, 60.0f);  // the cable's label is placed on the plan itself
    EXPECT_EQ(Cables(c).LabelY, -10.0f);
    EXPECT_EQ(Cables(c).Nodes(2).X, 120.0f);
    EXPECT_EQ(Cables(c).Length, 25.0f);  // not measured again
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(MoveRulersTest, CablePointLandsOnAUnitBeforeADistroElseOnTheClick) {
    CableLibTypes.ReDim(0, 4);
    const int16_t stock[] = {10, 25, 60, 200};
    // The name must equal the Type that AddCable writes, since the stock lengths are looked up for
    // the cable's own type.
    for (int k = 1; k <= 4; ++k)
        CableLibTypes(k).Name = "Socapex", CableLibTypes(k).Length = stock[k - 1];
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Leko";
    Distro d = Item<Distro>(1, 1);
    d.Type = "Rack", d.X = 300, d.Y = 0;
    Add(Distros, d);
    d.X = 600, d.Y = 3;
    Add(Distros, d);
    Instrument u = Item<Instrument>(1, 1);
    u.Type = VariantValue(1);
    // The unit stands one unit off the first distro in both directions. A click at (302, 2) is
    // near both, and the landing point shows which of them won.
    u.X = 301, u.Y = 1;
    Add(Instruments, u);
    struct Case {
        float x, y;
        float wantX, wantY;
        float length;  // the shortest stock length that covers the run and a foot of slack
    };
    // The run goes from (0, 0) through the moved point to (120, 120), at 12 plan units to the
    // foot. For the first case that is about 301 + 217 = 518 units or 43.1 feet; with the foot of
    // slack it is 44.1, so 25 is too short and 60 is taken.
    const Case cases[] = {
        {302, 2, 301, 1, 60},     // on the unit that stands on a distro: the unit; 44 feet
        {601, 5, 600, 3, 200},    // on a distro; 92 feet
        {900, 40, 900, 40, 200},  // on nothing: the click; 141 feet
    };
    for (const Case& c : cases) {
        // Each case needs a new cable, because the put-down before it has moved point 2 and
        // changed the length.
        Cables.ReDim(0, 0);
        const int32_t cable = AddCable({{0, 0}, {120, 0}, {120, 120}});
        CurrentCable = cable;
        CurrentCableNode = -2;  // the second half of the segment from point 1 to point 2
        Picked(kPickedCableNode);
        PutDownCableNode(c.x, c.y);
        const Cable& k = Cables(cable);
        // A pick of -2 names a half segment, yet it is point 2 that moves; no new point is put in.
        EXPECT_EQ(k.Nodes(2).X, c.wantX) << c.x;
        EXPECT_EQ(k.Nodes(2).Y, c.wantY) << c.x;
        EXPECT_EQ(k.Nodes(3).X, 120.0f);
        EXPECT_EQ(k.LabelX, 500.0f);
        EXPECT_EQ(k.Length, c.length) << "measured again";
        EXPECT_EQ(LastPrompt(), "Select item to Move");
    }
}

TEST_F(MoveRulersTest, PreviewsAreTakenOffAtThePutDown) {
    // The two answers are used up by the two cable point put-downs at the end, the only steps here
    // that measure a cable.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);  // the cable has no stock type: measuring it says so, twice
    ui.AnswerMessageBox(vbOK);
    const int32_t r = AddRuler(0, 0);
    CurrentRuler = r;
    Picked(kPickedRuler);
    AnchorX = 0, AnchorY = 0;
    // An XOR figure vanishes when drawn a second time, so every figure must be recorded in pairs.
    // Each preview call takes off the one before it, and the put-down must take off the last, at
    // (40, 5). The records are not cleared again, so later checks cover the earlier figures too.
    plan.ClearRecords();
    for (float x : {0.0f, 15.0f, 40.0f}) DrawRulerDragPreview(plan, x, 5);
    PutDownRuler(0, 40, 5);
    EXPECT_TRUE(Balanced(XorFigures())) << "ruler";

    const int32_t g = AddGrip(0, 0);
    CurrentGripItem = g;
    CurrentLibrarySymbol = 1;
    // Gives symbol 1 a line to draw, so that the grip's preview has a symbol figure that must be
    // taken off again.
    SymbolLibrary(1).Lines(1).Flag = -1;
    SymbolLibrary(1).Lines(1).Type = kShapeLine;
    SymbolLibrary(1).Lines(1).EndX = 4;
    Picked(kPickedGrip);
    for (float x : {0.0f, 15.0f, 40.0f}) DrawSymbolPlacePreview(plan, 0, x, 5);
    PutDownGrip(0, 40, 5);
    EXPECT_TRUE(Balanced(XorFigures())) << "grip";

    Picked(kPickedGripLabel);
    for (float x : {0.0f, 15.0f, 40.0f}) DrawGripLabelDragPreview(plan, x, 5);
    PutDownGripLabel(40, 5);
    EXPECT_TRUE(Balanced(XorFigures())) << "grip label";

    const int32_t c = AddCable({{0, 0}, {120, 0}});
    CurrentCable = c;
    Picked(kPickedCableLabel);
    for (float x : {0.0f, 15.0f, 40.0f}) DrawCableLabelDragPreview(plan, x, 5);
    PutDownCableLabel(40, 5);
    EXPECT_TRUE(Balanced(XorFigures())) << "cable label";

    for (int16_t node : {1, 2}) {  // an end point has a single neighbour in the band
        CurrentCableNode = node;
        Picked(kPickedCableNode);
        const int16_t other = node == 1 ? 2 : 1;
        // Read afresh in each pass: the first pass has put point 1 down, and the band for point 2
        // must start from where point 1 now stands.
        const BandPoint n{Cables(c).Nodes(other).X, Cables(c).Nodes(other).Y};
        for (float x : {0.0f, 15.0f, 40.0f}) {
            if (node == 1)
                DrawVertexRubberBand(plan, x, 5, std::nullopt, n);
            else
                DrawVertexRubberBand(plan, x, 5, n, std::nullopt);
        }
        PutDownCableNode(40, 5);
        EXPECT_TRUE(Balanced(XorFigures())) << "cable point " << node;
    }
}

}  // namespace
