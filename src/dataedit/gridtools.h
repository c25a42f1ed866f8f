#pragma once
// The editing steps of the data editor's grid: Clear, Fill Down and Fill Series over the
// selected block, and the commit of a typed text into the selected cells with the rules that
// keep the rows of one unit, and the DMX end addresses, consistent. They change cells only; the
// write-back carries them into the instruments.
#include <cstdint>
#include <string>

#include "dataedit/datagrid.h"

// Empties the block, columns 3 and up only (nothing when its leftmost column is below 3). True
// when it emptied something.
bool clearSelectedCells(DataGrid& grid, const GridSelection& selection);
// Copies the anchor cell's text into the block: column 1 alone when the block starts there,
// columns left to right when it starts at 3 or beyond, nothing when it starts at 0 or 2. True
// when it filled; the caller then collapses the selection to the anchor.
bool fillDownSelection(DataGrid& grid, const GridSelection& selection);
// Numbers the block from the anchor cell's leading number (nothing when it is 0), row by row
// from the top-left cell, with the column rule of Fill Down.
bool fillSeriesSelection(DataGrid& grid, const GridSelection& selection);

// Why a text typed into the cell at (row, col) of a number column (BUS, Dimmer, DMX, DMX Chan's)
// cannot be stored there, naming the cell by its column and its row's unit and what it takes (a
// DMX cell a DMX address; a Dimmer cell a dimmer number, or the DMX address of an automated unit
// whose circuit has no dimmer): it is not a whole number (digits alone; blanks around them are
// dropped, and blanks alone clear the cell). A
// text with a point or a comma in a DMX or Dimmer cell is told where the universe goes when the
// table shows a BUS column. Empty when the text can be stored, and in every other column.
std::string TypedNumberRefusal(const DataGrid& grid, int32_t row, int32_t col,
                               const std::string& text);
// Writes a typed text into the edited column of the selected rows (the editor's in-place
// editing): a unit number typed on a row of a multi-circuit unit renumbers all its rows with
// the text as typed ("14-1" gives "14-1-A", "14-1-B", ...; an empty text empties them all), a
// note there goes to all its rows; a DMX address or channel count recomputes the row's end
// address on the automated and DMX accessory tables.
void CommitTypedText(DataGrid& grid, const GridSelection& selection, const std::string& text);
// The unit number a text typed on the row of circuit `part` names: trimmed, less that row's
// own suffix ("-" and its letter) when the text ends with it.
std::string TypedUnitNumber(const std::string& typed, int32_t part);
