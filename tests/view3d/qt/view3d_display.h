#pragma once
// The 3D view tests run on a virtual display of their own: Qt's offscreen platform has no
// OpenGL, so the test program starts Xvfb, points the xcb platform at it and makes the one
// application object there, before any test runs. Mesa draws the frames in software.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "testing/xvfb_session.h"

namespace view3dtest {

class VirtualDisplay : public ::testing::Environment {
  public:
    void SetUp() override {
        QString error;
        session_ = std::make_unique<xvfbtest::XvfbSession>();
        if (xvfbtest::XvfbSession::XvfbPath().isEmpty() || !session_->Start(&error)) {
            error_ = error.isEmpty() ? QStringLiteral("Xvfb is not installed") : error;
            return;
        }
        qputenv("DISPLAY", session_->Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        static int argc = 1;
        static char name[] = "test_view3d_ui";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override {
        app_.reset();
        session_.reset();
    }
    static QString Error() { return error_; }

  private:
    std::unique_ptr<xvfbtest::XvfbSession> session_;
    std::unique_ptr<QApplication> app_;
    static inline QString error_;
};

}  // namespace view3dtest
