/*
 * Connects the start-up sequence to real Qt windows. The hooks create, load, show and remove a
 * splash window and a main frame, each held in a guarded pointer that turns null when its window
 * is destroyed. The frame takes its place from window slot 0 and writes it back on closing.
 * Creation has to come first, as loading and showing do nothing without a frame.
 */
#include "shell/windows/startupwindows.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include "shell/settings.h"
#include "shell/windows/formhelpers.h"
#include "shell/windows/frmSplash.h"
#include "shell/windows/localizeform.h"
#include "shell/windowslots.h"

namespace {

// 1440 twips to the inch at 96 pixels to the inch. Whole-number division drops the rest: 8000
// twips become 533 pixels.
constexpr int kTwipsPerPixel = 15;

// Until the main frame window of the program is built, start-up shows this
// frame: a multiple-document window with the program's caption that takes its
// place and state from window slot 0 and, when it closes, records them and
// saves the settings.
class StandInMainFrame : public QMainWindow {
  public:
    StandInMainFrame() {
        setObjectName("frmMain");
        auto* area = new QMdiArea(this);
        area->setObjectName("MDIClient");
        area->setBackground(Qt::white);
        setCentralWidget(area);
    }

    void Load() {
        setWindowTitle(ViewerMode != 0 ? "Darvello 10 Viewer" : "Darvello 10");
        LocalizeForm(this);
        const WindowSlot& slot = WindowSlots(0);
        // The normal place and size are set before the state, so a maximised or minimised window
        // has them to return to.
        move(slot.Left / kTwipsPerPixel, slot.Top / kTwipsPerPixel);
        resize(slot.Width / kTwipsPerPixel, slot.Height / kTwipsPerPixel);
        if (slot.State == 1)
            setWindowState(Qt::WindowMinimized);
        else if (slot.State == 2)
            setWindowState(Qt::WindowMaximized);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        WindowSlot& slot = WindowSlots(0);
        // Minimised is tested first, so a window that is both minimised and maximised is stored as
        // 1.
        slot.State = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        // Only a normal window updates the place; otherwise the slot keeps the last normal one.
        if (slot.State == 0) {
            const QRect frame = frameGeometry();
            slot.Top = frame.top() * kTwipsPerPixel;
            slot.Left = frame.left() * kTwipsPerPixel;
            slot.Height = frame.height() * kTwipsPerPixel;
            slot.Width = frame.width() * kTwipsPerPixel;
        }
        for (int i = 1; i < kWindowSlotCount; ++i) WindowSlots(i).State = kWindowNotOpen;
        SaveWindowSlots();
        SaveSettings();
        event->accept();
    }
};

QPointer<frmSplash>& Splash() {
    static QPointer<frmSplash> splash;
    return splash;
}

QPointer<StandInMainFrame>& MainFrame() {
    static QPointer<StandInMainFrame> frame;
    return frame;
}

}  // namespace

frmSplash* LoadedSplashWindow() {
    return Splash().data();
}
QWidget* StartUpMainFrame() {
    return MainFrame().data();
}

StartUpHooks QtStartUpHooks() {
    StartUpHooks hooks = CoreStartUpHooks();
    hooks.ShowSplash = [] {
        if (Splash().isNull()) Splash() = new frmSplash();
        Splash()->show();
        // Paints at once, without waiting for the event loop.
        Splash()->repaint();
    };
    hooks.UnloadSplash = [] {
        if (Splash().isNull()) return;
        Splash()->close();
        // Deleting clears the guarded pointer, so a later ShowSplash makes a new window.
        delete Splash().data();
    };
    hooks.CreateMainFrame = [] {
        if (MainFrame().isNull()) {
            MainFrame() = new StandInMainFrame();
            // An accepted close deletes the frame, after which StartUpMainFrame returns nullptr.
            MainFrame()->setAttribute(Qt::WA_DeleteOnClose);
        }
        SetMainFrameWindow(MainFrame().data());
    };
    hooks.LoadMainFrame = [] {
        if (!MainFrame().isNull()) MainFrame()->Load();
    };
    hooks.ShowMainFrame = [] {
        if (!MainFrame().isNull()) MainFrame()->show();
    };
    hooks.IsFormLoaded = [](const std::string& form) { return IsFormLoaded(form); };
    return hooks;
}
