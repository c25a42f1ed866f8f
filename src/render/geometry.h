#pragma once
// The small geometric routines the whole program shares: turning points,
// box corners and polyline vertices about a centre, vector <-> length and
// direction, and the focus point of a moving fixture from pan and tilt.
//
// World Y grows downward on the screen, so a positive angle turns a point
// clockwise as seen there. Degrees become radians by 0.01745329252 (this
// literal); sine and cosine are taken in double precision and every stored
// coordinate is rounded to Single.
#include <cstdint>
#include <string_view>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// Four corners X1, Y1 .. X4, Y4 of a box, label or text frame.
struct CornerQuad {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    bool operator==(const CornerQuad&) const = default;
};

// The one shared scratch point of RotateGlobalPoint: write In, call, read Out.
extern float& RotateInX;
extern float& RotateInY;
extern float& RotateOutX;
extern float& RotateOutY;

inline constexpr double kDegreesToRadians = 0.01745329252;

// A value whose magnitude is below 0.0001 becomes +0.0001 (so that it can
// divide); others stay.
void ClampSmall(float& value);
// The square root of a^2 + b^2.
double Hypot(float a, float b);
// Radians of the vector (dx, dy) from +X toward +Y, -pi..pi; 999999 for the
// null vector.
float VectorAngle(float dy, float dx);

// Turns (x, y) about (cx, cy) by whole degrees, in place. Returns 0.
int16_t RotatePoint(int16_t angle, float cx, float cy, float& x, float& y);
// RotatePoint's turn by whole degrees, its sine and cosine worked out once for the many points
// of a figure: each point turns exactly as RotatePoint turns it.
class PointTurn {
  public:
    explicit PointTurn(int16_t angle);
    // Turns (x, y) about (cx, cy), in place (an out-of-range result raises error 6).
    void Apply(float cx, float cy, float& x, float& y) const;

  private:
    double sine_;
    double cosine_;
};
// The same by a fractional angle. Returns 0, or 1 when an error was caught.
int16_t RotatePointBySingleAngle(float angle, float cx, float cy, float& x, float& y);
// Turns (RotateInX, RotateInY) into (RotateOutX, RotateOutY).
void RotateGlobalPoint(int16_t angle, float cx, float cy);
// Turns the four corners in place, 1 to 4. Returns 0.
int16_t RotateCorners(int16_t angle, float cx, float cy, CornerQuad& corners);
// Turns every element 1..upper bound about (0, 0) of its own coordinates and
// moves it by (cx, cy). Returns 0, or 1 when an error was caught (points
// already written keep their new values).
int16_t RotatePolyPointArray(float angle, float cx, float cy, VbArray<PolylinePoint>& points);
// Turns every point of PolylinePoints whose lineID equals the id exactly,
// in use or not. Returns the index of the last point turned, 0 when none has
// the id, -1 when an error was caught.
int32_t RotatePolylineVertices(std::string_view lineId, float angle, float cx, float cy);

// length = Hypot(dx, dy); angle = VectorAngle(dy, dx).
void VectorToPolar(float dx, float dy, float& length, float& angle);
// dx = length cos(angle), dy = length sin(angle).
void PolarToVector(float length, float angle, float& dx, float& dy);
// The point at the throw along the beam of a fixture at (x, y, z) whose turn
// in plan and mounting pitch are given, aimed by pan and tilt (radians);
// with pan and tilt 0 the beam points straight down.
void FocusPointFromPanTilt(float pan, float tilt, float x, float y, float z, float turn,
                           float pitch, float throwDistance, float& outX, float& outY, float& outZ);

// The values above, each with its start value; the names above refer into the running one.
struct RotateScratchState {
    float RotateInX = 0;
    float RotateInY = 0;
    float RotateOutX = 0;
    float RotateOutY = 0;

    bool operator==(const RotateScratchState&) const = default;
};
namespace area_state {
extern RotateScratchState rotateScratch;
}
inline RotateScratchState& RotateScratch() {
    return area_state::rotateScratch;
}

// Start-up values of the shared scratch point.
void ResetRotateScratch();
