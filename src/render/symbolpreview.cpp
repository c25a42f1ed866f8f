#include "render/symbolpreview.h"

#include <algorithm>
#include <cmath>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/deviceprims.h"
#include "render/linepoints.h"

namespace {

constexpr int32_t kPolyFilledSolid = 100;
constexpr int32_t kPolyOpen = 200;
constexpr int32_t kPolyClosedOutline = 17;
constexpr float kTextScaleBase = 0.3f * 90.0f;

template <class F>
void Step(F&& step) {
    try {
        step();
    } catch (const VbError&) {
        // the step is left out and drawing goes on
    }
}

void FitToSymbol(Surface& pic, const SymbolDefinition& sym) {
    const float w = std::fabs(sym.MaxX - sym.MinX);
    const float h = std::fabs(sym.MaxY - sym.MinY);
    if (w == 0 && h == 0) return;  // a window of no size is refused: the window stays whole
    Step([&] { pic.SetScaleHeight(h < w ? 2 * w : 2 * h); });
    Step([&] { pic.SetScaleWidth(pic.ScaleHeight()); });
    Step([&] { pic.SetScaleLeft(sym.MinX + w / 2 - pic.ScaleWidth() / 2); });
    Step([&] { pic.SetScaleTop(sym.MinY + h / 2 - pic.ScaleHeight() / 2); });
}

void DrawPolyline(Surface& pic, const SymbolPrimitive& slot) {
    // A preview only reads the vertices: the table is left exactly as it is.
    const VbArray<PolylinePoint> vertices = GetSymbolPolyPointsAsIs(slot.lineID);
    VbArray<GdiPoint> points(0, vertices.UBound());
    for (int32_t j = 1; j <= vertices.UBound(); ++j)
        points(j) = pic.WorldToDevice(vertices(j).X, vertices(j).Y);
    int32_t code = slot.Closed != 0 ? kPolyFilledSolid : kPolyOpen;
    if (CurrentDrawing == 0) code = kPolyClosedOutline;
    DrawAPIPolyline(pic.hDC(), points, slot.Thickness, pic.ForeColor(), slot.LineStyle, code,
                    InstrumentFillColor);
}

void DrawElement(Surface& pic, const SymbolPrimitive& slot) {
    switch (slot.Type) {
        case 0:
        case kSymbolLine:
            pic.Line(slot.StartX, slot.StartY, slot.EndX, slot.EndY);
            break;
        case kSymbolRectangle:
            pic.Line(slot.StartX, slot.StartY, slot.EndX, slot.EndY, {}, LineBox::B);
            break;
        case kSymbolCircle:
            pic.Circle(slot.StartX, slot.StartY, slot.Radius);
            break;
        case kSymbolEllipse:
            pic.Circle(slot.StartX, slot.StartY, slot.Radius, {}, {}, {}, slot.Aspect);
            break;
        case kSymbolArc:
            pic.Circle(slot.CenterX, slot.CenterY, slot.Radius, {}, slot.AngleStart, slot.AngleEnd);
            break;
        case kSymbolPolyline:
            DrawPolyline(pic, slot);
            break;
        default:
            break;
    }
}

float ElementFontSize() {
    const float zoom =
        DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).ZoomScale : 0.0f;
    return FONTLINESIZE * zoom / 2;
}

void PrintTexts(Surface& pic, const SymbolDefinition& sym, float textScale) {
    pic.SetForeColor(TextColor);
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& t = sym.Texts(k);
        if (t.Flag != 0) continue;
        const float size = 2 * textScale * t.FontSize;
        Step([&] { pic.SetFontSize(size); });
        Step([&] { pic.SetFontName(t.FontStyle); });
        Step([&] { pic.SetFontSize(size); });
        pic.SetFontBold(t.FontBold != 0);
        pic.SetFontItalic(t.FontItalic != 0);
        pic.SetFontUnderline(t.FontUnderline != 0);
        Step([&] {
            pic.SetCurrentX(t.X - pic.TextWidth(t.String) / 2);
            pic.SetCurrentY(t.Y - pic.TextHeight(t.String) / 2);
            pic.Print(t.String);
        });
    }
}

}  // namespace

void DrawSymbolPreview(Surface& picture, int16_t keepScale, int32_t symbolIndex,
                       int16_t showTexts) {
    if (!SymbolLibrary.InRange(symbolIndex)) return;
    const SymbolDefinition& sym = SymbolLibrary(symbolIndex);
    if (keepScale == 0) FitToSymbol(picture, sym);
    const float textScale = picture.ScaleWidth() != 0 ? kTextScaleBase / picture.ScaleWidth() : 0;
    const bool simplifiedOnly = DisplayPreferences(1).ShowSimplifiedSymbols == -1;
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& slot = sym.Lines(k);
        if (slot.Flag == 0) continue;
        if (simplifiedOnly && slot.Simplified != 1) continue;
        Step([&] { picture.SetDrawWidth(slot.Thickness); });
        Step([&] { picture.SetFillStyle(slot.FillPat); });
        Step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
        Step([&] { picture.SetDrawStyle(slot.LineStyle); });
        const float size = ElementFontSize();
        Step([&] { picture.SetFontSize(size); });
        Step([&] { picture.SetFontName(FONTLINE); });
        Step([&] { picture.SetFontSize(size); });
        Step([&] { DrawElement(picture, slot); });
    }
    if (showTexts == -1) PrintTexts(picture, sym, textScale);
}
