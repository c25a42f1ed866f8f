#pragma once
// Gathering the vertices of one polyline from the point tables into a point
// list, and the bounds of point lists. A point list is indexed 0 to n:
// element 0 is an empty placeholder, elements 1 to n copies of the matching
// points in table order, each with its Sequence (1..n) and its SourceIndex
// (its index in the table scanned). Callers write changes back through
// SourceIndex.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// Points of PolylinePoints whose lineID equals the text exactly and whose
// Flag is non-zero.
VbArray<PolylinePoint> GetLinePolyPoints(std::string_view lineId);
// Points of SymbolPolylinePoints whose lineID equals the text and whose Flag
// is 0, repairing the table on the way: a Flag above 1 on any point scanned
// becomes 0.
VbArray<PolylinePoint> GetSymbolPolyPoints(std::string_view lineId);
// The same without repairing: the table is not changed.
VbArray<PolylinePoint> GetSymbolPolyPointsAsIs(std::string_view lineId);
// While one of these lives, GetSymbolPolyPointsAsIs finds a line's points through an index of
// SymbolPolylinePoints by line, made at its first use, instead of reading the whole table for
// every line: for a redraw or a selection, which read the symbols' lines many times and never
// change which line a point belongs to. A table of another size is indexed again.
class SymbolPointsIndexed {
  public:
    SymbolPointsIndexed();
    ~SymbolPointsIndexed();
    SymbolPointsIndexed(const SymbolPointsIndexed&) = delete;
    SymbolPointsIndexed& operator=(const SymbolPointsIndexed&) = delete;
};

// The index of SymbolPolylinePoints by line while a SymbolPointsIndexed lives: how many live,
// the table's upper bound when it was indexed (-1 before) and the points of each line in table
// order.
struct SymbolPointsByLineState {
    int depth = 0;
    int32_t upper = -1;
    std::map<std::string, std::vector<int32_t>, std::less<>> byLine;

    bool operator==(const SymbolPointsByLineState&) const = default;
};
namespace area_state {
extern SymbolPointsByLineState symbolPointsByLine;
}
inline SymbolPointsByLineState& SymbolPointsByLine() {
    return area_state::symbolPointsByLine;
}
// Start-up state: no index.
void ResetSymbolPointsByLine();

// The same as GetSymbolPolyPoints over a working array of the caller.
VbArray<PolylinePoint> GetPolyPointsFromArray(std::string_view lineId,
                                              VbArray<PolylinePoint>& points);
// The points of every used primitive slot (Flag non-zero) of a library
// symbol, slot 1 to 300, gathered as GetSymbolPolyPoints does; Sequence
// numbers the points within their slot.
VbArray<PolylinePoint> GetSymbolAllPolyPoints(int32_t symbolIndex);
// Number of points GetLinePolyPoints gathers; 0 for an empty id.
int32_t CountLinePolyPoints(std::string_view lineId);

// The smallest or largest of the values given, the empty ones left out;
// empty when no value is given.
std::optional<float> MinOf(std::span<const std::optional<float>> values);
std::optional<float> MaxOf(std::span<const std::optional<float>> values);

// Element 0 holds the minimum of X, Y and Z of the points 1..n of a point
// list, element 1 the maximum, element 2 (PointArrayBounds only) the extent;
// all zero without points. Any number of points.
VbArray<PolylinePoint> GetPolylineBounds(std::string_view lineId);
VbArray<PolylinePoint> PointArrayBounds(const VbArray<PolylinePoint>& points);
