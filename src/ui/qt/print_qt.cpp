/*
 * Prints through a QPrinter in two ways: as pages drawn on a QPrinterSurface, or as plain text
 * that is wrapped and broken into pages here. When the chosen output is a PDF file, the pages go
 * to a PdfFileOutput instead, set up with the printer's layout and resolution, and Pages() picks
 * the device in use. Both ways share pdf_, error_ and failed_, and both finish through EndDocument
 * or AbortDocument. Painting has to end before the PDF output is committed or dropped, since the
 * painter works on that output's writer.
 */
#include "ui/qt/print_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/qt/ui_qt.h"

QtPrintDevice::QtPrintDevice() : printer_(QPrinter::HighResolution) {
    // The form is held as a function, so it can be swapped for another; ShowPrinterDialog answers
    // true when there is none.
    dialog_ = [](QPrinter& printer, int16_t flags) {
        // The set-up form chooses the printer (or a PDF file), its paper and orientation;
        // pages and copies belong to the full form.
        QPrintDialog dialog(&printer);
        // setOptions replaces the whole set, so the options not named here are switched off.
        if (flags & kPrintDialogSetup)
            dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                              QAbstractPrintDialog::PrintShowPageSize);
        return dialog.exec() == QDialog::Accepted;
    };
}

QtPrintDevice::~QtPrintDevice() {
    if (painter_ || drawing_) AbortDocument();
}

// --- drawn pages ---

namespace {

// The area inside the margins, in dots at the given resolution.
QRect PrintableRect(const QPagedPaintDevice& device, int resolution) {
    return device.pageLayout().paintRectPixels(resolution);
}

}  // namespace

QPrinterSurface::QPrinterSurface(QPrinter& printer, bool monochrome)
    : QPrinterSurface(printer, printer.resolution(), monochrome) {}

// The base is built before the members, so its arguments use the parameters. An empty printable
// area becomes 1 by 1, and a resolution of 600 gives 1440 / 600 = 2.4 twips per dot.
QPrinterSurface::QPrinterSurface(QPagedPaintDevice& device, int resolution, bool monochrome)
    : QPainterSurface(std::max(PrintableRect(device, resolution).width(), 1),
                      std::max(PrintableRect(device, resolution).height(), 1),
                      1440.0f / static_cast<float>(resolution),
                      1440.0f / static_cast<float>(resolution)),
      printer_(device),
      resolution_(resolution),
      monochrome_(monochrome),
      dotsPerInch_(static_cast<float>(resolution)) {
    InitFontName(DefaultFontName());
}

QPrinterSurface::~QPrinterSurface() {
    EndPainting();
}

bool QPrinterSurface::Begin() {
    return ActivePainter() != nullptr;
}

// Answers the page measures from the layout as it is now, in dots, and leaves other indexes to the
// base. The two offsets are the distance from the paper's edge to the printable area: a left
// margin of half an inch at 600 dots per inch gives 300.
int32_t QPrinterSurface::GetDeviceCaps(int32_t index) {
    const QPageLayout layout = printer_.pageLayout();
    const int dpi = resolution_;
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    switch (index) {
        case HORZRES:
            return printable.width();
        case VERTRES:
            return printable.height();
        case PHYSICALWIDTH:
            return paper.width();
        case PHYSICALHEIGHT:
            return paper.height();
        case PHYSICALOFFSETX:
            return printable.left() - paper.left();
        case PHYSICALOFFSETY:
            return printable.top() - paper.top();
        default:
            return QPainterSurface::GetDeviceCaps(index);
    }
}

QColor QPrinterSurface::Ink(uint32_t colour) const {
    const QColor ink = ToQColor(colour);
    // On a monochrome printout everything but pure white turns black, so even a pale yellow prints
    // as solid black.
    if (!monochrome_ || ink == QColor(Qt::white)) return ink;
    return QColor(Qt::black);
}

int QPrinterSurface::PenPixels(int width) const {
    // A styled pen (dashes, dots) prints one dot wide, whatever its thickness, for every item.
    const int16_t style = DrawStyle();
    if (style >= vbDash && style <= vbDashDotDot) return 1;
    // The table covers widths 0 to 10; others are taken as dots already and pass unchanged.
    if (width < 0 || width > 10) return width;
    // Rounds the table's entry to whole dots but never below one, so an entry of 0.4 still prints
    // a line.
    return std::max(1, static_cast<int>(std::lrint(lineWidths_[static_cast<size_t>(width)])));
}

void QPrinterSurface::PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                                        float height) {
    // Only a picture of the Qt kind can be turned to grey; one of another kind is painted as it
    // is.
    const auto* image = dynamic_cast<const QtSurfaceImage*>(&picture);
    if (monochrome_ && image != nullptr) {
        // a monochrome printout shows pictures in shades of grey
        const QtSurfaceImage grey(image->Image().convertToFormat(QImage::Format_Grayscale8));
        QPainterSurface::PaintWorldPicture(grey, x, y, width, height);
        return;
    }
    QPainterSurface::PaintWorldPicture(picture, x, y, width, height);
}

// Stretches dashes from 96 dots per inch to the printer's: at 600 the factor is 6.25.
double QPrinterSurface::DashScale() const {
    return dotsPerInch_ / 96.0;
}

std::vector<std::string> QtPrintDevice::PrinterNames() const {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

// Takes either the name of an installed printer or the path of a PDF file. The installed names are
// tried first, so a printer whose name ends in .pdf is still found. For a file, the folder must
// exist but the file need not; any other name returns false and leaves the printer as it was.
bool QtPrintDevice::SetPrinter(const std::string& name) {
    const QString qname = QString::fromStdString(name);
    if (QPrinterInfo::availablePrinterNames().contains(qname)) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(qname);
        return printer_.isValid();
    }
    const QFileInfo file(qname);
    if (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 &&
        file.absoluteDir().exists()) {
        // The empty printer name is what PrintsToFile and DeviceName later go by to recognise a
        // file.
        printer_.setPrinterName(QString());
        SetPdfOutput(file.absoluteFilePath());
        return true;
    }
    return false;
}

int16_t QtPrintDevice::PaperSize() const {
    return static_cast<int16_t>(printer_.pageLayout().pageSize().windowsId());
}

void QtPrintDevice::SetPaperSize(int16_t windowsId) {
    const QPageSize::PageSizeId id = QPageSize::id(windowsId);
    // A number Qt does not know leaves the paper unchanged.
    if (id != QPageSize::Custom) printer_.setPageSize(QPageSize(id));
}

// Gives the shorter side first, whatever the orientation.
std::pair<float, float> QtPrintDevice::PaperInches() const {
    const QSizeF size = printer_.pageLayout().pageSize().size(QPageSize::Inch);
    return {static_cast<float>(std::min(size.width(), size.height())),
            static_cast<float>(std::max(size.width(), size.height()))};
}

void QtPrintDevice::SetPaperInches(float shortSide, float longSide) {
    if (shortSide <= 0 || longSide <= 0) return;
    // Sides given in either order are sorted: 11 by 8.5 becomes 8.5 by 11. The fuzzy match lets a
    // size close to a standard one be taken as that standard paper.
    const QPageSize size(QSizeF(std::min(shortSide, longSide), std::max(shortSide, longSide)),
                         QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    if (size.isValid()) printer_.setPageSize(size);
}

bool QtPrintDevice::PrintsToFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat && printer_.printerName().isEmpty() &&
           !printer_.outputFileName().isEmpty();
}

// Takes layout and resolution from the printer as they stand now, so settings must be made before
// the document starts. On failure the error text is kept and pdf_ is empty again.
bool QtPrintDevice::OpenPdfFile(std::string_view title) {
    pdf_ = std::make_unique<PdfFileOutput>();
    if (pdf_->Open(printer_.outputFileName(), printer_.pageLayout(), printer_.resolution(),
                   QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))))
        return true;
    error_ = pdf_->Error();
    pdf_.reset();
    return false;
}

// The device for the current document: the PDF writer while one is open, else the printer. It must
// be asked again after pdf_ changes, as the writer goes with it.
QPagedPaintDevice& QtPrintDevice::Pages() {
    if (pdf_ && pdf_->Writer()) return *pdf_->Writer();
    return printer_;
}

bool QtPrintDevice::CommitPdfFile() {
    // Without a PDF output there is nothing to put in place, which counts as success.
    if (!pdf_) return true;
    const bool done = pdf_->Commit();
    if (!done) error_ = pdf_->Error();
    pdf_.reset();
    return done;
}

Surface* QtPrintDevice::StartDrawing(std::string_view title, bool monochrome) {
    if (painter_ || drawing_) AbortDocument();
    error_.clear();
    printer_.setDocName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    // Puts the origin at the corner of the printable area, not of the paper. It comes before the
    // PDF output is opened, which copies the printer's layout.
    printer_.setFullPage(false);
    if (PrintsToFile() && !OpenPdfFile(title)) return nullptr;
    drawing_ = std::make_unique<QPrinterSurface>(Pages(), printer_.resolution(), monochrome);
    if (!drawing_->Begin()) {
        // The surface refers to the writer inside pdf_, so it is destroyed first.
        drawing_.reset();
        if (pdf_) pdf_->Abandon();
        pdf_.reset();
        if (error_.empty()) error_ = "The printer could not start the printout.";
        return nullptr;
    }
    failed_ = false;
    return drawing_.get();
}

bool QtPrintDevice::NewPage() {
    if (!drawing_) return false;
    // One failed page marks the whole document: later calls keep returning false, and EndDocument
    // then drops the PDF output and reports failure.
    if (!Pages().newPage()) failed_ = true;
    return !failed_;
}

void QtPrintDevice::SetPdfOutput(const QString& path) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
}

std::string QtPrintDevice::DeviceName() const {
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.printerName().isEmpty())
        return printer_.outputFileName().toStdString();
    return printer_.printerName().toStdString();
}

int16_t QtPrintDevice::Orientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape
                                                                         : vbPRORPortrait;
}

void QtPrintDevice::SetOrientation(int16_t orientation) {
    printer_.setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
}

bool QtPrintDevice::ShowPrinterDialog(int16_t flags) {
    return dialog_ ? dialog_(printer_, flags) : true;
}

bool QtPrintDevice::StartDocument(std::string_view title) {
    if (painter_) AbortDocument();
    error_.clear();
    printer_.setDocName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    if (PrintsToFile() && !OpenPdfFile(title)) return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&Pages())) {
        painter_.reset();
        if (pdf_) pdf_->Abandon();
        pdf_.reset();
        if (error_.empty()) error_ = "The printer could not start the printout.";
        return false;
    }
    painter_->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Height already used on the current page, in device dots; it carries over from one PrintText
    // call to the next.
    y_ = 0;
    failed_ = false;
    return true;
}

// Splits the text at line breaks, wraps each line to the page width and draws the pieces one below
// another, starting a new page when the next one would not fit. Without an open text document it
// does nothing.
void QtPrintDevice::PrintText(std::string_view text) {
    if (!painter_) return;
    const QRect page = painter_->viewport();
    QPagedPaintDevice& pages = Pages();
    // Measured for the output device, so the line height is in its dots and not the screen's.
    const QFontMetrics metrics(painter_->font(), &pages);
    const int lineHeight = metrics.lineSpacing();
    const QStringList lines = QtPromptText(text).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QTextLayout layout(line, painter_->font(), &pages);
        layout.beginLayout();
        bool any = false;
        while (true) {
            QTextLine textLine = layout.createLine();
            if (!textLine.isValid()) break;
            textLine.setLineWidth(page.width());
            any = true;
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // With a page 1000 dots high and lines of 48, a line due at 960 would end at 1008 and
            // moves to the next page. The test for y_ above 0 keeps a line taller than the page
            // from first leaving a blank page behind.
            if (y_ + lineHeight > page.height() && y_ > 0) {
                if (!pages.newPage()) failed_ = true;
                y_ = 0;
            }
            QTextLine textLine = layout.lineAt(i);
            // draw() adds the line's own position within the layout, so that is subtracted to land
            // exactly at y_.
            textLine.draw(painter_.get(), QPointF(0, y_ - textLine.y()));
            y_ += lineHeight;
        }
        if (!any) y_ += lineHeight;  // an empty line
    }
}

// Ends the painting first, then decides: a failed page drops the PDF output, otherwise it is
// committed. For a drawn document on a real printer the printer's state gives the answer; for text
// it is whether the painter ended well. False also means that no document was open.
bool QtPrintDevice::EndDocument() {
    if (drawing_) {
        drawing_->EndPainting();
        drawing_.reset();
        if (failed_) {
            if (pdf_) pdf_->Abandon();
            pdf_.reset();
            return false;
        }
        if (pdf_) return CommitPdfFile();
        return printer_.printerState() != QPrinter::Error;
    }
    if (!painter_) return false;
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || failed_) {
        if (pdf_) pdf_->Abandon();
        pdf_.reset();
        return false;
    }
    return CommitPdfFile();
}

// A real printer is told to abort while the painting is still active, so that the job is cancelled
// rather than finished. A PDF has no printer job: its painting ends first and the output is then
// abandoned. With nothing open, the call has no effect.
void QtPrintDevice::AbortDocument() {
    if (drawing_) {
        if (!pdf_) printer_.abort();
        drawing_->EndPainting();
        drawing_.reset();
    } else if (painter_) {
        if (!pdf_) printer_.abort();
        painter_->end();
        painter_.reset();
    }
    if (pdf_) pdf_->Abandon();
    pdf_.reset();
}
