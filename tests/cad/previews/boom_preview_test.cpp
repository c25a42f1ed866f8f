// The copy tool's outline of a boom: the leader alone at the first move, then leader and
// outline following the pointer with the exclusive-or pen, and nothing but the dotted style at
// any other step.
#include "cad/previews/boom_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "cad/placing_testing.h"
#include "cad/tools/toolstate.h"
#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

class BoomPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        plan.SetScaleLeft(0);
        plan.SetScaleTop(0);
        plan.SetScaleWidth(800);
        plan.SetScaleHeight(600);
        previous_ = SetPlanPicture(&plan);
        MoveColor = 0x00FF00;
        boom = placetest::AddPosition(kRigBoom, 100, 100);  // base
        LightingPositions(boom).SymbolX = 130;              // symbol point
        LightingPositions(boom).SymbolY = 80;
        LightingPositions(boom).Height = 12;
    }
    void TearDown() override { SetPlanPicture(previous_); }
    // The records drawn by one call.
    std::vector<SurfaceRecord> Call(float x, float y) {
        plan.ClearRecords();
        DrawBoomCopyPreview(boom, x, y);
        return plan.Records();
    }
    RecordingSurface plan{800, 600};
    int32_t boom = 0;

  private:
    Surface* previous_ = nullptr;
};

void ExpectLine(const SurfaceRecord& r, float x1, float y1, float x2, float y2) {
    EXPECT_EQ(r.op, SurfaceOp::Line);
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
    EXPECT_EQ(r.state.drawMode, Surface::vbXorPen);
    EXPECT_EQ(r.state.drawStyle, Surface::vbDot);
    EXPECT_EQ(r.colour, 0x00FF00u);
}

TEST_F(BoomPreviewTest, FirstMoveDrawsTheLeaderAloneAndLaterMovesFollowThePointer) {
    ToolStep = 3;
    const std::vector<SurfaceRecord> first = Call(400, 400);
    ASSERT_EQ(first.size(), 1u);
    ExpectLine(first[0], 100, 100, 130, 80);
    EXPECT_EQ(ToolStep, -1);

    const std::vector<SurfaceRecord> second = Call(300, 200);
    ASSERT_GE(second.size(), 3u);
    ExpectLine(second[0], 130, 80, 100, 100);  // the leader taken away, no outline yet
    // The pointer carries the copy's symbol point; its base keeps the boom's offset.
    ExpectLine(second[1], 300, 200, 270, 220);
    for (size_t k = 2; k < second.size(); ++k)
        EXPECT_EQ(second[k].state.drawMode, Surface::vbXorPen) << k;

    // The same pointer again: the figure is drawn twice, taking itself away and coming back.
    const std::vector<SurfaceRecord> third = Call(300, 200);
    ASSERT_EQ(third.size(), 2 * (second.size() - 1));
    const size_t half = second.size() - 1;
    for (size_t k = 0; k < half; ++k) {
        EXPECT_EQ(third[k].op, second[k + 1].op) << k;
        EXPECT_EQ(third[k].x1, second[k + 1].x1) << k;
        EXPECT_EQ(third[k].y2, second[k + 1].y2) << k;
        EXPECT_EQ(third[half + k].x1, second[k + 1].x1) << k;
    }
    EXPECT_EQ(LightingPositions(boom).X, 100.0f);  // no record changes
}

TEST_F(BoomPreviewTest, AnyOtherStepOnlySetsTheDottedStyle) {
    ToolStep = 0;
    EXPECT_TRUE(Call(10, 10).empty());
    EXPECT_EQ(plan.DrawStyle(), Surface::vbDot);
    EXPECT_EQ(ToolStep, 0);
}

}  // namespace
