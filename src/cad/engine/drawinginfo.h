#pragma once
// The Help menu's "Drawing Info" commands: dumps of the in-memory tables for
// support, and the clean-ups of the fixture, gel and gobo inventories.
#include <cstdint>

// Runs item `index` of the Drawing Info menu: 0 to 8 dump a table into the
// information window, 9 marks every graphic symbol a system symbol, 10
// renumbers the graphic symbol library, 11 to 13 clean an inventory (after
// asking). False for a number outside the menu.
bool RunDrawingInfo(int16_t index);

enum class InventoryKind { Fixtures, Gels, Gobos };

// Asks whether to clean the inventory, then removes its deleted rows. A
// deleted row that a live instrument still uses is kept (and stays marked
// deleted), so that every placed instrument keeps its fixture type, gels and
// gobos; the fixture clean-up moves the instruments to their types' new rows.
// False when the user said No. `changed`, when given, tells whether the
// inventory's rows differ afterwards (rows removed or put in order).
bool CleanInventory(InventoryKind kind, bool* changed = nullptr);
