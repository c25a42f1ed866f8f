/*
 * Turns world positions, pen codes and font sizes into printer measures, and draws lines and white
 * boxes on the page. The functions share one state object, reached through the global references
 * or PrintTransform(), and scale positions by the current drawing's PageScale. The state has to be
 * filled before printing: with its start values the dots per inch are 0, so each position maps to
 * device 0.
 */
#include "render/printtransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/deviceprims.h"
#include "render/geometry.h"

namespace area_state {
PrintTransformState printTransform;
}

// These names stay bound to the members of one object, so a reset has to assign into that object
// and not put another in its place.
float& PrintDotsPerInchX = area_state::printTransform.PrintDotsPerInchX;
float& PrintDotsPerInchY = area_state::printTransform.PrintDotsPerInchY;
float& PrintOffsetX = area_state::printTransform.PrintOffsetX;
float& PrintOffsetY = area_state::printTransform.PrintOffsetY;
float& PrintPenFactor = area_state::printTransform.PrintPenFactor;
std::array<float, 11>& PrintLineWidths = area_state::printTransform.PrintLineWidths;
uint32_t& PrintLineColor = area_state::printTransform.PrintLineColor;
int16_t& PrintInColor = area_state::printTransform.PrintInColor;
std::vector<std::string>& PrintFontNotices = area_state::printTransform.PrintFontNotices;

namespace {

constexpr float kFarX = 30000;

float PageScale() {
    return DrawingSheets(CurrentDrawing).PageScale;
}

}  // namespace

std::array<float, 11> PrintLineWidthsFor(float dotsPerInch) {
    std::array<float, 11> widths{};
    widths[1] = 1.0f;
    // At 300 dots per inch, code 5 gives 300 * 4 / 100 = 12 dots.
    for (int k = 2; k <= 10; ++k) widths[k] = dotsPerInch * static_cast<float>(k - 1) / 100.0f;
    return widths;
}

bool IsPrintTarget(Surface& target) {
    const DeviceContext* page = PrintTransform().PrintDC;
    // Compares addresses: the target must use the very device context being printed.
    return page != nullptr && &target.hDC() == page;
}

float PrintDeviceX(float x) {
    // At 300 dots per inch, PageScale 0.25 and 12 units to the foot, x = 120 gives 9000 here and
    // 750 dots before the offset is taken off.
    const float scaled = PrintDotsPerInchX * x * PageScale();
    return scaled / static_cast<float>(UnitsPerFoot) - PrintOffsetX;
}

float PrintDeviceY(float y) {
    const float scaled = PrintDotsPerInchY * y * PageScale();
    return scaled / static_cast<float>(UnitsPerFoot) - PrintOffsetY;
}

int32_t PrintPenDots(int32_t code) {
    if (code < 0 || code > 10) return 1;
    // Code 0 holds width 0 and is raised to 1 here, as is a width that rounds to 0.
    return std::max(vb::CLng(PrintLineWidths[static_cast<size_t>(code)]), 1);
}

int32_t PrintedPenWidth(int32_t code, int32_t style) {
    return style > 0 ? 1 : PrintPenDots(code);
}

float WorldToPaper(float world) {
    return world * PageScale() / static_cast<float>(UnitsPerFoot);
}

VbArray<GdiPoint> GetLineDevicePoints(std::string_view lineId) {
    VbArray<GdiPoint> points(0, 0);
    points(0) = {0, 0};
    if (!PolylinePoints.IsCreated()) return points;
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i) {
        const PolylinePoint& p = PolylinePoints(i);
        if (p.lineID != lineId || !PlotPolyPointInUse(p)) continue;
        // Grow adds an element and returns its index, so the first vertex found lands at 1 and
        // UBound equals the number of vertices.
        points(points.Grow()) = {vb::CLng(PrintDeviceX(p.X)), vb::CLng(PrintDeviceY(p.Y))};
    }
    return points;
}

void DrawPrinterLine(Surface& target, float x1, float y1, float x2, float y2) {
    float farX = x2;
    float farY = y2;
    if (x2 > kFarX) {
        const float dx = x2 - x1;
        // The slope is needed only past the limit, so an upright line at x 30000 or less draws
        // without reaching this test.
        if (dx == 0) throw VbError::DivisionByZero();
        const float slope = (y2 - y1) / dx;
        farX = kFarX;
        farY = y1 + slope * kFarX;
    }
    // The page's world window is the print transform (ApplyPrintTransform), so the ends reach
    // the paper unrounded, with the page's pen style and the printed width of its pen code.
    target.Line(x1, y1, farX, farY, PrintLineColor);
}

float GuardedPrintFontSize(float stored, const std::string& kind) {
    if (stored == 0) return 1.0f;
    if (stored <= 999) return stored;
    const std::string text = kind + " Font size is too big: " + vb::CStr(stored) + NewLineText +
                             "Font size changed to 48 point" + NewLineText +
                             "Press OK to continue.";
    // Matched on the whole text, so another kind or size gets a notice of its own.
    if (std::find(PrintFontNotices.begin(), PrintFontNotices.end(), text) == PrintFontNotices.end())
        PrintFontNotices.push_back(text);
    return 48.0f;
}

float PrintedSymbolFontSize(float scaledPoints) {
    const auto points = static_cast<float>(
        std::nearbyint(static_cast<double>(scaledPoints) * static_cast<double>(PrintPenFactor)));
    // At a factor of 0.825, 8 points give 6.6 and print as 7, while 0.5 comes to 0 and becomes 72
    // / 300 = 0.24 points at 300 dots per inch. The resolution test avoids dividing by zero.
    if (points != 0 || PrintDotsPerInchY <= 0) return points;
    return 72.0f / PrintDotsPerInchY;
}

void PrintWhiteBackingBox(Surface& page, int32_t symbol, float x, float y, int16_t orientation) {
    if (!SymbolLibrary.InRange(symbol)) return;
    const SymbolDefinition& sym = SymbolLibrary(symbol);
    // The extents count by magnitude: MinX -6 and MaxX 10 at x = 100 span 94 to 110.
    const float left = x - std::fabs(sym.MinX), right = x + std::fabs(sym.MaxX);
    const float top = y - std::fabs(sym.MinY), bottom = y + std::fabs(sym.MaxY);
    // Listed in order round the edge, so that the polygon does not cross itself.
    const std::array<std::pair<float, float>, 4> world = {
        {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    std::array<GdiPoint, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        float cx = world[i].first, cy = world[i].second;
        RotatePoint(orientation, x, y, cx, cy);
        corners[i] = {vb::CLng(PrintDeviceX(cx)), vb::CLng(PrintDeviceY(cy))};
    }
    constexpr uint32_t kWhite = 0xFFFFFF;
    DrawAPIPoly(page.hDC(), corners, 1, kWhite, 0, devicefill::kSolidRegion);
}

void ResetPrintTransform() {
    PrintTransform() = PrintTransformState{};
}
