#pragma once
// The project settings window: eight pages (Preferences, Group Names,
// Control, Default Layers, System Colors, Font Settings, Project Info,
// Project Image) over the design's preferences, control tables, layers,
// colours, fonts and production texts. Everything stays in the controls
// until OK stores the pages in their fixed order.
#include <QDialog>
#include <functional>
#include <vector>

#include "settings/projectsettings.h"
#include "ui/common/multirowtabbar.h"
#include "ui/settings/cellgrid.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class frmProjectProp : public QDialog {
    Q_OBJECT
  public:
    explicit frmProjectProp(QWidget* parent = nullptr);

    MultiRowTabBar* TabStrip1 = nullptr;
    std::vector<QFrame*> AttrFrame;  // pages 0 to 7
    QPushButton* OKSystemSettings = nullptr;
    QPushButton* CancelSystemSettings = nullptr;
    QPushButton* SystemSettingsHelp = nullptr;
    // Preferences.
    std::vector<QCheckBox*> PreferenceChecks;  // in the order of kPreferenceCheckTable
    QLineEdit* DisplayGelAs = nullptr;
    QLineEdit* SelectDistance = nullptr;
    // Group names.
    QTableWidget* GroupNameGrid = nullptr;
    // Control.
    QLineEdit* MaxChannels = nullptr;
    QLineEdit* NumDMXBuses = nullptr;
    QLineEdit* NumCircuits = nullptr;
    QLineEdit* CircuitLoad = nullptr;
    QComboBox* CircuitTypeList = nullptr;
    QTableWidget* DimmerGrid = nullptr;
    QPushButton* cmdFillDwn = nullptr;
    QPushButton* cmdFillSeries = nullptr;
    std::vector<QPushButton*>
        CmdButtonGroup;                // 0 new group, 1 delete group, 2 new rack, 3 delete dimmers
    std::vector<QLineEdit*> EditText;  // 0 group names, 2 dimmers
    // Default layers.
    std::vector<QComboBox*> defLayers;  // 0 legend, 1 instruments, 2 distribution, 3 rigging
    // System colours (indices 0, 1, 2, 6, 7, 9).
    std::vector<QLabel*> ColorBox;
    // Fonts.
    std::vector<QComboBox*> FontStyle;     // 0 to 4
    std::vector<QComboBox*> SizeFont;      // 0 to 6
    std::vector<QComboBox*> AttrFontSize;  // 1 to 10
    QPushButton* ChangeFont = nullptr;
    QPushButton* cmdApplyChanges = nullptr;
    // Project info and image.
    std::vector<QPlainTextEdit*> ProjectText;  // 0 to 13
    QLabel* production_Image = nullptr;
    QPushButton* cmdBrowseImage = nullptr;

    // Shows the page of tab 1 to 8.
    void SelectTab(int tab);
    void OKSystemSettings_Click();
    void CmdButtonGroup_Click(int index);
    void cmdFillDwn_Click();
    void cmdFillSeries_Click();
    void ChangeFont_Click();
    void cmdApplyChanges_Click();
    void ColorBox_Click(int index);
    // Takes the picture file as the production image.
    void TakeProductionImage(const std::string& path, const std::string& name);
    void cmdBrowseImage_Click();

    // After OK: refreshes the attribute panel, redraws and re-arms the backup timer.
    std::function<void()> AfterStore;

    int CurrentFontRow = 0;
    CellBlock Edit;  // EditRow, EditCol, EditRowSel, EditColSel of the last grid selected

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPreferences();
    void BuildControl();
    void BuildGroups();
    void BuildLayersColorsFonts();
    void BuildProjectPages();
    void Form_Load();
    void ShowDimmers();
    void ShowGroups();
    ProjectPropForm FormOfControls() const;
    void CommitEditor(int index);
    void MoveEditor(int index, int key);

    ProjectPropForm loaded_;
    std::vector<DimmerRow> dimmers_;
    std::vector<std::string> groups_;
    std::string pendingImageText_;
    float pendingImageRatio_ = 1.0F;
    std::string pendingImageFile_;
};
