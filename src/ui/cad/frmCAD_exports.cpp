// The drawing window's export commands: the patch and cue files for consoles and paperwork
// programs (USITT ASCII, Lightwright 4 and 5, Horizon, LightFactory) and the Magic Sheet page.
// Each asks for the file in the save dialog (Cancel ends it without a word), writes it through
// the export routine, which reports a failure with its reason, and leaves the design as it was.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QTimer>

#include "base/texthelpers.h"
#include "cues/exports/consolepatch.h"
#include "cues/exports/lightwright.h"
#include "cues/exports/magicsheet.h"
#include "cues/exports/usitt.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/picturebox.h"

namespace {

// The dialog itself asks before an existing file is replaced and insists on an existing folder, so
// the export commands do not check either.
constexpr int32_t kSaveFlags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;

// The resource texts double as menu captions, where an ampersand marks the access key.
// StripAmpersand edits its argument in place, hence the local copy.
std::string WithoutAmpersand(int32_t textId) {
    std::string text = GetResourceText(textId);
    StripAmpersand(text);
    return text;
}

// The save dialog of an export; "" when cancelled.
std::string AskExportPath(const std::string& title, const std::string& filter,
                          const std::string& fileName, const std::string& extension) {
    FileDialogOptions options;
    options.title = title;
    options.filter = filter;
    // Filters count from 1, so this preselects the first pair in the filter string.
    options.filterIndex = 1;
    options.fileName = fileName;
    options.defaultExt = extension;
    options.initialFolder = FileDirectory;
    options.flags = kSaveFlags;
    return ShowSaveDialog(options);
}

// Shared by the Horizon and Lightwright exports, which differ only in the dialog's title.
std::string AskTextPath(int32_t titleId) {
    return AskExportPath(WithoutAmpersand(titleId), "*.txt|*.txt", "*.txt", "txt");
}

}  // namespace

void frmCAD::mnuFileExportPatchUSITT_Click() {
    const std::string path =
        AskExportPath(GetResourceText(4018),
                      "USITT Cue File (*.uit)|*.uit |Cue Text File (*.txt)|*.txt", "*.uit", "uit");
    // Cancel returns before the prompt or the timer is touched, so there is nothing to restore on
    // this path.
    if (path.empty()) return;
    // The prompt must be read before ShowPrompt overwrites it; it is put back as the last step.
    const std::string kept = PanelText("Prompt").toStdString();
    ShowPrompt(GetResourceText(4618));
    // The backup timer rests while the cue file is written, so no backup can start in the middle.
    // ArmAutoSaveTimer, after the block, sets it up again.
    AutoSaveTimer->stop();
    {
        const BusyPointer busy;
        ExportUSITTCueFile(path);
    }
    ArmAutoSaveTimer();
    ShowPrompt(kept);
}

void frmCAD::mnuFileExportPatchLightFactory_Click() {
    const std::string path = AskExportPath(WithoutAmpersand(4024), "*.csv|*.csv", "*.csv", "csv");
    if (path.empty()) return;
    const std::string kept = PanelText("Prompt").toStdString();
    ShowPrompt(GetResourceText(4024));
    Export2LightFactory(path);
    ShowPrompt(kept);
}

void frmCAD::mnuFileExportPatchHorizon_Click() {
    const std::string path = AskTextPath(4022);
    if (path.empty()) return;
    Export2Horizon(path);
}

void frmCAD::mnuFileExportLightWright_Click(int index) {
    if (index == 0) return mnuFileImportLightwright_Click();  // the Lightwright import
    // The index comes from the menu item: 0 imports, 1 writes the version 5 file under title 4026,
    // and 2 writes the version 4 file under title 4025. Other values are ignored.
    if (index != 1 && index != 2) return;
    const std::string path = AskTextPath(index == 1 ? 4026 : 4025);
    if (path.empty()) return;
    if (index == 1)
        Export2LW5(path);
    else
        Export2LW4(path);
}

void frmCAD::mnuFileExportMagicSheet_Click() {
    const std::string path = AskExportPath(WithoutAmpersand(4023), "HTML Magic Sheet (.htm)|*.htm",
                                           MagicSheetFileName(CurrentFileName), "htm");
    if (path.empty()) return;
    // The view records both the part of the plan shown, in plan units, and the size of its picture
    // in pixels. Both must come from the same surface, since together they give the scale: a width
    // of 40 units over 800 pixels makes 20 pixels a unit.
    QImageSurface& plan = PlotPicture->surface();
    MagicSheetView view;
    view.Left = plan.ScaleLeft();
    view.Top = plan.ScaleTop();
    view.Width = plan.ScaleWidth();
    view.Height = plan.ScaleHeight();
    const QImage& image = plan.Image();
    view.PixelWidth = image.width();
    view.PixelHeight = image.height();
    QByteArray png;
    {
        const BusyPointer busy;
        // The PNG is made in memory, with the buffer writing into `png`. The block closes the
        // buffer before those bytes are copied for the export.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const bool written =
        ExportMagicSheetHtml(path, 0, view, std::vector<uint8_t>(png.begin(), png.end()));
    // The question is put only after a successful write; a failed export goes straight on to the
    // recentring.
    if (written && MsgBox("View HTML Magic Sheet now?", vbYesNo, kProductDisplayName) == vbYes) {
        if (!ShellOpenFile(path)) MsgBox("Error opening Home Page", vbOKOnly);
        DoEvents();
    }
    // Runs whether or not the page was written, and uses the view recorded before the export, not
    // the plan's present scale. A left edge of 10 and a width of 40 centre the plan on 30.
    CenterPlan(view.Left + view.Width / 2, view.Top + view.Height / 2);
}

// These entries add no viewer mode refusal of their own, unlike most of the Edit menu's. Only the
// Lightwright entry passes its index on, because its one name covers three menu items.
void frmCAD::AddExportCommands(MenuCommandTable& table) {
    AddMenuCommand(table, "mnuFileExportPatchUSITT",
                   [](frmCAD& w, const QString&, int) { w.mnuFileExportPatchUSITT_Click(); });
    AddMenuCommand(table, "mnuFileExportPatchLightFactory", [](frmCAD& w, const QString&, int) {
        w.mnuFileExportPatchLightFactory_Click();
    });
    AddMenuCommand(table, "mnuFileExportPatchHorizon",
                   [](frmCAD& w, const QString&, int) { w.mnuFileExportPatchHorizon_Click(); });
    AddMenuCommand(table, "mnuFileExportLightWright", [](frmCAD& w, const QString&, int index) {
        w.mnuFileExportLightWright_Click(index);
    });
    AddMenuCommand(table, "mnuFileExportMagicSheet",
                   [](frmCAD& w, const QString&, int) { w.mnuFileExportMagicSheet_Click(); });
}
