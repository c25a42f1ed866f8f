#pragma once
// The patch tools of the data editor: Check DMX Patch on the DMX universe table, Auto Patch on
// the automated-instrument table and Copy Symbol Name on the table of all instruments. They
// change the grid only.
#include <cstdint>

#include "dataedit/datagrid.h"

inline constexpr uint32_t kFaultColour = 0x00FFFF;  // yellow, red in the low byte
inline constexpr uint32_t kGoodColour = 0xFFFFFF;   // white

// Sorts the table by BUS (empty or 0 counting as 1) and DMX start and marks faults: with more than
// one bus, a BUS cell above `buses` turns yellow and an empty or 0 BUS cell becomes "1"; a DMX cell
// turns yellow when its range (start to "thru", or the start alone) overlaps the range of any other
// row of the same bus whose channel text differs. Unpatched rows (start below 1) are neither marked
// nor compared. Returns the number of DMX cells marked; `busesWritten` tells whether a BUS cell was
// set to 1.
int32_t CheckDMXPatch(DataGrid& grid, int16_t buses, bool& busesWritten);

// Numbers the DMX start and end of rows first+1..last one after the other, from the first row's
// start and channel count. False when the rows lie outside the grid.
bool AutoPatch(DataGrid& grid, int32_t first, int32_t last);

// Copies into the Purpose column the Type text, and into the Circuit column the name of the
// unit's symbol (its fixture type's first symbol, or its alternate one), on the first row of
// every unit. Returns the number of rows written.
int32_t CopySymbolName(DataGrid& grid);
