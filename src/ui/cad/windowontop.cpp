#include "ui/cad/windowontop.h"

#include <QWidget>
#include <QWindow>

#include "platform/ui/userinterface.h"

bool SetWindowOnTop(QWidget* window, int16_t flag) {
    if (flag != -1 && flag != -2) return true;
    if (!window) {
        MsgBox("Unable to set Window to be On-Top.", vbOKOnly | vbExclamation);
        return false;
    }
    // A shown window is told its new flag as it stands. Re-creating it (what changing a
    // widget's flags does) hides and maps it again, and a window manager then places it anew:
    // a maximised frame at times with its title bar above the screen.
    if (QWindow* shown = window->windowHandle(); shown && window->isVisible()) {
        const Qt::WindowFlags flags =
            window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, flag == -1);
        window->overrideWindowFlags(flags);
        shown->setFlags(flags);
        return true;
    }
    const QRect place = window->geometry();
    const Qt::WindowStates state = window->windowState();
    const bool visible = window->isVisible();
    // Changing a window's flags re-creates and hides it; it comes back in the state it had
    // (maximised stays maximised), a normal window where it was, as large. The handlers the
    // re-show runs pass no events meanwhile.
    const HoldEventPasses inShow;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, flag == -1);
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        window->setGeometry(place);
    window->setWindowState(state);
    if (visible) window->show();
    return true;
}
