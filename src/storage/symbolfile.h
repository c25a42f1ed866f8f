#pragma once
// The graphic symbol library file (".gph"): the symbol records, written and
// read by symbolFileIO on a file open in the keyed store (a library file of
// its own, or a design file that embeds the symbols it uses), and the
// library operations around it: open, read into another array, save, and
// merge the library into an existing file.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

// Path of the file last offered to the keyed store.
extern std::string& DataFilePath;
// -1 once a symbol library file has been read in this run, else 0.
extern int16_t& SymbolLibraryLoaded;

// Format version the writer stores as "LibraryVersion".
inline constexpr int32_t kSymbolLibraryVersion = 5;
// The most symbols a library file may declare: every symbol keeps room for
// all its drawing slots (about 37 kB), so a library of this many takes some
// 370 MB, and a read holds it beside the library in hand. OpenSymbolFile and
// ReadSymbolFileToArray refuse a file whose count is larger or below zero.
inline constexpr int32_t kMaxLibrarySymbols = 10000;

// symbolFileIO selections.
enum : int16_t {
    kSymbolsWriteAll = 0,     // writing: every live, named symbol of the array
    kSymbolsWriteUsed = 2,    // writing: the symbols UsedSymbolList names
    kSymbolsReadReplace = 0,  // reading: the array becomes the symbols read
    kSymbolsReadMerge = -1,   // reading: the symbols read are merged in by name
};
// symbolFileIO result when the pass did not run to its end.
inline constexpr int16_t kSymbolFileFailed = -1;

// Writes (direction 1) or reads (direction 0) the symbol sections
// "GRAPHICHEADER" ("LibraryVersion"), "GRAPHICSYMBOLS" ("NumberSymbols") and
// "GRAPHIC<n>" on the file open in the keyed store, which it leaves open.
//
// Writing stores the live symbols (Flag 0) of the selection as GRAPHIC0,
// GRAPHIC1, ... with "NumberSymbols" their number, and changes neither the
// array nor SymbolPolylinePoints. A polyline's points are stored under
// POINT1 to POINT<n> in their table order, so every point written is read
// back.
//
// Reading interprets the file by its own "LibraryVersion". A GRAPHIC section
// missing from the file gives no symbol. Each polyline gets a new line id;
// its points join SymbolPolylinePoints when the array takes the symbols read
// (the end of the pass), and the points of the symbols the array loses then
// (replaced or dropped) are released, so no point is left without an owner.
//
// A step that fails (a value that does not fit its field) is reported in a
// Yes/No/Cancel box: Yes goes on, No goes on without further reports, Cancel
// ends the pass at once; reading then leaves the array and the point table
// as they were.
//
// Returns 0 when every step ran, the number of steps skipped (with the
// user's consent) when some failed, and kSymbolFileFailed when the store
// has no file open in the needed direction or the user chose Cancel.
int16_t symbolFileIO(int16_t direction, int16_t selection, VbArray<SymbolDefinition>& symbols);

// One stored point text: Flag, SourceIndex, idx, LineID, Seq, X, Y, Z joined
// by ",". With fewer than eight fields every field is 0 or empty; fields
// after the eighth are ignored; SourceIndex always reads as 0. A number
// that does not fit its field raises error 6.
PolylinePoint parseCSVpolypoint(std::string_view text);
// The stored text of a point; a "," in the line id is written as "_" (the
// reader does not take the line id from the text).
std::string SymbolPointText(const PolylinePoint& point);

// Whether a save of the whole library writes the symbol: a live one with a name.
inline bool WrittenToLibrary(const SymbolDefinition& symbol) {
    return symbol.Flag == 0 && !symbol.Name.empty();
}

// Reads the library file at path into SymbolLibrary (flag 0 replaces it,
// any other value merges the file's symbols in by name), then sorts the
// library, puts each symbol's slots in drawing order and relinks fixture
// types and placed symbols. mode is the store's open mode (0). Returns -1
// (failure) when the file could not be opened or read, or when the user
// stopped after a failure; 0 when the library holds the file's symbols.
// Every failure is shown to the user.
int16_t OpenSymbolFile(int16_t mode, int16_t flag, const std::string& path);
// Reads the library file at path into the caller's array through
// symbolFileIO with the same mode and flag; nothing is sorted or relinked.
// Returns -1 on failure (shown to the user), 0 when read.
int16_t ReadSymbolFileToArray(int16_t mode, int16_t flag, const std::string& path,
                              VbArray<SymbolDefinition>& symbols);
// Writes the live, named symbols of the array as a complete library file:
// header, symbols, end section. Returns 0 when saved, 1 when the file could
// not be opened, 2 when the save failed or was cancelled, or when the file
// would hold more than kMaxLibrarySymbols symbols (it could not be opened
// again); the old file is then left whole. Failures are shown to the user.
int16_t SaveSymbolFile(const std::string& path, const VbArray<SymbolDefinition>& symbols,
                       int16_t flag);
// Merges SymbolLibrary into the library file at path by exact name (a file
// that does not exist is created) and rewrites it. flag 0 leaves out the
// design-only symbols (Class non-zero). A library symbol appended to the
// file gets its index in the file as Number. Returns 0 when the file was
// written, -1 when it was not (the failure is shown to the user).
int16_t Merge2SymbolFile(const std::string& path, int16_t flag);

struct SymbolFilePassContext;

// The values above, each with its start value, and the symbol file pass in progress (none
// between passes); the names above refer into the running one.
struct SymbolFileState {
    std::string DataFilePath;
    int16_t SymbolLibraryLoaded = 0;
    SymbolFilePassContext* Pass = nullptr;

    bool operator==(const SymbolFileState&) const = default;
};
namespace area_state {
extern SymbolFileState symbolFile;
}
inline SymbolFileState& SymbolFilePass() {
    return area_state::symbolFile;
}

// Start-up state of the values above.
void ResetSymbolFileState();
