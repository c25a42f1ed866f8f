#pragma once
// Instruments in the cross-section and front views: hung below their lighting position (or
// above it when turned over), on a truss below its lower chord, on a ladder or boom at their own
// trim, or free at their own trim; an instrument whose Orientation is above 360 shows as a small
// marker. The body is drawn as the outline of its symbol's extent, hanging from its point; with
// its beam shown, a line runs to its focus point.
#include <cstdint>

class Surface;

// The place of instrument `index` in view -1 (cross section) or 0 (front): u along the view's
// axis (plan Y or X) and its height v, world units. False when it has no fixture type.
bool InstrumentElevationPlace(int32_t index, int16_t view, float& u, float& v);

// Draws instrument `index` in the picture's fore colour. A failing step is skipped.
void DrawInstrumentElevation(int32_t index, int16_t view, Surface& picture);
