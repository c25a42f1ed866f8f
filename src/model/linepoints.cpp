/*
 * Copies the points of one line, or of a whole symbol, out of a point table into a fresh list, and
 * reduces such lists to their bounds. Most gatherers run the same full scan, which can also repair
 * flags in the table as it passes. Read-only symbol look-ups switch to a shared index by line
 * while at least one holder object lives; the holders are counted, and the last one to go drops
 * the index.
 */
#include "model/linepoints.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/plot_tables.h"
#include "model/symbols_definition.h"

namespace area_state {
SymbolPointsByLineState symbolPointsByLine;
}

void ResetSymbolPointsByLine() {
    // The holder count returns to 0 as well, even if holders still live, so look-ups go back to
    // the full scan.
    SymbolPointsByLine() = SymbolPointsByLineState{};
}

namespace {

// Appends to `list` the copies of the points of `table` that belong to the
// line; `repair` first sets a Flag above 1 back to 0 on every point scanned.
template <class Table, class InUse>
void Gather(Table& table, std::string_view lineId, InUse inUse, bool repair,
            VbArray<PolylinePoint>& list) {
    int32_t k = 0;
    const int32_t upper = table.UBound();
    for (int32_t i = 1; i <= upper; ++i) {
        auto& p = table(i);
        // A const table cannot be written, so the repair is compiled out for it and `repair` has
        // no effect there.
        if constexpr (!std::is_const_v<Table>) {
            // The repair comes before the filter below, so a symbol point with Flag 2 becomes 0
            // and is gathered in this same pass.
            if (repair && p.Flag > 1) p.Flag = 0;
        }
        if (p.lineID != lineId || !inUse(p)) continue;
        // k counts this call's matches while n is the place in the list. They differ when the list
        // already holds points: after a slot of 4 points, the next slot's first point is element 5
        // with Sequence 1.
        ++k;
        const int32_t n = list.Grow();
        list(n) = p;
        list(n).Sequence = k;
        list(n).SourceIndex = i;
    }
}

// The indexes of the table's points of the line, all flags; the table indexed first when its
// size is not the one indexed.
const std::vector<int32_t>* IndexedPoints(std::string_view lineId) {
    SymbolPointsByLineState& index = SymbolPointsByLine();
    const int32_t upper = SymbolPolylinePoints.UBound();
    // Only a change of size triggers indexing again. Changing a point's lineID in place goes
    // unnoticed while a holder lives, whereas a changed Flag does no harm because the index
    // ignores flags and the caller tests them.
    if (upper != index.upper) {
        index.byLine.clear();
        for (int32_t i = 1; i <= upper; ++i)
            index.byLine[SymbolPolylinePoints(i).lineID].push_back(i);
        index.upper = upper;
    }
    const auto found = index.byLine.find(lineId);
    // The pointer leads into the index itself and is valid only until the index is rebuilt or
    // cleared.
    return found == index.byLine.end() ? nullptr : &found->second;
}

// Bounds 0 to 0 leave just the placeholder element, so UBound of a list is also its number of
// points.
VbArray<PolylinePoint> Fresh() {
    return VbArray<PolylinePoint>(0, 0);
}

template <bool Min>
std::optional<float> Extreme(std::span<const std::optional<float>> values) {
    std::optional<float> result;
    for (const std::optional<float>& v : values) {
        if (!v) continue;
        // The first value present seeds the result, so no artificial start value can leak into the
        // answer.
        if (!result || (Min ? *v < *result : *v > *result)) result = v;
    }
    return result;
}

// Works on elements 1 to n and skips the placeholder, whose zeros would otherwise pull the bounds
// towards the origin. For X values 2, 5 and -1 the minimum is -1, the maximum 5 and the extent 6.
VbArray<PolylinePoint> Bounds(const VbArray<PolylinePoint>& points, bool withExtent) {
    std::vector<std::optional<float>> xs, ys, zs;
    const int32_t n = points.UBound();
    for (int32_t i = 1; i <= n; ++i) {
        xs.push_back(points(i).X);
        ys.push_back(points(i).Y);
        zs.push_back(points(i).Z);
    }
    VbArray<PolylinePoint> bounds(0, withExtent ? 2 : 1);
    bounds(0).X = MinOf(xs).value_or(0.0f);
    bounds(0).Y = MinOf(ys).value_or(0.0f);
    bounds(0).Z = MinOf(zs).value_or(0.0f);
    bounds(1).X = MaxOf(xs).value_or(0.0f);
    bounds(1).Y = MaxOf(ys).value_or(0.0f);
    bounds(1).Z = MaxOf(zs).value_or(0.0f);
    if (withExtent) {
        bounds(2).X = bounds(1).X - bounds(0).X;
        bounds(2).Y = bounds(1).Y - bounds(0).Y;
        bounds(2).Z = bounds(1).Z - bounds(0).Z;
    }
    return bounds;
}

}  // namespace

VbArray<PolylinePoint> GetLinePolyPoints(std::string_view lineId) {
    VbArray<PolylinePoint> list = Fresh();
    // Passing the table as const selects the version of the scan that cannot write to it.
    Gather(std::as_const(PolylinePoints), lineId, PlotPolyPointInUse, false, list);
    return list;
}

VbArray<PolylinePoint> GetSymbolPolyPoints(std::string_view lineId) {
    VbArray<PolylinePoint> list = Fresh();
    Gather(SymbolPolylinePoints, lineId, SymbolPolyPointInUse, true, list);
    return list;
}

VbArray<PolylinePoint> GetSymbolPolyPointsAsIs(std::string_view lineId) {
    VbArray<PolylinePoint> list = Fresh();
    if (SymbolPointsByLine().depth == 0) {
        Gather(std::as_const(SymbolPolylinePoints), lineId, SymbolPolyPointInUse, false, list);
        return list;
    }
    const std::vector<int32_t>* points = IndexedPoints(lineId);
    if (points == nullptr) return list;
    // Room for every point of the line at once, cut to those in use after.
    list.ReDimPreserve(static_cast<int32_t>(points->size()));
    int32_t k = 0;
    for (const int32_t i : *points) {
        const PolylinePoint& p = std::as_const(SymbolPolylinePoints)(i);
        if (!SymbolPolyPointInUse(p)) continue;
        ++k;
        list(k) = p;
        list(k).Sequence = k;
        list(k).SourceIndex = i;
    }
    // When no point is in use, k is 0 and the list shrinks back to its placeholder, the same
    // result as a scan without matches.
    list.ReDimPreserve(k);
    return list;
}

SymbolPointsIndexed::SymbolPointsIndexed() {
    ++SymbolPointsByLine().depth;
}

SymbolPointsIndexed::~SymbolPointsIndexed() {
    // With two holders alive, the first to go lowers the count to 1 and returns; the second brings
    // it to 0 and clears the index.
    SymbolPointsByLineState& index = SymbolPointsByLine();
    // (A reset of the program's state while one lived has already dropped the index.)
    if (index.depth > 0 && --index.depth > 0) return;
    index.byLine.clear();
    // Forgetting the size forces the next holder to index afresh, even if the table has the same
    // number of points but other contents by then.
    index.upper = -1;
}

VbArray<PolylinePoint> GetPolyPointsFromArray(std::string_view lineId,
                                              VbArray<PolylinePoint>& points) {
    VbArray<PolylinePoint> list = Fresh();
    Gather(points, lineId, SymbolPolyPointInUse, true, list);
    return list;
}

VbArray<PolylinePoint> GetSymbolAllPolyPoints(int32_t symbolIndex) {
    VbArray<PolylinePoint> list = Fresh();
    const SymbolDefinition& symbol = SymbolLibrary(symbolIndex);
    for (int slot = 1; slot <= kSymbolPrimitiveSlots; ++slot) {
        const SymbolPrimitive& primitive = symbol.Lines(slot);
        if (primitive.Flag == 0) continue;
        // Each used slot costs one full scan of the point table, and its points are appended
        // behind those of earlier slots.
        Gather(SymbolPolylinePoints, primitive.lineID, SymbolPolyPointInUse, true, list);
    }
    return list;
}

int32_t CountLinePolyPoints(std::string_view lineId) {
    // Without this test an empty id would count the points whose lineID is empty.
    if (lineId.empty()) return 0;
    return GetLinePolyPoints(lineId).UBound();
}

std::optional<float> MinOf(std::span<const std::optional<float>> values) {
    return Extreme<true>(values);
}

std::optional<float> MaxOf(std::span<const std::optional<float>> values) {
    return Extreme<false>(values);
}

VbArray<PolylinePoint> GetPolylineBounds(std::string_view lineId) {
    return Bounds(GetLinePolyPoints(lineId), false);
}

VbArray<PolylinePoint> PointArrayBounds(const VbArray<PolylinePoint>& points) {
    return Bounds(points, true);
}
