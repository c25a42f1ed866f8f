/*
 * Holds the fixed mapping from field codes to grid columns for each table type and builds a
 * table's headings from it. The compact entry lists are unpacked on first use into arrays indexed
 * by type and field, which the lookup functions read. setupDataGridHeader names fields, not
 * columns, and asks ColumnOfField for the place of each, so headings follow when an entry moves to
 * another column.
 */
#include "dataedit/columnlayout.h"

#include <initializer_list>

#include "base/texthelpers.h"
#include "platform/strings/resourcestrings.h"

namespace {

// {9, 6, 5} puts field 9 in column 6 with edit kind 5. A list's place in kTableEntries is its data
// type, so the order of the lists matters.
struct Entry {
    int16_t field;
    int16_t column;
    int16_t kind;
};

// field:column/kind of the tables of all and of conventional instruments (the same layout).
const std::initializer_list<Entry> kInstrumentTable = {
    {0, 0, 8},  {1, 1, 0},  {2, 2, 6},  {3, 3, 3},   {4, 4, 3},   {5, 5, 4},  {9, 6, 5},
    {10, 7, 0}, {11, 8, 1}, {12, 9, 1}, {13, 10, 0}, {17, 11, 0}, {18, 12, 0}};

// field:column/kind of every table.
const std::initializer_list<Entry> kTableEntries[kDataTypes] = {
    kInstrumentTable,
    kInstrumentTable,
    // 2 automated instruments
    {{0, 0, 8},
     {1, 1, 0},
     {2, 2, 6},
     {9, 3, 5},
     {10, 4, 0},
     {11, 5, 1},
     {14, 6, 1},
     {15, 7, 10},
     {16, 8, 10},
     {13, 9, 0},
     {17, 10, 0},
     {18, 11, 0}},
    // 3 DMX accessories
    {{0, 0, 10},
     {2, 1, 10},
     {1, 2, 10},
     {19, 3, 9},
     {10, 4, 0},
     {11, 5, 1},
     {14, 6, 1},
     {15, 7, 10},
     {16, 8, 1},
     {13, 9, 0},
     {17, 10, 0}},
    // 4 accessories
    {{0, 0, 10}, {1, 1, 10}, {2, 2, 10}, {10, 3, 0}, {19, 4, 11}, {18, 5, 10}},
    // 5 gels and gobos
    {{0, 0, 10},
     {1, 1, 10},
     {2, 2, 10},
     {10, 3, 0},
     {3, 4, 3},
     {4, 5, 3},
     {5, 6, 4},
     {6, 7, 4},
     {7, 8, 4},
     {8, 9, 4}},
    // 6 lighting positions
    {{9, 0, 10}, {2, 1, 10}, {0, 2, 8}},
    // 7 DMX universes: the dimmer and the DMX start share column 1
    {{11, 0, 1},
     {12, 1, 10},
     {14, 1, 1},
     {15, 2, 10},
     {16, 3, 10},
     {10, 4, 0},
     {13, 5, 0},
     {9, 6, 5},
     {0, 7, 8},
     {1, 8, 0},
     {2, 9, 10},
     {3, 10, 10},
     {4, 11, 10},
     {5, 12, 10},
     {17, 13, 0},
     {18, 14, 0}},
};

// A field without an entry reads {0, 0} in table, just like a real column 0 of kind 0, so shown
// records which fields exist.
struct Layout {
    ColumnLayoutTable table{};
    std::array<std::array<bool, kFieldCodes>, kDataTypes> shown{};
};

const Layout& TheLayout() {
    // Built on the first call and then shared; the language makes this initialisation happen once
    // even with several threads.
    static const Layout layout = [] {
        Layout l;
        for (int t = 0; t < kDataTypes; ++t)
            for (const Entry& e : kTableEntries[t]) {
                // Keyed by field, so a field has one column per table, though two fields may name
                // the same column.
                l.table[t][e.field] = {e.column, e.kind};
                l.shown[t][e.field] = true;
            }
        return l;
    }();
    return layout;
}

bool ValidType(int16_t dataType) {
    return dataType >= 0 && dataType < kDataTypes;
}

bool ValidField(int16_t field) {
    return field >= 0 && field < kFieldCodes;
}

std::string Caption(int32_t id) {
    std::string text = GetResourceText(id);
    StripAmpersand(text);
    return text;
}

}  // namespace

// Fields that a table lacks hold zeros here, so a column 0 counts only if TableShowsField agrees.
const ColumnLayoutTable& ColLayoutArray() {
    return TheLayout().table;
}

bool TableShowsField(int16_t dataType, int16_t field) {
    return ValidType(dataType) && ValidField(field) && TheLayout().shown[dataType][field];
}

int16_t ColumnOfField(int16_t dataType, int16_t field) {
    return TableShowsField(dataType, field) ? TheLayout().table[dataType][field][0] : -1;
}

int16_t EditKindOf(int16_t dataType, int16_t field) {
    if (!ValidType(dataType) || !ValidField(field)) return ekText;
    // For a field in range that the table does not show, this is the 0 the table was filled with.
    return TheLayout().table[dataType][field][1];
}

std::vector<GridColumn> setupDataGridHeader(int16_t dataType, int16_t buses) {
    if (!ValidType(dataType)) return {};
    std::vector<GridColumn> columns(static_cast<size_t>(ColCountArray[dataType]));
    const auto setUp = [&](int16_t field, int32_t width, std::string caption,
                           CellAlign align = CellAlign::Left, bool tagged = true) {
        const int16_t column = ColumnOfField(dataType, field);
        // ColumnOfField gives -1 for a field the table lacks. A column beyond ColCountArray is
        // dropped as well, so that count must cover the highest column in the type's list.
        if (column < 0 || column >= static_cast<int16_t>(columns.size())) return;
        columns[column] = {tagged ? field : int16_t{0}, std::move(caption), width, align};
    };
    // This table has its own widths and returns early; its columns carry field 0 in place of their
    // own code.
    if (dataType == dtLightingPositions) {
        setUp(fldGroup, 700, Caption(1125), CellAlign::Left, false);
        setUp(fldType, 1800, Caption(624), CellAlign::Left, false);
        setUp(fldLocation, 3000, Caption(706), CellAlign::Left, false);
        return columns;
    }
    const std::string filter = Caption(1126);
    const std::string gobo = Caption(2767);
    // "Note:" without its colon.
    std::string note = GetResourceText(2802);
    // pop_back on an empty string is undefined behaviour, so an empty text is left alone.
    if (!note.empty()) note.pop_back();
    if (dataType == dtDmxAccessories) setUp(fldAccessory, 2500, Caption(2768));
    setUp(fldLocation, 1400, Caption(620));
    setUp(fldInst, 550, Caption(622));
    setUp(fldType, 2500, Caption(624));
    const bool instrumentTable = dataType == dtAllInstruments || dataType == dtConventional;
    if (instrumentTable || dataType == dtDmxUniverses) {
        setUp(fldFilter1, 700, filter);
        setUp(fldFilter2, 700, filter);
        setUp(fldGobo1, 3000, gobo);
    }
    if (instrumentTable || dataType == dtAutomated || dataType == dtDmxUniverses)
        setUp(fldGroup, 890, Caption(628));
    setUp(fldChannel, 750, Caption(630));
    if (dataType != dtAccessories && dataType != dtGelsAndGobos) {
        if (buses >= 2) {
            setUp(fldBus, 650, Caption(776));
        } else if (const int16_t c = ColumnOfField(dataType, fldBus); c >= 0) {
            // With fewer than two buses the column stays, 0 wide and without a caption, so the
            // columns after it keep their numbers.
            columns[c] = {fldBus, "", 0, CellAlign::Left};
        }
    }
    if (instrumentTable) {
        setUp(fldDimmer, 690, Caption(632));
    } else if (dataType == dtAutomated || dataType == dtDmxAccessories ||
               dataType == dtDmxUniverses) {
        // In the DMX universes table this heads column 1, which the dimmer shares; fldDimmer is
        // set up for the instrument tables alone, so it does not overwrite the caption.
        setUp(fldDMXStart, 690, Caption(770));
        setUp(fldDMXThru, 690, Caption(772));
        setUp(fldDMXChans, 1050, Caption(2955));
    }
    if (dataType == dtDmxAccessories) {
        setUp(fldCircuit, 630, Caption(634));
        setUp(fldPurpose, 2500, Caption(636));
    }
    if (instrumentTable || dataType == dtAutomated || dataType == dtDmxUniverses) {
        setUp(fldCircuit, 630, Caption(634));
        setUp(fldPurpose, 2500, Caption(636));
        setUp(fldNote, 6000, note);
    }
    if (dataType == dtAccessories) {
        setUp(fldAccessory, 6000, Caption(2040));
        // With width 0 the column exists and carries its field code without taking up room.
        setUp(fldNote, 0, "Accy String");
    }
    if (dataType == dtGelsAndGobos) {
        setUp(fldFilter1, 800, filter + " 1", CellAlign::Centre);
        setUp(fldFilter2, 800, filter + " 2", CellAlign::Centre);
        setUp(fldGobo1, 2000, gobo + " Gate", CellAlign::CentreTop);
        setUp(fldGobo2, 2000, gobo + " Gate", CellAlign::CentreTop);
        setUp(fldGobo3, 2000, gobo + " Rotator", CellAlign::CentreTop);
        setUp(fldGobo4, 2000, gobo + " Rotator", CellAlign::CentreTop);
    }
    return columns;
}
