// The previews' state: the rotate tool's preview keeps what it drew, and a reset of the program
// leaves it equal to a fresh one, every part included.
#include "cad/previews/previewstate.h"

#include <gtest/gtest.h>

#include "cad/previews/rubberbands.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/pointertracking.h"
#include "model/currentstate.h"
#include "shell/programstate.h"

namespace {

TEST(PreviewStateTest, ARotatePreviewFillsItAndAResetGivesAFreshOne) {
    tooltest::BuildPlot();
    tooltest::ToolScene scene;
    const PreviewState fresh;
    ASSERT_EQ(Previews(), fresh);

    // The rotate tool picks the polyline, then follows the pointer with its turned outline.
    EditTool = kToolRotate;
    int16_t button = 1, shift = 0;
    float x = 60, y = 600;
    PlotMouseDown(button, shift, x, y);
    ASSERT_EQ(ToolStep, 3);
    for (float mx : {200.0f, 260.0f}) {
        float my = 700;
        PlotMouseMove(0, 0, mx, my);
    }
    EXPECT_NE(Previews(), fresh);
    EXPECT_EQ(&Previews().RotatePreviewPolyline, &RotatePreviewPolyline);

    ResetProgramState();
    EXPECT_EQ(Previews(), fresh);
}

}  // namespace
