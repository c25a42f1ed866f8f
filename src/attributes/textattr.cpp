/*
 * Moves one text record into a window's plain values and writes the edited values back. Applying
 * compares the edited form with the one first shown, so most fields are stored only if the user
 * altered them. It first paints the old text over in the background colour, then updates the
 * record, then draws the result. Unreadable entries are gathered along the way and reported
 * together at the end, after the readable ones have been stored.
 */
#include "attributes/textattr.h"

#include <string>

#include "attributes/rigformtexts.h"
#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"

namespace {

int16_t Flag(int value) {
    return value != 0 ? int16_t{1} : int16_t{0};
}

}  // namespace

std::string WithoutLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// Exactly 360 and negative numbers pass unchanged, while 361 becomes "0". Text that is no number
// is returned as typed, so that the caller can report it.
std::string CheckedAngleText(const std::string& text) {
    if (text.empty()) return "0";
    double v = 0;
    if (ReadFieldNumber(text, v) && v > 360) return "0";
    return text;
}

TextAttrForm FillTextAttrForm(int32_t index) {
    TextAttrForm f;
    if (!TextItems.IsCreated() || !TextItems.InRange(index)) return f;
    const TextItem& t = TextItems(index);
    f.TextItemContents = t.TextString;
    // List entries count from 0 and pages from 1: page 3 selects entry 2. A page outside 1 to 20
    // leaves -1, no selection, which the write-back ignores.
    if (t.Page >= 1 && t.Page <= 20) f.TextPage = t.Page - 1;
    // Layers 0 and 1 both show entry 0; the record changes only if another entry is picked.
    if (t.Layer >= 0 && t.Layer <= 250) f.TextLayer = t.Layer == 0 ? 0 : t.Layer - 1;
    f.ColorBox = t.ObjectColor;
    f.TextAngle = vb::CStr(int32_t{t.Rotation});
    f.TextItemFontStyle = t.FontStyle;
    f.TextItemFontSize = vb::CStr(t.FontSize);
    f.TypeBold = t.FontBold != 0 ? 1 : 0;
    f.TypeItalic = t.FontItalic != 0 ? 1 : 0;
    f.TypeUnderline = t.FontUnderline != 0 ? 1 : 0;
    ShowPlaceFields(t.X, t.Y, f.PosX, f.PosY);
    return f;
}

void ApplyTextAttrForm(int32_t index, const TextAttrForm& shown, const TextAttrForm& f) {
    if (!TextItems.IsCreated() || !TextItems.InRange(index)) return;
    FieldTextFaults faults;
    TextItem& t = TextItems(index);
    ResumeNext step;
    // Must come before any field changes, because the erase has to draw the old wording, font and
    // position to cover them.
    if (t.Page == CurrentDrawing) {
        SetPlanPen(PlanBackColour());
        PlanDrawText(index);
    }
    if (f.TextItemContents != shown.TextItemContents)
        t.TextString = WithoutLineBreaks(f.TextItemContents);
    if (f.TextItemFontStyle != shown.TextItemFontStyle) t.FontStyle = f.TextItemFontStyle;
    if (f.TextItemFontSize != shown.TextItemFontSize)
        ReadFontSizeField(f.TextItemFontSize, faults, t.FontSize);
    if (f.TypeBold != shown.TypeBold) t.FontBold = Flag(f.TypeBold);
    if (f.TypeItalic != shown.TypeItalic) t.FontItalic = Flag(f.TypeItalic);
    if (f.TypeUnderline != shown.TypeUnderline) t.FontUnderline = Flag(f.TypeUnderline);
    // Kept so that the place fields can be read knowing whether the text has moved to another
    // page.
    const int16_t oldPage = t.Page;
    if (f.TextPage >= 0 && f.TextPage != shown.TextPage)
        t.Page = static_cast<int16_t>(f.TextPage + 1);
    if (f.TextLayer >= 0 && f.TextLayer != shown.TextLayer)
        t.Layer = static_cast<int16_t>(f.TextLayer + 1);
    t.ObjectColor = f.ColorBox;
    if (f.TextAngle != shown.TextAngle) {
        double a = 0;
        if (ReadFieldNumber(CheckedAngleText(f.TextAngle), a))
            step([&] { t.Rotation = vb::CheckInt16(vb::CLng(a)); });
        else
            faults.Add("Angle:", f.TextAngle);
    }
    ReadPlaceFields(t.Page, t.Page != oldPage, shown.PosX, shown.PosY, f.PosX, f.PosY, t.X, t.Y,
                    faults);

    // The range test precedes the lookup, so a layer number without an entry counts as not shown;
    // layer 0 needs no entry.
    const bool layerShown = t.Layer == 0 || (Layers.IsCreated() && Layers.InRange(t.Layer) &&
                                             Layers(t.Layer).Display != 0);
    if (t.Page == CurrentDrawing && layerShown) {
        const uint32_t colour =
            Layers.IsCreated() && Layers.InRange(t.Layer) ? Layers(t.Layer).Color : 0;
        SetPlanPen(colour);
        PlanDrawText(index);
    }
    faults.Report();
}
