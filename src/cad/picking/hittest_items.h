#pragma once
// Finding the placed item under the pointer on the plan view.
//
// The point is the pointer's world position in plot units. Only live items
// (Flag 0) of the current drawing on a displayed layer are candidates. The
// result is the item's index in its table, 0 when nothing is hit. Where
// items overlap, the cycling tests go on from where their last scan stopped,
// so successive clicks on one spot return the overlapping items in table
// order, then the first again. An item found on a frozen layer raises the
// question whether to unfreeze the layer; only Yes lets the hit stand.
// An item whose layer or symbol index lies outside its table is skipped.
#include <cstdint>

#include "cad/picking/pickstate.h"

// HitCycleStart: where the next scan of each cycling hit test begins (pickstate.h).
extern HitCycleStarts& HitCycleStart;

// Circuit symbols 1 to CircuitCount, first hit in table order (no cycling):
// a square of side (FindWidth + 0.05) x UnitsPerFoot around the circuit's
// point, edges excluded. 0 at once when the table no longer reaches
// CircuitCount.
int32_t HitTestCircuit(float x, float y);
// Placed graphic symbols: the library symbol's extent, scaled, widened by
// FindWidth on every side and turned with the placement; edges included.
// The symbol editor's template is never found. Sets CurrentSymbolPlacement
// to 0 first while a drawing is current.
int32_t HitTestSymbol(float x, float y);
// Distros: the extent of their type's graphic symbol, turned with them,
// edges excluded; a distro whose type is not in DistroTypes is never found.
// CurrentLibrarySymbol holds the symbol of the last item examined.
int32_t HitTestDistro(float x, float y);
// Grip items, as distros, with the symbol of their equipment row.
int32_t HitTestGrip(float x, float y);

// -1 when the point lies on the arc of the circle (cx, cy, radius) from
// bearing `startAngle` to `endAngle` (degrees 0 to 360, clockwise from up;
// an arc whose start exceeds its end passes 360), within the pick band of
// FindWidth x UnitsPerFoot x 2 / the current drawing's ZoomScale; else 0.
int16_t PointNearArc(float x, float y, float cx, float cy, float radius, float startAngle,
                     float endAngle);

// The question raised when a picked item lies on a frozen layer: "Layer
// '<name>' is set to Frozen" and whether to unfreeze it, Yes and No. Yes
// clears the layer's frozen flag and gives true; No gives false. A layer
// that is not frozen gives true without asking; a layer outside the table
// gives false, and so does a frozen layer in viewer mode, without asking.
bool AllowPickOnLayer(int32_t layer);
