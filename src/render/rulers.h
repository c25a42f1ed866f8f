#pragma once
// Rulers: scale bars on a drawing, a tick every foot (every 20 centimetres in a metric design),
// a long tick and the distance at every fifth, in the shapes "Line" (Style 0), "T-Square" (1)
// and "Cross" (2). Lines and numbers come out in the picture's ForeColor, which the caller sets.
#include <cstdint>

class Surface;
struct Ruler;

// Draws ruler `index` of Rulers on the plan picture (error 9 outside the table).
void DrawRuler(Surface& plan, int32_t index);
// Draws a ruler record on any picture (the ruler window's preview of its working copy).
// Nothing is drawn while UnitsPerFoot is 0 or less (only a damaged design holds one), nor for
// a negative Style; a half draws at most 10,000 ticks.
void PreviewRuler(Surface& picture, const Ruler& ruler);
