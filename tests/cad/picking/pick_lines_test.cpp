// Finding line items under a click, with the sign that tells which end was grabbed, and the
// polyline vertex and segment look-ups of the Delete and Stretch tools. Picking leaves every
// record as it was.
#include "cad/picking/pick_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/cad_testing.h"
#include "cad/picking/hittest_items.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

constexpr float kPi = std::numbers::pi_v<float>;

class PickLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        FindWidth = 0.5f;  // line pick width W = 6: within 3 of a line, 4.8 of a polyline
        DrawingSheets(1).ZoomScale = 0.5f;  // vertex square S = 12 x 0.5 x 3 / 0.5 = 36
    }
    static LineItem Shape(int16_t type, float x1, float y1, float x2, float y2) {
        LineItem l = Item<LineItem>();
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        return l;
    }
    static int32_t AddPolyline(const std::string& id,
                               std::initializer_list<std::pair<float, float>> pts,
                               int16_t closed = 0, int16_t layer = 1) {
        LineItem l = Shape(kShapePolyline, 0, 0, 0, 0);
        l.lineID = id, l.Closed = closed, l.Layer = layer;
        int32_t k = 0;
        for (auto [x, y] : pts) AddPlotPolyPoint(id, ++k, x, y, 0);
        return Add(LineItems, l);
    }
};

TEST_F(PickLinesTest, EachKindWithTheSignOfTheEndGrabbed) {
    struct Case {
        const char* what;
        LineItem line;
        float x, y;
        int32_t want;
    };
    LineItem rect = Shape(kShapeRectangle, 0, 0, 40, 20);
    LineItem rectDown = Shape(kShapeRectangle, 0, 20, 40, 0);
    LineItem turned = rect;
    turned.Orientation = 30;
    LineItem circle = Shape(kShapeCircle, 0, 0, 0, 0);
    circle.Radius = 20, circle.Radius2 = 40, circle.Aspect = 1;
    LineItem flatCircle = circle;
    flatCircle.Aspect = 0;
    LineItem tall = Shape(kShapeEllipse, 0, 0, 0, 0);
    tall.Radius = 20, tall.Aspect = 2;  // tested on its long axis: 20 along x, 10 along y
    LineItem arc = Shape(kShapeArc, 0, 0, 0, 0);
    arc.Radius = 100, arc.AngleStart = 0.5f, arc.AngleEnd = 2.5f;
    LineItem wrapped = arc;
    wrapped.AngleStart = -kPi / 2, wrapped.AngleEnd = kPi / 2;
    const auto at = [](float theta, float r) {
        return std::pair{r * std::cos(theta), -r * std::sin(theta)};
    };
    const auto [a1x, a1y] = at(1.0f, 100);
    const auto [a2x, a2y] = at(2.0f, 100);
    const auto [a3x, a3y] = at(3.0f, 100);
    const auto [w1x, w1y] = at(0.1f, 100);
    const Case cases[] = {
        {"line, first half", Shape(kShapeLine, 0, 0, 100, 0), 20, 2, 1},
        {"line, second half", Shape(kShapeLine, 0, 0, 100, 0), 80, -2, -1},
        {"line, exact middle sample", Shape(kShapeLine, 0, 0, 60, 0), 30, 0, -1},
        {"line, beyond W/2", Shape(kShapeLine, 0, 0, 100, 0), 50, 3.5f, 0},
        {"zero-length line", Shape(kShapeLine, 5, 5, 5, 5), 7.9f, 2.1f, 1},
        {"rectangle edge, Y1 < Y2", rect, 20, 1, 1},
        {"rectangle edge, Y1 >= Y2", rectDown, 39, 10, -1},
        {"inside a rectangle", rect, 20, 10, 0},
        {"turned rectangle, own frame", turned, 20, 10, 0},
        {"image like a rectangle", Shape(kShapePicture, 0, 0, 40, 20), 0, 10, 1},
        {"circle centre box", circle, 2, -2, 1},
        {"circle first ring", circle, 0, 21, 1},
        {"circle second ring", circle, 39, 0, -1},
        {"circle of aspect 0 as aspect 1", flatCircle, 0, 21, 1},
        {"tall ellipse long axis", tall, 0, 19, 1},
        {"tall ellipse short side", tall, 19, 0, 0},
        {"arc first half", arc, a1x, a1y, 1},
        {"arc second half", arc, a2x, a2y, -1},
        {"arc beyond its end", arc, a3x, a3y, 0},
        {"arc through angle 0", wrapped, w1x, w1y, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const int32_t i = Add(LineItems, c.line);
        EXPECT_EQ(HitTestLine(c.x, c.y), c.want * i) << c.what;
        // Picking changes nothing in the record.
        EXPECT_EQ(LineItems(i).Aspect, c.line.Aspect) << c.what;
        EXPECT_EQ(LineItems(i).AngleStart, c.line.AngleStart) << c.what;
        EXPECT_EQ(LineItems(i).Flag, 0) << c.what;
    }
}

TEST_F(PickLinesTest, TurnedRectangleIsPickedOnItsTurnedOutline) {
    LineItem rect = Shape(kShapeRectangle, 0, 0, 40, 20);
    rect.Orientation = 90;  // about (20, 10): the long sides now run along y at x 10 and 30
    Add(LineItems, rect);
    EXPECT_EQ(HitTestLine(10, 25), 1);
    EXPECT_EQ(HitTestLine(20, 0), 0);  // the unturned bottom edge
}

TEST_F(PickLinesTest, PolylinesWithinTheirSegmentsClosedOnesAlsoTheClosingOne) {
    const int32_t open = AddPolyline("A", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_EQ(HitTestLine(50, 4.5f), open);  // within 0.8 W
    EXPECT_EQ(HitTestLine(50, 5), 0);
    EXPECT_EQ(HitTestLine(1, 50), 0);  // where the closing segment would run
    LineItems(open).Closed = 1;        // any non-zero value closes it
    EXPECT_EQ(HitTestLine(1, 50), open);
    EXPECT_EQ(HitTestLine(50, 50), 0);  // the inside is no hit
    // One in-use point: an open polyline is never hit, a closed one at its point.
    SetUp();
    const int32_t single = AddPolyline("B", {{10, 10}});
    EXPECT_EQ(HitTestLine(10, 10), 0);
    LineItems(single).Closed = -1;
    EXPECT_EQ(HitTestLine(14, 6), single);
    // A closed polyline without points is passed over and kept.
    SetUp();
    const int32_t empty = AddPolyline("C", {}, -1);
    EXPECT_EQ(HitTestLine(0, 0), 0);
    EXPECT_EQ(LineItems(empty).Flag, 0);
}

TEST_F(PickLinesTest, LayerRulesCycleAndFrozenLayer) {
    LineItem l = Shape(kShapeLine, 0, 0, 100, 0);
    l.Layer = 0;
    Layers(0).Display = 0;
    Add(LineItems, l);  // layer 0 always counts
    l.Layer = 2;
    Layers(2).Display = 0;
    Add(LineItems, l);  // hidden: skipped
    l.Layer = 3;
    Add(LineItems, l);
    l.Layer = 1;
    Add(LineItems, l);
    Layers(3).Freeze = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    const int32_t want[] = {1, 0, 4, 1};
    for (int32_t w : want) EXPECT_EQ(HitTestLine(10, 0), w);
}

TEST_F(PickLinesTest, VertexLookUpsHonourTheOwner) {
    const int32_t a = AddPolyline("A", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, -1);
    AddPolyline("B", {{0, 0}, {-50, -50}});
    // Two vertices at one place: the lower index.
    EXPECT_EQ(FindPolyPointAt(17, 17), 1);
    EXPECT_EQ(FindPolyPointAt(18, 0), 0);  // the square's edge
    // A deleted or hidden owner's vertices are not found; the next one is.
    LineItems(a).Flag = -1;
    EXPECT_EQ(FindPolyPointAt(1, 1), 5);
    LineItems(a).Flag = 0;
    Layers(1).Display = 0;
    LineItems(2).Layer = 0;
    EXPECT_EQ(FindPolyPointAt(1, 1), 5);
    Layers(1).Display = -1;
    // A frozen owner asks; No passes its vertex over.
    Layers(1).Freeze = -1;
    LineItems(2).Layer = 2;
    Layers(2).Freeze = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(FindPolyPointAt(1, 1), 0);
    EXPECT_EQ(ui.Prompts().size(), 2u);
}

TEST_F(PickLinesTest, SegmentLookUpGivesTheEndPointAndThePlaceOfTheNewVertex) {
    const int32_t l = AddPolyline("A", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    int32_t at = 0;
    EXPECT_EQ(FindPolylineSegmentAt(50, 101, at), 4);  // third segment: points 3 to 4
    EXPECT_EQ(at, 4);
    EXPECT_EQ(PolylinePoints(4).Sequence, 0);        // the table keeps its values
    EXPECT_EQ(FindPolylineSegmentAt(1, 50, at), 0);  // the closing segment of an open line
    EXPECT_EQ(at, 0);
    LineItems(l).Closed = 1;  // closed, as the line pick reads it
    EXPECT_EQ(FindPolylineSegmentAt(1, 50, at), 1);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(FindPolylineSegmentAt(50, 50, at), 0);  // inside: only the outline counts
    LineItems(l).Flag = -1;
    EXPECT_EQ(FindPolylineSegmentAt(50, 101, at), 0);
}

TEST_F(PickLinesTest, PointOnPageAndWriteBack) {
    AddPolyline("A", {{0, 0}, {10, 0}});
    LineItems(1).Page = 2;
    EXPECT_TRUE(isPolylinePointOnPage("2", 2));
    EXPECT_FALSE(isPolylinePointOnPage("2", 1));
    EXPECT_FALSE(isPolylinePointOnPage("x2", 2));
    EXPECT_FALSE(isPolylinePointOnPage("99", 2));
    PolylinePoint p = PolylinePoints(2);
    p.X = 55;
    EXPECT_TRUE(UpdatePlotPolyPoint(p));
    EXPECT_FLOAT_EQ(PolylinePoints(2).X, 55);
    const VbArray<PolylinePoint> before = PolylinePoints;
    p.idx = 9;
    EXPECT_FALSE(UpdatePlotPolyPoint(p));
    EXPECT_FLOAT_EQ(PolylinePoints(2).X, 55);
    EXPECT_EQ(PolylinePoints.UBound(), before.UBound());
}

}  // namespace
