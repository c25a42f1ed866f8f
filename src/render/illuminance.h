#pragma once
// Light on an instrument's focus point, shown with the colour label of a unit whose beam is on.
#include <cstdint>

// Illuminance at the focus point of instrument `index` for `transmission` percent of its light
// (100 unfiltered): foot-candles when MeasureSystem is 1, lux otherwise. The intensity is the
// fixture type's peak candela interpolated over its zoom range at the unit's beam angle and
// scaled to its lamp's lumens (a type with one end of its range 0 has the other end's intensity
// throughout); the throw runs from the unit (or its ladder or boom), at the height its beam is
// drawn from, to the focus point, and counts as at least one foot, so that a focus point at the
// fixture gives a finite value. A step that cannot be worked out (a missing type or position) is
// left out; 0 when nothing can be worked out.
double GetIlluminanceAtFocus(int32_t index, int16_t transmission);
