// The selection-window, add-position-to-group, group (explode, or remove one position) and
// renumber tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/menus/editmenu.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/window_select.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/unit_tools_testing.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

// Fixture for the click tools that work on groups and numbers. The tools keep their progress in
// globals such as ToolStep, SelectedGroup, LastGroupNumber and NextAssignNumber, so a test sets
// the ones it depends on, clicks, and reads the same globals back. Tests that loop over cases call
// SetUp() again by hand, because gtest runs it once per test and not once per case.
class GroupToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        unittools::GiveUnitsABody();
        MoveColor = 0x0000FF;
    }
    // A 10 ft pipe centred at (x, y).
    static int32_t AddPipe(float x, float y, const std::string& name, int32_t group = 0) {
        // The value returned is the index in LightingPositions, which is also what AddUnit takes
        // as its holder. At 12 drawing units to the foot the pipe reaches 60 units either side of
        // x, so the clicks at (5, 1) and (20, 1) land along it.
        const int32_t p = placetest::AddPosition(kRigPipe, x, y, 0, group, 10);
        LightingPositions(p).Name = name;
        LightingPositions(p).Sections = 1;
        return p;
    }
};

// A window is two clicks: the first takes ToolStep from 0 to 2, the second selects and takes it
// back to 0. Both directions must give the same result, so the corners have to be put in order
// before items are compared with them.
TEST_F(GroupToolTest, SelectionWindowEitherWayRoundSelectsTheSameItems) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
    };
    for (const Case& c : {Case{"down-right", 0, 0, 120, 120}, Case{"up-left", 120, 120, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh drawing, since the units and groups of the first case would
        // otherwise still be there in the second.
        SetUp();
        EditTool = 9;
        const int32_t inside = AddUnit(50, 50);
        // Within the window's y range but beyond its x range of 0 to 120, so a test on y alone
        // would wrongly take it in.
        const int32_t outside = AddUnit(200, 50);
        SelectionWindowClick(0, c.x1, c.y1);
        EXPECT_EQ(ToolStep, 2);
        EXPECT_EQ(LastPrompt(), "Select position for opposite corner of selection");
        SelectionWindowClick(0, c.x2, c.y2);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), "Select first corner of selection area");
        // Checked before the comparison with SelectedGroup, which would also hold if both were
        // still 0.
        EXPECT_NE(Instruments(inside).Group, 0);
        EXPECT_EQ(Instruments(inside).Group, SelectedGroup);
        EXPECT_EQ(Instruments(outside).Group, 0);
        // The anchor ends at the smaller corner in both cases, although in the up-left case the
        // first click was at (120, 120).
        EXPECT_EQ(std::vector<float>({AnchorX, AnchorY}), std::vector<float>({0, 0}));
    }
}

TEST_F(GroupToolTest, SelectionWindowKeysOfTheSecondClick) {
    const int32_t unit = AddUnit(50, 50);
    // Ctrl alone on the first click toggles at once and ends the step.
    SelectionWindowClick(2, 50, 50);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(LastPrompt(), "Select first corner of selection area");
    // Undoes the Ctrl toggle, so that the group read at the end can come from the window alone.
    SelectedGroup = 0;
    Instruments(unit).Group = 0;
    // Shift on the second click selects nothing, but the rectangle still closes.
    const int32_t groupsBefore = LastGroupNumber;
    SelectionWindowClick(0, 0, 0);
    SelectionWindowClick(1, 120, 120);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(Instruments(unit).Group, 0);
    // An empty selection must not use up a group number.
    EXPECT_EQ(LastGroupNumber, groupsBefore);
}

// The first click picks the position whose name is handed on and settles the group number; later
// clicks add positions. The number is worked out from the design as well as the counter:
// LastGroupNumber is 12 but a pipe already has group 40, so the new group is 41 and not 13.
TEST_F(GroupToolTest, AddPositionToGroupGivesANewGroupAndTheFirstName) {
    const int32_t first = AddPipe(0, 0, "1st Electric");
    const int32_t second = AddPipe(0, 100, "2nd Electric");
    const int32_t third = AddPipe(0, 200, "3rd Electric");
    const int32_t other = AddPipe(0, 300, "Other", 40);  // an unrelated group
    const int32_t hung = AddUnit(10, 0, static_cast<int16_t>(first));
    // A group different from the pipe's, so the test would notice if grouping the pipe also wrote
    // to the units hung on it.
    Instruments(hung).Group = 7;
    LastGroupNumber = 12;
    AddPositionToGroupClick(300, 700);  // nothing there: nothing starts
    EXPECT_EQ(ToolStep, 0);
    AddPositionToGroupClick(5, 1);
    EXPECT_EQ(ToolStep, 2);
    EXPECT_EQ(GroupFirstPosition, first);
    EXPECT_EQ(PositionGroupNumber, 41);  // above every group of the design
    EXPECT_EQ(LastPrompt(), "Select Position to add to group");
    EXPECT_EQ(LightingPositions(first).Group, 0);  // joins with the first position added
    AddPositionToGroupClick(5, 101);
    AddPositionToGroupClick(5, 201);
    AddPositionToGroupClick(500, 500);  // a miss changes nothing
    // The tool stays at step 2 after additions and misses alike, so further positions can be added
    // without picking the first one again.
    EXPECT_EQ(ToolStep, 2);
    for (const int32_t p : {first, second, third}) {
        EXPECT_EQ(LightingPositions(p).Group, 41) << p;
        EXPECT_EQ(LightingPositions(p).Name, "1st Electric") << p;
    }
    EXPECT_EQ(LightingPositions(other).Group, 40);
    EXPECT_EQ(Instruments(hung).Group, 7);  // hung units keep their own groups
    EXPECT_EQ(plan.MousePointer(), 2);
}

TEST_F(GroupToolTest, AddingTheFirstPositionItselfKeepsItsNameAndSetsItsGroup) {
    const int32_t first = AddPipe(0, 0, "Box Boom");
    AddPositionToGroupClick(5, 1);
    // The second click finds the same pipe, which is then both the source of the name and the
    // position added. It must come through with its name intact and the new group set.
    AddPositionToGroupClick(5, 1);
    EXPECT_EQ(LightingPositions(first).Name, "Box Boom");
    EXPECT_EQ(LightingPositions(first).Group, PositionGroupNumber);
    // Without this, the comparison above would pass with both numbers at 0.
    EXPECT_GT(PositionGroupNumber, 0);
}

TEST_F(GroupToolTest, GroupNumbersNeverWrap) {
    AddPipe(0, 0, "A");
    // This pipe already has a group, and the click on it below moves it from 32000 to the new
    // group 32001.
    AddPipe(0, 100, "B", 32000);
    LastGroupNumber = 32000;
    AddPositionToGroupClick(5, 1);
    AddPositionToGroupClick(5, 101);
    EXPECT_EQ(PositionGroupNumber, 32001);
    EXPECT_EQ(LastGroupNumber, 32001);
    // The two pipes are the only positions and indexes start at 1, so 1 is A and 2 is B.
    EXPECT_EQ(LightingPositions(1).Group, 32001);
    EXPECT_EQ(LightingPositions(2).Group, 32001);
}

// ExplodeGroupClick serves two commands, and the Start call made beforehand decides which one a
// click carries out. This one asks first, then clears the group number from instruments and
// positions alike; answering No leaves them as they were.
TEST_F(GroupToolTest, ExplodeAsksAndDissolvesTheWholeGroup) {
    for (const VbMsgBoxResult answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        SetUp();
        StartExplodeSelectedGroup();
        const int32_t a = AddUnit(0, 0);
        const int32_t b = AddUnit(100, 0);
        const int32_t pipe = AddPipe(0, 300, "P", 9);
        // Units and positions share one set of group numbers, so the two units and the pipe form a
        // single group. The click lands on the first unit; the others must follow through the
        // number.
        Instruments(a).Group = Instruments(b).Group = 9;
        ScriptedUi ui;
        ui.AnswerMessageBox(answer);
        ExplodeGroupClick(0, 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Are you sure you want to explode the selected group?");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
        const int32_t left = answer == vbYes ? 0 : 9;
        EXPECT_EQ(Instruments(a).Group, left);
        EXPECT_EQ(Instruments(b).Group, left);
        EXPECT_EQ(LightingPositions(pipe).Group, left);
    }
}

TEST_F(GroupToolTest, ExplodingFromAnUngroupedInstrumentDoesNothing) {
    StartExplodeSelectedGroup();
    const int32_t pipe = AddPipe(0, 0, "P", 9);
    // Hung at the very point that is clicked, so the click could mean the unit or the pipe.
    AddUnit(0, 0, static_cast<int16_t>(pipe));
    ExplodeGroupClick(0, 0);  // the unit is found first; it is in no group: no question
    EXPECT_EQ(LightingPositions(pipe).Group, 9);
    // A click on empty drawing is equally without effect. No answer is scripted in this test, as
    // neither click should ask anything.
    ExplodeGroupClick(300, 300);
    EXPECT_EQ(LightingPositions(pipe).Group, 9);
}

TEST_F(GroupToolTest, RemovePositionFromGroupLeavesTheRestOfTheGroup) {
    StartDeletePositionFromGroup();
    const int32_t a = AddPipe(0, 0, "A", 9);
    const int32_t b = AddPipe(0, 100, "B", 9);
    const int32_t unit = AddUnit(200, 0);
    Instruments(unit).Group = 9;
    ExplodeGroupClick(5, 1);  // no question: only the clicked position leaves
    EXPECT_EQ(LightingPositions(a).Group, 0);
    EXPECT_EQ(LightingPositions(b).Group, 9);
    EXPECT_EQ(Instruments(unit).Group, 9);
    // The explode command afterwards dissolves whole groups again.
    StartExplodeSelectedGroup();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    // Group 9 now holds just this pipe and the unit, and clicking one clears both. Unlike the
    // removal above, this click asks, hence the scripted Yes.
    ExplodeGroupClick(5, 101);
    EXPECT_EQ(LightingPositions(b).Group, 0);
    EXPECT_EQ(Instruments(unit).Group, 0);
}

TEST_F(GroupToolTest, RenumberGivesTheNumberAndLettersToDmxAccessories) {
    const int32_t unit = AddUnit(0, 0);
    const int32_t next = AddUnit(100, 0);
    Instruments(unit).Accessory = "Z9";  // the fourth and the ninth DMX accessory kinds
    // A slot that "Z9" does not call for; its text must survive the renumbering.
    Instruments(unit).AccessoryPatches(1).Unit = "old";
    NextAssignNumber = 7;
    RenumberToolClick(0, 0);
    RenumberToolClick(100, 0);
    EXPECT_EQ(Instruments(unit).Number, "7");
    // Letters follow the accessories present, not their slots: slots 4 and 11 get A and B after
    // the unit's number. They use up no numbers of their own, so the next unit gets 8.
    EXPECT_EQ(Instruments(unit).AccessoryPatches(4).Unit, "7A");
    EXPECT_EQ(Instruments(unit).AccessoryPatches(11).Unit, "7B");
    EXPECT_EQ(Instruments(unit).AccessoryPatches(1).Unit, "old");
    EXPECT_EQ(Instruments(next).Number, "8");
    EXPECT_EQ(NextAssignNumber, 9);
    EXPECT_EQ(LastPrompt(), "Select Instrument to renumber to 9");
}

TEST_F(GroupToolTest, RenumberStopsAtTheLargestNumber) {
    const int32_t unit = AddUnit(0, 0);
    // The largest signed 16-bit value. It may still be given once; the click after that shows a
    // message and leaves the unit alone.
    NextAssignNumber = 32767;
    AssignNumbersUsedUp = false;
    RenumberToolClick(0, 0);
    EXPECT_EQ(Instruments(unit).Number, "32767");
    // Changed by hand so that a second assignment of 32767 would show.
    Instruments(unit).Number = "1";
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    RenumberToolClick(0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(Instruments(unit).Number, "1");
    // A numbering tool started again begins afresh.
    ui.AnswerInputBox("32767");
    // Starting the tool asks for the first number, which is why an input box answer is queued
    // before the call. The restart also lifts the stop, so 32767 can be given again.
    StartNumberingTool(kToolRenumber);
    RenumberToolClick(0, 0);
    EXPECT_EQ(Instruments(unit).Number, "32767");
}

TEST_F(GroupToolTest, ClickingAPositionNumbersItsUnitsFromOne) {
    const int32_t pipe = AddPipe(0, 0, "1st");
    // The units are added in the order 40, -40, 0, which is sorted neither way, so numbers handed
    // out in array order would give 1, 2, 3 to the wrong units.
    AddUnit(40, 0, static_cast<int16_t>(pipe));
    AddUnit(-40, 0, static_cast<int16_t>(pipe));
    AddUnit(0, 0, static_cast<int16_t>(pipe));
    const int32_t away = AddUnit(0, 300);
    Instruments(away).Number = "55";
    // Numbering a whole position counts from one by itself and must leave this running number at
    // 20 for later clicks on single units.
    NextAssignNumber = 20;
    RenumberToolClick(20, 1);  // on the pipe, beside every unit
    std::vector<std::string> numbers;
    // Units are found by holder and X rather than by the index AddUnit returned, so the check does
    // not rely on their order in the array.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).HolderNumber == pipe)
            numbers.push_back(std::to_string(static_cast<int>(Instruments(i).X)) + ":" +
                              Instruments(i).Number);
    // Sorted as text, where "-" comes before the digits, which gives the order -40, 0, 40 expected
    // below.
    std::sort(numbers.begin(), numbers.end());
    // Numbered along the pipe from its larger-X end, as the automatic renumbering does.
    EXPECT_EQ(numbers, (std::vector<std::string>{"-40:3", "0:2", "40:1"}));
    EXPECT_EQ(NextAssignNumber, 20);
    bool awayKept = false;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).HolderNumber == 0) awayKept = Instruments(i).Number == "55";
    EXPECT_TRUE(awayKept);
}

}  // namespace
