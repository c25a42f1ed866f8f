// Gathering the points of one polyline from the plot and symbol point tables.
#include "model/linepoints.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

class LinePointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // The same four points in both tables: flags -1, 0, -1, 0.
        for (auto* table : {&PolylinePoints, &SymbolPolylinePoints}) {
            table->ReDim(0, 4);
            (*table)(1) = {-1, "{A}", 1, 0, 0, 1.0f, 1.0f, 0.0f};
            (*table)(2) = {0, "{A}", 2, 0, 0, 2.0f, 2.0f, 0.0f};
            (*table)(3) = {-1, "{a}", 3, 0, 0, 3.0f, 3.0f, 0.0f};
            (*table)(4) = {0, "{A}", 4, 0, 0, 4.0f, 4.0f, 0.0f};
        }
    }
};

TEST_F(LinePointsTest, PlotPointsInUseAreFlagNonZero) {
    const VbArray<PolylinePoint> points = GetLinePolyPoints("{A}");
    ASSERT_EQ(points.UBound(), 1);
    EXPECT_EQ(points(1).idx, 1);
    EXPECT_EQ(points(1).Sequence, 1);
    EXPECT_EQ(points(1).SourceIndex, 1);
    EXPECT_EQ(GetLinePolyPoints("{B}").UBound(), 0);
}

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
    SymbolPolylinePoints.Erase();
    EXPECT_VB_ERROR(GetSymbolPolyPointsAsIs("{A}"), 9);
}

}  // namespace
