#pragma once
// The scan every name look-up makes: rows from `from` to the upper bound,
// exact match, the first live row (Flag 0) winning over deleted ones.
#include <cstdint>
#include <optional>

#include "base/vbarray.h"

// The first live row that matches; when no live row matches, the first
// deleted one; nothing when no row matches. One pass over the table. A table
// never dimensioned raises error 9.
template <class T, class Match>
std::optional<int32_t> FindLiveFirst(const VbArray<T>& table, int32_t from, Match&& match) {
    std::optional<int32_t> firstDeleted;
    const int32_t upper = table.UBound();
    for (int32_t i = from; i <= upper; ++i) {
        const T& row = table(i);
        if (!match(row)) continue;
        if (row.Flag == 0) return i;
        if (!firstDeleted) firstDeleted = i;
    }
    return firstDeleted;
}
