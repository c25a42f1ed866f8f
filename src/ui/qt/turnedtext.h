#pragma once
// Turned texts (labels that follow their instrument's angle) drawn from kept pictures of
// their turned glyphs. The toolkit keeps turned glyphs for a few angles only, so a plot whose
// labels take many angles had every glyph rendered again for every label; here each glyph
// is rendered once per font and angle and then copied.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/qt/keptmap.h"

class TurnedTextPainter {
  public:
    // Sets each pixel of text's ink in target, within where, to ink(pixel): each pixel once,
    // also where glyphs overlap. The text's pen starts at `start` on the text's own axes (the
    // baseline's start), the axes turned by angle degrees anticlockwise about `at`. False,
    // with nothing drawn, when the text needs the toolkit's own layout (characters the font
    // lacks, marks that combine, a decorated font). With `solid`, each pixel of ink is set to
    // it and `ink` is not called (a pen whose result does not depend on the screen).
    bool Draw(QImage& target, const QRegion& where, const QFont& font, QPointF at, double angle,
              QPointF start, const QString& text, const std::function<QRgb(QRgb)>& ink,
              const std::optional<QRgb>& solid = std::nullopt);

    // The same for a text that the caller names by a number of its own, given once for each
    // text in each font and never again for another: the laid text is found by that number
    // without the text itself being converted or compared. The text is read only the first
    // time it is laid out in the font, at the angle and start.
    // A text drawn on a whole pixel keeps a picture of its whole ink the second time it is
    // drawn (or the first, with `keepAtOnce`: a picture drawn ahead of time meets most texts
    // once), and is then drawn from it.
    bool DrawNamed(QImage& target, const QRegion& where, const QFont& font, QPointF at,
                   double angle, QPointF start, uint64_t textNumber, const std::string& text,
                   const std::function<QRgb(QRgb)>& ink,
                   const std::optional<QRgb>& solid = std::nullopt, bool keepAtOnce = false);

    // The glyph pictures kept, over every font and angle.
    size_t GlyphPictures() const;

  private:
    // A glyph's picture at one angle: `height` rows of `width` bytes in its font's pool of
    // pixels, ink where not 0.
    struct Mask {
        uint32_t at = 0;  // the first byte in the pool
        int width = 0;    // 0 when the glyph leaves no ink
        int height = 0;
        QPoint offset;  // of the picture's top left from the glyph's origin
    };
    // The picture a font's glyphs are rendered on one at a time, with its painter kept open:
    // a new picture and painter for every glyph cost more than rendering the glyph.
    struct Scratch {
        QImage image;  // transparent between glyphs
        QPainter painter;
        QGlyphRun run;
    };
    // A text laid out at an angle: the picture of each glyph with ink, and where the glyph's
    // pen stands on the text's own axes. Plots draw the same labels at the same angles again
    // and again; a laid text needs neither the font's tables nor a glyph looked up.
    struct TextKey {
        QString text;
        int angleTenths;
        double startX, startY;
        bool operator==(const TextKey& o) const {
            return angleTenths == o.angleTenths && startX == o.startX && startY == o.startY &&
                   text == o.text;
        }
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const {
            return qHash(k.text, static_cast<size_t>(k.angleTenths)) ^
                   (qHash(k.startX) * 31 + qHash(k.startY));
        }
    };
    // A text named by the caller's number, laid out at an angle from a start.
    struct NamedKey {
        uint64_t textNumber;
        int angleTenths;
        double startX, startY;
        bool operator==(const NamedKey& o) const = default;
    };
    static uint64_t HashOf(const NamedKey& k) {
        uint64_t h = k.textNumber * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(static_cast<uint32_t>(k.angleTenths)) + (h << 6) + (h >> 2);
        h ^= qHash(k.startX) + (h << 6) + (h >> 2);
        h ^= qHash(k.startY) + (h << 6) + (h >> 2);
        return h;
    }
    // A glyph's picture is rendered the first time the glyph lands near the region drawn in:
    // labels wholly or partly outside the view render nothing for what lies outside.
    struct LaidGlyph {
        quint32 glyph;
        QPointF pen;
        int32_t mask = -1;  // in the font's masks; -1 until rendered
    };
    // A laid text's glyphs in its font's list of laid glyphs, and once every glyph of it is
    // rendered, the picture of its whole ink (in the font's list of whole texts; -1 until then):
    // a text drawn on a whole pixel lands on the same pixels wherever it is drawn, so that a
    // laid text drawn again copies one picture instead of placing and gathering its glyphs.
    struct LaidText {
        uint32_t first = 0;
        uint32_t count = 0;
        int32_t whole = -1;
        bool drawn = false;  // drawn before (a picture is kept from the second drawing on)
    };
    // What is kept of a font. Masks and laid glyphs are kept in lists, found by their index:
    // a zoom step meets thousands of new ones at once, and one allocation each cost more than
    // the rest of their keeping.
    struct FontGlyphs {
        QRawFont raw;
        // Half the side of the scratch picture a glyph is rendered on about its origin: every
        // glyph's picture lies within that square.
        int half = 0;
        std::vector<Mask> masks;
        std::vector<uchar> pixels;                      // the masks' pixels
        std::unordered_map<uint64_t, uint32_t> maskOf;  // by glyph and angle
        std::vector<LaidGlyph> laid;                    // the laid texts' glyphs
        // The laid texts' whole pictures, their offsets from the text's place, and their
        // pixels; started again with the laid texts.
        std::vector<Mask> wholes;
        std::vector<uchar> wholePixels;
        std::unordered_map<TextKey, LaidText, TextKeyHash> texts;
        KeptMap<NamedKey, LaidText> named;
        std::unique_ptr<Scratch> scratch;  // made with the first glyph
    };
    // The text laid out in the font at the angle; nullptr when it needs the toolkit's layout.
    LaidText* LaidOut(FontGlyphs& glyphs, const QString& text, int angleTenths, QPointF start);
    // The glyphs of the text laid out from `start` added to the font's list; nullopt when it
    // needs the toolkit's layout.
    std::optional<LaidText> Lay(FontGlyphs& glyphs, const QString& text, QPointF start);
    // The font's glyphs, with room for a text of `length` characters; nullptr when the font
    // cannot be drawn from kept glyphs.
    FontGlyphs* GlyphsFor(const QFont& font, qsizetype length);
    // Sets the pixels of the laid text's glyphs (see Draw), from its whole picture when it has
    // one and `at` is a whole pixel; makes that picture once every glyph is rendered, when the
    // text was drawn before or `keepAtOnce` says so.
    void Paint(QImage& target, const QRegion& where, FontGlyphs& glyphs, QPointF at,
               int angleTenths, LaidText& laid, const std::function<QRgb(QRgb)>& ink,
               const std::optional<QRgb>& solid, bool keepAtOnce);
    // Sets the pixels of `ink` (a picture of `width` bytes a row whose top left lies on
    // `topLeft`) that lie within `area`, a part of `where`.
    static void SetInk(QImage& target, const QRegion& where, const QRect& area, const uchar* ink,
                       int width, QPoint topLeft, const std::function<QRgb(QRgb)>& pen,
                       const std::optional<QRgb>& solid);
    // Drops the laid texts of the font and their whole pictures.
    void ForgetLaidTexts(FontGlyphs& glyphs);
    // Whether a whole picture of `bytes` may be kept for a text of `glyphs`: the pictures of
    // every font are kept to kWholePixelsKept bytes, those of the other fonts (other zoom
    // levels) dropped first.
    bool RoomForWhole(const FontGlyphs& glyphs, size_t bytes);
    FontGlyphs& GlyphsOf(const QFont& font);
    // The index of the glyph's mask at the angle, rendered on first use.
    uint32_t MaskOf(FontGlyphs& glyphs, quint32 glyph, int angleTenths);
    // The glyph rendered at the angle, its pixels added to the font's pool.
    Mask RenderMask(FontGlyphs& glyphs, quint32 glyph, int angleTenths);

    std::map<QString, FontGlyphs> fonts_;  // std::map: a kept font never moves
    // The fonts used last, most recent first: labels switch between a few fonts for every
    // unit, and naming a font (its key) costs more than comparing it.
    struct Recent {
        QFont font;
        FontGlyphs* glyphs;
    };
    std::vector<Recent> recent_;
    size_t wholeBytes_ = 0;  // the whole pictures' pixels over every font
    // Where each glyph's picture of the text being drawn goes (kept to be reused).
    struct Placed {
        uint32_t mask;
        QPoint topLeft;
    };
    std::vector<Placed> placed_;
    std::vector<uchar> layer_;  // the text's ink, gathered before it is set
};
