/*
 * Reorders the rows of a data grid, either by shifting one contiguous block or by sorting all rows
 * on one column. A sort chooses a comparison kind for the column, builds one key per row and puts
 * the rows back in key order. Both work in place on grid.rows and keep no state, so a row index
 * held by a caller may mean a different row afterwards.
 */
#include "dataedit/gridorder.h"

#include <algorithm>
#include <iterator>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"

void MoveGridRows(DataGrid& grid, int32_t first, int32_t last, int32_t target) {
    const int32_t n = grid.RowCount();
    if (first < 0 || last < first || last >= n) return;
    const int32_t count = last - first + 1;
    if (target < 0 || target + count > n || target == first) return;
    // Rotating just the span between the old and the new place slides the rows in between past the
    // block and keeps their order. With rows 2..3 and target 5, rows 2..6 rotate: old rows 4, 5
    // and 6 land at 2, 3 and 4, and the block at 5 and 6.
    auto begin = grid.rows.begin();
    if (target < first)
        std::rotate(begin + target, begin + first, begin + last + 1);
    else
        std::rotate(begin + first, begin + last + 1, begin + target + count);
}

int32_t KeyboardMoveTarget(const DataGrid& grid, int32_t first, int32_t last, bool up) {
    const int32_t n = grid.RowCount();
    int32_t target = up ? first - 1 : first + 1;
    // A block already at the bottom is pulled back to its own start, which the next test turns
    // into -1. With 10 rows and block 8..9 moving down, target 9 becomes 8, equal to first.
    if (target + (last - first) > n - 1) target = n - (last - first + 1);
    if (target < 0 || target >= n || target == first) return -1;
    return target;
}

GridSortKind HeaderSortKind(int16_t dataType, int32_t c) {
    // These column tests hold for every table, so of the columns from 0 up the switch decides only
    // 0 to 5, 11 and 12.
    if (c == 6 || c == 7 || c == 10 || c == 13 || c == 14) return GridSortKind::Generic;
    if (c == 8 || c == 9 || c >= 15) return GridSortKind::Numeric;
    switch (dataType) {
        case dtAutomated:
        case dtDmxAccessories:
            return (c == 4 || c == 5) ? GridSortKind::Generic : GridSortKind::Text;
        case dtDmxUniverses:
            return (c == 11 || c == 12) ? GridSortKind::Text : GridSortKind::Generic;
        case dtAccessories:
        case dtGelsAndGobos:
            return c == 3 ? GridSortKind::Generic : GridSortKind::Text;
        case dtLightingPositions:
            return c == 0 ? GridSortKind::Generic : GridSortKind::Text;
        default:
            return GridSortKind::Text;
    }
}

namespace {

struct SortKey {
    bool number = false;
    double value = 0;
    std::string text;
};

SortKey KeyOf(const std::string& text, GridSortKind kind) {
    SortKey key;
    switch (kind) {
        case GridSortKind::Numeric:
            key.number = true;
            // The assignment is inside the step, so a conversion that throws leaves the value at
            // 0.
            ResumeNextStep([&] { key.value = vb::Val(text); });
            break;
        case GridSortKind::Generic:
            if (vb::IsNumeric(text)) {
                key.number = true;
                ResumeNextStep([&] { key.value = vb::CDbl(text); });
            } else {
                key.text = text;
            }
            break;
        case GridSortKind::Text:
            key.text = vb::LCase(text);
            break;
    }
    return key;
}

bool Before(const SortKey& a, const SortKey& b) {
    if (a.number != b.number) return a.number;  // numbers before texts
    if (a.number) return a.value < b.value;
    // Plain string order compares digits as characters, so under the Text kind "10" comes before
    // "9".
    return a.text < b.text;
}

}  // namespace

void SortGridRows(DataGrid& grid, int32_t column, GridSortKind kind) {
    if (column < 0 || column >= grid.ColCount()) return;
    std::vector<std::pair<SortKey, GridRow>> keyed;
    keyed.reserve(grid.rows.size());
    // The key is built from the cell's text before emplace_back moves the row out; after that the
    // cells in grid.rows are no longer usable until the last loop refills them.
    for (GridRow& row : grid.rows)
        keyed.emplace_back(KeyOf(row.cells[static_cast<size_t>(column)].text, kind),
                           std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    for (size_t r = 0; r < keyed.size(); ++r) grid.rows[r] = std::move(keyed[r].second);
}
