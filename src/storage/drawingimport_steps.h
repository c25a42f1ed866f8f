#pragma once
// The reading steps of the drawing import (storage/drawingimport.h): each
// reads one kind of item of the open store file into a table of the run's
// own. Rows of every drawing are read; the merge picks the source drawing's.
// A row that must not be merged gets Flag -1: one on a layer outside 0 to
// 250, or, when hidden layers are excluded, on a layer the other design
// hides. Every row has Group 0. The steps show no message: a failing key is
// passed over and leaves its field as a missing key would, and a count that
// is damage of the file is noted (NoteFileDamage) for the import to report.
#include <array>
#include <cstdint>

#include "base/vbarray.h"
#include "model/fieldkeys.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_symbols.h"
#include "model/plot_texts.h"
#include "model/sheets_layers.h"

struct DrawingImportRun {
    // The pass over the other file, at that file's version.
    KeyPass pass;
    int32_t excludeHiddenLayers = 0;
    // Non-zero for each layer 0 to 250 the other design shows.
    std::array<int16_t, kUserLayerCount + 1> sourceLayerVisible{};

    // Each without rows until its step sizes it from the file's count.
    VbArray<SymbolPlacement> ImportedSymbolPlacements;
    VbArray<LightingPosition> ImportedLightingPositions;
    VbArray<LineItem> ImportedLineItems;
    VbArray<PolylinePoint> ImportedPolylinePoints;
    VbArray<TextItem> ImportedTextItems;
    VbArray<Ruler> ImportedRulers;

    // Flag -1 for a row whose layer is outside 0 to 250 or, when hidden
    // layers are excluded, hidden in the other design.
    void ApplyLayerFilter(int16_t layer, int16_t& flag) const;
};

void ReadImportedSymbolPlacements(DrawingImportRun& run);
void ReadImportedLightingPositions(DrawingImportRun& run);
void ReadImportedLineItems(DrawingImportRun& run);
void ReadImportedTextItems(DrawingImportRun& run);
void ReadImportedRulers(DrawingImportRun& run);
