#include "model/lookup_symbols.h"

#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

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
    if (!table->IsCreated()) return 0;
    for (int32_t r = 1; r <= table->UBound(); ++r) {
        if ((*table)(r).Name != grip.Name) continue;
        const std::string& graphic = (*table)(r).Graphic;
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
            if (SymbolLibrary(s).Name == graphic) return s;
        return 0;
    }
    return 0;
}
