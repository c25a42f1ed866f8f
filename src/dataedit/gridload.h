#pragma once
// Loading a table of the data editor from the design: which records become rows, in which order,
// and the text, colours and pictures of every cell. Loading reads the design and changes nothing
// in it: the orders of the tables are computed, not sorted into the instrument table.
#include <cstdint>
#include <vector>

#include "dataedit/datagrid.h"

// The instrument indexes in the order the editor lists them: by the number of their lighting
// position, then the location text, then the unit number right-aligned to four characters.
std::vector<int32_t> EditorInstrumentOrder();
// The order of the DMX accessory table: by the name of the lighting position, then the unit
// number.
std::vector<int32_t> AccessoryTableOrder();

// The fixture type each listed instrument shows, by instrument index (0: not listed).
using PendingTypeList = std::vector<int32_t>;

// The table of a data type for a design of `buses` DMX buses (at least 1). `universe` filters the
// DMX universe table: 0 lists every universe, n universe n. Tables 0 to 2 refill `pending`
// (when given). A table without records has one empty, unbound row. A data type outside 0 to 7
// says "Data Editor data type not defined" and gives a grid without columns or rows.
DataGrid loadDataGrid(int16_t dataType, int16_t buses, int32_t universe = 0,
                      PendingTypeList* pending = nullptr);

// The rigging kind of a lighting position as its table shows it ("Pipe", "Truss", ...), empty
// for a kind outside 1 to 6.
std::string RiggingKindText(int16_t type);
