// Device-unit drawing primitives and rotated text, checked on the recording surface.
#include "render/deviceprims.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/expect_vberror.h"
#include "platform/surface/recordingsurface.h"
#include "platform/ui/messagetext.h"
#include "render/printtransform.h"
#include "render/rotatedtext.h"
#include "testing/scripted_ui.h"

namespace {

constexpr double kPiD = 3.14159265358979;

// Each test draws through the surface's device context and then reads back what was recorded.
// Where the caller's drawing objects matter, Remember() comes before the call and
// ExpectObjectsRestored() after it, since the check compares against that snapshot.
class DevicePrimsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scale matches the surface's 400 by 300 pixels, so user units and device pixels are
        // the same numbers.
        surface.Scale(0, 0, 400, 300);
        surface.SetFillStyle(Surface::vbDiagonalCross);
        // A colour that no test passes as pen or fill, so a record showing it must have used the
        // picture's own brush.
        surface.SetFillColor(0x123456);
    }
    DeviceContext& dc() { return surface.hDC(); }
    // Needs at least one record. The reference points into the surface's list, so it must not be
    // used after ClearRecords().
    const SurfaceRecord& Last() const { return surface.Records().back(); }
    // The context holds the same pen, brush and font as before the call.
    void ExpectObjectsRestored() {
        EXPECT_EQ(dc().CurrentPen(), before.pen);
        EXPECT_EQ(dc().CurrentBrush(), before.brush);
        EXPECT_EQ(dc().CurrentFont(), before.font);
    }
    void Remember() { before = {dc().CurrentPen(), dc().CurrentBrush(), dc().CurrentFont()}; }

    RecordingSurface surface{400, 300};
    struct {
        PenSpec pen;
        BrushSpec brush;
        FontSpec font;
    } before;
};

// Vertices count from 1, as the drawing call expects. Slot 0 holds a far-off point that would show
// up in the records if the call began one slot too early.
VbArray<GdiPoint> Triangle() {
    VbArray<GdiPoint> points(0, 3);
    points(0) = {999, 999};  // never drawn
    points(1) = {10, 10};
    points(2) = {100, 10};
    points(3) = {50, 80};
    return points;
}

// The fill code picks both the kind of drawing and the brush. Codes 5 and 9 end with the same
// diagonal cross hatch, so only the colour tells them apart: 0x00FF00 is the fill argument,
// 0x123456 the picture's brush.
TEST_F(DevicePrimsTest, PointListFillCodes) {
    const uint32_t pen = 0x0000FF, fill = 0x00FF00;
    const std::vector<GdiPoint> drawn = {{10, 10}, {100, 10}, {50, 80}};
    struct Case {
        int32_t code;
        SurfaceOp op;
        int32_t brushKind;  // -1: not looked at
        int32_t hatch;
        uint32_t brushColour;
    } const cases[] = {
        {8, SurfaceOp::DeviceRegion, DeviceContext::BS_SOLID, 0, pen},  // the colour, not the fill
        {17, SurfaceOp::DevicePolygon, DeviceContext::BS_HATCHED, DeviceContext::HS_DIAGCROSS,
         0x123456},  // the picture's own brush
        {100, SurfaceOp::DevicePolygon, DeviceContext::BS_SOLID, 0, fill},
        {200, SurfaceOp::DeviceLines, -1, 0, 0},
        {0, SurfaceOp::DevicePolygon, DeviceContext::BS_HATCHED, 0, fill},
        {3, SurfaceOp::DevicePolygon, DeviceContext::BS_HATCHED, 3, fill},
        {5, SurfaceOp::DevicePolygon, DeviceContext::BS_HATCHED, 5, fill},
        {9, SurfaceOp::DevicePolygon, DeviceContext::BS_HATCHED, DeviceContext::HS_DIAGCROSS,
         0x123456},  // no such hatch: the current brush fills
    };
    for (const Case& c : cases) {
        surface.ClearRecords();
        Remember();
        EXPECT_EQ(DrawAPIPolyline(dc(), Triangle(), 3, pen, DeviceContext::PS_DASH, c.code, fill),
                  -1);
        ASSERT_EQ(surface.Records().size(), 1u) << c.code;
        const SurfaceRecord& r = Last();
        EXPECT_EQ(r.op, c.op) << c.code;
        // A region record keeps its outline in region.points and is filled without a pen, so the
        // pen is compared only for the other kinds.
        if (c.op == SurfaceOp::DeviceRegion) {
            EXPECT_EQ(r.region.points, drawn);
        } else {
            EXPECT_EQ(r.points, drawn) << c.code;
            EXPECT_EQ(r.pen, (PenSpec{DeviceContext::PS_DASH, 3, pen})) << c.code;
        }
        if (c.op == SurfaceOp::DeviceLines) {
            EXPECT_FALSE(r.closed) << "an open line";
        }
        if (c.brushKind >= 0) {
            EXPECT_EQ(r.brush.kind, c.brushKind) << c.code;
            EXPECT_EQ(r.brush.colour, c.brushColour) << c.code;
            if (c.brushKind == DeviceContext::BS_HATCHED) {
                EXPECT_EQ(r.brush.hatch, c.hatch) << c.code;
            }
        }
        ExpectObjectsRestored();
    }
}

TEST_F(DevicePrimsTest, ShortPointListsDrawNothing) {
    // Slot 0 does not count, so an upper bound of 0 means no vertex and 1 means a single one.
    // Neither makes a line, yet the call still returns -1 as it does after drawing.
    for (int32_t upper : {0, 1}) {
        VbArray<GdiPoint> points(0, upper);
        EXPECT_EQ(DrawAPIPolyline(dc(), points, 1, 0, 0, 17, 0), -1);
    }
    EXPECT_TRUE(surface.Records().empty());
}

// This call takes no separate fill colour, so its codes differ from those of DrawAPIPolyline:
// hatches use the pen colour, and 100, a solid fill there, is here just a number without a hatch
// and leaves the picture's brush in place.
TEST_F(DevicePrimsTest, FourCornerPolygons) {
    const std::array<GdiPoint, 4> corners = {{{10, 10}, {60, 10}, {60, 40}, {10, 40}}};
    EXPECT_EQ(DrawAPIPoly(dc(), corners, 1, 0xFF0000, 0, 8), -1);
    ASSERT_EQ(surface.Records().size(), 1u) << "a solid region has no outline";
    EXPECT_EQ(Last().op, SurfaceOp::DeviceRegion);
    EXPECT_EQ(Last().brush.colour, 0xFF0000u);
    DrawAPIPoly(dc(), corners, 2, 0xFF0000, 0, 4);
    EXPECT_EQ(Last().op, SurfaceOp::DevicePolygon);
    EXPECT_EQ(Last().brush.hatch, 4);
    EXPECT_EQ(Last().brush.colour, 0xFF0000u) << "four corners hatch in the pen colour";
    DrawAPIPoly(dc(), corners, 2, 0xFF0000, 0, 100);  // no hatch 100: the picture's brush
    EXPECT_EQ(Last().brush.colour, 0x123456u);
}

// The pen is put back but the current position is not: it stays at the line's end, (70, 80), where
// a following line-to would begin.
TEST_F(DevicePrimsTest, LinesLeaveTheCurrentPositionAtTheirEnd) {
    Remember();
    EXPECT_NE(DrawAPILine(dc(), {5, 6, 70, 80}, 2, 0xABCDEF, DeviceContext::PS_DOT), 0);
    EXPECT_EQ(Last().points, (std::vector<GdiPoint>{{5, 6}, {70, 80}}));
    EXPECT_EQ(Last().pen, (PenSpec{DeviceContext::PS_DOT, 2, 0xABCDEF}));
    EXPECT_EQ(dc().CurrentPosition(), (GdiPoint{70, 80}));
    ExpectObjectsRestored();
}

// Points lie 3 degrees apart, with the one at 0 degrees stored twice: index i from 1 on is (i - 1)
// * 3 degrees, so index 31 is 90 degrees and index 121 is 360, back at the start. An aspect above
// 1 narrows the width (100 / 2 = 50), one below 1 lowers the height (100 * 0.5 = 50).
TEST_F(DevicePrimsTest, EllipseOutlineHas122PointsAndItsAspect) {
    struct Case {
        float aspect;
        int32_t across, upDown;
    } const cases[] = {{2, 50, 100}, {0.5f, 100, 50}, {1, 100, 100}};
    for (const Case& c : cases) {
        const auto points = EllipsePoints(200, 150, 100, c.aspect, 0);
        EXPECT_EQ(points[0], points[1]) << c.aspect;
        EXPECT_EQ(points[0], points[121]) << c.aspect;
        EXPECT_EQ(points[0], (GdiPoint{200 + c.across, 150}));
        int32_t minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
        for (const GdiPoint& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_EQ(maxX - 200, c.across) << c.aspect;
        EXPECT_EQ(200 - minX, c.across) << c.aspect;
        EXPECT_EQ(maxY - 150, c.upDown) << c.aspect;
        EXPECT_EQ(150 - minY, c.upDown) << c.aspect;
        EXPECT_EQ(points[31], (GdiPoint{200, 150 - c.upDown})) << "90 degrees is up the page";
    }
    // Turned by 90 degrees clockwise on the page: the start lies below the centre.
    EXPECT_EQ(EllipsePoints(200, 150, 100, 2, 90)[0], (GdiPoint{200, 200}));

    // Code 17 gives a bare outline here, not the picture's brush as in the point-list call. A
    // hatch code turns the same 122 points into a polygon hatched in the pen colour.
    APIDrawEllipse(dc(), 200, 150, 100, 2, 0x0000FF, 1, 0, 17, 0);
    EXPECT_EQ(Last().op, SurfaceOp::DeviceLines);
    EXPECT_EQ(Last().points.size(), 122u);
    APIDrawEllipse(dc(), 200, 150, 100, 2, 0x0000FF, 1, 0, 2, 0);
    EXPECT_EQ(Last().op, SurfaceOp::DevicePolygon);
    EXPECT_EQ(Last().brush.hatch, 2);
    EXPECT_EQ(Last().brush.colour, 0x0000FFu);
}

// The box is the centre plus and minus the two radii, with the aspect applied as for the ellipse
// outline: aspect 2 gives 150 - 25 to 150 + 25 across and 100 - 50 to 100 + 50 down.
TEST_F(DevicePrimsTest, CircleBoxesByAspect) {
    struct Case {
        float aspect;
        GdiRect box;
    } const cases[] = {
        {1, {100, 50, 200, 150}}, {2, {125, 50, 175, 150}}, {0.5f, {100, 75, 200, 125}}};
    for (const Case& c : cases) {
        Remember();
        // Code 8, which makes a solid region out of a point list, keeps the picture's cross hatch
        // for a circle.
        EXPECT_EQ(APIDrawCircle(dc(), 150, 100, 50, c.aspect, 0xFF, 1, 0, 8), -1);
        EXPECT_EQ(Last().op, SurfaceOp::DeviceEllipse);
        EXPECT_EQ(Last().box, c.box) << c.aspect;
        EXPECT_EQ(Last().brush.hatch, DeviceContext::HS_DIAGCROSS) << "the picture's brush";
        ExpectObjectsRestored();
    }
}

TEST_F(DevicePrimsTest, ArcsRunAnticlockwiseThroughZeroAndEqualAnglesMakeACircle) {
    // The start is greater than the end, so the arc has to pass through zero and spans 20 degrees.
    // Without that wrap it would take the other 340 degrees and cross the left side, which the x
    // >= 198 check rules out.
    float start = static_cast<float>(350 * kPiD / 180), end = static_cast<float>(10 * kPiD / 180);
    EXPECT_EQ(APIDrawArc(dc(), 200, 150, 100, start, end, 0xFF, 1, 0), 1);
    size_t segments = 0;
    for (const SurfaceRecord& r : surface.Records()) {
        ASSERT_EQ(r.op, SurfaceOp::DeviceLines);
        EXPECT_GE(r.points[1].x, 198) << "never on the left of the centre";
        ++segments;
    }
    // 20 one-degree chords (the empty first one draws nothing) and the closing one, which
    // has no length when the counter lands on the start.
    EXPECT_GE(segments, 20u);
    EXPECT_LE(segments, 21u);
    // The chords are recorded from the end angle back to the start angle. P(10 deg) is 200 + 98.5
    // across and 150 - 17.4 down, rounded to (298, 133).
    EXPECT_EQ(surface.Records().front().points[0], (GdiPoint{298, 133}));  // P(10 deg)
    EXPECT_EQ(surface.Records().back().points[1], (GdiPoint{298, 167}));   // P(350 deg)

    surface.ClearRecords();
    // Both angles are passed by reference, and equal ones are overwritten with 0 and a full turn.
    // A caller that reuses its variables afterwards sees the new values.
    start = end = 1.0f;
    APIDrawArc(dc(), 200, 150, 100, start, end, 0xFF, 1, 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, static_cast<float>(2 * kPiD));
    EXPECT_GE(surface.Records().size(), 360u);
    EXPECT_LE(surface.Records().size(), 361u);
    EXPECT_EQ(surface.Records().back().points[1], (GdiPoint{300, 150}));
}

// A curved pipe on the printer's page: centre and radius in paper inches, placed by the
// print context's resolution and page offsets.
TEST_F(DevicePrimsTest, CurvedPipesArePlacedByThePrintContext) {
    // The print context is global state that the pipe call reads, so it is set before the call and
    // zeroed at the end of the test to keep it from reaching other tests.
    PrintDotsPerInchX = 600, PrintDotsPerInchY = 600;
    PrintOffsetX = 100, PrintOffsetY = 50;
    // The radius is scaled like the centre, 0.5 * 600 = 300 pixels, while the pen width of 12 is
    // used as device units.
    Remember();
    // a quarter circle of 1/2 in. about (2 in., 1 in.): from its right-hand side up to its top
    EXPECT_NE(APIDrawCurvedPipe(dc(), 2, 1, 0.5f, 0, static_cast<float>(kPiD / 2), 0xFF, 12, 0), 0);
    const GdiPoint centre{1100, 550};  // (2 * 600 - 100, 1 * 600 - 50)
    ASSERT_GE(surface.Records().size(), 89u);
    for (const SurfaceRecord& r : surface.Records()) {
        ASSERT_EQ(r.op, SurfaceOp::DeviceLines);
        EXPECT_EQ(r.pen.width, 12);
        EXPECT_EQ(r.pen.colour, 0xFFu);
        for (const GdiPoint& p : r.points) {
            // Points are rounded to whole pixels, so their distance from the centre may differ
            // from 300 by up to one.
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), 300, 1);
            EXPECT_GE(p.x, centre.x - 1) << "the quarter never reaches the left";
            EXPECT_LE(p.y, centre.y + 1) << "nor below the centre";
        }
    }
    // Unlike APIDrawArc, the pipe is recorded from its start angle to its end angle.
    EXPECT_EQ(surface.Records().front().points[0], (GdiPoint{1400, 550}));
    EXPECT_EQ(surface.Records().back().points[1], (GdiPoint{1100, 250}));
    ExpectObjectsRestored();

    // equal angles draw nothing visible
    surface.ClearRecords();
    // Equal angles mean an empty arc here, whereas APIDrawArc turns them into a full circle.
    APIDrawCurvedPipe(dc(), 2, 1, 0.5f, 1, 1, 0xFF, 12, 0);
    EXPECT_TRUE(surface.Records().empty());
    PrintDotsPerInchX = PrintDotsPerInchY = PrintOffsetX = PrintOffsetY = 0;
}

TEST_F(DevicePrimsTest, ErrorsAreReportedOncePerCall) {
    ScriptedUi ui;
    // One answer is queued for each message expected below, one for the arc and one for the text.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    float start = 0, end = 1;
    // A radius of 3e9 is beyond the 32-bit limit of 2147483647. The arc computes many points, but
    // a single message must come out of the whole call.
    APIDrawArc(dc(), 0, 0, 3e9f, start, end, 0xFF, 1, 0);  // every point overflows
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Overflow"));
    // 40000 characters are more than a 16-bit count can hold (32767). The call still returns -1,
    // the same value as after a successful draw, so the message is what reveals the error.
    EXPECT_EQ(APIDrawText(dc(), std::string(40000, 'x'), 0, 0, 10, 0, 0, 0, "Arial", 0, 0, 0), -1);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].text, RuntimeErrorSentence("Overflow"));
}

// Alignment and text colour stay changed on the context after the call, while pen, brush and font
// are put back. Text drawn later on the same context inherits both unless it sets its own.
TEST_F(DevicePrimsTest, TextKeepsItsAlignmentAndColourAfterwards) {
    Remember();
    EXPECT_EQ(APIDrawText(dc(), "Pipe 1", 120, 80, 24, 90, 30, 0x00AA00, "Arial", 1, 0, 1), -1);
    const SurfaceRecord& r = Last();
    EXPECT_EQ(r.op, SurfaceOp::DeviceText);
    EXPECT_EQ(r.points, (std::vector<GdiPoint>{{120, 80}}));
    EXPECT_EQ(r.textAlign, 30u);
    // Escapement is in tenths of a degree, so 90 becomes 900.
    EXPECT_EQ(r.font.escapement, 900);
    EXPECT_EQ(r.font.weight, DeviceContext::FW_BOLD);
    EXPECT_TRUE(r.font.underline);
    EXPECT_TRUE(r.font.cellHeight);
    EXPECT_EQ(r.font.height, 24);
    EXPECT_EQ(dc().TextAlign(), 30u);
    EXPECT_EQ(dc().TextColor(), 0x00AA00u);
    ExpectObjectsRestored();
}

TEST_F(DevicePrimsTest, TurnsAndExtents) {
    std::array<int32_t, 4> rect = {10, 0, 20, 5};
    EXPECT_EQ(RotateRect(rect, 90, 0, 0), 1);
    // Each corner is turned by itself, (10, 0) to (0, 10) and (20, 5) to (-5, 20), and the result
    // is not sorted again: the first x may end up greater than the second.
    EXPECT_EQ(rect, (std::array<int32_t, 4>{0, 10, -5, 20}));
    std::array<GdiPoint, 4> corners = {{{110, 100}, {100, 110}, {90, 100}, {100, 90}}};
    EXPECT_EQ(RotateDeviceCorners(90, 100, 100, corners), 0);
    // The corners sit a quarter turn apart around (100, 100), so turning by 90 degrees moves each
    // one onto its successor and the list appears shifted by one place.
    EXPECT_EQ(corners, (std::array<GdiPoint, 4>{{{100, 110}, {90, 100}, {100, 90}, {110, 100}}}));
    int16_t width = 0, height = 0;
    surface.SetFontName("Arial");
    surface.SetFontSize(12);  // 16 pixels: the recording surface's characters are 8 wide
    EXPECT_EQ(GetTextExtentDevice(dc(), "abc", width, height), 0);
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 16);
}

// Height is points * 96 / 72, rounded: 10 gives 13. The angle runs clockwise but escapement
// anticlockwise, so the font is asked for (360 - angle) * 10 tenths: 90 gives 2700 and -90 gives
// 4500.
TEST_F(DevicePrimsTest, RotatedTextAsksForItsFontAndPrintsAtTheCurrentPoint) {
    struct Case {
        float size;
        int16_t angle;
        int32_t height, escapement;
    } const cases[] = {
        {12, 0, 16, 3600}, {10, 90, 13, 2700}, {12, 270, 16, 900}, {12, -90, 16, 4500}};
    for (const Case& c : cases) {
        surface.ClearRecords();
        // Printing moves the current point, so it is set again for each case.
        surface.SetCurrentX(100);
        surface.SetCurrentY(50);
        Remember();
        EXPECT_EQ(DrawRotatedText(surface, dc(), "Arial", c.size, "Stage", c.angle, 0, 0, 0), 0);
        ASSERT_EQ(surface.Records().size(), 1u);
        const SurfaceRecord& r = Last();
        EXPECT_EQ(r.op, SurfaceOp::Text);
        EXPECT_EQ(r.x1, 100);
        EXPECT_EQ(r.y1, 50);
        EXPECT_EQ(r.font.height, c.height) << c.size;
        EXPECT_FALSE(r.font.cellHeight) << "a negative height is the character height";
        EXPECT_EQ(r.font.escapement, c.escapement) << c.angle;
        EXPECT_EQ(r.font.weight, 400) << "weight 0 is the normal weight";
        EXPECT_EQ(surface.CurrentX(), 0) << "the next line starts at the left";
        ExpectObjectsRestored();
    }
    // The escapement must fit 16 bits. (360 + 2917) * 10 = 32770 exceeds 32767, and (360 - 3637) *
    // 10 = -32770 is below -32768, so both raise error 6; one degree nearer to zero would still
    // fit. Here the error reaches the caller instead of being shown as a message.
    EXPECT_VB_ERROR(DrawRotatedText(surface, dc(), "Arial", 12, "x", -2917, 0, 0, 0), 6);
    EXPECT_VB_ERROR(DrawRotatedText(surface, dc(), "Arial", 12, "x", 3637, 0, 0, 0), 6);
    // Compares with the snapshot from the last loop pass: a call that ends in an error must not
    // leave its own font selected.
    ExpectObjectsRestored();
}

}  // namespace
