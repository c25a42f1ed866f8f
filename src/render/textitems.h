#pragma once
// Free text items on the plan, in their own font, size, style and angle.
#include <cstdint>

class Surface;

// Draws text item `index` of TextItems on the plan picture in the fore colour the caller set:
// the text turns by its Rotation about the point 0.8 text heights above (X, Y). A text of
// blanks draws nothing. An empty font name draws in the picture's current font and a size of 0
// at 10 points; neither is written into the item.
//
// A font the picture does not have is reported once per font and redraw (StartRedrawReports):
// "Error 380: Invalid Font Style <name>, replaced with font <substitute>" with OK and Cancel.
// OK writes the substitute into the item (and the design counts as changed), so the next redraw
// asks no more; Cancel keeps the item's font. Either way the text is drawn in the substitute.
// Any other failure of a step shows "Error setting Text property <step> for Text item number
// <index>  <text>", a line break and "Select OK to continue.": OK goes on with the next step,
// Cancel leaves the rest of this item undrawn. An index outside the table draws nothing.
void DrawTextItem(Surface& plan, int32_t index);
