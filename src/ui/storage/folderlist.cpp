#include "ui/storage/folderlist.h"

#include <QDir>
#include <QFileInfo>

#include "platform/strings/resourcestrings.h"
#include "shell/mainframe.h"

namespace {
constexpr int kPathRole = Qt::UserRole + 1;
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

QString ResourceText(int id) {
    try {
        return QString::fromStdString(GetResourceText(id));
    } catch (const std::exception&) {
        return QString::number(id);
    }
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item) SetPath(item->data(kPathRole).toString().toStdString());
    });
}

bool FolderList::SetPath(const std::string& folder) {
    if (folder.empty()) return false;
    const QFileInfo info(QString::fromStdString(folder));
    if (!info.isDir() || !info.isReadable()) return false;
    path_ = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    clear();
    QStringList chain;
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
