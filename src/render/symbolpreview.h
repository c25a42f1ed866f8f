#pragma once
// A graphic symbol of the library drawn into a dialog picture at preview scale, in the
// symbol's own coordinates: no placement, turn or plan view.
#include <cstdint>

class Surface;

// Draws library symbol `symbolIndex` into `picture`. keepScale 0 first fits the picture's world
// window to the symbol: a square twice the larger side of its bounding box, centred on the box
// (a box of no size leaves the window as it was); any other value keeps the window. Every used
// element slot is drawn in the picture's ForeColor, rectangles, circles and ellipses filled by
// their fill pattern in its FillColor; with ShowSimplifiedSymbols -1 only the elements marked
// simplified. Closed polylines are filled with InstrumentFillColor, open ones drawn open; while
// a graphic symbol is edited (CurrentDrawing 0) every polyline is drawn as a closed outline.
// showTexts -1 also prints the used text slots in TextColor, each centred on its point at
// 2 x (0.3 x 90 / ScaleWidth) x its font size, never turned. The caller clears the picture
// and sets its colours first. A step the picture refuses is left out; an index outside the
// library draws nothing. Nothing in the design changes.
void DrawSymbolPreview(Surface& picture, int16_t keepScale, int32_t symbolIndex, int16_t showTexts);
