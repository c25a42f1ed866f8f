// The program's tables: ReDim makes every record fresh and sets the bounds, whether the table
// keeps its memory (about the size it had) or takes new memory.
#include "base/vbarray.h"

#include <gtest/gtest.h>

#include <string>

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
}

}  // namespace
