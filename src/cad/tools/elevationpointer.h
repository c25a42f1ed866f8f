#pragma once
// The pointer over the cross-section and front pictures: the status bar read-out of the
// pointer's place from the drawing's measuring origin and of its distance and direction from
// the anchor, and a dotted rubber band from the anchor, started by a left click and ended by a
// right click. The anchor and the band's end are the plan tools' AnchorX/AnchorY and
// LastPointX/LastPointY. Nothing here changes the design.
#include <cstdint>
#include <string>

#include "cad/tools/toolstate.h"

class Surface;

inline constexpr int16_t kElevationSection = 1;
inline constexpr int16_t kElevationFront = 2;

// The rubber band of each picture, a part of the running tool (ElevationPointerState of
// toolstate.h).
ElevationPointerState& ElevationPointer();
// Both bands off.
void ResetElevationPointerState();

// Button 1 anchors a band at (x, y) (a second left click moves the anchor, taking the band
// drawn so far off the picture); button 2 ends the band, taking it off the picture, and draws
// nothing when none runs. World units of the picture.
void ElevationMouseDown(int16_t picture, Surface& surface, int16_t button, float x, float y);
// The read-out in the panels "XY", "dXY" and "Angle", and the band drawn to (x, y) while one
// runs.
void ElevationMouseMove(int16_t picture, Surface& surface, float x, float y);
// The three panel texts of a pointer at (x, y) of a picture, as the move shows them.
struct ElevationReadout {
    std::string xy, dxy, angle;
};
ElevationReadout ElevationPointerReadout(int16_t picture, float x, float y);
