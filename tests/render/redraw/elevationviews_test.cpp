// The cross-section and front views: their world window from the sheet's printable size, the
// ground strip, which items each view draws, and the elevation renderers' geometry.
#include "render/redraw/elevationviews.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/elevation/instrumentelevation.h"
#include "render/elevation/lineelevation.h"
#include "render/elevation/pipeelevation.h"
#include "render/redraw/redraw_testing.h"
#include "render/scales.h"
#include "testing/scripted_ui.h"

namespace redrawtest {
namespace {

// Hangs two recording surfaces into the drawing window as its section and front pictures, so that
// a test can call RedrawPlot and then read what each view drew. Items are told apart by the colour
// of their kind, which is why tests with several items give each one a different kind.
class ElevationTest : public RedrawFixture {
  protected:
    void SetUp() override {
        RedrawFixture::SetUp();
        DrawingWindow().XSecPicture = &section;
        DrawingWindow().FrontPicture = &front;
        // 36 x 24 paper inches less 1-inch margins at 24 world inches each: 816 x 528
        LineItems.ReDim(0, 0);
        Instruments(1).BeamOn = 0;
    }
    void TearDown() override {
        // The surfaces are members and die with the fixture, so the window must let go of them
        // first.
        DrawingWindow().XSecPicture = nullptr;
        DrawingWindow().FrontPicture = nullptr;
        RedrawFixture::TearDown();
    }
    // Returns copies in the order of drawing; tests rely on that order when they pick an edge by
    // its index.
    static std::vector<SurfaceRecord> Lines(const RecordingSurface& p, uint32_t colour) {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : p.Records())
            if (r.op == SurfaceOp::Line && r.colour == colour) out.push_back(r);
        return out;
    }
    // Any figure in the colour, world or device.
    static bool DrawnIn(const RecordingSurface& p, uint32_t colour) {
        // Clearing the picture is not a figure, so its record is passed over. Both the record's
        // colour and its pen's colour are compared, since a figure may carry its colour in either.
        for (const SurfaceRecord& r : p.Records())
            if (r.op != SurfaceOp::Cls && (r.colour == colour || r.pen.colour == colour))
                return true;
        return false;
    }
    // Both pictures are twice as wide as high, so the height above ground in the window comes out
    // as half its width: 264 for 528 and 408 for 816.
    RecordingSurface section{800, 400};
    RecordingSurface front{800, 400};
};

TEST_F(ElevationTest, WindowsSpanThePrintableSheetWhateverRanBefore) {
    SheetWorldWidth = 1;  // left by another renderer: not used
    SheetWorldHeight = 1;
    // The second argument asks for the section and the third for the front view, with -1 for yes
    // and 0 for no.
    RedrawPlot(0, -1, -1, 0);
    // cross section: the printable height 528 across, centred on -PageCenterY (-375)
    EXPECT_FLOAT_EQ(section.ScaleWidth(), 528);
    // The section's horizontal axis is plan Y negated, so the window starts at -375 - 264 = -639.
    EXPECT_FLOAT_EQ(section.ScaleLeft(), -375 - 264);
    EXPECT_NEAR(section.ScaleTop(), -264, 0.01);  // half as high as wide
    // 264 above the ground line at 0 plus the 10 of the ground strip below it. Up is negative in
    // these windows.
    EXPECT_NEAR(section.ScaleHeight(), 274, 0.01);
    // front: the printable width 816, mirrored, centred on -PageCenterX (-500)
    EXPECT_FLOAT_EQ(front.ScaleWidth(), -816);
    // The window starts at -92 and runs down to -908; the negative width is what mirrors the view.
    EXPECT_FLOAT_EQ(front.ScaleLeft(), -500 + 408);
    EXPECT_NEAR(front.ScaleTop(), -408, 0.01);
    for (const RecordingSurface* p : {&section, &front}) {
        // The ground strip has to be the second record. Its width is compared with its sign, so in
        // the front view it must run from right to left as the window does.
        const SurfaceRecord& ground = p->Records().at(1);
        EXPECT_EQ(ground.op, SurfaceOp::Box);
        EXPECT_EQ(ground.colour, 0u);
        EXPECT_EQ(ground.state.fillStyle, Surface::vbDiagonalCross);
        EXPECT_FLOAT_EQ(ground.y1, 0);
        EXPECT_FLOAT_EQ(ground.y2, 10);
        EXPECT_FLOAT_EQ(ground.x2 - ground.x1, p->ScaleWidth()) << "across the whole picture";
    }
}

TEST_F(ElevationTest, SetElevationWindowMatchesTheWorkedExample) {
    RecordingSurface wide{600, 300};
    // The sheet measure 300 is centred on -40, so the window runs from -190 to 110. On a 600 x 300
    // picture the top is -300 x 300 / 600 = -150, and the bottom is 10, below the ground line.
    SetElevationWindow(wide, -1, 300, 40);
    EXPECT_FLOAT_EQ(wide.ScaleLeft(), -40 - 150);
    EXPECT_FLOAT_EQ(wide.ScaleWidth(), 300);
    EXPECT_NEAR(wide.ScaleTop(), -150, 0.01);
    EXPECT_NEAR(wide.ScaleTop() + wide.ScaleHeight(), 10, 0.01);
    // The front view covers the same span, but from 110 to -190.
    SetElevationWindow(wide, 0, 300, 40);
    EXPECT_FLOAT_EQ(wide.ScaleLeft(), 150 - 40);
    EXPECT_FLOAT_EQ(wide.ScaleLeft() + wide.ScaleWidth(), -150 - 40);
}

TEST_F(ElevationTest, LinesWithAHeightAndStepsShowInTheirViews) {
    // The wall runs along plan Y at X = 0. The section therefore sees its full length of 120,
    // while in the front view all four lines fall on one upright.
    LineItem& wall = AddLineItem(kLine, kShapeLine, kLinePurposeWall);
    wall.X1 = wall.X2 = 0;
    wall.Y1 = 0;
    wall.Y2 = 120;
    wall.Height = wall.Height2 = 96;
    wall.Thickness = 1;
    LineItem& area = AddLineItem(kFloor, kShapeLine, kLinePurposeArea);
    area.Height = 50;
    LineItem& steps = AddLineItem(kDimension, kShapeRectangle, kLinePurposeArea);
    steps.Attr = 3;
    steps.Thickness = 1;
    steps.Height = 30;
    RedrawPlot(0, -1, -1, 0);
    const auto wallSection = Lines(section, KindColour(kLine));
    ASSERT_EQ(wallSection.size(), 4u) << "a rectangle of four lines";
    // The second line is the top edge: height 96 is drawn at -96, and it ends at plan Y 120, drawn
    // at -120.
    EXPECT_FLOAT_EQ(wallSection[1].y1, -96);
    EXPECT_FLOAT_EQ(wallSection[1].x2, -120);
    const auto wallFront = Lines(front, KindColour(kLine));
    ASSERT_EQ(wallFront.size(), 4u) << "seen end-on: all on u = 0";
    for (const SurfaceRecord& r : wallFront) EXPECT_FLOAT_EQ(r.x1, 0);
    EXPECT_TRUE(Lines(section, KindColour(kFloor)).empty()) << "purpose 1 is not raised";
    EXPECT_TRUE(DrawnIn(section, KindColour(kDimension))) << "steps in the section";
    EXPECT_FALSE(DrawnIn(front, KindColour(kDimension))) << "and not in the front view";
}

// A Step line of purpose 0 or 1 shows in the cross section as its flight: the box from its trim
// up by its height between its plan Y ends, divided at each of the smaller of its rises and its
// runs of 11; the front view does not show it.
TEST_F(ElevationTest, StepLinesOfTheFlatPurposesShowTheirFlightInTheSection) {
    // A flight of n parts needs n - 1 dividers. In the first row 44 / 11 = 4 runs and there are 4
    // rises, so 3 dividers. In the third, 110 / 11 = 10 runs but only 2 rises, so 1. The last has
    // no run, so none.
    const struct {
        int16_t purpose;
        float x2, y2, trim, height;
        size_t dividers;
    } cases[] = {
        {kLinePurpose2D, 44, 66, 0, 44, 3},  // 4 runs, 4 rises
        {kLinePurposeArea, 44, 66, 0, 44, 3},
        {kLinePurpose2D, 110, 120, 12, 22, 1},  // 10 runs, 2 rises
        {kLinePurposeArea, 0, 120, 0, 44, 0},   // no run across plan X: the box alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "purpose " << c.purpose << " to (" << c.x2 << ", " << c.y2 << ")");
        // Drops the step line of the case before, which would otherwise add a second box.
        LineItems.ReDim(0, 0);
        LineItem& steps = AddLineItem(kDimension, kShapeLine, c.purpose);
        steps.Attr = 3;
        steps.Thickness = 1;
        steps.X1 = 0, steps.Y1 = 0, steps.X2 = c.x2, steps.Y2 = c.y2;
        steps.TrimHgt = c.trim, steps.Height = c.height;
        // The surfaces live through all cases, so the old records are cleared to leave just this
        // redraw's figures to count.
        section.ClearRecords();
        front.ClearRecords();
        RedrawPlot(0, -1, -1, 0);
        std::vector<SurfaceRecord> boxes, dividers;
        for (const SurfaceRecord& r : section.Records()) {
            if (r.colour != KindColour(kDimension)) continue;
            if (r.op == SurfaceOp::Box) boxes.push_back(r);
            if (r.op == SurfaceOp::Line) dividers.push_back(r);
        }
        ASSERT_EQ(boxes.size(), 1u);
        // For trim 12, height 22 and Y2 120 the box ends at x = -120 and stands from -12 up to
        // -34.
        EXPECT_FLOAT_EQ(boxes[0].x2, -c.y2);
        EXPECT_FLOAT_EQ(boxes[0].y1, -c.trim);
        EXPECT_FLOAT_EQ(boxes[0].y2, -(c.trim + c.height));
        EXPECT_EQ(dividers.size(), c.dividers);
        EXPECT_FALSE(DrawnIn(front, KindColour(kDimension)));
    }
}

TEST_F(ElevationTest, InstrumentsChosenByBeamAndViewFlags) {
    SymbolLibrary(1).MinX = -4;
    SymbolLibrary(1).MaxX = 4;
    SymbolLibrary(1).MinY = -7;
    SymbolLibrary(1).MaxY = 2;
    Instruments(1).ViewXSection = -1;
    // This check stands for the section view; while it is off, the section flag does not carry
    // over to the front view.
    checks[1] = 0;
    RedrawPlot(0, -1, -1, 0);
    EXPECT_FALSE(Lines(section, KindColour(kInstrument)).empty());
    EXPECT_TRUE(Lines(front, KindColour(kInstrument)).empty())
        << "the section flag shows in the front view only while the section view is checked";
    checks[1] = -1;
    front.ClearRecords();
    RedrawPlot(0, 0, -1, 0);
    EXPECT_FALSE(Lines(front, KindColour(kInstrument)).empty());
    // The reverse does not hold: an instrument flagged for the front view alone stays out of the
    // section.
    Instruments(1).ViewXSection = 0;
    Instruments(1).ViewFront = -1;
    section.ClearRecords();
    RedrawPlot(0, -1, 0, 0);
    EXPECT_TRUE(Lines(section, KindColour(kInstrument)).empty());
    // Turning the beam on does not bring the instrument into the section while its layer is
    // hidden.
    Layers(kInstrument).Display = 0;
    Instruments(1).BeamOn = -1;
    section.ClearRecords();
    RedrawPlot(0, -1, 0, 0);
    EXPECT_TRUE(Lines(section, KindColour(kInstrument)).empty()) << "layer not displayed";
}

TEST_F(ElevationTest, AnInstrumentsHeightFollowsItsHolder) {
    FixtureTypes(1).YLENI = 0;
    MeasureSystem = 1;
    LightingPositions(1).TrimL = 20;
    LightingPositions(1).TrimR = 18;
    LightingPositions(1).Height = 12;
    Instrument& unit = Instruments(1);
    unit.HolderNumber = 1;
    // Trims are in feet and v comes out in inches, positive upwards; it is negated only when
    // drawn. The overhang flag lifts the unit by 24 on kind 1 (228 to 252) and by 12 on kind 2
    // (216 to 228).
    struct Case {
        int16_t kind, overhang;
        float trim, v;
    } cases[] = {{1, 0, 0, 228},  {1, -1, 0, 252}, {2, 0, 0, 216},
                 {2, -1, 0, 228}, {3, 0, 10, 108}, {0, 0, 0, 228}};
    for (const Case& c : cases) {
        LightingPositions(1).Type = c.kind;
        unit.Overhang = c.overhang;
        unit.Trim = c.trim;
        float u = 0, v = 0;
        InstrumentElevationPlace(1, -1, u, v);
        EXPECT_FLOAT_EQ(v, c.v) << "kind " << c.kind << " overhang " << c.overhang;
    }
    // Without a holder the unit's own trim counts: 10 feet gives 120.
    unit.HolderNumber = 0;
    unit.Trim = 10;
    float u = 0, v = 0;
    InstrumentElevationPlace(1, 0, u, v);
    EXPECT_FLOAT_EQ(v, 120);
    EXPECT_FLOAT_EQ(u, 450) << "the front view runs along plan X";
    MeasureSystem = 2;
    // Under measure system 2 the length is read from the millimetre field. The result equals the
    // 228 of the first case, where the length was 0.
    FixtureTypes(1).YLENM = 304.8f;
    unit.HolderNumber = 1;
    LightingPositions(1).Type = 1;
    unit.Overhang = 0;
    InstrumentElevationPlace(1, 0, u, v);
    EXPECT_NEAR(v, 228, 1e-3) << "304.8 mm is 12 inches";
}

TEST_F(ElevationTest, APositionsMarkerAndBodies) {
    // An orientation of 361, past a full turn, gives the marker of a box and a circle. Trim 10 is
    // 120 inches, drawn at -120, and the box's first corner lies 6 higher at -126.
    Instruments(1).Orientation = 361;
    Instruments(1).Trim = 10;
    RecordingSurface p{400, 300};
    DrawInstrumentElevation(1, -1, p);
    ASSERT_EQ(p.Records().size(), 2u);
    EXPECT_EQ(p.Records()[0].op, SurfaceOp::Box);
    EXPECT_FLOAT_EQ(p.Records()[0].x1, -206);
    EXPECT_FLOAT_EQ(p.Records()[0].y1, -126);
    EXPECT_EQ(p.Records()[1].op, SurfaceOp::Circle);
    EXPECT_FLOAT_EQ(p.Records()[1].circle.radius, 4.5f);
}

// Lengths, trims and the radius are in feet, the angles in degrees and the expected lines in drawn
// inches. The view is -1 for the section and 0 for the front.
struct PipeCase {
    const char* what;
    int16_t type, orientation, roll, numberPipes, view;
    float length, trimL, trimR, radius, angleStart, angleEnd;
    std::vector<std::array<float, 4>> lines;  // x1, y1, x2, y2
};

TEST_F(ElevationTest, LightingPositionsInElevation) {
    // The level pipe is 10 feet long about X = 100, so its ends are at 40 and 160, drawn at -40
    // and -160, and 20 feet up is -240. The upright one reaches from 18 x 12 = 216 to 20 x 12 +
    // 120 = 360. The curved one has radius 120, and 120 x sin 45 = 84.85 gives its half width in
    // the front view; in the section it spans 120 - 84.85 = 35.15.
    const PipeCase cases[] = {
        {"level pipe, front", 1, 0, 0, 0, 0, 10, 20, 20, 0, 0, 0, {{-40, -240, -160, -240}}},
        {"level pipe, section: a dot",
         1,
         0,
         0,
         0,
         -1,
         10,
         20,
         20,
         0,
         0,
         0,
         {{-200, -240, -200, -240}}},
        {"turned 90, section", 1, 90, 0, 0, -1, 10, 20, 20, 0, 0, 0, {{-140, -240, -260, -240}}},
        {"sloped", 1, 0, 0, 0, 0, 10, 20, 18, 0, 0, 0, {{-40, -240, -160, -216}}},
        {"upright", 1, 45, 90, 0, 0, 10, 20, 18, 0, 0, 0, {{-100, -360, -100, -216}}},
        {"curved, front",
         1,
         0,
         0,
         0,
         0,
         10,
         20,
         20,
         10,
         135,
         225,
         {{-(100 + 84.85f), -240, -(100 - 84.85f), -240}}},
        {"curved, section",
         1,
         0,
         0,
         0,
         -1,
         10,
         20,
         20,
         10,
         135,
         225,
         {{-200, -240, -(200 - 35.15f), -240}}},
        {"ladder", 3, 0, 0, 1, 0, 0, 20, 20, 0, 0, 0, {{-100, -240, -100, -240}}},
    };
    for (const PipeCase& c : cases) {
        LightingPosition& pos = LightingPositions(1);
        // Starts from a blank position so that no field of the case before carries over.
        pos = LightingPosition{};
        pos.Type = c.type;
        pos.X = 100;
        pos.Y = 200;
        pos.Orientation = c.orientation;
        pos.Roll = c.roll;
        pos.NumberPipes = c.numberPipes;
        pos.Length = c.length;
        pos.TrimL = c.trimL;
        pos.TrimR = c.trimR;
        pos.Radius = c.radius;
        pos.AngleStart = c.angleStart;
        pos.AngleEnd = c.angleEnd;
        RecordingSurface p{400, 300};
        DrawPipeElevation(1, c.view, p);
        std::vector<SurfaceRecord> lines;
        // The record is taken by value because the branch below writes an end point into it.
        for (SurfaceRecord r : p.Records()) {
            // A line whose ends meet is recorded as a dot. It gets its start as its end too, so
            // that it compares like any other line; its op stays Dot, so the test for lines below
            // does not add it again.
            if (r.op == SurfaceOp::Dot) {  // a segment of no length
                r.x2 = r.x1;
                r.y2 = r.y1;
                lines.push_back(r);
            }
            if (r.op == SurfaceOp::Line) lines.push_back(r);
        }
        // A wrong count stops the test here, before the loop and the width check index the lines.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].x1, c.lines[i][0], 0.02) << c.what;
            EXPECT_NEAR(lines[i].y1, c.lines[i][1], 0.02) << c.what;
            EXPECT_NEAR(lines[i].x2, c.lines[i][2], 0.02) << c.what;
            EXPECT_NEAR(lines[i].y2, c.lines[i][3], 0.02) << c.what;
        }
        if (c.type == 1) {
            EXPECT_EQ(lines[0].state.drawWidth, 3) << c.what;
        }
        // The pen's width must be back at 1 after the call, even where the pipe was drawn with 3.
        EXPECT_EQ(p.DrawWidth(), 1) << c.what;
    }
}

TEST_F(ElevationTest, TrianglesAndBoxesOfATruss) {
    LightingPosition& pos = LightingPositions(1);
    pos.Type = 2;
    pos.NumberPipes = 3;
    pos.Height = 12;
    pos.Spaceing = 12;
    pos.Length = 10;
    pos.TrimL = pos.TrimR = 20;
    // Each call draws on a fresh surface and returns a copy of the records, which outlives the
    // surface.
    auto lines = [](int16_t view) {
        RecordingSurface p{400, 300};
        DrawPipeElevation(1, view, p);
        return p.Records();
    };
    const auto section = lines(-1);
    ASSERT_EQ(section.size(), 6u) << "a triangle end-on in the section";
    // The lower part hangs 0.856 x 12 = 10.272 below the trim of 240, drawn at -229.728.
    EXPECT_NEAR(section[1].y1, -(240 - 10.272f), 1e-3) << "depth 0.856 x 12";
    EXPECT_EQ(lines(0).size(), 10u) << "a box in the front view";
    // A quarter turn swaps the sides: the front view now has the 6 records of the end-on triangle,
    // and the section sees the length.
    pos.Orientation = 90;
    EXPECT_EQ(lines(-1).size(), 8u);
    EXPECT_EQ(lines(0).size(), 6u);
    // A type with no elevation of its own draws nothing.
    pos.Type = 7;
    EXPECT_TRUE(lines(0).empty());
}

TEST_F(ElevationTest, LineItemsInElevation) {
    LineItem& e = AddLineItem(kLine, kShapeEllipse, kLinePurposeProp);
    e.X1 = 0;
    e.Y1 = 0;
    e.Radius = 20;
    e.Aspect = 0.5f;
    e.Height = 10;
    e.Thickness = 1;
    // Measures the width of the first figure; the sign is dropped because the axis is negated.
    auto box = [](int16_t view) {
        RecordingSurface p{400, 300};
        DrawLineElevation(1, view, p);
        const SurfaceRecord& r = p.Records().at(0);
        return std::fabs(r.x2 - r.x1);
    };
    // The radius belongs to the longer axis. Aspect 0.5 gives 40 along plan X and 40 x 0.5 = 20
    // along Y; aspect 2 gives 40 along Y and 40 / 2 = 20 along X.
    EXPECT_FLOAT_EQ(box(-1), 20);
    EXPECT_FLOAT_EQ(box(0), 40);
    e.Aspect = 2;
    EXPECT_FLOAT_EQ(box(-1), 40);
    EXPECT_FLOAT_EQ(box(0), 20);
    // The same item becomes a line from X 0 to 100 whose height grows from 48 to 96, so the top
    // edge runs from -48 to -96.
    e.Type = kShapeLine;
    e.Height = 48;
    e.Height2 = 96;
    e.X2 = 100;
    RecordingSurface p{400, 300};
    DrawLineElevation(1, 0, p);
    ASSERT_EQ(p.Records().size(), 4u);
    EXPECT_FLOAT_EQ(p.Records()[1].y1, -48) << "a sloped top";
    EXPECT_FLOAT_EQ(p.Records()[1].y2, -96);
    // Pictures have no elevation, so not a single record is expected.
    e.Type = kShapePicture;
    RecordingSurface none{400, 300};
    DrawLineElevation(1, 0, none);
    EXPECT_TRUE(none.Records().empty());
}

}  // namespace

}  // namespace redrawtest
