#pragma once
// The Stretch tool's state between its two clicks, beside the picking state of pickstate.h
// (PickedKind 4 a line item's end, corner or radius; 14 a segment of a cable's run; 17 a
// polyline vertex; 18 a new vertex on a polyline segment), and the outline that follows the
// pointer between the clicks. The two clicks themselves are StretchToolFirstClick and
// StretchToolLaterClick (clicktools.h).
#include <cstdint>

#include "base/vbarray.h"
#include "cad/tools/toolstate.h"
#include "model/plot_lines.h"

class Surface;

// Working copy of the picked polyline's points with the new vertex already in (PickedKind 18),
// and the position of that vertex in it.
extern VbArray<PolylinePoint>& StretchPolyPoints;
extern int32_t& PolylinePointCount;

// True while a stretch has picked its part and waits for the put-down: the right button and
// Edit > Cancel have something to finish only then.
bool StretchRunning();

// The outline of the running stretch at the pointer (x, y), with the XOR pen so that the next
// call takes it away: the reshaped line item or polyline (the point may be bent to an image's
// proportions), the polyline with its new vertex at the pointer, or the two segments from the
// pointer to the ends of the cable segment that takes the new point. Nothing while no stretch
// runs.
void DrawStretchPreview(Surface& plot, float& x, float& y);
// Draws the outline the last preview (or the pick of a new vertex) left on the screen once more,
// which takes it away; nothing when none is on the screen (ToolStep not -1).
void EraseStretchPreview(Surface& plot);
