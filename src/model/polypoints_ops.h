#pragma once
// Operations on polyline vertex arrays: appending one point or a whole array
// to the point tables, replacing the point with a given number in a working
// copy, and deciding in which half of a segment a click lies. Arrays are
// used from element 1; element 0 is never read or written here.
#include <cstdint>
#include <string_view>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// Appends one point in use (Flag -1) to PolylinePoints.
void AddPlotPolyPoint(std::string_view lineId, int32_t pointNumber, float x, float y, float z);
// Appends copies of elements 1 to the upper bound of `points` to PolylinePoints.
void AppendPlotPolyPoints(const VbArray<PolylinePoint>& points);
// Appends copies of the source's elements 1 to its upper bound to the
// target; false when that failed (the target may then be partly extended).
bool AppendPointArray(VbArray<PolylinePoint>& target, const VbArray<PolylinePoint>& source);
// Appends a copy of the point to SymbolPolylinePoints. In mode 2 the given
// point's Flag first becomes -1 when a symbol point with the same lineID is
// already there. False on a failure.
bool AddSymbolPolyPoint(PolylinePoint& point, int16_t mode);
// Overwrites every element whose point number (idx) equals the point's with
// a copy of it.
void ReplacePolyPoint(VbArray<PolylinePoint>& points, const PolylinePoint& point);
// 1 when (px, py) lies near the first half of the segment (x1, y1)-(x2, y2),
// 2 near the second half, 0 when not near it: the segment is sampled every
// `tolerance` or so, and a sample within 0.8 x tolerance in both x and y
// decides. A tolerance of 0 raises error 11 (Division by zero).
int16_t SegmentHitTest(float px, float py, float x1, float y1, float x2, float y2, float tolerance);
