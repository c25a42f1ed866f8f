#pragma once
// What the right button can take back. There is no general undo: the placing and copying
// routines report every new item to PushEditStack, which keeps, per kind, only the item the
// running draw tool made last (the "Undo Draw" offer); the Delete tool keeps what it took out
// last itself (tool_delete.h). Nothing here changes a table.
#include <cstdint>

// Kinds of reported items, in the picked-kind numbering: 1 instrument, 2 lighting position,
// 3 distro, 5 text item, 6 placed symbol, 7 ruler, 16 cable.
// A new item is complete in its table. While a draw tool runs (editTool 0) it becomes the item
// that tool made last of its kind; items made by the edit tools (copies) and kinds outside the
// list are passed over.
void PushEditStack(int16_t editTool, int16_t drawTool, int16_t kind, int32_t item);
// The item of `kind` that the running draw tool made last; 0 when it made none.
int32_t LastDrawnItem(int16_t kind);
// A new run of a tool, or another design: nothing is offered any more.
void ForgetDrawnItems();
