/*
 * Draws outlines that follow the pointer while an item is drawn or turned, and takes each away by
 * drawing it a second time. A call sets its pens, asks StepOf what the shared ToolStep calls for,
 * repeats the kept figure if one stands, draws the new one and keeps it. What is kept lives in
 * globals shared by several bands, so neither it nor the inputs of the erase (pivot, colour,
 * scale) may change between two calls. A drawing call leaves ToolStep at -1, so the next one
 * erases first. DrawPolyPoints and EraseInstrumentSymbolBox stand outside this cycle.
 */
#include "cad/previews/rubberbands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/previews/line_previews.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/bearings.h"
#include "render/positions.h"
#include "render/rotatedellipse.h"
#include "render/symbols.h"
#include "render/worldunits.h"

namespace {

constexpr uint32_t kSelectPen = 0x0000FF;   // RGB(255, 0, 0)
constexpr uint32_t kSelectFill = 0x000032;  // RGB(50, 0, 0)
constexpr double kRubberBandPi = 3.14159265358979;
constexpr double kRubberBandTwoPi = 6.28318530717958;

// What one call of a preview does, by ToolStep: nothing, draw the first figure, or erase the
// kept one and draw the new one. `threeToTwo`: a call at ToolStep 3 only moves it to 2.
enum class Step { None, First, Next };

// Ask once per preview call: with `threeToTwo`, a second call at 3 would already find 2 and answer
// First. The move to -1 is left to the callers, after they have drawn.
Step StepOf(bool threeToTwo) {
    switch (ToolStep) {
        case 3:
            if (threeToTwo) ToolStep = 2;
            return Step::None;
        case 2:
            return Step::First;
        case -1:
            return Step::Next;
        default:
            return Step::None;
    }
}

// The default colour is read at each call, so a change of MoveColor while a figure stands would
// erase it in another colour than it was drawn in and leave a trace. The pen and mode stay set on
// the picture.
void XorPen(Surface& plot, uint32_t colour = MoveColor) {
    plot.SetForeColor(colour);
    plot.SetDrawMode(Surface::vbXorPen);
}

void Dotted(Surface& plot) {
    plot.SetDrawStyle(Surface::vbDot);
}

void BoxPen(Surface& plot) {
    Dotted(plot);
    plot.SetDrawWidth(1);
    plot.SetFillStyle(Surface::vbFSTransparent);
}

// Circles and ellipses are outlines only: a fill left on the picture by the selection window or
// a renderer would XOR a whole disc over the plan.
void OutlinePen(Surface& plot) {
    Dotted(plot);
    plot.SetFillStyle(Surface::vbFSTransparent);
}

int16_t Direction(float x1, float y1, float x2, float y2) {
    int16_t a = 0;
    AngleBetweenPoints(a, x1, y1, x2, y2);
    return a;
}

// A band whose kept figure is one point (LastPointX/LastPointY): `draw(px, py)` draws it.
template <class Draw>
void PointBand(Surface& plot, bool threeToTwo, uint32_t colour, float x, float y, Draw&& draw) {
    const Step step = StepOf(threeToTwo);
    if (step == Step::None) return;
    XorPen(plot, colour);
    // The kept point has to be drawn before it is overwritten below; afterwards nothing else knows
    // where the old figure stands.
    if (step == Step::Next) draw(LastPointX, LastPointY);
    draw(x, y);
    LastPointX = x, LastPointY = y;
    ToolStep = -1;
}

void BoxFrom(Surface& plot, float x, float y) {
    plot.Line(AnchorX, AnchorY, x, y, {}, LineBox::B);
}

// An angle-driven preview: first at `startAngle`, then at the pointer's direction `a`.
template <class Draw>
void AngleBand(Surface& plot, int16_t startAngle, int16_t a, Draw&& draw) {
    // At the first drawing the pointer's direction is ignored. With startAngle 30 and the pointer
    // at 75, the first call draws and keeps 30; the next draws 30 again, which erases it, then
    // draws and keeps 75. `draw` must give the same figure for the same angle in both calls.
    const Step step = StepOf(true);
    if (step == Step::None) return;
    XorPen(plot);
    if (step == Step::First) {
        draw(startAngle);
        RotatePreviewAngle = startAngle;
    } else {
        draw(RotatePreviewAngle);
        draw(a);
        RotatePreviewAngle = a;
    }
    ToolStep = -1;
}

// An angle brought into 0..2 pi once: above 2 pi less one turn, below 0 plus one.
float IntoTurn(float angle) {
    // The limit is 2 pi as a float, and an angle equal to it stays. 7.0 becomes about 0.717 and
    // -0.5 about 5.783; an angle more than one turn outside the range would still be outside
    // afterwards.
    if (angle > 6.2831855f) return static_cast<float>(angle - kRubberBandTwoPi);
    if (angle < 0) return static_cast<float>(angle + kRubberBandTwoPi);
    return angle;
}

void ArcAt(Surface& plot, float cx, float cy, float r, float start, float end) {
    plot.Circle(cx, cy, r, {}, start, end);
}

}  // namespace

// ---- Draw-tool rubber bands ----------------------------------------------------------------

void DrawLineRubberBand(Surface& plot, float x, float y) {
    Dotted(plot);
    PointBand(plot, true, MoveColor, x, y,
              [&](float px, float py) { plot.Line(AnchorX, AnchorY, px, py); });
}

void DrawBoxRubberBand(Surface& plot, float x, float y) {
    BoxPen(plot);
    PointBand(plot, false, MoveColor, x, y, [&](float px, float py) { BoxFrom(plot, px, py); });
}

void DrawAspectBoxRubberBand(Surface& plot, float& x, float& y, float ratio) {
    BoxPen(plot);
    // The point is forced at every ToolStep, also where nothing is drawn, so the caller's x or y
    // changes regardless. With ratio 2, the anchor at (10, 10) and the pointer's y at 30, x
    // becomes 50 whatever it was.
    if (ratio > 1) {
        x = AnchorX + ratio * (y - AnchorY);
    } else {
        y = AnchorY + ratio * (x - AnchorX);
    }
    PointBand(plot, false, MoveColor, x, y, [&](float px, float py) { BoxFrom(plot, px, py); });
}

void DrawSelectWindowRubberBand(Surface& plot, float x, float y) {
    // Only the fill colour is put back at the end; the solid fill style, the width and the line
    // style stay on the picture. The fill is XOR-ed along with the outline, so the erase needs
    // this same fill colour too.
    const uint32_t fill = plot.FillColor();
    plot.SetFillStyle(Surface::vbFSSolid);
    plot.SetDrawWidth(1);
    plot.SetFillColor(kSelectFill);
    plot.SetDrawStyle(Surface::vbSolid);
    PointBand(plot, false, kSelectPen, x, y, [&](float px, float py) { BoxFrom(plot, px, py); });
    plot.SetFillColor(fill);
}

void DrawFixedBoxPreview(Surface& plot, float x, float y) {
    BoxPen(plot);
    const Step step = StepOf(false);
    if (step == Step::None) return;
    XorPen(plot);
    const auto box = [&](float px, float py) {
        // The roles of the globals are swapped here: LastPointX/LastPointY hold a size that stays
        // fixed, and the anchor is the corner that moves. With size (40, 20) a box kept at (5, 5)
        // is erased as (5, 5)-(45, 25), and for a pointer at (8, 6) drawn as (8, 6)-(48, 26).
        plot.Line(px, py, px + LastPointX, py + LastPointY, {}, LineBox::B);
    };
    if (step == Step::Next) box(AnchorX, AnchorY);
    AnchorX = x, AnchorY = y;
    box(x, y);
    ToolStep = -1;
}

void DrawCircleRubberBand(Surface& plot, float x, float y) {
    OutlinePen(plot);
    // The radius is the larger offset, not the distance: a pointer 3 across and 4 down gives 4,
    // not 5. The centre is not kept separately, so the anchor must stay put while the circle
    // stands.
    const float r = std::max(std::fabs(y - AnchorY), std::fabs(x - AnchorX));
    const Step step = StepOf(false);
    if (step == Step::None) return;
    XorPen(plot);
    if (step == Step::Next) plot.Circle(AnchorX, AnchorY, ShapeRadius);
    plot.Circle(AnchorX, AnchorY, r);
    ShapeRadius = r;
    ToolStep = -1;
}

void DrawEllipseRubberBand(Surface& plot, float x, float y) {
    OutlinePen(plot);
    const float r = std::max(std::fabs(y - AnchorY), std::fabs(x - AnchorX));
    // The test for equal x keeps the division from meeting a zero. Offsets (10, 5) give radius 10
    // and aspect 0.5; offsets (5, 10) give radius 10 and aspect 2.
    const float aspect = x == AnchorX ? 1.0f : std::fabs((y - AnchorY) / (x - AnchorX));
    const Step step = StepOf(false);
    if (step == Step::None) return;
    XorPen(plot);
    if (step == Step::Next)
        plot.Circle(AnchorX, AnchorY, ShapeRadius, {}, std::nullopt, std::nullopt, LastPointY);
    plot.Circle(AnchorX, AnchorY, r, {}, std::nullopt, std::nullopt, aspect);
    ShapeRadius = r;
    // LastPointY carries an aspect here and not a coordinate, so a band that keeps a point there
    // must not run between two calls of this one.
    LastPointY = aspect;
    ToolStep = -1;
}

void DrawArcRubberBand(Surface& plot, float, float) {
    // Each drawing step is guarded by itself, so a failing pen or arc call still lets the arc be
    // kept and ToolStep be set.
    ResumeNext next;
    next([&] { Dotted(plot); });
    const Step step = StepOf(false);
    if (step == Step::None) return;
    next([&] { XorPen(plot); });
    if (step == Step::Next)
        next([&] {
            ArcAt(plot, ToolArcCenterX, ToolArcCenterY, ToolArcRadius, ToolArcAngleStart,
                  ToolArcAngleEnd);
        });
    next([&] {
        ArcAt(plot, ShapeCenterX, ShapeCenterY, ShapeRadius, ShapeStartAngle, ShapeEndAngle);
    });
    // The Shape values are given new contents before the next call, so the arc now on the picture
    // is copied aside; the erase above reads only this copy.
    ToolArcCenterX = ShapeCenterX, ToolArcCenterY = ShapeCenterY, ToolArcRadius = ShapeRadius;
    ToolArcAngleStart = ShapeStartAngle, ToolArcAngleEnd = ShapeEndAngle;
    ToolStep = -1;
}

// ---- Rotate-tool previews --------------------------------------------------------------------

void DrawBoxRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                          CornerQuad& corners) {
    Dotted(plot);
    // The corners are turned even when nothing is drawn. The angle is the pointer's whole
    // direction, not the change since the last call, so the caller must pass unturned corners each
    // time: feeding the result back would add 30 and then 40 to 70.
    RotateCorners(Direction(pivotX, pivotY, x, y), pivotX, pivotY, corners);
    const Step step = StepOf(true);
    if (step == Step::None) return;
    XorPen(plot);
    if (step == Step::Next) DrawQuad(plot, RotatePreviewPoints);
    DrawQuad(plot, corners);
    RotatePreviewPoints = corners;
    ToolStep = -1;
}

void DrawLineRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                           CornerQuad& line) {
    Dotted(plot);
    const int16_t a = Direction(pivotX, pivotY, x, y);
    // The line's own direction must be taken before its ends are turned. A line at 20 degrees with
    // the pointer at 65 turns by 45; a line at 350 with the pointer at 10 gets -340, which is
    // passed on as it is.
    const int16_t b = Direction(line.X1, line.Y1, line.X2, line.Y2);
    const auto turn = static_cast<int16_t>(a - b);
    RotatePoint(turn, pivotX, pivotY, line.X1, line.Y1);
    RotatePoint(turn, pivotX, pivotY, line.X2, line.Y2);
    const Step step = StepOf(true);
    if (step == Step::None) return;
    XorPen(plot);
    if (step == Step::Next)
        plot.Line(RotatePreviewPoints.X1, RotatePreviewPoints.Y1, RotatePreviewPoints.X2,
                  RotatePreviewPoints.Y2);
    plot.Line(line.X1, line.Y1, line.X2, line.Y2);
    RotatePreviewPoints.X1 = line.X1, RotatePreviewPoints.Y1 = line.Y1;
    RotatePreviewPoints.X2 = line.X2, RotatePreviewPoints.Y2 = line.Y2;
    ToolStep = -1;
}

void DrawRulerRotatePreview(Surface& plot, float x, float y) {
    Dotted(plot);
    const Ruler& r = Rulers(CurrentRuler);
    const int16_t a = Direction(AnchorX, AnchorY, x, y);
    const float half = static_cast<float>(UnitsPerFoot) * r.Length / 2;
    // The ruler is laid out level about its centre and only then turned. With 100 units per foot,
    // Length 10 and the centre at (0, 0), the ends are (-500, 0) and (500, 0) and the cross line
    // runs from (0, 0) to (0, -500); style 2 moves its start to (0, 500). In other styles P3 and
    // P4 are computed and kept but not drawn.
    CornerQuad q{r.X - half, r.Y, r.X + half, r.Y, r.X, r.Y, r.X, r.Y - half};
    if (r.Style == 2) q.Y3 = r.Y + half;
    RotatePoint(a, r.X, r.Y, q.X1, q.Y1);
    RotatePoint(a, r.X, r.Y, q.X2, q.Y2);
    RotatePoint(a, r.X, r.Y, q.X3, q.Y3);
    RotatePoint(a, r.X, r.Y, q.X4, q.Y4);
    const bool cross = r.Style == 1 || r.Style == 2;
    const Step step = StepOf(true);
    if (step == Step::None) return;
    XorPen(plot);
    const auto draw = [&](const CornerQuad& p) {
        plot.Line(p.X1, p.Y1, p.X2, p.Y2);
        if (cross) plot.Line(p.X3, p.Y3, p.X4, p.Y4);
    };
    if (step == Step::Next) draw(RotatePreviewPoints);
    draw(q);
    RotatePreviewPoints = q;
    ToolStep = -1;
}

void DrawPolylineRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                               int32_t index) {
    ResumeNext next;
    next([&] { Dotted(plot); });
    int16_t closed = 0;
    VbArray<PolylinePoint> points;
    // If the lookup fails, `points` stays uncreated and the call ends below before StepOf, leaving
    // ToolStep as it was.
    next([&] {
        const LineItem& l = LineItems(index);
        closed = l.Closed;
        points = GetLinePolyPoints(l.lineID);
    });
    // No points (the polyline gone): nothing to draw, and the kept figure stays as it is.
    if (!points.IsCreated() || points.UBound() < 1) return;
    float f = 0;
    next([&] { AngleBetweenPointsF(f, pivotX, pivotY, x, y); });
    // 359.5 becomes -0.5, the same direction; 359 itself stays.
    if (f > 359) f -= 360;
    next([&] { RotatePolyPointArray(f, pivotX, pivotY, points); });
    const Step step = StepOf(true);
    if (step == Step::None) return;
    next([&] { XorPen(plot); });
    if (step == Step::First) {
        RotatePreviewPolyline.ReDim(0, 0);
    } else {
        next([&] { DrawPolylineAt(plot, pivotX, pivotY, RotatePreviewPolyline, closed); });
    }
    next([&] { DrawPolylineAt(plot, pivotX, pivotY, points, closed); });
    // These are the turned points before they are placed on the pivot. The erase places them again
    // with the pivot and `closed` of its own call, so both must be the same as when they were
    // drawn.
    RotatePreviewPolyline = points;
    ToolStep = -1;
}

void DrawEllipseRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                              float radius, float aspect, int16_t startAngle) {
    Dotted(plot);
    AngleBand(plot, startAngle, Direction(pivotX, pivotY, x, y), [&](int16_t angle) {
        DrawRotatedEllipse(plot, pivotX, pivotY, radius, aspect, angle);
    });
}

void DrawPipeRotatePreview(Surface& plot, int32_t index, float pivotX, float pivotY, float x,
                           float y, int16_t startAngle) {
    Dotted(plot);
    const LightingPosition& p = LightingPositions(index);
    AngleBand(plot, startAngle, Direction(pivotX, pivotY, x, y),
              [&](int16_t angle) { DrawPipe(plot, p, index, 2, p.X, p.Y, angle); });
}

void DrawSymbolRotatePreview(Surface& plot, int32_t symbol, int32_t placement, int32_t owner,
                             float pivotX, float pivotY, float x, float y, int16_t startAngle) {
    Dotted(plot);
    AngleBand(plot, startAngle, Direction(pivotX, pivotY, x, y), [&](int16_t angle) {
        DrawSymbol(plot, symbol, owner, pivotX, pivotY, placement, angle, 0);
    });
}

void DrawPlacedSymbolRotatePreview(Surface& plot, int32_t symbol, int32_t placement, int32_t owner,
                                   float pivotX, float pivotY, float x, float y,
                                   int16_t startAngle) {
    Dotted(plot);
    // The scale comes from CurrentSymbolPlacement, whichever `placement` is passed, and is read
    // anew at each call; it has to stay the same between a drawing and its erase.
    float scale = SymbolPlacements(CurrentSymbolPlacement).Scale;
    if (scale == 0) scale = 1;
    AngleBand(plot, startAngle, Direction(pivotX, pivotY, x, y), [&](int16_t angle) {
        DrawSymbol(plot, symbol, owner, pivotX, pivotY, placement, angle, scale);
    });
}

void DrawTextRotatePreview(Surface& plot, int32_t index, float textX, float textY, float x,
                           float y) {
    const TextItem& t = TextItems(index);
    // The conversion writes into its argument, so it works on a copy and the text item keeps its
    // size in points. The picture's font must be set before the text is measured.
    float size = t.FontSize;
    PointsToPictureFontSize(size, vb::CLng(plot.Height()), vb::CLng(plot.ScaleHeight()));
    plot.SetFontSize(size);
    const float w = plot.TextWidth(t.TextString);
    const float h = plot.TextHeight(t.TextString);
    // The box is 0.6 of the text height and stands on textY. With height 20, width 80 and the text
    // at (100, 50), it spans (100, 38)-(180, 50) and turns about (100, 38). The corners are built
    // afresh at each call, as DrawBoxRotatePreview turns them in place.
    const float k = 0.6f * h;
    BoxPen(plot);
    CornerQuad corners{textX, textY - k, textX + w, textY - k, textX + w, textY, textX, textY};
    DrawBoxRotatePreview(plot, textX, textY - k, x, y, corners);
}

void DrawArcRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y) {
    ResumeNext next;
    next([&] { Dotted(plot); });
    const LineItem* arc = nullptr;
    // CurrentLineItem may be negative, so its size alone is the index. A failed lookup leaves
    // `arc` null and the call ends with ToolStep untouched.
    next([&] { arc = &LineItems(std::abs(CurrentLineItem)); });
    if (arc == nullptr) return;
    const int16_t a = Direction(pivotX, pivotY, x, y);
    // Both angles shift by the same `d`, so the sweep is kept. For an arc from 0 to 1 radian and a
    // direction of 90 degrees, d is about 1.571; the angles become -1.571 and -0.571, and IntoTurn
    // makes them 4.712 and 5.712.
    const double d = a * kRubberBandPi / 180 - arc->AngleStart;
    const Step step = StepOf(true);
    if (step == Step::None) return;
    next([&] { XorPen(plot); });
    if (step == Step::First) {
        ShapeRadius = arc->Radius;
    } else {
        // The Shape values still describe the arc on the picture at this point, so it must be
        // erased before they are replaced.
        next([&] { ArcAt(plot, pivotX, pivotY, ShapeRadius, ShapeStartAngle, ShapeEndAngle); });
    }
    ShapeStartAngle = IntoTurn(static_cast<float>(arc->AngleStart - d));
    ShapeEndAngle = IntoTurn(static_cast<float>(arc->AngleEnd - d));
    next([&] { ArcAt(plot, pivotX, pivotY, ShapeRadius, ShapeStartAngle, ShapeEndAngle); });
    ToolStep = -1;
}

// ---- Polylines and the instrument box ----------------------------------------------------------

int16_t DrawPolyPoints(Surface& plot, const VbArray<PolylinePoint>& points, int16_t closed) {
    if (!points.IsCreated()) return 0;
    const int32_t n = points.UBound();
    ResumeNext next;
    // With four points this draws 1-2, 2-3 and 3-4, and the closing step adds 4-1. A segment that
    // fails is left out and the others are still drawn.
    for (int32_t k = 1; k < n; ++k)
        next([&] { plot.Line(points(k).X, points(k).Y, points(k + 1).X, points(k + 1).Y); });
    if (closed != 0 && n >= 1)
        next([&] { plot.Line(points(n).X, points(n).Y, points(1).X, points(1).Y); });
    return 0;
}

void EraseInstrumentSymbolBox(Surface& plot, float pivotX, float pivotY) {
    const SymbolDefinition& s = SymbolLibrary(CurrentInstrumentSymbol);
    const Instrument& u = Instruments(CurrentInstrument);
    int16_t angle = u.Orientation;
    // The holder's angle is taken only from a pipe or truss that exists; with another kind of
    // holder, or none, the instrument's own angle stands.
    if (AlignInstruments != 0 && u.HolderNumber > 0 && LightingPositions.InRange(u.HolderNumber)) {
        const LightingPosition& p = LightingPositions(u.HolderNumber);
        if (p.Type == kRigPipe || p.Type == kRigTruss) angle = p.Orientation;
    }
    const float ax = AnchorX, ay = AnchorY;
    // The symbol's limits are used as distances from the anchor: MinX -12 and MaxX 8 give a box
    // from ax - 12 to ax + 8. The box is laid about the anchor but turned about the pivot.
    CornerQuad q{ax - std::fabs(s.MinX), ay - std::fabs(s.MinY), ax + std::fabs(s.MaxX),
                 ay - std::fabs(s.MinY), ax + std::fabs(s.MaxX), ay + std::fabs(s.MaxY),
                 ax - std::fabs(s.MinX), ay + std::fabs(s.MaxY)};
    RotateCorners(angle, pivotX, pivotY, q);
    // Unlike the XOR bands this paints over what lies under the outline, and a second call does
    // not bring it back.
    plot.SetForeColor(plot.BackColor());
    plot.SetDrawMode(Surface::vbCopyPen);
    plot.SetDrawStyle(Surface::vbSolid);
    plot.SetDrawWidth(1);
    DrawQuad(plot, q);
}
