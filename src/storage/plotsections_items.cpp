// Sections of the design file that carry placed items: instruments and their
// DMX accessory patches, placed symbols, lighting positions and their types,
// circuits and distros, lines, texts, rulers, grip items, cables, and the
// design's embedded equipment library and symbols.
#include "storage/plotsections.h"

void PlotFileIO_Instruments(const KeyPass&) {}
void PlotFileIO_DmxAccessories(int32_t, const std::string&, std::string_view, const KeyPass&) {}
void PlotFileIO_Graphics(const KeyPass&) {}
void PlotFileIO_LightingPositions(const KeyPass&) {}
void PlotFileIO_PositionTypes(const KeyPass&) {}
void PlotFileIO_Circuits(const KeyPass&) {}
void PlotFileIO_Distros(const KeyPass&) {}
void PlotFileIO_Lines(const KeyPass&) {}
void PlotFileIO_Texts(const KeyPass&) {}
void PlotFileIO_Rulers(const KeyPass&) {}
void PlotFileIO_Grip(const KeyPass&) {}
void PlotFileIO_Cables(const KeyPass&) {}
void PlotFileIO_EmbeddedLibrary(const KeyPass&, int16_t) {}
