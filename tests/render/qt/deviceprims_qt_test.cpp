// The device primitives and rotated text on a real screen picture: fill codes, hatches that
// never mirror, text that reads left to right in a mirrored view, turned text cells, and
// figures that leave no pixel behind when drawn twice in XOR or overdrawn in the back colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "render/deviceprims.h"
#include "render/rotatedtext.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

std::unique_ptr<QImageSurface> WhiteSurface(int w, int h) {
    EnsureApplication();
    auto s = std::make_unique<QImageSurface>(w, h);
    s->Scale(0, 0, static_cast<float>(w), static_cast<float>(h));
    s->SetBackColor(0xFFFFFF);
    s->Cls();
    return s;
}

// The box of every pixel that is not white.
QRect Ink(const QImage& image, QRect within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

VbArray<GdiPoint> Star(int x, int y) {
    VbArray<GdiPoint> p(0, 5);
    p(1) = {x + 40, y};
    p(2) = {x + 64, y + 76};
    p(3) = {x, y + 28};
    p(4) = {x + 80, y + 28};
    p(5) = {x + 16, y + 76};
    return p;
}

const int32_t kFillCodes[] = {8, 17, 100, 200, 0, 1, 2, 3, 4, 5};

void DrawAllFillCodes(QImageSurface& s) {
    for (int i = 0; i < 10; ++i)
        DrawAPIPolyline(s.hDC(), Star(10 + (i % 5) * 100, 10 + (i / 5) * 100), 1, 0x800000,
                        DeviceContext::PS_SOLID, kFillCodes[i], 0x0060C0);
}

TEST(DevicePrimsOnScreen, EachFillCodeOfAPointList) {
    auto s = WhiteSurface(500, 200);
    s->SetFillStyle(Surface::vbFSTransparent);
    DrawAllFillCodes(*s);
    const QImage& image = s->Image();
    SaveTestImage(image, "DevicePrimsOnScreen_EachFillCodeOfAPointList");
    auto at = [&](int i, int dx, int dy) {
        return image.pixel(10 + (i % 5) * 100 + dx, 10 + (i / 5) * 100 + dy) & 0xFFFFFF;
    };
    // Code 8: the region in the colour (0x800000 is dark blue with red in the low byte).
    // The points inside the top arm; the middle of a star stays empty (alternate filling).
    EXPECT_EQ(at(0, 40, 15), qRgb(0, 0, 0x80) & 0xFFFFFF);
    EXPECT_EQ(at(0, 40, 40), 0xFFFFFFu);
    // Code 100: the inside in the fill colour, the outline in the colour.
    EXPECT_EQ(at(2, 40, 15), qRgb(0xC0, 0x60, 0) & 0xFFFFFF);
    EXPECT_EQ(at(2, 40, 0), qRgb(0, 0, 0x80) & 0xFFFFFF);
    // Code 17 over a transparent picture brush and code 200 fill nothing.
    EXPECT_EQ(at(1, 40, 15), 0xFFFFFFu);
    EXPECT_EQ(at(3, 40, 15), 0xFFFFFFu);
    // Code 200 is open: nothing on the closing edge from (16, 76) back to (40, 0).
    EXPECT_EQ(at(3, 28, 38), 0xFFFFFFu);
    EXPECT_NE(at(1, 28, 38), 0xFFFFFFu);
    // Hatches: some of the inside in the fill colour, some left white.
    for (int i = 4; i < 10; ++i) {
        const QRect inside(10 + (i % 5) * 100 + 34, 10 + (i / 5) * 100 + 14, 13, 13);
        int filled = 0, white = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                if (p == (qRgb(0xC0, 0x60, 0) & 0xFFFFFF)) ++filled;
                if (p == 0xFFFFFF) ++white;
            }
        EXPECT_GT(filled, 8) << "hatch " << kFillCodes[i];
        EXPECT_GT(white, 60) << "hatch " << kFillCodes[i];
    }
}

TEST(DevicePrimsOnScreen, HatchesAreNeverMirroredWithTheWorldWindow) {
    QImage images[2];
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        auto s = WhiteSurface(300, 120);
        if (mirrored) s->Scale(300, 0, 0, 120);
        s->SetFillColor(0x006000);
        for (int style = 2; style <= 7; ++style) {
            s->SetFillStyle(static_cast<int16_t>(style));
            const float left = 10.0f + (style - 2) * 48, right = left + 40;
            // The same pixels either way: the box is given by its mirrored corners.
            if (mirrored) {
                s->Line(300 - left, 10, 300 - right, 110, 0, LineBox::B);
            } else {
                s->Line(left, 10, right, 110, 0, LineBox::B);
            }
        }
        images[mirrored] = s->Image().copy();
    }
    SaveTestImage(images[0], "DevicePrimsOnScreen_Hatches");
    SaveTestImage(images[1], "DevicePrimsOnScreen_HatchesMirroredWindow");
    EXPECT_EQ(DifferentColours(images[0], images[1]), 0);
    // The diagonals are not symmetric, so a mirrored hatch would differ.
    EXPECT_GT(DifferentColours(images[0], images[0].mirrored(true, false)), 100);
}

TEST(DevicePrimsOnScreen, TurnedTextCellsHangFromTheirTopLeftCorner) {
    auto s = WhiteSurface(360, 360);
    s->SetForeColor(0);
    const float cx = 180, cy = 180;
    struct Case {
        int16_t angle;
        QRect quadrant;  // where the whole cell lies, relative to the anchor
    } const cases[] = {
        {0, QRect(180, 180, 180, 180)},  // right and below
        {90, QRect(0, 180, 180, 180)},   // runs down the page, the cell to the left
        {180, QRect(0, 0, 180, 180)},    // upside down, left and above
        {270, QRect(180, 0, 180, 180)},  // runs up the page, the cell to the right
    };
    for (const Case& c : cases) {
        auto one = WhiteSurface(360, 360);
        one->SetForeColor(0);
        one->SetCurrentX(cx);
        one->SetCurrentY(cy);
        DrawRotatedText(*one, one->hDC(), "DejaVu Sans", 14, "Stage Left", c.angle, 0, 0, 0);
        const QRect ink = Ink(one->Image(), QRect(0, 0, 360, 360));
        ASSERT_FALSE(ink.isEmpty()) << c.angle;
        EXPECT_TRUE(c.quadrant.adjusted(-1, -1, 1, 1).contains(ink)) << c.angle;
        const bool runsAcross = c.angle % 180 == 0;
        EXPECT_EQ(ink.width() > ink.height(), runsAcross) << c.angle;
        s->SetCurrentX(cx);
        s->SetCurrentY(cy);
        DrawRotatedText(*s, s->hDC(), "DejaVu Sans", 14, "Stage Left", c.angle, 0, 0, 0);
    }
    s->Line(cx - 6, cy, cx + 7, cy, 0x0000FF);
    s->Line(cx, cy - 6, cx, cy + 7, 0x0000FF);
    SaveTestImage(s->Image(), "DevicePrimsOnScreen_TurnedText");
}

TEST(DevicePrimsOnScreen, AMirroredFrontViewStillReadsLeftToRight) {
    auto plain = WhiteSurface(300, 100);
    plain->SetForeColor(0);
    plain->SetCurrentX(40);
    plain->SetCurrentY(30);
    DrawRotatedText(*plain, plain->hDC(), "DejaVu Sans", 14, "FRONT 1", 0, 0, 1, 0);
    // A front view: world x negated, so the window runs from right to left.
    auto front = WhiteSurface(300, 100);
    front->Scale(0, 0, -300, 100);
    front->SetForeColor(0);
    front->SetCurrentX(-40);
    front->SetCurrentY(30);
    DrawRotatedText(*front, front->hDC(), "DejaVu Sans", 14, "FRONT 1", 0, 0, 1, 0);
    SaveTestImage(front->Image(), "DevicePrimsOnScreen_MirroredFrontViewText");
    EXPECT_GT(DifferentColours(plain->Image(), WhiteSurface(300, 100)->Image()), 50);
    EXPECT_EQ(DifferentColours(front->Image(), plain->Image()), 0);
}

TEST(DevicePrimsOnScreen, XorTwiceAndOverdrawInTheBackColourLeaveNoPixel) {
    auto draw = [](QImageSurface& s, uint32_t colour) {
        DeviceContext& dc = s.hDC();
        for (int i = 0; i < 10; ++i)
            DrawAPIPolyline(dc, Star(10 + (i % 5) * 100, 10 + (i / 5) * 100), 2, colour,
                            DeviceContext::PS_SOLID, kFillCodes[i], colour);
        APIDrawEllipse(dc, 250, 250, 40, 2, colour, 1, 0, 17, 30);
        APIDrawEllipse(dc, 350, 250, 40, 0.5f, colour, 1, 0, 4, 0);
        APIDrawCircle(dc, 450, 250, 30, 1, colour, 3, 0, 0);
        float start = 0.3f, end = 4.0f;
        APIDrawArc(dc, 60, 250, 35, start, end, colour, 1, 0);
        DrawAPILine(dc, {10, 290, 490, 210}, 1, colour, DeviceContext::PS_DOT);
        APIDrawText(dc, "Pipe 1", 150, 280, 20, 30, 30, colour, "DejaVu Sans", 1, 0, 0);
        s.SetForeColor(colour);
        s.SetCurrentX(400);
        s.SetCurrentY(200);
        DrawRotatedText(s, dc, "DejaVu Sans", 10, "Boom", 90, 0, 0, 0);
    };
    auto s = WhiteSurface(500, 300);
    const QImage blank = s->Image().copy();
    draw(*s, 0x000000);
    SaveTestImage(s->Image(), "DevicePrimsOnScreen_Figures");
    ASSERT_GT(DifferentColours(s->Image(), blank), 2000);
    draw(*s, 0xFFFFFF);
    EXPECT_EQ(DifferentColours(s->Image(), blank), 0) << "overdrawn in white";

    // XOR over a busy picture.
    auto x = WhiteSurface(500, 300);
    x->SetFillStyle(Surface::vbFSSolid);
    x->SetFillColor(0x3080C0);
    x->Circle(250, 150, 120);
    const QImage before = x->Image().copy();
    x->SetDrawMode(Surface::vbXorPen);
    draw(*x, 0x00FF00);
    ASSERT_GT(DifferentColours(x->Image(), before), 2000);
    draw(*x, 0x00FF00);
    EXPECT_EQ(DifferentColours(x->Image(), before), 0) << "drawn twice in XOR";
}

}  // namespace
