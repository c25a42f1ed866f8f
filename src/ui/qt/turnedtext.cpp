#include "ui/qt/turnedtext.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Fonts and glyph pictures kept before the cache starts again.
constexpr size_t kFontsKept = 64;
constexpr size_t kMasksKept = 20000;

}  // namespace

TurnedTextPainter::FontGlyphs& TurnedTextPainter::GlyphsOf(const QFont& font) {
    // Labels come in long runs of one font: the last one is found without naming it.
    if (last_ != nullptr && font == lastFont_) return *last_;
    const QString key = font.key();
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        if (fonts_.size() >= kFontsKept) fonts_.clear();
        found = fonts_.emplace(key, FontGlyphs{}).first;
        found->second.raw = QRawFont::fromFont(font);
    }
    lastFont_ = font;
    last_ = &found->second;
    return *last_;
}

const TurnedTextPainter::Mask& TurnedTextPainter::MaskOf(FontGlyphs& glyphs, quint32 glyph,
                                                         int angleTenths) {
    const uint64_t key = (static_cast<uint64_t>(glyph) << 32) | static_cast<uint32_t>(angleTenths);
    auto found = glyphs.masks.find(key);
    if (found != glyphs.masks.end()) return found->second;
    if (glyphs.masks.size() >= kMasksKept) glyphs.masks.clear();
    // Render the glyph alone, turned, about the middle of a scratch picture, then keep the
    // part with ink.
    const int half = static_cast<int>(std::ceil(glyphs.raw.pixelSize() * 2)) + 4;
    QImage scratch(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(half, half);
        p.rotate(-angleTenths / 10.0);
        QGlyphRun run;
        run.setRawFont(glyphs.raw);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        p.setPen(Qt::black);
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    const int width = scratch.width(), height = scratch.height();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Mask mask;
    if (right >= left) {
        mask.image = QImage(right - left + 1, bottom - top + 1, QImage::Format_Alpha8);
        for (int y = top; y <= bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            uchar* out = mask.image.scanLine(y - top);
            for (int x = left; x <= right; ++x) out[x - left] = qAlpha(row[x]) < 128 ? 0 : 255;
        }
        mask.offset = QPoint(left - half, top - half);
    }
    return glyphs.masks.emplace(key, std::move(mask)).first->second;
}

bool TurnedTextPainter::Draw(QImage& target, const QRegion& where, const QFont& font, QPointF at,
                             double angle, QPointF start, const QString& text,
                             const std::function<QRgb(QRgb)>& ink) {
    if (font.underline() || font.strikeOut() || font.overline()) return false;
    for (const QChar c : text)
        if (c.unicode() >= 0x0300 || c.isSurrogate()) return false;  // needs shaping
    FontGlyphs& glyphs = GlyphsOf(font);
    if (!glyphs.raw.isValid()) return false;
    const QList<quint32> indexes = glyphs.raw.glyphIndexesForString(text);
    if (indexes.size() != text.size()) return false;
    for (const quint32 g : indexes)
        if (g == 0) return false;  // a character the font lacks: the toolkit finds another font
    const QList<QPointF> advances =
        glyphs.raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    const int angleTenths = static_cast<int>(std::lround(angle * 10));
    QTransform place;
    place.translate(at.x(), at.y());
    place.rotate(-angleTenths / 10.0);
    // Where each glyph's picture goes.
    struct Placed {
        const Mask* mask;
        QPoint topLeft;
    };
    std::vector<Placed> placed;
    placed.reserve(static_cast<size_t>(indexes.size()));
    QRect covered;
    QPointF pen = start;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QPointF origin = place.map(pen);
        pen += advances[i];
        const Mask& mask = MaskOf(glyphs, indexes[i], angleTenths);
        if (mask.image.isNull()) continue;
        const QPoint topLeft = QPoint(static_cast<int>(std::lround(origin.x())),
                                      static_cast<int>(std::lround(origin.y()))) +
                               mask.offset;
        placed.push_back({&mask, topLeft});
        covered |= QRect(topLeft, mask.image.size());
    }
    const QRect area = covered.intersected(where.boundingRect());
    if (area.isEmpty()) return true;
    // Gather the glyphs' ink first, so that a pixel two glyphs share is set once.
    layer_.assign(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()), 0);
    for (const Placed& p : placed) {
        const QRect part = QRect(p.topLeft, p.mask->image.size()).intersected(area);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const uchar* from = p.mask->image.constScanLine(y - p.topLeft.y());
            uchar* to = &layer_[static_cast<size_t>(y - area.top()) * area.width()];
            for (int x = part.left(); x <= part.right(); ++x)
                to[x - area.left()] |= from[x - p.topLeft.x()];
        }
    }
    const bool whole = where.rectCount() == 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* from = &layer_[static_cast<size_t>(y - area.top()) * area.width()];
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (from[x - area.left()] == 0) continue;
            if (!whole && !where.contains(QPoint(x, y))) continue;
            row[x] = ink(row[x]);
        }
    }
    return true;
}
