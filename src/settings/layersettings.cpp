/*
 * Builds table rows from one of two layer tables and writes edited rows back. SymbolLayerCase is
 * evaluated afresh at loading and at storing, so CurrentDrawing must not move between zero and
 * non-zero in between, or the row numbers would address the other table. ToggleLayerRows works on
 * the rows alone; the tables stay as they are until ApplyLayerRows runs.
 */
#include "settings/layersettings.h"

#include <algorithm>

#include "model/currentstate.h"
#include "model/sheets_layers.h"

namespace {

uint32_t Shown(uint32_t color) {
    return color == 0 ? 1 : color;
}

}  // namespace

bool SymbolLayerCase() {
    return CurrentDrawing == 0;
}

std::vector<LayerRow> LoadLayerRows() {
    std::vector<LayerRow> rows;
    const bool symbols = SymbolLayerCase();
    const int first = symbols ? 0 : 1;
    const int last = symbols ? kSymbolLayerCount - 1 : kUserLayerCount;
    for (int r = first; r <= last; ++r) {
        const Layer& layer = symbols ? SymbolLayers(r) : Layers(r);
        rows.push_back(
            {r, layer.Name, Shown(layer.Color), layer.Display != 0, !symbols && layer.Freeze != 0});
    }
    return rows;
}

void ToggleLayerRows(std::vector<LayerRow>& rows, int column, int from, int to) {
    if (rows.empty()) return;
    from = std::clamp(from, 0, static_cast<int>(rows.size()) - 1);
    to = std::clamp(to, 0, static_cast<int>(rows.size()) - 1);
    auto field = [column](LayerRow& row) -> bool& {
        return column == 4 ? row.freeze : row.display;
    };
    // Read once before the loop, because the loop overwrites row `from` too. Rows on, off, on with
    // `from` 0 and `to` 2 all become off.
    const bool value = !field(rows[static_cast<size_t>(from)]);
    for (int r = std::min(from, to); r <= std::max(from, to); ++r)
        field(rows[static_cast<size_t>(r)]) = value;
}

bool ApplyLayerRows(const std::vector<LayerRow>& rows) {
    bool changed = false;
    const bool symbols = SymbolLayerCase();
    for (const LayerRow& row : rows) {
        Layer& layer = symbols ? SymbolLayers(row.number) : Layers(row.number);
        const Layer before = layer;
        if (!symbols) layer.Name = row.name;
        // A stored 0 was loaded as 1, so a row still holding 1 matches here and the stored 0
        // survives.
        if (row.color != Shown(layer.Color)) layer.Color = row.color;
        // Shown is any non-zero value: keep the stored one while the choice stands.
        if ((layer.Display != 0) != row.display) layer.Display = row.display ? -1 : 0;
        if (!symbols && (layer.Freeze != 0) != row.freeze) layer.Freeze = row.freeze ? -1 : 0;
        changed = changed || !(layer == before);
    }
    return changed;
}
