#include "ui/qt/keptstrokes.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Keys of an ellipse's inside and outline, apart from the kinds of strokes.
constexpr int32_t kEllipseInside = 10;
constexpr int32_t kEllipseOutline = 11;

// The power of two holding every value from lo to hi (its bit width), or -1 when they straddle
// one or reach below 1.
int PowerOfTwoOf(int lo, int hi) {
    if (lo < 1 || hi < lo) return -1;
    const int width = static_cast<int>(std::bit_width(static_cast<unsigned>(lo)));
    return width == static_cast<int>(std::bit_width(static_cast<unsigned>(hi))) ? width : -1;
}

using Extent = KeptStrokes::Extent;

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
    const QRect area = e.box.adjusted(-ink, -ink, ink, ink);
    return area.width() * area.height() <= kMostLearnt && device.contains(area);
}

bool KeptStrokes::KeepableEllipse(QPoint centre, double rx, double ry, const QPen& pen,
                                  const QBrush& brush, const QRect& device, const QImage& image) {
    if (image.format() != QImage::Format_RGB32 || !(rx > 0) || !(ry > 0) || rx > 4096 || ry > 4096)
        return false;
    // Only the one-pixel outline: the painter builds a wider one by shifting the curves, and
    // judges the shifted curves by points a quarter of the way along, whose products with the
    // coordinates round differently within one power of two.
    const bool outline = pen.style() != Qt::NoPen;
    if (outline && (pen.style() != Qt::SolidLine || pen.widthF() != 1 ||
                    pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255))
        return false;
    if (brush.style() != Qt::NoBrush &&
        (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255))
        return false;
    const int ink = InkMargin(std::max(pen.width(), 1)) + 1;
    const QRect box(QPoint(centre.x() - static_cast<int>(rx), centre.y() - static_cast<int>(ry)),
                    QPoint(centre.x() + static_cast<int>(rx), centre.y() + static_cast<int>(ry)));
    const QRect area = box.adjusted(-ink, -ink, ink, ink);
    return area.width() * area.height() <= kMostLearnt && device.contains(area);
}

void KeptStrokes::StartKey(int32_t kind, const QRect& box, int work, QPoint origin) {
    key_.clear();
    key_.push_back(kind);
    // Across and down: the power of two that holds the shape's reach, or, where the reach
    // straddles one, the shape's place itself.
    const int acrossPower = PowerOfTwoOf(box.left() - work, box.right() + work);
    const int downPower = PowerOfTwoOf(box.top() - work, box.bottom() + work);
    key_.push_back(acrossPower);
    key_.push_back(acrossPower > 0 ? 0 : origin.x());
    key_.push_back(downPower);
    key_.push_back(downPower > 0 ? 0 : origin.y());
}

void KeptStrokes::DrawShape(QImage& image, QPainter& painter, const QRect& area, QPoint origin,
                            QRgb colour, bool learnNow,
                            const std::function<void(QPainter&, const QColor&)>& paint) {
    const uint64_t hash = KeyHash{}(key_);
    Shape* found = recent_.Find(key_, hash);
    if (found == nullptr) {
        // Not met since the list turned over: taken from the shapes of the turn before, or
        // met for the first time.
        std::optional<Shape> before;
        if (Shape* old = older_.Find(key_, hash); old != nullptr && !old->moved) {
            before = std::move(*old);
            old->moved = true;
            ++movedOut_;
        }
        if (recent_.size() >= kMostKept / 2) {
            std::swap(recent_, older_);
            recent_.clear();
            movedOut_ = 0;
        }
        if (before) {
            found = &recent_.Add(key_, hash, std::move(*before));
        } else {
            // Noted, and drawn by the painter (or learnt at once).
            found = &recent_.Add(key_, hash, Shape{});
            if (!learnNow) {
                paint(painter, QColor::fromRgba(colour));
                return;
            }
        }
    }
    Shape& shape = *found;
    if (!shape.learnt) {
        // The painter draws the shape in white where the picture was first made black; the
        // white pixels are the shape's, and the picture gets its own pixels back.
        saved_.resize(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()));
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        auto rowAt = [&](int y) {
            return reinterpret_cast<QRgb*>(bits + (area.top() + y) * stride) + area.left();
        };
        for (int y = 0; y < area.height(); ++y) {
            QRgb* row = rowAt(y);
            std::copy_n(row, area.width(),
                        saved_.begin() + static_cast<ptrdiff_t>(y) * area.width());
            std::fill_n(row, area.width(), 0xFF000000u);
        }
        paint(painter, Qt::white);
        for (int y = 0; y < area.height(); ++y) {
            QRgb* row = rowAt(y);
            for (int x = 0; x < area.width();) {
                if (row[x] != 0xFFFFFFFFu) {
                    ++x;
                    continue;
                }
                int end = x + 1;
                while (end < area.width() && row[end] == 0xFFFFFFFFu) ++end;
                shape.runs.push_back(
                    Run{area.top() + y - origin.y(), area.left() + x - origin.x(), end - x});
                x = end;
            }
            std::copy_n(saved_.begin() + static_cast<ptrdiff_t>(y) * area.width(), area.width(),
                        row);
        }
        shape.learnt = true;
        ++learnt_;
    }
    Fill(image, shape.runs, origin, colour);
}

void KeptStrokes::Fill(QImage& image, const std::vector<Run>& runs, QPoint origin, QRgb colour) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& run : runs) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + (origin.y() + run.y) * stride);
        std::fill_n(row + origin.x() + run.x, run.length, colour);
    }
}

KeptStrokes::Extent KeptStrokes::StrokeKey(std::span<const QPoint> points, Kind kind,
                                           Qt::FillRule rule, const QPen& pen) {
    const Extent extent = ExtentOf(points, kind == Kind::Polygon);
    const int w = pen.width();
    const QPoint origin = points[0];
    StartKey(static_cast<int32_t>(kind), extent.box, WorkMargin(w, extent.reach), origin);
    key_.push_back(kind == Kind::Polygon ? static_cast<int32_t>(rule) : 0);
    key_.push_back(w);
    key_.push_back(static_cast<int32_t>(pen.joinStyle()));
    for (const QPoint& p : points) {
        key_.push_back(p.x() - origin.x());
        key_.push_back(p.y() - origin.y());
    }
    return extent;
}

bool KeptStrokes::DrawLearnt(QImage& image, std::span<const QPoint> points, Kind kind,
                             Qt::FillRule rule, const QPen& pen, const QRect& clip) {
    StrokeKey(points, kind, rule, pen);
    const uint64_t hash = KeyHash{}(key_);
    const Shape* found = recent_.Find(key_, hash);
    if (found == nullptr) {
        found = older_.Find(key_, hash);
        if (found != nullptr && found->moved) found = nullptr;
    }
    if (found == nullptr || !found->learnt) return false;
    const QRect area = clip.intersected(image.rect());
    const QPoint origin = points[0];
    const QRgb colour = pen.color().rgba();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& run : found->runs) {
        const int y = origin.y() + run.y;
        if (y < area.top() || y > area.bottom()) continue;
        const int first = std::max(origin.x() + run.x, area.left());
        const int last = std::min(origin.x() + run.x + run.length - 1, area.right());
        if (first > last) continue;
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + first, row + last + 1, colour);
    }
    return true;
}

void KeptStrokes::Draw(QImage& image, QPainter& painter, std::span<const QPoint> points, Kind kind,
                       Qt::FillRule rule, const QPen& pen, bool learnNow) {
    const Extent extent = StrokeKey(points, kind, rule, pen);
    const int w = pen.width();
    const QPoint origin = points[0];
    const int ink = InkMargin(w);
    DrawShape(image, painter, extent.box.adjusted(-ink, -ink, ink, ink), origin, pen.color().rgba(),
              learnNow, [&](QPainter& p, const QColor& colour) {
                  QPen inColour(pen);
                  inColour.setColor(colour);
                  p.setPen(inColour);
                  p.setBrush(Qt::NoBrush);
                  switch (kind) {
                      case Kind::Line:
                          p.drawLine(points[0], points[1]);
                          break;
                      case Kind::Polyline:
                          p.drawPolyline(points.data(), static_cast<int>(points.size()));
                          break;
                      case Kind::Polygon:
                          p.drawPolygon(points.data(), static_cast<int>(points.size()), rule);
                          break;
                  }
              });
}

void KeptStrokes::DrawEllipse(QImage& image, QPainter& painter, QPoint centre, double rx, double ry,
                              const QPen& pen, const QBrush& brush, bool learnNow) {
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const int w = std::max(pen.width(), 1);
    const int ink = InkMargin(w) + 1;
    const QRect reach(QPoint(centre.x() - static_cast<int>(rx), centre.y() - static_cast<int>(ry)),
                      QPoint(centre.x() + static_cast<int>(rx), centre.y() + static_cast<int>(ry)));
    const QRect area = reach.adjusted(-ink, -ink, ink, ink);
    // The painter's values stay within the ellipse's box: the curves' control points and their
    // halvings.
    const int work = WorkMargin(w, 0);
    auto keyOf = [&](int32_t part) {
        StartKey(part, reach, work, centre);
        for (const double radius : {rx, ry}) {
            const auto bits = std::bit_cast<uint64_t>(radius);
            key_.push_back(static_cast<int32_t>(bits >> 32));
            key_.push_back(static_cast<int32_t>(bits & 0xFFFFFFFFu));
        }
    };
    // The painter's path, made only when the painter draws a part: a kept part needs none.
    std::optional<QPainterPath> made;
    auto path = [&]() -> const QPainterPath& {
        if (!made) {
            made.emplace();
            made->addEllipse(box);
        }
        return *made;
    };
    // The inside first, then the outline over it, as the painter draws a path.
    if (brush.style() != Qt::NoBrush) {
        keyOf(kEllipseInside);
        DrawShape(image, painter, area, centre, brush.color().rgba(), learnNow,
                  [&](QPainter& p, const QColor& colour) {
                      p.setPen(Qt::NoPen);
                      p.setBrush(colour);
                      p.drawPath(path());
                  });
    }
    if (pen.style() != Qt::NoPen) {
        keyOf(kEllipseOutline);
        key_.push_back(pen.width());
        key_.push_back(static_cast<int32_t>(pen.capStyle()));
        key_.push_back(static_cast<int32_t>(pen.joinStyle()));
        DrawShape(image, painter, area, centre, pen.color().rgba(), learnNow,
                  [&](QPainter& p, const QColor& colour) {
                      QPen inColour(pen);
                      inColour.setColor(colour);
                      p.setPen(inColour);
                      p.setBrush(Qt::NoBrush);
                      p.drawPath(path());
                  });
    }
}
