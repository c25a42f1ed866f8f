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

// The flight of a line item of line type 3 on the printer page `page`, whatever the item's kind:
// the treads of the rectangle spanned by (X1, Y1) and (X2, Y2), starting at X1 toward larger x
// and at Y1 toward Y2, turned by Orientation about the rectangle's centre, each of its four edges
// one device line in the page's fore colour, the item's pen style and the printed width of its
// Thickness (at least one dot). A run Y2 - Y1 of 5.5 or less, negative runs included, prints
// nothing.
void PrintSteps(Surface& page, const LineItem& item);
