// The outlines of carried items and labels on a recording picture: their boxes and figures,
// what each stores, and how each ToolStep is answered.
#include "cad/previews/drag_previews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/label_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/preview_segments.h"
#include "cad/previews/pipe_previews.h"
#include "model/library_equipment.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/worldunits.h"

namespace {

using cadtest::Add;
using cadtest::ExpectSegs;
using cadtest::Item;
using cadtest::Seg;

// The previews work through globals: ToolStep, the anchor and the index of the current item, so a
// test sets the ones it relies on before each call. ToolStep 3 asks for the first draw, which puts
// down a single figure and leaves ToolStep at -1. What step 0 does differs from preview to
// preview, and the tests pin each answer separately.
class DragPreviewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        MoveColor = 0x00C8FF;
        DrawingSheets(1).PageScale = 0.5f;
        // One world unit per pixel, so expected coordinates need no conversion.
        plot.Scale(0, 0, 800, 600);
    }
    // Reading also clears the records, so each call returns just the segments drawn since the one
    // before.
    std::vector<Seg> Drawn() { return cadtest::TakeOutlineSegs(plot); }
    // Width and height of a text at a paper size on this picture.
    void Measure(const std::string& text, float points, float& w, float& h) {
        cadtest::MeasureLabel(plot, text, points, w, h);
    }
    RecordingSurface plot{800, 600};
};

TEST_F(DragPreviewsTest, TextBoxCentredAndTurnedThenErasedByStepZero) {
    plot.SetFontSize(12);
    const float w = plot.TextWidth("ABCD"), h = plot.TextHeight("ABCD");
    // The box is as wide as the text but only 0.6 of its height; a and b are the half sizes, since
    // this box is centred on its point.
    const float a = w / 2, b = 0.6f * h / 2;
    ToolStep = 3;
    DrawTextDragPreview(plot, "ABCD", 12, 100, 100, 0);
    ExpectSegs(Drawn(), {{100 - a, 100 - b, 100 + a, 100 - b},
                         {100 + a, 100 - b, 100 + a, 100 + b},
                         {100 + a, 100 + b, 100 - a, 100 + b},
                         {100 - a, 100 + b, 100 - a, 100 - b}});
    EXPECT_EQ(ToolStep, -1);
    DrawTextDragPreview(plot, "ABCD", 12, 200, 100, 90);
    const std::vector<Seg> segs = Drawn();
    // At step -1 a call draws two boxes of four segments: the old one again, which the XOR pen
    // takes away, then the new one from index 4 on.
    ASSERT_EQ(segs.size(), 8u);
    // A quarter turn about the centre: the box now stands on end.
    EXPECT_NEAR(segs[4].x1, 200 + b, 1e-3);
    EXPECT_NEAR(segs[4].y1, 100 - a, 1e-3);
    EXPECT_FLOAT_EQ(AnchorX, 200);
    ToolStep = 0;
    // Step 0 must repeat the last box from what was stored, so the text and point passed here are
    // deliberately different: using them would change the segments and leave the old box on the
    // picture.
    DrawTextDragPreview(plot, "anything", 12, 0, 0, 0);
    ExpectSegs(Drawn(), {segs[4], segs[5], segs[6], segs[7]});
}

TEST_F(DragPreviewsTest, LabelBoxesOfGripsDistrosAndCables) {
    cadtest::UseFlagGripAndRackDistroTypes();
    GripItem g = Item<GripItem>();
    g.Type = 7, g.Name = "Flag", g.Label = "ABC";
    CurrentGripItem = Add(GripItems, g);
    Distro d = Item<Distro>();
    d.Type = "Rack", d.Label = "ABC";
    PickedDistro = Add(Distros, d);
    Cable c = Item<Cable>();
    c.LabelText = "ABC", c.LabelSize = 12;
    CurrentCable = Add(Cables, c);
    float w = 0, h = 0;
    Measure("ABC", 12, w, h);
    // Grip and cable boxes are rounded to whole units, halves to even; distro boxes are not.
    const float rw = std::nearbyint(w), rh = std::nearbyint(0.8f * h);
    // If 0.8 * h were already whole, rounded and unrounded heights would agree and the table below
    // could not tell the two rules apart. With h = 14, 11.2 becomes 11: a grip box starts at 50 -
    // 5.5 = 44.5, a distro box at 50 - 5.6 = 44.4.
    ASSERT_NE(rh, 0.8f * h) << "a height that rounding changes";
    struct Case {
        void (*preview)(Surface&, float, float);
        float w, h, top;  // box width and height; the box's top from the point
    };
    const Case cases[] = {
        {DrawGripLabelDragPreview, rw, rh, -rh / 2},
        {DrawDistroLabelDragPreview, w, 0.8f * h, -0.4f * h},
        {DrawCableLabelDragPreview, rw, rh, 0},  // hanging from the point
    };
    for (const Case& k : cases) {
        // Set again on each pass, because the pass before ends at step 0.
        ToolStep = 3;
        k.preview(plot, 100, 50);
        const float x1 = 100 - k.w / 2, y1 = 50 + k.top;
        ExpectSegs(Drawn(), {{x1, y1, x1 + k.w, y1},
                             {x1 + k.w, y1, x1 + k.w, y1 + k.h},
                             {x1 + k.w, y1 + k.h, x1, y1 + k.h},
                             {x1, y1 + k.h, x1, y1}});
        EXPECT_FLOAT_EQ(AnchorX, x1);  // the corner is stored
        // Step 0 draws at the point passed and stores nothing.
        ToolStep = 0;
        k.preview(plot, 300, 50);
        EXPECT_EQ(Drawn().size(), 4u);
        EXPECT_FLOAT_EQ(AnchorX, x1);
    }
}

TEST_F(DragPreviewsTest, TitleBlockRulerAndTextItemFromTheStoredPoint) {
    // Width is 4 x 12 / 0.25 = 192 units, so the box runs from 10 to 202; height is 1.15 x 12 /
    // 0.25 = 55.2, from 20 to 75.2.
    DrawingSheets(1).TBWidth = 4, DrawingSheets(1).TBHeight = 1.15f,
    DrawingSheets(1).PageScale = 0.25f;
    ToolStep = 3;
    AnchorX = 10, AnchorY = 20;
    // The pointer (500, 500) must not show in the result: the first draw starts at the stored
    // anchor, which is the box's top left corner.
    DrawTitleBlockDragPreview(plot, 1, 500, 500);
    ExpectSegs(
        Drawn(),
        {{10, 20, 202, 20}, {202, 20, 202, 75.2f}, {202, 75.2f, 10, 75.2f}, {10, 75.2f, 10, 20}});

    struct RulerCase {
        int16_t style;
        std::vector<Seg> want;
    };
    // The bar is centred on the anchor, 20 units to each side. Style 1 adds a stroke from the
    // middle to y = -20, style 2 one that crosses the bar from 20 to -20.
    const RulerCase rulers[] = {
        {0, {{-20, 0, 20, 0}}},
        {1, {{-20, 0, 20, 0}, {0, 0, 0, -20}}},
        {2, {{-20, 0, 20, 0}, {0, 20, 0, -20}}},
    };
    for (const RulerCase& rc : rulers) {
        Ruler r = Item<Ruler>();
        // 40 / 12 feet at 12 units per foot gives a bar of 40 units.
        r.Length = 40.0f / 12, r.Style = rc.style;
        CurrentRuler = Add(Rulers, r);
        ToolStep = 3;
        AnchorX = 0, AnchorY = 0;
        DrawRulerDragPreview(plot, 99, 99);
        ExpectSegs(Drawn(), rc.want);
    }
    Rulers(CurrentRuler).Rotation = 90;
    ToolStep = 3;
    // The anchor is not set again, so this draw relies on the loop's first draws having left it at
    // (0, 0) and not moved it to their pointer (99, 99). The bar's start (-20, 0) then turns to
    // (0, -20).
    DrawRulerDragPreview(plot, 0, 0);
    const std::vector<Seg> turned = Drawn();
    EXPECT_NEAR(turned[0].x1, 0, 1e-4);  // the bar stands upright
    EXPECT_NEAR(turned[0].y1, -20, 1e-4);

    TextItem t = Item<TextItem>();
    t.TextString = "ABCD", t.FontSize = 10, t.Rotation = 90;
    CurrentTextItem = Add(TextItems, t);
    float w = 0, h = 0;
    Measure("ABCD", 10, w, h);
    const float H = 0.6f * h;
    ToolStep = 3;
    AnchorX = 100, AnchorY = 100;
    DrawTextItemDragPreview(plot, 0, 0);
    // Turned about corner 4 (100, 100 - H): corner 1 goes to (100 - H, 100 - H).
    const std::vector<Seg> box = Drawn();
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR(box[0].x1, 100 - H, 1e-3);
    EXPECT_NEAR(box[0].y1, 100 - H, 1e-3);
    // Segment 3 starts at corner 4, the pivot, so the turn leaves it where it was. With h = 20, H
    // is 12: the pivot stays at (100, 88) and corner 1 lands on (88, 88).
    EXPECT_NEAR(box[3].x1, 100, 1e-3);
    EXPECT_NEAR(box[3].y1, 100 - H, 1e-3);
    (void)w;
}

TEST_F(DragPreviewsTest, LineLabelsHangFromThePointAndStepZeroDrawsNothing) {
    LineItem l = Item<LineItem>();
    l.Type = kShapeLine, l.X2 = -10, l.LabelText = "ABCD", l.FontSize = 10;
    // The index is stored negated, and the preview must still find the record to measure its text.
    CurrentLineItem = -Add(LineItems, l);
    float w = 0, h = 0;
    Measure("ABCD", 10, w, h);
    ToolStep = 3;
    AnchorX = 50, AnchorY = 50;
    DrawLineLabelDragPreview(plot, 0, 0);
    // The box is centred on the anchor in x and reaches from its y to 0.8 * h less: with h = 20,
    // from 50 to 34.
    ExpectSegs(Drawn(), {{50 - w / 2, 50, 50 + w / 2, 50},
                         {50 + w / 2, 50, 50 + w / 2, 50 - 0.8f * h},
                         {50 + w / 2, 50 - 0.8f * h, 50 - w / 2, 50 - 0.8f * h},
                         {50 - w / 2, 50 - 0.8f * h, 50 - w / 2, 50}});
    // Unlike the free text box, which step 0 draws once more, a line label is left alone at this
    // step.
    ToolStep = 0;
    DrawLineLabelDragPreview(plot, 0, 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DragPreviewsTest, SymbolOfScaleZeroIsDrawnAtOneAndKeepsItsScale) {
    // Elements 0 and 1 only, which puts the index 9 used further down past the end.
    SymbolLibrary.ReDim(0, 1);
    SymbolPrimitive& p = SymbolLibrary(1).Lines(1);
    p.Flag = -1, p.Type = kSymbolLine, p.StartX = 0, p.EndX = 10, p.Thickness = 1;
    SymbolPlacement sp = Item<SymbolPlacement>();
    sp.Type = 1, sp.Scale = 0;
    CurrentSymbolPlacement = Add(SymbolPlacements, sp);
    CurrentLibrarySymbol = 1;
    ToolStep = 3;
    DrawSymbolDragPreview(plot, 0, 100, 100);
    bool found = false;
    // Looks for the 10-unit line wherever it was placed. A scale of 0 taken literally would shrink
    // it to a point, and nothing would match. The records are read directly, without the colour
    // and pen checks that Drawn() makes.
    for (const SurfaceRecord& r : plot.Records())
        if (r.op == SurfaceOp::Line && std::fabs(r.x2 - r.x1 - 10) < 1e-3) found = true;
    EXPECT_TRUE(found) << "drawn at scale 1";
    EXPECT_EQ(SymbolPlacements(CurrentSymbolPlacement).Scale, 0) << "the record is left";
    // A symbol index past the library is taken as element 0.
    CurrentLibrarySymbol = 9;
    DrawSymbolDragPreview(plot, 0, 110, 100);
    EXPECT_EQ(CurrentLibrarySymbol, 0);
}

TEST_F(DragPreviewsTest, PositionOutlinesByKind) {
    struct Case {
        const char* what;
        int16_t type;
        int16_t roll, pipes;
        std::vector<Seg> want;
    };
    // Reference point (0, 0), 2 feet (24 units) long, spacing 6.
    const Case cases[] = {
        {"pipe", kRigPipe, 0, 1, {{-12, 0, 12, 0}}},
        {"truss",
         kRigTruss,
         0,
         1,
         {{-12, -3, 12, -3}, {12, -3, 12, 3}, {12, 3, -12, 3}, {-12, 3, -12, -3}}},
        {"rolled truss",
         kRigTruss,
         1,
         1,
         {{-3, -3, 3, -3}, {3, -3, 3, 3}, {3, 3, -3, 3}, {-3, 3, -3, -3}}},
        {"ladder of one rung",
         kRigLadder,
         0,
         1,
         {{-12, 0, 12, 0}, {12, 0, 12, 0}, {12, 0, -12, 0}, {-12, 0, -12, 0}}},
        {"ladder of no rungs",
         kRigLadder,
         0,
         0,
         {{-12, 0, 12, 0}, {12, 0, 12, 6}, {12, 6, -12, 6}, {-12, 6, -12, 0}}},
    };
    for (const Case& c : cases) {
        // Brings the plot and the fixture's settings back before each kind, so no case builds on
        // the one before.
        SetUp();
        LightingPosition p = Item<LightingPosition>();
        p.Type = c.type, p.Length = 2, p.Sections = 1, p.Spaceing = 6, p.Roll = c.roll;
        p.NumberPipes = c.pipes;
        CurrentLightingPosition = Add(LightingPositions, p);
        ToolStep = 3;
        AnchorX = 0, AnchorY = 0;
        DrawPipeDragPreview(plot, 50, 50);
        ExpectSegs(Drawn(), c.want);
        // Only this check prints the kind; a failure inside ExpectSegs names just the segment
        // number.
        EXPECT_EQ(ToolStep, -1) << c.what;
    }
    // A boom carried by its symbol: only the line from the boom's point.
    SetUp();
    LightingPosition boom = Item<LightingPosition>();
    boom.Type = kRigBoom, boom.X = 5, boom.Y = 6;
    // Negated for a boom carried by its symbol. The record must still be found, since the line
    // starts at its own (5, 6) and ends at the anchor (30, 40).
    CurrentLightingPosition = -Add(LightingPositions, boom);
    ToolStep = 3;
    AnchorX = 30, AnchorY = 40;
    DrawPipeDragPreview(plot, 0, 0);
    ExpectSegs(Drawn(), {{5, 6, 30, 40}});
    // Neither the position nor its label draws at step 0, so one check after both calls covers the
    // two.
    ToolStep = 0;
    DrawPipeDragPreview(plot, 0, 0);
    DrawPipeLabelDragPreview(plot, 0, 0);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
