#pragma once
// The fifteen accessories of an instrument that can be patched to DMX
// channels of their own, seen through its accessory code text: which of them
// the instrument carries, and in which report field each one is shown.
//
// Slot k (1 to 15) is slot k of the instrument's AccessoryPatches; its code
// character is kDmxAccessorySlots[k - 1].code ("N", "1", "2", "Z", "3" to
// "9", "a" to "d").
#include <cstdint>
#include <string_view>

#include "base/fixedarray.h"

inline constexpr int kDmxAccessoryCount = 15;

// One flag per DMX accessory slot: -1 carried, 0 not.
using AccessoryFlags = FixedArray<int16_t, 1, kDmxAccessoryCount>;

// Sets every flag k to -1 when the text holds the code of slot k anywhere
// (case-sensitive) and to 0 otherwise; true when at least one flag is set.
bool ParseAccessoryCodes(std::string_view accessory, AccessoryFlags& flags);

// The report field of a slot: 1 gives 14, 2 gives 27, 3 gives 28, 4 gives
// 26, 5 to 15 give 29 to 39; any other slot 0.
int16_t AccessoryReportColumn(int16_t slot);
