// The outlines of line items carried by the Move tool and reshaped by the Stretch tool: where
// each is drawn and what it leaves for the committing click, which then writes exactly that.
#include "cad/previews/line_previews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/preview_segments.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"

namespace {

using cadtest::Add;
using cadtest::ExpectSegs;
using cadtest::Item;
using cadtest::Seg;

// Checks line-item outlines by playing a pick, some pointer moves and, for stretches, the commit,
// then comparing the recorded segments with the stored item. Pick puts an item in the table and
// sets the global pick state; the previews read that state, draw on the surface and leave the
// shape's new values in globals such as AnchorX, LastPointX and ShapeRadius. CommitLineStretch
// takes no arguments, so those globals are the whole hand-over. Drawn empties the record, which
// lets a test look at one step at a time.
class LinePreviewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        MoveColor = 0x00C8FF;
        plot.Scale(-200, -200, 200, 200);
    }
    // The sign of CurrentLineItem tells which part was picked: plus for the first end, minus for
    // the second end or, on a circle, the second ring. The anchor is set to the matching end, and
    // ToolStep 3 means picked but not yet drawn.
    int32_t Pick(LineItem l, int32_t sign = 1) {
        const int32_t i = Add(LineItems, l);
        CurrentLineItem = sign * i;
        PickedKind = kPickedLine;
        ToolStep = 3;
        const bool second = sign < 0;
        AnchorX = second ? l.X2 : l.X1, AnchorY = second ? l.Y2 : l.Y1;
        return i;
    }
    static LineItem Shape(int16_t type, float x1, float y1, float x2, float y2) {
        LineItem l = Item<LineItem>();
        l.Type = type, l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2, l.lineID = "L";
        return l;
    }
    std::vector<Seg> Drawn() { return cadtest::TakeOutlineSegs(plot); }
    // Takes the point by value, so a correction the preview makes to it is lost here. A test that
    // needs the corrected point calls the preview itself.
    void Stretch(float x, float y) { DrawLineStretchPreview(plot, x, y); }
    RecordingSurface plot{400, 400};
};

TEST_F(LinePreviewsTest, StretchedLineKeepsTheOtherEndAndCommitsIt) {
    for (int sign : {1, -1}) {
        SetUp();
        const int32_t i = Pick(Shape(kShapeLine, 0, 0, 100, 0), sign);
        Stretch(50, 50);
        // The first move shows the item as it stands, from the fixed end to the picked one, and
        // ignores the pointer at (50, 50). The next move then has a known figure to erase.
        ExpectSegs(Drawn(), {sign > 0 ? Seg{100, 0, 0, 0} : Seg{0, 0, 100, 0}});
        EXPECT_EQ(ToolStep, -1);
        Stretch(10, 20);
        const float fx = sign > 0 ? 100 : 0;
        ExpectSegs(Drawn(), {{fx, 0, sign > 0 ? 0 : 100.0f, 0}, {fx, 0, 10, 20}});
        // The anchor has moved from the picked end to the one that stays, since the rubber line
        // now hangs from there.
        EXPECT_FLOAT_EQ(AnchorX, fx);
        EXPECT_FLOAT_EQ(LastPointX, 10);
        ASSERT_TRUE(CommitLineStretch());
        const LineItem& l = LineItems(i);
        // The commit stores the fixed end first. With the first end picked, the line comes back as
        // (100, 0)-(10, 20), its ends exchanged, and its label goes to the middle, x = 55.
        EXPECT_FLOAT_EQ(l.X1, fx);
        EXPECT_FLOAT_EQ(l.X2, 10);
        EXPECT_FLOAT_EQ(l.Y2, 20);
        EXPECT_FLOAT_EQ(l.LabelX, (fx + 10) / 2);
    }
}

TEST_F(LinePreviewsTest, StretchedTurnedRectangleKeepsItsFirstCorner) {
    LineItem r = Shape(kShapeRectangle, 0, 0, 40, 20);
    r.Orientation = 90;
    const int32_t i = Pick(r);
    Stretch(0, 0);
    // The box turns about its centre (20, 10). Its corner (0, 0) lies at (-20, -10) from there,
    // which a quarter turn clockwise takes to (10, -20), so it shows at (30, -10).
    ExpectSegs(Drawn(),
               {{30, -10, 30, 30}, {30, 30, 10, 30}, {10, 30, 10, -10}, {10, -10, 30, -10}});
    Stretch(0, 50);
    const std::vector<Seg> segs = Drawn();
    ASSERT_EQ(segs.size(), 8u);
    // The first four segments erase the old outline. In the new one the shown corner (30, -10)
    // holds while the opposite corner goes to the pointer at (0, 50).
    ExpectSegs({segs.begin() + 4, segs.end()},
               {{30, -10, 30, 50}, {30, 50, 0, 50}, {0, 50, 0, -10}, {0, -10, 30, -10}});
    // The globals hold the box before its turn. The shown corners (30, -10) and (0, 50) have their
    // centre at (15, 20) and lie 60 apart down the plan and 30 across, so the unturned box is 60
    // wide and 30 high: (-15, 5) to (45, 35).
    EXPECT_NEAR(AnchorX, -15, 1e-3);
    EXPECT_NEAR(AnchorY, 5, 1e-3);
    EXPECT_NEAR(LastPointX, 45, 1e-3);
    EXPECT_NEAR(LastPointY, 35, 1e-3);
    // The committed box, turned about its new centre, is the outline that was shown.
    ASSERT_TRUE(CommitLineStretch());
    const LineItem& l = LineItems(i);
    EXPECT_NEAR((l.X1 + l.X2) / 2, 15, 1e-3);
    EXPECT_NEAR((l.Y1 + l.Y2) / 2, 20, 1e-3);
    EXPECT_NEAR(l.X2 - l.X1, 60, 1e-3);
    EXPECT_NEAR(l.Y2 - l.Y1, 30, 1e-3);
}

TEST_F(LinePreviewsTest, ImageFrameKeepsItsAspectAndTellsTheCaller) {
    struct Case {
        float aspect, px, py, wantX, wantY;
    };
    for (const Case& c : {Case{2, 70, 30, 60, 30}, Case{0.5f, 70, 30, 70, 35}}) {
        SetUp();
        LineItem img = Shape(kShapePicture, 0, 0, 40, 20);
        img.Aspect = c.aspect;
        Pick(img);
        Stretch(0, 0);
        float x = c.px, y = c.py;
        // The preview writes the corrected point back into x and y. Aspect 2 takes x from y, 30 x
        // 2 = 60; aspect 0.5 takes y from x, 70 x 0.5 = 35.
        DrawLineStretchPreview(plot, x, y);
        EXPECT_FLOAT_EQ(x, c.wantX) << c.aspect;
        EXPECT_FLOAT_EQ(y, c.wantY) << c.aspect;
        EXPECT_FLOAT_EQ(LastPointX, c.wantX);
        EXPECT_FLOAT_EQ(LastPointY, c.wantY);
    }
}

TEST_F(LinePreviewsTest, CircleEllipseAndArcTakeTheirShapeFromThePointer) {
    LineItem c = Shape(kShapeCircle, 0, 0, 0, 0);
    c.Radius = 10, c.Radius2 = 20;
    const int32_t circle = Pick(c, -1);
    Stretch(3, -7);
    // The radius is the larger of the two pointer offsets, here 7 out of 3 and 7, not the straight
    // distance.
    EXPECT_FLOAT_EQ(ShapeRadius, 7);
    EXPECT_FLOAT_EQ(AnchorX, 0);
    Stretch(0, 0);
    EXPECT_FLOAT_EQ(ShapeRadius, 0);
    Stretch(0, 25);
    ASSERT_TRUE(CommitLineStretch());
    EXPECT_FLOAT_EQ(LineItems(circle).Radius2, 25);  // the ring picked
    EXPECT_FLOAT_EQ(LineItems(circle).Radius, 10);

    struct Round {
        float x, y, r, a;
    };
    // The aspect is the offset in y over that in x, 5 / 10 = 0.5. With no offset in x there is
    // nothing to divide by, and the aspect is 1.
    for (const Round& e : {Round{10, 5, 10, 0.5f}, Round{0, 8, 8, 1}, Round{6, 0, 6, 0}}) {
        SetUp();
        const int32_t i = Pick(Shape(kShapeEllipse, 0, 0, 0, 0));
        Stretch(e.x, e.y);
        EXPECT_FLOAT_EQ(ShapeRadius, e.r);
        EXPECT_FLOAT_EQ(ShapeAspect, e.a);
        ASSERT_TRUE(CommitLineStretch());
        EXPECT_FLOAT_EQ(LineItems(i).Radius, e.r);
        EXPECT_FLOAT_EQ(LineItems(i).Aspect, e.a);
    }

    SetUp();
    const int32_t arc = Pick(Shape(kShapeArc, 0, 0, 20, 0));
    // The centre lies on x = 10, level with the middle of the chord, at equal distance from (0, 0)
    // and (10, 5): 100 + k x k = (5 - k) x (5 - k) gives k = -7.5 and a radius of 12.5.
    Stretch(10, 5);
    EXPECT_NEAR(ShapeCenterX, 10, 1e-4);
    EXPECT_NEAR(ShapeCenterY, -7.5, 1e-4);
    EXPECT_NEAR(ShapeRadius, 12.5, 1e-4);
    // Angles run anticlockwise as seen on the plan, whose y grows downward. The end (0, 0) lies
    // left of and below the centre, so its angle is pi + atan(7.5 / 10) = 3.7851.
    EXPECT_NEAR(ShapeStartAngle, 3.7851, 1e-4);
    EXPECT_NEAR(ShapeEndAngle, 5.6397, 1e-4);
    ASSERT_FALSE(plot.Records().empty());
    const CircleFigure& f = plot.Records().back().circle;
    EXPECT_TRUE(f.arc);
    EXPECT_NEAR(f.start, 3.7851, 1e-4);
    // Three points on one line: the arc stays as it was shown, nothing is drawn.
    plot.ClearRecords();
    Stretch(30, 0);
    EXPECT_TRUE(plot.Records().empty());
    EXPECT_NEAR(ShapeRadius, 12.5, 1e-4);
    // The commit after the failed move writes the last arc that could be drawn, so the item
    // matches what is still on the plan.
    ASSERT_TRUE(CommitLineStretch());
    EXPECT_NEAR(LineItems(arc).CenterY, -7.5, 1e-4);
    EXPECT_NEAR(LineItems(arc).AngleEnd, 5.6397, 1e-4);
    EXPECT_FLOAT_EQ(LineItems(arc).X2, 20);  // the ends stay
    // Both pointer places lie on the circle of radius 10 about the origin that also runs through
    // the two ends, so the centre, the radius and the two angles come out the same.
    for (float py : {10.0f, -10.0f}) {
        SetUp();
        Pick(Shape(kShapeArc, 6, 8, -8, 6));
        Stretch(0, py);
        EXPECT_NEAR(ShapeCenterX, 0, 1e-4);
        EXPECT_NEAR(ShapeRadius, 10, 1e-4);
        EXPECT_NEAR(ShapeStartAngle, 5.3559, 1e-4);
        EXPECT_NEAR(ShapeEndAngle, 3.7851, 1e-4);
    }
    SetUp();
    Pick(Shape(kShapeArc, 0, 0, 20, 0));
    Stretch(10, 10);  // centre (10, 0): both ends level with it
    // An end level with the centre gives exactly pi on the left and 0, not a full turn, on the
    // right.
    EXPECT_FLOAT_EQ(ShapeStartAngle, static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(ShapeEndAngle, 0);
}

TEST_F(LinePreviewsTest, PolylineVertexFollowsThePointerAloneUntilTheCommit) {
    LineItem p = Shape(kShapePolyline, 0, 0, 0, 0);
    AddPlotPolyPoint("L", 1, 0, 0, 0);
    AddPlotPolyPoint("L", 2, 10, 0, 0);
    AddPlotPolyPoint("L", 3, 10, 10, 0);
    AddPlotPolyPoint("L", 4, 10, 0, 0);  // a second vertex at the same place
    Pick(p);
    PickedKind = kPickedVertex;
    // The pick takes a copy of the vertex. The preview moves that copy, so the plot's own points
    // still give the old shape until the commit.
    PickedPolyPoint = PolylinePoints(2);
    Stretch(10, 0);
    Drawn();
    Stretch(20, 5);
    const std::vector<Seg> segs = Drawn();
    ASSERT_EQ(segs.size(), 6u);
    ExpectSegs({segs.begin() + 3, segs.end()}, {{0, 0, 20, 5}, {20, 5, 10, 10}, {10, 10, 10, 0}});
    EXPECT_FLOAT_EQ(PickedPolyPoint.X, 20);
    EXPECT_FLOAT_EQ(PolylinePoints(2).X, 10) << "the plot's points wait for the commit";
    ASSERT_TRUE(CommitLineStretch());
    EXPECT_FLOAT_EQ(PolylinePoints(2).X, 20);
    EXPECT_FLOAT_EQ(PolylinePoints(2).Y, 5);
    // Vertex 4 shares the old place of vertex 2 and must not move with it, so the commit cannot
    // find its vertex by coordinates alone.
    EXPECT_FLOAT_EQ(PolylinePoints(4).X, 10);
}

TEST_F(LinePreviewsTest, UnknownTypesDrawNothingAndStayJustPicked) {
    for (int16_t type : {12, 13, 15, 16}) {
        SetUp();
        Pick(Shape(type, 0, 0, 10, 10));
        Stretch(5, 5);
        DrawLineMovePreview(plot, 5, 5);
        // The step must stay at 3: moving on to -1 would claim that an outline stands on the plan.
        EXPECT_EQ(ToolStep, 3) << type;
        EXPECT_TRUE(Drawn().empty()) << type;
    }
}

TEST_F(LinePreviewsTest, MovedItemsFollowTheirPickedPoint) {
    for (int sign : {1, -1}) {
        SetUp();
        Pick(Shape(kShapeLine, 0, 0, 100, 0), sign);
        DrawLineMovePreview(plot, 1, 1);
        // As with a stretch, the first outline stands at the item's own place whatever the
        // pointer, and is drawn from the picked end.
        ExpectSegs(Drawn(), {sign > 0 ? Seg{0, 0, 100, 0} : Seg{100, 0, 0, 0}});
        DrawLineMovePreview(plot, 10, 10);
        const std::vector<Seg> segs = Drawn();
        ASSERT_EQ(segs.size(), 2u);
        // The picked end goes to the pointer and the other end keeps its offset: 10 + 100 = 110,
        // or 10 - 100 = -90 when the second end was picked.
        ExpectSegs({segs[1]}, {{10, 10, sign > 0 ? 110.0f : -90.0f, 10}});
    }
    SetUp();
    LineItem r = Shape(kShapeRectangle, 0, 0, 40, 20);
    r.Orientation = 90;
    Pick(r);
    DrawLineMovePreview(plot, 0, 0);
    // This outline turns about the picked corner at (0, 0), so (40, 0) goes to (0, 40) and (40,
    // 20) to (-20, 40).
    ExpectSegs(Drawn(), {{0, 0, 0, 40}, {0, 40, -20, 40}, {-20, 40, -20, 0}, {-20, 0, 0, 0}});
    SetUp();
    LineItem a = Shape(kShapeArc, 5, 0, 0, 0);
    a.Radius = 5, a.AngleEnd = 1;
    Pick(a);
    DrawLineMovePreview(plot, 0, 0);
    DrawLineMovePreview(plot, 15, 0);
    // The picked point (5, 0) lies 5 right of the arc's centre, so a pointer at 15 puts the centre
    // at 10. The second move to the same x must give 10 again, so offsets do not add up from move
    // to move.
    EXPECT_FLOAT_EQ(ToolArcCenterX, 10);
    DrawLineMovePreview(plot, 15, 5);
    EXPECT_FLOAT_EQ(ToolArcCenterX, 10);
    EXPECT_FLOAT_EQ(ToolArcCenterY, 5);
    SetUp();
    LineItem c = Shape(kShapeCircle, 0, 0, 0, 0);
    c.Radius = 10, c.Radius2 = 20;
    Pick(c, -1);
    DrawLineMovePreview(plot, 0, 0);
    EXPECT_FLOAT_EQ(ShapeRadius, 20);
}

TEST_F(LinePreviewsTest, RubberBandKeepsItsFirstNeighboursAndTheOriginIsAPoint) {
    ToolStep = 3;
    DrawVertexRubberBand(plot, 5, 5, BandPoint{0, 0}, std::nullopt);
    ExpectSegs(Drawn(), {{5, 5, 0, 0}});
    DrawVertexRubberBand(plot, 8, 9, BandPoint{50, 50}, BandPoint{60, 60});
    // The neighbours passed with the second call are ignored in favour of those kept from the
    // first. Otherwise the erase would miss the old line. A missing neighbour is std::nullopt, so
    // one at (0, 0) still gets its line.
    ExpectSegs(Drawn(), {{5, 5, 0, 0}, {8, 9, 0, 0}});
    EXPECT_EQ(ToolStep, -1);
}

}  // namespace
