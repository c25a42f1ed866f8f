/*
 * Sizes new rows to the columns, which must therefore be set first, and ties rows to instruments
 * by identity.
 */
#include "dataedit/datagrid.h"

#include "model/plot_tables.h"

GridRow& DataGrid::AddRow() {
    GridRow& row = rows.emplace_back();
    row.cells.resize(columns.size());
    return row;
}

UnitLink LinkOf(int32_t index) {
    return {index, Instruments.InRange(index) ? Instruments(index).Index3D : 0};
}

std::optional<int32_t> ResolveUnit(const UnitLink& link) {
    // A recorded place that still matches wins at once, even if another unit shares the identity;
    // duplicates count only in the scan.
    if (Instruments.InRange(link.index) && link.index > 0 &&
        Instruments(link.index).Index3D == link.identity)
        return link.index;
    std::optional<int32_t> found;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        if (Instruments(i).Index3D != link.identity) continue;
        if (found) return std::nullopt;  // two units share it: neither is taken
        found = i;
    }
    return found;
}
