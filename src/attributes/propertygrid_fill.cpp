#include "attributes/propertygrid_fill.h"

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/recordingsurface.h"
#include "platform/ui/userinterface.h"

// --- the error trap -------------------------------------------------------------------------

void PanelFill::Note(int32_t number) {
    errNumber_ = number;
    // Bad file names, paths and pictures pass silently; the image rows look at the number.
    if (number == 52 || number == 75 || number == 76 || number == 481) return;
    messageDue_ = true;
}

void PanelFill::Finish() {
    if (!messageDue_) return;
    messageDue_ = false;
    std::string text = "Error formating Default Attributes";
    ResumeNext step;
    step([&] { text = Res(1601); });
    MsgBox(text, vbOKOnly);
}

// --- row conventions ------------------------------------------------------------------------

void PanelFill::Begin(int32_t rows) {
    grid.Clear();
    grid.SetRows(rows);
}

void PanelFill::Align(int32_t row, int16_t alignment) {
    Do([&] { grid.Cell(row).Alignment = alignment; });
}

void PanelFill::Shade(int32_t row) {
    Do([&] { grid.Cell(row).BackColor = kPanelShadeColour; });
}

void PanelFill::LayerRow(int32_t row) {
    Text(row, [] { return Res(2875) + " " + Layers(CurrentLayer).Name; });
}

void PanelFill::FontStyleRow(int32_t row, int32_t onId, int16_t flag, FontFlag which) {
    Text(row, [&] { return Res(flag != 0 ? onId : onId + 2); });
    Do([&] {
        PropertyGridCell& cell = grid.Cell(row);
        const bool on = flag != 0;
        switch (which) {
            case FontFlag::Bold:
                cell.FontBold = on;
                break;
            case FontFlag::Italic:
                cell.FontItalic = on;
                break;
            case FontFlag::Underline:
                cell.FontUnderline = on;
                break;
        }
    });
}

namespace {

int32_t Luminance(uint32_t colour) {
    const uint32_t c = Surface::ResolveColour(colour);
    const int32_t r = static_cast<int32_t>(c & 0xFF);
    const int32_t g = static_cast<int32_t>((c >> 8) & 0xFF);
    const int32_t b = static_cast<int32_t>((c >> 16) & 0xFF);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

}  // namespace

uint32_t ContrastTextColour(uint32_t back) {
    return Luminance(back) < 140 ? 0xFFFFFFu : 1u;
}

void PanelFill::ColourRow(int32_t row, uint32_t colour, const char* suffix) {
    Do([&] {
        PropertyGridCell& cell = grid.Cell(row);
        cell.BackColor = colour;
        if (colour == 0xFFFFFF) {
            cell.ForeColor = 1;
        } else if (colour == 0) {
            // Black is written as colour 1: 0 would be the grid's own colour.
            cell.BackColor = 1;
            cell.ForeColor = 0xFFFFFF;
        } else {
            // The word stands in the plan's background colour, unless that colour would not
            // stand out on the cell.
            const int32_t apart = Luminance(grid.PlanBackColor) - Luminance(colour);
            cell.ForeColor =
                (apart > 90 || apart < -90) ? grid.PlanBackColor : ContrastTextColour(colour);
        }
        cell.Text = Res(626) + suffix;
    });
}

std::shared_ptr<Surface> PanelFill::StartPictureRow(int32_t row, bool shadedBackground) {
    Do([&] { grid.SetRowHeight(row, kPictureRowHeight); });
    std::shared_ptr<Surface> picture;
    if (grid.NewPicture) picture = grid.NewPicture(kPictureRowHeight, kPictureRowHeight);
    if (!picture)
        picture =
            std::make_shared<RecordingSurface>(kPictureRowHeight / 15, kPictureRowHeight / 15);
    if (shadedBackground) picture->SetBackColor(kPanelShadeColour);
    picture->Cls();
    Do([&] { picture->SetForeColor(Layers(CurrentLayer).Color); });
    return picture;
}

void PanelFill::PutPicture(int32_t row, const std::shared_ptr<Surface>& picture) {
    Do([&] {
        PropertyGridCell& cell = grid.Cell(row);
        cell.PictureAlignment = kCellCentreCentre;
        cell.Picture = picture;
    });
}

// --- texts and formats ----------------------------------------------------------------------

std::string Res(int32_t id) {
    return GetResourceText(id);
}

std::string YesNo(int16_t flag) {
    return flag != 0 ? "Yes" : "No";
}

std::string FeetText(float feet) {
    if (MeasureSystem == 2) return vb::Format(static_cast<double>(feet) * 0.3048, "##0.0#") + " m";
    return vb::Format(feet, "##0.0") + " ft";
}

std::string UnitsText(float units) {
    if (UnitsPerFoot == 0) throw VbError::DivisionByZero();
    return FeetText(units / static_cast<float>(UnitsPerFoot));
}

std::string PlainNumber(float value) {
    return vb::CStr(value);
}

void TextFontRows(PanelFill& fill, int32_t fontRow) {
    const int32_t bold = fontRow + 1, italic = fontRow + 2, underline = fontRow + 3,
                  size = fontRow + 4;
    fill.Text(fontRow, [] { return Res(4724) + " " + FONTTEXT; });
    fill.Shade(fontRow);
    fill.FontStyleRow(bold, 4728, TEXTBOLD, PanelFill::FontFlag::Bold);
    fill.FontStyleRow(italic, 4732, FONTTEXTITALIC, PanelFill::FontFlag::Italic);
    fill.Shade(italic);
    fill.FontStyleRow(underline, 4736, FONTTEXTUNDERLINE, PanelFill::FontFlag::Underline);
    fill.Text(size, [] { return Res(4726) + " " + PlainNumber(FONTTEXTSIZE); });
    fill.Shade(size);
}

namespace {

// The texts of styles, fills and purposes stand side by side among the resource texts: a value
// outside its range is refused rather than shown as its neighbour's text.
void CheckRange(int32_t value, int32_t highest) {
    if (value < 0 || value > highest) throw VbError::SubscriptOutOfRange();
}

}  // namespace

std::string LineStyleText(int16_t style) {
    CheckRange(style, 4);
    return Res(2025 + style);
}

std::string FillStyleText(int16_t fill) {
    CheckRange(fill, 7);
    return Res(2031 + fill);
}

std::string LinePurposeText(int16_t purpose, int16_t maskingKind) {
    CheckRange(purpose, 6);
    std::string text = Res(2007 + 2 * purpose);
    if (purpose == 5 && maskingKind < 0) throw VbError::SubscriptOutOfRange();
    if (purpose == 5)
        text += ",  " + (maskingKind > 2 ? std::string("Step") : Res(2021 + maskingKind));
    return text;
}
