#pragma once
// The symbol library the drawing window starts with: the user's library
// file, else "orbvan.gph" of the symbol library folder, else the built-in
// default symbol.
#include <cstdint>

#include "storage/storagewiring.h"

// A legacy ".sym" library is read by StorageHooks().legacySymbolFileReader,
// which the legacy file code installs; without it a ".sym" library counts as
// a failed read.

// When SymbolLibrary holds fewer than three entries, loads the library file
// (SymbolLibraryFile when it exists, else "orbvan.gph" in
// SymbolLibraryDirectory): ".sym" through the legacy reader, ".gph" through
// OpenSymbolFile, any other name is refused with a message. A failed read
// leaves the built-in default symbol. When neither file exists the user is
// told, the built-in default symbol is loaded and the result is true: the
// caller then opens the system properties window so that the folders can be
// set. False otherwise.
bool LoadStartingSymbolLibrary();
