// The running tool's state: a press and pointer moves as the plan's handlers run them change it,
// and a reset of the program leaves it equal to a fresh one, every part included.
#include "cad/tools/toolstate.h"

#include <gtest/gtest.h>

#include <ostream>

#include "cad/picking/pickstate.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/elevationpointer.h"
#include "cad/tools/pointertracking.h"
#include "model/currentstate.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

void PrintTo(const ToolState& s, std::ostream* out) {
    *out << "{step " << s.ToolStep << ", anchor " << s.AnchorX << "," << s.AnchorY << ","
         << s.AnchorZ << ", last " << s.LastPointX << "," << s.LastPointY << "," << s.LastPointZ
         << ", picked " << s.PickedKind << " slot " << s.PickedLabelSlot << " \""
         << s.PickedLabelText << "\", vertex " << s.PickedPolyPoint.idx << " of \""
         << s.PickedPolyPoint.lineID << "\", preview " << s.PreviewLastX << "," << s.PreviewLastY
         << "}";
}

namespace {

TEST(ToolStateTest, APressAndAMoveChangeItAndAResetGivesAFreshOne) {
    tooltest::Plot plot = tooltest::BuildPlot();
    tooltest::ToolScene scene;
    const ToolState fresh;
    ASSERT_EQ(RunningTool(), fresh);

    // The move tool picks the free unit at (0, 0) and follows the pointer.
    EditTool = kToolMove;
    int16_t button = 1, shift = 0;
    float x = 1, y = 1;
    PlotMouseDown(button, shift, x, y);
    ASSERT_EQ(ToolStep, 3);
    EXPECT_EQ(PickedKind, kPickedInstrument);
    EXPECT_EQ(CurrentInstrument, plot.unit);
    float mx = 40, my = 30;
    PlotMouseMove(0, 0, mx, my);
    EXPECT_EQ(ToolStep, -1);
    EXPECT_EQ(RunningTool().MovePicked.x, 1) << "where the pick was made";
    EXPECT_EQ(PointerX, 40);
    // The names the tools use are the parts of the one running tool.
    EXPECT_EQ(&RunningTool().ToolStep, &ToolStep);
    EXPECT_EQ(&RunningTool().AnchorX, &AnchorX);
    EXPECT_EQ(&RunningTool().PickedKind, &PickedKind);
    EXPECT_EQ(&RunningTool().PreviewLastY, &PreviewLastY);
    PickedLabelText = "N1";
    PreviewLastX = 12;
    PickedPolyPoint.lineID = "P1";
    // A measuring band started over the front picture is the running tool's too.
    RecordingSurface front;
    ElevationMouseDown(kElevationFront, front, 1, 10, -20);
    EXPECT_EQ(&RunningTool().ElevationBands, &ElevationPointer());
    EXPECT_EQ(ElevationPointer().FrontMeasureState, 2);
    EXPECT_NE(RunningTool(), fresh);

    ResetProgramState();
    EXPECT_EQ(RunningTool(), fresh);
}

}  // namespace
