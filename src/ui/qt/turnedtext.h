#pragma once
// Turned texts (labels that follow their instrument's angle) drawn from kept pictures of
// their turned glyphs. The toolkit keeps turned glyphs for a few angles only, so a plot whose
// labels take many angles had every glyph rendered again for every label; here each glyph
// is rendered once per font and angle and then copied.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class TurnedTextPainter {
  public:
    // Sets each pixel of text's ink in target, within where, to ink(pixel): each pixel once,
    // also where glyphs overlap. The text's pen starts at `start` on the text's own axes (the
    // baseline's start), the axes turned by angle degrees anticlockwise about `at`. False,
    // with nothing drawn, when the text needs the toolkit's own layout (characters the font
    // lacks, marks that combine, a decorated font).
    bool Draw(QImage& target, const QRegion& where, const QFont& font, QPointF at,
              double angle, QPointF start, const QString& text,
              const std::function<QRgb(QRgb)>& ink);

  private:
    struct Mask {
        QImage image;  // Format_Alpha8, ink where not 0
        QPoint offset;  // of the image's top left from the glyph's origin
    };
    struct FontGlyphs {
        QRawFont raw;
        std::unordered_map<uint64_t, Mask> masks;  // by glyph and angle
    };
    FontGlyphs& GlyphsOf(const QFont& font);
    const Mask& MaskOf(FontGlyphs& glyphs, quint32 glyph, int angleTenths);

    std::map<QString, FontGlyphs> fonts_;  // std::map: a kept font never moves
    QFont lastFont_;
    FontGlyphs* last_ = nullptr;  // of lastFont_
    std::vector<uchar> layer_;  // the text's ink, gathered before it is set
};
