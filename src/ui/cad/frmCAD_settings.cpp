// The drawing window's settings commands: drawing settings, page set-up,
// preferences, title block, layers, instrument attributes and the system
// settings, each opening its window and refreshing what it changed.
#include <QAction>
#include <QLabel>
#include <QTimer>

#include "attributes/propertygrid.h"
#include "cad/engine/planview.h"
#include "cad/placing/attributewindows.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "settings/attributedisplay.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/picturebox.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/frmDrawingSettings.h"
#include "ui/settings/frmLayerDisplay.h"
#include "ui/settings/frmPageSettings.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/settings/frmTitleBlockSettings.h"

// The interval is one minute. Starting a timer that already runs begins its minute anew, so each
// settings change that comes through here also puts off the next tick.
void frmCAD::ArmAutoSaveTimer() {
    if (AutoSave != 0)
        AutoSaveTimer->start(60000);
    else
        AutoSaveTimer->stop();
}

// The registered set is read first and written back with one hook replaced, so hooks set by others
// survive.
void frmCAD::RegisterSettingsHooks() {
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.mnuTitleBlock_Click = [this] { mnuTitleBlock_Click(); };
    SetAttributeWindowHooks(std::move(hooks));
}

// The callback may hold this window's pointer because exec blocks: the settings window is a local
// and is gone before this method returns.
void frmCAD::mnuTitleBlock_Click() {
    frmTitleBlockSettings window(this);
    window.RedrawViews = [this] {
        RedrawViews();
        ArmAutoSaveTimer();
    };
    window.exec();
}

void frmCAD::mnuSettingsDrawNames_Click() {
    frmDrawingSettings window(this);
    // Runs when the settings window stores its values. The world extent is computed first, so that
    // the drawing that follows works with the new one.
    window.AfterStore = [this](bool pageChanged) {
        ComputeWorldExtent(CurrentDrawing);
        FillPropertyGrid();
        GridSpacingLabel->setText(QString::fromStdString(GridSpacingFeetCaption(
            DrawingSheets(CurrentDrawing).GridSpacing, UnitsPerFoot, MeasureSystem)));
        // After a page change the plan is centred again on the middle of what it showed: a left
        // edge of 10 and a width of 40 give 30. The scroll bars are then set to match.
        if (pageChanged) {
            Surface& plan = PlotPicture->surface();
            CenterPlan(plan.ScaleLeft() + plan.ScaleWidth() / 2,
                       plan.ScaleTop() + plan.ScaleHeight() / 2);
            ShowPanScrollBars();
        } else {
            RedrawViews();
        }
        ArmAutoSaveTimer();
    };
    window.exec();
    // These follow however the window was closed, even if nothing was stored.
    LoadLayerMenus();
    RebuildDrawingTabs();
    FillPropertyGrid();
}

void frmCAD::mnuSettingsPage_Click() {
    frmPageSettings window(this);
    window.AfterStore = [this] {
        FillPropertyGrid();
        // The extent has to be computed before the redraw, which would otherwise use that of the
        // old page.
        ComputeWorldExtent(CurrentDrawing);
        RedrawViews();
        ArmAutoSaveTimer();
    };
    window.exec();
    FillPropertyGrid();
}

// Opens the same window as the preferences command, but on its first tab. Storing from here does
// not touch the autosave timer, and the layer menus and drawing tabs are not rebuilt.
void frmCAD::mnuProjectTexts_Click() {
    frmProjectProp window(this);
    window.SelectTab(0);
    window.AfterStore = [this] {
        FillPropertyGrid();
        RedrawViews();
    };
    window.exec();
    FillPropertyGrid();
}

void frmCAD::mnuSettingsPreferences_Click() {
    frmProjectProp window(this);
    window.SelectTab(1);
    window.AfterStore = [this] {
        FillPropertyGrid();
        RedrawViews();
        ArmAutoSaveTimer();
    };
    window.exec();
    // The preferences can reach layer names and drawing tabs, so both are rebuilt once the window
    // has closed.
    LoadLayerMenus();
    RebuildDrawingTabs();
    FillPropertyGrid();
}

// This window gets no store callback, so the menus, the panel and the views are refreshed once,
// after it closes.
void frmCAD::mnuViewLayers_Click() {
    frmLayerDisplay window(this);
    window.exec();
    LoadLayerMenus();
    FillPropertyGrid();
    RedrawViews();
}

void frmCAD::mnuViewInstAttribute_Click() {
    // One window at a time: the command brings an open one to the front.
    if (auto* open = findChild<DisplaySettings*>(QStringLiteral("DisplaySettings"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new DisplaySettings(this);
    // Closing deletes the window, so the search above finds nothing the next time and a new one is
    // made. Merely hidden, it would still be found.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    // The window is modeless, so this runs after the command has returned; as a child of this
    // window it can't outlive the pointer held here. An attribute without a menu item is passed
    // over.
    window->CheckMenuItem = [this](int index, bool on) {
        if (QAction* item = Item(QString::fromLatin1(AttributeMenuItemName(index))))
            item->setChecked(on);
    };
    window->RedrawViews = [this] { RedrawViews(); };
    window->show();
}

void frmCAD::mnuPropertiesSystem_Click() {
    const int16_t before = LanguageOffset;
    const int16_t changedBefore = DesignModified;
    // The flag is cleared to learn whether the system settings window sets it. If it was -1 and
    // the window leaves it at 0, the -1 is put back and unsaved work still counts as changed; if
    // the window sets -1, that stays.
    DesignModified = 0;
    {
        // The braces destroy the window before its effect on the flag is read.
        frmSystemProp window(this);
        window.exec();
    }
    const bool changed = DesignModified == -1;
    if (!changed) DesignModified = changedBefore;
    if (LanguageOffset != before) MsgBox(GetResourceText(1123), vbOKOnly);
    if (changed && Item("mnuViewDisplayView", 0)->isChecked()) RedrawViews(true);
}

// Handlers get the window as an argument and capture nothing, so the table is not tied to one
// window. The title block entry ignores that argument and goes through ShowTitleBlockSettings.
void frmCAD::AddSettingsCommands(MenuCommandTable& table) {
    const auto add = [&table](const char* name, MenuCommand command) {
        AddMenuCommand(table, name, command);
    };
    add("mnuSettingsDrawNames",
        [](frmCAD& w, const QString&, int) { w.mnuSettingsDrawNames_Click(); });
    add("mnuSettingsPage", [](frmCAD& w, const QString&, int) { w.mnuSettingsPage_Click(); });
    add("mnuSettingsPreferences",
        [](frmCAD& w, const QString&, int) { w.mnuSettingsPreferences_Click(); });
    add("mnuTitleBlock", [](frmCAD&, const QString&, int) { ShowTitleBlockSettings(); });
    add("mnuViewLayers", [](frmCAD& w, const QString&, int) { w.mnuViewLayers_Click(); });
    add("mnuViewInstAttribute",
        [](frmCAD& w, const QString&, int) { w.mnuViewInstAttribute_Click(); });
    add("mnuPropertiesSystem",
        [](frmCAD& w, const QString&, int) { w.mnuPropertiesSystem_Click(); });
}
