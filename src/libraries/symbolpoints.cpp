/*
 * Keeps the shared table SymbolPolylinePoints in step with the symbols whose elements refer to it
 * by lineID. Ids are gathered into a set, points are released by that set, and an index collects
 * the points of one line. Points are handled from index 1 on, and entry 0 is left alone.
 */
#include "libraries/symbolpoints.h"

#include "model/plot_tables.h"

// An id of one character or none owns no points, so the sets built here leave it out.
bool IsOwningLineId(const std::string& lineID) {
    return lineID.size() >= 2;
}

void AddSymbolLineIds(const SymbolDefinition& symbol, LineIdSet& ids) {
    for (const SymbolPrimitive& p : symbol.Lines)
        if (IsOwningLineId(p.lineID)) ids.insert(p.lineID);
}

LineIdSet SymbolArrayLineIds(const VbArray<SymbolDefinition>& symbols) {
    LineIdSet ids;
    for (const SymbolDefinition& s : symbols) AddSymbolLineIds(s, ids);
    return ids;
}

int32_t ReleaseSymbolPoints(const LineIdSet& ids) {
    if (ids.empty() || !SymbolPolylinePoints.IsCreated()) return 0;
    std::vector<PolylinePoint>& points = SymbolPolylinePoints.Items();
    // Turns table index 1 into a vector offset: 1 for a lower bound of 0, and 0 for a lower bound
    // of 1.
    const size_t first = static_cast<size_t>(1 - SymbolPolylinePoints.LBound());
    if (first >= points.size()) return 0;
    size_t out = first;
    for (size_t i = first; i < points.size(); ++i) {
        if (ids.count(points[i].lineID)) continue;
        // Kept points slide down over released ones in their old order, which gives a polyline its
        // shape.
        if (out != i) points[out] = std::move(points[i]);
        ++out;
    }
    const auto removed = static_cast<int32_t>(points.size() - out);
    if (removed > 0) SymbolPolylinePoints.ReDimPreserve(SymbolPolylinePoints.UBound() - removed);
    return removed;
}

int32_t ReleaseSymbolArrayPoints(const VbArray<SymbolDefinition>& symbols) {
    if (&symbols == &SymbolLibrary) return 0;
    LineIdSet ids = SymbolArrayLineIds(symbols);
    // Ids the library still uses are taken out, deleted symbols included, so shared points
    // survive.
    if (SymbolLibrary.IsCreated())
        for (const SymbolDefinition& s : SymbolLibrary)
            for (const SymbolPrimitive& p : s.Lines) ids.erase(p.lineID);
    return ReleaseSymbolPoints(ids);
}

void AppendSymbolPoints(const std::vector<PolylinePoint>& points) {
    if (points.empty()) return;
    // Creates entry 0 as a filler, so the first point added lands at 1.
    if (!SymbolPolylinePoints.IsCreated()) SymbolPolylinePoints.ReDim(0, 0);
    int32_t next = SymbolPolylinePoints.UBound() + 1;
    SymbolPolylinePoints.ReDimPreserve(SymbolPolylinePoints.UBound() +
                                       static_cast<int32_t>(points.size()));
    for (const PolylinePoint& p : points) SymbolPolylinePoints(next++) = p;
}

SymbolPointIndex::SymbolPointIndex() {
    if (!SymbolPolylinePoints.IsCreated()) return;
    for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i) {
        const PolylinePoint& p = SymbolPolylinePoints(i);
        // Stores table indices, not points, so an index built before a release or another shift
        // must be built again.
        if (p.Flag == 0 || p.Flag > 1) byLine_[p.lineID].push_back(i);
    }
}

std::vector<PolylinePoint> SymbolPointIndex::PointsOf(const std::string& lineID) const {
    std::vector<PolylinePoint> out;
    const auto it = byLine_.find(lineID);
    if (it == byLine_.end()) return out;
    out.reserve(it->second.size());
    int32_t seq = 0;
    for (int32_t i : it->second) {
        PolylinePoint copy = SymbolPolylinePoints(i);
        copy.Flag = 0;
        // Renumbers the copies from 1 in table order, while SourceIndex keeps the way back to the
        // table entry.
        copy.Sequence = ++seq;
        copy.SourceIndex = i;
        out.push_back(std::move(copy));
    }
    return out;
}
