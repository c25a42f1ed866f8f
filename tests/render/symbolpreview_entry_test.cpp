// Library symbols previewed in a dialog picture: the fit, the elements, polylines and texts.
#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/symbolpictures.h"
#include "shell/programstate.h"

namespace {

// The symbol's box is 10 by 4 and the picture 200 pixels square, so unless a test changes the box
// the fit shows 20 units, at 10 pixels to the unit.
class SymbolPreviewEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        DrawingSheets(1).ZoomScale = 0.5f;
        FONTLINE = "Arial";
        FONTLINESIZE = 8;
        SymbolLibrary.ReDim(0, 1);
        SymbolDefinition& s = Sym();
        s.MinX = 0;
        s.MaxX = 10;
        s.MinY = 0;
        s.MaxY = 4;
        // Flag has opposite senses in the two tables: -1 hides a text slot but puts a primitive
        // slot in use. Hiding all ten here means a test prints only the texts it turns on.
        for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1;
        pic.SetBackColor(0xFFFFFF);
        pic.SetForeColor(0x0000FF);
        pic.SetFillColor(0x00FF00);
        // Clearing comes after the colours are set, so the records start empty while the colours
        // stay in force.
        pic.ClearRecords();
    }
    static SymbolDefinition& Sym() { return SymbolLibrary(1); }
    // Coordinates are left at their defaults, so a test writes only the ones its shape needs. The
    // reference points into the global library and must not be kept across a ReDim of it.
    static SymbolPrimitive& Element(int k, int16_t type) {
        SymbolPrimitive& e = Sym().Lines(k);
        e.Flag = -1;
        e.Type = type;
        e.Thickness = 1;
        e.FillPat = 1;
        return e;
    }
    std::vector<SurfaceRecord> Of(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }
    RecordingSurface pic{200, 200};
};

TEST_F(SymbolPreviewEntryTest, FitsASquareTwiceTheLargerSide) {
    struct Case {
        float minX, maxX, minY, maxY;
        // The side is twice the larger of width and height, and the window is centred on the box.
        // For the first row the side is 2 x 10 = 20 and the centre (5, 2), so left is 5 - 10 = -5
        // and top is 2 - 10 = -8. The third row has its centre at the origin.
        float width, left, top;
    } const cases[] = {
        {0, 10, 0, 4, 20, -5, -8},
        {0, 4, 0, 10, 20, -8, -5},
        {-3, 3, -3, 3, 12, -6, -6},
    };
    for (const Case& c : cases) {
        Sym().MinX = c.minX;
        Sym().MaxX = c.maxX;
        Sym().MinY = c.minY;
        Sym().MaxY = c.maxY;
        // After the picture come keepScale, the symbol's index and the switch for texts, where -1
        // means on.
        DrawSymbolPreview(pic, 0, 1, -1);
        EXPECT_FLOAT_EQ(pic.ScaleWidth(), c.width) << c.maxX;
        EXPECT_FLOAT_EQ(pic.ScaleHeight(), c.width) << c.maxX;
        EXPECT_FLOAT_EQ(pic.ScaleLeft(), c.left) << c.maxX;
        EXPECT_FLOAT_EQ(pic.ScaleTop(), c.top) << c.maxX;
    }
    // A box of no size, or keepScale set, leaves the window as it was.
    pic.Scale(-1, -1, 1, 1);
    // The limits are still those of the last row, so this shrinks the box to a point; fitting it
    // would give a window of no width.
    Sym().MaxX = Sym().MinX;
    Sym().MaxY = Sym().MinY;
    DrawSymbolPreview(pic, 0, 1, -1);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 2);
    // The box gets a size again, from -3 to 50, which would fit a window 106 wide. Only keepScale
    // can now leave the width at 2.
    Sym().MaxX = 50;
    DrawSymbolPreview(pic, 1, 1, -1);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 2);
    EXPECT_FLOAT_EQ(pic.ScaleLeft(), -1);
}

TEST_F(SymbolPreviewEntryTest, ElementsInThePicturesColours) {
    SymbolPrimitive& line = Element(1, kSymbolLine);
    // The start and EndY keep their default of 0, so this runs from the origin to (10, 0).
    line.EndX = 10;
    line.Thickness = 3;
    SymbolPrimitive& box = Element(2, kSymbolRectangle);
    box.EndX = 4;
    box.EndY = 4;
    // The outline comes from ForeColor and the fill from FillColor; a FillPat of 0 turns into fill
    // style 0.
    box.FillPat = 0;
    SymbolPrimitive& circle = Element(3, kSymbolCircle);
    circle.StartX = 5;
    circle.Radius = 2;
    SymbolPrimitive& ellipse = Element(4, kSymbolEllipse);
    ellipse.Radius = 2;
    ellipse.Aspect = 0.5f;
    SymbolPrimitive& arc = Element(5, kSymbolArc);
    // An arc takes its centre from CenterX and CenterY, while the circle above uses StartX and
    // StartY. Its angles are in radians.
    arc.CenterX = 1;
    arc.Radius = 3;
    arc.AngleStart = 0;
    arc.AngleEnd = 1.5f;
    Element(6, 42);                    // no such kind: nothing
    Element(7, kSymbolLine).Flag = 0;  // a slot not in use
    DrawSymbolPreview(pic, 0, 1, 0);
    ASSERT_EQ(Of(SurfaceOp::Line).size(), 1u);
    EXPECT_EQ(Of(SurfaceOp::Line)[0].colour, 0x0000FFu);
    EXPECT_EQ(Of(SurfaceOp::Line)[0].state.drawWidth, 3);
    ASSERT_EQ(Of(SurfaceOp::Box).size(), 1u);
    EXPECT_EQ(Of(SurfaceOp::Box)[0].state.fillStyle, 0);
    EXPECT_EQ(Of(SurfaceOp::Box)[0].state.fillColor, 0x00FF00u);
    // Circle, ellipse and arc are all recorded as the same operation, in slot order, so index 0 is
    // the circle, 1 the ellipse and 2 the arc.
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_FALSE(circles[0].circle.arc);
    EXPECT_FLOAT_EQ(circles[1].circle.aspect, 0.5f);
    EXPECT_TRUE(circles[2].circle.arc);
    EXPECT_NEAR(circles[2].circle.end, 1.5, 1e-6);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty()) << "texts only on request";
}

TEST_F(SymbolPreviewEntryTest, TextsCentredAndSizedForThePreview) {
    SymbolTextSlot& t = Sym().Texts(2);
    // Shows slot 2 alone; the setup has hidden the others.
    t.Flag = 0;
    t.String = "Unit";
    t.X = 5;
    t.Y = 2;
    t.FontStyle = "Arial";
    t.FontSize = 10;
    TextColor = 0x336699;
    DrawSymbolPreview(pic, 0, 1, -1);
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u) << "hidden slots are not printed";
    EXPECT_FLOAT_EQ(texts[0].state.fontSize, 27);
    EXPECT_EQ(texts[0].colour, 0x336699u);
    EXPECT_EQ(texts[0].font.escapement, 0);
    // The record holds the text's left edge, so adding half the width must give the anchor, x = 5.
    // The width is measured after the call, with the font and scale that the preview has left in
    // the picture.
    EXPECT_NEAR(texts[0].x1 + pic.TextWidth("Unit") / 2, 5, 1e-4);
    EXPECT_NEAR(texts[0].y1 + pic.TextHeight("Unit") / 2, 2, 1e-4);
    // The preview does not put ForeColor back, so a caller that goes on drawing must set its own
    // colour again.
    EXPECT_EQ(pic.ForeColor(), 0x336699u) << "the picture keeps the text colour";
}

TEST_F(SymbolPreviewEntryTest, SimplifiedSymbolsShowOnlyTheirMarkedElements) {
    Element(1, kSymbolLine).EndX = 10;
    Sym().Texts(1).Flag = 0;
    Sym().Texts(1).String = "A";
    Sym().Texts(1).FontStyle = "Arial";
    Sym().Texts(1).FontSize = 8;
    // The preference filters primitives only: the unmarked line disappears, but the text is still
    // printed.
    DisplayPreferences(1).ShowSimplifiedSymbols = -1;
    DrawSymbolPreview(pic, 0, 1, -1);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
    EXPECT_EQ(Of(SurfaceOp::Text).size(), 1u);
    pic.ClearRecords();
    // Marking the slot is enough to bring the line back with the preference still on.
    Sym().Lines(1).Simplified = 1;
    DrawSymbolPreview(pic, 0, 1, -1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);
}

TEST_F(SymbolPreviewEntryTest, PolylinesFilledOrOutlined) {
    // Both polylines keep their vertices in one shared table, matched by lineID; Closed alone
    // decides between a filled polygon and an open line.
    SymbolPrimitive& closed = Element(1, kSymbolPolyline);
    closed.lineID = "P1";
    closed.Closed = -1;
    SymbolPrimitive& open = Element(2, kSymbolPolyline);
    open.lineID = "P2";
    SymbolPolylinePoints.ReDim(0, 6);
    const float xy[6][2] = {{0, 0}, {10, 0}, {10, 4}, {0, 0}, {5, 4}, {10, 0}};
    // Row 0 of the table is left unused, so row i takes its point from xy[i - 1]; rows 1 to 3 go
    // to the closed polyline and 4 to 6 to the open one.
    for (int i = 1; i <= 6; ++i) {
        SymbolPolylinePoints(i).lineID = i <= 3 ? "P1" : "P2";
        SymbolPolylinePoints(i).X = xy[i - 1][0];
        SymbolPolylinePoints(i).Y = xy[i - 1][1];
    }
    // Differs from the picture's FillColor, 0x00FF00, so the brush check shows which of the two a
    // closed polyline uses.
    InstrumentFillColor = 0x00C0FF;
    DrawSymbolPreview(pic, 0, 1, 0);
    const auto polygons = Of(SurfaceOp::DevicePolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].brush.kind, DeviceContext::BS_SOLID);
    EXPECT_EQ(polygons[0].brush.colour, 0x00C0FFu);
    EXPECT_EQ(polygons[0].pen.colour, 0x0000FFu);
    // (0, 0) of the symbol is a quarter across a 200-pixel picture showing 20 units from -5.
    ASSERT_EQ(polygons[0].points.size(), 3u);
    EXPECT_EQ(polygons[0].points[0].x, pic.WorldToDevice(0, 0).x);
    // Polygon points are recorded in pixels: (10 + 5) x 10 = 150 for x = 10, against 50 for x = 0.
    EXPECT_EQ(polygons[0].points[1].x, pic.WorldToDevice(10, 0).x);
    EXPECT_EQ(Of(SurfaceOp::DeviceLines).size(), 1u) << "the open one stays open";

    // While a symbol is edited every polyline is a closed outline without the fill colour.
    pic.ClearRecords();
    // A current drawing of 0 stands for the symbol editor. P2 is still marked open, so a second
    // polygon can only come from this setting.
    CurrentDrawing = 0;
    DrawSymbolPreview(pic, 0, 1, 0);
    const auto outlines = Of(SurfaceOp::DevicePolygon);
    ASSERT_EQ(outlines.size(), 2u);
    for (const SurfaceRecord& r : outlines) EXPECT_NE(r.brush.colour, 0x00C0FFu);
    EXPECT_TRUE(Of(SurfaceOp::DeviceLines).empty());
}

TEST_F(SymbolPreviewEntryTest, ThePreviewChangesNothing) {
    SymbolPrimitive& poly = Element(1, kSymbolPolyline);
    poly.lineID = "P";
    SymbolPolylinePoints.ReDim(0, 2);
    // The first vertex belongs to another polyline and carries a flag of 5, so a renderer that
    // used the table's flags as working marks while collecting vertices would be caught.
    SymbolPolylinePoints(1).lineID = "Q";
    SymbolPolylinePoints(1).Flag = 5;
    SymbolPolylinePoints(2).lineID = "P";
    DrawSymbolPreview(pic, 0, 1, -1);
    EXPECT_EQ(SymbolPolylinePoints(1).Flag, 5) << "the vertex table is only read";
    pic.ClearRecords();
    // The library ends at 1, so index 7 must return before it draws anything, without falling back
    // to another symbol.
    DrawSymbolPreview(pic, 0, 7, -1);  // no such symbol
    EXPECT_TRUE(pic.Records().empty());
}

}  // namespace
