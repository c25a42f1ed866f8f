#pragma once
// What the drawing of a symbol and its preview share: the fill codes of DrawAPIPolyline that a
// symbol's polylines use, and the pen and fill colour set together.
#include <cstdint>

#include "platform/surface/surface.h"

namespace symbolfills {

inline constexpr int32_t kPolyFilledSolid =
    100;                                   // closed, outlined, filled solid in the fill colour
inline constexpr int32_t kPolyOpen = 200;  // an open line through the points
inline constexpr int32_t kPolyClosedOutline = 17;  // closed, the current brush inside

// Sets the picture's pen and fill colour to `colour`.
inline void SetColour(Surface& pic, uint32_t colour) {
    pic.SetForeColor(colour);
    pic.SetFillColor(colour);
}

}  // namespace symbolfills
