#pragma once
// The printer the program prints to, in place of the toolkit's printer
// object: the current printer's name and orientation, the printer dialog, and
// documents made of pages. The Qt implementation prints through QPrinter (to
// a CUPS printer or a PDF file); without one set, a device that has no
// printer refuses every document.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int16_t vbPRORPortrait = 1;
inline constexpr int16_t vbPRORLandscape = 2;

// Flags of ShowPrinterDialog: the set-up form of the print dialog.
inline constexpr int16_t kPrintDialogSetup = 64;

class PrintDevice {
  public:
    virtual ~PrintDevice() = default;

    virtual std::string DeviceName() const = 0;
    virtual int16_t Orientation() const = 0;  // vbPRORPortrait or vbPRORLandscape
    virtual void SetOrientation(int16_t orientation) = 0;

    // Lets the user choose the printer and its settings; flags as
    // kPrintDialogSetup. Returns false when the user cancelled.
    virtual bool ShowPrinterDialog(int16_t flags) = 0;

    // Opens a print job. Returns false when the printer cannot print.
    virtual bool StartDocument(std::string_view title) = 0;
    // Prints text from the top of the current page on: lines are broken at
    // line breaks (LF, CR LF, LF CR or a lone CR), long lines wrap at the page
    // width, and new pages begin as the text needs them.
    virtual void PrintText(std::string_view text) = 0;
    // Ends the job and sends it. Returns false when the job failed.
    virtual bool EndDocument() = 0;
    // Drops the job without sending it.
    virtual void AbortDocument() = 0;
};

// The device in use: the one set last, or the device without a printer.
PrintDevice& CurrentPrintDevice();
// Sets the device (nullptr: back to the one without a printer); returns the previous one.
PrintDevice* SetPrintDevice(PrintDevice* device);
