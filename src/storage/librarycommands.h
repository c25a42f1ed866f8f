#pragma once
// The library file commands of the drawing window without their window:
// loading, merging and saving the graphic symbol library and the design's
// equipment inventory. The window shows the dialogs' answers in, and
// refreshes its menus and views afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/userinterface.h"

// SymbolLibraryChanged, -1 when the graphic symbol library in memory has changes not yet
// written, is the editing engine's (cad/engine/symboleditor.h).
#include "cad/engine/symboleditor.h"

// --- graphic symbol library ---
// Settings of the open dialog of Load Graphic Symbol Library.
FileDialogOptions SymbolLibraryOpenOptions();
// Settings of the save dialog of Save Graphic Symbol Library.
FileDialogOptions SymbolLibrarySaveOptions();
// Reads the symbol library file the user chose. A ".gph" file asks whether
// to merge it with the loaded symbols (Yes) or to replace them (No). A file
// that cannot be read whole (damaged, cut short, no regular file) is refused
// and leaves the loaded library as it was. A legacy ".sym" file, which this version
// cannot read, and a file of any other kind are reported and change nothing.
// A file that is gone: the built-in default library. A library read whose
// symbols, beyond those of the library it merges into or replaces, would pass
// the design's entity limit is refused whole (DrawingAdditionFits) and the
// library stays as it was. Whenever the library changed, the placed symbols
// and inventories are relinked afterwards.
void LoadSymbolLibraryFile(const std::string& path);
// Writes the library into the file at path: the file's symbols of the same
// names are replaced, its others kept, new ones added, and symbols deleted in
// the editor (Flag -1, no live symbol of that name left) removed from it.
// Written: SymbolLibraryChanged 0, true. Not written (reported): the library
// stays marked changed, false.
bool SaveSymbolLibraryFile(const std::string& path);

// --- equipment inventory ---
// Settings of the dialogs of Load, Merge and Save Inventory.
FileDialogOptions InventoryOpenOptions(int32_t titleId);
FileDialogOptions InventorySaveOptions();
// What an inventory file is, by the text anywhere in its upper-cased path.
enum class InventoryFileKind { Library, Legacy, Exchange, Other };
InventoryFileKind InventoryKindForPath(const std::string& path);
// Load Inventory: a ".flb" file (or any file not ".ovl" or ".dat") replaces
// every library of the design; the placed instruments then find their fixture
// types again by alias, and the first type becomes current. Legacy ".ovl" and
// exchange ".dat" files are reported and change nothing. A library whose rows,
// beyond those it replaces, would pass the design's entity limit is refused
// whole, counted by table (DrawingAdditionFits). True when read.
bool LoadInventoryFile(const std::string& path);
// Merge Inventory: the file's records are added to the design's libraries; a
// fixture type already present (same manufacturer and model; same alias when
// both are empty) is kept once. Records that would pass the design's entity limit
// are refused as a whole, counted by table (DrawingAdditionFits), and nothing
// changes. True when read and added.
bool MergeInventoryFile(const std::string& path);
// Save Inventory: ".flb" writes the library file with its header; ".ovl" and
// ".dat" (formats this version does not write yet) and any other name are
// reported and write nothing. True when written.
bool SaveInventoryFile(const std::string& path);

// The alias of each instrument's fixture type (empty when it has none), in
// instrument order, and the relinking by those aliases after the fixture
// types were replaced: an instrument whose alias is gone gets type 0.
std::vector<std::string> InstrumentTypeAliases();
void RelinkInstrumentTypes(const std::vector<std::string>& aliases);

void ResetLibraryCommandState();
