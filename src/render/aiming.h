#pragma once
// Turning an instrument toward a point.
#include <cstdint>

class Surface;

// Turns instrument `index` to face (x, y) on the plan: it is erased in white, its Orientation
// becomes the direction from its position to the point in whole degrees, 0 toward smaller y,
// 90 toward larger x, from 0 up to 359 (a direction that rounds to 360 is stored as 0, and a
// point on the instrument itself gives 0), and it is drawn again in the colour the full redraw
// gives it (InstrumentPlanColour: black in place of white). An index outside Instruments raises
// error 9.
void AimInstrumentAt(Surface& plan, int32_t index, float x, float y);

// The direction from (x1, y1) to (x2, y2) in whole degrees from -180 up to 180 for tilting
// instrument `index` in an elevation: 0 toward smaller y, 90 toward larger x, an axis offset
// below 0.0001 counting as +0.0001. Index below 1 gives 90; a moving fixture is not tilted:
// 90 with flag -1, 0 with any other flag. Changes nothing. A fixture type index outside
// FixtureTypes raises error 9.
int16_t GetAimAngle(int16_t flag, int32_t index, float x1, float y1, float x2, float y2);
