/*
 * Turns a line item's rectangle into a flight of steps, drawn as four-cornered outlines on a
 * picture or as treads on the printer page. Both entry points round the run to a step count, get
 * that many boxes from MakeBoxCorners and pick the corners of a face by number. On the picture the
 * corners are turned in plan and then projected, in world units; on the page they become device
 * dots first and are turned there.
 */
#include "render/steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/plot_lines.h"
#include "platform/surface/surface.h"
#include "render/boxcorners.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/printtransform.h"

namespace {

constexpr float kTread = 11.0f;

struct Flight {
    Surface& pic;
    int16_t view;
    float left;  // the box's smaller x: the flight lies over the box whichever corner is first
    float y1;
    float cx;
    float cy;
    float foot;
    int16_t angle;
};

// The turn is made in plan, before the view is applied, so a turned flight appears foreshortened
// in the elevations. A corner at plan y 11 and Z 11 with foot 24 lands at (-11, -35) in the
// section.
void Outline(const Flight& f, const StepBox& box, const int (&corners)[4]) {
    float px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        const BoxCorner& c = box.Corners[corners[i]];
        float x = f.left + c.X;
        float y = f.y1 + c.Y;
        RotatePoint(f.angle, f.cx, f.cy, x, y);
        switch (f.view) {
            case kStepsPlan:
                px[i] = x;
                py[i] = y;
                break;
            case kStepsSection:
                px[i] = -y;
                py[i] = -(f.foot + c.Z);
                break;
            default:
                px[i] = -x;
                py[i] = -(f.foot + c.Z);
                break;
        }
    }
    // an outline the picture refuses is left out
    ResumeNextStep([&] {
        f.pic.SetCurrentX(px[0]);
        f.pic.SetCurrentY(py[0]);
        for (int i = 1; i < 4; ++i) f.pic.LineTo(px[i], py[i]);
        f.pic.LineTo(px[0], py[0]);
    });
}

}  // namespace

void DrawStepsInRect(Surface& picture, int16_t view, const LineItem& item) {
    if (view != kStepsPlan && view != kStepsSection && view != kStepsFront) return;
    const float run = item.Y2 - item.Y1;
    // The sign is dropped for the count alone: a run of -36 gives 3 steps, while depth stays -12
    // so the boxes still go toward Y2.
    const double steps = std::fabs(std::nearbyint(run / kTread));  // halves to even
    // Below 1 the division by n would fail; above 32767 the count would not fit int16_t.
    if (steps < 1 || steps > 32767) return;
    const int16_t n = static_cast<int16_t>(steps);
    const float depth = run / n;
    const float width = std::fabs(item.X2 - item.X1);
    int16_t angle = item.Orientation;
    // A full turn is no turn: 360 would pass the angle > 0 test below and add the far sides.
    if (view == kStepsSection && angle == 360) angle = 0;
    const Flight f{picture,
                   view,
                   std::min(item.X1, item.X2),
                   item.Y1,
                   (item.X1 + item.X2) / 2,
                   (item.Y1 + item.Y2) / 2,
                   item.TrimHgt,
                   angle};
    const VbArray<StepBox> boxes = MakeBoxCorners(n, depth, depth, width);
    // Corner numbers in drawing order; tread and riser share the edge 2-6.
    static constexpr int kTread4[4] = {2, 3, 7, 6};
    static constexpr int kRiser[4] = {1, 2, 6, 5};
    static constexpr int kNearSide[4] = {1, 2, 3, 4};
    static constexpr int kFarSide[4] = {5, 6, 7, 8};
    if (view == kStepsPlan) {
        for (int k = 1; k <= n; ++k) Outline(f, boxes(k), kTread4);
        return;
    }
    for (int k = 1; k <= n; ++k) Outline(f, boxes(k), kRiser);
    if (view == kStepsSection) {
        if (angle > 0)
            for (int k = 1; k <= n; ++k) Outline(f, boxes(k), kFarSide);
        return;
    }
    if (angle > 10 && angle < 180) {
        for (int k = 1; k <= n; ++k) Outline(f, boxes(k), kFarSide);
    } else if (angle > 180 && angle < 350) {
        for (int k = 1; k <= n; ++k) Outline(f, boxes(k), kNearSide);
    }
}

void PrintSteps(Surface& page, const LineItem& item) {
    const float run = item.Y2 - item.Y1;
    const double steps = std::nearbyint(run / kTread);  // halves to even
    if (steps < 1 || steps > 32767) return;  // a flat, short or backward run prints nothing
    const int16_t n = static_cast<int16_t>(steps);
    const float depth = run / n;
    const float width = std::fabs(item.X2 - item.X1);
    const float cx = PrintDeviceX((item.X1 + item.X2) / 2);
    const float cy = PrintDeviceY((item.Y1 + item.Y2) / 2);
    const float ox = PrintDeviceX(item.X1);
    const float oy = PrintDeviceY(item.Y1);
    // Dots per world unit, kept apart for x and y because a printer's two resolutions can differ.
    const float toDotsX = PrintDotsPerInchX * WorldToPaper(1);
    const float toDotsY = PrintDotsPerInchY * WorldToPaper(1);
    const int32_t pen = PrintPenDots(item.Thickness);
    const VbArray<StepBox> boxes = MakeBoxCorners(n, depth, depth, width);
    // The first corner is repeated, so four edges close the loop.
    static constexpr int kTread4[5] = {2, 3, 7, 6, 2};
    for (int k = 1; k <= n; ++k) {
        std::array<GdiPoint, 5> at{};
        for (int c = 0; c < 5; ++c) {
            const BoxCorner& corner = boxes(k).Corners[kTread4[c]];
            float x = ox + corner.X * toDotsX;
            float y = oy + corner.Y * toDotsY;
            RotatePoint(item.Orientation, cx, cy, x, y);
            at[static_cast<size_t>(c)] = {vb::CLng(x), vb::CLng(y)};
        }
        // Each edge is its own step, so a failing one costs that edge and not the whole tread.
        for (size_t e = 0; e < 4; ++e)
            ResumeNextStep([&] {
                DrawAPILine(page.hDC(), {at[e].x, at[e].y, at[e + 1].x, at[e + 1].y}, pen,
                            page.ForeColor(), item.LineStyle);
            });
    }
}
