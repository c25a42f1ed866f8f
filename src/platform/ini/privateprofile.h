#pragma once
// The private-profile calls the program uses for its settings files
// ("Darvello10.ini", "REPORTS.INI", the equipment sheet settings): text
// files of "[Section]" lines and "key=value" lines below them.
//
// They behave as the Windows calls of the same names:
// - section and key names are compared without regard to case (of ASCII,
//   Latin-1 and the other Windows-1252 letters, as VB compares text) and
//   with the blanks around them ignored;
// - a value is read without the blanks around it and without one pair of
//   double or single quotes enclosing it, and cut to bufferSize - 1
//   characters; a missing file, section or key gives the default;
// - a write changes the file in place: the first matching section's first
//   matching key is rewritten, a new key goes at the end of its section, a new
//   section at the end of the file; every other line (other sections,
//   comments, blank lines) keeps its text and order;
// - the file is created by the first write, but its folder is not: a write
//   into a missing folder fails and returns 0.
// Texts are UTF-8; a character is a whole UTF-8 sequence (a stray byte counts
// as one). Lines may end in LF or CR LF; a rewrite keeps the file's own.
//
// Every write goes to a temporary file beside the target, flushed to disk and
// renamed over it, so an interrupted write leaves the old file whole. Writes
// that cannot be read back as written are refused with 0 and change nothing:
// a value, key or section with a line break or NUL, a key with "=" or that
// starts with "[" or ";", a section with "]". A file that exists but cannot
// be read is never written over.
//
// Files are cached in memory between calls and read again when they change on
// disk, so reading many keys costs one read of the file.
//
// A file larger than kMostProfileFileBytes, or of more than kMostProfileFileLines
// lines, is no settings file: it is not read (every read gives its default, and
// no more of it than its size is looked at), and never written over (every
// write returns 0). ProfileFileTooLarge tells the callers, which say so.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

// The bounds of a settings file: the program's own are a few hundred lines.
inline constexpr int64_t kMostProfileFileBytes = 1024 * 1024;
inline constexpr int64_t kMostProfileFileLines = 65536;
// Whether the file exists and is beyond those bounds, so that the calls leave it alone.
bool ProfileFileTooLarge(const std::filesystem::path& file);
// The bounds as a message says them: "1 MB or 65,536 lines".
std::string ProfileFileBoundsText();

// A section, key, value or default argument, which the calls also accept as
// nullptr (no argument) where Windows does.
class ProfileText {
  public:
    ProfileText(std::nullptr_t) {}
    ProfileText(const char* text) : present_(text != nullptr), text_(text ? text : "") {}
    ProfileText(const std::string& text) : present_(true), text_(text) {}
    ProfileText(std::string_view text) : present_(true), text_(text) {}

    bool IsNull() const { return !present_; }
    std::string_view View() const { return text_; }

  private:
    bool present_ = false;
    std::string_view text_;
};

// The value of key in section, or defaultValue (nullptr: "", trailing blanks
// dropped) when the file, section or key is missing. At most bufferSize - 1
// characters come back; bufferSize 0 or less gives "".
// With key nullptr: the key names of the section; with section nullptr: the
// section names of the file; each name followed by a NUL character, the list
// cut to bufferSize - 2 characters plus a NUL when it does not fit.
std::string GetPrivateProfileString(ProfileText section, ProfileText key, ProfileText defaultValue,
                                    int32_t bufferSize, const std::filesystem::path& file);

// The value read as a decimal integer (blanks, a sign, then digits up to the
// first other character; no digits read as 0; wraps to 32 bits), or
// defaultValue when the key is missing or empty.
int32_t GetPrivateProfileInt(ProfileText section, ProfileText key, int32_t defaultValue,
                             const std::filesystem::path& file);

// Sets key in section to value. value nullptr deletes the key; key nullptr
// deletes the whole section (its header and every line up to the next
// section, in every section of that name). Returns non-zero on success, 0 on
// failure (nothing changed then).
int32_t WritePrivateProfileString(ProfileText section, ProfileText key, ProfileText value,
                                  const std::filesystem::path& file);

// Holds back the disk writes of WritePrivateProfileString while it lives, so
// a routine that writes hundreds of keys writes each file once. Reads in the
// meantime see the new values. The files are written when the outermost
// batch ends, or at Commit(), which says whether every write succeeded.
class PrivateProfileBatch {
  public:
    PrivateProfileBatch();
    ~PrivateProfileBatch();
    PrivateProfileBatch(const PrivateProfileBatch&) = delete;
    PrivateProfileBatch& operator=(const PrivateProfileBatch&) = delete;

    // Writes the files changed so far; false when one of them could not be written.
    bool Commit();
};

// The running values of the batches: how many are alive, and the files (by absolute path) they
// changed and have not written yet.
struct ProfileBatchState {
    int batchDepth = 0;
    std::set<std::string> pendingFiles;
    bool operator==(const ProfileBatchState&) const = default;
};
namespace area_state {
extern ProfileBatchState profileBatch;
}
inline ProfileBatchState& ProfileBatchValues() {
    return area_state::profileBatch;
}
// Ends the batches' hold: changes not yet written are dropped, and the files are read from the
// disk again.
void ResetPrivateProfileState();
