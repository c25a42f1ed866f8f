/*
 * Brings symbols from another library's array into the global SymbolLibrary and flags the records
 * of a tree node as deleted. A tree key is first parsed into a group, which supplies the
 * confirmation text and then selects the records to copy. Both ways of adding find their target by
 * name without regard to case and append when there is none. The group copy works out how many
 * records it will append before it writes, so a refusal leaves the library untouched. Deleting
 * sets Flag and leaves the records in place.
 */
#include "libraries/symbollibrarymerge.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/vbstrings.h"
#include "libraries/inventorytree.h"
#include "model/stats_statistics.h"
#include "platform/ui/userinterface.h"

namespace {

std::string WithoutAll(std::string text, char c) {
    std::string out;
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

// The first library symbol of this name in any letter case, deleted ones included; -1 for none.
int32_t FindByName(const std::string& name) {
    if (!SymbolLibrary.IsCreated()) return -1;
    const std::string wanted = vb::LCase(name);
    for (int32_t j = SymbolLibrary.LBound(); j <= SymbolLibrary.UBound(); ++j)
        if (vb::LCase(SymbolLibrary(j).Name) == wanted) return j;
    return -1;
}

// Grows the library by one at its upper end; when the array has not been created yet, the record
// lands at index 0. Growing may move the records, so take references into SymbolLibrary after this
// call.
int32_t Append(const SymbolDefinition& record) {
    const int32_t n = SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() + 1 : 0;
    if (SymbolLibrary.IsCreated())
        SymbolLibrary.ReDimPreserve(n);
    else
        SymbolLibrary.ReDim(0, n);
    SymbolLibrary(n) = record;
    return n;
}

}  // namespace

SymbolMergeGroup ParseSymbolMergeKey(const std::string& key) {
    SymbolMergeGroup g;
    // The bar is looked for first, so a key holding both "|" and ">" is read as a library key.
    const size_t bar = key.find('|');
    if (bar != std::string::npos) {
        g.kind = SymbolMergeGroup::Kind::Library;
        g.manuf = vb::Trim(key.substr(0, bar));
        g.lib = vb::Trim(key.substr(bar + 1));
        // Only the bar goes and the spaces around it stay: "PAR | LEKO" is shown as PAR and LEKO
        // with two spaces between them.
        g.shown = WithoutAll(key, '|');
    } else if (key.find('>') != std::string::npos) {
        g.kind = SymbolMergeGroup::Kind::All;
        g.shown = WithoutAll(key, '>');
    } else {
        g.manuf = vb::Trim(key);
        g.shown = key;
    }
    return g;
}

std::string SymbolMergeGroupQuestion(const SymbolMergeGroup& group) {
    if (group.kind == SymbolMergeGroup::Kind::All)
        return "Are you sure you want to copy all graphic symbols from MySymbols library file to "
               "the system symbol "
               "library file?\r\n\r\nSymbols with the same name will be overwritten with symbols "
               "from the "
               "MySymbols graphic symbol file.";
    return "Are you sure you want to copy all symbols in category '" + group.shown +
           "' to the symbol library?";
}

int32_t AddSymbolMergeGroup(const VbArray<SymbolDefinition>& merge, const SymbolMergeGroup& group,
                            int16_t newClass) {
    if (!merge.IsCreated()) return 0;
    // The group's records, and the symbols they append: a name new to the library, once.
    std::vector<int32_t> records;
    // Names are kept in lower case, so "Valve" and "VALVE" count as one new symbol: the first is
    // appended and the second then replaces it.
    std::unordered_set<std::string> fresh;
    const bool all = group.kind == SymbolMergeGroup::Kind::All;
    for (int32_t i = all ? merge.LBound() : std::max<int32_t>(merge.LBound(), 1);
         i <= merge.UBound(); ++i) {
        const SymbolDefinition& r = merge(i);
        if (!all) {
            // The merge tree lists categories and libraries as the symbol tree does.
            if (r.Flag != 0 || SymbolTreeGroupText(r.Manuf) != group.manuf) continue;
            if (group.kind == SymbolMergeGroup::Kind::Library &&
                SymbolTreeGroupText(r.Lib) != group.lib)
                continue;
        }
        records.push_back(i);
        if (FindByName(r.Name) < 0) fresh.insert(vb::LCase(r.Name));
    }
    const DrawingEntityPart appended[] = {{static_cast<int64_t>(fresh.size()), "symbols"}};
    // Must come before the copying loop, which has no way to undo a partly added group.
    if (!DrawingAdditionFits(appended, "The symbols of " + group.shown, "Merge Graphic Symbols"))
        return -1;
    int32_t copied = 0;
    for (int32_t i : records) {
        const SymbolDefinition& r = merge(i);
        // Looked up again for each record, because an earlier pass of this loop may have appended
        // the same name.
        int32_t j = FindByName(r.Name);
        // The record is taken over whole, so Flag and Number are those of the merge record.
        if (j >= 0)
            SymbolLibrary(j) = r;
        else
            j = Append(r);
        if (j > 0) SymbolLibrary(j).Class = newClass;
        ++copied;
    }
    return copied;
}

int32_t AddSymbolMergeSingle(const VbArray<SymbolDefinition>& merge, int32_t index,
                             const std::string& name, const std::string& lib,
                             const std::string& manuf, int16_t newClass) {
    if (!merge.IsCreated() || !merge.InRange(index)) return -1;
    const std::string trimmed = vb::Trim(name);
    int32_t target = FindByName(trimmed);
    if (target >= 0) {
        // The second button, No, is the default in both questions. Confirming both without
        // choosing therefore declines the renaming, then the replacement, and changes nothing.
        const int32_t buttons = vbYesNo | vbCritical | vbDefaultButton2;
        if (MsgBox("Graphic Symbol name '" + trimmed +
                       "' is already in the library. Would you like to rename the new "
                       "Graphic Symbol?",
                   buttons, "Name Already Exists!") == vbYes)
            return -1;
        if (MsgBox("Graphic Symbol named '" + trimmed +
                       "' will be replaced with the new symbol. Select YES to "
                       "continue, NO to cancel replacement.",
                   buttons, "Name Already Exists!") != vbYes)
            return -1;
    } else {
        // A blank record takes the new place and is filled below; this point is reached only when
        // the name is new, so no question was asked.
        target = Append(SymbolDefinition{});
    }
    const SymbolDefinition& from = merge(index);
    SymbolDefinition& to = SymbolLibrary(target);
    // Fields are set one by one, so a replaced record keeps any field not assigned here, unlike in
    // the group copy.
    to.Number = target;
    to.Flag = 0;
    to.Class = newClass;
    to.Lib = vb::Trim(lib);
    to.Manuf = vb::Trim(manuf);
    to.Name = trimmed;
    to.MinX = from.MinX;
    to.MinY = from.MinY;
    to.MaxX = from.MaxX;
    to.MaxY = from.MaxY;
    to.Texts = from.Texts;
    // The elements come whole, their polyline ids and colours too, so that an added polyline
    // finds its vertices and every element keeps its colour.
    to.Lines = from.Lines;
    return target;
}

std::string MarkSymbolMergeNodeDeleted(VbArray<SymbolDefinition>& symbols,
                                       const std::string& fullPath) {
    std::string manuf, lib, name;
    int level = 2;
    // For "PAR\LEKO\Valve" the backslashes are at 3 and 8, so the library is the 4 characters from
    // position 4 and the name is the rest. Further backslashes stay in the name.
    const size_t first = fullPath.find('\\');
    if (first == std::string::npos) {
        manuf = vb::Trim(fullPath);
    } else {
        manuf = fullPath.substr(0, first);
        const size_t second = fullPath.find('\\', first + 1);
        if (second == std::string::npos) {
            level = 1;
            lib = fullPath.substr(first + 1);
        } else {
            level = 0;
            lib = fullPath.substr(first + 1, second - first - 1);
            name = vb::Trim(fullPath.substr(second + 1));
        }
    }
    if (symbols.IsCreated())
        for (int32_t i = symbols.LBound(); i <= symbols.UBound(); ++i) {
            SymbolDefinition& s = symbols(i);
            // At symbol level the name alone decides, compared exactly, and the scan ends at the
            // first match. The other levels run through the whole array.
            if (level == 0) {
                if (s.Name == name) {
                    s.Flag = -1;
                    break;
                }
            } else if (SymbolTreeGroupText(s.Manuf) == manuf &&
                       (level == 2 || SymbolTreeGroupText(s.Lib) == lib)) {
                s.Flag = -1;
            }
        }
    return "  datCat: " + std::to_string(level) + "  Manuf: " + manuf + "  Lib: " + lib +
           "  Sym: " + name + "  Tag: ";
}
