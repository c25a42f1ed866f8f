#include "render/elevation/beamgeometry.h"

#include "platform/surface/surface.h"
#include "render/geometry.h"

float BeamFixtureX = 0, BeamFixtureY = 0;
float BeamFocusX = 0, BeamFocusY = 0;
float BeamHalfAngle = 0;
float BeamEllipseMinX = 0, BeamEllipseMaxX = 0;
float BeamFixtureHeight = 0, BeamFocusHeight = 0;

void SetBeamParameters(float fixtureX, float fixtureY, float focusX, float focusY,
                       float halfAngle) {
    BeamFixtureX = fixtureX;
    BeamFixtureY = fixtureY;
    BeamFocusX = focusX;
    BeamFocusY = focusY;
    BeamHalfAngle = halfAngle;
}

void GetBeamEllipseXRange(float& minX, float& maxX) {
    minX = BeamEllipseMinX;
    maxX = BeamEllipseMaxX;
}

void DrawSegment(Surface& target, float x1, float y1, float x2, float y2) {
    constexpr float kFar = 30000;
    if (x2 > kFar) {
        y2 = static_cast<float>(y1 + (static_cast<double>(y2) - y1) /
                                         (static_cast<double>(x2) - x1) * kFar);
        x2 = kFar;
    }
    target.Line(x1, y1, x2, y2);
}

int16_t PointInRect(float x, float y, const ClipRect& rect) {
    if (x < rect.left || x > rect.right || y < rect.top || y > rect.bottom) return 0;
    return 1;
}

int16_t ClipPointToRect(float& x, float& y, const ClipRect& r, int16_t nth) {
    int16_t hits = 0;
    const auto inRangeY = [&] { return r.top <= y && y <= r.bottom; };
    const auto inRangeX = [&] { return r.left <= x && x <= r.right; };
    if (x < r.left) {
        x = r.left;
        y = r.left * r.slope + r.intercept;
        if (inRangeY()) {
            hits = 1;
            if (nth <= 1) return 1;
        }
    }
    if (x > r.right) {
        x = r.right;
        y = r.right * r.slope + r.intercept;
        if (inRangeY() && ++hits >= nth) return 1;
    }
    if (y < r.top) {
        y = r.top;
        x = (r.top - r.intercept) / r.slope;
        if (inRangeX() && ++hits >= nth) return 1;
    }
    if (y > r.bottom) {
        y = r.bottom;
        x = (r.bottom - r.intercept) / r.slope;
        if (inRangeX() && ++hits >= nth) return 1;
    }
    return 0;
}

void DrawClippedLine(Surface& picture, float x1, float y1, float x2, float y2) {
    ClipRect rect;
    rect.left = picture.ScaleLeft();
    rect.top = picture.ScaleTop();
    rect.right = picture.ScaleLeft() + picture.ScaleWidth();
    rect.bottom = picture.ScaleTop() + picture.ScaleHeight();
    float dx = x2 - x1;
    ClampSmall(dx);
    rect.slope = (y2 - y1) / dx;
    ClampSmall(rect.slope);
    rect.intercept = y1 - rect.slope * x1;
    const int16_t in1 = PointInRect(x1, y1, rect), in2 = PointInRect(x2, y2, rect);
    bool draw = true;
    if (in1 == 1 && in2 == 0) {
        draw = ClipPointToRect(x2, y2, rect, 1) == 1;
    } else if (in1 == 0 && in2 == 1) {
        draw = ClipPointToRect(x1, y1, rect, 1) == 1;
    } else if (in1 == 0 && in2 == 0) {
        const bool oneSide =
            (x1 < rect.left && x2 < rect.left) || (x1 > rect.right && x2 > rect.right) ||
            (y1 < rect.top && y2 < rect.top) || (y1 > rect.bottom && y2 > rect.bottom);
        const int16_t first = ClipPointToRect(x1, y1, rect, 1);
        const int16_t second = ClipPointToRect(x2, y2, rect, 2);
        draw = first == 1 && second == 1 && !oneSide;
    }
    if (draw) picture.Line(x1, y1, x2, y2);
}

void ResetBeamParameters() {
    BeamFixtureX = BeamFixtureY = BeamFocusX = BeamFocusY = BeamHalfAngle = 0;
    BeamEllipseMinX = BeamEllipseMaxX = 0;
    BeamFixtureHeight = BeamFocusHeight = 0;
}
