#pragma once
// The cloud window's tests show real web pages: Qt WebEngine (Chromium) draws them, which Qt's
// offscreen platform cannot host. Chromium runs without its sandbox and GPU (also set in the
// test's environment by the build) and shares its OpenGL contexts, as WebEngine asks.
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <QElapsedTimer>
#include <QThread>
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
