// The click dispatcher: which step each press runs, what marks the design changed, the typed
// offset of the Alt key, the right button's redraw and the error trap of one press.
#include "cad/tools/clickdispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/engine/symboleditor.h"
#include "cad/menus/editmenu.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/viewtools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

using R = ClickRoute;

// One press and the tool state it meets. EditTool 0 leaves the choice to DrawTool, ToolStep 0
// means no operation is under way, and viewer -1 is a design opened for viewing.
struct RouteCase {
    int16_t button, editTool, drawTool, toolStep, viewer;
    ClickRoute expected;
};

// The modifier keys are passed as 0. The inputs are printed on failure because all rows share one
// source line, and EXPECT lets the remaining rows run.
void ExpectRoutes(const std::vector<RouteCase>& cases) {
    for (const RouteCase& c : cases)
        EXPECT_EQ(RouteClick(c.button, 0, c.editTool, c.drawTool, c.toolStep, c.viewer), c.expected)
            << "button " << c.button << " EditTool " << c.editTool << " DrawTool " << c.drawTool
            << " ToolStep " << c.toolStep << " viewer " << c.viewer;
}

// A negative tool number is not simply read as its positive twin: -5 starts a focus as 5 does, but
// -40 is undefined. Code 17 is silent, unlike its undefined neighbours 16 and 18.
TEST(RouteClick, FirstClickOfEveryDrawTool) {
    ExpectRoutes({
        {1, 0, 0, 0, 0, R::Instrument},
        {1, 0, 1, 0, 0, R::PositionFirst},
        {1, 0, 2, 0, 0, R::Distro},
        {1, 0, 3, 0, 0, R::CableFirst},
        {1, 0, 4, 0, 0, R::Beam},
        {1, 0, 5, 0, 0, R::FocusFirst},
        {1, 0, -5, 0, 0, R::FocusFirst},
        {1, 0, 6, 0, 0, R::Text},
        {1, 0, 7, 0, 0, R::LineShapeFirst},
        {1, 0, 8, 0, 0, R::LineShapeFirst},
        {1, 0, 9, 0, 0, R::LineShapeFirst},
        {1, 0, 10, 0, 0, R::LineShapeFirst},
        {1, 0, 11, 0, 0, R::LineShapeFirst},
        {1, 0, 12, 0, 0, R::Symbol},
        {1, 0, 13, 0, 0, R::Ruler},
        {1, 0, 14, 0, 0, R::ImageFirst},
        {1, 0, 15, 0, 0, R::DrawToolUndefined},
        {1, 0, 16, 0, 0, R::DrawToolUndefined},
        {1, 0, 17, 0, 0, R::Nothing},
        {1, 0, 18, 0, 0, R::DrawToolUndefined},
        {1, 0, -40, 0, 0, R::DrawToolUndefined},
    });
}

// Some codes exist in just one half of an operation. 15 is undefined as a first click but
// continues a legend, and 17 does nothing first but continues a line shape. Tools finished by one
// click give Nothing here.
TEST(RouteClick, LaterClickOfEveryDrawTool) {
    // Steps 2, 3 and -1 all continue the operation.
    for (int16_t step : {2, 3, -1})
        ExpectRoutes({
            {1, 0, 0, step, 0, R::Nothing},         {1, 0, 1, step, 0, R::PositionLater},
            {1, 0, 2, step, 0, R::Nothing},         {1, 0, 3, step, 0, R::CableLater},
            {1, 0, 4, step, 0, R::Nothing},         {1, 0, 5, step, 0, R::FocusLater},
            {1, 0, -5, step, 0, R::FocusLater},     {1, 0, 6, step, 0, R::Nothing},
            {1, 0, 7, step, 0, R::LineShapeLater},  {1, 0, 17, step, 0, R::LineShapeLater},
            {1, 0, 8, step, 0, R::LineShapeLater},  {1, 0, 9, step, 0, R::LineShapeLater},
            {1, 0, 10, step, 0, R::LineShapeLater}, {1, 0, 11, step, 0, R::LineShapeLater},
            {1, 0, 12, step, 0, R::Nothing},        {1, 0, 13, step, 0, R::Nothing},
            {1, 0, 14, step, 0, R::ImageLater},     {1, 0, 15, step, 0, R::LegendLater},
            {1, 0, 16, step, 0, R::Nothing},        {1, 0, 18, step, 0, R::Nothing},
        });
}

// DrawTool 0 would place an instrument, so these rows also show that a nonzero EditTool takes the
// click away from it. One-click tools ignore a leftover step, except 16, which adds a position to
// the group at either step.
TEST(RouteClick, FirstAndLaterClickOfEveryEditTool) {
    ExpectRoutes({
        {1, 1, 0, 0, 0, R::Delete},
        {1, 1, 0, 3, 0, R::Nothing},
        {1, 2, 0, 0, 0, R::MovePick},
        {1, 2, 0, 3, 0, R::MovePutDown},
        {1, 2, 0, -1, 0, R::MovePutDown},
        {1, 3, 0, 0, 0, R::Attributes},
        {1, 3, 0, 3, 0, R::Nothing},
        {1, 4, 0, 0, 0, R::StretchPick},
        {1, 4, 0, -1, 0, R::StretchLater},
        {1, 5, 0, 0, 0, R::CopyPick},
        {1, 5, 0, 3, 0, R::CopyPlace},
        {1, 6, 0, 0, 0, R::Nothing},
        {1, 7, 0, 0, 0, R::Nothing},
        {1, 8, 0, 0, 0, R::RotatePick},
        {1, 8, 0, 3, 0, R::RotateLater},
        {1, 9, 0, 0, 0, R::SelectionFirstCorner},
        {1, 9, 0, 2, 0, R::SelectionSecondCorner},
        {1, 10, 0, 0, 0, R::Renumber},
        {1, 10, 0, 3, 0, R::Nothing},
        {1, 11, 0, 0, 0, R::Nothing},
        {1, 12, 0, 0, 0, R::AssignGel},
        {1, 13, 0, 0, 0, R::AssignChannel},
        {1, 14, 0, 0, 0, R::AssignDimmer},
        {1, 15, 0, 0, 0, R::AssignCircuit},
        {1, 16, 0, 0, 0, R::AddPositionToGroup},
        {1, 16, 0, 3, 0, R::AddPositionToGroup},
        {1, 17, 0, 0, 0, R::ExplodeGroup},
        {1, 17, 0, 3, 0, R::Nothing},
        {1, 18, 0, 0, 0, R::Nothing},
        {1, 19, 0, 0, 0, R::AssignGobo},
        {1, 19, 0, 3, 0, R::Nothing},
        {1, 20, 0, 0, 0, R::Nothing},
        {1, -5, 0, 0, 0, R::Nothing},
    });
}

// The step belongs to the interrupted operation, so a view tool may get its one click as a first
// or as a later click. DrawTool 7 at step 2 is a half-drawn line that must not receive that click.
TEST(RouteClick, ViewToolsInterruptAtAnyStep) {
    for (int16_t tool : {-4, -3, -2, -1})
        ExpectRoutes({
            {1, tool, 7, 0, 0, R::ViewToolFirst},
            {1, tool, 7, 2, 0, R::ViewToolLater},
            {1, tool, 7, -1, 0, R::ViewToolLater},
            // A design opened for viewing can still be panned, zoomed and measured.
            {1, tool, 0, 0, -1, R::ViewToolFirst},
            {1, tool, 0, 3, -1, R::ViewToolLater},
        });
}

// The button is compared as a whole and not bit by bit: 3, left and right together, does nothing
// instead of counting as either.
TEST(RouteClick, ButtonsAndViewerMode) {
    ExpectRoutes({
        // The right button finishes whatever runs, also in viewer mode; the middle does nothing.
        {2, 0, 0, 0, 0, R::RightButton},
        {2, 2, 0, 3, 0, R::RightButton},
        {2, 0, 7, 2, -1, R::RightButton},
        {4, 0, 0, 0, 0, R::Nothing},
        {4, 2, 0, 3, 0, R::Nothing},
        {3, 0, 0, 0, 0, R::Nothing},
        // Viewer mode: no drawing and no editing, first click or later.
        {1, 0, 0, 0, -1, R::Nothing},
        {1, 0, 15, 0, -1, R::Nothing},
        {1, 0, 7, 2, -1, R::Nothing},
        {1, 2, 0, 0, -1, R::Nothing},
        {1, 2, 0, 3, -1, R::Nothing},
        {1, 13, 0, 0, -1, R::Nothing},
        {1, 19, 0, 0, -1, R::Nothing},
    });
}

// The shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt. It must equal 4, so 5 and 6 are
// refused although they contain Alt. Tool -9 is taken like the circle, 9.
TEST(RouteClick, TypedOffsetOnlyWithAltAloneAndTheLineRectangleOrCircle) {
    struct Case {
        int16_t shift, drawTool;
        bool taken;
    } cases[] = {{4, 7, true},  {4, 8, true},  {4, 9, true},   {4, -9, true},  {5, 8, false},
                 {6, 8, false}, {0, 8, false}, {4, 10, false}, {4, 11, false}, {4, 17, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TakesTypedOffset(R::LineShapeLater, c.shift, c.drawTool), c.taken)
            << "shift " << c.shift << " DrawTool " << c.drawTool;
    }
    EXPECT_FALSE(TakesTypedOffset(R::LineShapeFirst, 4, 8)) << "a first point is never typed";
}

// The dispatcher with the window's services recorded.
class PlotMouseDownTest : public ::testing::Test {
  protected:
    // The state is reset before the hooks go in. Drawing 0 is the symbol editor and 1 a drawing of
    // the design, so sheets from 0 are needed.
    void SetUp() override {
        ResetProgramState();
        DrawingSheets.ReDim(0, 2);
        CurrentDrawing = 1;
        PlanRedrawHooks redraws;
        redraws.RedrawPlot = [this](int16_t p, int16_t s, int16_t f, int16_t t) {
            // Recorded before the throw, so a redraw that fails still counts as asked for.
            redraws_.push_back({p, s, f, t});
            if (failRedraw_ != 0) throw VbError(failRedraw_, "failed");
        };
        previousRedraws_ = SetPlanRedrawHooks(redraws);
        // Starts from the registered hooks so that just the prompt is replaced and the other
        // window services stay as they were.
        PlacementWindowHooks window = RegisteredPlacementWindowHooks();
        window.ShowPrompt = [this](const std::string& text) { prompts_.push_back(text); };
        previousWindow_ = SetPlacementWindowHooks(window);
        // The index names the view: 0 plan, 1 section, 2 front, 3 the 3D view, with -1 for shown.
        previousChecks_ = SetDisplayViewCheckedHook([this](int i) { return checks_[i]; });
    }
    void TearDown() override {
        SetPlanRedrawHooks(previousRedraws_);
        SetPlacementWindowHooks(previousWindow_);
        SetDisplayViewCheckedHook(previousChecks_);
        // Tests install click window hooks that capture their own local variables, so these must
        // be gone before the next test.
        SetClickWindowHooks({});
    }

    // The point is passed by reference because a typed offset replaces it; tests that read the
    // point back call this directly.
    void Press(int16_t button, int16_t shift, float& x, float& y) {
        PlotMouseDown(button, shift, x, y);
    }
    void RightClick(float x, float y) { Press(2, 0, x, y); }
    // Works on copies, so a point changed by the press is lost to the caller.
    void Click(float x, float y, int16_t shift = 0) {
        float px = x, py = y;
        Press(1, shift, px, py);
    }

    struct Redraw {
        int16_t plan, section, front, threeD;
    };
    std::vector<Redraw> redraws_;
    std::vector<std::string> prompts_;
    int16_t checks_[4] = {-1, 0, -1, -1};
    // The error number the next redraws raise, or 0 to let them succeed.
    int32_t failRedraw_ = 0;

  private:
    PlanRedrawHooks previousRedraws_;
    PlacementWindowHooks previousWindow_;
    std::function<int16_t(int)> previousChecks_;
};

// A press is marked by what it could do and not by its route: the second point of a line marks
// nothing when it falls on the first. Origins count as changes because they are stored or move the
// symbol, while pan and zoom do not.
TEST_F(PlotMouseDownTest, OnlyAPressThatCanChangeTheDesignMarksIt) {
    struct Case {
        const char* what;
        int16_t button, editTool, drawTool, toolStep, drawing, viewer;
        bool marked;
    } cases[] = {
        {"middle button", 4, 0, 0, 0, 1, 0, false},
        {"an instrument with no inventory", 1, 0, 0, 0, 1, 0, false},
        {"first point of a line", 1, 0, 7, 0, 1, 0, false},
        {"second point of a line on its first point", 1, 0, 7, 2, 1, 0, false},
        {"move: the pick", 1, 2, 0, 0, 1, 0, false},
        {"move: the put-down", 1, 2, 0, 3, 1, 0, true},
        {"delete on nothing", 1, 1, 0, 0, 1, 0, false},
        {"assign a channel to nothing", 1, 13, 0, 0, 1, 0, false},
        {"selection window: first corner", 1, 9, 0, 0, 1, 0, false},
        {"selection window: second corner", 1, 9, 0, 2, 1, 0, true},
        {"pan", 1, -1, 0, 0, 1, 0, false},
        {"zoom centre", 1, -2, 0, 2, 1, 0, false},
        {"new measuring origin", 1, -4, 0, 0, 1, 0, true},
        {"right button cancels a move", 2, 2, 0, 3, 1, 0, false},
        {"right button ends a polyline whose points are placed", 2, 0, 17, -1, 1, 0, false},
        {"right button with nothing deleted to put back", 2, 1, 0, 0, 1, 0, false},
        {"right button cancels a rectangle after its first point", 2, 0, 8, -1, 1, 0, false},
        {"viewer mode", 1, 0, 0, 0, 1, -1, false},
        {"no tool to run", 1, 6, 0, 0, 1, 0, false},
        {"a symbol editor line on its first point", 1, 0, 7, 2, 0, 0, false},
        {"a symbol editor origin", 1, -4, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Everything a press reads is set again for each row, since the press before may have
        // changed the tool, the step or the marks.
        DesignModified = 0;
        SymbolEditorChanged = 0;
        EditTool = c.editTool;
        DrawTool = c.drawTool;
        ToolStep = c.toolStep;
        CurrentDrawing = c.drawing;
        ViewerMode = c.viewer;
        PickedKind = kPickedInstrument;
        // Each press lands on (10, 20), so the row for the second point of a line meets the first
        // point that the row before it placed there. Keep those two rows together and in order.
        float x = 10, y = 20;
        Press(c.button, 0, x, y);
        const int16_t expected = c.marked ? int16_t{-1} : int16_t{0};
        // Exactly one of the two marks may be set: DesignModified for drawings above 0,
        // SymbolEditorChanged for drawing 0. The other has to stay 0 even when the press changes
        // something.
        EXPECT_EQ(DesignModified, c.drawing > 0 ? expected : 0) << c.what;
        EXPECT_EQ(SymbolEditorChanged, c.drawing == 0 ? expected : 0) << c.what;
    }
}

TEST_F(PlotMouseDownTest, RightButtonRedrawsTheShownViewsButNeverThe3DView) {
    // A rotation whose turned outline is on the screen: the finishing routine leaves the
    // picture to the redraw.
    EditTool = 8;
    ToolStep = -1;
    // The section is off and the 3D view on, so the redraw must follow the first three checks and
    // still pass 0 for the fourth.
    checks_[0] = -1, checks_[1] = 0, checks_[2] = -1, checks_[3] = -1;
    RightClick(5, 5);
    EXPECT_EQ(ToolStep, 0);
    ASSERT_EQ(redraws_.size(), 1u);
    EXPECT_EQ(redraws_[0].plan, -1);
    EXPECT_EQ(redraws_[0].section, 0);
    EXPECT_EQ(redraws_[0].front, -1);
    EXPECT_EQ(redraws_[0].threeD, 0);

    // Nothing on the screen to take away: the finishing routine says the plan is up to date.
    redraws_.clear();
    EditTool = 8;
    ToolStep = 0;
    RightClick(5, 5);
    EXPECT_TRUE(redraws_.empty());
}

TEST_F(PlotMouseDownTest, UndefinedDrawToolSaysSoAndChangesNothing) {
    for (int16_t tool : {15, 16, 40}) {
        EditTool = 0;
        DrawTool = tool;
        ToolStep = 0;
        // A new script for each tool, so the count of one message holds for that press alone.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        Click(1, 1);
        ASSERT_EQ(ui.Prompts().size(), 1u) << tool;
        EXPECT_EQ(ui.Prompts()[0].text, "Drawing Tool Undefined");
        EXPECT_EQ(DrawTool, tool);
        EXPECT_EQ(ToolStep, 0);
    }
    // The polyline code left after a line is finished: nothing at all.
    DrawTool = 17;
    // No answer is scripted here, so a message box would make the test fail.
    ScriptedUi quiet;
    Click(1, 1);
    EXPECT_TRUE(quiet.Prompts().empty());
}

TEST_F(PlotMouseDownTest, PanWhileALineIsHalfDrawnHandsTheLineBack) {
    EditTool = 0;
    DrawTool = 7;
    ToolStep = 2;
    AnchorX = 3, AnchorY = 4;
    // A stale value that StartViewTool must overwrite with the current tool, 0. If it were kept,
    // the pan would hand back to tool 9.
    SavedEditTool = 9;
    // The text is not the pan's own prompt but the one to show again when the interrupted tool
    // takes over.
    StartViewTool(-1, "Select second point of line");
    Click(120, 80);
    EXPECT_EQ(DrawingSheets(1).ZoomCenterX, 120);
    EXPECT_EQ(DrawingSheets(1).ZoomCenterY, 80);
    EXPECT_EQ(EditTool, 0);
    EXPECT_EQ(ToolStep, 2) << "the next click completes the line";
    // The pan's click at (120, 80) must not become the anchor, or the finished line would start
    // there.
    EXPECT_EQ(AnchorX, 3);
    ASSERT_FALSE(prompts_.empty());
    EXPECT_EQ(prompts_.back(), "Select second point of line");
}

TEST_F(PlotMouseDownTest, ViewerModeStillPansButPlacesNothing) {
    // The same left click is dropped while a drawing tool is active and taken once a pan has been
    // started.
    ViewerMode = -1;
    EditTool = 0;
    DrawTool = 0;
    Click(10, 10);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_TRUE(redraws_.empty());
    StartViewTool(-1, "Select Instrument location");
    Click(250, 90);
    EXPECT_EQ(DrawingSheets(1).ZoomCenterX, 250);
    EXPECT_EQ(EditTool, 0);
    EXPECT_EQ(DesignModified, 0);
}

// Step 0 stores the click unchanged. At a later step the fraction is cut off towards zero, not
// rounded or floored: -3.4 becomes -3, -0.9 becomes 0 and 7.99 becomes 7.
TEST_F(PlotMouseDownTest, MeasuringOriginAsClickedFirstTruncatedLater) {
    struct Case {
        int16_t toolStep;
        float x, y, measX, measY;
    } cases[] = {
        {0, 12.7F, -3.4F, 12.7F, -3.4F}, {2, 12.7F, -3.4F, 12, -3}, {3, -0.9F, 7.99F, 0, 7}};
    for (const Case& c : cases) {
        EditTool = 2;
        ToolStep = c.toolStep;
        StartOriginPick("Select location to Move Instrument");
        // Cleared so that the count of one redraw below belongs to this click and not to the case
        // before.
        redraws_.clear();
        Click(c.x, c.y);
        EXPECT_FLOAT_EQ(DrawingSheets(1).MeasX, c.measX) << c.toolStep;
        EXPECT_FLOAT_EQ(DrawingSheets(1).MeasY, c.measY) << c.toolStep;
        EXPECT_EQ(EditTool, 2);
        EXPECT_EQ(ToolStep, c.toolStep) << "the interrupted operation goes on";
        EXPECT_EQ(prompts_.back(), "Select location to Move Instrument");
        ASSERT_EQ(redraws_.size(), 1u);
        EXPECT_EQ(redraws_[0].front, -1);
        EXPECT_EQ(redraws_[0].threeD, 0);
    }
}

// Unlike the measuring origin, which leaves the step as it was, this tool ends at step 0: the tool
// number comes back, but its operation has to start again. The bars reach WorldExtent to either
// side of the new centre, here -280 to 680 across and -330 to 630 down.
TEST_F(PlotMouseDownTest, SheetOriginEndsTheOperationAndSetsThePanBars) {
    WorldExtent = 480;
    EditTool = 2;
    ToolStep = 0;
    StartSheetOriginPick("Select item to Move");
    EXPECT_EQ(ToolStep, 3) << "the command's click arrives as a later click";
    Click(200, 150);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, 200);
    EXPECT_EQ(DrawingSheets(1).PageCenterY, 150);
    EXPECT_EQ(EditTool, 2);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(prompts_.back(), "Select item to Move");
    // No plan picture: the bars are as wide as they are high.
    EXPECT_EQ(DrawingWindow().PanHScroll.Min, 200 - 480);
    EXPECT_EQ(DrawingWindow().PanHScroll.Max, 200 + 480);
    EXPECT_EQ(DrawingWindow().PanHScroll.Value, 200);
    EXPECT_EQ(DrawingWindow().PanVScroll.Min, 150 - 480);
    EXPECT_EQ(DrawingWindow().PanVScroll.Max, 150 + 480);
    EXPECT_EQ(DrawingWindow().PanVScroll.Value, 150);
}

// The upper bound would be 32700 + 480 = 33180, more than the 32767 a 16-bit number holds, while
// the lower bound, 32220, and the value fit. The failure may cost the one bound but neither the
// redraw nor the hand-back.
TEST_F(PlotMouseDownTest, SheetCentreOutsideTheBarsRangeStillHandsBack) {
    WorldExtent = 480;
    EditTool = 5;
    SavedEditTool = 0;
    StartSheetOriginPick("Select item to Copy");
    ToolStep = 0;  // chosen, then the first click arrives
    Click(32700, 10);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, 32700);
    EXPECT_EQ(EditTool, 5);
    EXPECT_EQ(prompts_.back(), "Select item to Copy");
    EXPECT_EQ(DrawingWindow().PanHScroll.Value, 32700);
    EXPECT_EQ(DrawingWindow().PanHScroll.Min, 32700 - 480);
    EXPECT_EQ(DrawingWindow().PanHScroll.Max, 0) << "only the bound that overflows is left";
    EXPECT_EQ(redraws_.size(), 1u) << "the views are redrawn after the failed bar";
}

// The clicked point becomes the symbol's new zero, so its items move by the negative of the click:
// (10, 5) less (4, 3) gives (6, 2). A question comes first, and the scripted Yes lets the move go
// on.
TEST_F(PlotMouseDownTest, OriginOnTheSymbolEditorMovesTheSymbol) {
    CurrentDrawing = 0;
    TextItems.ReDim(0, 2);
    TextItems(1).Page = 0, TextItems(1).X = 10, TextItems(1).Y = 5;
    TextItems(2).Page = 1, TextItems(2).X = 10, TextItems(2).Y = 5;  // a design drawing's item
    EditTool = 0;
    StartOriginPick("Select first point of line");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    Click(4, 3);
    EXPECT_FLOAT_EQ(TextItems(1).X, 6);
    EXPECT_FLOAT_EQ(TextItems(1).Y, 2);
    EXPECT_FLOAT_EQ(TextItems(2).X, 10) << "only the symbol's items move";
    EXPECT_EQ(DrawingSheets(0).MeasX, 0) << "no origin is stored";
    EXPECT_EQ(EditTool, 0);
    EXPECT_EQ(SymbolEditorChanged, -1);
}

// The second start finds EditTool at -2, itself a view tool. Saving that would hand back to the
// zoom, so tool 4 and the first prompt have to survive both starts.
TEST_F(PlotMouseDownTest, ChoosingPanWhileZoomRunsKeepsTheEarlierTool) {
    EditTool = 4;
    ToolStep = 3;
    StartViewTool(-2, "Select item to Stretch");
    StartViewTool(-1, "Select center point of Zoom window");
    EXPECT_EQ(ToolStep, 0);
    Click(50, 60);
    EXPECT_EQ(EditTool, 4);
    EXPECT_EQ(prompts_.back(), "Select item to Stretch");
}

TEST_F(PlotMouseDownTest, AltTypedOffsetPrefillsTheWindowAndTakesItsPoint) {
    // System 1 shows feet. The click lies 18 and -6 units from the anchor, which at twelve units
    // to the foot is 1.50' and -0.50'.
    MeasureSystem = 1;
    std::vector<std::string> asked;
    ClickWindowHooks hooks;
    hooks.DeltaPosition = [&](const std::string& dx, const std::string& dy) {
        asked = {dx, dy};
        // The window answers through LastPointX and LastPointY as an absolute point, (130, 38)
        // here, which the press then copies into x and y.
        LastPointX = AnchorX + 30;  // the user typed 2'6" and -1'
        LastPointY = AnchorY - 12;
    };
    SetClickWindowHooks(hooks);
    EditTool = 0;
    DrawTool = 9;
    ToolStep = -1;
    AnchorX = 100, AnchorY = 50;
    float x = 118, y = 44;
    Press(1, 4, x, y);
    EXPECT_EQ(asked, (std::vector<std::string>{"1.50'", "-0.50'"}));
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 38);
    // The offsets are 30 across and -12 down, and the larger in size is taken without its sign. It
    // is the typed point that counts; the click itself would have given 18.
    EXPECT_EQ(ShapeRadius, 30) << "the larger offset gives the circle's radius";

    // Alt with Shift: no window, the point as clicked.
    asked.clear();
    x = 118, y = 44;
    Press(1, 5, x, y);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(x, 118);
}

TEST_F(PlotMouseDownTest, TypedOffsetCancelledOrMissingKeepsTheClickedPoint) {
    MeasureSystem = 2;
    std::vector<std::string> asked;
    ClickWindowHooks hooks;
    // The hook notes the offsets but leaves the last point alone, as a cancelled window does.
    hooks.DeltaPosition = [&](const std::string& dx, const std::string& dy) { asked = {dx, dy}; };
    SetClickWindowHooks(hooks);
    EditTool = 0;
    DrawTool = 8;
    ToolStep = 2;
    AnchorX = 10, AnchorY = 10;
    // These must not pass for a typed point: taking the last point without regard to whether the
    // window set it would send the corner to (-999, -999).
    LastPointX = -999, LastPointY = -999;  // an old point of another tool
    float x = 22.5F, y = 12;
    Press(1, 4, x, y);
    EXPECT_EQ(asked, (std::vector<std::string>{"12.5", "2"})) << "metric: plain numbers";
    EXPECT_EQ(x, 22.5F);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(ShapeRadius, 12) << "22.5 rounds to 22, halves to even";

    // With no window registered, Alt changes nothing. The offsets are 21 and 30, so the radius is
    // 30.
    SetClickWindowHooks({});
    ToolStep = 2;  // the first press finished its rectangle; a new one is under way
    AnchorX = 10, AnchorY = 10;
    x = 31, y = 40;
    Press(1, 4, x, y);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(ShapeRadius, 30);
}

TEST_F(PlotMouseDownTest, AFailingStepDoesNotEndThePress) {
    // The move-by-numbers window fails: the radius is still taken and the mark left.
    ClickWindowHooks hooks;
    hooks.DeltaPosition = [](const std::string&, const std::string&) {
        // Thrown from inside the press, between finding the route and running the step, to show
        // that the later stages still run.
        throw VbError(76, "Path not found");
    };
    SetClickWindowHooks(hooks);
    EditTool = 0;
    DrawTool = 9;
    ToolStep = 2;
    AnchorX = 0, AnchorY = 0;
    float x = 8, y = 3;
    Press(1, 4, x, y);
    // The mark is 52 although the window threw 76, so it tells that a step failed and not which
    // error it was.
    EXPECT_EQ(FileErrorMark, 52);
    EXPECT_EQ(x, 8);
    // Taken from the clicked point, 8 across and 3 down, because no typed point arrived.
    EXPECT_EQ(ShapeRadius, 8);
    EXPECT_EQ(DesignModified, -1);

    // The next press clears the mark; a view tool whose redraw fails still hands back.
    failRedraw_ = 52;
    EditTool = 3;
    ToolStep = 0;
    StartViewTool(-1, "Select item to Edit Attributes");
    Click(40, 40);
    EXPECT_EQ(EditTool, 3);
    EXPECT_EQ(prompts_.back(), "Select item to Edit Attributes");
    EXPECT_EQ(FileErrorMark, 52) << "the view tool's error reaches the press's trap";
    // The redraw works again, so a mark still at 52 after this click would be one left over from
    // the press before.
    failRedraw_ = 0;
    StartViewTool(-1, "Select item to Edit Attributes");
    Click(41, 41);
    EXPECT_EQ(FileErrorMark, 0);
}

// A view tool whose redraw fails: each of the four, on a first click, hands back to the tool it
// interrupted and shows no message; the press's trap takes the tool's own error, not a bare
// number that a message box would show as nothing.
TEST_F(PlotMouseDownTest, AFailingViewToolShowsNoMessageAndRaisesItsOwnError) {
    failRedraw_ = 6;
    for (const int16_t tool :
         {kViewToolOrigin, kViewToolSheetCentre, kViewToolZoomCentre, kViewToolPan}) {
        SCOPED_TRACE(tool);
        EditTool = 3;
        ToolStep = 0;
        StartViewTool(tool, "Select item to Edit Attributes");
        // Without scripted answers an unexpected box cannot be missed.
        ScriptedUi ui;  // any message fails the test
        Click(40, 40);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(EditTool, 3);
        // The error the tool's step raised is what the press's trap is given.
        StartViewTool(tool, "Select item to Edit Attributes");
        // PressViewTool is called directly because the trap in PlotMouseDown would swallow the
        // exception. The tool was started again first, since the click above had already handed
        // back to tool 3.
        try {
            PressViewTool(ClickRoute::ViewToolFirst, 40, 40);
            ADD_FAILURE() << "the failed redraw raised nothing";
        } catch (const VbError& error) {
            // Number and text must both arrive as the redraw threw them; rethrowing the number
            // alone would lose "failed".
            EXPECT_EQ(error.Number(), 6);
            EXPECT_EQ(error.Description(), "failed");
        }
    }
}

// ApplyViewTool reports a failed step by its return value, where PressViewTool throws. It needs no
// fixture, so it resets the state and restores the hooks itself.
TEST(ApplyViewTool, ReturnsTheLastErrorOfItsSteps) {
    ResetProgramState();
    DrawingSheets.ReDim(0, 1);
    CurrentDrawing = 1;
    int calls = 0;
    PlanRedrawHooks hooks;
    hooks.RedrawPlot = [&](int16_t, int16_t, int16_t, int16_t) {
        ++calls;
        throw VbError(6, "Overflow");
    };
    const PlanRedrawHooks previous = SetPlanRedrawHooks(hooks);
    SavedEditTool = 8;
    // The tool goes in as a variable because the call writes the tool to return to into it: -4
    // goes in and the saved 8 comes out.
    int16_t tool = -4;
    EXPECT_EQ(ApplyViewTool(tool, 3, 4), 6);
    EXPECT_EQ(tool, 8) << "handed back after the failed redraw";
    // The origin is stored before the redraw and is not taken back when that fails.
    EXPECT_EQ(DrawingSheets(1).MeasX, 3);
    // One call shows that the failed redraw is not tried again.
    EXPECT_EQ(calls, 1);
    // The hook counts in a local variable, so it must be removed before the test returns.
    SetPlanRedrawHooks(previous);
}

}  // namespace
