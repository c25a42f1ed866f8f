#pragma once
// The benchmark designs (largedesign.h) made ready for a redraw of drawing 1.
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"

namespace largedesign {

// Drawing 1 of the design in the plot tables made ready for its redraw: every layer shown,
// a 36 x 24 sheet at a quarter inch to the foot (144 x 96 feet) in the 100% view.
inline void PrepareSheet() {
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

inline void PrepareRedraw() {
    GenerateLargeDesign();
    PrepareSheet();
}

// The 1,000-unit plot on the same sheet.
inline void PrepareUnitPlotRedraw() {
    GenerateUnitPlot();
    PrepareSheet();
}

}  // namespace largedesign
