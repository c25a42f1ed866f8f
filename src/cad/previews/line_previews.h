#pragma once
// The dotted XOR outlines of line items carried by the Move or Copy tool and reshaped by the
// Stretch tool, the rubber band of a dragged cable point, and the polyline drawer they share.
// Their ToolStep protocol is that of the drag previews (drag_previews.h). The outlines leave
// the item's new geometry in the tool values (pickstate.h), from which the committing click
// takes it; they never change the design.
#include <cstdint>
#include <optional>

#include "base/vbarray.h"
#include "cad/tools/toolstate.h"
#include "model/plot_lines.h"

class Surface;

// Draws segments k-1 to k of points 1..n, shifted so that point 1 lies at (x, y), and the
// closing segment n to 1 when `closed` is not 0, in the picture's pen. No point 1, nothing.
void DrawPolylineAt(Surface& plot, float x, float y, const VbArray<PolylinePoint>& points,
                    int16_t closed);

// Line item |CurrentLineItem| carried whole: the picked end (the item's centre for circles
// and ellipses, its first vertex for polylines, the arc's first end) follows the pointer.
void DrawLineMovePreview(Surface& plot, float x, float y);

// Line item |CurrentLineItem| (PickedKind 4) or the polyline vertex PickedPolyPoint (PickedKind
// 17) reshaped: a straight line's picked end, the far corner of a rectangle or image frame
// (an image keeps its aspect: x or y is replaced), a circle's or ellipse's rim, an arc bent
// through the pointer between its fixed ends, or the vertex follows the pointer.
void DrawLineStretchPreview(Surface& plot, float& x, float& y);

// The two dotted segments from the dragged point (x, y) to its neighbours (absent ones left
// out); the neighbours of the call with ToolStep 3 are kept for the later calls.
struct BandPoint {
    float x = 0;
    float y = 0;
};
void DrawVertexRubberBand(Surface& plot, float x, float y, std::optional<BandPoint> a,
                          std::optional<BandPoint> b);
// The two segments the last call left on the screen, drawn once more, which takes them away;
// nothing when none is on the screen (ToolStep not -1).
void EraseVertexRubberBand(Surface& plot);

// Draw the outline the last call of the preview left on the screen once more, which takes it
// away: the cancel of the Move and Copy tools and the committing click of the Stretch tool.
void EraseLineMovePreview(Surface& plot);
void EraseLineStretchPreview(Surface& plot);

// What the Stretch tool's committing click writes into line item |CurrentLineItem| (or the
// polyline point) from the values the stretch preview left: ends or corners with the label at
// their midpoint, a circle's picked radius, an ellipse's radius and aspect, an arc's centre,
// radius and angles. Returns false when there is nothing to write.
bool CommitLineStretch();
