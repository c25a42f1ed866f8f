#pragma once
// Sorts and checks of the plot tables that the design file pass runs after
// a design is read or saved.
#include <cstdint>

// Sorts the instrument table into the standard order.
void InstrumentSort();
// After a design is read, replaces the font names of the drawing that are
// not installed. Returns 0.
int16_t CheckDrawingFonts();
