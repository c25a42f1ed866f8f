#include "cad/engine/inventorypresence.h"

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"

namespace {

template <typename T>
int32_t FirstTypeOf(const VbArray<T>& inventory) {
    return inventory.IsCreated() && inventory.UBound() > 0 ? 1 : 0;
}

}  // namespace

void RefreshInventoryPresence() {
    CurrentLibrarySymbol = 0;
    // A removed type is never the one placed next.
    CurrentFixtureType = FirstLiveFixtureType();
    CurrentCableType = FirstTypeOf(CableLibTypes);
    CurrentDistroType = FirstTypeOf(DistroTypes);
    CurrentGripType = FirstTypeOf(GripTypes);
    CurrentStandType = FirstTypeOf(StandTypes);
    CurrentMountType = FirstTypeOf(MountTypes);
    CurrentDollyType = FirstTypeOf(DollyTypes);
    MultiCableName = "A";
    DimmerRackNumber = 0;
}
