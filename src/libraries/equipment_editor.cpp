#include "libraries/equipment_editor.h"

#include <cmath>
#include <limits>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/sort_tables.h"
#include "platform/strings/resourcestrings.h"

namespace {

// A column header: resource text `id` in the current language.
std::string EquipHeader(int32_t id) {
    return GetResourceText(id);
}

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

int32_t Last(const auto& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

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
    const double r = std::nearbyint(v);
    if (!std::isfinite(v) || r < -32768 || r > 32767) return 0;
    return vb::CInt(v);
}
float PriceValue(const std::string& text) {
    const double v = vb::Val(text);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

size_t ColumnCount(int16_t table) {
    return table == kEquipCable ? 5 : 6;
}

void Renumber(EquipGrid& grid) {
    for (size_t r = 0; r < grid.rows.size(); ++r)
        grid.rows[r].cells[0] = vb::CStr(static_cast<int32_t>(r + 1));
}

EquipRow BlankRow(const EquipGrid& grid) {
    EquipRow row;
    row.cells.assign(ColumnCount(grid.table), std::string());
    return row;
}

std::string OrDefault(const std::string& text, const std::string& fallback) {
    const std::string trimmed = vb::Trim(text);
    return trimmed.empty() ? fallback : trimmed;
}

}  // namespace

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
            row.number = t.Number;
            row.category = t.Category;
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
            grid.rows.push_back(std::move(row));
        }
    } else {
        // The category header is the field label less its colon.
        std::string category = EquipHeader(4872);
        if (!category.empty()) category.pop_back();
        grid.columns = {
            {"", 350, d},        {EquipHeader(3620), 500, lc}, {EquipHeader(3622), 800, d},
            {category, 975, lb}, {EquipHeader(676), 2950, lc}, {EquipHeader(3626), 1900, lb}};
        const VbArray<GripEquipmentType>& types = GripTable(table);
        for (int32_t i = 1; i <= Last(types); ++i) {
            const GripEquipmentType& t = types(i);
            EquipRow row;
            row.cells = {"", Qty(t.Qty), PriceText(t.Price), t.Category, t.Name, t.Graphic};
            grid.rows.push_back(std::move(row));
        }
    }
    if (grid.rows.empty()) grid.rows.push_back(BlankRow(grid));
    Renumber(grid);
    return grid;
}

std::string EquipCellText(int32_t column, const std::string& typed) {
    if (column == 2) return PriceText(vb::Val(typed));
    return typed;
}

void SetEquipCell(EquipGrid& grid, int32_t row, int32_t column, const std::string& typed) {
    if (row < 1 || static_cast<size_t>(row) > grid.rows.size() || column < 1 ||
        static_cast<size_t>(column) >= grid.columns.size())
        return;
    std::string& cell = grid.rows[static_cast<size_t>(row - 1)].cells[static_cast<size_t>(column)];
    const std::string text = EquipCellText(column, typed);
    if (cell != text) grid.changed = true;
    cell = text;
}

int32_t EquipNew(EquipGrid& grid, int32_t current) {
    const size_t at = std::min<size_t>(static_cast<size_t>(std::max(current, 0)), grid.rows.size());
    grid.rows.insert(grid.rows.begin() + static_cast<std::ptrdiff_t>(at), BlankRow(grid));
    Renumber(grid);
    grid.changed = true;
    return static_cast<int32_t>(at + 1);
}

int32_t EquipDelete(EquipGrid& grid, int32_t current) {
    if (current < 1 || static_cast<size_t>(current) > grid.rows.size()) return current;
    if (grid.rows.size() == 1) {
        grid.rows[0] = BlankRow(grid);
    } else {
        grid.rows.erase(grid.rows.begin() + (current - 1));
    }
    Renumber(grid);
    grid.changed = true;
    return std::min<int32_t>(current, static_cast<int32_t>(grid.rows.size()));
}

void EquipDeleteAll(EquipGrid& grid) {
    grid.rows.assign(1, BlankRow(grid));
    Renumber(grid);
    grid.changed = true;
    grid.clearedAll = true;
}

void CommitEquipmentGrid(const EquipGrid& grid) {
    const int32_t n = static_cast<int32_t>(grid.rows.size());
    const auto cell = [&](int32_t r, size_t c) -> const std::string& {
        return grid.rows[static_cast<size_t>(r - 1)].cells[c];
    };
    const std::string generic = "Generic";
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
            t.Length = std::max<int16_t>(0, Whole16(cell(r, 4)));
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
    int32_t& current = CurrentTypeOf(grid.table);
    if (grid.clearedAll || current > n) current = 0;
}

bool CommitEquipmentGrids(const std::vector<EquipGrid>& grids) {
    bool any = false;
    for (const EquipGrid& grid : grids)
        if (grid.changed) {
            CommitEquipmentGrid(grid);
            any = true;
        }
    if (any) DesignModified = -1;
    return any;
}
