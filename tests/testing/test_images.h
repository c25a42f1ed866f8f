#pragma once
// Pictures are part of a test's evidence: a test that renders a view, a sheet
// or a window also writes it as build/test-images/<name>.png, for anyone to
// look at what the program draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

inline void SaveTestImage(const QImage& image, const std::string& name) {
    const QString folder = QStringLiteral(DARVELLO_TEST_IMAGE_DIR);
    QDir().mkpath(folder);
    const QString path = folder + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(image.save(path, "PNG")) << "could not write " << path.toStdString();
}

// The number of pixels in which two pictures differ; -1 when their sizes differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The number of pixels whose colours differ, their alpha left out; -1 when the sizes differ.
inline int DifferentColours(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// One picture of captioned tiles, four to a row, filled one tile at a time and then written
// as a test image.
class PictureGallery {
  public:
    PictureGallery(int tileWidth, int tileHeight, size_t count)
        : w_(tileWidth),
          h_(tileHeight),
          tiles_(kColumns * tileWidth,
                 static_cast<int>((count + kColumns - 1) / kColumns) * tileHeight,
                 QImage::Format_RGB32) {
        tiles_.fill(Qt::lightGray);
    }
    void Add(const QImage& tile, const std::string& caption) {
        QPainter painter(&tiles_);
        const int x = (n_ % kColumns) * w_, y = (n_ / kColumns) * h_;
        painter.drawImage(x, y, tile);
        painter.setPen(Qt::black);
        painter.drawText(x + 6, y + h_ - 6, QString::fromStdString(caption));
        ++n_;
    }
    void Save(const std::string& name) const { SaveTestImage(tiles_, name); }

  private:
    static constexpr int kColumns = 4;
    int w_, h_;
    int n_ = 0;
    QImage tiles_;
};
