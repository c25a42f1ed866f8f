#pragma once
// The last four design files, offered in the drawing window's File menu.
// The list lives here; the drawing window shows each entry as one of its
// four recent-file menu items (and the separator below them) and calls the
// routines below when it loads, opens or saves a design, and unloads.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct RecentFileList {
    // The captions of the four items, the most recent first. An item counts
    // as a file only when its caption has at least 5 characters.
    std::array<std::string, 4> captions;
    // Whether each item is shown, and the separator below them.
    std::array<bool, 4> visible{};
    bool separatorVisible = false;

    bool operator==(const RecentFileList&) const = default;
};

extern RecentFileList& RecentFiles;

// True when a caption or stored value counts as a file (5 characters or more).
bool IsRecentFileEntry(std::string_view caption);

// The most characters of a recent file's path that the settings give back.
inline constexpr int32_t kRecentFileChars = 254;

// Fills the list from the settings keys "RecentFile1" to "RecentFile4" (at
// most kRecentFileChars characters each), packing the values that count as files to the
// top in key order; the items after the last one are hidden. A value equal
// (letter case ignored) to one already in the list is passed over, so the
// list never holds one file twice. The separator is shown when at least one
// item was filled.
void LoadRecentFiles();

// Writes "RecentFile1" to "RecentFile4" from the items that count as files;
// an empty item writes nothing, so its key keeps what it held. An item whose
// path is longer than kRecentFileChars empties its key: read back cut, it
// would name another file or none.
void SaveRecentFiles();

// Puts a design file at the top of the list, after it was opened or saved.
// When it is already the first item (letter case ignored) nothing changes.
// Otherwise an entry for the same file further down is taken out, the others
// move down one place (the fourth drops out) and the path becomes the first
// item; a path that does not count as a file changes no entry. Then each
// item is shown exactly when it counts as a file, and the separator is shown.
void AddRecentFileOpen(std::string_view path);

// The values above, each with its start value; the names above refer into the running one.
struct RecentFilesState {
    RecentFileList RecentFiles = RecentFileList{};

    bool operator==(const RecentFilesState&) const = default;
};
namespace area_state {
extern RecentFilesState recentFiles;
}
inline RecentFilesState& RecentFilesValues() {
    return area_state::recentFiles;
}

// Empty list, everything hidden.
void ResetRecentFiles();
