// Appending and replacing polyline points, and the segment hit test.
#include "model/polypoints_ops.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

class PolyPointsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

PolylinePoint Point(int16_t flag, const char* id, int32_t idx, float x = 0, float y = 0) {
    PolylinePoint p;
    p.Flag = flag;
    p.lineID = id;
    p.idx = idx;
    p.X = x;
    p.Y = y;
    p.Sequence = 77;  // carried along, never set here
    return p;
}

TEST_F(PolyPointsTest, PlotPointsAreAppendedInUse) {
    AddPlotPolyPoint("{A}", 1, 1.0f, 2.0f, 3.0f);
    AddPlotPolyPoint("{A}", 2, 4.0f, 5.0f, 6.0f);
    ASSERT_EQ(PolylinePoints.UBound(), 2);
    EXPECT_EQ(PolylinePoints(0), PolylinePoint{});  // element 0 untouched
    const PolylinePoint& p = PolylinePoints(2);
    EXPECT_EQ(p.Flag, -1);
    EXPECT_EQ(p.lineID, "{A}");
    EXPECT_EQ(p.idx, 2);
    EXPECT_FLOAT_EQ(p.Z, 6.0f);

    VbArray<PolylinePoint> more(0, 2);
    more(0) = Point(-1, "{never}", 0);  // element 0 is not appended
    more(1) = Point(-1, "{B}", 1);
    more(2) = Point(0, "{B}", 2);
    AppendPlotPolyPoints(more);
    ASSERT_EQ(PolylinePoints.UBound(), 4);
    EXPECT_EQ(PolylinePoints(3), more(1));
    EXPECT_EQ(PolylinePoints(4), more(2));

    AppendPlotPolyPoints(VbArray<PolylinePoint>(0, 0));  // upper bound 0: nothing added
    EXPECT_EQ(PolylinePoints.UBound(), 4);

    PolylinePoints.Erase();  // a table not yet created starts with element 0
    AddPlotPolyPoint("{C}", 1, 0, 0, 0);
    EXPECT_EQ(PolylinePoints.UBound(), 1);
    EXPECT_EQ(PolylinePoints(1).lineID, "{C}");
}

TEST_F(PolyPointsTest, AppendingAnArray) {
    VbArray<PolylinePoint> target(0, 1);
    target(1) = Point(-1, "{T}", 1);
    VbArray<PolylinePoint> source(0, 2);
    source(1) = Point(-1, "{S}", 1);
    source(2) = Point(-1, "{S}", 2);
    EXPECT_TRUE(AppendPointArray(target, source));
    ASSERT_EQ(target.UBound(), 3);
    EXPECT_EQ(target(3), source(2));
    EXPECT_TRUE(AppendPointArray(target, target));  // onto itself: its first three points again
    EXPECT_EQ(target.UBound(), 6);
    EXPECT_EQ(target(6), source(2));
    EXPECT_FALSE(AppendPointArray(target, VbArray<PolylinePoint>()));  // never dimensioned
    EXPECT_EQ(target.UBound(), 6);
}

TEST_F(PolyPointsTest, SymbolPointOfALineAlreadyPresentIsLeftOutInMode2) {
    PolylinePoint first = Point(0, "{L}", 1);
    EXPECT_TRUE(AddSymbolPolyPoint(first, 2));
    EXPECT_EQ(first.Flag, 0);  // no point of {L} yet
    PolylinePoint again = Point(0, "{L}", 1);
    EXPECT_TRUE(AddSymbolPolyPoint(again, 2));
    EXPECT_EQ(again.Flag, -1);  // the caller's point is marked too
    PolylinePoint plain = Point(0, "{L}", 2);
    EXPECT_TRUE(AddSymbolPolyPoint(plain, 0));
    EXPECT_EQ(plain.Flag, 0);
    PolylinePoint other = Point(0, "{l}", 1);
    EXPECT_TRUE(AddSymbolPolyPoint(other, 2));
    EXPECT_EQ(other.Flag, 0);  // exact comparison
    ASSERT_EQ(SymbolPolylinePoints.UBound(), 4);
    EXPECT_EQ(SymbolPolylinePoints(2).Flag, -1);
    EXPECT_EQ(SymbolPolylinePoints(3).Flag, 0);
}

TEST_F(PolyPointsTest, ReplaceEveryPointOfThatNumber) {
    VbArray<PolylinePoint> points(0, 3);
    points(0) = Point(0, "{0}", 2);
    points(1) = Point(-1, "{A}", 2, 1.0f, 1.0f);
    points(2) = Point(-1, "{A}", 3, 2.0f, 2.0f);
    points(3) = Point(-1, "{B}", 2, 3.0f, 3.0f);
    const PolylinePoint moved = Point(-1, "{Z}", 2, 9.0f, 9.0f);
    ReplacePolyPoint(points, moved);
    EXPECT_EQ(points(1), moved);  // the line id is not compared
    EXPECT_EQ(points(3), moved);
    EXPECT_FLOAT_EQ(points(2).X, 2.0f);
    EXPECT_EQ(points(0).lineID, "{0}");   // element 0 untouched
    ReplacePolyPoint(points, points(2));  // a point of the array itself
    EXPECT_FLOAT_EQ(points(2).X, 2.0f);
}

TEST(SegmentHitTest, HalfOfTheSegmentNearThePoint) {
    struct Case {
        float px, py, x1, y1, x2, y2, tolerance;
        int16_t expected;
    };
    const Case cases[] = {
        {5.0f, 0.2f, 0, 0, 10, 0, 1, 2},    // n = 10: the sample at 5 hits, 10 / 2 > 5 is false
        {4.9f, 0.2f, 0, 0, 10, 0, 1, 2},    // 4 is 0.9 away, 5 is 0.1 away
        {4.2f, 0.2f, 0, 0, 10, 0, 1, 1},    // 4 is near
        {0.0f, 0.0f, 0, 0, 10, 0, 1, 1},    // the start point
        {10.0f, 0.0f, 0, 0, 10, 0, 1, 2},   // the end point
        {5.0f, 0.9f, 0, 0, 10, 0, 1, 0},    // too far in y
        {0.0f, 4.1f, 0, 0, 0, 10, 1, 1},    // vertical segment
        {0.2f, 0.0f, 0, 0, 0.3f, 0, 1, 1},  // shorter than the tolerance: n is 1
        {0.9f, 0.0f, 0, 0, 0.3f, 0, 1, 2},  // only the end points are samples
        {0.15f, 0.9f, 0, 0, 0.3f, 0, 1, 0},
        {-4.5f, -4.5f, 0, 0, -10, -10, 1, 1},  // samples run from (x1, y1)
        {-5.0f, -5.0f, 0, 0, -10, -10, 1, 2},
        {25.0f, 0.0f, 0, 0, 100, 0, 10, 1},  // n = 10: samples every 10; 20 hits, 5 > 2
        {30.0f, 0.0f, 0, 0, 100, 0, 10, 1},  // 30 hits, 5 > 3
        {50.0f, 0.0f, 0, 0, 100, 0, 10, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentHitTest(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.expected)
            << c.px << "," << c.py << " on " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_VB_ERROR(SegmentHitTest(0, 0, 0, 0, 10, 0, 0), 11);
}

}  // namespace
