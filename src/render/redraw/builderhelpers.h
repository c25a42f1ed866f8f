#pragma once
// Helpers of the graphic symbol editor's workspace: its grid, its origin marker and the count
// of drawing elements against the primitive slots of a graphic symbol.
#include <cstdint>

class Surface;

// Dotted lines every `spacing` units from (originX, originY) outward over the picture's world
// window, in `colour` (width 1, copy pen). A spacing of 0 or less becomes 12 in the caller's
// variable.
void DrawBuilderGrid(Surface& picture, float originX, float originY, float& spacing,
                     uint32_t colour);

// A cross `width` by `height` centred on (x, y) and a circle of radius width / 4 around it.
// A failing step is skipped.
void DrawOriginMarker(Surface& picture, float x, float y, float width, float height,
                      uint32_t colour);

// The element slots a symbol made from the drawing would hold: over the live placed symbols of
// the drawing other than the template placement (of `group` unless it is negative), the run of
// used slots of each one's library symbol (entry 0 for a symbol index beyond the library), that
// part capped at 300; plus one for each live line item of the drawing (and group), not capped.
int32_t CountDrawingElements(int16_t drawing, int32_t group);
