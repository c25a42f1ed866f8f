/*
 * Moves the language, the measuring system and ten paths between the globals and a form, and
 * supplies the standard paths and the path checks. One box index, 0 to 9, ties a setting to its
 * caption and its slot in the form. The length test and the storing step put a path through the
 * same helper, so the length measured is the length stored. ApplySystemSettingsForm does not test
 * lengths itself, so SystemPathTooLong has to be asked first.
 */
#include "settings/systemsettings.h"

#include <filesystem>

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"

namespace fs = std::filesystem;

// Holds each box index once. SystemPathTooLong walks it in this order, so the default design file,
// box 7, is the first it can report.
const std::array<int, kSystemPathRows> kSystemPathOrder = {7, 4, 0, 3, 8, 9, 1, 6, 2, 5};

// Hands out the global itself, so an assignment to the result changes the setting. The index is
// not checked and must be 0 to 9; the order here must agree with the caption ids and with
// RestoredSystemPaths.
std::string& SystemPathSetting(int box) {
    std::string* const settings[kSystemPathRows] = {&LibraryDirectory,
                                                    &area_state::userFolders.PictureDirectory,
                                                    &area_state::userFolders.ReferenceDocDirectory,
                                                    &area_state::userFolders.SymbolLibraryDirectory,
                                                    &area_state::userFolders.FileDirectory,
                                                    &area_state::userFolders.BrowserDirectory,
                                                    &area_state::userFolders.GoboPictureDirectory,
                                                    &area_state::userFolders.DefaultDesignFile,
                                                    &area_state::userFolders.ModelDirectory,
                                                    &TextureDirectory};
    return *settings[box];
}

int32_t SystemPathCaptionId(int box) {
    constexpr int32_t ids[kSystemPathRows] = {1109, 1110, 1111, 1113, 1114,
                                              1112, 1115, 1116, 1137, 1138};
    return ids[box];
}

SystemSettingsForm LoadSystemSettingsForm() {
    SystemSettingsForm form;
    form.language = static_cast<int16_t>(LanguageOffset / 5000);
    // Only 2 selects index 1. Other values show as index 0, which OK stores as 1.
    form.measure = static_cast<int16_t>(MeasureSystem == 2 ? 1 : 0);
    for (int k = 0; k < kSystemPathRows; ++k)
        form.paths[static_cast<size_t>(k)] = SystemPathSetting(k);
    return form;
}

std::string TrimPathString(const std::string& path) {
    // Takes off one separator only, "a/b//" becoming "a/b/", and leaves a lone "/" so that the
    // root does not turn into an empty path.
    if (!path.empty() && (path.back() == '/' || path.back() == '\\') && path.size() > 1)
        return path.substr(0, path.size() - 1);
    return path;
}

std::string DefaultDesignFileOf(const std::string& text) {
    std::string file = text;
    const std::string lower = vb::LCase(file);
    const size_t ovp = lower.find(".ovp");
    // The search runs on the lower-case copy but the cut is made in the original, so "Show.OVP"
    // keeps its name and dot and becomes "Show.ovd".
    if (ovp != std::string::npos) return file.substr(0, ovp + 1) + "ovd";
    if (lower.find(".ovd") == std::string::npos) file += ".ovd";
    return file;
}

namespace {

// The path of box k as OK stores it.
std::string StoredSystemPath(int box, const std::string& text) {
    if (box != 7) return TrimPathString(text);
    // A text equal to the setting in effect is kept as it is, so OK on an untouched box never
    // alters the file name.
    return text == DefaultDesignFile ? text : DefaultDesignFileOf(text);
}

}  // namespace

std::string SystemPathTooLong(const SystemSettingsForm& form) {
    for (const int k : kSystemPathOrder) {
        // Measured after trimming or extending: 256 characters ending in "/" pass as 255, while a
        // design file name without an extension counts four more.
        const int32_t length = vb::Len(StoredSystemPath(k, form.paths[static_cast<size_t>(k)]));
        if (length <= kSettingPathChars) continue;
        return "The path of \"" + GetResourceText(SystemPathCaptionId(k)) + "\" is " +
               std::to_string(length) + " characters long, and the settings keep a path of " +
               std::to_string(kSettingPathChars) +
               " characters at most. Choose a folder or file with a shorter path.";
    }
    return {};
}

bool ApplySystemSettingsForm(const SystemSettingsForm& form) {
    // An index outside 0 to 4 leaves the language alone; index 3 stores 15000.
    if (form.language >= 0 && form.language <= 4)
        LanguageOffset = static_cast<int16_t>(form.language * 5000);
    const int16_t measureBefore = MeasureSystem;
    MeasureSystem = static_cast<int16_t>(form.measure + 1);
    for (int k = 0; k < kSystemPathRows; ++k) {
        SystemPathSetting(k) = StoredSystemPath(k, form.paths[static_cast<size_t>(k)]);
        // This file path is built from the folder just stored, so it would still point into the
        // old folder without this step.
        if (k == 3) SymbolLibraryFile = JoinPath(SymbolLibraryDirectory, SymbolLibraryFileName);
    }
    // A new language or path alone gives false.
    return MeasureSystem != measureBefore;
}

std::array<std::string, kSystemPathRows> RestoredSystemPaths() {
    // Set first because nearly all the paths below start from it. It takes effect at once, while
    // the returned paths change no setting until they are applied.
    UserDataFolder = DefaultUserDataFolder();
    const std::string library = JoinPath(UserDataFolder, "Library");
    std::array<std::string, kSystemPathRows> paths;
    paths[7] = JoinPath(UserDataFolder, JoinPath("Files", JoinPath("Templates", "default.ovd")));
    paths[4] = JoinPath(UserDataFolder, "Files");
    paths[0] = library;
    paths[3] = library;
    paths[8] = JoinPath(library, "Models");
    paths[9] = JoinPath(library, "Textures");
    paths[1] = JoinPath(library, "pictures");
    paths[6] = JoinPath(library, "gobos");
    paths[2] = JoinPath(UserDataFolder, "Reference");
    paths[5] = JoinPath(ShippedFilesFolder(), "Docs");
    return paths;
}

std::string MissingDefaultDesignMessage() {
    std::error_code ec;
    if (!DefaultDesignFile.empty() && fs::is_regular_file(DefaultDesignFile, ec)) return {};
    return "File " + DefaultDesignFile +
           " is not found, suggest select it by using the Default Design File search.";
}

PathCheck CheckSystemPath(int box, const std::string& path) {
    // With an error code the file tests return false instead of throwing, so a path that cannot be
    // examined comes out as Missing.
    std::error_code ec;
    if (box == 7)
        return path.size() >= 2 && fs::is_regular_file(path, ec) ? PathCheck::Found
                                                                 : PathCheck::Missing;
    const bool exists = !path.empty() && fs::exists(path, ec);
    // The symbol folder has its own result because finding the folder is only half the check; its
    // message goes on to the gph file.
    if (box == 3) return exists ? PathCheck::FolderFound : PathCheck::Missing;
    return exists ? PathCheck::Found : PathCheck::Missing;
}

std::string SymbolFolderCheckMessage(const std::string& path, PathCheck result) {
    return result == PathCheck::FolderFound
               ? "folder " + path + " found,  now look for the gph file"
               : "folder " + path + " not found";
}
