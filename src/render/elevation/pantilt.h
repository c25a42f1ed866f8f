#pragma once
// Pan and tilt of a moving fixture: the pivot and limits of the fixture loaded last, the angles
// that aim it at a point, and the nearest point it can reach when the point lies beyond them.
#include <cstdint>

// Loads the fixture for the following FocusToPanTilt calls: its plan place (x, y) and height z
// and the offset from the mounting point to the pivot, in world units; its plan rotation and
// the tilt of its mounting, and its full pan and tilt ranges, in degrees.
void SetMovingFixtureGeometry(float x, float y, float z, float offset, float rotation,
                              float mountTilt, float panRange, float tiltRange);
// The pan and tilt (radians, each from one end of its range) that aim the loaded fixture at
// (x, y) at height focusZ. When an angle had to be held to its range, (x, y) moves to the point
// at that height the held angles aim at, and the result is true; else (x, y) stay and the
// result is false. invertPan and invertTilt mirror the outputs about the middle of the ranges.
bool FocusToPanTilt(float& x, float& y, float focusZ, float& pan, float& tilt, int16_t invertPan,
                    int16_t unused, int16_t invertTilt);
// The fixture loaded last: its pivot (world units), the pan angle its range is counted from and
// the tilt of its mounting, and half its pan and tilt ranges (radians). The start values are
// those of no fixture loaded yet: a pivot at the origin, full turns in both ranges.
struct PanTiltGeometry {
    float PivotX = 0, PivotY = 0, PivotZ = 0;
    float PanBase = 1.570796326794895f;
    float TiltBase = 0;
    float HalfPanRange = static_cast<float>(3.14159265358979);
    float HalfTiltRange = static_cast<float>(3.14159265358979);
    bool operator==(const PanTiltGeometry&) const = default;
};
namespace area_state {
extern PanTiltGeometry panTilt;
}
inline PanTiltGeometry& PanTilt() {
    return area_state::panTilt;
}
// A fresh geometry.
void ResetPanTiltGeometry();
