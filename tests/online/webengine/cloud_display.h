#pragma once
// The cloud window's tests show real web pages: Qt WebEngine (Chromium) draws them, which
// Qt's offscreen platform cannot host. The test program starts Xvfb, points the xcb platform at
// it and makes the one application object there before any test runs; Chromium runs without its
// sandbox and GPU (set in the test's environment by the build).
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>

#include "testing/xvfb_session.h"

namespace cloudtest {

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
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "test_cloud_ui";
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

// Lets the events run until done() holds; false when ms passed first.
inline bool WaitFor(const std::function<bool()>& done, int ms = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Lets the events run for ms.
inline void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

}  // namespace cloudtest
