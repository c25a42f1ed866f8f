#pragma once
// The drawing window: the design's working window inside the main frame,
// with the plan, cross-section, front and 3D views of the current drawing,
// the side panel (attribute grid, inventory tree, bird's-eye view), the
// drawing tabs, the pan scroll bars, the zoom panel, the status bar and the
// menus through which the plot commands are reached.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/windowcommands.h"

class PictureBox;
class Scene3DView;
class ZoomStepsAhead;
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
class QTreeWidgetItem;
class frmMain;
struct InventoryTree;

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
    bool CommandChecked(std::string_view command, std::optional<int16_t> argument) const override;
    void MenuItemClicked(std::string_view item, int16_t index) override;
    bool KnowsWindowCommand(std::string_view command,
                            std::optional<int16_t> argument) const override;

    // Lays out every control for the window's size, the shown views and panels.
    void CADFormResize();
    bool ResizeInProgress = false;

    // --- controls ---
    QMenuBar* menuBar = nullptr;  // hidden: the main frame shows its menus
    PictureBox* PlotPicture = nullptr;
    // Draws the next zoom steps ahead of time while the program is idle.
    ZoomStepsAhead* ZoomAhead = nullptr;
    PictureBox* XSecPicture = nullptr;
    PictureBox* FrontPicture = nullptr;
    QWidget* Linx3D = nullptr;  // the 3D pane
    // The 3D view inside the pane, made when the pane is first shown on a display with OpenGL.
    Scene3DView* Linx3DView = nullptr;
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
    // The same, with the loaded elements of the array as MenuArrayElements found them: for a
    // routine that visits every element.
    QAction* Item(const QString& name, int index, const std::map<int, QAction*>& loaded) const;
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
    // Makes the 3D view in its pane the first time the pane is shown (or the note that OpenGL
    // is missing).
    void Make3DView();
    // Once the events of a scene build are done, puts the note of the models that failed to
    // load (TakeModelFailureNote) in the status bar's prompt panel; nothing when none did.
    void TellModelFailures();
    // What the 3D pane shows: the 3D view's last frame, or the pane itself where there is no
    // OpenGL view.
    QImage Picture3D() const;
    void mnuViewStatusBar_Click();
    void mnuViewPropertiesBar_Click();
    void mnuViewBirdsEye_Click();
    void mnuViewZoomLevel_Click(int index);
    void mnuViewRedraw_Click();
    // View > Rendering: the 3D pane's style (0 wire frame, 1 fast preview, 2 photo quality),
    // checked in the menu and pressed on the tool bar; Rerender builds the 3D scene anew.
    void mnuViewRenderingStyle_Click(int index);
    void mnuViewReRender_Click();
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
    // --- keys and wheel of the plan (frmCAD_keys.cpp) ---
    // A key pressed on the plan (VB key code, set to 0 when used; shift 1 Shift, 2 Ctrl, 4 Alt).
    void PlotPicture_KeyDown(int16_t& keyCode, int16_t shift);
    void PlotPicture_KeyUp(int16_t keyCode, int16_t shift);
    // The wheel over the window: rotation positive away from the user; the plan zooms.
    void MouseWheel(int32_t mouseKeys, int32_t rotation, int32_t x, int32_t y);
    // Puts the image of view 0 plan, 1 cross section, 2 front or 3 3D on the clipboard.
    void CopyViewImage(int16_t view);

    // --- Edit menu and graphic symbol editor (frmCAD_edit.cpp, frmCAD_symbols.cpp) ---
    // Explode All Selected Groups: asks, then dissolves every selection group and redraws.
    void mnuEditExplodeGroupAll_Click();
    // The instrument data editor; RegisterDataEditor makes it this window's (the menu, the tool
    // bar and the Data Editor buttons of the instrument window and the report preview open it).
    void mnuEditPatch_Click();
    void RegisterDataEditor();
    // True while the instrument type menu is up for the data editor: a type chosen is its pick.
    static inline bool PickingForDataEditor = false;
    // Enters the graphic symbol editor from plot editing, or leaves it.
    void mnuLibraryGraphicEditor_Click();
    // Before another design replaces the one in hand: in the symbol editor, asks whether the
    // workspace may go (it goes with the design) and leaves the editor, with its question about
    // a changed library, so that the design opens in plot editing and a save of the design in
    // hand saves the design. False when the user keeps the workspace; true at once in plot
    // editing.
    bool LeaveSymbolEditorForAnotherDesign();
    // The symbol editor's commands: 0 save, 1 new, 3 edit, 4 delete, 5 rename; on the symbol
    // tree's selected manufacturer or library node, 6 delete it all and 7 rename it.
    void cmdGraphicEditor(int16_t& command);
    // The caption and menus of plot editing (-1) or of the symbol editor (0).
    void SetGraphicEditorMenus(int16_t plot);
    // The window's caption while a drawing is current; kept while the editor is open.
    QString PlotCaption;
    // --- quick symbol builder (frmCAD_symbols.cpp) ---
    // Library > Quick Symbol: a graphic symbol from the current selection group.
    void mnuLibraryGraphicBuilder_Click();
    // Commands 6 and 7 of the symbol editor: the whole group of the selected tree node.
    void ChangeSymbolGroup(bool deleting);
    // --- inventory tree (frmCAD_inventorytree.cpp) ---
    // Refills InvTree for a draw tool: 0 fixture types, 1 and 16 rigging and grip, 2
    // distribution, 3 cables, 12 graphic symbols; another mode leaves the tree as it is.
    void FillInventoryTree(int16_t mode);
    void RefreshInstrumentInventory();
    bool RefuseSaveInViewer();
    // Refills the tree for a newly chosen draw tool, when the tool has a tree.
    void FillInventoryTreeForTool(int16_t tool);
    // A click on a node: what it picked (-9999 after the add node of the fixture types, the
    // symbol in the symbol editor) and, for a -1 other than the add node, the node's row.
    void InvTree_NodeClick(QTreeWidgetItem* node);
    // A right click on a manufacturer or library node of the symbol tree in the symbol editor
    // selects the node and offers to delete or rename the whole group.
    void InvTree_ContextMenu(const QPoint& pos);
    // The key of the node TreeClickNode names; "" when none does.
    std::string TreeClickKey() const;
    int32_t TreeClickResult = 0;
    int32_t TreeClickNode = -1;
    // --- file commands (frmCAD_file.cpp) ---
    void mnuFileNew_Click();
    // The project properties at their first tab, the production texts (the project page's Edit).
    void mnuProjectTexts_Click();
    void mnuFileSaveAs_Click();
    void mnuFileClose_Click();
    void mnuFileExit_Click();
    void mnuFileGraphicLoad_Click();
    void mnuFileGraphicMerge_Click(int index);
    void mnuFileGraphicSave_Click();
    void mnuFilePlotLibLoad_Click();
    void mnuFilePlotLibMerge_Click();
    void mnuFilePlotLibSave_Click();
    // Saves the design under `path` as another window's Save does: the prompt says the file is
    // being saved and the automatic backup waits meanwhile. False when the file was not written.
    bool SaveDesignShowingProgress(const std::string& path);
    // Imports of other programs' files, frmCAD_interchange.cpp.
    void mnuFileImportLightwright_Click();
    void mnuFileImportFixtureList_Click();
    void mnuFileImportEquipment_Click();
    // The CAD imports: the CAD file import window (not modal) and the legacy DXF dialog; the
    // drawing window closes them when it closes. The open one, or nullptr.
    void mnuFileDXFImport_Click();
    void mnuFileDXFImportLegacy_Click();
    QWidget* CadImportWindow() const;
    QWidget* LegacyDxfWindow() const;
    // Save Inventory into an equipment exchange file: the kind asked, then the file written.
    void SaveExchangeInventory(const std::string& path);
    void mnuFileView2ClipBoard_Click();
    void mnuFilePrintReports_Click();
    void mnuFilePrintInventoryOrder_Click();
    void mnuFileBMPExport_Click();
    // --- the patch, cue and Magic Sheet exports (frmCAD_exports.cpp) ---
    void mnuFileExportPatchUSITT_Click();
    void mnuFileExportPatchLightFactory_Click();
    void mnuFileExportPatchHorizon_Click();
    // Index 1 Lightwright 5, 2 Lightwright 4.
    void mnuFileExportLightWright_Click(int index);
    void mnuFileExportMagicSheet_Click();
    void mnuFilePrintPlot_Click();
    void mnuFilePrintView_Click();
    // Edit > Assign GEL Color (change false) and Change GEL Color (true).
    void mnuEditGel_Click(bool change);
    // Edit > Assign Gobo (the gobo window choosing the assign-gobo tool's gobo) and Change Gobo
    // Assignment (the same window changing one gobo into another everywhere).
    void mnuEditGobo_Click(bool change);
    // View > Accessory Display Color.
    void mnuViewAccyColor_Click();
    // Drawing import: shows the window that merges a drawing of another design file.
    void mnuFileMergeDrawing_Click();
    // Caption "Lighting Plot - <design path>".
    void ShowDesignCaption();
    // After a design was read: caption, recent files, menus, tabs, labels and views follow it.
    void RefreshAfterDesignLoad();
    // The status bar's wattage panel: the load of the current drawing of the design in hand.
    void ShowDrawingWattage();
    // After a design was saved under a name (here or from another window): the caption and
    // the recent files name it, and the fixture types a purge removed leave the menus and trees.
    void ShowSavedDesign(bool purged);
    // Gives the plan the keyboard focus (when it is shown) at the end of Open and New.
    void FocusPlan();
    // The picture of the first view shown (plan, section, front; null for the
    // 3D view); view gets its index, -1 when no view is shown.
    PictureBox* ShownViewPicture(int* view) const;

    // Sets the View menu's check marks from the design's display settings.
    void SyncViewMenuChecks();
    // The backup timer's tick (every minute while the design's backup is on).
    void AutoSaveTimer_Timer();
    // DMX input: the poll every 100 ms while on; each tick shows the universe's levels.
    void SetDmxInputPolling(bool on);
    void DMXInputTimer_Timer();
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

    // --- instrument type menus, layer menus and the side panel's width ---
    // Items 1 to 250 of the layer menu and 1 to 7 of the symbol-layer menu,
    // loaded when missing and captioned with the layer names.
    void LoadLayerMenus();
    void LoadSymbolLayerMenus();
    // An item of an Instruments submenu: the type the Instrument tool places,
    // or the instrument data editor's pick while that editor is active.
    void mnuInstType_Click(int index);
    // Offers a new fixture type drawn with the symbol just built.
    int16_t addFixtFromGraphic(const std::string& symbolName);
    // The side panel's width from the splitter's drop point x (twips).
    void ReSizePropertyBar(int index, float x);
    // The fixture library editor, opened on a new fixture type with the
    // symbol's name; set by the editor's window when the program has it.
    static inline std::function<void(const std::string& symbolName)> NewFixtureFromSymbol;

    // --- View display, zoom, saved views, black-out, Styles, Window, Tasks and Help menus ---
    std::string viewInput;  // the name the save-view window hands back; empty: save nothing
    void mnuViewToolbar_Click();
    void mnuViewToolbarCaption_Click();
    void mnuViewPan_Click();
    void mnuViewOrigin_Click();
    void mnuViewByColor_Click(int index);
    void SetupMnuViewByColor(int index);
    void mnuViewSimplifiedSymbols_Click();
    // Pictorial Mode, Focus Status and Hang Status: the check mark is the switch.
    void ViewMode_Click(const QString& name);
    void mnuViewSavedViewsList_Click(int index);
    void RebuildSavedViewsMenu();
    void mnuViewAllOn_Click();
    void mnuViewBO_Click();
    // The View menu's mode items, saved views and black-out mark from the design.
    void SyncViewModeMenus();
    bool mnuStyleFont_Click();  // true when the dialog closed with OK
    void mnuStyleLayers_Click(int index);
    void mnuStyleLayersSymbol_Click(int index);
    void mnuStyleRulers_Click(int index);
    void mnuWindowTopMost_Click();
    void mnuDebug_Click(int index);
    void mnuDrawingStatistics_Click();
    void mnuHelpQuikStart_Click();
    void mnuHelpUserGuide_Click();
    // --- the plan's mouse presses and Edit > Cancel (frmCAD_mouse.cpp) ---
    void PlotPicture_MouseDown(int button, int shift, float x, float y);
    void mnuEditCancel_Click();
    // Shows a tool window of the main frame (a child window when `child`).
    void ShowTaskWindow(const QString& name, QAction* item, bool child = true);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void ConnectCommands();
    // What the windows of other areas ask of this window (ui/common/drawingwindowhooks.h).
    static void RegisterDrawingWindowHooks();
    void RunMenuItem(const QString& name, int index);
    // The window's menu commands by item name: what a click on the item runs (index: its index
    // in its menu array). Each group of menus adds its commands; a name added twice keeps the
    // command added first.
    using MenuCommand = std::function<void(frmCAD& window, const QString& name, int index)>;
    using MenuCommandTable = QHash<QString, MenuCommand>;
    static const MenuCommandTable& MenuCommands();
    static void AddMenuCommand(MenuCommandTable& table, const char* name, MenuCommand command);
    static void AddViewMenuCommands(MenuCommandTable& table);       // View, Styles, Tasks, Help
    static void AddFileCommands(MenuCommandTable& table);           // frmCAD_file.cpp
    static void AddExportCommands(MenuCommandTable& table);         // frmCAD_exports.cpp
    static void AddEditMenuCommands(MenuCommandTable& table);       // frmCAD_edit.cpp
    static void AddSymbolEditorCommands(MenuCommandTable& table);   // frmCAD_symbols.cpp
    static void AddSettingsCommands(MenuCommandTable& table);       // frmCAD_settings.cpp
    static void AddWindowCommands(MenuCommandTable& table);         // the rest, frmCAD.cpp
    static void AddInterchangeCommands(MenuCommandTable& table);    // frmCAD_interchange.cpp
    static void AddLibraryEditorCommands(MenuCommandTable& table);  // frmCAD_libraries.cpp
    // The Inventory menu's library windows (frmCAD_librarywindows.cpp).
    static void AddLibraryWindowCommands(MenuCommandTable& table);
    void NotAvailable(QAction* item);
    void StyleBar_Resize();
    // Places the zoom panel's captions and read-outs in the panel's width.
    void PlaceZoomReadouts();
    void ShowZoomLevel(int16_t level);
    void ShowPanScrollBars();
    void ShowToolPrompt();
    void RepaintViews();
    void HandOverViews();
    void SaveDesignAtUnload();
    // RegisterSettingsHooks lets the attributes tool open the title block.
    void RegisterSettingsHooks();
    void mnuTitleBlock_Click();
    // The settings windows of the Settings and View menus (frmCAD_settings.cpp).
    void mnuSettingsDrawNames_Click();
    void mnuSettingsPage_Click();
    void mnuSettingsPreferences_Click();
    void mnuViewLayers_Click();
    void mnuViewInstAttribute_Click();
    void mnuPropertiesSystem_Click();
    // Runs the automatic-backup timer exactly while AutoSave is set.
    void ArmAutoSaveTimer();
    // Shows the symbol builder on a new symbol and, when the library grew, offers a fixture type
    // for the symbol it added.
    void BuildSymbolAndOfferFixture();
    void ShowPrompt(const std::string& prompt);
    void ShowGridAndZoom();
    void ShowLineCount();
    // Keys and wheel of the plan, right-button services (frmCAD_keys.cpp).
    void RegisterPlotKeyServices();
    void UnregisterPlotKeyServices();
    QObject* plotKeys_ = nullptr;
    // Placing and copying: the window's services to the placing tools (frmCAD_placing.cpp).
    void RegisterPlacementServices();
    void UnregisterPlacementServices();
    // Pointer tracking: mouse moves over the plan and the status bar read-outs
    // (frmCAD_pointer.cpp).
    void RegisterPointerTracking();
    void UnregisterPointerTracking();
    void PlotPicture_MouseMove(int button, int shift, float x, float y);
    // Beams and section drawings: the Show Beam window of the beam tool and the Draw menu's
    // section drawing commands (frmCAD_beams.cpp).
    void RegisterBeamServices();
    void UnregisterBeamServices();
    void mnuDrawSectionDrawing_Click(int index);
    // Draw tools: the picture picker of the image tool (frmCAD_drawtools.cpp).
    void RegisterDrawToolServices();
    void UnregisterDrawToolServices();
    // Copy tool: the array copy window for the core's copy tool (frmCAD_copytool.cpp).
    void RegisterCopyToolServices();
    void UnregisterCopyToolServices();
    // Inventory tree: the nodes behind InvTree and their items (frmCAD_inventorytree.cpp).
    void RegisterInventoryTreeServices();
    void UnregisterInventoryTreeServices();
    void ShowInventoryNodes();
    // The side panel width, in pixels, that shows the inventory tree's widest name whole.
    int InventoryTreeWidth() const;
    std::shared_ptr<InventoryTree> inventory_;
    std::vector<QTreeWidgetItem*> inventoryItems_;
    // Clicks: the move-by-distance window for an Alt click (frmCAD_mouse.cpp).
    void RegisterClickServices();
    void UnregisterClickServices();

    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QLabel*> panels_;
    bool mirroring_ = false;
    bool placed_ = false;
    QPointer<QWidget> cadImport_;
    QPointer<QWidget> legacyDxfImport_;
    // the splitter being dragged (instrument type and layer menus, side panel)
    QObject* splitterDrag_ = nullptr;
};

// The twelve Instruments submenus of a window, reached by their names: all
// loaded items removed and each "None" shown; then one item per live
// fixture type under its kind (and, for the drawing window, its inventory
// tree refilled). A window without the arrays is left alone.
void ResetInstrumentTypeMenus(QWidget& window);
void RebuildInstrumentTypeMenu(QWidget& window);
void AddInstrumentTypeMenuItem(QWidget& window, int16_t fixtureType);

// Registers the drawing window and the settings windows with the main frame.
void RegisterCadWindows(frmMain& frame);
// Registers every window the program makes on demand: those above and the new-design wizard
// (File > New Project and the Task Manager open it).
void RegisterProgramWindows(frmMain& frame);
// Lets the drawing window's "add a fixture type from this symbol" open the fixture library editor.
void RegisterFixtureLibraryEditor();

// The start-up hooks of the program, as main() runs it: Qt's windows, and the frame's windows
// registered as the frame is made.
struct StartUpHooks;
StartUpHooks ProgramStartUpHooks();
