#include "render/arcs.h"

#include <cmath>
#include <vector>

#include "base/angleconstants.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"

namespace {

using angles::kPi;

using Point = Surface::ChainPoint;

Point At(float cx, float cy, float r, double a) {
    return {static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy - r * std::sin(a))};
}

// Most points drawn as one chain: a chain this long is drawn and the next starts at its end, so
// that an arc of absurd angles costs time but never memory.
constexpr size_t kChainPoints = 4096;

// The chord chain of an arc from s to e (s may be above e), steps of d, drawn as one chain of
// lines.
void Chords(Surface& picture, float cx, float cy, float r, float s, float e, float d) {
    std::vector<Point> chain;
    auto add = [&](Point p) {
        if (chain.size() == kChainPoints) {
            picture.LineChain(chain);
            chain.erase(chain.begin(), chain.end() - 1);
        }
        chain.push_back(p);
    };
    Point final;
    if (s > e) {
        add(At(cx, cy, r, e));
        final = At(cx, cy, r, s);
        const float low = static_cast<float>(s - 2 * kPi);
        for (float a = e; a >= low; a -= d) {
            add(At(cx, cy, r, a));
            if (a - d == a) break;  // an angle too large to step
        }
    } else {
        add(At(cx, cy, r, s));
        final = At(cx, cy, r, e);
        for (float a = s; a <= e; a += d) {
            add(At(cx, cy, r, a));
            if (a + d == a) break;  // an angle too large to step
        }
    }
    add(final);
    picture.LineChain(chain);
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
