// The drawing window's View menu: display switches, view modes, the pan and
// zoom-centre tools, saved views, and black-out with all instruments on.
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "cad/engine/blackout.h"
#include "cad/engine/planview.h"
#include "cad/engine/savedviews.h"
#include "model/viewmodes.h"
#include "cad/tools/viewtools.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/lengthtext.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_views.h"
#include "model/zoomlevels.h"
#include "ui/qt/picturebox.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "render/sheetdecor.h"
#include "ui/shell/frmMain.h"
#include "ui/storage/frmSaveView.h"

#include "ui/cad/frmCAD.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

namespace {

int16_t Checked(const QAction* a) {
    return a && a->isChecked() ? int16_t{-1} : int16_t{0};
}

DrawingSheet& CurrentSheet() {
    return DrawingSheets(CurrentDrawing < 1 ? 1 : CurrentDrawing);
}

QString Resource(int32_t id) {
    return QString::fromStdString(GetResourceText(id));
}

}  // namespace

bool frmCAD::RunViewMenuItem(const QString& name, int index) {
    if (name == "mnuViewToolbar") return mnuViewToolbar_Click(), true;
    if (name == "mnuViewToolbarCaption") return mnuViewToolbarCaption_Click(), true;
    if (name == "mnuViewPan") return mnuViewPan_Click(), true;
    if (name == "mnuViewOrigin") return mnuViewOrigin_Click(), true;
    if (name == "mnuViewByColor") return mnuViewByColor_Click(index), true;
    if (name == "mnuViewSimplifiedSymbols") return mnuViewSimplifiedSymbols_Click(), true;
    if (name == "mnuViewInstrumentPictorial" || name == "mnuViewFocusMode" ||
        name == "mnuViewHangMode")
        return ViewMode_Click(name), true;
    if (name == "mnuViewSavedViewsList") return mnuViewSavedViewsList_Click(index), true;
    if (name == "mnuViewAllOn") return mnuViewAllOn_Click(), true;
    if (name == "mnuViewBO") return mnuViewBO_Click(), true;
    if (name == "mnuStyleFont") return mnuStyleFont_Click(), true;
    if (name == "mnuStyleLayers") return mnuStyleLayers_Click(index), true;
    if (name == "mnuStyleLayersSymbol") return mnuStyleLayersSymbol_Click(index), true;
    if (name == "mnuStyleRulers") return mnuStyleRulers_Click(index), true;
    if (name == "mnuWindowTopMost") return mnuWindowTopMost_Click(), true;
    if (name == "mnuDebug") return mnuDebug_Click(index), true;
    if (name == "mnuDrawingStatistics") return mnuDrawingStatistics_Click(), true;
    if (name == "mnuHelpQuikStart") return mnuHelpQuikStart_Click(), true;
    if (name == "mnuHelpUserGuide") return mnuHelpUserGuide_Click(), true;
    struct Task {
        const char* item;
        const char* window;
        bool child;
    };
    static const Task kTasks[] = {{"mnuFileTask", "frmFileWizard", false},
                                  {"mnuToolsTaskManager", "frmFileWizard", false},
                                  {"mnuToolsCueEditor", "frmCueEditor", true},
                                  {"mnuToolsCloudServices", "frmCloudServices", true},
                                  {"mnuToolsCalcPhotometrics", "frmCalcPhotometrics", true},
                                  {"mnuToolsFilmCalcs", "frmTVFilmCalcs", true},
                                  {"mnuToolsCalcElectrics", "frmCalcElectrics", true}};
    for (const Task& task : kTasks)
        if (name == task.item) return ShowTaskWindow(task.window, Item(name), task.child), true;
    return false;
}

// --- display switches ------------------------------------------------------------

void frmCAD::mnuViewToolbar_Click() {
    const int16_t on = Checked(Item("mnuViewToolbar"));
    DisplayPreferences(1).ShowToolbar = on;
    ToolbarVisible = on;
    SyncToolbarViewMenu(this);
}

void frmCAD::mnuViewToolbarCaption_Click() {
    const int16_t on = Checked(Item("mnuViewToolbarCaption"));
    DisplayPreferences(1).ToolBarCaptions = on;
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
    int16_t& simplified = DisplayPreferences(1).ShowSimplifiedSymbols;
    simplified = simplified != 0 ? int16_t{0} : int16_t{-1};
    Item("mnuViewSimplifiedSymbols")
        ->setText(simplified != 0 ? QStringLiteral("Use Detailed Symbols")
                                  : QStringLiteral("Use Simplified Symbols"));
    if (Item("mnuViewDisplayView", 0)->isChecked()) RedrawViews(true);
}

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

void frmCAD::SyncViewModeMenus() {
    // On is -1 only.
    Item("mnuViewInstrumentPictorial")->setChecked(PictorialView == -1);
    Item("mnuViewFocusMode")->setChecked(FocusMode == -1);
    Item("mnuViewHangMode")->setChecked(HangMode == -1);
    Item("mnuViewSimplifiedSymbols")
        ->setText(DisplayPreferences(1).ShowSimplifiedSymbols != 0
                      ? QStringLiteral("Use Detailed Symbols")
                      : QStringLiteral("Use Simplified Symbols"));
    SetupMnuViewByColor(CurrentDrawing != 0 ? (VIEWCOLORBY != 0 ? 1 : 0)
                                            : (SymbolViewColorBy == 1 ? 1 : 0));
    Item("mnuViewBO")->setChecked(BlackOutPending());
    RebuildSavedViewsMenu();
}

// --- the pan and zoom-centre tools -------------------------------------------------

void frmCAD::mnuViewPan_Click() {
    StartViewTool(kViewToolPan, PanelText("Prompt").toStdString());
    SetPanelText("Prompt", Resource(4354));
}

void frmCAD::mnuViewZoomLevel_Click(int index) {
    if (CurrentDrawing < 1 || index < 0 || index > 25) return;
    BusyPointer busy;
    DrawingSheet& sheet = CurrentSheet();
    sheet.ZoomLevel = static_cast<int16_t>(index);
    sheet.ZoomScale = GetZoomScale(sheet.ZoomLevel);
    if (sheet.ZoomScale <= 0.5F) {
        // Up to 100%: fit again at once around the present centre.
        const QString prompt = PanelText("Prompt");
        SetPanelText("Prompt", Resource(4610));
        const Surface& plan = PlotPicture->surface();
        CenterPlan(plan.ScaleLeft() + plan.ScaleWidth() / 2,
                   plan.ScaleTop() + plan.ScaleHeight() / 2);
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
        viewInput.clear();
        frmSaveView dialog(viewInput, this);
        dialog.exec();
        if (vb::Trim(viewInput).empty()) return;
        const int16_t k = AddSavedView(viewInput);
        if (k < 0) return;
        if (QAction* item = Item("mnuViewSavedViewsList", k)) {
            item->setText(QString::fromStdString(viewInput));
            return;
        }
        RebuildSavedViewsMenu();
        return;
    }
    if (!SelectSavedView(static_cast<int16_t>(index))) return;
    // The stored view's switches back on the menus, its drawing's tab and labels.
    SyncViewMenuChecks();
    DrawingTabStrip->blockSignals(true);
    DrawingTabStrip->setCurrentIndex(CurrentDrawing - 1);
    DrawingTabStrip->blockSignals(false);
    const DrawingSheet& sheet = CurrentSheet();
    GridSpacingLabel->setText(QString::fromStdString(
        MeasureSystem == 1 ? FormatFeetInches(sheet.GridSpacing)
                           : GridSpacingMetricCaption(sheet.GridSpacing, UnitsPerFoot)));
    ShowZoomLevel(sheet.ZoomLevel);
    CenterPlan(sheet.ZoomCenterX, sheet.ZoomCenterY);
}

void frmCAD::RebuildSavedViewsMenu() {
    QMenu* menu = Menu("mnuViewSavedViews");
    for (int i = 2;; ++i) {
        QAction* item = Item("mnuViewSavedViewsList", i);
        if (!item) break;
        menu->removeAction(item);
        items_.erase("mnuViewSavedViewsList(" + QString::number(i) + ")");
        // Gone from the menu array now, though deleted only once its click is over.
        item->setObjectName(QString());
        item->setParent(nullptr);
        item->deleteLater();
    }
    for (int32_t i = 2; i <= SavedViews.UBound(); ++i) {
        auto* item = new QAction(QString::fromStdString(SavedViews(i).Name), menu);
        item->setObjectName(QStringLiteral("mnuViewSavedViewsList"));
        item->setProperty("index", i);
        menu->addAction(item);
        items_["mnuViewSavedViewsList(" + QString::number(i) + ")"] = item;
        connect(item, &QAction::triggered, this,
                [this, i] { RunMenuItem(QStringLiteral("mnuViewSavedViewsList"), i); });
    }
}

// --- black-out and all instruments on -------------------------------------------------

void frmCAD::mnuViewAllOn_Click() {
    AllInstrumentsOn();
    const int16_t section = Checked(Item("mnuViewDisplayView", 1));
    const int16_t front = Checked(Item("mnuViewDisplayView", 2));
    if (section || front) RedrawPlot(0, section, front, 0);
    Item("mnuViewBO")->setChecked(false);
    RepaintViews();
}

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
