#pragma once
// The shared beam parameter block and the drawing primitives of the beam routines: the fixture
// point, aim point and half angle of the beam handled last, the extent of the footprint traced
// last, one guarded line, and a line clipped to a picture's visible world rectangle.
//
// There is one block: a beam routine loads it and traces, nothing clears it afterwards, so it
// always describes the beam handled last. Routines that use it run to their end one at a time.
#include <cstdint>

class Surface;

// The point the beam comes from and the point its axis is aimed at (world units, in the plane
// the caller traces in), and half of the beam's full cone angle (degrees).
extern float& BeamFixtureX;
extern float& BeamFixtureY;
extern float& BeamFocusX;
extern float& BeamFocusY;
extern float& BeamHalfAngle;
// Smallest and largest first coordinate of the footprint points of the last trace.
extern float& BeamEllipseMinX;
extern float& BeamEllipseMaxX;
// Scratch heights of the fixture and of its focus point.
extern float& BeamFixtureHeight;
extern float& BeamFocusHeight;

// Loads the block: fixture point, aim point, half angle (degrees).
void SetBeamParameters(float fixtureX, float fixtureY, float focusX, float focusY, float halfAngle);
// The first-coordinate extent of the footprint traced last.
void GetBeamEllipseXRange(float& minX, float& maxX);

// One straight line in the target's pen. An end x beyond 30000 is pulled back to 30000 along
// the line, so that the line keeps its slope (a vertical line far out is drawn as it is); the
// start is never touched. Errors of the target reach the caller.
void DrawSegment(Surface& target, float x1, float y1, float x2, float y2);

// The rectangle a line is clipped to, with the line's slope and intercept.
struct ClipRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float slope = 0, intercept = 0;
};
// 1 when left <= x <= right and top <= y <= bottom (the edges count as inside), else 0.
int16_t PointInRect(float x, float y, const ClipRect& rect);
// Moves (x, y) onto the rectangle's border along the line, testing the left, right, top and
// bottom borders in turn on the point left by the step before; returns 1 once `nth` crossings
// inside the border's range have been found, else 0 (the point keeps its last coordinates).
int16_t ClipPointToRect(float& x, float& y, const ClipRect& rect, int16_t nth);
// The part of the line inside the picture's visible world rectangle (edges included, whichever
// way the picture's scale runs), drawn in the picture's pen; a line whose both ends lie outside
// but which crosses the picture is drawn across it, one that misses it is not drawn.
void DrawClippedLine(Surface& picture, float x1, float y1, float x2, float y2);

// The values above, each with its start value; the names above refer into the running one.
struct BeamParametersState {
    float BeamFixtureX = 0.0f;
    float BeamFixtureY = 0.0f;
    float BeamFocusX = 0.0f;
    float BeamFocusY = 0.0f;
    float BeamHalfAngle = 0.0f;
    float BeamEllipseMinX = 0.0f;
    float BeamEllipseMaxX = 0.0f;
    float BeamFixtureHeight = 0.0f;
    float BeamFocusHeight = 0.0f;

    bool operator==(const BeamParametersState&) const = default;
};
namespace area_state {
extern BeamParametersState beamParameters;
}
inline BeamParametersState& BeamParameters() {
    return area_state::beamParameters;
}

// Start-up values of the block (all 0).
void ResetBeamParameters();
