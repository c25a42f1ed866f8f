#pragma once
// The rubber-band outline of a boom while the copy tool drags it.
#include <cstdint>

// Draws with the exclusive-or pen in MoveColor, dotted: at the first move after the pick
// (ToolStep 3) the leader between the boom's base and symbol points; at every later move
// (ToolStep -1) it takes the last figure away and draws the leader from the pointer, which
// carries the copy's symbol point, to the copy's base and the boom's outline there (the first
// of these moves has only the leader to take away). The ends of
// the leader on the screen are kept in AnchorX/AnchorY and LastPointX/LastPointY. Any other step
// only sets the dotted style. No record changes.
void DrawBoomCopyPreview(int32_t position, float x, float y);
// Takes the figure DrawBoomCopyPreview left on the screen away (the copy tool's cancel): the
// leader, and the outline once one was drawn. Only while ToolStep is -1; no record changes.
void EraseBoomCopyPreview(int32_t position);
