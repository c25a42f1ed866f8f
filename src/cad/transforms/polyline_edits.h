#pragma once
// Editing the vertices of the plot's polylines: the shared point table
// PolylinePoints and the working arrays (1-based copies of whole point
// records) that the vertex tools edit. Also two small helpers of the same
// tools.
#include <cstdint>
#include <string_view>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// Takes every point of the line out of use and appends copies of the
// array's points 1..n, in order, after the table's last record. Returns 0.
// In viewer mode nothing changes (result -1).
int32_t ReplaceLinePolyPoints(std::string_view lineId, const VbArray<PolylinePoint>& points);
// Rebuilds PolylinePoints from the in-use points of the polyline line items
// (Type 17, deleted ones included), line by line in line-table order; each
// kept point carries the Sequence and SourceIndex of that gathering. Points
// out of use or of no polyline are dropped. Returns 0.
int32_t CompactPolyPoints();
// Puts a copy of the point at `position` (1 to n + 1) of the array, moving
// the points from there up one place, then numbers every point's idx 1..n.
// Returns 0; a position outside 1..n + 1 leaves the array as it was and
// gives -1.
int32_t InsertPolyPoint(VbArray<PolylinePoint>& points, const PolylinePoint& point,
                        int32_t position);
// Appends copies of the source's points 1..n after the destination's last
// point. Returns 0.
int32_t AppendPolyPoints(VbArray<PolylinePoint>& destination, const VbArray<PolylinePoint>& source);
// Mode -1 takes point `index` of PolylinePoints out of use, any other mode
// puts it back; then its line is mended: with two or more points left its
// ends become the first and last of them, with fewer the line is deleted
// and its last point taken out of use. An index outside the table, or a
// point whose line no item carries, changes no line. Returns 0.
int32_t DeletePolyPoint(int32_t index, int16_t mode);
