// The Inventory menu's library windows: the expendables editor (lamps, gels,
// gobos, other stock items) and the distribution, cable and grip equipment
// windows.
#include <QAction>

#include "model/currentstate.h"
#include "model/editingstate.h"
#include "ui/cad/frmCAD.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"

void frmCAD::AddLibraryWindowCommands(MenuCommandTable& table) {
    const struct {
        const char* item;
        int tab;
    } expendables[] = {
        {"mnuLibraryGel", 1}, {"mnuLibraryGobo", 2}, {"mnuLibraryLamp", 3}, {"mnuLibraryMisc", 4}};
    for (const auto& e : expendables)
        AddMenuCommand(table, e.item, [tab = e.tab](frmCAD& w, const QString&, int) {
            if (DesignEditRefused()) return;
            ShowExpendablesEditorWindow(&w, tab);
        });
    AddMenuCommand(table, "mnuLibraryDistro", [](frmCAD& w, const QString&, int) {
        if (DesignEditRefused()) return;
        ShowDistroLibrary(&w, 1);
        w.FillInventoryTree(2);  // the distribution boxes, whichever button closed the window
    });
    AddMenuCommand(table, "mnuLibraryCable", [](frmCAD& w, const QString&, int) {
        if (DesignEditRefused()) return;
        ShowDistroLibrary(&w, 2);
    });
    const struct {
        const char* item;
        int tab;
    } grips[] = {{"mnuLibraryScrims", 1},
                 {"mnuLibraryStands", 2},
                 {"mnuLibraryMounting", 3},
                 {"mnuLibraryDollies", 4}};
    for (const auto& g : grips)
        AddMenuCommand(table, g.item, [tab = g.tab](frmCAD& w, const QString&, int) {
            if (DesignEditRefused()) return;
            if (ShowGripLibrary(&w, tab) && DrawTool == 1 && EditTool == 0)
                w.FillInventoryTree(1);  // the rigging and grip view
        });
}
