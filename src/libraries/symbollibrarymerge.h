#pragma once
// What the symbol library merge window does with the symbols of another library file: adding a
// whole group (every symbol, a maker, or one library of a maker) or one symbol under a name
// of the user's choice into the design's symbol library, and marking a tree node's symbols
// deleted.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/symbols_definition.h"

// A node key of the merge tree taken apart: "MySymbols>" every symbol, "MAKER | LIB" one library
// of a maker, any other key a maker.
struct SymbolMergeGroup {
    enum class Kind { All, Library, Manufacturer } kind = Kind::Manufacturer;
    std::string manuf;
    std::string lib;
    std::string shown;  // the key as the confirmation shows it
};
SymbolMergeGroup ParseSymbolMergeKey(const std::string& key);

// The question asked before a group is added.
std::string SymbolMergeGroupQuestion(const SymbolMergeGroup& group);

// Copies the group's records of `merge` into SymbolLibrary: every record for All (from index 0),
// else the live records of the maker (and library) from index 1. A record replaces the first
// library symbol of the same name in any letter case, or is appended; an added record above
// index 0 takes `newClass`. Returns the number of records copied; -1, with nothing copied, when
// the symbols the group appends would pass the design's entity limit (DrawingAdditionFits says
// so).
int32_t AddSymbolMergeGroup(const VbArray<SymbolDefinition>& merge, const SymbolMergeGroup& group,
                            int16_t newClass);

// Adds record `index` of `merge` to SymbolLibrary under `name` (trimmed) with the category and
// type given. A name the library has already asks whether to rename instead ("Name Already
// Exists!"); after No, whether to replace it. Returns the library index written, or -1 when the
// user chose to rename (nothing changed) or the index is outside `merge`.
int32_t AddSymbolMergeSingle(const VbArray<SymbolDefinition>& merge, int32_t index,
                             const std::string& name, const std::string& lib,
                             const std::string& manuf, int16_t newClass);

// Marks deleted the symbols of a tree node given by its full path ("MAKER", "MAKER\LIB" or
// "MAKER\LIB\Name"): one symbol by name, a library, or a maker. Returns the report the window
// shows.
std::string MarkSymbolMergeNodeDeleted(VbArray<SymbolDefinition>& symbols,
                                       const std::string& fullPath);
