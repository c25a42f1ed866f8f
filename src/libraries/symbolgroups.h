#pragma once
// Deleting and renaming a whole group of graphic symbols: one manufacturer (shown as a type) or
// one library of a manufacturer (shown as a category), named by the key of its node in the
// symbol tree ("PAR" or "PAR | LEKO").
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

// A symbol tree key read as a group: text before the first "|" is the manufacturer and all text
// after it the library, each without the spaces at its ends; without a bar the whole key, so
// trimmed, is the manufacturer.
struct SymbolGroupPath {
    bool libraryGroup = false;
    std::string manufacturer;
    std::string library;
};
SymbolGroupPath ParseSymbolGroupPath(const std::string& path);

// Marks deleted (Flag -1) every symbol of the group, deleted ones included; Manuf and Lib are
// compared exactly, as stored. An empty path, or one that names no symbol, changes nothing.
// `matched`, when given, gets the number of records of the group. Returns 0.
int16_t MarkSymbolGroupDeleted(const std::string& path, VbArray<SymbolDefinition>& symbols,
                               int32_t* matched = nullptr);

// Gives every symbol of the group, deleted ones included, the new library name (a library
// group) or manufacturer name (a manufacturer group), stored as passed. An empty path, or one
// that names no symbol, changes nothing. `matched` as above. Returns 0.
int16_t RenameSymbolGroup(const std::string& path, const std::string& newName,
                          VbArray<SymbolDefinition>& symbols, int32_t* matched = nullptr);

// The name the rename question offers: the library part of a library key, else the key.
std::string SymbolGroupRenameDefault(const std::string& path);
