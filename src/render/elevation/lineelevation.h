#pragma once
// Line items in the cross-section and front views, from their plan geometry and heights:
// raised runs for lines and polylines, wire-frame boxes for rectangles, cylinders and spheres
// for circles, boxes for ellipses and arcs, steps for step rectangles. A plan point at height
// h is drawn at (-y, -h) in the cross section and (-x, -h) in the front view.
#include <cstdint>

class Surface;

// Draws line item `index` in view -1 (cross section) or 0 (front) in the picture's fore and
// fill colours, with the item's pen width, style and fill. Each failing step is skipped.
void DrawLineElevation(int32_t index, int16_t view, Surface& picture);
