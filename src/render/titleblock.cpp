/*
 * Works out where a drawing's title block lies in world units, then draws its frame, separators
 * and rows of text. PlaceBlock turns paper sizes into a position and serves both TitleBlockBox,
 * which only reports the box, and DrawTitleBlock, which also publishes the sheet size and
 * printable edges in shared variables. Lines are drawn before any text, because setting a row's
 * font can change the fore colour that the lines use. BlockWriter then fills the rows from top to
 * bottom, each starting where the one before ended.
 */
#include "render/titleblock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "render/scales.h"
#include "render/worldunits.h"

namespace {

// Strips spaces only, not tabs or line breaks. A text of nothing but spaces returns early, so the
// second search is sure to find a character: "  ab " has first 2 and last 3, giving length 2.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The block's place and rows in world units.
struct Layout {
    float x0 = 0, y0 = 0, width = 0, height = 0;
    float production = 0, venue = 0, name = 0, body = 0;
    float inset = 0;  // 0.1 paper inch
};

// Writes rows downwards and remembers where the next one starts. StartAt must come before the
// first Row, and Font before the rows that use it, since Row measures with whatever font is set.
// The picture, drawing and layout are held by reference and must outlive the writer.
class BlockWriter {
  public:
    BlockWriter(Surface& picture, const DrawingSheet& drawing, const Layout& layout)
        : picture_(picture), drawing_(drawing), layout_(layout) {}

    // Sets up the font of a group of rows.
    void Font(const TitleBlockFont& font) {
        ResumeNextStep([&] { picture_.SetFontName(font.Style); });
        ResumeNextStep([&] { picture_.SetFontBold(font.Bold != 0); });
        ResumeNextStep([&] { picture_.SetFontItalic(font.Italic != 0); });
        ResumeNextStep([&] { picture_.SetFontUnderline(font.Underline != 0); });
        ResumeNextStep([&] {
            // Text drawn in the back colour keeps that colour, so a block can be wiped by drawing
            // it again that way.
            if (picture_.ForeColor() != picture_.BackColor()) picture_.SetForeColor(font.ForeColor);
        });
        ResumeNextStep([&] {
            float size = font.Size;
            PointsToPictureFontSize(size, vb::CLng(picture_.Height()),
                                    vb::CLng(picture_.ScaleHeight()));
            // PointsToPictureFontSize leaves its result multiplied by 3 and by the current
            // drawing's scale; dividing here takes both out again when this is the current
            // drawing. At scale 0.5 a returned 10 becomes 10 / 1.5, about 6.67. A zero scale
            // raises an error inside the guarded step, so the font size is left as it was.
            if (drawing_.PageScale == 0) throw VbError::DivisionByZero();
            picture_.SetFontSize(vb::CSng(size / (3.0 * drawing_.PageScale)));
        });
    }

    // One row: the texts stand on its bottom line, raised by the width of the pen that draws
    // the lines so that they stay clear of a line along the row's bottom at any resolution.
    // Where a line runs along the row's top (the block's top edge, or a field separator) they
    // rise only as far as the row has room above them. CurrentY then holds the row's bottom.
    void Row(float height, const std::string& left, const std::string& right = {},
             bool centred = false) {
        float lineHeight = 0;
        float lift = 0;
        ResumeNextStep([&] { lineHeight = picture_.TextHeight("W"); });
        ResumeNextStep([&] {
            lift = std::fabs(
                picture_.ScaleY(picture_.DrawWidth(), Surface::vbPixels, Surface::vbUser));
        });
        const bool lineAbove = firstRow_ || drawing_.TBFieldSep != 0;
        // With a row 10 high, a text line of 9 and a pen of 2, the lift is cut to 1 and the text
        // top meets the row top. Text taller than the row gets no lift at all.
        if (lineAbove) lift = std::min(lift, std::max(0.0F, height - lineHeight));
        firstRow_ = false;
        const float textTop = rowTop_ + height - lineHeight - lift;
        ResumeNextStep([&] { picture_.SetCurrentY(textTop); });
        ResumeNextStep([&] {
            if (centred) {
                picture_.SetCurrentX(layout_.x0 + layout_.width / 2 - picture_.TextWidth(left) / 2);
            } else {
                picture_.SetCurrentX(layout_.x0 + layout_.inset);
            }
            if (!left.empty()) picture_.Print(left, false);
        });
        if (!right.empty()) {
            ResumeNextStep([&] {
                // Both coordinates are set again, so the right text starts at mid-width on the
                // same line wherever printing the left one ended.
                picture_.SetCurrentX(layout_.x0 + layout_.width / 2 + layout_.inset);
                picture_.SetCurrentY(textTop);
                picture_.Print(right, false);
            });
        }
        // Printing may leave CurrentY elsewhere, so it is put on the row's bottom before being
        // read back as the next row's top.
        ResumeNextStep([&] { picture_.SetCurrentY(rowTop_ + height); });
        rowTop_ = picture_.CurrentY();
    }

    void StartAt(float top) {
        rowTop_ = top;
        firstRow_ = true;
    }

  private:
    Surface& picture_;
    const DrawingSheet& drawing_;
    const Layout& layout_;
    float rowTop_ = 0;
    bool firstRow_ = true;
};

}  // namespace

std::string TitleBlockSheetText(const DrawingSheet& drawing) {
    const std::string count = Trimmed(DrawingCount);
    const std::string number = Trimmed(drawing.Number);
    // A count alone is enough for the longer form, even when the number is blank; without a count
    // the number stands by itself.
    if (!count.empty())
        return GetResourceText(3269) + ": " + number + " " + GetResourceText(3230) + "  " + count;
    if (!number.empty()) return GetResourceText(3269) + ": " + number;
    return "";
}

std::string TitleBlockScaleText(const DrawingSheet& drawing) {
    if (!Trimmed(drawing.ReproductionScale).empty())
        return GetResourceText(2421) + " " + drawing.ReproductionScale;
    // The lookup works on local copies, so the sheet's own scale stays unchanged whatever it
    // writes back.
    float scale = drawing.PageScale;
    int16_t index = 0;
    std::string name;
    FindScaleIndex(scale, index, name);
    return GetResourceText(2421) + " " + name;
}

std::string TitleBlockDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The date is always month first with leading zeros, as in 03/09/2024, whatever the user's
    // regional settings.
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return GetResourceText(610) + " " + text;
}

namespace {

// The block's size, the sheet's paper size and the printable edges, in world units.
struct BlockPlace {
    float width = 0, height = 0;
    float paperWidth = 0, paperHeight = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    float x0 = 0, y0 = 0;  // the block's top-left corner
};

// Each step guarded: a value a failing step would give keeps 0.
BlockPlace PlaceBlock(const DrawingSheet& drawing, int16_t placement) {
    BlockPlace p;
    ResumeNextStep([&] {
        p.width = PaperToWorld(drawing.TBWidth, drawing.PageScale);
        p.height = PaperToWorld(drawing.TBHeight, drawing.PageScale);
    });
    ResumeNextStep([&] {
        const PageSize& page = PageSizes(drawing.PageSize);
        const float scale = drawing.PageScale;
        p.paperWidth = PaperToWorld(page.Width, scale);
        p.paperHeight = PaperToWorld(page.Height, scale);
        // The paper is centred on PageCenterX and PageCenterY, and margins move the edges inwards.
        // A width of 24 centred at 10 with margins of 1 gives right 12 + 10 - 1 = 21 and left 10 -
        // 12 + 1 = -1.
        p.right = p.paperWidth / 2 + drawing.PageCenterX - PaperToWorld(page.MarginRight, scale);
        p.bottom = p.paperHeight / 2 + drawing.PageCenterY - PaperToWorld(page.MarginBottom, scale);
        p.left = drawing.PageCenterX - p.paperWidth / 2 + PaperToWorld(page.MarginLeft, scale);
        p.top = drawing.PageCenterY - p.paperHeight / 2 + PaperToWorld(page.MarginTop, scale);
    });
    // Runs after both guarded steps because the corners need the edges and the block size: right
    // 21 and width 6 put x0 at 15. An unknown placement leaves the corner at (0, 0).
    switch (placement) {
        case 0:
            p.x0 = p.right - p.width;
            p.y0 = p.bottom - p.height;
            break;
        case 1:
            p.x0 = p.right - p.width;
            p.y0 = p.top;
            break;
        case 2:
            p.x0 = p.left;
            p.y0 = p.top;
            break;
        case 3:
            p.x0 = p.left;
            p.y0 = p.bottom - p.height;
            break;
        case 4:
            p.x0 = drawing.TBPosX;
            p.y0 = drawing.TBPosY;
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

bool TitleBlockBox(const DrawingSheet& drawing, int16_t placement, TitleBlockArea& area) {
    const BlockPlace p = PlaceBlock(drawing, placement);
    if (!(std::isfinite(p.width) && std::isfinite(p.height) && std::isfinite(p.x0) &&
          std::isfinite(p.y0)))
        return false;
    // A negative size makes the block extend left or up from its corner, so the edges are put in
    // order: x0 10 with width -4 gives 6 to 10. A zero width or height, as a zero page scale
    // leaves, ends in false.
    area.left = std::min(p.x0, p.x0 + p.width);
    area.right = std::max(p.x0, p.x0 + p.width);
    area.top = std::min(p.y0, p.y0 + p.height);
    area.bottom = std::max(p.y0, p.y0 + p.height);
    return area.right > area.left && area.bottom > area.top;
}

void DrawTitleBlock(Surface& picture, const DrawingSheet& drawing, int16_t placement) {
    const BlockPlace place = PlaceBlock(drawing, placement);
    Layout layout;
    layout.width = place.width;
    layout.height = place.height;
    layout.x0 = place.x0;
    layout.y0 = place.y0;
    // These shared values are overwritten on every draw, with zeros if the page lookup failed;
    // TitleBlockBox leaves them alone.
    SheetWorldWidth = place.paperWidth;
    SheetWorldHeight = place.paperHeight;
    PrintableRight = place.right;
    PrintableBottom = place.bottom;
    ResumeNextStep([&] {
        const float scale = drawing.PageScale;
        layout.production = PaperToWorld(drawing.TBHgtProduction, scale);
        layout.venue = PaperToWorld(drawing.TBHgtVenue, scale);
        layout.name = PaperToWorld(drawing.TBHgtDrawingName, scale);
        layout.body = PaperToWorld(drawing.TBHgtUserFields, scale);
        layout.inset = PaperToWorld(0.1f, scale);
    });

    // Row reads this pen width back to work out how far to lift the text off the lines.
    ResumeNextStep([&] { picture.SetDrawWidth(2); });
    ResumeNextStep([&] { picture.SetFillStyle(Surface::vbFSTransparent); });
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { picture.SetDrawStyle(Surface::vbSolid); });
    // Strikethrough is cleared only here, since BlockWriter::Font never sets it.
    picture.SetFontStrikethru(false);
    picture.SetFontBold(false);
    picture.SetFontUnderline(false);
    picture.SetFontItalic(false);

    const float x0 = layout.x0, y0 = layout.y0, w = layout.width, h = layout.height;
    ResumeNextStep([&] { picture.Line(x0, y0, x0 + w, y0 + h, {}, LineBox::B); });

    const bool userLabel = !TBLOCKKUSERLABEL.empty();
    if (drawing.TBFieldSep != 0) {
        ResumeNextStep([&] { picture.SetDrawWidth(2); });
        float y = y0 + layout.production;
        auto separator = [&](float at) {
            ResumeNextStep([&] { picture.Line(x0, at, x0 + w, at); });
        };
        separator(y);
        y += layout.venue;
        separator(y);
        y += layout.name;
        separator(y);
        const float bodyTop = y;
        // Counts the lines between body rows, not the rows: two columns have three rows and so two
        // lines, one column has six rows and five lines, and a user label adds one to either. With
        // the body starting at 10 and rows of 2, two columns draw at 12 and 14, plus 16 with a
        // label.
        int lines = 2 + (userLabel ? 1 : 0) + (drawing.TBStyle != 0 ? 3 : 0);
        for (int i = 0; i < lines; ++i) {
            y += layout.body;
            separator(y);
        }
        if (drawing.TBStyle == 0) {
            // With a user label, y now lies on the line above the label's row, so the middle line
            // stops there and the label has the full width.
            const float end = userLabel ? y : y0 + h;
            ResumeNextStep([&] { picture.Line(x0 + w / 2, bodyTop, x0 + w / 2, end); });
        }
    }

    BlockWriter writer(picture, drawing, layout);
    writer.StartAt(y0);
    writer.Font(drawing.TBFontProduction);
    writer.Row(layout.production, PRODUCTION, {}, true);
    writer.Font(drawing.TBFontVenue);
    writer.Row(layout.venue, VENUE, {}, true);
    // This font stays in force for the drawing name and all the body rows below it.
    writer.Font(drawing.TBFontUserFields);
    writer.Row(layout.name, Trimmed(drawing.Name), {}, true);

    std::string sheetText, scaleText, dateText;
    ResumeNextStep([&] { sheetText = TitleBlockSheetText(drawing); });
    ResumeNextStep([&] { scaleText = TitleBlockScaleText(drawing); });
    ResumeNextStep([&] { dateText = TitleBlockDateText(); });
    const bool draftsman = !Trimmed(DRAFTSMAN).empty();
    if (drawing.TBStyle == 0) {
        writer.Row(layout.body, DESIGNER, sheetText);
        writer.Row(layout.body, DIRECTOR, scaleText);
        // A blank draftsman still takes up this row, because the date stands in its right half.
        writer.Row(layout.body, draftsman ? DRAFTSMAN : std::string(), dateText);
        if (userLabel) writer.Row(layout.body, TBLOCKKUSERLABEL);
    } else {
        writer.Row(layout.body, DESIGNER);
        writer.Row(layout.body, DIRECTOR);
        if (draftsman) writer.Row(layout.body, DRAFTSMAN);
        if (!sheetText.empty()) writer.Row(layout.body, sheetText);
        writer.Row(layout.body, scaleText);
        writer.Row(layout.body, dateText);
        if (userLabel) writer.Row(layout.body, TBLOCKKUSERLABEL);
    }
}
