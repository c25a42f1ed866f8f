/*
 * Works out where the drawing's sheet falls on the printer's pages and turns that into the page
 * surface's world window. The measured page goes into StartPrintContext, which fills the shared
 * print values and returns the layout; for each page SetPrintPage then sets the offsets, and
 * ApplyPrintTransform builds the window from them. That order matters, because the transform reads
 * the resolution and offsets the earlier calls left behind.
 */
#include "print/printcontext.h"

#include <algorithm>
#include <cmath>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "render/printtransform.h"
#include "render/worldunits.h"

namespace area_state {
PrintContextState printContext;
}

// These names are bound to the fields of the one state object, so a reset must assign new values
// into it and not replace the object.
float& PrintPageWorldWidth = area_state::printContext.PrintPageWorldWidth;
float& PrintPageWorldHeight = area_state::printContext.PrintPageWorldHeight;
int16_t& PrintPageCount = area_state::printContext.PrintPageCount;
int16_t& PrintPageNumber = area_state::printContext.PrintPageNumber;
int16_t& PrintTileRow = area_state::printContext.PrintTileRow;
int16_t& PrintTileColumn = area_state::printContext.PrintTileColumn;
int16_t& PrintMode = area_state::printContext.PrintMode;

namespace {

float PageScaleOf(const DrawingSheet& sheet) {
    if (sheet.PageScale == 0) throw VbError::DivisionByZero();
    return sheet.PageScale;
}

// Tiles needed to print `sheet` dots with tiles of `tile` dots stepping by `step`.
int16_t TilesFor(float sheet, float tile, float step) {
    if (sheet <= tile || step <= 0) return 1;
    // a thousandth of a dot of rounding never asks for a page of its own
    const double more = std::ceil((static_cast<double>(sheet) - tile) / step - 1e-3);
    return static_cast<int16_t>(std::min(1.0 + std::max(more, 0.0), 999.0));
}

}  // namespace

PrinterPageMetrics MeasurePrinterPage(Surface& page) {
    DeviceContext& dc = page.hDC();
    PrinterPageMetrics m;
    m.horzRes = dc.GetDeviceCaps(DeviceContext::HORZRES);
    m.vertRes = dc.GetDeviceCaps(DeviceContext::VERTRES);
    m.physicalWidth = dc.GetDeviceCaps(DeviceContext::PHYSICALWIDTH);
    m.physicalHeight = dc.GetDeviceCaps(DeviceContext::PHYSICALHEIGHT);
    m.offsetX = dc.GetDeviceCaps(DeviceContext::PHYSICALOFFSETX);
    m.offsetY = dc.GetDeviceCaps(DeviceContext::PHYSICALOFFSETY);
    // A twip is 1/1440 inch, so 2.4 twips to a pixel make 600 dots to the inch.
    m.dotsPerInchX = 1440.0f / page.TwipsPerPixelX();
    m.dotsPerInchY = 1440.0f / page.TwipsPerPixelY();
    return m;
}

PrintPageLayout StartPrintContext(const PrinterPageMetrics& page, int16_t mode) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    // Set before the scale is checked, so a zero PageScale leaves the factor at 1.
    PrintPenFactor = 1.0f;
    const float scale = PageScaleOf(sheet);
    PrintPenFactor = scale * 3.3f;
    const PageSize& paper = PageSizes(sheet.PageSize);
    const float unitsPerFoot = static_cast<float>(UnitsPerFoot);

    PrintDotsPerInchX = page.dotsPerInchX;
    PrintDotsPerInchY = page.dotsPerInchY;
    // Taken from the printer's true resolution, so this must come before the fit below reduces the
    // dots to the inch.
    PrintLineWidths = PrintLineWidthsFor(PrintDotsPerInchX);
    const float ex = static_cast<float>(page.horzRes - 1);
    const float ey = static_cast<float>(page.vertRes - 1);
    // On one sheet, a sheet larger than the paper is printed whole: fitted into the printable
    // area, as if the printer had fewer dots to the inch (the lines keep their thickness).
    const float sheetW = paper.Width * PrintDotsPerInchX;
    const float sheetH = paper.Height * PrintDotsPerInchY;
    const bool fitted = mode != kPrintTiled && ex > 0 && ey > 0 &&
                        (sheetW > static_cast<float>(page.physicalWidth) + 1 ||
                         sheetH > static_cast<float>(page.physicalHeight) + 1);
    if (fitted) {
        // The tighter axis decides, which keeps the proportions. At 600 dots to the inch a 17 x 11
        // sheet is 10200 x 6600 dots; with ex 6400 and ey 4900 the ratios are 0.627 and 0.742, so
        // 0.627 applies to both axes and about 376 dots make an inch.
        const float fit = std::min(ex / sheetW, ey / sheetH);
        PrintDotsPerInchX *= fit;
        PrintDotsPerInchY *= fit;
        PrintPenFactor *= fit;  // the texts' sizes follow the drawing
    }
    // PageScale is paper inches to the foot: 17 inches of paper at 0.5 cover 34 feet of the
    // drawing.
    PrintPageWorldWidth = unitsPerFoot * paper.Width / scale;
    PrintPageWorldHeight = unitsPerFoot * paper.Height / scale;

    float centreX = sheet.PageCenterX;
    float centreY = sheet.PageCenterY;
    // Both coordinates at 0 mean that no centre is set; a single 0 is taken as a real position.
    if (centreX == 0 && centreY == 0) {
        if (WorldExtent == 0) ComputeWorldExtent(CurrentDrawing);
        centreX = centreY = static_cast<float>(WorldExtent) / 2;
    }
    // the sheet and its centre in dots
    const float w = PrintPageWorldWidth / unitsPerFoot * scale * PrintDotsPerInchX;
    const float h = PrintPageWorldHeight / unitsPerFoot * scale * PrintDotsPerInchY;
    const float cx = centreX / unitsPerFoot * scale * PrintDotsPerInchX;
    const float cy = centreY / unitsPerFoot * scale * PrintDotsPerInchY;

    PrintPageLayout layout;
    // centred on the paper: the paper's centre is PhysicalWidth / 2 - offset in device dots
    const float centredX =
        cx - static_cast<float>(page.physicalWidth) / 2 + static_cast<float>(page.offsetX);
    const float centredY =
        cy - static_cast<float>(page.physicalHeight) / 2 + static_cast<float>(page.offsetY);
    layout.firstOffsetX = centredX;
    layout.firstOffsetY = centredY;
    if (fitted) {
        // centred in the printable area, so that no edge of the sheet falls in a margin
        layout.firstOffsetX = cx - ex / 2;
        layout.firstOffsetY = cy - ey / 2;
        layout.fitted = true;
    }
    if (mode == kPrintTiled) {
        layout.stepX = ex - kTileOverlapDots;
        layout.stepY = ey - kTileOverlapDots;
        layout.columns = TilesFor(w, ex, layout.stepX);
        layout.rows = TilesFor(h, ey, layout.stepY);
        // With several tiles the first one starts at the sheet's edge, which makes sheetLeft 0
        // below; an axis with one tile keeps the centred offset.
        if (layout.columns > 1) layout.firstOffsetX = cx - w / 2;
        if (layout.rows > 1) layout.firstOffsetY = cy - h / 2;
    }
    layout.sheetLeft = cx - w / 2 - layout.firstOffsetX;
    layout.sheetTop = cy - h / 2 - layout.firstOffsetY;
    layout.sheetRight = layout.sheetLeft + w;
    layout.sheetBottom = layout.sheetTop + h;
    PrintPageCount = static_cast<int16_t>(layout.rows * layout.columns);
    // PrintPlot raises the number before it prints a page, so the first page becomes 1.
    PrintPageNumber = 0;
    SetPrintPage(layout, 1, 1);
    return layout;
}

void SetPrintPage(const PrintPageLayout& layout, int16_t row, int16_t column) {
    PrintTileRow = row;
    PrintTileColumn = column;
    PrintOffsetX = layout.OffsetX(column);
    PrintOffsetY = layout.OffsetY(row);
}

void ApplyPrintTransform(Surface& page) {
    const float scale = PageScaleOf(DrawingSheets(CurrentDrawing));
    // World units in one dot: 600 dots to the inch at 0.5 inch to the foot make 300 dots to the
    // foot. Both factors must be non-zero, so StartPrintContext has to have run.
    const double unitsPerDotX = static_cast<double>(UnitsPerFoot) / (PrintDotsPerInchX * scale);
    const double unitsPerDotY = static_cast<double>(UnitsPerFoot) / (PrintDotsPerInchY * scale);
    page.Scale(static_cast<float>(PrintOffsetX * unitsPerDotX),
               static_cast<float>(PrintOffsetY * unitsPerDotY),
               static_cast<float>((PrintOffsetX + page.ClientWidthPixels()) * unitsPerDotX),
               static_cast<float>((PrintOffsetY + page.ClientHeightPixels()) * unitsPerDotY));
    page.SetLineWidths(PrintLineWidths);
}

void ResetPrintContext() {
    // Assigns into the existing object, so the references above stay valid; PrintMode also goes
    // back to 0.
    PrintContextValues() = PrintContextState{};
    ResetPrintTransform();
}
