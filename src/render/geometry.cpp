/*
 * Turns points about a centre and converts between vectors and length with direction. The
 * point-turning routines mostly end in TurnBy, fed with a sine and cosine from a table for whole
 * degrees or worked out on the spot for fractional angles. RotateGlobalPoint works through one
 * shared scratch point, so its input must be written before the call and its output read before
 * the next one. Some routines turn a caught VbError into a return code, while the others let it
 * pass to the caller.
 */
#include "render/geometry.h"

#include <array>
#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/plot_tables.h"

namespace area_state {
// The four references below are bound to the members of this object, so giving it a new value as a
// whole shows through them at once.
RotateScratchState rotateScratch;
}

float& RotateInX = area_state::rotateScratch.RotateInX;
float& RotateInY = area_state::rotateScratch.RotateInY;
float& RotateOutX = area_state::rotateScratch.RotateOutX;
float& RotateOutY = area_state::rotateScratch.RotateOutY;

namespace {

// Turns (x, y) about (cx, cy) by the angle of sine s and cosine c, each result rounded to
// Single (an out-of-range result raises error 6).
void TurnBy(double s, double c, float cx, float cy, float& x, float& y) {
    // Both offsets are taken before x is overwritten, because the new y needs the old x. With s =
    // 1, c = 0 and centre (0, 0), the point (1, 0) becomes (0, 1).
    const float dx = vb::CSng(static_cast<double>(x) - cx);
    const float dy = vb::CSng(static_cast<double>(y) - cy);
    x = vb::CSng(cx + dx * c - dy * s);
    y = vb::CSng(cy + dy * c + dx * s);
}

// The same by radians a.
void Turn(double a, float cx, float cy, float& x, float& y) {
    TurnBy(std::sin(a), std::cos(a), cx, cy, x, y);
}

// The sine and cosine of a turn by whole degrees, as Turn works them out. Labels, symbols and
// frames turn by the same few angles point after point: those of up to three turns either way
// are worked out once.
struct WholeDegreeTurn {
    double sine;
    double cosine;
};
constexpr int kTabledDegrees = 1080;

// Angles are not reduced to one turn: 450 has its own entry, and 1081 is worked out directly.
WholeDegreeTurn TurnOfDegrees(int16_t angle) {
    // Built once, on the first call. Entry 0 holds -1080 degrees, so an angle's place is angle +
    // 1080: 0 sits at 1080 and 90 at 1170.
    static const std::array<WholeDegreeTurn, 2 * kTabledDegrees + 1> kTurns = [] {
        std::array<WholeDegreeTurn, 2 * kTabledDegrees + 1> turns{};
        for (int degrees = -kTabledDegrees; degrees <= kTabledDegrees; ++degrees) {
            // The same product as in the direct path below, so a tabled angle and a computed one
            // follow the same arithmetic.
            const double a = static_cast<int16_t>(degrees) * kDegreesToRadians;
            turns[static_cast<size_t>(degrees + kTabledDegrees)] = {std::sin(a), std::cos(a)};
        }
        return turns;
    }();
    if (angle >= -kTabledDegrees && angle <= kTabledDegrees)
        return kTurns[static_cast<size_t>(angle + kTabledDegrees)];
    const double a = angle * kDegreesToRadians;
    return {std::sin(a), std::cos(a)};
}

}  // namespace

// The sign is lost for small negatives: -0.00005 becomes +0.0001. A value of exactly 0.0001f stays
// as it is.
void ClampSmall(float& value) {
    if (std::fabs(value) < 0.0001f) value = 0.0001f;
}

double Hypot(float a, float b) {
    // Widened to double before squaring, so large Single values do not overflow in the squares.
    return std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b);
}

// The vertical part comes first in the parameter list. Each sign of dx has its own branch, as the
// arctangent alone covers only the right half-plane.
float VectorAngle(float dy, float dx) {
    constexpr double kPi = 3.14159265358979;
    if (dx > 0) return dy == 0 ? 0.0f : static_cast<float>(std::atan(dy / static_cast<double>(dx)));
    if (dx < 0) {
        if (dy == 0) return static_cast<float>(kPi);
        // Worked from magnitudes, then given the sign of dy: (dx, dy) = (-1, 1) gives pi - pi/4,
        // about 2.356, and (-1, -1) gives about -2.356.
        const double a = kPi - std::atan(std::fabs(dy) / std::fabs(static_cast<double>(dx)));
        return static_cast<float>(dy > 0 ? a : -a);
    }
    if (dy > 0) return static_cast<float>(kPi / 2);
    if (dy < 0) return static_cast<float>(-kPi / 2);
    return 999999.0f;
}

// The return value carries no error information: a result out of range raises through to the
// caller, unlike in RotatePointBySingleAngle.
int16_t RotatePoint(int16_t angle, float cx, float cy, float& x, float& y) {
    const WholeDegreeTurn turn = TurnOfDegrees(angle);
    TurnBy(turn.sine, turn.cosine, cx, cy, x, y);
    return 0;
}

int16_t RotatePointBySingleAngle(float angle, float cx, float cy, float& x, float& y) {
    try {
        Turn(angle * kDegreesToRadians, cx, cy, x, y);
        return 0;
    } catch (const VbError&) {
        return 1;
    }
}

void RotateGlobalPoint(int16_t angle, float cx, float cy) {
    // Works on copies, so the In pair survives the call and the Out pair changes only once both
    // coordinates have been worked out.
    float x = RotateInX;
    float y = RotateInY;
    const WholeDegreeTurn turn = TurnOfDegrees(angle);
    TurnBy(turn.sine, turn.cosine, cx, cy, x, y);
    RotateOutX = x;
    RotateOutY = y;
}

PointTurn::PointTurn(int16_t angle) {
    const WholeDegreeTurn turn = TurnOfDegrees(angle);
    sine_ = turn.sine;
    cosine_ = turn.cosine;
}

void PointTurn::Apply(float cx, float cy, float& x, float& y) const {
    TurnBy(sine_, cosine_, cx, cy, x, y);
}

// Corners are written one after another, so an error at a later corner leaves the earlier ones
// already turned.
int16_t RotateCorners(int16_t angle, float cx, float cy, CornerQuad& q) {
    const PointTurn turn(angle);
    turn.Apply(cx, cy, q.X1, q.Y1);
    turn.Apply(cx, cy, q.X2, q.Y2);
    turn.Apply(cx, cy, q.X3, q.Y3);
    turn.Apply(cx, cy, q.X4, q.Y4);
    return 0;
}

int16_t RotatePolyPointArray(float angle, float cx, float cy, VbArray<PolylinePoint>& points) {
    try {
        const double a = angle * kDegreesToRadians;
        const double s = std::sin(a);
        const double c = std::cos(a);
        for (int32_t i = 1; i <= points.UBound(); ++i) {
            PolylinePoint& p = points(i);
            // Both old coordinates are saved before p is written. The centre is added, not
            // subtracted first: at angle 0 with centre (10, 20), the point (3, 4) moves to (13,
            // 24).
            const double x = p.X;
            const double y = p.Y;
            p.X = vb::CSng(x * c - y * s + cx);
            p.Y = vb::CSng(y * c + x * s + cy);
        }
        return 0;
    } catch (const VbError&) {
        return 1;
    }
}

int32_t RotatePolylineVertices(std::string_view lineId, float angle, float cx, float cy) {
    try {
        int32_t last = 0;
        const double a = angle * kDegreesToRadians;
        for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i) {
            PolylinePoint& p = PolylinePoints(i);
            if (p.lineID != lineId) continue;
            // A point that fails keeps its place; the others still turn.
            ResumeNextStep([&] { Turn(a, cx, cy, p.X, p.Y); });
            // Noted outside the guarded step, so a matching point whose turn failed still counts
            // here.
            last = i;
        }
        return last;
    } catch (const VbError&) {
        return -1;
    }
}

// The null vector gives length 0 with the angle 999999. PolarToVector still turns that back into
// (0, 0), since the length multiplies both parts.
void VectorToPolar(float dx, float dy, float& length, float& angle) {
    length = vb::CSng(Hypot(dx, dy));
    angle = VectorAngle(dy, dx);
}

void PolarToVector(float length, float angle, float& dx, float& dy) {
    dx = vb::CSng(length * std::cos(static_cast<double>(angle)));
    dy = vb::CSng(length * std::sin(static_cast<double>(angle)));
}

// Pitch is applied before turn, because it tips the beam within the fixture's own frame and turn
// then swings the result in plan. With pan, tilt and turn 0, a throw of 10 and a pitch of a
// quarter turn, d goes from 10 to about 0 and b to about 10, a level beam along +X.
void FocusPointFromPanTilt(float pan, float tilt, float x, float y, float z, float turn,
                           float pitch, float throwDistance, float& outX, float& outY,
                           float& outZ) {
    // Splits the throw into b along the fixture's own axis, c across it and d downward. Tilt sets
    // b, and pan shares the remainder a between c and d.
    const float a = vb::CSng(throwDistance * std::cos(static_cast<double>(tilt)));
    float b = vb::CSng(throwDistance * std::sin(static_cast<double>(tilt)));
    float c = vb::CSng(a * std::sin(static_cast<double>(pan)));
    float d = vb::CSng(a * std::cos(static_cast<double>(pan)));
    float length = 0;
    float direction = 0;
    VectorToPolar(b, d, length, direction);
    PolarToVector(length, direction - pitch, b, d);
    VectorToPolar(b, c, length, direction);
    PolarToVector(length, direction + turn, b, c);
    outX = vb::CSng(static_cast<double>(x) + b);
    outY = vb::CSng(static_cast<double>(y) + c);
    // d is measured downward, so it is subtracted from the height.
    outZ = vb::CSng(static_cast<double>(z) - d);
}

void ResetRotateScratch() {
    RotateScratch() = RotateScratchState{};
}
