// Line patterns: curtain and cyclorama waves, staircases, arrowheads and step items in the plan,
// section and front views, checked on the recording surface.
#include "render/linepatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/plot_lines.h"
#include "render/symbol_testing.h"

namespace {

struct P {
    float x, y;
};

class LinePatternTest : public symtest::SymbolFixture {
  protected:
    // The end point of every line, in order.
    std::vector<P> Ends() const {
        std::vector<P> out;
        for (const auto& l : Of(SurfaceOp::Line)) out.push_back({l.x2, l.y2});
        return out;
    }
    static void ExpectPoints(const std::vector<P>& got, const std::vector<P>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "point " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "point " << i;
        }
    }
    // The boxes drawn with Line ... B, as corners.
    std::vector<std::vector<float>> Boxes() const {
        std::vector<std::vector<float>> out;
        for (const auto& b : Of(SurfaceOp::Box)) out.push_back({b.x1, b.y1, b.x2, b.y2});
        return out;
    }
};

TEST_F(LinePatternTest, CurtainWaveSampledEveryUnitStoppingShortOfTheEnd) {
    DrawLineTypeSegment(pic, kLineTypeCurtain, 0, 0, 10, 0);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 9u);  // samples t = 1 .. 9
    EXPECT_FLOAT_EQ(lines[0].x1, 0);
    EXPECT_FLOAT_EQ(lines[0].y1, 0);
    const auto ends = Ends();
    EXPECT_NEAR(ends[0].x, 1, 1e-4);
    EXPECT_NEAR(ends[0].y, -1.763, 1e-3);
    EXPECT_NEAR(ends[4].x, 5, 1e-4);
    EXPECT_NEAR(ends[4].y, 0, 1e-4);
    EXPECT_NEAR(ends[8].x, 9, 1e-4);
    EXPECT_NEAR(ends[8].y, 1.763, 1e-3);  // nothing joins it to (10, 0)
}

TEST_F(LinePatternTest, CycloramaWaveIsFlatterAndLongerAndShortSegmentsDrawNothing) {
    DrawLineTypeSegment(pic, kLineTypeCyclorama, 0, 0, 0, 30);  // straight down the page
    const auto ends = Ends();
    ASSERT_EQ(ends.size(), 29u);
    // At t = 5, a quarter wave: the wave stands 2 off the line, to the side of -x.
    EXPECT_NEAR(ends[4].x, 2, 1e-4);
    EXPECT_NEAR(ends[4].y, 5, 1e-4);
    pic.ClearRecords();
    DrawLineTypeSegment(pic, kLineTypeCurtain, 0, 0, 1.9f, 0);
    DrawLineTypeSegment(pic, kLineTypePlain, 0, 0, 100, 0);
    DrawLineTypeSegment(pic, 9, 0, 0, 100, 0);
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(LinePatternTest, StaircaseCornersBothWaysAndTooShortForAStep) {
    struct Case {
        float x1, y1, x2, y2;
        std::vector<P> corners;
    };
    const Case cases[] = {
        {0, 0, 33, 21, {{0, 7}, {11, 7}, {11, 14}, {22, 14}, {22, 21}, {33, 21}}},
        {33, 21, 0, 0, {{33, 14}, {22, 14}, {22, 7}, {11, 7}, {11, 0}, {0, 0}}},
        {0, 0, 5, 40, {}},  // no whole step: nothing, and nothing divided by zero
        {0, 0, 16.5f, 10, {{0, 5}, {8.25f, 5}, {8.25f, 10}, {16.5f, 10}}},    // 1.5 steps -> 2
        {0, 0, 27.5f, 10, {{0, 5}, {13.75f, 5}, {13.75f, 10}, {27.5f, 10}}},  // 2.5 steps -> 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.x2 << ", " << c.y2);
        pic.ClearRecords();
        DrawLineTypeSegment(pic, kLineTypeStep, c.x1, c.y1, c.x2, c.y2);
        ExpectPoints(Ends(), c.corners);
    }
}

TEST_F(LinePatternTest, ArrowHeadsAtBothEndsPointOutOfTheLine) {
    DrawArrowHeads(pic, 3, 0, 0, 100, 0);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 6u);
    // Start head: tip to each barb, then barb to barb.
    EXPECT_FLOAT_EQ(lines[0].x1, 0);
    EXPECT_NEAR(lines[0].x2, 7.825, 1e-3);
    EXPECT_NEAR(std::fabs(lines[0].y2), 1.663, 1e-3);
    EXPECT_NEAR(lines[1].y2, -lines[0].y2, 1e-4);
    EXPECT_NEAR(lines[2].x1, 7.825, 1e-3);
    EXPECT_NEAR(lines[2].x2, 7.825, 1e-3);
    // End head.
    EXPECT_FLOAT_EQ(lines[3].x1, 100);
    EXPECT_NEAR(lines[3].x2, 92.175, 1e-3);
    EXPECT_NEAR(std::fabs(lines[4].y2), 1.663, 1e-3);
    pic.ClearRecords();
    pic.SetDrawStyle(Surface::vbDot);  // heads are solid whatever the line's pen
    DrawArrowHeads(pic, 1, 0, 0, 100, 0);
    for (const auto& l : Of(SurfaceOp::Line)) EXPECT_EQ(l.state.drawStyle, 0);
    EXPECT_EQ(pic.DrawStyle(), Surface::vbDot);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 3u);
    DrawArrowHeads(pic, 0, 0, 0, 100, 0);
    DrawArrowHeads(pic, 2, 5, 5, 5, 5);  // a point has no direction to point along
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 3u);
}

LineItem StepLine(float x1, float y1, float x2, float y2) {
    LineItem item;
    item.Type = kShapeLine;
    item.Attr = kLineTypeStep;
    item.X1 = x1;
    item.Y1 = y1;
    item.X2 = x2;
    item.Y2 = y2;
    return item;
}

TEST_F(LinePatternTest, PlanStepsOutlineAChainOfBoxes) {
    DrawStepsAlongLine(pic, kViewPlan, StepLine(0, 0, 44, 28));
    // Up the left sides and tops, then back down the right sides and bottoms: 4 boxes 11 by 7.
    ExpectPoints(Ends(), {{0, 7},
                          {11, 7},
                          {11, 14},
                          {22, 14},
                          {22, 21},
                          {33, 21},
                          {33, 28},
                          {44, 28},
                          {44, 21},
                          {33, 21},
                          {33, 14},
                          {22, 14},
                          {22, 7},
                          {11, 7},
                          {11, 0},
                          {0, 0}});
    pic.ClearRecords();
    DrawStepsAlongLine(pic, kViewPlan, StepLine(0, 0, 5, 40));  // too short for one step
    LineItem rectangle = StepLine(0, 0, 44, 28);
    rectangle.Type = kShapeRectangle;  // the plan view draws lines only
    DrawStepsAlongLine(pic, kViewPlan, rectangle);
    DrawStepsAlongLine(pic, 5, StepLine(0, 0, 44, 28));
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(LinePatternTest, SectionViewDividesTheBoxAtEachStep) {
    LineItem rectangle = StepLine(0, 10, 110, 60);
    rectangle.Type = kShapeRectangle;
    rectangle.TrimHgt = 6;
    rectangle.Height = 42;  // 42 / 11 and 110 / 11 give 4 and 10: four steps 10.5 high
    DrawStepsAlongLine(pic, kViewSection, rectangle);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], (std::vector<float>{-10, -6, -60, -48}));
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(lines[k].y1, -6 - (k + 1) * 10.5f);
        EXPECT_FLOAT_EQ(lines[k].x1, -10);
        EXPECT_FLOAT_EQ(lines[k].x2, -60);
    }
    // A line item: vertical dividers across the box; too low for a step: the flat box alone.
    pic.ClearRecords();
    LineItem line = StepLine(0, 0, 44, 33);
    line.Height = 22;  // 2 steps up, 4 across: 2
    DrawStepsAlongLine(pic, kViewSection, line);
    EXPECT_EQ(Boxes(), (std::vector<std::vector<float>>{{0, 0, -33, -22}}));
    ASSERT_EQ(Of(SurfaceOp::Line).size(), 1u);
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Line)[0].x1, -16.5f);
    pic.ClearRecords();
    rectangle.Height = 3;
    DrawStepsAlongLine(pic, kViewSection, rectangle);
    EXPECT_EQ(Boxes(), (std::vector<std::vector<float>>{{-10, -6, -60, -6}}));
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
}

TEST_F(LinePatternTest, FrontViewShowsItsMarkerCircles) {
    LineItem line = StepLine(10, 0, 50, 44);
    line.TrimHgt = 5;
    line.Height = 30;
    DrawStepsAlongLine(pic, kViewFront, line);
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].circle.colour, 255u);  // red at the foot of the far end
    EXPECT_FLOAT_EQ(circles[0].circle.x, -50);
    EXPECT_FLOAT_EQ(circles[0].circle.y, -5);
    EXPECT_FLOAT_EQ(circles[0].circle.radius, 10);
    EXPECT_EQ(circles[1].circle.colour, 16711680u);  // blue at its top
    EXPECT_FLOAT_EQ(circles[1].circle.y, -35);
    EXPECT_EQ(Boxes(), (std::vector<std::vector<float>>{{-10, -5, -50, -35}}));
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 3u);  // 4 steps along Y: 3 dividers
    // Too short for a step: the circles and the box still show.
    pic.ClearRecords();
    DrawStepsAlongLine(pic, kViewFront, StepLine(10, 0, 50, 4));
    EXPECT_EQ(Of(SurfaceOp::Circle).size(), 2u);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
}

TEST_F(LinePatternTest, FrontViewOfAStepRectangleClimbsBetweenGreenAndRed) {
    LineItem rectangle = StepLine(0, 0, 22, 10);
    rectangle.Type = kShapeRectangle;
    rectangle.Height = 22;  // two steps of 11 by 11
    DrawStepsAlongLine(pic, kViewFront, rectangle);
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].circle.colour, 65280u);
    EXPECT_FLOAT_EQ(circles[0].circle.x, 0);
    EXPECT_EQ(circles[1].circle.colour, 255u);
    EXPECT_FLOAT_EQ(circles[1].circle.x, -22);
    EXPECT_FLOAT_EQ(circles[1].circle.y, -22);
    ExpectPoints(
        Ends(),
        {{0, -11}, {-11, -11}, {-11, -22}, {-22, -22}, {-22, -11}, {-11, -11}, {-11, 0}, {0, 0}});
}

}  // namespace
