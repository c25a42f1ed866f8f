#pragma once
// Sorts of the library tables that the library file routines run after a
// load: Shell sorts with a halving gap over the records 1 to the upper bound
// (record 0 never moves), texts compared by their character codes.

// SymbolLibrary by Manuf, then Lib, then Name.
void SymbolLibrarySort();
// Gels by Manuf, then Alias.
void GelLibrarySort();
