#pragma once
// The grid of the instrument data editor: the cells of one table, and for each row the record it
// shows. A row is tied to its unit by the unit's identity, not by the unit's place in the
// instrument table, so that a table sorted meanwhile can never make a row write into another
// unit (see ResolveUnit).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dataedit/columnlayout.h"

struct GridCell {
    std::string text;
    std::string original;  // the text as loaded: the write-back writes the cells that differ
    uint32_t back = 0;     // 0: the grid's own colour
    uint32_t fore = 0;     // 0: the grid's own colour
    // Gobo picture cells: the picture file shown (empty: the blank surface).
    bool picture = false;
    std::string pictureFile;
    // A gate-1 gobo picked into the combined gobo cell, waiting for the write-back.
    std::optional<std::string> pickedGate1;
    bool operator==(const GridCell&) const = default;
};

// The unit a row shows: its place in Instruments when the row was loaded and its identity
// (Index3D, which every placed, copied or read instrument gets once).
struct UnitLink {
    int32_t index = 0;
    int32_t identity = 0;
    bool operator==(const UnitLink&) const = default;
};

struct GridRow {
    // The row's key: instrument index x 100 + circuit or accessory slot (accessory rows of the
    // DMX universe table negated), or the lighting position's index. 0 on the empty row of a
    // table without records.
    int32_t RowData = 0;
    bool bound = false;  // false on the empty row of a table without records
    UnitLink unit;
    int32_t height = 300;  // twips
    std::vector<GridCell> cells;
};

class DataGrid {
  public:
    int16_t dataType = 0;
    std::vector<GridColumn> columns;
    std::vector<GridRow> rows;  // data rows, from 0 (grid row 1)

    int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }
    int32_t ColCount() const { return static_cast<int32_t>(columns.size()); }
    bool InGrid(int32_t row, int32_t col) const {
        return row >= 0 && row < RowCount() && col >= 0 && col < ColCount();
    }
    GridCell& Cell(int32_t row, int32_t col) { return rows.at(row).cells.at(col); }
    const GridCell& Cell(int32_t row, int32_t col) const { return rows.at(row).cells.at(col); }
    const std::string& Text(int32_t row, int32_t col) const { return Cell(row, col).text; }
    // The column of a field on this table, -1 when it has none.
    int16_t ColumnOf(int16_t field) const { return ColumnOfField(dataType, field); }
    // The code of a column (its ColData).
    int16_t FieldOf(int32_t col) const { return columns.at(col).field; }
    // Appends an empty row of ColCount cells.
    GridRow& AddRow();
};

// The selected block: the anchor cell (where the selection started) and the other corner, as
// data rows from 0 and grid columns.
struct GridSelection {
    int32_t row = -1;
    int32_t col = -1;
    int32_t rowSel = -1;
    int32_t colSel = -1;
    int32_t Top() const { return row < rowSel ? row : rowSel; }
    int32_t Bottom() const { return row > rowSel ? row : rowSel; }
    int32_t Left() const { return col < colSel ? col : colSel; }
    int32_t Right() const { return col > colSel ? col : colSel; }
    bool Single() const { return row == rowSel && col == colSel; }
    bool Empty() const { return row < 0 || col < 0; }
};

// The instrument a link names: its recorded place when the unit there still has the identity,
// else the one unit anywhere in the table that has it; nullopt when none, or more than one,
// has it.
std::optional<int32_t> ResolveUnit(const UnitLink& link);
// The link of the instrument at an index.
UnitLink LinkOf(int32_t index);
