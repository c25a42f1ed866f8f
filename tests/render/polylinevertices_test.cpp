// Moving and copying the vertices of polylines in the plot's point table.
#include "render/polylinevertices.h"

#include <gtest/gtest.h>

#include <string>

#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "shell/programstate.h"

namespace {

// Each test starts from the same seven rows. Line {A} holds rows 1, 3, 4, 6 and 7, carrying vertex
// numbers 1, 2, 3, 5 and 4, so row order and vertex order differ. The tests address rows by
// position, so adding, dropping or reordering a call in SetUp shifts their expected values.
class PolylineVertexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        PolylinePoints.Erase();
        // Line {A}: five vertices with heights, one of them not in use, among other lines.
        AddPlotPolyPoint("{A}", 1, 0, 0, 5);
        AddPlotPolyPoint("{B}", 1, 50, 50, 0);
        AddPlotPolyPoint("{A}", 2, 10, 0, 6);
        AddPlotPolyPoint("{A}", 3, 10, 10, 7);
        AddPlotPolyPoint("{a}", 1, 70, 70, 0);  // another line: ids compare with case
        AddPlotPolyPoint("{A}", 5, 0, 10, 9);
        AddPlotPolyPoint("{A}", 4, 5, 15, 8);
        // Row 4 is vertex 3 of {A}, so this has to follow the calls that fill the table.
        PolylinePoints(4).Flag = 0;
    }
};

TEST_F(PolylineVertexTest, MoveShiftsEveryPointOfTheLineAndKeepsHeights) {
    // The point not in use moves as well: row 4 goes from (10, 10) to (110, -10). Rows 2 and 5
    // belong to {B} and {a} and must stay put.
    EXPECT_EQ(MovePolylineVertices("{A}", 100, -20), 0);
    const struct {
        int index;
        float x, y, z;
    } want[] = {{1, 100, -20, 5}, {2, 50, 50, 0},   {3, 110, -20, 6}, {4, 110, -10, 7},
                {5, 70, 70, 0},   {6, 100, -10, 9}, {7, 105, -5, 8}};
    for (const auto& w : want) {
        const PolylinePoint& p = PolylinePoints(w.index);
        EXPECT_FLOAT_EQ(p.X, w.x) << "point " << w.index;
        EXPECT_FLOAT_EQ(p.Y, w.y) << "point " << w.index;
        EXPECT_FLOAT_EQ(p.Z, w.z) << "point " << w.index;
    }
}

TEST_F(PolylineVertexTest, UnknownLinesAndNoMoveChangeNothing) {
    // Held by value, since a reference would compare the table with itself.
    const VbArray<PolylinePoint> before = PolylinePoints;
    EXPECT_EQ(MovePolylineVertices("{Z}", 5, 5), 0);
    EXPECT_EQ(MovePolylineVertices("{A}", 0, 0), 0);
    EXPECT_EQ(CopyPolylineVertices("{Z}", "{N}", 5, 5), 0);
    ASSERT_EQ(PolylinePoints.UBound(), before.UBound());
    for (int i = 1; i <= before.UBound(); ++i) EXPECT_EQ(PolylinePoints(i), before(i)) << i;
    PolylinePoints.Erase();
    EXPECT_EQ(MovePolylineVertices("{A}", 1, 1), 0);
    EXPECT_EQ(CopyPolylineVertices("{A}", "{N}", 1, 1), 0);
}

TEST_F(PolylineVertexTest, CopyAppendsInTableOrderWithNumbersAndHeights) {
    EXPECT_EQ(CopyPolylineVertices("{A}", "{N}", 1, 2), 0);
    // Seven rows plus the five of {A}; the copies take rows 8 to 12.
    ASSERT_EQ(PolylinePoints.UBound(), 12);
    const struct {
        int32_t idx;
        float x, y, z;
    } want[] = {{1, 1, 2, 5}, {2, 11, 2, 6}, {3, 11, 12, 7}, {5, 1, 12, 9}, {4, 6, 17, 8}};
    for (int k = 0; k < 5; ++k) {
        // Vertex 5 comes before vertex 4 here, as in the source rows: the fourth copy is (0, 10)
        // shifted by (1, 2), giving (1, 12).
        const PolylinePoint& p = PolylinePoints(8 + k);
        EXPECT_EQ(p.lineID, "{N}") << k;
        EXPECT_EQ(p.Flag, -1) << k;  // in use, also the copy of the point that was not
        EXPECT_EQ(p.idx, want[k].idx) << k;
        EXPECT_FLOAT_EQ(p.X, want[k].x) << k;
        EXPECT_FLOAT_EQ(p.Y, want[k].y) << k;
        EXPECT_FLOAT_EQ(p.Z, want[k].z) << k;
    }
}

TEST_F(PolylineVertexTest, CopyOntoItsOwnIdDoublesOnce) {
    // The appended rows match the source id too, so the copy must stop at the rows present when it
    // began: 5 + 5 = 10.
    EXPECT_EQ(CopyPolylineVertices("{A}", "{A}", 0, 0), 0);
    int count = 0;
    for (int i = 1; i <= PolylinePoints.UBound(); ++i) count += PolylinePoints(i).lineID == "{A}";
    EXPECT_EQ(count, 10);
}

}  // namespace
