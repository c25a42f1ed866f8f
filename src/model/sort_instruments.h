#pragma once
// The orders of the instrument table. Instruments has no fixed order:
// readers walk it from record 1 up, so the order of the records is the order
// in which schedules, patch reports, exports, the DMX patch and unit
// renumbering see the instruments. Each sort below is the Shell sort of
// sort_shell.h over records 1 to n, moving whole records; deleted
// instruments are sorted like live ones.
//
// InstrumentSort gives the standard order (position name, location text,
// unit number) that the rest of the program returns to. The patch reports,
// their exports and the DMX patch look-up restore it after their own pass;
// the schedules, the dimmer-order passes and automatic renumbering leave
// their order behind.
//
// Position keys are read through the instrument's lighting position, record
// HolderNumber of LightingPositions; an instrument on no position (0) reads
// record 0, which has Number 0 and an empty Name.
//
// Every sort but AlongPositionSort traps its failures (most often an
// instrument whose HolderNumber lies outside LightingPositions): it shows
// the failure's description and eight lines naming the instrument reached in
// one OK box, and returns with the records in the order reached.
#include <cstdint>
#include <string>
#include <string_view>

// Position Name, Position text, unit Number: the standard order.
void InstrumentSort();
// Position Number, Position text, unit Number right-aligned to four
// characters: the schedule order (unit numbers of up to four characters in
// numeric order). The alignment is a sort key only; the records keep their
// own unit numbers.
void InstrumentNumberSort();
// First dimmer, first circuit, unit Number.
void DimmerSort();
// UnitAssign, DMXAssign.
void ColourScrollerSort();
// Position Name, unit Number.
void DMXAccessorySort();
// HolderNumber, DMXAssign.
void MovingLightSort();
// Position Name, then along the position: mode 1 by X (the larger X first,
// or the smaller first when RENUMBERRL is set), any other mode by Y (the
// smaller Y first, or the larger first when RENUMBERBT is set); the same
// switch reverses the order of the position names. Failures go to the caller.
void AlongPositionSort(int16_t mode);

// The unit number as the schedule order compares it: a text of fewer than 2
// characters gets three spaces in front, of 2 two, of 3 one; longer texts
// stay as they are ("7" -> "   7", "" -> "   ", "105" -> " 105").
std::string AlignedUnitNumber(std::string_view number);
