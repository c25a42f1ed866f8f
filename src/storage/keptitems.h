#pragma once
// What an open keeps of the item tables of the design in hand. The instruments, the line items
// and their polyline points are most of a large design: copying them before every open cost
// about as long as reading half the file. They are kept as the read goes instead, each when the
// read first changes it: a table the file makes anew is taken over whole, without a copy, and
// only one the file reads into as it stands (a file without the table's count) is copied. An
// open that fails puts back what was kept; a table the read never changed is as it stood.
#include <optional>
#include <utility>

#include "base/vbarray.h"
#include "model/plot_tables.h"
#include "storage/filepass.h"

struct KeptItemTables {
    std::optional<VbArray<Instrument>> instruments;
    std::optional<VbArray<LineItem>> lines;
    std::optional<VbArray<PolylinePoint>> points;
};

// How a section of a design file is about to change an item table.
enum class ItemTableChange {
    MadeAnew,  // every record it held goes
    ReadInto,  // its records are read into as they stand
};

// Keeps table in `kept` before the read in progress first changes it, when that read keeps the
// items it replaces (FilePass().KeptItems) and has not kept this table yet: a table about to be
// made anew is taken over and left as a design without items has it (records 0 to 0), which is
// what stands if the read cannot make it anew; any other is copied.
template <class T>
void KeepBeforeChange(VbArray<T>& table, std::optional<VbArray<T>> KeptItemTables::*slot,
                      ItemTableChange change) {
    KeptItemTables* const keeping = FilePass().KeptItems;
    if (keeping == nullptr || (keeping->*slot).has_value()) return;
    if (change == ItemTableChange::MadeAnew)
        (keeping->*slot).emplace(std::exchange(table, VbArray<T>(0, 0)));
    else
        (keeping->*slot).emplace(table);
}
