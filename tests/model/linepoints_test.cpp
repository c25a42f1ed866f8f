// Gathering the points of one polyline from the plot and symbol point tables.
#include "model/linepoints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/expect_vberror.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

// Tests how the points of one line are picked out of a point table, numbered, counted and
// measured. Plot points are in use when their flag is not 0, symbol points when it is 0, and both
// gatherings return a new array whose elements start at 1. The fixture resets the program and
// fills both tables with the same rows, so the two flag rules can be seen side by side. Later
// tests open SymbolPointsIndexed scopes, which share one index state, and check that indexed
// gathering equals the plain scan and that a reset clears the index.
class LinePointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // The same four points in both tables: flags -1, 0, -1, 0.
        for (auto* table : {&PolylinePoints, &SymbolPolylinePoints}) {
            // Row 0 keeps its default contents, as gathering starts at row 1. Row 3 has its id in
            // lower case, so a search for {A} that ignored case would pick up one plot point too
            // many.
            table->ReDim(0, 4);
            (*table)(1) = {-1, "{A}", 1, 0, 0, 1.0f, 1.0f, 0.0f};
            (*table)(2) = {0, "{A}", 2, 0, 0, 2.0f, 2.0f, 0.0f};
            (*table)(3) = {-1, "{a}", 3, 0, 0, 3.0f, 3.0f, 0.0f};
            (*table)(4) = {0, "{A}", 4, 0, 0, 4.0f, 4.0f, 0.0f};
        }
    }
};

// Rows 1 and 3 have a flag that is not 0, but only row 1 matches {A} exactly, so one point comes
// back.
TEST_F(LinePointsTest, PlotPointsInUseAreFlagNonZero) {
    const VbArray<PolylinePoint> points = GetLinePolyPoints("{A}");
    ASSERT_EQ(points.UBound(), 1);
    EXPECT_EQ(points(1).idx, 1);
    EXPECT_EQ(points(1).Sequence, 1);
    EXPECT_EQ(points(1).SourceIndex, 1);
    // No match gives an array with upper bound 0, not one without bounds, so callers can loop from
    // 1 to UBound unchecked.
    EXPECT_EQ(GetLinePolyPoints("{B}").UBound(), 0);
}

// Rows 2 and 4 are in use. Sequence numbers the gathered points 1, 2, while SourceIndex keeps
// their table rows 2, 4, which is the way back from a gathered point to its row.
TEST_F(LinePointsTest, SymbolPointsInUseAreFlagZero) {
    const VbArray<PolylinePoint> points = GetSymbolPolyPointsAsIs("{A}");
    ASSERT_EQ(points.UBound(), 2);
    EXPECT_EQ(points(1).idx, 2);
    EXPECT_EQ(points(1).Sequence, 1);
    EXPECT_EQ(points(1).SourceIndex, 2);
    EXPECT_EQ(points(2).idx, 4);
    EXPECT_EQ(points(2).Sequence, 2);
    EXPECT_EQ(points(2).SourceIndex, 4);
    // The table is not changed.
    EXPECT_EQ(SymbolPolylinePoints(2).Sequence, 0);
    // An erased table raises error 9, subscript out of range, and is not treated as a table
    // without points.
    SymbolPolylinePoints.Erase();
    EXPECT_VB_ERROR(GetSymbolPolyPointsAsIs("{A}"), 9);
}

// GetSymbolPolyPoints writes to the table before it gathers: the flags 2 and 5 become 0, while -1
// stays. Row 1 thereby joins row 2 in the result. The AsIs form does no repair and sees row 2
// alone, so it has to run first here.
TEST_F(LinePointsTest, SymbolGatheringRepairsFlagsAboveOneInTheWholeTable) {
    SymbolPolylinePoints(1).Flag = 2;   // line {A}
    SymbolPolylinePoints(3).Flag = 5;   // another line
    SymbolPolylinePoints(4).Flag = -1;  // excluded: stays so
    EXPECT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 1) << "as-is leaves the 2 out";
    EXPECT_EQ(SymbolPolylinePoints(1).Flag, 2);
    const VbArray<PolylinePoint> points = GetSymbolPolyPoints("{A}");
    ASSERT_EQ(points.UBound(), 2);
    EXPECT_EQ(points(1).SourceIndex, 1);
    EXPECT_EQ(points(1).Flag, 0);
    EXPECT_EQ(points(2).SourceIndex, 2);
    EXPECT_EQ(SymbolPolylinePoints(1).Flag, 0);
    EXPECT_EQ(SymbolPolylinePoints(3).Flag, 0) << "every line of the table is repaired";
    EXPECT_EQ(SymbolPolylinePoints(4).Flag, -1);
}

// The repair lands in the array passed in: flag 3 of element 1 becomes 0 in work itself. Element 2
// stays out for its -1, so the result holds elements 1 and 3, renumbered 1 and 2.
TEST_F(LinePointsTest, WorkingArraysAreGatheredAndRepairedLikeTheLibrary) {
    VbArray<PolylinePoint> work(0, 3);
    work(0) = {0, "{W}", 0, 0, 0, 9, 9, 0};  // element 0 is never gathered
    work(1) = {3, "{W}", 1, 0, 0, 1, 2, 3};
    work(2) = {-1, "{W}", 2, 0, 0, 4, 5, 6};
    work(3) = {0, "{W}", 3, 0, 0, 7, 8, 9};
    const VbArray<PolylinePoint> points = GetPolyPointsFromArray("{W}", work);
    ASSERT_EQ(points.UBound(), 2);
    EXPECT_EQ(points(1).SourceIndex, 1);
    EXPECT_EQ(points(2).SourceIndex, 3);
    EXPECT_EQ(points(2).Sequence, 2);
    EXPECT_EQ(work(1).Flag, 0);
    EXPECT_EQ(SymbolPolylinePoints(1).Flag, -1) << "the library table is not touched";
}

// Points come out grouped by the symbol's line slots, not in table order. Slot 1 holds P with rows
// 1, 3, 5 and slot 3 holds Q with rows 2, 4, so Sequence runs 1, 2, 3 and starts again at 1, 2.
TEST_F(LinePointsTest, AllPointsOfASymbolAreNumberedPerSlot) {
    SymbolPolylinePoints.ReDim(0, 6);
    // The empty first entry lines the array up with the table, so ids[i] belongs to row i.
    const char* ids[] = {"", "P", "Q", "P", "Q", "P", "R"};
    for (int i = 1; i <= 6; ++i) SymbolPolylinePoints(i) = {0, ids[i], i, 0, 0, float(i), 0, 0};
    SymbolLibrary.ReDim(0, 1);
    SymbolDefinition& symbol = SymbolLibrary(1);
    // A line slot is in use with flag -1, the reverse of the symbol points, where 0 means in use.
    // Slot 2 gets no flag, so row 6 with its id R is not gathered.
    symbol.Lines(1).Flag = -1;
    symbol.Lines(1).lineID = "P";
    symbol.Lines(2).lineID = "R";  // an unused slot between them changes nothing
    symbol.Lines(3).Flag = -1;
    symbol.Lines(3).lineID = "Q";
    const VbArray<PolylinePoint> points = GetSymbolAllPolyPoints(1);
    ASSERT_EQ(points.UBound(), 5);
    const int32_t seq[] = {1, 2, 3, 1, 2};
    const int32_t source[] = {1, 3, 5, 2, 4};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(points(k).Sequence, seq[k - 1]) << k;
        EXPECT_EQ(points(k).SourceIndex, source[k - 1]) << k;
    }
}

// Counting and gathering part ways on an empty id: row 2 is given one and a flag in use, yet the
// count is 0 while one point is gathered.
TEST_F(LinePointsTest, CountsOfEmptyAndUnknownIds) {
    PolylinePoints(2).lineID = "";
    PolylinePoints(2).Flag = -1;
    EXPECT_EQ(CountLinePolyPoints(""), 0) << "an empty id is not looked for";
    EXPECT_EQ(GetLinePolyPoints("").UBound(), 1) << "but it is gathered";
    EXPECT_EQ(CountLinePolyPoints("{A}"), 1);
    EXPECT_EQ(CountLinePolyPoints("{Z}"), 0);
    // The bounds of a line without points are still two elements, minimum at 0 and maximum at 1,
    // with zeros for coordinates.
    const VbArray<PolylinePoint> bounds = GetPolylineBounds("{Z}");
    ASSERT_EQ(bounds.UBound(), 1);
    EXPECT_EQ(bounds(0).X, 0);
    EXPECT_EQ(bounds(1).Z, 0);
}

// When every entry is empty the result is empty too, so callers must check it before using the
// value.
TEST(PolylineBoundsTest, MinAndMaxLeaveEmptyEntriesOut) {
    const std::optional<float> values[] = {4.0f, std::nullopt, -2.0f, 9.0f};
    EXPECT_EQ(MinOf(values), -2.0f);
    EXPECT_EQ(MaxOf(values), 9.0f);
    const std::optional<float> none[] = {std::nullopt, std::nullopt};
    EXPECT_FALSE(MinOf(none).has_value());
    EXPECT_FALSE(MaxOf(none).has_value());
    const std::optional<float> positive[] = {std::nullopt, 3.0f, 5.0f};
    EXPECT_EQ(MinOf(positive), 3.0f) << "an empty entry is not a 0";
}

TEST(PolylineBoundsTest, PointArrayBoundsGiveMinimumMaximumAndExtent) {
    VbArray<PolylinePoint> points(0, 2);
    // These coordinates would become the minimum X and the maximum Y if element 0 were counted.
    points(0) = {0, "", 0, 0, 0, -100, 100, 100};  // not considered
    points(1) = {0, "", 0, 0, 0, 1, 5, 0};
    points(2) = {0, "", 0, 0, 0, 4, -1, 2};
    const VbArray<PolylinePoint> b = PointArrayBounds(points);
    ASSERT_EQ(b.UBound(), 2);
    // Rows are minimum, maximum and extent. For Y the values 5 and -1 give -1, 5 and 5 - (-1) = 6.
    const float want[3][3] = {{1, -1, 0}, {4, 5, 2}, {3, 6, 2}};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(b(e).X, want[e][0]) << "element " << e;
        EXPECT_EQ(b(e).Y, want[e][1]) << "element " << e;
        EXPECT_EQ(b(e).Z, want[e][2]) << "element " << e;
    }
}

TEST_F(LinePointsTest, LongPolylinesAreCountedAndBoundedWhole) {
    // More rows than 32767, the largest value of a signed 16-bit counter, and small enough for
    // float to hold every coordinate exactly.
    constexpr int32_t kCount = 40000;
    PolylinePoints.ReDim(0, kCount);
    for (int32_t i = 1; i <= kCount; ++i)
        PolylinePoints(i) = {-1, "{L}", i, 0, 0, float(i), float(-i), 1};
    EXPECT_EQ(CountLinePolyPoints("{L}"), kCount);
    const VbArray<PolylinePoint> b = GetPolylineBounds("{L}");
    EXPECT_EQ(b(0).X, 1);
    EXPECT_EQ(b(1).X, float(kCount));
    EXPECT_EQ(b(0).Y, float(-kCount));
    // Element 2 is the extent, 40000 - 1 = 39999, this time taken over the gathered points instead
    // of the table.
    EXPECT_EQ(PointArrayBounds(GetLinePolyPoints("{L}"))(2).X, float(kCount - 1));
}

}  // namespace

// With the table indexed, a line gathers the same points, also after a flag changes, after the
// table grows and when a line is asked for that has none; the index goes with its last scope.
TEST_F(LinePointsTest, IndexedSymbolPointsGatherAsTheWholeTableScan) {
    const auto same = [](const char* line) {
        // This gathering has to come before the scope opens, since it supplies the plain scan to
        // compare with. The scope ends with each call, so the next line starts without an index
        // again.
        const VbArray<PolylinePoint> scanned = GetSymbolPolyPointsAsIs(line);
        const SymbolPointsIndexed indexed;
        const VbArray<PolylinePoint> found = GetSymbolPolyPointsAsIs(line);
        EXPECT_EQ(found.UBound(), scanned.UBound()) << line;
        // A failed EXPECT_EQ on the bounds does not stop the loop, so the smaller bound keeps both
        // arrays within range.
        for (int32_t i = 1; i <= std::min(found.UBound(), scanned.UBound()); ++i) {
            EXPECT_EQ(found(i), scanned(i)) << line << " point " << i;
            EXPECT_EQ(found(i).Sequence, scanned(i).Sequence) << line << " point " << i;
            EXPECT_EQ(found(i).SourceIndex, scanned(i).SourceIndex) << line << " point " << i;
        }
    };
    // Only {A} has points in use; {a} matches a row with flag -1, and the last two match no row
    // from 1 on.
    for (const char* line : {"{A}", "{a}", "{B}", ""}) same(line);

    const SymbolPointsIndexed outer;
    ASSERT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 2);
    SymbolPolylinePoints(1).Flag = 0;  // now in use: flags are read at each gathering
    EXPECT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 3);
    // Rows 5 and 6 are filled before the next gathering, which is when the larger table is
    // noticed. {A} then has rows 1, 2, 4 and 6, hence four points with row 6 last.
    SymbolPolylinePoints.ReDimPreserve(6);
    SymbolPolylinePoints(5) = {0, "{B}", 5, 0, 0, 5.0f, 5.0f, 0.0f};
    SymbolPolylinePoints(6) = {0, "{A}", 6, 0, 0, 6.0f, 6.0f, 0.0f};
    EXPECT_EQ(GetSymbolPolyPointsAsIs("{B}").UBound(), 1) << "a grown table is indexed again";
    const VbArray<PolylinePoint> a = GetSymbolPolyPointsAsIs("{A}");
    ASSERT_EQ(a.UBound(), 4);
    EXPECT_EQ(a(4).SourceIndex, 6);
    EXPECT_EQ(a(4).Sequence, 4);
    { const SymbolPointsIndexed inner; }
    // The inner scope's end keeps the outer's index; without any, the table is read whole.
    EXPECT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 4);
    SymbolPolylinePoints.Erase();
    // An open scope does not hide the erased table: the error is the same as for the plain scan.
    EXPECT_VB_ERROR(GetSymbolPolyPointsAsIs("{A}"), 9);
}

// The index is running state: the reset of the program's state gives a fresh one even while a
// scope still lives (a redraw the reset interrupted), and that scope's end leaves it fresh.
TEST_F(LinePointsTest, AResetDropsTheIndexOfTheSymbolPoints) {
    {
        const SymbolPointsIndexed outer;
        // Two scopes are open when the reset comes, so both of their ends run against a state that
        // is already fresh.
        const SymbolPointsIndexed inner;
        ASSERT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 2);
        EXPECT_FALSE(SymbolPointsByLine() == SymbolPointsByLineState{});
        ResetProgramState();
        EXPECT_TRUE(SymbolPointsByLine() == SymbolPointsByLineState{});
    }
    // Had each end simply taken 1 from the depth, it would now be -2 and the state would not equal
    // a fresh one.
    EXPECT_TRUE(SymbolPointsByLine() == SymbolPointsByLineState{});
    // A scope opened after it indexes and drops as before.
    {
        const SymbolPointsIndexed again;
        EXPECT_EQ(GetSymbolPolyPointsAsIs("{A}").UBound(), 0);  // the reset emptied the table
        // The depth counts the open scopes, and the new one starts from 0 in spite of the two that
        // outlived the reset.
        EXPECT_EQ(SymbolPointsByLine().depth, 1);
    }
    EXPECT_TRUE(SymbolPointsByLine() == SymbolPointsByLineState{});
}
