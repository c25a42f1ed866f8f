/*
 * Edits the gel, gobo, lamp and stock inventories on a working copy held in ExpendablesEdit.
 * LoadExpendables fills the copy from the design's tables and setupDataGrid turns one table into
 * rows of text. The key of a row is the index of its record, so an edit, a deletion or a colour
 * change finds the record however the grid is sorted. A deletion only sets Flag, which keeps the
 * keys valid until the commit. Number texts that cannot be stored are gathered in the copy for
 * RefusedCellsMessage. CommitExpendables drops the flagged records, carries new aliases to the
 * units, and replaces only tables whose contents differ.
 */
#include "libraries/expendables_editor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>
#include <type_traits>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "platform/strings/resourcestrings.h"

namespace {

// The upper index, or -1 for a table not yet created, so that a loop from 1 up to the result runs
// zero times instead of touching a missing table. The loops here start at 1 because index 0 holds
// no record.
int32_t LastOrNone(const auto& table) {
    return table.IsCreated() ? table.UBound() : -1;
}

std::string Whole(int32_t value) {
    return vb::CStr(value);
}

// A number shown only when above 0.
std::string Positive(int32_t value) {
    return value > 0 ? Whole(value) : std::string();
}
std::string Positive(float value) {
    return value > 0 ? vb::CStr(value) : std::string();
}

// Two decimals, with zero and below shown blank: 12.5 gives "12.50" and 0 gives "".
std::string Price(float value) {
    return value > 0 ? vb::Format(value, "####0.00") : std::string();
}

// Packs the colour with red in the lowest byte, the layout SetGelColour unpacks. Red 255, green
// 128, blue 0 gives 0x0080FF.
uint32_t GelColourOf(const GelColor& gel) {
    // Clamping comes before the shifts: a component of 300 counts as 255 and -5 as 0. Unclamped, a
    // value outside 0 to 255 would spill into the bytes of the other components.
    const auto byte = [](int16_t v) { return static_cast<uint32_t>(std::clamp<int>(v, 0, 255)); };
    return byte(gel.Red) | (byte(gel.Green) << 8) | (byte(gel.Blue) << 16);
}

// Cells compared as numbers when both read as numbers, else as texts.
int CompareGeneric(const std::string& a, const std::string& b) {
    // By number "9" comes before "10", while as texts "10" would come first. One cell that is not
    // a number, a blank one included, sends the pair to the text comparison.
    if (vb::IsNumeric(a) && vb::IsNumeric(b)) {
        const double x = vb::Val(a), y = vb::Val(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// A column outside the row reads as an empty text, so rows of differing lengths can be compared.
// The static string gives the returned reference something that outlives the call.
const std::string& Cell(const ExpendRow& row, int32_t column) {
    static const std::string empty;
    return column >= 0 && static_cast<size_t>(column) < row.cells.size()
               ? row.cells[static_cast<size_t>(column)]
               : empty;
}

void SortOnTwoAndThree(ExpendGrid& grid) {
    // Which fields decide depends on the grid: maker then number for both inventory grids of gels
    // and gobos, number then name for the gobo database, wattage then voltage for lamps. The
    // stable sort leaves rows equal in both columns in table order.
    std::stable_sort(grid.rows.begin(), grid.rows.end(),
                     [](const ExpendRow& a, const ExpendRow& b) {
                         const int first = CompareGeneric(Cell(a, 2), Cell(b, 2));
                         if (first != 0) return first < 0;
                         return CompareGeneric(Cell(a, 3), Cell(b, 3)) < 0;
                     });
}

// The placeholder rows: "1" in column 0 when the table holds no record, a
// blank row when it holds records none of which is shown.
void EndRows(ExpendGrid& grid, int32_t last) {
    if (!grid.rows.empty()) return;
    ExpendRow row;
    // The blank row is sized from the columns, so Columns must have run first; without columns
    // there would be no cell 0 to write the "1" into.
    row.cells.assign(grid.columns.size(), std::string());
    if (last < 1) row.cells[0] = "1";
    grid.rows.push_back(std::move(row));
}

void Columns(ExpendGrid& grid, std::initializer_list<ExpendColumn> columns) {
    grid.columns.assign(columns);
}

// A column header: resource text `id` in the current language.
std::string ExpendHeader(int32_t id) {
    return GetResourceText(id);
}
// A header made from a field label: the text less its last character ("Size:" gives "Size").
std::string HeaderLessLast(int32_t id) {
    std::string text = GetResourceText(id);
    if (!text.empty()) text.pop_back();
    return text;
}
// A header made from a field label by removing every colon and the blanks around the rest.
std::string HeaderWithoutColons(int32_t id) {
    std::string text = GetResourceText(id);
    text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
    return vb::Trim(text);
}

constexpr LibraryAlign kLC = LibraryAlign::LeftCentre;
constexpr LibraryAlign kLB = LibraryAlign::LeftBottom;
constexpr LibraryAlign kDef = LibraryAlign::Default;

// Builds the cells in the order of the column headers set by setupDataGrid. The inventory order
// must also match the column numbers in WriteCellEdit, or an edit would land in another field.
// Column 0 stays blank in both forms, and the colour travels beside the cells.
ExpendRow GelRow(const GelColor& gel, int32_t key, bool inventory) {
    ExpendRow row;
    row.key = key;
    row.colour = GelColourOf(gel);
    if (inventory)
        row.cells = {"",
                     gel.Alias,
                     gel.Manuf,
                     Whole(gel.ColorNumber),
                     gel.ColorName,
                     Whole(gel.Transmission),
                     Whole(gel.MiredShift)};
    else
        row.cells = {"",
                     gel.Manuf,
                     gel.Category,
                     Whole(gel.ColorNumber),
                     gel.ColorName,
                     Whole(gel.Transmission),
                     Whole(gel.MiredShift)};
    return row;
}

// The inventory form has the alias in column 1, which moves the other fields one column to the
// right of the database form. WriteCellEdit relies on the inventory positions. The picture's file
// name is carried outside the cells.
ExpendRow GoboRow(const GoboPattern& gobo, int32_t key, bool inventory) {
    ExpendRow row;
    row.key = key;
    row.picture = gobo.PicFile;
    if (inventory)
        row.cells = {"",        gobo.Alias, gobo.Manuf,    gobo.Number,
                     gobo.Name, gobo.Size,  gobo.Material, gobo.Category};
    else
        row.cells = {"",        gobo.Manuf,    gobo.Number,  gobo.Name,
                     gobo.Size, gobo.Material, gobo.Category};
    return row;
}

// Lamps have no blank first column: column 0 is the maker. Numbers of zero or below show as
// blanks.
ExpendRow LampRow(const LampType& lamp, int32_t key, bool inventory) {
    ExpendRow row;
    row.key = key;
    row.cells = {lamp.Manuf,
                 lamp.Code,
                 Positive(lamp.Wattage),
                 Positive(lamp.Voltage),
                 lamp.Base,
                 Positive(lamp.ColorTemperature),
                 Positive(lamp.Hours)};
    // Adds columns 7 to 12 (four angles, quantity, price) in the order in which setupDataGrid
    // appends their headers and WriteCellEdit numbers them.
    if (inventory)
        for (const std::string& text :
             {Positive(lamp.FA(0)), Positive(lamp.FA(1)), Positive(lamp.BA(0)),
              Positive(lamp.BA(1)), Positive(lamp.Qty), Positive(lamp.Price1)})
            row.cells.push_back(text);
    return row;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return vb::UCase(a) == vb::UCase(b);
}

// Positions 1..n of a table in the order of `less`, the table left alone.
template <class T, class Less>
std::vector<int32_t> SortedView(const VbArray<T>& table, Less less) {
    // Sorting indexes instead of records keeps the table as it is, so the positions returned can
    // be used directly to look records up.
    std::vector<int32_t> order;
    for (int32_t i = 1; i <= LastOrNone(table); ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return less(table(a), table(b)); });
    return order;
}

// Consecutive distinct values; a list of one empty entry when none was found.
template <class Pick>
std::vector<std::string> DistinctRuns(const std::vector<int32_t>& order, Pick pick) {
    // Only neighbours are compared, so the order passed in must put equal values together or a
    // value is listed again. The values "", "A", "A", "B" give "A", "B": the first blank equals
    // the initial `previous` and is dropped.
    std::vector<std::string> list;
    std::string previous;
    for (int32_t i : order) {
        const std::optional<std::string> value = pick(i);
        // An entry the pick turns down is passed over without touching `previous`, so equal values
        // on both sides of it still count as one run.
        if (!value || *value == previous) continue;
        list.push_back(*value);
        previous = *value;
    }
    // The single empty entry appears only when there were records to look at; an empty order gives
    // an empty list.
    if (list.empty() && !order.empty()) list.emplace_back();
    return list;
}

// Makes an alias from the first character of the maker and the number filled to four places: maker
// "Maker" with "26" gives "M0026", with "5" gives "M0005". Numbers of four or more characters get
// no zeros, and an empty maker adds no letter.
std::string ZeroFilled(const std::string& maker, const std::string& number, size_t length) {
    const std::string first = maker.empty() ? std::string() : maker.substr(0, 1);
    const char* zeros = length < 2 ? "000" : (length < 3 ? "00" : (length < 4 ? "0" : ""));
    return first + zeros + number;
}

std::string Unit(const Instrument& unit) {
    return "unit " + (unit.Number.empty() ? std::string("(no number)") : unit.Number);
}

// Record k of a working copy when it is there.
template <class T>
T* Record(VbArray<T>& table, int32_t key) {
    // Keys below 1 are turned down even where the table has an index 0, so callers can pass the
    // key of a row without a record and get null back.
    return key >= 1 && table.InRange(key) ? &table(key) : nullptr;
}

// Copies the records whose Flag is 0 and closes the gaps: of records 1, 2, 3 with 2 deleted, the
// old 3 becomes 2. Keys of the working copy therefore do not fit the result.
template <class T>
VbArray<T> LiveRecords(const VbArray<T>& table) {
    VbArray<T> out;
    // Creates the table with only index 0, so that the first Grow hands out index 1.
    out.ReDim(0);
    for (int32_t i = 1; i <= LastOrNone(table); ++i)
        if (table(i).Flag == 0) out(out.Grow()) = table(i);
    return out;
}

// Renames in the units' slots: every live unit slot that holds `from`
// (without regard to case) takes `to`.
void RenameInUnits(const std::string& from, const std::string& to, bool gel) {
    // The test for equality is exact while the slots are matched without regard to case, so a
    // change of case alone, "r26" to "R26", still goes through to the units. An empty `from` must
    // stop here because it names no gel or gobo.
    if (from.empty() || from == to) return;
    for (int32_t u = 1; u <= LastOrNone(Instruments); ++u) {
        Instrument& unit = Instruments(u);
        // Units with a Flag set are passed over and keep the name they had.
        if (unit.Flag != 0) continue;
        if (gel) {
            for (int s = 1; s <= kInstrumentGels; ++s)
                if (!unit.GelNumber(s).empty() && SameNoCase(unit.GelNumber(s), from))
                    unit.GelNumber(s) = to;
        } else {
            for (int s = 1; s <= kInstrumentGobos; ++s)
                if (!unit.Gobo(s).empty() && SameNoCase(unit.Gobo(s), from)) unit.Gobo(s) = to;
        }
    }
}

// Whole number of a text rounded half to even into 16 bits, or none.
std::optional<int16_t> Int16Of(double value) {
    // The range is tested on the rounded value: 32767.4 rounds to 32767 and fits, 32767.5 rounds
    // to 32768 and gives none. Under the default rounding mode 2.5 becomes 2.
    const double rounded = std::nearbyint(value);
    // The finite test is needed because NaN fails both range comparisons and would otherwise pass
    // on to the conversion.
    if (!std::isfinite(value) || rounded < -32768 || rounded > 32767) return std::nullopt;
    return vb::CInt(value);
}

// The whole text must read as a number. An empty text or one such as "12 ft" gives none, unlike
// LeadingInt.
std::optional<int16_t> StrictInt(const std::string& text) {
    if (!vb::IsNumeric(text)) return std::nullopt;
    return Int16Of(vb::Val(text));
}
std::optional<float> StrictFloat(const std::string& text) {
    if (!vb::IsNumeric(text)) return std::nullopt;
    const double v = vb::Val(text);
    // A double beyond the float range must not reach the cast, whose result would be undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}
// Takes the number at the start of the text: "12 ft" gives 12, and a text without one counts as 0.
// None comes back only when the number does not fit 16 bits.
std::optional<int16_t> LeadingInt(const std::string& text) {
    return Int16Of(vb::Val(text));
}
// Reads as LeadingInt does but without rounding; none means the number lies beyond the float
// range.
std::optional<float> LeadingFloat(const std::string& text) {
    const double v = vb::Val(text);
    if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

// Leaves the field untouched, and reports nothing, when there is no value. Inside WriteCellEdit a
// lambda of the same name hides this one and records the refusal instead.
template <class Field, class Value>
void SetIf(Field& field, const std::optional<Value>& value) {
    if (value) field = *value;
}

}  // namespace

// Builds one line per refused cell, with `header` supplying the column's title for a kind and
// column. A negative `kind` takes the refusals of all grids. The result is empty when no refusal
// concerns a live record, which callers can use as the sign that nothing stands in the way.
std::string RefusedCellsMessage(const ExpendablesEdit& edit, int16_t kind,
                                const std::function<std::string(int16_t, int32_t)>& header) {
    std::string lines;
    for (const ExpendablesEdit::RefusedCell& r : edit.refused) {
        // Limits the message to one grid when a kind from 0 up is given.
        if (kind >= 0 && r.kind != kind) continue;
        // The record the cell belongs to, while it is live.
        const auto live = [&](const auto& table) {
            return table.IsCreated() && table.InRange(r.key) && table(r.key).Flag == 0;
        };
        std::string record;
        // The refusal of a record deleted afterwards is dropped here, since its value will not be
        // stored anyway. Gobos have no branch because their editable fields are texts and are
        // never refused.
        if (r.kind == kGridGels && live(edit.tmpGels))
            record = "gel " + vb::Trim(edit.tmpGels(r.key).Alias);
        else if (r.kind == kGridLamps && live(edit.tmpBulbs))
            record = "lamp " + vb::Trim(edit.tmpBulbs(r.key).Code);
        else if (r.kind == kGridStock && live(edit.tmpMiscItems))
            record = "item " + vb::Trim(edit.tmpMiscItems(r.key).Name);
        else
            continue;
        lines += NewLineText + header(r.kind, r.column) + " of " + record + ": \"" + r.text +
                 "\" is not " + r.needed + ".";
    }
    if (lines.empty()) return {};
    return "These values cannot be stored:" + lines + NewLineText +
           "Correct them, or choose Cancel to leave the inventory as it was.";
}

bool ExpendablesEdit::AnyChanged() const {
    return std::any_of(InventoryChanged.begin(), InventoryChanged.end(),
                       [](int16_t flag) { return flag != 0; });
}

// Makes the working copy and notes the gel and gobo aliases as they stand now. SharedAliasMessage
// and CommitExpendables compare with these to tell which records were renamed.
ExpendablesEdit LoadExpendables() {
    ExpendablesEdit edit;
    const auto copy = [](auto& to, const auto& from) {
        to = from;
        // A table the design never created becomes one with only index 0, so that later calls can
        // Grow and walk the copy without testing for it.
        if (!to.IsCreated()) to.ReDim(0);
    };
    copy(edit.tmpGels, Gels);
    copy(edit.tmpGobos, Gobos);
    copy(edit.tmpBulbs, Lamps);
    copy(edit.tmpMiscItems, MiscLibTypes);
    // The aliases are pushed in table order because later code reads entry i as the opening alias
    // of record i.
    for (const GelColor& gel : edit.tmpGels) edit.openingGelAliases.push_back(gel.Alias);
    for (const GoboPattern& gobo : edit.tmpGobos) edit.openingGoboAliases.push_back(gobo.Alias);
    return edit;
}

// Fills a grid from the working copy for the inventory kinds and from the program's databases for
// the others. `manufacturer` and `category` filter only the gel and gobo databases; the lamp and
// stock grids ignore them. The columns are set before the rows because EndRows sizes its blank row
// from them.
ExpendGrid setupDataGrid(const ExpendablesEdit& edit, int16_t kind, const std::string& manufacturer,
                         const std::string& category) {
    ExpendGrid grid;
    grid.kind = kind;
    switch (kind) {
        case kGridGels:
        case kGridGelDatabase: {
            const bool inventory = kind == kGridGels;
            if (inventory)
                Columns(grid, {{ExpendHeader(2217), 500, kLC},
                               {HeaderWithoutColons(4862), 1000, kLC},
                               {HeaderWithoutColons(1260), 1000, kLC},
                               {ExpendHeader(1261), 800, kLC},
                               {ExpendHeader(1263), 2800, kLB},
                               {ExpendHeader(1262), 700, kLB},
                               {ExpendHeader(1264), 900, kLB}});
            else
                Columns(grid, {{ExpendHeader(2217), 500, kLC},
                               {HeaderWithoutColons(1260), 1200, kLC},
                               {ExpendHeader(4872), 1600, kLC},
                               {ExpendHeader(1261), 700, kLC},
                               {ExpendHeader(1263), 2800, kLB},
                               {ExpendHeader(1262), 700, kLB},
                               {ExpendHeader(1264), 900, kLB}});
            const VbArray<GelColor>& table = inventory ? edit.tmpGels : GelDatabase;
            for (int32_t i = 1; i <= LastOrNone(table); ++i) {
                const GelColor& gel = table(i);
                // The inventory hides deleted gels. The database shows only gels whose maker and
                // category match exactly, case included.
                if (inventory ? gel.Flag != 0
                              : (gel.Manuf != manufacturer || gel.Category != category))
                    continue;
                // The key is the table index, not the row position, so it survives the sort and
                // the skipped records.
                grid.rows.push_back(GelRow(gel, i, inventory));
            }
            EndRows(grid, LastOrNone(table));
            // Only the inventory is sorted; the gel database keeps the order of its table.
            if (inventory) SortOnTwoAndThree(grid);
            return grid;
        }
        case kGridGobos:
        case kGridGoboDatabase: {
            const bool inventory = kind == kGridGobos;
            if (inventory)
                Columns(grid, {{HeaderLessLast(4874), 800, LibraryAlign::CentreTop},
                               {HeaderWithoutColons(4862), 950, kLC},
                               {HeaderWithoutColons(1260), 1000, kDef},
                               {ExpendHeader(1261), 900, kLC},
                               {ExpendHeader(1263), 1800, kLC},
                               {HeaderLessLast(4870), 750, kLC},
                               {"Material", 700, kLC},
                               {"Category", 825, kLC}});
            else
                Columns(grid, {{HeaderLessLast(4874), 800, LibraryAlign::CentreTop},
                               {HeaderWithoutColons(1260), 1000, kLC},
                               {ExpendHeader(1261), 900, kLC},
                               {ExpendHeader(1263), 2375, kLC},
                               {HeaderLessLast(4870), 750, kLC},
                               {"Material", 700, kLC},
                               {"Category", 825, kLC}});
            const VbArray<GoboPattern>& table = inventory ? edit.tmpGobos : GoboDatabase;
            // "All" in any case as the category turns the category filter off, leaving only the
            // maker to decide.
            const bool allCategories = vb::UCase(category) == "ALL";
            for (int32_t i = 1; i <= LastOrNone(table); ++i) {
                const GoboPattern& gobo = table(i);
                // Unlike the gel database, maker and category are compared here without regard to
                // case.
                if (inventory ? gobo.Flag != 0
                              : (!SameNoCase(gobo.Manuf, manufacturer) ||
                                 (!allCategories && !SameNoCase(gobo.Category, category))))
                    continue;
                grid.rows.push_back(GoboRow(gobo, i, inventory));
            }
            EndRows(grid, LastOrNone(table));
            SortOnTwoAndThree(grid);
            return grid;
        }
        case kGridLamps:
        case kGridLampDatabase: {
            const bool inventory = kind == kGridLamps;
            Columns(grid, {{HeaderWithoutColons(1260), 900, kLC},
                           {ExpendHeader(3414), inventory ? 2100 : 1950, kLC},
                           {ExpendHeader(3420), 700, kDef},
                           {ExpendHeader(3422), 600, kLC},
                           {ExpendHeader(3424), inventory ? 2100 : 1900, kLC},
                           {ExpendHeader(3426), 700, kLC},
                           {ExpendHeader(3428), 600, kLC}});
            // These six headers bring the count to 13, matching the cells LampRow adds for the
            // inventory.
            if (inventory) {
                // The angle headers read the same in every language.
                for (const char* header : {"F Angle W", "F Angle H", "B Angle W", "B Angle H"})
                    grid.columns.push_back({header, 900, kLC});
                grid.columns.push_back({ExpendHeader(3620), 700, kLC});
                grid.columns.push_back({ExpendHeader(3622), 700, kLC});
            }
            const VbArray<LampType>& table = inventory ? edit.tmpBulbs : LampDatabase;
            for (int32_t i = 1; i <= LastOrNone(table); ++i)
                if (table(i).Flag == 0) grid.rows.push_back(LampRow(table(i), i, inventory));
            EndRows(grid, LastOrNone(table));
            SortOnTwoAndThree(grid);
            return grid;
        }
        case kGridStock: {
            Columns(grid, {{"", 350, kDef},
                           {ExpendHeader(3620), 500, kLC},
                           {ExpendHeader(3622), 800, kDef},
                           {ExpendHeader(4846), 800, kLC},
                           {HeaderLessLast(4872), 1500, kLB},
                           {ExpendHeader(676), 3700, kLB}});
            const VbArray<MiscLibItem>& table = edit.tmpMiscItems;
            for (int32_t i = 1; i <= LastOrNone(table); ++i) {
                const MiscLibItem& item = table(i);
                if (item.Flag != 0) continue;
                ExpendRow row;
                row.key = i;
                // The number shown counts visible rows and is not the key: with record 2 deleted,
                // record 3 shows as "2" but keeps key 3. Edits must go by the key.
                row.cells = {Whole(static_cast<int32_t>(grid.rows.size() + 1)),
                             item.Qty == 0 ? std::string() : Whole(item.Qty),
                             Price(item.Price),
                             item.Unit,
                             item.Category,
                             item.Name};
                grid.rows.push_back(std::move(row));
            }
            EndRows(grid, LastOrNone(table));
            return grid;
        }
        // An unknown kind gives a grid with neither columns nor rows, not even a blank one.
        default:
            return grid;
    }
}

// Looks up how a click on a header sorts, by tab and column. Column 9 of the lamp tab (2) falls in
// band 6 and sorts as NumericUp; column 5 of the gobo tab (1) falls in band 4 and sorts as
// Generic.
ExpendSort ExpendHeaderSort(int16_t tab, int32_t column) {
    using S = ExpendSort;
    // Rows: columns 0, 1, 2, 3, 4-5, 6-7, 8-10, 11-12; columns: gel, gobo, lamp and stock tabs.
    static const S table[8][4] = {
        {S::NumericDown, S::NumericDown, S::TextNoCase, S::TextNoCase},
        {S::TextNoCase, S::TextNoCase, S::TextNoCase, S::TextNoCase},
        {S::NumericDown, S::Generic, S::TextNoCase, S::TextNoCase},
        {S::NumericUp, S::TextNoCase, S::TextNoCase, S::TextNoCase},
        {S::NumericDown, S::Generic, S::Generic, S::TextNoCase},
        {S::Generic, S::Generic, S::Generic, S::Generic},
        {S::NumericUp, S::NumericUp, S::NumericUp, S::NumericUp},
        {S::NumericDown, S::NumericDown, S::TextNoCase, S::TextNoCase},
    };
    static const int band[13] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7};
    // Must come before the lookup, since `band` has 13 entries and `table` four tabs.
    if (tab < 0 || tab > 3 || column < 0 || column > 12) return S::Generic;
    return table[band[column]][tab];
}

// Reorders the rows of the grid only; the table behind it and the keys are left alone.
void SortExpendRows(ExpendGrid& grid, int32_t column, ExpendSort sort) {
    const auto less = [column, sort](const ExpendRow& a, const ExpendRow& b) {
        const std::string& x = Cell(a, column);
        const std::string& y = Cell(b, column);
        switch (sort) {
            case ExpendSort::NumericUp:
                return vb::Val(x) < vb::Val(y);
            case ExpendSort::NumericDown:
                // Reversing the comparison, not the sorted result, keeps rows of equal value in
                // their previous order. A cell without a leading number counts as 0 in both
                // numeric sorts.
                return vb::Val(x) > vb::Val(y);
            case ExpendSort::TextNoCase:
                return vb::UCase(x) < vb::UCase(y);
            case ExpendSort::Generic:
                break;
        }
        return CompareGeneric(x, y) < 0;
    };
    // Stability lets sorts build on each other: sorting by one column and then by a second leaves
    // rows that are equal in the second ordered by the first.
    std::stable_sort(grid.rows.begin(), grid.rows.end(), less);
}

// Lists the regular files of a folder that carry the program's data extension, whatever its case.
// A folder that is missing or cannot be read gives an empty list and no exception, because errors
// go to `error`.
std::vector<DatabaseFile> DatabaseFilesIn(const std::string& folder) {
    std::vector<DatabaseFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A failed check skips just this entry: the increment that follows sets `error` anew
        // before the loop tests it.
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        if (vb::LCase(it->path().extension().string()) != "." + vb::LCase(DataFileExtension))
            continue;
        // The name shown ends at the first dot, although the extension was judged from the last
        // one: a file "house.old.x" is listed as "house".
        files.push_back({name.substr(0, name.find('.')), it->path().string()});
    }
    // Directory iteration has no fixed order, so sorting by path makes the list the same each
    // time.
    std::sort(files.begin(), files.end(),
              [](const DatabaseFile& a, const DatabaseFile& b) { return a.path < b.path; });
    return files;
}

// Makers for a database: 0 gels, 2 lamps, and other kinds gobos. Lamps have one fixed entry
// because setupDataGrid does not filter them by maker.
std::vector<std::string> getManufacturerList(int16_t kind) {
    if (kind == 2) return {"All Lamp Manufacturers"};
    std::vector<int32_t> order;
    if (kind == 0) {
        // The gels are taken in table order without sorting, so a maker gets a single entry only
        // where its gels stand together.
        for (int32_t i = 1; i <= LastOrNone(GelDatabase); ++i) order.push_back(i);
        return DistinctRuns(order, [](int32_t i) { return std::optional(GelDatabase(i).Manuf); });
    }
    // Sorting puts the patterns of one maker side by side, which DistinctRuns needs to list the
    // maker once.
    order = SortedView(GoboDatabase, [](const GoboPattern& a, const GoboPattern& b) {
        return a.Manuf != b.Manuf ? a.Manuf < b.Manuf : a.Category < b.Category;
    });
    return DistinctRuns(order, [](int32_t i) { return std::optional(GoboDatabase(i).Manuf); });
}

// Categories of one maker, in the same kinds as getManufacturerList. A maker without records gives
// one empty entry as long as the database holds any record.
std::vector<std::string> getCategoryList(int16_t kind, const std::string& manufacturer) {
    if (kind == 2) return {"All Lamp codes"};
    if (kind == 0) {
        // Sorting by category alone is enough: gels of other makers are passed over below, and
        // passing them over does not break a run.
        const std::vector<int32_t> order = SortedView(
            GelDatabase,
            [](const GelColor& a, const GelColor& b) { return a.Category < b.Category; });
        std::vector<std::string> list =
            DistinctRuns(order, [&](int32_t i) -> std::optional<std::string> {
                if (GelDatabase(i).Manuf != manufacturer) return std::nullopt;
                return GelDatabase(i).Category;
            });
        return list;
    }
    const std::vector<int32_t> order =
        SortedView(GoboDatabase, [](const GoboPattern& a, const GoboPattern& b) {
            return a.Manuf != b.Manuf ? a.Manuf < b.Manuf : a.Category < b.Category;
        });
    return DistinctRuns(order, [&](int32_t i) -> std::optional<std::string> {
        if (GoboDatabase(i).Manuf != manufacturer) return std::nullopt;
        return GoboDatabase(i).Category;
    });
}

// The same maker and number always give the same alias, and CopyFromDatabase relies on this to
// notice a gel already in the inventory.
std::string DatabaseGelAlias(const GelColor& gel) {
    const std::string number = Whole(gel.ColorNumber);
    return ZeroFilled(gel.Manuf, number, number.size());
}

std::string DatabaseGoboAlias(const GoboPattern& gobo) {
    return ZeroFilled(gobo.Manuf, gobo.Number, vb::Trim(gobo.Number).size());
}

// Appends the chosen database records to the working copy; the keys index the database, not the
// inventory. Records already there are skipped silently and incomplete ones are named in the
// message. One bad record does not stop the others, so a result can be changed and carry a message
// too.
ExpendOutcome CopyFromDatabase(ExpendablesEdit& edit, int16_t kind,
                               const std::vector<int32_t>& keys) {
    ExpendOutcome outcome;
    std::vector<std::string> refused;
    for (int32_t key : keys) {
        if (key < 1) continue;
        if (kind == 0 && GelDatabase.InRange(key)) {
            GelColor gel = GelDatabase(key);
            const std::string alias = DatabaseGelAlias(gel);
            if (vb::Trim(gel.ColorName).empty() || vb::Trim(alias).empty()) {
                refused.push_back(alias);
                continue;
            }
            // Only live records count, so a gel deleted in this session can be copied again.
            // Records appended earlier in this loop count too, so a key given twice adds one gel.
            const bool there = std::any_of(edit.tmpGels.begin(), edit.tmpGels.end(), [&](auto& g) {
                return g.Flag == 0 && !g.Alias.empty() && SameNoCase(g.Alias, alias);
            });
            if (there) continue;
            GelColor copy;
            copy.Alias = alias;
            copy.Manuf = gel.Manuf;
            copy.ColorNumber = gel.ColorNumber;
            copy.Transmission = gel.Transmission;
            copy.MiredShift = gel.MiredShift;
            copy.ColorName = gel.ColorName;
            copy.Red = gel.Red;
            copy.Green = gel.Green;
            copy.Blue = gel.Blue;
            copy.Category = gel.Category;
            copy.StopLoss = gel.StopLoss;
            copy.Absorption = gel.Absorption;
            copy.ChromaCoordX = gel.ChromaCoordX;
            copy.ChromaCoordY = gel.ChromaCoordY;
            // The opening aliases are not extended here. A record beyond their end counts as new,
            // so no unit is renamed on its account.
            edit.tmpGels(edit.tmpGels.Grow()) = copy;
            outcome.changed = true;
        } else if (kind == 1 && GoboDatabase.InRange(key)) {
            GoboPattern gobo = GoboDatabase(key);
            gobo.Alias = DatabaseGoboAlias(gobo);
            if (vb::Trim(gobo.Name).empty() || vb::Trim(gobo.Number).empty()) {
                refused.push_back(gobo.Alias);
                continue;
            }
            const bool there =
                std::any_of(edit.tmpGobos.begin(), edit.tmpGobos.end(), [&](auto& g) {
                    return g.Flag == 0 && !g.Alias.empty() && SameNoCase(g.Alias, gobo.Alias);
                });
            if (there) continue;
            // The whole record was copied, Flag included, so it is cleared to make the pattern
            // visible in the inventory.
            gobo.Flag = 0;
            edit.tmpGobos(edit.tmpGobos.Grow()) = gobo;
            outcome.changed = true;
        } else if (kind == 2 && LampDatabase.InRange(key)) {
            const LampType& lamp = LampDatabase(key);
            if (vb::Trim(lamp.Code).empty()) {
                refused.push_back(lamp.Manuf);
                continue;
            }
            // Lamps have no alias; code and maker together identify one, so the same code from two
            // makers gives two lamps.
            const bool there =
                std::any_of(edit.tmpBulbs.begin(), edit.tmpBulbs.end(), [&](auto& l) {
                    return l.Flag == 0 && SameNoCase(l.Code, lamp.Code) &&
                           SameNoCase(l.Manuf, lamp.Manuf);
                });
            if (there) continue;
            edit.tmpBulbs(edit.tmpBulbs.Grow()) = lamp;
            outcome.changed = true;
        }
    }
    // The index is in range because `changed` is set only in the branches for kinds 0 to 2.
    if (outcome.changed) edit.InventoryChanged[static_cast<size_t>(kind)] = -1;
    if (!refused.empty()) {
        outcome.message = GetResourceText(4879);
        std::string list;
        for (const std::string& name : refused) list += (list.empty() ? "" : ", ") + name;
        outcome.message += NewLineText + "Not copied: " + list;
    }
    return outcome;
}

// Looks through the design's units, not the working copy, and names each live unit once however
// many of its slots hold the alias.
std::vector<std::string> UnitsUsingAlias(const std::string& alias, bool gel) {
    std::vector<std::string> units;
    // Without this an empty alias would match the empty slots and report units that use nothing.
    if (vb::Trim(alias).empty()) return units;
    for (int32_t u = 1; u <= LastOrNone(Instruments); ++u) {
        const Instrument& unit = Instruments(u);
        if (unit.Flag != 0) continue;
        bool uses = false;
        if (gel) {
            for (int s = 1; s <= kInstrumentGels && !uses; ++s)
                uses = SameNoCase(unit.GelNumber(s), alias);
        } else {
            for (int s = 1; s <= kInstrumentGobos && !uses; ++s)
                uses = SameNoCase(unit.Gobo(s), alias);
        }
        if (uses) units.push_back(Unit(unit));
    }
    return units;
}

// Marks records as deleted by setting Flag and leaves them in place, so the keys of the remaining
// rows stay valid. CommitExpendables removes them.
ExpendOutcome DeleteItems(ExpendablesEdit& edit, int16_t kind, const std::vector<int32_t>& keys) {
    ExpendOutcome outcome;
    // Gels and gobos are checked in a pass of their own before anything is marked, which makes the
    // deletion all or nothing: one used gel among five keeps all five. Lamps and stock items have
    // no such check.
    if (kind == 0 || kind == 1) {
        std::string list;
        for (int32_t key : keys) {
            const std::string* alias = nullptr;
            if (kind == 0 && Record(edit.tmpGels, key)) alias = &edit.tmpGels(key).Alias;
            if (kind == 1 && Record(edit.tmpGobos, key)) alias = &edit.tmpGobos(key).Alias;
            if (!alias) continue;
            const std::vector<std::string> units = UnitsUsingAlias(*alias, kind == 0);
            if (units.empty()) continue;
            list += NewLineText + *alias + ": ";
            for (size_t i = 0; i < units.size(); ++i) list += (i ? ", " : "") + units[i];
        }
        if (!list.empty()) {
            outcome.message = std::string(kind == 0 ? "These gels" : "These gobos") +
                              " are used by units of the design and were not deleted:" + list;
            return outcome;
        }
    }
    for (int32_t key : keys) {
        int16_t* flag = nullptr;
        if (kind == 0 && Record(edit.tmpGels, key)) flag = &edit.tmpGels(key).Flag;
        if (kind == 1 && Record(edit.tmpGobos, key)) flag = &edit.tmpGobos(key).Flag;
        if (kind == 2 && Record(edit.tmpBulbs, key)) flag = &edit.tmpBulbs(key).Flag;
        if (kind == 3 && Record(edit.tmpMiscItems, key)) flag = &edit.tmpMiscItems(key).Flag;
        // A record already deleted is passed over, so deleting it again does not report a change.
        if (!flag || *flag != 0) continue;
        *flag = -1;
        outcome.changed = true;
    }
    if (outcome.changed) edit.InventoryChanged[static_cast<size_t>(kind)] = -1;
    return outcome;
}

// Adds a default record at the end and returns its key, or 0 for an unknown kind. The inventory
// counts as changed at once, so CheckRequiredFields will ask for the new record's required fields.
int32_t NewItem(ExpendablesEdit& edit, int16_t kind) {
    int32_t key = 0;
    switch (kind) {
        case 0:
            key = edit.tmpGels.Grow();
            // Brings the list to `key` entries, so index `key` itself lies past the end and
            // earlier gaps, such as records copied from the database, get empty aliases. Both
            // cases read as having no opening alias, which marks the record as new.
            edit.openingGelAliases.resize(static_cast<size_t>(key), std::string());
            break;
        case 1:
            key = edit.tmpGobos.Grow();
            edit.openingGoboAliases.resize(static_cast<size_t>(key), std::string());
            break;
        case 2:
            key = edit.tmpBulbs.Grow();
            break;
        case 3:
            key = edit.tmpMiscItems.Grow();
            break;
        default:
            return 0;
    }
    edit.InventoryChanged[static_cast<size_t>(kind)] = -1;
    return key;
}

// Column 0 can be edited only for lamps, where it is the maker; elsewhere it holds no field. The
// database grids fall to the default and are read-only.
bool CellEditable(int16_t kind, int32_t column) {
    switch (kind) {
        case kGridGels:
            return column >= 1 && column <= 6;
        case kGridGobos:
            return column >= 1 && column <= 7;
        case kGridLamps:
            return column >= 0 && column <= 12;
        case kGridStock:
            return column >= 1 && column <= 5;
        default:
            return false;
    }
}

// Stores the trimmed text in the field behind a cell and returns the text the cell should show.
// That is the text as typed, except for the stock price. The column numbers follow the inventory
// layouts of GelRow, GoboRow, LampRow and the stock grid.
std::string WriteCellEdit(ExpendablesEdit& edit, int16_t kind, int32_t key, int32_t column,
                          const std::string& text) {
    const std::string value = vb::Trim(text);
    std::string shown = text;
    // Guards the index into InventoryChanged on the next line; a database kind leaves the edit
    // untouched.
    if (kind < 0 || kind > 3) return shown;
    // Set before the value is looked at, so even a refused text marks the inventory as changed.
    // CommitExpendables compares the contents before it writes.
    edit.InventoryChanged[static_cast<size_t>(kind)] = -1;
    // A new text of the cell replaces its refusal, if any.
    std::erase_if(edit.refused, [&](const ExpendablesEdit::RefusedCell& r) {
        return r.kind == kind && r.key == key && r.column == column;
    });
    // Stores a converted value, or keeps the old one and records the refusal. With the earlier
    // refusal already erased, a cell has at most one entry, the latest.
    const auto SetIf = [&](auto& field, const auto& converted) {
        if (converted) {
            field = *converted;
            return;
        }
        if (value.empty()) return;  // an emptied cell keeps the value, as it always did
        using Converted = std::decay_t<decltype(*converted)>;
        // The type of the conversion picks the wording: int16_t gives the whole number range,
        // float gives "a number".
        edit.refused.push_back(
            {kind, key, column, value,
             std::is_integral_v<Converted> ? "a whole number from -32768 to 32767" : "a number"});
    };
    if (kind == kGridGels) {
        if (GelColor* gel = Record(edit.tmpGels, key)) {
            switch (column) {
                case 1:
                    gel->Alias = value;
                    break;
                case 2:
                    gel->Manuf = value;
                    break;
                case 3:
                    // The strict conversion needs the whole text to be a number, so "26a" is
                    // refused and the old colour number stays.
                    SetIf(gel->ColorNumber, StrictInt(value));
                    break;
                case 4:
                    gel->ColorName = value;
                    break;
                case 5:
                    SetIf(gel->Transmission, StrictInt(value));
                    break;
                case 6:
                    SetIf(gel->MiredShift, StrictInt(value));
                    break;
                default:
                    break;
            }
        }
    } else if (kind == kGridGobos) {
        if (GoboPattern* gobo = Record(edit.tmpGobos, key)) {
            switch (column) {
                case 1:
                    gobo->Alias = value;
                    break;
                case 2:
                    gobo->Manuf = value;
                    break;
                case 3:
                    gobo->Number = value;
                    break;
                case 4:
                    gobo->Name = value;
                    break;
                case 5:
                    gobo->Size = value;
                    break;
                case 6:
                    gobo->Material = value;
                    break;
                case 7:
                    gobo->Category = value;
                    break;
                default:
                    break;
            }
        }
    } else if (kind == kGridLamps) {
        if (LampType* lamp = Record(edit.tmpBulbs, key)) {
            switch (column) {
                case 0:
                    lamp->Manuf = value;
                    break;
                case 1:
                    lamp->Code = value;
                    break;
                case 2:
                    SetIf(lamp->Wattage, StrictInt(value));
                    break;
                case 3:
                    SetIf(lamp->Voltage, StrictInt(value));
                    break;
                case 4:
                    lamp->Base = value;
                    break;
                case 5:
                    SetIf(lamp->ColorTemperature, StrictInt(value));
                    break;
                case 6:
                    SetIf(lamp->Hours, StrictInt(value));
                    break;
                case 7:
                    SetIf(lamp->FA(0), StrictFloat(value));
                    break;
                case 8:
                    SetIf(lamp->FA(1), StrictFloat(value));
                    break;
                case 9:
                    SetIf(lamp->BA(0), StrictFloat(value));
                    break;
                case 10:
                    SetIf(lamp->BA(1), StrictFloat(value));
                    break;
                case 11:
                    // Quantity and price take the leading number, so "12 pcs" stores 12. An
                    // emptied cell converts to 0 and stores it, unlike the strict fields above,
                    // which keep their value.
                    SetIf(lamp->Qty, LeadingInt(value));
                    break;
                case 12:
                    SetIf(lamp->Price1, LeadingFloat(value));
                    break;
                default:
                    break;
            }
        }
    } else {
        // Formats the shown price before looking for the record, so a row without one is formatted
        // too: "12.5" shows "12.50" and a text without a number shows blank. A price too large for
        // the field also shows blank, while its refusal keeps the typed text.
        if (column == 2) {
            const std::optional<float> price = LeadingFloat(value);
            shown = price ? Price(*price) : std::string();
        }
        if (MiscLibItem* item = Record(edit.tmpMiscItems, key)) {
            switch (column) {
                case 1:
                    SetIf(item->Qty, LeadingInt(value));
                    break;
                case 2:
                    SetIf(item->Price, LeadingFloat(value));
                    break;
                case 3:
                    item->Unit = value;
                    break;
                case 4:
                    item->Category = value;
                    break;
                case 5:
                    item->Name = value;
                    break;
                default:
                    break;
            }
        }
    }
    return shown;
}

// Splits a packed colour with red in the lowest byte, the reverse of GelColourOf: 0x0080FF gives
// red 255, green 128, blue 0. Bits above the third byte are ignored, and a key without a record
// changes nothing, the changed mark included.
void SetGelColour(ExpendablesEdit& edit, int32_t key, uint32_t colour) {
    if (GelColor* gel = Record(edit.tmpGels, key)) {
        gel->Red = static_cast<int16_t>(colour & 0xFF);
        gel->Green = static_cast<int16_t>((colour >> 8) & 0xFF);
        gel->Blue = static_cast<int16_t>((colour >> 16) & 0xFF);
        edit.InventoryChanged[0] = -1;
    }
}

void SetGoboPicture(ExpendablesEdit& edit, int32_t key, const std::string& picture) {
    if (GoboPattern* gobo = Record(edit.tmpGobos, key)) {
        gobo->PicFile = picture;
        edit.InventoryChanged[1] = -1;
    }
}

// Returns the message for the first live record that lacks a required field, or an empty text when
// there is none. Gels are looked at first, then gobos, then lamps. Stock items are not checked
// because CommitExpendables fills their blanks with defaults.
std::string CheckRequiredFields(const ExpendablesEdit& edit) {
    const std::string required = GetResourceText(4879);
    // A table not changed in this session is not checked, so incomplete records loaded with the
    // design do not block an edit elsewhere.
    if (edit.InventoryChanged[0] != 0)
        for (int32_t i = 1; i <= LastOrNone(edit.tmpGels); ++i) {
            const GelColor& gel = edit.tmpGels(i);
            if (gel.Flag == 0 && (vb::Trim(gel.Alias).empty() || vb::Trim(gel.ColorName).empty()))
                return required + " (gel " +
                       (gel.Alias.empty() ? Whole(gel.ColorNumber) : gel.Alias) + ").";
        }
    if (edit.InventoryChanged[1] != 0)
        for (int32_t i = 1; i <= LastOrNone(edit.tmpGobos); ++i) {
            const GoboPattern& gobo = edit.tmpGobos(i);
            if (gobo.Flag == 0 && (vb::Trim(gobo.Alias).empty() || vb::Trim(gobo.Name).empty() ||
                                   vb::Trim(gobo.Number).empty()))
                return required + " (gobo " + (gobo.Alias.empty() ? gobo.Name : gobo.Alias) + ").";
        }
    if (edit.InventoryChanged[2] != 0)
        for (int32_t i = 1; i <= LastOrNone(edit.tmpBulbs); ++i) {
            const LampType& lamp = edit.tmpBulbs(i);
            if (lamp.Flag == 0 && vb::Trim(lamp.Code).empty())
                return "Lamp Code is a required field (lamp " + Whole(i) + ").";
        }
    return {};
}

std::string SharedAliasMessage(const ExpendablesEdit& edit) {
    // A record whose alias changed (or a new one) under the alias of another record: the units
    // name their gel or gobo by its alias, so those of the renamed one would take the other.
    const auto shared = [](const auto& table, const std::vector<std::string>& opening,
                           const std::string& kind, auto name) -> std::string {
        for (int32_t i = 1; i <= LastOrNone(table); ++i) {
            const std::string alias = vb::Trim(table(i).Alias);
            // Record i is judged only if its alias differs from the opening one. Two records that
            // already shared an alias when loaded pass as long as neither is changed.
            const auto at = static_cast<size_t>(i);
            if (table(i).Flag != 0 || alias.empty() ||
                (at < opening.size() && opening[at] == table(i).Alias))
                continue;
            // The whole table is searched, not just later records, because the other holder of the
            // alias may stand before or after the changed one. Aliases are compared trimmed and
            // without regard to case, as units are matched without regard to case.
            for (int32_t j = 1; j <= LastOrNone(table); ++j)
                if (j != i && table(j).Flag == 0 && SameNoCase(vb::Trim(table(j).Alias), alias))
                    return "The " + kind + " " + vb::Trim(name(table(i))) +
                           " cannot take the alias \"" + alias + "\": it is the alias of the " +
                           kind + " " + vb::Trim(name(table(j))) + ", and the units name their " +
                           kind +
                           " by its alias. Give it an alias of its own, or choose Cancel to "
                           "leave the inventory as it was.";
        }
        return {};
    };
    // The gobos are examined only when the gels gave no message, so the user sees one conflict at
    // a time.
    if (edit.InventoryChanged[0] != 0)
        if (std::string message = shared(edit.tmpGels, edit.openingGelAliases, "gel",
                                         [](const GelColor& g) { return g.ColorName; });
            !message.empty())
            return message;
    if (edit.InventoryChanged[1] != 0)
        return shared(edit.tmpGobos, edit.openingGoboAliases, "gobo",
                      [](const GoboPattern& g) { return g.Name; });
    return {};
}

// Writes the working copy to the design and returns whether any table was replaced. It does not
// look at refused cells, required fields or shared aliases, so RefusedCellsMessage,
// CheckRequiredFields and SharedAliasMessage must be consulted beforehand.
bool CommitExpendables(const ExpendablesEdit& edit) {
    bool wrote = false;
    const auto follow = [](const auto& table, const std::vector<std::string>& opening, bool gel) {
        for (int32_t i = 1; i <= LastOrNone(table); ++i) {
            // Skips deleted records and those past the end of the opening aliases, which were
            // added in this session and which no unit could name before.
            if (table(i).Flag != 0 || static_cast<size_t>(i) >= opening.size()) continue;
            const std::string& before = opening[static_cast<size_t>(i)];
            // An empty opening alias marks a record made by NewItem, so there is no old name to
            // replace.
            if (!before.empty() && table(i).Alias != before)
                RenameInUnits(before, table(i).Alias, gel);
        }
    };
    if (edit.InventoryChanged[0] != 0) {
        VbArray<GelColor> gels = LiveRecords(edit.tmpGels);
        // Contents are compared, so retyping a value that was already there neither replaces the
        // table nor marks the design as modified.
        if (!Gels.IsCreated() || gels.Items() != Gels.Items()) {
            // Works on the working copy, whose indexes still match the opening aliases; `gels` has
            // been renumbered and would pair records with the wrong ones.
            follow(edit.tmpGels, edit.openingGelAliases, true);
            Gels = std::move(gels);
            wrote = true;
        }
    }
    if (edit.InventoryChanged[1] != 0) {
        VbArray<GoboPattern> gobos = LiveRecords(edit.tmpGobos);
        if (!Gobos.IsCreated() || gobos.Items() != Gobos.Items()) {
            follow(edit.tmpGobos, edit.openingGoboAliases, false);
            Gobos = std::move(gobos);
            // PatternSort takes no argument and so cannot see the local table; the new patterns
            // must be in Gobos before it runs.
            PatternSort();
            wrote = true;
        }
    }
    if (edit.InventoryChanged[2] != 0) {
        VbArray<LampType> lamps = LiveRecords(edit.tmpBulbs);
        if (!Lamps.IsCreated() || lamps.Items() != Lamps.Items()) {
            Lamps = std::move(lamps);
            wrote = true;
        }
    }
    if (edit.InventoryChanged[3] != 0) {
        VbArray<MiscLibItem> items = LiveRecords(edit.tmpMiscItems);
        // The defaults go in before the comparison below, so that what is compared is what would
        // be stored.
        for (int32_t i = 1; i <= items.UBound(); ++i) {
            MiscLibItem& item = items(i);
            item.Unit = vb::Trim(item.Unit).empty() ? "each" : vb::Trim(item.Unit);
            item.Category = vb::Trim(item.Category).empty() ? "Other" : vb::Trim(item.Category);
            // The number is the position after deleted items were dropped, which is also the row
            // number the item shows when the table is loaded again.
            if (vb::Trim(item.Name).empty()) item.Name = "Generic" + Whole(i);
        }
        if (!MiscLibTypes.IsCreated() || items.Items() != MiscLibTypes.Items()) {
            MiscLibTypes = std::move(items);
            wrote = true;
        }
    }
    if (wrote) DesignModified = -1;
    return wrote;
}

// Builds a stock table straight from rows of cell texts in the column order of the stock grid,
// with column 0, the row number, ignored. Row r becomes item r + 1, and no rows give a table with
// only index 0.
VbArray<MiscLibItem> StockItemsFromCells(const std::vector<std::vector<std::string>>& rows) {
    VbArray<MiscLibItem> items;
    items.ReDim(static_cast<int32_t>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row shorter than the grid reads as blank from its end on.
        const auto cell = [&](size_t c) {
            return c < rows[r].size() ? vb::Trim(rows[r][c]) : std::string();
        };
        MiscLibItem& item = items(static_cast<int32_t>(r + 1));
        // A number out of range leaves the field at its initial value without any report, since
        // there is no edit here to hold a refusal.
        SetIf(item.Qty, LeadingInt(cell(1)));
        SetIf(item.Price, LeadingFloat(cell(2)));
        item.Unit = cell(3).empty() ? "each" : cell(3);
        item.Category = cell(4).empty() ? "Other" : cell(4);
        item.Name = cell(5).empty() ? "Generic" + Whole(static_cast<int32_t>(r + 1)) : cell(5);
    }
    return items;
}

// The folder is removed before the extension, so a dot in a folder name does no harm: "a.b\star"
// becomes "star", where cutting at the dot first would leave "a". Only the last extension goes:
// "star.v2.jpg" becomes "star.v2".
void StripPathAndExtension(std::string& text) {
    const size_t slash = text.find_last_of("\\/");
    if (slash != std::string::npos) text = text.substr(slash + 1);
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos) text = text.substr(0, dot);
}

// Finds a pattern's picture in `folder` and returns its path, or an empty text when there is none.
std::string GoboPictureFile(const std::string& folder, const std::string& picFile) {
    const std::string name = vb::Trim(picFile);
    // Only a bare file name is accepted; one with a slash or backslash gives no picture, so the
    // lookup does not leave the folder through a path.
    if (name.empty() || name.find_first_of("\\/") != std::string::npos) return {};
    std::error_code error;
    const auto exists = [&](const std::string& file) {
        return std::filesystem::is_regular_file(std::filesystem::path(folder) / file, error);
    };
    const std::string lower = vb::LCase(name);
    // A name that already contains one of the picture extensions is tried just as it stands, with
    // no other extension as a fallback.
    if (lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
        lower.find(".gif") != std::string::npos)
        return exists(name) ? (std::filesystem::path(folder) / name).string() : std::string();
    // The order decides when several files exist: with "star.bmp" and "star.jpg" both present,
    // "star" gives "star.bmp".
    for (const char* extension : {".bmp", ".jpg", ".gif"})
        if (exists(name + extension))
            return (std::filesystem::path(folder) / (name + extension)).string();
    return {};
}

// The file name to ask for when a picture is downloaded, made from the picture name in lower case.
std::string GoboDownloadName(const GoboPattern& gobo) {
    std::string name = vb::LCase(gobo.PicFile);
    // A picture name of exactly 36 characters is replaced by the maker's first letter in lower
    // case and the pattern number: maker "Maker" with number "77" gives "m77.jpg". An empty maker
    // adds no letter.
    if (vb::Len(name) == 36) name = vb::LCase(gobo.Manuf.substr(0, 1)) + gobo.Number + ".jpg";
    // Adds the extension only when it is missing, so "star" becomes "star.jpg" and a name built
    // above stays as it is.
    if (name.find(".jpg") == std::string::npos) name += ".jpg";
    return name;
}
