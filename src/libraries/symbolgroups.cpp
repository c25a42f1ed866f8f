#include "libraries/symbolgroups.h"

#include "base/vbstrings.h"
#include "libraries/inventorytree.h"

namespace {

// A node of the symbol tree holds the symbols listed under it: the tree lists every category and
// library in capitals, a blank one as "GENERIC", and leaves the records as they are.
bool InSymbolGroup(const SymbolDefinition& symbol, const SymbolGroupPath& group) {
    if (SymbolTreeGroupText(symbol.Manuf) != group.manufacturer) return false;
    return !group.libraryGroup || SymbolTreeGroupText(symbol.Lib) == group.library;
}

// Runs `change` on every record of the group; returns how many there were.
template <class Change>
int32_t ForEachInSymbolGroup(const std::string& path, VbArray<SymbolDefinition>& symbols,
                             Change&& change) {
    if (path.empty() || !symbols.IsCreated()) return 0;
    const SymbolGroupPath group = ParseSymbolGroupPath(path);
    int32_t n = 0;
    for (int32_t i = symbols.LBound(); i <= symbols.UBound(); ++i) {
        SymbolDefinition& symbol = symbols(i);
        if (!InSymbolGroup(symbol, group)) continue;
        change(symbol, group);
        ++n;
    }
    return n;
}

}  // namespace

SymbolGroupPath ParseSymbolGroupPath(const std::string& path) {
    SymbolGroupPath group;
    const size_t bar = path.find('|');
    if (bar == std::string::npos) {
        group.manufacturer = vb::Trim(path);
        return group;
    }
    group.libraryGroup = true;
    group.manufacturer = vb::Trim(path.substr(0, bar));
    group.library = vb::Trim(path.substr(bar + 1));
    return group;
}

int16_t MarkSymbolGroupDeleted(const std::string& path, VbArray<SymbolDefinition>& symbols,
                               int32_t* matched) {
    const int32_t n = ForEachInSymbolGroup(
        path, symbols, [](SymbolDefinition& symbol, const SymbolGroupPath&) { symbol.Flag = -1; });
    if (matched) *matched = n;
    return 0;
}

int16_t RenameSymbolGroup(const std::string& path, const std::string& newName,
                          VbArray<SymbolDefinition>& symbols, int32_t* matched) {
    const int32_t n = ForEachInSymbolGroup(
        path, symbols, [&newName](SymbolDefinition& symbol, const SymbolGroupPath& group) {
            (group.libraryGroup ? symbol.Lib : symbol.Manuf) = newName;
        });
    if (matched) *matched = n;
    return 0;
}

std::string SymbolGroupRenameDefault(const std::string& path) {
    const SymbolGroupPath group = ParseSymbolGroupPath(path);
    return group.libraryGroup ? group.library : path;
}
