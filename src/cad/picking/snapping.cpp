#include "cad/picking/snapping.h"

#include <cmath>

#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"

namespace {

// One coordinate onto the grid of step g about origin o, in single precision; false when the
// step count does not fit a 16-bit whole number (a zero step included).
bool SnapCoordinate(float& v, float o, float g) {
    if (!(g > 0) || !std::isfinite(v) || !std::isfinite(o)) return false;
    const float steps = (v >= o ? v - o : o - v) / g;
    if (!(steps <= 32767.0f)) return false;
    const auto n = static_cast<float>(static_cast<int16_t>(steps));
    if (v >= o) {
        const float mid = o + n * g + g / 2;
        v = v >= mid ? o + (n + 1) * g : o + n * g;
    } else {
        const float mid = o - n * g - g / 2;
        v = v > mid ? o - n * g : o - (n + 1) * g;
    }
    return true;
}

}  // namespace

bool SnapToGrid(float& x, float& y) {
    if (!DrawingSheets.InRange(CurrentDrawing)) return false;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    float sx = x, sy = y;
    if (!SnapCoordinate(sx, sheet.MeasX, sheet.GridSpacing)) return false;
    if (!SnapCoordinate(sy, sheet.MeasY, sheet.GridSpacing)) return false;
    x = sx, y = sy;
    return true;
}

void SnapOrtho(float& x, float& y) {
    const float dx = std::fabs(AnchorX - x);
    const float dy = std::fabs(AnchorY - y);
    if (dx > dy) {
        y = AnchorY;
    } else {
        x = AnchorX;
    }
}

void SnapByMode(int16_t shift, float& x, float& y) {
    if (shift == 2) return;
    if (SnapMode == 1) {
        SnapToGrid(x, y);
    } else if (SnapMode == 2) {
        SnapOrtho(x, y);
    }
}

void SnapPoint(int16_t shift, float& x, float& y) {
    SnapByMode(shift, x, y);
}
