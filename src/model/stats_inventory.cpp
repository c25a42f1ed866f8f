#include "model/stats_inventory.h"

#include <string>
#include <vector>

#include "model/components_inventory.h"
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

// The component links of fixture types (item type 0) follow their types to their new rows; the
// links of a removed type go with it, so that no link names another type or waits for a type
// added later at the freed row. Links of other owners stay as they are.
void RemapFixtureComponentLinks(const std::vector<int32_t>& newIndex) {
    VbArray<ComponentReference>& links = ComponentReferences;
    if (!links.IsCreated() || links.UBound() < 1) return;
    VbArray<ComponentReference> kept;
    kept.ReDim(0);
    for (int32_t i = 1; i <= links.UBound(); ++i) {
        ComponentReference link = links(i);
        if (link.ItemType == 0) {
            const int32_t now = NewIndexOf(link.ItemID, newIndex);
            if (now == 0 && link.ItemID != 0) continue;  // its type was removed
            link.ItemID = static_cast<int16_t>(now);
        }
        kept(kept.Grow()) = link;
    }
    links = std::move(kept);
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
    RemapFixtureComponentLinks(newIndex);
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
