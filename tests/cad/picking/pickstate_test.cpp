// The picking's state: the move tool's pick of a line fills it, and a reset of the program leaves
// it equal to a fresh one, every part included.
#include "cad/picking/pickstate.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cad/picking/snapping.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "shell/programstate.h"

namespace {

TEST(PickStateTest, APickFillsItAndAResetGivesAFreshOne) {
    tooltest::Plot plot = tooltest::BuildPlot();
    tooltest::ToolScene scene;
    const PickState fresh;
    ASSERT_EQ(Picks(), fresh);

    EditTool = kToolMove;
    int16_t button = 1, shift = 0;
    float x = 2, y = 400;  // near the line's first end
    PlotMouseDown(button, shift, x, y);
    ASSERT_EQ(ToolStep, 3);
    EXPECT_EQ(std::abs(CurrentLineItem), plot.line);
    SnapMode = 1;  // Style > Snap to Grid
    SelectedGroup = 4;
    EXPECT_EQ(&Picks().SnapMode, &SnapMode);
    EXPECT_EQ(&Picks().CurrentLineItem, &CurrentLineItem);
    EXPECT_NE(Picks(), fresh);

    ResetProgramState();
    EXPECT_EQ(Picks(), fresh);
}

}  // namespace
