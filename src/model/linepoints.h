#pragma once
// Gathering the vertices of one polyline from the point tables, as copies:
// the tables themselves are not changed.
#include <string_view>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// Copies of the points of PolylinePoints (1 to the upper bound, in table
// order) whose lineID equals the text and whose Flag is non-zero, filled
// from element 1; each copy's Sequence is 1..n and its SourceIndex its index
// in the table. Upper bound 0 when none matches.
VbArray<PolylinePoint> GetLinePolyPoints(std::string_view lineId);
// The same for SymbolPolylinePoints, whose points are in use while Flag is 0.
VbArray<PolylinePoint> GetSymbolPolyPointsAsIs(std::string_view lineId);
