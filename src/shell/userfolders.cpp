/*
 * Holds the path strings as globals that start out empty and clears them together, so a path added
 * here needs its own clear() too.
 */
#include "shell/userfolders.h"

std::string UserDataFolder;
std::string FileDirectory;
std::string ReferenceDocDirectory;
std::string GoboPictureDirectory;
std::string BrowserDirectory;
std::string DmxLibraryFolder;
std::string DmxLibraryFile;

void ResetUserFolders() {
    UserDataFolder.clear();
    FileDirectory.clear();
    ReferenceDocDirectory.clear();
    GoboPictureDirectory.clear();
    BrowserDirectory.clear();
    DmxLibraryFolder.clear();
    DmxLibraryFile.clear();
}
