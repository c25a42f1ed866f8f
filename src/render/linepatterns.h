#pragma once
// The patterns of line items: curtain and cyclorama waves, a staircase per segment, arrowheads,
// and a straight step item as a chain of step boxes (plan) or a divided box (section, front).
// Everything is drawn with the picture's current pen, in world units.
#include <cstdint>

class Surface;
struct LineItem;

// Line types of a line item (Attr).
enum : int16_t {
    kLineTypePlain = 0,
    kLineTypeCurtain = 1,
    kLineTypeCyclorama = 2,
    kLineTypeStep = 3
};
// Views of the step drawings.
enum : int16_t { kViewPlan = 0, kViewSection = 1, kViewFront = 2 };

// World units of one step's run.
inline constexpr float kStepRun = 11.0f;

// One straight segment in the pattern of line type 1 (a curtain wave, amplitude 3, wavelength 10),
// 2 (a cyclorama wave, amplitude 2, wavelength 20) or 3 (a staircase of whole steps of about 11
// across, ending on the far point). A wave is sampled every world unit from the first point up
// to one unit short of the second; a segment under 2 long draws nothing. A staircase whose
// horizontal extent holds no whole step (under 5.5) draws nothing. Other types draw nothing.
void DrawLineTypeSegment(Surface& picture, int16_t lineType, float x1, float y1, float x2,
                         float y2);

// Open triangular heads, 8 long with barbs 12 degrees off the line, pointing out of the start
// (arrow 1), the end (2) or both ends (3); nothing for other values or a line of no length.
// The heads are drawn solid whatever the pen style; the style is put back afterwards.
void DrawArrowHeads(Surface& picture, int16_t arrow, float x1, float y1, float x2, float y2);

// A step item in a view: plan (a line as a chain of step boxes), section or front (a line or
// rectangle as a box divided at each step, the front view with its red, green and blue marker
// circles). An item too short for one step draws no steps: nothing in the plan, the undivided
// box in the elevations. A step the picture refuses is left out.
void DrawStepsAlongLine(Surface& picture, int16_t view, const LineItem& item);
