#pragma once
// The row order of the data editor's grid: moving a block of rows, and sorting every row by a
// column as a click on its header does. Rows move whole, their keys with them.
#include <cstdint>

#include "dataedit/datagrid.h"

enum class GridSortKind : uint8_t {
    Generic,  // a cell that reads as a number by its value, before texts; texts as they are
    Numeric,  // every cell by its leading number
    Text,     // texts, letter case aside
};

// Moves rows first..last (data rows from 0) so that the block starts at `target`. Nothing
// happens for a block or target outside the grid.
void MoveGridRows(DataGrid& grid, int32_t first, int32_t last, int32_t target);

// The row the block first..last would start at after Alt+Up (up true) or Alt+Down, kept within
// the grid; -1 when it does not move.
int32_t KeyboardMoveTarget(const DataGrid& grid, int32_t first, int32_t last, bool up);

// The kind a header click on column c of the table sorts by.
GridSortKind HeaderSortKind(int16_t dataType, int32_t column);
// Sorts every row ascending by column c (stable: rows that compare equal keep their order).
void SortGridRows(DataGrid& grid, int32_t column, GridSortKind kind);
