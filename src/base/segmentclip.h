#pragma once
// A straight segment cut down to an upright rectangle.

#include <algorithm>

// Cuts the segment (x0, y0)-(x1, y1) to the rectangle from (left, top) to (right, bottom), with
// left <= right and top <= bottom; false, with the segment left alone, when nothing of it lies
// inside. The segment is taken as x0 + t dx, y0 + t dy for t in 0..1 and cut down to the part
// inside each border in turn; a segment parallel to a border lies wholly inside or wholly
// outside it.
[[gnu::always_inline]] inline bool ClipSegmentToRect(double& x0, double& y0, double& x1, double& y1,
                                                     double left, double top, double right,
                                                     double bottom) {
    double t0 = 0;
    double t1 = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const auto cut = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!cut(-dx, x0 - left) || !cut(dx, right - x0) || !cut(-dy, y0 - top) ||
        !cut(dy, bottom - y0))
        return false;
    const double sx = x0;
    const double sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}
