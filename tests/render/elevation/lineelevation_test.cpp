// Which form a line item of line type "Step" takes in each view when its purpose has a form of
// its own: the front view's floor-to-top box of purpose 1000 comes before the steps, while the
// cross section draws its steps.
#include "render/elevation/lineelevation.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace {

TEST(LineElevationTest, AStepLineOfPurposeThousandIsABoxInFrontAndStepsInTheSection) {
    ResetProgramState();
    CurrentDrawing = 1;
    LineItems.ReDim(0, 1);
    LineItem& line = LineItems(1);
    line.Page = 1;
    line.Type = kShapeLine;
    line.Purpose = 1000;
    line.Attr = 3;
    line.X1 = 0, line.Y1 = 0, line.X2 = 96, line.Y2 = 96;
    line.TrimHgt = 0, line.Height = line.Height2 = 48;
    line.Thickness = 1;
    const auto count = [](const RecordingSurface& s, SurfaceOp op) {
        int n = 0;
        for (const SurfaceRecord& r : s.Records()) n += r.op == op;
        return n;
    };
    RecordingSurface front, section;
    DrawLineElevation(1, 0, front);
    EXPECT_EQ(count(front, SurfaceOp::Box), 1) << "from the floor up to the top";
    DrawLineElevation(1, -1, section);
    // The same line of line type "Line" is the raised run: the steps draw something else.
    RecordingSurface run;
    LineItems(1).Attr = 0;
    DrawLineElevation(1, -1, run);
    EXPECT_EQ(count(run, SurfaceOp::Line), 4);
    EXPECT_EQ(count(run, SurfaceOp::Box), 0);
    EXPECT_EQ(count(section, SurfaceOp::Box), 1) << "a flight of steps, not a raised run";
}

}  // namespace
