#pragma once
// Small helpers that several tools' files share: the mouse pointer shapes they set on the plan,
// the colour a copied unit's 3D body takes when it has no gel, and the absolute value of a
// table index (a negative index marks an item that was picked by its label).
#include <cstdint>

#include "platform/surface/surface.h"
#include "render/redrawhooks.h"

namespace toolhelpers {

// The plan's mouse pointers: the hourglass while a change is drawn, the cross of the tools.
inline constexpr int16_t kHourglass = 11;
inline constexpr int16_t kCross = 2;
inline constexpr uint32_t kWhite = 0xFFFFFF;

inline int32_t Abs(int32_t v) {
    return v < 0 ? -v : v;
}

// Sets the plan's mouse pointer, when the plan is there.
inline void SetPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

}  // namespace toolhelpers
