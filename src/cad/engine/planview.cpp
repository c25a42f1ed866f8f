#include "cad/engine/planview.h"

#include "base/vbformat.h"
#include "base/vbnumbers.h"

namespace {

constexpr const char* kZoomCaptions[26] = {
    "1%",    "10%",   "25%",   "50%",   "75%",   "100%",  "150%",  "200%",  "250%",
    "300%",  "400%",  "500%",  "600%",  "700%",  "800%",  "900%",  "1000%", "1200%",
    "1400%", "1600%", "1800%", "2000%", "4000%", "6000%", "8000%", "10000%"};

int16_t ViewUnitsPerFoot(int16_t unitsPerFoot) {
    return unitsPerFoot == 0 ? int16_t{12} : unitsPerFoot;
}

}  // namespace

std::string ZoomLevelCaption(int16_t level) {
    return level >= 0 && level <= 25 ? kZoomCaptions[level] : "";
}

std::string GridSpacingFeetCaption(float spacing, int16_t unitsPerFoot, int16_t measureSystem) {
    if (measureSystem != 1) return GridSpacingMetricCaption(spacing, unitsPerFoot);
    return vb::CStr(spacing / ViewUnitsPerFoot(unitsPerFoot)) + " ft";
}

std::string GridSpacingMetricCaption(float spacing, int16_t unitsPerFoot) {
    return vb::Format(static_cast<double>(spacing) / ViewUnitsPerFoot(unitsPerFoot) * 0.3048,
                      "##0.0##") +
           " m";
}
