#pragma once
// The one sort of the program's tables: a Shell sort with a halving gap that
// swaps whole records in place, over records 1 to n (record 0 is never read
// or moved). Every named sort of the tables is this algorithm with its own
// keys; the helpers here compare keys the way those sorts do and report a
// failed sort in one message box.
//
// The gap starts at n / 2 and is halved after each pass, each time rounded
// to the nearest whole number with halves going to the even neighbour (1/2
// gives 0, 3/2 gives 2, 5/2 gives 2), so it always reaches 1 before 0 and the
// last pass is an insertion sort. The sort is not stable.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/vbarray.h"
#include "base/vberror.h"

// The gap after `n`: n / 2 rounded half to even.
inline int32_t HalvedGap(int32_t n) {
    const int32_t half = n / 2;
    if (n % 2 == 0) return half;
    // n / 2 lies halfway between half and half + 1: take the even one.
    return (half % 2 == 0) ? half : half + 1;
}

// Puts the records of `table` where `order` says: position k (1..n) takes
// the record that stood at order[k]. Each cycle of the permutation is moved
// through one temporary record, so every record moves once.
template <class Table>
void ArrangeRecords(Table& table, std::vector<int32_t>& order, int32_t n) {
    for (int32_t start = 1; start <= n; ++start) {
        if (order[static_cast<size_t>(start)] == start) continue;
        auto temporary = std::move(table(start));
        int32_t k = start;
        for (;;) {
            const int32_t from = order[static_cast<size_t>(k)];
            order[static_cast<size_t>(k)] = k;  // placed
            if (from == start) {
                table(k) = std::move(temporary);
                break;
            }
            table(k) = std::move(table(from));
            k = from;
        }
    }
}

// The Shell sort of ShellSortRecords on the records' places: `after(i, j)` compares the records
// that stood at places i and j before the sort. The records are moved once at the end.
template <class Table, class AfterPlace>
void ShellSortPlaces(Table& table, int32_t n, AfterPlace&& after, int32_t* pair) {
    std::vector<int32_t> order(static_cast<size_t>(n) + 1);
    for (int32_t k = 0; k <= n; ++k) order[static_cast<size_t>(k)] = k;
    try {
        for (int32_t gap = HalvedGap(n); gap > 0; gap = HalvedGap(gap)) {
            for (int32_t i = gap; i <= n - 1; ++i) {
                for (int32_t j = i - gap; j >= 0; j -= gap) {
                    if (pair) *pair = j + 1;
                    int32_t& first = order[static_cast<size_t>(j + 1)];
                    int32_t& second = order[static_cast<size_t>(j + 1 + gap)];
                    if (!after(first, second)) break;
                    std::swap(first, second);
                }
            }
        }
    } catch (...) {
        ArrangeRecords(table, order, n);
        throw;
    }
    ArrangeRecords(table, order, n);
}

// Orders elements 1..n of `table` so that no element orders after the one
// that follows it. `after(a, b)` is true when a orders after b. Before each
// comparison `pair` (when given) takes the index of the first record of the
// pair, so that a failure can name where it happened.
//
// The comparisons and exchanges are those of the Shell sort on the records;
// the exchanges are made on the records' places and the records are moved
// to their final places once at the end (records can be large: an
// instrument holds over a hundred texts). A failure leaves the records in
// the order reached, as exchanging them one by one would have.
template <class Table, class After>
void ShellSortRecords(Table& table, int32_t n, After&& after, int32_t* pair = nullptr) {
    if (n < 2) return;
    ShellSortPlaces(
        table, n, [&](int32_t first, int32_t second) { return after(table(first), table(second)); },
        pair);
}

// The same sort comparing small keys that keyOf(record) fetches once for each record 1..n
// (views of its texts, numbers) instead of the records themselves: the comparisons, exchanges
// and a failure are the same when after(keyOf(a), keyOf(b)) answers as the records' comparison
// does and raises what it raises. keyOf must not raise; it does not run when n < 2.
template <class Table, class KeyOf, class After>
void ShellSortRecordsByKey(Table& table, int32_t n, KeyOf&& keyOf, After&& after,
                           int32_t* pair = nullptr) {
    if (n < 2) return;
    std::vector<decltype(keyOf(table(1)))> keys;  // keys[k - 1] of record k
    keys.reserve(static_cast<size_t>(n));
    for (int32_t k = 1; k <= n; ++k) keys.push_back(keyOf(table(k)));
    ShellSortPlaces(
        table, n,
        [&](int32_t first, int32_t second) {
            return after(keys[static_cast<size_t>(first - 1)],
                         keys[static_cast<size_t>(second - 1)]);
        },
        pair);
}

// The number of records a sort orders: the table's upper bound as a 16-bit
// count. A table not yet created raises error 9, an upper bound beyond 32767
// error 6 (Overflow).
template <class T>
int32_t SortCount(const VbArray<T>& table) {
    const int32_t upper = table.UBound();
    if (upper > 32767) throw VbError::Overflow();
    return upper < 0 ? 0 : upper;
}

// Texts in the order of their UTF-16 code units, as the sorts compare them:
// upper case before lower case, a text before every longer text it starts,
// the empty text first. Returns -1, 0 or 1.
inline int CompareSortText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    // The bytes both texts share are passed over eight at a time.
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) break;
    }
    for (; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // UTF-8 bytes order characters by code point. In UTF-16 the
        // characters beyond U+FFFF (lead bytes F0..F4) are surrogate pairs
        // and sort before U+E000..U+FFFF (lead bytes EE, EF); every other
        // pair keeps the byte order.
        const bool xHigh = x == 0xEE || x == 0xEF;
        const bool yHigh = y == 0xEE || y == 0xEF;
        const bool xPair = x >= 0xF0 && x <= 0xF4;
        const bool yPair = y >= 0xF0 && y <= 0xF4;
        if (xHigh && yPair) return 1;
        if (xPair && yHigh) return -1;
        return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// A chain of keys compared in order: the first that differs decides.
// Usage: SortKeys().Text(a.Name, b.Name).Number(a.Flag, b.Flag, true).After()
class SortKeys {
  public:
    // An ascending text key.
    SortKeys& Text(std::string_view a, std::string_view b) {
        if (result_ == 0) result_ = CompareSortText(a, b);
        return *this;
    }
    // A number key, ascending or (descending true) descending.
    template <class N>
    SortKeys& Number(N a, N b, bool descending = false) {
        if (result_ == 0 && a != b) result_ = ((a < b) != descending) ? -1 : 1;
        return *this;
    }
    // True when the first record orders after the second.
    bool After() const { return result_ > 0; }

  private:
    int result_ = 0;
};

// The message of a sort that stopped at a failure: the failure's
// description, then each line preceded by the program's newline text.
std::string SortFailureText(const std::string& description, const std::vector<std::string>& lines);
// Shows that message in a box with an OK button only.
void ReportSortFailure(const std::string& description, const std::vector<std::string>& lines);
// The description of any failure a sort can meet.
std::string FailureDescription(const std::exception& e);
