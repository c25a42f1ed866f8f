#pragma once
// The measure the attribute windows show lengths in, shared by their files: whether the design
// is metric, the plan's units per foot, and the metres in a foot.
#include "model/currentstate.h"

namespace attributeunits {

inline constexpr double kMetresPerFoot = 0.3048;

inline bool Metric() {
    return MeasureSystem == 2;
}

inline float Mult() {
    return static_cast<float>(UnitsPerFoot);
}

}  // namespace attributeunits
