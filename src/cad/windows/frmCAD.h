#pragma once
// The drawing window: the design's working window inside the main frame,
// with the plan, cross-section, front and 3D views of the current drawing,
// the side panel (attribute grid, inventory tree, bird's-eye view), the
// drawing tabs, the pan scroll bars, the zoom panel, the status bar and the
// menus through which the plot commands are reached.
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/windowcommands.h"

class PictureBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class QTabBar;
class QTableWidget;
class QTimer;
class QTreeWidget;
class frmMain;

class frmCAD : public QWidget, public WindowCommandTarget {
    Q_OBJECT
  public:
    explicit frmCAD(QWidget* parent = nullptr);
    ~frmCAD() override;

    // --- life ---
    void Form_Load();
    void Form_Activate() override;
    // The unload steps; false keeps the window (and the program) open.
    bool Form_Unload();
    bool RunWindowCommand(std::string_view command, std::optional<int16_t> argument) override;
    bool KnowsWindowCommand(std::string_view command,
                            std::optional<int16_t> argument) const override;

    // Lays out every control for the window's size, the shown views and panels.
    void CADFormResize();
    bool ResizeInProgress = false;

    // --- controls ---
    QMenuBar* menuBar = nullptr;  // hidden: the main frame shows its menus
    PictureBox* PlotPicture = nullptr;
    PictureBox* XSecPicture = nullptr;
    PictureBox* FrontPicture = nullptr;
    QWidget* Linx3D = nullptr;
    QWidget* StyleBar = nullptr;
    QLabel* lblProperties = nullptr;
    QTableWidget* PropertyGrid = nullptr;
    QLabel* lblInventory = nullptr;
    QTreeWidget* InvTree = nullptr;
    QLabel* lblBirdsEye = nullptr;
    PictureBox* BirdsEye = nullptr;
    QWidget* ResizePropBar0 = nullptr;
    QTabBar* DrawingTabStrip = nullptr;
    QFrame* symbolEditorPanel = nullptr;
    QLabel* lblLineCount = nullptr;
    QScrollBar* PanHScroll = nullptr;
    QScrollBar* PanVScroll = nullptr;
    QFrame* ZoomPanel = nullptr;
    std::vector<QLabel*> DwgZoomLabel;  // 0 "Zoom", 1 "grid spacing", 2 "Snap Mode"
    QLabel* ZoomDisplayLabel = nullptr;
    QLabel* GridSpacingLabel = nullptr;
    QLabel* SnapLabel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* AutoSaveTimer = nullptr;
    QTimer* DMXInputTimer = nullptr;

    // A menu item by its control name (and index for a control array).
    QAction* Item(const QString& name, int index = -1) const;
    QMenu* Menu(const QString& name) const;
    // The text of a status bar panel ("Prompt", "XY", "dXY", "Angle", "Wattage").
    QString PanelText(const QString& key) const;
    void SetPanelText(const QString& key, const QString& text);

    // --- commands ---
    // Chooses a draw tool: 0..16, 10001 the Lighting Position tool, a
    // negative code from the inventory tree; 1 changes nothing.
    void mnuDrawTool_Click(int16_t index);
    // The seven edit tool commands: Select Group 9, Delete 1, Move 2, Copy 5,
    // Stretch 4, Rotate 8, Attributes 3.
    void EditTool_Click(int16_t code);
    void mnuStylePositions_Click(int index);
    void mnuViewDisplayView_Click(int index);
    void mnuViewStatusBar_Click();
    void mnuViewPropertiesBar_Click();
    void mnuViewBirdsEye_Click();
    void mnuViewZoomLevel_Click(int index);
    void mnuViewRedraw_Click();
    // Grid, ruler origin, sheet outline and title block: the check mark is the switch.
    void ViewSwitch_Click(const QString& name);
    void mnuStyleSnapMode_Click(int index);
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileMRU_Click(int index);
    void mnuWindowArrange_Click(int how);
    void DrawingTabStrip_MouseUp(int button, int shift);
    void PanScroll_Change();
    void ZoomDisplayLabel_Click();
    void SnapLabel_Click();
    void GridSpacingLabel_Click();
    // One notch of the wheel over the plan (delta in eighths of a degree).
    void PlotPicture_Wheel(int delta, int shift, float x, float y);

    // Sets the View menu's check marks from the design's display settings.
    void SyncViewMenuChecks();
    // The backup timer's tick (every minute while the design's backup is on).
    void AutoSaveTimer_Timer();
    int16_t AutoSaveTicks = 0;

    // Makes the drawing's tabs, one per drawing in use.
    void RebuildDrawingTabs();
    // Shows the recent-file items from the recent-file list.
    void ShowRecentFiles();
    // Sets the plan's world window about (x, y) at the drawing's zoom, the
    // scroll bars, and redraws the shown views.
    void CenterPlan(float x, float y);
    // Redraws the plan, cross-section and front views that are on, then the bird's-eye view.
    void RedrawViews(bool planOnly = false);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void ConnectCommands();
    void RunMenuItem(const QString& name, int index);
    void NotAvailable(QAction* item);
    void StyleBar_Resize();
    void ShowZoomLevel(int16_t level);
    void ShowPanScrollBars();
    void ShowToolPrompt();
    void RepaintViews();
    void HandOverViews();
    void SaveDesignAtUnload();

    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QLabel*> panels_;
    bool mirroring_ = false;
    bool placed_ = false;
};

// Registers the drawing window with the main frame.
void RegisterCadWindows(frmMain& frame);
