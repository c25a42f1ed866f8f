/*
 * Fills SymbolLibrary from a file or with the built-in symbol, unless it already has entries 0 to
 * 2. One path is chosen first, and the suffix found in it then picks the reader. Both readers
 * answer with a non-zero code on failure, which leads to the built-in symbol. The result is true
 * only when no file was found, so a failed read also returns false.
 */
#include "storage/startlibrary.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "libraries/defaultsymbol.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/symbolfile.h"

namespace {

bool IsFile(const std::string& path) {
    // With an error code passed in, a failed look-up gives false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool LoadStartingSymbolLibrary() {
    if (SymbolLibrary.IsCreated() && SymbolLibrary.UBound() >= 2) return false;
    const std::string path = IsFile(SymbolLibraryFile)
                                 ? SymbolLibraryFile
                                 : JoinPath(SymbolLibraryDirectory, "orbvan.gph");
    if (!IsFile(path)) {
        MsgBox("Cannot find Graphics Library file " + path + "." + NewLineText +
                   "Loading Default Symbol Library." + NewLineText +
                   "The System Properties window will load, check to ensure the folders to the "
                   "Library, Symbol and Files Folders are set correctly.",
               vbOKOnly);
        InitDefaultSymbolLibrary();
        return true;
    }
    int16_t failed = 0;
    if (path.find(".sym") != std::string::npos) {
        int16_t (*const reader)() = StorageHooks().legacySymbolFileReader;
        failed = reader ? reader() : -1;
    } else if (path.find(".gph") != std::string::npos) {
        // The second 0 is the merge flag: the symbols read replace SymbolLibrary instead of
        // joining it.
        failed = OpenSymbolFile(0, 0, path);
    } else {
        MsgBox("File " + SymbolLibraryFile + " is not a valid file.", vbOKOnly);
    }
    if (failed != 0) InitDefaultSymbolLibrary();
    return false;
}
