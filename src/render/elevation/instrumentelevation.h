#pragma once
// Instruments in the cross-section and front views: hung below their lighting position (or
// above it when turned over), on a truss below its lower chord, on a ladder or boom at their own
// trim, or free at their own trim; an instrument whose Orientation is above 360 shows as a small
// marker. The body is the fixture type's library symbol turned toward the focus point (a moving
// fixture stands untilted), its accessory parts drawn only for the accessories the unit carries;
// with its beam shown, the beam is painted in its gel's colour.
#include <cstdint>
#include <string_view>

class Surface;

// The place of instrument `index` in view -1 (cross section) or 0 (front): u along the view's
// axis (plan Y or X) and its height v, world units. False when it has no fixture type.
bool InstrumentElevationPlace(int32_t index, int16_t view, float& u, float& v);

// Draws instrument `index` in the picture's fore colour, and its beam when it is on. A failing
// step is skipped.
void DrawInstrumentElevation(int32_t index, int16_t view, Surface& picture);

// The turn (whole degrees, -180..180) of instrument `index`'s symbol standing at (u, v) in view
// -1 or 0: the direction to its focus point measured from straight down, positive toward growing
// u; 90 in the cross section and 0 in the front view for a moving fixture.
int16_t ElevationTurn(int16_t view, int32_t index, float u, float v);
// Whether an elevation draws a symbol primitive of accessory class `attr` for a unit whose
// accessory codes are `codes`: class 0 always; 1 for a donut or barn door ("D", "E" or "F"),
// 2 for a four-leaf barn door ("F"), 3 a top hat ("I"), 4 a colour scroller ("N"), 5 an iris
// ("J"), 6 a gobo holder ("B"), each letter found anywhere in the codes, case and all; any
// other class never. The elevations keep these classes of their own, apart from the plan's.
bool ElevationShowsAccessory(int16_t attr, std::string_view codes);
// The primitives of library symbol `symbolIndex` at (u, v), turned by ElevationTurn, each in its
// own pen width and style and the picture's fore colour (fills too); the slots of accessories the
// unit does not carry are left out; polylines are not drawn in elevation.
void DrawInstrumentSymbolElevation(int16_t view, Surface& picture, int32_t symbolIndex,
                                   int32_t index, float u, float v);
