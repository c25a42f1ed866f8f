/*
 * Draws one distro or one grip item at a time: it settles the symbol number, draws the symbol,
 * then prints the label around its own centre. Both routines share one label helper, which sets
 * the surface's font and leaves it set. DrawDistro also sets CurrentDistro before it draws.
 */
#include "render/equipment.h"

#include <string>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/printtransform.h"
#include "render/symbols.h"
#include "render/worldunits.h"

namespace {

// The label in the font of text slot 10 of the symbol, centred on (x, y).
void DrawItemLabel(Surface& plan, const std::string& text, int32_t symbol, float x, float y) {
    const SymbolTextSlot& slot = SymbolLibrary(symbol).Texts(10);
    float size = slot.FontSize;
    PointsToSurfaceFontSize(plan, size);
    // A font the picture refuses (a symbol without a font) leaves the picture's own.
    ResumeNextStep([&] { plan.SetFontSize(size); });
    ResumeNextStep([&] { plan.SetFontName(slot.FontStyle); });
    // Set again now that the name is in, so a size refused under the previous font gets a second
    // try under the new one.
    ResumeNextStep([&] { plan.SetFontSize(size); });
    plan.SetFontBold(slot.FontBold != 0);
    plan.SetFontItalic(slot.FontItalic != 0);
    plan.SetFontUnderline(slot.FontUnderline != 0);
    plan.SetFontStrikethru(false);
    // Measured only after the font is complete, since width and height depend on it. A text 40
    // wide centred on x = 100 starts at 80.
    const float w = plan.TextWidth(text);
    const float h = plan.TextHeight(text);
    plan.SetCurrentX(x - w / 2);
    plan.SetCurrentY(y - h / 2);
    plan.Print(text);
}

// The first match wins when names repeat. The result 0 means either symbol 0 itself or no match,
// so callers cannot tell the two apart.
int32_t SymbolNamed(const std::string& name) {
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
        if (SymbolLibrary(i).Name == name) return i;
    return 0;
}

}  // namespace

void DrawDistro(Surface& plan, int32_t index) {
    const Distro& d = Distros(index);
    int32_t row = 0;
    for (int32_t i = 1; DistroTypes.IsCreated() && i <= DistroTypes.UBound(); ++i) {
        if (DistroTypes(i).Type == d.Type) {
            row = i;
            break;
        }
    }
    // Leaves before CurrentDistro is touched, so a distro of unknown type does not become the
    // current one.
    if (row == 0) return;
    const int32_t symbol = SymbolNamed(DistroTypes(row).Graphic);
    CurrentDistro = index;
    // On paper a distro stands on a white box of its symbol's extent.
    if (IsPrintTarget(plan))
        ResumeNextStep([&] { PrintWhiteBackingBox(plan, symbol, d.X, d.Y, d.Orientation); });
    DrawSymbol(plan, symbol, 0, d.X, d.Y, 0, d.Orientation, 0);
    DrawItemLabel(plan, vb::Trim(d.Label), symbol, d.X + d.LabelX, d.Y + d.LabelY);
}

void DrawGrip(Surface& plan, int32_t index) {
    if (!GripItems.InRange(index)) return;
    const GripItem& g = GripItems(index);
    int32_t symbol = 0;
    // If the lookup fails, symbol keeps its 0, and both the drawing and the label font use symbol
    // 0.
    ResumeNextStep([&] { symbol = GripSymbolIndex(index); });
    ResumeNextStep([&] { DrawSymbol(plan, symbol, 0, g.X, g.Y, -index, 0, 0); });
    const std::string text = vb::Trim(g.Label);
    if (text.empty()) return;
    ResumeNextStep([&] { DrawItemLabel(plan, text, symbol, g.X + g.LabelX, g.Y + g.LabelY); });
}
