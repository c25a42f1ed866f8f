#pragma once
// The check, after a design has been read, that every font the drawing uses
// is installed.
#include <cstdint>

// Replaces the font names of the drawing that are not installed. Always 0.
int16_t CheckDrawingFonts();
