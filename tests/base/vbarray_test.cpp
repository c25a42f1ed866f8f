// The program's tables: ReDim makes every record fresh and sets the bounds, whether the table
// keeps its memory (about the size it had) or takes new memory.
#include "base/vbarray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect_vberror.h"

namespace {

struct Row {
    int32_t number = 0;
    std::string name;
    float x = 0.0f;
    bool operator==(const Row&) const = default;
};

// A record whose fresh value allocates (its constructor may throw).
struct Padded {
    std::string text = std::string(40, ' ');
    bool operator==(const Padded&) const = default;
};

template <class T>
void Dirty(VbArray<T>& table, T value) {
    for (int32_t i = table.LBound(); i <= table.UBound(); ++i) table(i) = value;
}

TEST(VbArrayTest, ReDimGivesFreshRecordsAtEverySize) {
    const struct {
        int32_t lower, upper;  // the second ReDim, after ReDim(0, 99)
    } cases[] = {{0, 99}, {1, 100}, {0, 60}, {0, 10}, {0, 400}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper));
        VbArray<Row> rows(0, 99);
        Dirty(rows, Row{7, std::string(64, 'x'), 2.5f});
        VbArray<Padded> padded(0, 99);
        Dirty(padded, Padded{"changed"});

        rows.ReDim(c.lower, c.upper);
        padded.ReDim(c.lower, c.upper);
        EXPECT_EQ(rows.LBound(), c.lower);
        EXPECT_EQ(rows.UBound(), c.upper);
        EXPECT_EQ(padded.LBound(), c.lower);
        EXPECT_EQ(padded.UBound(), c.upper);
        for (int32_t i = c.lower; i <= c.upper; ++i) {
            EXPECT_EQ(rows(i), Row{}) << i;
            EXPECT_EQ(padded(i), Padded{}) << i;
        }
        EXPECT_FALSE(rows.InRange(c.lower - 1));
        EXPECT_FALSE(rows.InRange(c.upper + 1));
    }
}

// ReDimFilled hands each record to the fill fresh, in index order, at every size, whether the
// table keeps its memory or takes new memory; a fill that raises leaves the records after its
// own fresh, as ReDim followed by the fills so far would.
TEST(VbArrayTest, ReDimFilledFillsEachRecordFreshInOrder) {
    const struct {
        int32_t lower, upper;  // after ReDim(0, 99)
        int32_t raiseAt;       // the fill of this index raises; beyond upper: none does
    } cases[] = {{0, 99, 1000},  {1, 100, 1000}, {0, 60, 1000}, {0, 10, 1000},
                 {0, 400, 1000}, {5, 5, 1000},   {0, 99, 40},   {0, 400, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper) + " raising at " +
                     std::to_string(c.raiseAt));
        VbArray<Row> rows(0, 99);
        Dirty(rows, Row{7, std::string(64, 'x'), 2.5f});
        VbArray<Padded> padded(0, 99);
        Dirty(padded, Padded{"changed"});

        std::vector<int32_t> rowOrder, paddedOrder;
        const auto fillRow = [&](Row& row, int32_t i) {
            EXPECT_EQ(row, Row{}) << i;
            rowOrder.push_back(i);
            if (i == c.raiseAt) throw VbError::Overflow();
            row = Row{i, "filled " + std::to_string(i), 1.5f};
        };
        const auto fillPadded = [&](Padded& item, int32_t i) {
            EXPECT_EQ(item, Padded{}) << i;
            paddedOrder.push_back(i);
            if (i == c.raiseAt) throw VbError::Overflow();
            item.text = "filled " + std::to_string(i);
        };
        const bool raises = c.raiseAt <= c.upper;
        if (raises) {
            EXPECT_VB_ERROR(rows.ReDimFilled(c.lower, c.upper, fillRow), 6);
            EXPECT_VB_ERROR(padded.ReDimFilled(c.lower, c.upper, fillPadded), 6);
        } else {
            rows.ReDimFilled(c.lower, c.upper, fillRow);
            padded.ReDimFilled(c.lower, c.upper, fillPadded);
        }
        const int32_t lastFilled = raises ? c.raiseAt : c.upper;
        std::vector<int32_t> expectedOrder;
        for (int32_t i = c.lower; i <= lastFilled; ++i) expectedOrder.push_back(i);
        EXPECT_EQ(rowOrder, expectedOrder);
        EXPECT_EQ(paddedOrder, expectedOrder);
        EXPECT_EQ(rows.LBound(), c.lower);
        EXPECT_EQ(rows.UBound(), c.upper);
        EXPECT_EQ(padded.LBound(), c.lower);
        EXPECT_EQ(padded.UBound(), c.upper);
        for (int32_t i = c.lower; i <= c.upper; ++i) {
            const bool filled = i < lastFilled || (i == lastFilled && !raises);
            const Row row = filled ? Row{i, "filled " + std::to_string(i), 1.5f} : Row{};
            const Padded item = filled ? Padded{"filled " + std::to_string(i)} : Padded{};
            EXPECT_EQ(rows(i), row) << i;
            EXPECT_EQ(padded(i), item) << i;
        }
    }
}

TEST(VbArrayTest, RefusedReDimLeavesTheTable) {
    VbArray<Row> rows(1, 3);
    Dirty(rows, Row{4, "kept", 1.0f});
    EXPECT_VB_ERROR(rows.ReDim(5, 4), 9);
    EXPECT_EQ(rows.LBound(), 1);
    EXPECT_EQ(rows.UBound(), 3);
    EXPECT_EQ(rows(2).name, "kept");

    VbArray<Row> none;
    EXPECT_VB_ERROR(none.ReDim(1, 0), 9);
    EXPECT_FALSE(none.IsCreated());
    EXPECT_VB_ERROR(rows.ReDimFilled(5, 4, [](Row&, int32_t) { FAIL() << "no record to fill"; }),
                    9);
    EXPECT_EQ(rows.UBound(), 3);
    EXPECT_EQ(rows(2).name, "kept");
}

}  // namespace
