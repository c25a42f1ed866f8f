/*
 * Resets the symbol library to one built-in entry and orders each symbol's primitive slots with an
 * in-place sort over five keys. Relinking comes last, when the library's entries have their final
 * places.
 */
#include "libraries/defaultsymbol.h"

#include <cmath>
#include <utility>

#include "model/sort_tables.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"

namespace {

// True when slot a must come after slot b.
bool SlotAfter(const SymbolPrimitive& a, const SymbolPrimitive& b) {
    // A used slot has Flag -1 and an empty one 0, so the greater flag sorts to the end.
    if (a.Flag != b.Flag) return a.Flag > b.Flag;
    if (a.Layer != b.Layer) return a.Layer > b.Layer;
    if (a.Type != b.Type) return a.Type < b.Type;
    if (a.DrawID != b.DrawID) return a.DrawID > b.DrawID;
    return a.Closed > b.Closed;
}

// Halves round to even: 75 gives 37.5 and so 38, 5 gives 2, and 1 gives 0, which ends the loop in
// SortSlots.
int32_t HalfGap(int32_t gap) {
    return static_cast<int32_t>(std::nearbyint(gap / 2.0));
}

// Shell sort of slots 1 to 300 with gaps 150, 75, 38, 19, 10, 5, 2, 1.
void SortSlots(SymbolDefinition& symbol) {
    constexpr int32_t n = kSymbolPrimitiveSlots;
    for (int32_t gap = n / 2; gap > 0; gap = HalfGap(gap)) {
        for (int32_t j = gap; j <= n - 1; ++j) {
            for (int32_t b = j - gap; b >= 0; b -= gap) {
                SymbolPrimitive& first = symbol.Lines(b + 1);
                SymbolPrimitive& second = symbol.Lines(b + 1 + gap);
                if (!SlotAfter(first, second)) break;
                std::swap(first, second);
            }
        }
    }
}

}  // namespace

void InitDefaultSymbolLibrary() {
    SymbolLibrary.ReDim(0, 0);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrarySort();
    SortSymbolElements();
    RelinkInventorySymbols();
}

void SortSymbolElements() {
    if (!SymbolLibrary.IsCreated()) return;
    for (int32_t s = 1; s <= SymbolLibrary.UBound(); ++s) SortSlots(SymbolLibrary(s));
}
