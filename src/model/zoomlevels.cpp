/*
 * Turns a zoom level into its scale by table lookup and widens the shorter list of stored codes to
 * levels of that table.
 */
#include "model/zoomlevels.h"

namespace {

constexpr float kZoomScales[26] = {
    0.005f, 0.05f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f,  2.0f,  2.5f,  3.0f,
    3.5f,   4.0f,  4.5f,   5.0f,  6.0f,   7.0f, 8.0f,  9.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f,
};

}  // namespace

float GetZoomScale(int16_t level) {
    if (level < 0 || level > 25) return 0.5f;
    return kZoomScales[level];
}

// Stored code 5 gives level 8, scale 1.25; levels 1 and 2 come from no code.
int16_t MapOldZoomLevel(int16_t code) {
    if (code >= 0 && code <= 17) return static_cast<int16_t>(code + 3);
    if (code == 18) return 21;
    if (code >= 19 && code <= 21) return 22;
    if (code == 22 || code == 23) return 23;
    if (code == 24 || code == 25) return code;
    return 0;
}
