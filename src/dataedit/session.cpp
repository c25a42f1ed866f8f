/*
 * Holds the state of one data editing session and routes each command to the grid functions. A
 * table is loaded into the grid, commands change its cells and raise DataChanged, and Commit
 * writes the grid back to the instrument and position tables. Fixture type picks wait in
 * PendingTypes, with TypeChanged as their flag, until that write. Most commands act on the current
 * selection, which is dropped or shifted when rows change places. Loading a table replaces the
 * grid, so edits that should last must be committed first.
 */
#include "dataedit/session.h"

#include <algorithm>

#include "base/vbstrings.h"
#include "cues/dmxpatch.h"
#include "dataedit/gobopictures.h"
#include "dataedit/gridorder.h"
#include "dataedit/gridtools.h"
#include "dataedit/patchtools.h"
#include "dataedit/unitfields.h"
#include "dataedit/writeback.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/gobotexts.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_gels.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sort_instruments.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

template <class T>
bool SameTable(const VbArray<T>& a, const VbArray<T>& b) {
    // The created state is compared separately because an array never created and an empty one
    // both have no elements. The four-iterator form of std::equal also reports a difference in
    // length.
    return a.IsCreated() == b.IsCreated() && std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

// At least one bus is assumed, even if the project's count is 0.
DataEditSession::DataEditSession() : buses_(std::max<int16_t>(NumDMXBus, 1)) {
    SelectTable(dtAllInstruments);
}

void DataEditSession::SelectTable(int16_t dataType) {
    CurrentDataType = dataType;
    // Must come before the load, which receives the universe; one chosen earlier would otherwise
    // be passed on for a different table.
    if (dataType != dtDmxUniverses) Universe = 0;
    grid = loadDataGrid(dataType, buses_, Universe, &PendingTypes);
    // For table numbers above dtAutomated the flag is left as it is, so a type change not yet
    // committed is still announced to the next Commit.
    if (dataType <= dtAutomated) TypeChanged = false;
    selection = {};
    DataChanged = false;
}

// CurrentDataType is not set here, so this belongs to a session that already shows the universe
// table. DataChanged also keeps its value.
void DataEditSession::SelectUniverse(int32_t universe) {
    Universe = universe;
    grid = loadDataGrid(dtDmxUniverses, buses_, Universe, &PendingTypes);
    selection = {};
}

void DataEditSession::ReloadTable() {
    grid = loadDataGrid(CurrentDataType, buses_, Universe, &PendingTypes);
    Changed(true);
}

std::string WriteBackFailureText(const std::vector<std::string>& failures) {
    std::string text = "Some changes could not be stored:";
    for (const std::string& line : failures) text += NewLineText + line;
    return text;
}

bool DataEditSession::Commit() {
    // Copies taken before the write are the only means of telling afterwards whether it altered
    // anything. The result reports such a change, not success: a write with some refused values
    // can still return true.
    const VbArray<Instrument> units = Instruments;
    const VbArray<LightingPosition> positions = LightingPositions;
    const std::vector<std::string> failures = saveDataGrid(grid, PendingTypes, TypeChanged);
    TypeChanged = false;
    if (!failures.empty())
        MsgBox(WriteBackFailureText(failures), vbOKOnly | vbExclamation, GetResourceText(2937));
    const bool changed = !SameTable(Instruments, units) || !SameTable(LightingPositions, positions);
    if (changed) DesignModified = -1;
    if (CurrentDataType == dtLightingPositions) {
        // Positions are reloaded even after a failure, so the grid shows what the table now holds
        // and refused entries do not remain in it. That is why DataChanged is cleared for this
        // table in every case.
        grid = loadDataGrid(dtLightingPositions, buses_, 0, &PendingTypes);
    } else if (failures.empty()) {
        for (GridRow& row : grid.rows)
            for (GridCell& cell : row.cells) {
                // After a complete write the present texts become the baseline for later edits. If
                // anything failed this is skipped for all cells, so edited ones still differ from
                // their original.
                cell.original = cell.text;
                cell.pickedGate1.reset();
            }
    }
    // A refused value stays in its cell as an edit not yet stored: the grid stays changed, and
    // the next Update or Close takes it up again.
    DataChanged = !failures.empty() && CurrentDataType != dtLightingPositions;
    return changed;
}

// Commit does none of these steps, so closing needs both calls, with Commit first.
void DataEditSession::AfterCommitOnClose() {
    InstrumentSort();
    UpdateHighestDmxChannel();
    RebuildPatchLookup();
}

void DataEditSession::Changed(bool changed) {
    // A false argument leaves the flag alone, so a command that did nothing cannot hide an earlier
    // edit.
    if (changed) DataChanged = true;
}

template <class F>
void DataEditSession::ForSelectedRows(F f) {
    // The function receives each selected row with its cell in the anchor column; other columns of
    // the block are not visited. With no selection, or an anchor column past the grid, it is never
    // called.
    if (selection.Empty() || selection.col >= grid.ColCount()) return;
    for (int32_t r = std::max(0, selection.Top());
         r <= std::min(selection.Bottom(), grid.RowCount() - 1); ++r)
        f(grid.rows[static_cast<size_t>(r)],
          grid.rows[static_cast<size_t>(r)].cells[static_cast<size_t>(selection.col)]);
}

void DataEditSession::TypeText(const std::string& text) {
    CommitTypedText(grid, selection, text);
    Changed(true);
}

void DataEditSession::Clear() {
    Changed(clearSelectedCells(grid, selection));
}

void DataEditSession::FillDown() {
    if (fillDownSelection(grid, selection)) {
        // The selection shrinks to the anchor, so repeating the command does not fill the same
        // block again.
        selection.rowSel = selection.row;
        selection.colSel = selection.col;
        Changed(true);
    }
}

void DataEditSession::FillSeries() {
    if (fillSeriesSelection(grid, selection)) {
        selection.rowSel = selection.row;
        selection.colSel = selection.col;
        Changed(true);
    }
}

void DataEditSession::MoveSelection(bool up) {
    if (selection.Empty()) return;
    const int32_t top = selection.Top();
    // Clamped first, because MoveGridRows ignores a block that reaches past the last row.
    const int32_t bottom = std::min(selection.Bottom(), grid.RowCount() - 1);
    const int32_t target = KeyboardMoveTarget(grid, top, bottom, up);
    if (target < 0) return;
    MoveGridRows(grid, top, bottom, target);
    // Both ends shift by the same amount, so the selection stays on the moved rows and keeps its
    // direction. The columns are widened to whole rows, since whole rows have moved.
    const int32_t shift = target - top;
    selection.row += shift;
    selection.rowSel += shift;
    selection.col = 0;
    selection.colSel = grid.ColCount() - 1;
    Changed(true);
}

void DataEditSession::MoveRows(int32_t first, int32_t last, int32_t target) {
    const int32_t n = last - first + 1;
    // A target too far down is pulled back so that the block ends on the last row: with 10 rows,
    // moving rows 2..4 to 9 puts them at 7. A block longer than the grid gives a negative target
    // and is dropped by the next test.
    if (target + n > grid.RowCount()) target = grid.RowCount() - n;
    if (target < 0 || target == first) return;
    MoveGridRows(grid, first, last, target);
    selection.row = target;
    selection.rowSel = target + n - 1;
    Changed(true);
}

void DataEditSession::SortByColumn(int32_t column) {
    SortGridRows(grid, column, HeaderSortKind(CurrentDataType, column));
    // After the sort the old row numbers would point at different rows.
    selection = {};
    Changed(true);
}

void DataEditSession::PickGel(const std::string& alias, bool none) {
    uint32_t back = kGoodColour;
    uint32_t fore = 0;
    if (!none) {
        // A gel the inventory does not hold shows no colour.
        const auto row = FindGelRow(alias);
        back = 0;
        if (row && Gels.InRange(*row)) {
            const GelColor& gel = Gels(*row);
            // Red goes in the low byte, as in the grid's other colours: red 255, green 128, blue 0
            // gives 0x0080FF. The masks keep a component from spilling into its neighbour.
            back = static_cast<uint32_t>(gel.Red & 0xFF) |
                   static_cast<uint32_t>(gel.Green & 0xFF) << 8 |
                   static_cast<uint32_t>(gel.Blue & 0xFF) << 16;
            fore = ContrastTextColour(static_cast<int32_t>(back));
        }
    }
    ForSelectedRows([&](GridRow&, GridCell& cell) {
        cell.text = none ? std::string() : alias;
        cell.back = back;
        cell.fore = fore;
    });
    Changed(true);
}

void DataEditSession::PickGobo(const std::string& alias, bool none) {
    const std::string picked = none ? std::string() : alias;
    ForSelectedRows([&](GridRow& row, GridCell& cell) {
        if (CurrentDataType == dtGelsAndGobos) {
            cell.text = picked;
            SetGoboCellPicture(cell, none ? std::string() : GoboPictureNameFor(alias, false));
            return;
        }
        const auto unit = ResolveUnit(row.unit);
        if (!row.bound || !unit) return;
        // The pick is tried on a copy, because the cell text is formatted from a whole instrument
        // while the real one must stay unchanged until Commit.
        Instrument copy = Instruments(*unit);
        copy.Gobo(1) = picked;
        cell.text = FormatGoboColumn(copy);
        // Choosing none also sets the pick, to an empty text, which differs from having no pick
        // and so still spreads to the unit's other rows below.
        cell.pickedGate1 = picked;
    });
    // A unit holds its gobos once: the rows of its other circuits show the pick too, so that
    // its rows agree and the pick is stored.
    const size_t column = static_cast<size_t>(selection.col);
    // The loop below indexes the cells itself, without the checks of ForSelectedRows. A negative
    // column turns into a huge size_t and fails the comparison.
    if (CurrentDataType != dtGelsAndGobos && !selection.Empty() && column < grid.columns.size()) {
        // The picks are copied out first, so that the second loop can write to any row, selected
        // or not.
        std::vector<std::pair<UnitLink, GridCell>> picks;
        ForSelectedRows([&](GridRow& row, GridCell& cell) {
            if (row.bound && cell.pickedGate1) picks.emplace_back(row.unit, cell);
        });
        for (GridRow& row : grid.rows)
            for (const auto& [unit, cell] : picks)
                if (row.bound && row.unit == unit) {
                    GridCell& other = row.cells[column];
                    other.text = cell.text;
                    other.pickedGate1 = cell.pickedGate1;
                }
    }
    Changed(true);
}

void DataEditSession::PickGroup(const std::string& name, bool none) {
    ForSelectedRows([&](GridRow&, GridCell& cell) { cell.text = none ? std::string() : name; });
    Changed(true);
}

void DataEditSession::PickFixtureType(int32_t type) {
    if (CurrentDataType == dtDmxAccessories || CurrentDataType == dtAccessories) return;
    if (type < 1 || !FixtureTypes.InRange(type) || !Instruments.IsCreated() ||
        Instruments.UBound() < 1)
        return;
    const FixtureType& fixture = FixtureTypes(type);
    const bool moving = vb::UCase(vb::Trim(fixture.Type)).find("MOVING") != std::string::npos;
    const int16_t chans = grid.ColumnOf(fldDMXChans);
    ForSelectedRows([&](GridRow& row, GridCell& cell) {
        const auto unit = ResolveUnit(row.unit);
        // PendingTypes is indexed by unit number and can be shorter than the instrument table,
        // hence the size test.
        if (!row.bound || !unit || static_cast<size_t>(*unit) >= PendingTypes.size()) return;
        int32_t& pending = PendingTypes[static_cast<size_t>(*unit)];
        // Only a real difference raises TypeChanged; picking the type a unit already has pending
        // leaves its cell text alone.
        if (pending != type) {
            cell.text = vb::Trim(fixture.Model);
            pending = type;
            TypeChanged = true;
        }
        // A moving fixture brings its own channel count, which replaces the one in the row on the
        // automated table.
        if (moving && CurrentDataType == dtAutomated && chans >= 0)
            row.cells[static_cast<size_t>(chans)].text = std::to_string(fixture.NumDMXCh);
    });
    Changed(true);
}

std::string DataEditSession::AnchorAccessoryCodes() const {
    // On the accessory table this column holds the raw codes, the same ones PickAccessories
    // writes.
    const int16_t hidden = grid.ColumnOf(fldNote);
    if (hidden < 0 || !grid.InGrid(selection.row, hidden)) return {};
    return grid.Text(selection.row, hidden);
}

void DataEditSession::PickAccessories(const std::string& codes) {
    const int16_t hidden = grid.ColumnOf(fldNote);
    const int16_t shown = grid.ColumnOf(fldAccessory);
    if (CurrentDataType != dtAccessories || hidden < 0 || shown < 0 || selection.Empty()) return;
    // The conversion works in place, so it gets a copy and the codes remain intact for the hidden
    // column. Both columns are written together to keep the readable text in step with the codes.
    std::string text = codes;
    AccessoryCodesToText(text);
    for (int32_t r = std::max(0, selection.Top());
         r <= std::min(selection.Bottom(), grid.RowCount() - 1); ++r) {
        grid.Cell(r, hidden).text = codes;
        grid.Cell(r, shown).text = text;
    }
    Changed(true);
}

int32_t DataEditSession::CheckPatch() {
    bool busesWritten = false;
    const int32_t marked = CheckDMXPatch(grid, buses_, busesWritten);
    // The check reorders the rows, so the selection is dropped. Only a filled-in bus counts as an
    // edit; new colours and the new order do not.
    selection = {};
    Changed(busesWritten);
    return marked;
}

void DataEditSession::AutoPatchSelection() {
    // The first selected row supplies the starting address and channel count, so a selection of
    // one row renumbers nothing.
    if (!selection.Empty()) AutoPatch(grid, selection.Top(), selection.Bottom());
    Changed(true);
}

void DataEditSession::CopySymbolNames() {
    Changed(CopySymbolName(grid) > 0);
}
