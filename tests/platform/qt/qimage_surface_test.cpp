// The screen surface on a QImage: the XOR pen restores every pixel when a figure is drawn
// twice and combines each pixel of a figure once, copy-pen pixels take the colour asked for,
// world windows (mirrored too) place figures and never mirror text, fonts are checked, pen
// widths stay in pixels, pictures stretch and mirror, and the device-context facade draws.
#include "ui/qt/qimage_surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/fontfamilies.h"

namespace {

int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// The box holding every pixel that differs between two images.
QRect DifferenceBounds(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage NoiseImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    uint32_t state = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

QImage Plain(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

constexpr int kW = 240;
constexpr int kH = 160;

// A surface with one world unit to a pixel whose pixels are first set to `background`.
std::unique_ptr<QImageSurface> SurfaceOver(const QImage& background) {
    EnsureApplication();
    auto s = std::make_unique<QImageSurface>(background.width(), background.height());
    s->Scale(0, 0, static_cast<float>(background.width()), static_cast<float>(background.height()));
    s->SetBackColor(0xFFFFFF);
    s->PaintPicture(QtSurfaceImage(background), 0, 0);
    return s;
}

// A figure drawn with the surface's current state.
struct Figure {
    const char* name;
    std::function<void(QImageSurface&)> draw;
    // One figure whose pixels never meet twice; the segments of a zigzag cross near their
    // sharp corners, as rasterised lines do.
    bool single = true;
};

std::vector<Figure> Figures() {
    const float pi = std::numbers::pi_v<float>;
    return {
        {"thin line", [](QImageSurface& s) { s.Line(10, 10, 200, 130); }},
        {"wide line",
         [](QImageSurface& s) {
             s.SetDrawWidth(5);
             s.Line(20, 140, 220, 30);
         }},
        {"dotted line",
         [](QImageSurface& s) {
             s.SetDrawStyle(Surface::vbDot);
             s.Line(5, 80, 235, 80);
         }},
        {"chained lines",
         [](QImageSurface& s) {
             s.SetCurrentX(20);
             s.SetCurrentY(20);
             s.LineTo(100, 25);
             s.LineTo(110, 100);
             s.LineTo(20, 20);
         }},
        {"box", [](QImageSurface& s) { s.Line(30, 20, 180, 120, {}, LineBox::B); }},
        {"hatched box",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbDiagonalCross);
             s.SetFillColor(0x00FFFF);
             s.Line(30, 20, 180, 120, {}, LineBox::B);
         }},
        {"filled box, wide outline",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0x808000);
             s.SetDrawWidth(3);
             s.Line(180, 120, 40, 30, {}, LineBox::B);
         }},
        {"BF box", [](QImageSurface& s) { s.Line(60, 40, 150, 90, 0x00FF00, LineBox::BF); }},
        // Boxes running off the left and the bottom of the picture, as a sheet's outline does
        // in a zoomed view: the painter cuts them there.
        {"wide box across the edge",
         [](QImageSurface& s) {
             s.SetDrawWidth(2);
             s.Line(-40, 30, 170, kH + 25, {}, LineBox::B);
         }},
        {"filled box across the edge, wide outline",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0x808000);
             s.SetDrawWidth(5);
             s.Line(170, kH + 25, -40, 30, {}, LineBox::B);
         }},
        {"BF box across the edge",
         [](QImageSurface& s) { s.Line(-25, 100, 120, kH + 9, 0x00FF00, LineBox::BF); }},
        // Lines about a pixel long round a circle, one after the other: steps of one pixel
        // every way.
        {"lines a pixel long",
         [](QImageSurface& s) {
             auto at = [](int d) {
                 const double a = d * std::numbers::pi / 180;
                 return std::pair{static_cast<float>(90 + 30 * std::cos(a)),
                                  static_cast<float>(70 - 30 * std::sin(a))};
             };
             for (int d = 0; d < 360; d += 2) {
                 const auto [x1, y1] = at(d);
                 const auto [x2, y2] = at(d + 2);
                 s.Line(x1, y1, x2, y2);
             }
         }},
        {"circle", [](QImageSurface& s) { s.Circle(120, 80, 60); }},
        {"filled circle",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0xFF0000);
             s.Circle(120, 80, 50);
         }},
        {"hatched ellipse",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbUpwardDiagonal);
             s.SetFillColor(0x0080FF);
             s.Circle(120, 80, 100, {}, {}, {}, 0.5f);
         }},
        {"arc", [=](QImageSurface& s) { s.Circle(120, 80, 60, {}, pi / 4, pi * 3 / 2); }},
        {"filled pie",
         [=](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0x00FF80);
             s.Circle(120, 80, 60, {}, -pi / 3, -pi);
         }},
        {"wide dot",
         [](QImageSurface& s) {
             s.SetDrawWidth(7);
             s.PSet(50, 50);
         }},
        {"text",
         [](QImageSurface& s) {
             s.SetFontSize(14);
             s.SetCurrentX(10);
             s.SetCurrentY(30);
             s.Print("Rubber band gjpq");
         }},
        {"opaque underlined italic text",
         [](QImageSurface& s) {
             s.SetFontSize(16);
             s.SetFontItalic(true);
             s.SetFontUnderline(true);
             s.SetFontTransparent(false);
             s.SetCurrentX(10);
             s.SetCurrentY(60);
             s.Print("Wolfgang fjy");
         }},
        {"turned text through a device font",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             const auto font =
                 dc.CreateFont(-18, 0, 3600 - 300, 0, 700, 0, 0, 0, 0, 6, 0, 2, 0, s.FontName());
             const auto old = dc.SelectObject(font);
             s.SetCurrentX(40);
             s.SetCurrentY(40);
             s.Print("Turned label");
             dc.SelectObject(old);
             dc.DeleteObject(font);
         }},
        {"device polyline",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             const auto pen = dc.CreatePen(DeviceContext::PS_DASHDOT, 1, 0xFF00FF);
             const auto old = dc.SelectObject(pen);
             const std::vector<GdiPoint> points = {{10, 10}, {120, 30}, {60, 120}, {200, 150}};
             dc.Polyline(points);
             dc.SelectObject(old);
             dc.DeleteObject(pen);
         }},
        {"device hatched star",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             const auto pen = dc.CreatePen(DeviceContext::PS_SOLID, 2, 0xFF00FF);
             const auto brush = dc.CreateHatchBrush(DeviceContext::HS_CROSS, 0x00FF00);
             const auto oldPen = dc.SelectObject(pen);
             const auto oldBrush = dc.SelectObject(brush);
             const std::vector<GdiPoint> star = {
                 {120, 10}, {150, 140}, {20, 50}, {220, 50}, {90, 140}};
             dc.Polygon(star);
             dc.SelectObject(oldBrush);
             dc.SelectObject(oldPen);
             dc.DeleteObject(pen);
             dc.DeleteObject(brush);
         }},
        {"device filled ellipse",
         [](QImageSurface& s) {
             s.SetFillStyle(Surface::vbFSSolid);
             s.SetFillColor(0x404040);
             s.hDC().Ellipse(20, 20, 120, 90);
         }},
        {"device arc", [](QImageSurface& s) { s.hDC().Arc(100, 40, 220, 150, 220, 95, 100, 95); }},
        {"device hatched region, opaque",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             const auto region = dc.CreateRectRgn(150, 10, 230, 60);
             const auto brush = dc.CreateHatchBrush(DeviceContext::HS_BDIAGONAL, 0xFFFFFF);
             const auto mode = dc.SetBkMode(DeviceContext::OPAQUE);
             dc.FillRgn(region, brush);
             dc.SetBkMode(mode);
             dc.DeleteObject(region);
             dc.DeleteObject(brush);
         }},
        {"device opaque text",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             dc.SetTextAlign(DeviceContext::TA_BASELINE | DeviceContext::TA_CENTER);
             dc.SetTextColor(0x00FFFF);
             const auto mode = dc.SetBkMode(DeviceContext::OPAQUE);
             dc.TextOut(120, 130, "Device text");
             dc.SetBkMode(mode);
         }},
        {"device line chain",
         [](QImageSurface& s) {
             DeviceContext& dc = s.hDC();
             dc.MoveToEx(30, 30, nullptr);
             for (int i = 1; i <= 40; ++i) dc.LineTo(30 + i * 4, 30 + (i % 2) * 50);
         },
         false},
    };
}

}  // namespace

// Every figure counts as drawn, through the surface's methods and its device context alike:
// what a redraw keeps of a picture holds only while nothing else drew there. Moving the pixels
// is no drawing.
TEST(QImageSurfaceDrawn, EveryFigureCountsAsDrawnAndAScrollDoesNot) {
    const QImage background = NoiseImage(kW, kH);
    std::vector<Figure> figures = Figures();
    figures.push_back({"clear", [](QImageSurface& s) { s.Cls(); }});
    figures.push_back({"new back colour", [](QImageSurface& s) { s.SetBackColor(0x00FF00); }});
    figures.push_back({"picture", [&](QImageSurface& s) {
                           s.PaintPicture(QtSurfaceImage(background), 10, 10, 50, 40);
                       }});
    figures.push_back({"device pixel", [](QImageSurface& s) { s.hDC().SetPixel(5, 5, 0xFF); }});
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name);
        auto s = SurfaceOver(background);
        const uint64_t before = s->DrawnCount();
        figure.draw(*s);
        EXPECT_GT(s->DrawnCount(), before);
        const uint64_t drawn = s->DrawnCount();
        ASSERT_TRUE(s->ScrollPixels(3, -2));
        EXPECT_EQ(s->DrawnCount(), drawn);
    }
}

TEST(QImageSurfaceXor, DrawingAnyFigureTwiceInXorRestoresEveryPixel) {
    const QImage background = NoiseImage(kW, kH);
    for (const Figure& figure : Figures()) {
        SCOPED_TRACE(figure.name);
        auto s = SurfaceOver(background);
        const QImage before = s->Image().copy();
        s->SetForeColor(0x3366CC);
        s->SetDrawMode(Surface::vbXorPen);
        figure.draw(*s);
        EXPECT_GT(DifferentColours(before, s->Image()), 20) << "nothing was drawn";
        figure.draw(*s);
        EXPECT_EQ(DifferentColours(before, s->Image()), 0);
    }
}

// On black, XOR gives each pixel exactly the colour the copy pen would give it, unless some
// pixel of the figure was combined twice (an outline over its fill, overlapping glyphs, a
// shared corner) or missed.
TEST(QImageSurfaceXor, XorCombinesEachPixelOfAFigureOnce) {
    const QImage black = Plain(kW, kH, 0xFF000000);
    for (const Figure& figure : Figures()) {
        if (!figure.single) continue;
        SCOPED_TRACE(figure.name);
        auto copy = SurfaceOver(black);
        auto xored = SurfaceOver(black);
        copy->SetForeColor(0x3366CC);
        xored->SetForeColor(0x3366CC);
        xored->SetDrawMode(Surface::vbXorPen);
        figure.draw(*copy);
        figure.draw(*xored);
        EXPECT_EQ(DifferentColours(copy->Image(), xored->Image()), 0);
    }
}

TEST(QImageSurfaceXor, OtherPenModesCombineAsTheirRasterOperations) {
    const QImage background = Plain(kW, kH, qRgb(0x12, 0x34, 0x56));
    struct Case {
        int16_t mode;
        QRgb expected;  // on the line, pen red (0x0000FF) over 0x123456
    };
    const Case cases[] = {
        {Surface::vbInvert, qRgb(0xED, 0xCB, 0xA9)}, {Surface::vbBlackness, qRgb(0, 0, 0)},
        {Surface::vbWhiteness, qRgb(255, 255, 255)}, {Surface::vbMergePen, qRgb(0xFF, 0x34, 0x56)},
        {Surface::vbMaskPen, qRgb(0x12, 0, 0)},      {Surface::vbNotCopyPen, qRgb(0, 255, 255)},
        {Surface::vbNop, qRgb(0x12, 0x34, 0x56)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto s = SurfaceOver(background);
        s->SetDrawMode(c.mode);
        s->Line(10, 10, 100, 10, 0x0000FF);
        s->Circle(150, 80, 30, 0x0000FF);
        EXPECT_EQ(s->Image().pixel(50, 10) & 0xFFFFFF, c.expected & 0xFFFFFF);
        EXPECT_EQ(s->Image().pixel(180, 80) & 0xFFFFFF, c.expected & 0xFFFFFF);
        EXPECT_EQ(s->Image().pixel(50, 11) & 0xFFFFFF, background.pixel(0, 0) & 0xFFFFFF);
    }
}

TEST(QImageSurfaceCopy, LinesAndBoxesPutTheirColourOnTheirPixels) {
    auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
    s->Line(10, 10, 50, 10, 0x0000FF);  // red, red in the low byte
    EXPECT_EQ(s->Point(10, 10), 0x0000FF);
    EXPECT_EQ(s->Point(30, 10), 0x0000FF);
    EXPECT_EQ(qRed(s->Image().pixel(30, 10)), 255);
    EXPECT_EQ(qBlue(s->Image().pixel(30, 10)), 0);
    EXPECT_EQ(s->Point(50, 10), 0xFFFFFF);  // the last pixel is left out
    EXPECT_EQ(s->Point(30, 11), 0xFFFFFF);
    EXPECT_EQ(s->Point(-1, 10), -1);

    s->SetForeColor(0xFF0000);  // blue, the pen when no colour is given
    s->Line(100, 20, 140, 60, {}, LineBox::B);
    for (const auto& [x, y] : {std::pair{100, 20}, {140, 20}, {140, 60}, {100, 60}, {120, 20}})
        EXPECT_EQ(s->Point(x, y), 0xFF0000) << x << "," << y;
    EXPECT_EQ(s->Point(120, 40), 0xFFFFFF);  // transparent fill
    EXPECT_EQ(s->Point(141, 40), 0xFFFFFF);

    s->Line(160, 20, 170, 30, 0x00FF00, LineBox::BF);
    EXPECT_EQ(s->Point(160, 20), 0x00FF00);
    EXPECT_EQ(s->Point(165, 25), 0x00FF00);
    EXPECT_EQ(s->Point(170, 30), 0x00FF00);
    EXPECT_EQ(s->Point(171, 25), 0xFFFFFF);

    s->SetFillStyle(Surface::vbFSSolid);
    s->SetFillColor(0x00FFFF);
    s->Circle(60, 100, 20, 0x000000);
    EXPECT_EQ(s->Point(60, 100), 0x00FFFF);
    EXPECT_EQ(s->Point(80, 100), 0x000000);
    EXPECT_EQ(s->Point(60, 80), 0x000000);

    s->Cls();
    EXPECT_EQ(DifferentColours(s->Image(), Plain(kW, kH, 0xFFFFFFFF)), 0);
    EXPECT_EQ(s->CurrentX(), 0);
}

TEST(QImageSurfaceWindow, MirroredWindowsPlaceFiguresWhereTheirMappingSays) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;  // Scale (x1, y1)-(x2, y2)
        float x, y;            // world point
        int px, py;            // its pixel
    };
    const Case cases[] = {
        {"plain", 0, 0, 24, 16, 2, 3, 20, 30},
        {"mirrored x", 24, 0, 0, 16, 2, 3, 220, 30},
        {"mirrored y", 0, 16, 24, 0, 2, 3, 20, 130},
        {"both mirrored", 24, 16, 0, 0, 2, 3, 220, 130},
        {"offset and mirrored", -4, 100, -28, 84, -6, 97, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
        s->Scale(c.x1, c.y1, c.x2, c.y2);
        s->PSet(c.x, c.y, 0x0000FF);
        EXPECT_EQ(qRed(s->Image().pixel(c.px, c.py)), 255);
        EXPECT_EQ(DifferentColours(s->Image(), Plain(kW, kH, 0xFFFFFFFF)), 1);
        EXPECT_EQ(s->Point(c.x, c.y), 0x0000FF);
    }
}

TEST(QImageSurfaceWindow, TextIsNeverMirroredOnlyItsAnchorIsMapped) {
    const QImage white = Plain(kW, kH, 0xFFFFFFFF);
    auto reference = SurfaceOver(white);
    reference->SetFontSize(14);
    reference->SetForeColor(0);
    reference->SetCurrentX(50);
    reference->SetCurrentY(40);
    reference->Print("Flip? RL");
    const QImage expected = reference->Image().copy();
    ASSERT_GT(DifferentColours(expected, white), 50);
    // The text is not symmetric, so a mirrored copy would not match.
    ASSERT_GT(DifferentColours(expected, expected.mirrored(true, false)), 50);

    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        float anchorX, anchorY;  // world point on pixel (50, 40)
    };
    for (const Case& c : {Case{"mirrored x", kW, 0, 0, kH, kW - 50, 40},
                          Case{"mirrored y", 0, kH, kW, 0, 50, kH - 40},
                          Case{"both", kW, kH, 0, 0, kW - 50, kH - 40}}) {
        SCOPED_TRACE(c.name);
        auto s = SurfaceOver(white);
        s->Scale(c.x1, c.y1, c.x2, c.y2);
        s->SetFontSize(14);
        s->SetForeColor(0);
        s->SetCurrentX(c.anchorX);
        s->SetCurrentY(c.anchorY);
        s->Print("Flip? RL");
        EXPECT_EQ(DifferentColours(s->Image(), expected), 0);
    }
}

TEST(QImageSurfaceWindow, PenWidthIsInPixelsWhateverTheScale) {
    for (const float worldWidth : {2.4f, 240.0f, 24000.0f}) {
        SCOPED_TRACE(worldWidth);
        auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
        const float unit = worldWidth / kW;  // world units per pixel
        s->Scale(0, 0, worldWidth, unit * kH);
        s->SetDrawWidth(5);
        s->Line(10 * unit, 80 * unit, 200 * unit, 80 * unit, 0);
        int thickness = 0;
        for (int y = 0; y < kH; ++y)
            if (s->Image().pixel(100, y) == 0xFF000000) ++thickness;
        EXPECT_EQ(thickness, 5);
    }
}

TEST(QImageSurfaceFont, FontNamesMustBeInstalled) {
    EnsureApplication();
    QImageSurface s(10, 10);
    const QStringList& families = InstalledFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(families.contains(QString::fromStdString(s.FontName())));
    const std::string before = s.FontName();
    EXPECT_EQ(ErrorNumber([&] { s.SetFontName("No Such Typeface 4711"); }), 380);
    EXPECT_EQ(s.FontName(), before);
    const std::string installed = families.back().toStdString();
    s.SetFontName(families.back().toUpper().toStdString());
    EXPECT_EQ(s.FontName(), installed);
}

TEST(QImageSurfaceFont, TextMeasuresAgreeBetweenTheSurfaceAndItsDeviceContext) {
    auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
    s->SetFontSize(12);
    GdiSize size;
    s->hDC().GetTextExtentPoint32("Measure me", size);
    EXPECT_GT(size.cx, 40);
    EXPECT_FLOAT_EQ(s->TextWidth("Measure me"), static_cast<float>(size.cx));
    EXPECT_FLOAT_EQ(s->TextHeight("Measure me"), static_cast<float>(size.cy));
    GdiTextMetrics metrics;
    s->hDC().GetTextMetrics(metrics);
    EXPECT_EQ(metrics.tmHeight, size.cy);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    EXPECT_GE(metrics.tmHeight, 16);  // 12 points are 16 pixels at 96 dots per inch

    // The printed text lies in the cell TextWidth and TextHeight describe.
    const QImage before = s->Image().copy();
    s->SetCurrentX(30);
    s->SetCurrentY(50);
    s->Print("Measure me");
    const QRect ink = DifferenceBounds(before, s->Image());
    EXPECT_GE(ink.left(), 29);
    EXPECT_GE(ink.top(), 50);
    EXPECT_LE(ink.right(), 30 + size.cx + 1);
    EXPECT_LE(ink.bottom(), 50 + size.cy);
    EXPECT_FLOAT_EQ(s->CurrentY(), 50.0f + size.cy);
}

// Labels switch fonts for every text: each size must come from the font it was asked in,
// also after more fonts than the surface keeps have passed.
TEST(QImageSurfaceFont, MeasuresFollowTheFontInUseWhenFontsAlternate) {
    auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
    const std::string text = "Unit 101";
    auto measure = [&](float points, bool bold) {
        s->SetFontSize(points);
        s->SetFontBold(bold);
        return std::pair(s->TextWidth(text), s->TextHeight(text));
    };
    const auto small = measure(8, false);
    const auto large = measure(20, true);
    EXPECT_GT(large.first, small.first * 2);
    EXPECT_GT(large.second, small.second);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(measure(8, false), small);
        EXPECT_EQ(measure(20, true), large);
    }
    for (int points = 6; points < 60; ++points) measure(static_cast<float>(points), false);
    EXPECT_EQ(measure(8, false), small);
    EXPECT_EQ(measure(20, true), large);
}

// A label is measured in the picture's font and printed in a device context font of the same
// size: font specs that come to the same font share what is kept of it, while specs that
// differ in size, weight, slant, underline or face keep their own. However they alternate on
// one surface, each measures and prints as on a surface new to it.
TEST(QImageSurfaceFont, EachFontMeasuresAndPrintsAsOnASurfaceNewToIt) {
    EnsureApplication();
    const std::string face = QImageSurface(1, 1).FontName();
    std::string otherFace;
    for (const QString& family : InstalledFontFamilies())
        if (family.toStdString() != face) otherFace = family.toStdString();
    ASSERT_FALSE(otherFace.empty());
    struct Case {
        const char* why;
        int height;  // device context font; 0: the picture's own font of 9 points (12 pixels)
        int weight;
        bool italic;
        bool underline;
        int escapement;
        bool other;  // in the other face
    };
    const Case cases[] = {
        {"picture font", 0, 400, false, false, 0, false},
        {"same size", -12, 400, false, false, 0, false},
        {"same size turned", -12, 400, false, false, 300, false},
        {"a pixel larger", -13, 400, false, false, 0, false},
        {"cell height", 12, 400, false, false, 0, false},
        {"bold", -12, 700, false, false, 0, false},
        {"bold turned", -12, 700, false, false, 300, false},
        {"italic", -12, 400, true, false, 0, false},
        {"underlined", -12, 400, false, true, 0, false},
        {"other face", -12, 400, false, false, 0, true},
    };
    const std::string text = "Wave 101 AVW";
    struct Result {
        GdiSize size;
        QImage image;
    };
    const QImage white = Plain(kW, kH, 0xFFFFFFFF);
    auto run = [&](QImageSurface& s, const Case& c) {
        s.Cls();
        DeviceContext& dc = s.hDC();
        DeviceContext::Handle font = 0;
        if (c.height == 0) {
            s.SetFontName(face);
            s.SetFontSize(9);
        } else {
            font = dc.CreateFont(c.height, 0, c.escapement, 0, c.weight, c.italic, c.underline, 0,
                                 0, 6, 0, 2, 0, c.other ? otherFace : face);
            dc.SelectObject(font);
        }
        Result r;
        dc.GetTextExtentPoint32(text, r.size);
        dc.TextOut(40, 80, text);
        r.image = s.Image().copy();
        if (font != 0) dc.DeleteObject(font);
        return r;
    };
    std::vector<Result> alone;
    for (const Case& c : cases) {
        auto s = SurfaceOver(white);
        alone.push_back(run(*s, c));
        EXPECT_GT(alone.back().size.cx, 40) << c.why;
        EXPECT_GT(CountInk(alone.back().image), 60) << c.why;
    }
    // The cases tell their fonts apart: a kept font shared by mistake would show.
    EXPECT_NE(alone[1].size.cx, alone[3].size.cx);
    EXPECT_NE(alone[1].size.cx, alone[5].size.cx);
    EXPECT_NE(alone[1].image, alone[7].image);
    EXPECT_NE(alone[1].image, alone[8].image);
    EXPECT_NE(alone[1].image, alone[9].image);
    auto shared = SurfaceOver(white);
    const size_t n = std::size(cases);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < n; ++i) {
            const size_t k = round == 0 ? i : n - 1 - i;  // back and forth
            SCOPED_TRACE(testing::Message() << "round " << round << ": " << cases[k].why);
            const Result r = run(*shared, cases[k]);
            EXPECT_EQ(r.size.cx, alone[k].size.cx);
            EXPECT_EQ(r.size.cy, alone[k].size.cy);
            EXPECT_EQ(r.image, alone[k].image);
        }
    }
}

// A turned label's layout is kept for its text: a label whose text changes, to one of the same
// width or a look-alike, shows its new text where the old one stood, also after the surface has
// measured more texts than it keeps and started its list again, and on a picture sharing what
// this one keeps.
TEST(QImageSurfaceFont, ATurnedLabelShowsItsNewTextWhenItChanges) {
    EnsureApplication();
    const std::string face = QImageSurface(1, 1).FontName();
    const QImage white = Plain(kW, kH, 0xFFFFFFFF);
    // Each text starts at the anchor: every text is laid out from the same start.
    auto print = [&](QImageSurface& s, const std::vector<std::string>& texts) {
        DeviceContext& dc = s.hDC();
        const DeviceContext::Handle font =
            dc.CreateFont(-14, 0, 300, 0, 400, 0, 0, 0, 0, 6, 0, 2, 0, face);
        const DeviceContext::Handle previous = dc.SelectObject(font);
        dc.SetTextAlign(DeviceContext::TA_LEFT | DeviceContext::TA_BASELINE);
        for (const std::string& text : texts) dc.TextOut(80, 110, text);
        dc.SelectObject(previous);
        dc.DeleteObject(font);
    };
    auto draw = [&](QImageSurface& s, const std::string& text) {
        s.Cls();
        print(s, {text});
        return s.Image().copy();
    };
    const std::string texts[] = {"101", "102", "1O1", "101 ", "Warm wash", "Warm Wash", "101"};
    std::vector<QImage> alone;
    for (const std::string& text : texts) {
        auto s = SurfaceOver(white);
        alone.push_back(draw(*s, text));
        EXPECT_GT(CountInk(alone.back()), 20) << text;
    }
    // Texts of the same width are told apart by their pixels.
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_NE(alone[0], alone[2]);
    EXPECT_NE(alone[4], alone[5]);
    auto kept = SurfaceOver(white);
    auto sharing = SurfaceOver(white);
    kept->ShareKeptWith(*sharing);
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < std::size(texts); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ": " << texts[i]);
            EXPECT_EQ(draw(*kept, texts[i]), alone[i]);
            EXPECT_EQ(draw(*sharing, texts[std::size(texts) - 1 - i]),
                      alone[std::size(texts) - 1 - i]);
        }
        // Enough other texts printed in the label's font, at its place, for the surface to
        // start its list of measured texts again.
        std::vector<std::string> others;
        for (int n = 0; n < 9000; ++n) others.push_back("x" + std::to_string(n));
        print(*kept, others);
    }
}

TEST(QImageSurfaceFont, TextOutPlacesTheAlignmentPointAtTheAnchor) {
    const QImage white = Plain(kW, kH, 0xFFFFFFFF);
    auto s = SurfaceOver(white);
    DeviceContext& dc = s->hDC();
    const auto font = dc.CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 2, 0, s->FontName());
    dc.SelectObject(font);
    GdiTextMetrics metrics;
    dc.GetTextMetrics(metrics);

    dc.SetTextAlign(DeviceContext::TA_BASELINE | DeviceContext::TA_CENTER);
    dc.TextOut(120, 80, "HIH");
    QRect ink = DifferenceBounds(white, s->Image());
    EXPECT_NEAR(ink.center().x(), 120, 2);
    EXPECT_EQ(ink.bottom(), 79);  // capitals stand on the base line
    EXPECT_LT(ink.top(), 80 - metrics.tmAscent / 2);

    s->Cls();
    const QImage cleared = s->Image().copy();
    dc.SetTextAlign(DeviceContext::TA_TOP | DeviceContext::TA_RIGHT);
    dc.TextOut(120, 80, "HIH");
    ink = DifferenceBounds(cleared, s->Image());
    EXPECT_LE(ink.right(), 120);
    EXPECT_GE(ink.right(), 115);
    EXPECT_GE(ink.top(), 80);
}

TEST(QImageSurfacePicture, PaintPictureStretchesAndMirrors) {
    EnsureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage quad(2, 2, QImage::Format_RGB32);
    quad.setPixel(0, 0, qRgb(255, 0, 0));
    quad.setPixel(1, 0, qRgb(0, 255, 0));
    quad.setPixel(0, 1, qRgb(0, 0, 255));
    quad.setPixel(1, 1, qRgb(255, 255, 255));
    const QString path = dir.filePath("quad.png");
    ASSERT_TRUE(quad.save(path));

    auto s = SurfaceOver(Plain(80, 80, 0xFF000000));
    s->Scale(0, 0, 8, 8);  // ten pixels a unit
    const auto picture = s->LoadPicture(path.toStdString());
    ASSERT_EQ(picture->WidthPixels(), 2);
    s->PaintPicture(*picture, 0, 0, 4, 4);    // stretched
    s->PaintPicture(*picture, 8, 0, -4, 4);   // mirrored left to right
    s->PaintPicture(*picture, 0, 8, 4, -4);   // mirrored top to bottom
    s->PaintPicture(*picture, 8, 8, -4, -4);  // both
    constexpr int red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, white = 0xFFFFFF;
    struct Probe {
        float x, y;
        int colour;
    };
    for (const Probe& p : {Probe{0.5f, 0.5f, red},
                           {3.5f, 0.5f, green},
                           {0.5f, 3.5f, blue},
                           {3.5f, 3.5f, white},
                           {4.5f, 0.5f, green},
                           {7.5f, 0.5f, red},
                           {0.5f, 4.5f, blue},
                           {0.5f, 7.5f, red},
                           {4.5f, 4.5f, white},
                           {7.5f, 7.5f, red}}) {
        EXPECT_EQ(s->Point(p.x, p.y), p.colour) << p.x << "," << p.y;
    }

    // A picture keeps its own size when none is given; pictures ignore the pen mode.
    s->Cls();
    s->SetDrawMode(Surface::vbXorPen);
    s->PaintPicture(*picture, 1, 1);
    EXPECT_EQ(s->Point(1.0f, 1.0f), red);
    EXPECT_EQ(s->Point(1.1f, 1.0f), green);
    EXPECT_EQ(s->Point(1.2f, 1.0f), white);  // the back colour

    QFile junk(dir.filePath("junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(ErrorNumber([&] { s->LoadPicture(dir.filePath("junk.jpg").toStdString()); }), 481);
    EXPECT_EQ(ErrorNumber([&] { s->LoadPicture(dir.filePath("gone.png").toStdString()); }), 53);
}

TEST(QImageSurfaceFill, HatchesMatchTheDeviceContextsHatchTwoBelow) {
    // FillStyle n and hatch brush n - 2 fill the same pixels.
    for (int16_t style = Surface::vbHorizontalLine; style <= Surface::vbDiagonalCross; ++style) {
        SCOPED_TRACE(style);
        auto viaFill = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
        viaFill->SetDrawStyle(Surface::vbInvisible);
        viaFill->SetFillStyle(style);
        viaFill->SetFillColor(0);
        viaFill->Line(20, 20, 99, 59, {}, LineBox::B);

        auto viaBrush = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
        DeviceContext& dc = viaBrush->hDC();
        const auto region = dc.CreateRectRgn(20, 20, 100, 60);
        const auto brush = dc.CreateHatchBrush(style - 2, 0);
        dc.FillRgn(region, brush);
        EXPECT_GT(DifferentColours(viaFill->Image(), Plain(kW, kH, 0xFFFFFFFF)), 100);
        EXPECT_EQ(DifferentColours(viaFill->Image(), viaBrush->Image()), 0);
    }

    // The direction of each pattern.
    auto inked = [](QImageSurface& s, int x, int y) { return s.Image().pixel(x, y) == 0xFF000000; };
    auto filled = [](int16_t style) {
        auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
        s->SetDrawStyle(Surface::vbInvisible);
        s->SetFillStyle(style);
        s->SetFillColor(0);
        s->Line(0, 0, kW - 1, kH - 1, {}, LineBox::B);
        return s;
    };
    auto horizontal = filled(Surface::vbHorizontalLine);
    auto vertical = filled(Surface::vbVerticalLine);
    auto down = filled(Surface::vbUpwardDiagonal);  // drawn as \ like hatch 2
    auto up = filled(Surface::vbDownwardDiagonal);  // drawn as / like hatch 3
    int rows = 0;
    for (int y = 0; y < 16; ++y) {
        const bool row = inked(*horizontal, 40, y);
        if (row) ++rows;
        EXPECT_EQ(inked(*horizontal, 41, y), row);
        EXPECT_EQ(inked(*vertical, y, 40), inked(*vertical, y, 41));
    }
    EXPECT_EQ(rows, 2);  // one line in eight pixels
    for (int x = 40; x < 56; ++x) {
        for (int y = 40; y < 56; ++y) {
            if (inked(*down, x, y)) {
                EXPECT_TRUE(inked(*down, x + 1, y + 1));
            }
            if (inked(*up, x, y)) {
                EXPECT_TRUE(inked(*up, x + 1, y - 1));
            }
        }
    }
}

TEST(QImageSurfaceClip, SelectedClipRegionLimitsEveryFigure) {
    const QImage white = Plain(kW, kH, 0xFFFFFFFF);
    for (const int16_t mode : {Surface::vbCopyPen, Surface::vbXorPen}) {
        SCOPED_TRACE(mode);
        auto s = SurfaceOver(white);
        DeviceContext& dc = s->hDC();
        const auto region = dc.CreateRectRgn(50, 40, 150, 120);
        dc.SelectClipRgn(region);
        s->SetDrawMode(mode);
        s->Line(0, 0, kW - 1, kH - 1, 0x0000FF, LineBox::BF);
        s->SetFillStyle(Surface::vbFSSolid);
        s->Circle(20, 20, 30, 0x00FF00);
        const QRect changed = DifferenceBounds(white, s->Image());
        EXPECT_EQ(changed, QRect(50, 40, 100, 80));
        dc.SelectClipRgn(0);
        s->PSet(5, 5, 0x0000FF);
        EXPECT_NE(s->Image().pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST(QImageSurfaceSize, ResizeKeepsWhatWasDrawnAndFillsNewSpaceWithTheBackColour) {
    auto s = SurfaceOver(Plain(100, 80, 0xFFFFFFFF));
    s->Scale(0, 0, 10, 8);
    s->SetBackColor(0x00FFFF);  // clears to yellow
    s->Line(1, 1, 3, 3, 0x0000FF, LineBox::BF);
    int changes = 0;
    s->SetChangedHandler([&] { ++changes; });
    s->Resize(150, 120);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(s->Image().size(), QSize(150, 120));
    EXPECT_EQ(s->Image().pixel(20, 20) & 0xFFFFFF, 0xFF0000u);  // red as Qt sees it
    EXPECT_EQ(s->Image().pixel(140, 110) & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(s->ScaleWidth(), 10);  // user window kept, now stretched
    EXPECT_NEAR(s->WorldToPixelX(10), 150, 1e-6);

    // Drawing after the buffer was shown tells the owner again.
    changes = 0;
    s->Image();
    s->PSet(1, 1);
    s->PSet(2, 2);
    EXPECT_EQ(changes, 1);

    // Without an owner, a new outer size resizes the buffer itself.
    s->SetWidth(60 * 15);
    EXPECT_EQ(s->Image().width(), 60);
    s->Resize(0, 0);
    EXPECT_TRUE(s->Image().isNull());
    s->Line(0, 0, 5, 5);  // nothing to draw on, and no failure
    s->Print("x");
}

TEST(QImageSurfaceSize, FarAwayFiguresDrawTheirVisiblePart) {
    auto s = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
    s->Line(-1e9f, 50, 1e9f, 50, 0);
    for (const int x : {0, 120, kW - 1}) EXPECT_EQ(s->Point(static_cast<float>(x), 50), 0);
    s->Circle(120, 1e7f + 100, 1e7f, 0x0000FF);  // its top runs across the picture near y 100
    int red = 0;
    for (int y = 95; y <= 105; ++y)
        if (s->Point(120, static_cast<float>(y)) == 0x0000FF) ++red;
    EXPECT_EQ(red, 1);
    s->Circle(-1e8f, -1e8f, 10, 0x0000FF);  // wholly outside: nothing
}

// The chords of an arc go to the picture as one chain of lines: whatever the pen, the chain
// leaves exactly the pixels of the same lines drawn one by one.
TEST(QImageSurfaceChain, LeavesThePixelsOfItsLinesDrawnOneByOne) {
    std::vector<Surface::ChainPoint> arc;
    for (int d = 0; d <= 360; d += 3) {
        const double a = d * std::numbers::pi / 180;
        arc.push_back({static_cast<float>(120 + 70 * std::cos(a)),
                       static_cast<float>(80 - 70 * std::sin(a))});
    }
    arc.push_back(arc.front());  // the closing chord ends where the chain began
    const std::vector<Surface::ChainPoint> small = {{50, 50},       {50.4f, 50.2f}, {50.6f, 50.9f},
                                                    {50.1f, 51.3f}, {49.7f, 50.4f}, {50, 50}};
    const std::vector<Surface::ChainPoint> far = {{-1e7f, 20}, {60, 70}, {1e7f, 140}, {100, 10}};
    const std::vector<Surface::ChainPoint> zigzag = {{10, 10},  {200, 20}, {15, 30},
                                                     {210, 12}, {12, 40},  {190, 150}};
    struct Case {
        const char* name;
        std::function<void(QImageSurface&)> pen;
        const std::vector<Surface::ChainPoint>* points;
    };
    const std::vector<Case> cases = {
        {"copy pen arc", [](QImageSurface&) {}, &arc},
        {"copy pen tiny arc", [](QImageSurface&) {}, &small},
        {"copy pen far beyond the picture", [](QImageSurface&) {}, &far},
        {"copy pen crossing itself", [](QImageSurface&) {}, &zigzag},
        {"xor pen crossing itself", [](QImageSurface& s) { s.SetDrawMode(Surface::vbXorPen); },
         &zigzag},
        {"xor pen arc", [](QImageSurface& s) { s.SetDrawMode(Surface::vbXorPen); }, &arc},
        {"dotted on an opaque background",
         [](QImageSurface& s) {
             s.SetDrawStyle(Surface::vbDot);
             s.SetFontTransparent(false);
         },
         &zigzag},
        {"wide pen", [](QImageSurface& s) { s.SetDrawWidth(3); }, &arc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage background = NoiseImage(kW, kH);
        auto chain = SurfaceOver(background);
        auto lines = SurfaceOver(background);
        for (QImageSurface* s : {chain.get(), lines.get()}) {
            s->SetForeColor(0x2040C0);
            c.pen(*s);
        }
        chain->LineChain(*c.points);
        const std::vector<Surface::ChainPoint>& p = *c.points;
        for (size_t i = 1; i < p.size(); ++i) lines->Line(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
        EXPECT_GT(DifferentColours(chain->Image(), background), 0);
        EXPECT_EQ(DifferentColours(chain->Image(), lines->Image()), 0)
            << "differences within " << DifferenceBounds(chain->Image(), lines->Image()).x();
        EXPECT_EQ(chain->CurrentX(), lines->CurrentX());
        EXPECT_EQ(chain->CurrentY(), lines->CurrentY());
    }
    // The arc's chords, to look at.
    auto picture = SurfaceOver(Plain(kW, kH, 0xFFFFFFFF));
    picture->SetForeColor(0x2040C0);
    picture->LineChain(arc);
    SaveTestImage(picture->Image(), "qimage_surface_arc_chain");
}

// A scroll by whole pixels moves the picture and the world window together: every figure of the
// table, drawn, scrolled and drawn again inside the strips that came into view alone, leaves the
// pixels of the same figure drawn whole at the new place. The window is an odd one (a fraction
// of a unit off the pixels, not one unit to a pixel), and the scrolls carry figures part off the
// picture on each side; a hatched arc checks that its hatch keeps to the picture.
TEST(QImageSurfaceScroll, ScrolledPictureAndItsNewStripsAreTheFigureDrawnAtItsNewPlace) {
    EnsureApplication();
    struct Shift {
        int dx, dy;
    };
    std::vector<Figure> figures = Figures();
    figures.push_back({"hatched pie", [](QImageSurface& s) {
                           s.SetFillStyle(Surface::vbCross);
                           s.SetFillColor(0x0000FF);
                           s.Circle(150, 70, 55, {}, -0.5f, -4.0f);
                       }});
    for (const Figure& f : figures) {
        // The device context's figures are placed in client pixels, not in the world window.
        if (std::string(f.name).starts_with("device")) continue;
        for (const Shift& shift : {Shift{-97, 0}, Shift{0, 61}, Shift{133, -45}, Shift{-1, 1}}) {
            SCOPED_TRACE(std::string(f.name) + " by " + std::to_string(shift.dx) + ", " +
                         std::to_string(shift.dy));
            QImageSurface s(kW, kH);
            s.SetBackColor(0xFFFFFF);
            s.Scale(0.37f, -0.61f, kW * 0.83f + 0.37f, kH * 0.83f - 0.61f);
            auto drawWhole = [&] {
                s.Cls();
                s.SetDrawMode(Surface::vbCopyPen);
                s.SetDrawWidth(1);
                s.SetDrawStyle(Surface::vbSolid);
                s.SetFillStyle(Surface::vbFSTransparent);
                s.SetForeColor(0x000000);
                f.draw(s);
            };
            drawWhole();
            const QImage before = s.Image().copy();
            const double mapped = s.WorldToPixelX(100.3);
            ASSERT_TRUE(s.ScrollPixels(shift.dx, shift.dy));
            EXPECT_EQ(s.WorldToPixelX(100.3), mapped + shift.dx);
            EXPECT_FLOAT_EQ(s.ScaleLeft(), static_cast<float>(s.PixelToWorldX(0)));
            // What stayed in view moved, unchanged.
            for (int y = std::max(0, shift.dy); y < std::min(kH, kH + shift.dy); y += 7)
                for (int x = std::max(0, shift.dx); x < std::min(kW, kW + shift.dx); x += 5)
                    ASSERT_EQ(s.Image().pixel(x, y), before.pixel(x - shift.dx, y - shift.dy));
            const GdiRect columns =
                shift.dx > 0 ? GdiRect{0, 0, shift.dx, kH} : GdiRect{kW + shift.dx, 0, kW, kH};
            const GdiRect rows =
                shift.dy > 0 ? GdiRect{0, 0, kW, shift.dy} : GdiRect{0, kH + shift.dy, kW, kH};
            for (const GdiRect& strip : {columns, rows}) {
                if (strip.right <= strip.left || strip.bottom <= strip.top) continue;
                s.SetRedrawArea(strip);
                drawWhole();
                s.SetRedrawArea(std::nullopt);
            }
            const QImage panned = s.Image().copy();
            drawWhole();
            EXPECT_EQ(DifferenceBounds(panned, s.Image()), QRect());
        }
    }
}

// A redraw area keeps every pixel outside it, Cls included, and a surface with nothing to move
// or with figures combined in XOR on it refuses to scroll and keeps its window.
TEST(QImageSurfaceScroll, RedrawAreaLimitsDrawingAndXorFiguresKeepThePictureInPlace) {
    const QImage noise = NoiseImage(kW, kH);
    auto s = SurfaceOver(noise);
    s->SetRedrawArea(GdiRect{40, 30, 100, 90});
    s->Cls();
    s->SetFillStyle(Surface::vbFSSolid);
    s->Circle(120, 80, 70, 0x00FF00);
    s->SetDrawWidth(4);
    s->Line(0, 0, kW, kH, 0x0000FF);
    s->SetRedrawArea(std::nullopt);
    EXPECT_EQ(DifferenceBounds(noise, s->Image()), QRect(40, 30, 60, 60));

    s->SetDrawMode(Surface::vbXorPen);
    s->Line(10, 10, 50, 10);
    const float left = s->ScaleLeft();
    const QImage held = s->Image().copy();
    EXPECT_FALSE(s->ScrollPixels(5, 0));
    EXPECT_EQ(s->ScaleLeft(), left);
    EXPECT_EQ(DifferenceBounds(held, s->Image()), QRect());
    s->Cls();  // a cleared picture holds no XOR figure any more
    EXPECT_TRUE(s->ScrollPixels(5, 0));
    EXPECT_FLOAT_EQ(s->ScaleLeft(), left - 5);
    EXPECT_FALSE(s->ScrollPixels(kW, 0)) << "a scroll past the whole picture moves nothing";
}
