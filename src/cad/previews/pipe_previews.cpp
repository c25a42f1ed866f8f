/*
 * Drags the outline of a lighting position, or the box of its label, with the XOR pen. Both
 * previews start from the point already in AnchorX/Y, which must be set before step 3. The
 * position's outline is rebuilt from AnchorX/Y to erase it, whereas the label box is repeated from
 * PreviewCorners. The table entry is only read.
 */
#include "cad/previews/pipe_previews.h"

#include <algorithm>
#include <cstdlib>

#include "base/vberror.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/positions.h"
#include "render/worldunits.h"

namespace {

void TurnedQuad(Surface& plot, float px, float py, int16_t angle, CornerQuad q) {
    RotateCorners(angle, px, py, q);
    DrawQuad(plot, q);
}

// The outline with its reference point at (px, py).
void Outline(Surface& plot, const LightingPosition& p, int32_t index, bool boomItself, float px,
             float py) {
    // Length and Radius are multiplied by UnitsPerFoot, while Spaceing is used as it stands. With
    // 12 units to the foot, a pipe of length 10 spans 60 units to each side of the reference
    // point.
    const float mult = static_cast<float>(UnitsPerFoot);
    const int16_t angle = p.Orientation;
    switch (p.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            if (p.Radius > 0) {
                const float R = mult * p.Radius;
                DrawCurvedPipeArc(plot, px, py, px, py - R, angle, R, p.AngleStart, p.AngleEnd);
            } else {
                const float L = mult * p.Length;
                float x1 = px - L / 2, y1 = py, x2 = px + L / 2, y2 = py;
                RotatePoint(angle, px, py, x1, y1);
                RotatePoint(angle, px, py, x2, y2);
                plot.Line(x1, y1, x2, y2);
            }
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            if (p.Radius > 0) {
                const float R = mult * p.Radius;
                // The sections' angles are added up, capped at a full circle and spread evenly
                // about 180. Three sections of 30 degrees give 90, so the arcs run from 135 to
                // 225.
                const float s = std::min(360.0f, p.Sections * (p.AngleEnd - p.AngleStart));
                DrawCurvedPipeArc(plot, px, py, px, py - R, angle, R, 180 - s / 2, 180 + s / 2);
                DrawCurvedPipeArc(plot, px, py, px, py - R, angle, R + p.Spaceing, 180 - s / 2,
                                  180 + s / 2);
            } else {
                const float W = p.Spaceing;
                // A truss with a positive Roll is shown as a square with sides of Spaceing;
                // otherwise its length is all sections together.
                const float L = p.Roll <= 0 ? mult * p.Sections * p.Length : W;
                TurnedQuad(plot, px, py, angle,
                           {px - L / 2, py - W / 2, px + L / 2, py - W / 2, px + L / 2, py + W / 2,
                            px - L / 2, py + W / 2});
            }
            break;
        case kRigLadder: {
            const float L = mult * p.Length;
            // Four pipes have three gaps between them, hence the minus one. The reference point is
            // the middle of the edge from which the ladder extends.
            const float D = static_cast<float>(p.NumberPipes - 1) * p.Spaceing;
            TurnedQuad(plot, px, py, angle,
                       {px - L / 2, py, px + L / 2, py, px + L / 2, py - D, px - L / 2, py - D});
            break;
        }
        case kRigBoom: {
            // The line runs from the end that stays to the carried one: SymbolX/Y stays when the
            // boom itself is dragged, X/Y when its symbol is.
            const float ax = boomItself ? p.SymbolX : p.X;
            const float ay = boomItself ? p.SymbolY : p.Y;
            plot.Line(ax, ay, px, py);
            if (boomItself) {
                int16_t turned = 0;
                DrawPipe(plot, p, index, 1, px, py, turned);
                // The XOR mode is set again after DrawPipe, because the erasing draw depends on
                // it.
                plot.SetDrawMode(Surface::vbXorPen);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void DrawPipeDragPreview(Surface& plot, float x, float y) {
    plot.SetDrawStyle(Surface::vbDot);
    if (ToolStep != 3 && ToolStep != -1) return;
    const int32_t index = std::abs(CurrentLightingPosition);
    if (!LightingPositions.InRange(index)) return;
    const LightingPosition& p = LightingPositions(index);
    const bool boomItself = CurrentLightingPosition > 0;
    const auto pen = [&] {
        SetPreviewPen(plot);
        if (p.Type != kRigLadder && p.Type != kRigBoom) plot.SetDrawWidth(1);
    };
    pen();
    Outline(plot, p, index, boomItself, AnchorX, AnchorY);
    if (ToolStep == 3) {
        ToolStep = -1;
        return;
    }
    AnchorX = x, AnchorY = y;
    // Outline may have gone through DrawPipe on this same surface, so the pen is set afresh before
    // the second outline.
    pen();
    Outline(plot, p, index, boomItself, x, y);
}

void DrawPipeLabelDragPreview(Surface& plot, float x, float y) {
    const int32_t index = std::abs(CurrentLightingPosition);
    if (!LightingPositions.InRange(index)) return;
    const LightingPosition& p = LightingPositions(index);
    float w = 0, h = 0;
    // If the name cannot be measured, nothing is drawn and ToolStep stays, so a first outline can
    // still come on a later call.
    if (!MeasurePlotText(plot, FONTPIPESIZE, p.Name, w, h)) return;
    h *= 0.8f;
    int16_t angle = 0;
    if (p.RotateLabel != 0) {
        angle = p.Orientation;
        // Labels that would read upside down are turned half round: 180 becomes 0 and 270 becomes
        // 90, while 130 and 300 stay.
        if (angle > 130 && angle < 300) angle = static_cast<int16_t>(angle - 180);
    }
    plot.SetFillStyle(Surface::vbFSTransparent);
    plot.SetDrawStyle(Surface::vbDot);
    const auto box = [&](float px, float py) {
        CornerQuad q{px, py, px + w, py, px + w, py + h, px, py + h};
        RotateCorners(angle, px, py, q);
        // The turned corners are stored as drawn, so the next call removes exactly this box even
        // if the measured size has changed.
        PreviewCorners = q;
        DrawQuad(plot, q);
    };
    if (ToolStep == -1) {
        SetPreviewPen(plot);
        DrawQuad(plot, PreviewCorners);
        AnchorX = x, AnchorY = y;
        box(x, y);
    } else if (ToolStep == 3) {
        SetPreviewPen(plot);
        box(AnchorX, AnchorY);
        ToolStep = -1;
    }
}
