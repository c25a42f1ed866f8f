// The drawing window's Inventory commands whose windows are built: the fixture library editor
// and the component inventory.
#include <QApplication>
#include <QPointer>
#include <QTabBar>

#include "ui/cad/frmCAD.h"
#include "ui/libraries/frmComponentInventory.h"
#include "ui/libraries/frmInstEdit.h"

namespace {

// The editor over the drawing window; its changes of the fixture types reach the window's
// menus, its inventory tree and its side panel.
void OpenFixtureLibrary(frmCAD& window, const std::string& newFromSymbol) {
    QPointer<frmCAD> cad(&window);
    RunFixtureLibraryEditor(
        &window,
        [cad] {
            if (cad) cad->RefreshInstrumentInventory();
        },
        newFromSymbol);
    if (cad) cad->RefreshInstrumentInventory();
}

}  // namespace

void frmCAD::AddLibraryEditorCommands(MenuCommandTable& table) {
    AddMenuCommand(table, "mnuLibraryInstrument",
                   [](frmCAD& w, const QString&, int) { OpenFixtureLibrary(w, {}); });
    AddMenuCommand(table, "mnuLibraryComponents", [](frmCAD& w, const QString&, int) {
        frmComponentInventory window(&w);
        window.TabStrip1->setCurrentIndex(0);
        window.TabStrip1_Click(1);
        window.exec();
    });
}

void RegisterFixtureLibraryEditor() {
    // A symbol just built can start a new fixture type.
    frmCAD::NewFixtureFromSymbol = [](const std::string& symbolName) {
        frmCAD* cad = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!cad) cad = qobject_cast<frmCAD*>(w);
            if (!cad) cad = w->findChild<frmCAD*>();
        }
        if (cad) OpenFixtureLibrary(*cad, symbolName);
    };
}
