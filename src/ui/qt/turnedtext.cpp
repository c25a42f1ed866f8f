#include "ui/qt/turnedtext.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Fonts and glyph pictures kept before the cache starts again.
constexpr size_t kFontsKept = 64;
constexpr size_t kMasksKept = 20000;
constexpr size_t kTextsKept = 20000;
// Fonts compared before one is looked up by name.
constexpr size_t kRecentFonts = 8;
// Pixels about a turned glyph's outline searched for its ink.
constexpr int kInkMargin = 3;
// The side of the largest scratch picture kept with its font.
constexpr int kLargestScratch = 1024;
// The bytes of whole texts' pictures kept over every font, and how far from the picture's origin
// a text may be placed to be drawn from one (its pixels are then whole numbers).
constexpr size_t kWholePixelsKept = size_t{64} << 20;
constexpr double kWholeReach = 1 << 24;

// The bounds of the pixels in `part` of `image` whose alpha is at least half.
QRect InkIn(const QImage& image, const QRect& part) {
    int left = part.right() + 1, top = -1, right = part.left() - 1, bottom = -1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = part.left();
        while (first <= part.right() && qAlpha(row[first]) < 128) ++first;
        if (first > part.right()) continue;
        int last = part.right();
        while (qAlpha(row[last]) < 128) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top >= 0 ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

}  // namespace

TurnedTextPainter::FontGlyphs& TurnedTextPainter::GlyphsOf(const QFont& font) {
    for (size_t i = 0; i < recent_.size(); ++i) {
        if (!(recent_[i].font == font)) continue;
        if (i > 0)
            std::rotate(recent_.begin(), recent_.begin() + static_cast<ptrdiff_t>(i),
                        recent_.begin() + static_cast<ptrdiff_t>(i) + 1);
        return *recent_.front().glyphs;
    }
    const QString key = font.key();
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        if (fonts_.size() >= kFontsKept) {
            fonts_.clear();
            recent_.clear();
            wholeBytes_ = 0;
        }
        found = fonts_.emplace(key, FontGlyphs{}).first;
        found->second.raw = QRawFont::fromFont(font);
        found->second.half = static_cast<int>(std::ceil(found->second.raw.pixelSize() * 2)) + 4;
    }
    if (recent_.size() >= kRecentFonts) recent_.pop_back();
    recent_.insert(recent_.begin(), Recent{font, &found->second});
    return found->second;
}

uint32_t TurnedTextPainter::MaskOf(FontGlyphs& glyphs, quint32 glyph, int angleTenths) {
    const uint64_t key = (static_cast<uint64_t>(glyph) << 32) | static_cast<uint32_t>(angleTenths);
    const auto [found, added] =
        glyphs.maskOf.try_emplace(key, static_cast<uint32_t>(glyphs.masks.size()));
    if (!added) return found->second;
    try {
        glyphs.masks.push_back(RenderMask(glyphs, glyph, angleTenths));
    } catch (...) {
        // Out of memory: the glyph is not listed as kept.
        glyphs.maskOf.erase(found);
        throw;
    }
    return found->second;
}

TurnedTextPainter::Mask TurnedTextPainter::RenderMask(FontGlyphs& glyphs, quint32 glyph,
                                                      int angleTenths) {
    // Render the glyph alone, turned, about the middle of the font's scratch picture, then keep
    // the part with ink.
    const int half = glyphs.half;
    if (!glyphs.scratch) {
        glyphs.scratch = std::make_unique<Scratch>();
        Scratch& s = *glyphs.scratch;
        s.image = QImage(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
        s.image.fill(Qt::transparent);
        s.painter.begin(&s.image);
        s.painter.setRenderHint(QPainter::Antialiasing, false);
        s.painter.setRenderHint(QPainter::TextAntialiasing, false);
        s.painter.setPen(Qt::black);
        s.run.setRawFont(glyphs.raw);
        s.run.setPositions({QPointF(0, 0)});
    }
    Scratch& s = *glyphs.scratch;
    QTransform turn;
    turn.translate(half, half);
    turn.rotate(-angleTenths / 10.0);
    s.painter.setWorldTransform(turn);
    s.run.setGlyphIndexes({glyph});
    s.painter.drawGlyphRun(QPointF(0, 0), s.run);

    // The ink lies about the glyph's outline; only that part is searched, unless ink reaches
    // its edge or a glyph with an outline left none in it, when the whole picture is.
    const QRect whole = s.image.rect();
    const QRectF outline = glyphs.raw.boundingRect(glyph);
    QRect part = turn.mapRect(outline)
                     .toAlignedRect()
                     .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin)
                     .intersected(whole);
    QRect ink = InkIn(s.image, part);
    if (part != whole &&
        (ink.isEmpty() ? !outline.isEmpty()
                       : ink.left() == part.left() || ink.top() == part.top() ||
                             ink.right() == part.right() || ink.bottom() == part.bottom())) {
        part = whole;
        ink = InkIn(s.image, part);
    }
    Mask mask;
    if (!ink.isEmpty()) {
        mask.at = static_cast<uint32_t>(glyphs.pixels.size());
        mask.width = ink.width();
        mask.height = ink.height();
        mask.offset = ink.topLeft() - QPoint(half, half);
        glyphs.pixels.resize(glyphs.pixels.size() +
                             static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
        uchar* out = glyphs.pixels.data() + mask.at;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(s.image.constScanLine(y));
            for (int x = ink.left(); x <= ink.right(); ++x) *out++ = qAlpha(row[x]) < 128 ? 0 : 255;
        }
    }
    // Clear what was drawn for the next glyph (the painter draws only ink, inside the part).
    uchar* bits = s.image.bits();
    const qsizetype stride = s.image.bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memset(bits + y * stride + static_cast<qsizetype>(part.left()) * 4, 0,
                    static_cast<size_t>(part.width()) * 4);
    // A very large font's picture is not kept.
    if (2 * half > kLargestScratch) glyphs.scratch.reset();
    return mask;
}

std::optional<TurnedTextPainter::LaidText> TurnedTextPainter::Lay(FontGlyphs& glyphs,
                                                                  const QString& text,
                                                                  QPointF start) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0300 || c.isSurrogate()) return std::nullopt;  // needs shaping
    const QList<quint32> indexes = glyphs.raw.glyphIndexesForString(text);
    if (indexes.size() != text.size()) return std::nullopt;
    for (const quint32 g : indexes)
        if (g == 0) return std::nullopt;  // a character the font lacks: another font has it
    const QList<QPointF> advances =
        glyphs.raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    if (glyphs.texts.size() + glyphs.named.size() >= kTextsKept) ForgetLaidTexts(glyphs);
    const LaidText laid{static_cast<uint32_t>(glyphs.laid.size()),
                        static_cast<uint32_t>(indexes.size()), -1};
    QPointF pen = start;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        glyphs.laid.push_back({indexes[i], pen});
        pen += advances[i];
    }
    return laid;
}

TurnedTextPainter::LaidText* TurnedTextPainter::LaidOut(FontGlyphs& glyphs, const QString& text,
                                                        int angleTenths, QPointF start) {
    TextKey key{text, angleTenths, start.x(), start.y()};
    if (const auto found = glyphs.texts.find(key); found != glyphs.texts.end())
        return &found->second;
    const std::optional<LaidText> laid = Lay(glyphs, text, start);
    if (!laid) return nullptr;
    return &glyphs.texts.emplace(std::move(key), *laid).first->second;
}

bool TurnedTextPainter::RoomForWhole(const FontGlyphs& glyphs, size_t bytes) {
    if (wholeBytes_ + bytes <= kWholePixelsKept) return true;
    for (auto& [key, other] : fonts_)
        if (&other != &glyphs && !other.wholePixels.empty()) ForgetLaidTexts(other);
    return wholeBytes_ + bytes <= kWholePixelsKept;
}

void TurnedTextPainter::ForgetLaidTexts(FontGlyphs& glyphs) {
    wholeBytes_ -= glyphs.wholePixels.size();
    glyphs.texts.clear();
    glyphs.named.clear();
    glyphs.laid.clear();
    glyphs.wholes.clear();
    glyphs.wholePixels.clear();
}

size_t TurnedTextPainter::GlyphPictures() const {
    size_t count = 0;
    for (const auto& [key, glyphs] : fonts_) count += glyphs.masks.size();
    return count;
}

TurnedTextPainter::FontGlyphs* TurnedTextPainter::GlyphsFor(const QFont& font, qsizetype length) {
    if (font.underline() || font.strikeOut() || font.overline()) return nullptr;
    FontGlyphs& glyphs = GlyphsOf(font);
    if (!glyphs.raw.isValid()) return nullptr;
    // Room for every glyph picture of the text before it is laid out: the pictures a laid text
    // points to are never started again while it is drawn.
    if (glyphs.masks.size() + static_cast<size_t>(length) > kMasksKept) {
        glyphs.masks.clear();
        glyphs.pixels.clear();
        glyphs.maskOf.clear();
        ForgetLaidTexts(glyphs);
    }
    return &glyphs;
}

bool TurnedTextPainter::Draw(QImage& target, const QRegion& where, const QFont& font, QPointF at,
                             double angle, QPointF start, const QString& text,
                             const std::function<QRgb(QRgb)>& ink,
                             const std::optional<QRgb>& solid) {
    FontGlyphs* glyphs = GlyphsFor(font, text.size());
    if (glyphs == nullptr) return false;
    const int angleTenths = static_cast<int>(std::lround(angle * 10));
    LaidText* laid = LaidOut(*glyphs, text, angleTenths, start);
    if (laid == nullptr) return false;
    Paint(target, where, *glyphs, at, angleTenths, *laid, ink, solid, false);
    return true;
}

bool TurnedTextPainter::DrawNamed(QImage& target, const QRegion& where, const QFont& font,
                                  QPointF at, double angle, QPointF start, uint64_t textNumber,
                                  const std::string& text, const std::function<QRgb(QRgb)>& ink,
                                  const std::optional<QRgb>& solid, bool keepAtOnce) {
    // A UTF-8 text has at least as many bytes as characters: room for its glyphs.
    FontGlyphs* glyphs = GlyphsFor(font, static_cast<qsizetype>(text.size()));
    if (glyphs == nullptr) return false;
    const int angleTenths = static_cast<int>(std::lround(angle * 10));
    const NamedKey key{textNumber, angleTenths, start.x(), start.y()};
    const uint64_t hash = HashOf(key);
    LaidText* laid = glyphs->named.Find(key, hash);
    if (laid == nullptr) {
        const std::optional<LaidText> made = Lay(*glyphs, QString::fromStdString(text), start);
        if (!made) return false;
        laid = &glyphs->named.Add(key, hash, *made);
    }
    Paint(target, where, *glyphs, at, angleTenths, *laid, ink, solid, keepAtOnce);
    return true;
}

void TurnedTextPainter::Paint(QImage& target, const QRegion& where, FontGlyphs& glyphs, QPointF at,
                              int angleTenths, LaidText& laid, const std::function<QRgb(QRgb)>& ink,
                              const std::optional<QRgb>& solid, bool keepAtOnce) {
    const QRect bounds = where.boundingRect();
    // A text on a whole pixel: its glyphs' pixels lie where they lay the first time, moved.
    const bool onPixel = at.x() == std::floor(at.x()) && at.y() == std::floor(at.y()) &&
                         std::fabs(at.x()) < kWholeReach && std::fabs(at.y()) < kWholeReach;
    const QPoint pixel =
        onPixel ? QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())) : QPoint();
    if (onPixel && laid.whole >= 0) {
        const Mask& whole = glyphs.wholes[static_cast<size_t>(laid.whole)];
        const QPoint topLeft = pixel + whole.offset;
        const QRect area = QRect(topLeft, QSize(whole.width, whole.height)).intersected(bounds);
        if (!area.isEmpty())
            SetInk(target, where, area, glyphs.wholePixels.data() + whole.at, whole.width, topLeft,
                   ink, solid);
        return;
    }
    // Placed about the origin on a whole pixel, each glyph lands on the pixels it would land
    // on there, moved.
    QTransform place;
    if (!onPixel) place.translate(at.x(), at.y());
    place.rotate(-angleTenths / 10.0);
    const QRect near = onPixel ? bounds.translated(-pixel) : bounds;
    // Where each glyph's picture goes.
    placed_.clear();
    QRect covered;
    bool everyGlyph = true;
    const QSize square(2 * glyphs.half, 2 * glyphs.half);
    LaidGlyph* const laidGlyphs = glyphs.laid.data() + laid.first;
    for (uint32_t i = 0; i < laid.count; ++i) {
        LaidGlyph& g = laidGlyphs[i];
        const QPointF origin = place.map(g.pen);
        // Half a pixel rounds up on either side of 0, so that a text moved by whole pixels
        // sets the same pixels moved.
        const QPoint rounded(static_cast<int>(std::floor(origin.x() + 0.5)),
                             static_cast<int>(std::floor(origin.y() + 0.5)));
        if (g.mask < 0) {
            // A glyph whose scratch square misses the region has no pixel in it.
            if (!QRect(rounded - QPoint(glyphs.half, glyphs.half), square).intersects(near)) {
                everyGlyph = false;
                continue;
            }
            g.mask = static_cast<int32_t>(MaskOf(glyphs, g.glyph, angleTenths));
        }
        const Mask& mask = glyphs.masks[static_cast<size_t>(g.mask)];
        if (mask.width == 0) continue;
        const QPoint topLeft = rounded + mask.offset;
        placed_.push_back({static_cast<uint32_t>(g.mask), topLeft});
        covered |= QRect(topLeft, QSize(mask.width, mask.height));
    }
    // The whole text's ink is gathered once every glyph is rendered and kept; else only the
    // part in the region, each time.
    const bool drawnBefore = std::exchange(laid.drawn, true);
    const bool keep = onPixel && everyGlyph && (drawnBefore || keepAtOnce) &&
                      RoomForWhole(glyphs, static_cast<size_t>(covered.width()) *
                                               static_cast<size_t>(covered.height()));
    const QRect area = keep ? covered : covered.intersected(near);
    if (area.isEmpty()) {
        if (keep && placed_.empty()) {
            laid.whole = static_cast<int32_t>(glyphs.wholes.size());
            glyphs.wholes.push_back(Mask{});
        }
        return;
    }
    // Gather the glyphs' ink first, so that a pixel two glyphs share is set once.
    std::vector<uchar>& layer = layer_;
    layer.assign(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()), 0);
    for (const Placed& p : placed_) {
        const Mask& mask = glyphs.masks[p.mask];
        const uchar* pixels = glyphs.pixels.data() + mask.at;
        const QRect part = QRect(p.topLeft, QSize(mask.width, mask.height)).intersected(area);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const uchar* from = pixels + static_cast<size_t>(y - p.topLeft.y()) * mask.width;
            uchar* to = &layer[static_cast<size_t>(y - area.top()) * area.width()];
            for (int x = part.left(); x <= part.right(); ++x)
                to[x - area.left()] |= from[x - p.topLeft.x()];
        }
    }
    const uchar* gathered = layer.data();
    if (keep) {
        Mask whole;
        whole.at = static_cast<uint32_t>(glyphs.wholePixels.size());
        whole.width = area.width();
        whole.height = area.height();
        whole.offset = area.topLeft();
        glyphs.wholePixels.insert(glyphs.wholePixels.end(), layer.begin(), layer.end());
        wholeBytes_ += layer.size();
        laid.whole = static_cast<int32_t>(glyphs.wholes.size());
        glyphs.wholes.push_back(whole);
        gathered = glyphs.wholePixels.data() + whole.at;
    }
    const QPoint shift = onPixel ? pixel : QPoint();
    const QRect inRegion = area.translated(shift).intersected(bounds);
    if (!inRegion.isEmpty())
        SetInk(target, where, inRegion, gathered, area.width(), area.topLeft() + shift, ink, solid);
}

void TurnedTextPainter::SetInk(QImage& target, const QRegion& where, const QRect& area,
                               const uchar* ink, int width, QPoint topLeft,
                               const std::function<QRgb(QRgb)>& pen,
                               const std::optional<QRgb>& solid) {
    const bool whole = where.rectCount() == 1;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const int count = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* from = ink +
                            static_cast<size_t>(y - topLeft.y()) * static_cast<size_t>(width) +
                            (area.left() - topLeft.x());
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        if (whole && solid) {
            // One colour in one rectangle: each pixel of a run of eight takes the ink or keeps
            // its own without a branch, and a run without ink (most of a text's box) is passed.
            const QRgb colour = *solid;
            QRgb* to = row + area.left();
            int i = 0;
            for (; i + 8 <= count; i += 8) {
                uint64_t eight = 0;
                std::memcpy(&eight, from + i, sizeof eight);
                if (eight == 0) continue;
                for (int k = i; k < i + 8; ++k) to[k] = from[k] != 0 ? colour : to[k];
            }
            for (; i < count; ++i) to[i] = from[i] != 0 ? colour : to[i];
            continue;
        }
        for (int x = area.left(); x <= area.right(); ++x) {
            if (from[x - area.left()] == 0) continue;
            if (!whole && !where.contains(QPoint(x, y))) continue;
            row[x] = solid ? *solid : pen(row[x]);
        }
    }
}
