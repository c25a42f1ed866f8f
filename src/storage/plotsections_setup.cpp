// Header, preference, drawing set-up, component, patch-table and cue
// sections of the design file.
#include "storage/plotsections.h"

bool PlotFileIO_Header(const KeyPass&, int16_t) { return true; }
void PlotFileIO_Preferences(const KeyPass&, int16_t) {}
void PlotFileIO_ProjectTexts(const KeyPass&, int16_t) {}
void PlotFileIO_Fonts(const KeyPass&, int16_t) {}
void PlotFileIO_Groups(const KeyPass&, int16_t) {}
void PlotFileIO_Layers(const KeyPass&, int16_t) {}
void PlotFileIO_PageSizes(const KeyPass&, int16_t) {}
void PlotFileIO_SavedViews(const KeyPass&, int16_t) {}
void PlotFileIO_Components(const KeyPass&) {}
void PlotFileIO_Dimmers(const KeyPass&) {}
void PlotFileIO_Channels(const KeyPass&) {}
void PlotFileIO_Cues(const KeyPass&) {}
