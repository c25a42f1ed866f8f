// The plan picture's keys and wheel: zoom steps about the pointer, quarter-view pans with the
// scroll bars following, the clipboard copy of the shown view, the drawing-information menu and
// Escape in the Select tool.
#include "cad/tools/plotkeys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cad/cad_testing.h"
#include "cad/tools/toolstate.h"
#include "model/editingstate.h"
#include "model/sheets_drawing.h"
#include "model/zoomlevels.h"
#include "platform/surface/recordingsurface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"

namespace {

// The hooks feed the key and wheel handlers from plain members and log what the handlers call:
// redraws, shown zoom levels, copied views, menu toggles and scroll bar updates. The hook setters
// return the earlier value, and TearDown puts it back because the lambdas refer to this fixture
// and plan dies with it.
class PlotKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        plan.Scale(0, 0, 800, 600);
        previousPlan = SetPlanPicture(&plan);
        PlanRedrawHooks hooks;
        hooks.RedrawPlot = [this](int16_t a, int16_t, int16_t, int16_t) { redraws.push_back(a); };
        previousRedraw = SetPlanRedrawHooks(hooks);
        previousChecks = SetDisplayViewCheckedHook([this](int i) { return shown[i]; });
        PlotKeyHooks keys;
        keys.ShowZoomLevel = [this](int16_t level) { zoomShown.push_back(level); };
        keys.CopyViewToClipboard = [this](int16_t view) { copied.push_back(view); };
        keys.ToggleDrawingInfoMenu = [this] { ++toggles; };
        keys.PanScrollBarsSet = [this] { ++barsSet; };
        previousKeys = SetPlotKeyHooks(keys);
        DrawingSheets(1).ZoomLevel = 5;
        DrawingSheets(1).PageCenterX = 400;
        DrawingSheets(1).PageCenterY = 300;
        // With the page centre at (400, 300) this extent gives the scroll bar limits tested below:
        // 400 - 1000 = -600, 400 + 1000 = 1400 and 300 - 1000 = -700.
        WorldExtent = 1000;
    }
    void TearDown() override {
        SetPlanPicture(previousPlan);
        SetPlanRedrawHooks(previousRedraw);
        SetDisplayViewCheckedHook(previousChecks);
        SetPlotKeyHooks(previousKeys);
    }
    // The key is a copy here, so a handler that clears it goes unnoticed; the F1 test calls
    // PlotKeyDown with its own variable to see that.
    void Press(int16_t key, int16_t shift = 0) { PlotKeyDown(key, shift); }
    RecordingSurface plan{800, 600};
    Surface* previousPlan = nullptr;
    PlanRedrawHooks previousRedraw;
    std::function<int16_t(int)> previousChecks;
    PlotKeyHooks previousKeys;
    std::array<int16_t, 4> shown{-1, 0, 0, 0};
    std::vector<int16_t> redraws, zoomShown, copied;
    int toggles = 0, barsSet = 0;
};

// Page Up lowers the level by one and Page Down raises it, within 0 to 25. At either end, or with
// a modifier held, nothing is redrawn and the level and ToolStep stay as they were.
TEST_F(PlotKeysTest, ZoomStepsAboutThePointerWithinTheList) {
    struct Case {
        int16_t level, key, shift;
        int16_t after;
        bool redrawn;
    };
    const Case cases[] = {
        {5, kKeyPageUp, 0, 4, true},     {5, kKeyPageDown, 0, 6, true},
        {0, kKeyPageUp, 0, 0, false},    {25, kKeyPageDown, 0, 25, false},
        {24, kKeyPageDown, 0, 25, true}, {5, kKeyPageUp, 1, 5, false},
        {5, kKeyPageDown, 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " key " + std::to_string(c.key) +
                     " shift " + std::to_string(c.shift));
        DrawingSheets(1).ZoomLevel = c.level;
        DrawingSheets(1).ZoomScale = GetZoomScale(c.level);
        DrawingSheets(1).ZoomCenterX = DrawingSheets(1).ZoomCenterY = 0;
        PointerX = 120, PointerY = 80;
        EditTool = 2;
        ToolStep = -1;
        redraws.clear();
        zoomShown.clear();
        // The expected centre is worked out from this view, so it is set afresh and not taken from
        // what the last case left.
        plan.Scale(0, 0, 800, 600);  // centre (400, 300)
        // The pointer's point keeps its place: the centre moves toward it in the ratio of the
        // sizes.
        const float ratio = ZoomViewFactor(c.after) / ZoomViewFactor(c.level);
        // With a ratio of 0.5, for example, the centre would go to x = 120 + 280 * 0.5 = 260 and y
        // = 80 + 220 * 0.5 = 190.
        const float wantX = 120 + (400 - 120) * ratio, wantY = 80 + (300 - 80) * ratio;
        Press(c.key, c.shift);
        EXPECT_EQ(DrawingSheets(1).ZoomLevel, c.after);
        EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomScale, GetZoomScale(c.after));
        EXPECT_EQ(redraws.size(), c.redrawn ? 1u : 0u);
        if (c.redrawn) {
            EXPECT_EQ(zoomShown, std::vector<int16_t>{c.after});
            EXPECT_EQ(ToolStep, 3) << "the edit tool's preview starts afresh";
            EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomCenterX, wantX);
            EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomCenterY, wantY);
            EXPECT_NE(DrawingSheets(1).ZoomCenterX, 120) << "not the pointer itself";
        } else {
            EXPECT_TRUE(zoomShown.empty());
            EXPECT_EQ(ToolStep, -1);
        }
    }
    // A draw tool's preview restarts at step 2.
    EditTool = 0;
    ToolStep = -1;
    DrawingSheets(1).ZoomLevel = 5;
    Press(kKeyPageDown);
    EXPECT_EQ(ToolStep, 2);
}

// One press shifts the centre by 800 / 4 = 200 across or 600 / 4 = 150 up or down, so Left goes
// from 400 to 200 and Down from 300 to 450, as y grows downwards.
TEST_F(PlotKeysTest, ArrowsPanByAQuarterOfTheView) {
    struct Case {
        int16_t key;
        float x, y;
    };
    const Case cases[] = {
        {kKeyLeft, 200, 300}, {kKeyRight, 600, 300}, {kKeyUp, 400, 150}, {kKeyDown, 400, 450}};
    for (const Case& c : cases) {
        // Without this the pans would add up: Right after Left would end at 400, not 600.
        plan.Scale(0, 0, 800, 600);
        redraws.clear();
        barsSet = 0;
        Press(c.key);
        EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomCenterX, c.x) << c.key;
        EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomCenterY, c.y) << c.key;
        EXPECT_FLOAT_EQ(plan.ScaleLeft() + plan.ScaleWidth() / 2, c.x) << "the view follows";
        EXPECT_FLOAT_EQ(plan.ScaleWidth(), 800) << "and keeps its size";
        EXPECT_EQ(redraws, std::vector<int16_t>{-1}) << c.key;
        const DrawingWindowViews& window = DrawingWindow();
        EXPECT_EQ(window.PanHScroll.Min, -600);
        EXPECT_EQ(window.PanHScroll.Max, 1400);
        EXPECT_EQ(window.PanHScroll.Value, static_cast<int16_t>(c.x));
        EXPECT_EQ(window.PanVScroll.Min, -700);
        EXPECT_EQ(window.PanVScroll.Value, static_cast<int16_t>(c.y));
        EXPECT_EQ(barsSet, 1);
        EXPECT_EQ(ScrollSyncBusy, 0);
    }
    // A modifier makes the arrows do nothing.
    plan.Scale(0, 0, 800, 600);
    redraws.clear();
    for (const int16_t shift : {1, 2, 4}) Press(kKeyLeft, shift);
    EXPECT_TRUE(redraws.empty());
    EXPECT_FLOAT_EQ(plan.ScaleLeft(), 0);
}

// A negative rotation takes level 5 to 4 and a positive one takes it to 6. Zero falls on the
// positive side and also gives 6.
TEST_F(PlotKeysTest, WheelTowardsTheUserZoomsOut) {
    struct Case {
        int32_t rotation;
        int16_t after;
    };
    for (const Case c : {Case{-120, 4}, Case{120, 6}, Case{0, 6}}) {
        DrawingSheets(1).ZoomLevel = 5;
        PlotWheel(c.rotation);
        EXPECT_EQ(DrawingSheets(1).ZoomLevel, c.after) << c.rotation;
    }
}

// Where more than one view is shown, the lowest index wins: with views 0 and 1 on, 0 is copied,
// and with views 1 and 2 on, 1 is.
TEST_F(PlotKeysTest, ShiftF1CopiesTheShownView) {
    struct Case {
        std::array<int16_t, 4> views;
        int16_t copied;
        const char* message;
    };
    const Case cases[] = {
        {{-1, -1, 0, 0},
         0,
         "The drawing Plan View has been captured to the Windows Clip Board as an Image!"},
        {{0, -1, -1, 0},
         1,
         "Cross Section View has been captured to the Windows Clip Board as an Image!"},
        {{0, 0, -1, 0}, 2, "Front View has been captured to the Windows Clip Board as an Image!"},
        {{0, 0, 0, -1}, 3, "3D View has been captured to the Windows Clip Board as an Image!"},
    };
    for (const Case& c : cases) {
        shown = c.views;
        copied.clear();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        // PlotKeyDown takes the key by reference and sets it to 0 once handled, so a variable is
        // needed to read it back.
        int16_t key = kKeyF1;
        PlotKeyDown(key, 1);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(copied, std::vector<int16_t>{c.copied});
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, c.message);
    }
    // F1 alone is the menus' business.
    copied.clear();
    int16_t key = kKeyF1;
    PlotKeyDown(key, 0);
    EXPECT_EQ(key, kKeyF1);
    EXPECT_TRUE(copied.empty());
}

TEST_F(PlotKeysTest, ShiftF9TogglesTheDrawingInformationMenu) {
    Press(kKeyF9, 1);
    Press(kKeyF9, 1);
    // Without Shift the key toggles nothing, hence two toggles from three presses.
    Press(kKeyF9, 0);
    EXPECT_EQ(toggles, 2);
}

TEST_F(PlotKeysTest, EscapeOnlyInTheSelectTool) {
    Instrument grouped = cadtest::Item<Instrument>(1, 1, 3);
    const int32_t u = cadtest::Add(Instruments, grouped);
    {
        // Three ways to be ignored: another tool, Escape with Shift held, and a different key. The
        // tool and step set here, 9 and 0, carry over to the Escape below that does ask.
        ScriptedUi ui;  // no question expected
        EditTool = 2;
        PlotKeyUp(kKeyEscape, 0);
        EditTool = 9;
        ToolStep = 0;
        PlotKeyUp(kKeyEscape, 1);
        PlotKeyUp(kKeyPageUp, 0);
    }
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    PlotKeyUp(kKeyEscape, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Are you sure you want to explode all selection groups?");
    EXPECT_EQ(Instruments(u).Group, 0);
    // During a window drag Escape ends the drag instead.
    ToolStep = 2;
    // The one queued answer is already used; with ToolStep at 2 the key resets the step and does
    // not ask about the groups.
    PlotKeyUp(kKeyEscape, 0);
    EXPECT_EQ(ToolStep, 0);
}

}  // namespace
