/*
 * Builds the system settings window in code, fills its controls from the current settings and, on
 * OK, hands them back as one SystemSettingsForm. The constructor creates the controls and then
 * runs Form_Load, which needs them all in place. Path boxes, their labels and browse buttons share
 * one index, the path number, which also selects the entry in the form's paths. Browsing and
 * restoring defaults put new text into the boxes, and OK reads whatever the boxes hold at that
 * moment. The language, measure and path values pass through the form, while the printer dialog
 * choice is also exchanged directly with the shared PrinterDialog.
 */
#include "ui/settings/frmSystemProp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "model/currentstate.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "shell/settings.h"
#include "shell/versioncode.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"
#include "ui/storage/frmSelectDir.h"

namespace {

constexpr int kRowTop = 1860;
constexpr int kRowStep = 420;

}  // namespace

// Child widgets are given this window or Frame1 as parent, so Qt deletes them with the window and
// the member pointers need no cleanup.
frmSystemProp::frmSystemProp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSystemProp"));
    setProperty("tag", 1101);
    setWindowTitle(ResourceText(1101));
    setFixedSize(Twips(0, 0, 10980, 7245).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Properties"));
    TabStrip1->setGeometry(Twips(120, 60, 10740, 360));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips(120, 420, 10740, 6180));

    SettingsLabel(Frame1, "lblLanguage", 1107, 120, 150, 2400, 300);
    LanguageOption = new QComboBox(Frame1);
    LanguageOption->setObjectName(QStringLiteral("LanguageOption"));
    LanguageOption->setGeometry(Twips(2640, 120, 2400, 315));
    lblVersion = SettingsLabel(Frame1, "lblVersion", 0, 5400, 150, 5000, 300);
    SettingsLabel(Frame1, "lblMeasure", 3216, 120, 570, 2400, 300);
    MeasureSystem = new QComboBox(Frame1);
    MeasureSystem->setObjectName(QStringLiteral("MeasureSystem"));
    MeasureSystem->setGeometry(Twips(2640, 540, 2400, 315));
    chkPrinterDialog = SettingsCheck(Frame1, "chkPrinterDialog", 0, 5400, 540, 3000, 315,
                                     QStringLiteral("Use Printer Dialog"));
    SettingsLabel(Frame1, "lblProgram", 1108, 120, 990, 2400, 300);
    lblProgramFolder = SettingsLabel(Frame1, "lblProgramFolder", 0, 2640, 990, 7800, 300);

    // Sized up front because the loop fills the entries in display order, not index order.
    // Form_Load and FormOfControls later dereference every box from 0 to kSystemPathRows - 1, so
    // kSystemPathOrder must name each of those numbers, and none outside the range.
    DirectoryPathLabel.assign(kSystemPathRows, nullptr);
    DirectoryPathText.assign(kSystemPathRows, nullptr);
    BrowseCommand.assign(kSystemPathRows, nullptr);
    for (size_t row = 0; row < kSystemPathOrder.size(); ++row) {
        const int k = kSystemPathOrder[row];
        // Position follows the row, identity follows k. The first row lands at 1860 - 420 + 0 =
        // 1440, the second at 1860 and the third at 2280, whichever path numbers they show.
        const int top = kRowTop - 420 + static_cast<int>(row) * kRowStep;
        const std::string label = "DirectoryPathLabel" + std::to_string(k);
        const std::string text = "DirectoryPathText" + std::to_string(k);
        const std::string browse = "BrowseCommand" + std::to_string(k);
        DirectoryPathLabel[static_cast<size_t>(k)] =
            SettingsLabel(Frame1, label.c_str(), SystemPathCaptionId(k), 120, top + 30, 2400, 300);
        QLineEdit* box = SettingsText(Frame1, text.c_str(), 2640, top, 7300, 315);
        DirectoryPathText[static_cast<size_t>(k)] = box;
        QPushButton* button =
            SettingsButton(Frame1, browse.c_str(), 0, 10020, top, 420, 315, QStringLiteral("..."));
        button->setProperty("toolTipId", 1105);
        button->setToolTip(ResourceText(1105));
        BrowseCommand[static_cast<size_t>(k)] = button;
        // k is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, k] { BrowseCommand_Click(k); });
        connect(box, &QLineEdit::returnPressed, this, [this] { Command2_Click(0); });
    }
    // The three arrays run in parallel, and their position is the index Command2_Click switches
    // on, so reordering them changes what a button does. Buttons 0 to 2 stand together on the
    // right, from 5580, and 3 and 4 on the left, from 120.
    const int32_t ids[5] = {1118, 1119, 1104, 1102, 0};
    const char* names[5] = {"Command2_0", "Command2_1", "Command2_2", "Command2_3", "Command2_4"};
    const int lefts[5] = {5580, 6660, 7740, 120, 1200};
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = SettingsButton(this, names[i], ids[i], lefts[i], 6720, 1000, 360,
                                             QStringLiteral("Check"));
        Command2.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command2[0]->setDefault(true);
    Command2[3]->setProperty("toolTipId", 1103);
    Command2[3]->setToolTip(ResourceText(1103));
    Form_Load();
}

// Meant to run once per window: it appends to both lists without clearing them, so a second call
// would double the entries. The lists must be filled before their current index is set, because an
// empty combo box cannot take a selection.
void frmSystemProp::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    const ProgramVersion version = RunningProgramVersion();
    lblVersion->setText(QStringLiteral("Darvello Build %1.%2.%3")
                            .arg(version.major)
                            .arg(version.minor)
                            .arg(version.revision));
    // The position in this list is the stored language number, 0 for English up to 4 for Deutsch,
    // so new names belong at the end. fromUtf8 is needed for the ç in the second name.
    for (const char* name : {"English", "Français", "Portuguese", "Espanol", "Deutsch"})
        LanguageOption->addItem(QString::fromUtf8(name));
    MeasureSystem->addItem(QStringLiteral("Imperial/USA"));
    MeasureSystem->addItem(ResourceText(1170));
    const SystemSettingsForm form = LoadSystemSettingsForm();
    // A number outside 0 to 4 leaves the list with nothing selected instead of showing a wrong
    // language.
    LanguageOption->setCurrentIndex(form.language >= 0 && form.language <= 4 ? form.language : -1);
    chkPrinterDialog->setChecked(PrinterDialog != 0);
    MeasureSystem->setCurrentIndex(form.measure);
    lblProgramFolder->setText(QString::fromStdString(ProgramFolder));
    for (int k = 0; k < kSystemPathRows; ++k)
        DirectoryPathText[static_cast<size_t>(k)]->setText(
            QString::fromStdString(form.paths[static_cast<size_t>(k)]));
}

// Changes nothing, only reads the controls. With nothing selected a combo box reports -1: language
// passes that on, while measure is raised to 0, the first entry.
SystemSettingsForm frmSystemProp::FormOfControls() const {
    SystemSettingsForm form;
    form.language = static_cast<int16_t>(LanguageOption->currentIndex());
    form.measure = static_cast<int16_t>(std::max(MeasureSystem->currentIndex(), 0));
    form.printerDialog = chkPrinterDialog->isChecked();
    for (int k = 0; k < kSystemPathRows; ++k)
        form.paths[static_cast<size_t>(k)] =
            DirectoryPathText[static_cast<size_t>(k)]->text().toStdString();
    return form;
}

// The index is the button's place in Command2. Exceptions are caught here because they must not
// escape from a slot into Qt's event loop.
void frmSystemProp::Command2_Click(int index) {
    try {
        switch (index) {
            case 0: {
                const SystemSettingsForm form = FormOfControls();
                // A path the settings file would give back cut: the window stays open, and
                // nothing is changed.
                if (const std::string tooLong = SystemPathTooLong(form); !tooLong.empty()) {
                    MsgBox(tooLong, vbOKOnly | vbExclamation);
                    return;
                }
                // Runs only after the length check has passed. SaveSettings takes no arguments and
                // works from shared state, so the form and PrinterDialog have to be applied before
                // it is called.
                const bool measureChanged = ApplySystemSettingsForm(form);
                PrinterDialog = chkPrinterDialog->isChecked() ? 1 : 0;
                SaveSettings();
                // Only a changed measure system marks the open design as modified; new paths or
                // another language do not.
                if (measureChanged) DesignModified = -1;
                accept();
                return;
            }
            case 1:
                reject();
                return;
            case 2:
                ShowHelpTopic(1001);
                return;
            case 3: {
                // The message is only a notice: the default paths are filled in whether or not it
                // appears. They go into the boxes and still need OK to be stored.
                const std::string missing = MissingDefaultDesignMessage();
                if (!missing.empty()) MsgBox(missing, vbOKOnly);
                const auto paths = RestoredSystemPaths();
                for (int k = 0; k < kSystemPathRows; ++k)
                    DirectoryPathText[static_cast<size_t>(k)]->setText(
                        QString::fromStdString(paths[static_cast<size_t>(k)]));
                return;
            }
            default:
                // Checks the text now in the boxes, so a path can be tried before it is stored.
                for (int k = 0; k < kSystemPathRows; ++k) {
                    QLineEdit* box = DirectoryPathText[static_cast<size_t>(k)];
                    const std::string path = box->text().toStdString();
                    const PathCheck result = CheckSystemPath(k, path);
                    // Comes before the skip below, so path 3 gets its message for every result,
                    // including FolderFound.
                    if (k == 3) MsgBox(SymbolFolderCheckMessage(path, result), vbOKOnly);
                    // FolderFound leaves the box's colour and property as they are. Of the other
                    // results, Found gives green and "found", and anything else gives red and
                    // "missing".
                    if (result == PathCheck::FolderFound) continue;
                    box->setStyleSheet(result == PathCheck::Found
                                           ? QStringLiteral("background-color: #00ff00;")
                                           : QStringLiteral("background-color: #ff0000;"));
                    box->setProperty("checked", result == PathCheck::Found ? "found" : "missing");
                }
                return;
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void frmSystemProp::BrowseCommand_Click(int index) {
    QLineEdit* box = DirectoryPathText[static_cast<size_t>(index)];
    // Path 7 is a design file and needs a file dialog; the others go to the folder picker. The
    // picker is handed the box itself and its exec result is not used, so nothing here copies a
    // chosen folder.
    if (index != 7) {
        frmSelectDir picker(box, this);
        picker.exec();
        return;
    }
    FileDialogOptions options;
    options.title = GetResourceText(4620);
    options.filter = "Design files (*.ovd)|*.ovd";
    options.defaultExt = "ovd";
    // Starts in the folder now typed in box 4, even if it has not been stored yet.
    options.initialFolder = DirectoryPathText[4]->text().toStdString();
    options.fileName = box->text().toStdString();
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string chosen = ShowOpenDialog(options);
    // An empty result leaves the old path in the box.
    if (!chosen.empty()) box->setText(QString::fromStdString(chosen));
}
