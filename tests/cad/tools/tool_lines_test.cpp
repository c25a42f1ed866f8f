// The line, rectangle, circle, ellipse, arc and polyline draw tools: what each click leaves in
// the tool state and the prompt, the line items made, the chain that turns into a polyline, and
// the rubber band taken off the plan at the finishing click.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/drawtool_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/drawtools.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "testing/record_diff.h"

namespace {

// Fifteen digits are enough here: the closest comparisons below allow 1e-4, and the two one-sided
// checks on ArcEndAngle have a margin of about 1e-4 as well.
constexpr double kPi = 3.14159265358979;

class LineToolsTest : public drawtest::DrawToolTest {
  protected:
    // Runs after the shared fixture has set up the plot. The pen values 3, 4 and 1 all differ, so
    // a tool that mixes up width, line style and fill style fails the checks on the plan and on
    // the made item.
    void SetUp() override {
        DrawToolTest::SetUp();
        EditTool = 0;
        NewLineWidth = 3;
        NewLineStyle = 4;
        NewLineFill = 1;
    }
    // Sets the step along with the tool, because several tests loop over tools and a step left by
    // the previous case would change what the next click means. Tests also need it to go back to a
    // tool the chain has switched away from, 7 to 17.
    void Choose(int16_t tool) {
        DrawTool = tool;
        ToolStep = 0;
    }
    // A table that has not been created yet counts as zero lines, so tests can ask before the
    // first item is made.
    int32_t Lines() const { return LineItems.IsCreated() ? LineItems.UBound() : 0; }
    // The points of line id `id` in table order.
    static std::vector<std::tuple<int32_t, float, float, float>> Points(const std::string& id) {
        std::vector<std::tuple<int32_t, float, float, float>> pts;
        for (int32_t i = 1; PolylinePoints.IsCreated() && i <= PolylinePoints.UBound(); ++i) {
            const PolylinePoint& p = PolylinePoints(i);
            // Rows with Flag 0 are passed over. The idx goes into the tuple, so a comparison
            // checks the numbering of the points as well as their places.
            if (p.Flag != 0 && p.lineID == id) pts.emplace_back(p.idx, p.X, p.Y, p.Z);
        }
        return pts;
    }
};

TEST_F(LineToolsTest, FirstClickTakesTheAnchorSetsThePreviewPenAndAsksForTheNextPoint) {
    struct Case {
        int16_t tool;
        int32_t prompt;
    };
    const Case cases[] = {{7, 4529}, {8, 4530}, {9, 4531}, {10, 4532}, {11, 4533}};
    for (const Case& c : cases) {
        Choose(c.tool);
        // Reset for each case, so the 1 expected for tool 11 must come from this click, and the 0
        // expected for the others shows that they leave the arc's stage alone.
        ArcStage = 0;
        LineShapeFirstClick(c.tool, 12, -7);
        EXPECT_EQ(ToolStep, 2) << c.tool;
        EXPECT_EQ(AnchorX, 12.0f) << c.tool;
        EXPECT_EQ(AnchorY, -7.0f) << c.tool;
        EXPECT_EQ(LastPrompt(), Text(c.prompt)) << c.tool;
        EXPECT_EQ(ArcStage, c.tool == 11 ? 1 : 0) << c.tool;
        EXPECT_EQ(plan.DrawWidth(), 3) << c.tool;
        EXPECT_EQ(plan.DrawStyle(), 4) << c.tool;
        EXPECT_EQ(plan.FillStyle(), 1) << c.tool;
        EXPECT_EQ(plan.ForeColor(), MoveColor) << c.tool;
        EXPECT_EQ(plan.FillColor(), MoveColor) << c.tool;
    }
    EXPECT_EQ(Text(4529), "Select Line end point");
    EXPECT_EQ(Text(4533), "Select location for end point of Arc");

    // Emptied so that the check below sees just what the click with tool 17 adds. A polyline is
    // entered through tool 7, whose second click switches the tool to 17.
    prompts.clear();
    Choose(17);
    LineShapeFirstClick(17, 1, 1);  // the polyline has no first click of its own
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LineToolsTest, RectangleIsMadeFromTheTwoClicksAndTheToolStartsAgain) {
    Choose(8);
    LineShapeFirstClick(8, 10, 20);
    LineShapeLaterClick(8, 50, 60);
    ASSERT_EQ(Lines(), 1);
    const LineItem& r = LineItems(1);
    const std::vector<float> got = {r.X1, r.Y1, r.X2, r.Y2, r.LabelX, r.LabelY};
    // The last two values are the label's place, the middle of the box: (10 + 50) / 2 = 30 and (20
    // + 60) / 2 = 40.
    EXPECT_EQ(got, (std::vector<float>{10, 20, 50, 60, 30, 40}));
    EXPECT_EQ(r.Type, 8);
    EXPECT_EQ(r.Page, 1);
    EXPECT_EQ(r.Layer, 1);
    EXPECT_EQ(r.Thickness, 3);
    EXPECT_EQ(r.LineStyle, 4);
    EXPECT_EQ(r.FillStyle, 1);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(LastPrompt(), "Select starting point to draw Rectangle");

    LineShapeFirstClick(8, 10, 20);
    LineShapeLaterClick(8, 10, 20);  // no extent: nothing, and the tool starts again
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(LineToolsTest, CircleAndEllipseTakeTheirSizeFromTheFinishingClick) {
    struct Case {
        int16_t tool;
        float x, y;  // the finishing click; the centre is (10, 20)
        float radius;
        float aspect;  // ellipse only
        const char* prompt;
    };
    // The radius is the larger of |dx| and |dy|, not the straight distance: (13, 24) is 3 and 4
    // from the centre and gives 4, not 5. An ellipse adds the aspect |dy| / |dx|: (14, 22) gives 2
    // / 4 = 0.5 and (12, 26) gives 6 / 2 = 3. With dx 0 that division has no result, so the aspect
    // is 1.
    const Case cases[] = {
        {9, 13, 24, 4, 0, "Select center point of Circle"},  // the larger distance, |dy|
        {9, 2, 21, 8, 0, "Select center point of Circle"},   // |dx|
        {10, 14, 22, 4, 0.5f, "Select center point of Ellipse"},
        {10, 12, 26, 6, 3, "Select center point of Ellipse"},
        {10, 10, 15, 5, 1, "Select center point of Ellipse"},  // straight above: aspect 1
    };
    for (const Case& c : cases) {
        Choose(c.tool);
        LineShapeFirstClick(c.tool, 10, 20);
        // Both values are planted to be wrong for every case. The finishing click has to work out
        // the size from its own coordinates; if it used the tracked values, the radius would come
        // out as 99.
        ShapeRadius = 99;  // what a pointer move far from the click left
        LastPointY = 7;
        LineShapeLaterClick(c.tool, c.x, c.y);
        // Items pile up over the loop, so the one just made is the last row.
        const LineItem& l = LineItems(Lines());
        EXPECT_EQ(l.Type, c.tool) << c.x;
        EXPECT_EQ(l.X1, 10.0f) << c.x;
        EXPECT_EQ(l.Y1, 20.0f) << c.x;
        EXPECT_FLOAT_EQ(l.Radius, c.radius) << c.x;
        if (c.tool == 10) {
            EXPECT_FLOAT_EQ(l.Aspect, c.aspect) << c.x;
        }
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), c.prompt);
    }
}

// The second click falls on the centre, so dx and dy are both 0. Nothing may be added, but the
// tool must still go back to step 0, or the next click would be taken as another finishing click.
TEST_F(LineToolsTest, CircleOrEllipseWithoutSizeIsNotMade) {
    for (int16_t tool : {9, 10}) {
        Choose(tool);
        LineShapeFirstClick(tool, 10, 20);
        LineShapeLaterClick(tool, 10, 20);
        EXPECT_EQ(Lines(), 0) << tool;
        EXPECT_EQ(ToolStep, 0) << tool;
    }
}

TEST_F(LineToolsTest, LineChainBecomesAPolylineAtItsThirdPoint) {
    Choose(7);
    // The two Z values belong to the ends of the first segment. They show up as the Z of points 1
    // and 2 below, while the points added later get 0.
    ToolZ1 = 2, ToolZ2 = 5;
    LineShapeFirstClick(7, 0, 0);
    LineShapeLaterClick(7, 10, 0);
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(LineItems(1).Type, 7);
    // The tool changes to 17 as soon as the first segment exists, although the item itself keeps
    // type 7 until a third point arrives. The next clicks are therefore passed in as tool 17.
    EXPECT_EQ(DrawTool, 17);
    EXPECT_EQ(CurrentLineItem, 1);
    EXPECT_EQ(PolylinePointCount, 2);
    EXPECT_EQ(ToolStep, 2);
    // The end of the segment becomes the anchor, so the next segment starts where this one
    // stopped.
    EXPECT_EQ(AnchorX, 10.0f);
    EXPECT_EQ(LastPrompt(), Text(4563));
    EXPECT_EQ(Text(4563), "Select end point of Line, right button to cancel");

    LineShapeLaterClick(17, 10, 10);
    LineShapeLaterClick(17, 0, 10);
    ASSERT_EQ(Lines(), 1);  // the points went to the same item
    const LineItem& l = LineItems(1);
    EXPECT_EQ(l.Type, 17);
    // This id ties the item to its rows in PolylinePoints; Points looks them up by it.
    EXPECT_EQ(l.lineID.size(), 32u);
    // X2 and Y2 follow the newest point, so the item's own end is the end of the whole chain.
    EXPECT_EQ(l.X2, 0.0f);
    EXPECT_EQ(l.Y2, 10.0f);
    const std::vector<std::tuple<int32_t, float, float, float>> want = {{1, 0.0f, 0.0f, 2.0f},
                                                                        {2, 10.0f, 0.0f, 5.0f},
                                                                        {3, 10.0f, 10.0f, 0.0f},
                                                                        {4, 0.0f, 10.0f, 0.0f}};
    EXPECT_EQ(Points(l.lineID), want);
    EXPECT_EQ(PolylinePointCount, 4);
    EXPECT_EQ(ToolStep, 2);
    EXPECT_EQ(AnchorX, 0.0f);
    EXPECT_EQ(AnchorY, 10.0f);
}

TEST_F(LineToolsTest, SecondClickThatAddsNoLineTakesOverNoOtherLine) {
    LineItem other = cadtest::Item<LineItem>();
    other.Type = 7, other.X1 = 100, other.X2 = 200;
    cadtest::Add(LineItems, other);
    // Row 1 is the unrelated line. A click that makes no line must not treat this index as the
    // line it has just made, or the next point would turn the other line into a polyline.
    CurrentLineItem = 1;  // left over from an earlier chain

    Choose(7);
    LineShapeFirstClick(7, 5, 5);
    LineShapeLaterClick(7, 5, 5);  // on the start point: no line
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(DrawTool, 7);
    EXPECT_EQ(CurrentLineItem, 1);
    // Unlike the rectangle and circle, a line without length does not start the tool again: the
    // anchor (5, 5) stays and the click can be repeated.
    EXPECT_EQ(ToolStep, 2);  // still waiting for the end of the first segment
    EXPECT_EQ(LastPrompt(), "Select Line end point");

    LineShapeLaterClick(7, 8, 5);
    LineShapeLaterClick(17, 8, 9);
    ASSERT_EQ(Lines(), 2);
    // Compares the unrelated line field by field after a full chain has been drawn, so any change
    // to its type, id or ends would show.
    EXPECT_RECORD_EQ(LineItems(1), other, kLineItemKeys);
    EXPECT_EQ(LineItems(2).Type, 17);
    EXPECT_EQ(LineItems(2).X1, 5.0f);
    EXPECT_EQ(LineItems(2).Y2, 9.0f);
}

TEST_F(LineToolsTest, InTheSymbolEditorEveryClickAddsOneStraightLineChainedToTheLast) {
    // Drawing 0 is the symbol editor, and the lines made there get page 0. The tool stays 7
    // between clicks, so both later clicks are passed in as 7 and each makes a separate item.
    CurrentDrawing = 0;
    Choose(7);
    LineShapeFirstClick(7, 0, 0);
    LineShapeLaterClick(7, 4, 0);
    LineShapeLaterClick(7, 4, 4);
    ASSERT_EQ(Lines(), 2);
    EXPECT_EQ(DrawTool, 7);
    for (int32_t i : {1, 2}) {
        EXPECT_EQ(LineItems(i).Type, 7);
        EXPECT_EQ(LineItems(i).Page, 0);
    }
    // The second line starts at (4, 0), the end of the first, which shows that the anchor moves
    // along even without a polyline.
    EXPECT_EQ(LineItems(2).X1, 4.0f);
    EXPECT_EQ(LineItems(2).Y1, 0.0f);
    EXPECT_EQ(LineItems(2).Y2, 4.0f);
    EXPECT_EQ(ToolStep, 2);
    EXPECT_EQ(LastPrompt(), Text(4563));
}

TEST_F(LineToolsTest, ArcEndAnglesFollowTheSignsOfTheOffset) {
    struct Case {
        float dx, dy;
        double angle;
    };
    // Y grows down the sheet while the angle runs counter-clockwise from the right: an offset of
    // (0, -3) is straight up and gives a quarter turn, (0, 3) gives three quarters. The last two
    // cases lie a hair below the horizontal, one on each side.
    const Case cases[] = {
        {0, -3, kPi / 2},     {0, 3, 3 * kPi / 2}, {2, -2, kPi / 4},      {-2, -2, 3 * kPi / 4},
        {-2, 2, 5 * kPi / 4}, {2, 2, 7 * kPi / 4}, {1, 0.0001f, 2 * kPi}, {-1, 0.0001f, kPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArcEndAngle(c.dx, c.dy), c.angle, 2e-4) << c.dx << "," << c.dy;
    // The near-axis cases are 1e-4 radians off the axis, inside the tolerance above, so that check
    // alone would accept a result on the wrong side. These two pin down the side.
    EXPECT_LT(ArcEndAngle(1, 0.0001f), 2 * kPi);  // just under a full turn
    EXPECT_GT(ArcEndAngle(-1, 0.0001f), kPi);     // just over a half turn
}

TEST_F(LineToolsTest, ArcTakesItsCircleFromThreeClicks) {
    Choose(11);
    // The first two clicks are the ends and the third is a further point. All three lie 10 from
    // (0, 0), which fixes the centre and the radius expected below.
    LineShapeFirstClick(11, 0, -10);
    LineShapeLaterClick(11, -10, 0);
    EXPECT_EQ(ArcStage, 2);
    EXPECT_EQ(ToolStep, 2);
    // The second end is held in the last point while the third click is awaited, and no item
    // exists yet.
    EXPECT_EQ(LastPointX, -10.0f);
    EXPECT_EQ(LastPrompt(), "Select point on Arc");
    EXPECT_EQ(Lines(), 0);

    LineShapeLaterClick(11, 0, 10);
    ASSERT_EQ(Lines(), 1);
    const LineItem& arc = LineItems(1);
    EXPECT_EQ(arc.Type, 11);
    EXPECT_NEAR(arc.CenterX, 0, 1e-3);
    EXPECT_NEAR(arc.CenterY, 0, 1e-3);
    EXPECT_NEAR(arc.Radius, 10, 1e-3);
    EXPECT_NEAR(arc.AngleStart, kPi / 2, 1e-4);  // the first end, straight above the centre
    EXPECT_NEAR(arc.AngleEnd, kPi, 1e-4);        // the second end, to its left
    EXPECT_EQ(arc.X1, 0.0f);
    EXPECT_EQ(arc.Y1, -10.0f);
    EXPECT_EQ(arc.X2, -10.0f);
    EXPECT_EQ(ArcStage, 0);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(LastPrompt(), "Select start point of Arc");
}

TEST_F(LineToolsTest, ArcOfThreePointsInALineIsHugeAndFailsNothing) {
    Choose(11);
    LineShapeFirstClick(11, 0, 0);
    LineShapeLaterClick(11, 10, 0);
    // Cleared so that the large radius checked below must come from this click.
    ShapeRadius = 0;
    LineShapeLaterClick(11, 5, 0);
    EXPECT_EQ(ToolStep, 0);
    // No finite circle passes through three points in a line, and a plain division by the zero
    // determinant would give infinity or NaN. The centre has to stay finite and the radius merely
    // very large.
    EXPECT_TRUE(std::isfinite(ShapeCenterX));
    EXPECT_GT(ShapeRadius, 5000.0f);
    EXPECT_EQ(Lines(), 0);  // refused: too large to draw
}

TEST_F(LineToolsTest, FinishingClickTakesOffTheRubberBandPointerTrackingKept) {
    struct Case {
        int16_t tool;
        std::string erased;  // the kept figure, drawn once more with the XOR pen
    };
    const Case cases[] = {
        {7, "line 0.000,0.000 30.000,40.000"},
        {8, "box 0.000,0.000 30.000,40.000"},
        {9, "circle 0.000,0.000 r25.000 a1.000"},
        {10, "circle 0.000,0.000 r25.000 a2.000"},
    };
    for (const Case& c : cases) {
        Choose(c.tool);
        LineShapeFirstClick(c.tool, 0, 0);
        ToolStep = -1;  // pointer tracking has drawn a band and kept it
        // The kept point differs from the finishing click at (31, 41), so the erased figure shows
        // which of the two was used. For the ellipse LastPointY carries the aspect instead of a
        // coordinate, hence a2.000 in the expected text.
        LastPointX = 30, LastPointY = c.tool == 10 ? 2.0f : 40.0f;
        ShapeRadius = 25;
        // Called for its side effect: it hands back the figures recorded so far and drops them.
        // Without it the count below would include figures from earlier cases.
        XorFigures();
        LineShapeLaterClick(c.tool, 31, 41);
        const std::vector<std::string> xor_ = XorFigures();
        // XOR drawing the same figure twice restores the picture. Exactly one figure must appear:
        // none would leave the band on the plan, and a second would put it back.
        ASSERT_EQ(xor_.size(), 1u) << c.tool;
        EXPECT_EQ(xor_[0], c.erased) << c.tool;
    }
    // Before any pointer movement there is no band, and nothing is drawn with the XOR pen.
    Choose(8);
    LineShapeFirstClick(8, 0, 0);
    XorFigures();
    LineShapeLaterClick(8, 30, 40);
    EXPECT_TRUE(XorFigures().empty());
}

}  // namespace
