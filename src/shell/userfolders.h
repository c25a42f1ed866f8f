#pragma once
// The user folders and standard file paths of the program. Start-up gives
// them their defaults and the settings file may replace them.
#include <string>

extern std::string UserDataFolder;         // root of the per-user data
extern std::string FileDirectory;          // design files
extern std::string ReferenceDocDirectory;  // reference documents
extern std::string GoboPictureDirectory;   // gobo pictures
extern std::string BrowserDirectory;       // the program's local HTML pages and documents
extern std::string DmxLibraryFolder;       // folder of the DMX library
extern std::string DmxLibraryFile;         // the DMX library file

// Empties every path above.
void ResetUserFolders();
