#pragma once
// The drawing settings: how many of the 20 drawing sheets are in use and, for
// each, its name, number, paper, scale, reproduction scale, grid spacing and
// title block switch. The window edits working copies of the sheets; OK
// writes back the rows shown.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/sheets_drawing.h"

// Drawings 1 to 20 at their own index; element 0 is not used.
using DrawingSheetCopies = std::array<DrawingSheet, kDrawingCount + 1>;

DrawingSheetCopies CopyDrawingSheets();

// The label of a page size row: rows 0 to 10 by name; 11 and above the custom
// row as "Custom (8.5 x 11)" in inches, or whole millimetres in metric.
std::string getPageSizeLabel(int16_t index);
// The real area a sheet covers at its scale: "44 ft W x 34 ft H", or in
// metric "30 m W x 21 m H".
std::string getApproxPlotSize(const DrawingSheet& sheet);
// The name of the sheet's scale in the scale list; a factor that is not
// listed is replaced in the sheet by the fall-back entry of the measuring
// system.
std::string ScaleCellText(DrawingSheet& sheet);
// The number of entries of the scale list of the measuring system (9 metric,
// 10 imperial), and the factor and name of one.
int16_t ScaleListCount();
float ScaleListFactor(int16_t index, std::string& name);

// The grid spacing cell: metric "1.219 m", else feet and inches (4' 0").
std::string GridSpacingCellText(float spacing);
// A typed grid spacing in world inches: metric metres, else feet and inches
// (a bare number counts as feet); nothing when the text holds no number.
std::optional<float> GridSpacingFromText(const std::string& text);

// "(Optional)" in the user's language, shown in italics for an empty
// reproduction scale.
std::string ReproductionPlaceholder();

// The count typed in the count box as the grid takes it: 1 to 20, or nothing
// for any other text (the grid stays as it is).
std::optional<int16_t> DrawingCountOfBox(const std::string& text);

// Live items (instruments, lighting positions, lines, texts, symbols,
// distros, grip, cables, circuits, rulers) on drawings above count.
int32_t ItemsOnDrawingsAbove(int16_t count);

struct DrawingSettingsResult {
    bool pageChanged = false;  // a page size or scale of a shown drawing changed
    bool changed = false;      // anything of the design changed
};

// OK: DrawingCount from the count (1 to 20), fresh views for drawings that
// come into use, then the copies of drawings 1 to shown back into
// DrawingSheets (name, number, page, scale, reproduction scale, grid, title
// block switch).
DrawingSettingsResult ApplyDrawingSettings(const DrawingSheetCopies& work, int16_t shown,
                                           int16_t count);
