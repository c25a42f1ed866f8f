#include "ui/storage/frmFileSaveAs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "storage/designcommands.h"
#include "storage/filepass.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

frmFileSaveAs::frmFileSaveAs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFileSaveAs"));
    setProperty("tag", 4619);
    setWindowTitle(ResourceText(4619));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(0, 0, 7290, 4410).size());

    FileLabel = new QLabel(ResourceText(2334), this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setProperty("tag", 2334);
    FileLabel->setGeometry(Twips(180, 180, 1300, 255));
    FileNameLabel = new PathLabel(this);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setGeometry(Twips(180, 480, 5400, 700));
    BrowseFileName = new QPushButton(ResourceText(4020), this);
    BrowseFileName->setObjectName(QStringLiteral("BrowseFileName"));
    BrowseFileName->setProperty("tag", 4020);
    BrowseFileName->setProperty("toolTipId", 2336);
    BrowseFileName->setGeometry(Twips(5760, 480, 1320, 375));

    Frame1 = new QGroupBox(ResourceText(4680), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty("tag", 4680);
    Frame1->setGeometry(Twips(180, 1350, 6900, 1900));
    purgeInv = new QCheckBox(QStringLiteral("Remove unused fixture inventory items"), Frame1);
    purgeInv->setObjectName(QStringLiteral("purgeInv"));
    purgeInv->setGeometry(Twips(240, 330, 6400, 330));
    sOption.assign(3, nullptr);
    sOption[2] = new QRadioButton(ResourceText(4686), Frame1);
    sOption[2]->setObjectName(QStringLiteral("sOption"));
    sOption[2]->setProperty("index", 2);
    sOption[2]->setProperty("tag", 4686);
    sOption[2]->setGeometry(Twips(240, 780, 6500, 600));

    const int ids[] = {1004, 1119, 2333};
    QPushButton** buttons[] = {&OKDisplay, &CancelDisplay, &Help};
    const char* names[] = {"OKDisplay", "CancelDisplay", "Help"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(ResourceText(ids[i]), this);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setProperty("tag", ids[i]);
        button->setGeometry(Twips(1800 + 1800 * i, 3480, 1500, 420));
        *buttons[i] = button;
    }
    OKDisplay->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(BrowseFileName, &QPushButton::clicked, this, [this] { BrowseFileName_Click(); });
    connect(OKDisplay, &QPushButton::clicked, this, [this] { OKDisplay_Click(); });
    connect(CancelDisplay, &QPushButton::clicked, this, [this] { CancelDisplay_Click(); });
    connect(Help, &QPushButton::clicked, this, [this] { Help_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

void frmFileSaveAs::Form_Load() {
    LocalizeForm(this);
    if (QWidget* main = MainFrameWindow()) setWindowIcon(main->windowIcon());
    CenterOnMainWindow(this);
    FileNameLabel->ShowPath(QString::fromStdString(CurrentFileName));
    SymbolsSavedToDrawing = 2;
    sOption[2]->setChecked(true);
}

void frmFileSaveAs::BrowseFileName_Click() {
    FileDialogOptions options;
    options.title = GetResourceText(4619);
    options.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    options.filter = "Lighting Plot|*.ovd|Darvello (version 5 and older)|*.ovp";
    options.filterIndex = 1;
    options.defaultExt = "ovd";
    options.fileName = CurrentFileName;
    options.initialFolder = FileDirectory;
    const std::string path = ShowSaveDialog(options);
    if (path.empty()) return;
    // The dialog has asked before a file of that name is replaced.
    std::error_code ec;
    replaceAgreed_ = std::filesystem::exists(path, ec) ? path : std::string();
    FileNameLabel->ShowPath(QString::fromStdString(path));
    OKDisplay->setFocus();
}

void frmFileSaveAs::OKDisplay_Click() {
    OKDisplay->setEnabled(false);
    Timer1->start(1);
    if (DrawingWindowSaving) DrawingWindowSaving(true);
    const std::string path = FileNameLabel->text().toStdString();
    saved_ = SaveDesignAs(path, purgeInv->isChecked(), !path.empty() && path == replaceAgreed_);
    if (DrawingWindowSaving) DrawingWindowSaving(false);
    OKDisplay->setEnabled(true);
    DoEvents();
    Timer1->stop();
    // A failed save has been reported by the writer; the window stays, so
    // that another name can be chosen or the save cancelled. Nothing was
    // written: its caption is its own again, not the progress of the save.
    if (saved_)
        accept();
    else
        setWindowTitle(ResourceText(4619));
}

void frmFileSaveAs::CancelDisplay_Click() {
    reject();
}

void frmFileSaveAs::Help_Click() {
    ShowHelpTopic(0);
}

void frmFileSaveAs::Timer1_Timer() {
    setWindowTitle(QString::fromStdString(FileProgressText()));
}
