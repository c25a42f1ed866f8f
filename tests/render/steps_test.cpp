// Step rectangles drawn as flights of steps in the plan, section and front views.
#include "render/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/plot_lines.h"
#include "render/boxcorners.h"
#include "render/symbol_testing.h"

namespace {

// Held as smallest and largest coordinates, so a rectangle drawn from any corner, in either
// direction, compares equal.
struct Bounds {
    float x0, y0, x1, y1;
};

class StepsTest : public symtest::SymbolFixture {
  protected:
    // The corners go in as given, neither sorted nor normalised, so a test can pass y1 above y2 or
    // x1 above x2 to ask for a flight that runs the other way.
    static LineItem Box(float x1, float y1, float x2, float y2, int16_t orientation = 0,
                        float trim = 0) {
        LineItem item;
        item.Type = 8;
        item.Attr = 3;
        item.X1 = x1;
        item.Y1 = y1;
        item.X2 = x2;
        item.Y2 = y2;
        item.Orientation = orientation;
        item.TrimHgt = trim;
        return item;
    }
    // The outlines drawn, four segments each, as their bounding boxes.
    std::vector<Bounds> Outlines() const {
        const auto lines = Of(SurfaceOp::Line);
        std::vector<Bounds> out;
        // Segments are taken in drawing order, four to an outline. Writing the test as i + 3 <
        // size keeps it right for fewer than four lines, where size - 3 would wrap round in
        // unsigned arithmetic.
        for (size_t i = 0; i + 3 < lines.size(); i += 4) {
            // The limits start inside out, so the first segment replaces all four of them.
            Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
            for (size_t j = i; j < i + 4; ++j) {
                b.x0 = std::min({b.x0, lines[j].x1, lines[j].x2});
                b.y0 = std::min({b.y0, lines[j].y1, lines[j].y2});
                b.x1 = std::max({b.x1, lines[j].x1, lines[j].x2});
                b.y1 = std::max({b.y1, lines[j].y1, lines[j].y2});
            }
            out.push_back(b);
            // The fourth segment must end at the x where the first began; a slip in the grouping
            // by four would tend to show here too.
            EXPECT_FLOAT_EQ(lines[i + 3].x2, lines[i].x1) << "each outline closes";
        }
        // A leftover of one to three lines is skipped by the loop above and reported here. It is
        // EXPECT because the ASSERT macros return without a value and cannot be used in a function
        // that returns one.
        EXPECT_EQ(lines.size() % 4, 0u);
        return out;
    }
    void ExpectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
        EXPECT_NEAR(b.x0, x0, 1e-3);
        EXPECT_NEAR(b.y0, y0, 1e-3);
        EXPECT_NEAR(b.x1, x1, 1e-3);
        EXPECT_NEAR(b.y1, y1, 1e-3);
    }
};

TEST_F(StepsTest, ThreeStepsInEachView) {
    // A run of 33 gives three steps, each 33 / 3 = 11 deep, and 24 is the width of the flight.
    const LineItem item = Box(0, 0, 24, 33);
    DrawStepsInRect(pic, kStepsPlan, item);
    auto o = Outlines();
    ASSERT_EQ(o.size(), 3u);
    ExpectBounds(o[0], 0, 0, 24, 11);
    ExpectBounds(o[1], 0, 11, 24, 22);
    ExpectBounds(o[2], 0, 22, 24, 33);

    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsSection, item);
    // Heights are negative y, so each step lies 11 higher on the picture and 11 further left than
    // the one before. The boxes have no width because a riser is a single line from the side.
    o = Outlines();
    ASSERT_EQ(o.size(), 3u);  // risers seen edge on, no sides at 0
    ExpectBounds(o[0], 0, -11, 0, 0);
    ExpectBounds(o[1], -11, -22, -11, -11);
    ExpectBounds(o[2], -22, -33, -22, -22);

    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsFront, item);
    o = Outlines();
    ASSERT_EQ(o.size(), 3u);
    // The front view mirrors the width: x from 0 to 24 in the plan becomes -24 to 0 here.
    ExpectBounds(o[0], -24, -11, 0, 0);
    ExpectBounds(o[2], -24, -33, 0, -22);

    pic.ClearRecords();
    // A view number of 3 draws nothing, and the check covers records of every kind, not just
    // lines.
    DrawStepsInRect(pic, 3, item);
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(StepsTest, StepCountAndDepth) {
    struct Case {
        float run;
        size_t steps;
        float depth;
    };
    // The count is run / 11 rounded with halves going to the even number: 16.5 / 11 = 1.5 gives 2,
    // 27.5 / 11 = 2.5 also gives 2, and 5.5 / 11 = 0.5 gives 0. The depth is then run / count, so
    // 27.5 / 2 = 13.75. Ordinary rounding up of halves would fail the second and fourth rows.
    for (const Case& c : {Case{16.5f, 2, 8.25f}, Case{27.5f, 2, 13.75f}, Case{5.6f, 1, 5.6f},
                          Case{5.5f, 0, 0}, Case{-5.5f, 0, 0}}) {
        pic.ClearRecords();
        DrawStepsInRect(pic, kStepsPlan, Box(0, 0, 10, c.run));
        const auto o = Outlines();
        ASSERT_EQ(o.size(), c.steps) << c.run;
        // With no steps there is no first outline to measure.
        if (c.steps) {
            EXPECT_NEAR(o[0].y1 - o[0].y0, c.depth, 1e-4) << c.run;
        }
    }
}

TEST_F(StepsTest, DownwardRunTrimAndTurns) {
    // Y1 is 33 and Y2 is 0, so the run is -33: still three steps of 11, but the first one covers y
    // 22 to 33.
    DrawStepsInRect(pic, kStepsPlan, Box(0, 33, 24, 0));
    auto o = Outlines();
    ASSERT_EQ(o.size(), 3u);
    ExpectBounds(o[0], 0, 22, 24, 33);  // from y 33 down
    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsFront, Box(0, 33, 24, 0));
    o = Outlines();
    ExpectBounds(o[0], -24, 0, 0, 11);  // each step 11 below the one before
    ExpectBounds(o[2], -24, 22, 0, 33);

    pic.ClearRecords();
    // The trim height lifts the whole flight: the first riser, from -11 to 0 without trim, moves
    // up by 96 to lie between -107 and -96.
    DrawStepsInRect(pic, kStepsSection, Box(0, 0, 24, 33, 0, 96));
    ExpectBounds(Outlines()[0], 0, -107, 0, -96);

    // The other corner first: the flight still lies over the box.
    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsPlan, Box(24, 0, 0, 33));
    ExpectBounds(Outlines()[0], 0, 0, 24, 11);

    // A quarter turn about the box centre (12, 16.5); the front shows the sides after the risers.
    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsPlan, Box(0, 0, 24, 33, 90));
    o = Outlines();
    // The first step spans x -12 to 12 and y -16.5 to -5.5 from the centre. Turning (x, y) to (-y,
    // x) gives x 5.5 to 16.5 and y -12 to 12, which is 17.5 to 28.5 and 4.5 to 28.5 on the plan.
    ExpectBounds(o[0], 17.5f, 4.5f, 28.5f, 28.5f);
    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsFront, Box(0, 0, 24, 33, 90));
    // Three risers and three sides at a quarter turn; at 180 the sides are edge on again and only
    // three outlines remain.
    EXPECT_EQ(Outlines().size(), 6u);
    pic.ClearRecords();
    DrawStepsInRect(pic, kStepsFront, Box(0, 0, 24, 33, 180));
    EXPECT_EQ(Outlines().size(), 3u);
}

TEST(BoxCorners, StepBoxes) {
    // Two boxes, each rising by -3, 5 deep and 10 wide. Box n covers y from 5(n - 1) to 5n and z
    // from -3(n - 1) to -3n, so the second has y 5 to 10 and z -3 to -6.
    const VbArray<StepBox> boxes = MakeBoxCorners(2, -3, 5, 10);
    ASSERT_EQ(boxes.UBound(), 2);
    const StepBox& b = boxes(2);
    // The order matters as well as the values: four corners round the x = 0 end, then the same
    // four at x = 10.
    const float expected[8][3] = {{0, 5, -3},  {0, 5, -6},  {0, 10, -6},  {0, 10, -3},
                                  {10, 5, -3}, {10, 5, -6}, {10, 10, -6}, {10, 10, -3}};
    for (int i = 0; i < 8; ++i) {
        // Corners count from 1 while the expected table counts from 0, hence the i + 1.
        EXPECT_EQ(b.Corners[i + 1].Flag, -1);
        EXPECT_FLOAT_EQ(b.Corners[i + 1].X, expected[i][0]) << i + 1;
        EXPECT_FLOAT_EQ(b.Corners[i + 1].Y, expected[i][1]) << i + 1;
        EXPECT_FLOAT_EQ(b.Corners[i + 1].Z, expected[i][2]) << i + 1;
    }
    // A count of zero gives an array whose upper bound is 0, so a loop from 1 to UBound runs no
    // times.
    EXPECT_EQ(MakeBoxCorners(0, 1, 1, 1).UBound(), 0);
}

}  // namespace
