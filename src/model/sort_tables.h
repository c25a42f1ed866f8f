#pragma once
// The named sorts of the library, symbol, lighting-position and grip tables.
// Each orders records 1 to the table's upper bound in place with the Shell
// sort of sort_shell.h, by its own keys; deleted records are sorted like live
// ones. A sort moves whole records and adjusts no index held elsewhere: a
// caller that sorts a table other records point into by index restores the
// order afterwards (SortIndex with SymbolIndexSort) or renumbers the
// references itself.
//
// Sorts with a failure message stop at any failure, show the failure's
// description and their lines in one OK box, and return normally with the
// records in the order reached. The others pass a failure to their caller.
#include <cstdint>

#include "base/vbarray.h"
#include "model/gobolist.h"
#include "model/library_expendables.h"
#include "model/symbols_definition.h"

// Gobos by Alias.
void PatternSort();
// A copy of the gobo table by Alias; Gobos itself is not touched.
void PatternSortArray(VbArray<GoboPattern>& gobos);
// Pattern list rows by GoboText, then GoboSize.
void PatternSortListArray(VbArray<GoboListEntry>& rows);
// Gobos by Flag descending: live (0) first, deleted (-1) last.
void GoboSortFlag();

// Gels by Alias; by Flag descending; by Manuf, then Alias.
void GelSort();
void GelSortFlag();
void GelLibrarySort();

// Lamps by Flag descending, then Code: live lamps first, in code order.
void LampLibrarySort();

// FixtureTypes by Type, TypeMod, Manuf, Model; by SortIndex; by Flag descending.
void SymbolTypeSort();
void SymbolIndexSort();
void SymbolFlagSort();

// SymbolLibrary by Manuf, Lib, Name (with a message; without one).
void GraphicLibTypeSort();
void SymbolLibrarySort();

// The 300 primitive slots of SymbolLibrary(symbol): Flag, Layer, Type
// descending, DrawID, Closed descending.
void SortSymbolLineType(int32_t& symbol);
// The 300 primitive slots of one record: Flag, Layer (layer 0 counting as
// after every other layer, and kept 0), Simplified descending, Type
// descending, DrawID, Closed. Failures go to the caller.
void SortSymbolRecordLines(SymbolDefinition& record);

// LightingPositions by Number; by Flag descending (deleted positions last).
void SortPipeNumber();
void PipeDeletedSort();

// GripItems by kind (Type), Category, Name. Failures go to the caller.
void GripItemSort();
// The grip libraries by Category, then Name: GripTypes ignoring letter case,
// the other three by character codes. Failures go to the caller.
void GripLibrarySort();
void StandLibrarySort();
void MountingLibrarySort();
void DollyLibrarySort();
