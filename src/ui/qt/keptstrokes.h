#pragma once
// Wide strokes (pens of two pixels and more, round-capped) drawn from kept pixels.
//
// The painter strokes a wide pen by building its outline (round caps and joins as curves),
// flattening it and filling it: the same work for every figure, although a plan draws the same
// few symbol strokes again and again. A stroke is drawn by the painter once, into the picture
// itself, and the pixels it sets are kept as runs relative to its first point; a stroke of the
// same shape drawn again elsewhere sets the same runs.
//
// A shape is learnt the second time it is met (the first time the painter draws it as it
// comes), and strokes reaching over a large area are left to the painter: learning reads and
// writes back every pixel about the stroke.
//
// The painter's pixels of a stroke moved by whole pixels are those of the stroke moved: its
// outline is built from the points by sums and differences of coordinates and turned into
// whole 1/64 pixels before the filling, which counts in whole numbers. Sums of coordinates round
// alike wherever a figure lies as long as every coordinate stays within the same power of two,
// so a stroke is kept per power of two of its place, across and down; along an axis where its
// reach straddles a power of two (or comes near 0) it is kept for its place itself.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ui/qt/keptmap.h"

class KeptStrokes {
  public:
    enum class Kind : uint8_t {
        Line,      // QPainter::drawLine between the two points
        Polyline,  // QPainter::drawPolyline
        Polygon,   // QPainter::drawPolygon without a brush: the outline alone
    };

    // Whether the stroke can be drawn from kept pixels: a solid pen of two pixels or more with
    // round caps (and round joins when it has any), painted over in the copy mode on a 32-bit
    // picture without a clip, every pixel it may set inside `device`.
    static bool Keepable(std::span<const QPoint> points, Kind kind, const QPen& pen,
                         const QRect& device, const QImage& image);

    // Draws a keepable stroke: its kept pixels, or the painter's (drawn with `painter` on
    // `image`, whose clip and mode it leaves as it finds them: no clip, source over) while its
    // shape is not yet kept. `rule` is the fill rule passed with a polygon. With `learnNow` a
    // shape met for the first time is learnt at once.
    void Draw(QImage& image, QPainter& painter, std::span<const QPoint> points, Kind kind,
              Qt::FillRule rule, const QPen& pen, bool learnNow = false);

    // Draws a keepable stroke whose shape is already learnt from its kept pixels, setting only
    // those inside `clip`: the pixels the painter sets with that clip. False, with nothing
    // drawn, when the shape is not learnt yet. The stroke may reach out of the clip, but not
    // out of the picture.
    bool DrawLearnt(QImage& image, std::span<const QPoint> points, Kind kind, Qt::FillRule rule,
                    const QPen& pen, const QRect& clip);

    // The same for a whole ellipse, QPainterPath::addEllipse of the box of radii rx and ry
    // about a centre on a pixel, drawn with QPainter::drawPath: its inside in a solid brush
    // (or none), then its outline in a solid one-pixel pen (or none).
    static bool KeepableEllipse(QPoint centre, double rx, double ry, const QPen& pen,
                                const QBrush& brush, const QRect& device, const QImage& image);
    void DrawEllipse(QImage& image, QPainter& painter, QPoint centre, double rx, double ry,
                     const QPen& pen, const QBrush& brush, bool learnNow = false);

    // The most shapes listed. They are listed in two halves, the shapes met since the list last
    // turned over and those met in the turn before: when the first half is full, the shapes of
    // the second are forgotten and the first becomes the second. A shape met again comes back
    // into the first half, so a shape stays kept until at least half this many other shapes were
    // met after it: a drawing ahead of time keeps its shapes through the next drawing ahead.
    static constexpr size_t kMostKept = 16384;
    // The most pixels about a stroke that are read to learn it.
    static constexpr int kMostLearnt = 128 * 128;
    size_t Size() const { return recent_.size() + older_.size() - movedOut_; }
    // How many shapes were learnt since this list began.
    size_t Learnt() const { return learnt_; }

    // A stroke's points' bounding box, and its longest segment's |dx| + |dy|.
    struct Extent {
        QRect box;
        int reach = 0;
    };

  private:
    // Starts key_ with the stroke's shape and place; its extent.
    Extent StrokeKey(std::span<const QPoint> points, Kind kind, Qt::FillRule rule, const QPen& pen);
    // Pixels [x, x + length) of row y, relative to the first point.
    struct Run {
        int32_t y;
        int32_t x;
        int32_t length;
    };
    struct KeyHash {
        size_t operator()(const std::vector<int32_t>& key) const;
    };
    // Draws the shape whose key is in key_: `paint(painter, colour)` draws it with the painter
    // in a colour (white to learn it). Its pixels lie within `area`; runs count from `origin`.
    void DrawShape(QImage& image, QPainter& painter, const QRect& area, QPoint origin, QRgb colour,
                   bool learnNow, const std::function<void(QPainter&, const QColor&)>& paint);
    // Starts key_ with what places a shape whose work reaches `work` pixels about `box`.
    void StartKey(int32_t kind, const QRect& box, int work, QPoint origin);
    static void Fill(QImage& image, const std::vector<Run>& runs, QPoint origin, QRgb colour);

    struct Shape {
        bool learnt = false;  // met once: not yet
        bool moved = false;   // in the older half: moved to the recent half since
        std::vector<Run> runs;
    };
    // Found by open addressing: a redraw looks up every symbol's strokes, and the entries lie
    // far apart in memory.
    using Shapes = KeptMap<std::vector<int32_t>, Shape>;
    Shapes recent_;             // met since the list last turned over
    Shapes older_;              // met in the turn before (those moved since are marked so)
    size_t movedOut_ = 0;       // the shapes of older_ moved to recent_
    std::vector<int32_t> key_;  // the key being looked up, reused
    std::vector<QRgb> saved_;   // the pixels under a stroke being learnt
    size_t learnt_ = 0;
};
