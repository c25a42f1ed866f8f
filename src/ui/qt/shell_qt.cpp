#include "ui/qt/shell_qt.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

// How long the desktop's opener is given to say that it could not show the target: one that
// finds no program answers at once; one still running then is showing it.
constexpr int kOpenerAnswerMs = 1500;

}  // namespace

bool QtShellOpener::OpenUrl(const std::string& url) {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid()) return false;
    // The desktop's own opener, whose exit says whether a program was found for the target
    // (Qt's launch of it counts as opened even when it finds none, as without a web browser).
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(target);
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(target.toEncoded())});
    // It goes when it ends; one that outlives the program (a browser it runs in its place) is
    // left running.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerAnswerMs)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
