#pragma once
// The per-user folders and the standard file paths of the program, with
// their built-in defaults. The settings file may replace the folders (and
// the design template) afterwards.
//
// Paths are texts joined with the platform's separator. The per-user data
// lives below $HOME/Documents/Darvello10; the program's own pages below the
// folder of the shipped files.
#include <string>
#include <vector>

extern std::string& UserDataFolder;          // root of the per-user data
extern std::string& FileDirectory;           // design files
extern std::string& ReferenceDocDirectory;   // reference documents
extern std::string& LibraryDirectory;        // fixture libraries
extern std::string& GoboPictureDirectory;    // gobo pictures
extern std::string& BrowserDirectory;        // the program's HTML pages and documents
extern std::string& PictureDirectory;        // fixture pictures
extern std::string& SymbolLibraryDirectory;  // folder of the graphic symbol library
extern std::string& ModelDirectory;          // 3D model files
extern std::string& TextureDirectory;        // 3D textures
extern std::string& DmxLibraryFolder;        // folder of the DMX library
extern std::string& DmxLibraryFile;          // the DMX library file
extern std::string& LegacyLibraryFile;       // old-format fixture library loaded without a template
extern std::string& DefaultDesignFile;       // the design template
extern std::string& SymbolLibraryFile;       // the graphic symbol library

// Joins a folder and a name with one separator, as the program builds its
// paths ("a" and "b" give "a/b"); nothing is tested or created.
std::string JoinPath(const std::string& folder, const std::string& name);

// The root of the per-user folders: $HOME (empty when unset) followed by
// "/Documents/Darvello10".
std::string DefaultUserDataFolder();

// The folder of the files the program ships (the "Starter" files and the "Docs" guide): the
// program folder itself when they lie beside the program, as in a build folder, else
// "share/darvello" of the prefix the program is installed under (the program in "<prefix>/bin"),
// when that folder exists; the program folder when neither has them. Only looks; nothing is made.
std::string ShippedFilesFolder();

// The per-user settings folder: $XDG_CONFIG_HOME/Darvello10, or
// $HOME/.config/Darvello10 when XDG_CONFIG_HOME is unset or not an absolute
// path. "Darvello10.ini" and "REPORTS.INI" live there. Nothing is created.
std::string UserSettingsFolder();

// Gives every folder and path above, and CurrentFileName, its built-in
// default from $HOME, ProgramFolder and SymbolLibraryFileName (which start-up
// sets first). Nothing is tested or created here.
void SetDefaultUserFolders();

// Creates the per-user folders in use that are missing (design files and
// their template folder, libraries, symbol library, pictures, gobo pictures,
// models, textures, reference documents), with their parents. The program's
// own folders (BrowserDirectory, the DMX library) are never created. A
// folder that cannot be created is left out silently: the file that needs it
// reports the problem when it is opened. Returns the folders it created.
std::vector<std::string> CreateMissingUserFolders();

// The values above, each with its start value; the names above refer into the running one.
struct UserFoldersState {
    std::string UserDataFolder;
    std::string FileDirectory;
    std::string ReferenceDocDirectory;
    std::string LibraryDirectory;
    std::string GoboPictureDirectory;
    std::string BrowserDirectory;
    std::string PictureDirectory;
    std::string SymbolLibraryDirectory;
    std::string ModelDirectory;
    std::string TextureDirectory;
    std::string DmxLibraryFolder;
    std::string DmxLibraryFile;
    std::string LegacyLibraryFile;
    std::string DefaultDesignFile;
    std::string SymbolLibraryFile;

    bool operator==(const UserFoldersState&) const = default;
};
namespace area_state {
extern UserFoldersState userFolders;
}
inline UserFoldersState& UserFolders() {
    return area_state::userFolders;
}

// Empties every path above.
void ResetUserFolders();
