// The world-to-device transform of a printout: polyline vertices as device points, the world
// line a beam's footprint prints with, and the printed pen widths.
#include "render/printtransform.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace {

class PrintTransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        DrawingSheets(1).PageScale = 0.25f;  // 48 world inches to the paper inch
        PrintDotsPerInchX = PrintDotsPerInchY = 600;
        PrintLineWidths = PrintLineWidthsFor(600);
    }
    void TearDown() override { ResetProgramState(); }
    static void AddPoint(const std::string& line, float x, float y, int16_t flag = -1) {
        PolylinePoint p;
        p.lineID = line;
        p.Flag = flag;
        p.X = x;
        p.Y = y;
        PolylinePoints(PolylinePoints.Grow()) = p;
    }
};

TEST_F(PrintTransformTest, PolylineVerticesBecomeDevicePointsInTableOrder) {
    // offsets that put device values halfway between whole dots: halves go to the even one
    PrintOffsetX = -2.5f;
    PrintOffsetY = -3.5f;
    PolylinePoints.ReDim(0, 0);
    AddPoint("A", 0, 0);      // (2.5, 3.5) -> (2, 4)
    AddPoint("B", 96, 96);    // another line's vertex between A's
    AddPoint("A", 48, 0, 0);  // not in use
    AddPoint("A", 48, 96);    // (602.5, 1203.5) -> (602, 1204)
    AddPoint("a", 10, 10);    // ids compare case-sensitively
    AddPoint("A", 96, 8);     // (1202.5, 103.5) -> (1202, 104)
    const VbArray<GdiPoint> points = GetLineDevicePoints("A");
    ASSERT_EQ(points.LBound(), 0);
    ASSERT_EQ(points.UBound(), 3);
    EXPECT_EQ(points(0), (GdiPoint{0, 0}));
    EXPECT_EQ(points(1), (GdiPoint{2, 4}));
    EXPECT_EQ(points(2), (GdiPoint{602, 1204}));
    EXPECT_EQ(points(3), (GdiPoint{1202, 104}));
    // a line no vertex in use belongs to, and an empty table, give element 0 alone
    EXPECT_EQ(GetLineDevicePoints("C").UBound(), 0);
    PolylinePoints.Erase();
    EXPECT_EQ(GetLineDevicePoints("A").UBound(), 0);
}

TEST_F(PrintTransformTest, PrinterLinesPullAFarEndBackToX30000AndStayUnrounded) {
    RecordingSurface page(6400, 4900, RecordingSurface::DefaultFonts(), 2.4f, 2.4f);
    PrintTransform().PrintDC = &page.hDC();
    ASSERT_TRUE(IsPrintTarget(page));
    PrintOffsetX = 100;
    PrintOffsetY = 50;
    PrintLineColor = 0x3366CC;
    page.SetDrawWidth(3);
    page.SetDrawStyle(2);
    struct Case {
        float x1, y1, x2, y2;
        float farX, farY;  // the far end drawn, in world inches
    };
    const Case cases[] = {
        {0, 0, 30000, 100, 30000, 100},      // x 30000 itself is drawn as it is
        {0, 0, 30001, 30001, 30000, 30000},  // pulled back along the line to (30000, 30000)
        {0.3f, 0.7f, 480.1f, 96.05f, 480.1f, 96.05f},  // fractions of a dot are kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2);
        page.ClearRecords();
        const float x2 = c.x2, y2 = c.y2;
        DrawPrinterLine(page, c.x1, c.y1, x2, y2);
        ASSERT_EQ(page.Records().size(), 1u);
        const SurfaceRecord& r = page.Records()[0];
        EXPECT_EQ(r.op, SurfaceOp::Line) << "the page's own line, in world inches";
        EXPECT_FLOAT_EQ(r.x1, c.x1);
        EXPECT_FLOAT_EQ(r.y1, c.y1);
        EXPECT_FLOAT_EQ(r.x2, c.farX);
        EXPECT_NEAR(r.y2, c.farY, 0.01);
        EXPECT_EQ(r.colour, 0x3366CCu);
        EXPECT_EQ(r.state.drawWidth, 3);
        EXPECT_EQ(r.state.drawStyle, 2);
        EXPECT_EQ(x2, c.x2) << "the arguments are never changed";
    }
    // a vertical line far out has no slope to pull back along
    EXPECT_THROW(DrawPrinterLine(page, 30005, 0, 30005, 10), VbError);
    // another surface is not the printer's page
    RecordingSurface screen;
    EXPECT_FALSE(IsPrintTarget(screen));
    PrintTransform().PrintDC = nullptr;
    EXPECT_FALSE(IsPrintTarget(page));
}

TEST_F(PrintTransformTest, PrintedPenWidths) {
    struct Case {
        int32_t code, style, width;
    } const cases[] = {
        {0, 0, 1},  // code 0 has no width: the thinnest pen
        {1, 0, 1},  {2, 0, 6}, {5, 0, 24}, {10, 0, 54}, {5, 1, 1},  // a dashed pen is one dot wide
        {11, 0, 1},                                                 // outside the table
        {-1, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintedPenWidth(c.code, c.style), c.width) << c.code << " style " << c.style;
        if (c.style == 0) {
            EXPECT_EQ(PrintPenDots(c.code), c.width) << c.code;
        }
    }
    EXPECT_FLOAT_EQ(WorldToPaper(48), 1.0f);
}

}  // namespace
