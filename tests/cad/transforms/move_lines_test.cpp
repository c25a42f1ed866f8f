// The Move tool's put-down of line items of every shape, line labels, the title block and text
// items: where each lands, its label, its page, its group and the preview taken off the plan.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/drawtool_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/sheets_drawing.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Beyond the 16-bit range, so that a narrowed group number would fail to find its members.
constexpr int32_t kLinesGroup = 70000;

class MoveLinesTest : public drawtest::DrawToolTest {
  protected:
    void SetUp() override {
        DrawToolTest::SetUp();
        EditTool = 2;
    }
    // The line id "0" is a filler. A polyline has to replace it with the id under which its
    // vertices are stored.
    static LineItem Shape(int16_t type, float x1, float y1, float x2, float y2, int32_t group = 0) {
        LineItem l = Item<LineItem>(1, 1, group);
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2, l.lineID = "0";
        return l;
    }
    // Picks line item i (at its second point when sign < 0) as the Move tool's first click does.
    void Pick(int32_t i, int32_t sign = 1) {
        // The sign of CurrentLineItem carries which end was picked: positive for (X1, Y1),
        // negative for (X2, Y2). Code that indexes the table with it must take the absolute value
        // first.
        CurrentLineItem = sign * i;
        PickedKind = kPickedLine;
        ToolStep = 3;
        const LineItem& l = LineItems(i);
        AnchorX = sign < 0 ? l.X2 : l.X1, AnchorY = sign < 0 ? l.Y2 : l.Y1;
    }
    // One entry point serves line items, line labels and the title block; PickedKind, set by the
    // test beforehand, decides which of them is moved.
    void PutDown(int16_t shift, float x, float y) { PutDownLine(shift, x, y); }
};

// A line shifts so that the picked end meets the click: by its second end the offset is (100, 100)
// less (10, 5), which puts the first end at (90, 95). Circle, ellipse and arc put their first
// point on the click whichever end was picked. The label is set anew, to the middle of a line or
// rectangle and to the first point of the other shapes here.
TEST_F(MoveLinesTest, EachShapeLandsOnTheClickAsItsKindSays) {
    struct Case {
        const char* name;
        LineItem line;
        int32_t sign;
        float x, y;
        std::vector<float> want;  // X1, Y1, X2, Y2, LabelX, LabelY
    };
    // Both points of the ellipse shift by the offset, so (8, 0.5) becomes (38, 40.5). Radius and
    // Aspect are separate fields and must not be worked out again from the moved points.
    LineItem ellipse = Shape(kShapeEllipse, 0, 0, 8, 0.5f);
    ellipse.Radius = 8, ellipse.Aspect = 0.5f;
    // The centre has to travel with the two end points: picked by its second end and put down at
    // (110, 200), the arc shifts by (100, 200), measured from its first point (10, 0). The radius
    // and angles stay.
    LineItem arc = Shape(kShapeArc, 10, 0, 0, 10);
    arc.CenterX = 0, arc.CenterY = 0, arc.Radius = 10, arc.AngleStart = 0.1f, arc.AngleEnd = 1.5f;
    // For a circle just the centre moves. X2 and Y2 keep their old values (5, 0), as the expected
    // row shows, and both radii stay.
    LineItem circle = Shape(kShapeCircle, 0, 0, 5, 0);
    circle.Radius = 5, circle.Radius2 = 7;
    const std::vector<Case> cases = {
        {"line by its first end",
         Shape(kShapeLine, 0, 0, 10, 5),
         1,
         100,
         100,
         {100, 100, 110, 105, 105, 102.5f}},
        {"line by its second end",
         Shape(kShapeLine, 0, 0, 10, 5),
         -1,
         100,
         100,
         {90, 95, 100, 100, 95, 97.5f}},
        {"rectangle stored backwards",
         Shape(kShapeRectangle, 10, 20, 0, 0),
         -1,
         50,
         50,
         {50, 50, 60, 70, 55, 60}},
        {"circle", circle, -1, 30, 40, {30, 40, 5, 0, 30, 40}},
        {"ellipse", ellipse, 1, 30, 40, {30, 40, 38, 40.5f, 30, 40}},
        {"arc by its second end", arc, -1, 110, 200, {110, 200, 100, 210, 110, 200}},
    };
    for (const Case& c : cases) {
        // Empties the table so that the case works with its own line item alone.
        LineItems.ReDim(0, 0);
        const int32_t i = Add(LineItems, c.line);
        Pick(i, c.sign);
        PutDown(0, c.x, c.y);
        const LineItem& l = LineItems(i);
        const std::vector<float> got = {l.X1, l.Y1, l.X2, l.Y2, l.LabelX, l.LabelY};
        // Exact comparison works here because all the expected coordinates, halves included, can
        // be held exactly in a float.
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_EQ(ToolStep, 0) << c.name;
        EXPECT_EQ(LastPrompt(), "Select item to Move") << c.name;
        if (l.Type == kShapeEllipse) {
            EXPECT_EQ(l.Aspect, 0.5f) << "an ellipse keeps its aspect";
            EXPECT_EQ(l.Radius, 8.0f);
        }
        if (l.Type == kShapeArc) {
            const std::vector<float> kept = {l.CenterX, l.CenterY, l.Radius, l.AngleStart,
                                             l.AngleEnd};
            EXPECT_EQ(kept, (std::vector<float>{100, 200, 10, 0.1f, 1.5f}));
        }
        if (l.Type == kShapeCircle) {
            EXPECT_EQ(l.Radius2, 7.0f);
        }
    }
}

// What lands on the click is the corner as drawn, not the stored one. The shown corner (15, -5)
// has to reach (100, 100), so the stored points shift by (85, 105), and the label goes to the new
// centre (95, 110). Measuring from the stored (0, 0) would put the rectangle off by the
// difference.
TEST_F(MoveLinesTest, TurnedRectangleLandsWithItsTurnedFirstCornerOnTheClick) {
    LineItem r = Shape(kShapeRectangle, 0, 0, 20, 10);
    r.Orientation =
        90;  // drawn turned about its centre (10, 5): its first corner shows at (15, -5)
    const int32_t i = Add(LineItems, r);
    Pick(i);
    PutDown(0, 100, 100);
    const LineItem& l = LineItems(i);
    EXPECT_NEAR(l.X1, 85, 1e-3);
    EXPECT_NEAR(l.Y1, 105, 1e-3);
    EXPECT_NEAR(l.X2, 105, 1e-3);
    EXPECT_NEAR(l.Y2, 115, 1e-3);
    EXPECT_NEAR(l.LabelX, 95, 1e-3);
    EXPECT_NEAR(l.LabelY, 110, 1e-3);
}

TEST_F(MoveLinesTest, PolylineShiftsEveryVertexSoThatItsFirstLandsOnTheClick) {
    LineItem p = Shape(kShapePolyline, 0, 0, 10, 10);
    // The vertices are found through this id and not through the line item's index, so it must
    // match the one given to AddPlotPolyPoint below.
    p.lineID = "PL";
    p.LabelX = 5, p.LabelY = 1;
    const int32_t i = Add(LineItems, p);
    AddPlotPolyPoint("PL", 1, 0, 0, 0);
    AddPlotPolyPoint("PL", 2, 10, 0, 0);
    AddPlotPolyPoint("PL", 3, 10, 10, 0);
    // This vertex starts on the same spot as the first vertex of "PL" but belongs to another id,
    // so a move that matched by place would shift it too.
    AddPlotPolyPoint("OTHER", 1, 0, 0, 0);
    Pick(i);
    PutDown(0, 100, 50);
    std::vector<float> vertices;
    for (int32_t k = 1; k <= PolylinePoints.UBound(); ++k)
        vertices.insert(vertices.end(), {PolylinePoints(k).X, PolylinePoints(k).Y});
    EXPECT_EQ(vertices, (std::vector<float>{100, 50, 110, 50, 110, 60, 0, 0}));
    const LineItem& l = LineItems(i);
    const std::vector<float> got = {l.X1, l.Y1, l.X2, l.Y2, l.LabelX, l.LabelY};
    // The end points and the label shift by the same (100, 50) as the vertices. Unlike a plain
    // line's label, this one keeps its offset: (5, 1) becomes (105, 51) and is not reset to the
    // middle.
    EXPECT_EQ(got, (std::vector<float>{100, 50, 110, 60, 105, 51}));
}

// An image asks for a redraw of the whole plan, while an ordinary line is refreshed by itself, so
// the count of full redraws stays at 1 after the second move. The line also takes the page of the
// current drawing, 3 becoming 1.
TEST_F(MoveLinesTest, ImageRedrawsThePlanAndLineOfAnotherDrawingComesToThisOne) {
    placetest::Recorded3D three;
    SetDisplayViewCheckedHook([](int) { return int16_t{-1}; });
    const int32_t image = Add(LineItems, Shape(kShapePicture, 0, 0, 40, 20));
    Pick(image);
    PutDown(0, 5, 5);
    EXPECT_EQ(fullRedraws, std::vector<int16_t>{-1});
    EXPECT_TRUE(three.calls.empty()) << "an image has no 3D node to refresh";

    LineItem away = Shape(kShapeLine, 0, 0, 1, 1);
    away.Page = 3;
    const int32_t line = Add(LineItems, away);
    Pick(line);
    PutDown(0, 5, 5);
    EXPECT_EQ(LineItems(line).Page, 1);
    EXPECT_EQ(three.calls, std::vector<std::string>{"Refresh3DLineItem " + std::to_string(line)});
    EXPECT_EQ(fullRedraws.size(), 1u);
    // The hook outlives the test unless it is cleared, and would then answer for the tests that
    // follow.
    SetDisplayViewCheckedHook({});
}

// The click (30, 20) less the picked second end (10, 0) gives an offset of (20, 20). The picked
// line ends at X2 30 both in a group move and when moved alone, so it is the mate, going from 50
// to 70 or staying, that tells the two apart.
TEST_F(MoveLinesTest, GroupedLineMovesItsGroupUnlessCtrlAloneIsHeld) {
    struct Case {
        int16_t shift;
        VbMsgBoxResult answer;  // vbOK: no question expected
        bool groupMoved;
        bool aloneMoved;
    };
    const Case cases[] = {
        {0, vbYes, true, false},
        {3, vbYes, true, false},  // Ctrl with Shift: still the group
        {0, vbNo, false, false},
        {2, vbOK, false, true},
    };
    for (const Case& c : cases) {
        LineItems.ReDim(0, 0);
        groupRedraws.clear();
        const int32_t picked = Add(LineItems, Shape(kShapeLine, 0, 0, 10, 0, kLinesGroup));
        const int32_t mate = Add(LineItems, Shape(kShapeLine, 50, 50, 60, 50, kLinesGroup));
        const LineItem pickedBefore = LineItems(picked), mateBefore = LineItems(mate);
        // A new script for each pass, so the prompts are counted from zero.
        ScriptedUi ui;
        if (c.answer != vbOK) ui.AnswerMessageBox(c.answer);
        Pick(picked, -1);  // by its second end: the group moves by click minus (X2, Y2)
        PutDown(c.shift, 30, 20);
        EXPECT_EQ(ui.Prompts().size(), c.answer == vbOK ? 0u : 1u) << c.shift;
        EXPECT_EQ(LineItems(mate).X1, c.groupMoved ? 70.0f : 50.0f) << c.shift;
        EXPECT_EQ(LineItems(picked).X2, c.groupMoved || c.aloneMoved ? 30.0f : 10.0f) << c.shift;
        if (!c.groupMoved && !c.aloneMoved) {
            // After No the records must be untouched, yet the group is still drawn again once,
            // with -1 as the second argument; moving the line alone passes 0.
            EXPECT_RECORD_EQ(LineItems(picked), pickedBefore, kLineItemKeys);
            EXPECT_RECORD_EQ(LineItems(mate), mateBefore, kLineItemKeys);
            EXPECT_EQ(groupRedraws, (std::vector<std::pair<int32_t, int16_t>>{{kLinesGroup, -1}}));
        }
        if (c.aloneMoved) {
            EXPECT_EQ(groupRedraws, (std::vector<std::pair<int32_t, int16_t>>{{kLinesGroup, 0}}));
        }
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), "Select item to Move");
    }
}

// Picked by its second point, the arc still measures from the first: (15, 5) less (10, 0) is (5,
// 5), so X1 becomes 15 and X2 becomes 5. Measured from the second point (0, 10), X1 would have
// come to 25.
TEST_F(MoveLinesTest, GroupedArcMovesItsGroupByItsFirstPointWhicheverWasPicked) {
    LineItem arc = Shape(kShapeArc, 10, 0, 0, 10, kLinesGroup);
    const int32_t i = Add(LineItems, arc);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    Pick(i, -1);
    PutDown(0, 15, 5);
    EXPECT_EQ(LineItems(i).X1, 15.0f);
    EXPECT_EQ(LineItems(i).X2, 5.0f);
    EXPECT_EQ(LineItems(i).Y2, 15.0f);
}

// A line's label is stored as a place on the plan, so the click goes into LabelX and LabelY
// unchanged, unlike a distro's label, which is stored as an offset.
TEST_F(MoveLinesTest, LineLabelLandsOnTheClickAndTheLineStays) {
    const int32_t i = Add(LineItems, Shape(kShapeLine, 0, 0, 10, 0));
    LineItems(i).LabelText = "Wall";
    CurrentLineItem = i;
    PickedKind = kPickedLineLabel;
    ToolStep = 3;
    PutDown(0, 40, -7);
    EXPECT_EQ(LineItems(i).LabelX, 40.0f);
    EXPECT_EQ(LineItems(i).LabelY, -7.0f);
    EXPECT_EQ(LineItems(i).X2, 10.0f);
    EXPECT_EQ(LastPrompt(), "Select item to Move");
}

// The put-down changes the position code from 2 to 4 and stores the click beside it. Both parts
// matter, since the test expects the code and the coordinates to change together.
TEST_F(MoveLinesTest, TitleBlockBecomesFreeWithItsCornerOnTheClick) {
    DrawingSheets(1).TBPos = 2;
    PickedKind = kPickedTitleBlock;
    ToolStep = 3;
    // Reports view 0 alone as checked, and a full redraw must follow from that. The hook is
    // cleared at the end because it would otherwise stay in force.
    SetDisplayViewCheckedHook([](int i) { return i == 0 ? int16_t{-1} : int16_t{0}; });
    PutDown(0, -120, 80);
    EXPECT_EQ(DrawingSheets(1).TBPos, 4);
    EXPECT_EQ(DrawingSheets(1).TBPosX, -120.0f);
    EXPECT_EQ(DrawingSheets(1).TBPosY, 80.0f);
    EXPECT_EQ(fullRedraws, std::vector<int16_t>{-1});
    EXPECT_EQ(LastPrompt(), "Select item to Move");
    SetDisplayViewCheckedHook({});
}

// Previews are drawn in XOR, so a figure is taken off by drawing the same figure once more in the
// same place. The put-down has to repeat the last preview exactly; if its size, angle or place
// differed, both figures would remain on the plan.
TEST_F(MoveLinesTest, DragPreviewLeavesNothingBehindAtThePutDown) {
    LineItem ellipse = Shape(kShapeEllipse, 0, 0, 0, 0);
    ellipse.Radius = 9, ellipse.Aspect = 2;
    LineItem arc = Shape(kShapeArc, 10, 0, 0, 10);
    arc.Radius = 10, arc.AngleStart = 0, arc.AngleEnd = 1.5f;
    LineItem circle = Shape(kShapeCircle, 0, 0, 0, 0);
    circle.Radius = circle.Radius2 = 6;
    LineItem turned = Shape(kShapeRectangle, 0, 0, 20, 10);
    turned.Orientation = 30;
    LineItem poly = Shape(kShapePolyline, 0, 0, 10, 10);
    poly.lineID = "P";
    AddPlotPolyPoint("P", 1, 0, 0, 0);
    AddPlotPolyPoint("P", 2, 10, 10, 0);
    for (const LineItem& line :
         {Shape(kShapeLine, 0, 0, 10, 5), turned, circle, ellipse, arc, poly}) {
        LineItems.ReDim(0, 0);
        const int32_t i = Add(LineItems, line);
        Pick(i);
        plan.ClearRecords();
        // The last pointer place, (35, 17.5), is also the put-down point, as it is when the user
        // clicks without moving further.
        for (float x : {0.0f, 20.0f, 35.0f}) DrawLineMovePreview(plan, x, x / 2);
        PutDown(0, 35, 17.5f);
        EXPECT_TRUE(Balanced(XorFigures())) << "type " << line.Type;
    }
    // The label box, and a put-down before any pointer movement.
    const int32_t i = Add(LineItems, Shape(kShapeLine, 0, 0, 10, 0));
    LineItems(i).LabelText = "Wall";
    LineItems(i).FontSize = 10;
    CurrentLineItem = i;
    PickedKind = kPickedLineLabel;
    // With 0 moves no box has been drawn, so taking one off regardless would itself leave a box
    // behind. With 3 moves the last box belongs to (20, 4), where the label is put down.
    for (int moves : {0, 3}) {
        ToolStep = 3;
        AnchorX = 5, AnchorY = 0;
        plan.ClearRecords();
        for (int m = 0; m < moves; ++m) DrawLineLabelDragPreview(plan, 10.0f * m, 4);
        PutDown(0, 20, 4);
        EXPECT_TRUE(Balanced(XorFigures())) << moves << " moves";
    }
}

class MoveTextTest : public MoveLinesTest {
  protected:
    int32_t AddText(float x, float y, int32_t group = 0) {
        TextItem t = Item<TextItem>(1, 2, group);
        t.TextString = "Upstage";
        t.X = x, t.Y = y, t.FontSize = 12, t.ObjectColor = 0x0000AA;
        return Add(TextItems, t);
    }
    void PickText(int32_t i) {
        CurrentTextItem = i;
        PickedKind = kPickedText;
        ToolStep = 3;
        AnchorX = TextItems(i).X, AnchorY = TextItems(i).Y;
    }
    // Runs through all the records and keeps the colour of the last text drawn, by either of the
    // two text operations. 0xFFFFFFFF means that no text was drawn; it has bits above the 24 used
    // for colours here, so it cannot equal an expected one.
    uint32_t LastTextColour() const {
        uint32_t colour = 0xFFFFFFFF;
        for (const SurfaceRecord& r : plan.Records())
            if (r.op == SurfaceOp::Text || r.op == SurfaceOp::DeviceText) colour = r.colour;
        return colour;
    }
};

TEST_F(MoveTextTest, TextLandsWithItsReferencePointOnTheClickInItsDisplayColour) {
    Layers(2).Color = 0x00BB00;
    for (int16_t by : {0, 1}) {
        VIEWCOLORBY = by;
        const int32_t t = AddText(10, 10);
        // The text starts on page 4 while drawing 1 is current, so the put-down has to bring it
        // over.
        TextItems(t).Page = 4;
        PickText(t);
        plan.ClearRecords();
        PutDownText(0, 33, -12);
        EXPECT_EQ(TextItems(t).X, 33.0f);
        EXPECT_EQ(TextItems(t).Y, -12.0f);
        EXPECT_EQ(TextItems(t).Page, 1);
        EXPECT_EQ(LastTextColour(), by == 1 ? 0x0000AAu : 0x00BB00u) << by;
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), "Select item to Move");
    }
}

// Three put-downs run on the same pair of texts, each starting from what the last one left. After
// No the text keeps even its page. After Yes with Shift the offset (40, 40) less (10, 10) takes
// the mate from 100 to 130. With Ctrl alone the text goes to (0, 0) and the mate stays at 130.
TEST_F(MoveTextTest, GroupedTextMovesItsGroupUnlessCtrlAloneAndNoLeavesItAsItWas) {
    const int32_t t = AddText(10, 10, kLinesGroup);
    const int32_t mate = AddText(100, 100, kLinesGroup);
    TextItems(t).Page = 5;
    TextItems(mate).Page = 5;
    CurrentDrawing = 5;
    const TextItem before = TextItems(t);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        CurrentDrawing = 1;
        PickText(t);
        PutDownText(0, 40, 40);
        EXPECT_RECORD_EQ(TextItems(t), before, kTextItemKeys);  // its page too
        EXPECT_EQ(groupRedraws, (std::vector<std::pair<int32_t, int16_t>>{{kLinesGroup, -1}}));
    }
    // Both texts are brought onto drawing 1 before the group move, since the No answer left them
    // on page 5.
    TextItems(t).Page = TextItems(mate).Page = 1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        PickText(t);
        PutDownText(1, 40, 40);  // Shift alone: the group
        EXPECT_EQ(TextItems(t).X, 40.0f);
        EXPECT_EQ(TextItems(mate).X, 130.0f);
    }
    groupRedraws.clear();
    ScriptedUi ui;
    PickText(t);
    PutDownText(2, 0, 0);
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(TextItems(t).X, 0.0f);
    EXPECT_EQ(TextItems(mate).X, 130.0f);
    EXPECT_EQ(groupRedraws, (std::vector<std::pair<int32_t, int16_t>>{{kLinesGroup, 0}}));
}

// The drag box of a turned text must be erased with the same turn as it was drawn with, or the XOR
// figures would not cancel.
TEST_F(MoveTextTest, DragBoxIsTakenOffAlsoWhenTheTextIsTurned) {
    for (int16_t rotation : {0, 90}) {
        const int32_t t = AddText(10, 10);
        TextItems(t).Rotation = rotation;
        PickText(t);
        plan.ClearRecords();
        for (float x : {10.0f, 30.0f, 50.0f}) DrawTextItemDragPreview(plan, x, 20);
        PutDownText(0, 50, 20);
        EXPECT_TRUE(Balanced(XorFigures())) << rotation;
    }
}

}  // namespace
