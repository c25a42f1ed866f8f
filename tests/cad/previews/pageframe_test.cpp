// The sheet centre tool's page frame: the printable area's outline follows the pointer in XOR.
#include "cad/previews/pageframe.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/scales.h"
#include "render/sheet_testing.h"
#include "render/worldunits.h"
#include "shell/programstate.h"

namespace {

// Follows the page frame through its life: shown at the last point, moved to the pointer, then
// taken off. ToolStep tells DrawPageFrame which of these to do, and PreviewLastX and PreviewLastY
// hold the centre of the frame now shown. A frame is four lines, so the 16 records are four
// blocks: drawn, erased, drawn anew, erased.
class PageFrameTest : public ::testing::Test {
  protected:
    void SetUp() override { sheettest::UseQuarterInchLetterSheet(); }
};

TEST_F(PageFrameTest, PageFrameFollowsThePointerInXor) {
    RecordingSurface plan;
    plan.Scale(0, 0, 1000, 1000);
    MoveColor = 0x00FF00;
    PreviewLastX = 100;
    PreviewLastY = 200;
    ToolStep = 3;
    DrawPageFrame(plan, 700, 800);  // draws at the last point
    EXPECT_EQ(ToolStep, -1);
    DrawPageFrame(plan, 700, 800);  // removes it, draws at the pointer
    // Step 0 asks for the erase without a new frame. For this preview it is the way to end, so it
    // still draws four lines.
    ToolStep = 0;
    DrawPageFrame(plan, 700, 800);  // removes it again
    const auto& r = plan.Records();
    ASSERT_EQ(r.size(), 16u);
    // Sheet 528 x 408 world units, margins 14.4: the frame around (100, 200).
    const float left = 100 - 264 + 14.4f, top = 200 - 204 + 14.4f;
    const float right = 100 + 264 - 14.4f, bottom = 200 + 204 - 14.4f;
    const float want[4][4] = {{left, top, right, top},
                              {right, top, right, bottom},
                              {right, bottom, left, bottom},
                              {left, bottom, left, top}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(r[i].x1, want[i][0]) << "edge " << i;
        EXPECT_FLOAT_EQ(r[i].y1, want[i][1]) << "edge " << i;
        EXPECT_FLOAT_EQ(r[i].x2, want[i][2]) << "edge " << i;
        EXPECT_FLOAT_EQ(r[i].y2, want[i][3]) << "edge " << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[4 + i].x1, r[i].x1) << "the first frame is drawn again to remove it";
        // The centre moved from x = 100 to 700, so the left and right edges all shift by 600.
        EXPECT_EQ(r[8 + i].x1, r[i].x1 + 600) << "then one at the pointer";
        EXPECT_EQ(r[12 + i].x1, r[8 + i].x1) << "and that one again";
        EXPECT_EQ(r[12 + i].y1, r[8 + i].y1);
    }
    for (const SurfaceRecord& rec : r) {
        EXPECT_EQ(rec.op, SurfaceOp::Line);
        // Draw mode 7 is the XOR pen and style 2 is the dotted line.
        EXPECT_EQ(rec.state.drawMode, 7);
        EXPECT_EQ(rec.state.drawStyle, 2);
        EXPECT_EQ(rec.colour, 0x00FF00u);
    }
    // The width is that of the printable area, not of the sheet: 528 - 2 x 14.4 = 499.2, which is
    // 10.4 x 48.
    EXPECT_FLOAT_EQ(SheetWorldWidth, 10.4f * 48);
}

}  // namespace
