#pragma once
// Tells which fields of two records differ, by the record's file-key table:
// one line per key (per slot of a slot key) whose values differ, "Name:
// "Front" != "Back"". Steps of the table that have no field of their own
// (custom steps) are not compared here; EXPECT_RECORD_EQ still compares the
// whole records and prints these lines when they differ.
#include <gtest/gtest.h>

#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/fieldkeys.h"

// Records 1 to the last of a table (record 0 holds no record); none for a table not made.
template <class R>
std::vector<R> RecordsOf(const VbArray<R>& table) {
    std::vector<R> records;
    for (int32_t i = 1; table.IsCreated() && i <= table.UBound(); ++i) records.push_back(table(i));
    return records;
}

template <class R>
std::string RecordDifferences(const R& actual, const R& expected,
                              std::span<const FieldKey<R>> keys) {
    std::ostringstream out;
    for (const FieldKey<R>& k : keys) {
        const FieldAccess<R>& a = k.access;
        const int first = k.slots == 0 ? 0 : k.firstSlot;
        const int last = k.slots == 0 ? 0 : k.slots;
        for (int slot = first; slot <= last; ++slot) {
            std::ostringstream left, right;
            if (a.getText) {
                left << '"' << a.getText(actual, slot) << '"';
                right << '"' << a.getText(expected, slot) << '"';
            } else if (a.getSingle) {
                left << std::setprecision(9) << a.getSingle(actual, slot);
                right << std::setprecision(9) << a.getSingle(expected, slot);
            } else if (a.getInt) {
                left << a.getInt(actual, slot);
                right << a.getInt(expected, slot);
            } else {
                continue;
            }
            if (left.str() == right.str()) continue;
            out << "\n  " << k.key;
            if (k.slots != 0) out << slot;
            out << k.suffix << ": " << left.str() << " != " << right.str() << " (expected)";
        }
    }
    const std::string text = out.str();
    return text.empty() ? std::string("\n  (the keyed fields agree; a field without a key differs)")
                        : text;
}

template <class R, size_t N>
std::string RecordDifferences(const R& actual, const R& expected, const FieldKey<R> (&keys)[N]) {
    return RecordDifferences(actual, expected, std::span<const FieldKey<R>>(keys, N));
}

// Compares two records whole and, when they differ, prints the keyed fields
// that differ.
#define EXPECT_RECORD_EQ(actual, expected, keys) \
    EXPECT_TRUE((actual) == (expected))          \
        << "records differ:" << RecordDifferences((actual), (expected), (keys))

// Compares two lists of records: their lengths, then each record, printing
// the keyed fields that differ for each record that differs.
template <class R>
::testing::AssertionResult RecordsEqual(const std::vector<R>& actual,
                                        const std::vector<R>& expected,
                                        std::span<const FieldKey<R>> keys) {
    if (actual == expected) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "record lists differ:";
    if (actual.size() != expected.size())
        failure << "\n  " << actual.size() << " records != " << expected.size() << " (expected)";
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i)
        if (!(actual[i] == expected[i]))
            failure << "\n record " << i << ":" << RecordDifferences(actual[i], expected[i], keys);
    return failure;
}

template <class R, size_t N>
::testing::AssertionResult RecordsEqual(const std::vector<R>& actual,
                                        const std::vector<R>& expected,
                                        const FieldKey<R> (&keys)[N]) {
    return RecordsEqual(actual, expected, std::span<const FieldKey<R>>(keys, N));
}

#define EXPECT_RECORDS_EQ(actual, expected, keys) \
    EXPECT_TRUE(RecordsEqual((actual), (expected), (keys)))
