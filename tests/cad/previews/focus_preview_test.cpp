// The focus tool's drag of a unit's focus point: its steps, the quick height of its preview beam,
// and a unit that lost its position.
#include "cad/previews/focus_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vberror.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/beams.h"
#include "render/elevation/hung_unit_fixture.h"
#include "render/printtransform.h"
#include "render/redraw/drawingwindow.h"
#include "shell/programstate.h"

namespace {

// Drives DragFocus call by call on a recording surface and reads back the lines, the beam height
// and the shared tool state. ToolStep steers the drag: 3 becomes 2 with nothing drawn, 2 draws a
// first figure and becomes -1, and -1 draws the old figure again in XOR before the new one. The
// anchor and the step are globals, so a test sets them before its first call. LastPointX and
// LastPointY hold the pointer place of the figure now on the plan.
constexpr double kPi = 3.14159265358979;

class FocusDragTest : public HungUnitTest {};

TEST_F(FocusDragTest, TheFocusDragArmsThenDrawsThenErasesAndDrawsAgain) {
    Unit().Trim = 20;
    AnchorX = 100, AnchorY = 300;
    MoveColor = 0x00C000;
    ToolStep = 3;
    DragFocus(pic, 200, 350, 1);
    EXPECT_EQ(ToolStep, 2);
    EXPECT_TRUE(pic.Records().empty()) << "the first move only arms the drag";

    DragFocus(pic, 200, 350, 1);
    EXPECT_EQ(ToolStep, -1);
    EXPECT_EQ(LastPointX, 200.0f);
    EXPECT_EQ(LastPointY, 350.0f);
    const auto first = Lines(pic);
    ASSERT_EQ(first.size(), 25u) << "the rubber line and a footprint of 25 rays";
    EXPECT_EQ(first[0].x1, 100.0f);
    EXPECT_EQ(first[0].x2, 200.0f);
    EXPECT_EQ(first[0].y2, 350.0f);
    for (const SurfaceRecord& l : first) {
        EXPECT_EQ(l.state.foreColor, 0x00C000u);
        EXPECT_EQ(l.state.drawMode, Surface::vbXorPen);
        EXPECT_EQ(l.state.drawStyle, Surface::vbDot);
    }

    pic.ClearRecords();
    DragFocus(pic, 40, 260, 1);
    const auto next = Lines(pic);
    // The 50 records are the 25 of the figure on the plan, then the 25 of the new one. XOR drawing
    // cancels itself only when the same pixels are hit again, so the first half must match the old
    // figure end for end.
    ASSERT_EQ(next.size(), 50u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(next[i].x1, first[i].x1) << "line " << i << " is drawn again to erase it";
        EXPECT_EQ(next[i].y1, first[i].y1) << i;
        EXPECT_EQ(next[i].x2, first[i].x2) << i;
        EXPECT_EQ(next[i].y2, first[i].y2) << i;
    }
    EXPECT_EQ(next[25].x2, 40.0f);
    EXPECT_EQ(next[25].y2, 260.0f);
    EXPECT_EQ(LastPointX, 40.0f);
    EXPECT_EQ(ToolStep, -1);

    ToolStep = 0;
    pic.ClearRecords();
    DragFocus(pic, 10, 10, 1);
    EXPECT_TRUE(pic.Records().empty()) << "no drag running";
}

TEST_F(FocusDragTest, TheDragPreviewTakesAQuickHeight) {
    // The hung cases all reckon down from 240: 240 - 18 = 222 for a pipe or truss, 240 - 12 = 228
    // when the hanging length is 0, and 240 - 2 x 18 = 204 for a ladder.
    const struct {
        const char* what;
        int16_t kind;
        float hanging;
        int16_t overhang;
        float height;
    } cases[] = {
        {"free standing: its trim alone", 0, 18, 0, 120},
        {"pipe", kRigPipe, 18, 0, 222},
        {"pipe, the overhang not counted", kRigPipe, 18, -1, 222},
        {"truss, its depth not counted", kRigTruss, 18, 0, 222},
        {"no hanging length: one foot", kRigPipe, 0, 0, 228},
        {"ladder: the position's trim less twice the hanging length", kRigLadder, 18, 0, 204},
    };
    for (const auto& c : cases) {
        // Builds the fixture anew, so that the holder hung by one case does not carry over into
        // the next.
        SetUp();
        pic.ClearRecords();
        FixtureTypes(1).YLENI = c.hanging;
        Unit().Overhang = c.overhang;
        if (c.kind != 0) HangOn(c.kind).Height = 12;
        AnchorX = 100, AnchorY = 300;
        // Starting at 2 skips the arming move, so a single call draws the figure.
        ToolStep = 2;
        DragFocus(pic, 100, 300, 1);
        EXPECT_FLOAT_EQ(BeamFixtureHeight, c.height) << c.what;
        // Aimed straight down, every ray of the footprint lands h tan 15 from the unit.
        const auto lines = Lines(pic);
        ASSERT_EQ(lines.size(), 25u) << c.what;
        // Record 0 is the line from the anchor to the pointer, so the footprint starts at record
        // 1. For the height of 120 the distance is 120 x tan 15, about 32.15.
        EXPECT_NEAR(std::hypot(lines[1].x1 - 100, lines[1].y1 - 300),
                    c.height * std::tan(15 * kPi / 180), 0.01)
            << c.what;
    }
}

TEST_F(FocusDragTest, AUnitThatLostItsPositionLeavesNoHalfDrawnPreview) {
    Unit().HolderNumber = 7;  // no such position
    AnchorX = 100, AnchorY = 300;
    ToolStep = 2;
    // The failure has to come before the first stroke and before ToolStep changes. Were the step
    // already -1, the next move would "erase" a figure that was never drawn and so leave it on the
    // plan.
    EXPECT_THROW(DragFocus(pic, 150, 350, 1), VbError);
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_EQ(ToolStep, 2) << "the next move tries again without erasing";
}

}  // namespace
