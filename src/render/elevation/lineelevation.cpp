/*
 * Turns a line item's plan geometry and heights into section or front-view strokes: one plan axis
 * becomes u, heights become v, and the LineElevation helpers negate both as they draw. The table
 * overload checks its index and hands the item to the overload that sets the pen and picks the
 * shape by Type; the preview can fit the picture's scale first, then joins the same path. Pen and
 * scale settings stay on the Surface afterwards, so callers find them changed. Strokes made here
 * run under ResumeNextStep, so one failure costs one stroke.
 */
#include "render/elevation/lineelevation.h"

#include <algorithm>
#include <cmath>

#include "base/resumenext.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/linepatterns.h"
#include "render/steps.h"

namespace {

// A drawing step that fails is left out; the next one runs.
struct LineElevation {
    Surface& pic;
    // Negating both values makes heights grow upward on a scale whose values grow downward, and
    // mirrors u: u 10 at height 4 lands at (-10, -4).
    void Seg(float u1, float v1, float u2, float v2) {
        ResumeNextStep([&] { pic.Line(-u1, -v1, -u2, -v2); });
    }
    void Box(float u1, float v1, float u2, float v2) {
        ResumeNextStep([&] { pic.Line(-u1, -v1, -u2, -v2, {}, LineBox::B); });
    }
    // The run between a and b at trim t, raised by h1 at a and h2 at b.
    void Run(float a, float b, float t, float h1, float h2) {
        // Without any rise the four-sided outline would only retrace one segment. Otherwise trim 2
        // with h1 3 and h2 1 gives a base at 2 and a top sloping from 5 at a to 3 at b.
        if (h1 == 0 && h2 == 0) {
            Seg(a, t, b, t);
            return;
        }
        Seg(a, t, b, t);
        Seg(a, t + h1, b, t + h2);
        Seg(a, t, a, t + h1);
        Seg(b, t, b, t + h2);
    }
};

void DrawStraight(const LineItem& line, int16_t view, LineElevation& el, float u1, float u2) {
    const float t = line.TrimHgt, h1 = line.Height, h2 = line.Height2;
    // Here the shape starts at height 0, not at the trim. With no height it slants from 0 at u1 to
    // the trim at u2; trim 8 and height 2 give a box 10 high.
    if (view != -1 && line.Purpose == 1000) {
        if (h1 == 0)
            el.Seg(u1, 0, u2, t);
        else
            el.Box(u1, 0, u2, t + h1);
        return;
    }
    if (line.Purpose == 1001) {
        if (view == -1) {
            // The first unflagged wall at trim 0 on the current drawing ends the search. The item
            // then runs level at t + h1 to that wall's Y1, with a drop to height 0 at its own u1.
            for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
                const LineItem& wall = LineItems(i);
                if (wall.Flag == 0 && wall.Page == CurrentDrawing && wall.TrimHgt == 0 &&
                    wall.Purpose == kLinePurposeWall) {
                    el.Seg(u1, t + h1, wall.Y1, t + h1);
                    el.Seg(u1, t + h1, u1, 0);
                    return;
                }
            }
            // Without such a wall the item's own second end closes the run, and no drop is drawn.
            el.Seg(u1, t + h1, u2, t + h1);
        } else if (h1 == 0 && h2 == 0) {
            el.Seg(u1, t, u2, t);
        } else {
            el.Box(u1, t, u2, t + h1);
        }
        return;
    }
    el.Run(u1, u2, t, h1, h2);
}

void DrawRectangle(const LineItem& line, int16_t view, LineElevation& el) {
    if (line.Attr == 3) {
        DrawStepsInRect(el.pic, view == -1 ? kStepsSection : kStepsFront, line);
        return;
    }
    const float cx = (line.X1 + line.X2) / 2, cy = (line.Y1 + line.Y2) / 2;
    float x[4] = {line.X1, line.X2, line.X1, line.X2};
    float y[4] = {line.Y1, line.Y1, line.Y2, line.Y2};
    float u[4];
    for (int k = 0; k < 4; ++k) {
        // RotatePoint rewrites x[k] and y[k] in place, so u[k] has to be read after it. The centre
        // comes from the unturned corners and stays fixed through the loop.
        RotatePoint(line.Orientation, cx, cy, x[k], y[k]);
        u[k] = view == -1 ? y[k] : x[k];
    }
    const float t = line.TrimHgt;
    // Height2 lifts the two corners on the Y1 side and Height the two on the Y2 side: trim 2,
    // Height 3 and Height2 1 put the tops at 3, 3, 5, 5.
    const float top[4] = {t + line.Height2, t + line.Height2, t + line.Height, t + line.Height};
    for (int k = 0; k < 4; ++k) el.Seg(u[k], t, u[k], top[k]);
    // The corners are numbered row by row, not around the outline, so the pairs walk 0-1-3-2-0.
    // Joining them in index order would draw a diagonal.
    const int edges[4][2] = {{0, 1}, {1, 3}, {2, 3}, {2, 0}};
    for (const auto& e : edges) {
        el.Seg(u[e[0]], t, u[e[1]], t);
        el.Seg(u[e[0]], top[e[0]], u[e[1]], top[e[1]]);
    }
}

}  // namespace

void DrawLineElevation(int32_t index, int16_t view, Surface& picture) {
    if (!LineItems.InRange(index)) return;
    DrawLineElevation(LineItems(index), view, picture);
}

void PreviewLineElevation(Surface& picture, const LineItem& line, int16_t fit, int16_t view,
                          uint32_t colour) {
    // The plan's Y axis runs across in view 0 (the cross section), X in any other.
    const int16_t elevation = view == 0 ? int16_t{-1} : int16_t{0};
    if (fit != 0) {
        // u runs across the view, d is the plan coordinate seen end-on.
        const bool cross = elevation == -1;
        float u1 = cross ? line.Y1 : line.X1, u2 = cross ? line.Y2 : line.X2;
        float d1 = cross ? line.X1 : line.Y1, d2 = cross ? line.X2 : line.Y2;
        float top = line.TrimHgt + std::max(line.Height, line.Height2);
        float width = 100;
        float span = 0;
        switch (line.Type) {
            case kShapePolyline:
                // If the bounds cannot be fetched, the extents keep the values taken from the
                // item's own end points.
                ResumeNextStep([&] {
                    const VbArray<PolylinePoint> bounds = GetPolylineBounds(line.lineID);
                    u1 = cross ? bounds(0).Y : bounds(0).X;
                    u2 = cross ? bounds(1).Y : bounds(1).X;
                    d1 = cross ? bounds(0).X : bounds(0).Y;
                    d2 = cross ? bounds(1).X : bounds(1).Y;
                });
                [[fallthrough]];
            case kShapeLine:
            case kShapeRectangle:
                // The view shows the larger of the span across it and the depth behind it.
                span = std::fabs(u2 - u1);
                // Switching the view only swaps u and d, so taking the larger keeps the window the
                // same size in both views.
                width = std::max(span, std::fabs(d2 - d1));
                break;
            case kShapeCircle:
                width = 2 * std::max(line.Radius, line.Radius2);
                break;
            case kShapeEllipse:
                width = 2 * line.Radius * (line.Aspect < 1 ? 1 : line.Aspect);
                break;
            case kShapeArc:
                width = 2 * line.Radius;
                break;
            default:
                top = 0;
                break;
        }
        float size = 1.1f * (width <= top ? top : width);
        // An item with no extent at trim 0 would otherwise give the picture a scale of zero size.
        if (size <= 0) size = 1;
        float left = -u1 - size / 2;
        // These types are centred on the middle of their span, mirrored like the drawing. With u
        // from 10 to 30 and size 22, left is -10 - 10 - 11 = -31, so the window covers -31 to -9
        // around strokes at -30 to -10.
        if (line.Type == kShapeLine || line.Type == kShapeRectangle || line.Type == kShapePolyline)
            left = -std::min(u1, u2) - span / 2 - size / 2;
        else if (line.Type == kShapeArc)
            left = -u1 - 1.1f * width / 2 - line.Radius;
        // The height goes first because the width and top are read back from it: the width copies
        // it to keep the window square, and the top is its negative, which puts height 0 on the
        // lower edge.
        ResumeNextStep([&] { picture.SetScaleHeight(size); });
        ResumeNextStep([&] { picture.SetScaleWidth(picture.ScaleHeight()); });
        ResumeNextStep([&] { picture.SetScaleLeft(left); });
        ResumeNextStep([&] { picture.SetScaleTop(-picture.ScaleHeight()); });
    }
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
    DrawLineElevation(line, elevation, picture);
}

void DrawLineElevation(const LineItem& line, int16_t view, Surface& picture) {
    const float u1 = view == -1 ? line.Y1 : line.X1;
    const float u2 = view == -1 ? line.Y2 : line.X2;
    const float t = line.TrimHgt, h1 = line.Height;
    ResumeNextStep([&] { picture.SetDrawWidth(line.Thickness); });
    ResumeNextStep([&] { picture.SetFillStyle(line.FillStyle); });
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { picture.SetDrawStyle(line.LineStyle); });
    ResumeNextStep(
        [&] { picture.SetFontSize(FONTLINESIZE * DrawingSheets(CurrentDrawing).ZoomScale); });
    ResumeNextStep([&] { picture.SetFontName(FONTLINE); });
    ResumeNextStep([&] { picture.SetFontStrikethru(false); });
    LineElevation el{picture};
    switch (line.Type) {
        case kShapeLine:
            // The front view's purpose-1000 form and the purpose-1001 form come before steps.
            if (line.Attr == 3 && !(view != -1 && line.Purpose == 1000) && line.Purpose != 1001) {
                DrawStepsAlongLine(picture, view == -1 ? 1 : 2, line);
                return;
            }
            DrawStraight(line, view, el, u1, u2);
            break;
        case kShapeRectangle:
            DrawRectangle(line, view, el);
            break;
        case kShapeCircle:
            // The side view is a trapezoid, Radius being the half width at the trim and Radius2 at
            // the top: 4 and 2 give 8 across below and 4 above. Any other Shape is a circle
            // centred at the trim height.
            if (line.Shape == 0) {
                el.Seg(u1 + line.Radius, t, u1 + line.Radius2, t + h1);
                el.Seg(u1 + line.Radius2, t + h1, u1 - line.Radius2, t + h1);
                el.Seg(u1 - line.Radius2, t + h1, u1 - line.Radius, t);
                el.Seg(u1 - line.Radius, t, u1 + line.Radius, t);
            } else {
                ResumeNextStep([&] { picture.Circle(-u1, -t, line.Radius); });
            }
            break;
        case kShapeEllipse: {
            // Radius is the longer half axis and Aspect shortens one view: radius 10 with aspect
            // 0.5 gives 5 in the section and 10 in front, while aspect 2 gives 10 and 5. Dividing
            // only from 1 upward also keeps a zero aspect out of the division.
            float w = line.Radius;
            if (view == -1 && line.Aspect <= 1) w = line.Radius * line.Aspect;
            if (view != -1 && line.Aspect >= 1) w = line.Radius / line.Aspect;
            el.Box(u1 + w, t, u1 - w, t + h1);
            break;
        }
        case kShapeArc:
            if (h1 == 0)
                el.Seg(u1, t, u2, t);
            else
                el.Box(u1, t, u2, t + h1);
            break;
        case kShapePolyline:
            // Only the extent between the two bounds is drawn, so bends along the polyline do not
            // show.
            ResumeNextStep([&] {
                const VbArray<PolylinePoint> bounds = GetPolylineBounds(line.lineID);
                const float a = view == -1 ? bounds(0).Y : bounds(0).X;
                const float b = view == -1 ? bounds(1).Y : bounds(1).X;
                el.Run(a, b, t, line.Height, line.Height2);
            });
            break;
        default:
            break;
    }
}
