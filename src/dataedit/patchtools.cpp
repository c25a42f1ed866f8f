/*
 * Checks, numbers and labels patch data directly in the grid. The check sorts the rows by bus and
 * start address, then finds overlaps in a single pass that depends on that order. The numbering
 * carries a running address down a range of rows, and the labelling looks up each unit's fixture
 * symbol. Each tool finds its columns by field first and leaves the grid untouched when one is
 * missing.
 */
#include "dataedit/patchtools.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "dataedit/unitfields.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

int32_t CheckDMXPatch(DataGrid& grid, int16_t buses, bool& busesWritten) {
    busesWritten = false;
    const int16_t bus = grid.ColumnOf(fldBus);
    const int16_t start = grid.ColumnOf(fldDMXStart);
    const int16_t thru = grid.ColumnOf(fldDMXThru);
    const int16_t channel = grid.ColumnOf(fldChannel);
    if (bus < 0 || start < 0 || thru < 0 || channel < 0) return 0;
    // By bus (an empty or 0 bus is bus 1) and then by start address.
    const auto busOf = [bus](const GridRow& row) {
        const int32_t b = WholeValue(row.cells[static_cast<size_t>(bus)].text);
        return b == 0 ? 1 : b;
    };
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const GridRow& a, const GridRow& b) {
        const int32_t ba = busOf(a);
        const int32_t bb = busOf(b);
        if (ba != bb) return ba < bb;
        return WholeValue(a.cells[static_cast<size_t>(start)].text) <
               WholeValue(b.cells[static_cast<size_t>(start)].text);
    });
    if (buses > 1)
        for (GridRow& row : grid.rows) {
            if (!row.bound) continue;
            GridCell& cell = row.cells[static_cast<size_t>(bus)];
            const int32_t b = WholeValue(cell.text);
            // Judged on the number read before the cell is filled in, so an empty bus turns white.
            // Writing "1" does not disturb the sort, which already counted it as bus 1.
            cell.back = b > buses ? kFaultColour : kGoodColour;
            if (b == 0) {
                cell.text = "1";
                busesWritten = true;
            }
        }
    // Rows by bus, then start: within one bus a row's range overlaps an earlier row's when its
    // start is not above that row's end. Of the earlier rows it is enough to know the furthest
    // end, and the furthest end among the rows of another channel than that one.
    struct Reach {
        int32_t end = 0;
        // Points at the channel text inside a grid row. It stays valid because the loop below
        // changes neither the order of the rows nor any text, only colours.
        const std::string* channel = nullptr;
    };
    int32_t marked = 0;
    std::optional<int32_t> currentBus;
    Reach best;
    Reach other;
    for (GridRow& row : grid.rows) {
        GridCell& cell = row.cells[static_cast<size_t>(start)];
        // Reset before the skips below, so a mark from an earlier check also disappears from rows
        // that are no longer compared.
        cell.back = kGoodColour;
        if (!row.bound) continue;
        const int32_t s = WholeValue(cell.text);
        if (s < 1) continue;
        int32_t b = WholeValue(row.cells[static_cast<size_t>(bus)].text);
        if (b == 0) b = 1;
        // An empty optional differs from any number, so the first patched row starts its bus in
        // the same way as a change of bus does.
        if (currentBus != b) {
            currentBus = b;
            best = {};
            other = {};
        }
        const int32_t t = WholeValue(row.cells[static_cast<size_t>(thru)].text);
        // An empty end, or one below the start, counts as the single address at the start.
        const int32_t e = std::max(s, t);
        const std::string& c = row.cells[static_cast<size_t>(channel)].text;
        // The second reach is needed when the furthest range has this row's own channel. Take
        // channel 1 at 1-10, channel 2 at 5-6, then channel 1 at 6-7: the third row ignores the
        // first but clashes with the second, whose end 6 reaches its start 6. The mark goes on the
        // later row of a pair.
        const bool clash = (best.channel && *best.channel != c && best.end >= s) ||
                           (other.channel && *other.channel != c && other.end >= s);
        if (clash) {
            cell.back = kFaultColour;
            ++marked;
        }
        if (!best.channel || e > best.end) {
            // The old furthest range becomes the runner-up only if its channel differs; otherwise
            // the runner-up already held is still the right one for the new best channel.
            if (best.channel && *best.channel != c) other = best;
            best = {e, &c};
        } else if (*best.channel != c && (!other.channel || e > other.end)) {
            other = {e, &c};
        }
    }
    return marked;
}

bool AutoPatch(DataGrid& grid, int32_t first, int32_t last) {
    const int16_t start = grid.ColumnOf(fldDMXStart);
    const int16_t thru = grid.ColumnOf(fldDMXThru);
    const int16_t chans = grid.ColumnOf(fldDMXChans);
    if (start < 0 || thru < 0 || chans < 0) return false;
    if (first > last) std::swap(first, last);
    if (first < 0 || last >= grid.RowCount()) return false;
    int64_t a = WholeValue(grid.Text(first, start));
    int64_t n = WholeValue(grid.Text(first, chans));
    for (int32_t r = first + 1; r <= last; ++r) {
        // Adds the count of the row above, so n may be replaced only after this row's start is
        // written. With a first row at 101 and 20 channels, a second row of 16 channels gets 121
        // to 136 and a third starts at 137. The first row is never written.
        a += n;
        grid.Cell(r, start).text = std::to_string(a);
        n = WholeValue(grid.Text(r, chans));
        grid.Cell(r, thru).text = std::to_string(a + n - 1);
    }
    return true;
}

int32_t CopySymbolName(DataGrid& grid) {
    const int16_t type = grid.ColumnOf(fldType);
    const int16_t circuit = grid.ColumnOf(fldCircuit);
    const int16_t purpose = grid.ColumnOf(fldPurpose);
    if (type < 0 || circuit < 0 || purpose < 0) return 0;
    int32_t written = 0;
    for (GridRow& row : grid.rows) {
        if (!row.bound || row.RowData <= 0) continue;
        const int32_t part = row.RowData % 100;
        // Circuit 0 or 1 marks the first row of a unit; rows of further circuits keep their texts.
        if (part > 1) continue;
        const std::string typeText = row.cells[static_cast<size_t>(type)].text;
        row.cells[static_cast<size_t>(purpose)].text = typeText;
        // The Type text stands in when the unit, its fixture type or a valid symbol index cannot
        // be found, so the Circuit cell is written in either case.
        std::string symbol = typeText;
        if (const auto unit = ResolveUnit(row.unit)) {
            const Instrument& u = Instruments(*unit);
            if (const FixtureType* fixture = FixtureOf(u)) {
                const int32_t g = u.UseGraphic == 0 ? fixture->GraphIndex1 : fixture->GraphIndex2;
                if (g >= 1 && SymbolLibrary.IsCreated() && SymbolLibrary.InRange(g))
                    symbol = SymbolLibrary(g).Name;
            }
        }
        row.cells[static_cast<size_t>(circuit)].text = symbol;
        ++written;
    }
    return written;
}
