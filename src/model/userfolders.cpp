/*
 * Works out where the program keeps its files and creates the folders that are missing.
 * SetDefaultUserFolders builds the paths from the environment and the program's folder, without
 * touching the disk except to find the shipped files. CreateMissingUserFolders then acts on
 * whatever the paths hold at that moment, so changed folders must be set before it runs. The paths
 * are members of one state object, reached through global references.
 */
#include "model/userfolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/programvalues.h"

namespace area_state {
UserFoldersState userFolders;
}

// These references are bound once to the members of the object above. Replacing the state by
// assignment keeps them valid.
std::string& UserDataFolder = area_state::userFolders.UserDataFolder;
std::string& FileDirectory = area_state::userFolders.FileDirectory;
std::string& ReferenceDocDirectory = area_state::userFolders.ReferenceDocDirectory;
std::string& LibraryDirectory = area_state::userFolders.LibraryDirectory;
std::string& GoboPictureDirectory = area_state::userFolders.GoboPictureDirectory;
std::string& BrowserDirectory = area_state::userFolders.BrowserDirectory;
std::string& PictureDirectory = area_state::userFolders.PictureDirectory;
std::string& SymbolLibraryDirectory = area_state::userFolders.SymbolLibraryDirectory;
std::string& ModelDirectory = area_state::userFolders.ModelDirectory;
std::string& TextureDirectory = area_state::userFolders.TextureDirectory;
std::string& DmxLibraryFolder = area_state::userFolders.DmxLibraryFolder;
std::string& DmxLibraryFile = area_state::userFolders.DmxLibraryFile;
std::string& LegacyLibraryFile = area_state::userFolders.LegacyLibraryFile;
std::string& DefaultDesignFile = area_state::userFolders.DefaultDesignFile;
std::string& SymbolLibraryFile = area_state::userFolders.SymbolLibraryFile;

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder gives a path from the root: with HOME unset, the user data folder begins
    // "/Documents".
    if (folder.empty()) return "/" + name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string DefaultUserDataFolder() {
    const char* home = std::getenv("HOME");
    // getenv gives null for an unset variable, which must not reach a std::string; the empty text
    // stands in.
    return JoinPath(JoinPath(home ? home : "", "Documents"), "Darvello10");
}

std::string ShippedFilesFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path program = fs::path(ProgramFolder).lexically_normal();
    // "/usr/bin/" keeps its final separator when normalized and so has no file name. Cutting it to
    // "/usr/bin" lets the test for "bin" match and makes the parent "/usr" instead of "/usr/bin".
    if (!program.has_filename()) program = program.parent_path();  // a trailing separator
    // With the error code argument, a folder that is missing or cannot be examined gives false
    // instead of an exception.
    if (fs::is_directory(program / "Starter", ec)) return ProgramFolder;
    const fs::path installed = program.parent_path() / "share" / "darvello";
    if (program.filename() == "bin" && fs::is_directory(installed / "Starter", ec))
        return installed.string();
    return ProgramFolder;
}

std::string UserSettingsFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // An empty value is not absolute either, so it falls back to HOME like an unset one.
    if (config != nullptr && std::filesystem::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : "") / ".config";
    }
    return (base / "Darvello10").string();
}

// The order matters: each path is joined from ones assigned above it, so UserDataFolder comes
// first and LibraryDirectory before its subfolders.
void SetDefaultUserFolders() {
    UserDataFolder = DefaultUserDataFolder();
    FileDirectory = JoinPath(UserDataFolder, "Files");
    ReferenceDocDirectory = JoinPath(UserDataFolder, "Reference");
    LibraryDirectory = JoinPath(UserDataFolder, "Library");
    GoboPictureDirectory = JoinPath(LibraryDirectory, "gobos");
    BrowserDirectory = JoinPath(ShippedFilesFolder(), "Docs");
    PictureDirectory = JoinPath(LibraryDirectory, "pictures");
    SymbolLibraryDirectory = LibraryDirectory;
    ModelDirectory = JoinPath(LibraryDirectory, "Models");
    TextureDirectory = JoinPath(LibraryDirectory, "Textures");
    DmxLibraryFolder = JoinPath(ProgramFolder, "MeridianDMX");
    DmxLibraryFile = JoinPath(DmxLibraryFolder, "MeridianDMX.dll");
    CurrentFileName = JoinPath(FileDirectory, "unnamed.ovd");
    LegacyLibraryFile = JoinPath(LibraryDirectory, "default.ovl");
    DefaultDesignFile = JoinPath(JoinPath(FileDirectory, "Templates"), "default.ovd");
    SymbolLibraryFile = JoinPath(SymbolLibraryDirectory, SymbolLibraryFileName);
}

std::vector<std::string> CreateMissingUserFolders() {
    namespace fs = std::filesystem;
    // FileDirectory stands before its "Templates" folder so that it is reported itself; otherwise
    // it would be made silently as a parent. By default the library and symbol library folders are
    // the same, and the second then finds the folder present and is not listed twice.
    const std::string folders[] = {
        FileDirectory,         JoinPath(FileDirectory, "Templates"),
        LibraryDirectory,      SymbolLibraryDirectory,
        PictureDirectory,      GoboPictureDirectory,
        ModelDirectory,        TextureDirectory,
        ReferenceDocDirectory,
    };
    std::vector<std::string> created;
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        std::error_code ec;
        // Skipped when something of that name exists or when its state cannot be determined. A
        // path that is merely absent sets no error.
        if (fs::exists(folder, ec) || ec) continue;
        // True just when a folder was really made, so the result lists no others.
        if (fs::create_directories(folder, ec) && !ec) created.push_back(folder);
    }
    return created;
}

void ResetUserFolders() {
    UserFolders() = UserFoldersState{};
}
