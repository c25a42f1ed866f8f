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
