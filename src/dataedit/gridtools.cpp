/*
 * Changes grid cells for block edits and typed entries, and words the refusal of a text that a
 * number cell cannot take. Block edits clamp the selection to the grid, and both fills share one
 * rule for the columns they write. A typed text goes into the edited column of each selected row,
 * but a unit number or note on a circuit row spreads to all rows of that unit, and a DMX start or
 * channel count can recompute the end address in the same row. The instruments are only read here,
 * never written.
 */
#include "dataedit/gridtools.h"

#include <algorithm>
#include <optional>

#include "base/vbstrings.h"
#include "dataedit/columnlayout.h"
#include "dataedit/unitfields.h"
#include "model/plot_tables.h"

namespace {

// The columns a fill writes, by the block's leftmost column; false when it writes none.
bool FillColumns(const DataGrid& grid, const GridSelection& s, int32_t& left, int32_t& right) {
    // The right edge is clamped because a selection may reach past the last column. A block
    // starting in column 1 is narrowed to that column, so a selection of columns 1 to 6 fills
    // column 1 alone.
    left = s.Left();
    right = std::min(s.Right(), grid.ColCount() - 1);
    if (left == 1) {
        right = 1;
        return true;
    }
    return left >= 3;
}

bool AnchorInGrid(const DataGrid& grid, const GridSelection& s) {
    return !s.Empty() && grid.InGrid(s.row, s.col);
}

int32_t Bottom(const DataGrid& grid, const GridSelection& s) {
    return std::min(s.Bottom(), grid.RowCount() - 1);
}

// Whether the Dimmer cell of a row holds a DMX address: an automated unit's circuit without a
// dimmer of its own shows and stores its DMX start address there.
bool DimmerCellIsAddress(const DataGrid& grid, int32_t row) {
    const GridRow& r = grid.rows[static_cast<size_t>(row)];
    if (!r.bound || r.RowData <= 0) return false;
    const std::optional<int32_t> unit = ResolveUnit(r.unit);
    if (!unit) return false;
    // The last two decimal digits of RowData are the circuit number, and 0 there stands for
    // circuit 1: a RowData of 1203 gives circuit 3, 1200 gives circuit 1.
    const int32_t part = r.RowData % 100;
    const Instrument& u = Instruments(*unit);
    return u.Automated != 0 && u.DimmerNumber(static_cast<int16_t>(part == 0 ? 1 : part)) < 1;
}

}  // namespace

std::string TypedUnitNumber(const std::string& typed, int32_t part) {
    std::string text = vb::Trim(typed);
    const std::string suffix = "-" + CircuitLetter(part);
    // The suffix is compared in upper case, so "12-b" typed on the row of circuit B gives "12",
    // while "14-1" has no letter suffix and stays whole. The strict size test keeps a text that is
    // nothing but the suffix from becoming empty, which would blank the number on every row of the
    // unit.
    if (text.size() > suffix.size() && vb::UCase(text).ends_with(suffix))
        text = vb::Trim(text.substr(0, text.size() - suffix.size()));
    return text;
}

bool clearSelectedCells(DataGrid& grid, const GridSelection& s) {
    // A single cell is left alone here, and the false result tells the caller that nothing
    // changed.
    if (s.Empty() || s.Single() || s.Left() < 3) return false;
    bool cleared = false;
    for (int32_t r = std::max(0, s.Top()); r <= Bottom(grid, s); ++r)
        for (int32_t c = s.Left(); c <= std::min(s.Right(), grid.ColCount() - 1); ++c) {
            GridCell& cell = grid.Cell(r, c);
            cell.text.clear();
            // The gobo pick belongs to the text it was made with, so it is dropped together with
            // that text.
            cell.pickedGate1.reset();
            cleared = true;
        }
    return cleared;
}

bool fillDownSelection(DataGrid& grid, const GridSelection& s) {
    if (!AnchorInGrid(grid, s)) return false;
    int32_t left = 0;
    int32_t right = 0;
    if (!FillColumns(grid, s, left, right)) return false;
    // Taken by value, since the block being overwritten can include the anchor cell itself.
    const GridCell anchor = grid.Cell(s.row, s.col);
    for (int32_t r = std::max(0, s.Top()); r <= Bottom(grid, s); ++r)
        for (int32_t c = left; c <= right; ++c) {
            GridCell& cell = grid.Cell(r, c);
            cell.text = anchor.text;
            // The pick travels with the text, so a filled gobo cell carries the same choice as the
            // anchor, or none if the anchor has none.
            cell.pickedGate1 = anchor.pickedGate1;
        }
    return true;
}

bool fillSeriesSelection(DataGrid& grid, const GridSelection& s) {
    if (!AnchorInGrid(grid, s)) return false;
    // Read before the loop, which may overwrite the anchor. From an anchor of 5, a block of two
    // rows and two columns becomes 5, 6 in the upper row and 7, 8 in the lower.
    int64_t n = WholeValue(grid.Text(s.row, s.col));
    if (n == 0) return false;
    int32_t left = 0;
    int32_t right = 0;
    if (!FillColumns(grid, s, left, right)) return false;
    for (int32_t r = std::max(0, s.Top()); r <= Bottom(grid, s); ++r)
        for (int32_t c = left; c <= right; ++c) grid.Cell(r, c).text = std::to_string(n++);
    return true;
}

std::string TypedNumberRefusal(const DataGrid& grid, int32_t row, int32_t col,
                               const std::string& text) {
    if (!grid.InGrid(row, col)) return {};
    const int16_t field = grid.FieldOf(col);
    if (EditKindOf(grid.dataType, field) != ekNumber) return {};
    const std::string t = vb::Trim(text);
    // Blanks alone trim to an empty string, in which no foreign character is found, so they pass
    // as storable. A sign, point or letter, as in "-3" or "1.5", goes on to the message.
    if (t.find_first_not_of("0123456789") == std::string::npos) return {};
    const bool address = field == fldDMXStart || field == fldDimmer;
    const char* takes =
        field == fldDMXStart || (field == fldDimmer && DimmerCellIsAddress(grid, row))
            ? "a whole DMX address"
        : field == fldDimmer ? "a whole dimmer number"
                             : "a whole number";
    const std::string& caption = grid.columns[static_cast<size_t>(col)].caption;
    const int16_t inst = grid.ColumnOf(fldInst);
    const std::string unit = inst >= 0 ? vb::Trim(grid.Text(row, inst)) : std::string();
    const std::string cell = "The " + caption + " cell of " +
                             (unit.empty() ? "row " + std::to_string(row + 1) : "unit " + unit);
    // The message quotes what the cell holds now, so it must be built before anything overwrites
    // that cell.
    const std::string& now = grid.Text(row, col);
    std::string said = cell + " takes " + takes + ", so \"" + text +
                       "\" was not stored there and the cell " +
                       (now.empty() ? "stays empty." : "keeps \"" + now + "\".");
    const int16_t bus = grid.ColumnOf(fldBus);
    // The hint needs a BUS column that is visible; one of width 0 exists in the grid but cannot be
    // typed into by the user.
    if (address && t.find_first_of(".,") != std::string::npos && bus >= 0 &&
        grid.columns[static_cast<size_t>(bus)].width > 0)
        said += " Type the universe in the " + grid.columns[static_cast<size_t>(bus)].caption +
                " column.";
    return said;
}

void CommitTypedText(DataGrid& grid, const GridSelection& s, const std::string& text) {
    if (s.Empty() || s.col >= grid.ColCount()) return;
    const int32_t col = s.col;
    const int16_t field = grid.FieldOf(col);
    const int16_t type = grid.dataType;
    // The tables that show a multi-circuit unit as rows "12-A", "12-B", ...
    const bool circuitRows =
        type == dtAllInstruments || type == dtConventional || type == dtDmxUniverses;
    // Every selected row gets the text, but only in the column of the anchor, however wide the
    // block is.
    for (int32_t j = std::max(0, s.Top()); j <= Bottom(grid, s); ++j) {
        GridRow& row = grid.rows[static_cast<size_t>(j)];
        const int32_t part = row.RowData > 0 ? row.RowData % 100 : 0;
        if (circuitRows && (field == fldInst || field == fldNote) && row.bound && row.RowData > 0 &&
            part != 0) {
            // A unit number keeps its text, less the row's own circuit suffix when typed with
            // it; each row shows it with its own letter.
            const std::string unit = field == fldInst ? TypedUnitNumber(text, part) : text;
            for (GridRow& other : grid.rows) {
                // Rows are matched by their unit link and not by the number shown, so they are
                // found wherever sorting or moving has put them. The row being edited matches too
                // and is written in this same loop.
                if (!other.bound || other.RowData <= 0 || other.unit != row.unit) continue;
                const int32_t otherPart = other.RowData % 100;
                other.cells[static_cast<size_t>(col)].text =
                    field == fldInst && !unit.empty()
                        ? unit + "-" + CircuitLetter(otherPart == 0 ? 1 : otherPart)
                        : unit;
            }
            continue;
        }
        GridCell& cell = row.cells[static_cast<size_t>(col)];
        // A typed text replaces an earlier gobo pick, which would otherwise stay attached to a
        // cell that no longer shows it.
        cell.pickedGate1.reset();
        const int16_t thru = grid.ColumnOf(fldDMXThru);
        const int16_t chans = grid.ColumnOf(fldDMXChans);
        const int16_t start = grid.ColumnOf(fldDMXStart);
        if (field == fldDMXStart) {
            // An address of "0" means unpatched and is kept as an empty cell.
            cell.text = (text.empty() || text == "0") ? std::string() : text;
            if (type == dtAutomated && thru >= 0 && chans >= 0) {
                // The end address is inclusive, hence the minus 1: start 101 with 24 channels ends
                // at 124.
                row.cells[thru].text =
                    std::to_string(WholeValue(row.cells[chans].text) + WholeValue(text) - 1);
            } else if (type == dtDmxAccessories && thru >= 0 && chans >= 0) {
                const int32_t S = WholeValue(text);
                const int32_t C = WholeValue(row.cells[chans].text);
                // Without both a start and a channel count of at least 1 there is no range, so the
                // end cell is blanked instead of keeping an old value.
                row.cells[thru].text = (S < 1 || C < 1) ? std::string() : std::to_string(S + C - 1);
            }
            continue;
        }
        cell.text = text;
        // The count is taken from the typed text and the start from the row, the mirror image of
        // the branch above, so either entry brings the end cell up to date.
        if (field == fldDMXChans && type == dtDmxAccessories && thru >= 0 && start >= 0) {
            const int32_t S = WholeValue(row.cells[start].text);
            const int32_t C = WholeValue(text);
            row.cells[thru].text = (C < 1 || S < 1) ? std::string() : std::to_string(S + C - 1);
        }
    }
}
