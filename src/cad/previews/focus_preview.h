#pragma once
// The focus tool's drag of a unit's focus point: the rubber line from the anchor and the beam's
// footprint aimed at the pointer.
#include <cstdint>

class Surface;

// One pointer move (x, y) while unit `index`'s focus point is dragged, by ToolStep: 3 becomes 2
// and draws nothing; 2 draws the dotted line from the anchor (AnchorX/Y) to the pointer and the
// footprint aimed at it, and sets -1; -1 draws the last line and footprint again (which takes
// them away) and then the new ones. The pointer is kept in LastPointX/Y. Errors reach the
// caller before anything is drawn.
void DragFocus(Surface& plan, float x, float y, int32_t index);
