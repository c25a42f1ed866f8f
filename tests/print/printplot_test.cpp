// The plot print driver and the print command on a recording printer: the print order, the
// layers printed, colour and monochrome, errors reported once, and the design left as it was.
#include "print/printplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "platform/ui/messagetext.h"
#include "print/plotprintcommand.h"
#include "print/printcontext.h"
#include "print_fixture.h"
#include "render/redraw/drawingwindow.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

using printtest::FakePrinter;
using printtest::ScopedPrinter;

constexpr uint32_t kFloorColour = 0x0000F1;
constexpr uint32_t kLineColour = 0x0000F2;
constexpr uint32_t kTextColour = 0x0000F3;
constexpr uint32_t kLayerColour = 0x00F000;

// The ink of a drawn record.
uint32_t InkOf(const SurfaceRecord& r) {
    switch (r.op) {
        case SurfaceOp::DeviceLines:
        case SurfaceOp::DevicePolygon:
        case SurfaceOp::DeviceEllipse:
        case SurfaceOp::DeviceArc:
            return r.pen.colour;
        case SurfaceOp::DeviceText:
        case SurfaceOp::Text:
            return r.op == SurfaceOp::Text ? r.state.foreColor : r.colour;
        default:
            return r.colour;
    }
}

class PrintPlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitPageSizes();
        CurrentDrawing = 1;
        DrawingSheet& sheet = DrawingSheets(1);
        PageSizes(kCustomPageSize).Width = 11;
        PageSizes(kCustomPageSize).Height = 8.5f;
        sheet.PageSize = kCustomPageSize;
        sheet.PageScale = 0.25f;
        sheet.PageCenterX = 264;
        sheet.PageCenterY = 204;
        sheet.TBVisible = 0;
        DrawingWindow().ShowSheetChecked = false;
        VIEWCOLORBY = 1;
        Layers(1).Display = -1;
        Layers(1).Color = kLayerColour;
        LineItems.ReDim(0, 0);
        TextItems.ReDim(0, 0);
        PrintMode = kPrintOneSheet;
        PrintInColor = -1;
    }
    static int32_t AddLine(int16_t purpose, uint32_t colour, int16_t layer = 1, float y = 100) {
        LineItem line;
        line.Page = 1;
        line.Layer = layer;
        line.Type = kShapeLine;
        line.Purpose = purpose;
        line.Thickness = 1;
        line.X1 = 50;
        line.Y1 = y;
        line.X2 = 400;
        line.Y2 = y;
        line.ObjectColor = colour;
        const int32_t n = LineItems.Grow();
        LineItems(n) = line;
        return n;
    }
    static int32_t AddText(const std::string& text, uint32_t colour,
                           const std::string& font = "Arial") {
        TextItem item;
        item.Page = 1;
        item.Layer = 1;
        item.TextString = text;
        item.X = 100;
        item.Y = 200;
        item.FontStyle = font;
        item.FontSize = 12;
        item.ObjectColor = colour;
        const int32_t n = TextItems.Grow();
        TextItems(n) = item;
        return n;
    }
    // The inks of the page in the order they first appear.
    static std::vector<uint32_t> InkOrder(const FakePrinter& printer) {
        std::vector<uint32_t> order;
        for (const SurfaceRecord& r : printer.page->Records()) {
            const uint32_t ink = InkOf(r);
            if (std::find(order.begin(), order.end(), ink) == order.end()) order.push_back(ink);
        }
        return order;
    }
};

TEST_F(PrintPlotTest, FloorLinesFirstThenLinesThenTextsInTheirColours) {
    AddText("Stage left", kTextColour);
    AddLine(0, kLineColour);
    AddLine(4, kFloorColour);
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlot());
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.monochrome);
    EXPECT_EQ(InkOrder(printer), (std::vector<uint32_t>{kFloorColour, kLineColour, kTextColour}));
}

TEST_F(PrintPlotTest, MonochromePrintsEveryItemBlack) {
    AddText("Stage left", kTextColour);
    AddLine(0, kLineColour);
    PrintInColor = 0;
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlot());
    EXPECT_TRUE(printer.monochrome);
    EXPECT_EQ(InkOrder(printer), (std::vector<uint32_t>{0}));
}

TEST_F(PrintPlotTest, LayersAndDrawingsDecideWhatPrints) {
    VIEWCOLORBY = 0;  // items in their layer's colour
    Layers(0).Display = 0;
    Layers(0).Color = 0x0000AA;
    Layers(2).Display = 0;
    Layers(2).Color = 0x0000BB;
    AddLine(0, 0, 0);  // layer 0 prints even when hidden
    AddLine(0, 0, 2);  // a hidden layer does not
    const int32_t other = AddLine(0, 0, 1);
    LineItems(other).Page = 2;  // nor another drawing
    const int32_t gone = AddLine(0, 0, 1);
    LineItems(gone).Flag = -1;  // nor a deleted item
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlot());
    EXPECT_EQ(InkOrder(printer), (std::vector<uint32_t>{0x0000AA}));
}

// A boom's side arm 3 is both arms, one to each side of the pole, as the pipe settings
// window and the design file define it; arms 1 and 2 go to one side.
TEST_F(PrintPlotTest, BoomSideArmsPrintAsTheWindowsDefineThem) {
    struct Case {
        int16_t sideArm;
        float left, right;  // world x of the arms' ends, the pole at 200, arms 2 ft long
    };
    const Case cases[] = {{1, 176, 200}, {2, 200, 224}, {3, 176, 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sideArm);
        LightingPositions.ReDim(0, 1);
        LightingPosition& boom = LightingPositions(1);
        boom.Page = 1;
        boom.Layer = 1;
        boom.Type = kRigBoom;
        boom.X = 200;
        boom.Y = 200;
        boom.SymbolX = 200;
        boom.SymbolY = 200;
        boom.Height = 10;
        boom.NumberPipes = 1;
        boom.Length = 2;
        boom.SideArm = c.sideArm;
        boom.Thickness = 1;
        boom.ObjectColor = kLineColour;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        bool arm = false;
        for (const SurfaceRecord& r : printer.page->Records())
            if (r.op == SurfaceOp::Line && r.y1 == r.y2 && r.y1 < 200) {
                arm = true;
                EXPECT_FLOAT_EQ(std::min(r.x1, r.x2), c.left);
                EXPECT_FLOAT_EQ(std::max(r.x1, r.x2), c.right);
            }
        EXPECT_TRUE(arm);
    }
}

TEST_F(PrintPlotTest, TiledPrintoutHasAPagePerTile) {
    PageSizes(kCustomPageSize).Width = 34;
    PageSizes(kCustomPageSize).Height = 22;
    AddLine(0, kLineColour);
    PrintMode = kPrintTiled;
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlot());
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(printer.pages, 12);
    EXPECT_EQ(PrintPageNumber, 12);
}

TEST_F(PrintPlotTest, OneSheetFitsASheetLargerThanThePaperWholeIntoThePrintableArea) {
    PageSizes(kCustomPageSize).Width = 34;  // a D sheet
    PageSizes(kCustomPageSize).Height = 22;
    // Pages of 100 dots to the inch with a quarter inch of margin all round.
    const struct {
        const char* paper;
        int32_t width, height;  // the paper, dots
        int16_t mode;
        bool fitted;
        float dotsPerInch;  // as the printout's context takes them
    } cases[] = {
        {"its own paper", 3400, 2200, kPrintOneSheet, false, 100},
        {"A4 portrait", 827, 1169, kPrintOneSheet, true, 100 * 776.0f / 3400},
        {"A4 landscape", 1169, 827, kPrintOneSheet, true, 100 * 1118.0f / 3400},
        {"A4 tiled", 827, 1169, kPrintTiled, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        PrinterPageMetrics page;
        page.physicalWidth = c.width;
        page.physicalHeight = c.height;
        page.horzRes = c.width - 50;
        page.vertRes = c.height - 50;
        page.offsetX = page.offsetY = 25;
        page.dotsPerInchX = page.dotsPerInchY = 100;
        const PrintPageLayout layout = StartPrintContext(page, c.mode);
        EXPECT_EQ(layout.fitted, c.fitted);
        EXPECT_NEAR(PrintDotsPerInchX, c.dotsPerInch, 0.01);
        EXPECT_NEAR(PrintDotsPerInchY, c.dotsPerInch, 0.01);
        const float fit = c.dotsPerInch / 100;
        EXPECT_NEAR(PrintPenFactor, 0.25f * 3.3f * fit, 1e-4);  // texts follow the drawing
        // The pens keep the printer's own dots: a thickness of 5 is 0.04 inch.
        EXPECT_NEAR(PrintLineWidths[5], 4.0f, 1e-4);
        if (!c.fitted) continue;
        // The whole sheet inside the printable area, centred there.
        const float ex = static_cast<float>(page.horzRes - 1);
        const float ey = static_cast<float>(page.vertRes - 1);
        EXPECT_GE(layout.sheetLeft, -0.01f);
        EXPECT_GE(layout.sheetTop, -0.01f);
        EXPECT_LE(layout.sheetRight, ex + 0.01f);
        EXPECT_LE(layout.sheetBottom, ey + 0.01f);
        EXPECT_NEAR(layout.sheetRight - layout.sheetLeft, 34 * c.dotsPerInch, 0.5);
        EXPECT_NEAR(layout.sheetBottom - layout.sheetTop, 22 * c.dotsPerInch, 0.5);
        EXPECT_NEAR(layout.sheetLeft + layout.sheetRight, ex, 0.5);
        EXPECT_NEAR(layout.sheetTop + layout.sheetBottom, ey, 0.5);
        // The sheet's centre (264, 204 world inches at a scale of 0.25) on the printable
        // area's centre.
        EXPECT_NEAR(264.0f / 12 * 0.25f * c.dotsPerInch - PrintOffsetX, ex / 2, 0.5);
        EXPECT_NEAR(204.0f / 12 * 0.25f * c.dotsPerInch - PrintOffsetY, ey / 2, 0.5);
    }
}

// Each page is cut to the drawing's sheet, wherever the sheet lies on it, and to its printable
// area: the paper of the sheet's size, a smaller sheet centred on the paper, a larger one fitted
// into the printable area, and the tiles of a larger one, each its own part of the sheet. The
// sheet's centre lies on the paper's centre, 100 dots in from the printable area's corner.
TEST_F(PrintPlotTest, EveryPageIsCutToTheSheet) {
    struct Tile {
        float left, top;  // the sheet's top-left corner on the page, dots
    };
    const float fitA = std::min(6399.0f / 20400, 4899.0f / 13200);  // D in the printable area
    const struct {
        const char* sheet;
        float width, height;  // inches
        int16_t mode;
        float shown;  // dots to the sheet's inch
        std::vector<Tile> tiles;
    } cases[] = {
        {"the paper's size", 11, 8.5f, kPrintOneSheet, 600, {{-100, -100}}},
        {"smaller than the paper", 8, 6, kPrintOneSheet, 600, {{800, 650}}},
        {"fitted", 34, 22, kPrintOneSheet, 600 * fitA, {{0, (4899 - 22 * 600 * fitA) / 2}}},
        {"tiled", 34, 22, kPrintTiled, 600, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        PageSizes(kCustomPageSize).Width = c.width;
        PageSizes(kCustomPageSize).Height = c.height;
        PrintMode = c.mode;
        LineItems.ReDim(0, 0);
        AddLine(0, kLineColour, 1, 204);        // across the sheet and beyond it
        AddLine(0, kLineColour, 1, 204 + 600);  // wholly below it
        std::vector<Tile> tiles = c.tiles;
        if (tiles.empty()) {
            // 4 x 3 tiles stepping by the printable area less 10 dots, the first on the
            // sheet's corner
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    tiles.push_back({-6389.0f * column, -4889.0f * row});
        }
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        ASSERT_EQ(printer.pageStarts.size(), tiles.size());
        const auto& records = printer.page->Records();
        for (size_t p = 0; p < tiles.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const size_t end = p + 1 < tiles.size() ? printer.pageStarts[p + 1] : records.size();
            ASSERT_LT(printer.pageStarts[p], end) << "nothing drawn";
            // the sheet's part of the page, within its printable area
            const float width = static_cast<float>(printer.page->ClientWidthPixels());
            const float height = static_cast<float>(printer.page->ClientHeightPixels());
            const float left = std::max(tiles[p].left, 0.0f), top = std::max(tiles[p].top, 0.0f);
            const float right = std::min(tiles[p].left + c.width * c.shown, width);
            const float bottom = std::min(tiles[p].top + c.height * c.shown, height);
            for (size_t i = printer.pageStarts[p]; i < end; ++i) {
                const std::optional<RegionSpec>& clip = records[i].clip;
                ASSERT_TRUE(clip.has_value()) << "figure " << i << " drawn beyond the sheet";
                ASSERT_TRUE(clip->rectangle);
                EXPECT_NEAR(clip->rect.left, left, 1);
                EXPECT_NEAR(clip->rect.top, top, 1);
                EXPECT_NEAR(clip->rect.right, right, 1);
                EXPECT_NEAR(clip->rect.bottom, bottom, 1);
            }
        }
        // the page is left without a cut of its own
        EXPECT_FALSE(printer.page->hDC().ClipRegion().has_value());
    }
}

TEST_F(PrintPlotTest, PrintingLeavesTheDesignAsItWas) {
    DrawingSheets(1).PageCenterX = 0;
    DrawingSheets(1).PageCenterY = 0;
    DrawingSheets(1).TBVisible = -1;
    DrawingWindow().ShowSheetChecked = true;
    AddText("In a font nobody has", kTextColour, "No Such Font Anywhere");
    AddLine(6, kLineColour);  // a dimension line
    const DrawingSheet sheet = DrawingSheets(1);
    const LineItem line = LineItems(1);
    const TextItem text = TextItems(1);
    DesignModified = 0;
    FakePrinter printer;
    ScopedPrinter installed(printer);
    ScriptedUi ui;  // a missing font asks nothing: the text prints in the page's font
    EXPECT_TRUE(PrintPlot());
    EXPECT_EQ(ui.Prompts().size(), 0u) << ui.PromptLog();
    EXPECT_TRUE(DrawingSheets(1) == sheet);
    EXPECT_TRUE(LineItems(1) == line);
    EXPECT_EQ(TextItems(1).FontStyle, text.FontStyle);
    EXPECT_EQ(DesignModified, 0);
    const auto& records = printer.page->Records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const SurfaceRecord& r) {
        return (r.op == SurfaceOp::DeviceText || r.op == SurfaceOp::Text) &&
               r.text.find("nobody") != std::string::npos;
    }));
}

TEST_F(PrintPlotTest, DamagedItemsAreReportedOnceAndTheRestPrints) {
    AddLine(0, kLineColour, 400);  // layers outside the table
    AddLine(0, kLineColour, 401);
    AddText("Stage left", kTextColour);
    FakePrinter printer;
    ScopedPrinter installed(printer);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(PrintPlot());
    ASSERT_EQ(ui.Prompts().size(), 1u);
    const RecordedPrompt& message = ui.Prompts()[0];
    EXPECT_EQ(message.title, "Error Encountered");
    EXPECT_EQ(message.text.rfind(
                  RuntimeErrorSentence("Subscript out of range") + NewLineText + "Lines 1", 0),
              0u)
        << message.text;
    EXPECT_NE(message.text.find("1 further errors"), std::string::npos);
    EXPECT_NE(message.text.find("The printout is incomplete"), std::string::npos);
    EXPECT_EQ(message.text.find("Continueing"), std::string::npos);
    EXPECT_EQ(InkOrder(printer), (std::vector<uint32_t>{kTextColour}));
}

TEST_F(PrintPlotTest, APrinterThatFailsEndsThePrintout) {
    PageSizes(kCustomPageSize).Width = 34;
    PageSizes(kCustomPageSize).Height = 22;
    PrintMode = kPrintTiled;
    FakePrinter printer;
    printer.failNewPage = true;
    ScopedPrinter installed(printer);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(PrintPlot());
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(PrintPageNumber, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_EQ(text.rfind(RuntimeErrorSentence("Printer error") + NewLineText +
                             "Printer: Office Laser" + NewLineText + "The plot \"",
                         0),
              0u)
        << text;
    const std::string end = "\" was not printed.";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << "it names the plot";
}

// --- what the renderers put on the printer's page ---

// The device points of the page's DeviceLines records of pen width `width`.
std::vector<GdiPoint> DevicePointsOfWidth(const FakePrinter& printer, int32_t width) {
    std::vector<GdiPoint> points;
    for (const SurfaceRecord& r : printer.page->Records())
        if (r.op == SurfaceOp::DeviceLines && r.pen.width == width)
            points.insert(points.end(), r.points.begin(), r.points.end());
    return points;
}

// Curved pipes and trusses print as arcs of one-degree chords in printer dots, the pipe and the
// inner arc at the printout's width of their thickness, a truss's outer arc and its joints thin.
// On the fixture's page a world point (x, y) is device (12.5 x - 100, 12.5 y - 100).
TEST_F(PrintPlotTest, CurvedPositionsPrintAsArcsAtTheirLineWidths) {
    struct Case {
        const char* what;
        int16_t type;
        float angleStart, angleEnd;
        bool fullCircle;
    } const cases[] = {
        {"half a pipe circle through the position point", kRigPipe, 90, 270, false},
        {"equal angles: the whole circle", kRigPipePreRigged, 45, 45, true},
        {"a curved truss of two 30-degree sections", kRigTruss, 0, 30, false},
    };
    // the circle's centre: 2 ft above the position point (264, 204), radius 300 dots
    const double cx = 3200, cy = 2150, inner = 300, outer = 450;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightingPositions.ReDim(0, 1);
        LightingPosition& p = LightingPositions(1);
        p.Page = 1;
        p.Layer = 1;
        p.Type = c.type;
        p.X = 264;
        p.Y = 204;
        p.Radius = 2;
        p.AngleStart = c.angleStart;
        p.AngleEnd = c.angleEnd;
        p.Sections = 2;
        p.Spaceing = 12;
        p.Thickness = 3;  // 0.02 in.: 12 dots at 600 dots per inch
        p.HideName = -1;
        p.ObjectColor = kLineColour;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        const std::vector<GdiPoint> arc = DevicePointsOfWidth(printer, 12);
        ASSERT_GT(arc.size(), 100u);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const GdiPoint& q : arc) {
            EXPECT_NEAR(std::hypot(q.x - cx, q.y - cy), inner, 1.5);
            minX = std::min<double>(minX, q.x), maxX = std::max<double>(maxX, q.x);
            minY = std::min<double>(minY, q.y), maxY = std::max<double>(maxY, q.y);
        }
        EXPECT_NEAR(maxY, cy + inner, 1) << "through the position point";
        if (c.fullCircle) {
            EXPECT_NEAR(minY, cy - inner, 1);
            EXPECT_NEAR(minX, cx - inner, 1);
            EXPECT_NEAR(maxX, cx + inner, 1);
        } else {
            EXPECT_GE(minY, cy - 1) << "the lower half only";
        }
        const std::vector<GdiPoint> thin = DevicePointsOfWidth(printer, 1);
        if (c.type == kRigTruss) {
            ASSERT_FALSE(thin.empty());
            for (const GdiPoint& q : thin) EXPECT_NEAR(std::hypot(q.x - cx, q.y - cy), outer, 1.5);
            // the sweep of 60 degrees is centred below the centre
            EXPECT_NEAR(minX, cx - inner * std::sin(30 * 3.14159265358979 / 180), 2);
        } else {
            EXPECT_TRUE(thin.empty());
        }
        for (const SurfaceRecord& r : printer.page->Records()) {
            EXPECT_NE(r.op, SurfaceOp::Circle) << "no arc in world units";
            if (r.op == SurfaceOp::Line) {
                EXPECT_EQ(r.state.drawWidth, 1) << "thin joints";
            }
        }
    }
}

// A closed polyline prints as one polygon through its vertices' device points, at the
// printout's width of its thickness (a styled pen one dot wide); a text prints at its size times
// the printout's size factor (PageScale * 3.3).
TEST_F(PrintPlotTest, PolygonsAndTextsTakeThePrintoutsWidthsAndSizes) {
    PolylinePoints.ReDim(0, 0);
    for (const auto& [x, y] : {std::pair{100.0f, 100.0f}, {200, 100}, {200, 180}}) {
        PolylinePoint v;
        v.lineID = "P1";
        v.Flag = -1;
        v.X = x;
        v.Y = y;
        PolylinePoints(PolylinePoints.Grow()) = v;
    }
    AddText("Stage left", kTextColour);
    struct Case {
        int16_t style;
        int32_t width;
    } const cases[] = {{Surface::vbSolid, 18}, {Surface::vbDash, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        LineItems.ReDim(0, 0);
        const int32_t n = AddLine(0, kLineColour);
        LineItem& line = LineItems(n);
        line.Type = kShapePolyline;
        line.lineID = "P1";
        line.Closed = -1;
        line.Thickness = 4;
        line.LineStyle = c.style;
        line.FillStyle = Surface::vbFSTransparent;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        const SurfaceRecord* polygon = nullptr;
        const SurfaceRecord* text = nullptr;
        for (const SurfaceRecord& r : printer.page->Records()) {
            if (r.op == SurfaceOp::DevicePolygon) polygon = &r;
            if (r.op == SurfaceOp::Text && r.text == "Stage left") text = &r;
        }
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(polygon->points,
                  (std::vector<GdiPoint>{{1150, 1150}, {2400, 1150}, {2400, 2150}}));
        EXPECT_EQ(polygon->pen.width, c.width);
        EXPECT_EQ(polygon->pen.colour, kLineColour);
        ASSERT_NE(text, nullptr);
        // 12 pt * 0.825 = 9.9 pt (the screen's rule would give 9 pt)
        EXPECT_NEAR(text->state.fontSize, 9.9, 0.01);
    }
}

// Label sizes on paper, for line items' labels and lighting positions' names (the pipe label
// size): 0 prints at 1 point, above 999 at 48 with one message of its kind for the printout, 999
// as it is; the stored size never changes.
TEST_F(PrintPlotTest, LabelFontSizesAreGuardedOnPaperAndTheDesignKeepsThem) {
    struct Case {
        bool position;  // a lighting position's name, else a line item's label
        float stored;
        float printed;  // points before the printout's size factor of 0.825
        const char* message;
    } const cases[] = {{false, 0, 1, nullptr},
                       {false, 12, 12, nullptr},
                       {false, 999, 999, nullptr},
                       {false, 1000, 48, "Line Item Font size is too big: 1000"},
                       {true, 0, 1, nullptr},
                       {true, 10, 10, nullptr},
                       {true, 1200, 48, "Rigging Item Font size is too big: 1200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position ? "position " : "line ") + std::to_string(c.stored));
        LineItems.ReDim(0, 0);
        LightingPositions.ReDim(0, 0);
        for (float y : {100.0f, 150.0f}) {  // two labels: one message
            if (c.position) {
                LightingPosition& p = LightingPositions(LightingPositions.Grow());
                p.Page = 1;
                p.Layer = 1;
                p.Type = kRigPipe;
                p.Name = "Stage";
                p.Length = 20;
                p.Sections = 1;
                p.Thickness = 1;
                p.X = 250, p.Y = y;
                p.LabelX = 90, p.LabelY = y;
            } else {
                LineItem& line = LineItems(AddLine(0, kLineColour, 1, y));
                line.LabelText = "Stage";
                line.FontStyle = "Arial";
                line.FontSize = c.stored;
            }
        }
        FONTPIPE = "Arial";
        FONTPIPESIZE = c.position ? c.stored : 10;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        ScriptedUi ui;
        if (c.message) ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(PrintPlot());
        int labels = 0;
        for (const SurfaceRecord& r : printer.page->Records())
            if ((r.op == SurfaceOp::Text || r.op == SurfaceOp::DeviceText) && r.text == "Stage") {
                ++labels;
                EXPECT_NEAR(r.state.fontSize, c.printed * 0.825, 0.01);
            }
        EXPECT_EQ(labels, 2);
        ASSERT_EQ(ui.Prompts().size(), c.message ? 1u : 0u) << ui.PromptLog();
        if (c.message) {
            EXPECT_EQ(ui.Prompts()[0].text, c.message + NewLineText +
                                                "Font size changed to 48 point" + NewLineText +
                                                "Press OK to continue.");
        }
        if (c.position) {
            EXPECT_EQ(FONTPIPESIZE, c.stored) << "the preference keeps its size";
        } else {
            EXPECT_EQ(LineItems(1).FontSize, c.stored) << "the design keeps its size";
            EXPECT_EQ(LineItems(2).FontSize, c.stored);
        }
    }
}

// On paper a distro, and with Clear Pipe a hung unit, stand on a solid white box of their
// symbol's extent, turned with them, painted before the symbol.
TEST_F(PrintPlotTest, DistrosAndHungUnitsStandOnWhiteBoxesOfTheirSymbolsExtent) {
    SymbolLibrary.ReDim(1);
    SymbolLibrary(1).Name = "Rack";
    SymbolLibrary(1).MinX = -6;
    SymbolLibrary(1).MaxX = 6;
    SymbolLibrary(1).MinY = -4;
    SymbolLibrary(1).MaxY = 4;
    DistroTypes.ReDim(1);
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Rack";
    FixtureTypes.ReDim(1);
    FixtureTypes(1).GraphIndex1 = 1;
    LightingPositions.ReDim(1);
    LightingPositions(1).Page = 1;
    LightingPositions(1).Layer = 1;
    // World (94..106, 96..104) at 12.5 dots an inch less 100: device (1075..1225, 1100..1200).
    const std::vector<GdiPoint> square = {{1075, 1100}, {1225, 1100}, {1225, 1200}, {1075, 1200}};
    const std::vector<GdiPoint> turned = {{1200, 1075}, {1200, 1225}, {1100, 1225}, {1100, 1075}};
    struct Case {
        const char* what;
        bool distro;
        int16_t holder, clearPipe, orientation;
        std::vector<GdiPoint> box;  // empty: no white box
    } const cases[] = {
        {"distro", true, 0, 0, 0, square},
        {"distro turned", true, 0, 0, 90, turned},
        {"hung unit, Clear Pipe", false, 1, -1, 0, square},
        {"hung unit turned", false, 1, -1, 90, turned},
        {"hung unit without Clear Pipe", false, 1, 0, 0, {}},
        {"free-standing unit", false, 0, -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Distros.ReDim(c.distro ? 1 : 0);
        Instruments.ReDim(c.distro ? 0 : 1);
        ClearPipeUnderInstruments = c.clearPipe;
        if (c.distro) {
            Distro& d = Distros(1);
            d.Page = 1;
            d.Layer = 1;
            d.Type = "Rack";
            d.X = d.Y = 100;
            d.Orientation = c.orientation;
        } else {
            Instrument& unit = Instruments(1);
            unit.Page = 1;
            unit.Layer = 1;
            unit.Type = 1;
            unit.HolderNumber = c.holder;
            unit.X = unit.Y = 100;
            unit.Orientation = c.orientation;
        }
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        std::vector<std::vector<GdiPoint>> white;
        for (const SurfaceRecord& r : printer.page->Records())
            if (r.op == SurfaceOp::DeviceRegion && r.brush.colour == 0xFFFFFF)
                white.push_back(r.region.points);
        if (c.box.empty()) {
            EXPECT_TRUE(white.empty());
        } else {
            ASSERT_EQ(white.size(), 1u);
            EXPECT_EQ(white[0], c.box);
        }
    }
}

// The device lines of a page: each as its points, width, style and colour.
struct PrintedLine {
    std::vector<GdiPoint> points;
    int32_t width, style;
    uint32_t colour;
    bool operator==(const PrintedLine&) const = default;
};
std::vector<PrintedLine> DeviceLinesOf(const FakePrinter& printer) {
    std::vector<PrintedLine> lines;
    for (const SurfaceRecord& r : printer.page->Records())
        if (r.op == SurfaceOp::DeviceLines)
            lines.push_back({r.points, r.pen.width, r.pen.style, r.pen.colour});
    return lines;
}
int CountOps(const FakePrinter& printer, std::initializer_list<SurfaceOp> ops) {
    int n = 0;
    for (const SurfaceRecord& r : printer.page->Records())
        if (std::find(ops.begin(), ops.end(), r.op) != ops.end()) ++n;
    return n;
}

// A position whose label is empty, blank or hidden prints no label, so a rigging font size too
// big gives no message; the label with only its trim appended still gives it.
TEST_F(PrintPlotTest, APipeWithoutALabelGivesNoFontSizeMessage) {
    const struct {
        const char* name;
        int16_t hide, appendTrim;
        bool message;
    } cases[] = {
        {"", 0, 0, false}, {"   ", 0, 0, false},  {"Stage", -1, 0, false},
        {"", 0, -1, true}, {"Stage", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "\"" << c.name << "\", hidden " << c.hide << ", trim " << c.appendTrim);
        LightingPositions.ReDim(0, 1);
        LightingPosition& p = LightingPositions(1);
        p.Page = 1;
        p.Layer = 1;
        p.Type = kRigPipe;
        p.Name = c.name;
        p.HideName = c.hide;
        p.AppendTrim = c.appendTrim;
        p.TrimL = 20;
        p.Length = 20;
        p.Thickness = 1;
        p.X = 250, p.Y = 100;
        p.LabelX = 90, p.LabelY = 100;
        FONTPIPE = "Arial";
        FONTPIPESIZE = 1000;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        ScriptedUi ui;
        if (c.message) ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(PrintPlot());
        ASSERT_EQ(ui.Prompts().size(), c.message ? 1u : 0u) << ui.PromptLog();
        if (c.message) {
            EXPECT_EQ(ui.Prompts()[0].text.rfind("Rigging Item Font size is too big: 1000", 0), 0u);
        }
        EXPECT_EQ(CountOps(printer, {SurfaceOp::Line}), 1) << "the pipe still prints";
    }
}

// On paper the sheet outline is the printable area's frame alone: 10.4 x 7.9 in. inside margins
// of 0.3 in., three dots in from them, in the 0.03 in. pen (18 dots at 600), drawn top, right,
// bottom, left; no sheet edge and no drop shadow. Colour: SheetOutlineColor, or black.
TEST_F(PrintPlotTest, SheetOutlinePrintsTheMarginFrameAloneThreeDotsInside) {
    PageSize& paper = PageSizes(kCustomPageSize);
    paper.MarginLeft = paper.MarginRight = paper.MarginTop = paper.MarginBottom = 0.3f;
    DrawingWindow().ShowSheetChecked = true;
    SheetOutlineColor = 0x00AB00;
    // The sheet (0..528, 0..408) world in. at 12.5 dots an inch, the page's corner at dot 100:
    // margins 14.4 world in. in, 180 dots, less 100, plus 3.
    const int32_t left = 83, right = 6317, top = 83, bottom = 4817;
    EXPECT_EQ(right - left, 6240 - 6);
    EXPECT_EQ(bottom - top, 4740 - 6);
    for (const auto& [colour, ink] : {std::pair{int16_t{-1}, 0x00AB00u}, {int16_t{0}, 0u}}) {
        SCOPED_TRACE(colour);
        PrintInColor = colour;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        EXPECT_EQ(DeviceLinesOf(printer),
                  (std::vector<PrintedLine>{{{{left, top}, {right, top}}, 18, 0, ink},
                                            {{{right, top}, {right, bottom}}, 18, 0, ink},
                                            {{{right, bottom}, {left, bottom}}, 18, 0, ink},
                                            {{{left, bottom}, {left, top}}, 18, 0, ink}}));
        EXPECT_EQ(CountOps(printer, {SurfaceOp::Line, SurfaceOp::Box, SurfaceOp::FilledBox,
                                     SurfaceOp::DevicePolygon, SurfaceOp::DeviceRegion}),
                  0)
            << "no sheet edge, no shadow";
    }
    DrawingWindow().ShowSheetChecked = false;
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlot());
    EXPECT_TRUE(DeviceLinesOf(printer).empty()) << "the outline prints only when shown";
}

// A printed text item: without its surrounding blanks, at the printout's size (12 pt * 0.825),
// anchored 0.66 of its height above its point, turned clockwise by its rotation; a text of
// blanks prints nothing.
TEST_F(PrintPlotTest, TextItemsPrintTrimmedAndHangFromTheirPoint) {
    struct Case {
        const char* stored;
        const char* printed;  // nullptr: nothing
        int16_t rotation;
        int32_t escapement;  // tenths of a degree anticlockwise
    } const cases[] = {
        {"  Stage left  ", "Stage left", 0, 3600},
        {"Stage right", "Stage right", 90, 2700},
        {"Apron", "Apron", -90, 4500},
        {"    ", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TextItems.ReDim(0, 0);
        TextItems(AddText(c.stored, kTextColour)).Rotation = c.rotation;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        std::vector<const SurfaceRecord*> texts;
        for (const SurfaceRecord& r : printer.page->Records())
            if (r.op == SurfaceOp::Text) texts.push_back(&r);
        if (c.printed == nullptr) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.printed);
        EXPECT_EQ(texts[0]->font.escapement, c.escapement);
        EXPECT_NEAR(texts[0]->state.fontSize, 9.9, 0.01);
        // the height in the page's world units, as the page measures the printed text
        printer.page->SetFontName("Arial");
        printer.page->SetFontSize(texts[0]->state.fontSize);
        const float h = printer.page->TextHeight(c.printed);
        ASSERT_GT(h, 0);
        EXPECT_FLOAT_EQ(texts[0]->x1, 100);
        EXPECT_NEAR(texts[0]->y1, 200 - 0.66f * h, 1e-3);
    }
}

// Steps on paper: the run cut into treads of about 11 in. (halves to even), each tread's four
// edges from X1 toward larger x, one device line each in the item's pen style at the printed
// width of its thickness; short, flat and backward runs print nothing; any item kind in the step
// style prints so.
TEST_F(PrintPlotTest, StepsPrintTheirTreadsFromTheFirstCorner) {
    struct Case {
        const char* what;
        int16_t type, thickness, style, orientation;
        float x1, y1, x2, y2;
        int treads;
        int32_t width;
        std::vector<GdiPoint> firstTread;  // its four edges' corners, in drawing order
    } const cases[] = {
        // world (100, 100) is device (1150, 1150); 48 in. wide is 600 dots, 11 deep 137.5
        {"ten treads of 11",
         kShapeRectangle,
         3,
         0,
         0,
         100,
         100,
         148,
         210,
         10,
         12,
         {{1150, 1150}, {1150, 1288}, {1750, 1288}, {1750, 1150}}},
        {"X2 left of X1: from X1 to the right",
         kShapeRectangle,
         0,
         0,
         0,
         148,
         100,
         100,
         210,
         10,
         1,
         {{1750, 1150}, {1750, 1288}, {2350, 1288}, {2350, 1150}}},
        {"60.5 in. is 6 treads (halves to even)",
         kShapeRectangle,
         1,
         2,
         0,
         100,
         100,
         148,
         160.5f,
         6,
         1,
         {{1150, 1150}, {1150, 1276}, {1750, 1276}, {1750, 1150}}},
        {"a straight line in the step style",
         kShapeLine,
         11,
         1,
         0,
         100,
         100,
         148,
         210,
         10,
         1,
         {{1150, 1150}, {1150, 1288}, {1750, 1288}, {1750, 1150}}},
        {"turned 90 about the centre",
         kShapeRectangle,
         3,
         0,
         90,
         100,
         100,
         148,
         210,
         10,
         12,
         // about device (1450, 1837.5): the flight that ran down the page runs to the left
         {{2138, 1538}, {2000, 1538}, {2000, 2138}, {2138, 2138}}},
        {"a run of 5.5 prints nothing", kShapeRectangle, 3, 0, 0, 100, 100, 148, 105.5f, 0, 0, {}},
        {"a backward run prints nothing", kShapeRectangle, 3, 0, 0, 100, 210, 148, 100, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineItems.ReDim(0, 0);
        LineItem& item = LineItems(AddLine(0, kLineColour));
        item.Type = c.type;
        item.Attr = 3;
        item.Thickness = c.thickness;
        item.LineStyle = c.style;
        item.Orientation = c.orientation;
        item.X1 = c.x1;
        item.Y1 = c.y1;
        item.X2 = c.x2;
        item.Y2 = c.y2;
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        const std::vector<PrintedLine> lines = DeviceLinesOf(printer);
        ASSERT_EQ(lines.size(), static_cast<size_t>(4 * c.treads));
        EXPECT_EQ(CountOps(printer, {SurfaceOp::Line, SurfaceOp::Box}), 0);
        if (c.treads == 0) continue;
        for (const PrintedLine& line : lines) {
            EXPECT_EQ(line.width, c.width);
            EXPECT_EQ(line.style, c.style);
            EXPECT_EQ(line.colour, kLineColour);
        }
        for (size_t e = 0; e < 4; ++e) {
            EXPECT_EQ(lines[e].points[0], c.firstTread[e]) << e;
            EXPECT_EQ(lines[e].points[1], c.firstTread[(e + 1) % 4]) << e;
        }
    }
}

// A placed symbol's texts print in whole points, round(scale x size x 0.825), as high as that
// many points at 600 dots (0 points: one dot); its polylines stand two dots up and left of their
// place, in their own thickness in dots.
TEST_F(PrintPlotTest, SymbolTextsPrintInWholePointsAndPolylinesTakeTheirShift) {
    SymbolLibrary.ReDim(1);
    SymbolDefinition& symbol = printtest::MakeMarkerSymbol(1, {{0, 0}, {10, 0}, {10, 10}});
    struct Case {
        float size, scale;
        float points;   // the printed font size
        double height;  // the printed font's height in dots
        std::vector<GdiPoint> polyline;
    } const cases[] = {
        // world (100, 100) is device (1150, 1150), less 2 dots each way
        {8, 1, 7, 58, {{1148, 1148}, {1273, 1148}, {1273, 1273}}},              // 6.6 points
        {10, 1, 8, 67, {{1148, 1148}, {1273, 1148}, {1273, 1273}}},             // 8.25
        {8, 2, 13, 108, {{1148, 1148}, {1398, 1148}, {1398, 1398}}},            // 13.2
        {0.5f, 1, 72.0f / 600, 1, {{1148, 1148}, {1273, 1148}, {1273, 1273}}},  // 0.41: a dot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size * c.scale);
        symbol.Texts(1).FontSize = c.size;
        SymbolPlacements.ReDim(1);
        SymbolPlacement& placed = SymbolPlacements(1);
        placed.Type = 1;
        placed.Page = 1;
        placed.Layer = 1;
        placed.X = placed.Y = 100;
        placed.Scale = c.scale;
        placed.Texts(1).String = "Stage";
        FakePrinter printer;
        ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        const SurfaceRecord* text = nullptr;
        for (const SurfaceRecord& r : printer.page->Records())
            if (r.op == SurfaceOp::Text && r.text == "Stage") text = &r;
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->state.fontSize, c.points);
        EXPECT_EQ(std::fabs(text->font.height), c.height);
        const std::vector<PrintedLine> lines = DeviceLinesOf(printer);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points, c.polyline);
        EXPECT_EQ(lines[0].width, 3);
    }
}

// --- the printer choice and the command ---

class PrintCommandTest : public PrintPlotTest {
  protected:
    std::string device;
    int16_t orientation = 0;
    int16_t paper = 0;
    RememberedPlotPrinter Remembered() { return {device, orientation, paper}; }
    static std::function<void()> Dialog(int16_t mode, int16_t colour = -1) {
        return [=] {
            PrintMode = mode;
            PrintInColor = colour;
        };
    }
};

TEST_F(PrintCommandTest, SelectPrinterComparesWholeNamesInAnyCase) {
    FakePrinter printer;
    ScopedPrinter installed(printer);
    struct Case {
        std::string name;
        int16_t found;
        std::string current;
    };
    const Case cases[] = {
        {"plotter hp", -1, "Plotter HP"},  // the first of two alike
        {"Plotter", 0, "Office Laser"},
        {"Plotter HP 2", 0, "Office Laser"},
        {"", 0, "Office Laser"},
    };
    for (const Case& c : cases) {
        printer.current = "Office Laser";
        EXPECT_EQ(SelectPrinter(c.name, 0, 0), c.found) << c.name;
        EXPECT_EQ(printer.current, c.current) << c.name;
    }
    printer.orientation = 1;
    printer.paper = 1;
    SelectPrinter("Office Laser", 2, 0);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_EQ(printer.paper, 1);
    SelectPrinter("Office Laser", 0, 9);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_EQ(printer.paper, 9);
}

TEST_F(PrintCommandTest, PrintOpensTheDialogOnTheRememberedPrinterAndPutsThePreviousBack) {
    AddLine(0, kLineColour);
    device = "Plotter HP";
    orientation = 2;
    paper = 3;
    FakePrinter printer;
    printer.userChoice = [](FakePrinter& p) { p.paper = 17; };
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlotCommand(Dialog(kPrintTiled, 0), Remembered(), 0));
    EXPECT_EQ(printer.dialogFlags, (std::vector<int16_t>{kPrintDialogSetup}));
    EXPECT_EQ(printer.documents, 1);
    EXPECT_TRUE(printer.monochrome);
    EXPECT_EQ(device, "Plotter HP");
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(paper, 17);
    EXPECT_EQ(printer.current, "Office Laser");  // the printer before
    EXPECT_EQ(printer.orientation, vbPRORPortrait);
}

TEST_F(PrintCommandTest, CancelInTheDialogsPrintsNothing) {
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_FALSE(PrintPlotCommand(Dialog(0), Remembered(), 0));
    EXPECT_TRUE(printer.dialogFlags.empty());
    printer.dialogAccepts = false;
    EXPECT_FALSE(PrintPlotCommand(Dialog(kPrintOneSheet), Remembered(), -1));
    EXPECT_EQ(printer.dialogFlags, (std::vector<int16_t>{0}));  // the full dialog when set
    EXPECT_EQ(printer.documents, 0);
}

TEST_F(PrintCommandTest, QuickPrintGoesStraightToTheRememberedPrinter) {
    AddLine(0, kLineColour);
    device = "plotter hp";
    orientation = 2;
    FakePrinter printer;
    ScopedPrinter installed(printer);
    EXPECT_TRUE(PrintPlotCommand(Dialog(kQuickPrintOneSheet), Remembered(), 0));
    EXPECT_TRUE(printer.dialogFlags.empty());
    EXPECT_EQ(PrintMode, kPrintOneSheet);
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(device, "Plotter HP");
}

TEST_F(PrintCommandTest, QuickPrintToAPrinterNoLongerInstalledForgetsIt) {
    device = "Old Plotter";
    FakePrinter printer;
    ScopedPrinter installed(printer);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(PrintPlotCommand(Dialog(kQuickPrintTiled), Remembered(), 0));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Invalid printer selection, reselect the printer.");
    EXPECT_EQ(device, "");
    EXPECT_EQ(printer.documents, 0);
    // with no remembered printer Quick Print does nothing, without a message
    EXPECT_FALSE(PrintPlotCommand(Dialog(kQuickPrintTiled), Remembered(), 0));
    EXPECT_EQ(printer.documents, 0);
}

}  // namespace
