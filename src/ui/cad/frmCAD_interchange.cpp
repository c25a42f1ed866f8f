// The drawing window's imports of other programs' files: the Lightwright importer, the
// fixture list (CSV) and the equipment exchange file, and Save Inventory into an exchange file.
#include <QAction>
#include <QTimer>

#include "base/vberror.h"
#include "interchange/csvimport.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangeimport.h"
#include "model/currentstate.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/frmDataImport.h"
#include "ui/interchange/frmSaveInventory.h"

namespace {

std::string AskOpenPath(FileDialogOptions& options) {
    try {
        return ShowOpenDialog(options);
    } catch (const VbError& error) {
        if (error.Number() == cdlCancel) return {};
        throw;
    }
}

}  // namespace

void frmCAD::mnuFileImportLightwright_Click() {
    frmDataImport window(this);
    window.RedrawViews = [this] {
        RefreshInstrumentInventory();
        RedrawViews();
    };
    window.Form_Load();
    window.exec();
}

void frmCAD::mnuFileImportFixtureList_Click() {
    FileDialogOptions options;
    options.title = "Import Fixture List";
    options.filter = "Fixture lists (*.csv;*.txt)|*.csv;*.txt|All files (*.*)|*.*";
    options.filterIndex = 1;
    options.defaultExt = "csv";
    options.initialFolder = LibraryDirectory;
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string path = AskOpenPath(options);
    if (path.empty()) return;
    if (ImportFixtureCsv(path) > 0) DesignModified = -1;
    RefreshInstrumentInventory();
}

void frmCAD::mnuFileImportEquipment_Click() {
    FileDialogOptions options;
    options.title = "Import Equipment File";
    options.filter =
        "Gearvault Online Database|*.dat|Online shop item (XML)|*.xml|All files (*.*)|*.*";
    options.filterIndex = 1;
    options.defaultExt = "dat";
    options.initialFolder = LibraryDirectory;
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string path = AskOpenPath(options);
    if (path.empty()) return;
    if (ImportEquipmentFile(path) > 0) DesignModified = -1;
    RefreshInstrumentInventory();
    RedrawViews();
}

void frmCAD::SaveExchangeInventory(const std::string& path) {
    frmSaveInventory window(this);
    if (window.exec() != QDialog::Accepted) return;
    WriteEquipmentExchangeFile(path, static_cast<int16_t>(window.Kind()));
}

void frmCAD::AddInterchangeCommands(MenuCommandTable& table) {
    AddMenuCommand(table, "mnuFileImportFixtureList",
                   [](frmCAD& w, const QString&, int) { w.mnuFileImportFixtureList_Click(); });
    AddMenuCommand(table, "mnuFileImportEquipment",
                   [](frmCAD& w, const QString&, int) { w.mnuFileImportEquipment_Click(); });
}
