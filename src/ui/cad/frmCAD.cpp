// The model headers come before any Qt header (see below).
#include "ui/cad/frmCAD.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "attributes/linestyles.h"
#include "attributes/propertygrid.h"
#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/autosave.h"
#include "cad/engine/edithistory.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/planview.h"
#include "cad/menus/cadlayout.h"
#include "cad/menus/cadmenutree.h"
#include "cad/menus/stylemenu.h"
#include "cad/tools/elevationpointer.h"
#include "cad/tools/pick3d_tool.h"
#include "cad/tools/plotkeys.h"
#include "cad/tools/toolselect.h"
#include "cad/tools/toolstate.h"
#include "cues/dmxinput.h"
#include "cues/dmxstate.h"
#include "libraries/inventorytree.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/lengthtext.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "model/zoomlevels.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/sheetdecor.h"
#include "render/worldunits.h"
#include "shell/recentfiles.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "shell/viewermenus.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "storage/plotfile.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/attributes/LineStyles.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/attributes/frmGraphicAttr.h"
#include "ui/attributes/frmLegendBuilder.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/attributes/rigwindowhooks.h"
#include "ui/cad/frmCAD_propertygrid.h"
#include "ui/cad/zoomstepsahead.h"
#include "ui/calculators/calcregistry.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/libraries/frmGraphicBuilder.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/scene3d_view.h"
#include "ui/reports/reportsregistry.h"
#include "ui/settings/settingsregistry.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/localizeform.h"
#include "ui/shell/menuarrays.h"
#include "ui/shell/menuitems.h"
#include "ui/shell/startupwindows.h"
#include "ui/storage/frmFileWizard.h"
#include "ui/view3d/frmCameraSettings.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"

namespace {

// 1440 twips to the inch at 96 pixels to the inch make 15 twips a pixel. Sizes in twips pass
// through Px on their way to a widget and are multiplied by this on the way back.
constexpr float kTwipsPerPixelFloat = 15.0F;
// The least size in which the drawing window can be worked in, in pixels.
constexpr int kSmallestWorkingWidth = 320;
constexpr int kSmallestWorkingHeight = 240;

// Rounds to the nearest pixel: Px(6555) is 437, and Px(310) is 21, from 20.67.
int Px(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixelFloat));
}

// Position and size are rounded separately, so rectangles that touch in twips can overlap by a
// pixel: one at 8 and 8 wide covers pixel 1, and its neighbour at 16 also starts at pixel 1.
void Place(QWidget* w, const CadRect& r) {
    w->setGeometry(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

// A read-out of the zoom panel: a text longer than the label ends in an ellipsis instead of
// being cut off; the label's text stays whole.
class ReadoutLabel final : public QLabel {
  public:
    ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        // A text that fits is left to QLabel's own painting; the branch below draws by hand with
        // the label's colour and alignment, so both look alike apart from the ellipsis.
        if (fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
    }
};

// The zoom panel's captions and read-outs, in the order they stand, with their widths in pixels.
constexpr int kReadoutWidths[] = {40, 60, 80, 70, 75, 90};

// An id of 0 marks a caption without a resource. A failed lookup ends here too, so the menus can
// still be built with the fallback text.
QString ResTextOr(int32_t id, const char* fallback) {
    if (id == 0) return QString::fromUtf8(fallback);
    try {
        return QString::fromStdString(GetResourceText(id));
    } catch (...) {
        return QString::fromUtf8(fallback);
    }
}

// Builds the key under which items_ holds an action: "mnuViewDisplayView" with 3 becomes
// "mnuViewDisplayView(3)", while a negative index means the item is no array element and leaves
// the name as it is.
QString IndexedKey(const QString& name, int index) {
    return index < 0 ? name : name + "(" + QString::number(index) + ")";
}

// In the symbol editor CurrentDrawing is 0 and sheet 1 answers instead. Code that would then
// change the wrong sheet has to test CurrentDrawing first, as ViewSwitch_Click does for the title
// block.
DrawingSheet& Sheet() {
    return DrawingSheets(CurrentDrawing < 1 ? 1 : CurrentDrawing);
}

// Gives the check mark as the 16-bit -1 or 0 that RedrawPlot, the hooks and the display
// preferences work with. A null action counts as unchecked.
int16_t Checked(const QAction* a) {
    return a && a->isChecked() ? int16_t{-1} : int16_t{0};
}

// The seven edit tool items and their tool codes.
const std::pair<const char*, int16_t> kEditToolItems[] = {
    {"mnuEditSelect", kToolSelectWindow}, {"mnuEditCut", kToolDelete},
    {"mnuEditMove", kToolMove},           {"mnuEditCopy", kToolCopy},
    {"mnuEditStretch", kToolStretch},     {"mnuEditRotate", kToolRotate},
    {"mnuEditProp", kToolAttributes}};

// Buttons count from 1. A number of 0 or less, one past the end of the bar and a missing main
// frame are all passed over, so callers can hand on a lookup result untested.
void PressButton(int16_t button, bool pressed) {
    if (button <= 0) return;
    if (frmMain* frame = MainFrame())
        if (button <= frame->tbToolBar->ButtonCount())
            frame->tbToolBar->SetButtonPressed(button, pressed);
}

// The four view buttons of the tool bar show the views the window shows; the camera button
// works only while the 3D view is shown.
void PressViewButtons(const bool (&on)[4]) {
    static const char* const keys[] = {"ViewPlan", "ViewSection", "ViewFront", "View3D"};
    for (int i = 0; i < 4; ++i)
        PressButton(static_cast<int16_t>(ToolbarButtonIndex(keys[i])), on[i]);
    const int camera = ToolbarButtonIndex("Camera");
    if (frmMain* frame = MainFrame())
        if (camera > 0 && camera <= frame->tbToolBar->ButtonCount())
            frame->tbToolBar->SetButtonEnabled(camera, on[3]);
}

}  // namespace

// CreateControls must come before ConnectCommands, which connects the widgets it makes. The
// program-wide state and the service registrations wait for Form_Load, which whoever creates the
// window has to call afterwards.
frmCAD::frmCAD(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCAD"));
    setProperty("tag", QStringLiteral("1400"));
    // The window as designed: 10035 x 6705 twips inside.
    resize(Px(10035), Px(6705));
    CreateMenus();
    CreateControls();
    ConnectCommands();
    RegisterDrawingWindowHooks();
}

void frmCAD::RegisterDrawingWindowHooks() {
    // The hooks hold no window: each acts on the drawing window its caller found.
    const auto cad = [](QWidget& window) -> frmCAD& { return static_cast<frmCAD&>(window); };
    // The cast is unchecked, so the widget handed to a hook must be a frmCAD.
    DrawingWindowHooks hooks;
    hooks.Item = [cad](QWidget& w, const QString& name) { return cad(w).Item(name); };
    hooks.EditTool_Click = [cad](QWidget& w, int16_t tool) { cad(w).EditTool_Click(tool); };
    hooks.mnuLibraryGraphicEditor_Click = [cad](QWidget& w) {
        cad(w).mnuLibraryGraphicEditor_Click();
    };
    hooks.cmdGraphicEditor = [cad](QWidget& w, int16_t& command) {
        cad(w).cmdGraphicEditor(command);
    };
    hooks.SetDmxInputPolling = [cad](QWidget& w, bool on) { cad(w).SetDmxInputPolling(on); };
    hooks.mnuFileSave_Click = [cad](QWidget& w) { cad(w).mnuFileSave_Click(); };
    hooks.LeaveSymbolEditorForAnotherDesign = [cad](QWidget& w) {
        return cad(w).LeaveSymbolEditorForAnotherDesign();
    };
    hooks.RefreshAfterDesignLoad = [cad](QWidget& w) { cad(w).RefreshAfterDesignLoad(); };
    hooks.ShowSavedDesign = [cad](QWidget& w, bool purged) { cad(w).ShowSavedDesign(purged); };
    // The instrument inventory is refreshed before the tree is filled, and the tree keeps the mode
    // it is in.
    hooks.RefreshInventory = [cad](QWidget& w) {
        frmCAD& window = cad(w);
        window.RefreshInstrumentInventory();
        window.FillInventoryTree(InventoryTreeMode);
    };
    hooks.SaveDesignShowingProgress = [cad](QWidget& w, const std::string& file) {
        return cad(w).SaveDesignShowingProgress(file);
    };
    SetDrawingWindowHooks(std::move(hooks));
}

frmCAD::~frmCAD() {
    // A window closed for a new one goes later than the new one loads: it
    // leaves the pictures and hooks alone once they are the new window's.
    if (PlanPicture() != &PlotPicture->surface() && PlanPicture() != nullptr) return;
    // Reached when the plan picture is this window's or when none is set. Some of the hooks
    // dropped below capture this window, such as the one for the about window, and left in place
    // they would call into a deleted object.
    SetPlanPicture(nullptr);
    // Tested on its own, so views that belong to another window's pictures are not reset.
    if (DrawingWindow().XSecPicture == &XSecPicture->surface()) ResetDrawingWindowViews();
    SetDisplayViewCheckedHook({});
    UninstallView3D();
    frmAbout::SetDriver3DInfoSource({});
    CloseCameraSettings();
    DrawingWindowFileHooks() = {};
    UnregisterPlacementServices();
    UnregisterPointerTracking();
    UnregisterDrawToolServices();
    UnregisterBeamServices();
    UnregisterCopyToolServices();
    UnregisterClickServices();
    UnregisterPlotKeyServices();
    UnregisterInventoryTreeServices();
    UnregisterLinesAttrWindow();
    UnregisterLineStylesWindow();
    UnregisterEquipmentAttrWindows();
    UnregisterCableAttrWindow();
    UnregisterSymbolAttrWindows();
    UnregisterLegendBuilder();
    UnregisterRiggingAttributeWindows();
}

// --- construction -------------------------------------------------------------

void frmCAD::CreateMenus() {
    menuBar = new QMenuBar(this);
    menuBar->hide();
    // The order of the table matters: a submenu must stand before its entries, because menus_.at
    // throws for a parent that has not been made yet.
    for (const CadMenuEntry& e : CadMenuTree()) {
        const QString parentName = QString::fromUtf8(e.parent);
        const QString name = QString::fromUtf8(e.name);
        QMenu* parent = parentName.isEmpty() ? nullptr : menus_.at(parentName);
        const QString caption = ResTextOr(e.captionId, e.caption);
        QAction* action = nullptr;
        // A separator and a plain command use the parent without a test, so both need one in the
        // table. A submenu without a parent goes on the menu bar.
        if (e.flags & kMenuSeparator) {
            action = parent->addSeparator();
        } else if (e.flags & kMenuSubmenu) {
            auto* menu = new QMenu(caption, this);
            menu->setObjectName(name);
            menus_[name] = menu;
            action = parent ? parent->addMenu(menu) : menuBar->addMenu(menu);
        } else {
            action = new QAction(caption, parent);
            parent->addAction(action);
        }
        action->setObjectName(name);
        if (e.index >= 0) action->setProperty("index", e.index);
        if (e.shortcut[0] != '\0') action->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut)));
        if (e.flags & kMenuCheckable) action->setCheckable(true);
        if (e.flags & kMenuChecked) action->setChecked(true);
        if (e.flags & kMenuHidden) action->setVisible(false);
        if (e.flags & kMenuDisabled) action->setEnabled(false);
        // Elements of a menu array share their object name, so the index goes into the key. An
        // entry without a name cannot be reached through Item.
        if (!name.isEmpty()) items_[IndexedKey(name, e.index)] = action;
        // Separators and submenus run no command, with mnuDrawTool as the one submenu whose own
        // action is connected. Name and index are captured by value because the handler is called
        // long after the loop has ended.
        if (!(e.flags & (kMenuSeparator | kMenuSubmenu)) || name == "mnuDrawTool")
            connect(action, &QAction::triggered, this,
                    [this, name, index = e.index] { RunMenuItem(name, index); });
    }
    // The Window menu lists the frame's open windows below its own items.
    QMenu* window = menus_.at(QStringLiteral("mnuWindow"));
    // Runs at each opening of the menu, so the list is made from the windows open at that moment.
    connect(window, &QMenu::aboutToShow, this, [window] {
        if (frmMain* frame = MainFrame()) frame->ListChildWindows(window);
    });
    // The shortcuts work while the window has the focus, also with its own
    // menu bar hidden.
    addActions(menuBar->actions());
}

// The redraw and the view window draw on the window's pictures and keep its
// pan scroll bars.
void frmCAD::HandOverViews() {
    DrawingWindowViews& views = DrawingWindow();
    views.XSecPicture = &XSecPicture->surface();
    views.FrontPicture = &FrontPicture->surface();
    views.BirdsEye = &BirdsEye->surface();
    // One function serves both bars, as ShowPanScrollBars copies both. It also runs when
    // PanScroll_Change itself sets a value; the mirroring_ flag keeps that from going round in a
    // circle.
    const auto changed = [this] {
        ShowPanScrollBars();
        PanScrollBarsChanged();
    };
    views.PanHScroll.onChange = changed;
    views.PanVScroll.onChange = changed;
}

// Copies the stored preferences and mode variables into the menu's check marks. setChecked does
// not emit triggered, the signal the menu commands are connected to, so no command runs while the
// marks are set.
void frmCAD::SyncViewMenuChecks() {
    DisplayPreferencesRecord& display = DisplayPreferences(1);
    // The viewer clears both settings in the preferences record itself, so whatever reads the
    // record later finds them off as well.
    if (ViewerMode != 0) {
        display.ShowToolbar = 0;
        display.ToolBarCaptions = 0;
    }
    Item("mnuViewToolbar")->setChecked(display.ShowToolbar != 0);
    Item("mnuViewToolbarCaption")->setChecked(display.ToolBarCaptions != 0);
    // View by layer or by object colour (by accessory or object colour in the symbol editor).
    SetupMnuViewByColor((CurrentDrawing != 0 ? VIEWCOLORBY : SymbolViewColorBy) != 0 ? 1 : 0);
    Item("mnuViewFocusMode")->setChecked(FocusMode == -1);
    Item("mnuViewHangMode")->setChecked(HangMode == -1);
    Item("mnuViewInstrumentPictorial")->setChecked(PictorialView == -1);
    Item("mnuViewGrid")->setChecked(display.ViewGrid != 0);
    Item("mnuViewOrigin")->setChecked(display.ViewOrigin != 0);
    DrawingWindowViews& views = DrawingWindow();
    // The redraw has its own copies of these switches. They must be set together with the
    // preferences, as ViewSwitch_Click does after a click.
    views.GridChecked = display.ViewGrid != 0;
    views.OriginChecked = display.ViewOrigin != 0;
    views.ShowSheetChecked = display.ShowSheetOutline != 0;
    const std::pair<const char*, int16_t> attributes[] = {
        {"M_ShowInstNums", display.ShowInstNums},
        {"M_ShowColorNum", display.ShowColorNum},
        {"M_ShowChannelNums", display.ShowChannelNums},
        {"M_ShowDimmerNums", display.ShowDimmerNums},
        {"M_ShowCircuitNums", display.ShowCircuitNums},
        {"M_ShowInstPurpose", display.ShowInstPurpose},
        {"M_ShowWattage", display.ShowWattage},
        {"M_ShowLamping", display.ShowLamping},
        {"M_ShowFieldAngle", display.ShowFieldAngle},
        {"M_ShowUserLabel", display.ShowUserLabel}};
    for (const auto& [name, on] : attributes) Item(name)->setChecked(on != 0);
    Item("M_ShowSheet")->setChecked(display.ShowSheetOutline != 0);
    // With CurrentDrawing 0, Sheet() would answer with sheet 1, so the title mark is left as it
    // is.
    if (CurrentDrawing >= 1) Item("M_ShowTitle")->setChecked(Sheet().TBVisible != 0);
    SyncViewModeMenus();
}

void frmCAD::CreateControls() {
    StyleBar = new QWidget(this);
    StyleBar->setObjectName("StyleBar");
    StyleBar->setAutoFillBackground(true);
    StyleBar->setGeometry(0, 0, Px(2655), Px(6705));
    lblProperties = new QLabel(tr("Current Attributes"), StyleBar);
    PropertyGrid = new QTableWidget(0, 2, StyleBar);
    PropertyGrid->setObjectName("PropertyGrid");
    PropertyGrid->horizontalHeader()->hide();
    PropertyGrid->verticalHeader()->hide();
    lblInventory = new QLabel(tr("Inventory"), StyleBar);
    InvTree = new QTreeWidget(StyleBar);
    InvTree->setObjectName("InvTree");
    InvTree->setHeaderHidden(true);
    // A name wider than the panel scrolls rather than being cut short.
    InvTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    InvTree->header()->setStretchLastSection(false);
    lblBirdsEye = new QLabel(tr("Birds Eye View"), StyleBar);
    BirdsEye = new PictureBox(StyleBar);
    BirdsEye->setObjectName("BirdsEye");
    ResizePropBar0 = new QWidget(this);
    ResizePropBar0->setObjectName("ResizePropBar");
    ResizePropBar0->setCursor(Qt::SizeHorCursor);

    DrawingTabStrip = new QTabBar(this);
    DrawingTabStrip->setObjectName("DrawingTabStrip");
    DrawingTabStrip->setGeometry(Px(2705), 0, Px(7330), Px(315));
    DrawingTabStrip->setExpanding(false);
    symbolEditorPanel = new QFrame(this);
    symbolEditorPanel->setObjectName("symbolEditorPanel");
    symbolEditorPanel->hide();
    lblLineCount = new QLabel(symbolEditorPanel);

    auto picture = [this](const char* name) {
        auto* p = new PictureBox(this);
        p->setObjectName(name);
        p->setBorderStyle(0);
        p->surface().SetBackColor(0xFFFFFF);
        return p;
    };
    PlotPicture = picture("PlotPicture");
    PlotPicture->setCursor(Qt::CrossCursor);
    // Takes the plan picture by reference, so it can be made only after PlotPicture.
    ZoomAhead = new ZoomStepsAhead(*PlotPicture);
    XSecPicture = picture("XSecPicture");
    XSecPicture->hide();
    FrontPicture = picture("FrontPicture");
    FrontPicture->hide();
    Linx3D = new QWidget(this);
    Linx3D->setObjectName("Linx3D");
    Linx3D->hide();
    // Creating the layout with Linx3D as its parent installs it, so the pointer need not be kept.
    // Make3DView later adds the 3D view or its note to it.
    new QVBoxLayout(Linx3D);
    Linx3D->layout()->setContentsMargins(0, 0, 0, 0);
    // Linx3DView is made when the 3D view is first needed, so the callback tests the pointer at
    // each call instead of relying on it now.
    InstallView3D([this] {
        if (Linx3DView) Linx3DView->update();
        TellModelFailures();
    });
    // The about window tells what draws the 3D view.
    frmAbout::SetDriver3DInfoSource([this] {
        Driver3DInfo info;
        const Scene3DView* view = Linx3DView;
        // Until there is a view with OpenGL, the about window gets the default values of
        // Driver3DInfo.
        if (!view || !view->HasOpenGL()) return info;
        const Scene3DView::Driver d = view->DriverInfo();
        info.renderEngine = 0;
        info.manufacturer = d.vendor;
        info.chipset = d.renderer;
        info.driverVersion = d.version;
        info.hardwareAcceleration = d.hardware;
        return info;
    });

    PanVScroll = new QScrollBar(Qt::Vertical, this);
    PanVScroll->setObjectName("PanVScroll");
    PanVScroll->setGeometry(0, Px(310), Px(225), Px(3000));
    PanHScroll = new QScrollBar(Qt::Horizontal, this);
    PanHScroll->setObjectName("PanHScroll");
    PanHScroll->setGeometry(0, 0, Px(3000), Px(255));
    // Without tracking, a drag reports its value on release, so it costs one redraw instead of one
    // at each step. The limits of 32000 stay within the 16 bits to which PanScroll_Change narrows
    // the value.
    for (QScrollBar* bar : {PanHScroll, PanVScroll}) {
        bar->setRange(-32000, 32000);
        bar->setTracking(false);
    }

    ZoomPanel = new QFrame(this);
    ZoomPanel->setObjectName("ZoomPanel");
    // 437 pixels wide, which holds the 415 that the captions and read-outs need together.
    // CADFormResize sets the width that the layout allows later on.
    ZoomPanel->resize(Px(6555), Px(315));
    const char* captions[] = {"Zoom", "grid spacing", "Snap Mode"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), ZoomPanel);
        label->setObjectName("DwgZoomLabel");
        label->setProperty("index", i);
        DwgZoomLabel.push_back(label);
    }
    auto clickable = [this](const char* name, const char* text) {
        auto* label = new ReadoutLabel(QString::fromUtf8(text), ZoomPanel);
        label->setObjectName(name);
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal. The filter brings the mouse release to eventFilter,
        // which finds the handler by comparing the label pointers.
        label->installEventFilter(this);
        return label;
    };
    ZoomDisplayLabel = clickable("ZoomDisplayLabel", "100%");
    GridSpacingLabel = clickable("GridSpacingLabel", "4 ft");
    SnapLabel = clickable("SnapLabel", "No Snap");
    PlaceZoomReadouts();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // The key serves as object name and as the key for PanelText and SetPanelText. The prompt has
    // a stretch of 4 against 1 for each of the other four panels, so it takes about half of the
    // bar.
    for (const char* key : {"Prompt", "XY", "dXY", "Angle", "Wattage"}) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(key);
        panels_[QString::fromLatin1(key)] = panel;
        StatusBar1->addWidget(panel, QString(key) == "Prompt" ? 4 : 1);
    }

    AutoSaveTimer = new QTimer(this);
    AutoSaveTimer->setObjectName("AutoSaveTimer");
    DMXInputTimer = new QTimer(this);
    DMXInputTimer->setObjectName("DMXInputTimer");
    connect(DMXInputTimer, &QTimer::timeout, this, [this] { DMXInputTimer_Timer(); });
    // If DMX input is already on when the window is made, polling starts at once; the timer's
    // signal is connected just above.
    SetDmxInputPolling(Dmx().DmxInputOn != 0);
}

// Starting a timer that already runs merely restarts its interval, so repeated calls with true do
// not poll twice as often.
void frmCAD::SetDmxInputPolling(bool on) {
    if (on) {
        DMXInputTimer->start(kDmxInputIntervalMs);
    } else {
        DMXInputTimer->stop();
    }
}

void frmCAD::DMXInputTimer_Timer() {
    // An exception must not escape into Qt's event loop. Polling stops before the error is
    // reported, so an input that keeps failing gives one message rather than one at every tick;
    // SetDmxInputPolling(true) takes it up again.
    try {
        DmxInputTick();
    } catch (const std::exception& error) {
        DMXInputTimer->stop();
        ReportEventError(error);
    }
}

void frmCAD::AutoSaveTimer_Timer() {
    // Form_Activate sets the interval to a minute, so AutoSaveTicks counts minutes. Postpone
    // leaves the count alone, which means the next tick asks again instead of starting a new
    // round.
    switch (NextAutoSaveStep(AutoSaveTicks, FileBusy != 0, CurrentDrawing)) {
        case AutoSaveStep::Count:
            ++AutoSaveTicks;
            return;
        case AutoSaveStep::Postpone:
            return;
        case AutoSaveStep::Write:
            break;
    }
    // The backup is no design the user opened: it stays out of the recent files.
    auto recent = std::exchange(DrawingWindowFileHooks().addRecentFileOpen, nullptr);
    const std::string backup = (std::filesystem::path(FileDirectory) / "backup.ovd").string();
    // Saves through the same OpenPlotFile call, with 1 and 2, that SaveDesignAtUnload uses, but
    // under the backup's path.
    const int16_t status = WriteDesignBackup(
        CurrentFileName, backup, [](const std::string& path) { return OpenPlotFile(path, 1, 2); });
    // Put back after the write, so that ordinary opening and saving are listed among the recent
    // files again.
    DrawingWindowFileHooks().addRecentFileOpen = std::move(recent);
    // A failed backup has shown its message; it is tried again on the usual schedule, eleven
    // ticks on, not at every tick.
    (void)status;
    AutoSaveTicks = 0;
}

void frmCAD::ConnectCommands() {
    connect(AutoSaveTimer, &QTimer::timeout, this, &frmCAD::AutoSaveTimer_Timer);
    // The tab bar emits this signal before it changes its current tab. DrawingTabStrip_MouseUp
    // reads currentIndex(), so it is put off to the next pass of the event loop, when the index is
    // the clicked one.
    connect(DrawingTabStrip, &QTabBar::tabBarClicked, this, [this](int) {
        QTimer::singleShot(0, this, [this] { DrawingTabStrip_MouseUp(1, 0); });
    });
    connect(PanHScroll, &QScrollBar::valueChanged, this, [this] { PanScroll_Change(); });
    connect(PanVScroll, &QScrollBar::valueChanged, this, [this] { PanScroll_Change(); });
    connect(PlotPicture, &PictureBox::mouseWheel, this, &frmCAD::PlotPicture_Wheel);
    connect(PlotPicture, &PictureBox::mouseDown, this, &frmCAD::PlotPicture_MouseDown);
    // The elevation pictures: the pointer read-out and the measuring band.
    for (const auto& [box, kind] :
         {std::pair{XSecPicture, kElevationSection}, std::pair{FrontPicture, kElevationFront}}) {
        // Without tracking, a widget gets mouse moves only while a button is held, and the
        // read-out is to follow the bare pointer.
        box->setMouseTracking(true);
        // The bindings box and kind are copied into captures of their own, so each lambda keeps
        // its picture and kind after the loop has gone on to the next pair.
        connect(box, &PictureBox::mouseDown, this,
                [this, box = box, kind = kind](int button, int, float x, float y) {
                    RunEventHandler([&] {
                        ElevationMouseDown(kind, box->surface(), static_cast<int16_t>(button), x,
                                           y);
                    });
                    box->update();
                });
        connect(box, &PictureBox::mouseMove, this,
                [this, box = box, kind = kind](int, int, float x, float y) {
                    RunEventHandler([&] { ElevationMouseMove(kind, box->surface(), x, y); });
                    box->update();
                });
    }
    // The overview is the whole sheet at the picture's size: drawn again whenever that size
    // changes, also where the window was laid out while hidden (a switch back to it from
    // another window), which drew it at the size it had then.
    connect(BirdsEye, &PictureBox::resized, this, [this] {
        // An empty picture has no room to draw in, and the symbol editor (CurrentDrawing 0) has no
        // sheet to show.
        if (BirdsEye->contentsRect().isEmpty() || CurrentDrawing < 1) return;
        ResumeNextStep([this] { DrawBirdsEye(BirdsEye->surface(), PlotPicture->surface()); });
        BirdsEye->update();
    });
    // The bird's-eye view shows world units: a click there pans the plan to the point clicked.
    connect(BirdsEye, &PictureBox::mouseDown, this, [this](int button, int, float x, float y) {
        if (button != 1) return;
        PanViewTo(x, y);
        RepaintViews();
    });
}

// Looks among the entries made by CreateMenus first and then, for an index of 0 or more, among the
// elements added at run time. The result is null when neither has the name; many callers here use
// it untested, so a name renamed or removed in the menu table must be changed there too.
QAction* frmCAD::Item(const QString& name, int index) const {
    auto it = items_.find(IndexedKey(name, index));
    if (it != items_.end()) return it->second;
    // An element of a menu array loaded while the program runs.
    return index >= 0 ? MenuArrayElement(*this, name, index) : nullptr;
}

// Takes the run-time elements from the caller's map instead of searching the menus through
// MenuArrayElement. An entry of the menu table comes first here as well.
QAction* frmCAD::Item(const QString& name, int index, const std::map<int, QAction*>& loaded) const {
    auto it = items_.find(IndexedKey(name, index));
    if (it != items_.end()) return it->second;
    const auto element = index >= 0 ? loaded.find(index) : loaded.end();
    return element == loaded.end() ? nullptr : element->second;
}

QMenu* frmCAD::Menu(const QString& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// An unknown key gives an empty text, which cannot be told from a panel that is empty.
QString frmCAD::PanelText(const QString& key) const {
    auto it = panels_.find(key);
    return it == panels_.end() ? QString() : it->second->text();
}

// A key without a panel is ignored. The valid keys are the five names listed in CreateControls.
void frmCAD::SetPanelText(const QString& key, const QString& text) {
    if (auto it = panels_.find(key); it != panels_.end()) it->second->setText(text);
}

// --- life ---------------------------------------------------------------------

void frmCAD::Form_Load() {
    BusyPointer busy;
    LocalizeForm(this);
    if (frmMain* frame = MainFrame())
        Item("mnuHelpQuikStart")->setChecked(frame->mnuHelpQuikStart->isChecked());
    Menu("mnuHelpDebug")->menuAction()->setVisible(true);

    // The start state of drawing and tools is set before the menus, tabs and captions below are
    // made, since those read it: RebuildDrawingTabs, for one, selects its tab by CurrentDrawing.
    CurrentLayer = 1;
    CurrentDrawing = 1;
    CurrentFixtureType = 1;
    CurrentPositionType = 1;
    DrawTool = 3;
    EditTool = kToolAttributes;
    ToolStep = 0;
    CurrentLibrarySymbol = 0;
    CurrentSymbolPlacement = 0;
    CurrentDistroType = 1;
    DefaultViewXSection = -1;
    DefaultViewFront = -1;

    RebuildInstrumentTypeMenu(*this);
    RefreshInventoryPresence();
    LoadLayerMenus();
    LoadSymbolLayerMenus();
    Menu("mnuStyleLayerSymbol")->menuAction()->setVisible(false);

    // From here on the destructor recognises this window as the owner of the shared picture and
    // withdraws the hooks when it goes.
    SetPlanPicture(&PlotPicture->surface());
    HandOverViews();
    SetDisplayViewCheckedHook(
        [this](int index) { return Checked(Item("mnuViewDisplayView", index)); });
    RegisterPlacementServices();
    RegisterPointerTracking();
    RegisterDrawToolServices();
    RegisterBeamServices();
    RegisterCopyToolServices();
    RegisterClickServices();
    RegisterPlotKeyServices();
    RegisterInventoryTreeServices();
    RegisterLinesAttrWindow(this);
    RegisterLineStylesWindow(this);
    RegisterEquipmentAttrWindows(this);
    RegisterCableAttrWindow(this);
    RegisterSymbolAttrWindows(this);
    RegisterLegendBuilder();
    RegisterRiggingAttributeWindows(this);
    RegisterInstrumentAttributeWindow(this);
    RegisterDataEditor();
    // Records the path and shows the list again. AutoSaveTimer_Timer takes this hook out while it
    // writes a backup, so the backup file does not get into the list.
    DrawingWindowFileHooks().addRecentFileOpen = [this](const std::string& path) {
        AddRecentFileOpen(path);
        ShowRecentFiles();
    };
    DrawingWindowFileHooks().gridChecked = [this] { return Checked(Item("mnuViewGrid")); };
    DrawingWindowFileHooks().originChecked = [this] { return Checked(Item("mnuViewOrigin")); };

    SyncViewMenuChecks();
    RebuildDrawingTabs();
    RegisterSettingsHooks();

    Item("mnuFilePrintInventoryOrder")->setText(ResTextOr(1505, "Shop Order"));
    Menu("mnuLibrary")->setTitle("&" + ResTextOr(670, "Inventory"));
    Item("mnuFileGraphicLoad")->setText(QStringLiteral("Merge Legacy Graphic Symbol Library File"));
    Item("mnuFileClose")->setVisible(false);
    Item("mnuEditSelectGroup")->setVisible(true);

    // The grid needs a spacing above 0, and UnitsPerFoot is a divisor in the conversions. Both get
    // their default before the first caption is made from them; GridSpacingLabel_Click uses the
    // same 12 when it finds 0.
    if (Sheet().GridSpacing == 0) Sheet().GridSpacing = kDefaultGridSpacing;
    if (UnitsPerFoot == 0) UnitsPerFoot = 12;
    ComputeWorldExtent(CurrentDrawing);
    GridSpacingLabel->setText(QString::fromStdString(
        GridSpacingFeetCaption(Sheet().GridSpacing, UnitsPerFoot, MeasureSystem)));
    ShowDrawingWattage();

    Item("mnuToolsCueEditor")->setVisible(true);
    // The 3D pane starts in photo quality.
    for (int i = 0; i < 3; ++i) Item("mnuViewRenderingStyle", i)->setChecked(i == kPhotoQuality);
    // These two items need a 3D view, and mnuViewDisplayView_Click enables them when it is
    // switched on.
    Item("mnuViewCameraProperties")->setEnabled(false);
    Item("mnuViewReRender")->setEnabled(false);
    Item("mnuViewDisplayView", 3)->setVisible(true);
    Item("mnuViewDisplayView", 3)->setEnabled(true);

    std::string snap = GetResourceText(4096);
    // Menu texts mark their access key with an ampersand, which a label would print as a
    // character.
    StripAmpersand(snap);
    SnapLabel->setText(QString::fromStdString(snap));
    ShowDesignCaption();
    LoadRecentFiles();
    ShowRecentFiles();
    // The start tool: Attributes, its button pressed.
    if (frmMain* frame = MainFrame())
        for (int16_t b = 1; b <= frame->tbToolBar->ButtonCount(); ++b) PressButton(b, false);
    // Goes with EditTool set to kToolAttributes above. The loop before has released all the
    // buttons, so this one alone is pressed.
    PressButton(EditToolButton(3), true);
    if (!ViewerMode) ShowToolPrompt();

    // Marks the sheet's stored zoom level in the menu and the read-out; the view itself is not
    // zoomed by this call.
    ShowZoomLevel(Sheet().ZoomLevel);
    // The side panel opens wide enough for the names of the inventory, within reason.
    ReSizePropertyBar(0, static_cast<float>(std::clamp(InventoryTreeWidth() + 4, 240, 420)) *
                             kTwipsPerPixelFloat);
    ConnectPropertyGrid(*this);
    // A design opened for viewing keeps the viewing, printing and opening commands only.
    if (ViewerMode != 0) {
        // Stands after the setVisible calls above, which would otherwise bring back items that the
        // viewer is meant to hide.
        WidgetMenuItems items(this);
        SetWindowMenusVisible(items, 1, -1);
    }
}

void frmCAD::Form_Activate() {
    // One tick a minute. start() begins the interval anew, so each activation puts the next tick a
    // full minute ahead, while AutoSaveTicks keeps its count.
    AutoSaveTimer->setInterval(60000);
    if (AutoSaveOn())
        AutoSaveTimer->start();
    else
        AutoSaveTimer->stop();
    if (ViewerMode != 0) {
        // The shared tool bar, when the user shows it, offers what the viewer does only.
        ApplyToolbarForWindow(this);
        CADFormResize();
        return;
    }
    ApplyToolbarForWindow(this);
    // In the symbol editor, with CurrentDrawing 0, the tool bar shows its own set of buttons
    // instead of following the view menu.
    if (CurrentDrawing != 0)
        SyncToolbarViewMenu(this);
    else
        ShowCadToolbarButtons(0);
    bool on[4];
    for (int i = 0; i < 4; ++i) on[i] = Item("mnuViewDisplayView", i)->isChecked();
    PressViewButtons(on);
}

// Returns false to keep the window open, which closeEvent turns into an ignored close. The
// window's place is stored before the question about saving, so it is recorded even when the user
// cancels.
bool frmCAD::Form_Unload() {
    WindowSlot& slot = WindowSlots(kWindowSlotCad);
    // Inside the main frame the place is that of the widget around this window, the sub-window
    // showEvent looks for; without a parent it is the window's own.
    const QWidget* frameWidget = parentWidget() ? parentWidget() : this;
    // 1 stands for minimised, 2 for maximised and 0 for normal, the values that showEvent reads
    // back.
    slot.State = frameWidget->isMinimized() ? 1 : frameWidget->isMaximized() ? 2 : 0;
    const QRect place = frameWidget->geometry();
    // Stored in twips: 100 pixels become 1500, and Px turns them into 100 again at the next start.
    slot.Top = static_cast<int32_t>(place.top() * kTwipsPerPixelFloat);
    slot.Left = static_cast<int32_t>(place.left() * kTwipsPerPixelFloat);
    slot.Height = static_cast<int32_t>(place.height() * kTwipsPerPixelFloat);
    slot.Width = static_cast<int32_t>(place.width() * kTwipsPerPixelFloat);
    UnloadGraphicBuilder();

    if (ViewerMode == 0 && DesignModified != 0) {
        const VbMsgBoxResult answer = MsgBox(GetResourceText(4619) + "  " + CurrentFileName + "?",
                                             vbYesNoCancel | vbCritical, GetResourceText(16));
        // Cancel stops the closing. No falls through with DesignModified still set, and the
        // changes are dropped.
        if (answer == vbCancel) return false;
        if (answer == vbYes) {
            // Success or failure is read from DesignModified, which SaveDesignAtUnload clears once
            // the file has been written.
            SaveDesignAtUnload();
            if (DesignModified != 0) return false;  // the save failed: keep the design
        }
    }
    // The import windows go with the drawing window.
    for (QWidget* window : {cadImport_.data(), legacyDxfImport_.data()})
        if (window) window->close();
    // No path below returns false, so steps that cannot be taken back, such as closing the DMX
    // universe, stand after the question about saving.
    SaveRecentFiles();
    // DMX input ends with the drawing window, and the universe it read or wrote is closed.
    DMXInputTimer->stop();
    // Asked before the two flags are cleared, as they tell whether the universe is in use.
    if (Dmx().DmxInputOn != 0 || Dmx().DmxOutputOn != 0) CloseDmxUniverse();
    Dmx().DmxInputOn = 0;
    Dmx().DmxOutputOn = 0;
    Dmx().DmxMode = kDmxSourceNone;
    if (frmMain* frame = MainFrame()) {
        // The tool bar is shared with the main frame, which takes it back with its own set of
        // buttons.
        frame->ApplyToolbarForWindow(frame);
        frame->SyncToolbarViewMenu(frame);
    }
    return true;
}

// Saves without asking for a name: a design that has none goes to unnamed.ovd in FileDirectory.
// Nothing is returned; DesignModified is 0 after a successful save and unchanged after a failed
// one.
void frmCAD::SaveDesignAtUnload() {
    if (CurrentFileName.empty())
        CurrentFileName = (std::filesystem::path(FileDirectory) / "unnamed.ovd").string();
    const QString prompt = PanelText("Prompt");
    SetPanelText("Prompt", ResTextOr(4618, "Saving File, Please Wait!"));
    // Keeps a backup from starting while the design is being written. If the window stays open,
    // the next Form_Activate starts the timer again.
    AutoSaveTimer->stop();
    // Begins as a failure, so a refusal by MayWriteDesignTo takes the same path as a failed write;
    // 0 means saved. The busy pointer ends with the inner block, before a message can be shown.
    int16_t status = -1;
    if (MayWriteDesignTo(CurrentFileName)) {
        BusyPointer busy;
        status = OpenPlotFile(CurrentFileName, 1, 2);
    }
    SetPanelText("Prompt", prompt);
    if (status != 0) {
        MsgBox(
            "The design was not saved, so the drawing window stays open. Save it under "
            "another name or answer No to close without saving.",
            vbOKOnly | vbExclamation, GetResourceText(16));
        return;
    }
    DesignModified = 0;
    ProgramValues().DesignOpenedFrom.clear();
}

void frmCAD::showEvent(QShowEvent* event) {
    const HoldEventPasses inShow;  // a redraw here must not pass events inside the show
    QWidget::showEvent(event);
    // The stored place is applied at the first show alone. Without the flag, a window shown again
    // later would jump back to where it stood in the last run.
    if (placed_) return;
    placed_ = true;
    // The place of the last run, on the sub-window that holds the window.
    const WindowSlot& slot = WindowSlots(kWindowSlotCad);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A window outside an MDI sub-window keeps the place it was given.
    if (!sub) return;
    // The slot's place is the normal place, also of a window shown maximised or minimised, which
    // takes it when it is restored. A place too small to work in (a title bar, say) is not taken
    // again: the window shows maximised instead.
    const int width = Px(static_cast<float>(slot.Width)),
              height = Px(static_cast<float>(slot.Height));
    // A slot of 4800 by 3600 twips is just 320 by 240 pixels and still counts as workable. A slot
    // of zeros does not, but it does not ask for a maximised window either: in state 0 that takes
    // a width and height above 0.
    const bool workable = width >= kSmallestWorkingWidth && height >= kSmallestWorkingHeight;
    // States 2 and 3 both count as maximised; Form_Unload writes 2.
    const bool maximised = slot.State == 3 || slot.State == 2 ||
                           (slot.State == 0 && !workable && slot.Width > 0 && slot.Height > 0);
    // The place of a window shown maximised is fitted to the screen, not to the frame, which at
    // the start may not have its maximised size yet.
    if (workable)
        SetNormalPlace(sub, PlaceOnShow(maximised ? sub->window() : sub,
                                        QRect(Px(static_cast<float>(slot.Left)),
                                              Px(static_cast<float>(slot.Top)), width, height)));
    if (maximised)
        sub->showMaximized();
    else if (slot.State == 1)
        sub->showMinimized();
}

void frmCAD::closeEvent(QCloseEvent* event) {
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void frmCAD::resizeEvent(QResizeEvent* event) {
    const HoldEventPasses inResize;  // the redraw below must not pass events inside a resize
    QWidget::resizeEvent(event);
    const frmMain* frame = MainFrame();
    // While the frame or this window is minimised, the layout made for the last real size is left
    // as it is.
    if (frame && frame->isMinimized()) return;
    if (isMinimized()) return;
    CADFormResize();
}

// --- layout -------------------------------------------------------------------

void frmCAD::StyleBar_Resize() {
    // In the viewer the side panel stays hidden whatever its menu item shows.
    const bool on = Item("mnuViewPropertiesBar")->isChecked() && ViewerMode == 0;
    StyleBar->setVisible(on);
    ResizePropBar0->setVisible(on);
    if (!on) return;
    const int w = StyleBar->width();
    const int h = StyleBar->height();
    // The overview shows while its item is checked; the item itself stays out of the menu.
    const bool birds = Item("mnuViewBirdsEye")->isChecked();
    // The overview may be as high as the panel is wide, but no more than a third of its height: a
    // panel 240 wide gives it 240 at a height of 900 and 200 at a height of 600.
    const int birdsHeight = birds ? std::min(w, h / 3) : 0;
    int y = 0;
    lblProperties->setGeometry(4, y, w - 8, 17);
    y += 18;
    // What remains for the property grid and the inventory tree after the captions and the
    // overview. With a width of 240, a height of 900 and the overview on, that is 900 - 18 - 258 -
    // 18 = 606, so 303 for each. On a very short panel it is negative, and the std::max calls turn
    // that into 0.
    const int rest = h - y - (birds ? birdsHeight + 18 : 0) - 18;
    PropertyGrid->setGeometry(2, y, w - 4, std::max(rest / 2, 0));
    y += std::max(rest / 2, 0);
    lblInventory->setGeometry(4, y, w - 8, 17);
    y += 18;
    // Taking rest - rest / 2 gives the tree the odd pixel: of 607 the grid gets 303 and the tree
    // 304.
    InvTree->setGeometry(2, y, w - 4, std::max(rest - rest / 2, 0));
    y += std::max(rest - rest / 2, 0);
    lblBirdsEye->setVisible(birds);
    BirdsEye->setVisible(birds);
    lblBirdsEye->setGeometry(4, y, w - 8, 17);
    BirdsEye->setGeometry(2, y + 18, w - 4, std::max(birdsHeight - 2, 0));
}

void frmCAD::CADFormResize() {
    // The flag stays set for the whole layout, including the redraw by CenterPlan, and is cleared
    // on the last line. A return put in between would leave it set.
    ResizeInProgress = true;
    // With the status bar off its height counts as 0, and the side panel reaches down to the
    // window's edge.
    const int statusHeight =
        Item("mnuViewStatusBar")->isChecked() ? StatusBar1->sizeHint().height() : 0;
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // Sets the side panel's height first, because StyleBar_Resize divides that height among the
    // panel's parts.
    StyleBar->setGeometry(0, 0, StyleBar->width(), height() - statusHeight);
    StyleBar_Resize();

    CadLayoutInput in;
    // ComputeCadLayout works in twips: pixels are multiplied by 15 on the way in, and Place and Px
    // divide again on the way out.
    in.innerWidth = static_cast<float>(width()) * kTwipsPerPixelFloat;
    in.innerHeight = static_cast<float>(height()) * kTwipsPerPixelFloat;
    in.minimised = isMinimized();
    in.sidePanelOn = Item("mnuViewPropertiesBar")->isChecked() && ViewerMode == 0;
    in.statusBarOn = Item("mnuViewStatusBar")->isChecked();
    in.planOn = Item("mnuViewDisplayView", 0)->isChecked();
    in.sectionOn = Item("mnuViewDisplayView", 1)->isChecked();
    in.frontOn = Item("mnuViewDisplayView", 2)->isChecked();
    in.threeDOn = Item("mnuViewDisplayView", 3)->isChecked();
    in.sidePanelWidth = static_cast<float>(StyleBar->width()) * kTwipsPerPixelFloat;
    in.statusBarHeight = static_cast<float>(StatusBar1->sizeHint().height()) * kTwipsPerPixelFloat;
    const CadLayout out = ComputeCadLayout(in);

    // The parts of the result are optional, and a part that is not given keeps its present place.
    if (out.tabs) {
        Place(DrawingTabStrip, *out.tabs);
        Place(symbolEditorPanel, *out.tabs);
        // One member of a group is tested and the others are used with it, so ComputeCadLayout has
        // to set them together: tabs with lineCountWidth, vScrollLeft with vScrollHeight, and
        // zoomPanelLeft with its top and width.
        lblLineCount->setGeometry(0, 0, Px(*out.lineCountWidth), DrawingTabStrip->height());
        // The strip for dragging the panel's width is 50 twips, or 3 pixels, wide and stands
        // against the panel's right edge.
        ResizePropBar0->setGeometry(StyleBar->width(), 0, Px(50), StyleBar->height());
    }
    if (out.plan) {
        // All four views are hidden before one of them is moved, so no mixture of old and new
        // places comes on the screen. The setVisible calls below bring back those that are on.
        for (QWidget* view :
             {static_cast<QWidget*>(PlotPicture), static_cast<QWidget*>(XSecPicture),
              static_cast<QWidget*>(FrontPicture), static_cast<QWidget*>(Linx3D)})
            view->hide();
        Place(PlotPicture, *out.plan);
        if (out.section) Place(XSecPicture, *out.section);
        if (out.front) Place(FrontPicture, *out.front);
        if (out.threeD) Place(Linx3D, *out.threeD);
        PlotPicture->setVisible(out.planVisible);
        XSecPicture->setVisible(out.sectionVisible);
        FrontPicture->setVisible(out.frontVisible);
        Linx3D->setVisible(out.threeDVisible);
    }
    if (out.vScrollLeft)
        PanVScroll->setGeometry(Px(*out.vScrollLeft), Px(310), Px(225), Px(*out.vScrollHeight));
    if (out.hScroll) Place(PanHScroll, *out.hScroll);
    if (out.zoomPanelLeft) {
        ZoomPanel->setGeometry(Px(*out.zoomPanelLeft), Px(*out.zoomPanelTop),
                               Px(*out.zoomPanelWidth), ZoomPanel->height());
        // The read-outs are shared out by the panel's width, so they are placed after it has
        // changed.
        PlaceZoomReadouts();
    }
    // The scroll bars and the zoom panel's read-outs belong to the plan: with the plan off they
    // would lie over the views that take its place.
    PanHScroll->setVisible(!out.plan || out.planVisible);
    PanVScroll->setVisible(!out.plan || out.planVisible);
    ZoomPanel->setVisible(!out.plan || out.planVisible);
    // The panel, the scroll bars and the views are siblings that can overlap; raising the panel
    // keeps its read-outs visible and clickable.
    ZoomPanel->raise();

    // The middle of the world window shown now is handed back as the centre, so the plan keeps its
    // middle at the new size: a left edge of -10 and a width of 40 give x = 10.
    Surface& plan = PlotPicture->surface();
    CenterPlan(plan.ScaleLeft() + plan.ScaleWidth() / 2, plan.ScaleTop() + plan.ScaleHeight() / 2);
    StatusBar1->setVisible(Item("mnuViewStatusBar")->isChecked());
    ResizeInProgress = false;
}

// Each caption with its read-out after it, at fixed places. A panel too narrow for them all
// keeps the read-outs, which are clicked, and drops the captions; one too narrow for the
// read-outs at their widths shares its width among them.
void frmCAD::PlaceZoomReadouts() {
    // Captions and read-outs alternate, and the array runs parallel to kReadoutWidths, so an even
    // i is a caption in both.
    QLabel* order[] = {DwgZoomLabel[0],  ZoomDisplayLabel, DwgZoomLabel[1],
                       GridSpacingLabel, DwgZoomLabel[2],  SnapLabel};
    int all = 0;
    for (const int w : kReadoutWidths) all += w;
    const int room = ZoomPanel->width();
    // All six need 415 pixels and the read-outs alone 220. A panel of 437 shows everything, one of
    // 300 shows the read-outs at 60, 70 and 90, and one of 110 shows them at half width: 30, 35
    // and 45.
    const bool captions = room >= all;
    const int readouts = kReadoutWidths[1] + kReadoutWidths[3] + kReadoutWidths[5];
    int left = 0;
    for (int i = 0; i < 6; ++i) {
        const bool caption = i % 2 == 0;
        order[i]->setVisible(captions || !caption);
        // Passing over a caption leaves left where it is, so the next read-out moves up into its
        // place.
        if (!captions && caption) continue;
        int width = kReadoutWidths[i];
        // Multiplied before it is divided, because room / readouts would be 0 in whole numbers
        // here.
        if (!captions && room < readouts) width = width * room / readouts;
        order[i]->setGeometry(left, 2, width, 17);
        left += width;
    }
}

// --- the plan's world window and redraw ------------------------------------------

void frmCAD::CenterPlan(float x, float y) {
    // The redraw works on the pictures' surfaces; RepaintViews then has the widgets show them.
    CenterViewAndRedraw(x, y);
    RepaintViews();
}

// Mirrors the pan scroll bars that the view window keeps into the window's
// scroll bars, without starting a pan of their own.
void frmCAD::ShowPanScrollBars() {
    const DrawingWindowViews& views = DrawingWindow();
    // setRange can change the value too, by forcing it into the new limits, so the flag is raised
    // before the first call. While it is set, PanScroll_Change returns at once.
    mirroring_ = true;
    PanHScroll->setRange(views.PanHScroll.Min, views.PanHScroll.Max);
    PanHScroll->setValue(views.PanHScroll.Value);
    PanVScroll->setRange(views.PanVScroll.Min, views.PanVScroll.Max);
    PanVScroll->setValue(views.PanVScroll.Value);
    mirroring_ = false;
}

// update() just asks for a paint, and requests made before the event loop runs again are merged,
// so calling this several times in one handler costs little.
void frmCAD::RepaintViews() {
    PlotPicture->update();
    XSecPicture->update();
    FrontPicture->update();
    BirdsEye->update();
}

void frmCAD::RedrawViews(bool planOnly) {
    // The flags go to RedrawPlot as -1 or 0. With planOnly the other three are 0 whatever their
    // menu items show, which suits switches that change the plan alone.
    const int16_t plan = Checked(Item("mnuViewDisplayView", 0));
    const int16_t section = planOnly ? 0 : Checked(Item("mnuViewDisplayView", 1));
    const int16_t front = planOnly ? 0 : Checked(Item("mnuViewDisplayView", 2));
    // The 3D view is built anew with the others (a design opened, a drawing chosen).
    const int16_t threeD = planOnly ? 0 : Checked(Item("mnuViewDisplayView", 3));
    RedrawPlot(plan, section, front, threeD);
    RepaintViews();
}

// --- commands -------------------------------------------------------------------

void frmCAD::NotAvailable(QAction* item) {
    std::string caption = item ? item->text().toStdString() : std::string();
    StripAmpersand(caption);
    MsgBox(caption + " is not available in this version.", vbOKOnly | vbInformation);
}

// The first command added for a name stays, and a later one for the same name is dropped. The
// order of the calls in MenuCommands therefore decides which command runs.
void frmCAD::AddMenuCommand(MenuCommandTable& table, const char* name, MenuCommand command) {
    const QString key = QString::fromLatin1(name);
    if (!table.contains(key)) table.insert(key, std::move(command));
}

const frmCAD::MenuCommandTable& frmCAD::MenuCommands() {
    // Built at the first use and then shared by every drawing window, which is why a command gets
    // its window as a parameter instead of capturing one.
    static const MenuCommandTable table = [] {
        MenuCommandTable t;
        AddViewMenuCommands(t);  // View, Styles, Window, Tasks and Help menus
        AddFileCommands(t);      // the file commands
        AddExportCommands(t);    // the patch, cue and Magic Sheet exports
        AddMenuCommand(t, "mnuDrawTool", [](frmCAD& w, const QString&, int index) {
            w.mnuDrawTool_Click(static_cast<int16_t>(index));
        });
        AddEditMenuCommands(t);
        AddSymbolEditorCommands(t);
        AddSettingsCommands(t);
        AddInterchangeCommands(t);
        AddLibraryEditorCommands(t);
        AddLibraryWindowCommands(t);
        AddWindowCommands(t);
        return t;
    }();
    return table;
}

// MenuCommands calls this last, so an entry here has no effect if an earlier group has already
// added the same name.
void frmCAD::AddWindowCommands(MenuCommandTable& table) {
    const auto add = [&table](const char* name, MenuCommand command) {
        AddMenuCommand(table, name, std::move(command));
    };
    add("mnuStylePositions",
        [](frmCAD& w, const QString&, int i) { w.mnuStylePositions_Click(i); });
    add("mnuStyleLine", [](frmCAD&, const QString&, int) { mnuStyleLine_Click(); });
    add("mnuDrawSectionDrawing",
        [](frmCAD& w, const QString&, int i) { w.mnuDrawSectionDrawing_Click(i); });
    add("mnuFilePropPipe", [](frmCAD& w, const QString&, int) { ShowRiggingDefaultsWindow(&w); });
    for (const auto& [itemName, code] : kEditToolItems)
        add(itemName, [code = code](frmCAD& w, const QString&, int) { w.EditTool_Click(code); });
    // Starts the same tool as mnuEditSelect; EditTool_Click then marks mnuEditSelect, the item
    // listed for that code.
    add("mnuEditSelectGroup",
        [](frmCAD& w, const QString&, int) { w.EditTool_Click(kToolSelectWindow); });
    add("mnuViewDisplayView",
        [](frmCAD& w, const QString&, int i) { w.mnuViewDisplayView_Click(i); });
    add("mnuViewCameraProperties", [](frmCAD& w, const QString&, int) {
        if (w.Item("mnuViewDisplayView", 3)->isChecked()) ShowCameraSettings(&w, w.Linx3DView);
    });
    add("mnuViewStatusBar", [](frmCAD& w, const QString&, int) { w.mnuViewStatusBar_Click(); });
    add("mnuViewPropertiesBar",
        [](frmCAD& w, const QString&, int) { w.mnuViewPropertiesBar_Click(); });
    add("mnuViewBirdsEye", [](frmCAD& w, const QString&, int) { w.mnuViewBirdsEye_Click(); });
    add("mnuViewZoomLevel", [](frmCAD& w, const QString&, int i) { w.mnuViewZoomLevel_Click(i); });
    add("mnuViewRedraw", [](frmCAD& w, const QString&, int) { w.mnuViewRedraw_Click(); });
    add("mnuViewRenderingStyle",
        [](frmCAD& w, const QString&, int i) { w.mnuViewRenderingStyle_Click(i); });
    add("mnuViewReRender", [](frmCAD& w, const QString&, int) { w.mnuViewReRender_Click(); });
    for (const char* item : {"mnuViewGrid", "M_ShowSheet", "M_ShowTitle"})
        add(item, [](frmCAD& w, const QString& name, int) { w.ViewSwitch_Click(name); });
    add("mnuStyleSnapMode", [](frmCAD& w, const QString&, int i) { w.mnuStyleSnapMode_Click(i); });
    // The numbers are subscripts into the array of frame actions in mnuWindowArrange_Click, so
    // both must keep the same order.
    const struct {
        const char* item;
        int arrangement;
    } arrangements[] = {{"mnuWindowCascade", 0},
                        {"mnuWindowTileHorizontal", 1},
                        {"mnuWindowTileVertical", 2},
                        {"mnuWindowArrangeIcons", 3}};
    for (const auto& a : arrangements)
        add(a.item, [arrangement = a.arrangement](frmCAD& w, const QString&, int) {
            w.mnuWindowArrange_Click(arrangement);
        });
    // The main frame's commands.
    add("mnuToolsLightPlot", [](frmCAD&, const QString&, int) {
        if (frmMain* frame = MainFrame()) frame->mnuToolsLightPlot_Click();
    });
    add("mnuHelpAbout", [](frmCAD&, const QString&, int) {
        if (frmMain* frame = MainFrame()) frame->mnuHelpAbout_Click();
    });
    add("mnuHelpContents", [](frmCAD&, const QString&, int) {
        if (frmMain* frame = MainFrame()) frame->mnuHelpContents_Click();
    });
    add("mnuHelpSupport", [](frmCAD&, const QString&, int index) {
        if (frmMain* frame = MainFrame()) frame->mnuHelpSupport_Click(static_cast<int16_t>(index));
    });
    add("mnuToolsNotePad", [](frmCAD&, const QString&, int) {
        if (frmMain* frame = MainFrame()) frame->mnuToolsNotePad_Click();
    });
}

void frmCAD::RunMenuItem(const QString& name, int index) {
    // The command is found by name alone and receives the index, so one entry in the table serves
    // a whole menu array. Names that begin with mnuInstType are handled apart from the table, and
    // a name with no command ends in NotAvailable.
    QAction* item = Item(name, index);
    // The commands run from Qt signals, and an exception must not travel on into the event loop.
    // VbError is caught on its own to show its Description().
    try {
        const MenuCommandTable& commands = MenuCommands();
        if (const auto command = commands.constFind(name); command != commands.constEnd())
            return command.value()(*this, name, index);
        if (name.startsWith("mnuInstType")) return mnuInstType_Click(index);
        // A checkable item whose command is not built yet keeps its check mark as it was.
        if (item && item->isCheckable()) item->setChecked(!item->isChecked());
        NotAvailable(item);
    } catch (const VbError& error) {
        MsgBox(error.Description(), vbOKOnly | vbExclamation);
    } catch (const std::exception& error) {
        MsgBox(error.what(), vbOKOnly | vbExclamation);
    }
}

bool frmCAD::KnowsWindowCommand(std::string_view command, std::optional<int16_t> argument) const {
    const QString name = QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size()));
    // The last six characters, "_Click", are cut off to get the item's name: "mnuViewRedraw_Click"
    // asks for mnuViewRedraw.
    if (!name.endsWith("_Click")) return false;
    const QString item = name.chopped(6);
    // Accepted with whatever argument it has, because the codes go beyond the menu's own entries:
    // mnuStylePositions_Click passes 10001, and DecodeDrawToolIndex sorts them out.
    if (item == "mnuDrawTool") return true;
    // Without an argument the item is looked up under its bare name, so an element of a menu array
    // is found only when its index is given.
    return Item(item, argument ? *argument : -1) || Menu(item);
}

bool frmCAD::RunWindowCommand(std::string_view command, std::optional<int16_t> argument) {
    if (!KnowsWindowCommand(command, argument)) return false;
    const QString item =
        QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size())).chopped(6);
    if (item == "mnuDrawTool") {
        // Called directly instead of through the menu, since a valid code need not have a menu
        // item. A missing argument counts as 0.
        mnuDrawTool_Click(argument.value_or(0));
        return true;
    }
    const int index = argument ? *argument : -1;
    // A check item switches as a click on it would.
    if (QAction* action = Item(item, index); action && action->isCheckable()) {
        // trigger() switches the mark and then emits the signal that leads to RunMenuItem. Running
        // the command directly would leave the mark alone, and handlers such as ViewSwitch_Click
        // take the new state from it.
        action->trigger();
        return true;
    }
    RunMenuItem(item, index);
    return true;
}

// An unknown command, an item that cannot be checked and one that is unchecked all give false.
bool frmCAD::CommandChecked(std::string_view command, std::optional<int16_t> argument) const {
    if (!KnowsWindowCommand(command, argument)) return false;
    const QString item =
        QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size())).chopped(6);
    const QAction* action = Item(item, argument ? *argument : -1);
    return action && action->isCheckable() && action->isChecked();
}

// Goes to RunMenuItem without the test of KnowsWindowCommand, so a name without a command brings
// up the message of NotAvailable.
void frmCAD::MenuItemClicked(std::string_view item, int16_t index) {
    RunMenuItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())), index);
}

void frmCAD::mnuViewDisplayView_Click(int index) {
    // Holds plan, section, front and 3D in this order. The index also subscripts this array, so it
    // must lie from 0 to 3.
    bool on[4];
    for (int i = 0; i < 4; ++i) on[i] = Item("mnuViewDisplayView", i)->isChecked();
    // The item has already toggled itself when clicked: undo that, then switch.
    on[index] = !on[index];
    const bool threeDBefore = on[3];
    // The whole array is passed and then written back to all four items, so whatever set of views
    // ToggleDisplayView leaves in it is what the menu, the tool bar and the layout show.
    ToggleDisplayView(on, index);
    for (int i = 0; i < 4; ++i) Item("mnuViewDisplayView", i)->setChecked(on[i]);
    PressViewButtons(on);
    CADFormResize();
    // The scene is built when the 3D view itself goes on, not when another view is switched beside
    // it.
    if (on[3] == threeDBefore) return;
    // The 3D view: built from the current drawing and seen from the start view when it is
    // switched on; its camera window goes with it.
    Item("mnuViewCameraProperties")->setEnabled(on[3]);
    Menu("mnuViewRendering")->menuAction()->setEnabled(on[3]);
    Item("mnuViewReRender")->setEnabled(on[3]);
    if (on[3]) {
        Make3DView();
        // The scene must be there before the camera is reset and the view is asked to paint.
        BuildScene3D();
        TellModelFailures();
        Reset3DCamera();
        if (Linx3DView) Linx3DView->update();
    } else {
        // Only the camera window goes. Linx3DView is kept, and switching the 3D view on again uses
        // it with a newly built scene.
        CloseCameraSettings();
    }
}

void frmCAD::Make3DView() {
    // The view or the note shows that this has run before, so a second call adds nothing. After
    // the note Linx3DView stays null, which is why code that uses it tests it first.
    if (Linx3DView || Linx3D->findChild<QLabel*>("Linx3DMissing")) return;
    // The view draws with OpenGL 3.3; a display without it gets a note in the pane instead.
    if (!Scene3DView::OpenGLAvailable()) {
        auto* note = new QLabel(
            QStringLiteral("The 3D view needs OpenGL 3.3, which this display does not offer."),
            Linx3D);
        note->setObjectName("Linx3DMissing");
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        Linx3D->layout()->addWidget(note);
        return;
    }
    Linx3DView = new Scene3DView(Linx3D);
    Linx3DView->setObjectName("Linx3DView");
    // The view gets the address of the shared scene, which must outlive it; after a rebuild of
    // that scene an update() is enough.
    Linx3DView->SetScene(&View3D().scene);
    // A style chosen before the view existed is kept in the menu marks alone, so it is taken from
    // there.
    for (int i = 0; i < 3; ++i)
        if (Item("mnuViewRenderingStyle", i)->isChecked()) Linx3DView->SetRenderStyle(i);
    Linx3D->layout()->addWidget(Linx3DView);
    // A click on a body edits the item it shows (or, with the beam tool, switches its beam).
    connect(Linx3DView, &Scene3DView::NodePicked, this, [this](const QString& name) {
        RunEventHandler([&] { Handle3DPick(name.toStdString()); });
    });
    // Both signals lead to the same handler, which is given the code and not the first argument.
    for (auto event : {&Scene3DView::CodeEventA, &Scene3DView::CodeEventB})
        connect(Linx3DView, event, this,
                [](int, int code) { Handle3DCodeEvent(static_cast<int16_t>(code)); });
}

QImage frmCAD::Picture3D() const {
    // The OpenGL picture is read from its framebuffer; without a view the pane is grabbed as it
    // looks, note included.
    if (Linx3DView) return Linx3DView->grabFramebuffer();
    return Linx3D->grab().toImage();
}

void frmCAD::mnuViewStatusBar_Click() {
    // The click has already switched the item's mark, and the layout reads it to show or hide the
    // bar.
    CADFormResize();
}

void frmCAD::mnuViewPropertiesBar_Click() {
    CADFormResize();
    // The grid is filled again as the panel comes back, so it does not show what it held when the
    // panel was hidden.
    if (Item("mnuViewPropertiesBar")->isChecked()) FillPropertyGrid();
}

void frmCAD::mnuViewBirdsEye_Click() {
    StyleBar_Resize();
    // An overview that comes back needs a fresh picture, as the plan may have changed while it was
    // hidden.
    if (Item("mnuViewBirdsEye")->isChecked()) RedrawViews();
}

void frmCAD::ShowZoomLevel(int16_t level) {
    // The 26 levels, 0 to 25, behave like radio items. A level outside them leaves all unmarked,
    // yet its caption is still shown.
    for (int i = 0; i <= 25; ++i) Item("mnuViewZoomLevel", i)->setChecked(i == level);
    ZoomDisplayLabel->setText(QString::fromStdString(ZoomLevelCaption(level)));
}

void frmCAD::PlotPicture_Wheel(int delta, int, float x, float y) {
    // The zoom centres on the pointer, which is where the wheel turned.
    PointerX = x;
    PointerY = y;
    // The position arguments are 0; the pointer's place goes over in PointerX and PointerY, so
    // both must be set before this call.
    MouseWheel(0, delta, 0, 0);
}

void frmCAD::ViewSwitch_Click(const QString& name) {
    // The item has switched itself before this runs, so its mark is the new state. It goes into
    // the one preference that the name picks.
    const int16_t on = Checked(Item(name));
    DisplayPreferencesRecord& display = DisplayPreferences(1);
    if (name == "mnuViewGrid") display.ViewGrid = on;
    if (name == "mnuViewOrigin") display.ViewOrigin = on;
    if (name == "M_ShowSheet") display.ShowSheetOutline = on;
    if (name == "M_ShowTitle" && CurrentDrawing >= 1) Sheet().TBVisible = on;
    DrawingWindowViews& views = DrawingWindow();
    views.GridChecked = display.ViewGrid != 0;
    views.OriginChecked = display.ViewOrigin != 0;
    views.ShowSheetChecked = display.ShowSheetOutline != 0;
    RedrawViews(true);
    // The 3D view's floor grid follows the switch: built anew when on, taken out when off.
    if (name == "mnuViewGrid" && Item("mnuViewDisplayView", 3)->isChecked()) {
        // Removed in both cases, so switching the grid on replaces the old one instead of putting
        // a second beside it.
        View3D().scene.Remove("Grid");
        if (on != 0) ResumeNextStep([] { Build3DGrid(View3D().scene, GridColor); });
        if (Linx3DView) Linx3DView->update();
    }
}

void frmCAD::mnuViewRenderingStyle_Click(int index) {
    if (index < 0 || index > 2) return;
    static const char* const keys[] = {"RenderWireFrame", "RenderFast", "RenderSlow"};
    // Mark and button are set for all three styles, so that exactly one is on. The keys stand in
    // the order of the style numbers.
    for (int i = 0; i < 3; ++i) {
        Item("mnuViewRenderingStyle", i)->setChecked(i == index);
        PressButton(static_cast<int16_t>(ToolbarButtonIndex(keys[i])), i == index);
    }
    // Without a 3D view the choice stays in the menu marks, and Make3DView applies it later.
    if (Linx3DView) Linx3DView->SetRenderStyle(index);
}

void frmCAD::mnuViewReRender_Click() {
    if (!Item("mnuViewDisplayView", 3)->isChecked()) return;
    BusyPointer busy;
    // Makes a view only if there is none. Unlike switching the 3D view on, this leaves the camera
    // where it is.
    Make3DView();
    BuildScene3D();
    TellModelFailures();
    if (Linx3DView) Linx3DView->update();
}

void frmCAD::TellModelFailures() {
    // A model that failed is told once, in the status bar, after the scene is built and the
    // prompts its events set.
    const std::string note = TakeModelFailureNote();
    if (note.empty()) return;
    // The note is copied into the lambda, because the local is gone when the timer fires. With
    // this window as the context, the call is dropped if the window is deleted first.
    QTimer::singleShot(0, this,
                       [this, note] { SetPanelText("Prompt", QString::fromStdString(note)); });
}

void frmCAD::mnuViewRedraw_Click() {
    BusyPointer busy;
    RedrawViews();
}

void frmCAD::mnuStyleSnapMode_Click(int index) {
    // An index outside the three items is refused here, because the item is used below without a
    // null test.
    if (index < 0 || index > 2) return;
    SnapMode = static_cast<int16_t>(index);
    for (int i = 0; i < 3; ++i) Item("mnuStyleSnapMode", i)->setChecked(i == index);
    std::string caption = Item("mnuStyleSnapMode", index)->text().toStdString();
    StripAmpersand(caption);
    SnapLabel->setText(QString::fromStdString(caption));
}

void frmCAD::mnuWindowArrange_Click(int how) {
    frmMain* frame = MainFrame();
    if (!frame) return;
    // The main frame's own arrangements: cascade, tile horizontally, tile vertically, icons.
    QAction* const arrangements[] = {frame->mnuWindowCascade, frame->mnuWindowTileHorizontal,
                                     frame->mnuWindowTileVertical, frame->mnuWindowArrangeIcons};
    if (how >= 0 && how <= 3) arrangements[how]->trigger();
}

void frmCAD::ShowRecentFiles() {
    // The menu has four fixed entries; those without a file are hidden rather than removed, so
    // their indexes stay the same.
    for (int i = 0; i < 4; ++i) {
        QAction* item = Item("mnuFileMRU", i);
        item->setText(QString::fromStdString(RecentFiles.captions[static_cast<size_t>(i)]));
        item->setVisible(RecentFiles.visible[static_cast<size_t>(i)]);
    }
    Item("mnuFileBar8")->setVisible(RecentFiles.separatorVisible);
}

// --- tools ----------------------------------------------------------------------

void frmCAD::ShowToolPrompt() {
    const int32_t id = ToolPromptTextId();
    QString prompt;
    // Stays empty for an id of 0 or when the text cannot be read, and the panel is then cleared so
    // that the prompt of the previous tool does not linger.
    if (id != 0) {
        ResumeNextStep([&] { prompt = QString::fromStdString(GetResourceText(id)); });
    }
    SetPanelText("Prompt", prompt);
}

void frmCAD::mnuDrawTool_Click(int16_t index) {
    // The index is a code, not simply a tool number: decoding gives the tool, whether the
    // inventory tree sent the request, and whether it is to be ignored.
    const DrawToolRequest request = DecodeDrawToolIndex(index);
    if (request.ignored) return;
    ForgetDrawnItems();  // a new run of a tool offers nothing made before it
    const int16_t tool = request.tool;
    if (frmMain* frame = MainFrame())
        for (int16_t b = 1; b <= frame->tbToolBar->ButtonCount(); ++b)
            if (ReleasedOnToolChange(b)) PressButton(b, false);
    PressButton(DrawToolButton(tool), true);
    Item("mnuDrawTool", 16)->setChecked(false);
    // The polyline is turned back into the line tool first, so the lines below clear the line
    // tool's mark and button.
    if (DrawTool == kDrawPolyline) {
        DrawTool = kDrawLine;
        PressButton(DrawToolButton(kDrawLine), false);
    }
    EditTool = kToolDraw;
    // The menu index is the magnitude of DrawTool, and a tool need not have an item, hence the
    // null tests. The old mark is cleared before the new one is set, so choosing the same tool
    // again leaves it marked.
    if (QAction* old = Item("mnuDrawTool", std::abs(DrawTool))) old->setChecked(false);
    if (QAction* chosen = Item("mnuDrawTool", tool)) chosen->setChecked(true);
    for (const auto& [itemName, code] : kEditToolItems) Item(itemName)->setChecked(false);
    Item("mnuEditSelectGroup")->setChecked(false);
    ToolStep = 0;
    // Set before ShowToolPrompt, and after the old tool's mark has been cleared with the previous
    // value.
    DrawTool = tool;
    ShowToolPrompt();
    // A layer of 0 or less means that the tool has none of its own, and the current layer stays.
    if (const int16_t layer = DrawToolLayer(tool); layer > 0) CurrentLayer = layer;
    if (tool == kDrawGrip) DrawTool = kDrawPosition;  // grip items are placed as positions
    // A request from the tree leaves the tree as it is, so the list the user is clicking in is not
    // replaced. The local tool still says grip here, although DrawTool has become the position
    // tool.
    if (!request.fromTree) FillInventoryTreeForTool(tool);
    if (tool == kDrawLegend) ShowLegendBuilder(this);
    FillPropertyGrid();
}

void frmCAD::EditTool_Click(int16_t code) {
    // Kept because EditTool is overwritten below, and the old value tells whether a draw tool's
    // button may have to be released.
    const int16_t old = EditTool;
    ForgetDrawnItems();
    ToolStep = 0;
    if (old == kToolDraw || old > kToolSelectWindow)
        PressButton(DrawToolButton(static_cast<int16_t>(std::abs(DrawTool))), false);
    if (DrawTool == kDrawPolyline) {
        DrawTool = kDrawLine;
        PressButton(DrawToolButton(kDrawLine), false);
    }
    for (const auto& [itemName, tool] : kEditToolItems) PressButton(EditToolButton(tool), false);
    EditTool = code;
    // Comes after the loop that releases every edit tool's button, the new one included.
    PressButton(EditToolButton(code), true);
    ShowToolPrompt();
    // The draw tool loses its mark while DrawTool keeps its value, apart from the polyline, which
    // became a line above. EditTool tells which tool is at work.
    if (QAction* drawItem = Item("mnuDrawTool", std::abs(DrawTool))) drawItem->setChecked(false);
    for (const auto& [itemName, tool] : kEditToolItems) Item(itemName)->setChecked(tool == code);
    FillPropertyGrid();
}

void frmCAD::mnuStylePositions_Click(int index) {
    if (index < 1 || index > 6) return;
    CurrentPositionType = static_cast<int16_t>(index);
    for (int i = 1; i <= 6; ++i) Item("mnuStylePositions", i)->setChecked(i == index);
    // Choosing a position type also starts drawing. The type is set first, so the tool starts with
    // the new one.
    mnuDrawTool_Click(10001);
}

// --- tabs, scroll bars and the zoom panel -----------------------------------------

void frmCAD::RebuildDrawingTabs() {
    // Removing and adding tabs changes the current tab several times; the blocker keeps those
    // signals in until the function ends.
    const QSignalBlocker block(DrawingTabStrip);
    while (DrawingTabStrip->count() > 0) DrawingTabStrip->removeTab(0);
    // The count read as a number, rounded half to even, held within 1 to 20.
    const double read = std::clamp(vb::Val(DrawingCount), -1000.0, 1000.0);
    // "3" gives 3 tabs and "2.5" gives 2, while a text that does not begin with a number reads as
    // 0 and gives 1. The limits of 1000 above keep the value within the 16 bits that CInt can
    // return.
    const int count = std::clamp(static_cast<int>(vb::CInt(read)), 1, kDrawingCount);
    for (int i = 1; i <= count; ++i) {
        QString name = QString::fromStdString(DrawingSheets(i).Name);
        if (name.isEmpty()) name = QStringLiteral("Drawing %1").arg(i);
        DrawingTabStrip->addTab(name);
    }
    // Drawings count from 1 and tabs from 0. In the symbol editor CurrentDrawing - 1 is -1, which
    // is held at the first tab.
    DrawingTabStrip->setCurrentIndex(std::clamp(CurrentDrawing - 1, 0, count - 1));
}

void frmCAD::DrawingTabStrip_MouseUp(int button, int shift) {
    if (button == 2) {
        Menu("mnuPropertiesProject")->popup(QCursor::pos());
        return;
    }
    if (button != 1 || shift != 0) return;
    // From here on Sheet() is the drawing just chosen, so this comes before everything that reads
    // or fills in the sheet.
    CurrentDrawing = static_cast<int16_t>(DrawingTabStrip->currentIndex() + 1);
    DrawingSheet& sheet = Sheet();
    Item("M_ShowTitle")->setChecked(sheet.TBVisible != 0);
    // Filled in before CenterPlan, so the redraw already finds a spacing for the grid.
    if (sheet.GridSpacing == 0) sheet.GridSpacing = kDefaultGridSpacing;
    CenterPlan(sheet.ZoomCenterX, sheet.ZoomCenterY);
    GridSpacingLabel->setText(QString::fromStdString(
        MeasureSystem == 1 ? FormatFeetInches(sheet.GridSpacing)
                           : GridSpacingMetricCaption(sheet.GridSpacing, UnitsPerFoot)));
    ShowZoomLevel(sheet.ZoomLevel);
    ShowDrawingWattage();
}

void frmCAD::PanScroll_Change() {
    if (mirroring_) return;
    BusyPointer busy;
    DrawingWindowViews& views = DrawingWindow();
    // Each set reaches the view window's change handler, as the toolkit's change event does.
    const auto x = static_cast<int16_t>(PanHScroll->value());
    // Both values are read before the first SetValue. That call leads back to ShowPanScrollBars,
    // which overwrites both scroll bars with the view window's values, so a position read
    // afterwards could be the old one.
    const auto y = static_cast<int16_t>(PanVScroll->value());
    views.PanHScroll.SetValue(x);
    views.PanVScroll.SetValue(y);
    RepaintViews();
}

void frmCAD::ZoomDisplayLabel_Click() {
    // The label's position counts from the panel and the panel's from this window; added together
    // they give the point that mapToGlobal expects.
    Menu("mnuViewZoom")->popup(mapToGlobal(ZoomPanel->pos() + ZoomDisplayLabel->pos()));
}

void frmCAD::SnapLabel_Click() {
    Menu("mnuStyleSnap")->popup(mapToGlobal(ZoomPanel->pos()));
}

void frmCAD::GridSpacingLabel_Click() {
    if (CurrentDrawing < 1) return;
    DrawingSheet& sheet = Sheet();
    const float perFoot = UnitsPerFoot == 0 ? 12.0F : UnitsPerFoot;
    const bool feet = MeasureSystem == 1;
    // In metric, 48 units at 12 to the foot are 48 * 0.3048 / 12 = 1.2192 and are offered as 1.22.
    // The answer goes the other way through 3.2808 feet to the metre.
    const std::string defaultText =
        feet ? vb::CStr(sheet.GridSpacing / perFoot)
             : vb::Format(static_cast<double>(sheet.GridSpacing) * 0.3048 / perFoot, "##0.0#");
    const std::string answer =
        InputBox(GetResourceText(feet ? 1804 : 1806), GetResourceText(3217), defaultText);
    // Cancel and an emptied box both arrive as an empty text and leave the spacing as it is.
    if (answer.empty()) return;
    float spacing = 0;
    try {
        if (feet)
            ParseFeetInches(answer, spacing);
        else
            spacing = static_cast<float>(vb::Val(answer) * 3.2808 * perFoot);
    } catch (const VbError&) {
        // A text that cannot be read becomes 0 and is refused by the test below, with the same
        // message as a length out of range.
        spacing = 0;
    }
    // A grid wider than a thousand feet shows no line on any sheet, and its label would not fit.
    constexpr float kLargestGridFeet = 1000;
    // Written with negations so that a value that is not a number fails as well. At 12 units to
    // the foot, the largest spacing is 12000 units.
    if (!(spacing > 0) || !(spacing <= kLargestGridFeet * perFoot)) {
        MsgBox("\"" + answer +
                   "\" is not a grid spacing: enter a length greater than zero and at most " +
                   std::string(feet ? "1000 ft" : "304.8 m") + ". The grid spacing stays " +
                   GridSpacingLabel->text().toStdString() + ".",
               vbOKOnly | vbExclamation);
        return;
    }
    sheet.GridSpacing = spacing;
    GridSpacingLabel->setText(QString::fromStdString(
        feet ? FormatFeetInches(spacing) : GridSpacingMetricCaption(spacing, UnitsPerFoot)));
    if (Item("mnuViewGrid")->isChecked()) RedrawViews(true);
}

bool frmCAD::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ZoomDisplayLabel) ZoomDisplayLabel_Click();
        if (watched == SnapLabel) SnapLabel_Click();
        if (watched == GridSpacingLabel) GridSpacingLabel_Click();
    }
    // The event is passed on after the handler has run, so the label still gets its release.
    return QWidget::eventFilter(watched, event);
}

// --- registration -----------------------------------------------------------------

void RegisterCadWindows(frmMain& frame) {
    RegisterReportWindows(frame);
    RegisterSettingsWindows(frame);
    RegisterFixtureLibraryEditor();
    RegisterCalculatorWindows(frame);
    RegisterCueEditorWindows(frame);
    // The project page's commands act in the drawing window.
    QPointer<frmMain> owner(&frame);
    // The commands outlive this call, so the frame is held by a QPointer and the drawing window is
    // looked up at each use. With either of them gone, a command does nothing.
    const auto drawing = [owner]() -> frmCAD* {
        return owner ? qobject_cast<frmCAD*>(owner->FindChildWindow(QStringLiteral("frmCAD")))
                     : nullptr;
    };
    ProjectPageCommands commands;
    commands.createProject = [drawing] {
        if (frmCAD* cad = drawing()) cad->mnuFileNew_Click();
    };
    commands.projectProperties = [drawing] {
        if (frmCAD* cad = drawing()) cad->mnuProjectTexts_Click();
    };
    RegisterOnlineWindows(frame, std::move(commands));
    frame.RegisterWindow(
        QStringLiteral("frmCAD"),
        [](frmMain&) {
            auto* cad = new frmCAD();
            // The constructor does not load the window; this call registers its pictures and
            // services before the frame gets it.
            cad->Form_Load();
            return cad;
        },
        true);
}

void RegisterProgramWindows(frmMain& frame) {
    // Registers the drawing window first, which the wizard's hooks below look up by the name
    // "frmCAD".
    RegisterCadWindows(frame);
    // The new-design wizard (File > New Project, the Task Manager, start-up): it saves through
    // the drawing window when one is open, and shows the design it read in the drawing window.
    frame.RegisterWindow(
        QStringLiteral("frmFileWizard"),
        [](frmMain& owner) -> QWidget* {
            // The wizard keeps these hooks, so each one tests the frame pointer when it is called.
            QPointer<frmMain> main(&owner);
            FileWizardHooks hooks;
            hooks.save = [main] {
                if (!main) return;
                if (auto* cad = qobject_cast<frmCAD*>(main->FindChildWindow("frmCAD")))
                    cad->mnuFileSave_Click();
            };
            hooks.mayReplaceDesign = [main] {
                // Without a frame or a drawing window there is no symbol editor to leave, so the
                // design may be replaced.
                if (!main) return true;
                auto* cad = qobject_cast<frmCAD*>(main->FindChildWindow("frmCAD"));
                return !cad || cad->LeaveSymbolEditorForAnotherDesign();
            };
            hooks.showDesign = [main] {
                if (!main) return;
                // Asked before ShowChildWindow, which can make the window. A new one has just gone
                // through Form_Load with the design in place; one that was already open still
                // shows the old design and needs the refresh.
                const bool open = main->FindChildWindow("frmCAD") != nullptr;
                auto* cad = qobject_cast<frmCAD*>(main->ShowChildWindow("frmCAD", false));
                if (cad && open) cad->RefreshAfterDesignLoad();
            };
            return new frmFileWizard(std::move(hooks), &owner);
        },
        false);
}

StartUpHooks ProgramStartUpHooks() {
    StartUpHooks hooks = QtStartUpHooks();
    // The frame makes the program's windows on demand: they are registered as it is made.
    hooks.CreateMainFrame = [create = hooks.CreateMainFrame] {
        // The capture holds a copy of the hook taken before the assignment, so this calls the
        // earlier function and not itself. It runs first because the windows are registered with
        // the frame it makes.
        if (create) create();
        if (frmMain* frame = StartUpMainFrame()) RegisterProgramWindows(*frame);
    };
    return hooks;
}
