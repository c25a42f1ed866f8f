#pragma once
// The current stock-item types of the placing tools and the circuit prefix
// of pre-hung positions, set again whenever the inventories change (a
// design or an equipment library read or merged).
#include <cstdint>
#include <string>

extern int32_t CurrentGripType;   // index in GripTypes, 0 none
extern int32_t CurrentStandType;  // index in StandTypes, 0 none
extern int32_t CurrentMountType;  // index in MountTypes, 0 none
extern int32_t CurrentDollyType;  // index in DollyTypes, 0 none
// The prefix the circuits of instruments pre-hung on the next pre-rigged
// position take: the letter advances after each position.
extern std::string PrehungCircuitLetter;
extern int16_t PrehungCircuitNumber;  // 0 to 512
// The fixture type picked from the Instruments menu while the instrument
// data editor is the active window (0 nothing picked).
extern int32_t DataEditPickedType;

// After the inventories changed: no library symbol, fixture type 1, each
// stock-item type 1 when its inventory holds an entry 1 (else 0), and the
// pre-hung circuit prefix "A" 0.
void RefreshInventoryPresence();

// All back to their start-up values.
void ResetInventoryPresence();
