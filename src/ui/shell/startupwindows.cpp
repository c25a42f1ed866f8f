#include "ui/shell/startupwindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "shell/settings.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/modelservices.h"

namespace {

QPointer<frmSplash>& Splash() {
    static QPointer<frmSplash> splash;
    return splash;
}

QPointer<frmMain>& StartedFrame() {
    static QPointer<frmMain> frame;
    return frame;
}

}  // namespace

frmSplash* LoadedSplashWindow() {
    return Splash().data();
}
frmMain* StartUpMainFrame() {
    return StartedFrame().data();
}

StartUpHooks QtStartUpHooks() {
    StartUpHooks hooks = CoreStartUpHooks();
    // The installed fonts, the font dialog and the information window come
    // from Qt from the font list's step on.
    hooks.LoadSystemFontList = [core = hooks.LoadSystemFontList] {
        InstallModelWindowServices();
        if (core) core();
    };
    hooks.ShowSplash = [] {
        if (Splash().isNull()) Splash() = new frmSplash();
        Splash()->show();
        Splash()->repaint();
    };
    hooks.UnloadSplash = [] {
        if (Splash().isNull()) return;
        Splash()->close();
        delete Splash().data();
    };
    hooks.CreateMainFrame = [] {
        if (StartedFrame().isNull()) StartedFrame() = new frmMain();
    };
    hooks.LoadMainFrame = [] {
        if (StartedFrame().isNull()) return;
        StartedFrame()->SetToolBarCaptions(ToolBarCaptionsSetting());
        StartedFrame()->MDIForm_Load();
    };
    hooks.ShowMainFrame = [] {
        if (StartedFrame().isNull()) return;
        StartedFrame()->show();
        // The frame's own tool bar set until a child window takes over.
        StartedFrame()->ApplyToolbarForWindow(StartedFrame().data());
        StartedFrame()->SyncToolbarViewMenu(StartedFrame().data());
    };
    // The drawing window, the tool windows, the cloud window and the
    // new-design wizard are the frame's to make: it shows those it has and
    // passes over the others quietly.
    hooks.ShowToolWindow = [](const std::string& form) {
        if (!StartedFrame().isNull())
            StartedFrame()->ShowChildWindow(QString::fromStdString(form), false);
    };
    // A window to focus that this build does not have gives way to the
    // drawing window, so that start-up never ends on an empty frame.
    hooks.FocusWindow = [](const std::string& form) {
        if (StartedFrame().isNull()) return;
        if (StartedFrame()->ShowChildWindow(QString::fromStdString(form), false)) return;
        if (form != "frmCAD") StartedFrame()->ShowChildWindow("frmCAD", false);
    };
    // The new-design wizard is modal: start-up waits until it closes.
    hooks.ShowFileWizard = [] {
        if (StartedFrame().isNull()) return;
        // Without the wizard the design started from the template shows in the drawing window.
        if (!StartedFrame()->ShowOwnedWindow("frmFileWizard", true, false)) {
            StartedFrame()->ShowChildWindow("frmCAD", false);
            return;
        }
        QPointer<QWidget> wizard;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmFileWizard" && window->isVisible()) wizard = window;
        if (wizard.isNull()) return;
        QEventLoop loop;
        QObject::connect(wizard.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    };
    hooks.IsFormLoaded = [](const std::string& form) { return IsFormLoaded(form); };
    return hooks;
}
