// Pointer tracking over the plan: the status bar read-outs in feet and inches and in metres,
// the snap of each move, and which preview each running tool draws at the pointer.
#include "cad/tools/pointertracking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "attributes/propertygrid.h"
#include "cad/cad_testing.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// The value is rounded to whole inches before the split, so 11.5 becomes 12 and carries to 1 foot
// 0. Halves go to the even number, which is why 10.5 gives 10. The minus sign stands before the
// feet even when they are 0, as for -5, and survives when the whole value rounds to nothing, as
// for -0.3.
TEST(PointerReadoutTexts, FeetAndInches) {
    ResetProgramState();
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {150, "12 ' 6\""},   {-30, "-2 ' 6\""},   {-5, "-0 ' 5\""},     {11.5f, "1 ' 0\""},
        {10.5f, "0 ' 10\""}, {0, "0 ' 0\""},      {-11.6f, "-1 ' 0\""}, {-0.3f, "-0 ' 0\""},
        {1212, "101 ' 0\""}, {-150, "-12 ' 6\""},
    };
    for (const auto& c : cases) EXPECT_EQ(FeetInchesReadout(c.v), c.text) << c.v;
}

// Coordinates are in inches, and 39.37 of them make a metre: 59.055 / 39.37 = 1.50.
TEST(PointerReadoutTexts, Metres) {
    ResetProgramState();
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {39.37f, "1.00 m"},   {59.055f, "1.50 m"}, {9.8425f, "0.25 m"}, {0, "0.00 m"},
        {-39.37f, "-1.00 m"}, {3937, "100.00 m"},  {78.74f, "2.00 m"},  {1.9685f, "0.05 m"},
    };
    for (const auto& c : cases) EXPECT_EQ(MetricReadout(c.v), c.text) << c.v;
}

TEST(PointerReadoutTexts, PanelsInBothMeasuringSystems) {
    ResetProgramState();
    MeasureSystem = 1;
    EXPECT_EQ(CoordinateReadout(150, -5), "X:12 ' 6\" Y:-0 ' 5\"");
    EXPECT_EQ(DistanceReadout(36, 48), "dX:3 ' 0\" dY:4 ' 0\" dXY:5 ' 0\"");
    MeasureSystem = 2;
    EXPECT_EQ(CoordinateReadout(59.055f, 78.74f), "X:1.50 m Y:2.00 m");
    EXPECT_EQ(DistanceReadout(39.37f, 0), "dX:1.00 m dY:0.00 m dXY:1.00 m");
    EXPECT_EQ(AngleReadout(90), "Angle:90 deg");
}

// The start angle belongs to the first click and the end angle to the second. Angles count from
// the right with up as a quarter turn, although y grows downwards: in the last case the second
// click (100, 110) lies below the centre (100, 100) and gives three quarter turns, 4.712389.
TEST(ThreePointArc, CircleThroughBothClicksAndThePointer) {
    ResetProgramState();
    struct Case {
        float ax, ay, bx, by, px, py;
        float cx, cy, r, start, end;
    } cases[] = {
        // Pointer below (y down): centre between the clicks, start at 0, end at pi.
        {10, 0, -10, 0, 0, 10, 0, 0, 10, 0, 3.14159265f},
        // Pointer above, start up (a quarter turn), end right.
        {0, -5, 5, 0, -5, 0, 0, 0, 5, 1.5707963f, 0},
        {110, 100, 100, 110, 90, 100, 100, 100, 10, 0, 4.712389f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer (" << c.px << ", " << c.py << ")");
        ThreePointArc(c.ax, c.ay, c.bx, c.by, c.px, c.py);
        EXPECT_NEAR(ShapeCenterX, c.cx, 1e-3);
        EXPECT_NEAR(ShapeCenterY, c.cy, 1e-3);
        EXPECT_NEAR(ShapeRadius, c.r, 1e-3);
        EXPECT_NEAR(ShapeStartAngle, c.start, 1e-4);
        EXPECT_NEAR(ShapeEndAngle, c.end, 1e-4);
    }
    // Three points on one line: a very large circle, angles still within one turn.
    ThreePointArc(0, 0, 10, 0, 20, 0);
    // An exact solution would divide by zero here, as no circle passes through three points on one
    // line; the radius must still come out finite.
    EXPECT_TRUE(std::isfinite(ShapeRadius));
    EXPECT_GT(ShapeRadius, 1e4f);
    EXPECT_GE(ShapeStartAngle, 0);
    EXPECT_LT(ShapeStartAngle, 6.2831855f);
}

// Moves go through PlotMouseMove onto a recording surface set as the plan picture. Status texts
// land in panels by key and drawn bands in the records of plot, so a test can check both results
// of one move. The expected texts rest on the measuring origin at (480, 480) and the grid step of
// 48.
class PointerTrackingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        DrawingSheets(1).MeasX = 480, DrawingSheets(1).MeasY = 480;
        DrawingSheets(1).GridSpacing = 48;
        MoveColor = 0x00C8FF;
        MeasureSystem = 1;
        plot.Scale(0, 0, 2000, 1500);
        previous_ = SetPlanPicture(&plot);
        PointerTrackingHooks hooks;
        hooks.SetPanelText = [this](const std::string& key, const std::string& text) {
            panels[key] = text;
        };
        SetPointerTrackingHooks(hooks);
    }
    void TearDown() override {
        SetPlanPicture(previous_);
        SetPointerTrackingHooks({});
    }
    // PlotMouseMove may change the coordinates it is given, by snapping or by a limit of the
    // running tool, so the tests read the adjusted point from mx and my.
    void Move(float x, float y, int16_t shift = 0) {
        mx = x, my = y;
        PlotMouseMove(button_, shift, mx, my);
    }
    int Count(SurfaceOp op) const {
        int n = 0;
        for (const SurfaceRecord& r : plot.Records()) n += r.op == op;
        return n;
    }

    RecordingSurface plot;
    std::map<std::string, std::string> panels;
    float mx = 0, my = 0;

  private:
    Surface* previous_ = nullptr;
    int16_t button_ = 0;
};

// The offsets from (480, 480) are 150 and -5, and their straight distance, 150.08, also rounds to
// 12 feet 6. Direction counts clockwise from straight up, so a point to the right and slightly
// above falls just short of 90.
TEST_F(PointerTrackingTest, WithNoToolRunningOnlyTheReadoutsChange) {
    EditTool = 3;  // Attributes: distances from the measuring origin
    ToolStep = 0;
    Move(630, 475);
    EXPECT_EQ(PointerX, 630);
    EXPECT_EQ(PointerY, 475);
    EXPECT_EQ(panels["XY"], "X:12 ' 6\" Y:-0 ' 5\"");
    EXPECT_EQ(panels["dXY"], "dX:12 ' 6\" dY:-0 ' 5\" dXY:12 ' 6\"");
    EXPECT_EQ(panels["Angle"], "Angle:88 deg");
    EXPECT_TRUE(plot.Records().empty());

    MeasureSystem = 2;
    Move(480 + 59.055f, 480 + 88.5825f);
    EXPECT_EQ(panels["XY"], "X:1.50 m Y:2.25 m");
    EXPECT_EQ(panels["dXY"].rfind("dX:1.50 m dY:2.25 m dXY:2.7", 0), 0u) << panels["dXY"];
}

// The raw x of 506 is 26 past the origin at 480, more than half of a 48 step, so it snaps to 528
// and reads 4 feet; unsnapped it reads 2 feet 2. The snapped point goes back to the caller while
// PointerX and PointerY keep the raw one.
TEST_F(PointerTrackingTest, SnapOfEachMoveAndTheRawPointKept) {
    SnapMode = 1;
    EditTool = 3;
    struct Case {
        int16_t shift;
        const char* xy;
        float x, y;
    } cases[] = {
        {0, "X:4 ' 0\" Y:4 ' 0\"", 528, 528},
        {2, "X:2 ' 2\" Y:2 ' 6\"", 506, 510},  // Ctrl alone: the raw point
        {3, "X:4 ' 0\" Y:4 ' 0\"", 528, 528},  // Ctrl and Shift still snap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        Move(506, 510, c.shift);
        EXPECT_EQ(panels["XY"], c.xy);
        EXPECT_EQ(mx, c.x);
        EXPECT_EQ(my, c.y);
        EXPECT_EQ(PointerX, 506);
        EXPECT_EQ(PointerY, 510);
    }
    // A grid of no step: the raw point, and nothing fails.
    DrawingSheets(1).GridSpacing = 0;
    Move(506, 510);
    EXPECT_EQ(mx, 506);
    EXPECT_EQ(panels["XY"], "X:2 ' 2\" Y:2 ' 6\"");
}

// The base of the distance depends on the tool: the anchor for drawing, the held end for moving or
// copying a line, the item's position for moving text, the measuring origin for rotating. Moving
// the line by its first end gives 412 - 100 = 312, or 26 feet; copying it by the second gives 412
// - 200 = 212, or 17 feet 8.
TEST_F(PointerTrackingTest, DistancesAndDirectionByTheRunningTool) {
    const int32_t line = Add(LineItems, [] {
        LineItem l = Item<LineItem>();
        l.Type = 7, l.X1 = 100, l.Y1 = 100, l.X2 = 200, l.Y2 = 100;
        return l;
    }());
    TextItems.ReDim(0, 1);
    TextItems(1).X = 300, TextItems(1).Y = 300;
    Instruments.ReDim(0, 1);
    Instruments(1).X = 400, Instruments(1).Y = 400;
    Instruments(1).FocusX = 300, Instruments(1).FocusY = 500;  // down-left of the anchor
    CurrentTextItem = 1;
    CurrentInstrument = 1;
    AnchorX = 400, AnchorY = 400;
    // This differs from the anchor in x alone, which tells the stretch cases apart: the first end
    // measures from (412, 400) and gives dX 0, the second from (400, 400) and gives dX 1 foot.
    LastPointX = 412, LastPointY = 400;
    struct Case {
        const char* name;
        int16_t tool, kind;
        int32_t lineSign;
        const char* dxy;    // nullptr: kept from before
        const char* angle;  // nullptr: kept from before
    } cases[] = {
        {"draw tool", 0, 0, 1, "dX:1 ' 0\" dY:1 ' 0\" dXY:1 ' 5\"", "Angle:135 deg"},
        {"stretch first end", 4, kPickedLine, 1, "dX:0 ' 0\" dY:1 ' 0\" dXY:1 ' 0\"",
         "Angle:135 deg"},
        {"stretch second end", 4, kPickedLine, -1, "dX:1 ' 0\" dY:1 ' 0\" dXY:1 ' 5\"",
         "Angle:135 deg"},
        {"stretch text", 4, kPickedText, 1, nullptr, nullptr},
        {"move line by its first end", 2, kPickedLine, 1, "dX:26 ' 0\" dY:26 ' 0\" dXY:36 ' 9\"",
         nullptr},
        {"copy line by its second end", 5, kPickedLine, -1, "dX:17 ' 8\" dY:26 ' 0\" dXY:31 ' 5\"",
         nullptr},
        {"move text", 2, kPickedText, 1, "dX:9 ' 4\" dY:9 ' 4\" dXY:13 ' 2\"", nullptr},
        // The focus lies 225 degrees from the anchor: folded to 135.
        {"move instrument", 2, kPickedInstrument, 1, "dX:1 ' 0\" dY:1 ' 0\" dXY:1 ' 5\"",
         "Angle:135 deg"},
        {"move distro", 2, kPickedDistro, 1, nullptr, nullptr},
        {"rotate", 8, kPickedLine, 1, "dX:-5 ' 8\" dY:-5 ' 8\" dXY:8 ' 0\"", "Angle:135 deg"},
        {"attributes", 3, 0, 1, "dX:-5 ' 8\" dY:-5 ' 8\" dXY:8 ' 0\"", "Angle:315 deg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sign of CurrentLineItem picks the end: positive for the first, negative for the
        // second.
        EditTool = c.tool, PickedKind = c.kind, CurrentLineItem = c.lineSign * line;
        ToolStep = 0;
        // The marker text shows whether a panel was written at all, since some tools leave one or
        // both as they were.
        panels["dXY"] = "before", panels["Angle"] = "before";
        Move(412, 412);
        EXPECT_EQ(panels["dXY"], c.dxy ? c.dxy : "before");
        EXPECT_EQ(panels["Angle"], c.angle ? c.angle : "before");
    }
    // In metres the rotate tool reads the direction from the measuring origin too.
    MeasureSystem = 2;
    EditTool = 8;
    Move(412, 412);
    EXPECT_EQ(panels["Angle"], "Angle:315 deg");
}

// A tool that draws no band leaves ToolStep at 2, while drawing one sets it to -1. A position of
// type 1 draws none, but types 3 and 4 draw a line.
TEST_F(PointerTrackingTest, EachDrawToolDrawsItsOwnBand) {
    AnchorX = 400, AnchorY = 400;
    struct Case {
        int16_t drawTool, positionType, arcStage;
        SurfaceOp op;  // what the band draws; Cls for nothing
    } cases[] = {
        {kDrawPosition, 1, 0, SurfaceOp::Cls},   {kDrawPosition, 3, 0, SurfaceOp::Line},
        {kDrawPosition, 4, 0, SurfaceOp::Line},  {kDrawCable, 1, 0, SurfaceOp::Line},
        {kDrawLine, 1, 0, SurfaceOp::Line},      {kDrawPolyline, 1, 0, SurfaceOp::Line},
        {kDrawRectangle, 1, 0, SurfaceOp::Box},  {kDrawCircle, 1, 0, SurfaceOp::Circle},
        {kDrawEllipse, 1, 0, SurfaceOp::Circle}, {kDrawArc, 1, 1, SurfaceOp::Line},
        {kDrawArc, 1, 2, SurfaceOp::Circle},     {kDrawLegend, 1, 0, SurfaceOp::Box},
        {kDrawInstrument, 1, 0, SurfaceOp::Cls}, {kDrawText, 1, 0, SurfaceOp::Cls},
        {kDrawSymbol, 1, 0, SurfaceOp::Cls},     {kDrawRuler, 1, 0, SurfaceOp::Cls},
        {kDrawGrip, 1, 0, SurfaceOp::Cls},       {kDrawBeam, 1, 0, SurfaceOp::Cls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw tool " << c.drawTool << " kind " << c.positionType
                                        << " arc stage " << c.arcStage);
        EditTool = 0, DrawTool = c.drawTool, CurrentPositionType = c.positionType;
        ArcStage = c.arcStage;
        LastPointX = 440, LastPointY = 380;  // the arc's second click, the legend's size
        ToolStep = 2;
        plot.ClearRecords();
        Move(450, 420);
        if (c.op == SurfaceOp::Cls) {
            EXPECT_TRUE(plot.Records().empty());
            EXPECT_EQ(ToolStep, 2);
            continue;
        }
        ASSERT_EQ(plot.Records().size(), 1u);
        const SurfaceRecord& r = plot.Records()[0];
        EXPECT_EQ(r.op, c.op);
        // With the XOR pen, drawing the same band a second time restores the pixels beneath it, so
        // a preview can be removed without a full redraw.
        EXPECT_EQ(r.state.drawMode, Surface::vbXorPen);
        EXPECT_EQ(r.state.drawWidth, 1);
        EXPECT_EQ(ToolStep, -1);
    }
}

TEST_F(PointerTrackingTest, TheArcBandFollowsTheThirdPoint) {
    EditTool = 0, DrawTool = kDrawArc, ArcStage = 2;
    AnchorX = 110, AnchorY = 100, LastPointX = 100, LastPointY = 110;
    ToolStep = 2;
    Move(90, 100);
    EXPECT_NEAR(ShapeCenterX, 100, 1e-3);
    EXPECT_NEAR(ShapeCenterY, 100, 1e-3);
    ASSERT_EQ(Count(SurfaceOp::Circle), 1);
    EXPECT_NEAR(plot.Records()[0].circle.radius, 10, 1e-3);
    // On the line through both clicks: a huge arc, and the move goes on.
    plot.ClearRecords();
    // x + y is 210 for both clicks and for (120, 90), so the three share a line. The second,
    // identical move has to cope with the band left by the first.
    Move(120, 90);
    Move(120, 90);
    EXPECT_EQ(ToolStep, -1);
    EXPECT_GE(Count(SurfaceOp::Circle), 2);
}

TEST_F(PointerTrackingTest, FocusToolReadsTheAngleAcrossTheBand) {
    EditTool = 0, DrawTool = kDrawFocus, ToolStep = 2;
    AnchorX = 400, AnchorY = 400;
    Move(400, 300);  // straight up from the anchor: 0, shown as |0 - 180|
    EXPECT_EQ(panels["Angle"], "Angle:180 deg");
    EXPECT_EQ(Count(SurfaceOp::Line), 1);
}

// The ratio arrives as text. An empty text, or one that is no number, gives no band and leaves
// ToolStep at 2.
TEST_F(PointerTrackingTest, ImageToolBandNeedsAChosenPicture) {
    EditTool = 0, DrawTool = kDrawImage, ToolStep = 2;
    AnchorX = 100, AnchorY = 100;
    AttributePanel().ImageRatioTag = "";
    Move(150, 110);
    EXPECT_TRUE(plot.Records().empty());
    EXPECT_EQ(ToolStep, 2);
    AttributePanel().ImageRatioTag = "not a number";
    Move(150, 110);
    EXPECT_TRUE(plot.Records().empty());
    AttributePanel().ImageRatioTag = "2";
    Move(150, 110);
    ASSERT_EQ(Count(SurfaceOp::Box), 1);
    EXPECT_EQ(plot.Records()[0].x2, 120);  // x forced onto the ratio: 100 + 2 x 10
    EXPECT_EQ(mx, 120);
    AttributePanel().ImageRatioTag = "";
}

// Colours are stored with red in the lowest byte, so 0x0000FF is pure red and 0x000032 a dark red.
// The fill colour set beforehand, 0x123456, must be back after the move.
TEST_F(PointerTrackingTest, SelectionWindowIsSolidRedOverDarkRed) {
    EditTool = 9, ToolStep = 2;
    AnchorX = 100, AnchorY = 100;
    plot.SetFillColor(0x123456);
    Move(200, 180);
    ASSERT_EQ(Count(SurfaceOp::Box), 1);
    const SurfaceRecord& r = plot.Records()[0];
    EXPECT_EQ(r.colour, 0x0000FFu);
    EXPECT_EQ(r.state.fillColor, 0x000032u);
    EXPECT_EQ(r.state.fillStyle, Surface::vbFSSolid);
    EXPECT_EQ(r.state.drawStyle, Surface::vbSolid);
    EXPECT_EQ(plot.FillColor(), 0x123456u);
}

// The preview cannot find text item 99, yet the failure must neither reach the caller nor blank
// the panels. The coordinates still read 500 - 480 = 20, or 1 foot 8.
TEST_F(PointerTrackingTest, AFailingPreviewLeavesTheReadoutsWritten) {
    EditTool = 8, PickedKind = kPickedText, CurrentTextItem = 99;  // gone
    ToolStep = -1;
    Move(500, 500);
    EXPECT_EQ(panels["XY"], "X:1 ' 8\" Y:1 ' 8\"");
    EXPECT_EQ(panels["Angle"].rfind("Angle:", 0), 0u);
}

// ---- The focus drag of one unit (DrawTool -5) ----------------------------------------------

class FocusDragTrackingTest : public PointerTrackingTest {
  protected:
    // The base SetUp must run first, as it prepares the plot and registers SetPanelText, which the
    // hooks here extend. The unit sits at (400, 400) and starts out aimed straight down.
    void SetUp() override {
        PointerTrackingTest::SetUp();
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).PAN = 540;
        FixtureTypes(1).TILT = 270;
        Instrument unit = Item<Instrument>();
        unit.Type = 1;
        unit.X = 400, unit.Y = 400;
        unit.Trim = 20;  // 240 above the floor, on no position
        unit.Automated = -1;
        unit.FocusX = 400, unit.FocusY = 400;
        FocusInstrument = Add(Instruments, unit);
        PointerTrackingHooks hooks = RegisteredPointerTrackingHooks();
        hooks.SetPropertyGridText = [this](int32_t row, int32_t col, const std::string& text) {
            cells[{row, col}] = text;
        };
        SetPointerTrackingHooks(hooks);
        EditTool = 0, DrawTool = -kDrawFocus, ToolStep = 2;
        AnchorX = 400, AnchorY = 400;
    }
    Instrument& Unit() { return Instruments(FocusInstrument); }
    std::map<std::pair<int32_t, int32_t>, std::string> cells;
};

// With a height of 240, a floor point 240 away lies at 45 degrees. Along pan 0 this takes 45 /
// 270, or 16.7%, off the tilt and leaves 33%. To the side it moves the pan by 45 / 540, or 8.3%,
// to 58% or 42%. The angle panel is folded at 180, so directions 90 and 270 both read 90.
TEST_F(FocusDragTrackingTest, AnAutomatedUnitShowsItsPanAndTiltAsPercentagesOfItsRanges) {
    // Pan 0 points along +y from a unit turned 0; both angles are counted from one end of
    // their ranges, so straight down is the middle of each.
    const struct {
        const char* what;
        float x, y;
        const char* pan;
        const char* tilt;
        const char* angle;
    } cases[] = {
        {"straight down", 400, 400, "Pan: 50%", "Tilt:  50%", "Angle:0 deg"},
        {"45 degrees along pan 0", 400, 640, "Pan: 50%", "Tilt:  33%", "Angle:180 deg"},
        {"45 degrees to the side", 640, 400, "Pan: 58%", "Tilt:  50%", "Angle:90 deg"},
        {"45 degrees to the other side", 160, 400, "Pan: 42%", "Tilt:  50%", "Angle:90 deg"},
    };
    for (const auto& c : cases) {
        cells.clear();
        Move(c.x, c.y);
        EXPECT_EQ((cells[{2, 0}]), c.pan) << c.what;
        EXPECT_EQ((cells[{3, 0}]), c.tilt) << c.what;
        EXPECT_EQ(cells.size(), 2u) << c.what;
        EXPECT_EQ(panels["Angle"], c.angle) << c.what;
    }
}

// Automated decides on the two percentage rows; the angle and the 25 lines come out as they do for
// an automated unit.
TEST_F(FocusDragTrackingTest, AConventionalUnitLeavesThePanelAlone) {
    Unit().Automated = 0;
    Move(640, 400);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(panels["Angle"], "Angle:90 deg");
    EXPECT_EQ(ToolStep, -1);
    EXPECT_EQ(Count(SurfaceOp::Line), 25) << "the rubber line and its footprint";
}

// No percentage can be worked out of a range of 0, so the pan row is left out while the tilt row
// and the lines still appear.
TEST_F(FocusDragTrackingTest, ARangeOfNothingSkipsOnlyItsOwnRow) {
    FixtureTypes(1).PAN = 0;
    Move(640, 400);
    EXPECT_EQ(cells.count({2, 0}), 0u);
    EXPECT_EQ((cells[{3, 0}]), "Tilt:  50%");
    EXPECT_EQ(Count(SurfaceOp::Line), 25) << "the drag goes on";
}

// At 45 degrees the reach on the floor equals the height of 240, so the point at 880 is pulled
// back to 400 + 240 = 640. That is one end of the tilt range, hence 0%.
TEST_F(FocusDragTrackingTest, APointOutOfReachMovesToWhereTheUnitCanAim) {
    // A tilt range of 90 degrees reaches 45 degrees from straight down: 240 along the floor.
    FixtureTypes(1).TILT = 90;
    Move(400, 880);
    EXPECT_NEAR(mx, 400, 0.01);
    EXPECT_NEAR(my, 640, 0.01);
    EXPECT_NEAR(LastPointY, 640, 0.01) << "the rubber line ends at the moved point";
    EXPECT_EQ((cells[{3, 0}]), "Tilt:  0%");
    EXPECT_EQ(PointerY, 880.0f) << "the raw point is kept";
}

// The index lies past the table's upper bound. The angle needs just the anchor and the pointer,
// which is why it still reads 90.
TEST_F(FocusDragTrackingTest, AUnitThatIsGoneDrawsNothingAndKeepsTheReadouts) {
    FocusInstrument = Instruments.UBound() + 5;
    Move(640, 400);
    EXPECT_EQ(Count(SurfaceOp::Line), 0);
    EXPECT_TRUE(cells.empty());
    EXPECT_FALSE(panels["XY"].empty());
    EXPECT_EQ(panels["Angle"], "Angle:90 deg");
}

}  // namespace
