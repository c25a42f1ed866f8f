#include "render/arcs.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "base/angleconstants.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"

namespace {

using angles::kPi;

using Point = Surface::ChainPoint;

// The point at angle a of the circle of radius r about (cx, cy), from the angle's cosine and
// sine.
Point At(float cx, float cy, float r, double cosine, double sine) {
    return {static_cast<float>(cx + r * cosine), static_cast<float>(cy - r * sine)};
}

// Most points drawn as one chain: a chain this long is drawn and the next starts at its end, so
// that an arc of absurd angles costs time but never memory.
constexpr size_t kChainPoints = 4096;

// Visits the angles of the chord chain of an arc from s to e (s may be above e) in steps of d,
// in the order they are drawn: the first end, the steps, the last end.
template <class Visit>
void ChordAngles(float s, float e, float d, Visit&& visit) {
    if (s > e) {
        visit(static_cast<double>(e));
        const float low = static_cast<float>(s - 2 * kPi);
        for (float a = e; a >= low; a -= d) {
            visit(static_cast<double>(a));
            if (a - d == a) break;  // an angle too large to step
        }
        visit(static_cast<double>(s));
    } else {
        visit(static_cast<double>(s));
        for (float a = s; a <= e; a += d) {
            visit(static_cast<double>(a));
            if (a + d == a) break;  // an angle too large to step
        }
        visit(static_cast<double>(e));
    }
}

// The cosines and sines of an arc's chord angles. A plan's arcs and circles mostly share their
// angles (a column's circle, the same arch again and again), so the last few sets are kept: the
// same angles give the same numbers, and the points are those worked out afresh.
struct ArcTurns {
    float s = 0, e = 0, d = 0;
    std::vector<std::pair<double, double>> turns;
};
// Sets kept, and the most angles a kept set holds (a whole circle in steps of 3 degrees has
// 122).
constexpr size_t kArcTurnSets = 8;
constexpr size_t kMostArcTurns = 1024;

struct ArcTurnSets {
    std::vector<ArcTurns> sets;
    size_t next = 0;  // the set replaced next
};

ArcTurnSets& KeptArcTurns() {
    static ArcTurnSets kept;
    return kept;
}

// The kept turns of the arc, worked out and kept now when they are few enough; nullptr when
// they are too many to keep.
const std::vector<std::pair<double, double>>* TurnsOf(float s, float e, float d) {
    ArcTurnSets& kept = KeptArcTurns();
    // Bits compared, not values: an angle that is no number is kept too, and found again.
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const ArcTurns& set : kept.sets)
        if (same(set.s, s) && same(set.e, e) && same(set.d, d)) return &set.turns;
    ArcTurns made{s, e, d, {}};
    bool fits = true;
    ChordAngles(s, e, d, [&](double a) {
        if (!fits) return;
        if (made.turns.size() == kMostArcTurns) {
            fits = false;
            return;
        }
        made.turns.emplace_back(std::cos(a), std::sin(a));
    });
    if (!fits) return nullptr;
    if (kept.sets.size() < kArcTurnSets) {
        kept.sets.push_back(std::move(made));
        return &kept.sets.back().turns;
    }
    ArcTurns& replaced = kept.sets[kept.next];
    kept.next = (kept.next + 1) % kArcTurnSets;
    replaced = std::move(made);
    return &replaced.turns;
}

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
    if (const std::vector<std::pair<double, double>>* turns = TurnsOf(s, e, d)) {
        chain.reserve(turns->size());
        for (const auto& [cosine, sine] : *turns) add(At(cx, cy, r, cosine, sine));
    } else {
        ChordAngles(s, e, d, [&](double a) { add(At(cx, cy, r, std::cos(a), std::sin(a))); });
    }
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
