/*
 * Turns a drawing's title block layout into box texts and back, stores the result on OK and works
 * out the preview's window. Lengths are kept in inches and shown in the unit of MeasureSystem,
 * which must therefore stay the same between loading a form and applying it. Loading, preview
 * edits and OK reach the fields through the same box and group numbers. OK also needs the form as
 * it was loaded, because comparing the two decides which boxes are read and whether the other
 * drawings receive the layout.
 */
#include "settings/titleblocksettings.h"

#include <cmath>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "settings/settingstext.h"

namespace {

// Reading and writing share this order, so entry i of ProductionTexts belongs to the same global
// both ways.
std::string* const kTexts[6] = {&PRODUCTION,
                                &area_state::projectProperties.VENUE,
                                &area_state::projectProperties.DESIGNER,
                                &area_state::projectProperties.DIRECTOR,
                                &area_state::projectProperties.DRAFTSMAN,
                                &TBLOCKKUSERLABEL};

// Names for the warnings, in the box order of TitleBlockLength.
const char* const kLengthNames[6] = {"Width", "Height",       "Production",
                                     "Venue", "Drawing Name", "User Label"};

// Every value other than 1 is treated as metric.
bool Imperial() {
    return MeasureSystem == 1;
}

// The layout fields that OK copies from the current drawing to every drawing.
void CopyLayout(const DrawingSheet& from, DrawingSheet& to) {
    // TBPosX and TBPosY are not in this list. A new layout field must be added here to reach the
    // other drawings.
    to.TBPos = from.TBPos;
    to.TBStyle = from.TBStyle;
    to.TBFieldSep = from.TBFieldSep;
    to.TBWidth = from.TBWidth;
    to.TBHeight = from.TBHeight;
    to.TBFontVenue = from.TBFontVenue;
    to.TBFontProduction = from.TBFontProduction;
    to.TBFontDrawingName = from.TBFontDrawingName;
    to.TBFontUserFields = from.TBFontUserFields;
    to.TBHgtProduction = from.TBHgtProduction;
    to.TBHgtVenue = from.TBHgtVenue;
    to.TBHgtDrawingName = from.TBHgtDrawingName;
    to.TBHgtUserFields = from.TBHgtUserFields;
}

}  // namespace

ProductionTexts ReadTitleBlockTexts() {
    ProductionTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = *kTexts[i];
    return texts;
}

void WriteTitleBlockTexts(const ProductionTexts& texts) {
    for (size_t i = 0; i < texts.size(); ++i) *kTexts[i] = texts[i];
}

std::string TitleBlockLengthText(float inches) {
    if (Imperial()) return vb::CStr(inches);
    // 4 inches / 0.03937 is 101.6002, shown as 101.6. At most two decimals survive, so the text
    // can be less exact than the stored length.
    return vb::Format(static_cast<double>(inches) / 0.03937, "##0.0#");
}

std::optional<float> TitleBlockLengthFromText(const std::string& text) {
    const auto value = LeadingNumber(text);
    if (!value) return std::nullopt;
    if (Imperial()) return static_cast<float>(*value);
    // 101.6 mm gives 3.999992, rounded to 3.99999: a stored 4 does not come back as exactly 4.
    return static_cast<float>(std::round(*value * 0.03937 * 100000.0) / 100000.0);
}

std::string TitleBlockUnitText() {
    return Imperial() ? "in." : "mm.";
}

float& TitleBlockLength(DrawingSheet& sheet, int box) {
    switch (box) {
        case 0:
            return sheet.TBWidth;
        case 1:
            return sheet.TBHeight;
        case 2:
            return sheet.TBHgtProduction;
        case 3:
            return sheet.TBHgtVenue;
        case 4:
            return sheet.TBHgtDrawingName;
        default:
            return sheet.TBHgtUserFields;
    }
}

// The drawing name's font has no group of its own; callers copy group 2 into it.
TitleBlockFont& TitleBlockFontOfGroup(DrawingSheet& sheet, int group) {
    switch (group) {
        case 0:
            return sheet.TBFontVenue;
        case 1:
            return sheet.TBFontProduction;
        default:
            return sheet.TBFontUserFields;
    }
}

TitleBlockForm LoadTitleBlockForm(const DrawingSheet& source) {
    // The field accessors need a sheet they may change, so they work on a copy and the source
    // stays untouched.
    DrawingSheet sheet = source;
    TitleBlockForm form;
    form.texts = ReadTitleBlockTexts();
    // A stored value outside the choices becomes -1, which leaves no option selected.
    form.placement = sheet.TBPos >= 0 && sheet.TBPos <= 4 ? sheet.TBPos : -1;
    form.style = sheet.TBStyle >= 0 && sheet.TBStyle <= 1 ? sheet.TBStyle : -1;
    form.fieldSep = sheet.TBFieldSep != 0 ? 1 : 0;
    for (int b = 0; b < 6; ++b)
        form.lengths[static_cast<size_t>(b)] = TitleBlockLengthText(TitleBlockLength(sheet, b));
    for (int g = 0; g < 3; ++g) {
        form.fonts[static_cast<size_t>(g)] = TitleBlockFontOfGroup(sheet, g);
        form.fontSizes[static_cast<size_t>(g)] = vb::CStr(TitleBlockFontOfGroup(sheet, g).Size);
    }
    return form;
}

// Every length that parses is written, even an untouched one, so in metric a stored 4 becomes
// 3.99999. Pass a copy, not the stored sheet.
void ApplyFormToSheet(const TitleBlockForm& form, DrawingSheet& sheet) {
    if (form.placement >= 0) sheet.TBPos = form.placement;
    if (form.style >= 0) sheet.TBStyle = form.style;
    sheet.TBFieldSep = form.fieldSep;
    for (int b = 0; b < 6; ++b)
        if (const auto v = TitleBlockLengthFromText(form.lengths[static_cast<size_t>(b)]))
            TitleBlockLength(sheet, b) = *v;
    for (int g = 0; g < 3; ++g) {
        TitleBlockFont font = form.fonts[static_cast<size_t>(g)];
        // The size text outranks the Size inside the form's font. Without a number the sheet's own
        // size is used, which is why it is read before the font is overwritten.
        if (const auto size = LeadingNumber(form.fontSizes[static_cast<size_t>(g)]))
            font.Size = static_cast<float>(*size);
        else
            font.Size = TitleBlockFontOfGroup(sheet, g).Size;
        TitleBlockFontOfGroup(sheet, g) = font;
        if (g == 2) sheet.TBFontDrawingName = font;
    }
}

bool ApplyTitleBlockForm(const TitleBlockForm& form, const TitleBlockForm& loaded) {
    // Texts and drawings are saved before the first write; the result at the end comes from
    // comparing against them.
    const ProductionTexts textsBefore = ReadTitleBlockTexts();
    std::vector<DrawingSheet> before;
    for (int d = 1; d <= kDrawingCount; ++d) before.push_back(DrawingSheets(d));

    WriteTitleBlockTexts(form.texts);
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    // Placement: a free point never set starts at the page centre.
    const int16_t placement = form.placement >= 0 ? form.placement : 0;
    // Exactly 0, 0 counts as never set; if either coordinate is non-zero, both are kept.
    if (placement == 4 && sheet.TBPosX == 0.0F && sheet.TBPosY == 0.0F) {
        sheet.TBPosX = sheet.PageCenterX;
        sheet.TBPosY = sheet.PageCenterY;
    }
    sheet.TBPos = placement;
    // No selection is stored as 0 here, whereas ApplyFormToSheet leaves the field alone.
    sheet.TBStyle = form.style >= 0 ? form.style : 0;
    sheet.TBFieldSep = form.fieldSep;
    for (int b = 0; b < 6; ++b) {
        const std::string& text = form.lengths[static_cast<size_t>(b)];
        // Compares texts, not numbers: reading an untouched "101.6" again would turn 4 into
        // 3.99999 and mark the design as changed.
        if (text == loaded.lengths[static_cast<size_t>(b)]) continue;
        if (const auto v = TitleBlockLengthFromText(text))
            TitleBlockLength(sheet, b) = *v;
        else
            ReportNotANumber(kLengthNames[b], text,
                             TitleBlockLengthText(TitleBlockLength(sheet, b)));
    }
    const char* const fontNames[3] = {"Venue size", "Production size", "User Label size"};
    for (int g = 0; g < 3; ++g) {
        TitleBlockFont font = form.fonts[static_cast<size_t>(g)];
        // A reference into the sheet, so it holds the old size until the end of the loop; the
        // warnings and the fallbacks rely on that.
        TitleBlockFont& stored = TitleBlockFontOfGroup(sheet, g);
        const std::string& size = form.fontSizes[static_cast<size_t>(g)];
        if (size == loaded.fontSizes[static_cast<size_t>(g)]) {
            font.Size = stored.Size;
        } else if (const auto v = LeadingNumber(size); !v) {
            ReportNotANumber(fontNames[g], size, vb::CStr(stored.Size));
            font.Size = stored.Size;
        } else if (!FontSizeRefusal(*v).empty()) {
            // The row would be drawn in the size of the text before it.
            ReportBeyondTheDrawing(fontNames[g], size, vb::CStr(stored.Size));
            font.Size = stored.Size;
        } else {
            font.Size = static_cast<float>(*v);
        }
        if (g == 2) sheet.TBFontDrawingName = font;
        stored = font;
    }
    // The layout goes to every drawing once it was edited here.
    TitleBlockForm layout = form;
    layout.texts = loaded.texts;
    // Judged against the loaded form, so with nothing edited the other drawings keep their own
    // layouts. A refused number still counts as an edit, because its text differs.
    const bool edited = layout.placement != loaded.placement || layout.style != loaded.style ||
                        layout.fieldSep != loaded.fieldSep || layout.lengths != loaded.lengths ||
                        layout.fontSizes != loaded.fontSizes || !(layout.fonts == loaded.fonts);
    if (edited)
        for (int d = 1; d <= kDrawingCount; ++d)
            if (d != CurrentDrawing) CopyLayout(sheet, DrawingSheets(d));

    bool changed = ReadTitleBlockTexts() != textsBefore;
    for (int d = 1; d <= kDrawingCount; ++d)
        changed = changed || !(DrawingSheets(d) == before[static_cast<size_t>(d - 1)]);
    return changed;
}

PreviewWindow TitleBlockPreviewWindow(DrawingSheet& sheet, int boxWidth, int boxHeight) {
    // Fills in a missing size in the caller's sheet itself, not just for the calculation.
    if (sheet.TBHeight == 0.0F) sheet.TBHeight = 1.75F;
    if (sheet.TBWidth == 0.0F) sheet.TBWidth = 4.0F;
    const float scale = DrawingSheets(CurrentDrawing).PageScale != 0.0F
                            ? DrawingSheets(CurrentDrawing).PageScale
                            : 0.25F;
    const float perFoot = UnitsPerFoot != 0 ? static_cast<float>(UnitsPerFoot) : 12.0F;
    // Paper inches to drawing units: at 12 units per foot and scale 0.25, a 4 by 1.75 block is 192
    // by 84.
    const float h = perFoot * sheet.TBHeight / scale;
    const float w = perFoot * sheet.TBWidth / scale;
    // A box without area counts as square, which keeps the division by r below valid.
    const float r = boxWidth > 0 && boxHeight > 0
                        ? static_cast<float>(boxWidth) / static_cast<float>(boxHeight)
                        : 1.0F;
    // The block fills the box at its own proportions, with a margin round it that clears the
    // frame's pen.
    PreviewWindow window;
    // The side that fills the box first sets the width. For 192 by 84 in a box twice as wide as
    // high, the larger of 192 and 168 times 1.05 gives 201.6, and the height is 100.8.
    window.width = std::max(std::fabs(w), std::fabs(h) * r) * 1.05F;
    window.height = window.width / r;
    // Puts the block's middle in the window's middle: in that example left is TBPosX - 4.8 and top
    // is TBPosY - 8.4.
    window.left = sheet.TBPosX + w / 2 - window.width / 2;
    window.top = sheet.TBPosY + h / 2 - window.height / 2;
    return window;
}
