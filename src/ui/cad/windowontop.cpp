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
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, flag == -1);
    // Changing a window's flags re-creates and hides it; it comes back where it was, as large.
    window->setGeometry(place);
    if (visible) window->show();
    return true;
}
