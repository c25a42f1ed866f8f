#pragma once
// Current-state values shared by the windows.
#include <cstdint>

// The drawing shown in the drawing window; 0 while it edits graphic symbols.
extern int16_t CurrentDrawing;
// -1 while the design in the tables has unsaved changes, else 0.
extern int16_t DesignModified;

void ResetCurrentState();
