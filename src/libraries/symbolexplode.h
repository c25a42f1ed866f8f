#pragma once
// Laying a graphic symbol out as ordinary drawing items: one line item (with
// its polyline points) for each shown element, and on a drawing (not the
// symbol editor's workspace) one text item for each shown attribute text.
#include <array>
#include <cstdint>
#include <string>

struct SymbolDefinition;

// Accessory display switches 1..48 (element [n - 1] for part n): -1 shows the part.
using AccessoryShowFlags = std::array<int16_t, 48>;

// Appends the items of `symbol` to drawing `drawing` at (x, y), turned by
// `angle` degrees about the symbol's origin: element slots 1..300 in use
// (a free slot is passed over) whose accessory condition is 0, above 48 or
// shown by `showParts`. Lines, circle centres and arcs turn; rectangles and
// ellipses take the angle as their own; polyline points and texts keep
// their places. On drawing 0 each element's accessory condition goes into
// its line's Purpose and no texts are made; on a drawing, texts go on
// `textLayer`. Nothing is drawn. Returns "", or, when an item it would make
// has a place or size beyond the drawing (the next open of the design would
// leave it out), the sentence that says so, with nothing added. A table
// that cannot take another item raises its VbError, with nothing added.
std::string ExplodeGraphicSymbol(int16_t drawing, int32_t textLayer, const SymbolDefinition& symbol,
                                 const AccessoryShowFlags& showParts, float x, float y,
                                 int16_t angle);

// Multiplies the symbol's element geometry (slots from 1 up to the first free one: line and
// rectangle ends, circle and ellipse centre and radius, arc centre and radius, a polyline's
// ends) and its text positions by `factor`. The extents, heights, aspect, arc angles, pen
// widths and font sizes stay. A polyline's vertices live in the shared point table and are left
// as they are, so that a working copy never changes a library symbol's points. Returns true
// when a value could not be multiplied (it kept its old value).
bool RescaleGraphicSymbol(SymbolDefinition& symbol, float factor);
