/*
 * Draws the symbol editor's grid and origin marker on a given picture and counts the elements a
 * drawing would put into a symbol. The two drawing routines set the pen state they need
 * themselves, so they can be called in either order. The count draws nothing: it reads the shared
 * placement, library and line tables and accepts tables not created yet.
 */
#include "render/redraw/builderhelpers.h"

#include <algorithm>
#include <cmath>

#include "base/resumenext.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"

void DrawBuilderGrid(Surface& picture, float originX, float originY, float& spacing,
                     uint32_t colour) {
    // Must come before the divisions and loops below: a step of 0 would never advance them.
    if (spacing <= 0) spacing = 12;
    picture.SetDrawWidth(1);
    picture.SetForeColor(colour);
    picture.SetDrawMode(Surface::vbCopyPen);
    picture.SetDrawStyle(Surface::vbDot);
    // A picture's scale may run backwards, so the edges are sorted first: left 100 with width -200
    // gives x1 = -100 and x2 = 100.
    const float x1 = std::min(picture.ScaleLeft(), picture.ScaleLeft() + picture.ScaleWidth());
    const float x2 = std::max(picture.ScaleLeft(), picture.ScaleLeft() + picture.ScaleWidth());
    const float y1 = std::min(picture.ScaleTop(), picture.ScaleTop() + picture.ScaleHeight());
    const float y2 = std::max(picture.ScaleTop(), picture.ScaleTop() + picture.ScaleHeight());
    // at most a few thousand lines, whatever the zoom
    if ((x2 - x1) / spacing > 2000 || (y2 - y1) / spacing > 2000) return;
    // Starts on the grid line at or just before the left edge, keeping the lines in step with the
    // origin. With originX 5, spacing 12 and x1 = -20, floor(-25 / 12) is -3, so the first line is
    // at -31.
    for (float x = originX + std::floor((x1 - originX) / spacing) * spacing; x <= x2; x += spacing)
        picture.Line(x, y1, x, y2);
    for (float y = originY + std::floor((y1 - originY) / spacing) * spacing; y <= y2; y += spacing)
        picture.Line(x1, y, x2, y);
    picture.SetDrawStyle(Surface::vbSolid);
}

void DrawOriginMarker(Surface& picture, float x, float y, float width, float height,
                      uint32_t colour) {
    // The settings share one step, so a failure skips the settings after it, yet each stroke below
    // is still tried.
    ResumeNextStep([&] {
        picture.SetCurrentX(x);
        picture.SetCurrentY(y);
        picture.SetForeColor(colour);
        picture.SetDrawStyle(Surface::vbSolid);
        picture.SetDrawWidth(1);
        picture.SetFillStyle(Surface::vbFSTransparent);
    });
    ResumeNextStep([&] { picture.Line(x - width / 2, y, x + width / 2, y); });
    ResumeNextStep([&] { picture.Line(x, y - height / 2, x, y + height / 2); });
    ResumeNextStep([&] { picture.Circle(x, y, width / 4); });
}

int32_t CountDrawingElements(int16_t drawing, int32_t group) {
    int32_t symbolCount = 0;
    if (SymbolPlacements.IsCreated() && SymbolLibrary.IsCreated()) {
        for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
            const SymbolPlacement& placed = SymbolPlacements(i);
            if (placed.Flag != 0 || placed.Page != drawing ||
                placed.Purpose == kSymbolTemplatePurpose || (group >= 0 && placed.Group != group))
                continue;
            const int32_t type = SymbolLibrary.InRange(placed.Type) ? placed.Type : 0;
            if (!SymbolLibrary.InRange(type)) continue;
            // The cap is applied at each addition: with 300 slots, 290 plus a symbol using 25
            // gives 300, and further symbols leave it there.
            symbolCount = std::min<int32_t>(kSymbolPrimitiveSlots,
                                            symbolCount + UsedSymbolLineCount(SymbolLibrary(type)));
        }
    }
    int32_t lineCount = 0;
    if (LineItems.IsCreated()) {
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            const LineItem& line = LineItems(i);
            if (line.Flag == 0 && line.Page == drawing && (group < 0 || line.Group == group))
                ++lineCount;
        }
    }
    return symbolCount + lineCount;
}
