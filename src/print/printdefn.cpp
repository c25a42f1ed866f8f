/*
 * Builds the print-plot dialog's texts from the page-size table and the remembered printer, and
 * turns the button pressed into the PrintMode and PrintInColor values that PrintPlotCommand and
 * PrintPlot act on.
 */
#include "print/printdefn.h"

#include "base/vbformat.h"
#include "model/programvalues.h"
#include "model/sheets_pages.h"
#include "print/papersizes.h"
#include "print/printcontext.h"

std::string PrintDefnDocumentSize(int16_t pageSizeRow, int16_t measureSystem) {
    const PageSize& page = PageSizes(pageSizeRow);
    if (measureSystem == 1)
        return "Document size: " + vb::Format(page.Height) + " in. Height x " +
               vb::Format(page.Width) + " in. Width";
    // Sizes are held in inches and a millimetre is 0.03937 inch: 11 / 0.03937 = 279.4 mm.
    return "Document size: " + vb::Format(page.Width / 0.03937, "##0.##") + " mm Wide x  " +
           vb::Format(page.Height / 0.03937, "##0.##") + " mm Height";
}

std::string PrintDefnSetupNotes(bool tiled, int16_t pageSizeRow) {
    std::string text = "Select appropriate paper Orientation in Printer Setup" + NewLineText;
    // The page-size row is not looked up for a tiled printout, so here it need not be a valid one.
    if (tiled) return text + "Select paper size in Printer Setup";
    return text + "Select " + PageSizes(pageSizeRow).Name + " size paper in Printer Setup" +
           NewLineText + NewLineText +
           "Note: Not all Plotter drivers allow selection of Orientation and paper size!";
}

PrintDefnPrinter PrintDefnRememberedPrinter(const std::string& device, int16_t orientation,
                                            int16_t paperId) {
    // The same limit as in PrintPlotCommand, which tries the remembered printer for names longer
    // than 2 characters; the two must agree, or Quick Print would be offered and then refused.
    if (device.size() < 3) return {"Printer not selected", false};
    return {"Printer: " + device + NewLineText +
                "Orientation: " + (orientation == 1 ? "Portrait" : "Landscape") + NewLineText +
                "Paper Size: " + PaperSizeName(paperId),
            true};
}

void PrintDefnClose(PrintDefnButton button, bool tiled, bool colour) {
    switch (button) {
        case PrintDefnButton::Print:
            PrintInColor = colour ? -1 : 0;
            PrintMode = tiled ? kPrintTiled : kPrintOneSheet;
            break;
        case PrintDefnButton::QuickPrint:
            PrintInColor = colour ? -1 : 0;
            // A negative mode tells PrintPlotCommand to skip the printer dialog; it turns the
            // value back into the plain mode before printing.
            PrintMode = tiled ? kQuickPrintTiled : kQuickPrintOneSheet;
            break;
        case PrintDefnButton::Cancel:
            // Mode 0 makes PrintPlotCommand return before it touches the printer.
            PrintMode = 0;
            break;
    }
}
