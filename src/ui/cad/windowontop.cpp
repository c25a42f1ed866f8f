#include "ui/cad/windowontop.h"

#include <QWidget>

#include "platform/ui/userinterface.h"

bool SetWindowOnTop(QWidget* window, int16_t flag) {
    if (flag != -1 && flag != -2) return true;
    if (!window) {
        MsgBox("Unable to set Window to be On-Top.", vbOKOnly | vbExclamation);
        return false;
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
