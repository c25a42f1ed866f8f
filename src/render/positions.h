#pragma once
// Lighting positions on a picture: pipes, trusses, ladders, booms and pre-rigged pipes and
// trusses, straight or curved, with their name label, trim height and load weight.
#include <cstdint>

class Surface;
struct LightingPosition;
struct PlanReach;

// Draws a lighting position in world units with the picture's fore colour, which the caller
// set. Mode 0 draws it with its label in FONTPIPE at FONTPIPESIZE; modes 1 and 2 draw the
// geometry alone for previews (the caller chose the pen mode): mode 2 at the caller's `angle`,
// and a boom's pole stands at (x, y) in both, turning about it in mode 1, where it is dotted
// and has no base marker. In modes 0 and 1 `angle` is first set to the position's Orientation;
// in mode 0 it ends holding the angle the label was printed at. `index` names the position in
// LightingPositions for its load weight. A Type outside 1 to 6 draws nothing; the record is
// never changed; a step the picture refuses is left out.
void DrawPipe(Surface& picture, const LightingPosition& position, int32_t index, int16_t mode,
              float x, float y, int16_t& angle);

// Where DrawPipe in mode 0 would draw `position` on the screen picture: its figure at its pen
// and its label, as `reach`. Unless `laidOut`, the label is bounded by the longest text its
// stored values can give, two of the font's pixel heights across for each byte, and nothing on
// the picture changes; laid out, the label is built and measured in the font it is printed in,
// which the picture is left in (see LeavePositionPens). False when the reach cannot be told
// (on paper, a boom showing its heights, a kind that draws nothing, a number not finite, a
// label bounded that shows its load): the position is then to be drawn.
bool PositionPlanReach(Surface& picture, const LightingPosition& position, int32_t index,
                       bool laidOut, PlanReach& reach);

// Leaves the picture's fill, pens and font as DrawPipe in mode 0 leaves them after drawing
// `position` (the fore colour aside), drawing nothing.
void LeavePositionPens(Surface& picture, const LightingPosition& position);

// The arc of the circle about (centreX, centreY) from startAngle to endAngle (degrees, 0 at the
// top, growing clockwise on the screen) in 2-degree chords, the whole figure turned by `angle`
// about the pivot. Equal angles draw the full circle. On the printer's page the arc goes through
// APIDrawCurvedPipe in one-degree chords, its pen the printout's width of the picture's
// DrawWidth code.
void DrawCurvedPipeArc(Surface& picture, float pivotX, float pivotY, float centreX, float centreY,
                       int16_t angle, float radius, float startAngle, float endAngle);
