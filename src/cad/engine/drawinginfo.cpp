/*
 * Runs the numbered menu commands and cleans the fixture, gel and gobo inventories. The purge
 * routines drop rows whose Flag marks them deleted, so CleanInventory has the deleted rows that
 * live instruments still use made live first, lets the purge run, and then has them marked deleted
 * again. That order matters, or rows in use would be lost. Fixtures are followed by row number,
 * since instruments hold it in Type; gels and gobos are followed by alias. Copies of the rows from
 * before and after the purge are compared to tell whether anything changed.
 */
#include "cad/engine/drawinginfo.h"

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "libraries/symbolmerge.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/stats_dumps.h"
#include "model/stats_inventory.h"
#include "platform/ui/userinterface.h"

namespace {

// The fixture type rows live instruments use.
std::set<int32_t> FixtureRowsInUse() {
    std::set<int32_t> rows;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        // not a type number: it names no row
        ResumeNextStep([&] { rows.insert(unit.Type.ToLong()); });
    }
    return rows;
}

// The gel or gobo names live instruments use, without outer blanks.
template <class Slots>
void AddNames(const Slots& slots, std::set<std::string>& names) {
    for (const std::string& name : slots) {
        const std::string trimmed = vb::Trim(name);
        // A blank slot or one holding "0" names nothing, and would otherwise keep a row of that
        // alias from being removed.
        if (!trimmed.empty() && trimmed != "0") names.insert(trimmed);
    }
}

std::set<std::string> NamesInUse(bool gels) {
    std::set<std::string> names;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        if (gels)
            AddNames(unit.GelNumber, names);
        else
            AddNames(unit.Gobo, names);
    }
    return names;
}

// A deleted row an instrument reaches: no live row carries its name.
template <class Row>
bool ReachedOnlyThroughDeleted(const VbArray<Row>& table, const std::string& alias) {
    // Example: with a deleted and a live row both named A1, the live one serves the instrument and
    // the deleted one may go.
    for (int32_t r = 1; r <= table.UBound(); ++r)
        if (table(r).Flag == 0 && table(r).Alias == alias) return false;
    return true;
}

// Runs the clean-up with the deleted rows in use let through as live ones,
// then marks those rows deleted again.
template <class Row>
void PurgeKeepingNamed(VbArray<Row>& table, const std::set<std::string>& inUse, void (*purge)()) {
    std::vector<Row> kept;
    for (int32_t r = 1; r <= table.UBound(); ++r) {
        Row& row = table(r);
        if (row.Flag == 0 || !inUse.count(vb::Trim(row.Alias))) continue;
        if (!ReachedOnlyThroughDeleted(table, vb::Trim(row.Alias))) continue;
        // Clearing Flag now also makes the check above fail for a later deleted row with the same
        // alias, given one without outer blanks, so a single row is kept for that name. The copy
        // below is taken afterwards because the lookup following the purge compares it with live
        // rows.
        row.Flag = 0;
        kept.push_back(row);
    }
    purge();
    for (const Row& row : kept) {
        for (int32_t r = 1; r <= table.UBound(); ++r) {
            // Rows may have moved in the purge, so the kept row is found by its contents, not its
            // number. Stopping at the first match marks one row for each copy.
            if (table(r).Flag == 0 && table(r) == row) {
                table(r).Flag = -1;
                break;
            }
        }
    }
}

void PurgeFixturesKeepingUsed() {
    // Collected before the purge, which moves the instruments to new row numbers.
    const std::set<int32_t> inUse = FixtureRowsInUse();
    std::set<int32_t> kept;
    for (int32_t r = 1; r <= FixtureTypes.UBound(); ++r) {
        if (FixtureTypes(r).Flag == 0 || !inUse.count(r)) continue;
        FixtureTypes(r).Flag = 0;
        kept.insert(r);
    }
    PurgeInstrumentInventory();
    // The clean-up leaves each row's former number in SortIndex.
    for (int32_t r = 1; r <= FixtureTypes.UBound(); ++r)
        if (kept.count(FixtureTypes(r).SortIndex)) FixtureTypes(r).Flag = -1;
}

struct InventoryTexts {
    const char* noun;
    const char* title;  // the menu item's caption
};

InventoryTexts TextsOf(InventoryKind kind) {
    switch (kind) {
        case InventoryKind::Fixtures:
            return {"instrument", "Clean Instrument Inventory"};
        case InventoryKind::Gels:
            return {"gel", "Clean Gel Inventory"};
        case InventoryKind::Gobos:
            return {"gobo", "Clean Gobo Inventory"};
    }
    return {"", ""};
}

// The rows of a table as they stand, without the scratch sort numbers the clean-up writes.
template <class Row>
std::vector<Row> RowsOf(const VbArray<Row>& table) {
    std::vector<Row> rows;
    for (int32_t r = 1; r <= table.UBound(); ++r) {
        rows.push_back(table(r));
        // Without this, a purge that only rewrote sort numbers would count as a change.
        if constexpr (std::is_same_v<Row, FixtureType>) rows.back().SortIndex = 0;
    }
    return rows;
}

}  // namespace

bool CleanInventory(InventoryKind kind, bool* changed) {
    // Set before the question, so that a No also leaves a definite false.
    if (changed) *changed = false;
    const InventoryTexts texts = TextsOf(kind);
    const VbMsgBoxResult answer =
        MsgBox(std::string("Remove the deleted entries from the ") + texts.noun +
                   " inventory for good? Entries that placed instruments still use are kept. "
                   "Close the design without saving to undo the clean-up.",
               vbYesNo | vbQuestion, texts.title);
    if (answer != vbYes) return false;
    switch (kind) {
        case InventoryKind::Fixtures: {
            const std::vector<FixtureType> before = RowsOf(FixtureTypes);
            PurgeFixturesKeepingUsed();
            if (changed) *changed = RowsOf(FixtureTypes) != before;
            break;
        }
        case InventoryKind::Gels: {
            const std::vector<GelColor> before = RowsOf(Gels);
            PurgeKeepingNamed(Gels, NamesInUse(true), &PurgeGelInventory);
            if (changed) *changed = RowsOf(Gels) != before;
            break;
        }
        case InventoryKind::Gobos: {
            const std::vector<GoboPattern> before = RowsOf(Gobos);
            PurgeKeepingNamed(Gobos, NamesInUse(false), &PurgeGoboInventory);
            if (changed) *changed = RowsOf(Gobos) != before;
            break;
        }
    }
    return true;
}

bool RunDrawingInfo(int16_t index) {
    switch (index) {
        case 0:
            PrintInstrumentInventoryData(0);
            return true;
        case 1:
            PrintGoboInventoryData(0);
            return true;
        case 2:
            PrintGelInventoryData(0);
            return true;
        case 3:
            PrintLampInventoryData(0);
            return true;
        case 4:
            PrintInstrumentData(0);
            return true;
        case 5:
            PrintCurrentSymbolData(0);
            return true;
        case 6:
            PrintLightingPositionData(0);
            return true;
        case 7:
            PrintLineData(0);
            return true;
        case 8:
            PrintTextData(0);
            return true;
        case 9:
            MarkAllSymbolsAsSystem();
            return true;
        case 10:
            RenumberSymbols();
            return true;
        case 11:
            // The answer is not passed on: true means only that the number is in the menu, even
            // after a No.
            CleanInventory(InventoryKind::Fixtures);
            return true;
        case 12:
            CleanInventory(InventoryKind::Gels);
            return true;
        case 13:
            CleanInventory(InventoryKind::Gobos);
            return true;
        default:
            return false;
    }
}
