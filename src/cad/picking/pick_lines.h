#pragma once
// Finding the line item under a click (lines, rectangles, images, circles, ellipses, arcs,
// polylines and polygons), and the polyline vertex or segment under a click for the Delete and
// Stretch tools. Picking never changes the design.
#include <cstdint>
#include <string>

#include "model/plot_lines.h"

// The line item under (x, y) by the cycling scan (live, current drawing, layer 0 always shown,
// other layers by their Display flag; the frozen-layer question for the item found): +i or -i
// for item i, 0 when none. The sign tells which end was grabbed: a straight line's second
// half, a rectangle or image whose Y1 is not below Y2, a circle's or ellipse's second ring
// alone, an arc's half towards AngleEnd give -i; polylines are always +i. Lines and polyline
// segments are picked within the line pick width (UnitsPerFoot x FindWidth); a closed
// polyline is one whose Closed is not 0.
int32_t HitTestLine(float x, float y);

// True when a line item of drawing `page` owns the polyline point whose index in
// PolylinePoints is written in `index` (decimal text); false for text that names no point.
bool isPolylinePointOnPage(const std::string& index, int32_t page);
// The first point of PolylinePoints in use whose square of side UnitsPerFoot x FindWidth x 3 /
// ZoomScale (edges excluded) holds the click, 0 when none. Its owner must be a live line
// item on a shown layer (layer 0 always); a frozen owner's layer raises the frozen-layer
// question, and No skips the point.
int32_t FindPolyPointAt(float x, float y);
// The point of PolylinePoints that ends the first polyline segment under the click, 0 when
// none; `position` receives the segment's place in its polyline (the new vertex goes before
// that point; 1 for the closing segment of a closed polyline). The owner rules of
// FindPolyPointAt hold; only the outline counts.
int32_t FindPolylineSegmentAt(float x, float y, int32_t& position);
// Overwrites the first point of PolylinePoints with the point's lineID and idx by the whole
// point; false when none matches (nothing written).
bool UpdatePlotPolyPoint(const PolylinePoint& point);
