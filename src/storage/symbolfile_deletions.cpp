/*
 * Takes symbols out of a library file by name: one function works out the deleted names from the
 * symbols in memory, the other reads the file, flags the matches and writes it back if there were
 * some.
 */
#include "storage/symbolfile_deletions.h"

#include <filesystem>
#include <unordered_set>

#include "libraries/symbolpoints.h"
#include "model/symbols_definition.h"
#include "storage/symbolfile.h"

int16_t RemoveDeletedSymbolsFromFile(const std::string& path) {
    std::unordered_set<std::string> live, deleted;
    for (const SymbolDefinition& s : SymbolLibrary) (s.Flag == 0 ? live : deleted).insert(s.Name);
    for (const std::string& name : live) deleted.erase(name);
    return RemoveSymbolsFromFile(path, deleted);
}

int16_t RemoveSymbolsFromFile(const std::string& path,
                              const std::unordered_set<std::string>& names) {
    std::error_code ec;
    if (names.empty() || !std::filesystem::exists(path, ec)) return 0;
    VbArray<SymbolDefinition> file;
    if (ReadSymbolFileToArray(0, 0, path, file) != 0) return -1;
    // The writer stores live symbols only: the removed ones are marked deleted.
    bool removed = false;
    for (SymbolDefinition& s : file)
        if (s.Flag == 0 && names.contains(s.Name)) {
            s.Flag = -1;
            removed = true;
        }
    // The || binds tighter than ?:, so with nothing removed the save is skipped and the result is
    // 0.
    const int16_t result = !removed || SaveSymbolFile(path, file, 0) == 0 ? 0 : -1;
    ReleaseSymbolArrayPoints(file);
    return result;
}
