#pragma once
// The part of the print context that the plan's renderers read while they draw on the printer:
// how many printer dots make a paper inch, the offset of the page being printed, the size factor
// of point sizes, the pen width of each line thickness code, the beam colour and the page itself.
// The plot print driver fills these at the start of every printout (print/printcontext.h); they
// keep their values until the next one, except that the page is forgotten when the printout ends.
//
// World to device: device x = PrintDotsPerInchX * x * PageScale / UnitsPerFoot - PrintOffsetX,
// device y likewise, with the current drawing's PageScale. There is no flip: a larger world y
// prints lower on the page.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vbarray.h"
#include "platform/surface/devicecontext.h"

class Surface;

extern float& PrintDotsPerInchX;
extern float& PrintDotsPerInchY;
extern float& PrintOffsetX;  // the scaled world x that lands on device x 0 of the page printed
extern float& PrintOffsetY;
// Point sizes of the printout (font sizes, text heights) are multiplied by this: the current
// drawing's PageScale * 3.3, 1.0 until the driver has computed it.
extern float& PrintPenFactor;
// Pen width in dots of line thickness codes 0 to 10: code 1 is one dot, code k from 2 to 10 is
// (k - 1) hundredths of a paper inch; code 0 stays 0.
extern std::array<float, 11>& PrintLineWidths;
// The colour of the lines DrawPrinterLine draws: the beam being printed.
extern uint32_t& PrintLineColor;
// -1: items print in their own or their layer's colours; 0: everything prints black.
extern int16_t& PrintInColor;

// The pen widths of a printer of `dotsPerInch` dots per inch, as PrintLineWidths holds them.
std::array<float, 11> PrintLineWidthsFor(float dotsPerInch);

// True while `target` is the page of the printout in progress.
bool IsPrintTarget(Surface& target);

// World position to device dots through the context (unrounded).
float PrintDeviceX(float x);
float PrintDeviceY(float y);

// The device width of a printed pen of thickness `code`: the PrintLineWidths entry rounded, at
// least 1; a code outside 0 to 10 prints one dot wide.
int32_t PrintPenDots(int32_t code);
// The same for a line item in pen style `style`: a styled pen (dashes, dots) is one dot wide.
int32_t PrintedPenWidth(int32_t code, int32_t style);

// A point or a length in world inches as paper inches: * PageScale / UnitsPerFoot.
float WorldToPaper(float world);

// The in-use vertices of polyline `lineId` as device points 1..n, in table order; element 0 is
// (0, 0). A line with no vertex in use gives element 0 alone.
VbArray<GdiPoint> GetLineDevicePoints(std::string_view lineId);

// One world line on the printer page `target` in PrintLineColor, with the target's pen style
// and width code, drawn with the page's own line so that its ends stay unrounded to the device.
// A far end beyond world x 30000 is pulled back along the line to x 30000. The arguments are
// never changed; a line of one x pulled back is a division by zero.
void DrawPrinterLine(Surface& target, float x1, float y1, float x2, float y2);

// The point size a printed label takes from its stored size: 0 prints at 1, a size above 999 at
// 48, and the stored size stays as it is (printing never changes the design). A size above 999
// leaves its message, "<kind> Font size is too big: ...", in PrintFontNotices once per printout.
float GuardedPrintFontSize(float stored, const std::string& kind);
// The point size a symbol's text prints at from its scaled size in points: that size times
// PrintPenFactor in whole points (halves to even); a text that comes to 0 points prints one
// device dot high.
float PrintedSymbolFontSize(float scaledPoints);
// The font-size messages of the printout in progress, each once, in the order they arose; the
// print driver empties the list when a printout starts and shows each message when it ends.
extern std::vector<std::string>& PrintFontNotices;

// On the printer page, a solid white box without outline over the extent of library symbol
// `symbol` placed at (x, y) and turned by `orientation` degrees about it: what was printed
// under it disappears. Nothing for a symbol the library lacks.
void PrintWhiteBackingBox(Surface& page, int32_t symbol, float x, float y, int16_t orientation);
// The values above, each with its start value; the names above refer into the running one.
struct PrintTransformState {
    float PrintDotsPerInchX = 0.0f;
    float PrintDotsPerInchY = 0.0f;
    float PrintOffsetX = 0.0f;
    float PrintOffsetY = 0.0f;
    float PrintPenFactor = 1.0f;
    std::array<float, 11> PrintLineWidths = {};
    uint32_t PrintLineColor = 0;
    int16_t PrintInColor = -1;
    std::vector<std::string> PrintFontNotices;
    // The device context of the page being printed; nullptr outside a printout.
    const DeviceContext* PrintDC = nullptr;

    bool operator==(const PrintTransformState&) const = default;
};
namespace area_state {
extern PrintTransformState printTransform;
}
inline PrintTransformState& PrintTransform() {
    return area_state::printTransform;
}
// A fresh print transform: no print device context either.
void ResetPrintTransform();
