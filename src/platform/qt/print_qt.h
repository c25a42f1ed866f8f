#pragma once
// The print device on a QPrinter: a CUPS printer or a PDF file.
#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/print/printdevice.h"

class QPainter;
class QWidget;

class QtPrintDevice : public PrintDevice {
  public:
    // The printer dialog: shows the dialog for the printer and returns false
    // when the user cancels. The default runs QPrintDialog (or QPageSetupDialog
    // for the set-up form); tests put their own answer in its place.
    using DialogHandler = std::function<bool(QPrinter& printer, int16_t flags)>;

    QtPrintDevice();
    ~QtPrintDevice() override;

    // Prints into a PDF file instead of a printer.
    void SetPdfOutput(const QString& path);
    void SetDialogHandler(DialogHandler handler) { dialog_ = std::move(handler); }
    QPrinter& Printer() { return printer_; }

    std::string DeviceName() const override;
    int16_t Orientation() const override;
    void SetOrientation(int16_t orientation) override;
    bool ShowPrinterDialog(int16_t flags) override;
    bool StartDocument(std::string_view title) override;
    void PrintText(std::string_view text) override;
    bool EndDocument() override;
    void AbortDocument() override;

  private:
    QPrinter printer_;
    DialogHandler dialog_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;  // next line's top on the current page, device pixels
    bool failed_ = false;
};
