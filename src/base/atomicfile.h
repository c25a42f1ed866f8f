#pragma once
// The one way the program replaces a file: the new content goes to a hidden
// temporary file beside the target (".<name>.<12 hex digits>.tmp"), which is
// flushed to disk and renamed over the target only when it is complete, so a
// save that fails or is killed half-way leaves the old file whole.
//
// - A replaced file keeps its permissions (the temporary file has them from
//   its first byte); a new one gets newFileMode (less
//   the umask). Writing through a symbolic link replaces the file it points
//   to. A folder, a device or a FIFO is never replaced, nor a file marked
//   read-only.
// - A save that goes beyond the file-size limit fails with EFBIG instead of
//   the process being killed.
// - Each save first removes the temporary files that earlier saves of the
//   same target left behind when they were killed (those no live save holds),
//   and never a file of another name.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

enum class AtomicWriteStep { CreateTemp, Write, Flush, Close, Rename };

class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();  // abandons an unfinished write
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts replacing path; false (Error() tells why) when the target is no
    // regular file or the temporary file cannot be created.
    bool Begin(const std::string& path, mode_t newFileMode = 0666);
    // Appends bytes; false when writing failed (the save then fails).
    bool Write(const char* bytes, size_t n);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, closes and renames over the target; false when any step failed
    // (the old file is then untouched and the temporary file removed).
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Abandon();

    bool Active() const { return fd_ >= 0; }
    // The file being replaced (a link's own target) and the temporary file.
    const std::string& Target() const { return target_; }
    const std::string& TempPath() const { return temp_; }
    // The system error number of the failure (0 none) and its text, which
    // names the file ("Could not save "<path>": No space left on device.").
    int Error() const { return error_; }
    const std::string& ErrorText() const { return errorText_; }

  private:
    bool Fail(int error, const std::string& what);

    int fd_ = -1;
    std::string shown_;  // the path as given, for messages
    std::string target_;
    std::string temp_;
    bool targetExisted_ = false;
    mode_t targetMode_ = 0;
    int error_ = 0;
    std::string errorText_;
};

// The whole content of path in one call; true when written. error receives
// the failure's text.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr, mode_t newFileMode = 0666);

// True when path names an existing file that its owner may not write: the
// user marked it read-only.
bool IsReadOnlyFile(const std::string& path);

// True when path names a regular file (a link to one counts).
bool IsRegularFile(const std::string& path);

// The temporary files of earlier saves of path that were killed before their
// rename, and that no live save holds; removed, and their number returned.
int RemoveAtomicWriteLeftovers(const std::string& path);

// Test seam: called before each step of every save; a non-zero result makes
// that step fail with it as the system error number. Pass {} to remove.
void SetAtomicWriteFaultForTesting(int (*hook)(AtomicWriteStep));
// What tests install in the atomic writer (its default, no fault, is the built-in behaviour); a
// reset of the program's state leaves it.
struct AtomicWriteWiring {
    int (*fault)(AtomicWriteStep) = nullptr;
};
namespace area_state {
extern constinit AtomicWriteWiring atomicWriteWiring;
}
