// The plan view's world window: the fit of the 100% view, the zoom factors, the centre, the
// pan scroll bars and panning.
#include "render/redraw/viewwindow.h"

#include <gtest/gtest.h>

#include "render/redraw/redraw_testing.h"

namespace redrawtest {
namespace {

// Fixture that replaces both redraw hooks with recorders, so a test sees how often a view change
// asks for a redraw and with which arguments, while nothing is drawn.
class ViewWindowTest : public RedrawFixture {
  protected:
    void SetUp() override {
        RedrawFixture::SetUp();
        PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
        hooks.RedrawPlot = [this](int16_t a, int16_t b, int16_t c, int16_t d) {
            redraws.push_back({a, b, c, d});
        };
        // The three 99s mark a call for the symbol editor, so it can't be mistaken for one for the
        // plan.
        hooks.RedrawSymbolEditor = [this](int16_t a, int16_t, int16_t, int16_t) {
            redraws.push_back({a, 99, 99, 99});
        };
        SetPlanRedrawHooks(hooks);
        // With the handlers connected, a value set by the code fires them just as a drag does,
        // which is what the scroll bar tests depend on.
        DrawingWindow().PanHScroll.onChange = PanScrollBarsChanged;
        DrawingWindow().PanVScroll.onChange = PanScrollBarsChanged;
        // a 36 x 24 sheet at 0.5 inch a foot: 864 x 576 world inches around (500, 375)
        DrawingSheets(1).ZoomLevel = 5;
    }
    void Sized(int32_t w, int32_t h) { pic.Resize(w, h); }
    std::vector<std::array<int16_t, 4>> redraws;
};

TEST_F(ViewWindowTest, TheFitRuleAndTheZoomFactors) {
    // The sheet's ratio is 864 / 576 = 1.5. A 900 x 400 picture has 2.25, so the height decides:
    // 576 x 1.03 = 593.28, and the width is 2.25 times that. At 600 x 500 the ratio is 1.2, so the
    // width decides: 889.92 by 741.6.
    struct Case {
        const char* what;
        int32_t w, h;
        int16_t level;
        float width, height;
    } cases[] = {
        {"landscape picture wider than the sheet: height fit", 900, 400, 5, 576 * 1.03f * 2.25f,
         576 * 1.03f},
        {"square picture: width fit", 500, 500, 5, 864 * 1.03f, 864 * 1.03f},
        {"picture less wide than the sheet: width fit", 600, 500, 5, 864 * 1.03f,
         864 * 1.03f / 1.2f},
        {"150%: two thirds", 500, 500, 6, 864 * 1.03f / 1.5f, 864 * 1.03f / 1.5f},
        {"75%: four thirds", 500, 500, 4, 864 * 1.03f * 4 / 3, 864 * 1.03f * 4 / 3},
        {"1%", 500, 500, 0, 864 * 1.03f * 100, 864 * 1.03f * 100},
    };
    for (const Case& c : cases) {
        Sized(c.w, c.h);
        DrawingSheets(1).ZoomLevel = c.level;
        CenterViewAndRedraw(100, 100);
        EXPECT_NEAR(pic.ScaleWidth(), c.width, c.width * 1e-5) << c.what;
        EXPECT_NEAR(pic.ScaleHeight(), c.height, c.height * 1e-5) << c.what;
        // Up to level 5, the 100% view, the window stays centred on the sheet. Only above it does
        // the requested point (100, 100) become the centre.
        const float cx = c.level <= 5 ? 500 : 100, cy = c.level <= 5 ? 375 : 100;
        EXPECT_NEAR(pic.ScaleLeft() + pic.ScaleWidth() / 2, cx, 0.01) << c.what;
        EXPECT_NEAR(pic.ScaleTop() + pic.ScaleHeight() / 2, cy, 0.01) << c.what;
        EXPECT_EQ(DrawingSheets(1).ZoomCenterX, 100) << "the centre is stored all the same";
    }
}

TEST_F(ViewWindowTest, ALevelOutsideTheListKeepsTheWindowButStillRedraws) {
    // Scale takes two corners, hence the width of 3 - 1 = 2 checked below.
    pic.Scale(1, 2, 3, 4);
    DrawingSheets(1).ZoomLevel = 26;
    // This value comes back as the second argument of the plan's redraw.
    checks[1] = -1;
    CenterViewAndRedraw(7, 8);
    EXPECT_FLOAT_EQ(pic.ScaleLeft(), 1);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 2);
    EXPECT_EQ(DrawingSheets(1).ZoomCenterY, 8);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0], (std::array<int16_t, 4>{-1, -1, 0, 0}));
    CurrentDrawing = 0;
    CenterViewAndRedraw(0, 0);
    EXPECT_EQ(redraws.back(), (std::array<int16_t, 4>{-1, 99, 99, 99}));
}

TEST_F(ViewWindowTest, ScrollBarsFollowWithoutStartingAPan) {
    Sized(500, 500);
    DrawingSheets(1).ZoomLevel = 7;
    CenterViewAndRedraw(600, 300);
    const PanScrollBar& h = DrawingWindow().PanHScroll;
    const PanScrollBar& v = DrawingWindow().PanVScroll;
    // FitSize 864 x 1.03 = 889.92 around the sheet centre
    EXPECT_EQ(h.Min, 500 - 890);
    EXPECT_EQ(h.Max, 500 + 890);
    EXPECT_EQ(v.Min, 375 - 890);
    EXPECT_EQ(h.Value, 600);
    EXPECT_EQ(v.Value, 300);
    EXPECT_EQ(redraws.size(), 1u) << "setting the bars started no pan";
    // Must be back at 0 once the bars are set, after their handlers have run without panning.
    EXPECT_EQ(ScrollSyncBusy, 0);
    CenterViewAndRedraw(5000, 300);
    EXPECT_EQ(h.Value, 600) << "a centre outside the range leaves the value";
}

TEST_F(ViewWindowTest, PanningKeepsTheSizeAndRedrawsThePlanOnly) {
    Sized(500, 500);
    CenterViewAndRedraw(0, 0);
    const float w = pic.ScaleWidth(), h = pic.ScaleHeight();
    // Drops the redraw of the centring call, so that the one counted below comes from the pan.
    redraws.clear();
    // Set on purpose: a pan still passes 0 as its second argument, unlike CenterViewAndRedraw.
    checks[1] = -1;
    DrawingWindow().PanHScroll.SetValue(300);  // the user drags the bar
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), w);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), h);
    EXPECT_NEAR(pic.ScaleLeft() + w / 2, 300, 0.01);
    EXPECT_EQ(DrawingSheets(1).ZoomCenterX, 300);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0], (std::array<int16_t, 4>{-1, 0, 0, 0}));
}

}  // namespace

}  // namespace redrawtest
