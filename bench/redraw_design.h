#pragma once
// The large design made ready for a redraw of drawing 1: every layer shown, and a 36 x 24
// sheet at a quarter inch to the foot (144 x 96 feet) showing the whole theatre in the 100%
// view.
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"

namespace largedesign {

inline void PrepareRedraw() {
    GenerateLargeDesign();
    CurrentDrawing = 1;
    for (int16_t l = 0; l <= Layers.UBound(); ++l) Layers(l).Display = -1;
    DrawingSheet& sheet = DrawingSheets(1);
    sheet.PageSize = kCustomPageSize;
    PageSizes(kCustomPageSize).Width = 36;
    PageSizes(kCustomPageSize).Height = 24;
    sheet.PageScale = 0.25f;
    sheet.PageCenterX = 0;
    sheet.PageCenterY = 40;
    sheet.ZoomLevel = 5;
    sheet.GridSpacing = 48;
    sheet.TBVisible = -1;
}

}  // namespace largedesign
