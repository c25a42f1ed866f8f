#pragma once
// The layer window's table: with a drawing open the 250 plot layers (name,
// colour, shown, frozen), in the graphic symbol editor the eight component
// layers of a symbol (colour and shown).
#include <cstdint>
#include <string>
#include <vector>

struct LayerRow {
    int32_t number = 0;  // 1 to 250, or 0 to 7 for a symbol layer
    std::string name;
    uint32_t color = 0;
    bool display = false;
    bool freeze = false;
};

// True while the graphic symbol editor is open (no current drawing).
bool SymbolLayerCase();
// The rows as the window shows them; a colour of 0 is shown as 1.
std::vector<LayerRow> LoadLayerRows();
// Display (column 3) or Freeze (column 4) of the rows from `from` to `to`
// (either order, from row 0 up) set to the opposite of row `from`.
void ToggleLayerRows(std::vector<LayerRow>& rows, int column, int from, int to);
// OK: names (plot layers only), colours, display and freeze back into the
// tables. A row whose colour still shows as loaded keeps its stored colour.
// True when a table changed.
bool ApplyLayerRows(const std::vector<LayerRow>& rows);
