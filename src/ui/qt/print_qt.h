#pragma once
// The print device on a QPrinter: a CUPS printer or a PDF file.
#include <QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/print/printdevice.h"
#include "ui/qt/pdffile.h"
#include "ui/qt/qimage_surface.h"

class QPainter;
class QWidget;

// The pages of a drawn print job: a surface painted straight onto the QPrinter, its client area
// the printable area of the page in printer dots.
class QPrinterSurface : public QPainterSurface {
  public:
    QPrinterSurface(QPrinter& printer, bool monochrome);
    // Pages painted on another paged device (a PDF file) with the printer's resolution.
    QPrinterSurface(QPagedPaintDevice& device, int resolution, bool monochrome);
    ~QPrinterSurface() override;
    // Begins painting (the job opens); false when the printer cannot print.
    bool Begin();
    void SetLineWidths(const std::array<float, 11>& dots) override { lineWidths_ = dots; }

  protected:
    QPaintDevice* PaintDevice() override { return &printer_; }
    QImage* RasterImage() override { return nullptr; }
    void ResizeBuffer(int32_t, int32_t) override {}
    int32_t GetDeviceCaps(int32_t index) override;
    QColor Ink(uint32_t colour) const override;
    int PenPixels(int width) const override;
    double DashScale() const override;
    void PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                           float height) override;

  private:
    QPagedPaintDevice& printer_;
    int resolution_;
    bool monochrome_;
    float dotsPerInch_;
    std::array<float, 11> lineWidths_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

class QtPrintDevice : public PrintDevice {
  public:
    // The printer dialog: shows the dialog for the printer and returns false
    // when the user cancels. The default runs QPrintDialog (or QPageSetupDialog
    // for the set-up form); tests put their own answer in its place.
    using DialogHandler = std::function<bool(QPrinter& printer, int16_t flags)>;

    QtPrintDevice();
    ~QtPrintDevice() override;

    // Prints into a PDF file instead of a printer. The file is written beside its place and put
    // there when the printout is complete; a printout that fails leaves an old file as it was.
    void SetPdfOutput(const QString& path);
    // Why the last document failed (the file and the system's reason), or empty.
    std::string LastError() const override { return error_; }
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

    std::vector<std::string> PrinterNames() const override;
    bool SetPrinter(const std::string& name) override;
    int16_t PaperSize() const override;
    void SetPaperSize(int16_t windowsId) override;
    std::pair<float, float> PaperInches() const override;
    void SetPaperInches(float shortSide, float longSide) override;
    Surface* StartDrawing(std::string_view title, bool monochrome) override;
    bool NewPage() override;

  private:
    // True when the printer writes a PDF file rather than printing.
    bool PrintsToFile() const;
    // Starts the PDF file of a document; false (error_) when it cannot be made.
    bool OpenPdfFile(std::string_view title);
    // The device the pages of the document in hand go to.
    QPagedPaintDevice& Pages();
    // Puts the finished PDF file in place; false (error_) when it was not written whole.
    bool CommitPdfFile();

    QPrinter printer_;
    std::unique_ptr<PdfFileOutput> pdf_;
    std::string error_;
    std::unique_ptr<QPrinterSurface> drawing_;
    DialogHandler dialog_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;  // next line's top on the current page, device pixels
    bool failed_ = false;
};
