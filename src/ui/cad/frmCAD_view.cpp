// The drawing window's View menu: display switches, view modes, the pan and
// zoom-centre tools, saved views, and black-out with all instruments on.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "cad/engine/blackout.h"
#include "cad/engine/planview.h"
#include "cad/engine/savedviews.h"
#include "cad/tools/viewtools.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_views.h"
#include "model/viewmodes.h"
#include "model/zoomlevels.h"
#include "online/webservice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "render/sheetdecor.h"
#include "ui/cad/frmCAD.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/frmMain.h"
#include "ui/storage/frmSaveView.h"

namespace {

// Carries out the View menu's commands and binds them, along with those of the Styles, Window,
// Tasks and Help menus, to their item names in the command table. The switch handlers share one
// path: read the check mark, which the click has already toggled, store it as -1 for on or 0 for
// off, then repaint what depends on it. SyncViewModeMenus goes the other way and sets the marks
// from the stored values. Zoom levels are kept on the current sheet, while saved views choose a
// drawing and then bring the tab, labels and centre into line. A missing item counts as off.
int16_t Checked(const QAction* a) {
    return a && a->isChecked() ? int16_t{-1} : int16_t{0};
}

// Gives a real drawing even when CurrentDrawing is 0, the symbol workspace: 0 yields sheet 1, 3
// yields sheet 3.
DrawingSheet& CurrentSheet() {
    return DrawingSheets(CurrentDrawing < 1 ? 1 : CurrentDrawing);
}

QString Resource(int32_t id) {
    return QString::fromStdString(GetResourceText(id));
}

}  // namespace

// The entries capture nothing and receive the window as an argument, so the table is not tied to
// one window. A name here must match the menu item's name exactly, as it is also what Item() looks
// up.
void frmCAD::AddViewMenuCommands(MenuCommandTable& table) {
    const auto add = [&table](const char* name, MenuCommand command) {
        AddMenuCommand(table, name, command);
    };
    add("mnuViewToolbar", [](frmCAD& w, const QString&, int) { w.mnuViewToolbar_Click(); });
    add("mnuViewToolbarCaption",
        [](frmCAD& w, const QString&, int) { w.mnuViewToolbarCaption_Click(); });
    add("mnuViewPan", [](frmCAD& w, const QString&, int) { w.mnuViewPan_Click(); });
    add("mnuViewOrigin", [](frmCAD& w, const QString&, int) { w.mnuViewOrigin_Click(); });
    add("mnuViewByColor", [](frmCAD& w, const QString&, int i) { w.mnuViewByColor_Click(i); });
    add("mnuViewSimplifiedSymbols",
        [](frmCAD& w, const QString&, int) { w.mnuViewSimplifiedSymbols_Click(); });
    // The three modes share one handler, which tells them apart by the item name passed on to it.
    for (const char* mode : {"mnuViewInstrumentPictorial", "mnuViewFocusMode", "mnuViewHangMode"})
        add(mode, [](frmCAD& w, const QString& name, int) { w.ViewMode_Click(name); });
    add("mnuViewSavedViewsList",
        [](frmCAD& w, const QString&, int i) { w.mnuViewSavedViewsList_Click(i); });
    add("mnuViewAllOn", [](frmCAD& w, const QString&, int) { w.mnuViewAllOn_Click(); });
    add("mnuViewBO", [](frmCAD& w, const QString&, int) { w.mnuViewBO_Click(); });
    add("mnuStyleFont", [](frmCAD& w, const QString&, int) { w.mnuStyleFont_Click(); });
    add("mnuStyleLayers", [](frmCAD& w, const QString&, int i) { w.mnuStyleLayers_Click(i); });
    add("mnuStyleLayersSymbol",
        [](frmCAD& w, const QString&, int i) { w.mnuStyleLayersSymbol_Click(i); });
    add("mnuStyleRulers", [](frmCAD& w, const QString&, int i) { w.mnuStyleRulers_Click(i); });
    add("mnuWindowTopMost", [](frmCAD& w, const QString&, int) { w.mnuWindowTopMost_Click(); });
    add("mnuDebug", [](frmCAD& w, const QString&, int i) { w.mnuDebug_Click(i); });
    add("mnuDrawingStatistics",
        [](frmCAD& w, const QString&, int) { w.mnuDrawingStatistics_Click(); });
    add("mnuHelpQuikStart", [](frmCAD& w, const QString&, int) { w.mnuHelpQuikStart_Click(); });
    add("mnuHelpUserGuide", [](frmCAD& w, const QString&, int) { w.mnuHelpUserGuide_Click(); });
    // The task windows of the main frame; the tools among them open as child windows.
    // The Task Manager is the frame's new-design wizard, one at a time.
    for (const char* item : {"mnuFileTask", "mnuToolsTaskManager"})
        add(item, [](frmCAD& w, const QString& name, int) {
            frmMain* frame = MainFrame();
            // Both a missing main frame and a task manager that does not open end in the same
            // notice to the user.
            if (!frame || !frame->OpenTaskManager(false)) w.NotAvailable(w.Item(name));
        });
    add("mnuToolsCueEditor", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmCueEditor"), w.Item(name), true);
    });
    add("mnuToolsCloudServices", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmCloudServices"), w.Item(name), true);
    });
    // The web account's login window, and the online shop's equipment search.
    add("mnuToolsCloudLogin", [](frmCAD& w, const QString&, int) { RunWebLogin(&w); });
    add("mnuToolsFindGear", [](frmCAD& w, const QString& name, int) {
        // The shop answers only a logged-in account: without its secret (a first use, or no
        // keyring to keep it) the login window asks first.
        if (WebService().WebPassword.empty() && !RunWebLogin(&w)) return;
        w.ShowTaskWindow(QStringLiteral("frmVivirozavARiduSearch"), w.Item(name), true);
    });
    add("mnuToolsProjectPage", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmProjectPage"), w.Item(name), true);
    });
    add("mnuToolsCalcPhotometrics", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmCalcPhotometrics"), w.Item(name), true);
    });
    add("mnuToolsFilmCalcs", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmTVFilmCalcs"), w.Item(name), true);
    });
    add("mnuToolsCalcElectrics", [](frmCAD& w, const QString& name, int) {
        w.ShowTaskWindow(QStringLiteral("frmCalcElectrics"), w.Item(name), true);
    });
}

// --- display switches ------------------------------------------------------------

void frmCAD::mnuViewToolbar_Click() {
    // The state goes both into the preference and into ToolbarVisible, and both must be set before
    // the menus are brought into line.
    const int16_t on = Checked(Item("mnuViewToolbar"));
    DisplayPreferences(1).ShowToolbar = on;
    ToolbarVisible = on;
    SyncToolbarViewMenu(this);
}

void frmCAD::mnuViewToolbarCaption_Click() {
    const int16_t on = Checked(Item("mnuViewToolbarCaption"));
    DisplayPreferences(1).ToolBarCaptions = on;
    // The preference above is stored even when there is no main frame to show it on.
    if (frmMain* frame = MainFrame()) {
        frame->SetToolBarCaptions(on);
        frame->ShowToolbarCaptions(on);
        frame->SyncToolbarViewMenu(this);
    }
}

void frmCAD::mnuViewOrigin_Click() {
    const int16_t on = Checked(Item("mnuViewOrigin"));
    DisplayPreferences(1).ViewOrigin = on;
    DrawingWindow().OriginChecked = on != 0;
    // The marker alone is painted, or painted out in the background colour.
    Surface& plan = PlotPicture->surface();
    plan.SetForeColor(on ? SheetOutlineColor : plan.BackColor());
    DrawOrigin(plan);
    PlotPicture->update();
}

// Sets title, stored mode and check marks without redrawing, so SyncViewModeMenus can use it as
// well. CurrentDrawing decides which mode is written: VIEWCOLORBY for a drawing, SymbolViewColorBy
// for the symbol workspace. An index other than 0 or 1 changes nothing.
void frmCAD::SetupMnuViewByColor(int index) {
    if (index != 0 && index != 1) return;
    QMenu* menu = Menu("mnuViewBy");
    if (index == 0) {
        if (CurrentDrawing != 0) {
            menu->setTitle(QStringLiteral("View By Layer Color"));
            VIEWCOLORBY = 0;
        } else {
            menu->setTitle(QStringLiteral("View By Accessory Color"));
            SymbolViewColorBy = 0;
        }
    } else {
        menu->setTitle(QStringLiteral("View By Object Color"));
        if (CurrentDrawing != 0)
            VIEWCOLORBY = 1;
        else
            SymbolViewColorBy = 1;
    }
    Item("mnuViewByColor", 0)->setChecked(index == 0);
    Item("mnuViewByColor", 1)->setChecked(index == 1);
}

void frmCAD::mnuViewByColor_Click(int index) {
    SetupMnuViewByColor(index);
    RedrawViews();
}

void frmCAD::mnuViewSimplifiedSymbols_Click() {
    // Flips the stored preference instead of reading a check mark. The caption names what the next
    // click will do: once the value is -1 and simplified symbols are in use, it offers the
    // detailed ones.
    int16_t& simplified = DisplayPreferences(1).ShowSimplifiedSymbols;
    simplified = simplified != 0 ? int16_t{0} : int16_t{-1};
    Item("mnuViewSimplifiedSymbols")
        ->setText(simplified != 0 ? QStringLiteral("Use Detailed Symbols")
                                  : QStringLiteral("Use Simplified Symbols"));
    // With display view 0 off only the setting and the caption change, and no redraw is started
    // here.
    if (Item("mnuViewDisplayView", 0)->isChecked()) RedrawViews(true);
}

// Focus and hang mode exclude each other: switching one on clears the other's check mark and
// variable together. Switching one off leaves the other alone, so both can be off. The pictorial
// view is independent of them.
void frmCAD::ViewMode_Click(const QString& name) {
    const int16_t on = Checked(Item(name));
    if (name == "mnuViewInstrumentPictorial") PictorialView = on;
    if (name == "mnuViewFocusMode") {
        FocusMode = on;
        if (on) {
            Item("mnuViewHangMode")->setChecked(false);
            HangMode = 0;
        }
    }
    if (name == "mnuViewHangMode") {
        HangMode = on;
        if (on) {
            Item("mnuViewFocusMode")->setChecked(false);
            FocusMode = 0;
        }
    }
    if (Item("mnuViewDisplayView", 0)->isChecked()) RedrawViews(true);
}

// The marks follow the variables here, so call it after the variables have been changed by
// something other than a click.
void frmCAD::SyncViewModeMenus() {
    // On is -1 only.
    Item("mnuViewInstrumentPictorial")->setChecked(PictorialView == -1);
    Item("mnuViewFocusMode")->setChecked(FocusMode == -1);
    Item("mnuViewHangMode")->setChecked(HangMode == -1);
    Item("mnuViewSimplifiedSymbols")
        ->setText(DisplayPreferences(1).ShowSimplifiedSymbols != 0
                      ? QStringLiteral("Use Detailed Symbols")
                      : QStringLiteral("Use Simplified Symbols"));
    // Any value of VIEWCOLORBY but 0 counts as 1, whereas SymbolViewColorBy must be exactly 1.
    // SetupMnuViewByColor writes the result back, so a VIEWCOLORBY of -1 becomes 1.
    SetupMnuViewByColor(CurrentDrawing != 0 ? (VIEWCOLORBY != 0 ? 1 : 0)
                                            : (SymbolViewColorBy == 1 ? 1 : 0));
    Item("mnuViewBO")->setChecked(BlackOutPending());
    RebuildSavedViewsMenu();
}

// --- the pan and zoom-centre tools -------------------------------------------------

void frmCAD::mnuViewPan_Click() {
    // The present prompt is handed to the tool before the next line overwrites it; in the other
    // order the pan text itself would be handed over.
    StartViewTool(kViewToolPan, PanelText("Prompt").toStdString());
    SetPanelText("Prompt", Resource(4354));
}

// Takes levels 0 to 25 on a drawing only; in the symbol workspace, where CurrentDrawing is 0, it
// does nothing.
void frmCAD::mnuViewZoomLevel_Click(int index) {
    if (CurrentDrawing < 1 || index < 0 || index > 25) return;
    BusyPointer busy;
    DrawingSheet& sheet = CurrentSheet();
    sheet.ZoomLevel = static_cast<int16_t>(index);
    // The scale is worked out from the level just stored, so the two values on the sheet stay in
    // step.
    sheet.ZoomScale = GetZoomScale(sheet.ZoomLevel);
    if (sheet.ZoomScale <= 0.5F) {
        // Up to 100%: fit again at once around the present centre.
        const QString prompt = PanelText("Prompt");
        SetPanelText("Prompt", Resource(4610));
        const Surface& plan = PlotPicture->surface();
        // Left edge plus half the width, and the same for the height: a plan starting at 10 and 40
        // wide is centred on 30.
        CenterPlan(plan.ScaleLeft() + plan.ScaleWidth() / 2,
                   plan.ScaleTop() + plan.ScaleHeight() / 2);
        // This branch leaves no tool waiting for a click, so the earlier prompt returns at once.
        SetPanelText("Prompt", prompt);
    } else {
        // Above 100%: the next click on the plan gives the centre.
        StartViewTool(kViewToolZoomCentre, PanelText("Prompt").toStdString());
        SetPanelText("Prompt", Resource(4353));
    }
    ShowZoomLevel(sheet.ZoomLevel);
    PlotPicture->setCursor(Qt::CrossCursor);
    if (PlotPicture->isVisible()) PlotPicture->setFocus();
}

// --- saved views -------------------------------------------------------------------

void frmCAD::mnuViewSavedViewsList_Click(int index) {
    if (index == 0) {
        // Emptied first, so a name left from an earlier save cannot pass for a new one when the
        // dialog is cancelled.
        viewInput.clear();
        frmSaveView dialog(viewInput, this);
        dialog.exec();
        if (vb::Trim(viewInput).empty()) return;
        const int16_t k = AddSavedView(viewInput);
        if (k < 0) return;
        // Where the returned slot already has a menu item, only its caption needs to change; a
        // slot without one has the whole list built again.
        if (QAction* item = Item("mnuViewSavedViewsList", k)) {
            item->setText(QString::fromStdString(viewInput));
            return;
        }
        RebuildSavedViewsMenu();
        return;
    }
    // Comes first because the tab, the labels and the centre below are read from the drawing this
    // view makes current.
    if (!SelectSavedView(static_cast<int16_t>(index))) return;
    // The stored view's switches back on the menus, its drawing's tab and labels.
    SyncViewMenuChecks();
    // Signals are held back so that moving the tab does not run handlers connected to it. Tabs
    // count from 0 and drawings from 1: drawing 3 is tab 2.
    DrawingTabStrip->blockSignals(true);
    DrawingTabStrip->setCurrentIndex(CurrentDrawing - 1);
    DrawingTabStrip->blockSignals(false);
    const DrawingSheet& sheet = CurrentSheet();
    GridSpacingLabel->setText(QString::fromStdString(
        MeasureSystem == 1 ? FormatFeetInches(sheet.GridSpacing)
                           : GridSpacingMetricCaption(sheet.GridSpacing, UnitsPerFoot)));
    ShowZoomLevel(sheet.ZoomLevel);
    ShowDrawingWattage();
    CenterPlan(sheet.ZoomCenterX, sheet.ZoomCenterY);
}

// Removes the items from index 2 up to the first missing one, then adds one for each stored view.
// The indexes must run without gaps, since the first loop stops at a gap and would leave later
// items behind.
void frmCAD::RebuildSavedViewsMenu() {
    QMenu* menu = Menu("mnuViewSavedViews");
    for (int i = 2;; ++i) {
        QAction* item = Item("mnuViewSavedViewsList", i);
        if (!item) break;
        menu->removeAction(item);
        // The key has the form mnuViewSavedViewsList(2) and must be spelled the same here and
        // where the items are added, or items_ would keep pointers to deleted actions.
        items_.erase("mnuViewSavedViewsList(" + QString::number(i) + ")");
        // Gone from the menu array now, though deleted only once its click is over.
        item->setObjectName(QString());
        // Taken from its parent, the action has no owner until deleteLater() destroys it from the
        // event loop.
        item->setParent(nullptr);
        item->deleteLater();
    }
    for (int32_t i = 2; i <= SavedViewValues().SavedViews.UBound(); ++i) {
        auto* item =
            new QAction(QString::fromStdString(SavedViewValues().SavedViews(i).Name), menu);
        // The object name and the index property together mark the action as an element of the
        // menu array, the same pair that forms its key in items_.
        item->setObjectName(QStringLiteral("mnuViewSavedViewsList"));
        item->setProperty("index", i);
        menu->addAction(item);
        items_["mnuViewSavedViewsList(" + QString::number(i) + ")"] = item;
        // The index is captured by value, as the loop variable is gone by the time the item is
        // clicked.
        connect(item, &QAction::triggered, this,
                [this, i] { RunMenuItem(QStringLiteral("mnuViewSavedViewsList"), i); });
    }
}

// --- black-out and all instruments on -------------------------------------------------

void frmCAD::mnuViewAllOn_Click() {
    AllInstrumentsOn();
    // Read as -1 or 0, the form in which RedrawPlot takes them; it is skipped when both views are
    // off.
    const int16_t section = Checked(Item("mnuViewDisplayView", 1));
    const int16_t front = Checked(Item("mnuViewDisplayView", 2));
    if (section || front) RedrawPlot(0, section, front, 0);
    // With all instruments on no black-out is in force, so its mark has to go too.
    Item("mnuViewBO")->setChecked(false);
    RepaintViews();
}

// Clicking an unchecked item makes it read as checked here, so wasBlackedOut is false, BlackOut()
// runs and the mark stays on. The next click finds it unchecked and restores.
void frmCAD::mnuViewBO_Click() {
    QAction* item = Item("mnuViewBO");
    // The item has already toggled itself when clicked: the state before is the opposite.
    const bool wasBlackedOut = !item->isChecked();
    if (wasBlackedOut)
        RestoreBlackOut();
    else
        BlackOut();
    item->setChecked(!wasBlackedOut);
    RedrawViews();
}
