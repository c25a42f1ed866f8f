#pragma once
// The printer the program prints to, in place of the toolkit's printer
// object: the current printer's name and orientation, the printer dialog, and
// documents made of pages. The Qt implementation prints through QPrinter (to
// a CUPS printer or a PDF file); without one set, a device that has no
// printer refuses every document.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Surface;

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
    // Why the last job failed to start or to end (for a file: the file and the system's
    // reason), or empty when the device cannot tell.
    virtual std::string LastError() const { return {}; }

    // --- the printer's choice ---
    // The installed printers' names, in the system's order.
    virtual std::vector<std::string> PrinterNames() const { return {}; }
    // Makes current the installed printer of exactly that name, or a PDF file when the name is
    // a path ending in ".pdf". Returns false (and nothing changes) otherwise.
    virtual bool SetPrinter(const std::string&) { return false; }
    // The paper, as its Windows paper id (9 A4, 1 Letter...); 0 when it has none.
    virtual int16_t PaperSize() const { return 0; }
    virtual void SetPaperSize(int16_t) {}
    // The paper's short and long sides in inches, whatever the orientation; 0 and 0 when the
    // device cannot tell. SetPaperInches gives it the paper of those sides (a named size when
    // one is that size).
    virtual std::pair<float, float> PaperInches() const { return {0.0f, 0.0f}; }
    virtual void SetPaperInches(float, float) {}

    // --- drawn pages ---
    // Opens a print job whose pages are drawn on a surface: its client area is the printable
    // area in printer dots (y downwards), its device context answers HORZRES, VERTRES,
    // PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX and PHYSICALOFFSETY, and its own pens
    // take the line widths the printout gives it (Surface::SetLineWidths). Monochrome turns every
    // ink but white black and pictures grey. nullptr when the printer cannot print.
    // EndDocument sends the job.
    virtual Surface* StartDrawing(std::string_view, bool) { return nullptr; }
    // Starts the next page of a drawn job. Returns false when the printer failed.
    virtual bool NewPage() { return false; }
};

// The device in use: the one set last, or the device without a printer.
PrintDevice& CurrentPrintDevice();
// Sets the device (nullptr: back to the one without a printer); returns the previous one.
PrintDevice* SetPrintDevice(PrintDevice* device);

// What the windows install in the printing layer when the program starts (its default is the
// device without a printer); a reset of the program's state leaves it.
struct PrintWiring {
    PrintDevice* device = nullptr;  // nullptr: the device without a printer
    bool operator==(const PrintWiring&) const = default;
};
namespace area_state {
extern PrintWiring printWiring;
}
inline PrintWiring& PrintHooks() {
    return area_state::printWiring;
}

// The running values of the device without a printer: the orientation last set on it.
struct PrintDeviceState {
    int16_t noPrinterOrientation = vbPRORPortrait;
    bool operator==(const PrintDeviceState&) const = default;
};
namespace area_state {
extern PrintDeviceState printDevice;
}
inline PrintDeviceState& PrintDeviceValues() {
    return area_state::printDevice;
}
void ResetPrintDeviceState();
