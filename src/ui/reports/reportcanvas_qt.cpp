/*
 * Paints a report's texts, lines, boxes and pictures with a QPainter, either on a printer or PDF
 * file or on the image of the preview. Positions come in the canvas's own units and go through
 * Device to become dots. A print job runs from BeginDocument through StartNextPage to
 * FinishDocument, while an image has no jobs and is wiped with Clear. Painter creates the painter
 * when first needed, and the font and pen in use are remembered so they are not set again for each
 * text. A job that fails is noted in failures_ and the report runs on, painting to a dummy image.
 */
#include "ui/reports/reportcanvas_qt.h"

#include <QColor>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include "ui/qt/colours.h"
#include "ui/qt/fontfamilies.h"

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The device, printer and image are kept as plain pointers and not owned, so they must outlive the
// canvas; the destructor may still draw on the image.
QtReportCanvas::QtReportCanvas(int16_t scaleMode, QPaintDevice* device, QPrinter* printer,
                               QImage* image)
    : ReportCanvas(scaleMode), device_(device), printer_(printer), image_(image) {
    dpiX_ = device->logicalDpiX();
    dpiY_ = device->logicalDpiY();
}

QtReportCanvas::~QtReportCanvas() {
    // The preview's last line, when the report ends without ending it.
    if (image_) DrawHeldTexts();
    // The painter has to end while its device still exists, and after the held texts, which need
    // it.
    if (painter_ && painter_->isActive()) painter_->end();
}

std::unique_ptr<QtReportCanvas> QtReportCanvas::ForPrinter(QPrinter& printer) {
    std::unique_ptr<QtReportCanvas> canvas(new QtReportCanvas(kTwips, &printer, &printer, nullptr));
    // The same resolution as in PrintableTwips, so the scale area and the dots of Device agree.
    canvas->dpiX_ = printer.resolution();
    canvas->dpiY_ = printer.resolution();
    const QSizeF paint = PrintableTwips(printer);
    canvas->SetScaleArea(0, 0, static_cast<float>(paint.width()),
                         static_cast<float>(paint.height()));
    // A non-empty pdfBase_ is what makes BeginDocument write a PDF file per document; other output
    // goes straight to the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) canvas->pdfBase_ = printer.outputFileName();
    return canvas;
}

// A paintable width of 4800 dots at 600 dots per inch gives 4800 * 1440 / 600 = 11520 twips, or 8
// inches.
QSizeF QtReportCanvas::PrintableTwips(const QPrinter& printer) {
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    return {paint.width() * 1440.0 / printer.resolution(),
            paint.height() * 1440.0 / printer.resolution()};
}

std::unique_ptr<QtReportCanvas> QtReportCanvas::ForImage(QImage& image, float left, float top) {
    // Set before the canvas is made, because font metrics for a point size depend on the image's
    // resolution. An image 816 pixels wide covers 8.5 inches.
    image.setDotsPerMeterX(3780);  // 96 dots per inch
    image.setDotsPerMeterY(3780);
    std::unique_ptr<QtReportCanvas> canvas(new QtReportCanvas(kInches, &image, nullptr, &image));
    canvas->dpiX_ = 96;
    canvas->dpiY_ = 96;
    canvas->SetScaleArea(left, top, static_cast<float>(image.width() / 96.0),
                         static_cast<float>(image.height() / 96.0));
    return canvas;
}

// Picks what the printer canvas paints on. After a failure this is a one-pixel image, so drawing
// calls still have a working painter but leave no output.
QPaintDevice* QtReportCanvas::Pages() {
    if (jobFailed_) {
        if (nowhere_.isNull()) nowhere_ = QImage(1, 1, QImage::Format_RGB32);
        return &nowhere_;
    }
    if (pdf_ && pdf_->Writer()) return pdf_->Writer();
    return printer_;
}

QPainter* QtReportCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (image_) {
            painter_->begin(image_);
            painter_->setRenderHint(QPainter::TextAntialiasing, true);
        }
    }
    if (!painter_->isActive() && printer_ && !painter_->begin(Pages())) {
        // The job cannot start: it is reported, and the rest of it paints nowhere.
        const QString where = documents_.isEmpty() ? printer_->printerName() : documents_.back();
        failures_.push_back(where + QStringLiteral(": the printout could not be started."));
        if (pdf_) pdf_->Abandon();
        pdf_.reset();
        // Must be set before the second begin, as it makes Pages return the dummy image instead of
        // the device that just failed.
        jobFailed_ = true;
        painter_->begin(Pages());
    }
    return painter_.get();
}

void QtReportCanvas::BeginDocument() {
    if (!printer_) return;
    // The painter goes before the PDF output, since it may still be painting on that writer.
    painter_.reset();
    pdf_.reset();
    jobFailed_ = false;
    if (!pdfBase_.isEmpty()) {
        // A job named by its report goes to "<name> - <report>.pdf" beside the file chosen;
        // unnamed jobs after the first to "<name> (2).pdf" and so on.
        const QFileInfo info(pdfBase_);
        const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
        QString name = pdfBase_;
        // The number counts the named documents too: with "orders.pdf" chosen, an unnamed job
        // following "orders - Stock.pdf" becomes "orders (2).pdf".
        if (!JobName().empty())
            name = info.path() + "/" + info.completeBaseName() + " - " +
                   QString::fromStdString(JobName()) + "." + suffix;
        else if (!documents_.isEmpty())
            name = info.path() + "/" + info.completeBaseName() +
                   QStringLiteral(" (%1).").arg(documents_.size() + 1) + suffix;
        // Added before the file is opened, because the failure text in Painter and the list in
        // FinishDocument take the name from the back.
        documents_.push_back(name);
        pdf_ = std::make_unique<PdfFileOutput>();
        if (!pdf_->Open(name, printer_->pageLayout(), printer_->resolution(),
                        printer_->docName())) {
            failures_.push_back(QString::fromStdString(pdf_->Error()));
            pdf_.reset();
            jobFailed_ = true;
        }
    }
    // A new painter starts with Qt's default font and pen, so both must be set again. Calling
    // Painter at once starts the job here, before the first drawing call.
    fontSet_ = false;
    penSet_ = false;
    Painter();
}

void QtReportCanvas::FinishDocument() {
    // Ending the painter completes the PDF, so it must precede Commit. When the start failed, pdf_
    // is already empty and the failure is not listed twice.
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    fontSet_ = false;
    penSet_ = false;
    if (pdf_) {
        if (pdf_->Commit())
            written_.push_back(documents_.back());
        else
            failures_.push_back(QString::fromStdString(pdf_->Error()));
    }
    pdf_.reset();
    jobFailed_ = false;
}

void QtReportCanvas::StartNextPage() {
    if (!printer_) return;
    // The dummy image of a failed job is not a paged device, so the cast gives null and the page
    // change is skipped.
    if (auto* pages = dynamic_cast<QPagedPaintDevice*>(Pages())) pages->newPage();
}

// Affects the preview alone; on a printer canvas the call does nothing. The next drawing call
// begins a new painter on the white image.
void QtReportCanvas::Clear() {
    if (image_) {
        if (painter_ && painter_->isActive()) painter_->end();
        painter_.reset();
        fontSet_ = false;
        image_->fill(Qt::white);
    }
}

// Remembers one font, the last used. Narrowing is not compared because it does not alter the
// QFont; the callers apply it. The returned reference holds until a call with a different font
// replaces the metrics.
const QFontMetricsF& QtReportCanvas::Metrics(const Font& font) {
    if (!hasCache_ || font.name != cachedFont_.name || font.size != cachedFont_.size ||
        font.bold != cachedFont_.bold || font.underline != cachedFont_.underline) {
        cachedFont_ = font;
        hasCache_ = true;
        qfont_ = DesignFont(font.name);
        qfont_.setPointSizeF(font.size);
        qfont_.setBold(font.bold);
        qfont_.setUnderline(font.underline);
        metrics_ = std::make_unique<QFontMetricsF>(qfont_, device_);
        fontSet_ = false;
    }
    return *metrics_;
}

// With ScaleLeft() at 0.5, one unit per inch and 96 dots per inch, x = 2.5 gives (2.5 - 0.5) * 96
// = 192 dots.
QPointF QtReportCanvas::Device(float x, float y) const {
    return QPointF((x - ScaleLeft()) / UnitsPerInch() * dpiX_,
                   (y - ScaleTop()) / UnitsPerInch() * dpiY_);
}

// Must narrow the text as DrawText does, or measured and drawn widths differ: 192 dots at
// narrowing 0.5 and 96 dots per inch make 1 inch.
double QtReportCanvas::TextWidthInches(const Font& font, std::string_view text) {
    return Metrics(font).horizontalAdvance(Utf8(text)) * font.narrowing / dpiX_;
}

double QtReportCanvas::LineHeightInches(const Font& font) {
    return Metrics(font).height() / dpiY_;
}

void QtReportCanvas::DrawText(float x, float y, std::string_view text, const Font& font,
                              uint32_t colour) {
    // Comes first because it updates qfont_ and clears fontSet_ when the font differs. The y
    // passed in is the top of the text, while Qt draws from the baseline, hence the added ascent.
    const QFontMetricsF& metrics = Metrics(font);
    QPainter* p = Painter();
    if (!fontSet_) {
        p->setFont(qfont_);
        fontSet_ = true;
    }
    UsePen(colour, penSet_ && penColour_ == colour ? penWidth_ : 1.0);  // text ignores the width
    const QPointF at = Device(x, y);
    if (font.narrowing == 1) {
        p->drawText(QPointF(at.x(), at.y() + metrics.ascent()), Utf8(text));
        return;
    }
    // A narrowed value: the same font, its characters drawn narrower from the text's left edge.
    p->save();
    // Moving before scaling keeps the position unscaled. Font and pen were set before the save, so
    // they survive the restore and the remembered state stays true.
    p->translate(at.x(), at.y() + metrics.ascent());
    p->scale(font.narrowing, 1.0);
    p->drawText(QPointF(0, 0), Utf8(text));
    p->restore();
}

void QtReportCanvas::DrawLine(float x1, float y1, float x2, float y2, uint32_t colour,
                              int16_t width) {
    QPainter* p = Painter();
    // The width counts in 96ths of an inch: 2 becomes 12.5 dots at 600 dots per inch. Anything
    // thinner than one dot is drawn as one.
    UsePen(colour, std::max(1.0, width * dpiX_ / 96.0));
    p->drawLine(Device(x1, y1), Device(x2, y2));
}

void QtReportCanvas::DrawBox(float x1, float y1, float x2, float y2, uint32_t colour) {
    QPainter* p = Painter();
    // Fills the area without using the pen, so the remembered pen is not disturbed.
    p->fillRect(QRectF(Device(x1, y1), Device(x2, y2)), BgrToQColor(colour));
}

void QtReportCanvas::UsePen(uint32_t colour, double width) {
    if (penSet_ && colour == penColour_ && width == penWidth_) return;
    QPen pen(BgrToQColor(colour));
    pen.setWidthF(width);
    Painter()->setPen(pen);
    penSet_ = true;
    penColour_ = colour;
    penWidth_ = width;
}

// Returns false, with nothing drawn, if the file cannot be read as a picture. With both sizes
// positive it is stretched to fit, whatever its proportions; otherwise both are ignored and its
// natural size is used.
bool QtReportCanvas::DrawPicture(const std::string& file, float x, float y, float width,
                                 float height) {
    const QImage picture(QString::fromStdString(file));
    if (picture.isNull()) return false;
    if (width > 0 && height > 0) {
        const QPointF from = Device(x, y);
        const QPointF to = Device(x + width, y + height);
        Painter()->drawImage(QRectF(from, to), picture);
        return true;
    }
    // A picture without a resolution counts as 96 dots per inch. One of 300 pixels at 300 dots per
    // inch is 1 inch wide, so it covers 600 dots on a 600 dpi printer.
    const double pictureDpiX =
        picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96.0;
    const double pictureDpiY =
        picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() * 0.0254 : 96.0;
    const QPointF at = Device(x, y);
    Painter()->drawImage(QRectF(at.x(), at.y(), picture.width() / pictureDpiX * dpiX_,
                                picture.height() / pictureDpiY * dpiY_),
                         picture);
    return true;
}
