#pragma once
// What the print-plot dialog (PrintDefn) shows and decides, without its controls: the size of
// the current drawing's paper, the notes on the printer set-up, the printer remembered from the
// last plot printout, and the PrintMode and PrintInColor its buttons leave.
#include <cstdint>
#include <string>

// "Document size: 8.5 in. Height x 11 in. Width" with MeasureSystem 1 (inches, the height
// first, each in the shortest form of its value); otherwise the width and height in
// millimetres ("##0.##"), the width first.
std::string PrintDefnDocumentSize(int16_t pageSizeRow, int16_t measureSystem);

// The printer set-up notes: for one sheet they name the drawing's paper row.
std::string PrintDefnSetupNotes(bool tiled, int16_t pageSizeRow);

// The remembered printer: "Printer not selected" (and no Quick Print) for a device name of
// fewer than 3 characters, else its name, orientation (1 Portrait, any other Landscape) and
// paper name.
struct PrintDefnPrinter {
    std::string text;
    bool quickPrint = false;
};
PrintDefnPrinter PrintDefnRememberedPrinter(const std::string& device, int16_t orientation,
                                            int16_t paperId);

// The dialog's buttons. Print and Quick Print set PrintInColor (-1 colour, 0 monochrome) and
// PrintMode (1 / -11 tiled, 2 / -12 one sheet); Cancel (also the Esc key and the title bar's
// close button) sets PrintMode 0 and leaves PrintInColor.
enum class PrintDefnButton { Print, QuickPrint, Cancel };
void PrintDefnClose(PrintDefnButton button, bool tiled, bool colour);
