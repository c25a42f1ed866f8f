#pragma once
// A test program whose windows need a real X display (OpenGL for the 3D view, Chromium for web
// pages; Qt's offscreen platform has neither) starts Xvfb before any test runs, points the xcb
// platform at it and makes the one application object there. Error() tells a test why there is
// no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "testing/xvfb_session.h"
#include "ui/common/application.h"

namespace xvfbtest {

class VirtualDisplayEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        QString error;
        session_ = std::make_unique<XvfbSession>();
        if (XvfbSession::XvfbPath().isEmpty() || !session_->Start(&error)) {
            error_ = error.isEmpty() ? QStringLiteral("Xvfb is not installed") : error;
            return;
        }
        qputenv("DISPLAY", session_->Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        BeforeApplication();
        static int argc = 1;
        static char name[] = "darvello_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<DarvelloApplication>(argc, argv);
    }
    void TearDown() override {
        app_.reset();
        session_.reset();
    }
    static QString Error() { return error_; }

  protected:
    // Settings the program needs before its application object is made.
    virtual void BeforeApplication() {}

  private:
    std::unique_ptr<XvfbSession> session_;
    std::unique_ptr<DarvelloApplication> app_;
    static inline QString error_;
};

}  // namespace xvfbtest
