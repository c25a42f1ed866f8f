/*
 * Turns the symbol names held by placed symbols and fixture types into library indexes. Each
 * relink first builds one map from trimmed name to index and then looks its items up in that map,
 * so the map is valid just for that call. Index 0 is the answer for a name not found.
 * FindSymbolIndex goes its own way: it scans the library directly, compares untrimmed and stops at
 * the first match.
 */
#include "model/symbolrelink.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/fieldkeys.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

namespace {

// Trimmed library names to the last index that carries each. One pass over
// the library, so a relink costs one look-up per item.
std::unordered_map<std::string, int32_t> LastIndexByTrimmedName() {
    std::unordered_map<std::string, int32_t> last;
    if (!SymbolLibrary.IsCreated()) return last;
    // A later entry overwrites an earlier one of the same trimmed name: with "PAR" at 2 and "PAR "
    // at 5, the map holds 5.
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i)
        last[TrimSpaces(SymbolLibrary(i).Name)] = i;
    return last;
}

int32_t Lookup(const std::unordered_map<std::string, int32_t>& names, const std::string& name) {
    const auto it = names.find(TrimSpaces(name));
    return it == names.end() ? 0 : it->second;
}

}  // namespace

void RelinkPlacedSymbols() {
    if (!SymbolPlacements.IsCreated()) return;
    const auto names = LastIndexByTrimmedName();
    for (SymbolPlacement& placed : SymbolPlacements) placed.Type = Lookup(names, placed.TypeName);
}

void RelinkPlacedSymbolsAt(std::span<const int32_t> placements) {
    if (placements.empty()) return;
    // The map is built once before the loop; the indexes passed in must exist in SymbolPlacements,
    // as no bound is tested here.
    const auto names = LastIndexByTrimmedName();
    for (const int32_t i : placements)
        SymbolPlacements(i).Type = Lookup(names, SymbolPlacements(i).TypeName);
}

void RelinkInventorySymbols() {
    if (!FixtureTypes.IsCreated()) return;
    const auto names = LastIndexByTrimmedName();
    for (FixtureType& type : FixtureTypes) {
        type.GraphIndex1 = Lookup(names, type.Graphic);
        type.GraphIndex2 = Lookup(names, type.GraphicAlt);
    }
}

int16_t FindSymbolIndex(std::string_view name) {
    if (!SymbolLibrary.IsCreated()) return 0;
    // The result is 16 bits wide, so entries above 32767 are not searched and the cast below
    // cannot overflow.
    const int32_t n = std::min<int32_t>(SymbolLibrary.UBound(), 32767);
    for (int32_t a = 1; a <= n; ++a)
        if (SymbolLibrary(a).Name == name) return static_cast<int16_t>(a);
    return 0;
}
