#pragma once
// A PDF file printed the way the program saves every file: the pages go to a temporary file
// beside the target, which is renamed over it only when the printout is complete. A printout that
// fails (a full disk, a folder that cannot be written) leaves any old file of that name as it was
// and says why.
#include <QIODevice>
#include <QPageLayout>
#include <QString>
#include <memory>
#include <string>

#include "base/atomicfile.h"

class QPdfWriter;

// The bytes of a QIODevice written through the atomic file writer.
class AtomicFileDevice : public QIODevice {
  public:
    explicit AtomicFileDevice(std::string path) : path_(std::move(path)) {}
    ~AtomicFileDevice() override;
    // Opens the temporary file; false (ErrorText() says why) when it cannot be made.
    bool Begin();
    // Puts the file in place; false (ErrorText()) when any write or the rename failed.
    bool Commit();
    void Abandon();
    const std::string& ErrorText() const { return error_; }
    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

  private:
    std::string path_;
    AtomicFileWriter writer_;
    std::string error_;
};

// One PDF document on its way to its file.
class PdfFileOutput {
  public:
    PdfFileOutput();
    ~PdfFileOutput();  // abandons a document not committed
    PdfFileOutput(const PdfFileOutput&) = delete;
    PdfFileOutput& operator=(const PdfFileOutput&) = delete;

    // Starts the document for `path` with the paper, margins and resolution given; false
    // (Error()) when its temporary file cannot be made.
    bool Open(const QString& path, const QPageLayout& layout, int resolution, const QString& title);
    // The device to paint the pages on (after Open).
    QPdfWriter* Writer() { return writer_.get(); }
    // Puts the finished document in place (the painter has ended); false (Error()) when it could
    // not be written whole: the old file, if any, is then untouched.
    bool Commit();
    void Abandon();
    const std::string& Error() const { return error_; }

  private:
    std::unique_ptr<AtomicFileDevice> file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::string error_;
};
