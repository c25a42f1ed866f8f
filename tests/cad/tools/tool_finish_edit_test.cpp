// The right button in the Attributes and Stretch tools: the focus and hang status steps, and the
// stretch cancel. The Delete tool's put-back is tested with the tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/engine/edithistory.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing_testing.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clickdispatch.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_finish.h"
#include "cad/transforms/polyline_edits.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/viewmodes.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

class RightButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        plan.Scale(0, 0, 800, 600);
        previous = SetPlanPicture(&plan);
    }
    void TearDown() override { SetPlanPicture(previous); }
    int32_t AddUnit(int32_t holder = 0) {
        Instrument u = Item<Instrument>();
        u.Type = 1;
        u.HolderNumber = static_cast<int16_t>(holder);
        return Add(Instruments, u);
    }
    // A unit at (100, 100), not focused, inside the 20-unit box of its symbol.
    static int32_t AddUnfocusedUnit() {
        Instrument u = Item<Instrument>();
        u.Type = 1;
        u.X = 100, u.Y = 100;
        u.FocusStatus = "Not Focused";
        SymbolLibrary(1).MinX = SymbolLibrary(1).MinY = -10;
        SymbolLibrary(1).MaxX = SymbolLibrary(1).MaxY = 10;
        return Add(Instruments, u);
    }
    RecordingSurface plan{800, 600};
    Surface* previous = nullptr;
};

TEST_F(RightButtonTest, FocusStatusStepsThroughItsThreeStates) {
    const int32_t i = AddUnfocusedUnit();
    int16_t labelFlag = -1;
    ASSERT_EQ(HitTestInstrument(labelFlag, 100, 100), i) << "the test unit must be hit";
    FocusMode = -1;
    const std::vector<std::string> expected = {"Partly Focused", "Focused", "Not Focused"};
    for (const std::string& next : expected) {
        EXPECT_EQ(HandleRightButton(3, 100, 100), 0);
        EXPECT_EQ(Instruments(i).FocusStatus, next);
    }
    Instruments(i).FocusStatus = "";
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).FocusStatus, "Not Focused");
    FocusMode = 0;
    HangMode = -1;
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).HangStatus, -1);
    HandleRightButton(3, 100, 100);
    EXPECT_EQ(Instruments(i).HangStatus, 0);
    HangMode = 0;
    EXPECT_EQ(HandleRightButton(3, 100, 100), 1);
    EXPECT_EQ(Instruments(i).HangStatus, 0);
    EXPECT_EQ(Instruments(i).FocusStatus, "Not Focused");
}

// Through the press on the plan: the right button marks the design changed exactly when it
// changed a record, and changes nothing in a design opened for viewing.
TEST_F(RightButtonTest, MarksTheDesignChangedOnlyWhenItChangedARecord) {
    const int32_t i = AddUnfocusedUnit();
    auto rightClick = [](int16_t editTool, int16_t drawTool) {
        EditTool = editTool;
        DrawTool = drawTool;
        DesignModified = 0;
        int16_t button = 2, shift = 0;
        float x = 100, y = 100;
        PlotMouseDown(button, shift, x, y);
        return DesignModified != 0;
    };
    FocusMode = -1;
    EXPECT_TRUE(rightClick(3, 0)) << "focus status stepped";
    EXPECT_EQ(Instruments(i).FocusStatus, "Partly Focused");
    FocusMode = 0;
    HangMode = -1;
    EXPECT_TRUE(rightClick(3, 0)) << "hang status stepped";
    EXPECT_EQ(Instruments(i).HangStatus, -1);
    HangMode = 0;
    EXPECT_FALSE(rightClick(3, 0)) << "neither mode on";
    EXPECT_FALSE(rightClick(1, 0)) << "nothing deleted to put back";

    // Undo Draw of the unit the instrument tool placed last, answered Yes and No.
    PushEditStack(0, kDrawInstrument, 1, i);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        EXPECT_FALSE(rightClick(0, kDrawInstrument));
        EXPECT_EQ(Instruments(i).Flag, 0);
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        EXPECT_TRUE(rightClick(0, kDrawInstrument));
        EXPECT_EQ(Instruments(i).Flag, -1);
    }

    // Viewer mode: the status stays, the design is not marked, no question is asked.
    Instruments(i).Flag = 0;
    ViewerMode = -1;
    FocusMode = -1;
    EXPECT_FALSE(rightClick(3, 0));
    EXPECT_EQ(Instruments(i).FocusStatus, "Partly Focused");
    PushEditStack(0, kDrawInstrument, 1, i);
    EXPECT_FALSE(rightClick(0, kDrawInstrument));
    EXPECT_EQ(Instruments(i).Flag, 0);
    ViewerMode = 0;
}

TEST_F(RightButtonTest, StretchButtonDoesNothingWithoutAStretch) {
    LineItem l = Item<LineItem>();
    l.Type = 8;
    CurrentLineItem = Add(LineItems, l);
    PickedKind = kPickedLine;
    ToolStep = 0;
    EXPECT_EQ(HandleRightButton(4, 0, 0), 1);
    EXPECT_TRUE(plan.Records().empty());
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(RightButtonTest, StretchOfARectangleIsAbandoned) {
    LineItem l = Item<LineItem>();
    l.Type = 8;
    l.X1 = 0, l.Y1 = 0, l.X2 = 50, l.Y2 = 40;
    CurrentLineItem = Add(LineItems, l);
    PickedKind = kPickedLine;
    AnchorX = 0, AnchorY = 0;
    float x = 80, y = 60;
    ToolStep = 3;
    DrawLineStretchPreview(plan, x, y);
    ASSERT_EQ(ToolStep, -1);
    std::vector<SurfaceRecord> shown(plan.Records().begin(), plan.Records().end());
    plan.ClearRecords();
    EXPECT_EQ(HandleRightButton(4, 80, 60), 0);
    EXPECT_EQ(ToolStep, 0);
    // The outline is drawn once more with the XOR pen where it was shown.
    std::vector<SurfaceRecord> erased;
    for (const SurfaceRecord& r : plan.Records())
        if (r.op == SurfaceOp::Line && r.state.drawMode == Surface::vbXorPen) erased.push_back(r);
    ASSERT_EQ(erased.size(), 4u);
    size_t k = 0;
    for (const SurfaceRecord& r : shown) {
        if (r.op != SurfaceOp::Line) continue;
        ASSERT_LT(k, erased.size());
        EXPECT_FLOAT_EQ(erased[k].x1, r.x1);
        EXPECT_FLOAT_EQ(erased[k].y1, r.y1);
        EXPECT_FLOAT_EQ(erased[k].x2, r.x2);
        EXPECT_FLOAT_EQ(erased[k].y2, r.y2);
        ++k;
    }
    EXPECT_FLOAT_EQ(LineItems(CurrentLineItem).X2, 50) << "the rectangle keeps its size";
}

}  // namespace
