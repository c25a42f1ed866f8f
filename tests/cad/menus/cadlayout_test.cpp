/*
 * Checks the window layout arithmetic and the rule that keeps at least one view on.
 * ComputeCadLayout takes the window's inner size and switches and returns optional rectangles and
 * sizes, where an empty one means that part is not placed. Designed supplies the input for the
 * standard window, tests change single fields of it, and ExpectRect compares the outcome. The
 * expected numbers depend on each other, since the plan's edges fix the scroll bars, the zoom
 * panel and the views beside it.
 */
#include "cad/menus/cadlayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives failure messages a readable form of a rectangle, with a text of its own for an empty
// optional, which must not be dereferenced.
std::string Describe(const std::optional<CadRect>& r) {
    if (!r) return "(not placed)";
    std::ostringstream os;
    os << "(" << r->left << ", " << r->top << ", " << r->width << " x " << r->height << ")";
    return os.str();
}

// Compares presence first and stops if either side is empty, so the field comparisons never read
// an empty optional. Two empty ones count as equal.
void ExpectRect(const std::optional<CadRect>& got, const std::optional<CadRect>& want,
                const std::string& what) {
    EXPECT_EQ(got.has_value(), want.has_value())
        << what << ": got " << Describe(got) << " want " << Describe(want);
    if (!got || !want) return;
    EXPECT_FLOAT_EQ(got->left, want->left)
        << what << ": got " << Describe(got) << " want " << Describe(want);
    EXPECT_FLOAT_EQ(got->top, want->top)
        << what << ": got " << Describe(got) << " want " << Describe(want);
    EXPECT_FLOAT_EQ(got->width, want->width)
        << what << ": got " << Describe(got) << " want " << Describe(want);
    EXPECT_FLOAT_EQ(got->height, want->height)
        << what << ": got " << Describe(got) << " want " << Describe(want);
}

// The window as designed: 10035 x 6705 inside, side panel 2655 wide, status
// bar 285 high, tabs 315, scroll bars 225 and 255, zoom panel 6555.
CadLayoutInput Designed(bool plan, bool section, bool front, bool threeD) {
    // Fields not set here keep the defaults of CadLayoutInput, among them the side panel and
    // status bar settings that other tests override.
    CadLayoutInput in;
    in.innerWidth = 10035;
    in.innerHeight = 6705;
    in.planOn = plan;
    in.sectionOn = section;
    in.frontOn = front;
    in.threeDOn = threeD;
    return in;
}

// One combination of view switches with the rectangles expected for it. An empty rectangle means
// the layout must leave that view unplaced.
struct ViewCase {
    const char* name;
    bool plan, section, front, threeD;
    std::optional<CadRect> planRect, sectionRect, frontRect, threeDRect;
};

using R = CadRect;

TEST(CadLayout, EveryViewCombinationOnTheDesignedWindow) {
    // The plan starts at 2655 + 50 = 2705 and ends at 9810, which leaves 225 for the vertical bar
    // up to 10035. Its bottom, 300 + 5815 = 6115, is the top of the horizontal bar. Beside another
    // view it gets half the width, 3552.5, and the neighbour starts after the bar and a gap of 20:
    // 2705 + 3552.5 + 225 + 20 = 6502.5. Without the plan, two columns share 7330 as 3665 each.
    const std::vector<ViewCase> cases = {
        {"plan alone", true, false, false, false, R{2705, 300, 7105, 5815}, {}, {}, {}},
        {"plan and section",
         true,
         true,
         false,
         false,
         R{2705, 300, 3552.5, 5815},
         R{6502.5, 300, 3532.5, 6070},
         {},
         {}},
        {"plan and front",
         true,
         false,
         true,
         false,
         R{2705, 300, 3552.5, 5815},
         {},
         R{6502.5, 300, 3532.5, 6070},
         {}},
        {"plan, section and 3D",
         true,
         true,
         false,
         true,
         R{2705, 300, 3552.5, 5815},
         R{6502.5, 300, 3532.5, 3035},
         {},
         R{6502.5, 3335, 3532.5, 3035}},
        {"plan, front and 3D",
         true,
         false,
         true,
         true,
         R{2705, 300, 3552.5, 5815},
         {},
         R{6502.5, 300, 3532.5, 3035},
         R{6502.5, 3335, 3532.5, 3035}},
        {"plan, section and front",
         true,
         true,
         true,
         false,
         R{2705, 300, 3552.5, 5815},
         R{6502.5, 300, 3532.5, 3035},
         R{6502.5, 3335, 3532.5, 3070},
         {}},
        {"all four", true, true, true, true, R{2705, 300, 3552.5, 2780},
         R{6502.5, 3370, 3532.5, 3035}, R{6502.5, 300, 3532.5, 3035}, R{2705, 3370, 3777.5, 3035}},
        {"plan and 3D",
         true,
         false,
         false,
         true,
         R{2705, 300, 3552.5, 5815},
         {},
         {},
         R{6502.5, 300, 3532.5, 6070}},
        {"section alone",
         false,
         true,
         false,
         false,
         R{2705, 300, 3552.5, 5815},
         R{2725, 300, 7310, 6070},
         {},
         {}},
        {"front alone",
         false,
         false,
         true,
         false,
         R{2705, 300, 3552.5, 5815},
         {},
         R{2705, 300, 7330, 6070},
         {}},
        {"3D alone",
         false,
         false,
         false,
         true,
         R{2705, 300, 3552.5, 5815},
         {},
         {},
         R{2705, 300, 7330, 6070}},
        {"section and front",
         false,
         true,
         true,
         false,
         R{2705, 300, 7105, 5815},
         R{2705, 300, 3665, 6070},
         R{6370, 300, 3665, 6070},
         {}},
        {"3D and front",
         false,
         false,
         true,
         true,
         R{2705, 300, 7105, 5815},
         {},
         R{6370, 300, 3665, 6070},
         R{2705, 300, 3665, 6070}},
        {"3D and section",
         false,
         true,
         false,
         true,
         R{2705, 300, 7105, 5815},
         R{6370, 300, 3665, 6070},
         {},
         R{2705, 300, 3665, 6070}},
        {"section, front and 3D", false, true, true, true, R{2705, 300, 7105, 5815},
         R{6370, 300, 3665, 3035}, R{6370, 3335, 3665, 3035}, R{2705, 300, 3665, 6070}},
        {"no view",
         false,
         false,
         false,
         false,
         R{2705, 300, 3552.5, 5815},
         {},
         {},
         R{2705, 300, 7330, 6070}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CadLayout out = ComputeCadLayout(Designed(c.plan, c.section, c.front, c.threeD));
        ExpectRect(out.plan, c.planRect, "plan");
        ExpectRect(out.section, c.sectionRect, "section");
        ExpectRect(out.front, c.frontRect, "front");
        ExpectRect(out.threeD, c.threeDRect, "3D");
        // The plan has a rectangle even when it is off, so its visibility follows the switch. The
        // other views have one just when they are shown, and with no view switched on the 3D view
        // is shown.
        EXPECT_EQ(out.planVisible, c.plan);
        EXPECT_EQ(out.sectionVisible, c.sectionRect.has_value());
        EXPECT_EQ(out.frontVisible, c.frontRect.has_value());
        EXPECT_EQ(out.threeDVisible, c.threeDRect.has_value());
        ExpectRect(out.tabs, R{2705, 0, 7330, 315}, "tabs");
        // The tabs' width of 7330 less 50. An unset value turns into -1 and fails the comparison.
        EXPECT_FLOAT_EQ(out.lineCountWidth.value_or(-1), 7280);
    }
}

TEST(CadLayout, ScrollBarsAndZoomPanelFollowThePlan) {
    const CadLayout alone = ComputeCadLayout(Designed(true, false, false, false));
    EXPECT_FLOAT_EQ(alone.vScrollLeft.value_or(-1), 9810);
    // 20 less than the plan's height of 5815.
    EXPECT_FLOAT_EQ(alone.vScrollHeight.value_or(-1), 5795);
    // The bar ends at the window's edge, 9225 + 810 = 10035, and 810 is its least width. The zoom
    // panel ends at 2705 + 6555 = 9260, which is 35 past the bar's left edge.
    ExpectRect(alone.hScroll, R{9225, 6115, 810, 255}, "hScroll");
    EXPECT_FLOAT_EQ(alone.zoomPanelLeft.value_or(-1), 2705);
    EXPECT_FLOAT_EQ(alone.zoomPanelTop.value_or(-1), 6080);

    EXPECT_FLOAT_EQ(alone.zoomPanelWidth.value_or(-1), 6555);

    // Beside a half-width plan the zoom panel would leave the bar no room: the bar keeps its
    // least width at the vertical bar's right edge, and the panel gets what is left of it.
    const CadLayout half = ComputeCadLayout(Designed(true, true, false, false));
    // The half plan ends at 6257.5 and its vertical bar at 6482.5, so the bar starts at 6482.5 -
    // 810 = 5672.5. The panel again reaches 35 past that: 5672.5 + 35 - 2705 = 3002.5.
    ExpectRect(half.hScroll, R{5672.5, 6115, 810, 255}, "hScroll beside half plan");
    EXPECT_FLOAT_EQ(half.zoomPanelWidth.value_or(-1), 3002.5);
    EXPECT_FLOAT_EQ(half.zoomPanelLeft.value_or(-1), 2705);

    // A plan narrower than the bar's least width gives the bar all of it and the panel nothing.
    CadLayoutInput tiny = Designed(true, false, false, false);
    // This leaves 3300 - 2705 = 595 beside the side panel, less than the bar's least width of 810.
    tiny.innerWidth = 3300;
    const CadLayout narrow = ComputeCadLayout(tiny);
    ExpectRect(narrow.hScroll, R{2705, 6115, 595, 255}, "hScroll beside a tiny plan");
    EXPECT_FLOAT_EQ(narrow.zoomPanelWidth.value_or(-1), 35);

    // With the plan off the bars and the zoom panel stay where they are.
    const CadLayout off = ComputeCadLayout(Designed(false, true, false, false));
    // Empty values, not zeros, tell the caller to leave these controls alone.
    EXPECT_FALSE(off.vScrollLeft || off.vScrollHeight || off.hScroll || off.zoomPanelLeft ||
                 off.zoomPanelTop);
}

TEST(CadLayout, SidePanelAndStatusBarSwitches) {
    // The plan's right edge stays at 9810 whatever the panel does: 35 + 9775 without it, 3650 +
    // 6160 with a panel 3600 wide. Turning the status bar off adds its 285 to the height, 5815 +
    // 285 = 6100.
    struct Case {
        const char* name;
        bool panel, status;
        float panelWidth;
        CadRect plan;
    } cases[] = {
        {"panel off", false, true, 2655, {35, 300, 9775, 5815}},
        {"panel off whatever its width", false, true, 5000, {35, 300, 9775, 5815}},
        {"wider panel", true, true, 3600, {3650, 300, 6160, 5815}},
        {"status bar off", true, false, 2655, {2705, 300, 7105, 6100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CadLayoutInput in = Designed(true, false, false, false);
        in.sidePanelOn = c.panel;
        in.statusBarOn = c.status;
        in.sidePanelWidth = c.panelWidth;
        ExpectRect(ComputeCadLayout(in).plan, c.plan, "plan");
    }
}

TEST(CadLayout, NeverANegativeSizeAndMinimisedMovesNothing) {
    CadLayoutInput tiny = Designed(true, true, true, true);
    // Narrower than the side panel and too low for the rows above and below the plan, so plain
    // subtraction would give negative sizes.
    tiny.innerWidth = 1000;
    tiny.innerHeight = 500;
    const CadLayout out = ComputeCadLayout(tiny);
    for (const auto* r :
         {&out.plan, &out.section, &out.front, &out.threeD, &out.tabs, &out.hScroll}) {
        ASSERT_TRUE(r->has_value());
        EXPECT_GE((*r)->width, 0) << Describe(*r);
        EXPECT_GE((*r)->height, 0) << Describe(*r);
    }
    EXPECT_GE(out.vScrollHeight.value_or(-1), 0);
    EXPECT_GE(out.lineCountWidth.value_or(-1), 0);
    // 500 - 300 - 255 - 285 is already below zero, so the height has to stop at 0.
    EXPECT_FLOAT_EQ(out.plan->height, 0);

    CadLayoutInput minimised = Designed(true, false, false, false);
    minimised.minimised = true;
    const CadLayout none = ComputeCadLayout(minimised);
    EXPECT_FALSE(none.plan || none.tabs || none.hScroll || none.vScrollLeft);
    // An inner height of zero is treated like a minimised window, even with the flag unset.
    CadLayoutInput noHeight = Designed(true, false, false, false);
    noHeight.innerHeight = 0;
    EXPECT_FALSE(ComputeCadLayout(noHeight).plan.has_value());
}

TEST(CadLayout, DisplayViewSwitchKeepsOneViewOn) {
    bool on[4] = {true, false, false, false};
    ToggleDisplayView(on, 2);
    EXPECT_TRUE(on[0] && on[2]);
    // Turning the plan off is allowed here because view 2 is still on. The next call turns off
    // that last view, which brings back the plan.
    ToggleDisplayView(on, 0);
    ToggleDisplayView(on, 2);
    EXPECT_TRUE(on[0]) << "the plan comes back when the last view goes off";
    EXPECT_FALSE(on[1] || on[2] || on[3]);
    // The plan is now the only view, so switching it off turns it straight on again.
    ToggleDisplayView(on, 0);
    EXPECT_TRUE(on[0]);
}

}  // namespace
