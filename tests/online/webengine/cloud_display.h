#pragma once
// The cloud window's tests show real web pages: Qt WebEngine (Chromium) draws them, which Qt's
// offscreen platform cannot host. Chromium runs without its sandbox and GPU (also set in the
// test's environment by the build) and shares its OpenGL contexts, as WebEngine asks.
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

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

}  // namespace cloudtest
