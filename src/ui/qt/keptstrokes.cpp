#include "ui/qt/keptstrokes.h"

#include <QColor>
#include <QPen>
#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// The power of two holding every value from lo to hi (its bit width), or -1 when they straddle
// one or reach below 1.
int PowerOfTwoOf(int lo, int hi) {
    if (lo < 1 || hi < lo) return -1;
    const int width = static_cast<int>(std::bit_width(static_cast<unsigned>(lo)));
    return width == static_cast<int>(std::bit_width(static_cast<unsigned>(hi))) ? width : -1;
}

struct Extent {
    QRect box;      // the points' bounding box
    int reach = 0;  // the longest segment's |dx| + |dy|
};

Extent ExtentOf(std::span<const QPoint> points, bool closed) {
    Extent e;
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint& p = points[i];
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        if (i + 1 < n || closed) {
            const QPoint& q = points[(i + 1) % n];
            e.reach = std::max(e.reach, std::abs(q.x() - p.x()) + std::abs(q.y() - p.y()));
        }
    }
    e.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return e;
}

// The pixels a stroke may set lie within this many pixels of its points.
int InkMargin(int width) {
    return width + 2;
}

// The values the painter computes on the way to a stroke's outline lie within this many pixels
// of its points: offsets of half the pen, cap and join curves, and the cap's helper line that
// runs on by a whole segment.
int WorkMargin(int width, int reach) {
    return 2 * width + 4 + reach;
}

}  // namespace

size_t KeptStrokes::KeyHash::operator()(const std::vector<int32_t>& key) const {
    uint64_t h = 1469598103934665603ull;
    for (const int32_t v : key) {
        h ^= static_cast<uint32_t>(v);
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

bool KeptStrokes::Keepable(std::span<const QPoint> points, Kind kind, const QPen& pen,
                           const QRect& device, const QImage& image) {
    if (points.size() < 2 || image.format() != QImage::Format_RGB32) return false;
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap || pen.widthF() < 2 ||
        pen.widthF() != pen.width() || pen.brush().style() != Qt::SolidPattern ||
        pen.color().alpha() != 255)
        return false;
    const bool joins = kind == Kind::Polygon || points.size() > 2;
    if (joins && pen.joinStyle() != Qt::RoundJoin) return false;
    const Extent e = ExtentOf(points, kind == Kind::Polygon);
    const int w = pen.width();
    const int ink = InkMargin(w);
    return device.contains(e.box.adjusted(-ink, -ink, ink, ink));
}

std::vector<KeptStrokes::Run> KeptStrokes::Learn(QImage& image, QPainter& painter,
                                                 std::span<const QPoint> points, Kind kind,
                                                 Qt::FillRule rule, const QPen& pen) {
    // The painter draws the stroke in white where the picture was first made black; the white
    // pixels are the stroke's, and the picture gets its own pixels back.
    const int ink = InkMargin(pen.width());
    const QRect area = ExtentOf(points, kind == Kind::Polygon).box.adjusted(-ink, -ink, ink, ink);
    saved_.resize(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()));
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto rowAt = [&](int y) {
        return reinterpret_cast<QRgb*>(bits + (area.top() + y) * stride) + area.left();
    };
    for (int y = 0; y < area.height(); ++y) {
        QRgb* row = rowAt(y);
        std::copy_n(row, area.width(), saved_.begin() + static_cast<ptrdiff_t>(y) * area.width());
        std::fill_n(row, area.width(), 0xFF000000u);
    }
    QPen white(pen);
    white.setColor(Qt::white);
    painter.setPen(white);
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
        case Kind::Line:
            painter.drawLine(points[0], points[1]);
            break;
        case Kind::Polyline:
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
            break;
        case Kind::Polygon:
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), rule);
            break;
    }
    ++painted_;
    std::vector<Run> runs;
    const QPoint origin = points[0];
    for (int y = 0; y < area.height(); ++y) {
        QRgb* row = rowAt(y);
        for (int x = 0; x < area.width();) {
            if (row[x] != 0xFFFFFFFFu) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < area.width() && row[end] == 0xFFFFFFFFu) ++end;
            runs.push_back(Run{area.top() + y - origin.y(), area.left() + x - origin.x(), end - x});
            x = end;
        }
        std::copy_n(saved_.begin() + static_cast<ptrdiff_t>(y) * area.width(), area.width(), row);
    }
    return runs;
}

void KeptStrokes::Draw(QImage& image, QPainter& painter, std::span<const QPoint> points, Kind kind,
                       Qt::FillRule rule, const QPen& pen) {
    const Extent extent = ExtentOf(points, kind == Kind::Polygon);
    const QRect& box = extent.box;
    const int w = pen.width();
    const int work = WorkMargin(w, extent.reach);
    const QPoint origin = points[0];
    key_.clear();
    key_.push_back(static_cast<int32_t>(kind));
    key_.push_back(kind == Kind::Polygon ? static_cast<int32_t>(rule) : 0);
    key_.push_back(w);
    key_.push_back(static_cast<int32_t>(pen.joinStyle()));
    // Across and down: the power of two that holds the stroke's reach, or, where the reach
    // straddles one, the stroke's place itself.
    const int acrossPower = PowerOfTwoOf(box.left() - work, box.right() + work);
    const int downPower = PowerOfTwoOf(box.top() - work, box.bottom() + work);
    key_.push_back(acrossPower);
    key_.push_back(acrossPower > 0 ? 0 : origin.x());
    key_.push_back(downPower);
    key_.push_back(downPower > 0 ? 0 : origin.y());
    for (const QPoint& p : points) {
        key_.push_back(p.x() - origin.x());
        key_.push_back(p.y() - origin.y());
    }
    auto found = kept_.find(key_);
    if (found == kept_.end()) {
        if (kept_.size() >= kMostKept) kept_.clear();
        found = kept_.emplace(key_, Learn(image, painter, points, kind, rule, pen)).first;
    }
    const QRgb colour = pen.color().rgba();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& run : found->second) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + (origin.y() + run.y) * stride);
        std::fill_n(row + origin.x() + run.x, run.length, colour);
    }
}
