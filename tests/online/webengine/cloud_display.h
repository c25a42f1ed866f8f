#pragma once
// The cloud window's tests show real web pages: Qt WebEngine (Chromium) draws them, which Qt's
// offscreen platform cannot host. Chromium runs without its sandbox and GPU (also set in the
// test's environment by the build) and shares its OpenGL contexts, as WebEngine asks.
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <functional>

#include "testing/virtual_display.h"

namespace cloudtest {

class VirtualDisplay : public xvfbtest::VirtualDisplayEnvironment {
  protected:
    void BeforeApplication() override {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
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

// Makes the window the active one and waits until the display says it is; false after ms. The
// request is made again every half second, as a display passes over one that came while another
// window was taking the focus.
inline bool MakeActive(QWidget& window, int ms = 5000) {
    QElapsedTimer asked;
    asked.start();
    window.activateWindow();
    return WaitFor(
        [&] {
            if (QApplication::activeWindow() == &window) return true;
            if (asked.elapsed() > 500) {
                window.activateWindow();
                asked.restart();
            }
            return false;
        },
        ms);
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
