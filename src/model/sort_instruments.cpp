#include "model/sort_instruments.h"

// Filled in by the area of plot data sorting; until then the instruments
// keep the order they have.
void InstrumentSort() {}
