#pragma once
// Look-ups that turn the name by which a placed item or library row refers
// to another record into that record's index: the graphic symbol of a distro
// or grip item or equipment type, a symbol by name, a placed symbol by
// purpose, a gobo by alias or name, a group by name, a line item by line id.
//
// Each is a linear scan of one table from index 1 upward (GripSymbolIndex
// searches the symbols from element 0) with exact text comparison; none
// changes a table. Among rows with the wanted name the first live one wins;
// a deleted row (Flag non-zero) is found only when no live row has the
// name, so an item whose library row was deleted still finds it, but never
// in place of a live row of the same name. FindPlacedSymbol alone finds live
// placements only. A table never dimensioned raises error 9 to the caller.
#include <cstdint>
#include <string_view>

#include "model/symbols_definition.h"

// Symbol of placed distro `distro`: its DistroTypes row by Type, then the
// symbol named by that row's Graphic. 0 when either step finds nothing.
int32_t DistroSymbolIndex(int32_t distro);
// Symbol of placed grip item `item`: its kind picks GripTypes (7),
// MountTypes (8), StandTypes (9) or DollyTypes (10); the row by Name, then
// the symbol named by its Graphic, searched from element 0. 0 for any other
// kind, when nothing matches, and when element 0 is the match.
int32_t GripSymbolIndex(int32_t item);
// Symbol named by the Graphic of one row of an equipment library.
int32_t GripTypeSymbolIndex(int32_t row);
int32_t MountTypeSymbolIndex(int32_t row);
int32_t StandTypeSymbolIndex(int32_t row);
int32_t DollyTypeSymbolIndex(int32_t row);
int32_t DistroTypeSymbolIndex(int32_t row);
// The symbol of that name, -1 when none.
int32_t SymbolIndexByName(std::string_view name);
// The first live placement on `page` whose Purpose equals the text, -1 when none.
int32_t FindPlacedSymbol(std::string_view purpose, int16_t page);
// Primitive slots in use from slot 1 up to the first slot whose Flag is 0
// (0 to 300).
int32_t UsedSymbolLineCount(const SymbolDefinition& symbol);

// The gobo whose Alias or Name equals the text, 0 when none.
int32_t GoboIndexByName(std::string_view text);
// 1-based index of the group name, 0 when none or on any error (a list
// never dimensioned included).
int32_t FindGroupName(std::string_view name);
// The line item with that lineID, 0 when none.
int32_t LineIndexById(std::string_view lineId);
