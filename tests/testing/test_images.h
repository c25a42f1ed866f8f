#pragma once
// Pictures are part of a test's evidence: a test that renders a view, a sheet
// or a window also writes it as build/test-images/<name>.png, for anyone to
// look at what the program draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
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
