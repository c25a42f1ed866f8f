#pragma once
// The print context of a plot printout: how many printer dots make a paper inch, where the
// drawing's paper sheet lies on the printer's pages, and the page being printed. The plot print
// driver fills it at the start of every printout; it keeps its values until the next one. The
// values the renderers read, and the world-to-device transform, are in render/printtransform.h.
// The page surface takes the transform as its world window, so that every renderer of the plan
// draws the printout with the same geometry as the screen.
#include <cstdint>

#include "render/printtransform.h"

class Surface;

// World size of the drawing's paper sheet.
extern float& PrintPageWorldWidth;
extern float& PrintPageWorldHeight;
// The grid of pages: 1 x 1 on one sheet; the page, row and column printed, from 1.
extern int16_t& PrintPageCount;
extern int16_t& PrintPageNumber;
extern int16_t& PrintTileRow;
extern int16_t& PrintTileColumn;
// 1 the drawing tiled on many sheets, 2 printed on one sheet. The print-plot dialog also
// leaves 0 (cancelled), -11 and -12 (Quick Print tiled and one sheet).
extern int16_t& PrintMode;

inline constexpr int16_t kPrintTiled = 1;
inline constexpr int16_t kPrintOneSheet = 2;
inline constexpr int16_t kQuickPrintTiled = -11;
inline constexpr int16_t kQuickPrintOneSheet = -12;

// Dots by which neighbouring tiles overlap, so that the sheets can be joined.
inline constexpr float kTileOverlapDots = 10;

// What the printer tells of its page, in dots: the printable area (HORZRES, VERTRES), the
// paper (PHYSICALWIDTH, PHYSICALHEIGHT), the printable area's offset on the paper and the
// resolution.
struct PrinterPageMetrics {
    int32_t horzRes = 0;
    int32_t vertRes = 0;
    int32_t physicalWidth = 0;
    int32_t physicalHeight = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    float dotsPerInchX = 0;
    float dotsPerInchY = 0;
};

// Reads the metrics of a page surface from its device context.
PrinterPageMetrics MeasurePrinterPage(Surface& page);

// A rectangle in a page's dots.
struct PrintDotRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The pages of a printout. On one sheet the sheet's centre lies on the paper's centre, at the
// drawing's scale; a sheet larger than the paper is fitted whole into the printable area,
// centred there (the context's dots to the inch scaled down to fit). Tiled,
// the tiles step by the printable size less the overlap, the first tile's top-left corner on
// the sheet's, and as many tiles as it takes to print the whole sheet; an axis that needs
// only one tile is centred on the paper as on one sheet.
struct PrintPageLayout {
    int16_t rows = 1;
    int16_t columns = 1;
    float firstOffsetX = 0;
    float firstOffsetY = 0;
    float stepX = 0;
    float stepY = 0;
    // A sheet fitted on a smaller paper.
    bool fitted = false;
    // Where the sheet lies on the first page, in the page's dots (it may reach past the page).
    float sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
    float OffsetX(int16_t column) const {
        return firstOffsetX + static_cast<float>(column - 1) * stepX;
    }
    float OffsetY(int16_t row) const { return firstOffsetY + static_cast<float>(row - 1) * stepY; }
    // Where the sheet lies on the page of row `row` and column `column`: a tile sees the part
    // of the sheet it prints.
    PrintDotRect SheetOnPage(int16_t row, int16_t column) const {
        const float dx = OffsetX(column) - firstOffsetX;
        const float dy = OffsetY(row) - firstOffsetY;
        return {sheetLeft - dx, sheetTop - dy, sheetRight - dx, sheetBottom - dy};
    }
};

// Fills the context for a printout of the current drawing in `mode` on a printer page and
// returns its pages: PrintPenFactor first (1.0, then PageScale * 3.3), the resolution and the
// pen widths of the thickness codes, then the sheet and the pages. The sheet's centre is the
// drawing's PageCenterX/Y, or half the world extent both ways when both are 0; the drawing is never
// changed. A zero PageScale raises error 11, a page-size row outside the table error 9.
PrintPageLayout StartPrintContext(const PrinterPageMetrics& page, int16_t mode);

// Sets the offsets of the page in row `row` and column `column` of the layout.
void SetPrintPage(const PrintPageLayout& layout, int16_t row, int16_t column);

// Makes the page surface's world window the print transform of the page in the context, and
// gives it the pen widths of the thickness codes.
void ApplyPrintTransform(Surface& page);

// The values above, each with its start value; the names above refer into the running one.
struct PrintContextState {
    float PrintPageWorldWidth = 0;
    float PrintPageWorldHeight = 0;
    int16_t PrintPageCount = 0;
    int16_t PrintPageNumber = 0;
    int16_t PrintTileRow = 0;
    int16_t PrintTileColumn = 0;
    int16_t PrintMode = 0;

    bool operator==(const PrintContextState&) const = default;
};
namespace area_state {
extern PrintContextState printContext;
}
inline PrintContextState& PrintContextValues() {
    return area_state::printContext;
}

// Start-up values.
void ResetPrintContext();
