// The last step of start-up redraws the drawing window through the plan's
// redraw with the views its View menu shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editingstate.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "shell/startup.h"

namespace {

TEST(StartUpRedraw, TheCoreHooksReachThePlanRedrawWithTheWindowsViews) {
    ResetProgramState();
    std::vector<std::string> calls;
    PlanRedrawHooks recorder;
    recorder.RedrawPlot = [&](int16_t plan, int16_t section, int16_t front, int16_t threeD) {
        calls.push_back(std::to_string(plan) + "," + std::to_string(section) + "," +
                        std::to_string(front) + "," + std::to_string(threeD));
    };
    const PlanRedrawHooks previous = SetPlanRedrawHooks(recorder);
    // Plan and front view shown in the window.
    auto previousChecks = SetDisplayViewCheckedHook(
        [](int i) { return static_cast<int16_t>(i == 0 || i == 2 ? -1 : 0); });

    const StartUpHooks hooks = CoreStartUpHooks();
    ASSERT_TRUE(hooks.RedrawPlot);
    ASSERT_TRUE(hooks.DisplayViewChecked);
    EXPECT_EQ(hooks.DisplayViewChecked(0), -1);
    EXPECT_EQ(hooks.DisplayViewChecked(1), 0);
    hooks.RedrawPlot(hooks.DisplayViewChecked(0), hooks.DisplayViewChecked(1),
                     hooks.DisplayViewChecked(2), 0);
    EXPECT_EQ(calls, std::vector<std::string>({"-1,0,-1,0"}));

    SetDisplayViewCheckedHook(previousChecks);
    SetPlanRedrawHooks(previous);
}

}  // namespace
