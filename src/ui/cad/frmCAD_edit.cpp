// The drawing window's Edit menu: the numbering, assignment, group and
// origin tools it starts, and its whole-design actions.
#include <utility>

#include "base/vbstrings.h"
#include "cad/engine/attribute_resets.h"
#include "cad/engine/bulk_delete.h"
#include "model/editingstate.h"
#include "cad/menus/editmenu.h"
#include "cad/transforms/group_explode.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"

#include "ui/cad/frmCAD.h"

#include <QAction>
#include <QPointer>

namespace {

int16_t CheckedFlag(const QAction* item) {
    return item && item->isChecked() ? int16_t{-1} : int16_t{0};
}

// The Edit menu items that change the design: refused in viewer mode.
bool ChangesTheDesign(const QString& name) {
    return name != "mnuEditCancel" && name != "mnuEditPatch";
}

}  // namespace

void frmCAD::ShowPrompt(const std::string& prompt) {
    SetPanelText("Prompt", QString::fromStdString(prompt));
}

void frmCAD::mnuEditExplodeGroupAll_Click() {
    if (DesignEditRefused()) return;
    if (!ConfirmExplodeAllGroups()) return;
    ExplodeGroups(0);
    if (Item("mnuViewDisplayView", 0)->isChecked()) {
        RedrawPlot(-1, 0, 0, 0);
        RepaintViews();
    }
}

void frmCAD::mnuEditPatch_Click() {
    NotAvailable(Item("mnuEditPatch"));
}

bool frmCAD::RunEditMenuItem(const QString& name, int /*index*/) {
    if (!name.startsWith("mnuEdit")) return false;
    if (name == "mnuEditPatch") {
        mnuEditPatch_Click();
        return true;
    }
    if (name == "mnuEditCancel") {
        mnuEditCancel_Click();
        return true;
    }
    static const std::pair<const char*, int16_t> kNumbering[] = {
        {"mnuEditAssignChannel", kToolAssignChannel},
        {"mnuEditAssignDimmer", kToolAssignDimmer},
        {"mnuEditAssignCircuit", kToolAssignCircuit},
        {"mnuEditManRenumInst", kToolRenumber},
    };
    bool numbering = false;
    for (const auto& [item, tool] : kNumbering) numbering = numbering || name == item;
    const bool known = numbering || name == "mnuEditAssignGel" || name == "mnuEditChangeGel" ||
                       name == "mnuEditAddPipeToGroup" || name == "mnuEditDelPipeGroup" ||
                       name == "mnuEditExplodeGroup" || name == "mnuEditExplodeGroupAll" ||
                       name == "mnuEditDelCurrentLayer" || name == "mnuEditDelCurrentDrawing" ||
                       name == "mnuEditSheetOrigin" || name == "mnuEditRulerOrigin" ||
                       name == "mnuEditAutoRenumInst" || name == "mnuEditResetAttributes" ||
                       name == "mnuEditResetFocusPoints";
    if (!known) return false;
    if (ChangesTheDesign(name) && DesignEditRefused()) return true;

    for (const auto& [item, tool] : kNumbering)
        if (name == item) {
            const std::string prompt = StartNumberingTool(tool);
            if (!prompt.empty()) ShowPrompt(prompt);
            return true;
        }
    if (name == "mnuEditAssignGel") {
        const std::string prompt = StartAssignGel();
        if (!prompt.empty()) ShowPrompt(prompt);
        // The gel window that chooses what is assigned is not built yet.
        NotAvailable(Item(name));
        return true;
    }
    if (name == "mnuEditChangeGel") {
        SavedEditTool = EditTool;
        EditTool = 18;
        NotAvailable(Item(name));  // the change window is not built yet
        EditTool = SavedEditTool;
        return true;
    }
    if (name == "mnuEditAddPipeToGroup") ShowPrompt(StartAddPositionToGroup());
    if (name == "mnuEditDelPipeGroup") ShowPrompt(StartDeletePositionFromGroup());
    if (name == "mnuEditExplodeGroup") ShowPrompt(StartExplodeSelectedGroup());
    if (name == "mnuEditExplodeGroupAll") mnuEditExplodeGroupAll_Click();
    if (name == "mnuEditRulerOrigin" || name == "mnuEditSheetOrigin") {
        const std::string shown = PanelText("Prompt").toStdString();
        const std::string prompt = name == "mnuEditRulerOrigin" ? StartOriginPick(shown)
                                                                : StartSheetOriginPick(shown);
        if (!prompt.empty()) ShowPrompt(prompt);
    }
    if (name == "mnuEditDelCurrentDrawing" && ConfirmDeleteDrawingItems()) {
        DeleteCurrentDrawingItems();
        RepaintViews();
    }
    if (name == "mnuEditDelCurrentLayer" && ConfirmDeleteLayerItems()) {
        DeleteCurrentLayerItems();
        RepaintViews();
    }
    if (name == "mnuEditAutoRenumInst") {
        {
            BusyPointer busy;
            AutoRenumberInstruments();
            RedrawPlot(-1, 0, 0, 0);
        }
        RepaintViews();
    }
    if (name == "mnuEditResetAttributes" && ConfirmResetAttributeLocations()) {
        ResetInstrumentAttributes(0);
        RedrawPlot(CheckedFlag(Item("mnuViewDisplayView", 0)), 0, 0, 0);
        RepaintViews();
    }
    if (name == "mnuEditResetFocusPoints" && ConfirmResetFocusPoints()) {
        ResetAllFocusPoints();
        RedrawPlot(CheckedFlag(Item("mnuViewDisplayView", 0)),
                   CheckedFlag(Item("mnuViewDisplayView", 1)),
                   CheckedFlag(Item("mnuViewDisplayView", 2)), 0);
        RepaintViews();
    }
    return true;
}
