#pragma once
// How many changes the plot's tools have made to the design. The click dispatcher compares the
// count before and after the step of a tool that changes the design only when it finds an item
// or makes one (deleting, assigning, numbering, grouping, placing), so that a click that changed
// nothing leaves the design unmodified. Every record appended to a plot table counts
// (appendrecord.h); the one-click tools count their own changes.
#include <cstdint>

void NoteDesignEdit();
// Marks what the edit changed as changed: the design on a drawing, the symbol editor's workspace
// in the symbol editor (CurrentDrawing 0), so that closing asks to save it.
void MarkDesignChanged();
