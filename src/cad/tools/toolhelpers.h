#pragma once
// Small helpers that several tools' files share: the mouse pointer shapes they set on the plan,
// white, and the absolute value of a table index (a negative index marks an item that was
// picked by its label).
#include <cstdint>

#include "platform/surface/surface.h"
#include "render/redrawhooks.h"

namespace toolhelpers {

// The plan's mouse pointers: the hourglass while a change is drawn, the cross of the tools.
inline constexpr int16_t kHourglass = 11;
inline constexpr int16_t kCross = 2;
// White (&HFFFFFF): a gel-less copy's 3D body, the instrument tool's fill.
inline constexpr uint32_t kWhite = 0xFFFFFF;

inline int32_t Abs(int32_t v) {
    return v < 0 ? -v : v;
}

// Sets the plan's mouse pointer, when the plan is there.
inline void SetPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

}  // namespace toolhelpers
