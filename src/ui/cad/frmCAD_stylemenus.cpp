// The drawing window's Styles, Window, Tasks and Help menus, Drawing Info and
// the design statistics.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextBrowser>
#include <QToolBar>
#include <map>

#include "attributes/propertygrid.h"
#include "cad/engine/drawinginfo.h"
#include "cad/menus/stylemenu.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/userfolders.h"
#include "online/webpages.h"
#include "platform/ui/userinterface.h"
#include "shell/startup.h"
#include "ui/cad/frmCAD.h"
#include "ui/cad/windowontop.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/menuarrays.h"

// --- Styles ----------------------------------------------------------------------

bool frmCAD::mnuStyleFont_Click() {
    const bool chosen = ChooseTextStyle();
    FillPropertyGrid();  // the panel shows the text style now in use
    return chosen;
}

void frmCAD::mnuStyleLayers_Click(int index) {
    if (!Item("mnuStyleLayers", index)) return;
    CurrentLayer = static_cast<int16_t>(index);
    // Some 250 layers: the loaded items are found in one search.
    const std::map<int, QAction*> loaded =
        MenuArrayElements(*this, QStringLiteral("mnuStyleLayers"));
    for (int i = 0;; ++i) {
        QAction* item = Item("mnuStyleLayers", i, loaded);
        if (!item) break;
        item->setChecked(i == index);
    }
    FillPropertyGrid();
}

void frmCAD::mnuStyleLayersSymbol_Click(int index) {
    if (!Item("mnuStyleLayersSymbol", index)) return;
    CurrentSymbolLayer = static_cast<int16_t>(index);
    // The symbol-layer menu marks no choice: the item keeps the check mark it had.
    if (QAction* item = Item("mnuStyleLayersSymbol", index); item->isCheckable())
        item->setChecked(!item->isChecked());
    FillPropertyGrid();
}

void frmCAD::mnuStyleRulers_Click(int index) {
    if (index < 0 || index > 2) return;
    DefaultRulerStyle = static_cast<int16_t>(index);
    for (int i = 0; i < 3; ++i) Item("mnuStyleRulers", i)->setChecked(i == index);
    FillPropertyGrid();
}

// --- Window ----------------------------------------------------------------------

void frmCAD::mnuWindowTopMost_Click() {
    const bool on = Item("mnuWindowTopMost")->isChecked();
    SetWindowOnTop(MainFrame(), on ? -1 : -2);
}

// --- Drawing Info and statistics ----------------------------------------------------

void frmCAD::mnuDebug_Click(int index) {
    // From 9 on the commands change the libraries: never in a design opened for viewing.
    if (index >= 9 && ViewerMode != 0) return;
    if (index >= 11 && index <= 13) {
        const InventoryKind kinds[] = {InventoryKind::Fixtures, InventoryKind::Gels,
                                       InventoryKind::Gobos};
        bool changed = false;
        if (!CleanInventory(kinds[index - 11], &changed)) return;
        if (changed) DesignModified = -1;
        // A type gone leaves no menu item, no tree node and no panel row behind.
        RefreshInstrumentInventory();
        return;
    }
    if (!RunDrawingInfo(static_cast<int16_t>(index))) NotAvailable(Item("mnuDebug", index));
}

void frmCAD::mnuDrawingStatistics_Click() {
    ShowDrawingStatistics(0);
}

// --- Tasks and Help --------------------------------------------------------------------

void frmCAD::ShowTaskWindow(const QString& name, QAction* item, bool child) {
    frmMain* frame = MainFrame();
    const bool shown = frame && (child ? frame->ShowChildWindow(name, false) != nullptr
                                       : frame->ShowOwnedWindow(name, false, false));
    if (!shown && !(frame && frame->WindowRefused(name))) NotAvailable(item);
}

void frmCAD::mnuHelpUserGuide_Click() {
    OpenStartHereGuide();
}

void frmCAD::mnuHelpQuikStart_Click() {
    frmMain* frame = MainFrame();
    if (!frame) return NotAvailable(Item("mnuHelpQuikStart"));
    const bool show = frame->Toolbar2->isHidden();
    frame->SetQuickLinksVisible(show);
    if (show && ViewerMode == -1) frame->ShowStartPage(QStringLiteral("StartHereViewer.htm"));
    Item("mnuHelpQuikStart")->setChecked(show);
    frame->mnuHelpQuikStart->setChecked(show);
}
