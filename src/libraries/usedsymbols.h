#pragma once
// The library symbols a saved design carries with it: CollectUsedSymbols
// lists them in UsedSymbolList, and the symbol writer stores exactly the
// symbols the list names.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vbarray.h"

struct UsedSymbolEntry {
    int32_t Spare1 = 0;       // not used by the collection (kept for the legend builder)
    std::string Manuf;        // the fixture type's maker (fixture entries only)
    std::string ItemName;     // what uses the symbol: a fixture model, a placed symbol, ...
    std::string Type;         // the fixture type's Type (fixture entries only)
    int32_t Spare2 = 0;       // not used by the collection
    std::string SymbolName;   // the symbol to embed
    int16_t SymbolIndex = 0;  // its index in SymbolLibrary
    int16_t Keep = 0;         // 1 while the entry stays in the list
    std::string Notes;        // the fixture type's notes (instrument entries only)
    int32_t Spare3 = 0;       // not used by the collection

    bool operator==(const UsedSymbolEntry&) const = default;
};

// Entry 0 names the library's first entry; entries 1 on the symbols to embed.
extern VbArray<UsedSymbolEntry>& UsedSymbolList;

// Collecting modes.
enum : int16_t {
    kCollectPlotSymbols = 0,        // the symbols of the plot's items
    kCollectInventorySymbols = -1,  // the symbols of the inventories and placed symbols
};

// The fixture types that instruments use, deleted instruments too, by type number (0 to the
// upper bound of FixtureTypes): a save writes each of them as live, though it be marked unused.
std::vector<bool> FixtureTypesInUse();

// Rebuilds UsedSymbolList: entry 0 "Default" (index 0), then one entry per
// distinct library symbol that the items of the mode use and the library
// holds by that exact name, in rising library index. Needs current library
// indexes (RelinkInventorySymbols, RelinkPlacedSymbols). A step that fails
// (an instrument whose fixture type lies outside FixtureTypes) is skipped.
// Returns the number of entries, entry 0 included.
int16_t CollectUsedSymbols(int16_t mode);

// Shell sorts of entries 1 to the upper bound of a list (entry 0 stays):
// by SymbolName (character codes), by Keep (larger first), by SymbolIndex.
void SortUsedSymbolsByName(VbArray<UsedSymbolEntry>& list);
void SortUsedSymbolsByKeep(VbArray<UsedSymbolEntry>& list);
void SortUsedSymbolsByIndex(VbArray<UsedSymbolEntry>& list);

// The values above, each with its start value; the names above refer into the running one.
struct UsedSymbolsState {
    VbArray<UsedSymbolEntry> UsedSymbolList = VbArray<UsedSymbolEntry>(0, 0);

    bool operator==(const UsedSymbolsState&) const = default;
};
namespace area_state {
extern UsedSymbolsState usedSymbols;
}
inline UsedSymbolsState& UsedSymbols() {
    return area_state::usedSymbols;
}

// Start-up state: the single blank entry 0.
void ResetUsedSymbols();
