#pragma once
// Cleaning deleted rows out of the fixture, gel and gobo inventories. Each
// sorts its table by the deleted flag (deleted rows last), cuts it before the
// first deleted row (Flag -1) and sorts it into its normal order. A table
// without deleted rows changes only its order.
//
// Instruments reach their fixture type by index, so cleaning the fixture
// inventory remaps every instrument's type (and CurrentFixtureType) to the
// type's new row; an instrument whose type was removed gets type 0. The
// component links of fixture types (ComponentReferences of item type 0)
// follow their types too, and the links of a removed type are removed. Gels and
// gobos are named by their alias, so nothing points at their rows.

// FixtureTypes: SymbolFlagSort, cut, SymbolTypeSort, then the remap.
void PurgeInstrumentInventory();
// Gels: GelSortFlag, cut, GelSort.
void PurgeGelInventory();
// Gobos: GoboSortFlag, cut, PatternSort.
void PurgeGoboInventory();
