#pragma once
// Small plan fixtures shared by the plan picture tests: new records on drawing 1 and the
// library symbol their units are drawn with.
#include <cstdint>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

// A new record at the end of a plot table, on drawing 1 and layer 1: its index, or the record.
template <class T>
int32_t NewPlanItemIndex(VbArray<T>& table) {
    const int32_t i = table.Grow();
    table(i).Page = 1;
    table(i).Layer = 1;
    return i;
}
template <class T>
T& NewPlanItem(VbArray<T>& table) {
    return table(NewPlanItemIndex(table));
}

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
