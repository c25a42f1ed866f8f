#pragma once
// Merging one array of graphic symbols into another by name.
#include <cstdint>
#include <string_view>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

// True for the name of the built-in default symbol, in any letter case.
bool IsDefaultSymbolName(std::string_view name);

// Merges the source symbols into the target. Entry 0 of the result is always
// a default symbol: the source's entry 0 when it is named "default" (any
// case), else the target's own when it is one, else the built-in one; a
// target entry 0 that is not a default symbol is never dropped but moves to
// the end. Then each source symbol not named "default", from the source's
// lower bound on, replaces the first target entry after entry 0 whose Name
// is equal (exact comparison), or is appended when there is none. Returns 0.
int16_t MergeSymbolArrays(VbArray<SymbolDefinition>& target,
                          const VbArray<SymbolDefinition>& source);
// The same merge, moving the symbols out of a source that is not used again.
int16_t MergeSymbolArrays(VbArray<SymbolDefinition>& target, VbArray<SymbolDefinition>&& source);

// Debug menu "ReIndex/Renumber all Graphic Symbols in the Symbol Library": sorts SymbolLibrary by
// Manuf, Lib and Name and numbers every record with its index.
void RenumberSymbols();
// Debug menu "Mark all Graphic Symbols as System Symbols": sorts SymbolLibrary the same way and
// makes every symbol a system symbol (Class 0).
void MarkAllSymbolsAsSystem();
