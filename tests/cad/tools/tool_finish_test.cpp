// The right button on the plan with a draw tool or a simple edit tool running: what each tool
// takes back or ends, the prompt it shows, ToolStep afterwards, what it draws to take a rubber
// band away, and its result (1: no redraw needed).
#include "cad/tools/tool_finish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/engine/edithistory.h"
#include "cad/menus/editmenu.h"
#include "cad/placing_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_delete.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Puts a recording surface in the place of the plan picture and collects the prompts, so that a
// test can read what the right button drew and said. The design's tables and the tool state are
// globals, which tests set directly before the press.
class ToolFinishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        MoveColor = 0x00C8FF;
        plan.Scale(0, 0, 800, 600);
        previousPlan = SetPlanPicture(&plan);
        PlacementWindowHooks hooks;
        // The hook captures this fixture and the plan picture points to its member, so TearDown
        // must put both previous values back before the fixture is destroyed.
        hooks.ShowPrompt = [this](const std::string& text) { prompts.push_back(text); };
        previousHooks = SetPlacementWindowHooks(hooks);
        // EditTool outlives a test: the sheet outline test, for one, leaves it at 2.
        EditTool = 0;
    }
    void TearDown() override {
        SetPlanPicture(previousPlan);
        SetPlacementWindowHooks(previousHooks);
    }
    // The lines drawn with the XOR pen since the last call.
    std::vector<SurfaceRecord> XorLines() {
        std::vector<SurfaceRecord> lines;
        for (const SurfaceRecord& r : plan.Records())
            if ((r.op == SurfaceOp::Line || r.op == SurfaceOp::Box) &&
                r.state.drawMode == Surface::vbXorPen)
                lines.push_back(r);
        // All records are dropped, not only the XOR ones, so a second call reports only what was
        // drawn after the first.
        plan.ClearRecords();
        return lines;
    }
    int32_t AddUnit(int32_t holder = 0) {
        Instrument u = Item<Instrument>();
        u.Type = 1;
        u.HolderNumber = static_cast<int16_t>(holder);
        return Add(Instruments, u);
    }
    RecordingSurface plan{800, 600};
    Surface* previousPlan = nullptr;
    PlacementWindowHooks previousHooks;
    std::vector<std::string> prompts;
};

TEST_F(ToolFinishTest, UndoDrawTakesBackTheInstrumentTheToolMadeOnce) {
    // The units before it give the last one index 57, which is the number the question must show.
    // They also let the test see that its neighbour, unit 56, is left alone.
    for (int k = 0; k < 56; ++k) AddUnit();
    const int32_t n = AddUnit();
    // Undo Draw goes by this entry, not by the last record of the table. The arguments are the
    // edit tool, the draw tool, the item's kind and its index, so this is unit n placed by the
    // instrument tool.
    PushEditStack(0, kDrawInstrument, 1, n);
    DrawTool = kDrawInstrument;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(HandleRightButton(0, 10, 10), 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Remove Instrument #57");
    EXPECT_EQ(ui.Prompts()[0].title, "Undo Draw");
    // vbDefaultButton2 makes No the default, so that pressing Enter by habit removes nothing.
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(Instruments(n).Flag, -1);
    EXPECT_EQ(Instruments(56).Flag, 0);
    // The unit is gone: a second press asks nothing (an unexpected question fails the test).
    EXPECT_EQ(HandleRightButton(0, 10, 10), 1);
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

// An item is offered only if its entry was made by the running draw tool, has not been forgotten
// since, and still points to a live record. Each step below breaks one of these conditions, and
// the answer is then 1 with no question.
TEST_F(ToolFinishTest, UndoDrawOffersNothingTheRunningToolDidNotMake) {
    ScriptedUi ui;  // any question fails the test
    DrawTool = kDrawInstrument;
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);  // empty table
    const int32_t copied = AddUnit();
    PushEditStack(5, 0, 1, copied);  // a copy of the Copy tool
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    const int32_t placed = AddUnit();
    PushEditStack(0, kDrawInstrument, 1, placed);
    ForgetDrawnItems();  // another tool ran since
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    // The entry is pushed again after ForgetDrawnItems, so that the deleted flag alone is what
    // stops the question in this step.
    PushEditStack(0, kDrawInstrument, 1, placed);
    Instruments(placed).Flag = -1;  // deleted by the Delete tool meanwhile
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    // The distro tool asks about no distro it did not place, whatever CurrentDistro says.
    DrawTool = kDrawDistro;
    CurrentDistro = Add(Distros, Item<Distro>());
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    EXPECT_EQ(Distros(CurrentDistro).Flag, 0);
}

TEST_F(ToolFinishTest, UndoDrawOfAPositionTakesItsHungUnitsWithIt) {
    const int32_t p = placetest::AddPosition(kRigPipe, 100, 100);
    const int32_t other = placetest::AddPosition(kRigPipe, 300, 100);
    // Three units hang on the position to be removed and one on another position, so a removal
    // that ignored HolderNumber would show up in the last unit.
    const int32_t a = AddUnit(p), b = AddUnit(p), c = AddUnit(p), elsewhere = AddUnit(other);
    PushEditStack(0, kDrawPosition, 2, p);
    DrawTool = kDrawPosition;
    ToolStep = 0;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    // One question covers the position and its units; the units are not asked about one by one.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Remove Lighting Position #1  Pos1");
    EXPECT_EQ(LightingPositions(p).Flag, -1);
    for (int32_t u : {a, b, c}) EXPECT_EQ(Instruments(u).Flag, -1) << "unit " << u;
    EXPECT_EQ(Instruments(elsewhere).Flag, 0);
    EXPECT_EQ(LightingPositions(other).Flag, 0);
}

// Painting out a unit hung on a pipe takes the pipe's pixels under it: the pipe is drawn again
// in its own colour after the erase, so that no gap is left in it.
TEST_F(ToolFinishTest, UndoDrawOfAHungUnitDrawsItsPipeAgainOverTheErase) {
    Layers(1).Display = -1;
    // The erase is told from the pipe by colour alone, so the background must differ from the
    // pipe's own colour.
    plan.SetBackColor(0xFFFFFF);
    const int32_t p = placetest::AddPosition(kRigPipe, 400, 300);
    // The free unit is the counter-test: it has no holder, so its removal must not draw a pipe.
    const int32_t free = AddUnit();
    const int32_t hung = AddUnit(p);
    Instruments(hung).X = 400, Instruments(hung).Y = 300;
    for (const int32_t unit : {hung, free}) Instruments(unit).Page = 1, Instruments(unit).Layer = 1;
    for (const int32_t unit : {hung, free}) {
        SCOPED_TRACE(unit);
        PushEditStack(0, kDrawInstrument, 1, unit);
        DrawTool = kDrawInstrument;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // Records from the previous pass are dropped, otherwise the pipe drawn for the hung unit
        // would be found again in the free unit's pass.
        plan.ClearRecords();
        EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
        EXPECT_EQ(Instruments(unit).Flag, -1);
        // The unit is painted out first; whatever the pipe line drawn after it is the pipe
        // drawn again (the right button draws nothing else here).
        bool pipeAcross = false;
        // The hung unit is at (400, 300), so the stroke looked for runs along y 300 and passes x
        // 400 on both sides in a colour other than the background.
        for (const SurfaceRecord& r : plan.Records())
            if (r.op == SurfaceOp::Line && r.y1 == 300 && r.y2 == 300 &&
                std::min(r.x1, r.x2) < 400 && std::max(r.x1, r.x2) > 400 &&
                r.colour != plan.BackColor())
                pipeAcross = true;
        EXPECT_EQ(pipeAcross, unit == hung) << "the pipe drawn again across the unit's place";
    }
}

TEST_F(ToolFinishTest, NoAnswerChangesNothing) {
    const int32_t t = Add(TextItems, Item<TextItem>());
    TextItems(t).TextString = "Stage left";
    PushEditStack(0, kDrawText, 5, t);
    DrawTool = kDrawText;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    // The result is 1 after No as well, since nothing changed and nothing has to be redrawn.
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    EXPECT_EQ(ui.Prompts().at(0).text, "Remove Text item:Stage left");
    EXPECT_EQ(TextItems(t).Flag, 0);
}

// Each kind's question and result after Yes.
TEST_F(ToolFinishTest, UndoDrawQuestionsAndResultsByTool) {
    SymbolLibrary(1).Name = "Chair";
    Distro d = Item<Distro>();
    d.Type = "Box 6";
    const int32_t distro = Add(Distros, d);
    SymbolPlacement s = Item<SymbolPlacement>();
    s.Type = 1;
    const int32_t symbol = Add(SymbolPlacements, s);
    // This ruler only takes index 1, so that the one under test is asked about as number 2.
    Add(Rulers, Item<Ruler>());
    const int32_t ruler = Add(Rulers, Item<Ruler>());
    struct Case {
        int16_t tool, kind;
        int32_t index;
        const char* question;
        int16_t result;
        int16_t* flag;
    };
    // The flag pointers point into the tables' own records, so all records must be added before
    // this list is built. The questions name a distro by its Type, a symbol by the library name
    // its Type leads to, here entry 1, "Chair", and a ruler by its index.
    const Case cases[] = {
        {kDrawDistro, 3, distro, "Remove Distribution Item: Box 6", 1, &Distros(distro).Flag},
        {kDrawSymbol, 6, symbol, "Remove Graphic Symbol: Chair", 0, &SymbolPlacements(symbol).Flag},
        {kDrawRuler, 7, ruler, "Remove Ruler #2", 0, &Rulers(ruler).Flag},
    };
    for (const Case& c : cases) {
        PushEditStack(0, c.tool, c.kind, c.index);
        DrawTool = c.tool;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        EXPECT_EQ(HandleRightButton(0, 0, 0), c.result) << c.question;
        EXPECT_EQ(ui.Prompts().at(0).text, c.question);
        EXPECT_EQ(*c.flag, -1) << c.question;
    }
}

// A rubber band on the screen (ToolStep -1) is drawn once more with the XOR pen; ToolStep 2
// (first click, nothing drawn yet) draws nothing, so no stray band is left.
TEST_F(ToolFinishTest, BandsAreTakenAwayOnlyWhenShown) {
    struct Case {
        int16_t tool;
        SurfaceOp figure;
        const char* prompt;
        int16_t result;
    };
    const Case cases[] = {
        {kDrawPosition, SurfaceOp::Line, "Select location to draw Position", 1},
        {kDrawLine, SurfaceOp::Line, "Select starting point to draw Line", 1},
        {kDrawRectangle, SurfaceOp::Box, "Select starting point to draw Rectangle", 0},
        {kDrawImage, SurfaceOp::Box, "Select location to place Image", 0},
        {kDrawFocus, SurfaceOp::Line, "Select Focus center point", 1},
    };
    for (const Case& c : cases) {
        // The values are spelled as int16_t because the loop's list needs elements of one type
        // that matches ToolStep.
        for (const int16_t step : {int16_t{-1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(c.prompt) + " at step " + std::to_string(step));
            DrawTool = c.tool;
            ToolStep = step;
            // The band's end (110, 70) is deliberately not the point of the press (200, 300), so
            // that a mix-up of the two shows.
            AnchorX = 10, AnchorY = 20, LastPointX = 110, LastPointY = 70;
            prompts.clear();
            plan.ClearRecords();
            EXPECT_EQ(HandleRightButton(0, 200, 300), c.result);
            const std::vector<SurfaceRecord> drawn = XorLines();
            if (step == -1) {
                // Drawing with the XOR pen a second time over the same pixels restores them. The
                // band must therefore be repeated from the anchor to the last shown point; a line
                // to the pointer's new place would leave the old band and add another.
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_EQ(drawn[0].op, c.figure);
                EXPECT_FLOAT_EQ(drawn[0].x1, 10);
                EXPECT_FLOAT_EQ(drawn[0].y1, 20);
                EXPECT_FLOAT_EQ(drawn[0].x2, 110);
                EXPECT_FLOAT_EQ(drawn[0].y2, 70);
            } else {
                EXPECT_TRUE(drawn.empty());
            }
            EXPECT_EQ(ToolStep, 0);
            // The last point moves to the place of the press only after the band was drawn with
            // its old value.
            EXPECT_FLOAT_EQ(LastPointX, 200);
            EXPECT_FLOAT_EQ(LastPointY, 300);
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0], c.prompt);
        }
    }
}

TEST_F(ToolFinishTest, PolylineOfTwoPointsBecomesALineWithoutAQuestion) {
    LineItem l = Item<LineItem>();
    l.Type = 17;
    l.lineID = "P1";
    // Set beforehand to show that it is cleared: a figure of two points has no closing side.
    l.Closed = -1;
    CurrentLineItem = Add(LineItems, l);
    PolylinePoints.ReDim(0, 2);
    // The points belong to the line item through the shared ID "P1", not through an index.
    for (int k = 1; k <= 2; ++k) PolylinePoints(k) = {-1, "P1", k, 0, 0, 10.0f * k, 0, 0};
    DrawTool = kDrawPolyline;
    ToolStep = 2;
    // No answer is scripted, so the question about closing, which three points bring up, would
    // fail the test here.
    ScriptedUi ui;
    EXPECT_EQ(HandleRightButton(0, 0, 0), 1);
    // The type changes from 17 to 7, and the draw tool goes back to the line tool, so the next
    // click starts a new line.
    EXPECT_EQ(LineItems(CurrentLineItem).Type, 7);
    EXPECT_EQ(LineItems(CurrentLineItem).Closed, 0);
    EXPECT_EQ(DrawTool, kDrawLine);
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(ToolFinishTest, PolylineOfThreePointsMayBeClosed) {
    for (const VbMsgBoxResult answer : {vbYes, vbNo}) {
        LineItem l = Item<LineItem>();
        l.Type = 17;
        l.lineID = "P1";
        // Starts as set so that both answers can be told apart: closing the polyline clears it,
        // while No leaves it at -1.
        l.Cap3D = -1;
        // Empties the table, so that the item has index 1 in both passes and can be read below as
        // LineItems(1).
        LineItems.ReDim(0);
        CurrentLineItem = -Add(LineItems, l);  // the sign says which end; the item is |index|
        PolylinePoints.ReDim(0, 3);
        for (int k = 1; k <= 3; ++k) PolylinePoints(k) = {-1, "P1", k, 0, 0, 10.0f * k, 5, 0};
        DrawTool = kDrawPolyline;
        ToolStep = -1;
        ScriptedUi ui;
        ui.AnswerMessageBox(answer);
        // A closed polyline shows its closing side only after the redraw.
        EXPECT_EQ(HandleRightButton(0, 0, 0), answer == vbYes ? 0 : 1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want the new polyline item to be closed?");
        EXPECT_EQ(ui.Prompts()[0].title, "Close Polyline?");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
        EXPECT_EQ(LineItems(1).Type, 17);
        EXPECT_EQ(LineItems(1).Closed, answer == vbYes ? -1 : 0);
        EXPECT_EQ(LineItems(1).Cap3D, answer == vbYes ? 0 : -1);
        EXPECT_EQ(DrawTool, kDrawLine);
    }
}

TEST_F(ToolFinishTest, CableBeingDrawnIsThrownAwayWhole) {
    // The third argument is the group. The cable starts in group 4 so that the test can see it
    // leave the group when it is thrown away.
    Cable c = Item<Cable>(1, 1, 4);
    CurrentCable = Add(Cables, c);
    DrawTool = kDrawCable;
    ToolStep = -1;
    CableInstrument = 3;  // the cable was to connect unit 3 to distro 2
    CableDistro = 2;
    EXPECT_EQ(HandleRightButton(0, 5, 5), 1);
    // Both ends must be forgotten along with the cable, or the next cable would start with the
    // connection of this one.
    EXPECT_EQ(CableInstrument, 0);
    EXPECT_EQ(CableDistro, 0);
    EXPECT_EQ(Cables(CurrentCable).Flag, -1);
    EXPECT_EQ(Cables(CurrentCable).Group, 0);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(prompts.back(), "Select item to connect");
}

TEST_F(ToolFinishTest, ToolsWithNothingToEndAskForARedraw) {
    ScriptedUi ui;
    // These tools have no item to offer and no band to remove, so the press draws nothing itself
    // and returns 0.
    for (const int16_t tool : {kDrawBeam, kDrawGrip}) {
        DrawTool = tool;
        ToolStep = 0;
        EXPECT_EQ(HandleRightButton(0, 0, 0), 0) << tool;
        EXPECT_TRUE(plan.Records().empty());
    }
    // A tool the table does not name changes nothing and needs no redraw.
    EXPECT_EQ(HandleRightButton(19, 0, 0), 1);
}

TEST_F(ToolFinishTest, NumberingToolsStepTheirNumberBack) {
    struct Case {
        int16_t tool;
        const char* prompt;
    };
    // The number is lowered first and the prompt is made from the result: 5 becomes 4, and each
    // text names 4.
    const Case cases[] = {{kToolRenumber, "Select Instrument to renumber to 4"},
                          {kToolAssignChannel, "Select Instrument to assign channel 4"},
                          {kToolAssignDimmer, "Select Instrument to assign dimmer 4"},
                          {kToolAssignCircuit, "Select Instrument to assign circuit 4"}};
    for (const Case& c : cases) {
        NextAssignNumber = 5;
        prompts.clear();
        EXPECT_EQ(HandleRightButton(c.tool, 0, 0), 0);
        EXPECT_EQ(NextAssignNumber, 4);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0], c.prompt);
    }
    // The number does not go below 1. At that limit no prompt is shown, yet the result is still 0.
    NextAssignNumber = 1;
    prompts.clear();
    EXPECT_EQ(HandleRightButton(kToolRenumber, 0, 0), 0);
    EXPECT_EQ(NextAssignNumber, 1);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(ToolFinishTest, SheetOutlinePlacementGivesBackTheToolBefore) {
    // The placement runs as edit tool -3 and keeps the tool it interrupted in SavedEditTool. The
    // right button makes that tool current again and repeats its PromptText.
    SavedEditTool = 2;
    PromptText = "Select item to Move";
    ToolStep = 3;
    EXPECT_EQ(HandleRightButton(-3, 50, 50), 0);
    EXPECT_EQ(EditTool, 2);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(prompts.back(), "Select item to Move");
}

TEST_F(ToolFinishTest, SelectWindowBandOrExplodeQuestion) {
    // The same press does two things depending on ToolStep. At -1 a selection window is being
    // dragged and only its band is taken away; at 0, where that leaves it, the next press asks
    // about exploding the groups.
    ToolStep = -1;
    AnchorX = 1, AnchorY = 2, LastPointX = 30, LastPointY = 40;
    EXPECT_EQ(HandleRightButton(9, 30, 40), 0);
    const std::vector<SurfaceRecord> drawn = XorLines();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].op, SurfaceOp::Box);
    // The band has a colour of its own and not MoveColor, which the fixture sets to 0x00C8FF. An
    // XOR erase works only with the colour the band was drawn in.
    EXPECT_EQ(drawn[0].colour, 0x0000FFu);
    EXPECT_EQ(prompts.back(), "Select first corner of selection area");
    EXPECT_EQ(ToolStep, 0);
    Instrument grouped = Item<Instrument>(1, 1, 3);
    const int32_t u = Add(Instruments, grouped);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(HandleRightButton(9, 0, 0), 0);
    EXPECT_EQ(ui.Prompts().at(0).text, "Are you sure you want to explode all selection groups?");
    // No keeps the unit in group 3. The second press, answered Yes, sets the group to 0, which
    // means no group.
    EXPECT_EQ(Instruments(u).Group, 3);
    ui.AnswerMessageBox(vbYes);
    HandleRightButton(9, 0, 0);
    EXPECT_EQ(Instruments(u).Group, 0);
}

TEST_F(ToolFinishTest, ARunTimeErrorBecomesTheResult) {
    DeletedItemKind = 1;
    // No unit was added, so reading index 99 raises run-time error 9, subscript out of range.
    // HandleRightButton catches it and returns its number, so a caller may get values other than 0
    // and 1.
    DeletedItemIndex = 99;  // no such instrument
    EXPECT_EQ(HandleRightButton(1, 0, 0), 9);
}

}  // namespace
