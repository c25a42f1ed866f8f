// Finding items by their label or text box as the plot measures it, and rulers by their arms.
#include "cad/picking/pick_labels.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/label_testing.h"
#include "cad/picking/hittest_items.h"
#include "model/library_equipment.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Each test measures a text on the same recording surface that the hit test is given, then clicks
// just inside and just outside the edges that follow from that width and height. The kinds of
// label differ in how the box hangs on its anchor point: centred on it, standing above it or
// hanging below it. A call returns the record's index or 0, and repeated calls on one spot cycle
// through overlapping records, so the order of calls matters. The ruler test uses the arms' sample
// points in place of a text box.
class PickLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        DrawingSheets(1).PageScale = 0.5f;
        DrawingSheets(1).ZoomScale = 1;
        plot.Scale(0, 0, 800, 600);
    }
    // The width and height of `text` on the plot at `points` paper size.
    void Box(const std::string& text, float points, float& w, float& h) {
        cadtest::MeasureLabel(plot, text, points, w, h);
        // The probes below sit up to 1 unit from an edge, so a tiny box would make them
        // meaningless. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(w, 4) << text;
    }
    RecordingSurface plot{800, 600};
};

TEST_F(PickLabelsTest, LineLabelsTrimmedAndEmptyOnesNever) {
    LineItem l = Item<LineItem>();
    l.Type = kShapeLine, l.X2 = 100, l.LabelText = "  Flat  ", l.FontSize = 10;
    l.LabelX = 200, l.LabelY = 300;
    const int32_t i = Add(LineItems, l);
    l.LabelText = "   ";
    Add(LineItems, l);
    float w = 0, h = 0;
    Box("Flat", 10, w, h);
    // The box is centred on LabelX and stands on LabelY, reaching 0.8 of the text height upwards,
    // so this is its upper right corner.
    EXPECT_EQ(HitTestLineLabel(plot, 200 + w / 2, 300 - 0.8f * h), i);  // edges count
    EXPECT_EQ(HitTestLineLabel(plot, 200 + w / 2 + 0.3f, 299), 0);
    EXPECT_EQ(HitTestLineLabel(plot, 200, 300.3f), 0);
    EXPECT_EQ(HitTestLineLabel(plot, 200, 299), i);  // the blank label is never found
    Layers(0).Display = 0;
    // Rulers, tested further down, treat layer 0 as shown whatever its flag says; line labels do
    // not.
    LineItems(i).Layer = 0;  // layer 0 by its Display flag here
    EXPECT_EQ(HitTestLineLabel(plot, 200, 299), 0);
}

TEST_F(PickLabelsTest, DimensionLinesByTheirLengthText) {
    for (int16_t system : {1, 2}) {
        SetUp();
        // Has to follow SetUp, which puts the system back to 1.
        MeasureSystem = system;
        LineItem l = Item<LineItem>();
        l.Type = kShapeLine, l.Purpose = kLinePurposeDimension, l.X2 = 63, l.FontSize = 10;
        l.LabelText = "not a number";  // the label shows the length whatever it holds
        l.LabelX = 200, l.LabelY = 300;
        Add(LineItems, l);
        float w = 0, h = 0;
        // The line is 63 inches long (12 units to the foot): 5 x 12 + 3 in feet and inches, and 63
        // x 0.0254 = 1.6 in metres.
        Box(system == 2 ? "1.6 m" : "5 ' 3\"", 10, w, h);
        // Probing 0.2 to either side of the edge pins the width to the length text; the width of
        // the stored LabelText would not fit.
        EXPECT_EQ(HitTestLineLabel(plot, 200 + w / 2 - 0.2f, 299), 1) << system;
        EXPECT_EQ(HitTestLineLabel(plot, 200 + w / 2 + 0.2f, 299), 0) << system;
    }
}

TEST_F(PickLabelsTest, LineLabelsTurnWithTheLineButNeverReadUpsideDown) {
    struct Case {
        float x2, y2;
        int16_t type, orientation;
        bool alongX;  // the label runs along x (angle 0 or 180) rather than along y
    };
    const Case cases[] = {
        {-10, 0, kShapeLine, 0, true},       {0, -10, kShapeLine, 0, false},
        {0, 10, kShapeLine, 0, false},       {0, 0, kShapeRectangle, 180, true},
        {0, 0, kShapeRectangle, 270, false}, {0, 0, kShapeRectangle, 300, false},
    };
    float w = 0, h = 0;
    Box("A long label", 10, w, h);
    for (const Case& c : cases) {
        // Empties the table for the next line; w and h stay valid because the scales are put back
        // to the same values.
        SetUp();
        LineItem l = Item<LineItem>();
        l.Type = c.type, l.X2 = c.x2, l.Y2 = c.y2, l.Orientation = c.orientation;
        l.LabelText = "A long label", l.FontSize = 10, l.LabelX = 400, l.LabelY = 300;
        Add(LineItems, l);
        // Near the end of the label's length along x, or along y.
        const bool onX = HitTestLineLabel(plot, 400 + w / 2 - 1, 300 - 0.1f) != 0 ||
                         HitTestLineLabel(plot, 400 - w / 2 + 1, 300 - 0.1f) != 0 ||
                         HitTestLineLabel(plot, 400 + w / 2 - 1, 300 + 0.1f) != 0;
        // The probes lie 1 unit inside the ends of the text and try both sides of the anchor,
        // since a box turned by 180 lies on its other side. A label running along y is only as
        // wide as its text height there, so they all miss it.
        EXPECT_EQ(onX, c.alongX) << c.x2 << "," << c.y2 << " " << c.orientation;
    }
}

TEST_F(PickLabelsTest, GripAndDistroLabelsAtTheirSymbolsLabelSize) {
    cadtest::UseFlagGripAndRackDistroTypes();
    GripItem g = Item<GripItem>(1, 2);
    g.Type = 7, g.Name = "Flag", g.X = 100, g.Y = 100, g.Label = "G1", g.LabelX = 10, g.LabelY = 20;
    Add(GripItems, g);
    Distro d = Item<Distro>(1, 2);
    d.Type = "Rack", d.X = 100, d.Y = 100, d.Label = "G1", d.LabelX = 10, d.LabelY = 20;
    Add(Distros, d);
    float w = 0, h = 0;
    Box("G1", 12, w, h);
    // The offsets put the label at (110, 120), and the box is centred there: half the width to
    // each side and 0.3 of the height up and down.
    EXPECT_EQ(HitTestGripLabel(plot, 110 + w / 2, 120 + 0.3f * h), 1);
    EXPECT_EQ(HitTestGripLabel(plot, 110, 120 + 0.3f * h + 0.2f), 0);
    EXPECT_EQ(HitTestDistroLabel(plot, 110 - w / 2, 120 - 0.3f * h), 1);
    // Frozen: the grip asks, the distro does not.
    Layers(2).Freeze = -1;
    EXPECT_EQ(HitTestDistroLabel(plot, 110, 120), 1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(HitTestGripLabel(plot, 110, 120), 0);
}

TEST_F(PickLabelsTest, CableLabelsHangFromTheirPoint) {
    Cable c = Item<Cable>();
    c.LabelText = "C12", c.LabelSize = 10, c.LabelX = 50, c.LabelY = 60;
    Add(Cables, c);
    float w = 0, h = 0;
    Box("C12", 10, w, h);
    // This box starts at LabelY and reaches the full text height downwards, so 60 + h is still a
    // hit and 59.8 is not.
    EXPECT_EQ(HitTestCableLabel(plot, 50, 60 + h), 1);
    EXPECT_EQ(HitTestCableLabel(plot, 50, 59.8f), 0);
    EXPECT_EQ(HitTestCableLabel(plot, 50 + w / 2 + 0.2f, 61), 0);
}

TEST_F(PickLabelsTest, SymbolTextSlotsScaledAndTurned) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Texts(2).FontSize = 8;
    SymbolPlacement p = Item<SymbolPlacement>();
    p.Type = 1, p.Scale = 2, p.X = 300, p.Y = 300, p.Purpose = "0";
    // Flag -1 switches a slot off, which leaves slot 2 as the only one that can be hit.
    for (int k = 1; k <= 10; ++k) p.Texts(k).Flag = -1;
    p.Texts(2).Flag = 0, p.Texts(2).String = "DIMMER", p.Texts(2).X = 20;
    const int32_t i = Add(SymbolPlacements, p);
    float w = 0, h = 0;
    // The placement's scale applies to the font as well: 8 points x 2.
    Box("DIMMER", 16, w, h);
    int16_t slot = 0;
    // The offset is scaled too: 300 + 20 x 2 = 340 is the centre of the text.
    EXPECT_EQ(HitTestSymbolText(plot, 340 + w / 2, 300, slot), i);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(HitTestSymbolText(plot, 340 + w / 2 + 0.3f, 300, slot), 0);
    // A miss also clears the slot number left by the hit before.
    EXPECT_EQ(slot, 0);
    SymbolPlacements(i).Orientation = 90;  // the slot now lies below the point (y grows down)
    // The offset (40, 0) turned by 90 becomes (0, 40).
    EXPECT_EQ(HitTestSymbolText(plot, 300, 340, slot), i);
    EXPECT_EQ(HitTestSymbolText(plot, 340, 300, slot), 0);
    SymbolPlacements.ReDim(0, 0);
    HitCycleStart.SymbolText = 5;
    EXPECT_EQ(HitTestSymbolText(plot, 0, 0, slot), 0);
    // With no records the function returns before it touches the start, unlike a scan that runs
    // and misses.
    EXPECT_EQ(HitCycleStart.SymbolText, 5);
}

TEST_F(PickLabelsTest, TextItemsTurnAboutTheirLowerCorner) {
    TextItem t = Item<TextItem>();
    t.TextString = "Stage Left", t.FontSize = 10, t.X = 100, t.Y = 200;
    const int32_t i = Add(TextItems, t);
    float w = 0, h = 0;
    Box("Stage Left", 10, w, h);
    // A text item starts at X and stands on Y, so the box covers 100 to 100 + w and 0.66 of the
    // height upwards; this is its far upper corner.
    EXPECT_EQ(HitTestText(plot, 100 + w, 200 - 0.66f * h), i);
    EXPECT_EQ(HitTestText(plot, 99.8f, 199), 0);
    TextItems(i).Rotation = 90;  // about (100, 200 - 0.66 h): the text now runs down the sheet
    const float top = 200 - 0.66f * h;
    // Turned, the length runs down from `top` and the height extends to the left of x = 100.
    EXPECT_EQ(HitTestText(plot, 100 - 1, top + w - 1), i);
    EXPECT_EQ(HitTestText(plot, 100 + w - 1, top + 1), 0);
}

TEST_F(PickLabelsTest, OverlappingLabelsCycleInTableOrder) {
    TextItem t = Item<TextItem>();
    t.TextString = "Stage Left", t.FontSize = 10, t.X = 100, t.Y = 200;
    Add(TextItems, t);
    t.TextString = "Far away", t.X = 600;
    Add(TextItems, t);
    t.TextString = "Stage Left", t.X = 100;
    Add(TextItems, t);
    Cable c = Item<Cable>();
    c.LabelText = "C1", c.LabelSize = 10, c.LabelX = 100, c.LabelY = 199;
    Add(Cables, c);
    Add(Cables, c);
    const int32_t texts[] = {1, 3, 1, 3};
    // Record 2 lies elsewhere and is passed over, so the cycle goes 1, 3 and wraps.
    for (int32_t w : texts) EXPECT_EQ(HitTestText(plot, 101, 199), w);
    const int32_t cables[] = {1, 2, 1};
    for (int32_t w : cables) EXPECT_EQ(HitTestCableLabel(plot, 100, 200), w);
}

TEST_F(PickLabelsTest, RulerArmsSampledFromOneEndWithTheSnap) {
    FindWidth = 0.25f;
    DrawingSheets(1).ZoomScale = 3;  // T = 2: within 1
    Ruler r = Item<Ruler>();
    r.Length = 10;  // main arm -60 .. 60, samples every 1.5 up to 58.5
    const int32_t i = Add(Rulers, r);
    // Both coordinates are passed by reference and may be changed, so they are set again where a
    // call needs a fresh point. Here the last sample, at 58.5, is about 0.7 away, and the snap
    // pulls y onto the arm but leaves x alone.
    float x = 59, y = 0.5f;
    EXPECT_EQ(HitTestRuler(x, y), i);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FLOAT_EQ(x, 59);
    x = -60, y = 0;
    EXPECT_EQ(HitTestRuler(x, y), i);
    x = 60, y = 0;
    // The end of the arm is 1.5 beyond the last sample, out of the reach of 1, whereas the other
    // end is a sample itself.
    EXPECT_EQ(HitTestRuler(x, y), 0);
    // The T-square's stroke runs to one side only; the cross has both.
    Rulers(i).Style = 1;
    x = 0, y = -30.2f;
    EXPECT_EQ(HitTestRuler(x, y), i);
    EXPECT_FLOAT_EQ(y, -30.2f);  // the second arm does not pull the point
    x = 0, y = 30;
    EXPECT_EQ(HitTestRuler(x, y), 0);
    Rulers(i).Style = 2;
    // The miss left x and y as they were, so this asks about the same point (0, 30) again.
    EXPECT_EQ(HitTestRuler(x, y), i);
    // Layer 0 shows even when its Display flag is off.
    Rulers(i).Layer = 0;
    Layers(0).Display = 0;
    EXPECT_EQ(HitTestRuler(x, y), i);
}

}  // namespace
