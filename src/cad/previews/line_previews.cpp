/*
 * Shows, moves and takes away the outline of one line item or dragged vertex, and finally writes a
 * stretched shape into the item. Two dispatchers choose a helper by item type; at step 3 the
 * helper draws the starting outline, and at step -1 it repeats the old one before drawing the new.
 * Between calls the outline lives in shared tool values such as AnchorX/Y, ShapeRadius and
 * PreviewCorners, so an erase must run while these and the item still hold what was drawn.
 * CommitLineStretch reads the same values after the last stretch call.
 */
#include "cad/previews/line_previews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cad/picking/pick_internal.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/rotatedellipse.h"

namespace {

constexpr double kTwoPi = 2 * 3.14159265358979;

// The sign of CurrentLineItem tells which end or radius was picked, so the table index is its
// absolute value. Null means the index is out of range, and the callers then leave the picture and
// ToolStep alone.
const LineItem* PickedLine() {
    const int32_t index = std::abs(CurrentLineItem);
    return LineItems.InRange(index) ? &LineItems(index) : nullptr;
}

void Arc(Surface& plot, float cx, float cy, float r, float start, float end) {
    plot.Circle(cx, cy, r, {}, start, end);
}

void DrawStoredArc(Surface& plot) {
    Arc(plot, ToolArcCenterX, ToolArcCenterY, ToolArcRadius, ToolArcAngleStart, ToolArcAngleEnd);
}

// A bent arc is held twice: the Shape values are the newest result, the ToolArc values the arc on
// the screen. Copy only after the old arc has been drawn again, or the erasing draw would miss it.
void KeepDrawnArc() {
    ToolArcCenterX = ShapeCenterX, ToolArcCenterY = ShapeCenterY, ToolArcRadius = ShapeRadius;
    ToolArcAngleStart = ShapeStartAngle, ToolArcAngleEnd = ShapeEndAngle;
}

// The angle of (px, py) about the centre, 0 to 2 pi, y growing downward.
float AngleAbout(float cx, float cy, float px, float py) {
    // The y difference is negated because y grows downward. A point straight above the centre
    // gives pi/2; one straight below gives -pi/2, which the next line lifts to 3 pi/2.
    double a = std::atan2(-(static_cast<double>(py) - cy), static_cast<double>(px) - cx);
    if (a < 0) a += kTwoPi;
    return static_cast<float>(a);
}

// The centre of the circle through three points; false when they lie on one line.
bool CircleThrough(float x1, float y1, float x2, float y2, float x3, float y3, float& cx,
                   float& cy) {
    const double ax = x1, ay = y1, bx = x2, by = y2, px = x3, py = y3;
    // d is four times the signed area of the triangle, so it nears 0 as the points line up. For
    // (0,0), (2,0), (1,1) it is 4 and the centre comes out as (1,0).
    const double d = 2 * (ax * (by - py) + bx * (py - ay) + px * (ay - by));
    const double scale = std::max(
        {std::fabs(bx - ax), std::fabs(by - ay), std::fabs(px - ax), std::fabs(py - ay), 1e-12});
    // The limit grows with the square of the points' spread, as d does, so the test gives the same
    // answer at any drawing scale.
    if (std::fabs(d) <= 1e-9 * scale * scale) return false;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, p2 = px * px + py * py;
    cx = static_cast<float>((a2 * (by - py) + b2 * (py - ay) + p2 * (ay - by)) / d);
    cy = static_cast<float>((a2 * (px - bx) + b2 * (ax - px) + p2 * (bx - ax)) / d);
    return std::isfinite(cx) && std::isfinite(cy);
}

// Builds the box from (x0, y0) and turns it about that same corner. Corner 1 therefore stays at
// the point given, and corner 3 is the one diagonally opposite.
CornerQuad TurnedBox(float x0, float y0, float dx, float dy, int16_t angle) {
    CornerQuad q{x0, y0, x0 + dx, y0, x0 + dx, y0 + dy, x0, y0 + dy};
    RotateCorners(angle, x0, y0, q);
    return q;
}

// ---- Move --------------------------------------------------------------------------------

void MoveStraight(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    // Every segment runs from the stored point to the other end, so that the erasing draw
    // touches exactly the pixels the first one did.
    if (ToolStep == 3) {
        // A positive CurrentLineItem carries the line by end 1, a negative one by end 2. The
        // carried end goes to AnchorX/Y and the other to LastPointX/Y.
        if (CurrentLineItem > 0)
            AnchorX = l.X1, AnchorY = l.Y1, LastPointX = l.X2, LastPointY = l.Y2;
        else
            AnchorX = l.X2, AnchorY = l.Y2, LastPointX = l.X1, LastPointY = l.Y1;
        plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
        ToolStep = -1;
        return;
    }
    plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
    AnchorX = x, AnchorY = y;
    // The far end is worked out from the item, which stays unchanged during the drag, so no error
    // builds up. A line (0,0)-(10,5) held by end 1 at pointer (3,4) gets its far end at (13,9).
    if (CurrentLineItem > 0)
        LastPointX = l.X2 + x - l.X1, LastPointY = l.Y2 + y - l.Y1;
    else
        LastPointX = l.X1 + x - l.X2, LastPointY = l.Y1 + y - l.Y2;
    plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
}

void MoveBox(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    // AnchorX/Y must already hold the starting corner at step 3, as it is not read from the item
    // here. At step -1 this same quad is the one on the screen, and drawing it removes it.
    const CornerQuad q =
        TurnedBox(AnchorX, AnchorY, std::fabs(l.X2 - l.X1), std::fabs(l.Y2 - l.Y1), l.Orientation);
    DrawQuad(plot, q);
    if (ToolStep == 3) {
        LastPointX = q.X3, LastPointY = q.Y3;
        ToolStep = -1;
        return;
    }
    // The box at the new point is built as the erasing draw will build it.
    const CornerQuad moved =
        TurnedBox(x, y, std::fabs(l.X2 - l.X1), std::fabs(l.Y2 - l.Y1), l.Orientation);
    DrawQuad(plot, moved);
    LastPointX = moved.X3, LastPointY = moved.Y3;
    AnchorX = x, AnchorY = y;
}

void MoveRound(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    plot.SetFillStyle(Surface::vbFSTransparent);
    const bool ellipse = l.Type == kShapeEllipse;
    const auto draw = [&] {
        if (ellipse)
            DrawRotatedEllipse(plot, AnchorX, AnchorY, ShapeRadius, ShapeAspect, l.Orientation);
        else
            plot.Circle(AnchorX, AnchorY, ShapeRadius);
    };
    if (ToolStep == 3) {
        AnchorX = l.X1, AnchorY = l.Y1;
        // The condition groups as (ellipse or positive item): an ellipse takes Radius whatever the
        // sign, while a circle picked with a negative sign takes Radius2.
        ShapeRadius = ellipse || CurrentLineItem > 0 ? l.Radius : l.Radius2;
        if (ellipse) ShapeAspect = l.Aspect;
        draw();
        ToolStep = -1;
        return;
    }
    // At step -1 radius and aspect stay as step 3 left them; only the centre moves between the two
    // draws.
    draw();
    AnchorX = x, AnchorY = y;
    draw();
}

void MoveArc(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    const auto draw = [&] {
        Arc(plot, ToolArcCenterX, ToolArcCenterY, ShapeRadius, ShapeStartAngle, ShapeEndAngle);
    };
    if (ToolStep == 3) {
        ToolArcLastX = l.X1, ToolArcLastY = l.Y1;
        ToolArcCenterX = l.CenterX, ToolArcCenterY = l.CenterY;
        ShapeRadius = l.Radius, ShapeStartAngle = l.AngleStart, ShapeEndAngle = l.AngleEnd;
        draw();
        ToolStep = -1;
        return;
    }
    draw();
    // The centre moves by the pointer's step since the last call, starting from the arc's first
    // end. With that end at (2,0), centre (0,0) and pointer (5,1), the centre becomes (3,1). Each
    // move must pass through here once, since the shifts add up.
    ToolArcCenterX += x - ToolArcLastX;
    ToolArcCenterY += y - ToolArcLastY;
    ToolArcLastX = x, ToolArcLastY = y;
    draw();
}

void MovePolyline(Surface& plot, const LineItem& l, float x, float y) {
    // The vertices are fetched on each call and never shifted in place; AnchorX/Y alone says where
    // vertex 1 was last drawn.
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
    SetPreviewPen(plot);
    if (pts.UBound() < 1) return;  // no vertex in use: no outline
    if (ToolStep == 3) {
        DrawPolylineAt(plot, pts(1).X, pts(1).Y, pts, l.Closed);
        AnchorX = pts(1).X, AnchorY = pts(1).Y;
        ToolStep = -1;
        return;
    }
    DrawPolylineAt(plot, AnchorX, AnchorY, pts, l.Closed);
    AnchorX = x, AnchorY = y;
    DrawPolylineAt(plot, x, y, pts, l.Closed);
}

// ---- Stretch -----------------------------------------------------------------------------

void StretchStraight(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    if (ToolStep == 3) {
        // The sign is read the other way round from MoveStraight: here AnchorX/Y is the end that
        // stays, and LastPointX/Y is the picked end that follows the pointer.
        if (CurrentLineItem < 0)
            AnchorX = l.X1, AnchorY = l.Y1, LastPointX = l.X2, LastPointY = l.Y2;
        else
            AnchorX = l.X2, AnchorY = l.Y2, LastPointX = l.X1, LastPointY = l.Y1;
        plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
        ToolStep = -1;
        return;
    }
    plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
    LastPointX = x, LastPointY = y;
    plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
}

// The item is stored as an unturned box plus a turn about its own centre. Dragging a corner moves
// that centre, so the result has to be converted to the new one. x and y are references, so for a
// picture the caller gets back the adjusted point.
void StretchBox(Surface& plot, const LineItem& l, float& x, float& y) {
    SetPreviewPen(plot);
    const float cx = (l.X1 + l.X2) / 2, cy = (l.Y1 + l.Y2) / 2;
    if (ToolStep == 3) {
        CornerQuad q{l.X1, l.Y1, l.X2, l.Y1, l.X2, l.Y2, l.X1, l.Y2};
        RotateCorners(l.Orientation, cx, cy, q);
        // The corners are kept as drawn, so the next call can take the box away without working
        // them out again.
        PreviewCorners = q;
        DrawQuad(plot, q);
        ToolStep = -1;
        return;
    }
    DrawQuad(plot, PreviewCorners);
    if (l.Type == kShapePicture) {
        // The frame keeps its picture's aspect: the other side follows the one moved.
        if (l.Aspect > 1)
            x = AnchorX + (y - l.Y1) * l.Aspect;
        else
            y = AnchorY + (x - l.X1) * l.Aspect;
    }
    // The pointer is turned back about the old centre, where the box has level sides and (u, v) is
    // simply its far corner. Turning the new quad about that same old centre leaves corner 1 where
    // it stood on the screen.
    float u = x, v = y;
    RotatePoint(static_cast<int16_t>(-l.Orientation), cx, cy, u, v);
    CornerQuad q{l.X1, l.Y1, u, l.Y1, u, v, l.X1, v};
    float mx = (l.X1 + u) / 2, my = (l.Y1 + v) / 2;
    RotateCorners(l.Orientation, cx, cy, q);
    RotatePoint(l.Orientation, cx, cy, mx, my);
    // Opposite corners are turned back about the new centre to get the values to store. Take
    // (0,0)-(4,2) turned by 180 with the pointer at (-2,-2): the new centre is (1,0), AnchorX/Y
    // becomes (-2,-2) and LastPointX/Y (4,2).
    float ax = q.X1, ay = q.Y1, bx = q.X3, by = q.Y3;
    RotatePoint(static_cast<int16_t>(-l.Orientation), mx, my, ax, ay);
    RotatePoint(static_cast<int16_t>(-l.Orientation), mx, my, bx, by);
    AnchorX = ax, AnchorY = ay, LastPointX = bx, LastPointY = by;
    DrawQuad(plot, q);
    PreviewCorners = q;
}

void StretchRound(Surface& plot, const LineItem& l, float x, float y) {
    SetPreviewPen(plot);
    plot.SetFillStyle(Surface::vbFSTransparent);
    const bool ellipse = l.Type == kShapeEllipse;
    const float dx = x - l.X1, dy = y - l.Y1;
    // The radius is the larger distance and the aspect is height over width. A pointer 4 right and
    // 3 down of the centre gives radius 4 and aspect 0.75. Straight above or below, dx is 0 and
    // aspect 1 avoids the division.
    const float r = std::max(std::fabs(dx), std::fabs(dy));
    const float a = dx == 0 ? 1.0f : std::fabs(dy / dx);
    const auto draw = [&] {
        if (ellipse)
            DrawRotatedEllipse(plot, AnchorX, AnchorY, ShapeRadius, ShapeAspect, l.Orientation);
        else
            plot.Circle(AnchorX, AnchorY, ShapeRadius);
    };
    if (ToolStep == 3) {
        AnchorX = l.X1, AnchorY = l.Y1;
        ShapeRadius = r;
        if (ellipse) ShapeAspect = a;
        draw();
        ToolStep = -1;
        return;
    }
    // The old outline needs the old radius and aspect, so the new ones are stored only after this
    // draw.
    draw();
    ShapeRadius = r;
    if (ellipse) ShapeAspect = a;
    draw();
}

// Unlike the other helpers this one is entered at any ToolStep: the Shape values are renewed each
// time, but drawing happens only at 3 and -1. If the points lie on one line at step 3, ToolStep
// stays 3 and the first outline waits for a later move.
void StretchArc(Surface& plot, const LineItem& l, float x, float y) {
    AnchorX = l.X1, AnchorY = l.Y1, LastPointX = l.X2, LastPointY = l.Y2;
    float cx = 0, cy = 0;
    // No circle passes through three points on one line: the arc stays as last shown.
    if (!CircleThrough(l.X1, l.Y1, l.X2, l.Y2, x, y, cx, cy)) return;
    ShapeCenterX = cx, ShapeCenterY = cy;
    ShapeRadius = static_cast<float>(Hypot(l.X1 - cx, l.Y1 - cy));
    ShapeStartAngle = AngleAbout(cx, cy, l.X1, l.Y1);
    ShapeEndAngle = AngleAbout(cx, cy, l.X2, l.Y2);
    SetPreviewPen(plot);
    if (ToolStep == 3) {
        KeepDrawnArc();
        DrawStoredArc(plot);
        ToolStep = -1;
    } else if (ToolStep == -1) {
        DrawStoredArc(plot);
        KeepDrawnArc();
        DrawStoredArc(plot);
    }
}

void StretchVertex(Surface& plot, const LineItem& l, float x, float y) {
    VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
    SetPreviewPen(plot);
    if (pts.UBound() < 1) return;
    if (ToolStep == 3) {
        DrawPolylineAt(plot, pts(1).X, pts(1).Y, pts, l.Closed);
        ToolStep = -1;
        AnchorX = PickedPolyPoint.X, AnchorY = PickedPolyPoint.Y;
        return;
    }
    if (ToolStep != -1) return;
    // The fetched points lack the drag, so PickedPolyPoint is put in at its last place to rebuild
    // the outline on the screen. Only then does it take the pointer's position for the second
    // draw.
    ReplacePolyPoint(pts, PickedPolyPoint);
    DrawPolylineAt(plot, pts(1).X, pts(1).Y, pts, l.Closed);
    AnchorX = x, AnchorY = y;
    PickedPolyPoint.X = x, PickedPolyPoint.Y = y;
    ReplacePolyPoint(pts, PickedPolyPoint);
    // Passing vertex 1's own position makes the shift zero, so dragging vertex 1 does not carry
    // the others along.
    DrawPolylineAt(plot, pts(1).X, pts(1).Y, pts, l.Closed);
}

}  // namespace

void DrawPolylineAt(Surface& plot, float x, float y, const VbArray<PolylinePoint>& points,
                    int16_t closed) {
    if (!points.IsCreated() || points.UBound() < 1) return;
    const int32_t n = points.UBound();
    // With point 1 at (2,3) and (x, y) at (5,5), each point is shifted by (3,2).
    const float sx = x - points(1).X, sy = y - points(1).Y;
    for (int32_t k = 2; k <= n; ++k)
        plot.Line(points(k - 1).X + sx, points(k - 1).Y + sy, points(k).X + sx, points(k).Y + sy);
    if (closed != 0)
        plot.Line(points(n).X + sx, points(n).Y + sy, points(1).X + sx, points(1).Y + sy);
}

void DrawLineMovePreview(Surface& plot, float x, float y) {
    plot.SetDrawStyle(Surface::vbDot);
    // The helpers treat a step other than 3 as -1, so other steps must be stopped here, or they
    // would draw an outline that was never shown.
    if (ToolStep != 3 && ToolStep != -1) return;
    const LineItem* l = PickedLine();
    if (!l) return;
    switch (l->Type) {
        case kShapeLine:
            MoveStraight(plot, *l, x, y);
            break;
        case kShapeRectangle:
        case kShapePicture:
            MoveBox(plot, *l, x, y);
            break;
        case kShapeCircle:
        case kShapeEllipse:
            MoveRound(plot, *l, x, y);
            break;
        case kShapeArc:
            MoveArc(plot, *l, x, y);
            break;
        case kShapePolyline:
            MovePolyline(plot, *l, x, y);
            break;
        default:
            break;
    }
}

void DrawLineStretchPreview(Surface& plot, float& x, float& y) {
    plot.SetFillStyle(Surface::vbFSTransparent);
    const LineItem* l = PickedLine();
    if (!l) return;
    // A picked vertex is handled first, whatever the item's type, so that a type other than
    // polyline draws nothing instead of being stretched as a whole.
    if (PickedKind == kPickedVertex) {
        if (l->Type == kShapePolyline) StretchVertex(plot, *l, x, y);
        return;
    }
    // Arcs go ahead of the step test because StretchArc also renews its shape at other steps.
    if (l->Type == kShapeArc) {
        StretchArc(plot, *l, x, y);
        return;
    }
    if (ToolStep != 3 && ToolStep != -1) return;
    switch (l->Type) {
        case kShapeLine:
            StretchStraight(plot, *l, x, y);
            break;
        case kShapeRectangle:
        case kShapePicture:
            StretchBox(plot, *l, x, y);
            break;
        case kShapeCircle:
        case kShapeEllipse:
            StretchRound(plot, *l, x, y);
            break;
        default:
            break;
    }
}

void DrawVertexRubberBand(Surface& plot, float x, float y, std::optional<BandPoint> a,
                          std::optional<BandPoint> b) {
    plot.SetDrawStyle(Surface::vbDot);
    const auto draw = [&](const VertexBand& v) {
        if (v.HasA) plot.Line(v.X, v.Y, v.AX, v.AY);
        if (v.HasB) plot.Line(v.X, v.Y, v.BX, v.BY);
    };
    if (ToolStep == 3) {
        SetPreviewPen(plot);
        VertexBand v;
        v.HasA = a.has_value(), v.HasB = b.has_value();
        if (a) v.AX = a->x, v.AY = a->y;
        if (b) v.BX = b->x, v.BY = b->y;
        v.X = x, v.Y = y;
        draw(v);
        ToolStep = -1;
        // The neighbours are kept with the point. At step -1 the arguments a and b are ignored, so
        // both draws use the same far ends.
        VertexBandPoints = v;
    } else if (ToolStep == -1) {
        SetPreviewPen(plot);
        draw(VertexBandPoints);
        VertexBandPoints.X = x, VertexBandPoints.Y = y;
        draw(VertexBandPoints);
    }
}

// ToolStep stays -1 here, so a second call would draw the band back; the caller has to end the
// drag. The same holds for the two erase functions below.
void EraseVertexRubberBand(Surface& plot) {
    if (ToolStep != -1) return;
    SetPreviewPen(plot);
    const VertexBand& v = VertexBandPoints;
    if (v.HasA) plot.Line(v.X, v.Y, v.AX, v.AY);
    if (v.HasB) plot.Line(v.X, v.Y, v.BX, v.BY);
}

// Repeats what the move helpers drew last, from the same tool values. Box sizes, turns and
// polyline points still come from the item, so call this before the item is changed.
void EraseLineMovePreview(Surface& plot) {
    const LineItem* l = PickedLine();
    if (!l || ToolStep != -1) return;
    SetPreviewPen(plot);
    plot.SetFillStyle(Surface::vbFSTransparent);
    switch (l->Type) {
        case kShapeLine:
            plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
            break;
        case kShapeRectangle:
        case kShapePicture:
            DrawQuad(plot, TurnedBox(AnchorX, AnchorY, std::fabs(l->X2 - l->X1),
                                     std::fabs(l->Y2 - l->Y1), l->Orientation));
            break;
        case kShapeCircle:
            plot.Circle(AnchorX, AnchorY, ShapeRadius);
            break;
        case kShapeEllipse:
            DrawRotatedEllipse(plot, AnchorX, AnchorY, ShapeRadius, ShapeAspect, l->Orientation);
            break;
        case kShapeArc:
            Arc(plot, ToolArcCenterX, ToolArcCenterY, ShapeRadius, ShapeStartAngle, ShapeEndAngle);
            break;
        case kShapePolyline:
            DrawPolylineAt(plot, AnchorX, AnchorY, GetLinePolyPoints(l->lineID), l->Closed);
            break;
        default:
            break;
    }
}

void EraseLineStretchPreview(Surface& plot) {
    const LineItem* l = PickedLine();
    if (!l || ToolStep != -1) return;
    SetPreviewPen(plot);
    plot.SetFillStyle(Surface::vbFSTransparent);
    if (PickedKind == kPickedVertex) {
        VbArray<PolylinePoint> pts = GetLinePolyPoints(l->lineID);
        if (pts.UBound() < 1) return;
        // Without this the outline would run through the vertex's stored place and not the dragged
        // one on the screen.
        ReplacePolyPoint(pts, PickedPolyPoint);
        DrawPolylineAt(plot, pts(1).X, pts(1).Y, pts, l->Closed);
        return;
    }
    switch (l->Type) {
        case kShapeLine:
            plot.Line(AnchorX, AnchorY, LastPointX, LastPointY);
            break;
        case kShapeRectangle:
        case kShapePicture:
            DrawQuad(plot, PreviewCorners);
            break;
        case kShapeCircle:
            plot.Circle(AnchorX, AnchorY, ShapeRadius);
            break;
        case kShapeEllipse:
            DrawRotatedEllipse(plot, AnchorX, AnchorY, ShapeRadius, ShapeAspect, l->Orientation);
            break;
        case kShapeArc:
            // Uses the ToolArc copy, since the Shape values may have been renewed without a draw.
            DrawStoredArc(plot);
            break;
        default:
            break;
    }
}

// ToolStep is not looked at, so the caller must be sure that a stretch has filled the tool values.
// A vertex goes to UpdatePlotPolyPoint and needs no valid CurrentLineItem.
bool CommitLineStretch() {
    if (PickedKind == kPickedVertex) return UpdatePlotPolyPoint(PickedPolyPoint);
    const int32_t index = std::abs(CurrentLineItem);
    if (!LineItems.InRange(index)) return false;
    LineItem& l = LineItems(index);
    switch (l.Type) {
        case kShapeLine:
        case kShapeRectangle:
        case kShapePicture:
            // A line's fixed end is written as end 1, whichever end was dragged. For a box these
            // are the unturned corners from StretchBox, so Orientation stays valid as it is.
            l.X1 = AnchorX, l.Y1 = AnchorY, l.X2 = LastPointX, l.Y2 = LastPointY;
            l.LabelX = (AnchorX + LastPointX) / 2, l.LabelY = (AnchorY + LastPointY) / 2;
            return true;
        case kShapeCircle:
            l.X1 = AnchorX, l.Y1 = AnchorY;
            // Equal radii change together: 5 and 5 stretched to 7 give 7 and 7. If they differ,
            // only the picked one changes, Radius2 for a negative item.
            if (l.Radius == l.Radius2)
                l.Radius = l.Radius2 = ShapeRadius;
            else if (CurrentLineItem < 0)
                l.Radius2 = ShapeRadius;
            else
                l.Radius = ShapeRadius;
            return true;
        case kShapeEllipse:
            l.X1 = AnchorX, l.Y1 = AnchorY, l.LabelX = AnchorX, l.LabelY = AnchorY;
            l.Radius = ShapeRadius, l.Aspect = ShapeAspect;
            return true;
        case kShapeArc:
            // The ends X1/Y1 and X2/Y2 are not written, because the stretch holds them fixed.
            l.CenterX = ShapeCenterX, l.CenterY = ShapeCenterY;
            l.LabelX = ShapeCenterX, l.LabelY = ShapeCenterY;
            l.Radius = ShapeRadius, l.AngleStart = ShapeStartAngle, l.AngleEnd = ShapeEndAngle;
            return true;
        default:
            return false;
    }
}
