// The rubber bands of the draw tools and the turned outlines of the rotate tool: the ToolStep
// protocol, the figure each draws and the values each keeps for its erase.
#include "cad/previews/rubberbands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/pickstate.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Puts the draw and rotate previews through the same ToolStep cycle, then checks the geometry of
// each group and what it keeps for its erase. Step 2 draws a first figure and goes to -1; at -1
// the kept figure is drawn again before the new one. What is kept differs: an end point, a size,
// an aspect, an angle or turned corners, some of them in the same globals. Tests therefore set
// ToolStep and the values a band reads before calling it, and Take hands over and empties the
// record between steps.
class RubberBandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        MoveColor = 0x00C8FF;
        plot.Scale(-500, -500, 500, 500);
        AnchorX = 10, AnchorY = 20;
    }
    // Copies the records before clearing them, so the result stays valid while the test goes on
    // drawing.
    std::vector<SurfaceRecord> Take() {
        std::vector<SurfaceRecord> r = plot.Records();
        plot.ClearRecords();
        return r;
    }
    RecordingSurface plot;
};

struct ProtocolCase {
    const char* name;
    bool threeToTwo;  // ToolStep 3 becomes 2 (nothing drawn)
    int figures;      // records of one figure; 0 when it depends on the figure's size
    std::function<void(Surface&, float, float)> band;
};

TEST_F(RubberBandsTest, EveryBandFollowsTheToolStepProtocol) {
    LastPointX = 30, LastPointY = 12;  // legend size
    // The arc band has no item to read and takes its shape from these globals, while the arc
    // rotation reads the current line item, hence the item with radius 5 below.
    ShapeCenterX = 0, ShapeCenterY = 0, ShapeRadius = 10;
    ShapeStartAngle = 0.5f, ShapeEndAngle = 2;
    LineItems(Add(LineItems, Item<LineItem>())).Radius = 5;
    CurrentLineItem = 1;
    const std::vector<ProtocolCase> cases = {
        {"line", true, 1, DrawLineRubberBand},
        {"box", false, 1, DrawBoxRubberBand},
        {"aspect box", false, 1,
         [](Surface& p, float x, float y) { DrawAspectBoxRubberBand(p, x, y, 1.5f); }},
        {"select window", false, 1, DrawSelectWindowRubberBand},
        {"legend", false, 1, DrawFixedBoxPreview},
        {"circle", false, 1, DrawCircleRubberBand},
        {"ellipse", false, 1, DrawEllipseRubberBand},
        {"arc", false, 1, DrawArcRubberBand},
        {"box rotate", true, 4,
         [](Surface& p, float x, float y) {
             // A new quad is made for every call, because the preview writes the turned corners
             // back into it. A shared one would be turned again with each move.
             CornerQuad q{0, 0, 10, 0, 10, 10, 0, 10};
             DrawBoxRotatePreview(p, 0, 0, x, y, q);
         }},
        {"line rotate", true, 1,
         [](Surface& p, float x, float y) {
             CornerQuad q{0, 0, 10, 0};
             DrawLineRotatePreview(p, 0, 0, x, y, q);
         }},
        {"ellipse rotate", true, 0,
         [](Surface& p, float x, float y) { DrawEllipseRotatePreview(p, 0, 0, x, y, 10, 2, 0); }},
        {"arc rotate", true, 1,
         [](Surface& p, float x, float y) { DrawArcRotatePreview(p, 0, 0, x, y); }},
    };
    for (const ProtocolCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float ax = AnchorX, ay = AnchorY;
        ToolStep = 3;
        c.band(plot, 40, 50);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(ToolStep, c.threeToTwo ? 2 : 3);
        // Set by hand, since the bands that leave step 3 alone would otherwise not start drawing.
        ToolStep = 2;
        c.band(plot, 40, 50);
        // The count is taken from the first draw, so the next check also holds for the turned
        // ellipse, whose number of records has no fixed value in the table.
        const int figures = static_cast<int>(Take().size());
        if (c.figures > 0) {
            EXPECT_EQ(figures, c.figures);
        }
        EXPECT_GT(figures, 0);
        EXPECT_EQ(ToolStep, -1);
        c.band(plot, 60, 70);
        const std::vector<SurfaceRecord> both = Take();
        // Twice the count: the old figure erased and the new one drawn. For the ellipse this works
        // because both have radius 10 and aspect 2.
        ASSERT_EQ(static_cast<int>(both.size()), 2 * figures);
        for (const SurfaceRecord& r : both) EXPECT_EQ(r.state.drawMode, Surface::vbXorPen);
        EXPECT_EQ(ToolStep, -1);
        // Any of these steps means that no band is running, so the call must neither draw nor
        // change the step.
        for (int16_t other : {0, 1, 4}) {
            ToolStep = other;
            c.band(plot, 60, 70);
            EXPECT_TRUE(Take().empty()) << "ToolStep " << other;
            EXPECT_EQ(ToolStep, other);
        }
        AnchorX = ax, AnchorY = ay;  // the legend box keeps its corner there
    }
}

TEST_F(RubberBandsTest, PointBandsEraseWhatTheyKept) {
    ToolStep = 2;
    DrawLineRubberBand(plot, 40, 50);
    DrawLineRubberBand(plot, 60, 70);
    const auto r = Take();
    ASSERT_EQ(r.size(), 3u);
    // Record 0 is the first line, record 1 repeats it and record 2 is the new one. The erase uses
    // the kept point (40, 50), not the pointer of the call that makes it.
    EXPECT_EQ(r[1].x1, 10);  // erase: anchor to the point kept
    EXPECT_EQ(r[1].x2, 40);
    EXPECT_EQ(r[1].y2, 50);
    EXPECT_EQ(r[2].x2, 60);
    EXPECT_EQ(r[2].y2, 70);
    EXPECT_EQ(r[2].colour, MoveColor);
    EXPECT_EQ(r[2].state.drawStyle, Surface::vbDot);
    EXPECT_EQ(LastPointX, 60);
    EXPECT_EQ(LastPointY, 70);
}

TEST_F(RubberBandsTest, CircleAndEllipseRadiiAndAspect) {
    struct Case {
        float x, y, radius, aspect;
    } cases[] = {
        {40, 30, 30, 1.0f / 3},  // dx 30, dy 10
        {15, 60, 40, 8},         // dx 5, dy 40
        {10, 50, 30, 1},         // straight below: a circle of |dy|
        {10, 20, 0, 1},          // on the anchor: radius 0
    };
    // The radius is the larger offset from the anchor (10, 20), and the aspect is dy / dx: for
    // (15, 60) the offsets are 5 and 40, so radius 40 and aspect 8. With dx at 0 the aspect is 1,
    // which avoids a division by zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // A solid fill would cover the inside of the figure, so the bands must set the fill to
        // transparent themselves.
        plot.SetFillStyle(Surface::vbFSSolid);  // left so by the selection window
        ToolStep = 2;
        DrawCircleRubberBand(plot, c.x, c.y);
        EXPECT_FLOAT_EQ(ShapeRadius, c.radius);
        ToolStep = 2;
        DrawEllipseRubberBand(plot, c.x, c.y);
        EXPECT_FLOAT_EQ(ShapeRadius, c.radius);
        // The ellipse keeps its aspect in LastPointY, which for the line band is a coordinate.
        // Code that reads it has to know which band ran last.
        EXPECT_FLOAT_EQ(LastPointY, c.aspect);
        const auto r = Take();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_FLOAT_EQ(r[1].circle.radius, c.radius);
        EXPECT_FLOAT_EQ(r[1].circle.aspect, c.aspect);
        EXPECT_EQ(r[1].circle.x, 10);
        EXPECT_EQ(r[1].circle.y, 20);
        for (const SurfaceRecord& s : r) EXPECT_EQ(s.state.fillStyle, Surface::vbFSTransparent);
    }
}

TEST_F(RubberBandsTest, AspectBoxForcesThePointOntoTheRatio) {
    struct Case {
        float ratio, x, y, ex, ey;
    } cases[] = {
        {1, 40, 99, 40, 50},     // y from x: dy = dx
        {2, 99, 30, 30, 30},     // x from y: AnchorX + 2 x 10
        {0.5f, 50, 99, 50, 40},  // y from x: dy = dx / 2
    };
    // For ratio 2 the height leads: dy = 10 gives dx = 20 and x = 30. For 1 and 0.5 the width
    // leads: dx = 40 at 0.5 gives dy = 20 and y = 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        ToolStep = 2;
        // Locals are needed because the band overwrites both with the corrected point. The value
        // 99 marks the coordinate that has to be replaced.
        float x = c.x, y = c.y;
        DrawAspectBoxRubberBand(plot, x, y, c.ratio);
        EXPECT_FLOAT_EQ(x, c.ex);
        EXPECT_FLOAT_EQ(y, c.ey);
        EXPECT_FLOAT_EQ(LastPointX, c.ex);
        EXPECT_FLOAT_EQ(LastPointY, c.ey);
        const auto r = Take();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].op, SurfaceOp::Box);
        EXPECT_EQ(r[0].state.fillStyle, Surface::vbFSTransparent);
    }
}

TEST_F(RubberBandsTest, LegendBoxFollowsThePointerByItsCorner) {
    // For this band LastPointX and LastPointY are the size of the box and the anchor is its moving
    // corner, the reverse of the other bands. The size must stay the same through the drag.
    LastPointX = 30, LastPointY = 12;
    plot.SetFillStyle(Surface::vbFSSolid);
    ToolStep = 2;
    DrawFixedBoxPreview(plot, 100, 100);
    DrawFixedBoxPreview(plot, 150, 120);
    const auto r = Take();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].x1, 100);
    EXPECT_EQ(r[0].x2, 130);
    EXPECT_EQ(r[0].y2, 112);
    EXPECT_EQ(r[1].x1, 100);  // the erase where it was
    EXPECT_EQ(r[2].x1, 150);
    EXPECT_EQ(r[2].y2, 132);
    EXPECT_EQ(r[2].state.fillStyle, Surface::vbFSTransparent);
    // The anchor now holds the corner last drawn, which is where the next erase has to go.
    EXPECT_EQ(AnchorX, 150);
    EXPECT_EQ(AnchorY, 120);
}

TEST_F(RubberBandsTest, PointerOnThePivotDrawsUnturned) {
    ToolStep = 2;
    CornerQuad box{0, 0, 10, 0, 10, 10, 0, 10};
    // With the pointer on the pivot there is no direction to turn to. The box takes that as no
    // turn, and the corners kept for the erase equal those it was given.
    DrawBoxRotatePreview(plot, 5, 5, 5, 5, box);
    EXPECT_EQ(box, (CornerQuad{0, 0, 10, 0, 10, 10, 0, 10}));
    EXPECT_EQ(RotatePreviewPoints, box);
    // A line drawn at 90 degrees turns by minus its own angle: it then points up.
    ToolStep = 2;
    CornerQuad line{0, 0, 10, 0};
    // Angles count clockwise from straight up, so this line to the right is at 90 degrees. Turned
    // back by 90 its end goes from (10, 0) to (0, -10), which is up because y grows downward.
    DrawLineRotatePreview(plot, 0, 0, 0, 0, line);
    EXPECT_NEAR(line.X2, 0, 1e-4);
    EXPECT_NEAR(line.Y2, -10, 1e-4);
}

TEST_F(RubberBandsTest, AngleDrivenPreviewsStartAtTheItemsOwnAngle) {
    ToolStep = 2;
    DrawEllipseRotatePreview(plot, 0, 0, 100, 0, 10, 1, 30);  // pointer at 90
    // The first figure uses the item's own 30 degrees although the pointer is at 90; the turn
    // starts with the next move.
    EXPECT_EQ(RotatePreviewAngle, 30);
    DrawEllipseRotatePreview(plot, 0, 0, 0, 100, 10, 1, 30);  // pointer at 180
    EXPECT_EQ(RotatePreviewAngle, 180);
}

TEST_F(RubberBandsTest, ArcTurnsByThePointerLessItsStartWrappedIntoOneTurn) {
    LineItem arc = Item<LineItem>();
    arc.Type = 11, arc.Radius = 20, arc.AngleStart = 0.5f, arc.AngleEnd = 1.5f;
    // The index is stored negative, as for an item picked at its second end. The preview must drop
    // the sign before it looks the item up.
    CurrentLineItem = -Add(LineItems, arc);
    ToolStep = 2;
    DrawArcRotatePreview(plot, 0, 0, 10, 0);  // pointer at 90 degrees: pi / 2
    const double d = 3.14159265358979 / 2 - 0.5;
    // The turn is subtracted because the arc's angles run anticlockwise and the pointer's
    // clockwise. Here d is 1.0708, so the start is 0.5 - 1.0708 = -0.5708, wrapped to 5.7124, and
    // the end is 0.4292.
    EXPECT_NEAR(ShapeStartAngle, 0.5 - d + 6.28318530717958, 1e-5);  // below 0: one turn added
    EXPECT_NEAR(ShapeEndAngle, 1.5 - d, 1e-5);
    EXPECT_EQ(ShapeRadius, 20);
    const auto r = Take();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].circle.start, ShapeStartAngle, 1e-5);
    EXPECT_EQ(r[0].circle.x, 0);
}

TEST_F(RubberBandsTest, RulerCrossLineByStyle) {
    struct Case {
        int16_t style;
        size_t lines;
        float crossY1, crossY2;
    } cases[] = {{0, 1, 0, 0}, {1, 2, 100, 88}, {2, 2, 112, 88}, {3, 1, 0, 0}};
    // A length of 2 gives 24 units, 12 to either side of the anchor, hence 88 to 112.
    Ruler ruler = Item<Ruler>();
    ruler.X = 100, ruler.Y = 100, ruler.Length = 2;  // 24 units
    CurrentRuler = Add(Rulers, ruler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Rulers(CurrentRuler).Style = c.style;
        AnchorX = 100, AnchorY = 100;
        ToolStep = 2;
        DrawRulerRotatePreview(plot, 100, 100);  // on the anchor: unturned
        const auto r = Take();
        ASSERT_EQ(r.size(), c.lines);
        EXPECT_EQ(r[0].x1, 88);
        EXPECT_EQ(r[0].x2, 112);
        // Style 1 has a cross line on one side, from 100 to 88, and style 2 on both, from 112 to
        // 88. Styles 0 and 3 have none, and their zeros in the table are never compared.
        if (c.lines == 2) {
            EXPECT_EQ(r[1].x1, 100);
            EXPECT_EQ(r[1].y1, c.crossY1);
            EXPECT_EQ(r[1].y2, c.crossY2);
        }
    }
}

TEST_F(RubberBandsTest, PolylineTurnsWithItsFirstPointOnThePivot) {
    LineItem l = Item<LineItem>();
    // Closed is -1, the true value of Visual Basic, and adds the segment back to the first point.
    l.Type = 17, l.lineID = "P1", l.Closed = -1;
    CurrentLineItem = Add(LineItems, l);
    AddPlotPolyPoint("P1", 1, 0, 0, 0);
    AddPlotPolyPoint("P1", 2, 10, 0, 0);
    AddPlotPolyPoint("P1", 3, 10, 10, 0);
    ToolStep = 2;
    DrawPolylineRotatePreview(plot, 100, 100, 200, 100, CurrentLineItem);  // 90 degrees
    auto r = Take();
    ASSERT_EQ(r.size(), 3u);  // two segments and the closing one
    EXPECT_NEAR(r[0].x1, 100, 1e-4);
    EXPECT_NEAR(r[0].y1, 100, 1e-4);
    EXPECT_NEAR(r[0].x2, 100, 1e-4);  // (10, 0) turned a quarter clockwise: (0, 10)
    EXPECT_NEAR(r[0].y2, 110, 1e-4);
    ASSERT_TRUE(RotatePreviewPolyline.IsCreated());
    // The turned points are kept as a whole array, since the erase needs every one of them. Its
    // upper bound is 3, the number of points.
    EXPECT_EQ(RotatePreviewPolyline.UBound(), 3);
    DrawPolylineRotatePreview(plot, 100, 100, 100, 200, CurrentLineItem);  // 180 degrees
    r = Take();
    ASSERT_EQ(r.size(), 6u);
    // The half turn is worked out from the stored points, not from the figure already turned: (10,
    // 0) goes to (-10, 0), shown at (90, 100).
    EXPECT_NEAR(r[0].y2, 110, 1e-4);  // the kept figure first
    EXPECT_NEAR(r[3].x2, 90, 1e-4);
    EXPECT_NEAR(r[3].y2, 100, 1e-4);
    // A polyline that has gone draws nothing (its kept figure stays on the screen, kept) and
    // fails nothing.
    DrawPolylineRotatePreview(plot, 100, 100, 100, 200, 99);
    EXPECT_TRUE(Take().empty());
    // At step -1, with the array kept, the figure still on the plan can be erased by a later move.
    EXPECT_EQ(ToolStep, -1);
    EXPECT_EQ(RotatePreviewPolyline.UBound(), 3);
}

TEST_F(RubberBandsTest, PolyPointsAtTheirOwnPlaces) {
    // Points are numbered from 1. Element 0 exists but takes no part, so three points give two
    // segments.
    VbArray<PolylinePoint> points(0, 3);
    const float xy[3][2] = {{0, 0}, {10, 0}, {10, 5}};
    for (int k = 1; k <= 3; ++k) points(k).X = xy[k - 1][0], points(k).Y = xy[k - 1][1];
    EXPECT_EQ(DrawPolyPoints(plot, points, 0), 0);
    EXPECT_EQ(Take().size(), 2u);
    DrawPolyPoints(plot, points, -1);
    const auto r = Take();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].x1, 10);
    EXPECT_EQ(r[2].y1, 5);
    EXPECT_EQ(r[2].x2, 0);
    // An array that was never dimensioned has no bounds to ask for. The call has to notice that
    // and return 0 without drawing.
    VbArray<PolylinePoint> none;
    EXPECT_EQ(DrawPolyPoints(plot, none, -1), 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RubberBandsTest, InstrumentBoxIsPaintedOutInTheBackColour) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).MinX = -6, SymbolLibrary(1).MaxX = 6;
    SymbolLibrary(1).MinY = -8, SymbolLibrary(1).MaxY = 4;
    CurrentInstrumentSymbol = 1;
    Instruments.ReDim(0, 1);
    Instruments(1).Orientation = 90;
    CurrentInstrument = 1;
    AnchorX = 100, AnchorY = 100;
    plot.SetBackColor(0xFFFFFF);
    // Drops whatever setting the background may have recorded, so the four records counted below
    // belong to the erase.
    plot.ClearRecords();
    EraseInstrumentSymbolBox(plot, 100, 100);
    const auto r = Take();
    ASSERT_EQ(r.size(), 4u);
    for (const SurfaceRecord& s : r) {
        EXPECT_EQ(s.colour, 0xFFFFFFu);
        // This erase paints over instead of using XOR, so it works whatever stands there and
        // running it twice does no harm.
        EXPECT_EQ(s.state.drawMode, Surface::vbCopyPen);
    }
    // (94, 92) turned a quarter clockwise about (100, 100): (108, 94).
    EXPECT_NEAR(r[0].x1, 108, 1e-3);
    EXPECT_NEAR(r[0].y1, 94, 1e-3);
}

}  // namespace
