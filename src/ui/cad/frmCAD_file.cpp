// The drawing window's File menu commands: new design, open, recent files,
// save and save as, close and exit, the symbol library and inventory files,
// and the view copied to the clipboard or an image file.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSaveFile>
#include <QTabBar>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "attributes/propertygrid.h"
#include "base/atomicfile.h"
#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "cad/engine/autosave.h"
#include "cad/engine/edithistory.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/planview.h"
#include "cad/menus/editmenu.h"
#include "libraries/inventorytree.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "model/zoomlevels.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "print/plotprintcommand.h"
#include "print/printview.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "storage/designcommands.h"
#include "storage/librarycommands.h"
#include "storage/plotfile.h"
#include "ui/attributes/frmAccyDisplay.h"
#include "ui/attributes/frmGoboAssign.h"
#include "ui/cad/GELAssign.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/DXFExportSettings.h"
#include "ui/libraries/frmMergeGraphicLib.h"
#include "ui/print/PrintDefn.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qimage_surface.h"
#include "ui/qt/scene3d_view.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmPrintOrder.h"
#include "ui/shell/frmMain.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmFileWizard.h"
#include "view3d/view3dstate.h"

namespace {

// The backup timer is off while a file command runs and runs again after it,
// however the command ends, exactly when the design asks for backups.
class BackupPaused {
  public:
    explicit BackupPaused(QTimer* timer) : timer_(timer) { timer_->stop(); }
    ~BackupPaused() {
        if (AutoSaveOn())
            timer_->start(60000);
        else
            timer_->stop();
    }
    BackupPaused(const BackupPaused&) = delete;
    BackupPaused& operator=(const BackupPaused&) = delete;

  private:
    QTimer* timer_;
};

// The status bar's prompt shows text while a command runs, then what it showed before.
class PromptShown {
  public:
    PromptShown(frmCAD* cad, int32_t textId) : cad_(cad), kept_(cad->PanelText("Prompt")) {
        cad_->SetPanelText("Prompt", ResourceText(textId));
    }
    ~PromptShown() { cad_->SetPanelText("Prompt", kept_); }
    PromptShown(const PromptShown&) = delete;
    PromptShown& operator=(const PromptShown&) = delete;

  private:
    frmCAD* cad_;
    QString kept_;
};

// Opening a design: from the moment the file is chosen (the save question and the open
// dialog closed) until the command ends, the prompt says the file is loading and the plan shows
// the hourglass; then the plan has its crosshair again.
class LoadingShown {
  public:
    explicit LoadingShown(frmCAD* cad) : cad_(cad) {}
    ~LoadingShown() {
        if (prompt_) cad_->PlotPicture->setCursor(Qt::CrossCursor);
    }
    LoadingShown(const LoadingShown&) = delete;
    LoadingShown& operator=(const LoadingShown&) = delete;
    void Begin() {
        prompt_.emplace(cad_, 4621);
        cad_->PlotPicture->setCursor(Qt::WaitCursor);
    }

  private:
    frmCAD* cad_;
    std::optional<PromptShown> prompt_;
};

// Runs a dialog whose Cancel raises the cancel error; "" on Cancel.
template <class Show>
std::string AskPath(FileDialogOptions& options, Show show) {
    try {
        return show(options);
    } catch (const VbError& error) {
        if (error.Number() == cdlCancel) return {};
        throw;
    }
}

// Load and Merge Inventory: the equipment library file asked for in the open dialog titled
// `titleId` is read with `read`; a file refused shows its error and `failedId`'s text. The
// Instruments menu and the panel follow the tables then, and the views are drawn again when
// `redraw` asks.
void ReadChosenInventory(frmCAD* cad, int32_t titleId, bool (*read)(const std::string&),
                         int32_t failedId, bool redraw) {
    FileDialogOptions options = InventoryOpenOptions(titleId);
    const std::string path =
        AskPath(options, [](FileDialogOptions& o) { return ShowOpenDialog(o); });
    if (path.empty()) return;
    const BackupPaused backup(cad->AutoSaveTimer);
    const PromptShown prompt(cad, 4621);
    LegacyLibraryFile = path;
    try {
        if (read(path)) DesignModified = -1;
    } catch (const VbError& error) {
        MsgBox(error.Description() + NewLineText + GetResourceText(failedId), vbOKOnly);
    }
    cad->RefreshInstrumentInventory();
    if (redraw) cad->RedrawViews();
}

}  // namespace

void frmCAD::ShowDesignCaption() {
    setWindowTitle(ResourceText(1400) + " - " + QString::fromStdString(CurrentFileName));
}

void frmCAD::RefreshAfterDesignLoad() {
    ForgetDrawnItems();  // the items of the design before are no longer there
    ShowDesignCaption();
    ShowRecentFiles();
    // The design brings its own inventory and layers.
    RefreshInstrumentInventory();
    RefreshInventoryPresence();
    LoadLayerMenus();
    SyncViewMenuChecks();
    RebuildDrawingTabs();
    DrawingSheet& sheet = DrawingSheets(1);
    ComputeWorldExtent(CurrentDrawing);
    GridSpacingLabel->setText(QString::fromStdString(
        GridSpacingFeetCaption(sheet.GridSpacing, UnitsPerFoot, MeasureSystem)));
    Item("M_ShowTitle")->setChecked(sheet.TBVisible != 0);
    for (int i = 0; i <= 25; ++i) Item("mnuViewZoomLevel", i)->setChecked(i == sheet.ZoomLevel);
    ZoomDisplayLabel->setText(QString::fromStdString(ZoomLevelCaption(sheet.ZoomLevel)));
    ShowDrawingWattage();
    CenterPlan(sheet.ZoomCenterX, sheet.ZoomCenterY);
    // A 3D view shown shows the bodies of the design in hand, and a click picks among them.
    if (Item("mnuViewDisplayView", 3)->isChecked()) {
        RedrawPlot(0, 0, 0, -1);
        RepaintViews();
    }
}

// The Instruments menu, the inventory tree and the attribute panel follow the
// fixture types in the tables now: a type deleted or replaced leaves no item.
void frmCAD::RefreshInstrumentInventory() {
    ResetInstrumentTypeMenus(*this);
    RebuildInstrumentTypeMenu(*this);
    RefreshInventoryPresence();
    FillPropertyGrid();
}

void frmCAD::mnuFileNew_Click() {
    if (CurrentDrawing <= 0) {
        if (MsgBox("'New' will clear the current Symbol Editor workspace without saving.\n"
                   "Select OK to continue\nCancel to abort 'New' command",
                   vbOKCancel | vbCritical) == vbOK) {
            int16_t command = 1;  // a new symbol: the question has been asked
            cmdGraphicEditor(command);
        }
        return;
    }
    if (ViewerMode == 0 &&
        MsgBox("'New' will clear all work and load the default design.\nSelect OK to continue\n"
               "Cancel to abort 'New' command",
               vbOKCancel | vbCritical) != vbOK)
        return;
    const BackupPaused backup(AutoSaveTimer);
    FileWizardHooks hooks;
    hooks.save = [this] { mnuFileSave_Click(); };
    hooks.showDesign = [this] { RefreshAfterDesignLoad(); };
    hooks.mayReplaceDesign = [this] { return LeaveSymbolEditorForAnotherDesign(); };
    ShowNewDesignWizard(std::move(hooks), this);
    FocusPlan();
}

void frmCAD::mnuFileOpen_Click() {
    const BackupPaused backup(AutoSaveTimer);
    LoadingShown loading(this);
    if (OpenDesignCommand([this] { mnuFileSave_Click(); }, [&loading] { loading.Begin(); }))
        RefreshAfterDesignLoad();
    FocusPlan();
}

void frmCAD::mnuFileMRU_Click(int index) {
    if (index < 0 || index > 3) return;
    const std::string path = RecentFiles.captions[static_cast<size_t>(index)];
    if (!IsRecentFileEntry(path)) return;
    const BackupPaused backup(AutoSaveTimer);
    LoadingShown loading(this);
    if (OpenRecentDesignCommand(
            path, [this] { mnuFileSave_Click(); }, [&loading] { loading.Begin(); }))
        RefreshAfterDesignLoad();
    FocusPlan();
}

// The plan takes the keyboard once a design command has ended, so that its keys work without a
// first click.
void frmCAD::FocusPlan() {
    if (PlotPicture->isVisible()) PlotPicture->setFocus(Qt::OtherFocusReason);
}

// A design opened for viewing is never written: Save and Save As say so before any window.
bool frmCAD::RefuseSaveInViewer() {
    if (ViewerMode == 0) return false;
    MsgBox("This design is open for viewing only and cannot be saved.", vbOKOnly | vbInformation);
    return true;
}

void frmCAD::mnuFileSave_Click() {
    if (RefuseSaveInViewer()) return;
    // In the symbol editor, Save (and its Ctrl+S) saves the symbol being edited.
    if (CurrentDrawing == 0) {
        int16_t command = 0;
        cmdGraphicEditor(command);
        return;
    }
    if (FileBusy != 0) return;
    mnuFileSaveAs_Click();
}

void frmCAD::mnuFileSaveAs_Click() {
    if (RefuseSaveInViewer()) return;
    if (FileBusy != 0) return;
    if (CurrentFileName.empty()) CurrentFileName = UnnamedDesignPath();
    const BackupPaused backup(AutoSaveTimer);
    frmFileSaveAs window(this);
    window.DrawingWindowSaving = [this, kept = QString()](bool saving) mutable {
        if (saving) {
            kept = PanelText("Prompt");
            SetPanelText("Prompt", ResourceText(4618));
            PlotPicture->setCursor(Qt::WaitCursor);
        } else {
            SetPanelText("Prompt", kept);
            PlotPicture->setCursor(Qt::CrossCursor);
        }
    };
    window.exec();
    if (window.Saved()) ShowSavedDesign(window.purgeInv->isChecked());
}

void frmCAD::ShowSavedDesign(bool purged) {
    ShowDesignCaption();
    ShowRecentFiles();
    // The types the save removed leave the Instruments menu, the inventory tree and the
    // side panel, which shows the type placed next.
    if (purged) {
        ResetInstrumentTypeMenus(*this);
        RebuildInstrumentTypeMenu(*this);
        FillInventoryTree(InventoryTreeMode);
        FillPropertyGrid();
    }
}

void frmCAD::mnuFileClose_Click() {
    if (CurrentDrawing <= 0) {
        RunMenuItem(QStringLiteral("mnuLibraryGraphicEditor"), -1);
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void frmCAD::mnuFileExit_Click() {
    if (DesignModified != 0 && ViewerMode == 0) {
        const VbMsgBoxResult answer =
            MsgBox(GetResourceText(4613), vbYesNoCancel | vbCritical, GetResourceText(16));
        if (answer == vbCancel) return;
        if (answer == vbNo) DesignModified = 0;
        if (answer == vbYes) mnuFileSave_Click();
    }
    // The main frame's unload asks again while the design is still unsaved.
    if (frmMain* frame = MainFrame()) frame->close();
}

void frmCAD::mnuFileGraphicLoad_Click() {
    FileDialogOptions options = SymbolLibraryOpenOptions();
    const std::string path =
        AskPath(options, [](FileDialogOptions& o) { return ShowOpenDialog(o); });
    if (path.empty()) return;
    const BackupPaused backup(AutoSaveTimer);
    const PromptShown prompt(this, 4621);
    LoadSymbolLibraryFile(path);
    if (DrawTool == kDrawSymbol) FillInventoryTree(kDrawSymbol);
    RedrawViews();
}

void frmCAD::mnuFileGraphicMerge_Click(int index) {
    if (index == 1) {
        const std::string mine = JoinPath(SymbolLibraryDirectory, "mySymbols.gph");
        std::error_code ec;
        if (!std::filesystem::exists(mine, ec)) {
            MsgBox("File not found: " + mine + NewLineText +
                       "No user drawn graphic symbols found to merge with system graphic symbol "
                       "library." +
                       NewLineText + "Press OK to continue.",
                   vbOKOnly);
            return;
        }
    }
    frmMergeGraphicLib window(this);
    if (index == 1) {
        window.loadSymbols2MergeArray(JoinPath(SymbolLibraryDirectory, "mySymbols.gph"),
                                      "MySymbols");
        window.M_FileOpen->setVisible(false);
        window.setWindowTitle(
            QStringLiteral("Merge updated system graphics library with user drawn symbols"));
    }
    // Close refills the inventory tree; the window's close box does not.
    if (window.exec() == QDialog::Accepted) FillInventoryTree(InventoryTreeMode);
}

void frmCAD::mnuFileGraphicSave_Click() {
    if (MsgBox("Do you want to save the modified Graphic Symbol Library?", vbYesNo) != vbYes)
        return;
    FileDialogOptions options = SymbolLibrarySaveOptions();
    const std::string path =
        AskPath(options, [](FileDialogOptions& o) { return ShowSaveDialog(o); });
    if (path.empty()) return;
    const BackupPaused backup(AutoSaveTimer);
    SaveSymbolLibraryFile(path);
}

void frmCAD::mnuFilePlotLibLoad_Click() {
    ReadChosenInventory(this, 4011, LoadInventoryFile, 4622, true);
}

void frmCAD::mnuFilePlotLibMerge_Click() {
    ReadChosenInventory(this, 4012, MergeInventoryFile, 4623, false);
}

bool frmCAD::SaveDesignShowingProgress(const std::string& path) {
    const BackupPaused backup(AutoSaveTimer);
    const PromptShown prompt(this, 4618);
    return SaveDesignAs(path, false);
}

void frmCAD::mnuFilePlotLibSave_Click() {
    FileDialogOptions options = InventorySaveOptions();
    const std::string path =
        AskPath(options, [](FileDialogOptions& o) { return ShowSaveDialog(o); });
    if (path.empty()) return;
    if (InventoryKindForPath(path) == InventoryFileKind::Exchange) {
        SaveExchangeInventory(path);
        return;
    }
    const BackupPaused backup(AutoSaveTimer);
    const PromptShown prompt(this, 4618);
    LegacyLibraryFile = path;
    SaveInventoryFile(path);
}

PictureBox* frmCAD::ShownViewPicture(int* view) const {
    PictureBox* pictures[] = {PlotPicture, XSecPicture, FrontPicture};
    for (int i = 0; i < 4; ++i)
        if (Item("mnuViewDisplayView", i)->isChecked()) {
            if (view) *view = i;
            return i < 3 ? pictures[i] : nullptr;
        }
    if (view) *view = -1;
    return nullptr;
}

void frmCAD::mnuFileView2ClipBoard_Click() {
    int view = -1;
    ShownViewPicture(&view);
    if (view < 0) return;
    CopyViewImage(static_cast<int16_t>(view));  // the 3D view too
    MsgBox(GetResourceText(1510 + view), vbOKOnly, view == 2 ? GetResourceText(16) : std::string());
}

void frmCAD::mnuFileBMPExport_Click() {
    int view = -1;
    PictureBox* picture = ShownViewPicture(&view);
    if (view < 0) return;
    // The 3D view is saved as the frame it shows.
    const QImage image = picture ? picture->surface().Image() : Picture3D();
    FileDialogOptions options;
    options.title = "Enter File Name";
    options.filter = "Windows Bitmap|*.bmp|PNG image|*.png";  // a ".png" name writes a PNG
    options.filterIndex = 1;
    options.fileName = "*.bmp";
    options.defaultExt = "bmp";
    options.initialFolder = FileDirectory;
    options.flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string path = ShowSaveDialog(options);
    if (path.empty()) return;
    // The picture is made in memory and the file replaced only when it is complete.
    const bool png = QString::fromStdString(path).endsWith(".png", Qt::CaseInsensitive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string reason = "The picture could not be made.";
    if (image.save(&buffer, png ? "PNG" : "BMP") &&
        WriteFileAtomically(path,
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                            &reason)) {
        MsgBox("View saved to file " + path, vbOKOnly);
        return;
    }
    MsgBox(reason, vbOKOnly | vbExclamation);
}

void frmCAD::mnuEditGel_Click(bool change) {
    if (ViewerMode != 0) return;  // gels are assigned only where the design may change
    const int16_t kept = EditTool;
    // The window shows the mode of the tool in EditTool while it is open; the assign tool is
    // taken up only once OK chose a gel, so that Cancel, Esc or the close box leave the tool that
    // was in use.
    EditTool = change ? kToolChangeGel : kToolAssignGel;
    GELAssign window(this);
    window.RedrawViews = [this] { RedrawViews(); };
    const bool chosen = window.exec() == QDialog::Accepted;
    EditTool = kept;
    if (change) {
        if (chosen) DesignModified = -1;
        return;
    }
    if (chosen && !EditingEngine().AssignGel.empty()) {
        EditTool_Click(kToolAssignGel);
    } else if (EditTool == kToolAssignGel && EditingEngine().AssignGel.empty()) {
        EditTool_Click(kToolAttributes);  // no gel to give: the tool is put down
    }
}

void frmCAD::mnuEditGobo_Click(bool change) {
    if (ViewerMode != 0) return;  // gobos are assigned only where the design may change
    const int16_t kept = EditTool;
    EditTool = change ? kToolChangeGobo : kToolAssignGobo;
    frmGoboAssign window(this);
    window.RedrawViews = [this] { RedrawViews(); };
    const bool chosen = window.exec() == QDialog::Accepted;
    EditTool = kept;
    if (change) {
        if (chosen) DesignModified = -1;
        return;
    }
    if (chosen && !AssignGobo.empty()) {
        const std::string prompt = StartAssignGobo();
        if (!prompt.empty()) ShowPrompt(prompt);
    } else if (EditTool == kToolAssignGobo && AssignGobo.empty()) {
        EditTool_Click(kToolAttributes);
    }
}

void frmCAD::mnuViewAccyColor_Click() {
    frmAccyDisplay window(this);
    if (window.exec() == QDialog::Accepted && Item("mnuViewDisplayView", 0)->isChecked())
        RedrawViews(true);
}

// File > Print > Lighting Plot: the print-plot dialog, the printer, the printout; then the
// window's prompt, pointers and backup timer as they were.
void frmCAD::mnuFilePrintPlot_Click() {
    try {
        PrintPlotCommand(
            [this] {
                PrintDefn dialog(PrinterDrawingDevice, PrinterDrawingOrientation,
                                 PrinterDrawingPageSize, this);
                dialog.exec();
            },
            {PrinterDrawingDevice, PrinterDrawingOrientation, PrinterDrawingPageSize},
            PrinterDialog);
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    if (AutoSave != 0)
        AutoSaveTimer->start();
    else
        AutoSaveTimer->stop();
    ShowPrompt(PromptText);
    unsetCursor();
    PlotPicture->setCursor(Qt::CrossCursor);
}

// File > Print > View: the picture of the view shown first (plan, cross section, front, 3D) on
// one page of the printer the user chooses. The 3D view's picture is also kept beside the
// design, as a bitmap named after it.
void frmCAD::mnuFilePrintView_Click() {
    int view = -1;
    PictureBox* picture = ShownViewPicture(&view);
    if (view < 0) return;
    QImage image;
    float twipsPerPixel = 15.0f;
    std::string bitmap;
    if (picture) {
        image = picture->surface().Image().copy();
        twipsPerPixel = picture->surface().TwipsPerPixelX();
    } else {
        // The scene drawn off the screen at twice the pane's size, in the style the menu
        // checks: what the screen shows at that moment (a dialog over it, the pane not yet
        // drawn) does not matter. Without OpenGL, the pane as it shows.
        int style = kPhotoQuality;
        for (int i = 0; i < 3; ++i)
            if (Item("mnuViewRenderingStyle", i)->isChecked()) style = i;
        image = RenderScene3DImage(View3D().scene, Linx3D->size() * 2, style);
        if (Linx3D->logicalDpiX() > 0) twipsPerPixel = 1440.0f / Linx3D->logicalDpiX();
        if (image.isNull())
            image = Picture3D();
        else
            twipsPerPixel /= 2;
        const size_t dot = CurrentFileName.find('.');
        bitmap =
            (dot == std::string::npos ? CurrentFileName : CurrentFileName.substr(0, dot)) + ".bmp";
        QSaveFile file(QString::fromStdString(bitmap));
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit())
            bitmap.clear();
    }
    setCursor(Qt::WaitCursor);
    const QtSurfaceImage printed(image);
    const bool sent = PrintViewPicture(
        printed, twipsPerPixel,
        DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).Name : std::string(),
        PrinterDialog);
    unsetCursor();
    if (sent && !bitmap.empty())
        MsgBox("View sent to the printer and saved to file with name " + bitmap, vbOKOnly);
}

void frmCAD::AddFileCommands(MenuCommandTable& table) {
    const auto add = [&table](const char* name, MenuCommand command) {
        AddMenuCommand(table, name, command);
    };
    add("mnuFileNew", [](frmCAD& w, const QString&, int) { w.mnuFileNew_Click(); });
    add("mnuFileOpen", [](frmCAD& w, const QString&, int) { w.mnuFileOpen_Click(); });
    add("mnuFileMRU", [](frmCAD& w, const QString&, int i) { w.mnuFileMRU_Click(i); });
    add("mnuFileSave", [](frmCAD& w, const QString&, int) { w.mnuFileSave_Click(); });
    add("mnuFileSaveAs", [](frmCAD& w, const QString&, int) { w.mnuFileSaveAs_Click(); });
    add("mnuFileClose", [](frmCAD& w, const QString&, int) { w.mnuFileClose_Click(); });
    add("mnuFileExit", [](frmCAD& w, const QString&, int) { w.mnuFileExit_Click(); });
    add("mnuFileMergeDrawing",
        [](frmCAD& w, const QString&, int) { w.mnuFileMergeDrawing_Click(); });
    add("mnuFileGraphicLoad", [](frmCAD& w, const QString&, int) { w.mnuFileGraphicLoad_Click(); });
    add("mnuFileGraphicMerge",
        [](frmCAD& w, const QString&, int i) { w.mnuFileGraphicMerge_Click(i); });
    add("mnuFileGraphicSave", [](frmCAD& w, const QString&, int) { w.mnuFileGraphicSave_Click(); });
    add("mnuFilePlotLibLoad", [](frmCAD& w, const QString&, int) { w.mnuFilePlotLibLoad_Click(); });
    add("mnuFilePlotLibMerge",
        [](frmCAD& w, const QString&, int) { w.mnuFilePlotLibMerge_Click(); });
    add("mnuFilePlotLibSave", [](frmCAD& w, const QString&, int) { w.mnuFilePlotLibSave_Click(); });
    add("mnuFileView2ClipBoard",
        [](frmCAD& w, const QString&, int) { w.mnuFileView2ClipBoard_Click(); });
    add("mnuFileBMPExport", [](frmCAD& w, const QString&, int) { w.mnuFileBMPExport_Click(); });
    add("mnuFileDXFExport", [](frmCAD& w, const QString&, int) { ShowDxfExportDialog(w); });
    add("mnuFilePrintReports",
        [](frmCAD& w, const QString&, int) { w.mnuFilePrintReports_Click(); });
    add("mnuFilePrintPlot", [](frmCAD& w, const QString&, int) { w.mnuFilePrintPlot_Click(); });
    add("mnuFilePrintInventoryOrder",
        [](frmCAD& w, const QString&, int) { w.mnuFilePrintInventoryOrder_Click(); });
    add("mnuFilePrintView", [](frmCAD& w, const QString&, int) { w.mnuFilePrintView_Click(); });
    // The tool bar's Print button opens the File > Print sub-menu where the pointer is.
    add("mnuFilePrint", [](frmCAD& w, const QString& name, int) {
        if (QMenu* menu = w.Menu(name)) menu->popup(QCursor::pos());
    });
    add("mnuEditAssignGel", [](frmCAD& w, const QString&, int) { w.mnuEditGel_Click(false); });
    add("mnuEditChangeGel", [](frmCAD& w, const QString&, int) { w.mnuEditGel_Click(true); });
    add("mnuEditAssignGobo", [](frmCAD& w, const QString&, int) { w.mnuEditGobo_Click(false); });
    add("mnuEditChangeGobo", [](frmCAD& w, const QString&, int) { w.mnuEditGobo_Click(true); });
    add("mnuViewAccyColor", [](frmCAD& w, const QString&, int) { w.mnuViewAccyColor_Click(); });
}

void frmCAD::mnuFilePrintReports_Click() {
    PrintReport dialog(this);
    dialog.exec();
}

void frmCAD::mnuFilePrintInventoryOrder_Click() {
    frmPrintOrder order(this);
    order.exec();
}
