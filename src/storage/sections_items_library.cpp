// The last sections of the design file: the design's own equipment library
// and the graphic symbols saved with it.
#include "storage/plotsections.h"

void PlotFileIO_EmbeddedLibrary(const KeyPass&, int16_t) {}
