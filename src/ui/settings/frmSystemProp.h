#pragma once
// The system settings window: the language, the measuring system, the print
// dialog switch, the user folders and the default design file. OK stores
// them and writes the settings file; Restore puts back the standard folders
// and Check colours each path by whether it exists.
#include <QDialog>
#include <vector>

#include "settings/systemsettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmSystemProp : public QDialog {
    Q_OBJECT
  public:
    explicit frmSystemProp(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QFrame* Frame1 = nullptr;
    QComboBox* LanguageOption = nullptr;
    QLabel* lblVersion = nullptr;
    QComboBox* MeasureSystem = nullptr;
    QCheckBox* chkPrinterDialog = nullptr;
    QLabel* lblProgramFolder = nullptr;
    std::vector<QLabel*> DirectoryPathLabel;    // by box index
    std::vector<QLineEdit*> DirectoryPathText;  // 0 to 9
    std::vector<QPushButton*> BrowseCommand;    // 0 to 9
    std::vector<QPushButton*> Command2;         // 0 OK, 1 Cancel, 2 Help, 3 Restore, 4 Check

    void Command2_Click(int index);
    void BrowseCommand_Click(int index);

  private:
    void Form_Load();
    SystemSettingsForm FormOfControls() const;
};
