#include "render/elevation/beamellipse.h"

#include <cmath>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "render/elevation/beamgeometry.h"
#include "render/geometry.h"
#include "render/printtransform.h"

namespace {

using angles::kHalfPi;
using angles::kPi;
constexpr float kHalfPiSingle = 1.5707964f;
// A footprint line is drawn only while both its ends lie nearer the origin than this.
constexpr float kFarPoint = 10000;

// The cone of the loaded beam, in the frame the rays are traced in.
struct Cone {
    float fx = 0, fy = 0;      // apex in plan
    float height = 0;          // apex above the cut plane
    float drop = 0;            // apex above the aim point, never 0
    float tilt = 0;            // axis from straight down, radians
    float below = 0;           // axis below the horizontal, radians
    float slant = 0;           // apex to aim point
    float sinA = 0, cosA = 0;  // plan direction of the axis
    float radius = 0;          // beam radius at the aim point
};

Cone LoadCone(float fixtureHeight, float focusHeight) {
    Cone c;
    c.fx = BeamFixtureX, c.fy = BeamFixtureY;
    c.height = fixtureHeight;
    const float dx = BeamFocusX - BeamFixtureX, dy = BeamFocusY - BeamFixtureY;
    const auto h = static_cast<float>(Hypot(dx, dy));
    float d = fixtureHeight - focusHeight;
    if (std::fabs(dx) < 0.01f && std::fabs(dy) < 0.01f && std::fabs(d) < 0.01f) d = 1;
    ClampSmall(d);
    c.drop = d;
    c.tilt = VectorAngle(h, d);
    c.below = static_cast<float>(kHalfPi - c.tilt);
    c.slant = static_cast<float>(Hypot(h, d));
    const float a = VectorAngle(dy, dx);
    c.sinA = static_cast<float>(std::sin(a));
    c.cosA = static_cast<float>(std::cos(a));
    c.radius = static_cast<float>(c.slant * std::tan(BeamHalfAngle / 180.0 * kPi));
    return c;
}

// The extents of one trace and the pen that joins its points.
struct Trace {
    Surface& target;
    bool drawing;
    float& maxY;
    float& minY;
    bool penDown = false;
    float lastX = 0, lastY = 0;

    void Reset() {
        minY = 1000000, maxY = -1000000;
        BeamEllipseMinX = 1000000, BeamEllipseMaxX = -1000000;
        penDown = false;
    }

    // The ray g degrees round the cone: where it meets the plane, if it goes down.
    void Ray(const Cone& c, float g) {
        const double angle = g / 180.0 * kPi;
        const auto p = static_cast<float>(c.radius * std::sin(angle));
        const auto q = static_cast<float>(c.radius * std::cos(angle));
        float u = c.tilt - VectorAngle(p, c.slant);
        // A ray that misses the plane lifts the pen: the two ends of an open footprint are not
        // joined across the gap.
        if (!(u > -kHalfPiSingle && u < kHalfPiSingle)) {
            penDown = false;
            return;
        }
        ClampSmall(u);
        auto w = static_cast<float>(c.drop + p * std::cos(c.below));
        ClampSmall(w);
        const auto l = static_cast<float>(static_cast<double>(q) / w * c.height);
        const auto k = static_cast<float>(c.height * std::tan(u));
        const auto x = static_cast<float>(static_cast<double>(k) * c.cosA + c.fx +
                                          static_cast<double>(l) * c.sinA);
        const auto y = static_cast<float>(static_cast<double>(k) * c.sinA + c.fy -
                                          static_cast<double>(l) * c.cosA);
        if (x < BeamEllipseMinX) BeamEllipseMinX = x;
        if (x > BeamEllipseMaxX) BeamEllipseMaxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
        if (!drawing) {
            penDown = false;
            return;
        }
        if (penDown && std::fabs(x) < kFarPoint && std::fabs(y) < kFarPoint &&
            std::fabs(lastX) < kFarPoint && std::fabs(lastY) < kFarPoint)
            ResumeNextStep([&] {
                if (IsPrintTarget(target))
                    DrawPrinterLine(target, x, y, lastX, lastY);
                else
                    DrawSegment(target, x, y, lastX, lastY);
            });
        lastX = x, lastY = y;
        penDown = true;
    }

    // Rays from `start` to 360 degrees, one every `step`; when the steps do not reach 360
    // exactly, the ray at 360 (the first ray again) closes the curve.
    void Sweep(const Cone& c, float start, int16_t step) {
        if (step < 1) return;
        float g = start;
        float last = start;
        for (; g <= 360; g += static_cast<float>(step)) {
            Ray(c, g);
            last = g;
        }
        if (last < 360 && start <= 0) Ray(c, 360);
    }
};

// A trace of the loaded beam: the extents and the pen reset. A trace reads the beam parameter
// block and nothing of the design, and changes nothing but the block's extents.
Trace StartTrace(Surface& target, int16_t mode, float& maxY, float& minY) {
    Trace trace{target, mode == -1, maxY, minY};
    trace.Reset();
    return trace;
}

}  // namespace

void DrawBeamEllipse(Surface& target, int16_t mode, float fixtureHeight, float focusHeight,
                     float& maxY, float& minY, int16_t stepDegrees) {
    Trace trace = StartTrace(target, mode, maxY, minY);
    trace.Sweep(LoadCone(fixtureHeight, focusHeight), 0, stepDegrees);
}

void DrawBeamEllipseCalc(Surface& target, int16_t mode, float fixtureHeight, float focusHeight,
                         float& maxY, float& minY, int16_t stepDegrees) {
    if (mode == -1) {
        DrawBeamEllipse(target, mode, fixtureHeight, focusHeight, maxY, minY, stepDegrees);
        return;
    }
    Trace trace = StartTrace(target, mode, maxY, minY);
    const Cone cone = LoadCone(fixtureHeight, focusHeight);
    trace.Sweep(cone, 0, 8);
    // The two rays that reach the plane almost at the horizon, one on each side of the axis.
    float start = 0;
    for (const double edge : {89.999, -89.999}) {
        const double tau = edge / 180.0 * kPi;
        const double ratio = cone.slant * std::tan(cone.tilt - tau) / cone.radius;
        const double square = 1 - ratio * ratio;
        // A cone that holds no such ray repeats the ray of the start before.
        if (square >= 0 && std::isfinite(ratio))
            start = static_cast<float>(
                VectorAngle(static_cast<float>(ratio), static_cast<float>(std::sqrt(square))) /
                kPi * 180);
        trace.Sweep(cone, start, 360);
    }
}
