// The drawing window's Edit menu: the numbering, assignment, group and
// origin tools it starts, and its whole-design actions.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <utility>

#include "base/vbstrings.h"
#include "cad/engine/attribute_resets.h"
#include "cad/engine/bulk_delete.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/inventorypresence.h"
#include "cad/menus/editmenu.h"
#include "cad/tools/tool_finish.h"
#include "cad/transforms/group_explode.h"
#include "dataedit/dataeditorhooks.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "ui/cad/frmCAD.h"
#include "ui/dataedit/frmDataEdit.h"

namespace {

// Gives the -1 or 0 flag that RedrawPlot takes for each view. A null item counts as unchecked, so
// a menu entry that is not found simply leaves its view out of the redraw.
int16_t CheckedFlag(const QAction* item) {
    return item && item->isChecked() ? int16_t{-1} : int16_t{0};
}

}  // namespace

void frmCAD::ShowPrompt(const std::string& prompt) {
    SetPanelText("Prompt", QString::fromStdString(prompt));
}

void frmCAD::mnuEditExplodeGroupAll_Click() {
    // The menu entry asks this before it calls here. Asking again keeps a direct call to the
    // method under the same rule.
    if (DesignEditRefused()) return;
    if (!ConfirmExplodeAllGroups()) return;
    ExplodeGroups(0);
    // The plan is redrawn only while it is the view shown. With another view checked, the groups
    // are still exploded but nothing is drawn here.
    if (Item("mnuViewDisplayView", 0)->isChecked()) {
        RedrawPlot(-1, 0, 0, 0);
        RepaintViews();
    }
}

void frmCAD::mnuEditPatch_Click() {
    OpenDataEditor();
}

void frmCAD::RegisterDataEditor() {
    // The opener is stored outside the window and can outlive it. A QPointer turns null when the
    // window is destroyed, so both lambdas test it before use, where a captured `this` would
    // dangle.
    QPointer<frmCAD> window(this);
    SetDataEditorOpener([window] {
        if (!window) return;
        // The editor picks fixture types from this window's instrument type menu.
        ShowDataEditor(window, [window]() -> int32_t {
            if (!window) return 0;
            // DataEditPickedType carries the menu's answer back, so it is cleared first: a menu
            // closed without a choice then reads as 0. With 12 kept, choosing type 7 leaves 7 in
            // place and returns 7, while choosing nothing puts 12 back and returns 0.
            const int32_t kept = EditingEngine().DataEditPickedType;
            EditingEngine().DataEditPickedType = 0;
            // The flag must be up before exec, which blocks until the menu closes, and down
            // straight after, so that later use of the same menu is not taken for a pick by the
            // editor.
            PickingForDataEditor = true;
            window->Menu("mnuInstruments")->exec(QCursor::pos());
            PickingForDataEditor = false;
            const int32_t picked = EditingEngine().DataEditPickedType;
            if (picked == 0) EditingEngine().DataEditPickedType = kept;
            return picked;
        });
        // The pointer is tested again because the window could be destroyed during the editor
        // call.
        if (!window) return;
        BusyPointer busy;
        // The tree is refilled only when it is in use: the instrument tool is active and the
        // properties bar exists and is checked.
        if (DrawTool == kDrawInstrument && window->Item("mnuViewPropertiesBar") &&
            window->Item("mnuViewPropertiesBar")->isChecked())
            window->FillInventoryTree(DrawTool);
        // The four arguments stand for plan, cross section, front view and 3D, in the order of the
        // mnuViewDisplayView items. The plan is redrawn whatever is shown, the 3D view only if
        // checked.
        RedrawPlot(-1, 0, 0, CheckedFlag(window->Item("mnuViewDisplayView", 3)));
        window->RepaintViews();
    });
    // The lambda captures nothing, because the frmCAD part of the object is already gone when
    // QObject emits destroyed.
    connect(this, &QObject::destroyed, [] { SetDataEditorOpener(nullptr); });
}

// Patch and Cancel go into the table directly and stay usable in viewer mode. An entry that
// changes the design belongs under `add` below, which puts the refusal in front of it.
void frmCAD::AddEditMenuCommands(MenuCommandTable& table) {
    AddMenuCommand(table, "mnuEditPatch",
                   [](frmCAD& w, const QString&, int) { w.mnuEditPatch_Click(); });
    AddMenuCommand(table, "mnuEditCancel",
                   [](frmCAD& w, const QString&, int) { w.mnuEditCancel_Click(); });
    // The others change the design: refused in viewer mode.
    const auto add = [&table](const char* name, MenuCommand command) {
        // The command is captured by value because the stored lambda outlives this call. The
        // refusal is tested at each click, not at registration, so a change of viewer mode takes
        // effect at once.
        AddMenuCommand(table, name, [command](frmCAD& w, const QString& item, int index) {
            if (DesignEditRefused()) return;
            command(w, item, index);
        });
    };
    const std::pair<const char*, int16_t> kNumbering[] = {
        {"mnuEditAssignChannel", kToolAssignChannel},
        {"mnuEditAssignDimmer", kToolAssignDimmer},
        {"mnuEditAssignCircuit", kToolAssignCircuit},
        {"mnuEditManRenumInst", kToolRenumber},
    };
    // The `tool = tool` capture makes a plain copy of the structured binding, which C++17 does not
    // let a lambda capture by name. Each entry therefore keeps its own tool number after the loop
    // ends.
    for (const auto& [item, tool] : kNumbering)
        add(item, [tool = tool](frmCAD& w, const QString&, int) {
            // An empty prompt means there is nothing to show, and the text in the status bar
            // stays.
            const std::string prompt = StartNumberingTool(tool);
            if (!prompt.empty()) w.ShowPrompt(prompt);
        });
    add("mnuEditAddPipeToGroup",
        [](frmCAD& w, const QString&, int) { w.ShowPrompt(StartAddPositionToGroup()); });
    add("mnuEditDelPipeGroup",
        [](frmCAD& w, const QString&, int) { w.ShowPrompt(StartDeletePositionFromGroup()); });
    add("mnuEditExplodeGroup",
        [](frmCAD& w, const QString&, int) { w.ShowPrompt(StartExplodeSelectedGroup()); });
    add("mnuEditExplodeGroupAll",
        [](frmCAD& w, const QString&, int) { w.mnuEditExplodeGroupAll_Click(); });
    add("mnuEditRulerOrigin", [](frmCAD& w, const QString&, int) {
        // The tool is handed the prompt now showing, so it must be read before ShowPrompt replaces
        // it.
        const std::string prompt = StartOriginPick(w.PanelText("Prompt").toStdString());
        if (!prompt.empty()) w.ShowPrompt(prompt);
    });
    add("mnuEditSheetOrigin", [](frmCAD& w, const QString&, int) {
        const std::string prompt = StartSheetOriginPick(w.PanelText("Prompt").toStdString());
        if (!prompt.empty()) w.ShowPrompt(prompt);
    });
    add("mnuEditDelCurrentDrawing", [](frmCAD& w, const QString&, int) {
        if (!ConfirmDeleteDrawingItems()) return;
        DeleteCurrentDrawingItems();
        w.RepaintViews();
    });
    add("mnuEditDelCurrentLayer", [](frmCAD& w, const QString&, int) {
        if (!ConfirmDeleteLayerItems()) return;
        DeleteCurrentLayerItems();
        w.RepaintViews();
    });
    add("mnuEditAutoRenumInst", [](frmCAD& w, const QString&, int) {
        {
            // The inner block ends the busy pointer before the views are repainted.
            BusyPointer busy;
            AutoRenumberInstruments();
            RedrawPlot(-1, 0, 0, 0);
        }
        w.RepaintViews();
    });
    add("mnuEditResetAttributes", [](frmCAD& w, const QString&, int) {
        if (!ConfirmResetAttributeLocations()) return;
        ResetInstrumentAttributes(0);
        // Here the plan is redrawn only if it is the view shown, unlike after renumbering, which
        // passes -1 regardless.
        RedrawPlot(CheckedFlag(w.Item("mnuViewDisplayView", 0)), 0, 0, 0);
        w.RepaintViews();
    });
    add("mnuEditResetFocusPoints", [](frmCAD& w, const QString&, int) {
        if (!ConfirmResetFocusPoints()) return;
        ResetAllFocusPoints();
        // Each of the three flat views follows its own menu check. With only the front view
        // checked the call is RedrawPlot(0, 0, -1, 0); the 3D view is never asked for here.
        RedrawPlot(CheckedFlag(w.Item("mnuViewDisplayView", 0)),
                   CheckedFlag(w.Item("mnuViewDisplayView", 1)),
                   CheckedFlag(w.Item("mnuViewDisplayView", 2)), 0);
        w.RepaintViews();
    });
}
