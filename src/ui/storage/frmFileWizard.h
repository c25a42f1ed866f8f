#pragma once
// The new-design wizard ("New Project"): starts a design from a template
// (tab "Template") or opens an existing design file (tab "Existing"), from
// the window's folder list or through the open dialog ("Browse Computer
// ..."). A design begun from a template is named in a save dialog. The
// design in hand is replaced only after the save question; a file that
// cannot be read leaves it whole and the wizard open.
#include <QDialog>
#include <functional>
#include <string>

class FolderList;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabBar;

// What the opener of the wizard lends it.
struct FileWizardHooks {
    std::function<void()> save;        // the drawing window's Save (for Yes to the save question)
    std::function<void()> showDesign;  // sets up and shows the drawing window for the design read
    // Asked first, before the save question, when a design has been chosen: the drawing window
    // leaves its symbol editor. False keeps the design in hand and the wizard open.
    std::function<bool()> mayReplaceDesign = {};
};

class frmFileWizard : public QDialog {
    Q_OBJECT
  public:
    explicit frmFileWizard(FileWizardHooks hooks, QWidget* parent = nullptr);

    QTabBar* OptionTab = nullptr;     // 0 "Template", 1 "Existing"
    QListWidget* ToolView = nullptr;  // one icon per template; data: its full path
    QWidget* FileView = nullptr;
    QLabel* Label1 = nullptr;
    FolderList* Dir1 = nullptr;
    QListWidget* File1 = nullptr;  // the design files of Dir1's folder
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void OptionTab_Click(int index);
    void Dir1_Change();
    void cmdOK_Click();
    void cmdBrowse_Click();
    void cmdCancel_Click();

    // True once a design was read and handed to the drawing window.
    bool Opened() const { return opened_; }

  private:
    void Form_Load();
    void OpenChosenDesign(const std::string& path);
    FileWizardHooks hooks_;
    bool opened_ = false;
};

// Shows the wizard modally; true when a design was read.
bool ShowNewDesignWizard(FileWizardHooks hooks, QWidget* parent = nullptr);
