#include "ui/qt/shell_qt.h"

#include <QDesktopServices>
#include <QUrl>

bool QtShellOpener::OpenUrl(const std::string& url) {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid()) return false;
    return QDesktopServices::openUrl(target);
}
