/*
 * Keeps the current point, the page flow and the line in hand for the reports, and passes finished
 * texts, lines, boxes and pictures to the drawing methods of a derived canvas. Cells from
 * PrintInColumn wait in held_, because the room of a words cell depends on the text to its right;
 * DrawHeldTexts settles and draws them once the line ends or other output comes. All coordinates
 * are in the canvas's units, while fonts are measured in inches and converted.
 * RecordingReportCanvas, at the end, implements the drawing methods by adding items to a list.
 */
#include "reports/reportcanvas.h"

#include <algorithm>
#include <utility>
#include <vector>

// Called ahead of drawing, so a print job begins with its first output and a canvas that draws
// nothing opens none. The flag is set first, so output made while BeginDocument runs does not
// begin a second document.
void ReportCanvas::BeforeOutput() {
    if (IsPrinter() && !inDocument_) {
        inDocument_ = true;
        BeginDocument();
    }
}

// The height depends on the font alone; the text is not looked at.
float ReportCanvas::TextHeight(std::string_view) {
    return static_cast<float>(LineHeightInches(font_) * UnitsPerInch());
}

float ReportCanvas::TextWidth(std::string_view text) {
    return static_cast<float>(TextWidthInches(font_, text) * UnitsPerInch());
}

std::string ReportCanvas::FitText(std::string_view text, float width) {
    return FitTextIn(font_, text, width);
}

// Returns the text whole when it fits, else its longest beginning that fits together with the cut
// mark. When not even one character fits, the mark alone comes back, even if it is wider than the
// width.
std::string ReportCanvas::FitTextIn(const Font& font, std::string_view text, float width) {
    const auto measure = [&](std::string_view t) {
        return static_cast<float>(TextWidthInches(font, t) * UnitsPerInch());
    };
    if (text.empty() || measure(text) <= width) return std::string(text);
    static constexpr std::string_view kCutMark = "\xE2\x80\xA6";  // "…"
    // A beginning of the text, without the blanks at its end, with the mark after it.
    const auto cut = [&](size_t end) {
        // Blanks before the mark are dropped, so "Red spot" cut after the blank reads "Red…".
        std::string_view kept = text.substr(0, end);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        return std::string(kept) + std::string(kCutMark);
    };
    // The ends of the whole characters (UTF-8), the longest fitting one found by halving.
    std::vector<size_t> ends;
    // A byte that is not a UTF-8 continuation byte starts a character, so the text may be cut
    // before it. For "añb" the ends are 1 and 3, never 2, which would split the ñ. The full length
    // is left out, since the whole text is known not to fit.
    for (size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    size_t low = 0, high = ends.size();  // ends[0, low) fit; ends[high, size) do not
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (measure(cut(ends[mid])) <= width)
            low = mid + 1;
        else
            high = mid;
    }
    // low now counts the ends that fit, so the last fitting one is at low - 1.
    return cut(low == 0 ? 0 : ends[low - 1]);
}

// A value is never cut, as a shortened number would read as another one: it is narrowed to its
// room instead. With room 80 and width 100 the narrowing becomes 0.8 of the current one. Words and
// type names are held with their room as reach and fitted when the line is drawn. A room of 0 sets
// no limit.
void ReportCanvas::PrintInColumn(std::string_view text, float room, CellKind kind) {
    if (text.empty()) return;
    if (kind != CellKind::Value) return Hold(text, font_, true, room, kind == CellKind::TypeName);
    Font font = font_;
    const float width = TextWidth(text);
    if (room > 0 && width > room) font.narrowing = font_.narrowing * room / width;
    Hold(text, font, false, 0);
}

// Adds a text to the line in hand. held_ carries texts of one height only, so a text at another
// height first draws the line before it. The page break comes before the text is stored, because
// it may change the current point.
void ReportCanvas::Hold(std::string_view text, const Font& font, bool words, float reach,
                        bool narrows) {
    ResolvePendingX();
    if (!held_.empty() && held_.front().y != currentY_) DrawHeldTexts();
    BreakPageWhenFull();
    held_.push_back(
        {currentX_, currentY_, std::string(text), font, foreColor_, words, narrows, reach});
    pendingX_ = true;
    pendingText_.assign(text.data(), text.size());
    pendingFont_ = font;
}

// Draws the line in hand, fitting words to the room that the other texts of the line leave them.
void ReportCanvas::DrawHeldTexts() {
    if (held_.empty()) return;
    std::vector<HeldText> line;
    // held_ is emptied before any drawing, so a nested call finds nothing and no text is drawn
    // twice.
    line.swap(held_);
    BeforeOutput();
    for (const HeldText& h : line) {
        std::string shown = h.text;
        Font font = h.font;
        if (h.words) {
            // The room up to the next text of the line, less the gap, and the words' own end.
            bool limited = h.reach > 0;
            // The smaller of the cell's own reach and the distance to the nearest text on its
            // right counts. With texts at 1000 and 3000 and a gap of 100, a reach of 1500 gives
            // 1500 and a reach of 0 gives 1900. Texts at the same x do not limit each other.
            float room = h.reach;
            for (const HeldText& next : line)
                if (next.x > h.x) {
                    const float before = next.x - h.x - ColumnGap();
                    room = limited ? std::min(room, before) : before;
                    limited = true;
                }
            if (limited) {
                // A neighbour closer than the gap makes the room negative.
                room = std::max(0.0f, room);
                const float width =
                    static_cast<float>(TextWidthInches(font, h.text) * UnitsPerInch());
                if (h.narrows && width > room && room / width >= kNarrowestTypeName) {
                    // Narrowed to the room it fits whole.
                    font.narrowing *= room / width;
                } else {
                    // Even the narrowest allowed setting leaves the type name too wide, so it
                    // takes that setting and is cut as well.
                    if (h.narrows && width > room) font.narrowing *= kNarrowestTypeName;
                    shown = FitTextIn(font, h.text, room);
                }
            }
        }
        // An empty text is held only to limit the words on its left (PaintPicture) and is not
        // drawn.
        if (!shown.empty()) DrawText(h.x, h.y, shown, font, h.colour);
    }
}

void ReportCanvas::BreakPageWhenFull() {
    // The printer starts a page by itself when the line would run past the bottom; the text
    // stands at the top of the new page where it was to stand across.
    if (IsPrinter() && currentY_ > scaleTop_ &&
        currentY_ + TextHeight() > scaleTop_ + scaleHeight_) {
        const float x = currentX_;
        NewPage();
        currentX_ = x;
    }
}

// Moves x past the last text printed without a line end. This waits until x is needed, so the text
// is measured with the font saved at printing, not with one set since.
void ReportCanvas::ResolvePendingX() {
    if (!pendingX_) return;
    pendingX_ = false;
    currentX_ += static_cast<float>(TextWidthInches(pendingFont_, pendingText_) * UnitsPerInch());
}

// An empty text that ends the line skips the measuring, since x returns to the left edge anyway.
// Such a blank line can still start a new page.
void ReportCanvas::Print(std::string_view text, bool endLine) {
    if (!text.empty() || !endLine) ResolvePendingX();
    pendingX_ = false;
    const float height = TextHeight();
    if (!text.empty() && !held_.empty() && held_.front().y != currentY_) DrawHeldTexts();
    BreakPageWhenFull();
    if (!text.empty()) {
        if (!held_.empty()) {
            // A text on a line that holds cells waits with them, in its place in the order.
            held_.push_back(
                {currentX_, currentY_, std::string(text), font_, foreColor_, false, false, 0});
        } else {
            BeforeOutput();
            DrawText(currentX_, currentY_, text, font_, foreColor_);
        }
    }
    // Ending the line draws the held cells first, then moves down by the height of the font now
    // set, whatever fonts the line holds.
    if (endLine) {
        DrawHeldTexts();
        currentY_ += height;
        currentX_ = scaleLeft_;
    } else if (!text.empty()) {
        pendingX_ = true;
        pendingText_.assign(text.data(), text.size());
        pendingFont_ = font_;
    }
}

// The held line is drawn first, so texts come before the rule in drawing order. The current point
// ends at x2, y2, which makes a pending advance of x meaningless.
void ReportCanvas::Line(float x1, float y1, float x2, float y2) {
    DrawHeldTexts();
    pendingX_ = false;
    BeforeOutput();
    DrawLine(x1, y1, x2, y2, foreColor_, drawWidth_);
    currentX_ = x2;
    currentY_ = y2;
}

// The corners may come in any order: DrawBox gets them sorted, while the current point ends at the
// second corner as given.
void ReportCanvas::FilledBox(float x1, float y1, float x2, float y2) {
    DrawHeldTexts();
    pendingX_ = false;
    BeforeOutput();
    DrawBox(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), foreColor_);
    currentX_ = x2;
    currentY_ = y2;
}

bool ReportCanvas::PaintPicture(const std::string& file, float x, float y, float width,
                                float height) {
    // A picture beside the line in hand ends the words before it as a text there does.
    if (!held_.empty()) {
        // The empty text stands at the picture's left edge, so DrawHeldTexts ends the words there.
        // This needs an overlap in height: for a line at 1000 that is 240 high, a picture starting
        // at 1100 counts and one at 1240 does not. A picture without a height counts when it
        // starts above the line's bottom.
        const float line = held_.front().y;
        if (y < line + TextHeight() && (height <= 0 || y + height > line))
            held_.push_back({x, line, std::string(), font_, foreColor_, false, false, 0});
    }
    DrawHeldTexts();
    BeforeOutput();
    // A size counts only when both sides are given; one missing side clears the other too.
    if (width <= 0 || height <= 0) width = height = 0;
    return DrawPicture(file, x, y, width, height);
}

// The held texts are dropped, not drawn, as they belong to the content being cleared.
void ReportCanvas::Cls() {
    held_.clear();
    pendingX_ = false;
    Clear();
    currentX_ = 0;
    currentY_ = 0;
}

// The held line is drawn first so that it stays on the page it was printed on. The page number
// rises only after StartNextPage, which therefore still sees the number of the page being left.
void ReportCanvas::NewPage() {
    if (!IsPrinter()) return;
    DrawHeldTexts();
    BeforeOutput();
    StartNextPage();
    ++page_;
    pendingX_ = false;
    currentX_ = 0;
    currentY_ = 0;
}

// On a screen canvas this only draws the held line. On a printer, the document is finished only if
// output began one, and the state returns to page 1, so the same canvas can take another job.
void ReportCanvas::EndDoc() {
    DrawHeldTexts();
    if (!IsPrinter()) return;
    if (inDocument_) FinishDocument();
    inDocument_ = false;
    page_ = 1;
    pendingX_ = false;
    currentX_ = 0;
    currentY_ = 0;
}

// --- the recording canvas ------------------------------------------------------------------

RecordingReportCanvas::RecordingReportCanvas(bool printer)
    : ReportCanvas(printer ? kTwips : kInches), printer_(printer) {}

// A page in twips with its origin at 0, 0; the preview below works in inches, may have its origin
// elsewhere, and never breaks pages.
RecordingReportCanvas RecordingReportCanvas::Printer(float widthTwips, float heightTwips) {
    RecordingReportCanvas canvas(true);
    canvas.SetScaleArea(0, 0, widthTwips, heightTwips);
    return canvas;
}

RecordingReportCanvas RecordingReportCanvas::Preview(float left, float top, float width,
                                                     float height) {
    RecordingReportCanvas canvas(false);
    canvas.SetScaleArea(left, top, width, height);
    return canvas;
}

// In drawing order, over all pages, and including texts drawn before a Clear, which removes no
// items.
std::vector<std::string> RecordingReportCanvas::Texts() const {
    std::vector<std::string> texts;
    for (const RecordedItem& item : items_)
        if (item.kind == RecordedItem::Kind::Text) texts.push_back(item.text);
    return texts;
}

// Widths come from the number of characters alone, so layouts do not depend on installed fonts. At
// size 8 and narrowing 1 a character takes 80 twips, and 18 characters make one inch.
double RecordingReportCanvas::TextWidthInches(const Font& font, std::string_view text) {
    // Characters of a UTF-8 text.
    double count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count * font.size * 10.0 * font.narrowing / 1440.0;
}

// 24 twips per point, 1.2 times the font size: size 10 gives 240 twips, a sixth of an inch.
double RecordingReportCanvas::LineHeightInches(const Font& font) {
    return font.size * 24.0 / 1440.0;
}

void RecordingReportCanvas::DrawText(float x, float y, std::string_view text, const Font& font,
                                     uint32_t colour) {
    RecordedItem item;
    item.kind = RecordedItem::Kind::Text;
    item.x = x;
    item.y = y;
    item.text = std::string(text);
    item.fontSize = font.size;
    item.bold = font.bold;
    item.underline = font.underline;
    item.colour = colour;
    item.page = Page();
    item.narrowing = font.narrowing;
    items_.push_back(std::move(item));
}

// The line width is not recorded.
void RecordingReportCanvas::DrawLine(float x1, float y1, float x2, float y2, uint32_t colour,
                                     int16_t) {
    items_.push_back(
        {RecordedItem::Kind::Line, x1, y1, x2, y2, {}, 0, false, false, colour, Page()});
}

void RecordingReportCanvas::DrawBox(float x1, float y1, float x2, float y2, uint32_t colour) {
    items_.push_back(
        {RecordedItem::Kind::Box, x1, y1, x2, y2, {}, 0, false, false, colour, Page()});
}

// Only files listed in pictures_ count as readable; for others nothing is recorded and the answer
// is false.
bool RecordingReportCanvas::DrawPicture(const std::string& file, float x, float y, float width,
                                        float height) {
    if (std::find(pictures_.begin(), pictures_.end(), file) == pictures_.end()) return false;
    items_.push_back({RecordedItem::Kind::Picture, x, y, x + width, y + height, file, 0, false,
                      false, 0, Page()});
    return true;
}

void RecordingReportCanvas::Clear() {
    items_.push_back({RecordedItem::Kind::Clear, 0, 0, 0, 0, {}, 0, false, false, 0, Page()});
}

// Recorded with the number of the page that ends, as NewPage counts up afterwards.
void RecordingReportCanvas::StartNextPage() {
    items_.push_back({RecordedItem::Kind::NewPage, 0, 0, 0, 0, {}, 0, false, false, 0, Page()});
}

void RecordingReportCanvas::FinishDocument() {
    items_.push_back({RecordedItem::Kind::EndDoc, 0, 0, 0, 0, {}, 0, false, false, 0, Page()});
}
