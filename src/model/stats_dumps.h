#pragma once
// Table dumps for support: each lists one in-memory table as text, a header
// line and then one entry per record from 1 to the upper bound (deleted
// records included), each entry starting with NewLineText and the record's
// index. The text goes into InfoText; with show flag 0 the information
// window shows it, captioned with the name of the table.
#include <cstdint>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

void PrintInstrumentData(int16_t show);
void PrintInstrumentInventoryData(int16_t show);
void PrintGelInventoryData(int16_t show);
void PrintGoboInventoryData(int16_t show);
void PrintLampInventoryData(int16_t show);
void PrintTextData(int16_t show);
void PrintLightingPositionData(int16_t show);
// Line items; a polyline lists its points in use from PolylinePoints.
void PrintLineData(int16_t show);
// The given points, 1 to the upper bound.
void PrintPolyPointData(int16_t show, const VbArray<PolylinePoint>& points);
// The primitive slots in use of one symbol (a polyline with its points from
// SymbolPolylinePoints). On a failure it says so and dumps the current
// library symbol instead.
void PrintLineSymbolData(int16_t show, const SymbolDefinition& symbol);
// The slots of SymbolLibrary(CurrentLibrarySymbol) up to the first empty one.
void PrintCurrentSymbolData(int16_t show);
