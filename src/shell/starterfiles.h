#pragma once
// The starter files the program ships: the graphic symbol library, the
// equipment library, the generic fixture pictures and the design templates,
// kept in the "Starter" folder of the shipped files and laid out as the
// user's data folder ("Library/mySystemSymbols.gph", "Library/default.flb",
// "Library/pictures/...", "Files/Templates/default.ovd", ...). A first start
// copies into the user's folders each one the user does not have yet.
#include <string>
#include <vector>

// The folder the starter files ship in: "Starter" below the folder of the shipped files
// (beside the program in a build folder, "<prefix>/share/darvello" when installed).
std::string StarterFolder();

struct StarterInstall {
    std::vector<std::string> installed;  // target paths written
    std::vector<std::string> kept;       // target paths the user already had
    std::vector<std::string> failed;     // target paths that could not be written
    std::vector<std::string> missing;    // the starter folder, when the program folder lacks it
};

// Copies each starter file to its place among the user's folders in use
// when nothing is there under that name: the symbol library to
// SymbolLibraryFile, "Library/pictures/" to PictureDirectory, the rest of
// "Library/" to LibraryDirectory and "Files/" to FileDirectory. A file the user
// has is never touched. Each copy is written beside its target under a
// temporary name and renamed into place when whole, so that a failed copy
// leaves no partial file. Missing folders are created. Nothing is shown to
// the user: a starter file that could not be installed is missed later by
// the step that opens it, which says so.
StarterInstall InstallMissingStarterFiles();
