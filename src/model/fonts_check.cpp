#include "model/fonts_check.h"

// Filled in by the area of plot data sorting; until then the drawing keeps
// its font names.
int16_t CheckDrawingFonts() {
    return 0;
}
