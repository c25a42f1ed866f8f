#include "cad/inventorypresence.h"

#include "model/currentstate.h"
#include "model/library_equipment.h"

int32_t CurrentGripType;
int32_t CurrentStandType;
int32_t CurrentMountType;
int32_t CurrentDollyType;
std::string PrehungCircuitLetter;
int16_t PrehungCircuitNumber;
int32_t DataEditPickedType;

namespace {

template <typename T>
int32_t FirstTypeOf(const VbArray<T>& inventory) {
    return inventory.IsCreated() && inventory.UBound() > 0 ? 1 : 0;
}

}  // namespace

void RefreshInventoryPresence() {
    CurrentLibrarySymbol = 0;
    CurrentFixtureType = 1;
    CurrentCableType = FirstTypeOf(CableLibTypes);
    CurrentDistroType = FirstTypeOf(DistroTypes);
    CurrentGripType = FirstTypeOf(GripTypes);
    CurrentStandType = FirstTypeOf(StandTypes);
    CurrentMountType = FirstTypeOf(MountTypes);
    CurrentDollyType = FirstTypeOf(DollyTypes);
    PrehungCircuitLetter = "A";
    PrehungCircuitNumber = 0;
}

void ResetInventoryPresence() {
    CurrentGripType = 0;
    CurrentStandType = 0;
    CurrentMountType = 0;
    CurrentDollyType = 0;
    PrehungCircuitLetter = "A";
    PrehungCircuitNumber = 0;
    DataEditPickedType = 0;
}
