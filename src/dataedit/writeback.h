#pragma once
// Writing a table of the data editor back into the instruments. Only what the user changed is
// written: a cell whose text is still the text loaded changes nothing, so that Update or OK
// without edits leaves the design as it was. Every failure is listed, none is passed over:
//   - a number outside -32768 to 32767 in a dimmer, DMX or channel-count cell is refused, and
//     the field keeps its value;
//   - where the rows of one unit disagree on a field the unit holds once (its number, type,
//     gobos, DMX address, the channel of an automated unit), no row's value is taken;
//   - a row whose unit is no longer in the design writes nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dataedit/datagrid.h"
#include "dataedit/gridload.h"

// Writes the rows of the grid (not the lighting-position table: see ApplyPositionOrder) into
// the instruments, the fixture types of `pending` only while `typeChanged` is set. Returns one
// text per failure, in the order met.
std::vector<std::string> saveDataGrid(const DataGrid& grid, const PendingTypeList& pending,
                                      bool typeChanged);

// The lighting positions in the order of the rows of their table: the position of row r becomes
// position r (number and place), the instruments follow their positions, and deleted positions
// are dropped (an instrument on one hangs on none afterwards). A name typed over the one loaded
// is stored as typed, and a unit hung there that keeps a copy of the old name takes the new one.
// Nothing changes when the rows already stand in the table's order, no name was typed and the
// table holds no deleted position. True when it changed.
bool ApplyPositionOrder(const DataGrid& grid);

// The four gobo slots (gate 1, gate 2, rotator 1, rotator 2) a combined gobo text
// "Gate1/Gate2[Rotator1/Rotator2]" names. Where a "/" or "[" could belong to a gobo's name, the
// reading whose names are all aliases of Gobos wins.
std::array<std::string, 4> ParseGoboColumn(std::string_view text);

// The unit number a unit cell stores: the trimmed text less the circuit suffix ("-" and the
// circuit's letter) that multi-circuit rows show, right-aligned to four characters.
std::string UnitNumberFromCell(std::string_view cell, int circuit, bool suffixed);
