#pragma once
// The surface a paperwork report renders on: the printer (in twips, with pages) or the picture
// of the report preview window (in inches, one continuous surface scrolled by moving its scale
// origin). Reports use only the members below, so every layout rule lives in the report code
// and in this class, and the printer, the preview and the recording canvas of the tests all
// place the same texts at the same places.
//
// Print works as on the toolkit's printer object: the text's top-left corner stands at the
// current point; ending the line moves the current Y down by the text height of the current
// font and the current X back to the left edge, staying on the line moves the current X to the
// end of the text. On the printer a line that would run past the bottom of the page starts a
// new page first (the printer does this by itself; Page() tells the report).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a column holds: a value (numbers, addresses and ranges, unit, channel, dimmer and circuit
// numbers, colour and gel numbers, sizes), which prints whole, narrowed where it is wider than its
// column; other words, which are cut with a mark; or the name of a fixture type (its maker,
// modifier and model), words that narrow, to three quarters of their width at most, before they
// are cut, so that the types whose names begin alike ("Generic ZOOM 15-30", "Generic ZOOM 25-50")
// are told apart.
enum class CellKind { Value, Words, TypeName };

class ReportCanvas {
  public:
    static constexpr int16_t kTwips = 1;
    static constexpr int16_t kInches = 5;

    virtual ~ReportCanvas() = default;

    // The printer canvas: pages, page numbers and the end of the print job.
    virtual bool IsPrinter() const = 0;

    // 1 (twips) or any other value (inches).
    int16_t ScaleMode() const { return scaleMode_; }
    // Canvas units per inch: 1440 on a twips canvas, 1 on any other.
    float UnitsPerInch() const { return scaleMode_ == kTwips ? 1440.0f : 1.0f; }
    // A length the settings give in twips, in canvas units.
    float FromTwips(double twips) const {
        return static_cast<float>(twips / 1440.0 * UnitsPerInch());
    }
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    // The width of the printable page the report's columns are laid out on, in canvas units: the
    // printer's own; on the preview the printer's page as its window sets it (0: not known, and
    // the columns keep their widths).
    float PageWidth() const { return IsPrinter() ? scaleWidth_ : pageWidth_; }
    void SetPageWidth(float width) { pageWidth_ = width; }

    float CurrentX() {
        ResolvePendingX();
        return currentX_;
    }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) {
        pendingX_ = false;
        currentX_ = x;
    }
    void SetCurrentY(float y) { currentY_ = y; }

    const std::string& FontName() const { return font_.name; }
    void SetFontName(const std::string& name) { font_.name = name; }
    float FontSize() const { return font_.size; }
    void SetFontSize(float points) {
        if (points > 0) font_.size = points;
    }
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool on) { font_.bold = on; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour) { foreColor_ = colour; }
    bool FontTransparent() const { return transparent_; }
    void SetFontTransparent(bool on) { transparent_ = on; }
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t width) {
        if (width > 0) drawWidth_ = width;
    }

    // Prints text at the current point; endLine false stays on the line. On the printer a line
    // that would run past the bottom goes at the top of a new page, at the same x.
    void Print(std::string_view text, bool endLine = true);
    // An empty line.
    void NewLine() { Print({}, true); }
    float TextHeight(std::string_view text = "W");
    float TextWidth(std::string_view text);
    // The text cut to the room of a column: all of it when it fits in `width` in the current
    // font, else its longest beginning of whole characters that fits with the mark "…" after it
    // (the mark alone when no character does), so that a cut always shows.
    std::string FitText(std::string_view text, float width);
    // Prints a column's text at the current point, staying on the line. A value wider than
    // `room` prints whole, narrowed in the same font to `room` (the font is as it was again once
    // it is printed, so the line's pitch stays the row's). Other words run on to the right over
    // what of their line is empty, up to `room` from the current point (0: no end) or the gap
    // before the next text of their line, whichever comes first, and are cut there by FitText;
    // a type name is narrowed first, as far as kNarrowestTypeName, to fit there.
    // A picture painted beside the line ends them too. The texts of a line that holds such a
    // cell are drawn, in the order printed, once the line is complete: when the line ends, a
    // text goes on another line, or anything else is drawn.
    void PrintInColumn(std::string_view text, float room, CellKind kind);
    // The space a text cut short leaves before the next text of its line: a twentieth of an inch.
    float ColumnGap() const { return FromTwips(72); }
    // The narrowest a type name is printed, as a share of its width.
    static constexpr float kNarrowestTypeName = 0.75f;
    // Draws the texts of the line in hand that are still held.
    void DrawHeldTexts();

    // A line, or a box filled solid, in the current colour.
    void Line(float x1, float y1, float x2, float y2);
    void FilledBox(float x1, float y1, float x2, float y2);
    // Paints the picture of a file at its own size with its top-left corner at (x, y), or
    // stretched to width x height when both are positive; false when no picture can be loaded
    // from it. The current point does not move.
    bool PaintPicture(const std::string& file, float x, float y, float width = 0, float height = 0);

    // Erases everything and puts the current point at (0, 0) (the preview).
    void Cls();

    // Printer only: a new page, the end of the print job, the page being printed (1 on the
    // first page of a job), the copies each job prints.
    void NewPage();
    void EndDoc();
    int16_t Page() const { return page_; }
    int16_t Copies() const { return copies_; }
    void SetCopies(int16_t copies) { copies_ = copies; }
    // The name of the report the next print job holds (a printer writing files names each
    // job's file by it); empty for none.
    const std::string& JobName() const { return jobName_; }
    void SetJobName(std::string name) { jobName_ = std::move(name); }

  protected:
    struct Font {
        std::string name = "Arial";
        float size = 9;
        bool bold = false;
        bool underline = false;
        float narrowing = 1;  // the width of the characters, as a share of their own
    };

    explicit ReportCanvas(int16_t scaleMode) : scaleMode_(scaleMode) {}
    void SetScaleArea(float left, float top, float width, float height) {
        scaleLeft_ = left;
        scaleTop_ = top;
        scaleWidth_ = width;
        scaleHeight_ = height;
    }
    const Font& CurrentFont() const { return font_; }

    // Measures in inches in the given font: the width of a text and the height of a line.
    virtual double TextWidthInches(const Font& font, std::string_view text) = 0;
    virtual double LineHeightInches(const Font& font) = 0;
    // Draws at canvas coordinates.
    virtual void DrawText(float x, float y, std::string_view text, const Font& font,
                          uint32_t colour) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour,
                          int16_t width) = 0;
    virtual void DrawBox(float x1, float y1, float x2, float y2, uint32_t colour) = 0;
    // width and height 0: the picture's own size.
    virtual bool DrawPicture(const std::string& file, float x, float y, float width,
                             float height) = 0;
    virtual void Clear() {}
    // Printer: the page break and the end of the job (after which the next output opens a new
    // job that starts again at page 1).
    virtual void StartNextPage() {}
    virtual void FinishDocument() {}
    // Printer: called before anything is drawn into a job that has not begun.
    virtual void BeginDocument() {}

  private:
    // A text of the line in hand, held until the line is complete; words run on up to `reach`
    // from x (0: no end) and no further than the next held text of the line (an empty one
    // stands for a picture there).
    struct HeldText {
        float x = 0, y = 0;
        std::string text;
        Font font;
        uint32_t colour = 0;
        bool words = false;
        bool narrows = false;  // words that narrow before they are cut (a type name)
        float reach = 0;
    };
    void Hold(std::string_view text, const Font& font, bool words, float reach,
              bool narrows = false);
    // On the printer, a new page when a line at the current Y would run past the bottom.
    void BreakPageWhenFull();
    std::string FitTextIn(const Font& font, std::string_view text, float width);
    void BeforeOutput();
    // Text printed staying on the line moves the current X by its width; the width is measured
    // only when something asks for the current X, as a renderer that places every cell itself
    // never does.
    void ResolvePendingX();

    int16_t scaleMode_;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    float pageWidth_ = 0;
    float currentX_ = 0, currentY_ = 0;
    Font font_;
    uint32_t foreColor_ = 0;
    bool transparent_ = true;
    int16_t drawWidth_ = 1;
    int16_t page_ = 1;
    int16_t copies_ = 1;
    bool inDocument_ = false;
    std::string jobName_;
    bool pendingX_ = false;
    std::string pendingText_;
    Font pendingFont_;
    std::vector<HeldText> held_;
};

// What a recording canvas saw, one entry per primitive, in canvas units.
struct RecordedItem {
    enum class Kind { Text, Line, Box, Picture, NewPage, EndDoc, Clear };
    Kind kind = Kind::Text;
    float x = 0, y = 0, x2 = 0, y2 = 0;  // a picture: its top-left and bottom-right corners
    std::string text;                    // the text, or the picture's file
    float fontSize = 0;
    bool bold = false;
    bool underline = false;
    uint32_t colour = 0;
    int16_t page = 1;
    float narrowing = 1;  // a text: below 1 for a value narrowed into its column
};

// A canvas for tests that lists what is drawn. Its font metrics are fixed: a line is
// 0.0166 inch per point (24 twips per point), a character 10 twips per point wide (times the
// font's narrowing), so the positions it lists can be worked out by hand.
class RecordingReportCanvas : public ReportCanvas {
  public:
    // A printer canvas of the given printable size in twips, or a preview canvas showing the
    // area (left, top, width, height) in inches.
    static RecordingReportCanvas Printer(float widthTwips, float heightTwips);
    static RecordingReportCanvas Preview(float left, float top, float width, float height);

    bool IsPrinter() const override { return printer_; }
    const std::vector<RecordedItem>& Items() const { return items_; }
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    void ClearItems() { items_.clear(); }
    // Moves the preview's view (the window scrolled or resized).
    void SetView(float left, float top, float width, float height) {
        SetScaleArea(left, top, width, height);
    }
    // Files that load as pictures.
    void SetLoadablePictures(std::vector<std::string> files) { pictures_ = std::move(files); }

  protected:
    double TextWidthInches(const Font& font, std::string_view text) override;
    double LineHeightInches(const Font& font) override;
    void DrawText(float x, float y, std::string_view text, const Font& font,
                  uint32_t colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, int16_t width) override;
    void DrawBox(float x1, float y1, float x2, float y2, uint32_t colour) override;
    bool DrawPicture(const std::string& file, float x, float y, float width, float height) override;
    void Clear() override;
    void StartNextPage() override;
    void FinishDocument() override;
    explicit RecordingReportCanvas(bool printer);

  private:
    bool printer_;
    std::vector<RecordedItem> items_;
    std::vector<std::string> pictures_;
};
