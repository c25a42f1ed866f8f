// The drawing window's imports of other programs' files: the Lightwright importer, the
// fixture list (CSV) and the equipment exchange file, and Save Inventory into an exchange file.
#include <QAction>
#include <QTimer>

#include "base/vberror.h"
#include "interchange/csvimport.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangeimport.h"
#include "interchange/legacydxf.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/viewwindow.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/DXFImport.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/interchange/frmDataImport.h"
#include "ui/interchange/frmSaveInventory.h"

namespace {

// The path of an existing file the user chose in an Open dialog, "" on Cancel.
std::string AskOpenPath(const std::string& title, const std::string& filter,
                        const std::string& defaultExt, const std::string& folder) {
    // Counted from 1, so the dialog opens on the first filter pair; for the equipment import that
    // is *.dat, which matches its default extension "dat".
    FileDialogOptions options;
    options.title = title;
    options.filter = filter;
    options.filterIndex = 1;
    options.defaultExt = defaultExt;
    options.initialFolder = folder;
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    // Cancel arrives as a VbError numbered cdlCancel and becomes an empty path, which callers test
    // before touching anything. Every other error is passed on, so a failing dialog is not
    // mistaken for a cancel.
    try {
        return ShowOpenDialog(options);
    } catch (const VbError& error) {
        if (error.Number() == cdlCancel) return {};
        throw;
    }
}

}  // namespace

// The dialog lives on the stack and runs modally, so the callback's captured window outlives it.
// The callback is set before Form_Load, which is called by hand ahead of exec.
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
    const std::string path = AskOpenPath(
        "Import Fixture List", "Fixture lists (*.csv;*.txt)|*.csv;*.txt|All files (*.*)|*.*", "csv",
        LibraryDirectory);
    if (path.empty()) return;
    // Only a result above 0 marks the design as modified; 0 leaves the flag as it was instead of
    // clearing it, so earlier unsaved changes still count. The inventory is refreshed either way.
    if (ImportFixtureCsv(path) > 0) DesignModified = -1;
    RefreshInstrumentInventory();
}

void frmCAD::mnuFileImportEquipment_Click() {
    const std::string path = AskOpenPath(
        "Import Equipment File",
        "Gearvault Online Database|*.dat|Online shop item (XML)|*.xml|All files (*.*)|*.*", "dat",
        LibraryDirectory);
    if (path.empty()) return;
    // Follows the same rule as the fixture list import, but the views are redrawn as well, even
    // when the result is 0.
    if (ImportEquipmentFile(path) > 0) DesignModified = -1;
    RefreshInstrumentInventory();
    RedrawViews();
}

void frmCAD::mnuFileDXFImport_Click() {
    // One modeless window is kept and reused. It deletes itself on close, so reuse depends on
    // cadImport_ reading null afterwards; the next click then builds a new one.
    if (!cadImport_) {
        auto* window = new frmCADimport(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->RedrawDrawingWindow = [this] {
            // The sheet is looked up at each call, so a redraw follows the drawing that is current
            // then, not the one current when the window was opened.
            const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
            CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
            RepaintViews();
        };
        cadImport_ = window;
    }
    cadImport_->show();
    cadImport_->raise();
    cadImport_->activateWindow();
}

void frmCAD::mnuFileDXFImportLegacy_Click() {
    const std::string path =
        AskOpenPath("Import DXF File", "DXF drawings (*.dxf)|*.dxf", "dxf", FileDirectory);
    if (path.empty()) return;
    // The prompt is saved only after the cancel check and put back at the end, so a cancelled
    // dialog never touches the panel.
    const QString prompt = PanelText("Prompt");
    SetPanelText("Prompt", ResourceText(4621));
    // Each import gets its own window, so one still open from an earlier file is closed before the
    // shared DxfFilePath changes and legacyDxfImport_ is pointed at the new window.
    if (legacyDxfImport_) legacyDxfImport_->close();
    LegacyDxf.DxfFilePath = path;
    auto* window = new DXFImport(path, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->RedrawPlan = [this] { RedrawViews(true); };
    window->RepaintPlan = [this] { RepaintViews(); };
    legacyDxfImport_ = window;
    window->show();
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    CenterViewAndRedraw(sheet.ZoomCenterX, sheet.ZoomCenterY);
    RepaintViews();
    SetPanelText("Prompt", prompt);
}

QWidget* frmCAD::CadImportWindow() const {
    return cadImport_.data();
}

QWidget* frmCAD::LegacyDxfWindow() const {
    return legacyDxfImport_.data();
}

// Nothing is written unless the dialog is accepted and ConfirmExchangeFileTexts then agrees for
// the chosen kind. The same kind value goes to the check and to the writer.
void frmCAD::SaveExchangeInventory(const std::string& path) {
    frmSaveInventory window(this);
    if (window.exec() != QDialog::Accepted) return;
    const auto kind = static_cast<int16_t>(window.Kind());
    if (!ConfirmExchangeFileTexts(kind)) return;
    WriteEquipmentExchangeFile(path, kind);
}

void frmCAD::AddInterchangeCommands(MenuCommandTable& table) {
    AddMenuCommand(table, "mnuFileImportFixtureList",
                   [](frmCAD& w, const QString&, int) { w.mnuFileImportFixtureList_Click(); });
    AddMenuCommand(table, "mnuFileDXFImport",
                   [](frmCAD& w, const QString&, int) { w.mnuFileDXFImport_Click(); });
    AddMenuCommand(table, "mnuFileDXFImportLegacy",
                   [](frmCAD& w, const QString&, int) { w.mnuFileDXFImportLegacy_Click(); });
    AddMenuCommand(table, "mnuFileImportEquipment",
                   [](frmCAD& w, const QString&, int) { w.mnuFileImportEquipment_Click(); });
}
