#pragma once
// The library symbol most plan picture tests draw their units with.
#include <cstdint>

#include "model/symbols_definition.h"

// A library of one symbol (element 1), "Unit": a 12 by 10 box outline about its origin in
// slots 1 to 4, extents 6 either side and 8 up and down. The caller adds any further slots
// and sets its texts.
inline SymbolDefinition& BoxUnitSymbol(int16_t thickness, int16_t fillPattern) {
    SymbolLibrary.ReDim(0, 1);
    SymbolDefinition& s = SymbolLibrary(1);
    s.Name = "Unit";
    s.MinX = -6, s.MaxX = 6, s.MinY = -8, s.MaxY = 8;
    const float box[4][4] = {{-6, -4, 6, -4}, {6, -4, 6, 6}, {6, 6, -6, 6}, {-6, 6, -6, -4}};
    for (int k = 1; k <= 4; ++k) {
        SymbolPrimitive& p = s.Lines(k);
        p.Flag = -1, p.Type = kSymbolLine, p.Thickness = thickness, p.FillPat = fillPattern;
        p.StartX = box[k - 1][0], p.StartY = box[k - 1][1];
        p.EndX = box[k - 1][2], p.EndY = box[k - 1][3];
    }
    return s;
}
