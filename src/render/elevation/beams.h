#pragma once
// An instrument's beam on the plan: a thin focus line from the unit to its focus point and a
// circle around the focus point, in the colour of its first gel.
#include <cstdint>

class Surface;

// Mode -1 draws the beam of instrument `index` on the plan picture (white when its gel is
// white or missing is drawn black). Each failing step is skipped.
void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode);
