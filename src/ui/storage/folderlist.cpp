/*
 * Fills a list with the path from the root to the open folder and its subfolders, and keeps a
 * drive combo box in step with a folder. Activating an entry runs SetPath, which checks the
 * folder, rebuilds the list and then emits pathChanged. The drive helpers know nothing of the
 * list; OpenChosenDrive reaches it through the functions it is given.
 */
#include "ui/storage/folderlist.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "platform/ui/userinterface.h"

namespace {
// Each entry keeps its full path here, since its text is only an indented name.
constexpr int kPathRole = Qt::UserRole + 1;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item) SetPath(item->data(kPathRole).toString().toStdString());
    });
}

// All checks come before the first change, so a refusal leaves path and entries alone.
bool FolderList::SetPath(const std::string& folder) {
    if (folder.empty()) return false;
    const QFileInfo info(QString::fromStdString(folder));
    if (!info.isDir() || !info.isReadable()) return false;
    path_ = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    clear();
    QStringList chain;
    // For /srv/shows the chain becomes /, /srv, /srv/shows at depths 0 to 2, and subfolders follow
    // at depth 3, indented by six spaces.
    for (QDir dir(QString::fromStdString(path_));;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& f : chain) {
        const QString name = QDir(f).isRoot() ? f : QFileInfo(f).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, f);
        ++depth;
    }
    // Must run before the subfolders are added, while the open folder is still the last row.
    setCurrentRow(count() - 1);
    const QDir here(QString::fromStdString(path_));
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(kPathRole, here.filePath(sub));
    }
    Q_EMIT pathChanged();
    return true;
}

std::string FolderList::CurrentEntry() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->data(kPathRole).toString().toStdString() : path_;
}

void FillDriveList(QComboBox* drives) {
    for (const QFileInfo& drive : QDir::drives()) drives->addItem(drive.absoluteFilePath());
}

void ChooseDriveOf(QComboBox* drives, const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives->count(); ++i) {
        const QString drive = drives->itemText(i);
        // A tie keeps the earlier drive.
        if (path.startsWith(drive) && drive.size() > bestLength) {
            best = i;
            bestLength = drive.size();
        }
    }
    if (best >= 0) drives->setCurrentIndex(best);
}

void OpenChosenDrive(QComboBox* drives, const std::function<bool(const std::string&)>& open,
                     const std::function<std::string()>& openFolder) {
    const std::string drive = drives->currentText().toStdString();
    while (!open(drive)) {
        if (MsgBox("Device not ready " + drive, vbRetryCancel) != vbRetry) {
            // The folder is asked for only now, after the last refusal.
            ChooseDriveOf(drives, openFolder());
            return;
        }
    }
}
