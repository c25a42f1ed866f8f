/*
 * Rotates a point about a centre, taking both offsets first so that the new x cannot disturb y.
 */
#include "render/viewgeometry.h"

#include <cmath>

int16_t RotatePoint(int16_t angle, float cx, float cy, float& x, float& y) {
    const double a = angle * 0.01745329252;
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    x = static_cast<float>(cx + dx * std::cos(a) - dy * std::sin(a));
    y = static_cast<float>(cy + dy * std::cos(a) + dx * std::sin(a));
    return 0;
}
