#pragma once
// Deleting many plot items at once: everything on the current drawing, on
// the current layer of the current drawing, or in one selection group.
//
// Deleted items keep their slots (Flag -1). The tables are visited in the
// order rulers, lighting positions, instruments, circuits (1 to
// CircuitCount, never past the table), distros, lines, text items, placed
// symbols, cables, grip items. What is deleted leaves nothing pointing at
// it: an instrument that stays live on a deleted lighting position is
// unhung (no holder, no position name), and the vertices of a deleted line
// go out of use unless a live line still carries its lineID. The views are
// redrawn whole at the end. In viewer mode nothing is deleted.
#include <cstdint>

// Everything on the current drawing, whatever its layer's state; in the
// graphic symbol editor (CurrentDrawing 0) the symbol workspace, template
// included. The shown views are redrawn.
void DeleteCurrentDrawingItems();
// Everything on the current drawing and the current layer.
void DeleteCurrentLayerItems();
// Asks "Are you sure you want to DELETE the selected group of items?" (Yes,
// No). No redraws the group in its own colours and deletes nothing. Yes
// deletes the group's members on the current drawing, except those on a
// frozen layer (or a layer outside the table) and the symbol editor's
// template, then redraws the shown views (in the symbol editor its plan).
void DeleteSelectedGroup(int32_t group);
