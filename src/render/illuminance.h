#pragma once
// Light on an instrument's focus point, shown with the colour label of a unit whose beam is on.
#include <cstdint>

// Illuminance at the focus point of instrument `index` for `transmission` percent of its light
// (100 unfiltered): foot-candles when MeasureSystem is 1, lux otherwise. The intensity is the
// fixture type's peak candela interpolated over its zoom range at the unit's beam angle and
// scaled to its lamp's lumens; the throw runs from the unit (or its ladder or boom) to the
// focus point. A step that cannot be worked out (a missing type or position) is left out; 0
// when nothing can be worked out.
double GetIlluminanceAtFocus(int32_t index, int16_t transmission);
