#pragma once
// Equipment libraries of the design: power distribution types, cable types
// and the four grip tables (grip, stands, mounting hardware, cranes and
// dollies). Placed items name a row by its type or name text.
#include <cstdint>
#include <span>
#include <string>

#include "base/vbarray.h"
#include "model/fieldkeys.h"

struct DistroType {
    std::string Number;  // stored and read back only
    int16_t Flag = 0;
    int16_t Qty = 0;
    float Price = 0.0f;
    std::string Category;
    std::string Type;     // the name placed distribution items refer to
    std::string Graphic;  // symbol name in SymbolLibrary

    bool operator==(const DistroType&) const = default;
};

struct CableType {
    int16_t Flag = 0;
    int16_t Qty = 0;
    int16_t Length = 0;  // stock length, whole feet (metres in the metric system)
    float Price = 0.0f;
    std::string Name;  // several rows may share a name with different lengths
    float Load = 0.0f;
    float Volts = 0.0f;

    bool operator==(const CableType&) const = default;
};

struct GripEquipmentType {
    int16_t Flag = 0;
    int16_t Qty = 0;
    float Price = 0.0f;
    std::string Category;
    std::string Name;     // the name placed grip items refer to
    std::string Graphic;  // symbol name in SymbolLibrary

    bool operator==(const GripEquipmentType&) const = default;
};

// Rows 1 to N; element 0 holds no row.
extern VbArray<DistroType>& DistroTypes;
extern VbArray<CableType>& CableLibTypes;
extern VbArray<GripEquipmentType>& GripTypes;   // grip items of kind 7
extern VbArray<GripEquipmentType>& MountTypes;  // kind 8, mounting hardware
extern VbArray<GripEquipmentType>& StandTypes;  // kind 9
extern VbArray<GripEquipmentType>& DollyTypes;  // kind 10, cranes and dollies

// Keys of the "DistroType<n>", "CableLib<n>" and the four grip row sections
// ("GripType<n>", "StandType<n>", "MountType<n>", "DollyType<n>"), in write order.
extern const std::span<const FieldKey<DistroType>> kDistroTypeKeys;
extern const std::span<const FieldKey<CableType>> kCableTypeKeys;
extern const std::span<const FieldKey<GripEquipmentType>> kGripEquipmentTypeKeys;

// The values above, each with its start value; the names above refer into the running one.
struct EquipmentLibraryState {
    VbArray<DistroType> DistroTypes = VbArray<DistroType>(0, 0);
    VbArray<CableType> CableLibTypes = VbArray<CableType>(0, 0);
    VbArray<GripEquipmentType> GripTypes = VbArray<GripEquipmentType>(0, 0);
    VbArray<GripEquipmentType> MountTypes = VbArray<GripEquipmentType>(0, 0);
    VbArray<GripEquipmentType> StandTypes = VbArray<GripEquipmentType>(0, 0);
    VbArray<GripEquipmentType> DollyTypes = VbArray<GripEquipmentType>(0, 0);

    bool operator==(const EquipmentLibraryState&) const = default;
};
namespace area_state {
extern EquipmentLibraryState equipmentLibrary;
}
inline EquipmentLibraryState& EquipmentLibrary() {
    return area_state::equipmentLibrary;
}

// Start-up state: the six tables at 0..0.
void ResetEquipmentLibrary();
