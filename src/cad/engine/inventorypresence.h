#pragma once
// The current stock-item types of the placing tools and the circuit prefix
// of pre-hung positions, set again whenever the inventories change (a
// design or an equipment library read or merged).
#include <cstdint>

// The stock-item types (CurrentGripType, CurrentStandType, CurrentMountType,
// CurrentDollyType) and the circuit prefix of pre-hung positions
// (MultiCableName, DimmerRackNumber) are program state of the model.
#include "model/currentstate.h"

// After the inventories changed: no library symbol, the first fixture type not removed (0 when
// every type is), each
// stock-item type 1 when its inventory holds an entry 1 (else 0), and the
// pre-hung circuit prefix "A" with no rack.
void RefreshInventoryPresence();
