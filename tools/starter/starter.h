#pragma once
// The starter content the program ships: the graphic symbol library, the
// equipment library and the design templates, built from the readable tables
// of this folder and written through the program's own file writers.
#include <string>
#include <vector>

#include "model/symbols_definition.h"

namespace starter {

// The symbols of instruments (ellipsoidals, fresnels, PCs, PARs, floods,
// cyc lights, strips, follow spots, moving lights, LED units).
void AddInstrumentSymbols(std::vector<SymbolDefinition>& out);
// The symbols of distribution, circuits, grip, scenery and furniture.
void AddStageSymbols(std::vector<SymbolDefinition>& out);

// Fills SymbolLibrary (the default symbol first, then every symbol above)
// with their polyline points in SymbolPolylinePoints.
void BuildSymbolLibrary();
// Fills FixtureTypes, Lamps, Gels, Gobos and the stock tables.
void BuildEquipmentLibrary();
// Fills Gels with the filter catalogue.
void BuildGelCatalogue();

// Writes the generic fixture pictures (one ".bmp" per kind of fixture and
// "electbox" for distros) into the folder; false when one failed.
bool WriteFixturePictures(const std::string& folder);
// Writes a picture of each distribution symbol the library's distribution stock draws (named
// after the symbol, which the distribution window looks up) and the "no_image" picture that
// stands for a missing one; false when one failed. The library must be built first.
bool WriteEquipmentPictures(const std::string& folder);
// Writes the picture of each gobo of the library (its PicFile, ".bmp") and "no_image" into the
// folder; false when one failed. The library must be built first.
bool WriteGoboPictures(const std::string& folder);
// The picture file name (without its extension) of the library's n-th gobo.
std::string GoboPictureName(int32_t n);

// The kinds of template written.
enum class TemplateKind { Default, Imperial, Metric };
// Puts the design tables in the state of a new design of that kind: one
// drawing on its sheet with a title block, the default layers and settings.
// The equipment library and symbols must be built first.
void BuildTemplateDesign(TemplateKind kind);

}  // namespace starter
