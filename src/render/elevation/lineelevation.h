#pragma once
// Line items in the cross-section and front views, from their plan geometry and heights:
// raised runs for lines and polylines, wire-frame boxes for rectangles, cylinders and spheres
// for circles, boxes for ellipses and arcs, steps for step rectangles. A plan point at height
// h is drawn at (-y, -h) in the cross section and (-x, -h) in the front view.
#include <cstdint>

class Surface;
struct LineItem;

// Draws line item `index` in view -1 (cross section) or 0 (front) in the picture's fore and
// fill colours, with the item's pen width, style and fill. Each failing step is skipped.
void DrawLineElevation(int32_t index, int16_t view, Surface& picture);
// The same for a line item held outside the table (the line window's working copy).
void DrawLineElevation(const LineItem& line, int16_t view, Surface& picture);

// The line window's section preview: the item in `colour`, with the plan's Y axis across in view
// 0 (X in any other) and its heights upward. With `fit` non-zero the world window first becomes
// a square of 1.1 times the larger of the item's extent across and its top height, with height 0
// on the lower edge. Failing steps are skipped.
void PreviewLineElevation(Surface& picture, const LineItem& line, int16_t fit, int16_t view,
                          uint32_t colour);
