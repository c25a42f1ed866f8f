#pragma once
// The checks every reader of a keyed file (design, template, symbol library,
// equipment library, drawing import) makes before it changes anything, so
// that a file is read whole or not at all: the path names a regular file, and
// the file holds records, ends with the end record that every save writes
// last, and has the keys its kind must have.
#include <span>
#include <string>
#include <string_view>

// The titles of the boxes that show these refusals, each saying what kind of refusal it is: a
// path that names no regular file, a file that could not be opened (no permission to read it,
// for one), a file whose content is damaged.
inline constexpr const char* kNotAFileTitle = "Not a File";
inline constexpr const char* kFileNotOpenedTitle = "Cannot Open File";
inline constexpr const char* kDamagedFileTitle = "Damaged File";

// Why a file is not read, and the title of the box that says so; empty when it can be read.
struct FileRefusal {
    std::string text;
    std::string title;
    bool empty() const { return text.empty(); }
};

// A key a kind of file always has; `what` names it in the refusal.
struct RequiredFileKey {
    std::string_view section;
    std::string_view key;
    std::string_view what;
};

// Why the file open in the keyed store cannot be read as a whole `kind`
// ("design file"), in a message naming path; empty when it can.
std::string OpenKeyedFileRefusal(const std::string& path, std::string_view kind,
                                 std::span<const RequiredFileKey> required = {});

// The same for a file not yet open: also refuses a path that is missing or
// names no regular file (a folder, a device, a pipe), titled kNotAFileTitle,
// or that the store cannot open, titled kFileNotOpenedTitle; damage is titled
// kDamagedFileTitle. The store is closed afterwards; a file that can be read
// keeps what was read for the open that reads it next, at once
// (KeepDataFileForNextRead, KeptRead::AsRead), so that it is not read twice
// and that read takes the very bytes checked.
FileRefusal KeyedFileRefusal(const std::string& path, std::string_view kind,
                             std::span<const RequiredFileKey> required = {});

// The refusal of a path that names something other than a regular file, or
// empty for a regular file (and for a missing path, which each reader reports
// in its own words). Its box is titled kNotAFileTitle.
std::string NotRegularFileRefusal(const std::string& path, std::string_view kind);

// Shows that refusal in its box, titled kNotAFileTitle, when the path names no
// regular file; true then.
bool RefusedAsNotAFile(const std::string& path, std::string_view kind);

// The note on the damage the last read found: content that no longer
// matches the check its save wrote, damaged lines left out ("3 damaged lines
// were left out"); empty for a whole file.
std::string SkippedLinesNote();
