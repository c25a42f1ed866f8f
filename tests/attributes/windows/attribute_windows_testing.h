#pragma once
// What the attribute window tests share: the drawing and layer names the windows' lists show,
// and the lines of the symbols their previews draw.
#include <string>

#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"

// Names the 20 drawing sheets "Drawing 1".. and the 250 user layers "Layer 1"...
inline void NameDrawingsAndLayers() {
    DrawingSheets.ReDim(0, 20);
    for (int d = 1; d <= 20; ++d) DrawingSheets(d).Name = "Drawing " + std::to_string(d);
    Layers.ReDim(0, 250);
    for (int k = 1; k <= 250; ++k) Layers(k).Name = "Layer " + std::to_string(k);
}

// Makes element `slot` of the symbol a line one unit thick from {x1, y1} to {x2, y2}.
inline SymbolPrimitive& PutSymbolLine(SymbolDefinition& symbol, int slot, const float (&ends)[4]) {
    SymbolPrimitive& p = symbol.Lines(slot);
    p.Flag = -1;
    p.Type = kSymbolLine;
    p.StartX = ends[0];
    p.StartY = ends[1];
    p.EndX = ends[2];
    p.EndY = ends[3];
    p.Thickness = 1;
    return p;
}
