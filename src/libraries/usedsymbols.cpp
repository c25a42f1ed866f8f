/*
 * Gathers one entry per use of a library symbol from the live records of the design's tables, then
 * reduces them to a list of distinct symbols. The collectors all append to the shared
 * UsedSymbolList and leave duplicates in. CollectUsedSymbols then works in passes: it marks Keep,
 * sorts the marked entries to the front and cuts the rest. The sort by name has to come before the
 * duplicate check, which compares neighbours only, and the sort by index comes last. Errors are
 * held within a record or a step, so the remaining ones still run.
 */
#include "libraries/usedsymbols.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbarray.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"

namespace area_state {
UsedSymbolsState usedSymbols;
}

// Refers into the state object, so the name stays valid when ResetUsedSymbols assigns a new state.
VbArray<UsedSymbolEntry>& UsedSymbolList = area_state::usedSymbols.UsedSymbolList;

namespace {

// Halves round to the even number in the default rounding mode: 5 gives 2, 3 gives 2 and 1 gives
// 0. The step from 1 to 0 ends the sort; rounding 0.5 up would keep the gap at 1 for ever.
int32_t HalfGap(int32_t gap) {
    return static_cast<int32_t>(std::nearbyint(gap / 2.0));
}

template <class After>
void ShellSortEntries(VbArray<UsedSymbolEntry>& list, After after) {
    if (!list.IsCreated()) return;
    const int32_t n = list.UBound();
    for (int32_t gap = HalfGap(n); gap > 0; gap = HalfGap(gap)) {
        // With n = 5 the gaps are 2 and 1, and j runs to 4. The pair compared is b + 1 and b + 1 +
        // gap, so the lowest index touched is 1 and the highest is n; entry 0 never moves.
        for (int32_t j = gap; j <= n - 1; ++j) {
            for (int32_t b = j - gap; b >= 0; b -= gap) {
                UsedSymbolEntry& first = list(b + 1);
                UsedSymbolEntry& second = list(b + 1 + gap);
                // The comparison must be strict, so equal entries stop the inner loop. Gaps above
                // 1 can still reorder equal entries, so do not count on the collecting order among
                // them.
                if (!after(first, second)) break;
                std::swap(first, second);
            }
        }
    }
}

// The first library index of each exact name, scanning from entry 0.
class LibraryNames {
  public:
    LibraryNames() {
        // Runs downward so that the lowest index is written last and wins for a repeated name.
        for (int32_t i = SymbolLibrary.UBound(); i >= SymbolLibrary.LBound(); --i)
            first_[SymbolLibrary(i).Name] = i;
    }
    // The index of the name, 0 when the library lacks it.
    int32_t Find(const std::string& name) const {
        const auto it = first_.find(name);
        return it == first_.end() ? 0 : it->second;
    }
    // Needed beside Find, whose 0 can mean either entry 0 or a missing name.
    bool Holds(const std::string& name) const { return first_.count(name) != 0; }

  private:
    std::unordered_map<std::string, int32_t> first_;
};

void Append(UsedSymbolEntry entry) {
    UsedSymbolList(UsedSymbolList.Grow()) = std::move(entry);
}

const std::string& LibraryName(int32_t index) {
    return SymbolLibrary(index).Name;
}

// Cuts the list after the leading run of kept entries (entry 0 always stays).
void CutAfterKept() {
    // Stops at the first entry not marked 1, so the list must be sorted by Keep first. Marks 1, 1,
    // 0 in entries 1 to 3 leave an upper bound of 2.
    int32_t last = 0;
    while (last + 1 <= UsedSymbolList.UBound() && UsedSymbolList(last + 1).Keep == 1) ++last;
    UsedSymbolList.ReDimPreserve(last);
}

// Runs `collect(record, i)` for each live record i (1 on) of a table, each as a step of its own:
// a record that fails leaves the others. With savedLive, a record marked deleted whose entry
// there is true counts as live too.
template <class T, class Collect>
void EachLive(const VbArray<T>& table, Collect&& collect,
              const std::vector<bool>* savedLive = nullptr) {
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        ResumeNextStep([&] {
            const T& record = table(i);
            // A row beyond the end of savedLive counts as not listed there, so its deletion mark
            // stands.
            if (record.Flag == -1 && !(savedLive && static_cast<size_t>(i) < savedLive->size() &&
                                       (*savedLive)[static_cast<size_t>(i)]))
                return;
            collect(record, i);
        });
    }
}

// The entry of an item drawn with library symbol s.
void AppendLibrarySymbol(int32_t s, const std::string& itemName) {
    UsedSymbolEntry e;
    // The name comes from the library and not from the caller. A graphic that Find lacks arrives
    // as 0 and so takes the name of library entry 0.
    e.SymbolName = LibraryName(s);
    e.SymbolIndex = vb::CheckInt16(s);
    e.ItemName = itemName;
    Append(std::move(e));
}

// The entry of fixture type f drawn with library symbol `index`.
UsedSymbolEntry UsedFixtureTypeEntry(const FixtureType& f, int32_t index) {
    UsedSymbolEntry e;
    e.ItemName = f.Model;
    e.Manuf = f.Manuf;
    e.Type = f.Type;
    e.SymbolIndex = vb::CheckInt16(index);
    e.SymbolName = LibraryName(index);
    return e;
}

void CollectInstruments() {
    EachLive(Instruments, [](const Instrument& unit, int32_t) {
        // A type number outside the table raises an error here, before anything is appended, so
        // that instrument adds no entry.
        const FixtureType& f = FixtureTypes(unit.Type.ToLong());
        UsedSymbolEntry e =
            UsedFixtureTypeEntry(f, unit.UseGraphic == 0 ? f.GraphIndex1 : f.GraphIndex2);
        e.Notes = f.Notes;
        Append(std::move(e));
    });
}

void CollectFixtureTypes() {
    // A type marked unused that an instrument uses is saved as live, and its symbols with it.
    const std::vector<bool> used = FixtureTypesInUse();
    EachLive(
        FixtureTypes,
        [](const FixtureType& f, int32_t) {
            Append(UsedFixtureTypeEntry(f, f.GraphIndex1));
            // Index 0 stands for no second graphic; a type with two graphics adds two entries.
            if (f.GraphIndex2 != 0) Append(UsedFixtureTypeEntry(f, f.GraphIndex2));
        },
        &used);
}

void CollectPlacedSymbols() {
    EachLive(SymbolPlacements, [](const SymbolPlacement& placed, int32_t) {
        UsedSymbolEntry e;
        // Name and index are both taken from the placement as stored, without a look into the
        // library. The later check by name and sort by index rely on them being current.
        e.SymbolName = placed.TypeName;
        e.SymbolIndex = vb::CheckInt16(placed.Type);
        e.ItemName = placed.TypeName;
        Append(std::move(e));
    });
}

void CollectDistros(const LibraryNames& names) {
    // The first distro type of each Type text, from row 1 on.
    std::unordered_map<std::string, int32_t> typeRow;
    // Runs downward so that the lowest row wins when several rows share a Type text.
    for (int32_t r = DistroTypes.UBound(); r >= 1; --r) typeRow[DistroTypes(r).Type] = r;
    EachLive(Distros, [&](const Distro& d, int32_t) {
        const auto it = typeRow.find(d.Type);
        // A distro whose type text matches no row falls back to row 0 of the types.
        const DistroType& type = DistroTypes(it == typeRow.end() ? 0 : it->second);
        AppendLibrarySymbol(names.Find(type.Graphic), d.Type);
    });
}

void CollectDistroTypes(const LibraryNames& names) {
    EachLive(DistroTypes, [&](const DistroType& type, int32_t) {
        const int32_t s = names.Find(type.Graphic);
        UsedSymbolEntry e;
        // Keeps the graphic's own name even when Find returns 0, unlike AppendLibrarySymbol, so a
        // non-empty name the library lacks is dropped by the later check.
        e.SymbolName = type.Graphic;
        e.SymbolIndex = vb::CheckInt16(s);
        e.ItemName = type.Type;
        Append(std::move(e));
    });
}

void CollectGripItems() {
    EachLive(GripItems, [](const GripItem& grip, int32_t i) {
        // The symbol is asked for by row number, which is why EachLive passes the row along with
        // the record.
        AppendLibrarySymbol(GripSymbolIndex(i), grip.Name);
    });
}

void CollectEquipmentTypes(const LibraryNames& names) {
    for (const VbArray<GripEquipmentType>* table :
         {&GripTypes, &MountTypes, &StandTypes, &DollyTypes}) {
        // Only the records inside EachLive are steps of their own; an error outside them would end
        // the loop and lose the tables that follow.
        if (!table->IsCreated()) continue;
        EachLive(*table, [&](const GripEquipmentType& type, int32_t) {
            AppendLibrarySymbol(names.Find(type.Graphic), type.Name);
        });
    }
}

}  // namespace

std::vector<bool> FixtureTypesInUse() {
    std::vector<bool> used(static_cast<size_t>(LastRecordIndex(FixtureTypes)) + 1, false);
    if (!Instruments.IsCreated()) return used;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        ResumeNextStep([&] {
            const int32_t t = Instruments(i).Type.ToLong();
            // The type number is used as an index into the vector, so numbers outside 0 to its
            // last element are ignored.
            if (t >= 0 && t < static_cast<int32_t>(used.size()))
                used[static_cast<size_t>(t)] = true;
        });
    }
    return used;
}

int16_t CollectUsedSymbols(int16_t mode) {
    if (!UsedSymbolList.IsCreated()) UsedSymbolList.ReDim(0, 0);
    // Drops what an earlier run collected; entry 0 is kept and overwritten further down.
    UsedSymbolList.ReDimPreserve(0);
    const LibraryNames names;
    const bool plot = mode == kCollectPlotSymbols;
    // Each collector is a separate step, so entries appended before an error stay and the next
    // collector still runs.
    ResumeNextStep([&] {
        if (plot)
            CollectInstruments();
        else
            CollectFixtureTypes();
    });
    ResumeNextStep([&] { CollectPlacedSymbols(); });
    ResumeNextStep([&] {
        if (plot)
            CollectDistros(names);
        else
            CollectDistroTypes(names);
    });
    ResumeNextStep([&] {
        if (plot) CollectGripItems();
    });
    ResumeNextStep([&] { CollectEquipmentTypes(names); });

    // Cleaning: one entry per name, none but entry 0 named "default".
    SortUsedSymbolsByName(UsedSymbolList);
    UsedSymbolEntry& first = UsedSymbolList(0);
    first.SymbolName = "Default";
    first.Keep = 1;
    first.SymbolIndex = 0;
    std::string previous = "Default";
    for (int32_t i = 1; i <= UsedSymbolList.UBound(); ++i) {
        UsedSymbolEntry& e = UsedSymbolList(i);
        // Sorted names A, A, B get the marks 1, 0, 1. The comparison is exact, so names that
        // differ only in case both stay.
        e.Keep = e.SymbolName == previous ? 0 : 1;
        if (vb::LCase(e.SymbolName) == "default") e.Keep = 0;
        // Updated for dropped entries too, so a third repeat is also recognised.
        previous = e.SymbolName;
    }
    SortUsedSymbolsByKeep(UsedSymbolList);
    CutAfterKept();
    // Only symbols the library holds by that exact name.
    for (UsedSymbolEntry& e : UsedSymbolList)
        if (!e.SymbolName.empty()) e.Keep = names.Holds(e.SymbolName) ? 1 : 0;
    // Entry 0 may have lost its mark if the library has no symbol named exactly "Default", but
    // neither the sort nor the cut looks at it.
    SortUsedSymbolsByKeep(UsedSymbolList);
    CutAfterKept();
    SortUsedSymbolsByIndex(UsedSymbolList);
    return static_cast<int16_t>(UsedSymbolList.UBound() + 1);
}

namespace {

// A sort that raises a run-time error ends at once and says so; the list
// stays as the sort left it.
template <class After>
void SortOrReport(VbArray<UsedSymbolEntry>& list, After after, const char* failure) {
    ResumeNext trap;
    if (!trap([&] { ShellSortEntries(list, after); }))
        MsgBox(trap.FirstError()->Description() + NewLineText + failure, vbOKOnly);
}

}  // namespace

void SortUsedSymbolsByName(VbArray<UsedSymbolEntry>& list) {
    SortOrReport(
        list,
        [](const UsedSymbolEntry& a, const UsedSymbolEntry& b) {
            return b.SymbolName < a.SymbolName;
        },
        "An error was encountered in the Symbol Save Sort Name Function.");
}

void SortUsedSymbolsByKeep(VbArray<UsedSymbolEntry>& list) {
    // The second entry moves forward when its Keep is larger, which puts the 1s before the 0s as
    // CutAfterKept needs.
    SortOrReport(
        list, [](const UsedSymbolEntry& a, const UsedSymbolEntry& b) { return a.Keep < b.Keep; },
        "An error was encountered in the Symbol Save Sort Function.");
}

void SortUsedSymbolsByIndex(VbArray<UsedSymbolEntry>& list) {
    SortOrReport(
        list,
        [](const UsedSymbolEntry& a, const UsedSymbolEntry& b) {
            return a.SymbolIndex > b.SymbolIndex;
        },
        "An error was encountered in the Symbol Save Index Sort Function.");
}

void ResetUsedSymbols() {
    UsedSymbols() = UsedSymbolsState{};
}
