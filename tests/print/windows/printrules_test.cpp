// One printed page per printing rule, written through the program's PDF printer: the sheet
// outline's frame, text items, steps, guarded label sizes, the white boxes under distros and
// under hung units with Clear Pipe, a placed symbol's texts and polyline, and beams. Each page is
// kept as a PDF and a picture under build/test-images (print_rule_<name>), and its picture is
// checked where the rule shows on paper; the exact device figures are pinned on the recording
// printer (tests/print/printplot_test.cpp).
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "print/print_fixture.h"
#include "print/printcontext.h"
#include "print/printplot.h"
#include "render/redraw/drawingwindow.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/print_qt.h"

namespace {

bool Inked(QRgb p) {
    return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200;
}

int InkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += Inked(image.pixel(x, y));
    return n;
}

// The row with the most ink, and its longest inked run.
int LongestRunOfTheFullestRow(const QImage& image) {
    int fullest = 0, row = 0;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x) n += Inked(image.pixel(x, y));
        if (n > fullest) fullest = n, row = y;
    }
    int run = 0, best = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = Inked(image.pixel(x, row)) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

constexpr int kRasterDots = 100;  // the pictures: 100 pixels to the paper inch

class PrintRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        ResetProgramState();
        InitPageSizes();
        CurrentDrawing = 1;
        PageSize& paper = PageSizes(kCustomPageSize);
        paper.Width = 8;
        paper.Height = 4;
        paper.MarginLeft = paper.MarginRight = paper.MarginTop = paper.MarginBottom = 0.25f;
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        sheet.PageScale = 0.25f;  // 4 ft to the inch: the sheet is 384 x 192 world inches
        sheet.PageCenterX = 192;
        sheet.PageCenterY = 96;
        sheet.TBVisible = 0;
        DrawingWindow().ShowSheetChecked = false;
        VIEWCOLORBY = 1;
        Layers(1).Display = -1;
        LineItems.ReDim(0, 0);
        TextItems.ReDim(0, 0);
        PrintMode = kPrintOneSheet;
        PrintInColor = -1;
        // a unit's or a distro's symbol: an open frame 24 x 16 world inches about its point
        SymbolLibrary.ReDim(1);
        SymbolDefinition& frame = SymbolLibrary(1);
        frame.Name = "Frame";
        frame.MinX = -12, frame.MaxX = 12, frame.MinY = -8, frame.MaxY = 8;
        SymbolPrimitive& box = frame.Lines(1);
        box.Flag = -1;
        box.Type = kSymbolRectangle;
        box.StartX = -12, box.StartY = -8, box.EndX = 12, box.EndY = 8;
        box.Thickness = 2;
        box.FillPat = 1;  // outline only
    }

    static LineItem& AddLine(float x1, float y1, float x2, float y2, int16_t type = kShapeLine) {
        LineItem& line = LineItems(LineItems.Grow());
        line.Page = 1;
        line.Layer = 1;
        line.Type = type;
        line.Thickness = 3;
        line.FillStyle = 1;
        line.X1 = x1, line.Y1 = y1, line.X2 = x2, line.Y2 = y2;
        return line;
    }
    static TextItem& AddText(const std::string& text, float x, float y, int16_t rotation) {
        TextItem& item = TextItems(TextItems.Grow());
        item.Page = 1;
        item.Layer = 1;
        item.TextString = text;
        item.X = x, item.Y = y;
        item.Rotation = rotation;
        item.FontStyle = "Arial";
        item.FontSize = 14;
        return item;
    }
    static void HangUnitOverTheLine() {
        FixtureTypes.ReDim(1);
        FixtureTypes(1).GraphIndex1 = 1;
        LightingPositions.ReDim(1);
        LightingPositions(1).Page = 1;
        LightingPositions(1).Layer = 1;
        Instruments.ReDim(1);
        Instrument& unit = Instruments(1);
        unit.Page = 1;
        unit.Layer = 1;
        unit.Type = 1;
        unit.HolderNumber = 1;
        unit.X = 192, unit.Y = 96;
    }

    // Prints the plot to build/test-images/print_rule_<name>.pdf, 300 dots to the inch, and
    // returns its picture (print_rule_<name>.png).
    static QImage PrintPage(const std::string& name) {
        const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
        std::filesystem::create_directories(images);
        const std::string stem = (images / ("print_rule_" + name)).string();
        QtPrintDevice printer;
        printer.SetPdfOutput(QString::fromStdString(stem + ".pdf"));
        printer.Printer().setResolution(300);
        printer.Printer().setPageLayout(QPageLayout(
            QPageSize(QSizeF(8, 4), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        PrintDevice* previous = SetPrintDevice(&printer);
        const bool printed = PrintPlot();
        SetPrintDevice(previous);
        EXPECT_TRUE(printed) << name;
        EXPECT_EQ(QProcess::execute(
                      QStringLiteral("pdftoppm"),
                      {"-r", QString::number(kRasterDots), "-png", "-singlefile",
                       QString::fromStdString(stem + ".pdf"), QString::fromStdString(stem)}),
                  0);
        return QImage(QString::fromStdString(stem + ".png"));
    }
};

TEST_F(PrintRulesTest, SheetOutlineIsTheMarginFrameAlone) {
    DrawingWindow().ShowSheetChecked = true;
    SheetOutlineColor = 0x0000C0;
    const QImage page = PrintPage("sheet_outline");
    ASSERT_FALSE(page.isNull());
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Inked(page.pixel(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // 7.5 x 3.5 in. inside the margins, the 0.03 in. pen three printer dots in from them; no
    // sheet edge and no drop shadow beyond them.
    EXPECT_NEAR(right - left + 1, 750, 3);
    EXPECT_NEAR(bottom - top + 1, 350, 3);
    EXPECT_LT(InkedPixels(page), 2 * (750 + 350) * 4) << "a frame, nothing filled";
}

TEST_F(PrintRulesTest, TextItemsPrintTrimmedAndTurned) {
    AddText("   Stage Left   ", 48, 60, 0);
    AddText("Stage Right", 300, 40, 90);
    AddText("Apron", 150, 150, 45);
    const QImage page = PrintPage("text_items");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(InkedPixels(page), 300);
}

TEST_F(PrintRulesTest, StepsPrintTheirTreads) {
    AddLine(40, 30, 88, 140, kShapeRectangle);    // ten treads
    AddLine(150, 30, 102, 140, kShapeRectangle);  // X2 left of X1: from X1 rightward
    AddLine(250, 40, 300, 150, kShapeLine);       // a straight line, turned 30 degrees
    for (int32_t i = 1; i <= 3; ++i) LineItems(i).Attr = 3;
    LineItems(3).Orientation = 30;
    const QImage page = PrintPage("steps");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(InkedPixels(page), 1000);
}

TEST_F(PrintRulesTest, LabelSizesAreGuarded) {
    for (const auto& [y, size] : {std::pair{40.0f, 0.0f}, {90, 12}, {150, 1000}}) {
        LineItem& line = AddLine(40, y, 340, y);
        line.LabelText =
            size == 0 ? "Size 0 prints at 1 point" : (size == 12 ? "Size 12" : "Size 1000 at 48");
        line.FontStyle = "Arial";
        line.FontSize = size;
        line.LabelX = 190, line.LabelY = y - 2;
    }
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);  // the one message for the size above 999
    const QImage page = PrintPage("label_sizes");
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(LineItems(3).FontSize, 1000) << "the design keeps its size";
}

// Under Clear Pipe a hung unit stands on a white box of its symbol's extent: the line under it
// is broken there; without Clear Pipe the line runs through the unit's open frame.
TEST_F(PrintRulesTest, HungUnitsUnderClearPipeAndDistrosStandOnWhiteBoxes) {
    AddLine(48, 96, 336, 96).Thickness = 4;
    HangUnitOverTheLine();
    const struct {
        const char* name;
        int16_t clearPipe;
        bool distro;
        bool broken;
    } cases[] = {{"clear_pipe_white_box", -1, false, true},
                 {"clear_pipe_off", 0, false, false},
                 {"distro_white_box", -1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPipeUnderInstruments = c.clearPipe;
        Instruments(1).Flag = c.distro ? -1 : 0;
        DistroTypes.ReDim(c.distro ? 1 : 0);
        Distros.ReDim(c.distro ? 1 : 0);
        if (c.distro) {
            DistroTypes(1).Type = "Rack";
            DistroTypes(1).Graphic = "Frame";
            Distro& d = Distros(1);
            d.Page = 1;
            d.Layer = 1;
            d.Type = "Rack";
            d.X = 192, d.Y = 96;
        }
        const QImage page = PrintPage(c.name);
        ASSERT_FALSE(page.isNull());
        const int line = 288 * 100 / 48;  // 288 world inches at 4 ft to the inch: 600 pixels
        const int run = LongestRunOfTheFullestRow(page);
        if (c.broken) {
            EXPECT_LT(run, line * 0.6) << "the box hides the line under the symbol";
        } else {
            EXPECT_GT(run, line * 0.9) << "the line runs through the open frame";
        }
    }
}

TEST_F(PrintRulesTest, SymbolTextsAndPolylines) {
    SymbolLibrary.ReDim(2);
    SymbolDefinition& marker =
        printtest::MakeMarkerSymbol(2, {{-20, 10}, {0, -15}, {20, 10}, {-20, 10}});
    marker.Texts(1).FontSize = 8;
    SymbolPlacements.ReDim(2);
    for (int s = 1; s <= 2; ++s) {
        SymbolPlacement& placed = SymbolPlacements(s);
        placed.Type = 2;
        placed.Page = 1;
        placed.Layer = 1;
        placed.X = s == 1 ? 110 : 270;
        placed.Y = 100;
        placed.Scale = static_cast<float>(s);  // 7 points, then 13
        placed.Texts(1).String = s == 1 ? "Scale 1" : "Scale 2";
        placed.Texts(1).Y = 25;
    }
    const QImage page = PrintPage("symbol_texts");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(InkedPixels(page), 300);
}

// Beams in their gels' colours on paper: a red gel red, a white gel white (invisible on white
// paper, as printed), no gel black; the footprints drawn unrounded.
TEST_F(PrintRulesTest, BeamsInTheirGelColours) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R27";
    Gels(1).Red = 220, Gels(1).Green = 0, Gels(1).Blue = 0;
    Gels(2).Alias = "R00";
    Gels(2).Red = Gels(2).Green = Gels(2).Blue = 255;
    FixtureTypes.ReDim(1);
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(1).AngleFMax = 30;
    Instruments.ReDim(3);
    const char* gels[] = {"R27", "R00", ""};
    for (int i = 1; i <= 3; ++i) {
        Instrument& unit = Instruments(i);
        unit.Page = 1;
        unit.Layer = 1;
        unit.Type = 1;
        unit.X = 80.0f + 110 * (i - 1), unit.Y = 20;
        unit.FocusX = unit.X, unit.FocusY = 80;
        unit.BeamOn = -1;
        unit.BeamFocus = 30;
        unit.Trim = 6;  // feet above the floor: a pool about the focus point
        unit.GelNumber(1) = gels[i - 1];
    }
    const QImage page = PrintPage("beams");
    ASSERT_FALSE(page.isNull());
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            red += qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    EXPECT_GT(red, 50) << "the red gel's beam prints red";
}

}  // namespace
