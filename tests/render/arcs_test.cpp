// Arcs drawn as chains of chords.
#include "render/arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/expect_vberror.h"
#include "model/plot_tables.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct Chord {
    float x1, y1, x2, y2;
};

// Takes over the records in drawing order and fails the test if the arc code issued anything but
// lines. It reads all that the surface holds, so a test that draws twice must clear the records in
// between.
std::vector<Chord> Chords(const RecordingSurface& s) {
    std::vector<Chord> out;
    for (const SurfaceRecord& r : s.Records()) {
        EXPECT_EQ(r.op, SurfaceOp::Line);
        out.push_back({r.x1, r.y1, r.x2, r.y2});
    }
    return out;
}

// The surface spans 40 units each way with the origin in the middle and y growing downward, so an
// arc of radius 10 about the origin fits, and a point up the page has a negative y. The item table
// ends at index 1.
class ArcsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        surface.Scale(-20, -20, 20, 20);
        LineItems.ReDim(0, 1);
    }
    // Angles are in radians. The same item is overwritten on each call, which is how the tests
    // edit an arc in place.
    void SetItem(float start, float end) {
        LineItem& item = LineItems(1);
        item.Type = 11;
        item.CenterX = 0;
        item.CenterY = 0;
        item.Radius = 10;
        item.AngleStart = start;
        item.AngleEnd = end;
    }
    RecordingSurface surface;
};

// Every chord joins the previous end and lies on the circle of radius r about
// the origin; the angle (anticlockwise on the page) of each new point moves by
// at most `step` degrees in the expected direction.
void ExpectChain(const std::vector<Chord>& chords, float r, double stepDegrees, bool upward) {
    // Stops this helper before the first chord is read from an empty chain.
    ASSERT_FALSE(chords.empty());
    EXPECT_EQ(chords[0].x1, chords[0].x2) << "the first chord has no length";
    EXPECT_EQ(chords[0].y1, chords[0].y2);
    for (size_t i = 0; i < chords.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(chords[i].x1, chords[i - 1].x2) << i;
            EXPECT_EQ(chords[i].y1, chords[i - 1].y2) << i;
        }
        EXPECT_NEAR(std::hypot(chords[i].x2, chords[i].y2), r, 1e-4) << i;
        // Negating y undoes the downward axis, so the angles grow anticlockwise as seen on the
        // page.
        const double a1 = std::atan2(-chords[i].y1, chords[i].x1);
        const double a2 = std::atan2(-chords[i].y2, chords[i].x2);
        // The remainder folds the difference into -180 to 180 degrees. A step from 179 to 182
        // degrees, which atan2 reports as -178, then counts as 3 and not as -357.
        double turn = std::remainder(a2 - a1, 2 * kPi) * 180 / kPi;
        // For a chain that should run clockwise the sign is flipped, so the same two limits serve
        // both directions.
        if (!upward) turn = -turn;
        // Zero is allowed because the first chord has no length; the small slack covers float
        // rounding.
        EXPECT_GE(turn, -1e-3) << i;
        EXPECT_LE(turn, stepDegrees + 1e-3) << i;
    }
}

TEST_F(ArcsTest, QuarterArcEndsExactlyAtItsEnd) {
    SetItem(0, static_cast<float>(kPi / 2));
    DrawLineArc(surface, 1);
    const std::vector<Chord> chords = Chords(surface);
    ExpectChain(chords, 10, 3, true);
    EXPECT_NEAR(chords.size(), 32u, 1);  // 30 steps of 3 degrees, the empty first, the last
    EXPECT_FLOAT_EQ(chords.front().x1, 10);
    EXPECT_FLOAT_EQ(chords.front().y1, 0);
    EXPECT_NEAR(chords.back().x2, 0, 1e-5);
    EXPECT_FLOAT_EQ(chords.back().y2, -10);  // up the page: the sine is subtracted
    // Every 3 degrees: the fourth point lies at 9 degrees.
    EXPECT_NEAR(chords[3].x2, 10 * std::cos(9 * kPi / 180), 1e-4);
    // Chord 0 ends at 0 degrees, so chord k ends at 3k degrees and chords[3] ends near (9.877,
    // -1.564).
    EXPECT_NEAR(chords[3].y2, -10 * std::sin(9 * kPi / 180), 1e-4);
}

// An arc whose angles are edited is drawn at its new angles, whatever arcs were drawn before
// it; drawn again after many other arcs, it is the same chain of chords as the first time.
TEST_F(ArcsTest, AnEditedArcIsDrawnAtItsNewAngles) {
    struct Case {
        float start, end;
        size_t chords;  // 3-degree steps, the empty first chord and the last
    };
    // The count is the number of whole 3-degree steps in the sweep plus 2. From pi/3 to pi/6 the
    // sweep goes the long way, 330 degrees: 110 + 2 = 112. From 0 to 3.14 it is just under 180
    // degrees, so 59 whole steps give 61 where pi gives 62. Several cases share a start, an end or
    // a sweep, so chords carried over from another arc would show.
    const Case cases[] = {
        {0, static_cast<float>(kPi / 2), 32},
        {0, static_cast<float>(kPi / 3), 22},
        {static_cast<float>(kPi / 6), static_cast<float>(kPi / 3), 12},
        {static_cast<float>(kPi / 3), static_cast<float>(kPi / 6), 112},
        {1.0f, 1.0f, 122},
        {1.5f, 1.5f, 122},
        {0, static_cast<float>(kPi), 62},
        {0, 3.14f, 61},
        {-1.0f, 1.0f, 40},
        {0.5f, 2.5f, 40},
        {0, 0.1f, 3},
    };
    std::vector<std::vector<Chord>> first;
    // The first round stores each chain; the second draws the same arcs again, after all the
    // others, and compares the points exactly.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message()
                         << "round " << round << ": " << c.start << " to " << c.end);
            SetItem(c.start, c.end);
            // Leaves only this case's chords for the count and the end points.
            surface.ClearRecords();
            DrawLineArc(surface, 1);
            const std::vector<Chord> chords = Chords(surface);
            EXPECT_NEAR(chords.size(), c.chords, 1);
            ASSERT_FALSE(chords.empty());
            // The chain runs between the arc's ends (a full circle from its start round to it).
            const float from = c.start > c.end ? c.end : c.start;
            // When the start is the larger angle the chain begins at the end angle, so the smaller
            // angle comes first in both orders.
            const float to = c.start > c.end ? c.start : c.end;
            EXPECT_NEAR(chords.front().x1, 10 * std::cos(from), 1e-5);
            EXPECT_NEAR(chords.front().y1, -10 * std::sin(from), 1e-5);
            EXPECT_NEAR(chords.back().x2, 10 * std::cos(to), 1e-5);
            EXPECT_NEAR(chords.back().y2, -10 * std::sin(to), 1e-5);
            if (round == 0) {
                first.push_back(chords);
                continue;
            }
            // Must hold before the loop indexes both chains with the same k.
            ASSERT_EQ(chords.size(), first[i].size());
            for (size_t k = 0; k < chords.size(); ++k) {
                EXPECT_EQ(chords[k].x2, first[i][k].x2) << k;
                EXPECT_EQ(chords[k].y2, first[i][k].y2) << k;
            }
        }
    }
}

// With the start at 270 degrees and the end at 90, the chain begins at the top of the circle and
// runs clockwise down the right-hand side to the bottom.
TEST_F(ArcsTest, AnArcThroughAngleZeroIsDrawnFromItsEnd) {
    SetItem(static_cast<float>(3 * kPi / 2), static_cast<float>(kPi / 2));
    DrawLineArc(surface, 1);
    const std::vector<Chord> chords = Chords(surface);
    ExpectChain(chords, 10, 3, false);
    EXPECT_NEAR(chords.front().y1, -10, 1e-5);  // P(pi/2)
    EXPECT_NEAR(chords.back().y2, 10, 1e-5);    // P(3 pi/2)
    bool passedZero = false;
    for (const Chord& c : chords) {
        EXPECT_GE(c.x2, -1e-4) << "never on the left-hand side";
        // 90 is a multiple of 3, so the thirtieth step lands on angle 0 itself, at (10, 0), and
        // not merely near it.
        if (std::fabs(c.y2) < 1e-4 && c.x2 > 9.99f) passedZero = true;
    }
    EXPECT_TRUE(passedZero);
}

// Equal angles mean a full turn, not an empty arc: 120 steps + 2 = 122 chords, starting and
// closing at 1 radian. The preview gets the same values as arguments instead of from an item and
// must give identical points.
TEST_F(ArcsTest, EqualAnglesDrawTheFullCircleInItemAndPreviewAlike) {
    SetItem(1.0f, 1.0f);
    DrawLineArc(surface, 1);
    const std::vector<Chord> item = Chords(surface);
    ExpectChain(item, 10, 3, true);
    EXPECT_NEAR(item.size(), 122u, 1);
    EXPECT_NEAR(item.front().x1, 10 * std::cos(1.0), 1e-4);
    EXPECT_NEAR(item.back().x2, 10 * std::cos(1.0), 1e-5);
    EXPECT_NEAR(item.back().y2, -10 * std::sin(1.0), 1e-5);

    surface.ClearRecords();
    PreviewArc(surface, 0, 0, 10, 1.0f, 1.0f);
    const std::vector<Chord> preview = Chords(surface);
    ASSERT_EQ(preview.size(), item.size());
    for (size_t i = 0; i < item.size(); ++i) {
        EXPECT_EQ(preview[i].x2, item[i].x2) << i;
        EXPECT_EQ(preview[i].y2, item[i].y2) << i;
    }
}

TEST_F(ArcsTest, PreviewDrawsTheArcItsValuesGive) {
    PreviewArc(surface, 0, 0, 10, 0, static_cast<float>(kPi));
    const std::vector<Chord> chords = Chords(surface);
    ExpectChain(chords, 10, 3, true);
    EXPECT_NEAR(chords.back().x2, -10, 1e-5);
}

// DrawArcAsLines takes its angles by reference and rewrites equal ones to 0 and 2 pi in the
// caller's variables. The circle therefore starts at (10, 0) and not at 1 radian, as DrawLineArc's
// does. At 5 degrees a step it has 72 + 2 = 74 chords.
TEST_F(ArcsTest, SymbolArcsStepByFiveAndEqualAnglesBecomeTheFullCircle) {
    float start = 1.0f, end = 1.0f;
    DrawArcAsLines(surface, 0, 0, 10, start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, static_cast<float>(2 * kPi));
    const std::vector<Chord> chords = Chords(surface);
    ExpectChain(chords, 10, 5, true);
    EXPECT_NEAR(chords.size(), 74u, 1);
    EXPECT_FLOAT_EQ(chords.front().x1, 10);
    EXPECT_NEAR(chords.back().x2, 10, 1e-5);

    surface.ClearRecords();
    // The call above changed both variables, so they are set anew.
    start = static_cast<float>(kPi / 2);
    end = 0;
    DrawArcAsLines(surface, 0, 0, 10, start, end);  // through angle 0
    ExpectChain(Chords(surface), 10, 5, false);
    EXPECT_EQ(start, static_cast<float>(kPi / 2)) << "unequal angles stay";
}

TEST_F(ArcsTest, RadiusZeroDrawsAtTheCentreAndBadItemsGoToTheCaller) {
    // With no radius each chord shrinks to the centre, so the points must equal (3, 4) exactly.
    PreviewArc(surface, 3, 4, 0, 0, 1);
    for (const Chord& c : Chords(surface)) {
        EXPECT_EQ(c.x1, 3);
        EXPECT_EQ(c.y2, 4);
    }
    // Item 2 lies past the table's upper bound of 1; error 9, subscript out of range, must reach
    // the caller.
    EXPECT_VB_ERROR(DrawLineArc(surface, 2), 9);
}

}  // namespace
