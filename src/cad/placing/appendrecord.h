#pragma once
// Appending a finished record to a plot table: a record joins its table only once it is whole,
// so that a step that fails while it is built leaves nothing half-made behind.
#include <cstdint>
#include <utility>

#include "base/vbarray.h"
#include "cad/engine/designedits.h"

// Appends the record as the table's new last element and returns its index. A table not yet
// created gets its unused element 0 first, so that items are numbered from 1.
template <class T>
int32_t AppendRecord(VbArray<T>& table, T record) {
    if (!table.IsCreated()) table.ReDim(0);
    const int32_t n = table.Grow();
    table(n) = std::move(record);
    NoteDesignEdit();
    return n;
}

// The index the next appended record will get.
template <class T>
int32_t NextRecordIndex(const VbArray<T>& table) {
    return table.IsCreated() ? table.UBound() + 1 : 1;
}
