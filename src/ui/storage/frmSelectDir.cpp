#include "ui/storage/frmSelectDir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "base/vbstrings.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"
#include "ui/storage/folderlist.h"

frmSelectDir::frmSelectDir(QLineEdit* target, QWidget* parent) : QDialog(parent), target_(target) {
    setObjectName(QStringLiteral("frmSelectDir"));
    setProperty("tag", 1117);
    setWindowTitle(ResourceText(1117));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(0, 0, 6180, 4455).size());

    lblDrive = new QLabel(ResourceText(1121), this);
    lblDrive->setProperty("tag", 1121);
    lblDrive->setGeometry(Twips(150, 120, 3500, 240));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips(150, 390, 3900, 315));
    FillDriveList(Drive1);
    lblFolder = new QLabel(ResourceText(1120), this);
    lblFolder->setProperty("tag", 1120);
    lblFolder->setGeometry(Twips(150, 840, 3500, 240));
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips(150, 1110, 3900, 3150));
    const char* captions[] = {"&OK", "&Cancel", "&New Folder"};
    const int ids[] = {1118, 1119, 0};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(i < 2 ? ResourceText(ids[i]) : QString(captions[i]), this);
        button->setObjectName(QStringLiteral("com1"));
        button->setProperty("index", i);
        if (ids[i] != 0) button->setProperty("tag", ids[i]);
        button->setGeometry(Twips(4350, 390 + 480 * i, 1650, 390));
        connect(button, &QPushButton::clicked, this, [this, i] { com1_Click(i); });
        com1.push_back(button);
    }
    com1[1]->setDefault(true);
    com1[1]->setAutoDefault(true);
    connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
    Form_Load();
}

void frmSelectDir::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    if (!target_ || !Dir1->SetPath(target_->text().toStdString()))
        Dir1->SetPath(QDir::homePath().toStdString());
    ChooseDriveOf(Drive1, Dir1->Path());
}

void frmSelectDir::Drive1_Change() {
    OpenChosenDrive(
        Drive1, [this](const std::string& drive) { return Dir1->SetPath(drive); },
        [this] { return Dir1->Path(); });
}

void frmSelectDir::com1_Click(int index) {
    if (index == 0) {
        if (target_) target_->setText(QString::fromStdString(Dir1->CurrentEntry()));
        accept();
        return;
    }
    if (index == 1) {
        reject();
        return;
    }
    const std::string parent = Dir1->CurrentEntry();
    const std::string answer = InputBox("Enter New Folder Name", "New Folder", "Darvello10");
    if (vb::Trim(answer).empty()) return;
    const std::filesystem::path folder = std::filesystem::path(parent) / answer;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directory(folder, ec);
        if (ec) {
            MsgBox("The folder " + folder.string() + " could not be created: " + ec.message(),
                   vbOKOnly | vbExclamation);
            return;
        }
    }
    Dir1->SetPath(folder.string());
}
