#pragma once
// How far an item's drawing reaches on the plan: the world box its figures and texts lie in,
// and the screen pixels its pens and glyphs may stand out of that box by. The redraw passes
// over an item whose reach misses the part of the picture it draws.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

struct PlanReach {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    int32_t pixels = 0;

    // A disc of `radius` world units about (x, y), drawn with a pen `pen` pixels wide.
    void AddDisc(double x, double y, double radius, int32_t pen) {
        radius = std::fabs(radius);
        left = std::min(left, x - radius);
        right = std::max(right, x + radius);
        top = std::min(top, y - radius);
        bottom = std::max(bottom, y + radius);
        pixels = std::max(pixels, std::abs(pen));
    }
    // A line from (x1, y1) to (x2, y2) drawn with a pen `pen` pixels wide.
    void AddLine(double x1, double y1, double x2, double y2, int32_t pen) {
        AddDisc(x1, y1, 0, pen);
        AddDisc(x2, y2, 0, pen);
    }
    bool Empty() const { return !(left <= right && top <= bottom); }
    // Whether every number is finite: a reach that is not cannot tell what it misses.
    bool Finite() const {
        return std::isfinite(left) && std::isfinite(right) && std::isfinite(top) &&
               std::isfinite(bottom);
    }
};
