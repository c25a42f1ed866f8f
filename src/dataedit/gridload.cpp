/*
 * Builds one editor table in memory: loadDataGrid sets up the columns, then a Loader method walks
 * the records in table order, opens a row for each and fills its cells by field code. Columns must
 * exist before the first row, because a row gets its cells from their number. Once the rows are
 * filled, each cell's text is copied to its original, the baseline for detecting edits.
 */
#include "dataedit/gridload.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "dataedit/gobopictures.h"
#include "dataedit/unitfields.h"
#include "model/accessorykinds.h"
#include "model/compute_accessories.h"
#include "model/gobotexts.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_gels.h"
#include "model/plot_tables.h"
#include "model/sort_instruments.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

// Null when the unit's holder number names no position; the sort orders then use number 0 or an
// empty name.
const LightingPosition* HolderPositionOf(const Instrument& unit) {
    return LightingPositions.InRange(unit.HolderNumber) ? &LightingPositions(unit.HolderNumber)
                                                        : nullptr;
}

// Indexes run from 1 to UBound. Units with a non-zero Flag are still in the list, so each table
// method skips them itself.
std::vector<int32_t> AllInstruments() {
    std::vector<int32_t> order;
    if (!Instruments.IsCreated() || Instruments.UBound() < 1) return order;
    order.resize(static_cast<size_t>(Instruments.UBound()));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Writes into the caller's grid by reference. A row reference from Row holds only until the next
// row is added, since the vector may move its elements, so each method finishes a row before
// opening another.
class Loader {
  public:
    Loader(DataGrid& grid, int16_t buses, int32_t universe)
        : grid_(grid), buses_(buses), universe_(universe) {}

    // Lighting position rows carry no unit link: their key is the position's own index and the
    // index argument goes unused.
    GridRow& Row(int32_t rowData, int32_t index) {
        GridRow& row = grid_.AddRow();
        row.RowData = rowData;
        row.bound = true;
        if (grid_.dataType != dtLightingPositions) row.unit = LinkOf(index);
        return row;
    }
    // A field without a column on this table is dropped silently, which lets tables with different
    // columns share CommonCells and the other helpers.
    void Put(GridRow& row, int16_t field, std::string text) {
        const int16_t c = grid_.ColumnOf(field);
        if (c >= 0) row.cells[c].text = std::move(text);
    }
    // Gel numbers of both filters share one list: circuit 3 reads slot 3 for the first filter and
    // slot 15 for the second. A background of 0 means the grid's own colour, so the text colour
    // then stays 0 too.
    void PutGel(GridRow& row, int16_t field, int32_t unit, int16_t k, int16_t which) {
        const int16_t c = grid_.ColumnOf(field);
        if (c < 0) return;
        const Instrument& u = Instruments(unit);
        GridCell& cell = row.cells[c];
        cell.text = BlankZero(u.GelNumber(which == 1 ? k : k + 12));
        cell.back = InstrumentSingleGelColour(unit, k, which);
        cell.fore = cell.back == 0 ? 0 : ContrastTextColour(static_cast<int32_t>(cell.back));
    }
    // A group number of 0, or one beyond the table, leaves the cell empty.
    void PutGroup(GridRow& row, int16_t group) {
        if (group >= 1 && GroupNames.IsCreated() && group <= GroupNames.UBound())
            Put(row, fldGroup, GroupNames(group));
    }
    void CommonCells(GridRow& row, const Instrument& u) {
        Put(row, fldLocation, LocationText(u));
        Put(row, fldInst, u.Number);
        const FixtureType* type = FixtureOf(u);
        Put(row, fldType, type ? vb::Trim(type->Model) : std::string());
    }
    // The order of the tests matters. With 2 buses and filter 1, universes 0 and 1 are shown and 2
    // is hidden, but 3 is shown because a number above the bus count passes under every filter.
    bool Shown(std::string_view universeText) const {
        int32_t u = UniverseOf(universeText);
        if (u > buses_) return true;
        if (universe_ == 0) return true;
        if (u == 0) u = 1;
        return u == universe_;
    }

    // Gives one row per circuit. The row key holds both parts: instrument 7 with three circuits
    // yields 701, 702 and 703, while a single-circuit unit yields 700.
    void Instruments0and1(bool conventionalOnly, PendingTypeList* pending) {
        for (const int32_t i : EditorInstrumentOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0 || (conventionalOnly && u.Automated != 0)) continue;
            const FixtureType* type = FixtureOf(u);
            const int16_t circuits = type ? type->NumCircuits : int16_t{0};
            int rows = circuits;
            // Units without circuits still need a row to be editable. An automated strip also gets
            // one row, but if its type has several circuits the key and number are still those of
            // circuit 1.
            if (circuits == 0 ||
                (u.Automated > 0 && type && type->Type.find("STRIP") != std::string::npos))
                rows = 1;
            rows = std::min(rows, kInstrumentCircuits);
            for (int16_t k = 1; k <= rows; ++k) {
                GridRow& row = Row(i * 100 + (circuits > 1 ? k : 0), i);
                // Indexed by instrument, not by row, so the rows of a multi-circuit unit store the
                // same value again and skipped units keep 0.
                if (pending) pending->at(static_cast<size_t>(i)) = TypeIndexOf(u);
                CommonCells(row, u);
                // Must follow CommonCells, which has put the bare number in this cell; unit "12"
                // becomes "12-" plus the circuit's letter.
                if (circuits >= 2) Put(row, fldInst, u.Number + "-" + CircuitLetter(k));
                PutGel(row, fldFilter1, i, k, 1);
                PutGel(row, fldFilter2, i, k, 2);
                Put(row, fldGobo1, FormatGoboColumn(u));
                PutGroup(row, u.GroupNumber(k));
                Put(row, fldChannel,
                    u.Automated != 0 ? u.ChannelNumber(1) : BlankZero(u.ChannelNumber(k)));
                Put(row, fldBus, BlankZero(vb::Trim(u.DMXUniverse(k))));
                // The circuit's own dimmer wins; an automated unit without one shows its DMX
                // address, and a conventional one stays blank.
                std::string dimmer;
                if (u.DimmerNumber(k) > 0)
                    dimmer = std::to_string(u.DimmerNumber(k));
                else if (u.Automated != 0)
                    dimmer = std::to_string(u.DMXAssign);
                Put(row, fldDimmer, BlankZero(dimmer));
                Put(row, fldCircuit, BlankZero(vb::Trim(u.CircuitNumber(k))));
                Put(row, fldPurpose, u.Purpose(k));
                Put(row, fldNote, u.Note);
            }
        }
    }

    // Gives one row per automated unit whatever its circuit count, with the values of circuit 1.
    // The key still ends in 1 for a multi-circuit type, so it has the same form as in the other
    // tables.
    void Automated(PendingTypeList* pending) {
        for (const int32_t i : EditorInstrumentOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0 || u.Automated == 0) continue;
            const FixtureType* type = FixtureOf(u);
            const int16_t circuits = type ? type->NumCircuits : int16_t{0};
            const int16_t channels = type ? type->NumDMXCh : int16_t{0};
            GridRow& row = Row(i * 100 + (circuits > 1 ? 1 : 0), i);
            if (pending) pending->at(static_cast<size_t>(i)) = TypeIndexOf(u);
            CommonCells(row, u);
            PutGroup(row, u.GroupNumber(1));
            Put(row, fldChannel, u.ChannelNumber(1));
            Put(row, fldBus, BlankZero(vb::Trim(u.DMXUniverse(1))));
            if (u.DMXAssign >= 1) {
                Put(row, fldDMXStart, std::to_string(u.DMXAssign));
                // The last address is inclusive: start 101 with 16 channels ends at 116. With 0
                // channels the formula would give 100, so the cell is left blank.
                if (channels != 0) Put(row, fldDMXThru, std::to_string(u.DMXAssign + channels - 1));
            }
            Put(row, fldDMXChans, std::to_string(channels));
            Put(row, fldCircuit, BlankZero(vb::Trim(u.CircuitNumber(1))));
            Put(row, fldPurpose, u.Purpose(1));
            Put(row, fldNote, u.Note);
        }
    }

    // The display name of an accessory slot: its own name, else its kind's; the slot itself
    // keeps its name as stored.
    static std::string AccessoryName(const DmxAccessoryPatch& patch, int16_t slot) {
        // Trimming only decides whether a name is present; the stored text is shown with its
        // spaces.
        if (!vb::Trim(patch.Name).empty()) return patch.Name;
        const int16_t kind = AccessoryReportColumn(slot);
        return AccessoryKinds.InRange(kind) ? AccessoryKinds(kind).Name : std::string();
    }
    // Address "101" with 4 channels gives "104"; without an address or channels there is no range
    // to show.
    static std::string ThruText(const DmxAccessoryPatch& patch) {
        if (patch.DMXAddr.empty() || patch.DMXAddr == "0" || patch.NumChan == 0) return {};
        return std::to_string(WholeValue(patch.DMXAddr) + patch.NumChan - 1);
    }

    // Gives one row per accessory slot flagged in the unit's codes; a unit whose codes do not
    // parse has none. Slot 3 of instrument 7 has key 703, the same as circuit 3 elsewhere, so a
    // key can be read only together with the table's data type.
    void DmxAccessories() {
        for (const int32_t i : AccessoryTableOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0) continue;
            AccessoryFlags flags;
            if (!ParseAccessoryCodes(u.Accessory, flags)) continue;
            for (int16_t s = 1; s <= kDmxAccessoryCount; ++s) {
                if (flags(s) == 0) continue;
                const DmxAccessoryPatch& patch = u.AccessoryPatches(s);
                GridRow& row = Row(i * 100 + s, i);
                CommonCells(row, u);
                // Replaces the instrument's number from CommonCells with the accessory's own, so
                // it has to come second.
                Put(row, fldInst, patch.Unit);
                Put(row, fldAccessory, AccessoryName(patch, s));
                Put(row, fldChannel, vb::Trim(patch.StartChan));
                Put(row, fldBus, BlankZero(patch.Bus));
                Put(row, fldDMXStart, BlankZero(patch.DMXAddr));
                Put(row, fldDMXThru, ThruText(patch));
                if (patch.NumChan != 0) Put(row, fldDMXChans, std::to_string(patch.NumChan));
                Put(row, fldCircuit, patch.Circuit);
                Put(row, fldPurpose, patch.Purpose);
            }
        }
    }

    void Accessories() {
        for (const int32_t i : EditorInstrumentOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0 || (u.Automated != 0 && u.Automated != 3)) continue;
            GridRow& row = Row(i * 100, i);
            CommonCells(row, u);
            Put(row, fldChannel, u.ChannelNumber(1));
            // AccessoryCodesToText rewrites its argument in place, so it works on a copy; the
            // stored codes go unchanged into the note column below.
            std::string text = u.Accessory;
            AccessoryCodesToText(text);
            Put(row, fldAccessory, text);
            Put(row, fldNote, u.Accessory);
        }
    }

    void GelsAndGobos() {
        const int16_t goboColumn = grid_.ColumnOf(fldGobo1);
        // Rows are as high as the first gobo column is wide, which makes its picture cells square.
        const int32_t height = goboColumn >= 0 ? grid_.columns[goboColumn].width : 300;
        for (const int32_t i : EditorInstrumentOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0 || (u.Automated != 0 && u.Automated != 3)) continue;
            GridRow& row = Row(i * 100, i);
            row.height = height;
            CommonCells(row, u);
            Put(row, fldChannel, u.ChannelNumber(1));
            PutGel(row, fldFilter1, i, 1, 1);
            PutGel(row, fldFilter2, i, 1, 2);
            for (int16_t g = 1; g <= 4; ++g) {
                // Works because the gobo field codes are consecutive: g = 3 gives 5 + 3 - 1 = 7,
                // which is fldGobo3.
                const int16_t field = static_cast<int16_t>(fldGobo1 + g - 1);
                Put(row, field, u.Gobo(g));
                GridCell& cell = row.cells[grid_.ColumnOf(field)];
                // Only the first gobo may be found by number as well as by alias; the other three
                // match by alias alone.
                SetGoboCellPicture(cell, GoboPictureNameFor(u.Gobo(g), g == 1));
            }
        }
    }

    void LightingPositionRows() {
        if (!LightingPositions.IsCreated()) return;
        for (int32_t j = 1; j <= LightingPositions.UBound(); ++j) {
            const LightingPosition& p = LightingPositions(j);
            if (p.Flag != 0) continue;
            GridRow& row = Row(j, 0);
            // The group column carries the position's index. Flagged positions are skipped without
            // renumbering, so the numbers shown can have gaps.
            Put(row, fldGroup, std::to_string(j));
            Put(row, fldType, RiggingKindText(p.Type));
            Put(row, fldLocation, p.Name);
        }
    }

    // Lists a unit's circuits first and then its accessories, each filtered by its own universe,
    // so one unit may appear in part.
    void Universes() {
        for (const int32_t i : EditorInstrumentOrder()) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0) continue;
            const FixtureType* type = FixtureOf(u);
            const int16_t circuits = type ? type->NumCircuits : int16_t{0};
            const int16_t channels = type ? type->NumDMXCh : int16_t{0};
            // At least one row even without a fixture type. Automated strips are not reduced to a
            // single row here, unlike in the instrument tables.
            const int last = std::clamp<int>(circuits, 1, kInstrumentCircuits);
            for (int16_t k = 1; k <= last; ++k) {
                if (!Shown(u.DMXUniverse(k))) continue;
                GridRow& row = Row(i * 100 + (circuits > 1 ? k : 0), i);
                Put(row, fldBus, BlankZero(vb::Trim(u.DMXUniverse(k))));
                std::string start;
                // An automated unit shows its DMX address on each circuit row and its dimmer
                // numbers are ignored; a conventional circuit uses its dimmer number as the
                // address.
                if (u.Automated != 0)
                    start = std::to_string(u.DMXAssign);
                else if (u.DimmerNumber(k) >= 1)
                    start = std::to_string(u.DimmerNumber(k));
                Put(row, fldDMXStart, BlankZero(start));
                if (u.Automated != 0) {
                    if (channels != 0)
                        Put(row, fldDMXThru, std::to_string(channels + u.DMXAssign - 1));
                    Put(row, fldDMXChans, std::to_string(channels));
                } else {
                    // A conventional circuit occupies a single address, so its end address stays
                    // blank.
                    Put(row, fldDMXChans, "1");
                }
                Put(row, fldChannel,
                    u.Automated != 0 ? u.ChannelNumber(1) : BlankZero(u.ChannelNumber(k)));
                Put(row, fldCircuit, BlankZero(vb::Trim(u.CircuitNumber(k))));
                PutGroup(row, u.GroupNumber(k));
                CommonCells(row, u);
                if (circuits > 1) Put(row, fldInst, u.Number + "-" + CircuitLetter(k));
                PutGel(row, fldFilter1, i, k, 1);
                PutGel(row, fldFilter2, i, k, 2);
                Put(row, fldGobo1, FormatGoboColumn(u));
                Put(row, fldPurpose, u.Purpose(k));
                Put(row, fldNote, u.Note);
            }
            AccessoryFlags flags;
            // Skips only the accessory rows; the unit's circuit rows are already in the grid.
            if (!ParseAccessoryCodes(u.Accessory, flags)) continue;
            for (int16_t s = 1; s <= kDmxAccessoryCount; ++s) {
                if (flags(s) == 0) continue;
                const DmxAccessoryPatch& patch = u.AccessoryPatches(s);
                if (!Shown(patch.Bus)) continue;
                // The negative key separates accessories from circuits within this table: slot 3
                // of instrument 7 is -703, circuit 3 is 703.
                GridRow& row = Row(-(i * 100 + s), i);
                Put(row, fldBus, BlankZero(patch.Bus));
                Put(row, fldDMXStart, BlankZero(patch.DMXAddr));
                Put(row, fldDMXThru, ThruText(patch));
                if (patch.NumChan != 0) Put(row, fldDMXChans, std::to_string(patch.NumChan));
                Put(row, fldChannel, vb::Trim(patch.StartChan));
                Put(row, fldCircuit, patch.Circuit);
                Put(row, fldLocation, LocationText(u));
                Put(row, fldInst, patch.Unit);
                Put(row, fldType, AccessoryName(patch, s));
                Put(row, fldPurpose, patch.Purpose);
                Put(row, fldNote, u.Note);
            }
        }
    }

  private:
    DataGrid& grid_;
    int16_t buses_;
    int32_t universe_;
};

}  // namespace

// Sorts a list of indexes and leaves the instrument table as it is. The keys are built once per
// unit, so the aligned number is not computed again at each comparison.
std::vector<int32_t> EditorInstrumentOrder() {
    std::vector<int32_t> order = AllInstruments();
    struct Keys {
        int32_t pipe;
        const std::string* position;
        std::string unit;
    };
    // One element more than there are units, because the keys are looked up by instrument index
    // and index 0 stays unused.
    std::vector<Keys> keys(order.size() + 1);
    for (const int32_t i : order) {
        const Instrument& u = Instruments(i);
        const LightingPosition* p = HolderPositionOf(u);
        keys[static_cast<size_t>(i)] = {p ? p->Number : 0, &u.Position,
                                        AlignedUnitNumber(u.Number)};
    }
    // Each pair is passed b first, since the question for After is whether b follows a. The stable
    // sort keeps units with equal keys in table order.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const Keys& ka = keys[static_cast<size_t>(a)];
        const Keys& kb = keys[static_cast<size_t>(b)];
        return SortKeys()
            .Number(kb.pipe, ka.pipe)
            .Text(*kb.position, *ka.position)
            .Text(kb.unit, ka.unit)
            .After();
    });
    return order;
}

// Compares unit numbers as stored, not through AlignedUnitNumber as EditorInstrumentOrder does, so
// the two orders can differ within one position.
std::vector<int32_t> AccessoryTableOrder() {
    std::vector<int32_t> order = AllInstruments();
    // A named empty string lets both branches of the conditional yield a reference, so no name is
    // copied in a comparison.
    static const std::string none;
    std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
        const Instrument& ua = Instruments(a);
        const Instrument& ub = Instruments(b);
        const LightingPosition* pa = HolderPositionOf(ua);
        const LightingPosition* pb = HolderPositionOf(ub);
        return SortKeys()
            .Text(pb ? pb->Name : none, pa ? pa->Name : none)
            .Text(ub.Number, ua.Number)
            .After();
    });
    return order;
}

std::string RiggingKindText(int16_t type) {
    if (type < 1 || type > 6) return {};
    // Kinds 1 to 6 map to texts 2591 to 2596, so the range check above keeps other resource texts
    // out.
    std::string text = GetResourceText(2590 + type);
    StripAmpersand(text);
    return text;
}

DataGrid loadDataGrid(int16_t dataType, int16_t buses, int32_t universe, PendingTypeList* pending) {
    DataGrid grid;
    grid.dataType = dataType;
    if (dataType < 0 || dataType >= kDataTypes) {
        MsgBox("Data Editor data type not defined", vbOKOnly);
        return grid;
    }
    grid.columns = setupDataGridHeader(dataType, buses);
    // One element more than the highest index, so an instrument index addresses it directly.
    // Tables 3 to 7 leave the caller's list untouched.
    if (pending && dataType <= dtAutomated)
        pending->assign(static_cast<size_t>(std::max(0, Instruments.UBound()) + 1), 0);
    // Lighting positions do not depend on instruments, so their table loads even when no
    // instrument table exists.
    if (dataType != dtLightingPositions && !Instruments.IsCreated()) {
        grid.AddRow();
        return grid;
    }
    // The filter works with at least one bus, while the header above gets the count as passed and
    // can still hide the BUS column.
    Loader load(grid, std::max<int16_t>(buses, 1), universe);
    switch (dataType) {
        case dtAllInstruments:
        case dtConventional:
            load.Instruments0and1(dataType == dtConventional,
                                  pending && !pending->empty() ? pending : nullptr);
            break;
        case dtAutomated:
            load.Automated(pending && !pending->empty() ? pending : nullptr);
            break;
        case dtDmxAccessories:
            load.DmxAccessories();
            break;
        case dtAccessories:
            load.Accessories();
            break;
        case dtGelsAndGobos:
            load.GelsAndGobos();
            break;
        case dtLightingPositions:
            load.LightingPositionRows();
            break;
        // Only the DMX universe table can arrive here, as the range was checked above.
        default:
            load.Universes();
            break;
    }
    if (grid.rows.empty()) grid.AddRow();
    // Has to be the last step: text put into a cell after this copy would look like a user's edit
    // to the write-back.
    for (GridRow& row : grid.rows)
        for (GridCell& cell : row.cells) cell.original = cell.text;
    return grid;
}
