/*
 * Runs the load, merge and save commands on the global symbol and equipment tables, with the text
 * of the path's ending choosing the reader or writer. The symbol loads and the reads through
 * OpenLibraryFile copy the tables first, read over them, then measure the growth against the
 * design's entity limit and put the copy back when it is refused. Instruments hold their fixture
 * type as an index, so a load that replaces the types notes each instrument's alias beforehand and
 * looks the index up again afterwards. Relinking comes last, when it is settled which tables stay.
 */
#include "storage/librarycommands.h"

#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "libraries/defaultsymbol.h"
#include "libraries/symbolpoints.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "storage/legacylibrary.h"
#include "storage/legacysymbols.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"

namespace fs = std::filesystem;

// SymbolLibraryChanged is kept with the symbol editor (cad/symboleditor.cpp).

namespace {

// Each entry is a description, a bar and a pattern. The text has no bar at either end because
// InventorySaveOptions appends it to an entry that already closes with one.
constexpr const char* kLibraryFilter =
    "Darvello Library(version 9 and 8)|*.flb|Darvello (versions 7 6 5 and older)|*.ovl";

std::string TitleWithoutAmpersand(int32_t id) {
    std::string text = GetResourceText(id);
    StripAmpersand(text);
    return text;
}

// The match is case-sensitive and may lie anywhere in the text, so callers fold the path to one
// case first and give the part in that same case.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Removes from the file the symbols deleted in memory.
bool DropDeletedSymbols(const std::string& path) {
    std::unordered_set<std::string> live, deleted;
    for (const SymbolDefinition& s : SymbolLibrary) (s.Flag == 0 ? live : deleted).insert(s.Name);
    // A name that is both deleted and live, such as a symbol deleted and then drawn anew, must
    // stay in the file. With "A" once at Flag -1 and once at Flag 0, "A" enters both sets and is
    // taken out of the deleted one here.
    for (const std::string& name : live) deleted.erase(name);
    if (deleted.empty()) return true;
    VbArray<SymbolDefinition> file(0, 0);
    if (ReadSymbolFileToArray(0, 0, path, file) != 0) return false;
    bool any = false;
    for (SymbolDefinition& s : file)
        if (s.Flag == 0 && deleted.count(s.Name) > 0) {
            // The row is marked rather than taken out of the array. Rows already flagged are
            // passed over, so `any` tells whether the file needs writing at all.
            s.Flag = -1;
            any = true;
        }
    const int16_t saved = any ? SaveSymbolFile(path, file, 0) : int16_t{0};
    ReleaseSymbolArrayPoints(file);
    return saved == 0;
}

// Keeps the library tables just read only when what they hold beyond `before` fits the design's
// entity limit, counted with the design as it was; otherwise puts `before` back, says so with the
// counts of each table (DrawingAdditionFits) and gives false.
bool LibraryReadFits(LibraryTablesBefore& before, const std::string& path, const char* title) {
    // Growth compares the tables now in place with the saved ones, so it has to be taken before
    // PutBack exchanges them.
    const std::vector<DrawingEntityPart> growth = before.Growth();
    // Holds the tables just read while the old ones go back for the count. With 100 types before
    // and 130 read, the growth of 30 is then counted on top of 100, not of 130. PutBack moves the
    // tables out, so each of the two objects can be put back only once.
    LibraryTablesBefore read;
    before.PutBack();
    if (!DrawingAdditionFits(growth, "The records of the library " + path, title)) return false;
    read.PutBack();
    return true;
}

// The symbol library as it stood before a read, with its points: the read is kept only when the
// symbols it brings beyond those fit the design's entity limit, counted with the library as it
// was; otherwise the library is put back and the user told, with the count.
class SymbolLibraryBefore {
  public:
    void KeepReadWithinLimit(const std::string& path) {
        const int64_t growth = Bound(SymbolLibrary) - Bound(symbols_);
        // A read that brings no more symbols than there were is kept without asking: replacing 200
        // symbols by 150 gives -50.
        if (growth <= 0) return;
        // From here the members hold the read and the globals the old library. Symbols and points
        // are exchanged together, since a library with the other's points would not match. A
        // refusal returns in this state, and the read is dropped with the object.
        std::swap(SymbolLibrary, symbols_);
        std::swap(SymbolPolylinePoints, points_);
        const DrawingEntityPart parts[] = {{growth, "symbols"}};
        if (!DrawingAdditionFits(parts, "The symbols of the library " + path,
                                 "Load Symbol Library"))
            return;
        std::swap(SymbolLibrary, symbols_);
        std::swap(SymbolPolylinePoints, points_);
    }

  private:
    template <class T>
    static int64_t Bound(const VbArray<T>& table) {
        return table.IsCreated() ? table.UBound() : 0;
    }
    // Both members are filled when the object is created, so it must be created before the read
    // starts.
    VbArray<SymbolDefinition> symbols_ = SymbolLibrary;
    VbArray<PolylinePoint> points_ = SymbolPolylinePoints;
};

// The key by which a merge recognises a type it already has. The separator keeps manufacturer "AB"
// with model "C" apart from "A" with "BC".
std::string TypeKey(const FixtureType& type) {
    if (type.Manuf.empty() && type.Model.empty()) return "\x1f" + type.Alias;
    return type.Manuf + "\x1f" + type.Model;
}

}  // namespace

FileDialogOptions SymbolLibraryOpenOptions() {
    FileDialogOptions options;
    options.title = "Select Graphic Symbol Library File";
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist;
    options.cancelError = true;
    options.filter =
        "Darvello Graphic Symbol File|*.gph|Graphic Symbol File of older versions|*.sym";
    options.filterIndex = 1;
    options.defaultExt = "gph";
    options.fileName = JoinPath(SymbolLibraryDirectory, "orbvan-LegacySymbols.gph");
    options.initialFolder = SymbolLibraryDirectory;
    return options;
}

FileDialogOptions SymbolLibrarySaveOptions() {
    FileDialogOptions options;
    options.title = TitleWithoutAmpersand(4009);
    options.flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    options.cancelError = true;
    options.filter = "*.gph";
    options.fileName = SymbolLibraryFile;
    options.filterIndex = 1;
    options.defaultExt = "gph";
    options.initialFolder = SymbolLibraryDirectory;
    return options;
}

void LoadSymbolLibraryFile(const std::string& path) {
    std::error_code ec;
    const std::string lower = vb::LCase(path);
    // With the error code passed, a path that cannot be examined counts as missing instead of
    // raising an exception.
    if (!fs::exists(path, ec)) {
        MsgBox(GetResourceText(1802) + path + "." + NewLineText + GetResourceText(1803), vbOKOnly);
        InitDefaultSymbolLibrary();
    } else if (Contains(lower, ".sym")) {
        BusyPointer busy;
        SymbolLibraryBefore before;
        // A file that cannot be read gives the built-in library, as its message says.
        if (ReadLegacySymbolFile(path) != 0)
            InitDefaultSymbolLibrary();
        else
            before.KeepReadWithinLimit(path);
    } else if (Contains(lower, ".gph")) {
        const bool merge =
            MsgBox(
                "Select YES to merge the selected symbol library with the currently loaded "
                "symbols or NO to overwrite currently loaded symbols with the Selected Symbol "
                "Library.",
                vbYesNo, "Load Symbol Library") == vbYes;
        // Created after the question, so that the pointer is not busy while the user answers.
        BusyPointer busy;
        SymbolLibraryBefore before;
        // A file not read (refused as damaged, or the user stopped) keeps the
        // symbols that were loaded, whether merging or replacing.
        if (OpenSymbolFile(0, merge ? int16_t{-1} : int16_t{0}, path) != 0) return;
        before.KeepReadWithinLimit(path);
    } else {
        MsgBox("File " + path + " is not a valid file.", vbOKOnly);
        return;
    }
    RelinkPlacedSymbols();
    // Also needed after a refused ".sym" read: ReadLegacySymbolFile has by then relinked the
    // inventory to the symbols it read, and this links it to the library put back.
    RelinkInventorySymbols();
}

bool SaveSymbolLibraryFile(const std::string& path) {
    BusyPointer busy;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // A new file: nothing to merge with, the library is written as it is.
        if (SaveSymbolFile(path, SymbolLibrary, 0) != 0) return false;
        SymbolLibraryChanged = 0;
        return true;
    }
    if (Merge2SymbolFile(path, 0) != 0) return false;
    // Reads the file again, so it must follow the merge to work on the merged symbols. The changed
    // mark is cleared only when both steps succeed; otherwise the next save repeats them.
    if (!DropDeletedSymbols(path)) return false;
    SymbolLibraryChanged = 0;
    return true;
}

FileDialogOptions InventoryOpenOptions(int32_t titleId) {
    FileDialogOptions options;
    options.title = TitleWithoutAmpersand(titleId);
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    options.cancelError = true;
    options.initialFolder = LibraryDirectory;
    options.filter = kLibraryFilter;
    options.fileName = "*.flb";
    options.filterIndex = 1;
    options.defaultExt = "*.flb";
    return options;
}

FileDialogOptions InventorySaveOptions() {
    FileDialogOptions options;
    options.title = TitleWithoutAmpersand(4010);
    options.flags = cdlOFNPathMustExist | cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    options.cancelError = true;
    options.filter = "Gearvault Online Database|*.dat|";
    options.filter += kLibraryFilter;
    options.fileName = "*.dat";
    options.filterIndex = 1;
    options.defaultExt = "dat";
    options.initialFolder = LibraryDirectory;
    return options;
}

InventoryFileKind InventoryKindForPath(const std::string& path) {
    // The first text found decides, so a path holding two of them takes the earlier test:
    // "show.ovl.flb" is Legacy.
    const std::string upper = vb::UCase(path);
    if (Contains(upper, ".OVL")) return InventoryFileKind::Legacy;
    if (Contains(upper, ".DAT")) return InventoryFileKind::Exchange;
    if (Contains(upper, ".FLB")) return InventoryFileKind::Library;
    return InventoryFileKind::Other;
}

std::vector<std::string> InstrumentTypeAliases() {
    std::vector<std::string> aliases;
    if (!Instruments.IsCreated()) return aliases;
    const int32_t types = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    for (int32_t i = 0; i <= Instruments.UBound(); ++i) {
        int32_t t = 0;
        try {
            t = Instruments(i).Type.ToLong();
        } catch (const VbError&) {
            t = 0;  // no type number
        }
        // Each instrument adds an entry, even an empty one, because RelinkInstrumentTypes matches
        // entries to instruments by position. With 12 types, a type number of 0 or 13 gives an
        // empty alias.
        aliases.push_back(t >= 1 && t <= types ? FixtureTypes(t).Alias : std::string());
    }
    return aliases;
}

void RelinkInstrumentTypes(const std::vector<std::string>& aliases) {
    std::unordered_map<std::string, int32_t> byAlias;
    // Runs downwards so that the lowest index wins when types share an alias: with "PAR" at 3 and
    // 7, the entry for 7 is overwritten by 3.
    if (FixtureTypes.IsCreated())
        for (int32_t t = FixtureTypes.UBound(); t >= 1; --t) byAlias[FixtureTypes(t).Alias] = t;
    for (size_t i = 0; i < aliases.size() && static_cast<int32_t>(i) <= Instruments.UBound(); ++i) {
        // An instrument that had no valid type keeps its Type value untouched; only one whose
        // alias was known and is now gone is set to 0.
        if (aliases[i].empty()) continue;
        const auto it = byAlias.find(aliases[i]);
        Instruments(static_cast<int32_t>(i)).Type =
            VariantValue(it == byAlias.end() ? 0 : it->second);
    }
}

bool LoadInventoryFile(const std::string& path) {
    switch (InventoryKindForPath(path)) {
        case InventoryFileKind::Legacy: {
            const std::vector<std::string> aliases = InstrumentTypeAliases();
            BusyPointer busy;
            if (LoadLegacyLibrary(path) != 0) return false;
            RelinkInstrumentTypes(aliases);
            CurrentFixtureType = 1;
            return true;
        }
        case InventoryFileKind::Exchange:
            MsgBox("Libray file not loaded." + NewLineText +
                       "A .dat library file must be loaded from within an Inventory Editor window.",
                   vbOKOnly);
            return false;
        default:
            break;
    }
    // Must be taken before the read, while the instruments' type numbers still refer to the old
    // table.
    const std::vector<std::string> aliases = InstrumentTypeAliases();
    BusyPointer busy;
    LibraryTablesBefore tables;
    if (OpenLibraryFile(kLibraryRead, 0, path) != 0) return false;
    // A refusal has put the old tables back, so the instruments' type numbers still fit them and
    // must not be relinked.
    if (!LibraryReadFits(tables, path, "Load Inventory")) return false;
    RelinkInstrumentTypes(aliases);
    CurrentFixtureType = 1;
    RelinkInventorySymbols();
    return true;
}

bool MergeInventoryFile(const std::string& path) {
    if (InventoryKindForPath(path) == InventoryFileKind::Legacy) {
        BusyPointer busy;
        return MergeLegacyLibrary(path) == 0;
    }
    const int32_t before = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    BusyPointer busy;
    LibraryTablesBefore tables;
    if (OpenLibraryFile(kLibraryRead, kLibraryAppend, path) != 0) return false;
    // The appended types follow the ones the instruments point at: dropping a
    // repeated one moves none of those.
    std::unordered_set<std::string> present;
    for (int32_t t = 1; t <= before; ++t) present.insert(TypeKey(FixtureTypes(t)));
    int32_t kept = before;
    // Closes the gaps left by repeated types, including repeats within the file itself. With 10
    // types before and 11 to 14 read, if 12 repeats type 3, then 13 moves to 12, 14 moves to 13,
    // and the table is cut to 13.
    for (int32_t t = before + 1; t <= FixtureTypes.UBound(); ++t) {
        if (!present.insert(TypeKey(FixtureTypes(t))).second) continue;
        if (++kept != t) FixtureTypes(kept) = FixtureTypes(t);
    }
    if (kept < FixtureTypes.UBound()) FixtureTypes.ReDimPreserve(kept);
    // Checked after the repeats are dropped, so that they do not count towards the limit.
    if (!LibraryReadFits(tables, path, "Merge Inventory")) return false;
    RelinkInventorySymbols();
    return true;
}

bool SaveInventoryFile(const std::string& path) {
    switch (InventoryKindForPath(path)) {
        case InventoryFileKind::Library: {
            BusyPointer busy;
            // The header carries the program's version, which OpenLibraryFile looks up when it
            // reads the file back.
            return OpenLibraryFile(kLibraryWriteWithHeader, 0, path) == 0;
        }
        case InventoryFileKind::Legacy: {
            BusyPointer busy;
            return SaveLegacyLibrary(path) == 0;
        }
        case InventoryFileKind::Exchange:
            MsgBox(path + NewLineText +
                       "Gearvault Online Database files cannot be written by this version yet; "
                       "nothing was saved.",
                   vbOKOnly | vbInformation);
            return false;
        case InventoryFileKind::Other:
            break;
    }
    MsgBox(path + NewLineText +
               "is not an inventory library name: give it the ending \".flb\". Nothing was saved.",
           vbOKOnly | vbExclamation);
    return false;
}

void ResetLibraryCommandState() {
    // Only the mark of unwritten changes is cleared; the symbols in memory stay and nothing is
    // saved.
    SymbolLibraryChanged = 0;
}
