/*
 * Grows and edits arrays of polyline points and tests clicks against a segment. The appending
 * functions all go through AppendSlot, which makes the array if needed and returns the new index,
 * and then fill that element. The hit test is separate and works on its arguments alone.
 */
#include "model/polypoints_ops.h"

#include <cmath>
#include <string>

#include "base/vbnumbers.h"
#include "model/plot_tables.h"

namespace {

// Adds one element at the end of a point array and returns its index; an
// array not yet created starts with its unused element 0.
int32_t AppendSlot(VbArray<PolylinePoint>& points) {
    if (!points.IsCreated()) points.ReDim(0, 0);
    return points.Grow();
}

}  // namespace

void AddPlotPolyPoint(std::string_view lineId, int32_t pointNumber, float x, float y, float z) {
    PolylinePoint& p = PolylinePoints(AppendSlot(PolylinePoints));
    p.Flag = -1;
    p.lineID = std::string(lineId);
    p.idx = pointNumber;
    p.X = x;
    p.Y = y;
    p.Z = z;
}

void AppendPlotPolyPoints(const VbArray<PolylinePoint>& points) {
    // The bound is read once, before anything is added: if `points` is PolylinePoints itself, a
    // bound read anew each round would keep growing and the loop would not end.
    const int32_t upper = points.UBound();
    for (int32_t i = 1; i <= upper; ++i) {
        // Copied before the append, since growing the table may move the element a reference
        // points to.
        const PolylinePoint copy = points(i);
        PolylinePoints(AppendSlot(PolylinePoints)) = copy;
    }
}

bool AppendPointArray(VbArray<PolylinePoint>& target, const VbArray<PolylinePoint>& source) {
    try {
        const int32_t upper = source.UBound();
        for (int32_t i = 1; i <= upper; ++i) {
            const PolylinePoint copy = source(i);
            target(AppendSlot(target)) = copy;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool AddSymbolPolyPoint(PolylinePoint& point, int16_t mode) {
    try {
        // The caller's point is changed before it is copied, so the stored element carries the
        // same Flag. Without a match the Flag stays as given.
        if (mode == 2) {
            for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i) {
                if (SymbolPolylinePoints(i).lineID == point.lineID) {
                    point.Flag = -1;
                    break;
                }
            }
        }
        const PolylinePoint copy = point;
        SymbolPolylinePoints(AppendSlot(SymbolPolylinePoints)) = copy;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ReplacePolyPoint(VbArray<PolylinePoint>& points, const PolylinePoint& point) {
    const PolylinePoint copy = point;  // the point may be an element of the array
    // Only idx is compared, not lineID, so every element with that number is overwritten, whatever
    // line it belongs to.
    for (int32_t i = 1; i <= points.UBound(); ++i)
        if (points(i).idx == copy.idx) points(i) = copy;
}

int16_t SegmentHitTest(float px, float py, float x1, float y1, float x2, float y2,
                       float tolerance) {
    if (tolerance == 0.0f) throw VbError::DivisionByZero();
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // From (0,0) to (10,0) with tolerance 2, n is 5 and the samples lie at x = 0, 2, 4, 6, 8 and
    // 10. A segment of at most half the tolerance rounds to 0 and needs the 1 below to avoid
    // dividing by zero.
    int32_t n = vb::CLng(std::fmax(std::fabs(dy / tolerance), std::fabs(dx / tolerance)));
    if (n == 0) n = 1;
    const float stepX = dx / static_cast<float>(n);
    const float stepY = dy / static_cast<float>(n);
    // Rounding n leaves samples less than 1.5 tolerances apart on the longer axis, so 0.8 on
    // either side leaves no gap between them.
    const float reach = 0.8f * tolerance;
    float x = x1;
    float y = y1;
    for (int32_t k = 0; k <= n; ++k) {
        // The first sample in reach decides. In the example a click at x = 5 is met at k = 2, and
        // 2.5 > 2 gives 1, although the sample at x = 6 is just as near.
        if (std::fabs(x - px) <= reach && std::fabs(y - py) <= reach)
            return static_cast<double>(n) / 2 > k ? 1 : 2;
        x += stepX;
        y += stepY;
    }
    return 0;
}
