/*
 * Prints plain text through a QPainter opened on a QPrinter. StartDocument creates the painter,
 * PrintText moves y_ down the page as it draws, and EndDocument or AbortDocument destroys the
 * painter. A non-null painter_ therefore means that a document is open.
 */
#include "platform/qt/print_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QTextLayout>

#include "platform/qt/ui_qt.h"

QtPrintDevice::QtPrintDevice() : printer_(QPrinter::HighResolution) {
    dialog_ = [](QPrinter& printer, int16_t flags) {
        if (flags & kPrintDialogSetup) {
            QPageSetupDialog dialog(&printer);
            return dialog.exec() == QDialog::Accepted;
        }
        QPrintDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    };
}

QtPrintDevice::~QtPrintDevice() {
    // A document still open here is dropped, not finished, while printer_ still exists for the
    // painter to end on.
    if (painter_) AbortDocument();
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
    // Any value but vbPRORLandscape gives portrait.
    printer_.setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
}

bool QtPrintDevice::ShowPrinterDialog(int16_t flags) {
    // With an empty handler, the dialog counts as accepted.
    return dialog_ ? dialog_(printer_, flags) : true;
}

bool QtPrintDevice::StartDocument(std::string_view title) {
    if (painter_) AbortDocument();
    printer_.setDocName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        // Clearing the painter makes later PrintText calls do nothing and EndDocument return
        // false.
        painter_.reset();
        return false;
    }
    painter_->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    y_ = 0;
    failed_ = false;
    return true;
}

void QtPrintDevice::PrintText(std::string_view text) {
    if (!painter_) return;
    const QRect page = painter_->viewport();
    // Measured against the printer, since font metrics for the screen would give line heights at
    // the wrong resolution.
    const QFontMetrics metrics(painter_->font(), &printer_);
    const int lineHeight = metrics.lineSpacing();
    const QStringList lines = QtPromptText(text).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QTextLayout layout(line, painter_->font(), &printer_);
        layout.beginLayout();
        bool any = false;
        while (true) {
            QTextLine textLine = layout.createLine();
            if (!textLine.isValid()) break;
            // The width decides where this line breaks, so it must be set before the next
            // createLine.
            textLine.setLineWidth(page.width());
            any = true;
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // With a page height of 1000 and a line height of 300, lines start at 0, 300 and 600;
            // the fourth would end at 1200, so it opens a new page. The y_ > 0 test keeps a line
            // taller than the page from leaving a blank page first.
            if (y_ + lineHeight > page.height() && y_ > 0) {
                // Drawing goes on after a failure, which EndDocument reports.
                if (!printer_.newPage()) failed_ = true;
                y_ = 0;
            }
            QTextLine textLine = layout.lineAt(i);
            // draw adds the line's own y within the layout, so it is subtracted here.
            textLine.draw(painter_.get(), QPointF(0, y_ - textLine.y()));
            y_ += lineHeight;
        }
        if (!any) y_ += lineHeight;  // an empty line
    }
}

bool QtPrintDevice::EndDocument() {
    if (!painter_) return false;
    const bool ended = painter_->end();
    painter_.reset();
    return ended && !failed_;
}

void QtPrintDevice::AbortDocument() {
    if (!painter_) return;
    // Must precede end(), which would otherwise complete the job.
    printer_.abort();
    painter_->end();
    painter_.reset();
}
