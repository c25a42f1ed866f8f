// Turned texts drawn from kept glyph pictures land where the toolkit would draw them, look the
// same wherever they are drawn (the kept pictures are not disturbed by other angles and
// fonts), keep to the region given, and decline what they cannot draw.
#include "ui/qt/turnedtext.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "testing/qt_application.h"
#include "testing/test_images.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;

QFont LabelFont(int pixels) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage Blank() {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool DrawTurned(TurnedTextPainter& painter, QImage& image, const QFont& font, QPointF at,
                double angle, const QString& text, const QRegion& where = QRegion()) {
    const QRegion region = where.isEmpty() ? QRegion(image.rect()) : where;
    return painter.Draw(image, region, font, at, angle, QPointF(0, 0), text,
                        [](QRgb) { return kInk; });
}

QImage ToolkitTurned(const QFont& font, QPointF at, double angle, const QString& text) {
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(at);
    p.rotate(-angle);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(0, 0), text);
    return image;
}

}  // namespace

TEST(TurnedText, LandsWhereTheToolkitDrawsTheSameText) {
    EnsureApplication();
    const QFont font = LabelFont(14);
    const QString text = "Cool back light 12";
    TurnedTextPainter painter;
    for (const double angle : {30.0, 90.0, 135.0, 180.0, 271.0, -45.0}) {
        SCOPED_TRACE(angle);
        QImage ours = Blank();
        ASSERT_TRUE(DrawTurned(painter, ours, font, {200, 150}, angle, text));
        const QImage theirs = ToolkitTurned(font, {200, 150}, angle, text);
        if (angle == 30.0) {
            SaveTestImage(ours, "TurnedText_Kept30");
            SaveTestImage(theirs, "TurnedText_Toolkit30");
        }
        const QRect a = InkBounds(ours);
        const QRect b = InkBounds(theirs);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_LE(std::abs(a.left() - b.left()), 2);
        EXPECT_LE(std::abs(a.top() - b.top()), 2);
        EXPECT_LE(std::abs(a.right() - b.right()), 2);
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 2);
        const int inkOurs = CountInk(ours);
        const int inkTheirs = CountInk(theirs);
        EXPECT_NEAR(inkOurs, inkTheirs, inkTheirs / 6);
    }
}

TEST(TurnedText, KeptGlyphsDrawTheSameEverywhere) {
    EnsureApplication();
    TurnedTextPainter painter;
    const QFont small = LabelFont(11);
    const QFont large = LabelFont(17);
    QImage first = Blank();
    ASSERT_TRUE(DrawTurned(painter, first, small, {100, 100}, 37, "R80 L201"));
    // Other fonts and angles in between must not disturb what is kept.
    QImage scratch = Blank();
    for (int angle = 1; angle < 360; angle += 7) {
        DrawTurned(painter, scratch, small, {200, 150}, angle, "R80 L201");
        DrawTurned(painter, scratch, large, {200, 150}, angle, "R80 L201");
    }
    QImage again = Blank();
    ASSERT_TRUE(DrawTurned(painter, again, small, {140, 160}, 37, "R80 L201"));
    // The same picture, moved by (40, 60).
    const QImage moved = again.copy(40, 60, 360, 240);
    EXPECT_EQ(first.copy(0, 0, 360, 240), moved);
    EXPECT_GT(CountInk(first), 40);
}

TEST(TurnedText, KeepsToTheRegionAndCombinesEachPixelOnce) {
    EnsureApplication();
    TurnedTextPainter painter;
    const QFont font = LabelFont(16);
    QImage clipped = Blank();
    const QRect left(0, 0, 200, 300);
    ASSERT_TRUE(DrawTurned(painter, clipped, font, {150, 150}, 20, "WWWWWWWWWW", QRegion(left)));
    EXPECT_GT(CountInk(clipped), 0);
    EXPECT_EQ(CountInk(clipped.copy(200, 0, 200, 300)), 0);
    // Each inked pixel is combined once, also where two glyphs touch: toggling twice leaves
    // nothing.
    QImage toggled = Blank();
    auto flip = [](QRgb screen) { return 0xFF000000u | (~screen & 0xFFFFFFu); };
    ASSERT_TRUE(painter.Draw(toggled, QRegion(toggled.rect()), LabelFont(18), {100, 150}, 10,
                             {0, 0}, "AVAVWAfi", flip));
    EXPECT_GT(CountInk(toggled), 0);
    painter.Draw(toggled, QRegion(toggled.rect()), LabelFont(18), {100, 150}, 10, {0, 0},
                 "AVAVWAfi", flip);
    EXPECT_EQ(CountInk(toggled), 0);
}

TEST(TurnedText, DeclinesTextsThatNeedTheToolkitsLayout) {
    EnsureApplication();
    TurnedTextPainter painter;
    QImage image = Blank();
    QFont underlined = LabelFont(12);
    underlined.setUnderline(true);
    struct Case {
        const char* why;
        QFont font;
        QString text;
    };
    const Case cases[] = {
        {"underlined font", underlined, "Stage"},
        {"combining mark", LabelFont(12), QString::fromUtf8("Cafe\xcc\x81")},
        {"character outside the font", LabelFont(12), QString::fromUtf8("\xf0\x9f\x8e\xad")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(DrawTurned(painter, image, c.font, {100, 100}, 45, c.text));
    }
    EXPECT_EQ(CountInk(image), 0);
}
