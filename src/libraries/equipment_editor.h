#pragma once
// The equipment library windows' logic: the distribution, cable and four grip
// tables shown as grids of cell texts (column 0 the row number), edited in
// place, with New, Delete and Delete All, and written back by OK. The grids
// are the working copy; the tables change only on commit. Fields the grids do
// not show (a distribution type's Number and Category, a cable type's Load and
// Volts) travel with their rows.
#include <cstdint>
#include <string>
#include <vector>

#include "libraries/expendables_editor.h"

enum EquipTable : int16_t {
    kEquipDistro = 0,
    kEquipCable = 1,
    kEquipGrip = 2,
    kEquipStands = 3,
    kEquipMounting = 4,
    kEquipDollies = 5,
};

struct EquipRow {
    std::vector<std::string> cells;  // every column; column 0 is the row number
    // Carried fields the grid does not show.
    std::string number;
    std::string category;
    float load = 0.0f;
    float volts = 0.0f;
    // The type's name and category as the table held them when the grid was filled (empty for a
    // row added since): placed items name their type by these.
    std::string loadedName;
    std::string loadedCategory;
};

struct EquipGrid {
    int16_t table = 0;
    std::vector<ExpendColumn> columns;
    std::vector<EquipRow> rows;  // data rows 1..n as rows[0..n-1]
    bool changed = false;        // an edit, New, Delete or Delete All since loading
    bool clearedAll = false;     // Delete All was used
};

// The grid of one table, filled from it: one row per entry 1..n whatever its
// Flag, or one blank row numbered "1" for an empty table.
EquipGrid LoadEquipmentGrid(int16_t table);
// The column that holds the symbol name (-1 for none) and the picture (-1).
int32_t GraphicColumn(int16_t table);
int32_t ImageColumn(int16_t table);

// The text a cell shows after an edit: the Price column formats its number
// "####0.00" when above 0, else blank; every other column the text as typed.
std::string EquipCellText(int32_t column, const std::string& typed);
// Sets a data cell (row 1..n, column >= 1) and marks the grid changed.
void SetEquipCell(EquipGrid& grid, int32_t row, int32_t column, const std::string& typed);
// Inserts a blank row after `current` (1..n) and returns its row number.
int32_t EquipNew(EquipGrid& grid, int32_t current);
// Removes row `current`; the last data row is blanked instead. Returns the row
// current afterwards.
int32_t EquipDelete(EquipGrid& grid, int32_t current);
// Cuts the grid to one blank row.
void EquipDeleteAll(EquipGrid& grid);

// The number of live placed items (distros, cables, or grip items of the table's kind) that
// name the type `name`.
int32_t PlacedItemsOfType(int16_t table, const std::string& name);
// The placed items that use the type of row 1..n as it was loaded (0 for a row added since).
int32_t PlacedItemsOfRow(const EquipGrid& grid, int32_t row);
// The placed items that use any type of the grid as loaded.
int32_t PlacedItemsOfGrid(const EquipGrid& grid);
// The question asked before Delete removes a row that placed items use, and before Delete All
// empties a grid whose types they use; empty when no placed item uses them.
std::string DeleteUsedRowQuestion(const EquipGrid& grid, int32_t row);
std::string DeleteAllUsedQuestion(const EquipGrid& grid);

// Rebuilds the grid's table from its rows (numbers by their leading numbers,
// half to even; empty names "Generic<row>", empty symbols "Default"); the grip
// tables are then sorted by Category and Name. The current type index of the
// table stays within the new table (0 after Delete All). A type renamed in the grid (an emptied
// name included, which becomes "Generic<row>") is renamed in every placed item that named it,
// unless another row loaded under that name keeps it; a grip type's new category follows too.
void CommitEquipmentGrid(const EquipGrid& grid);
// The cells of the changed grids that their fields cannot hold (a Qty or Length whose whole
// number lies outside -32768 to 32767, a Price beyond the single-precision range), and the
// types renamed or added under the name another type of the same grid has (a cable under the
// name and length of another cable: the rows of one cable name are its stock lengths), as one
// message naming each tab's field, row and value (and the row of the other type); "" when every
// cell fits. OK shows it and keeps the window open.
std::string RefusedEquipmentCells(const std::vector<EquipGrid>& grids,
                                  const std::vector<std::string>& tabNames);

// Commits every changed grid; marks the design changed when one was. True when
// any was.
bool CommitEquipmentGrids(const std::vector<EquipGrid>& grids);
