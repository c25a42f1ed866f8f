#pragma once
// The one application object the Qt tests of a test program share, made on
// first use (tests run offscreen), and the ink count of a rendered picture.
#include <QApplication>
#include <QImage>

inline void EnsureApplication() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "darvello_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// The pixels of the picture that are not white.
inline int CountInk(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}
