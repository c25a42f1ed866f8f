/*
 * Works out which world rectangle the plan shows, the pan bar limits and value for such a
 * rectangle, and the captions for zoom and grid spacing. The fitted sheet size is computed first
 * and then divided by the zoom scale, while fitSize stays at the unzoomed size, so pan limits
 * built from it do not depend on the zoom. No state is kept between calls.
 */
#include "cad/planview.h"

#include <cmath>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "render/zoomlevels.h"

namespace {

constexpr const char* kZoomCaptions[26] = {
    "1%",   "10%",  "25%",  "50%",  "75%",   "100%",  "150%",  "200%",  "250%",
    "300%", "400%", "500%", "600%", "700%",  "800%",  "900%",  "1000%", "1200%",
    "1400%", "1600%", "1800%", "2000%", "4000%", "6000%", "8000%", "10000%"};

int16_t Clamp16(double value) {
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2. The limits are
    // tested before the cast because converting an out-of-range double to int16_t is undefined.
    const double rounded = std::nearbyint(value);
    if (rounded > 32767) return 32767;
    if (rounded < -32768) return -32768;
    return static_cast<int16_t>(rounded);
}

int16_t PerFoot(int16_t unitsPerFoot) {
    return unitsPerFoot == 0 ? int16_t{12} : unitsPerFoot;
}

}  // namespace

std::optional<PlanWorldWindow> FitPlanWorldWindow(float aspect, float sheetWidth,
                                                  float sheetHeight, int16_t zoomLevel,
                                                  float sheetCentreX, float sheetCentreY, float x,
                                                  float y) {
    if (zoomLevel < 0 || zoomLevel > 25) return std::nullopt;
    // Written as negated tests so that a NaN is turned away along with zero and negative sizes.
    if (!(aspect > 0) || !(sheetWidth > 0) || !(sheetHeight > 0)) return std::nullopt;
    const float sheetAspect = sheetWidth / sheetHeight;
    PlanWorldWindow w;
    float fullWidth = 0, fullHeight = 0;
    // Height decides only when picture and sheet are both at least as wide as high and the picture
    // is the wider: aspect 2 on a 120 x 100 sheet gives fitSize 103 and a full window of 206 x
    // 103. Otherwise width decides.
    if (aspect >= 1 && sheetAspect >= 1 && aspect > sheetAspect) {
        w.fitSize = sheetHeight * 1.03F;
        fullWidth = aspect * w.fitSize;
        fullHeight = w.fitSize;
    } else {
        w.fitSize = sheetWidth * 1.03F;
        fullWidth = w.fitSize;
        fullHeight = w.fitSize / aspect;
    }
    const float factor = 0.5F / GetZoomScale(zoomLevel);
    w.width = fullWidth * factor;
    w.height = fullHeight * factor;
    const bool onSheet = zoomLevel <= 5;
    const float cx = onSheet ? sheetCentreX : x;
    const float cy = onSheet ? sheetCentreY : y;
    w.left = cx - w.width / 2;
    w.top = cy - w.height / 2;
    return w;
}

std::string ZoomLevelCaption(int16_t level) {
    return level >= 0 && level <= 25 ? kZoomCaptions[level] : "";
}

ScrollRange PanScrollRange(float sheetCentre, float fitSize, float windowStart, float windowSize) {
    ScrollRange r;
    r.min = Clamp16(static_cast<double>(sheetCentre) - fitSize);
    r.max = Clamp16(static_cast<double>(sheetCentre) + fitSize);
    // A centre outside the limits leaves value empty rather than clamped.
    const double centre = std::nearbyint(static_cast<double>(windowStart) + windowSize / 2);
    if (centre >= r.min && centre <= r.max) r.value = static_cast<int16_t>(centre);
    return r;
}

std::string GridSpacingFeetCaption(float spacing, int16_t unitsPerFoot, int16_t measureSystem) {
    if (measureSystem != 1) return GridSpacingMetricCaption(spacing, unitsPerFoot);
    return vb::CStr(spacing / PerFoot(unitsPerFoot)) + " ft";
}

std::string GridSpacingMetricCaption(float spacing, int16_t unitsPerFoot) {
    // With 12 units per foot, a spacing of 48 is 4 feet, or 1.2192 metres, shown as "1.219 m".
    return vb::Format(static_cast<double>(spacing) / PerFoot(unitsPerFoot) * 0.3048, "##0.0##") +
           " m";
}
