/*
 * Follows names from placed items and library rows to the index of the record they refer to. Most
 * look-ups share one scan that prefers live rows, and those ending at a symbol chain two steps:
 * find the equipment row, then the symbol its Graphic names. "Not found" is 0 in most functions
 * but -1 in the symbol-by-name and placed-symbol searches, so callers must test for the right
 * value.
 */
#include "model/lookup_symbols.h"

#include "base/resumenext.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/lookup_tables.h"
#include "model/plot_tables.h"

namespace {

// The symbol whose Name equals the text, searched from `from`; 0 when none.
int32_t SymbolNamed(std::string_view name, int32_t from = 1) {
    return FindLiveFirst(SymbolLibrary, from,
                         [&](const SymbolDefinition& s) { return s.Name == name; })
        .value_or(0);
}

// Shared by the four equipment tables of the same row type; the row index is used as given,
// without a check here.
int32_t GraphicOfRow(const VbArray<GripEquipmentType>& table, int32_t row) {
    return SymbolNamed(table(row).Graphic);
}

}  // namespace

int32_t DistroSymbolIndex(int32_t distro) {
    const std::string& type = Distros(distro).Type;
    const auto row =
        FindLiveFirst(DistroTypes, 1, [&](const DistroType& t) { return t.Type == type; });
    return row ? SymbolNamed(DistroTypes(*row).Graphic) : 0;
}

int32_t GripSymbolIndex(int32_t item) {
    const GripItem& grip = GripItems(item);
    const VbArray<GripEquipmentType>* table = nullptr;
    switch (grip.Type) {
        case 7:
            table = &GripTypes;
            break;
        case 8:
            table = &MountTypes;
            break;
        case 9:
            table = &StandTypes;
            break;
        case 10:
            table = &DollyTypes;
            break;
        default:
            return 0;
    }
    const auto row =
        FindLiveFirst(*table, 1, [&](const GripEquipmentType& t) { return t.Name == grip.Name; });
    // Stops here because there is no row to take a Graphic from; the kind alone names no symbol.
    if (!row) return 0;
    // Element 0 stands in for every unknown name: finding it means no symbol.
    return SymbolNamed((*table)(*row).Graphic, 0);
}

int32_t GripTypeSymbolIndex(int32_t row) {
    return GraphicOfRow(GripTypes, row);
}
int32_t MountTypeSymbolIndex(int32_t row) {
    return GraphicOfRow(MountTypes, row);
}
int32_t StandTypeSymbolIndex(int32_t row) {
    return GraphicOfRow(StandTypes, row);
}
int32_t DollyTypeSymbolIndex(int32_t row) {
    return GraphicOfRow(DollyTypes, row);
}
int32_t DistroTypeSymbolIndex(int32_t row) {
    return SymbolNamed(DistroTypes(row).Graphic);
}

int32_t SymbolIndexByName(std::string_view name) {
    const int32_t found = SymbolNamed(name);
    // The scan starts at 1, so 0 can only mean "none" and is turned into this function's own -1.
    return found > 0 ? found : -1;
}

int32_t FindPlacedSymbol(std::string_view purpose, int16_t page) {
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& s = SymbolPlacements(i);
        if (IsLiveRecord(s) && s.Page == page && s.Purpose == purpose) return i;
    }
    return -1;
}

int32_t UsedSymbolLineCount(const SymbolDefinition& symbol) {
    // Counts up to the first gap: with slots 1, 2 and 4 in use the result is 2. The limit is
    // tested first, so no slot beyond the last is read.
    int32_t count = 0;
    while (count < kSymbolPrimitiveSlots && symbol.Lines(count + 1).Flag != 0) ++count;
    return count;
}

int32_t GoboIndexByName(std::string_view text) {
    // Alias and Name are tested together on each row, so a live row matching by Name wins over a
    // later one matching by Alias.
    return FindLiveFirst(Gobos, 1,
                         [&](const GoboPattern& g) { return g.Alias == text || g.Name == text; })
        .value_or(0);
}

int32_t FindGroupName(std::string_view name) {
    // An undimensioned list (or any other failure) finds nothing.
    int32_t found = 0;
    ResumeNextStep([&] {
        // The test on `found` ends the loop at the first match, so of two equal names the lower
        // index is returned.
        for (int32_t i = 1; i <= GroupNames.UBound() && found == 0; ++i)
            if (GroupNames(i) == name) found = i;
    });
    return found;
}

int32_t LineIndexById(std::string_view lineId) {
    return FindLiveFirst(LineItems, 1, [&](const LineItem& l) { return l.lineID == lineId; })
        .value_or(0);
}
