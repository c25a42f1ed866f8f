/*
 * Keeps a short most-recent-first list of design paths in memory and carries it to and from the
 * settings file. Loading packs the stored values to the top, opening or saving a design reorders
 * them, and saving writes them back by position. One length rule decides throughout what is a
 * file, and visibility follows from it.
 */
#include "shell/recentfiles.h"

#include <algorithm>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "shell/settings.h"

namespace area_state {
RecentFilesState recentFiles;
}

RecentFileList& RecentFiles = area_state::recentFiles.RecentFiles;

namespace {

bool SameFile(std::string_view a, std::string_view b) {
    return vb::StrComp(a, b, vb::Compare::Text) == 0;
}

void ShowItemsThatAreFiles() {
    for (size_t i = 0; i < RecentFiles.captions.size(); ++i)
        RecentFiles.visible[i] = IsRecentFileEntry(RecentFiles.captions[i]);
}

}  // namespace

bool IsRecentFileEntry(std::string_view caption) {
    return vb::Len(caption) >= 5;
}

void LoadRecentFiles() {
    size_t filled = 0;
    for (int key = 1; key <= 4; ++key) {
        std::string value;
        try {
            value = ReadSettingText("RecentFile" + std::to_string(key), "", kRecentFileChars);
        } catch (const std::exception&) {
            continue;
        }
        if (!IsRecentFileEntry(value)) continue;
        const auto begin = RecentFiles.captions.begin();
        // Saving leaves the key of an empty item alone, so a packed list can leave a stale copy
        // behind: keys 1 and 3 holding A and B load as items 1 and 2, are saved to keys 1 and 2,
        // and key 3 still holds B. This check drops that copy at the next load.
        if (std::any_of(begin, begin + filled,
                        [&](const std::string& c) { return SameFile(c, value); }))
            continue;
        RecentFiles.captions[filled] = value;
        RecentFiles.visible[filled] = true;
        ++filled;
    }
    for (size_t i = filled; i < RecentFiles.captions.size(); ++i) RecentFiles.visible[i] = false;
    if (filled > 0) RecentFiles.separatorVisible = true;
}

void SaveRecentFiles() {
    SettingsWriteBatch batch;
    for (size_t j = 0; j < RecentFiles.captions.size(); ++j) {
        const std::string& path = RecentFiles.captions[j];
        if (!IsRecentFileEntry(path)) continue;
        const bool whole = vb::Len(path) <= kRecentFileChars;
        ResumeNextStep(
            [&] { WriteSetting("RecentFile" + std::to_string(j + 1), whole ? path : ""); });
    }
}

void AddRecentFileOpen(std::string_view path) {
    auto& captions = RecentFiles.captions;
    if (SameFile(path, captions[0])) return;
    if (!IsRecentFileEntry(path)) {
        // No file: shifting the list would only copy the first entry into the
        // second place.
        ShowItemsThatAreFiles();
        RecentFiles.separatorVisible = true;
        return;
    }
    // The entry for the same file further down leaves its place, so that the
    // file stands once, at the top.
    size_t end = captions.size() - 1;  // the item that drops out
    for (size_t i = 1; i < captions.size(); ++i) {
        if (SameFile(path, captions[i])) {
            end = i;
            break;
        }
    }
    // Runs from the bottom up so each entry is copied before it is overwritten. With A, B, C, D,
    // adding C gives end = 2 and C, A, B, D; adding E gives end = 3 and E, A, B, C. The path must
    // not be a view into captions, which change here before it is copied.
    for (size_t i = end; i > 0; --i) captions[i] = captions[i - 1];
    captions[0] = std::string(path);
    ShowItemsThatAreFiles();
    RecentFiles.separatorVisible = true;
}

void ResetRecentFiles() {
    // Assigns in place, so the RecentFiles reference stays valid.
    RecentFilesValues() = RecentFilesState{};
}
