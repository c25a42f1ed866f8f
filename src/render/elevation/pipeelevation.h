#pragma once
// Lighting positions in the cross-section and front views, at their trim heights: a pipe as one
// thick segment, a truss as its chords and lacing (or a triangle seen end-on), a ladder as a
// line with a small circle at its top, a boom as a line. A plan point (x, y) at height h is
// drawn at (-y, -h) in the cross section and (-x, -h) in the front view.
#include <cstdint>

class Surface;

// Draws lighting position `index` in view -1 (cross section) or 0 (front) in the picture's
// fore colour. Each step that fails is skipped; leaves a solid pen of width 1.
void DrawPipeElevation(int32_t index, int16_t view, Surface& picture);
