// What the instrument, rigging, focus, assigning and group tools share: the direction of a
// drag, the count of the numbering tools, the windows they open, and their start-up state.
#include "cad/tools/unit_tools.h"

#include <gtest/gtest.h>

#include <vector>

#include "cad/menus/editmenu.h"
#include "cad/placing/attributewindows.h"
#include "model/library_expendables.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class UnitToolsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    // Hooks outlive a test, and the one below installs lambdas that capture its local vector by
    // reference. Putting empty hooks back keeps a later test from calling into a vector that is
    // gone.
    void TearDown() override {
        SetUnitToolWindowHooks({});
        SetAttributeWindowHooks({});
    }
};

// Results are degrees clockwise from up the sheet: 0 up, 90 right, 180 down, 270 left. Equal
// movements have no fixed winning axis: (10, -10) gives 0 and (10, 10) gives 90, but (-10, 10)
// gives 180 and (-10, -10) gives 0. No movement gives 0.
TEST_F(UnitToolsTest, DragDirectionByTheLargerMovement) {
    struct Case {
        float x2, y2;
        int16_t want;
    };
    // From (0, 0); smaller Y is up the sheet.
    const std::vector<Case> cases = {
        {0, -10, 0},  {3, -10, 0},    {-3, -10, 0},  {10, 3, 90},    {10, -3, 90},
        {3, 10, 180}, {-3, 10, 180},  {-10, 3, 270}, {-10, -3, 270}, {10, -10, 0},
        {10, 10, 90}, {-10, 10, 180}, {-10, -10, 0}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragDirection(0, 0, c.x2, c.y2), c.want) << c.x2 << ", " << c.y2;
}

// The counter can't pass 32767, the top of int16_t, so a separate flag has to tell "32767 is next"
// from "32767 has been given". The number reads the same in both states.
TEST_F(UnitToolsTest, NumbersStepUpAndStopAtTheLargest) {
    NextAssignNumber = 32765;
    StepAssignNumber();
    EXPECT_EQ(NextAssignNumber, 32766);
    EXPECT_FALSE(AssignNumbersUsedUp);
    StepAssignNumber();
    EXPECT_EQ(NextAssignNumber, 32767);
    EXPECT_FALSE(RefuseNumberPastLargest());  // 32767 itself may still be given
    StepAssignNumber();                       // ... and now it has been
    EXPECT_EQ(NextAssignNumber, 32767);
    EXPECT_TRUE(AssignNumbersUsedUp);
    ScriptedUi ui;
    // The refusal shows a message box, so its answer is queued before the call.
    ui.AnswerMessageBox(vbOK);
    EXPECT_TRUE(RefuseNumberPastLargest());
    // Starting a numbering tool again begins afresh.
    ui.AnswerInputBox("32767");
    // Started at 32767 itself, the tool must clear the flag, or the number just entered would be
    // refused.
    StartNumberingTool(kToolAssignChannel);
    EXPECT_FALSE(AssignNumbersUsedUp);
    EXPECT_FALSE(RefuseNumberPastLargest());
}

TEST_F(UnitToolsTest, WindowsNotThereYetSaySo) {
    ScriptedUi ui;
    // One answer for each of the two windows opened without a hook.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    LoadInstrumentAttributeForm(3);
    OpenBeamWindow(3, 0);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Instrument Attributes is not available in this version.");
    EXPECT_EQ(ui.Prompts()[1].text, "Show Beam is not available in this version.");
    std::vector<int32_t> calls;
    AttributeWindowHooks attributes;
    attributes.LoadInstrumentAttributeForm = [&](int32_t i) { calls.push_back(i); };
    SetAttributeWindowHooks(attributes);
    UnitToolWindowHooks hooks;
    // Packs both arguments into one number, so window 5 with option 1 is recorded as 51 and can't
    // be confused with the plain 4 from the other hook.
    hooks.ShowBeamWindow = [&](int32_t i, int16_t option) { calls.push_back(i * 10 + option); };
    SetUnitToolWindowHooks(hooks);
    LoadInstrumentAttributeForm(4);
    OpenBeamWindow(5, 1);
    EXPECT_EQ(calls, (std::vector<int32_t>{4, 51}));
}

TEST_F(UnitToolsTest, GelRowsByExactAlias) {
    // Rows 1 to 3 hold gels, and row 0 is what a failed search returns. "R02" stands in rows 1 and
    // 3, and the first one wins. Case and a trailing space both count.
    Gels.ReDim(0, 3);
    Gels(1).Alias = "R02";
    Gels(2).Alias = "r02";
    Gels(3).Alias = "R02";
    Gels(3).Red = 1;
    EXPECT_EQ(GelRowOf("R02"), 1);
    EXPECT_EQ(GelRowOf("r02"), 2);
    EXPECT_EQ(GelRowOf("R02 "), 0);
    EXPECT_EQ(GelRowColour(3), RgbColour(1, 0, 0));
    // Row 9 lies past the last row, 3, and gives colour 0 instead of reading outside the array.
    EXPECT_EQ(GelRowColour(9), 0u);
    // Red goes in the lowest byte: 0x12, 0x34, 0x56 becomes 0x563412.
    EXPECT_EQ(RgbColour(0x12, 0x34, 0x56), 0x563412u);
}

// Each variable gets a value other than its start-up one first, so a variable the reset misses
// shows up.
TEST_F(UnitToolsTest, ProgramStateResetPutsTheToolsBack) {
    CableInstrument = 3;
    CableDistro = 4;
    GroupFirstPosition = 5;
    PositionGroupNumber = 6;
    GroupToolAction = GroupToolMode::RemovePosition;
    AssignNumbersUsedUp = true;
    ResetProgramState();
    EXPECT_EQ(CableInstrument, 0);
    EXPECT_EQ(CableDistro, 0);
    EXPECT_EQ(GroupFirstPosition, 0);
    EXPECT_EQ(PositionGroupNumber, 0);
    EXPECT_EQ(GroupToolAction, GroupToolMode::ExplodeGroup);
    EXPECT_FALSE(AssignNumbersUsedUp);
}

}  // namespace
