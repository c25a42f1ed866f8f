#pragma once
// Library symbols on the pictures of other windows: the fixture library editor's symbol boxes,
// the photometrics calculator and the fixture data sheet.
#include <cstdint>

class Surface;

// Fits symbol `symbolIndex` into the picture (a square world window twice its larger extent,
// centred on it, widened about that centre when its texts reach further) and draws every primitive
// slot in use in the colour of the instruments' default layer, then its shown text slots in
// TextColor at 54 x FontSize / ScaleWidth points, centred on their points. The caller clears the
// picture first. Returns true when a step failed (an index outside the library fails every step).
bool DrawFixtureSymbolPreview(Surface& picture, int32_t symbolIndex);

// Draws the line, rectangle, circle, ellipse and arc primitives of symbol `symbolIndex` in the
// picture's own world window and colours: symbol inches / UnitsPerFoot x scale (feet at scale
// 1) from the insertion point (x, y), turned by `angle` about it. Polylines and texts are not
// drawn; rectangles are never filled. Returns true when a step failed.
bool DrawSymbolOnPicture(Surface& picture, int32_t symbolIndex, int16_t angle, float x, float y,
                         float scale);

// The symbol preview of the symbol viewer and the attribute windows: library symbol
// `symbolIndex` in the picture's ForeColor and FillColor, rectangles, circles and ellipses
// filled by their fill pattern, only the simplified elements while ShowSimplifiedSymbols is -1.
// keepScale 0 first fits the picture's world window to the symbol (with showTexts -1 to its
// texts too); showTexts -1 also prints the text slots in TextColor, centred and never turned. An
// index outside the library draws nothing. Nothing in the design changes.
void DrawSymbolPreview(Surface& picture, int16_t keepScale, int32_t symbolIndex, int16_t showTexts);
