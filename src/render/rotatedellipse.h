#pragma once
// An ellipse turned by whole degrees, drawn as a chain of lines.
#include <cstdint>

class Surface;

// Draws an ellipse about (cx, cy) in the picture's fore colour as lines through points every
// 3 degrees, closed back to its first point. At aspect 1 or more the vertical radius is
// `radius` and the horizontal radius / aspect; below 1 the horizontal radius is `radius` and
// the vertical radius x aspect. Every point is turned about the centre by `angle` (clockwise on
// the screen). A step the picture refuses is left out and drawing goes on.
void DrawRotatedEllipse(Surface& picture, float cx, float cy, float radius, float aspect,
                        int16_t angle);
