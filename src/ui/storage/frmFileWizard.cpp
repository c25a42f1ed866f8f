#include "ui/storage/frmFileWizard.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <filesystem>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/designcommands.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"
#include "ui/storage/folderlist.h"

namespace {
constexpr int kWizardPathRole = Qt::UserRole + 1;

QString WithoutAmpersand(int id) {
    return ResourceText(id).remove(QLatin1Char('&'));
}
}  // namespace

frmFileWizard::frmFileWizard(FileWizardHooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmFileWizard"));
    setProperty("tag", 990);
    setWindowTitle(ResourceText(990));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(0, 0, 8370, 5055).size());

    OptionTab = new QTabBar(this);
    OptionTab->setObjectName(QStringLiteral("OptionTab"));
    OptionTab->addTab(WithoutAmpersand(992));
    OptionTab->addTab(WithoutAmpersand(999));
    OptionTab->setGeometry(Twips(120, 120, 8100, 360));

    ToolView = new QListWidget(this);
    ToolView->setObjectName(QStringLiteral("ToolView"));
    ToolView->setViewMode(QListView::IconMode);
    ToolView->setIconSize(QSize(32, 32));
    ToolView->setGridSize(QSize(110, 70));
    ToolView->setFlow(QListView::TopToBottom);
    ToolView->setMovement(QListView::Static);
    ToolView->setGeometry(Twips(120, 480, 8100, 3750));

    FileView = new QWidget(this);
    FileView->setObjectName(QStringLiteral("FileView"));
    FileView->setGeometry(Twips(120, 480, 8100, 3750));
    Label1 = new QLabel(ResourceText(997), FileView);
    Label1->setProperty("tag", 997);
    Label1->setGeometry(Twips(120, 90, 3000, 255));
    Dir1 = new FolderList(FileView);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips(120, 390, 3600, 3240));
    Label1->setBuddy(Dir1);  // "&i" moves to the folder list
    File1 = new QListWidget(FileView);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips(3840, 390, 4140, 2700));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse Computer ..."), FileView);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setProperty("toolTipId", 2335);
    cmdBrowse->setGeometry(Twips(3840, 3200, 4140, 420));

    cmdOK = new QPushButton(ResourceText(1118), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setProperty("tag", 1118);
    cmdOK->setGeometry(Twips(5220, 4380, 1410, 420));
    cmdCancel = new QPushButton(ResourceText(1119), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setProperty("tag", 1119);
    cmdCancel->setGeometry(Twips(6810, 4380, 1410, 420));
    cmdCancel->setDefault(true);
    cmdCancel->setAutoDefault(true);
    cmdOK->setAutoDefault(false);

    connect(OptionTab, &QTabBar::tabBarClicked, this, [this](int i) { OptionTab_Click(i); });
    connect(Dir1, &FolderList::pathChanged, this, [this] { Dir1_Change(); });
    connect(ToolView, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        if (isVisible()) cmdOK_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmFileWizard::Form_Load() {
    LocalizeForm(this);
    // The tab captions are the resource texts without their "&".
    OptionTab->setTabText(0, WithoutAmpersand(992));
    OptionTab->setTabText(1, WithoutAmpersand(999));
    const std::vector<std::string> templates = ListDesignTemplates();
    if (templates.empty())
        MsgBox("No design templates found in folder " + DesignTemplatesFolder(),
               vbOKOnly | vbInformation);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (size_t i = 0; i < templates.size(); ++i) {
        auto* item = new QListWidgetItem(
            icon, QString::fromStdString(TemplateItemText(templates[i])), ToolView);
        item->setData(kWizardPathRole, QString::fromStdString(templates[i]));
    }
    if (!Dir1->SetPath(FileDirectory)) Dir1->SetPath(ProgramFolder);
    Dir1_Change();
    OptionTab->setCurrentIndex(ViewerMode != 0 ? 1 : 0);
    OptionTab_Click(OptionTab->currentIndex());
    CenterOnMainWindow(this);
}

void frmFileWizard::OptionTab_Click(int index) {
    if (index < 0) return;
    OptionTab->setCurrentIndex(index);
    const bool templates = index == 0;
    ToolView->setVisible(templates);
    ToolView->setEnabled(templates);
    FileView->setVisible(!templates);
    FileView->setEnabled(!templates);
}

void frmFileWizard::Dir1_Change() {
    File1->clear();
    QDir here(QString::fromStdString(Dir1->Path()));
    here.setNameFilters({QStringLiteral("*.ovd")});
    File1->addItems(here.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmFileWizard::cmdOK_Click() {
    std::string path;
    if (OptionTab->currentIndex() == 0) {
        if (ToolView->count() == 0) {
            MsgBox("No template drawings exist. Try selecting an Existing Design file.", vbOKOnly);
            return;
        }
        const QListWidgetItem* item = ToolView->currentItem();
        if (!item || !item->isSelected()) {
            MsgBox(GetResourceText(4598), vbOKOnly);
            return;
        }
        path = item->data(kWizardPathRole).toString().toStdString();
    } else {
        const QListWidgetItem* item = File1->currentItem();
        if (!item || !item->isSelected()) {
            MsgBox(GetResourceText(4598), vbOKOnly);
            return;
        }
        path = (std::filesystem::path(Dir1->Path()) / item->text().toStdString()).string();
    }
    OpenChosenDesign(path);
}

void frmFileWizard::cmdBrowse_Click() {
    FileDialogOptions options = OpenDesignDialogOptions();
    options.filter =
        "Darvello (version 9 8 7 & 6)|*.ovd|Darvello (version 5 and older)|*.ovp|Darvello "
        "Backup|*.ovB";
    options.fileName = "*.ovd";
    options.cancelError = false;
    const std::string path = ShowOpenDialog(options);
    if (path.empty()) return;
    OpenChosenDesign(path);
}

void frmFileWizard::cmdCancel_Click() {
    reject();
}

void frmFileWizard::OpenChosenDesign(const std::string& path) {
    if (hooks_.mayReplaceDesign && !hooks_.mayReplaceDesign()) return;
    if (!AskToSaveDesign(hooks_.save)) return;
    const bool newDesign = IsDesignTemplate(path) || path == DefaultDesignFile;
    {
        BusyPointer busy;
        if (!LoadDesignFile(path, newDesign ? DesignNaming::Unnamed : DesignNaming::FromFile,
                            !newDesign))
            return;  // reported; the design in hand is whole and the wizard stays
    }
    if (newDesign) {
        FileDialogOptions options;
        options.title = "Enter a name for your New Project";
        options.filter = "Lighting Plot|*.ovd";
        options.filterIndex = 1;
        options.defaultExt = "ovd";
        options.fileName = "*.ovd";
        options.initialFolder = FileDirectory;
        options.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;
        const std::string name = ShowSaveDialog(options);
        if (!name.empty()) CurrentFileName = name;
    }
    opened_ = true;
    hide();
    if (hooks_.showDesign) hooks_.showDesign();
    accept();
}

bool ShowNewDesignWizard(FileWizardHooks hooks, QWidget* parent) {
    frmFileWizard wizard(std::move(hooks), parent);
    wizard.exec();
    return wizard.Opened();
}
