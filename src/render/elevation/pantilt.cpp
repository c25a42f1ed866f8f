/*
 * Converts between a focus point and the pan and tilt of one moving fixture held in shared state.
 * SetMovingFixtureGeometry fills that state and FocusToPanTilt reads it, so loading another
 * fixture between the two changes the answer. The aim is worked out in a frame turned by the pan
 * base and mounting tilt; when a limit is hit, the held angles are projected back onto the focus
 * height.
 */
#include "render/elevation/pantilt.h"

#include <cmath>

#include "base/angleconstants.h"
#include "render/geometry.h"

namespace area_state {
PanTiltGeometry panTilt;
}  // namespace area_state

namespace {

using angles::kPi;
constexpr float kHalfPiFloat = 1.570796326794895f;

float Radians(float degrees) {
    return static_cast<float>(degrees / 360.0 * 2 * kPi);
}

}  // namespace

void SetMovingFixtureGeometry(float x, float y, float z, float offset, float rotation,
                              float mountTilt, float panRange, float tiltRange) {
    PanTiltGeometry& geometry = PanTilt();
    // TiltBase has to be set first, since the pivot lines below read it. At mounting tilt 0 the
    // whole offset is horizontal; at 90 it goes straight up into PivotZ.
    geometry.TiltBase = Radians(mountTilt);
    geometry.PivotZ = z + offset * std::sin(geometry.TiltBase);
    const float h = offset * std::cos(geometry.TiltBase);
    geometry.PivotX = x + h * std::sin(Radians(rotation));
    geometry.PivotY = y - h * std::cos(Radians(rotation));
    geometry.PanBase = Radians(rotation) + kHalfPiFloat;
    geometry.HalfPanRange = Radians(panRange / 2);
    geometry.HalfTiltRange = Radians(tiltRange / 2);
}

bool FocusToPanTilt(float& x, float& y, float focusZ, float& pan, float& tilt, int16_t invertPan,
                    int16_t, int16_t invertTilt) {
    const PanTiltGeometry& g = PanTilt();
    float length = 0, angle = 0, u = 0, v = 0;
    VectorToPolar(x - g.PivotX, y - g.PivotY, length, angle);
    PolarToVector(length, angle - g.PanBase, u, v);
    float dz = g.PivotZ - focusZ;
    const float r = static_cast<float>(Hypot(dz, u));
    const float e = VectorAngle(u, dz);
    const float a = (kHalfPiFloat - g.TiltBase) - e;
    const float p = r * std::sin(a), q = r * std::cos(a);
    float P = VectorAngle(v, p);
    float T = VectorAngle(static_cast<float>(Hypot(v, p)), q) - kHalfPiFloat;
    bool clamped = false;
    if (P > g.HalfPanRange) P = g.HalfPanRange, clamped = true;
    if (P < -g.HalfPanRange) P = -g.HalfPanRange, clamped = true;
    if (T > g.HalfTiltRange) T = g.HalfTiltRange, clamped = true;
    if (T < -g.HalfTiltRange) T = -g.HalfTiltRange, clamped = true;
    // P and T count from mid-range, the outputs from one end: with a half range of 270 degrees, P
    // = 30 gives pan 240, or 300 inverted.
    pan = invertPan != 0 ? g.HalfPanRange + P : g.HalfPanRange - P;
    tilt = invertTilt != 0 ? g.HalfTiltRange - T : g.HalfTiltRange + T;
    if (!clamped) return false;
    const float t = std::tan(P);
    const float s = std::sqrt(t * t + 1);
    // A tilt held level (T' = 0) aims at the horizon: the point goes as far out as a
    // clamped divisor takes it, never through a division by zero.
    float tanTilt = std::tan(T + kHalfPiFloat);
    ClampSmall(tanTilt);
    const float k = s / tanTilt;
    dz = g.PivotZ - focusZ;
    const float m = k * std::cos(g.TiltBase), n = k * std::sin(g.TiltBase);
    float divisor = std::cos(g.TiltBase) + n;
    ClampSmall(divisor);
    // f stretches the held direction until its drop equals dz. With a level mounting n is 0 and
    // the divisor 1, so f is simply dz.
    const float f = dz / divisor;
    const float gg = dz - f * n;
    const float h = gg * std::tan(g.TiltBase);
    const float u2 = f * m - h, v2 = f * t;
    VectorToPolar(u2, v2, length, angle);
    float dx = 0, dy = 0;
    PolarToVector(length, angle + g.PanBase, dx, dy);
    x = dx + g.PivotX;
    y = dy + g.PivotY;
    return true;
}

void ResetPanTiltGeometry() {
    // The defaults match a fixture at the origin with rotation 0 and ranges of 360 degrees.
    PanTilt() = PanTiltGeometry{};
}
