#pragma once
// The report canvas on Qt: the printer (a QPrinter, CUPS or PDF, in twips, one print job per
// report) and the preview picture (a QImage at 96 dots per inch, in inches, scrolled by its
// scale origin). Both measure and draw text with the same QFont the report asks for.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

#include "reports/reportcanvas.h"
#include "ui/qt/pdffile.h"

class QPainter;
class QPaintDevice;
class QPrinter;

class QtReportCanvas : public ReportCanvas {
  public:
    // The printer's printable area becomes the canvas. When the printer writes a PDF file, a
    // print job named by its report (JobName) goes to "<name> - <report>.pdf" beside it; the
    // second and later unnamed jobs go to "<name> (2).pdf" and so on.
    static std::unique_ptr<QtReportCanvas> ForPrinter(QPrinter& printer);
    // A preview picture showing the canvas from (left, top) inches on.
    static std::unique_ptr<QtReportCanvas> ForImage(QImage& image, float left, float top);
    // The printable area of the printer's page, in twips: the printer canvas's scale area, and
    // the page whose width the preview lays its columns out on.
    static QSizeF PrintableTwips(const QPrinter& printer);
    ~QtReportCanvas() override;

    bool IsPrinter() const override { return printer_ != nullptr; }
    // The files the print jobs went to (PDF output only), and those of them written whole.
    const QStringList& Documents() const { return documents_; }
    const QStringList& Written() const { return written_; }
    // One line for each print job that was not printed: the printer or the file, and why. A PDF
    // file is written beside its place and put there only when its job is complete, so a job
    // that fails leaves an old file of that name as it was.
    const QStringList& Failures() const { return failures_; }

  protected:
    double TextWidthInches(const Font& font, std::string_view text) override;
    double LineHeightInches(const Font& font) override;
    void DrawText(float x, float y, std::string_view text, const Font& font,
                  uint32_t colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, uint32_t colour, int16_t width) override;
    void DrawBox(float x1, float y1, float x2, float y2, uint32_t colour) override;
    bool DrawPicture(const std::string& file, float x, float y, float width, float height) override;
    void Clear() override;
    void StartNextPage() override;
    void FinishDocument() override;
    void BeginDocument() override;

  private:
    QtReportCanvas(int16_t scaleMode, QPaintDevice* device, QPrinter* printer, QImage* image);
    const QFontMetricsF& Metrics(const Font& font);
    QPointF Device(float x, float y) const;
    QPainter* Painter();

    QPaintDevice* device_;
    QPrinter* printer_;
    QImage* image_;
    std::unique_ptr<QPainter> painter_;
    double dpiX_ = 96, dpiY_ = 96;
    QString pdfBase_;
    QStringList documents_;
    QStringList written_;
    QStringList failures_;
    std::unique_ptr<PdfFileOutput> pdf_;  // the PDF file of the job in hand
    bool jobFailed_ = false;              // the job in hand paints nowhere
    QImage nowhere_;                      // what a failed job paints on
    // The device the pages of the job in hand go to.
    QPaintDevice* Pages();
    // The font last asked for, and its Qt form and metrics.
    Font cachedFont_;
    bool hasCache_ = false;
    QFont qfont_;
    std::unique_ptr<QFontMetricsF> metrics_;
    bool fontSet_ = false;
    // The pen last given to the painter (a new pen costs a state change in a PDF).
    bool penSet_ = false;
    uint32_t penColour_ = 0;
    double penWidth_ = 0;
    void UsePen(uint32_t colour, double width);
};
