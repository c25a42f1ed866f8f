#pragma once
// Taking the graphic symbols deleted in the symbol editor out of a symbol
// library file, so that a deletion saved with the library reaches the file.
#include <string>
#include <unordered_set>

// Removes from the library file at path every symbol whose name belongs to
// a deleted symbol of SymbolLibrary (Flag non-zero) and to no live one.
// The file is rewritten only when it holds such a symbol. Returns 0 when the
// file holds none of them any more (also when it does not exist), -1 when it
// could not be read or written (shown to the user; the file is left whole).
int16_t RemoveDeletedSymbolsFromFile(const std::string& path);

// Removes from the library file at path every live symbol whose name is one of `names` (the
// old name of a renamed symbol, say). Returns as RemoveDeletedSymbolsFromFile does.
int16_t RemoveSymbolsFromFile(const std::string& path,
                              const std::unordered_set<std::string>& names);
