#pragma once
// The one application object the Qt tests of a test program share, made on
// first use (tests run offscreen): the program's own, which tells an error an event
// handler lets escape; and the ink count of a rendered picture.
#include <QApplication>
#include <QImage>

#include "ui/common/application.h"

inline void EnsureApplication() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "darvello_tests";
        static char* argv[] = {name, nullptr};
        new DarvelloApplication(argc, argv);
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
