#pragma once
// What the plan shows of the current drawing's paper while no plot renderer
// is registered: the background around the sheet, the grid, the sheet
// outline, the ruler origin and the title block, each as the design's display
// switches say.
#include <cstdint>

class Surface;

void DrawSheetOnly(Surface& plan);

// Whether the design asks for the automatic backup.
bool AutoSaveOn();
