#pragma once
// The one renderer of a graphic symbol on a picture of its own (attribute windows, the side
// panel, the symbol merge window, the fixture library editor, calculators, fixture data
// sheets): the symbol's primitives and text slots in its own coordinates, without the plan's
// owners, placements or view rules. DrawFixtureSymbolPreview and DrawSymbolOnPicture
// (symbolpictures.h) are entry points onto it with their own rules.
#include <array>
#include <cstdint>

#include "model/accessorykinds.h"

class Surface;
struct PolylinePoint;
struct SymbolDefinition;
template <class T>
class VbArray;

// Accessory kinds 1 to 48 (element 0 unused): -1 shows the primitives of that kind.
using AccessoryFlags = std::array<int16_t, kLastAccessoryKind + 1>;
AccessoryFlags AllAccessoryFlags(int16_t value);

// The symbol builder's view switches: 0 to 10 one per primitive Layer value (1 shows the layer),
// 11 the simplified view (1) or the detailed one.
using BuilderViewSwitches = std::array<int16_t, 12>;

// What the entry points draw differently. The defaults are the attribute windows' preview.
struct SymbolPreviewRules {
    // Insertion point on the picture; a symbol length L is drawn L / unitDivisor x unitScale.
    float originX = 0;
    float originY = 0;
    float unitDivisor = 1;
    float unitScale = 1;
    // Every slot in use is drawn, whatever its accessory kind or simplified mark.
    bool everySlot = false;
    // Primitives keep the colours the caller set (the colour argument is not used).
    bool keepColours = false;
    // The picture's own figures: a rectangle as a box filled by FillStyle, an ellipse and an
    // arc by the Circle method; nothing is turned.
    bool toolkitFigures = false;
    bool polylines = true;
    // Texts in TextColor at 54 x FontSize / ScaleWidth points, centred and never turned, in
    // place of the label colours, text scale and reading rules.
    bool centredTexts = false;
    // The symbol builder's canvas: polylines take their vertices from this working point list
    // and are drawn as plain lines with the slot's pen, never filled; a dotted background grid
    // of 6 / zoom in GridColor lies under the primitives; visibility follows `viewSwitches`.
    VbArray<PolylinePoint>* builderPoints = nullptr;
    const BuilderViewSwitches* viewSwitches = nullptr;
};

// Draws `symbol` on the picture; the caller clears it first. With `fit` the picture's world
// window becomes a square twice the symbol's larger extent / zoom, centred on the symbol (zoom
// 0 counts as 1), widened about that centre as far as the texts drawn need to show whole (not
// on the builder's canvas, whose points are edited at the fit). `angle` turns the symbol about its
// origin. `colour`: -1 each primitive in its own ObjectColor, 0 each in its accessory kind's
// DisplayColor, any other value every primitive in it. `textScale` multiplies the text slots' font
// sizes; 0 draws no text. Text slots with a non-zero Flag are skipped; an empty font name is set in
// Arial and a size of 0 at 8 points. Polylines are closed outlines while no drawing is current. The
// symbol is not changed. Returns true when a step failed (it was left out and drawing went on).
bool DrawGraphicSymbolPreview(Surface& picture, const SymbolDefinition& symbol,
                              const AccessoryFlags& accessoryFlags, int16_t angle, bool fit,
                              float textScale, int32_t colour, float zoom,
                              const SymbolPreviewRules& rules = {});

// The builder canvas's twin of DrawGraphicSymbolPreview: the same record, colours, pens,
// primitives and texts, with the polylines' vertices from `points`, the background grid and the
// builder's visibility rules (an accessory shown by its flag is drawn whatever its layer). A
// zoom of 0 becomes 1 in the caller's variable.
bool DrawBuilderSymbol(Surface& picture, const SymbolDefinition& symbol,
                       VbArray<PolylinePoint>& points, const AccessoryFlags& accessoryFlags,
                       int16_t angle, bool fit, float textScale, int32_t colour,
                       const BuilderViewSwitches& viewSwitches, float& zoom);
