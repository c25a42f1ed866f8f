// Turned texts drawn from kept glyph pictures land where the toolkit would draw them, look the
// same wherever they are drawn (the kept pictures are not disturbed by other angles and
// fonts), keep to the region given, and decline what they cannot draw.
#include "ui/qt/turnedtext.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

// Sets in `theirs` the pixels of the toolkit's own rendering of one glyph alone (alpha at least
// half), turned by angle degrees about its origin on pixel `at`. The glyph is rendered at its
// place on `layer`, a transparent picture of the same size, which is left transparent again.
// Every pixel of a glyph lies within twice the font's size of its origin: one beyond would be
// missing from `theirs` and show in a comparison.
void AddToolkitGlyph(QImage& theirs, QImage& layer, const QRawFont& raw, quint32 glyph, QPoint at,
                     double angle) {
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(at);
        p.rotate(-angle);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        p.setPen(Qt::black);
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    const int reach = static_cast<int>(2 * raw.pixelSize()) + 4;
    const QRect near =
        QRect(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach)).intersected(layer.rect());
    for (int y = near.top(); y <= near.bottom(); ++y) {
        auto* from = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = near.left(); x <= near.right(); ++x) {
            if (qAlpha(from[x]) >= 128) theirs.setPixel(x, y, kInk);
            from[x] = 0;
        }
    }
}

QImage TransparentLike(const QImage& image) {
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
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

// Labels switch fonts for every unit, among more fonts than are compared before one is named:
// each font keeps drawing its own glyphs, in the toolkit's places, however the fonts alternate.
TEST(TurnedText, EachOfManyAlternatingFontsDrawsItsOwnGlyphs) {
    EnsureApplication();
    TurnedTextPainter painter;
    std::vector<QFont> fonts;
    for (int pixels = 9; pixels <= 31; pixels += 2) fonts.push_back(LabelFont(pixels));
    ASSERT_EQ(fonts.size(), 12u);
    std::vector<QImage> first(fonts.size());
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < fonts.size(); ++i) {
            const size_t f = round == 1 ? fonts.size() - 1 - i : i;  // back and forth
            SCOPED_TRACE(fonts[f].pixelSize());
            QImage image = Blank();
            ASSERT_TRUE(DrawTurned(painter, image, fonts[f], {200, 150}, 23, "116 R80"));
            if (round == 0) {
                // Its own size: where the toolkit puts the same text in the same font.
                const QRect ours = InkBounds(image);
                const QRect theirs = InkBounds(ToolkitTurned(fonts[f], {200, 150}, 23, "116 R80"));
                EXPECT_LE(std::abs(ours.width() - theirs.width()), 2);
                EXPECT_LE(std::abs(ours.height() - theirs.height()), 2);
                first[f] = image;
            } else {
                EXPECT_EQ(image, first[f]);
            }
        }
    }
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

// Each glyph is drawn exactly as the toolkit renders it alone at that angle, pixel for pixel,
// whatever was rendered before it on the font's scratch picture: large glyphs and small ones,
// marks far from the baseline, bold and italic faces, turns of every quarter and between.
TEST(TurnedText, EveryGlyphIsTheToolkitsOwnPixels) {
    EnsureApplication();
    TurnedTextPainter painter;
    struct Face {
        int pixels;
        bool bold;
        bool italic;
    };
    const Face faces[] = {
        {7, false, false}, {13, true, false}, {24, false, true}, {61, true, true}};
    const double angles[] = {0.1, 1, 37, 90, 179.9, 180, 271.5, 359};
    const QString glyphs = "W.i,j'g_|8@Q%~-";
    for (const Face& face : faces) {
        QFont font = LabelFont(face.pixels);
        font.setBold(face.bold);
        font.setItalic(face.italic);
        const QRawFont raw = QRawFont::fromFont(font);
        int ink = 0;
        for (const double angle : angles) {
            for (const QChar c : glyphs) {
                SCOPED_TRACE(testing::Message() << face.pixels << "px " << angle << " degrees '"
                                                << QString(c).toStdString() << "'");
                QImage ours = Blank();
                ASSERT_TRUE(DrawTurned(painter, ours, font, {200, 150}, angle, QString(c)));
                // The toolkit's rendering of the same glyph at the same place.
                QImage theirs = Blank();
                QImage layer = TransparentLike(ours);
                AddToolkitGlyph(theirs, layer, raw, raw.glyphIndexesForString(QString(c)).value(0),
                                QPoint(200, 150), angle);
                ASSERT_EQ(ours, theirs);
                ink += CountInk(ours);
            }
        }
        // Tiny marks may leave no pixel; the glyphs as a whole do.
        EXPECT_GT(ink, face.pixels * face.pixels);
    }
}

// Labels are laid out once per text, angle and starting point, and drawn from that again: a
// text drawn from different starting points (alignments) at the same angle lands as a painter
// new to it draws it, before and after the font's glyph pictures start again.
TEST(TurnedText, LaidTextsLandAsFirstDrawnForEachStart) {
    EnsureApplication();
    const QFont font = LabelFont(12);
    const QString text = "R80 L201 575";
    const QPointF starts[] = {{0, 0}, {-37, 11}, {-18.5, 11}, {-0.25, -3.75}};
    auto drawFresh = [&](QPointF start) {
        TurnedTextPainter fresh;
        QImage image = Blank();
        fresh.Draw(image, QRegion(image.rect()), font, {200, 150}, 63, start, text,
                   [](QRgb) { return kInk; });
        return image;
    };
    TurnedTextPainter kept;
    auto drawKept = [&](QPointF start) {
        QImage image = Blank();
        EXPECT_TRUE(kept.Draw(image, QRegion(image.rect()), font, {200, 150}, 63, start, text,
                              [](QRgb) { return kInk; }));
        return image;
    };
    for (int round = 0; round < 2; ++round) {
        for (const QPointF start : starts) {
            SCOPED_TRACE(testing::Message()
                         << "round " << round << " start " << start.x() << "," << start.y());
            const QImage expected = drawFresh(start);
            EXPECT_GT(CountInk(expected), 40);
            EXPECT_EQ(drawKept(start), expected);
        }
        // Over twenty thousand glyph pictures at other angles: the font's pictures start again.
        QImage scratch = Blank();
        for (int tenths = 1; tenths <= 2100; ++tenths)
            kept.Draw(scratch, QRegion(scratch.rect()), font, {200, 150}, 90 + tenths / 10.0,
                      {0, 0}, "0123456789", [](QRgb) { return kInk; });
    }
}

// A glyph is rendered only when it lands near the region drawn in: labels wholly or partly
// outside the view render nothing for what lies outside, and draw inside it as a painter that
// renders every glyph does. A glyph met outside first is rendered when it comes near.
TEST(TurnedText, GlyphsOutsideTheRegionAreNotRendered) {
    EnsureApplication();
    const QFont font = LabelFont(14);
    const QString text = "0123456789";  // ten glyphs, each once
    struct Case {
        const char* why;
        QPointF at;
        bool allRendered;
        bool noneRendered;
    };
    // The region is the left half of the picture; the text runs left to right, turned by 10
    // degrees.
    const QRegion left(0, 0, 200, 300);
    const Case cases[] = {
        {"inside", {20, 150}, true, false},
        {"across the edge", {175, 150}, false, false},
        {"beyond the edge", {260, 150}, false, true},
        {"far outside", {5000, -3000}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TurnedTextPainter lazy;
        QImage ours = Blank();
        ASSERT_TRUE(lazy.Draw(ours, left, font, c.at, 10, {0, 0}, text, [](QRgb) { return kInk; }));
        const size_t rendered = lazy.GlyphPictures();
        EXPECT_EQ(rendered == 10, c.allRendered) << rendered;
        EXPECT_EQ(rendered == 0, c.noneRendered) << rendered;
        // The same pixels as the whole text drawn and then cut to the region.
        TurnedTextPainter whole;
        QImage expected = Blank();
        ASSERT_TRUE(whole.Draw(expected, QRegion(expected.rect()), font, c.at, 10, {0, 0}, text,
                               [](QRgb) { return kInk; }));
        EXPECT_EQ(whole.GlyphPictures(), c.at.x() < 1000 ? 10u : 0u);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 200; x < expected.width(); ++x) expected.setPixel(x, y, kWhite);
        EXPECT_EQ(ours, expected);
        // Drawn again where the whole text is in the region, the glyphs first left out are
        // rendered and the text lands as the whole drawing's.
        QImage again = Blank();
        ASSERT_TRUE(lazy.Draw(again, QRegion(again.rect()), font, {20, 150}, 10, {0, 0}, text,
                              [](QRgb) { return kInk; }));
        EXPECT_EQ(lazy.GlyphPictures(), 10u);
        QImage fresh = Blank();
        TurnedTextPainter().Draw(fresh, QRegion(fresh.rect()), font, {20, 150}, 10, {0, 0}, text,
                                 [](QRgb) { return kInk; });
        EXPECT_GT(CountInk(fresh), 60);
        EXPECT_EQ(again, fresh);
    }
}

// The copy pen's colour set straight sets the pixels the pen's function would, inside a plain
// window and inside a region of several parts.
TEST(TurnedText, ASolidInkSetsThePixelsThePensFunctionSets) {
    EnsureApplication();
    TurnedTextPainter painter;
    const QFont font = LabelFont(15);
    const QRegion parts = QRegion(0, 0, 400, 140) + QRegion(0, 170, 230, 130);
    for (const QRegion& where : {QRegion(0, 0, 400, 300), parts}) {
        SCOPED_TRACE(where.rectCount());
        QImage byFunction = Blank();
        QImage bySolid = Blank();
        // A picture with something on it already: the copy pen does not look at it.
        for (QImage* image : {&byFunction, &bySolid}) {
            QPainter p(image);
            p.fillRect(150, 100, 120, 90, QColor(0x20, 0x80, 0xC0));
        }
        ASSERT_TRUE(painter.Draw(byFunction, where, font, {120, 200}, 32, {0, 0}, "Electric 3",
                                 [](QRgb) { return 0xFFCC2211u; }));
        ASSERT_TRUE(painter.Draw(
            bySolid, where, font, {120, 200}, 32, {0, 0}, "Electric 3",
            [](QRgb) -> QRgb {
                ADD_FAILURE() << "the pen's function is called";
                return 0;
            },
            0xFFCC2211u));
        int red = 0;
        for (int y = 0; y < byFunction.height(); ++y)
            for (int x = 0; x < byFunction.width(); ++x)
                red += byFunction.pixel(x, y) == 0xFFCC2211u ? 1 : 0;
        EXPECT_GT(red, 60);
        EXPECT_EQ(bySolid, byFunction);
    }
}

// Each glyph of a text lands exactly as the toolkit renders it alone on the pixel of its pen's
// place, pixel for pixel: long texts, glyphs met twice in a text, glyphs met before at the same
// angle in another text, small and mid sizes, bold and italic faces, turns of every quarter and
// between.
TEST(TurnedText, EachGlyphOfATextIsTheToolkitsOwnPixelsAtItsPlace) {
    EnsureApplication();
    struct Face {
        int pixels;
        bool bold;
        bool italic;
    };
    const Face faces[] = {{6, false, false}, {11, false, false}, {14, true, false},
                          {19, false, true}, {27, true, true},   {44, false, false}};
    const double angles[] = {0.3, 12, 45, 90, 133.7, 180, 226, 270, 301.9, 359.9};
    const QString texts[] = {"R80 L201 Cool wash", "@Q%gj|_.,'~8W", "1111 2112", "Wg"};
    const QPointF at(200, 150);
    for (const Face& face : faces) {
        QFont font = LabelFont(face.pixels);
        font.setBold(face.bold);
        font.setItalic(face.italic);
        const QRawFont raw = QRawFont::fromFont(font);
        TurnedTextPainter painter;
        for (const double angle : angles) {
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message() << face.pixels << "px " << angle << " degrees \""
                                                << text.toStdString() << "\"");
                QImage ours = Blank();
                ASSERT_TRUE(DrawTurned(painter, ours, font, at, angle, text));
                // The toolkit's rendering of each glyph alone, its origin on the pixel of its
                // pen's place.
                const QList<quint32> glyphs = raw.glyphIndexesForString(text);
                const QList<QPointF> advances =
                    raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
                QTransform place;
                place.translate(at.x(), at.y());
                place.rotate(-angle);
                QImage theirs = Blank();
                QImage layer = TransparentLike(ours);
                QPointF pen(0, 0);
                for (qsizetype i = 0; i < glyphs.size(); ++i) {
                    const QPointF origin = place.map(pen);
                    pen += advances[i];
                    AddToolkitGlyph(theirs, layer, raw, glyphs[i],
                                    QPoint(static_cast<int>(std::lround(origin.x())),
                                           static_cast<int>(std::lround(origin.y()))),
                                    angle);
                }
                EXPECT_GT(CountInk(theirs), 0);
                ASSERT_EQ(ours, theirs);
            }
        }
    }
}

// A text drawn again on a whole pixel is copied from the picture of its whole ink kept the first
// time all its glyphs were rendered: drawn first across the region's edge (not all rendered),
// then wholly inside, at other whole pixels, inside a region of several parts, on a pixel and a
// half, and after the font's pictures started again, each time every glyph lands as the
// toolkit renders it alone at its pen's place, and two texts drawn in turn at one place each
// show their own glyphs.
TEST(TurnedText, AWholeTextKeptOnceLandsAsItsGlyphsWhereverItIsDrawnAgain) {
    EnsureApplication();
    const QFont font = LabelFont(13);
    const QRawFont raw = QRawFont::fromFont(font);
    const double angle = 37;
    const QString texts[] = {"R80 L201 575", "Wash 4"};
    // The toolkit's rendering of each glyph alone, within `where`.
    auto toolkit = [&](QPointF at, const QString& text, const QRegion& where) {
        QTransform place;
        place.translate(at.x(), at.y());
        place.rotate(-angle);
        QImage theirs = Blank();
        QImage layer = TransparentLike(theirs);
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        const QList<QPointF> advances =
            raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QPointF pen(0, 0);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF origin = place.map(pen);
            pen += advances[i];
            AddToolkitGlyph(theirs, layer, raw, glyphs[i],
                            QPoint(static_cast<int>(std::floor(origin.x() + 0.5)),
                                   static_cast<int>(std::floor(origin.y() + 0.5))),
                            angle);
        }
        for (int y = 0; y < theirs.height(); ++y)
            for (int x = 0; x < theirs.width(); ++x)
                if (!where.contains(QPoint(x, y))) theirs.setPixel(x, y, kWhite);
        return theirs;
    };
    TurnedTextPainter kept;
    const std::string names[] = {texts[0].toStdString(), texts[1].toStdString()};
    auto drawKept = [&](int which, QPointF at, const QRegion& where, bool solid) {
        QImage ours = Blank();
        EXPECT_TRUE(kept.DrawNamed(
            ours, where, font, at, angle, {0, 0}, static_cast<uint64_t>(which + 1), names[which],
            [](QRgb) { return kInk; }, solid ? std::optional<QRgb>(kInk) : std::nullopt));
        return ours;
    };
    const QRegion all(0, 0, 400, 300);
    const QRegion parts = QRegion(0, 0, 400, 120) + QRegion(0, 150, 210, 150);
    struct Case {
        const char* why;
        int text;
        QPointF at;
        QRegion where;
        bool solid = false;
    };
    const Case cases[] = {
        {"across the region's edge", 0, {330, 200}, QRegion(0, 0, 360, 300)},
        {"wholly inside", 0, {150, 200}, all},
        {"kept, at another pixel", 0, {40, 260}, all},
        {"kept, the other text at the same place", 1, {40, 260}, all},
        {"kept, the first text again", 0, {40, 260}, all},
        {"kept, in a region of several parts", 0, {120, 190}, parts},
        {"kept, partly off the picture", 0, {350, 40}, all},
        {"on a pixel and a half", 0, {150.5, 200.5}, all},
        {"in a solid ink", 1, {200, 150}, all, true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "round " << round << ": " << c.why);
            const QImage expected = toolkit(c.at, texts[c.text], c.where);
            EXPECT_GT(CountInk(expected), 20);
            EXPECT_EQ(drawKept(c.text, c.at, c.where, c.solid), expected);
        }
        // Over twenty thousand glyph pictures at other angles: the font's pictures, its laid
        // texts and their whole pictures start again.
        QImage scratch = Blank();
        for (int tenths = 1; tenths <= 2100; ++tenths)
            kept.Draw(scratch, all, font, {200, 150}, 90 + tenths / 10.0, {0, 0}, "0123456789",
                      [](QRgb) { return kInk; });
    }
}

// The whole pictures of every font are kept to a bound (here each kept the first time it is
// drawn): a zoom level's large labels that reach it make the other fonts' laid texts start
// again. A text of such a font, and the large labels
// themselves, drawn again land as a painter that never kept them draws them.
TEST(TurnedText, WholePicturesOfOtherFontsStartAgainWhenTheyFillTheirRoom) {
    EnsureApplication();
    const QFont small = LabelFont(12);
    const QFont large = LabelFont(90);
    QImage wide(4600, 420, QImage::Format_RGB32);
    const QRegion all(wide.rect());
    auto draw = [&](TurnedTextPainter& painter, const QFont& font, uint64_t number,
                    const std::string& text, QPointF at) {
        wide.fill(kWhite);
        EXPECT_TRUE(painter.DrawNamed(
            wide, all, font, at, 3, {0, 0}, number, text, [](QRgb) { return kInk; }, std::nullopt,
            true));
        return wide.copy();
    };
    auto fresh = [&](const QFont& font, const std::string& text, QPointF at) {
        TurnedTextPainter painter;
        return draw(painter, font, 1, text, at);
    };
    TurnedTextPainter kept;
    const std::string label = "R80 L201 575";
    const QImage first = draw(kept, small, 1, label, {300, 200});
    EXPECT_GT(CountInk(first), 40);
    // Over seventy large labels of about a million pixels each.
    std::string longest;
    for (int i = 0; i < 72; ++i) {
        longest = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW " + std::to_string(i);
        draw(kept, large, static_cast<uint64_t>(100 + i), longest, {20, 330});
    }
    // Another text of the small font first: it takes the place the first one's picture had.
    const std::string other = "Wash 4 fill";
    EXPECT_EQ(draw(kept, small, 2, other, {41, 333}), fresh(small, other, {41, 333}));
    EXPECT_EQ(draw(kept, small, 1, label, {41, 333}), fresh(small, label, {41, 333}));
    EXPECT_EQ(draw(kept, large, 171, longest, {60, 340}), fresh(large, longest, {60, 340}));
    EXPECT_EQ(draw(kept, small, 1, label, {300, 200}), first);
}
