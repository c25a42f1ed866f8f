#include "ui/storage/frmSelectImage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "shell/mainframe.h"
#include "storage/imagepicker.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"
#include "ui/storage/folderlist.h"

namespace {

constexpr int kImagePathRole = Qt::UserRole + 1;

QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

const QStringList& frmSelectImage::Patterns() {
    static const QStringList patterns{"*.bmp", "*.wmf", "*.gif", "*.jpg", "*.jpeg", "*.png"};
    return patterns;
}

frmSelectImage::frmSelectImage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectImage"));
    setProperty("tag", 2336);
    setWindowTitle(ResourceText(2336).remove(QLatin1Char('&')));
    setFixedSize(8295 / kTwipsPerPixel, 6600 / kTwipsPerPixel);

    const int labelIds[] = {1120, 1121, 2334};
    const QRect labelPlaces[] = {Twips(210, 810, 2805, 255), Twips(210, 150, 2745, 225),
                                 Twips(3570, 150, 4545, 255)};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(ResourceText(labelIds[i]), this);
        label->setObjectName(QStringLiteral("Label1"));
        label->setProperty("index", i);
        label->setProperty("tag", labelIds[i]);
        label->setGeometry(labelPlaces[i]);
        Label1.push_back(label);
    }
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips(180, 420, 3255, 315));
    FillDriveList(Drive1);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips(180, 1050, 3255, 1890));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips(3570, 420, 3315, 2430));
    const int buttonIds[] = {1118, 1119};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(ResourceText(buttonIds[i]), this);
        button->setObjectName(QStringLiteral("com1"));
        button->setProperty("index", i);
        button->setProperty("tag", buttonIds[i]);
        button->setGeometry(Twips(7080, 420 + 480 * i, 1050, 330));
        connect(button, &QPushButton::clicked, this, [this, i] { com1_Click(i); });
        com1.push_back(button);
    }
    com1[0]->setDefault(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(Twips(180, 3120, 7995, 3285));

    // Load: every failure here leaves that part empty.
    CenterOnMainWindow(this);
    LocalizeForm(this);
    if (!SetPath(FileDirectory)) SetPath(QDir::homePath().toStdString());
    connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Dir1_Change(item); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { File1_Click(item); });
}

bool frmSelectImage::SetPath(const std::string& folder) {
    if (folder.empty()) return false;
    const QFileInfo info(Native(folder));
    if (!info.isDir() || !info.isReadable()) return false;
    path_ = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    FillFolders();
    FillFiles();
    ChooseDriveOf(Drive1, path_);
    return true;
}

void frmSelectImage::FillFolders() {
    Dir1->clear();
    QStringList chain;
    for (QDir dir(Native(path_));;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, Dir1);
        item->setData(kImagePathRole, folder);
        ++depth;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir here(Native(path_));
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, Dir1);
        item->setData(kImagePathRole, here.filePath(sub));
    }
}

void frmSelectImage::FillFiles() {
    File1->clear();
    QDir here(Native(path_));
    here.setNameFilters(Patterns());
    File1->addItems(here.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmSelectImage::Drive1_Change() {
    OpenChosenDrive(
        Drive1, [this](const std::string& drive) { return SetPath(drive); },
        [this] { return path_; });
}

void frmSelectImage::Dir1_Change(QListWidgetItem* item) {
    if (item) SetPath(item->data(kImagePathRole).toString().toStdString());
}

void frmSelectImage::File1_Click(QListWidgetItem* item) {
    if (!item) return;
    const QString file = QDir(Native(path_)).filePath(item->text());
    QImageReader reader(file);
    const QImage image = QFileInfo(file).isFile() ? reader.read() : QImage();
    if (image.isNull()) {
        const std::string description =
            QFileInfo(file).exists() ? "Invalid picture" : "File not found";
        MsgBox(description + NewLineText + "Press OK to Continue", vbOKOnly);
        Image1->clear();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(image).scaled(
        Image1->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmSelectImage::com1_Click(int index) {
    if (index == 0) {
        const QList<QListWidgetItem*> chosen = File1->selectedItems();
        const std::string name =
            chosen.isEmpty() ? std::string() : chosen.front()->text().toStdString();
        if (ChooseImageFile(path_, name)) {
            accept();
            return;
        }
    }
    reject();
}
