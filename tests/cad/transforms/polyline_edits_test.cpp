// Editing polyline vertices: replacing a line's points and compacting the
// table, inserting into and appending working arrays, deleting and putting
// back a vertex with its line mended; and the two small helpers.
#include "cad/transforms/polyline_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/picking/window_select.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Each test starts from a fresh plot and fills the global LineItems and PolylinePoints tables. The
// functions under test change these tables in place or edit separate working arrays. Mind the
// opposite flags: a point in use has Flag -1 and one out of use 0, while a live line has 0 and a
// deleted one -1.
class PolylineEditsTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    // ViewerMode is global and stops edits, so it is reset here, where it also runs after a failed
    // assertion; otherwise later tests would find their edits ignored.
    void TearDown() override { ViewerMode = 0; }

    // Points go to the end of the table with idx from 1, so table positions follow the order of
    // the calls. Another type gives a line that owns points without being a polyline.
    static int32_t AddPolyline(const std::string& id, std::vector<std::pair<float, float>> pts,
                               int16_t type = kShapePolyline) {
        LineItem l = Item<LineItem>();
        l.lineID = id;
        l.Type = type;
        const int32_t line = Add(LineItems, l);
        int32_t k = 0;
        for (auto [x, y] : pts) AddPlotPolyPoint(id, ++k, x, y, 0);
        return line;
    }
};

// Builds a loose point in use for the working arrays; it does not enter the plot's table.
PolylinePoint Point(const std::string& id, int32_t idx, float x, float y) {
    PolylinePoint p;
    p.Flag = -1;
    p.lineID = id;
    p.idx = idx;
    p.X = x;
    p.Y = y;
    return p;
}

// "id:idx@x" of every point of the table, with "-" for points out of use.
std::string Describe(const VbArray<PolylinePoint>& table) {
    std::string out;
    // Element 0 is left out, since the tables hold their records from 1 up.
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        const PolylinePoint& p = table(i);
        out += (p.Flag == 0 ? "-" : "") + p.lineID + ":" + std::to_string(p.idx) + "@" +
               std::to_string(static_cast<int>(p.X)) + " ";
    }
    return out;
}

TEST_F(PolylineEditsTest, DeletingVerticesMendsTheLineThenDeletesIt) {
    const int32_t line = AddPolyline("P1", {{0, 0}, {5, 5}, {10, 0}});
    // The first argument is a position in the table, not the point's idx. The second is -1 to
    // delete and 0 to put back.
    EXPECT_EQ(DeletePolyPoint(2, -1), 0);
    EXPECT_EQ(PolylinePoints(2).Flag, 0);
    EXPECT_EQ(LineItems(line).X1, 0.0f);
    // The ends are taken from the first and last points still in use, so losing the middle one
    // leaves them at x 0 and 10.
    EXPECT_EQ(LineItems(line).X2, 10.0f);
    EXPECT_EQ(LineItems(line).Flag, 0);

    DeletePolyPoint(1, -1);  // one point left: the line goes, and its last point too
    EXPECT_EQ(LineItems(line).Flag, -1);
    // Deleting only clears flags. All three records keep their positions, so a point can still be
    // put back by its index.
    EXPECT_EQ(Describe(PolylinePoints), "-P1:1@0 -P1:2@5 -P1:3@10 ");
}

TEST_F(PolylineEditsTest, AVertexPutBackRestoresTheEnds) {
    const int32_t line = AddPolyline("P1", {{0, 0}, {5, 5}, {10, 0}});
    DeletePolyPoint(3, -1);
    // With point 3 out of use, point 2 at (5, 5) is the last one left and becomes the line's end.
    EXPECT_EQ(LineItems(line).X2, 5.0f);
    EXPECT_EQ(LineItems(line).Y2, 5.0f);
    DeletePolyPoint(3, 0);
    EXPECT_EQ(PolylinePoints(3).Flag, -1);
    EXPECT_EQ(LineItems(line).X2, 10.0f);
    EXPECT_EQ(LineItems(line).Y2, 0.0f);
}

TEST_F(PolylineEditsTest, BadIndexesAndOrphanPointsChangeNoLine) {
    AddPolyline("P1", {{0, 0}, {5, 5}});
    // This point lands at position 3, after the two of P1, and its id matches no line.
    AddPlotPolyPoint("Orphan", 1, 7, 7, 0);
    const std::string before = Describe(PolylinePoints);
    DeletePolyPoint(0, -1);
    DeletePolyPoint(-3, -1);
    DeletePolyPoint(99, -1);
    EXPECT_EQ(Describe(PolylinePoints), before);
    // Element 0 exists in the array, so a write made after a failed search would raise no error.
    // Comparing it with a copy is what would show one.
    const LineItem element0 = LineItems(0);
    DeletePolyPoint(3, -1);  // no line carries "Orphan": element 0 is never written
    EXPECT_EQ(PolylinePoints(3).Flag, 0);
    EXPECT_EQ(LineItems(0).Flag, element0.Flag);
    EXPECT_EQ(LineItems(0).X1, element0.X1);
    EXPECT_EQ(LineItems(1).Flag, 0);
}

TEST_F(PolylineEditsTest, InsertPutsThePointInPlaceAndRenumbers) {
    VbArray<PolylinePoint> pts(0, 4);
    // The idx values start as 11 to 14, so the 1 to 5 expected below can come only from
    // renumbering.
    for (int i = 1; i <= 4; ++i) pts(i) = Point("P", 10 + i, static_cast<float>(i), 0);
    EXPECT_EQ(InsertPolyPoint(pts, Point("P", 0, 99, 0), 2), 0);
    ASSERT_EQ(pts.UBound(), 5);
    const float xs[] = {1, 99, 2, 3, 4};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(pts(i).X, xs[i - 1]) << i;
        EXPECT_EQ(pts(i).idx, i);
    }
    EXPECT_EQ(InsertPolyPoint(pts, Point("P", 0, 77, 0), 6), 0);  // n + 1 appends
    EXPECT_EQ(pts(6).X, 77.0f);
    // The argument refers into the array that is being grown and shifted. Its value must be kept
    // before that happens, or the wrong point could be written; here the old first point must end
    // up at both 1 and 2.
    EXPECT_EQ(InsertPolyPoint(pts, pts(1), 1), 0);  // a point of the array itself
    EXPECT_EQ(pts(1).X, 1.0f);
    EXPECT_EQ(pts(2).X, 1.0f);
    // The array holds 7 points by now, so positions 1 to 8 are valid and 9 is the first one too
    // far. A refused insert returns -1 and leaves the size alone.
    for (int32_t bad : {0, -1, 9}) {
        EXPECT_EQ(InsertPolyPoint(pts, Point("P", 0, 5, 0), bad), -1) << bad;
        EXPECT_EQ(pts.UBound(), 7);
    }
    VbArray<PolylinePoint> none;  // never dimensioned: position 1 starts it
    EXPECT_EQ(InsertPolyPoint(none, Point("P", 0, 3, 0), 1), 0);
    ASSERT_EQ(none.UBound(), 1);
    EXPECT_EQ(none(1).idx, 1);
}

TEST_F(PolylineEditsTest, AppendCopiesWholeRecords) {
    VbArray<PolylinePoint> dest(0, 1);
    dest(1) = Point("A", 1, 1, 1);
    VbArray<PolylinePoint> src(0, 2);
    src(1) = Point("B", 1, 2, 2);
    src(2) = Point("B", 2, 3, 3);
    src(2).SourceIndex = 17;
    EXPECT_EQ(AppendPolyPoints(dest, src), 0);
    // Unlike an insert, an append keeps each idx as it was: B's points stay 1 and 2 although they
    // now stand at 2 and 3.
    EXPECT_EQ(Describe(dest), "A:1@1 B:1@2 B:2@3 ");
    EXPECT_EQ(dest(3).SourceIndex, 17);
    // This array has nothing but element 0, which is not a point and must not be copied.
    VbArray<PolylinePoint> empty(0, 0);
    AppendPolyPoints(dest, empty);
    EXPECT_EQ(dest.UBound(), 3);
}

TEST_F(PolylineEditsTest, ReplaceThenCompactKeepsOnlyInUsePointsLineByLine) {
    AddPolyline("L1", {{1, 0}, {2, 0}});
    AddPolyline("L2", {{3, 0}, {4, 0}, {5, 0}});
    AddPolyline("Box", {{6, 0}}, kShapeRectangle);  // not a polyline: its points go
    const int32_t gone = AddPolyline("L3", {{7, 0}});
    LineItems(gone).Flag = -1;           // a deleted polyline keeps its in-use points
    AddPlotPolyPoint("L1", 3, 8, 0, 0);  // L1's third point, after the others in the table
    PolylinePoints(4).Flag = 0;          // L2's 2nd point already out of use

    VbArray<PolylinePoint> edited(0, 2);
    edited(1) = Point("L1", 1, 10, 0);
    edited(2) = Point("L1", 2, 11, 0);
    EXPECT_EQ(ReplaceLinePolyPoints("L1", edited), 0);
    // Replacing marks all three old points of L1 as out of use, the late one at position 8
    // included, and adds the new ones at 9 and 10. No record moves until the table is compacted.
    EXPECT_EQ(Describe(PolylinePoints),
              "-L1:1@1 -L1:2@2 L2:1@3 -L2:2@4 L2:3@5 Box:1@6 L3:1@7 -L1:3@8 L1:1@10 L1:2@11 ");

    EXPECT_EQ(CompactPolyPoints(), 0);
    // Compacting follows the order of the lines, not of the points, so L1's new points come first
    // although they stood last.
    EXPECT_EQ(Describe(PolylinePoints), "L1:1@10 L1:2@11 L2:1@3 L2:3@5 L3:1@7 ");
    // Sequence counts the points kept within each line, while idx stays as it was: L2's third
    // point keeps idx 3 but gets sequence 2.
    const int32_t sequences[] = {1, 2, 1, 2, 1};
    // SourceIndex holds the position each point had before compacting, such as 9 and 10 for L1's
    // new points.
    const int32_t sources[] = {9, 10, 3, 5, 7};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(PolylinePoints(i).Sequence, sequences[i - 1]) << i;
        EXPECT_EQ(PolylinePoints(i).SourceIndex, sources[i - 1]) << i;
    }
}

TEST_F(PolylineEditsTest, CompactOfNoPolylinesLeavesAnEmptyTable) {
    AddPolyline("Box", {{6, 0}}, kShapeRectangle);
    CompactPolyPoints();
    // An upper bound of 0 means no points; element 0 remains.
    EXPECT_EQ(PolylinePoints.UBound(), 0);
}

TEST_F(PolylineEditsTest, ViewerModeKeepsThePoints) {
    AddPolyline("L1", {{1, 0}, {2, 0}, {3, 0}});
    const std::string before = Describe(PolylinePoints);
    // Set after the line is built. From here both the replace and the delete must leave the points
    // and the line as they are.
    ViewerMode = -1;
    VbArray<PolylinePoint> edited(0, 1);
    edited(1) = Point("L1", 1, 10, 0);
    ReplaceLinePolyPoints("L1", edited);
    DeletePolyPoint(2, -1);
    EXPECT_EQ(Describe(PolylinePoints), before);
    EXPECT_EQ(LineItems(1).Flag, 0);
}

TEST(RectHelpersTest, MinSingleAndNormalizeRect) {
    EXPECT_EQ(MinSingle(3, 2), 2.0f);
    EXPECT_EQ(MinSingle(-1, 2), -1.0f);
    EXPECT_EQ(MinSingle(4, 4), 4.0f);
    // The first four values go in; the w and h values are the corners expected back, the lesser of
    // each pair first. Each axis is ordered by itself: (2, 4, 5, 1) swaps only y and gives (2, 1,
    // 5, 4).
    struct Case {
        float x1, y1, x2, y2, w1, h1, w2, h2;
    } const cases[] = {
        {5, 1, 2, 4, 2, 1, 5, 4},
        {2, 4, 5, 1, 2, 1, 5, 4},
        {3, 3, 3, 3, 3, 3, 3, 3},
        {-2, 5, 6, -1, -2, -1, 6, 5},
    };
    for (const Case& c : cases) {
        // NormalizeRect changes its arguments in place, so it works on copies of the constant
        // case.
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        NormalizeRect(x1, y1, x2, y2);
        EXPECT_EQ(x1, c.w1);
        EXPECT_EQ(y1, c.h1);
        EXPECT_EQ(x2, c.w2);
        EXPECT_EQ(y2, c.h2);
    }
}

}  // namespace
