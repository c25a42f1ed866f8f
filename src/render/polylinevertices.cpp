/*
 * Shifts or duplicates the vertices of one line by scanning the whole shared PolylinePoints table
 * for rows with its lineID. The move edits rows in place; the copy appends new ones.
 */
#include "render/polylinevertices.h"

#include "base/vberror.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "platform/ui/userinterface.h"

int16_t MovePolylineVertices(std::string_view lineId, float dx, float dy) {
    if (!PolylinePoints.IsCreated()) return 0;  // no points at all
    try {
        const int32_t upper = PolylinePoints.UBound();
        for (int32_t i = 1; i <= upper; ++i) {
            // A reference, so the additions below write straight into the table.
            PolylinePoint& p = PolylinePoints(i);
            if (p.lineID != lineId) continue;
            p.X += dx;
            p.Y += dy;
        }
    } catch (const VbError&) {
        return 1;
    }
    return 0;
}

int16_t CopyPolylineVertices(std::string_view sourceLineId, std::string_view newLineId, float dx,
                             float dy) {
    if (!PolylinePoints.IsCreated()) return 0;
    try {
        // Read once before the loop: appended copies land past upper, so copying a line onto its
        // own id ends instead of chasing its own copies.
        const int32_t upper = PolylinePoints.UBound();
        for (int32_t i = 1; i <= upper; ++i) {
            const PolylinePoint source = PolylinePoints(i);  // the table grows below
            if (source.lineID != sourceLineId) continue;
            AddPlotPolyPoint(newLineId, source.idx, source.X + dx, source.Y + dy, source.Z);
            DoEvents();
        }
    } catch (const VbError&) {
        return 1;
    }
    return 0;
}
