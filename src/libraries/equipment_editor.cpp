/*
 * Edits the equipment type tables as text grids: a table is loaded into an EquipGrid, its cells
 * and rows are changed there, and the commit writes the whole grid back. Each row remembers the
 * name it was loaded with, because placed items refer to their type by name and must follow a
 * rename. RefusedEquipmentCells has to be asked before CommitEquipmentGrids, since the commit
 * stores a number that does not fit as 0 without a word. Until the commit, the type tables and the
 * placed items are untouched.
 */
#include "libraries/equipment_editor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_cables.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "platform/strings/resourcestrings.h"

namespace {

// A column header: resource text `id` in the current language.
std::string EquipHeader(int32_t id) {
    return GetResourceText(id);
}

// Each table number without a case of its own ends at GripTypes, so distribution and cable tables
// must be branched off before this is called.
VbArray<GripEquipmentType>& GripTable(int16_t table) {
    switch (table) {
        case kEquipStands:
            return StandTypes;
        case kEquipMounting:
            return MountTypes;
        case kEquipDollies:
            return DollyTypes;
        default:
            return GripTypes;
    }
}

int32_t& CurrentTypeOf(int16_t table) {
    switch (table) {
        case kEquipDistro:
            return CurrentDistroType;
        case kEquipCable:
            return CurrentCableType;
        case kEquipStands:
            return CurrentStandType;
        case kEquipMounting:
            return CurrentMountType;
        case kEquipDollies:
            return CurrentDollyType;
        default:
            return CurrentGripType;
    }
}

// A table not yet created counts as empty, so loops from 1 to this value do not run.
int32_t Last(const auto& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

// Zero is shown as an empty cell, which Whole16 reads back as 0.
std::string Qty(int16_t qty) {
    return qty == 0 ? std::string() : vb::CStr(static_cast<int32_t>(qty));
}
std::string PriceText(double price) {
    return price > 0 ? vb::Format(price, "####0.00") : std::string();
}

// The 16-bit whole number of a cell's leading number, 0 when it has none or it
// does not fit.
int16_t Whole16(const std::string& text) {
    const double v = vb::Val(text);
    // The range is tested on the rounded value, as that is what gets stored: 32767.4 rounds to
    // 32767 and fits, while 32767.5 rounds to 32768 and gives 0.
    const double r = std::nearbyint(v);
    if (!std::isfinite(v) || r < -32768 || r > 32767) return 0;
    return vb::CInt(v);
}
float PriceValue(const std::string& text) {
    const double v = vb::Val(text);
    // The limit is checked while the value is still a double, because converting one beyond the
    // float range is undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

// Must agree with the columns LoadEquipmentGrid sets up and the cells it fills, since other
// functions index cells by column without a further check. Column 0 is the row number.
size_t ColumnCount(int16_t table) {
    return table == kEquipCable ? 5 : 6;
}

void Renumber(EquipGrid& grid) {
    for (size_t r = 0; r < grid.rows.size(); ++r)
        grid.rows[r].cells[0] = vb::CStr(static_cast<int32_t>(r + 1));
}

// The loaded name stays empty, which marks a row that no placed item can belong to. Committed as
// it is, the row becomes a type named Generic with its row number.
EquipRow BlankRow(const EquipGrid& grid) {
    EquipRow row;
    row.cells.assign(ColumnCount(grid.table), std::string());
    return row;
}

std::string OrDefault(const std::string& text, const std::string& fallback) {
    const std::string trimmed = vb::Trim(text);
    return trimmed.empty() ? fallback : trimmed;
}

// The column of a grid that holds the types' names.
size_t NameColumn(int16_t table) {
    // Only the grip-like tables have a category, in column 3, which moves their name to 4.
    // CommitEquipmentGrid uses the 4 as its test for such a table.
    return table == kEquipDistro || table == kEquipCable ? 3 : 4;
}

// The name OK stores for row 1..n of the grid.
std::string StoredName(const EquipGrid& grid, int32_t row) {
    // A blank name in row 3 becomes Generic3, so the fallback depends on where the row stands.
    // CommitEquipmentGrid builds the same text for the tables themselves; the two must stay alike,
    // or placed items would be given a name that no type has.
    return OrDefault(grid.rows[static_cast<size_t>(row - 1)].cells[NameColumn(grid.table)],
                     "Generic" + vb::CStr(row));
}

// The length OK stores for row 1..n of the cable grid.
int16_t StoredLength(const EquipGrid& grid, int32_t row) {
    // A negative length is stored as 0, and so are blank or non-numeric cells. The duplicate check
    // compares this value, so -5 and an empty cell count as the same length.
    return std::max<int16_t>(0, Whole16(grid.rows[static_cast<size_t>(row - 1)].cells[4]));
}

// The kind a placed grip item of the table carries in its Type.
int16_t GripKindOf(int16_t table) {
    switch (table) {
        case kEquipStands:
            return kRigStand;
        case kEquipMounting:
            return kRigMounting;
        case kEquipDollies:
            return kRigDolly;
        default:
            return kRigGrip;
    }
}

// A type's new name and category, for the placed items that named its old one.
struct TypeRename {
    std::string to;
    std::string category;
};

// Gives every placed item of the table's kind whose type name is a key of `renames` its new
// name (and, for grip items, category), each item looked up once by the name it had.
void RenamePlacedItems(int16_t table, const std::map<std::string, TypeRename>& renames) {
    if (renames.empty()) return;
    // Changes the name in place and returns the matching entry, or null when the name is not being
    // changed. One lookup for each item lets two types swap names: with A to B and B to A, an item
    // named A becomes B and is not turned back. Renaming entry by entry would merge both groups.
    const auto renamed = [&](std::string& name) -> const TypeRename* {
        const auto found = renames.find(name);
        if (found == renames.end()) return nullptr;
        name = found->second.to;
        return &found->second;
    };
    if (table == kEquipDistro) {
        for (int32_t i = 1; i <= Last(Distros); ++i) renamed(Distros(i).Type);
    } else if (table == kEquipCable) {
        for (int32_t i = 1; i <= Last(Cables); ++i) renamed(Cables(i).Type);
    } else {
        const int16_t kind = GripKindOf(table);
        // Flag is not looked at, so items marked deleted are renamed too, unlike in
        // PlacedItemsOfType, which counts only those with Flag 0.
        for (int32_t i = 1; i <= Last(GripItems); ++i) {
            GripItem& item = GripItems(i);
            // All grip-like items share one list, and a stand may have the same name as a grip.
            // Without the kind test, renaming one would change the other.
            if (item.Type != kind) continue;
            if (const TypeRename* to = renamed(item.Name)) item.Category = to->category;
        }
    }
}

std::string PlacedItemsText(int32_t count) {
    return count == 1 ? std::string("1 placed item uses") : vb::CStr(count) + " placed items use";
}

}  // namespace

int32_t PlacedItemsOfType(int16_t table, const std::string& name) {
    int32_t count = 0;
    if (table == kEquipDistro) {
        for (int32_t i = 1; i <= Last(Distros); ++i)
            if (Distros(i).Flag == 0 && Distros(i).Type == name) ++count;
    } else if (table == kEquipCable) {
        for (int32_t i = 1; i <= Last(Cables); ++i)
            if (Cables(i).Flag == 0 && Cables(i).Type == name) ++count;
    } else {
        const int16_t kind = GripKindOf(table);
        for (int32_t i = 1; i <= Last(GripItems); ++i) {
            const GripItem& item = GripItems(i);
            if (item.Flag == 0 && item.Type == kind && item.Name == name) ++count;
        }
    }
    return count;
}

int32_t PlacedItemsOfRow(const EquipGrid& grid, int32_t row) {
    if (row < 1 || static_cast<size_t>(row) > grid.rows.size()) return 0;
    // The loaded name is used and not the text in the cell, because placed items keep the old name
    // until the commit. A row added in the editor has none and gives 0.
    const std::string& name = grid.rows[static_cast<size_t>(row - 1)].loadedName;
    return name.empty() ? 0 : PlacedItemsOfType(grid.table, name);
}

int32_t PlacedItemsOfGrid(const EquipGrid& grid) {
    // Rows may share a name, as a cable with several stock lengths does. Each name is counted
    // once: two rows of one cable with 3 placed items give 3, not 6.
    std::vector<std::string> counted;
    int32_t count = 0;
    for (const EquipRow& row : grid.rows) {
        if (row.loadedName.empty() ||
            std::find(counted.begin(), counted.end(), row.loadedName) != counted.end())
            continue;
        counted.push_back(row.loadedName);
        count += PlacedItemsOfType(grid.table, row.loadedName);
    }
    return count;
}

std::string DeleteUsedRowQuestion(const EquipGrid& grid, int32_t row) {
    const int32_t count = PlacedItemsOfRow(grid, row);
    // An empty text means that no placed item is affected and there is nothing to ask.
    if (count == 0) return {};
    return PlacedItemsText(count) + " \"" + grid.rows[static_cast<size_t>(row - 1)].loadedName +
           "\". Deleting the type leaves " + (count == 1 ? "it" : "them") +
           " without a type in the inventory." + NewLineText + GetResourceText(3602);
}

std::string DeleteAllUsedQuestion(const EquipGrid& grid) {
    const int32_t count = PlacedItemsOfGrid(grid);
    if (count == 0) return {};
    return PlacedItemsText(count) +
           " types of this list. Deleting them all leaves those items without a type in the "
           "inventory." +
           NewLineText + "Are you sure you want to delete every item of this list?";
}

int32_t GraphicColumn(int16_t table) {
    if (table == kEquipDistro) return 4;
    return table == kEquipCable ? -1 : 5;
}

int32_t ImageColumn(int16_t table) {
    return table == kEquipDistro ? 5 : -1;
}

EquipGrid LoadEquipmentGrid(int16_t table) {
    EquipGrid grid;
    grid.table = table;
    const LibraryAlign lc = LibraryAlign::LeftCentre, lb = LibraryAlign::LeftBottom,
                       d = LibraryAlign::Default;
    if (table == kEquipDistro) {
        grid.columns = {{"", 350, d},
                        {EquipHeader(3620), 500, lc},
                        {EquipHeader(3622), 800, d},
                        {EquipHeader(676), 3000, lc},
                        {EquipHeader(3626), 1800, lc},
                        {EquipHeader(2039), 800, d}};
        for (int32_t i = 1; i <= Last(DistroTypes); ++i) {
            const DistroType& t = DistroTypes(i);
            EquipRow row;
            row.cells = {"", Qty(t.Qty), PriceText(t.Price), t.Type, t.Graphic, ""};
            // Number and category have no column in this grid. The row carries them so that the
            // commit, which rewrites each type from its row, can put them back; load and volts of
            // a cable travel the same way.
            row.number = t.Number;
            row.category = t.Category;
            row.loadedName = t.Type;
            grid.rows.push_back(std::move(row));
        }
    } else if (table == kEquipCable) {
        grid.columns = {{"", 350, d},
                        {EquipHeader(3620), 500, lc},
                        {EquipHeader(3622), 800, d},
                        {EquipHeader(676), 3000, lc},
                        {EquipHeader(2983), 1200, lb}};
        for (int32_t i = 1; i <= Last(CableLibTypes); ++i) {
            const CableType& t = CableLibTypes(i);
            EquipRow row;
            row.cells = {"", Qty(t.Qty), PriceText(t.Price), t.Name,
                         vb::CStr(static_cast<int32_t>(t.Length))};
            row.load = t.Load;
            row.volts = t.Volts;
            row.loadedName = t.Name;
            grid.rows.push_back(std::move(row));
        }
    } else {
        // The category header is the field label less its colon.
        std::string category = EquipHeader(4872);
        // The test is needed because pop_back on an empty string is undefined.
        if (!category.empty()) category.pop_back();
        grid.columns = {
            {"", 350, d},        {EquipHeader(3620), 500, lc}, {EquipHeader(3622), 800, d},
            {category, 975, lb}, {EquipHeader(676), 2950, lc}, {EquipHeader(3626), 1900, lb}};
        const VbArray<GripEquipmentType>& types = GripTable(table);
        for (int32_t i = 1; i <= Last(types); ++i) {
            const GripEquipmentType& t = types(i);
            EquipRow row;
            row.cells = {"", Qty(t.Qty), PriceText(t.Price), t.Category, t.Name, t.Graphic};
            row.loadedName = t.Name;
            // Kept beside the cell so that the commit can tell a changed category from an
            // unchanged one.
            row.loadedCategory = t.Category;
            grid.rows.push_back(std::move(row));
        }
    }
    // A grid always has at least one row; EquipDelete and EquipDeleteAll keep to this as well.
    if (grid.rows.empty()) grid.rows.push_back(BlankRow(grid));
    Renumber(grid);
    return grid;
}

std::string EquipCellText(int32_t column, const std::string& typed) {
    // A price is rewritten in the form the loaded cells have, so 12.5 becomes 12.50, and zero, a
    // negative number or plain text becomes empty. Other columns stay as typed, which leaves an
    // unfit quantity visible for RefusedEquipmentCells to quote.
    if (column == 2) return PriceText(vb::Val(typed));
    return typed;
}

void SetEquipCell(EquipGrid& grid, int32_t row, int32_t column, const std::string& typed) {
    // Column 0 is shut out because Renumber owns it. Rows count from 1 here but from 0 in the
    // vector, hence the subtraction below.
    if (row < 1 || static_cast<size_t>(row) > grid.rows.size() || column < 1 ||
        static_cast<size_t>(column) >= grid.columns.size())
        return;
    std::string& cell = grid.rows[static_cast<size_t>(row - 1)].cells[static_cast<size_t>(column)];
    const std::string text = EquipCellText(column, typed);
    // The comparison is made after formatting, so typing 12.5 over 12.50 does not mark the grid as
    // changed, and an unchanged grid is not committed.
    if (cell != text) grid.changed = true;
    cell = text;
}

int32_t EquipNew(EquipGrid& grid, int32_t current) {
    // The new row goes below the current one: with current 2 of 5 rows it becomes row 3. A current
    // of 0 or less puts it first, and one past the end puts it last.
    const size_t at = std::min<size_t>(static_cast<size_t>(std::max(current, 0)), grid.rows.size());
    grid.rows.insert(grid.rows.begin() + static_cast<std::ptrdiff_t>(at), BlankRow(grid));
    Renumber(grid);
    grid.changed = true;
    return static_cast<int32_t>(at + 1);
}

int32_t EquipDelete(EquipGrid& grid, int32_t current) {
    if (current < 1 || static_cast<size_t>(current) > grid.rows.size()) return current;
    if (grid.rows.size() == 1) {
        // The only row is emptied instead of removed, which also drops its loaded name.
        grid.rows[0] = BlankRow(grid);
    } else {
        grid.rows.erase(grid.rows.begin() + (current - 1));
    }
    Renumber(grid);
    grid.changed = true;
    // The selection keeps its number and so lands on the row that moved up; after deleting row 5
    // of 5 it is 4.
    return std::min<int32_t>(current, static_cast<int32_t>(grid.rows.size()));
}

void EquipDeleteAll(EquipGrid& grid) {
    grid.rows.assign(1, BlankRow(grid));
    Renumber(grid);
    grid.changed = true;
    // Tells the commit to reset the current type even when rows have been added since, as its
    // number would then point at an unrelated type.
    grid.clearedAll = true;
}

void CommitEquipmentGrid(const EquipGrid& grid) {
    const int32_t n = static_cast<int32_t>(grid.rows.size());
    const auto cell = [&](int32_t r, size_t c) -> const std::string& {
        return grid.rows[static_cast<size_t>(r - 1)].cells[c];
    };
    const std::string generic = "Generic";
    // Each loaded row's name and category as stored, for the placed items that follow them.
    struct Follow {
        std::string from, to, fromCategory, toCategory;
    };
    std::vector<Follow> follows;
    const size_t nameColumn = NameColumn(grid.table);
    for (int32_t r = 1; r <= n; ++r) {
        const EquipRow& row = grid.rows[static_cast<size_t>(r - 1)];
        // Added rows have no items to bring along. Deleted rows are no longer in the grid, so
        // their items keep the old name.
        if (row.loadedName.empty()) continue;
        const std::string category = nameColumn == 4 ? vb::Trim(cell(r, 3)) : std::string();
        follows.push_back({row.loadedName, StoredName(grid, r), row.loadedCategory, category});
    }
    if (grid.table == kEquipDistro) {
        DistroTypes.ReDim(n);
        for (int32_t r = 1; r <= n; ++r) {
            DistroType& t = DistroTypes(r);
            t.Qty = Whole16(cell(r, 1));
            t.Price = std::max(0.0f, PriceValue(cell(r, 2)));
            t.Type = OrDefault(cell(r, 3), generic + vb::CStr(r));
            t.Graphic = OrDefault(cell(r, 4), "Default");
            t.Number = grid.rows[static_cast<size_t>(r - 1)].number;
            t.Category = grid.rows[static_cast<size_t>(r - 1)].category;
        }
    } else if (grid.table == kEquipCable) {
        CableLibTypes.ReDim(n);
        for (int32_t r = 1; r <= n; ++r) {
            CableType& t = CableLibTypes(r);
            t.Qty = Whole16(cell(r, 1));
            t.Price = std::max(0.0f, PriceValue(cell(r, 2)));
            t.Name = OrDefault(cell(r, 3), generic + vb::CStr(r));
            t.Length = StoredLength(grid, r);
            t.Load = grid.rows[static_cast<size_t>(r - 1)].load;
            t.Volts = grid.rows[static_cast<size_t>(r - 1)].volts;
        }
    } else {
        VbArray<GripEquipmentType>& types = GripTable(grid.table);
        types.ReDim(n);
        for (int32_t r = 1; r <= n; ++r) {
            GripEquipmentType& t = types(r);
            t.Qty = Whole16(cell(r, 1));
            t.Price = std::max(0.0f, PriceValue(cell(r, 2)));
            t.Category = vb::Trim(cell(r, 3));
            t.Name = OrDefault(cell(r, 4), generic + vb::CStr(r));
            t.Graphic = OrDefault(cell(r, 5), "Default");
        }
        // Sorting can move the types, so afterwards row r of the grid need not be type r of the
        // table. Distribution and cable types stay in grid order.
        switch (grid.table) {
            case kEquipStands:
                StandLibrarySort();
                break;
            case kEquipMounting:
                MountingLibrarySort();
                break;
            case kEquipDollies:
                DollyLibrarySort();
                break;
            default:
                GripLibrarySort();
                break;
        }
    }
    // Items follow the row they were loaded from; while another row loaded under the same name
    // keeps that name, the name still names its type and the items stay with it.
    const auto nameKept = [&](const std::string& name) {
        return std::any_of(follows.begin(), follows.end(),
                           [&](const Follow& f) { return f.from == name && f.to == name; });
    };
    std::map<std::string, TypeRename> renames;
    for (const Follow& f : follows) {
        // With two rows loaded as A, one renamed to B and the other left alone, A is still a type
        // and its items stay. If both are renamed, the items move.
        const bool renamed = f.to != f.from && !nameKept(f.from);
        // Items carry a copy of the category, so a change of category alone must reach them too.
        // The entry then maps the name to itself.
        const bool recategorised =
            f.to == f.from && nameColumn == 4 && f.toCategory != f.fromCategory;
        // When several rows share a loaded name, emplace keeps the first entry: rows loaded as A
        // and renamed to B and C send the items to B.
        if (renamed || recategorised) renames.emplace(f.from, TypeRename{f.to, f.toCategory});
    }
    RenamePlacedItems(grid.table, renames);
    int32_t& current = CurrentTypeOf(grid.table);
    // A current type beyond the new end is reset to 0, since it would index past the table.
    if (grid.clearedAll || current > n) current = 0;
}

std::string RefusedEquipmentCells(const std::vector<EquipGrid>& grids,
                                  const std::vector<std::string>& tabNames) {
    std::string lines;
    for (size_t g = 0; g < grids.size(); ++g) {
        const EquipGrid& grid = grids[g];
        // Only changed grids are checked, because CommitEquipmentGrids stores no others.
        if (!grid.changed) continue;
        const std::string tab = g < tabNames.size() ? tabNames[g] : std::string();
        // Zero stands for no length column; the cell loop starts at 1 and so never matches it.
        const size_t lengthColumn = grid.table == kEquipCable ? 4 : 0;
        for (size_t r = 0; r < grid.rows.size(); ++r) {
            const std::vector<std::string>& cells = grid.rows[r].cells;
            for (size_t c = 1; c < cells.size() && c < grid.columns.size(); ++c) {
                const bool whole = c == 1 || c == lengthColumn;
                if (!whole && c != 2) continue;
                const double v = vb::Val(cells[c]);
                const double rounded = std::nearbyint(v);
                // The same limits as in Whole16 and PriceValue. If they drift apart, a value could
                // pass here and still be stored as 0.
                const bool fits =
                    std::isfinite(v) && (whole ? rounded >= -32768 && rounded <= 32767
                                               : std::fabs(v) <= std::numeric_limits<float>::max());
                if (fits) continue;
                lines += NewLineText + tab + ", row " + vb::CStr(static_cast<int32_t>(r + 1)) +
                         ", " + grid.columns[c].header + ": \"" + vb::Trim(cells[c]) +
                         "\" is not " +
                         (whole ? "a whole number from -32768 to 32767." : "a price that fits.");
            }
        }
        // A type renamed (or added) under the name of another type of the list: the placed
        // items find their type by its name, so those of both would take one type. The rows
        // of a cable name are that cable's stock lengths, so a cable is its name and length.
        const bool cable = grid.table == kEquipCable;
        const auto rows = static_cast<int32_t>(grid.rows.size());
        for (int32_t r = 1; r <= rows; ++r) {
            const std::string name = StoredName(grid, r);
            // A row that keeps its loaded name is not reported, so duplicates already in the
            // library do not block an edit elsewhere. When A is renamed to an existing B, only the
            // renamed row is named.
            if (name == grid.rows[static_cast<size_t>(r - 1)].loadedName) continue;
            for (int32_t other = 1; other <= rows; ++other) {
                if (other == r || StoredName(grid, other) != name) continue;
                if (cable && StoredLength(grid, other) != StoredLength(grid, r)) continue;
                lines += NewLineText + tab + ", row " + vb::CStr(r) + ": \"" + name + "\" " +
                         (cable ? "of length " + vb::CStr(StoredLength(grid, r)) +
                                      " is the cable in row " + vb::CStr(other) +
                                      "; each cable of a list needs a name or a length of its "
                                      "own."
                                : "is the name of the type in row " + vb::CStr(other) +
                                      "; each type of a list needs a name of its own.");
                // One message for each row is enough, however many others share its name.
                break;
            }
        }
    }
    if (lines.empty()) return {};
    return "These values cannot be stored:" + lines + NewLineText +
           "Correct them, or choose Cancel to leave the inventory as it was.";
}

// The grids are const and keep their changed mark and loaded names, so load them again before a
// further commit. Committing a swap of A and B twice would swap the placed items' names back.
bool CommitEquipmentGrids(const std::vector<EquipGrid>& grids) {
    bool any = false;
    for (const EquipGrid& grid : grids)
        if (grid.changed) {
            CommitEquipmentGrid(grid);
            any = true;
        }
    // Set once after all grids, and only when one was stored, so confirming without an edit does
    // not mark the design as modified.
    if (any) DesignModified = -1;
    return any;
}
