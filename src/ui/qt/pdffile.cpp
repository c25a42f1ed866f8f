/*
 * Sends the bytes of a QPdfWriter through the atomic file writer. Painted pages reach
 * AtomicFileDevice::writeData by way of the QPdfWriter, and a failed write leaves its text in
 * error_, which later makes Commit refuse to put the file in place.
 */
#include "ui/qt/pdffile.h"

#include <QPdfWriter>
#include <utility>

AtomicFileDevice::~AtomicFileDevice() {
    Abandon();
}

bool AtomicFileDevice::Begin() {
    if (!writer_.Begin(path_)) {
        error_ = writer_.ErrorText();
        return false;
    }
    return open(QIODevice::WriteOnly);
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 length) {
    if (!writer_.Active()) return -1;
    if (!writer_.Write(data, static_cast<size_t>(length))) {
        error_ = writer_.ErrorText();
        return -1;
    }
    return length;
}

bool AtomicFileDevice::Commit() {
    if (isOpen()) close();
    if (!error_.empty()) return false;  // a write failed: the temporary file is gone already
    if (!writer_.Commit()) {
        error_ = writer_.ErrorText();
        return false;
    }
    return true;
}

void AtomicFileDevice::Abandon() {
    if (isOpen()) close();
    writer_.Abandon();
}

PdfFileOutput::PdfFileOutput() = default;

PdfFileOutput::~PdfFileOutput() {
    Abandon();
}

bool PdfFileOutput::Open(const QString& path, const QPageLayout& layout, int resolution,
                         const QString& title) {
    // Drops a document still open, so one object can serve several printouts in turn.
    Abandon();
    error_.clear();
    file_ = std::make_unique<AtomicFileDevice>(path.toStdString());
    if (!file_->Begin()) {
        error_ = file_->ErrorText();
        file_.reset();
        return false;
    }
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(resolution);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Darvello"));
    return true;
}

bool PdfFileOutput::Commit() {
    if (!file_) return false;
    // The writer holds a bare pointer to the device, so it must go before the device is closed and
    // destroyed; Abandon keeps the same order.
    writer_.reset();
    const bool done = file_->Commit();
    // The text lives in the device, so it is copied before the reset below.
    if (!done) error_ = file_->ErrorText();
    file_.reset();
    return done;
}

void PdfFileOutput::Abandon() {
    writer_.reset();
    if (file_) file_->Abandon();
    file_.reset();
}
