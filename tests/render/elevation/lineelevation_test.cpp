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

// The line window's section preview fits a square view to the item: the larger of its width
// (for lines and rectangles the span across the view or the depth behind it, for a cone the
// larger of its two radii) and its top, with a tenth to spare, standing on the bottom edge.
TEST(LineElevationTest, TheSectionPreviewFramesTheWholeItem) {
    struct Case {
        const char* name;
        int16_t type;
        float x1, y1, x2, y2;
        float radius, radius2, trim, height;
        float side, left;
    };
    const Case cases[] = {
        // the wall of the worked example: S = 1.1 x 120, centred on the span
        {"wall across the view", kShapeLine, 0, 0, 0, 120, 0, 0, 0, 96, 132, -126},
        {"the same wall drawn backwards", kShapeLine, 0, 120, 0, 0, 0, 0, 0, 96, 132, -126},
        {"a post taller than wide", kShapeLine, 0, 0, 0, 10, 0, 0, 0, 200, 220, -115},
        {"a wall running away from the viewer", kShapeLine, 0, 0, 200, 10, 0, 0, 0, 20, 220, -115},
        {"a rectangle deeper than wide", kShapeRectangle, 0, 40, 300, 60, 0, 0, 0, 10, 330, -215},
        {"a cone wider at its top", kShapeCircle, 50, 50, 0, 0, 10, 40, 0, 20, 88, -94},
        {"a cone wider at its foot", kShapeCircle, 50, 50, 0, 0, 40, 10, 0, 20, 88, -94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        CurrentDrawing = 1;
        LineItem line;
        line.Type = c.type;
        line.X1 = c.x1, line.Y1 = c.y1, line.X2 = c.x2, line.Y2 = c.y2;
        line.Radius = c.radius, line.Radius2 = c.radius2;
        line.TrimHgt = c.trim, line.Height = line.Height2 = c.height;
        line.Thickness = 1;
        line.Shape = 0;
        RecordingSurface picture;
        PreviewLineElevation(picture, line, -1, 0, 0xFF);
        EXPECT_NEAR(picture.ScaleHeight(), c.side, 1e-3);
        EXPECT_NEAR(picture.ScaleWidth(), c.side, 1e-3);
        EXPECT_NEAR(picture.ScaleTop(), -c.side, 1e-3) << "standing on the bottom edge";
        EXPECT_NEAR(picture.ScaleLeft(), c.left, 1e-3);
    }
}

}  // namespace
