/*
 * Carries the dotted focus line and beam footprint along with the pointer. Step 2 reads the unit
 * once into the shared Beam values, and the -1 calls after it reuse them, changing the focus point
 * alone. That keeps the erasing draw equal to the one before it.
 */
#include "cad/previews/focus_preview.h"

#include "cad/tools/toolstate.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/elevation/beamellipse.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/instrumentbeam.h"

void DragFocus(Surface& plan, float x, float y, int32_t index) {
    const FocusDragBeam beam = FocusDragBeamOf(index);
    plan.SetDrawStyle(Surface::vbDot);
    plan.SetDrawWidth(1);
    // DrawBeamEllipse is not passed the focus point, so BeamFocusX/Y must be set before each call.
    const auto trace = [&](float fx, float fy) {
        BeamFocusX = fx, BeamFocusY = fy;
        DrawBeamEllipse(plan, -1, BeamFixtureHeight, beam.focusHeight, XorBeamMaxY, XorBeamMinY,
                        15);
    };
    switch (ToolStep) {
        case -1:
            plan.SetForeColor(MoveColor);
            plan.SetDrawMode(Surface::vbXorPen);
            // The old pair is repeated from LastPointX/Y, which may take the new pointer only
            // afterwards.
            plan.Line(AnchorX, AnchorY, LastPointX, LastPointY);
            trace(LastPointX, LastPointY);
            plan.Line(AnchorX, AnchorY, x, y);
            trace(x, y);
            LastPointX = x, LastPointY = y;
            break;
        case 2: {
            // Everything that can fail is read before the first line is drawn, so that a unit
            // that lost its position or type leaves no half-drawn preview for the next move.
            const FocusDragSource source = FocusDragSourceOf(index, beam);
            plan.SetForeColor(MoveColor);
            plan.SetDrawMode(Surface::vbXorPen);
            plan.Line(AnchorX, AnchorY, x, y);
            ToolStep = -1;
            LastPointX = x, LastPointY = y;
            BeamFixtureX = source.x, BeamFixtureY = source.y;
            BeamFixtureHeight = source.height;
            // The type's full angle is halved: 26 degrees gives 13.
            BeamHalfAngle = static_cast<float>(source.angle / 2.0);
            trace(x, y);
            break;
        }
        case 3:
            ToolStep = 2;
            break;
        default:
            break;
    }
}
