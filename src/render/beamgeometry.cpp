/*
 * Turns a vector into its angle in radians, choosing the quadrant by sign and dividing in double;
 * dy comes first, as in atan2.
 */
#include "render/beamgeometry.h"

#include <cmath>
#include <numbers>

float VectorAngle(float dy, float dx) {
    constexpr double pi = std::numbers::pi;
    if (dx > 0) return dy == 0 ? 0.0f : static_cast<float>(std::atan(double{dy} / dx));
    if (dx < 0) {
        if (dy == 0) return static_cast<float>(pi);
        const double a = pi - std::atan(std::fabs(double{dy}) / std::fabs(double{dx}));
        return static_cast<float>(dy > 0 ? a : -a);
    }
    if (dy > 0) return static_cast<float>(pi / 2);
    if (dy < 0) return static_cast<float>(-pi / 2);
    // Lies far outside -pi to pi, so callers can test for it.
    return 999999.0f;
}
