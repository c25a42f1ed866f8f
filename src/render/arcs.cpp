#include "render/arcs.h"

#include <cmath>

#include "model/plot_tables.h"
#include "platform/surface/surface.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct Point {
    float x, y;
};

Point At(float cx, float cy, float r, double a) {
    return {static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy - r * std::sin(a))};
}

// The chord chain of an arc from s to e (s may be above e), steps of d.
void Chords(Surface& picture, float cx, float cy, float r, float s, float e, float d) {
    Point previous;
    Point final;
    if (s > e) {
        previous = At(cx, cy, r, e);
        final = At(cx, cy, r, s);
        const float low = static_cast<float>(s - 2 * kPi);
        for (float a = e; a >= low; a -= d) {
            const Point p = At(cx, cy, r, a);
            picture.Line(previous.x, previous.y, p.x, p.y);
            previous = p;
            if (a - d == a) break;  // an angle too large to step
        }
    } else {
        previous = At(cx, cy, r, s);
        final = At(cx, cy, r, e);
        for (float a = s; a <= e; a += d) {
            const Point p = At(cx, cy, r, a);
            picture.Line(previous.x, previous.y, p.x, p.y);
            previous = p;
            if (a + d == a) break;  // an angle too large to step
        }
    }
    picture.Line(previous.x, previous.y, final.x, final.y);
}

float Step(int degrees) {
    return static_cast<float>(degrees * kPi / 180);
}

// The item's rule for equal angles: a full circle beginning at the start.
void ItemArc(Surface& picture, float cx, float cy, float r, float s, float e) {
    if (e == s) s = static_cast<float>(s - 2 * kPi);
    Chords(picture, cx, cy, r, s, e, Step(3));
}

}  // namespace

void DrawLineArc(Surface& plan, int32_t index) {
    const LineItem& item = LineItems(index);
    ItemArc(plan, item.CenterX, item.CenterY, item.Radius, item.AngleStart, item.AngleEnd);
}

void PreviewArc(Surface& picture, float cx, float cy, float radius, float start, float end) {
    ItemArc(picture, cx, cy, radius, start, end);
}

void DrawArcAsLines(Surface& picture, float cx, float cy, float radius, float& start, float& end) {
    if (start == end) {
        start = 0;
        end = static_cast<float>(2 * kPi);
    }
    Chords(picture, cx, cy, radius, start, end, Step(5));
}
