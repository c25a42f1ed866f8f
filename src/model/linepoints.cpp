#include "model/linepoints.h"

#include "model/plot_tables.h"

namespace {

template <class InUse>
VbArray<PolylinePoint> Gather(const VbArray<PolylinePoint>& table, std::string_view lineId,
                              InUse inUse) {
    VbArray<PolylinePoint> points(0, 0);
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        const PolylinePoint& p = table(i);
        if (p.lineID != lineId || !inUse(p)) continue;
        const int32_t n = points.Grow();
        points(n) = p;
        points(n).Sequence = n;
        points(n).SourceIndex = i;
    }
    return points;
}

}  // namespace

VbArray<PolylinePoint> GetLinePolyPoints(std::string_view lineId) {
    return Gather(PolylinePoints, lineId, PlotPolyPointInUse);
}

VbArray<PolylinePoint> GetSymbolPolyPointsAsIs(std::string_view lineId) {
    return Gather(SymbolPolylinePoints, lineId, SymbolPolyPointInUse);
}
