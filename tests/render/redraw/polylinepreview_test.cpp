// The polyline previews of the line attribute window: the fitted window, the segments, the
// dimension text and the filled polygon.
#include "render/redraw/polylinepreview.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace {

// Holds a three-point open polyline, 100 wide and 50 high, both in the program's point table and
// in a local array that is passed to the previews.
class PolylinePreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // Twelve units to the foot makes one world unit an inch, which the dimension texts below
        // depend on.
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        DrawingSheets(1).PageScale = 0.5f;
        PolylinePoints.ReDim(0, 3);
        const float xy[3][2] = {{0, 0}, {100, 0}, {100, 50}};
        for (int i = 0; i < 3; ++i) {
            PolylinePoints(i + 1).Flag = -1;
            PolylinePoints(i + 1).lineID = "P1";
            PolylinePoints(i + 1).X = xy[i][0];
            PolylinePoints(i + 1).Y = xy[i][1];
        }
        points.ReDim(0, 3);
        // Copied after the program's table has been filled, so both hold the same points under the
        // same line ID.
        for (int i = 1; i <= 3; ++i) points(i) = PolylinePoints(i);
        line.Type = kShapePolyline;
        line.lineID = "P1";
        line.Page = 1;
        line.Thickness = 2;
        line.FontStyle = "Arial";
        line.FontSize = 10;
    }
    LineItem line;
    VbArray<PolylinePoint> points;
    RecordingSurface pic{280, 280};
};

TEST_F(PolylinePreviewTest, FitsASquareAndDrawsTheSegments) {
    PreviewPolyline(pic, line, -1, 0xFF, points);
    // The larger extent, 100, is widened to 140 and used for both sides. The window is centred on
    // the middle of the shape, (50, 25), so it starts at 50 - 70 = -20 and 25 - 70 = -45.
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 140);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 140);
    EXPECT_FLOAT_EQ(pic.ScaleLeft(), -20);
    EXPECT_FLOAT_EQ(pic.ScaleTop(), -45);
    int segments = 0;
    for (const SurfaceRecord& r : pic.Records()) segments += r.op == SurfaceOp::Line;
    EXPECT_EQ(segments, 2);
    line.Closed = -1;
    pic.ClearRecords();
    PreviewPolyline(pic, line, -1, 0xFF, points);
    segments = 0;
    for (const SurfaceRecord& r : pic.Records()) segments += r.op == SurfaceOp::Line;
    // Three points give two segments; closing the line adds one from the last point back to the
    // first.
    EXPECT_EQ(segments, 3) << "the closing segment";
}

// System 1 gives feet and inches, system 2 metres. 150 inches are 12 feet 6, or 150 x 0.0254 =
// 3.81 m. Inches are rounded before they are split, so 11.5 becomes a full foot and not 12 inches,
// and a negative length carries its sign on both parts.
TEST_F(PolylinePreviewTest, DimensionTexts) {
    struct Case {
        int16_t system;
        float length;
        const char* text;
    } cases[] = {{1, 150, "12 ' 6\""},
                 {2, 150, "3.81 m"},
                 {2, 78.74f, "2 m"},
                 {1, -6, "-0 ' -6\""},
                 {1, 11.5f, "1 ' 0\""}};
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        EXPECT_EQ(DimensionLengthText(c.length), c.text) << c.length;
    }
}

// The preview writes to the line it is given: a label that is empty, not a number or zero is
// replaced by the distance between the end points. Here that is the root of 90² + 120², or 150.
TEST_F(PolylinePreviewTest, ADimensionWithoutALengthStoresTheDistance) {
    MeasureSystem = 1;
    line.Purpose = kLinePurposeDimension;
    line.X1 = 0;
    line.Y1 = 0;
    line.X2 = 90;
    line.Y2 = 120;
    for (const char* stored : {"", "abc", "0"}) {
        line.LabelText = stored;
        pic.ClearRecords();
        PreviewPolyline(pic, line, -1, 0xFF, points);
        // The label stores the plain number, while the picture shows it formatted in the current
        // measuring system.
        EXPECT_EQ(line.LabelText, "150") << stored;
        bool shown = false;
        for (const SurfaceRecord& r : pic.Records())
            shown |=
                (r.op == SurfaceOp::Text || r.op == SurfaceOp::DeviceText) && r.text == "12 ' 6\"";
        EXPECT_TRUE(shown) << stored;
    }
}

// Styles 0 and 6 fill the polygon; 1 and the out-of-range 9 leave it with a null brush. The
// outline is drawn in each case.
TEST_F(PolylinePreviewTest, FilledPreviewsByFillStyle) {
    struct Case {
        int16_t fillStyle;
        bool filled;
    } cases[] = {{0, true}, {1, false}, {6, true}, {9, false}};
    for (const Case& c : cases) {
        pic.ClearRecords();
        EXPECT_EQ(PreviewPolylineFill(pic, 0, 0, points, 0, 2, 0xFF, c.fillStyle, 0, 0xFF00), 0);
        const SurfaceRecord* polygon = nullptr;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == SurfaceOp::DevicePolygon) polygon = &r;
        ASSERT_NE(polygon, nullptr) << c.fillStyle;
        ASSERT_EQ(polygon->points.size(), 3u);
        // The picture is 280 pixels for 140 units, so two pixels per unit: (0 + 20) x 2 = 40 and
        // (0 + 45) x 2 = 90.
        EXPECT_EQ(polygon->points[0], (GdiPoint{40, 90})) << "(0, 0) of a window at (-20, -45)";
        EXPECT_EQ(polygon->pen.width, 2);
        EXPECT_EQ(polygon->pen.colour, 0xFFu);
        EXPECT_EQ(polygon->brush.kind != DeviceContext::BS_NULL, c.filled) << c.fillStyle;
        if (c.fillStyle == 6) {
            EXPECT_EQ(polygon->brush.kind, DeviceContext::BS_HATCHED);
            EXPECT_EQ(polygon->brush.hatch, 4) << "list index 6 is the cross hatch";
            EXPECT_EQ(polygon->brush.colour, 0xFF00u);
        }
    }
}

}  // namespace
