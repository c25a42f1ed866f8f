/*
 * Keeps the vertices of polylines consistent between the shared PolylinePoints table and 1-based
 * working arrays. Replacing or deleting points only clears their Flag, so dead rows stay in the
 * table until CompactPolyPoints rebuilds it and renumbers the rows. Inserting and appending work
 * on whichever array the caller passes.
 */
#include "cad/transforms/polyline_edits.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/editingstate.h"
#include "model/linepoints.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"

namespace {

// Slot 0 is never counted, so an array dimensioned 0 to 0 is as empty as one not yet created.
int32_t PointCount(const VbArray<PolylinePoint>& points) {
    return points.IsCreated() ? points.UBound() : 0;
}

}  // namespace

int32_t ReplaceLinePolyPoints(std::string_view lineId, const VbArray<PolylinePoint>& points) {
    if (DesignEditRefused()) return -1;
    if (PolylinePoints.IsCreated()) {
        for (PolylinePoint& p : PolylinePoints)
            if (p.lineID == lineId) p.Flag = 0;
    }
    // With an empty array the line is left without points in use, but its line item stays as it
    // is.
    if (PointCount(points) > 0) AppendPlotPolyPoints(points);
    return 0;
}

int32_t CompactPolyPoints() {
    // The in-use points of each line id in table order, gathered in one pass
    // (a polyline's points are what GetLinePolyPoints would gather for it).
    std::unordered_map<std::string, std::vector<int32_t>> pointsOf;
    const int32_t upper = PointCount(PolylinePoints);
    for (int32_t i = 1; i <= upper; ++i) {
        const PolylinePoint& p = PolylinePoints(i);
        if (PlotPolyPointInUse(p)) pointsOf[p.lineID].push_back(i);
    }
    VbArray<PolylinePoint> work(0, 0);
    const int32_t lines = LineItems.IsCreated() ? LineItems.UBound() : 0;
    for (int32_t l = 1; l <= lines; ++l) {
        const LineItem& line = LineItems(l);
        if (line.Type != kShapePolyline) continue;
        const auto found = pointsOf.find(line.lineID);
        if (found == pointsOf.end()) continue;
        int32_t sequence = 0;
        for (const int32_t source : found->second) {
            const int32_t n = work.Grow();
            work(n) = PolylinePoints(source);
            work(n).Sequence = ++sequence;
            // SourceIndex is the row before the rebuild: in-use rows 2, 5 and 6 of a line get
            // Sequence 1, 2, 3 and SourceIndex 2, 5, 6.
            work(n).SourceIndex = source;
        }
    }
    PolylinePoints = std::move(work);
    return 0;
}

int32_t InsertPolyPoint(VbArray<PolylinePoint>& points, const PolylinePoint& point,
                        int32_t position) {
    const int32_t n = PointCount(points);
    if (position < 1 || position > n + 1) return -1;
    const PolylinePoint copy = point;  // the point may be an element of the array itself
    if (!points.IsCreated()) points.ReDim(0, 0);
    points.ReDimPreserve(n + 1);
    // Runs from the top down so no point is overwritten before it has moved: with n = 3 and
    // position 2, 3 goes to 4, then 2 to 3. At n + 1 nothing moves.
    for (int32_t i = n; i >= position; --i) points(i + 1) = points(i);
    points(position) = copy;
    for (int32_t i = 1; i <= n + 1; ++i) points(i).idx = i;
    return 0;
}

int32_t AppendPolyPoints(VbArray<PolylinePoint>& destination,
                         const VbArray<PolylinePoint>& source) {
    // Leaves before the ReDim, so an empty source does not create the destination.
    if (PointCount(source) == 0) return 0;
    if (!destination.IsCreated()) destination.ReDim(0, 0);
    AppendPointArray(destination, source);
    return 0;
}

int32_t DeletePolyPoint(int32_t index, int16_t mode) {
    if (DesignEditRefused()) return 0;
    if (index < 1 || !PolylinePoints.InRange(index)) return 0;
    PolylinePoint& point = PolylinePoints(index);
    point.Flag = mode == -1 ? int16_t{0} : int16_t{-1};
    const std::string lineId = point.lineID;
    // Gathered after the Flag change, so the count and ends below already reflect it.
    const VbArray<PolylinePoint> left = GetLinePolyPoints(lineId);
    const int32_t line = LineIndexById(lineId);
    if (line < 1 || !LineItems.InRange(line)) return 0;
    LineItem& item = LineItems(line);
    const int32_t n = PointCount(left);
    if (n >= 2) {
        item.X1 = left(1).X;
        item.Y1 = left(1).Y;
        item.X2 = left(n).X;
        item.Y2 = left(n).Y;
    } else {
        // The flags run opposite ways: -1 marks a line deleted but a point in use.
        item.Flag = -1;
        if (n == 1 && PolylinePoints.InRange(left(1).SourceIndex))
            PolylinePoints(left(1).SourceIndex).Flag = 0;
    }
    return 0;
}
