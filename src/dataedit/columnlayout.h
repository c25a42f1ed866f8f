#pragma once
// The column layout of the instrument data editor: for each of its eight tables (data types 0
// to 7), which field stands in which grid column and how a click on a cell of that field is
// edited, and the header of each table (captions, widths in twips, alignments and the field
// code that each column carries).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The tables of the editor, by data type (the tab's position minus one).
enum DataType : int16_t {
    dtAllInstruments = 0,
    dtConventional = 1,
    dtAutomated = 2,
    dtDmxAccessories = 3,
    dtAccessories = 4,
    dtGelsAndGobos = 5,
    dtLightingPositions = 6,
    dtDmxUniverses = 7,
};
inline constexpr int kDataTypes = 8;

// Field codes: what a cell shows; also the code each column carries.
enum FieldCode : int16_t {
    fldLocation = 0,
    fldInst = 1,
    fldType = 2,
    fldFilter1 = 3,
    fldFilter2 = 4,
    fldGobo1 = 5,
    fldGobo2 = 6,
    fldGobo3 = 7,
    fldGobo4 = 8,
    fldGroup = 9,
    fldChannel = 10,
    fldBus = 11,
    fldDimmer = 12,
    fldCircuit = 13,
    fldDMXStart = 14,
    fldDMXThru = 15,
    fldDMXChans = 16,
    fldPurpose = 17,
    fldNote = 18,
    fldAccessory = 19,
};
inline constexpr int kFieldCodes = 21;  // 0 to 20; 20 is never assigned

// How a click on a data cell of a field is edited.
enum EditKind : int16_t {
    ekText = 0,
    ekNumber = 1,  // digits and Backspace only
    ekGel = 3,
    ekGobo = 4,
    ekGroup = 5,
    ekFixtureType = 6,
    ekLocation = 8,
    ekAccessory = 9,
    ekReadOnly = 10,
    ekAccessoryCodes = 11,
};

// Column alignment of the data cells.
enum class CellAlign : uint8_t { Left, Centre, CentreTop };

// ColLayoutArray(data type, field, plane): plane 0 the grid column, plane 1 the edit kind; an
// entry no table defines holds 0.
using ColumnLayoutTable = std::array<std::array<std::array<int16_t, 2>, kFieldCodes>, kDataTypes>;
const ColumnLayoutTable& ColLayoutArray();

// The number of grid columns of each data type: 13, 13, 12, 11, 6, 10, 3, 15.
inline constexpr std::array<int16_t, kDataTypes> ColCountArray{13, 13, 12, 11, 6, 10, 3, 15};

// True when the table of the data type shows the field.
bool TableShowsField(int16_t dataType, int16_t field);
// The grid column of a field on a table (plane 0), -1 when the table does not show it.
int16_t ColumnOfField(int16_t dataType, int16_t field);
// The edit kind of a field on a table (plane 1).
int16_t EditKindOf(int16_t dataType, int16_t field);

// One column of a table's header.
struct GridColumn {
    int16_t field = 0;    // the column's code (ColData); 0 on the lighting-position table
    std::string caption;  // empty on a column that is not set up
    int32_t width = 0;    // twips; 0 hides the column
    CellAlign align = CellAlign::Left;
    bool operator==(const GridColumn&) const = default;
};

// The header of a table for a design of `buses` DMX buses: ColCountArray columns, each with its
// code, caption, width and alignment; the BUS column of a design of fewer than two buses has
// width 0 and no caption. Captions are the resource texts of the current language (but "Accy
// String"). An unknown data type gives no columns.
std::vector<GridColumn> setupDataGridHeader(int16_t dataType, int16_t buses);
