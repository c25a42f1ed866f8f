// The current style while an edit tool runs, and the rows of the line, rectangle, circle,
// ellipse and arc tools; in the graphic symbol editor both show the next symbol element's.
#include "attributes/propertygrid_fill.h"
#include "attributes/propertygrid_rows.h"
#include "base/vbnumbers.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"

namespace {

// Style, width and fill: the same rows 1 to 3 in every layout here.
void LineStyleRows(PanelFill& fill) {
    fill.Text(1, [] { return Res(2003) + ": " + LineStyleText(NewLineStyle); });
    fill.Shade(1);
    fill.Text(2, [] { return Res(2004) + ": " + vb::CStr(static_cast<int32_t>(NewLineWidth)); });
    fill.Text(3, [] { return Res(2005) + ": " + FillStyleText(NewLineFill); });
    fill.Shade(3);
}

void PurposeRow(PanelFill& fill, int32_t row) {
    fill.Text(row,
              [] { return Res(4746) + " " + LinePurposeText(NewLinePurpose, NewMaskingType); });
}

}  // namespace

void FillStyleRows(PanelFill& fill) {
    using namespace style_rows;
    fill.Begin(Count);
    fill.LayerRow(style_rows::Layer);
    LineStyleRows(fill);
    PurposeRow(fill, Purpose);
    fill.Text(Height, [] { return Res(2634) + " " + UnitsText(DefaultLineHeight); });
    fill.Shade(Height);
    fill.Text(TrimHeight, [] { return Res(2152) + " " + UnitsText(DefaultLineTrim); });
    static_assert(Bold == Font + 1 && FontSize == Font + 4);
    TextFontRows(fill, Font);
    fill.ColourRow(Colour, StyleColor);
}

void FillSymbolStyleRows(PanelFill& fill) {
    using namespace symbol_style_rows;
    fill.Begin(Count);
    // A purpose outside the accessory table leaves the colour unset, the word still shown.
    bool known = false;
    uint32_t colour = 0;
    fill.Do([&] {
        colour = AccessoryKinds(NewSymbolLinePurpose).DisplayColor;
        known = true;
    });
    if (known) {
        fill.ColourRow(Colour, colour);
    } else {
        fill.Text(Colour, [] { return Res(626); });
    }
    LineStyleRows(fill);
    fill.Text(Purpose, [] { return Res(4746) + " " + AccessoryKinds(NewSymbolLinePurpose).Name; });
    fill.Text(SymbolLayer, [] { return "Symbol Layer: " + SymbolLayers(CurrentSymbolLayer).Name; });
    fill.Shade(SymbolLayer);
    fill.Text(Simplified, [] { return "Simplified: " + YesNo(SimplifiedViewMode); });
}

void FillLineRows(PanelFill& fill) {
    if (CurrentDrawing <= 0) {
        FillSymbolStyleRows(fill);
        return;
    }
    using namespace line_rows;
    fill.Begin(Count);
    fill.LayerRow(line_rows::Layer);
    LineStyleRows(fill);
    PurposeRow(fill, Purpose);
    fill.Text(Font, [] { return Res(4724) + " " + FONTLINE; });
    fill.Shade(Font);
    fill.Text(FontSize, [] { return Res(4726) + " " + PlainNumber(FONTLINESIZE); });
    fill.FontStyleRow(Bold, 4728, DefaultLineFontBold, PanelFill::FontFlag::Bold);
    fill.Shade(Bold);
    fill.FontStyleRow(Italic, 4732, DefaultLineFontItalic, PanelFill::FontFlag::Italic);
    fill.Text(Height, [] { return Res(2634) + " " + UnitsText(DefaultLineHeight); });
    fill.Shade(Height);
    fill.Text(TrimHeight, [] { return Res(2152) + " " + UnitsText(DefaultLineTrim); });
    fill.ColourRow(Colour, LineColor);
}
