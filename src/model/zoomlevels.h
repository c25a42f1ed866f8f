#pragma once
// The zoom levels of the plan view (View > Zoom, "1%" to "10000%") and the
// shorter list of zoom codes that design files keep.
#include <cstdint>

// The zoom scale of a level 0..25: its percent divided by 200 (0.5 for
// "100%", level 5); any other level gives 0.5.
float GetZoomScale(int16_t level);
// The level of a zoom code stored in a design file: codes 0..17 give 3..20,
// 18 gives 21, 19..21 give 22, 22 and 23 give 23, 24 and 25 themselves;
// any other code 0.
int16_t MapOldZoomLevel(int16_t code);
