#pragma once
// Plan geometry the views and the editing tools share.
#include <cstdint>

// Turns the point (x, y) in place about (cx, cy) by `angle` whole degrees,
// clockwise on the plan (y grows downwards): with a the angle in radians,
// x becomes cx + dx cos a - dy sin a and y becomes cy + dy cos a + dx sin a.
// Returns 0.
int16_t RotatePoint(int16_t angle, float cx, float cy, float& x, float& y);
