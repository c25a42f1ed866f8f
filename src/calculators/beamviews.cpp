/*
 * Draws the calculator's plan and section beam views as lists of separate steps, so one failing
 * step costs only its own part of the picture. Both views read the picture's world window first,
 * take a grid spacing from its height, then clear, draw the model, the grid and the beam, and
 * print the legend last. The plan gets its footprints from DrawBeamEllipse, while the section gets
 * its cone edges from BeamSectionEdges. DrawModelSymbol turns the window over for a moment, so it
 * must put it back before later steps draw.
 */
#include "calculators/beamviews.h"

#include <cmath>
#include <numbers>

#include "base/resumenext.h"
#include "model/symbolrelink.h"
#include "platform/surface/surface.h"
#include "render/elevation/beamellipse.h"
#include "render/elevation/beamgeometry.h"
#include "render/symbolpictures.h"

namespace {

// Runs each drawing step; a step that fails is skipped and the next one runs.
template <class... Steps>
void RunSteps(Steps&&... steps) {
    // One ResumeNext serves the whole list, and the comma fold runs the steps strictly in the
    // order given.
    ResumeNext next;
    (next(std::forward<Steps>(steps)), ...);
}

// Sets the whole pen each time, so a step does not depend on what an earlier, perhaps failed, step
// left behind. The transparent fill keeps the fixture circle from covering the grid.
void Pen(Surface& view, uint32_t colour, int16_t style, int16_t width) {
    view.SetForeColor(colour);
    view.SetDrawStyle(style);
    view.SetDrawWidth(width);
    view.SetFillStyle(Surface::vbFSTransparent);
}

void ScaleLegend(Surface& view, float spacing, int16_t measureSystem) {
    view.SetForeColor(kBeamViewWhite);
    view.SetFontBold(true);
    view.SetCurrentX(view.ScaleLeft());
    view.SetCurrentY(view.ScaleTop());
    view.Print(BeamScaleLabel(spacing, measureSystem));
    view.SetFontBold(false);
}

}  // namespace

// Negating top and height reverses the y axis without moving the window. With top -10 and height
// 20, y 3 lies 13/20 down the picture; turned over, top is 10, height -20, and -3 lies at -13/-20,
// the same place. That is why the symbol is drawn at -y.
bool DrawModelSymbol(Surface& view, const std::string& name, int16_t angle, float x, float y,
                     float scale) {
    const int16_t index = FindSymbolIndex(name);
    // A name without an index above 0 draws nothing and returns false, the same answer as a
    // drawing without failures.
    if (index <= 0) return false;
    const float top = view.ScaleTop(), height = view.ScaleHeight();
    // Starts true so that a step broken off before the assignment still counts as failed.
    bool failed = true;
    ResumeNext next;
    next([&] {
        view.SetScaleTop(-top);
        view.SetScaleHeight(-height);
        failed = DrawSymbolOnPicture(view, index, angle, x, -y, scale);
    });
    // Outside the guarded step, so the window is put back even when the drawing fails.
    view.SetScaleTop(top);
    view.SetScaleHeight(height);
    return failed || next.Failed();
}

void DrawPlanBeamView(Surface& view, const BeamCalculation& calc, int16_t measureSystem,
                      uint32_t beamColour, const std::string& modelName) {
    const float left = view.ScaleLeft(), top = view.ScaleTop();
    const float right = left + view.ScaleWidth(), bottom = top + view.ScaleHeight();
    const float spacing = BeamGridSpacing(view.ScaleHeight(), measureSystem, false);
    RunSteps([&] { view.Cls(); },
             [&] {
                 Pen(view, kBeamViewWhite, Surface::vbSolid, 1);
                 DrawModelSymbol(view, modelName, 270, 0, 0, 1);
             },
             [&] {
                 Pen(view, kBeamViewGridColour, Surface::vbSolid, 2);
                 view.Line(left, 0, right, 0);
                 view.Line(0, top, 0, bottom);
             },
             [&] {
                 Pen(view, kBeamViewGridColour, Surface::vbDot, 1);
                 // Counts outward from 0 so that grid lines pass through the origin. With left
                 // -20, right 30 and spacing 10, k takes 0, 10, 20 and 30 on both sides, and the
                 // line at -30 falls outside the window. The spacing must be above 0 for the loop
                 // to end.
                 for (float k = 0; k <= std::max(std::fabs(left), std::fabs(right)); k += spacing) {
                     view.Line(k, top, k, bottom);
                     view.Line(-k, top, -k, bottom);
                 }
                 for (float k = 0; k <= std::max(std::fabs(top), std::fabs(bottom)); k += spacing) {
                     view.Line(left, k, right, k);
                     view.Line(left, -k, right, -k);
                 }
             },
             [&] {
                 float maxY = 0, minY = 0;
                 // A zero angle draws no footprint. The calculation holds full cone angles, so a
                 // field of 36 degrees is passed on as 18.
                 if (calc.FieldAngle > 0) {
                     Pen(view, beamColour, Surface::vbSolid, 2);
                     SetBeamParameters(calc.FloorDistance, 0, 0, 0, calc.FieldAngle / 2);
                     DrawBeamEllipse(view, -1, calc.TrimHeight, calc.FocusHeight, maxY, minY, 5);
                 }
             },
             [&] {
                 float maxY = 0, minY = 0;
                 if (calc.BeamAngle > 0) {
                     Pen(view, beamColour, Surface::vbDot, 1);
                     SetBeamParameters(calc.FloorDistance, 0, 0, 0, calc.BeamAngle / 2);
                     DrawBeamEllipse(view, -1, calc.TrimHeight, calc.FocusHeight, maxY, minY, 10);
                 }
             },
             [&] { ScaleLegend(view, spacing, measureSystem); });
}

// Works with heights upward and sends one ray to each side of the axis. For a fixture 10 out and
// 10 high, focus height 0 and half angle 10, the axis is at -135 degrees. The rays at -145 and
// -125 meet the floor at about -4.28 (near) and 3.00 (far). Near is therefore the axis minus the
// half angle.
SectionEdges BeamSectionEdges(float floorDistance, float trimHeight, float focusHeight,
                              float halfAngle, float topHeight) {
    SectionEdges edges;
    if (halfAngle <= 0 || halfAngle >= 90) return edges;
    // The axis from the fixture towards the focus point, as an angle in the section plane.
    const double dx = -static_cast<double>(floorDistance);
    const double dy = static_cast<double>(focusHeight) - trimHeight;
    // A fixture on its own focus point has no direction, so all flags stay false.
    if (dx == 0 && dy == 0) return edges;
    const double axis = std::atan2(dy, dx);
    const double half = halfAngle * std::numbers::pi / 180.0;
    const double angles[2] = {axis - half, axis + half};
    for (int i = 0; i < 2; ++i) {
        const double ux = std::cos(angles[i]), uy = std::sin(angles[i]);
        float* floorX = i == 0 ? &edges.nearFloorX : &edges.farFloorX;
        float* topX = i == 0 ? &edges.nearTopX : &edges.farTopX;
        bool* onFloor = i == 0 ? &edges.nearFloor : &edges.farFloor;
        bool* onTop = i == 0 ? &edges.nearTop : &edges.farTop;
        // A ray within 1e-9 of level meets neither height, which also avoids dividing by almost
        // zero. Hits 500000 or more from the origin keep their flag false and are not drawn.
        if (uy < -1e-9) {
            *floorX = static_cast<float>(floorDistance + ux * (-trimHeight / uy));
            *onFloor = std::fabs(*floorX) < 500000;
        } else if (uy > 1e-9) {
            *topX = static_cast<float>(floorDistance + ux * ((topHeight - trimHeight) / uy));
            *onTop = std::fabs(*topX) < 500000;
        }
    }
    return edges;
}

void DrawSectionBeamView(Surface& view, const BeamCalculation& calc, int16_t measureSystem,
                         uint32_t beamColour, const std::string& modelName) {
    const float left = view.ScaleLeft(), top = view.ScaleTop();
    const float right = left + view.ScaleWidth(), bottom = top + view.ScaleHeight();
    const float spacing = BeamGridSpacing(view.ScaleHeight(), measureSystem, true);
    const float fx = calc.FloorDistance, fy = -calc.TrimHeight;
    auto edges = [&](float halfAngle) {
        // The picture's top is a negative y, so -top is the height it shows: a top of -30 gives
        // 30. Floor hits are then drawn at y 0 and top hits at y = top.
        const SectionEdges e = BeamSectionEdges(calc.FloorDistance, calc.TrimHeight,
                                                calc.FocusHeight, halfAngle, -top);
        if (e.nearFloor) DrawClippedLine(view, e.nearFloorX, 0, fx, fy);
        if (e.farFloor) DrawClippedLine(view, e.farFloorX, 0, fx, fy);
        if (e.nearTop) DrawClippedLine(view, fx, fy, e.nearTopX, top);
        if (e.farTop) DrawClippedLine(view, fx, fy, e.farTopX, top);
    };
    RunSteps([&] { view.Cls(); },
             [&] {
                 Pen(view, kBeamViewWhite, Surface::vbSolid, 1);
                 DrawModelSymbol(view, modelName, 0, 0, 0, 1);
             },
             [&] {
                 Pen(view, kBeamViewGridColour, Surface::vbDot, 1);
                 for (float k = 0; k <= std::max(std::fabs(left), std::fabs(right)); k += spacing) {
                     view.Line(k, top, k, bottom);
                     view.Line(-k, top, -k, bottom);
                 }
                 // Runs from the floor at 0 to the negative top, so no level line is drawn below
                 // the floor.
                 for (float k = 0; k >= top; k -= spacing) view.Line(left, k, right, k);
             },
             [&] {
                 Pen(view, kBeamViewGridColour, Surface::vbSolid, 2);
                 view.Line(0, 0, 0, top);
             },
             [&] {
                 Pen(view, beamColour, Surface::vbDash, 1);
                 DrawClippedLine(view, 0, -calc.FocusHeight, fx, fy);
             },
             [&] {
                 Pen(view, beamColour, Surface::vbSolid, 2);
                 view.Circle(fx, fy, 1);
             },
             [&] {
                 Pen(view, beamColour, Surface::vbDot, 1);
                 edges(calc.BeamAngle / 2);
             },
             [&] {
                 Pen(view, beamColour, Surface::vbSolid, 2);
                 edges(calc.FieldAngle / 2);
             },
             [&] { ScaleLegend(view, spacing, measureSystem); });
}
