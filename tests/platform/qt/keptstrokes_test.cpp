// Wide strokes drawn from kept pixels set exactly the pixels the painter sets, wherever the same
// shape is drawn again (across powers of two of the coordinates too); the screen surface's
// copy-pen figures set straight into the picture (wide strokes, one-pixel lines, chains, box
// outlines) leave the pixels its general path leaves.
#include "ui/qt/keptstrokes.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/surface/devicecontext.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr int kWide = 1920;
constexpr int kHigh = 1080;

// A deterministic run of numbers.
class Numbers {
  public:
    explicit Numbers(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }

  private:
    uint32_t state_;
};

QImage Noise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    Numbers n(12345);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | n.Next();
    }
    return image;
}

void NoSmoothing(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

// One picture twice: one for the kept strokes to draw on, one for the painter, each with its
// painter begun, drawing without smoothing.
struct Pictures {
    explicit Pictures(const QImage& start) : kept(start), painted(start) {
        NoSmoothing(onKept);
        NoSmoothing(onPainted);
    }
    QImage kept, painted;
    QPainter onKept{&kept}, onPainted{&painted};
};

struct Shape {
    KeptStrokes::Kind kind;
    std::vector<QPoint> points;  // relative to the first, which is (0, 0)
    int width;
    Qt::PenJoinStyle join = Qt::RoundJoin;
};

// Symbol-sized strokes: lines in every direction, open runs and closed outlines, pens of 2 to 7.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    Numbers n(777);
    for (int i = 0; i < 60; ++i) {
        Shape s;
        s.kind = static_cast<KeptStrokes::Kind>(i % 3);
        s.width = 2 + i % 6;
        s.points.push_back(QPoint(0, 0));
        const int count = s.kind == KeptStrokes::Kind::Line ? 2 : n.Between(3, 6);
        for (int k = 1; k < count; ++k)
            s.points.push_back(QPoint(n.Between(-30, 30), n.Between(-30, 30)));
        if (s.kind == KeptStrokes::Kind::Line && i % 4 == 0) s.join = Qt::MiterJoin;
        shapes.push_back(s);
    }
    shapes.push_back({KeptStrokes::Kind::Line, {{0, 0}, {30, 0}}, 3});   // level
    shapes.push_back({KeptStrokes::Kind::Line, {{0, 0}, {0, -30}}, 2});  // upright
    shapes.push_back({KeptStrokes::Kind::Line, {{0, 0}, {1, 1}}, 4});    // one pixel long
    return shapes;
}

QPen PenOf(const Shape& s, QRgb colour) {
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(s.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(s.join);
    return pen;
}

void PaintStraight(QPainter& p, const Shape& s, const std::vector<QPoint>& at, const QPen& pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (s.kind) {
        case KeptStrokes::Kind::Line:
            p.drawLine(at[0], at[1]);
            break;
        case KeptStrokes::Kind::Polyline:
            p.drawPolyline(at.data(), static_cast<int>(at.size()));
            break;
        case KeptStrokes::Kind::Polygon:
            p.drawPolygon(at.data(), static_cast<int>(at.size()));
            break;
    }
}

}  // namespace

TEST(KeptStrokes, SetsThePaintersPixelsWhereverAShapeIsDrawnAgain) {
    EnsureApplication();
    Pictures pictures(Noise(kWide, kHigh));
    QImage &kept = pictures.kept, &painted = pictures.painted;
    QPainter &onKept = pictures.onKept, &onPainted = pictures.onPainted;
    KeptStrokes strokes;
    const std::vector<Shape> shapes = Shapes();
    size_t keepable = 0;
    Numbers n(4242);
    auto drawAt = [&](QPoint place) {
        for (const Shape& s : shapes) {
            std::vector<QPoint> at;
            for (const QPoint& q : s.points) at.push_back(q + place);
            const QPen pen = PenOf(s, 0xFF000000u | n.Next());
            PaintStraight(onPainted, s, at, pen);
            if (KeptStrokes::Keepable(at, s.kind, pen, kept.rect(), kept)) {
                ++keepable;
                strokes.Draw(kept, onKept, at, s.kind, Qt::OddEvenFill, pen);
            } else {
                PaintStraight(onKept, s, at, pen);
            }
        }
    };
    // Within one power of two across (1024..2047) and down (512..1023) each shape is learnt
    // once, the second time it is met.
    drawAt(QPoint(1500, 700));
    EXPECT_EQ(strokes.Learnt(), 0u);
    for (int i = 0; i < 30; ++i) drawAt(QPoint(n.Between(1200, 1860), n.Between(690, 850)));
    EXPECT_EQ(keepable, 31 * shapes.size());
    EXPECT_EQ(strokes.Learnt(), shapes.size());
    // Places all over the picture, places whose strokes straddle 256, 512 and 1024, and places
    // where the pen reaches off the picture.
    for (int i = 0; i < 30; ++i) drawAt(QPoint(n.Between(0, kWide), n.Between(0, kHigh)));
    for (const int edge : {256, 512, 1024})
        for (const int off : {-30, -3, 0, 2, 25})
            drawAt(QPoint(edge + off, std::min(edge + off, kHigh - 60)));
    drawAt(QPoint(3, 3));
    drawAt(QPoint(kWide - 2, kHigh - 2));
    onKept.end();
    onPainted.end();
    EXPECT_LT(keepable, 78 * shapes.size());  // the strokes off the picture were painted
    EXPECT_LE(strokes.Learnt(), strokes.Size());
    EXPECT_GT(DifferentColours(kept, Noise(kWide, kHigh)), 100000);
    EXPECT_EQ(DifferentColours(kept, painted), 0);
}

// The list full and filling on: a shape met last, with fewer than half the list met after it,
// stays kept (drawn again from its kept pixels, nothing new listed), and the list stays within
// its size.
// A stroke reaching out of the redraw area (a pan's strip) is drawn from its kept pixels once its
// shape is learnt: the pixels inside the area are the painter's with that clip, and none outside
// it changes. A shape not yet learnt is left to the painter, with nothing drawn.
TEST(KeptStrokes, ALearntStrokeCutToAnAreaSetsThePaintersPixelsInIt) {
    EnsureApplication();
    const QImage noise = Noise(160, 140);
    const QRect areas[] = {QRect(60, 0, 40, 140), QRect(0, 60, 160, 25), QRect(80, 65, 3, 3),
                           QRect(0, 0, 160, 140)};
    KeptStrokes strokes;
    Numbers n(31);
    for (const Shape& s : Shapes()) {
        std::vector<QPoint> at;
        for (const QPoint& q : s.points) at.push_back(q + QPoint(80, 70));
        const QPen pen = PenOf(s, 0xFF000000u | n.Next());
        QImage learning = noise;
        ASSERT_TRUE(KeptStrokes::Keepable(at, s.kind, pen, learning.rect(), learning));
        {
            QPainter p(&learning);
            NoSmoothing(p);
            EXPECT_FALSE(strokes.DrawLearnt(learning, at, s.kind, Qt::OddEvenFill, pen, areas[0]));
            EXPECT_EQ(learning, noise) << "nothing drawn before the shape is learnt";
            strokes.Draw(learning, p, at, s.kind, Qt::OddEvenFill, pen, true);
        }
        for (const QRect& area : areas) {
            SCOPED_TRACE(testing::Message() << "area " << area.x() << "," << area.y() << " "
                                            << area.width() << "x" << area.height());
            QImage painted = noise;
            {
                QPainter p(&painted);
                NoSmoothing(p);
                p.setClipRect(area);
                PaintStraight(p, s, at, pen);
            }
            QImage kept = noise;
            ASSERT_TRUE(strokes.DrawLearnt(kept, at, s.kind, Qt::OddEvenFill, pen, area));
            EXPECT_EQ(DifferentColours(kept, painted), 0);
        }
    }
}

TEST(KeptStrokes, KeepsTheShapesMetLastWhenTheListIsFull) {
    EnsureApplication();
    Pictures pictures(Noise(512, 512));
    QImage &kept = pictures.kept, &painted = pictures.painted;
    QPainter &onKept = pictures.onKept, &onPainted = pictures.onPainted;
    KeptStrokes strokes;
    Numbers n(99);
    auto draw = [&](const Shape& s, bool learnNow) {
        std::vector<QPoint> at;
        for (const QPoint& q : s.points) at.push_back(q + QPoint(300, 300));
        const QPen pen = PenOf(s, 0xFF000000u | n.Next());
        PaintStraight(onPainted, s, at, pen);
        ASSERT_TRUE(KeptStrokes::Keepable(at, s.kind, pen, kept.rect(), kept));
        strokes.Draw(kept, onKept, at, s.kind, Qt::OddEvenFill, pen, learnNow);
    };
    // Lines of every run from 1 to 64 across and 0 to 63 down in pens of 2 to 5: as many
    // shapes as the list holds.
    auto line = [](size_t i) {
        return Shape{KeptStrokes::Kind::Line,
                     {{0, 0}, {1 + static_cast<int>(i % 64), static_cast<int>(i / 64 % 64)}},
                     2 + static_cast<int>(i / 4096 % 4)};
    };
    const Shape last{KeptStrokes::Kind::Polyline, {{0, 0}, {20, 5}, {8, 30}}, 3};
    for (size_t i = 0; i + 1 < KeptStrokes::kMostKept; ++i) draw(line(i), false);
    draw(last, true);
    draw(line(KeptStrokes::kMostKept - 1), false);
    const size_t listed = strokes.Size();
    const size_t learnt = strokes.Learnt();
    EXPECT_LE(listed, KeptStrokes::kMostKept);
    draw(last, false);
    EXPECT_EQ(strokes.Size(), listed);
    EXPECT_EQ(strokes.Learnt(), learnt);
    onKept.end();
    onPainted.end();
    EXPECT_EQ(DifferentColours(kept, painted), 0);
}

// Whole ellipses, filled and outlined, one pixel wide too, against the painter's path.
TEST(KeptStrokes, SetsThePaintersPixelsOfEllipsesWhereverTheyAreDrawnAgain) {
    EnsureApplication();
    Pictures pictures(Noise(kWide, kHigh));
    QImage &kept = pictures.kept, &painted = pictures.painted;
    QPainter &onKept = pictures.onKept, &onPainted = pictures.onPainted;
    KeptStrokes strokes;
    struct Ellipse {
        double rx, ry;
        int width;  // 0: no outline
        bool filled;
    };
    std::vector<Ellipse> ellipses;
    Numbers n(99);
    for (int i = 0; i < 24; ++i)
        ellipses.push_back({1 + n.Between(0, 4000) / 100.0, 1 + n.Between(0, 4000) / 100.0, i % 5,
                            i % 3 != 1 || i % 5 == 0});
    size_t keepable = 0;
    auto drawAt = [&](QPoint centre) {
        for (const Ellipse& e : ellipses) {
            QPen pen(Qt::NoPen);
            if (e.width > 0) {
                pen = QPen(QColor::fromRgb(0xFF000000u | n.Next()));
                pen.setWidth(e.width);
                pen.setCapStyle(e.width == 1 ? Qt::FlatCap : Qt::RoundCap);
                pen.setJoinStyle(e.width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
            }
            const QBrush brush =
                e.filled ? QBrush(QColor::fromRgb(0xFF000000u | n.Next())) : QBrush(Qt::NoBrush);
            QPainterPath path;
            path.addEllipse(QRectF(centre.x() - e.rx, centre.y() - e.ry, 2 * e.rx, 2 * e.ry));
            onPainted.setPen(pen);
            onPainted.setBrush(brush);
            onPainted.drawPath(path);
            if (KeptStrokes::KeepableEllipse(centre, e.rx, e.ry, pen, brush, kept.rect(), kept)) {
                ++keepable;
                strokes.DrawEllipse(kept, onKept, centre, e.rx, e.ry, pen, brush);
            } else {
                onKept.setPen(pen);
                onKept.setBrush(brush);
                onKept.drawPath(path);
            }
        }
    };
    // Within one power of two across and down, each inside and outline is painted once.
    // Outlines wider than a pixel are the painter's.
    for (int i = 0; i < 20; ++i) drawAt(QPoint(n.Between(1200, 1800), n.Between(700, 820)));
    size_t parts = 0;
    size_t kinds = 0;
    for (const Ellipse& e : ellipses) {
        if (e.width > 1) continue;
        ++kinds;
        parts += (e.width == 1 ? 1 : 0) + (e.filled ? 1 : 0);
    }
    EXPECT_EQ(keepable, 20 * kinds);
    EXPECT_EQ(strokes.Learnt(), parts);
    for (int i = 0; i < 20; ++i) drawAt(QPoint(n.Between(0, kWide), n.Between(0, kHigh)));
    for (const int edge : {256, 512, 1024}) drawAt(QPoint(edge, std::min(edge, kHigh - 50)));
    onKept.end();
    onPainted.end();
    EXPECT_GT(DifferentColours(kept, Noise(kWide, kHigh)), 100000);
    EXPECT_EQ(DifferentColours(kept, painted), 0);
}

TEST(KeptStrokes, KeepsOnlyStrokesThePainterDrawsAlikeWhenMoved) {
    EnsureApplication();
    const QImage screen(400, 300, QImage::Format_RGB32);
    const std::vector<QPoint> line = {{50, 50}, {80, 60}};
    const std::vector<QPoint> run = {{50, 50}, {80, 60}, {60, 80}};
    auto pen = [](int width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
        QPen p(QColor(10, 20, 30));
        p.setWidth(width);
        p.setCapStyle(cap);
        p.setJoinStyle(join);
        return p;
    };
    // The pen most cases draw with: 3 pixels, round caps and joins.
    const QPen roundPen = pen(3, Qt::RoundCap, Qt::RoundJoin);
    QPen dashed = roundPen;
    dashed.setStyle(Qt::DashLine);
    QPen translucent = roundPen;
    translucent.setColor(QColor(10, 20, 30, 128));
    QPen fractional = roundPen;
    fractional.setWidthF(2.5);
    struct Case {
        const char* name;
        std::vector<QPoint> points;
        KeptStrokes::Kind kind;
        QPen pen;
        QImage::Format format;
        bool keepable;
    };
    const auto rgb = QImage::Format_RGB32;
    const std::vector<Case> cases = {
        {"wide round line", line, KeptStrokes::Kind::Line, roundPen, rgb, true},
        {"round run", run, KeptStrokes::Kind::Polyline, pen(2, Qt::RoundCap, Qt::RoundJoin), rgb,
         true},
        {"mitred line (no join)", line, KeptStrokes::Kind::Line,
         pen(4, Qt::RoundCap, Qt::MiterJoin), rgb, true},
        {"mitred run", run, KeptStrokes::Kind::Polyline, pen(4, Qt::RoundCap, Qt::MiterJoin), rgb,
         false},
        {"mitred outline", run, KeptStrokes::Kind::Polygon, pen(4, Qt::RoundCap, Qt::MiterJoin),
         rgb, false},
        {"one pixel", line, KeptStrokes::Kind::Line, pen(1, Qt::RoundCap, Qt::RoundJoin), rgb,
         false},
        {"flat caps", line, KeptStrokes::Kind::Line, pen(3, Qt::FlatCap, Qt::RoundJoin), rgb,
         false},
        {"dashed", line, KeptStrokes::Kind::Line, dashed, rgb, false},
        {"translucent", line, KeptStrokes::Kind::Line, translucent, rgb, false},
        {"fractional width", line, KeptStrokes::Kind::Line, fractional, rgb, false},
        {"picture with alpha", line, KeptStrokes::Kind::Line, roundPen,
         QImage::Format_ARGB32_Premultiplied, false},
        {"pen reaching off the left",
         {{4, 50}, {80, 60}},
         KeptStrokes::Kind::Line,
         roundPen,
         rgb,
         false},
        {"over a large area",
         {{20, 20}, {300, 250}},
         KeptStrokes::Kind::Line,
         roundPen,
         rgb,
         false},
        {"pen reaching off the bottom",
         {{50, 50}, {80, 297}},
         KeptStrokes::Kind::Line,
         roundPen,
         rgb,
         false},
        {"one point", {{50, 50}}, KeptStrokes::Kind::Polyline, roundPen, rgb, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = screen.convertToFormat(c.format);
        EXPECT_EQ(KeptStrokes::Keepable(c.points, c.kind, c.pen, image.rect(), image), c.keepable);
    }
}

namespace {

// A screen picture of `background` with one world unit to a pixel.
std::unique_ptr<QImageSurface> MakeSurface(const QImage& background) {
    EnsureApplication();
    auto s = std::make_unique<QImageSurface>(background.width(), background.height());
    s->Scale(0, 0, static_cast<float>(background.width()), static_cast<float>(background.height()));
    s->PaintPicture(QtSurfaceImage(background), 0, 0);
    return s;
}

// One symbol as the plan draws it: wide strokes, a closed outline filled over a wide pen and
// one-pixel details, at (x, y).
void DrawSymbolAt(QImageSurface& s, float x, float y, int turn) {
    const double a = turn * std::numbers::pi / 12;
    auto at = [&](float u, float v) {
        return std::pair{static_cast<float>(x + u * std::cos(a) - v * std::sin(a)),
                         static_cast<float>(y + u * std::sin(a) + v * std::cos(a))};
    };
    s.SetDrawStyle(Surface::vbSolid);
    s.SetDrawWidth(2 + turn % 3);
    for (const auto& [u1, v1, u2, v2] : {std::array{-12.f, -8.f, 12.f, -8.f},
                                         {12.f, -8.f, 12.f, 8.f},
                                         {12.f, 8.f, -12.f, 8.f},
                                         {-12.f, 8.f, -12.f, -8.f}}) {
        const auto [ax, ay] = at(u1, v1);
        const auto [bx, by] = at(u2, v2);
        s.Line(ax, ay, bx, by);
    }
    DeviceContext& dc = s.hDC();
    const auto pen = dc.CreatePen(DeviceContext::PS_SOLID, 3, 0x2080F0);
    const auto brush = dc.CreateSolidBrush(0x10A010);
    const auto oldPen = dc.SelectObject(pen);
    const auto oldBrush = dc.SelectObject(brush);
    std::vector<GdiPoint> lens;
    for (const auto& [u, v] : {std::pair{14.f, -5.f}, {22.f, -7.f}, {22.f, 7.f}, {14.f, 5.f}}) {
        const auto [px, py] = at(u, v);
        lens.push_back(
            GdiPoint{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))});
    }
    dc.Polygon(lens);
    dc.Polyline(std::vector<GdiPoint>{lens[0], lens[2], lens[1]});
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.DeleteObject(pen);
    dc.DeleteObject(brush);
    s.SetDrawWidth(1);
    const auto [cx, cy] = at(0, 0);
    s.Line(cx - 5, cy, cx + 5, cy);
}

}  // namespace

// Each figure is drawn on a picture without a clip (the copy pen's pixels set straight, wide
// strokes from kept pixels) and on one whose clip is the whole picture (the painter's general
// path): the pixels must agree.
TEST(QImageSurfaceStraightPixels, CopyPenFiguresMatchTheGeneralPath) {
    const float pi = std::numbers::pi_v<float>;
    std::vector<Surface::ChainPoint> arc;
    for (int d = 0; d <= 360; d += 4)
        arc.push_back({static_cast<float>(300 + 250 * std::cos(d * pi / 180)),
                       static_cast<float>(300 - 250 * std::sin(d * pi / 180))});
    struct Case {
        const char* name;
        std::function<void(QImageSurface&)> draw;
    };
    const std::vector<Case> cases = {
        {"one-pixel lines every way",
         [pi](QImageSurface& s) {
             for (int i = 0; i < 72; ++i) {
                 const float a = i * pi / 36;
                 s.Line(300, 300, 300 + 290 * std::cos(a), 300 + 290 * std::sin(a),
                        0x102030u * static_cast<uint32_t>(i % 7 + 1));
             }
         }},
        {"lines reaching far off the picture",
         [](QImageSurface& s) {
             s.Line(-1e6f, -5e5f, 1e6f, 7e5f, 0x0000FF);
             s.Line(599, -10, 599, 700, 0x00FF00);
             s.Line(-3, 0, 0, 3, 0xFF0000);
         }},
        {"dotted lines on a clear background",
         [](QImageSurface& s) {
             s.SetDrawStyle(Surface::vbDot);
             s.Line(10, 20, 580, 300, 0x0000FF);
             s.SetDrawStyle(Surface::vbDashDotDot);
             s.Line(580, 20, 10, 590, 0x00FF00);
         }},
        {"dashed lines on an opaque background",
         [](QImageSurface& s) {
             s.SetFontTransparent(false);
             s.SetDrawStyle(Surface::vbDash);
             s.Line(10, 20, 580, 300, 0x0000FF);
         }},
        {"arc chords", [&](QImageSurface& s) { s.LineChain(arc); }},
        {"boxes, one reaching off the picture",
         [](QImageSurface& s) {
             s.Line(20, 30, 300, 200, 0x0000FF, LineBox::B);
             s.Line(550, 580, 700, 700, 0x00FF00, LineBox::B);
             s.Line(40, 40, 40, 90, 0xFF0000, LineBox::B);  // no inside
             s.SetDrawStyle(Surface::vbInsideSolid);
             s.Line(100, 300, 200, 400, 0xFF00FF, LineBox::B);
         }},
        {"filled and hatched boxes under their outlines",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0x00FFFF);
             s.Line(20, 30, 300, 200, 0x0000FF, LineBox::B);
             s.SetFillStyle(Surface::vbCross);
             s.Line(250, 150, 500, 400, 0xFF0000, LineBox::B);
             s.Line(60, 400, 160, 500, 0x00FF00, LineBox::BF);
         }},
        {"circles and ellipses, outlined and filled",
         [](QImageSurface& s) {
             for (int i = 0; i < 120; ++i) {
                 s.SetDrawWidth(static_cast<int16_t>(1 + i % 4));
                 s.SetDrawStyle(i % 7 == 0 ? Surface::vbInsideSolid : Surface::vbSolid);
                 s.SetFillStyle(i % 3 == 0 ? Surface::vbFSSolid : Surface::vbFSTransparent);
                 s.SetFillColor(0x00A0A0u + static_cast<uint32_t>(i));
                 s.Circle(15.3f + (i % 12) * 48.1f, 20.7f + (i / 12) * 57.9f, 4.3f + (i % 9) * 2.7f,
                          0x2000F0u + static_cast<uint32_t>(i), {}, {}, i % 4 == 0 ? 0.6f : 1.0f);
             }
             s.SetDrawWidth(2);
             s.Circle(300, 300, 400, 0xFF0000);  // reaching off the picture
         }},
        {"a plan of symbols, turned and repeated",
         [](QImageSurface& s) {
             for (int i = 0; i < 300; ++i)
                 DrawSymbolAt(s, 20.5f + (i % 20) * 29.3f, 15 + (i / 20) * 38.7f, i % 24);
         }},
    };
    const QImage background = Noise(600, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto straight = MakeSurface(background);
        auto general = MakeSurface(background);
        DeviceContext& dc = general->hDC();
        const auto whole = dc.CreateRectRgn(0, 0, 600, 600);
        dc.SelectClipRgn(whole);
        c.draw(*straight);
        c.draw(*general);
        EXPECT_GT(DifferentColours(straight->Image(), background), 50);
        EXPECT_EQ(DifferentColours(straight->Image(), general->Image()), 0);
        dc.SelectClipRgn(0);
        dc.DeleteObject(whole);
    }
    // The plan of symbols, to look at.
    QImage paper(600, 600, QImage::Format_RGB32);
    paper.fill(Qt::white);
    auto plan = MakeSurface(paper);
    for (int i = 0; i < 300; ++i)
        DrawSymbolAt(*plan, 20.5f + (i % 20) * 29.3f, 15 + (i / 20) * 38.7f, i % 24);
    SaveTestImage(plan->Image(), "qimage_surface_kept_strokes");
}

// A world point half way between pixels goes to the pixel after it, below 0 too.
TEST(QImageSurfacePixels, HalfWayPointsGoToThePixelAfter) {
    QImage white(40, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    struct Case {
        float x, y;
        QPoint pixel;  // (-1, -1): off the picture
    };
    const std::vector<Case> cases = {
        {2.5f, 3.5f, {3, 4}},    {2.49f, 3.51f, {2, 4}},    {-0.5f, 0.f, {0, 0}},
        {-0.51f, 5.f, {-1, -1}}, {39.49f, 19.4f, {39, 19}}, {39.5f, 10.f, {-1, -1}},
        {-1e9f, 5.f, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto s = MakeSurface(white);
        s->PSet(c.x, c.y, 0x0000FF);
        const QImage& image = s->Image();
        if (c.pixel.x() < 0) {
            EXPECT_EQ(DifferentColours(image, white), 0);
        } else {
            EXPECT_EQ(DifferentColours(image, white), 1);
            EXPECT_EQ(image.pixel(c.pixel) & 0xFFFFFF, 0xFF0000u);
        }
    }
    // The ends of a line round alike: from (-0.5, 2) to (4.5, 2) sets pixels 0 to 4 of row 2.
    auto s = MakeSurface(white);
    s->Line(-0.5f, 2, 4.5f, 2, 0);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(s->Image().pixel(x, 2) == 0xFF000000u, x < 5) << x;
}
