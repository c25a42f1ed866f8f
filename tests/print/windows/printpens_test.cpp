// Pens on paper: a line item and a cable of the same thickness print equally wide, at the
// printer's line widths (thickness k is (k - 1) hundredths of an inch), whatever the printer's
// resolution; colour and monochrome inks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/atomicfile.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "platform/ui/messagetext.h"
#include "print/printcontext.h"
#include "print/printplot.h"
#include "render/redraw/drawingwindow.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/common/application.h"
#include "ui/qt/print_qt.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "test_print_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new DarvelloApplication(argc, argv);
    return app ? *app : *qApp;
}

constexpr uint32_t kRed = 0x0000FF;

// The widths, in raster pixels, of the inked run crossing column x.
int InkRunAt(const QImage& image, int x, int fromY, int toY) {
    int run = 0, best = 0;
    for (int y = fromY; y < toY; ++y) {
        const QRgb p = image.pixel(x, y);
        if (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200)
            best = std::max(best, ++run);
        else
            run = 0;
    }
    return best;
}

class PrintPensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        ResetProgramState();
        InitPageSizes();
        CurrentDrawing = 1;
        PageSizes(kCustomPageSize).Width = 8;
        PageSizes(kCustomPageSize).Height = 4;
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        sheet.PageScale = 0.25f;  // 4 ft to the inch
        sheet.PageCenterX = 192;
        sheet.PageCenterY = 96;
        sheet.TBVisible = 0;
        DrawingWindow().ShowSheetChecked = false;
        VIEWCOLORBY = 1;
        Layers(1).Display = -1;
        // a line item at 1 in. down and a cable at 3 in. down, both thickness 3
        LineItems.ReDim(0, 1);
        LineItem& line = LineItems(1);
        line.Page = 1;
        line.Layer = 1;
        line.Type = kShapeLine;
        line.Thickness = 3;
        line.X1 = 48;
        line.Y1 = 48;
        line.X2 = 336;
        line.Y2 = 48;
        line.ObjectColor = kRed;
        Cables.ReDim(0, 1);
        Cable& cable = Cables(1);
        cable.Page = 1;
        cable.Layer = 1;
        cable.Thickness = 3;
        cable.ObjectColor = kRed;
        cable.Nodes(1) = {-1, 0, 48, 144, 0};
        cable.Nodes(2) = {-1, 0, 336, 144, 0};
        PrintMode = kPrintOneSheet;
    }

    static QPageLayout SheetPaper() {
        return QPageLayout(
            QPageSize(QSizeF(8, 4), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    }

    QImage PrintAndRasterise(int printerDots, bool colour, const std::string& name,
                             const QPageLayout& paper = SheetPaper()) {
        // one folder per test program: ctest runs the tests side by side
        const auto folder = std::filesystem::temp_directory_path() /
                            ("darvello-print-pens-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(folder);
        const QString pdf = QString::fromStdString((folder / (name + ".pdf")).string());
        QtPrintDevice printer;
        printer.SetPdfOutput(pdf);
        printer.Printer().setResolution(printerDots);
        printer.Printer().setPageLayout(paper);
        PrintDevice* previous = SetPrintDevice(&printer);
        PrintInColor = colour ? -1 : 0;
        EXPECT_TRUE(PrintPlot());
        SetPrintDevice(previous);
        const QString prefix = QString::fromStdString((folder / name).string());
        EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                    {"-r", "300", "-png", "-singlefile", pdf, prefix}),
                  0);
        QImage image(prefix + ".png");
        SaveTestImage(image, name);
        std::filesystem::remove_all(folder);
        return image;
    }
};

TEST_F(PrintPensTest, LinesAndCablesTakeThePrintersLineWidths) {
    for (int dots : {600, 1200}) {
        SCOPED_TRACE(dots);
        const QImage page = PrintAndRasterise(dots, true, "print_pens_" + std::to_string(dots));
        ASSERT_FALSE(page.isNull());
        // thickness 3: 0.02 in., 6 pixels of the 300-dpi raster
        const int line = InkRunAt(page, 1200, 0, 600);
        const int cable = InkRunAt(page, 1200, 600, 1200);
        EXPECT_NEAR(line, 6, 1);
        EXPECT_NEAR(cable, 6, 1);
        const QRgb ink = page.pixel(1200, 300);
        EXPECT_GT(qRed(ink), 200);
        EXPECT_LT(qBlue(ink), 80);
    }
    const QImage mono = PrintAndRasterise(600, false, "print_pens_mono");
    const QRgb ink = mono.pixel(1200, 300);
    EXPECT_LT(qRed(ink), 80);
    EXPECT_LT(qBlue(ink), 80);
}

// A styled pen prints one dot wide on every kind of line item, however thick the item: the
// widest run of ink across its horizontal strokes, in a 300-dpi raster of a 600-dot printout.
TEST_F(PrintPensTest, StyledPensPrintOneDotWideOnEveryItemKind) {
    Cables.ReDim(0);
    struct Case {
        const char* name;
        int16_t type, shape, style;
        float x1, y1, x2, y2, radius;
        int widest;  // pixels of the raster
    } const cases[] = {
        {"line_dashed", kShapeLine, 0, 1, 48, 48, 336, 48, 0, 2},
        {"line_solid", kShapeLine, 0, 0, 48, 48, 336, 48, 0, 15},
        {"rectangle_dotted", kShapeRectangle, 0, 2, 48, 24, 336, 72, 0, 2},
        {"circle_dash_dot", kShapeCircle, 1, 3, 192, 48, 0, 0, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineItem& item = LineItems(1);
        item.Type = c.type;
        item.Shape = c.shape;
        item.LineStyle = c.style;
        item.Thickness = 6;  // five hundredths of an inch when solid
        item.X1 = c.x1;
        item.Y1 = c.y1;
        item.X2 = c.x2;
        item.Y2 = c.y2;
        item.Radius = c.radius;
        item.FillStyle = 1;  // outlines only
        const QImage page = PrintAndRasterise(600, false, std::string("print_styled_") + c.name);
        ASSERT_FALSE(page.isNull());
        int widest = 0;
        for (int x = 1100; x <= 1300; ++x) widest = std::max(widest, InkRunAt(page, x, 0, 1200));
        if (c.style == 0) {
            EXPECT_NEAR(widest, c.widest, 1);
        } else {
            EXPECT_LE(widest, c.widest);
        }
        EXPECT_GT(widest, 0) << "the item prints";
    }
}

// A curved pipe prints as a smooth arc at its thickness's width, a curved truss's outer arc
// thin, and a position's label at its size times the printout's size factor.
TEST_F(PrintPensTest, CurvedPipesAndLabelsOnPaper) {
    LightingPositions.ReDim(0, 2);
    // a curved truss of two 45-degree sections at 2 in. across, 2 in. down: its inner arc at
    // the thickness's width, its outer arc 1/8 in. further out one dot wide
    LightingPosition& truss = LightingPositions(2);
    truss.Page = 1;
    truss.Layer = 1;
    truss.Type = kRigTruss;
    truss.HideName = -1;
    truss.X = 96;
    truss.Y = 96;
    truss.Radius = 1;
    truss.Sections = 2;
    truss.AngleStart = 0;
    truss.AngleEnd = 45;
    truss.Spaceing = 6;
    truss.Thickness = 3;
    truss.ObjectColor = kRed;
    LightingPosition& pipe = LightingPositions(1);
    pipe.Page = 1;
    pipe.Layer = 1;
    pipe.Type = kRigPipe;
    pipe.Name = "ARC";
    pipe.X = 336;  // 7 in. across, 2 in. down: the bottom of a circle of 1/4 in.
    pipe.Y = 96;
    pipe.Radius = 1;
    pipe.AngleStart = 90;
    pipe.AngleEnd = 270;
    pipe.Thickness = 3;
    pipe.LabelX = 300;
    pipe.LabelY = 120;
    pipe.ObjectColor = kRed;
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 24;  // 24 * 0.825 = 19.8 pt on paper
    const QImage page = PrintAndRasterise(600, true, "print_curved_pipe");
    ASSERT_FALSE(page.isNull());
    // the bottom of the arc at (2100, 600) of the 300-dot raster, 6 pixels wide; its sides at
    // the centre's height (2025 and 2175, 525); nothing above the centre
    EXPECT_NEAR(InkRunAt(page, 2100, 560, 640), 6, 1);
    EXPECT_GE(InkRunAt(page, 2040, 560, 640), 4) << "the arc between the bottom and a side";
    EXPECT_EQ(InkRunAt(page, 2100, 440, 520), 0) << "the upper half is not drawn";
    // beside the joint in the middle (column 600): the inner arc at y 597, the outer at 636
    EXPECT_NEAR(InkRunAt(page, 620, 560, 620), 6, 1) << "the truss's inner arc";
    const int outer = InkRunAt(page, 620, 620, 660);
    EXPECT_GE(outer, 1) << "the truss's outer arc";
    EXPECT_LE(outer, 2);
    // the label below its corner (1875, 750): capitals of 19.8 pt are 60 pixels high (at the
    // screen's 18 pt they would be 55)
    int labelInk = 0;
    for (int x = 1876; x < 2080; ++x) labelInk = std::max(labelInk, InkRunAt(page, x, 745, 880));
    EXPECT_GE(labelInk, 58);
    EXPECT_LE(labelInk, 64);
}

// A PDF file that cannot be written is a printer that fails: one message, nothing left behind.
TEST_F(PrintPensTest, AFileThatCannotBeWrittenIsReportedOnce) {
    QtPrintDevice printer;
    printer.SetPdfOutput(QStringLiteral("/nonexistent-folder/plot.pdf"));
    PrintDevice* previous = SetPrintDevice(&printer);
    PrintInColor = -1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(PrintPlot());
        ASSERT_EQ(ui.Prompts().size(), 1u);
        const std::string& text = ui.Prompts()[0].text;
        EXPECT_EQ(
            text.rfind(RuntimeErrorSentence("Printer error") + NewLineText +
                           "Printer: /nonexistent-folder/plot.pdf" + NewLineText + "The plot \"",
                       0),
            0u)
            << text;
        EXPECT_NE(text.find("\" was not printed: "), std::string::npos) << text;
        EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
    }
    SetPrintDevice(previous);
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/plot.pdf"));
}

int FullDisk(AtomicWriteStep step) {
    return step == AtomicWriteStep::Write ? ENOSPC : 0;
}
int RenameRefused(AtomicWriteStep step) {
    return step == AtomicWriteStep::Rename ? EIO : 0;
}

// A printout to a PDF file is written beside the file and put in its place only when complete:
// a full disk or a failed rename leaves the old file as it was, says so once, and leaves no
// temporary file; a printout that succeeds replaces it whole.
TEST_F(PrintPensTest, APdfThatCannotBeWrittenWholeLeavesTheOldFile) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("darvello-print-pdf-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path pdf = folder / "plot.pdf";
    const std::string old = "%PDF-1.4 the printout of yesterday";
    {
        std::ofstream out(pdf, std::ios::binary);
        out << old;
    }
    auto bytes = [&pdf] {
        std::ifstream in(pdf, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto files = [&folder] {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
        return n;
    };
    QtPrintDevice printer;
    printer.SetPdfOutput(QString::fromStdString(pdf.string()));
    printer.Printer().setPageLayout(SheetPaper());
    PrintDevice* previous = SetPrintDevice(&printer);
    DrawingSheets(1).Name = "Stage Plan";
    struct Case {
        const char* name;
        int (*fault)(AtomicWriteStep);
        const char* reason;
    };
    for (const Case& c : {Case{"full disk", &FullDisk, "No space left on device"},
                          Case{"rename refused", &RenameRefused, "Input/output error"}}) {
        SCOPED_TRACE(c.name);
        SetAtomicWriteFaultForTesting(c.fault);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(PrintPlot());
        SetAtomicWriteFaultForTesting({});
        ASSERT_EQ(ui.Prompts().size(), 1u);
        const std::string& text = ui.Prompts()[0].text;
        EXPECT_NE(text.find("The plot \"Stage Plan\" was not printed: "), std::string::npos)
            << text;
        EXPECT_NE(text.find(pdf.string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(bytes(), old) << "the old file is as it was";
        EXPECT_EQ(files(), 1) << "no temporary file is left";
    }
    {
        ScriptedUi ui;
        EXPECT_TRUE(PrintPlot());
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const std::string printed = bytes();
    EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
    EXPECT_NE(printed, old);
    EXPECT_NE(printed.find("%%EOF"), std::string::npos) << "a whole file";
    EXPECT_EQ(files(), 1);
    SetPrintDevice(previous);
    fs::remove_all(folder);
}

// On paper larger than the sheet, with margins that differ on every side, the sheet's centre
// lies on the paper's centre in both orientations.
TEST_F(PrintPensTest, TheSheetSitsOnThePaperByItsRealMarginsInBothOrientations) {
    struct Case {
        QPageLayout::Orientation orientation;
        double paperWidth, paperHeight;
        const char* name;
    };
    const Case cases[] = {{QPageLayout::Portrait, 8.5, 11, "print_letter_portrait"},
                          {QPageLayout::Landscape, 11, 8.5, "print_letter_landscape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPageLayout letter(QPageSize(QPageSize::Letter), c.orientation,
                                 QMarginsF(0.5, 0.25, 0.3, 0.75), QPageLayout::Inch);
        const QImage page = PrintAndRasterise(600, true, c.name, letter);
        ASSERT_EQ(page.width(), static_cast<int>(std::lround(c.paperWidth * 300)));
        // the line item runs 1 in. below the sheet's top, from 1 in. to 7 in. across it
        const double top = (c.paperHeight - 4) / 2, left = (c.paperWidth - 8) / 2;
        const int y = static_cast<int>(std::lround((top + 1) * 300));
        const int first = static_cast<int>(std::lround((left + 1) * 300));
        const int last = static_cast<int>(std::lround((left + 7) * 300));
        EXPECT_GE(InkRunAt(page, first + 3, y - 10, y + 10), 4);
        EXPECT_GE(InkRunAt(page, last - 3, y - 10, y + 10), 4);
        EXPECT_EQ(InkRunAt(page, first - 6, y - 10, y + 10), 0);
        EXPECT_EQ(InkRunAt(page, last + 6, y - 10, y + 10), 0);
    }
}

}  // namespace
