// The circuit, dimmer and channel blocks and the line, text, ruler and cue blocks of the legacy
// plot file.
#include <string>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "storage/legacybinary.h"
#include "storage/legacyplot.h"

namespace {

// Cues of files that carry no cue records: the table is sized from the count alone, so the count
// is held to what a design may have.
constexpr int32_t kMostEmptyCues = 999;

// Layers of drawing items are held 10 lower in the file.
void ItemLayer(LegacyIO& io, int16_t& layer) {
    // Layer 12 is stored as 2 and read back as 12; layer 3 is stored as -7. The subtraction is
    // done in 32 bits, so it cannot overflow before the value reaches its 16-bit field.
    int32_t stored = int32_t{layer} - 10;
    io.I16(stored);
    if (io.Reading()) layer = static_cast<int16_t>(stored + 10);
}

void CircuitRecord(LegacyIO& io, Circuit& c) {
    const double v = io.Version();
    if (io.Has(v > 1.9)) {
        io.Txt(c.Number);
    } else {
        // Older files hold the circuit's number as an integer, so 7 becomes the text "7".
        int16_t n = 0;
        io.I16(n);
        c.Number = std::to_string(n);
    }
    io.I16(c.Flag);
    legacy_plot::DrawingPage(io, c.Page);
    if (io.Has(v > 1)) io.I16(c.Group);
    io.Txt(c.Attr);
    io.I16(c.Load);
    io.Sng(c.X);
    io.Sng(c.Y);
    io.Sng(c.LabelX);
    io.Sng(c.LabelY);
    io.I16(c.ReservedWord1);
    io.Txt(c.Type);
    io.I16(c.ReservedWord2);
    // The record has no layer field, so each circuit read goes to the default distribution layer.
    if (io.Reading()) c.Layer = DefaultLayerDistro;
}

void DimmerRecord(LegacyIO& io, Dimmer& d) {
    io.I16(d.Number);
    io.I16(d.Load);
    io.I16(d.Value);
    io.I16(d.ReservedWord1);
    io.I16(d.ReservedWord2);
    for (int k = 1; k <= 10; ++k) io.I16(d.ReservedList(k));
}

void ChannelRecord(LegacyIO& io, Channel& c) {
    int32_t n = 0;
    // Only the leading number of the text fits the field: "12A" is written as 12 and reads back as
    // "12", and a text with no leading number is written as 0.
    if (io.Writing()) n = static_cast<int32_t>(vb::Val(c.Number));
    io.I16(n);
    if (io.Reading()) c.Number = std::to_string(n);
    io.Txt(c.Alias);
    io.I16(c.Value);
    io.I16(c.Type);
    for (int k = 1; k <= 10; ++k) io.I16(c.ReservedList(k));
}

// A 20-character font or label field: fixed in files above 1.9, a counted text (its first 20
// characters kept) before.
void TwentyCharacters(LegacyIO& io, std::string& text) {
    if (io.Has(io.Version() > 1.9)) {
        io.Fixed(text, kFontNameLength);
        return;
    }
    io.Txt(text);
    text = vb::Left(text, kFontNameLength);
}

void LineRecord(LegacyIO& io, LineItem& l) {
    const double v = io.Version();
    io.I16(l.Number);
    io.I16(l.Flag);
    legacy_plot::DrawingPage(io, l.Page);
    if (io.Has(v > 1)) {
        io.I16(l.Group);
        ItemLayer(io, l.Layer);
    } else {
        // Layer 10 is what a stored 0 would give, so lines from files without a layer field land
        // on the lowest layer that a non-negative stored value can name.
        l.Layer = 10;
    }
    io.I16(l.Type);
    io.I16(l.Purpose);
    TwentyCharacters(io, l.LabelText);
    // The fixed 20-character field pads short labels with blanks, which are removed here. Labels
    // from older files were counted texts and keep their blanks.
    if (io.Reading() && v > 1.9) l.LabelText = vb::Trim(l.LabelText);
    for (float* f : {&l.X1, &l.Y1, &l.X2, &l.Y2}) io.Sng(*f);
    if (io.Has(v > 1)) {
        io.Sng(l.Z1);
        io.Sng(l.Z2);
    }
    for (float* f : {&l.CenterX, &l.CenterY, &l.Aspect, &l.AngleStart, &l.AngleEnd, &l.Radius})
        io.Sng(*f);
    if (io.Has(v > 1)) {
        io.I16(l.Orientation);
        io.I16(l.ReservedWord);
    }
    io.Sng(l.LabelX);
    io.Sng(l.LabelY);
    // The font name passes through a plain text for the shared 20-character routine. A blank one
    // takes the line font from the header block, which must therefore have been read already.
    std::string font = l.FontStyle.str();
    TwentyCharacters(io, font);
    if (io.Reading()) {
        l.FontStyle = font;
        if (vb::Trim(font).empty()) l.FontStyle = FONTLINE;
    }
    io.Sng(l.FontSize);
    // Written as a negated test so that a size that is not a number is replaced as well as zero
    // and negative ones.
    if (io.Reading() && !(l.FontSize > 0)) l.FontSize = FONTLINESIZE;
    io.Sng(l.TrimHgt);
    io.Sng(l.Height);
    io.I16(l.Thickness);
    io.I16(l.LineStyle);
    io.I16(l.FillStyle);
}

void TextRecord(LegacyIO& io, TextItem& t) {
    const double v = io.Version();
    io.I16(t.Number);
    io.I16(t.Flag);
    legacy_plot::DrawingPage(io, t.Page);
    if (io.Has(v > 1)) {
        io.I16(t.Group);
        ItemLayer(io, t.Layer);
    } else {
        t.Layer = 10;
    }
    io.Txt(t.TextString);
    io.Sng(t.X);
    io.Sng(t.Y);
    io.I16(t.Rotation);
    io.Txt(t.FontStyle);
    io.Sng(t.FontSize);
    io.I16(t.FontBold);
    io.I16(t.FontItalic);
    io.I16(t.FontUnderline);
}

// The ruler record holds italic twice and no underline: the second field is the one kept.
void RulerRecord(LegacyIO& io, Ruler& r) {
    // The page is read directly, without DrawingPage, because rulers are only read from files
    // above 1.9, which always store it.
    io.I16(r.Flag);
    io.I16(r.Page);
    ItemLayer(io, r.Layer);
    io.I16(r.Group);
    io.Sng(r.Length);
    io.Sng(r.X);
    io.Sng(r.Y);
    io.I16(r.Rotation);
    io.Txt(r.FontStyle);
    io.Sng(r.FontSize);
    io.I16(r.FontBold);
    io.I16(r.FontItalic);
    io.I16(r.FontItalic);
    io.Sng(r.Min);
    io.Sng(r.Max);
}

void CueRecord(LegacyIO& io, Cue& c) {
    io.Txt(c.Name);
    io.Txt(c.Note);
    io.Sng(c.FadeIn);
    io.Sng(c.FadeOut);
    io.Txt(c.Link);
    io.I16(c.Follow);
    io.Sng(c.Wait);
    io.I16(c.LegacyValue1);
    io.Sng(c.Delay);
    io.I16(c.LegacyValue2);
    // Every cue carries a level for each DMX channel, so the loop's length is part of the file
    // layout.
    for (int ch = 1; ch <= kDmxChannels; ++ch) io.I16(c.Levels(ch));
}

void CueBlock(LegacyIO& io) {
    io.Ignored16(0);
    const double v = io.Version();
    if (io.Writing()) {
        const int32_t last = CueList.UBound();
        io.Count(last, 0, "cues");
        for (int32_t i = 1; i <= last; ++i) {
            // CueRecord takes a reference it may change, so writing works on a copy and leaves the
            // cue list alone.
            Cue copy = CueList(i);
            CueRecord(io, copy);
        }
        return;
    }
    // Up to version 3 the file holds a cue count but no records. The smallest size is then 0 and
    // the bytes left cannot limit the count, which is why the cap below is needed.
    const int32_t n = io.Count(0, v > 3 ? SmallestRecordBytes<Cue>(v, CueRecord) : 0, "cues");
    if (v <= 3 && n > kMostEmptyCues)
        throw VbError(kErrLegacyDamaged, "The file claims " + std::to_string(n) +
                                             " cues: it cannot be right, the file is damaged.");
    // The table always gets at least row 1: a count of 0 gives rows 0 to 1, a count of 5 rows 0 to
    // 5.
    CueList.ReDim(0, n > 1 ? n : 1);
    if (v > 3)
        for (int32_t i = 1; i <= n; ++i) CueRecord(io, CueList(i));
}

}  // namespace

namespace legacy_plot {

void DrawingPage(LegacyIO& io, int16_t& page) {
    if (io.Has(io.Version() > 1.9))
        io.I16(page);
    else
        page = 1;
}

void PatchBlocks(LegacyIO& io) {
    const double v = io.Version();
    io.I16(CircuitCount);
    // The second count is read into a local so that it cannot replace the CIRCUITMAX from the
    // header block.
    int16_t copy = CIRCUITMAX;
    io.I16(copy);
    // The circuit rows are as many as the preferences' CIRCUITMAX, whatever the copy says.
    if (io.Reading()) {
        // Tested before the cast to size_t below, where -1 would turn into a huge number.
        if (CIRCUITMAX < 0)
            throw VbError(kErrLegacyDamaged, "A circuit count of " + std::to_string(CIRCUITMAX) +
                                                 " cannot be right: the file is damaged.");
        // The check comes before the table is sized, so a damaged count cannot claim memory for
        // rows that are not there. Dividing the bytes left avoids an overflowing product: with 300
        // bytes left and a smallest record of 40, 7 circuits pass and 8 are refused.
        const size_t least = SmallestRecordBytes<Circuit>(v, CircuitRecord);
        if (static_cast<size_t>(CIRCUITMAX) > io.Remaining() / least)
            throw VbError(62, "Input past end of file: the file claims " +
                                  std::to_string(CIRCUITMAX) +
                                  " circuits but ends before they could all follow.");
        Circuits.ReDim(0, CIRCUITMAX);
        for (int32_t i = 1; i <= CIRCUITMAX; ++i) CircuitRecord(io, Circuits(i));
    } else {
        // Exactly CIRCUITMAX rows are written, because a reader takes that many without a count of
        // their own. With CIRCUITMAX at 100 and a table ending at 80, rows 81 to 100 go out blank.
        for (int32_t i = 1; i <= CIRCUITMAX; ++i) {
            Circuit row = Circuits.InRange(i) ? Circuits(i) : Circuit{};
            CircuitRecord(io, row);
        }
    }
    LegacyTable(io, Dimmers, "dimmers", kEveryRecord, DimmerRecord);
    LegacyTable(io, Channels, "channels", kEveryRecord, ChannelRecord);
}

void DrawingItemBlocks(LegacyIO& io) {
    const double v = io.Version();
    LegacyTable(io, LineItems, "line items", kLiveRecords, LineRecord);
    if (io.Reading()) PolylinePoints.ReDim(0, 0);  // the file holds no polyline points
    LegacyTable(io, TextItems, "text items", kLiveRecords, TextRecord);
    // Files without a ruler block empty the table, so rulers of the design in hand do not stay
    // behind.
    if (io.Has(v > 1.9))
        LegacyTable(io, Rulers, "rulers", kLiveRecords, RulerRecord);
    else
        Rulers.ReDim(0, 0);
    CueBlock(io);
}

}  // namespace legacy_plot
