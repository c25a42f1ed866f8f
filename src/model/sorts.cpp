#include "model/sorts.h"

// The sorts and font checks are filled in by the area of plot data sorting;
// until then the tables keep their order and their font names.
void InstrumentSort() {}

int16_t CheckDrawingFonts() {
    return 0;
}
