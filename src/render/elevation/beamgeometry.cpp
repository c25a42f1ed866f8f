/*
 * Holds the storage behind the shared beam values and the line helpers that put a beam on a
 * surface. A caller loads the points and half angle first; a trace then leaves its extent in the
 * same block, where it stays until the next trace. The line helpers don't touch the block: they
 * work from their arguments and the surface's scale.
 */
#include "render/elevation/beamgeometry.h"

#include <algorithm>

#include "base/segmentclip.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"

namespace area_state {
BeamParametersState beamParameters;
}

// Bound once to the fields of the one block, so a write through a name and a write through
// BeamParameters() change the same float.
float& BeamFixtureX = area_state::beamParameters.BeamFixtureX;
float& BeamFixtureY = area_state::beamParameters.BeamFixtureY;
float& BeamFocusX = area_state::beamParameters.BeamFocusX;
float& BeamFocusY = area_state::beamParameters.BeamFocusY;
float& BeamHalfAngle = area_state::beamParameters.BeamHalfAngle;
float& BeamEllipseMinX = area_state::beamParameters.BeamEllipseMinX;
float& BeamEllipseMaxX = area_state::beamParameters.BeamEllipseMaxX;
float& BeamFixtureHeight = area_state::beamParameters.BeamFixtureHeight;
float& BeamFocusHeight = area_state::beamParameters.BeamFocusHeight;

// Leaves both heights and the last extent as they were. The arguments arrive by value, so a caller
// may pass BeamHalfAngle itself to keep the present angle.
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
    // The far end is pulled back along the line itself, so the line keeps its slope; a
    // vertical line far out has no slope to follow and is drawn as it is.
    if (x2 > kFar && x2 != x1) {
        // A line from (0, 0) to (60000, 30000) has slope 0.5 and is drawn to (30000, 15000).
        const double slope = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
        y2 = static_cast<float>(y1 + slope * (kFar - static_cast<double>(x1)));
        x2 = kFar;
    }
    target.Line(x1, y1, x2, y2);
}

int16_t PointInRect(float x, float y, const ClipRect& rect) {
    if (x < rect.left || x > rect.right || y < rect.top || y > rect.bottom) return 0;
    return 1;
}

// The caller fills in slope and intercept beforehand. With borders at 0 and 10 both ways, slope 1,
// intercept -2 and nth 1, the point (-5, -7) first moves to (0, -2), outside the left border's
// range, then to (2, 0) on the top border, which counts.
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
    // The visible window, whichever way its scale runs.
    const double left = std::min(picture.ScaleLeft(), picture.ScaleLeft() + picture.ScaleWidth());
    const double right = std::max(picture.ScaleLeft(), picture.ScaleLeft() + picture.ScaleWidth());
    const double top = std::min(picture.ScaleTop(), picture.ScaleTop() + picture.ScaleHeight());
    const double bottom = std::max(picture.ScaleTop(), picture.ScaleTop() + picture.ScaleHeight());
    double ax = x1, ay = y1, bx = x2, by = y2;
    // The clip moves the four doubles in place, so the line drawn below is the shortened one.
    if (!ClipSegmentToRect(ax, ay, bx, by, left, top, right, bottom)) return;
    picture.Line(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                 static_cast<float>(by));
}

void ResetBeamParameters() {
    // Assigns into the existing block instead of replacing it, which keeps the references above
    // valid.
    BeamParameters() = BeamParametersState{};
}
