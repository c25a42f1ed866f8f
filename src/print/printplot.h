#pragma once
// The plot print driver: prints the current drawing at its own scale (one paper inch shows
// UnitsPerFoot / PageScale world inches) on the current print device, on one sheet or tiled
// (PrintMode), in colour or black (PrintInColor), as one printer document.
//
// Every page walks the print steps in their order: image items, floor lines, dimension lines,
// rulers, the other lines (here when ClearPipeUnderInstruments is set), lighting positions,
// cables, grip, beams, instruments, distros, the other lines (here when it is 0), texts,
// graphic symbols, title block, sheet outline; each live item of the current drawing on a
// shown layer is drawn by the plan's own renderer on the page, whose world window is the
// print transform. A page shows only the drawing's sheet: what lies beyond its edges is left
// off. Printing never changes the design.
//
// Errors are reported once, at the end: the first failure (a step of the driver, or a message
// a renderer raised, which printing answers itself) with the count of the others, and that
// the output may be incomplete. A printer that fails ends the document at once with
// "Module: PrintPltAPI" and the printer's name.
#include <cstdint>
#include <string>

// Prints the current drawing. Returns true when the whole printout reached the printer
// without an error.
bool PrintPlot();

// The texts of the one message of a printout.
std::string PrintStepErrorText(int32_t number, const std::string& description,
                               const std::string& step, int32_t index);
std::string PrinterErrorText(const std::string& deviceName);
