// The print context: the world-to-device transform, the placing of the sheet on the paper and
// the tiling of a sheet larger than the printable area.
#include "print/printcontext.h"

#include <gtest/gtest.h>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/print/printdevice.h"
#include "print_fixture.h"
#include "render/worldunits.h"
#include "shell/programstate.h"

namespace {

// The 600-dot printer of the fixture: 11 x 8.5 in. landscape paper, 100 dots of margin.
PrinterPageMetrics Printer600() {
    return {6400, 4900, 6600, 5100, 100, 100, 600, 600};
}

class PrintContextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitPageSizes();
        CurrentDrawing = 1;
    }
    // The current drawing on paper of width x height inches at `scale`, centred on the sheet.
    void Sheet(float width, float height, float scale = 0.25f) {
        PageSizes(kCustomPageSize).Width = width;
        PageSizes(kCustomPageSize).Height = height;
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        sheet.PageScale = scale;
        sheet.PageCenterX = width / 2 * 12 / scale;
        sheet.PageCenterY = height / 2 * 12 / scale;
    }
};

// A printout at 600 dots per inch and 1/4 in. = 1 ft: the pen widths of the thickness codes,
// and the size factor of point sizes.
TEST_F(PrintContextTest, PenWidthsAndSizeFactorOfA600DotPrintout) {
    Sheet(11, 8.5f);
    PrintPenFactor = 7;
    StartPrintContext(Printer600(), kPrintOneSheet);
    const std::array<float, 11> expected{0, 1, 6, 12, 18, 24, 30, 36, 42, 48, 54};
    for (int code = 0; code <= 10; ++code)
        EXPECT_FLOAT_EQ(PrintLineWidths[static_cast<size_t>(code)], expected[code]) << code;
    EXPECT_FLOAT_EQ(PrintPenFactor, 0.825f);
    // a zero scale fails after the factor was reset, which then keeps 1.0
    DrawingSheets(1).PageScale = 0;
    EXPECT_THROW(StartPrintContext(Printer600(), kPrintOneSheet), VbError);
    EXPECT_FLOAT_EQ(PrintPenFactor, 1.0f);
}

TEST_F(PrintContextTest, OneSheetLiesOnThePaperAt600Dots) {
    Sheet(11, 8.5f);  // centre (264, 204)
    const PrintPageLayout layout = StartPrintContext(Printer600(), kPrintOneSheet);
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.columns, 1);
    EXPECT_EQ(PrintPageCount, 1);
    EXPECT_FLOAT_EQ(PrintDotsPerInchX, 600);
    EXPECT_FLOAT_EQ(PrintOffsetX, 100);
    EXPECT_FLOAT_EQ(PrintOffsetY, 100);
    // the sheet's corners are the paper's corners: 100 dots outside the printable area
    EXPECT_FLOAT_EQ(PrintDeviceX(0), -100);
    EXPECT_FLOAT_EQ(PrintDeviceY(0), -100);
    EXPECT_FLOAT_EQ(PrintDeviceX(528), 6500);
    EXPECT_FLOAT_EQ(PrintDeviceY(408), 5000);
    // 48 world inches (4 ft) at 1/4 in. = 1 ft is one paper inch
    EXPECT_FLOAT_EQ(PrintDeviceX(48) - PrintDeviceX(0), 600);
    EXPECT_FLOAT_EQ(PrintPageWorldWidth, 528);
    EXPECT_FLOAT_EQ(PrintPageWorldHeight, 408);
}

TEST_F(PrintContextTest, ThePageSurfaceTakesTheTransformAsItsWorldWindow) {
    Sheet(11, 8.5f);
    printtest::PageSurface page;
    StartPrintContext(MeasurePrinterPage(page), kPrintOneSheet);
    ApplyPrintTransform(page);
    for (float x : {0.0f, 48.0f, 264.0f, 528.0f})
        EXPECT_NEAR(page.WorldToPixelX(x), PrintDeviceX(x), 0.01) << x;
    for (float y : {0.0f, 204.0f, 408.0f})
        EXPECT_NEAR(page.WorldToPixelY(y), PrintDeviceY(y), 0.01) << y;
}

// Tiles: as many as it takes to print the whole sheet, stepping by the printable size less
// ten dots of overlap (6389 across, 4889 down on the 600-dot printer).
TEST_F(PrintContextTest, TilingPrintsTheWholeSheet) {
    struct Case {
        float width, height;  // paper inches of the sheet
        int16_t columns, rows;
    };
    const Case cases[] = {
        {34, 22, 4, 3},         // quotients 3.19 and 2.70
        {11, 8.5f, 2, 2},       // 1.031 and 1.04: the slivers past the printable area print
        {21.76f, 8, 3, 1},      // 2.04 across
        {21.3f, 16.28f, 2, 2},  // just inside two tiles each way (6389 + 6399 dots)
        {10, 8, 1, 1},          // fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Sheet(c.width, c.height);
        const PrintPageLayout layout = StartPrintContext(Printer600(), kPrintTiled);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(PrintPageCount, c.columns * c.rows);
        // the first tile starts at or before the sheet's edge, the last reaches its far edge
        const float w = c.width * 600, h = c.height * 600;
        if (layout.columns > 1) {
            EXPECT_FLOAT_EQ(layout.OffsetX(1), 0);
            EXPECT_GE(layout.OffsetX(layout.columns) + 6399, w);
            EXPECT_LT(layout.OffsetX(layout.columns - 1) + 6399, w);
        }
        if (layout.rows > 1) {
            EXPECT_FLOAT_EQ(layout.OffsetY(1), 0);
            EXPECT_GE(layout.OffsetY(layout.rows) + 4899, h);
            EXPECT_LT(layout.OffsetY(layout.rows - 1) + 4899, h);
        }
    }
}

TEST_F(PrintContextTest, TileOffsetsOfA34By22Sheet) {
    Sheet(34, 22);
    const PrintPageLayout layout = StartPrintContext(Printer600(), kPrintTiled);
    const float across[] = {0, 6389, 12778, 19167};
    const float down[] = {0, 4889, 9778};
    for (int16_t c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(layout.OffsetX(c), across[c - 1]);
    for (int16_t r = 1; r <= 3; ++r) EXPECT_FLOAT_EQ(layout.OffsetY(r), down[r - 1]);
    SetPrintPage(layout, 2, 3);
    EXPECT_EQ(PrintTileRow, 2);
    EXPECT_EQ(PrintTileColumn, 3);
    EXPECT_FLOAT_EQ(PrintOffsetX, 12778);
    EXPECT_FLOAT_EQ(PrintOffsetY, 4889);
}

TEST_F(PrintContextTest, AnUnsetSheetCentreIsTakenFromTheWorldExtentAndNotWritten) {
    Sheet(11, 8.5f);
    DrawingSheets(1).PageCenterX = 0;
    DrawingSheets(1).PageCenterY = 0;
    ComputeWorldExtent(1);
    ASSERT_GT(WorldExtent, 0);
    StartPrintContext(Printer600(), kPrintOneSheet);
    const float centre = static_cast<float>(WorldExtent) / 2 * 0.25f / 12 * 600;
    EXPECT_FLOAT_EQ(PrintOffsetX, centre - 3300 + 100);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, 0);
    EXPECT_EQ(DrawingSheets(1).PageCenterY, 0);
}

TEST_F(PrintContextTest, AZeroScaleIsADivisionByZero) {
    Sheet(11, 8.5f);
    DrawingSheets(1).PageScale = 0;
    try {
        StartPrintContext(Printer600(), kPrintOneSheet);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 11);
    }
}

}  // namespace
