// Line items on the plan and in the line window's preview: dimension texts, label angles, every
// kind with its fill, line type and arrows, checked on the recording surface.
#include "render/lineitems.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/polypoints_ops.h"
#include "render/linepatterns.h"
#include "render/linepreview.h"
#include "render/symbol_testing.h"

namespace {

// Draws line items onto recording surfaces and compares the records with worked-out geometry and
// texts. A test usually fills slot 1 of the global LineItems table through NewLine, draws it with
// DrawLine and picks the records by operation; the preview functions are handed an item or a
// rectangle and a surface of their own. Records pile up on a surface, so a test that draws again
// clears them before it counts. MeasureSystem, CurrentDrawing and PolylinePoints are shared state
// that drawing depends on, so they must be set before the draw call.
class LineItemTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        MeasureSystem = 1;
        // Bounds 0 to 1 make slot 1 the last valid index; the test that draws index 7 relies on
        // this.
        LineItems.ReDim(0, 1);
        PolylinePoints.Erase();
    }
    LineItem& Item() { return LineItems(1); }
    LineItem& NewLine(float x1, float y1, float x2, float y2) {
        LineItem& item = Item();
        // Resets fields such as Orientation, Attr and Radius2 that an earlier use of the slot may
        // have set. The returned reference is the table slot itself, so later edits show in the
        // next DrawLine.
        item = LineItem{};
        item.Page = 1;
        item.Type = kShapeLine;
        item.Thickness = 1;
        // 1 means unfilled; tests of filled shapes set 0.
        item.FillStyle = 1;
        item.FontStyle = "Arial";
        item.FontSize = 10;
        item.X1 = x1;
        item.Y1 = y1;
        item.X2 = x2;
        item.Y2 = y2;
        return item;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : Of(SurfaceOp::Text)) out.push_back(t.text);
        return out;
    }
};

TEST_F(LineItemTest, DimensionTexts) {
    struct Case {
        int16_t system;
        float length;
        const char* text;
    };
    // Lengths are in inches. System 2 converts to metres and drops trailing zeros: 120 * 0.0254 =
    // 3.048 gives "3.05 m". System 1 splits into feet and inches: 150 = 12 * 12 + 6. For negative
    // lengths both parts carry the sign, so -6 keeps a "-0" for the feet.
    const Case cases[] = {
        {2, 120, "3.05 m"},   {2, 393.7f, "10 m"},     {2, 0, "0 m"},
        {1, 150, "12 ' 6\""}, {1, 144, "12 ' 0\""},    {1, 6, "0 ' 6\""},
        {1, -6, "-0 ' -6\""}, {1, -150, "-12 ' -6\""}, {1, 6.5f, "0 ' 6\""},  // half to even
        {1, 7.5f, "0 ' 8\""},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        EXPECT_EQ(DimensionText(c.length), c.text) << c.length << " in system " << c.system;
    }
}

TEST_F(LineItemTest, DimensionLineShowsItsCurrentLengthAndKeepsItsRecord) {
    LineItem& item = NewLine(0, 0, 90, 120);  // 150 long
    item.Purpose = kLinePurposeDimension;
    item.LabelText = "0";
    item.LabelX = 45;
    item.LabelY = 60;
    // Must be a copy: item refers to the slot being drawn, and comparing the slot with itself
    // would prove nothing.
    const LineItem before = item;
    DrawLine(pic, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"12 ' 6\""}));
    EXPECT_EQ(Item().LabelText, before.LabelText);  // drawing writes nothing back
    // The end points move: the label follows the new length, also over a stored old length.
    Item().X2 = 144;
    Item().Y2 = 0;
    // A stale 150 would read 12 ' 6", so the expected 12 ' 0" can only come from the new end
    // points, 144 apart.
    Item().LabelText = " 150";
    pic.ClearRecords();
    DrawLine(pic, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"12 ' 0\""}));
    // Metric: the plan and the line window's preview show the same text.
    MeasureSystem = 2;
    Item().X2 = 393.7f;
    pic.ClearRecords();
    DrawLine(pic, 1);
    RecordingSurface preview(300, 300);
    PreviewLine(preview, Item(), -1, symtest::kRed);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"10 m"}));
    // The label is the last record, so it is drawn after the line and not covered by it.
    ASSERT_EQ(preview.Records().back().op, SurfaceOp::Text);
    EXPECT_EQ(preview.Records().back().text, "10 m");
}

TEST_F(LineItemTest, NoLabelWhileASymbolIsEditedAndNoMeasureOfItsDimensions) {
    LineItem& item = NewLine(0, 0, 100, 0);
    item.Page = 0;
    item.Purpose = kLinePurposeDimension;
    item.LabelText = "Width";
    // Page and CurrentDrawing are both 0, so the line itself is still drawn and only its label is
    // left out.
    CurrentDrawing = 0;
    DrawLine(pic, 1);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty());
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);
    // Measured, 100 inches would read 8 ' 4". The text is still returned here, so it is DrawLine
    // that holds the label back.
    EXPECT_EQ(LineLabelText(Item()), "Width");  // a symbol's dimension line is not measured
}

TEST_F(LineItemTest, LabelAnglesNeverReadUpsideDown) {
    struct Case {
        float dx, dy;
        int16_t angle;
    };
    // Opposite directions share one angle: (100, 100) and (-100, -100) both give 45, so it doesn't
    // matter from which end a line was drawn. Both vertical directions give 90.
    const Case cases[] = {{-100, 0, 0},   {0, -100, 90},    {0, 100, 90},
                          {100, 100, 45}, {-100, 100, -45}, {-100, -100, 45}};
    for (const Case& c : cases) {
        NewLine(200, 200, 200 + c.dx, 200 + c.dy);
        EXPECT_EQ(LineLabelAngle(Item()), c.angle) << c.dx << ", " << c.dy;
    }
    // A rectangle takes its angle from Orientation; the end points left by the last case would
    // give 45.
    Item().Type = kShapeRectangle;
    Item().Orientation = 30;
    EXPECT_EQ(LineLabelAngle(Item()), 30);
    // The label is centred over its point: at angle 0 its cell starts half its width left.
    LineItem& item = NewLine(300, 100, 100, 100);
    // The surrounding blanks must be trimmed, or the width used for centring would be too large.
    item.LabelText = " Pros ";
    item.LabelX = 200;
    item.LabelY = 90;
    DrawLine(pic, 1);
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Pros");
    // Escapement counts tenths of a degree, so 3600 is a full turn and the text lies level.
    EXPECT_EQ(texts[0].font.escapement, 3600);
    EXPECT_NEAR(texts[0].x1, 200 - pic.TextWidth("Pros") / 2, 1e-3);
    // The cell ends at LabelY, so the text stands above its point instead of being centred on it
    // vertically.
    EXPECT_NEAR(texts[0].y1, 90 - pic.TextHeight("Pros"), 1e-3);
}

TEST_F(LineItemTest, RectangleFilledOnlyWhenNotTurned) {
    LineItem& item = NewLine(100, 100, 200, 150);
    item.Type = kShapeRectangle;
    item.FillStyle = 0;
    DrawLine(pic, 1);
    auto boxes = Of(SurfaceOp::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].state.fillStyle, 0);
    EXPECT_EQ(boxes[0].state.fillColor, symtest::kRed);
    pic.ClearRecords();
    Item().Orientation = 30;
    DrawLine(pic, 1);
    EXPECT_TRUE(Of(SurfaceOp::Box).empty());
    const auto lines = Of(SurfaceOp::Line);
    // The turned rectangle becomes four separate lines, and FillStyle 0 no longer has any effect.
    ASSERT_EQ(lines.size(), 4u);
    // The outline turns about the box centre (150, 125): the first corner lands at ...
    const double a = 30 * 3.14159265358979 / 180;
    // The corner lies (-50, -25) from the centre. Turned by 30 degrees it lands at x = 150 - 43.30
    // + 12.5 = 119.20 and y = 125 - 21.65 - 25 = 78.35.
    EXPECT_NEAR(lines[0].x1, 150 + -50 * std::cos(a) - -25 * std::sin(a), 1e-3);
    EXPECT_NEAR(lines[0].y1, 125 + -25 * std::cos(a) + -50 * std::sin(a), 1e-3);
    EXPECT_FLOAT_EQ(lines[3].x2, lines[0].x1);  // closed
    EXPECT_FLOAT_EQ(lines[3].y2, lines[0].y1);
    // Curtain and cyclorama rectangles draw as plain rectangles.
    pic.ClearRecords();
    // Back to unturned, since a turned rectangle gives no Box record to count.
    Item().Orientation = 0;
    Item().Attr = kLineTypeCurtain;
    DrawLine(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Box).size(), 1u);
}

TEST_F(LineItemTest, CylinderShowsItsTopCircleOrARadiusLine) {
    LineItem& item = NewLine(100, 100, 0, 0);
    item.Type = kShapeCircle;
    item.Radius = 20;
    DrawLine(pic, 1);  // Radius2 0: a radius line toward +Y
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    ASSERT_EQ(Of(SurfaceOp::Line).size(), 1u);
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Line)[0].y2, 120);
    pic.ClearRecords();
    // With equal radii the top circle would coincide with the base, so one circle is enough and
    // the radius line goes.
    Item().Radius2 = 20;
    DrawLine(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
    pic.ClearRecords();
    Item().Radius2 = 35;
    DrawLine(pic, 1);
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 2u);
    // The base circle is recorded first and the top second.
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Circle)[1].circle.radius, 35);
    pic.ClearRecords();
    // Radius2 is 0 again, which on a cylinder would bring the radius line; the sphere must
    // suppress it.
    Item().Shape = 1;  // a sphere
    Item().Radius2 = 0;
    DrawLine(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
}

TEST_F(LineItemTest, ClosedPolylineIsOneFilledPolygonUnlessPatterned) {
    LineItem& item = NewLine(0, 0, 0, 0);
    item.Type = kShapePolyline;
    item.lineID = "{P}";
    item.Closed = -1;
    item.FillStyle = 0;
    item.FillColor = 0x00FF00;
    item.Thickness = 2;
    AddPlotPolyPoint("{P}", 1, 100, 100, 0);
    // A point of another line between those of {P}: points are matched by lineID, so the polygon
    // must still have three.
    AddPlotPolyPoint("{Q}", 1, 999, 999, 0);
    AddPlotPolyPoint("{P}", 2, 300, 100, 0);
    AddPlotPolyPoint("{P}", 3, 200, 250, 0);
    DrawLine(pic, 1);
    const auto polygons = Of(SurfaceOp::DevicePolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points.size(), 3u);
    EXPECT_EQ(polygons[0].points[1].x, 300);  // one world unit to a pixel here
    EXPECT_EQ(polygons[0].points[2].y, 250);
    EXPECT_EQ(polygons[0].brush.colour, 0x00FF00u);
    EXPECT_EQ(polygons[0].pen.colour, symtest::kRed);
    EXPECT_EQ(polygons[0].pen.width, 2);
    // The outline comes from the polygon's own pen, so no separate lines are drawn over it.
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
    // A curtain polyline: one wave per segment, the closing one included, nothing filled.
    pic.ClearRecords();
    Item().Attr = kLineTypeCurtain;
    DrawLine(pic, 1);
    EXPECT_TRUE(Of(SurfaceOp::DevicePolygon).empty());
    const auto waves = Of(SurfaceOp::Line);
    // Waves are sampled about once per unit. The sides are 200, 180.3 and 180.3 long, so two of
    // them give some 380 lines and all three some 560; more than 400 proves the closing side is
    // there.
    EXPECT_GT(waves.size(), 400u);
    int fromFirst = 0;  // the first segment's wave and the closing one start at point 1
    for (const auto& w : waves) fromFirst += w.x1 == 100 && w.y1 == 100;
    EXPECT_EQ(fromFirst, 2);
    // An open plain polyline: two straight segments.
    pic.ClearRecords();
    Item().Attr = kLineTypePlain;
    Item().Closed = 0;
    DrawLine(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 2u);
}

TEST_F(LineItemTest, ArrowsOnPlainLinesOnlyAndOtherKindsShowTheirLabelAlone) {
    LineItem& item = NewLine(100, 300, 500, 300);
    item.Attr = kLineTypeCyclorama;
    item.Arrow = 3;
    DrawLine(pic, 1);
    // An arrowhead's sides run almost 8 units along x, while wave samples are one unit apart, so
    // any head would exceed the limit.
    for (const auto& l : Of(SurfaceOp::Line))
        EXPECT_LT(std::fabs(l.x2 - l.x1), 1.01f) << "a line longer than one wave sample";
    pic.ClearRecords();
    Item().Attr = kLineTypePlain;
    DrawLine(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 7u);  // the line and two heads
    for (int16_t kind : {int16_t{14}, int16_t{12}}) {
        pic.ClearRecords();
        Item().Type = kind;
        Item().LabelText = "Note";
        DrawLine(pic, 1);
        ASSERT_EQ(pic.Records().size(), 1u) << kind;
        EXPECT_EQ(pic.Records()[0].text, "Note");
    }
    pic.ClearRecords();
    DrawLine(pic, 7);  // beyond the table
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(LineItemTest, StepLineIsBoxesOnThePlanAndAStaircaseInThePreview) {
    LineItem& item = NewLine(0, 0, 44, 28);
    item.Attr = kLineTypeStep;
    DrawLine(pic, 1);
    // 44 / 11 gives four steps of 11 by 7. The plan outlines each as a box, 4 * 4 lines, while the
    // preview draws a riser and a tread per step, 4 * 2.
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 16u);
    RecordingSurface preview(300, 300);
    PreviewLine(preview, Item(), -1, symtest::kRed);
    size_t lines = 0;
    for (const auto& r : preview.Records()) lines += r.op == SurfaceOp::Line;
    EXPECT_EQ(lines, 8u);
}

TEST_F(LineItemTest, PreviewFitsTheItemInASquareWindow) {
    RecordingSurface preview(300, 300);
    LineItem line = NewLine(0, 0, 100, 50);
    // The window is a square 1.4 times the larger extent, 100 * 1.4 = 140, centred on the item.
    // The centre (50, 25) less half of 140 gives left -20 and top -45.
    PreviewLine(preview, line, -1, 0x123456);
    EXPECT_FLOAT_EQ(preview.ScaleWidth(), 140);
    EXPECT_FLOAT_EQ(preview.ScaleHeight(), 140);
    EXPECT_FLOAT_EQ(preview.ScaleLeft(), -20);
    EXPECT_FLOAT_EQ(preview.ScaleTop(), -45);
    EXPECT_EQ(preview.ForeColor(), 0x123456u);
    EXPECT_EQ(preview.FillColor(), 0x123456u);
    LineItem circle = line;
    circle.Type = kShapeCircle;
    circle.X1 = 50;
    circle.Y1 = 60;
    circle.Radius = 10;
    circle.Radius2 = 30;  // a cylinder with a larger top: fitted to 60 across
    PreviewLine(preview, circle, -1, 0);
    // 60 * 1.4 = 84, with half of it, 42, on each side of the circle's centre.
    EXPECT_FLOAT_EQ(preview.ScaleWidth(), 84);
    EXPECT_FLOAT_EQ(preview.ScaleLeft(), 50 - 42);
    EXPECT_FLOAT_EQ(preview.ScaleTop(), 60 - 42);
    // Without fit the window stays.
    PreviewLine(preview, line, 0, 0);
    // Fitting the line would have given 140 again.
    EXPECT_FLOAT_EQ(preview.ScaleWidth(), 84);
}

TEST_F(LineItemTest, PreviewShowsArrowsOnlyForItemsOfADrawing) {
    RecordingSurface preview(300, 300);
    LineItem line = NewLine(0, 0, 100, 0);
    line.Arrow = 3;
    line.Page = 0;
    PreviewLine(preview, line, -1, 0);
    EXPECT_EQ(preview.Records().size(), 1u);
    CurrentDrawing = 0;
    // line is a copy, so its Arrow and Page must be put back into the table before DrawLine can
    // see them.
    LineItems(1) = line;
    DrawLine(pic, 1);  // the symbol editor's plan shows them
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 7u);
}

TEST_F(LineItemTest, ImagePreviewOfAMissingFileIsACrossedBoxFittedToItsLargerSide) {
    RecordingSurface preview(300, 300);
    PreviewImageItem(preview, "/no/such/picture.png", 10, 20, 210, 120, -1, 0x00AA00);
    // The rectangle is 200 by 100. The window takes the larger side for both directions and starts
    // at the rectangle's corner, without the margin that line items get.
    EXPECT_FLOAT_EQ(preview.ScaleWidth(), 200);
    EXPECT_FLOAT_EQ(preview.ScaleHeight(), 200);
    EXPECT_FLOAT_EQ(preview.ScaleLeft(), 10);
    EXPECT_FLOAT_EQ(preview.ScaleTop(), 20);
    const auto& r = preview.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].op, SurfaceOp::Box);
    EXPECT_EQ(r[0].colour, 0x00AA00u);
    EXPECT_EQ(r[0].state.fillStyle, 1);
    EXPECT_EQ(r[1].op, SurfaceOp::Line);
    // The second diagonal starts at the right edge and ends at the bottom one.
    EXPECT_FLOAT_EQ(r[2].x1, 210);
    EXPECT_FLOAT_EQ(r[2].y2, 120);
}

TEST_F(LineItemTest, ImagePreviewPaintsAReadablePictureOverItsRectangle) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_preview_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path picture = dir / "gobo.png";
    {
        // The inner block closes the stream, so the file is complete before the preview reads it.
        // Binary mode keeps the line-end bytes in the header unchanged.
        std::ofstream out(picture, std::ios::binary);  // the header the recording surface reads
        const unsigned char head[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    40,   0, 0, 0, 20};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        // A sized string is needed, because a plain literal of zero bytes would be written as
        // empty.
        out << std::string(17, '\0');
    }
    std::ofstream(dir / "notes.png") << "just some text";
    RecordingSurface preview(300, 300);
    PreviewImageItem(preview, picture.string(), 10, 20, 210, 120, -1, 0);
    ASSERT_EQ(preview.Records().size(), 1u);
    const SurfaceRecord& r = preview.Records()[0];
    EXPECT_EQ(r.op, SurfaceOp::Picture);
    EXPECT_FLOAT_EQ(r.x1, 10);
    EXPECT_FLOAT_EQ(r.y1, 20);
    // A Picture record holds its size in x2 and y2, not the far corner: 210 - 10 = 200 and 120 -
    // 20 = 100.
    EXPECT_FLOAT_EQ(r.x2, 200);  // width
    EXPECT_FLOAT_EQ(r.y2, 100);  // height
    // A file that is no picture shows the crossed box, as on the plan.
    preview.ClearRecords();
    PreviewImageItem(preview, (dir / "notes.png").string(), 10, 20, 210, 120, 0, 0);
    // One box and two diagonals; the .png ending alone doesn't make the file a picture.
    EXPECT_EQ(preview.Records().size(), 3u);
    fs::remove_all(dir);
}

}  // namespace
