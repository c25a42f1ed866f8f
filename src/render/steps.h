#pragma once
// A rectangle line item of line type 3 ("Step") drawn as a flight of steps.
#include <cstdint>

class Surface;
struct LineItem;

// Views of DrawStepsInRect.
enum : int16_t { kStepsPlan = 0, kStepsSection = 1, kStepsFront = 2 };

// Draws the flight of a step rectangle in the plan (0), cross-section (1) or front (2) view; any
// other view draws nothing. The flight runs over the box from (X1, Y1) toward Y2, cut into the
// whole number of steps nearest to the run / 11 (halves to even), each step as deep as it rises;
// a run of 5.5 or less draws nothing. It is turned about the box centre by Orientation (in
// every view) and rises from TrimHgt in the elevation views, where plan (x, y) at height h is
// drawn at (-y, -h) in the section and (-x, -h) in the front. The plan shows the treads, the
// section the risers (and the sides at the far edge once turned), the front the risers and, for
// an Orientation strictly between 10 and 180 or 180 and 350, the sides that face it. Segments
// are drawn in the picture's current colour, width, style and mode.
void DrawStepsInRect(Surface& picture, int16_t view, const LineItem& item);
