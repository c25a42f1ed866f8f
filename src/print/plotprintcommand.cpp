/*
 * Runs the plot print command around the current print device. The dialog leaves its choice in
 * PrintMode; the command then selects the remembered printer, lets the user confirm it or goes
 * straight on, and calls PrintPlot. The remembered settings are references, so what is written to
 * them reaches the caller, and the earlier printer is selected again after the printout whether or
 * not it succeeded.
 */
#include "print/plotprintcommand.h"

#include <algorithm>

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/print/printdevice.h"
#include "platform/ui/userinterface.h"
#include "print/printcontext.h"
#include "print/printplot.h"

int16_t SelectPrinter(const std::string& name, int16_t orientation, int16_t paperSize) {
    PrintDevice& device = CurrentPrintDevice();
    const std::string wanted = vb::UCase(name);
    bool found = false;
    for (const std::string& installed : device.PrinterNames()) {
        if (vb::UCase(installed) == wanted) {
            // The installed spelling goes to the device, not the caller's. The search ends at the
            // first match even when SetPrinter refuses it.
            found = device.SetPrinter(installed);
            break;
        }
    }
    if (!found && !name.empty()) {
        const std::string lower = vb::LCase(name);
        if (lower.size() > 4 && lower.ends_with(".pdf")) found = device.SetPrinter(name);
    }
    if (!found) return 0;
    if (orientation > 0) device.SetOrientation(orientation);
    if (paperSize > 0) device.SetPaperSize(paperSize);
    // Set again after the paper size, so that the orientation asked for is the last setting made
    // whatever SetPaperSize does to it.
    if (orientation > 0) device.SetOrientation(orientation);
    return -1;
}

int16_t ShowPrinterDialog(int16_t flags, int16_t printerDialogSetting) {
    const int16_t asked = printerDialogSetting != 0 ? int16_t{0} : flags;
    // The result is turned round: true from the device means a printer was chosen and becomes 0,
    // false becomes -1.
    return CurrentPrintDevice().ShowPrinterDialog(asked) ? int16_t{0} : int16_t{-1};
}

namespace {

// Where the paper the printer starts with cannot hold the drawing's sheet, the sheet's own
// size, turned as the sheet is.
void StartFromSheetPaper(PrintDevice& device) {
    if (!DrawingSheets.InRange(CurrentDrawing)) return;
    const int16_t row = DrawingSheets(CurrentDrawing).PageSize;
    if (!PageSizes.InRange(row)) return;
    const PageSize& sheet = PageSizes(row);
    const float shortSheet = std::min(sheet.Width, sheet.Height);
    const float longSheet = std::max(sheet.Width, sheet.Height);
    if (shortSheet <= 0) return;
    const auto [shortPaper, longPaper] = device.PaperInches();
    if (shortPaper <= 0) return;  // a device that cannot tell its paper keeps it
    // A twentieth of an inch of slack: the papers' sizes are rounded to millimetres.
    constexpr float kPaperSlack = 0.05f;
    // Short side is compared with short side and long with long, so orientation plays no part. A
    // 17 x 11 sheet on 8.5 x 11 paper fails on the short side (8.55 < 11), and the device is set
    // to 11 x 17 inches, landscape.
    if (shortPaper + kPaperSlack >= shortSheet && longPaper + kPaperSlack >= longSheet) return;
    device.SetPaperInches(shortSheet, longSheet);
    device.SetOrientation(sheet.Width > sheet.Height ? vbPRORLandscape : vbPRORPortrait);
}

}  // namespace

bool PrintPlotCommand(const std::function<void()>& showDialog, RememberedPlotPrinter remembered,
                      int16_t printerDialogSetting) {
    showDialog();
    if (PrintMode == 0) return false;
    PrintDevice& device = CurrentPrintDevice();
    const std::string previousName = device.DeviceName();
    const int16_t previousOrientation = device.Orientation();
    const int16_t previousPaper = device.PaperSize();

    bool cancelled;
    if (PrintMode > 0) {
        // The result is not needed: when the remembered printer is not found, the dialog opens on
        // the printer that is current.
        SelectPrinter(remembered.device, remembered.orientation, remembered.paperSize);
        StartFromSheetPaper(device);
        cancelled = ShowPrinterDialog(kPrintDialogSetup, printerDialogSetting) != 0;
    } else {
        // Turns the Quick Print modes into the plain ones PrintPlot works with: -11 gives 1
        // (tiled), -12 gives 2 (one sheet).
        PrintMode = static_cast<int16_t>(-PrintMode - 10);
        cancelled = true;
        if (remembered.device.size() > 2) {
            if (SelectPrinter(remembered.device, remembered.orientation, remembered.paperSize)) {
                cancelled = false;
            } else {
                remembered.device.clear();
                MsgBox("Invalid printer selection, reselect the printer.",
                       vbOKOnly | vbExclamation);
            }
        }
    }
    if (cancelled) return false;

    // Read back from the device, since the user may have changed the printer in the dialog, and
    // before the earlier printer is restored below.
    remembered.device = device.DeviceName();
    remembered.orientation = device.Orientation();
    remembered.paperSize = device.PaperSize();
    const bool printed = PrintPlot();

    if (device.DeviceName() == previousName)
        device.SetOrientation(previousOrientation);
    else
        SelectPrinter(previousName, previousOrientation, previousPaper);
    return printed;
}
