/*
 * Steps a parameter t round the ellipse, has each point worked out upright and then turned, and
 * joins it to the point before, so the surface only needs to draw straight lines.
 */
#include "render/rotatedellipse.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"

namespace {

// The point of the ellipse at parameter t, turned.
void EllipsePoint(float cx, float cy, float radius, float aspect, int16_t angle, float t, float& x,
                  float& y) {
    // `radius` is the longer half axis for any positive aspect: radius 10 gives half axes 5 across
    // and 10 down at aspect 2, and 10 across and 5 down at aspect 0.5.
    if (aspect >= 1) {
        x = cx + radius * std::cos(t) / aspect;
        y = cy - radius * std::sin(t);
    } else {
        x = cx + radius * std::cos(t);
        y = cy - radius * std::sin(t) * aspect;
    }
    RotatePoint(angle, cx, cy, x, y);
}

}  // namespace

void DrawRotatedEllipse(Surface& picture, float cx, float cy, float radius, float aspect,
                        int16_t angle) {
    const float step = static_cast<float>(3 * kDegreesToRadians);
    const float end = static_cast<float>(2 * M_PI);
    float startX = 0, startY = 0;
    EllipsePoint(cx, cy, radius, aspect, angle, 0, startX, startY);
    float lastX = startX, lastY = startY;
    for (float t = 0; t <= end; t += step) {
        float x = 0, y = 0;
        EllipsePoint(cx, cy, radius, aspect, angle, t, x, y);
        // a segment the picture refuses is left out
        ResumeNextStep([&] { picture.Line(lastX, lastY, x, y); });
        // Moves on even after a refused line, so a failure costs one segment and not the rest of
        // the curve.
        lastX = x;
        lastY = y;
    }
    // as above
    ResumeNextStep([&] { picture.Line(lastX, lastY, startX, startY); });
}
