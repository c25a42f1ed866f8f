#include "model/stats_inventory.h"

#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sort_tables.h"

namespace {

// Shrinks the table to the rows before its first deleted row, if any.
template <class T>
void CutAtFirstDeleted(VbArray<T>& table) {
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        if (table(i).Flag == -1) {
            table.ReDimPreserve(i - 1);
            return;
        }
    }
}

// The new index of a fixture type reference; an index that was no row of
// the former table (0, out of range) stays as it is.
int32_t NewIndexOf(int32_t old, const std::vector<int32_t>& newIndex) {
    if (old < 1 || old >= static_cast<int32_t>(newIndex.size())) return old;
    return newIndex[static_cast<size_t>(old)];
}

}  // namespace

void PurgeInstrumentInventory() {
    const int32_t oldUpper = FixtureTypes.UBound();
    for (int32_t i = 1; i <= oldUpper; ++i) FixtureTypes(i).SortIndex = i;
    SymbolFlagSort();
    CutAtFirstDeleted(FixtureTypes);
    SymbolTypeSort();

    // Where each former row went; removed rows map to 0.
    std::vector<int32_t> newIndex(static_cast<size_t>(oldUpper) + 1, 0);
    for (int32_t n = 1; n <= FixtureTypes.UBound(); ++n) {
        const int32_t old = FixtureTypes(n).SortIndex;
        if (old >= 1 && old <= oldUpper) newIndex[static_cast<size_t>(old)] = n;
    }
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        VariantValue& type = Instruments(i).Type;
        int32_t old = 0;
        try {
            old = type.ToLong();
        } catch (const VbError&) {
            continue;  // not a type number: nothing to remap
        }
        const int32_t now = NewIndexOf(old, newIndex);
        if (now == old) continue;
        if (type.kind() == VariantValue::Kind::Text)
            type = VariantValue(std::to_string(now));
        else
            type = VariantValue(now);
    }
    CurrentFixtureType = static_cast<int16_t>(NewIndexOf(CurrentFixtureType, newIndex));
}

void PurgeGelInventory() {
    GelSortFlag();
    CutAtFirstDeleted(Gels);
    GelSort();
}

void PurgeGoboInventory() {
    GoboSortFlag();
    CutAtFirstDeleted(Gobos);
    PatternSort();
}
