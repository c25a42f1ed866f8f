/*
 * Hands a library symbol to DrawGraphicSymbolPreview with a set of rules for each use: one fits
 * the window to the symbol, the other keeps the window and places the symbol at a point.
 */
#include "render/symbolpictures.h"

#include "model/currentstate.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/symbolpreview.h"

bool DrawFixtureSymbolPreview(Surface& picture, int32_t symbolIndex) {
    if (!SymbolLibrary.InRange(symbolIndex)) return true;
    const uint32_t colour = Layers.InRange(DefaultLayerInst) ? Layers(DefaultLayerInst).Color : 0;
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
    // With keepColours the colours set above stay in force and the colour argument 0 is ignored.
    SymbolPreviewRules rules;
    rules.everySlot = true;
    rules.keepColours = true;
    rules.toolkitFigures = true;
    rules.centredTexts = true;
    return DrawGraphicSymbolPreview(picture, SymbolLibrary(symbolIndex), AllAccessoryFlags(-1), 0,
                                    true, 1, 0, 1, rules);
}

bool DrawSymbolOnPicture(Surface& picture, int32_t symbolIndex, int16_t angle, float x, float y,
                         float scale) {
    // UnitsPerFoot becomes the divisor of each length, so 0 is refused here. At 12 and scale 1, 6
    // inches draw as 0.5.
    if (!SymbolLibrary.InRange(symbolIndex) || UnitsPerFoot == 0) return true;
    SymbolPreviewRules rules;
    rules.originX = x;
    rules.originY = y;
    rules.unitDivisor = UnitsPerFoot;
    rules.unitScale = scale;
    rules.everySlot = true;
    rules.keepColours = true;
    rules.polylines = false;
    return DrawGraphicSymbolPreview(picture, SymbolLibrary(symbolIndex), AllAccessoryFlags(-1),
                                    angle, false, 0, 0, 1, rules);
}
