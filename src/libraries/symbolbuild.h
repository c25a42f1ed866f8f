#pragma once
// Turning the drawn line items of a selection group into a graphic symbol, and the extents,
// origin and element count of a symbol. A symbol point list is indexed 0 to n: element 0 is
// empty and never read; the vertices of the symbol's polylines follow, each carrying the
// lineID of its polyline slot, with Flag 0 (in use) and coordinates relative to the symbol's
// origin.
#include <cstdint>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

// Builds `symbol` and `points` from the live line items of `group` on the current drawing.
// The caller clears Flag and Attr of every element slot first; fields this routine does not
// write keep the caller's values. On an ordinary drawing a group holding a placed symbol is
// refused with a message: false, the record untouched and the point list empty.
// `convertLayers` also copies each item's component layer and simplified-view flag.
bool MakeSymbolFromGroup(int32_t group, SymbolDefinition& symbol, VbArray<PolylinePoint>& points,
                         bool convertLayers);

// MinX, MinY, MaxX and MaxY of the symbol from its used element slots, with a quarter-unit
// margin on every side.
void ComputeSymbolExtents(SymbolDefinition& symbol, const VbArray<PolylinePoint>& points);

// The bounding box of an arc (angles in radians, y growing downward on the picture).
void ArcExtents(float angleStart, float angleEnd, float centerX, float centerY, float radius,
                float& minX, float& minY, float& maxX, float& maxY);

// Makes the point (dx, dy) of the symbol its new origin. `layoutTexts` lays the ten attribute
// texts out as a column over the symbol's height; otherwise they move with the elements.
void MoveSymbolOrigin(SymbolDefinition& symbol, VbArray<PolylinePoint>& points, float dx, float dy,
                      bool layoutTexts);

// The number of used element slots, from slot 1 to the first free one (at most 300).
int16_t CountSymbolElements(const SymbolDefinition& symbol);
