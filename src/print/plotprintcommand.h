#pragma once
// The drawing window's File > Print > Lighting Plot command and the printer choice it makes:
// the print-plot dialog sets PrintMode and PrintInColor; Print opens the printer dialog on the
// printer of the last plot printout, Quick Print prints straight to it; the plot print driver
// prints; afterwards the printer that was current before is put back.
#include <cstdint>
#include <functional>
#include <string>

// Makes current the first installed printer whose name equals `name` in upper case (or the
// PDF file a path ending in ".pdf" names), then gives it the orientation and the paper size
// when they are above 0. Returns -1 when found, 0 (and nothing changes) otherwise.
int16_t SelectPrinter(const std::string& name, int16_t orientation, int16_t paperSize);

// Opens the printer dialog on the current printer: the set-up form for the flags
// kPrintDialogSetup, the full dialog whatever the flags when `printerDialogSetting` is
// non-zero. Returns -1 when the user cancelled, 0 when the chosen printer is current.
int16_t ShowPrinterDialog(int16_t flags, int16_t printerDialogSetting);

// The printer of the last plot printout (the settings keep it between runs).
struct RememberedPlotPrinter {
    std::string& device;
    int16_t& orientation;
    int16_t& paperSize;
};

// Runs the command. `showDialog` shows the print-plot dialog modally (it leaves PrintMode and
// PrintInColor). Returns true when a printout was sent.
bool PrintPlotCommand(const std::function<void()>& showDialog, RememberedPlotPrinter remembered,
                      int16_t printerDialogSetting);
