#pragma once
// Drawn slots of a test symbol: each shown, one pixel thick and plainly filled.
#include <cstdint>

#include "model/symbols_definition.h"

namespace symtest {

// Slot `k` of `s` made a shown primitive of `type`, one pixel thick with the plain fill.
inline SymbolPrimitive& DrawnPrimitive(SymbolDefinition& s, int k, int16_t type) {
    SymbolPrimitive& p = s.Lines(k);
    p.Flag = -1;
    p.Type = type;
    p.Thickness = 1;
    p.FillPat = 1;
    return p;
}

// The same, from (x1, y1) to (x2, y2).
inline SymbolPrimitive& DrawnPrimitive(SymbolDefinition& s, int k, int16_t type, float x1, float y1,
                                       float x2, float y2) {
    SymbolPrimitive& p = DrawnPrimitive(s, k, type);
    p.StartX = x1;
    p.StartY = y1;
    p.EndX = x2;
    p.EndY = y2;
    return p;
}

}  // namespace symtest
