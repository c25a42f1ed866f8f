#pragma once
// What the quick symbol builder window decides without its controls: the working symbol it
// starts from, the lists of its type and category boxes, the canvas's view commands and redraw,
// the canvas keys and the pointer read-out of the set-origin mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"
#include "render/symbolpreview.h"

class Surface;

// The most elements a graphic symbol holds.
constexpr int32_t kMaxSymbolElements = 300;

// Sorts entries 1 to the last of `list` in place by character codes (entry 0 stays put).
void ListSort(std::vector<std::string>& list);
// Sorts, then keeps entry 0 and every entry that differs from the one before it, packed to the
// front (the tail emptied); returns the index of the last entry kept.
int32_t ListSortUnique(std::vector<std::string>& list);
// The entries of the type (Manuf) or category (Lib) box: library record 0's text first, then
// the distinct texts of the other records in ascending order.
std::vector<std::string> BuilderNamingList(bool categories);

// The live line items of `page` in `group`.
int32_t countLinesInGroup(int32_t page, int32_t group);
// The used element slots of the live placed symbols of `page` in `group` (the symbol editor's
// template left out); each symbol counted adds 1 to `numSymbols`.
int32_t countGraphicLinesInGroup(int32_t page, int32_t group, int32_t& numSymbols);

// The builder's working copy: the symbol being built and its polyline points (element 0 empty).
struct BuilderWorkingCopy {
    SymbolDefinition symbol;
    VbArray<PolylinePoint> points;
};
// From a selection group on the current drawing: asks whether line layers become symbol parts,
// warns when the group holds more than 300 elements, and builds the symbol from the group.
void BuildWorkingCopyFromGroup(int32_t group, BuilderWorkingCopy& working);
// From library symbol `symbol` with its polyline points; false (nothing changed) outside the
// library.
bool LoadWorkingCopyFromLibrary(int32_t symbol, BuilderWorkingCopy& working);

// The canvas's world window when the window opens: a square about the symbol's box.
void FitBuilderCanvas(Surface& canvas, const SymbolDefinition& symbol);
// A view command applied to the canvas's world window: 0 none, 1 zoom in, -1 zoom out, 2 and -2
// pan right and left, 3 and -3 down and up, 4 or -4 fit, 5 or -5 the origin in the middle.
void ApplyBuilderViewCommand(Surface& canvas, float picScale, const SymbolDefinition& symbol);

// What the canvas shows besides the symbol.
struct BuilderCanvasMarks {
    bool grid = false;        // the dotted grid of the "Grid" menu item
    bool boundingBox = true;  // the green outline of the symbol's box
};
// Clears the canvas, applies the view command and draws the symbol, the grid, the origin
// marker and the bounding box.
void RedrawBuilderCanvas(Surface& canvas, float picScale, const SymbolDefinition& symbol,
                         VbArray<PolylinePoint>& points, const BuilderViewSwitches& switches,
                         const BuilderCanvasMarks& marks);

// The view command of a key released on the canvas (VB key code and shift state); none for a key
// that does nothing.
std::optional<float> BuilderCanvasKeyCommand(int16_t keyCode, int16_t shift);

// The window caption while the set-origin mode follows the pointer at (x, y): metres with
// measuring system 2, else feet and inches. `readoutFactor` gets 39.37 or 12.
std::string OriginReadoutCaption(float x, float y, int16_t measureSystem, float& readoutFactor);
