// The print-plot dialog driven through its controls, and the generated theatre printed to PDF
// through File > Print > Lighting Plot: one sheet and tiled, in colour and monochrome, each PDF
// rasterised and compared with the plan's screen redraw of the same drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "print/printcontext.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/fullredraw.h"
#include "render/redraw/redrawerrors.h"
#include "render/redrawhooks.h"
#include "shell/settings.h"
#include "testing/installed_printer.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "ui/print/PrintDefn.h"
#include "ui/qt/print_qt.h"
#include "ui/qt/qimage_surface.h"

namespace {

using cadwindowtest::CadWindowTest;

class PrintDefnWindowTest : public CadWindowTest {};

TEST_F(PrintDefnWindowTest, ChoicesThroughTheControls) {
    CurrentDrawing = 1;
    DrawingSheets(1).PageSize = 0;
    {
        PrintDefn dialog("", 0, 0);
        SaveTestImage(dialog.grab().toImage(), "print_plot_dialog");
        EXPECT_EQ(dialog.windowTitle(), "Print Lighting Plot");
        EXPECT_EQ(dialog.Label3->text(), "Printer not selected");
        EXPECT_FALSE(dialog.cmdQuickPrint->isEnabled());
        EXPECT_EQ(dialog.cmdQuickPrint->text(), "&Quick Print");
        EXPECT_TRUE(dialog.PrintOutOptn[1]->isChecked());
        EXPECT_TRUE(dialog.ColorOption[0]->isChecked());
        EXPECT_TRUE(dialog.Label2->text().contains(QString::fromStdString(PageSizes(0).Name)));
        dialog.PrintOutOptn[0]->click();
        EXPECT_EQ(dialog.Label2->text(),
                  "Select appropriate paper Orientation in Printer Setup\nSelect paper size in "
                  "Printer Setup");
        dialog.ColorOption[1]->click();
        dialog.OK->click();
        EXPECT_EQ(PrintMode, kPrintTiled);
        EXPECT_EQ(PrintInColor, 0);
    }
    {
        PrintDefn dialog("Plotter", 2, 9);
        EXPECT_EQ(dialog.Label3->text(),
                  "Printer: Plotter\nOrientation: Landscape\nPaper Size: A4 210 x 297 mm");
        ASSERT_TRUE(dialog.cmdQuickPrint->isEnabled());
        dialog.cmdQuickPrint->click();
        EXPECT_EQ(PrintMode, kQuickPrintOneSheet);
        EXPECT_EQ(PrintInColor, -1);
    }
    {
        // the title bar's close button (and Esc) cancels
        PrintDefn dialog("Plotter", 2, 9);
        dialog.show();
        dialog.close();
        EXPECT_EQ(PrintMode, 0);
        EXPECT_EQ(PrintInColor, -1);
    }
}

// The tool bar's Print button opens the drawing window's File > Print menu, whose Lighting Plot
// item prints the plot.
TEST_F(PrintDefnWindowTest, ThePrintButtonOpensThePrintMenu) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    QMenu* menu = cad->findChild<QMenu*>(QStringLiteral("mnuFilePrint"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    frame->tbToolBar_ButtonClick(QStringLiteral("Print"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->actions().contains(cad->Item("mnuFilePrintPlot")));
    menu->close();
}

// --- the theatre printed to PDF -------------------------------------------------------------

constexpr int kDotsPerInch = 20;  // of the rasterised pages and the screen redraw

// Whether a pixel carries ink (anything but paper white).
bool Ink(QRgb p) {
    return qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235;
}

// Ink within `radius` pixels of (x, y).
bool InkNear(const QImage& image, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                Ink(image.pixel(px, py)))
                return true;
        }
    return false;
}

// The share of the cells inked in `a` that are inked in `b` too, on a grid of `cell` pixels.
double InkedCellsShared(const QImage& a, const QImage& b, int cell) {
    int inA = 0, both = 0;
    for (int y = 0; y + cell <= std::min(a.height(), b.height()); y += cell)
        for (int x = 0; x + cell <= std::min(a.width(), b.width()); x += cell) {
            bool ia = false, ib = false;
            for (int j = 0; j < cell; ++j)
                for (int i = 0; i < cell; ++i) {
                    ia = ia || Ink(a.pixel(x + i, y + j));
                    ib = ib || Ink(b.pixel(x + i, y + j));
                }
            inA += ia;
            both += ia && ib;
        }
    return inA == 0 ? 0 : static_cast<double>(both) / inA;
}

struct Sample {
    std::string kind;
    float x, y;  // world inches
};

class PrintTheatreTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        largedesign::PrepareRedraw();
        const std::string path = (folder / "theatre.ovd").string();
        ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        cad = OpenDesign(path);
        ASSERT_NE(cad, nullptr);
        ASSERT_GT(Instruments.UBound(), 100);
        printer = std::make_unique<InstalledQtPrinter>();
    }
    void TearDown() override {
        printer.reset();
        CadWindowTest::TearDown();
    }

    // File > Print > Lighting Plot: the dialog's choices, then the printer dialog answered
    // with a PDF file on `paper`.
    QString PrintToPdf(const std::string& name, bool tiled, bool colour, const QPageSize& paper,
                       QPageLayout::Orientation orientation) {
        // Kept with the pictures, as the printed evidence of the plot and of its tiles.
        const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
        std::filesystem::create_directories(images);
        const QString pdf = QString::fromStdString((images / (name + ".pdf")).string());
        printer->SetDialogHandler([&](QPrinter& p, int16_t flags) {
            EXPECT_EQ(flags, kPrintDialogSetup);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(paper);
            p.setPageOrientation(orientation);
            p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
            return true;
        });
        WhenModalShows<PrintDefn>(QStringLiteral("PrintDefn"), [&](PrintDefn& dialog) {
            dialog.PrintOutOptn[tiled ? 0 : 1]->click();
            dialog.ColorOption[colour ? 0 : 1]->click();
            dialog.OK->click();
        });
        const DrawingSheet before = DrawingSheets(CurrentDrawing);
        const int32_t modified = DesignModified;
        cad->Item("mnuFilePrintPlot")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(DrawingSheets(CurrentDrawing) == before) << "printing changed the drawing";
        EXPECT_EQ(DesignModified, modified);
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        return pdf;
    }

    // The PDF's pages as pictures, also written as test images.
    std::vector<QImage> Rasterise(const QString& pdf, const std::string& name,
                                  int dotsPerInch = kDotsPerInch) {
        const QString prefix = QString::fromStdString((folder / name).string());
        const int code = QProcess::execute(QStringLiteral("pdftoppm"),
                                           {QStringLiteral("-r"), QString::number(dotsPerInch),
                                            QStringLiteral("-png"), pdf, prefix});
        EXPECT_EQ(code, 0);
        std::vector<QImage> pages;
        QDir dir(QString::fromStdString(folder.string()));
        const QStringList files =
            dir.entryList({QString::fromStdString(name) + "-*.png"}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            pages.emplace_back(dir.filePath(file));
            SaveTestImage(pages.back(), name + "_page" + std::to_string(pages.size()));
        }
        return pages;
    }

    // The plan's screen redraw of the whole sheet at the rasters' resolution.
    QImage ScreenSheet(float& left, float& top) {
        const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
        const PageSize& page = PageSizes(sheet.PageSize);
        const float k = 12 / sheet.PageScale;
        left = sheet.PageCenterX - page.Width * k / 2;
        top = sheet.PageCenterY - page.Height * k / 2;
        QImageSurface screen(static_cast<int32_t>(std::lround(page.Width * kDotsPerInch)),
                             static_cast<int32_t>(std::lround(page.Height * kDotsPerInch)));
        screen.SetBackColor(0xFFFFFF);
        screen.SetFontName("DejaVu Sans");
        screen.Scale(left, top, left + page.Width * k, top + page.Height * k);
        RedrawErrors errors;
        Surface* plan = SetPlanPicture(&screen);
        RedrawPlanView(screen, errors);
        SetPlanPicture(plan);
        QImage image = screen.Image().copy();
        SaveTestImage(image, "print_theatre_screen");
        return image;
    }

    // A live item of each class on the drawing, inside the sheet.
    std::vector<Sample> Samples(float left, float top, float width, float height) {
        std::vector<Sample> samples;
        auto inside = [&](float x, float y) {
            return x > left + 24 && y > top + 24 && x < left + width - 24 && y < top + height - 24;
        };
        auto add = [&](const char* kind, auto& table, auto position) {
            for (int32_t i = 1; i <= table.UBound(); ++i) {
                const auto& item = table(i);
                if (item.Page != CurrentDrawing || item.Flag != 0) continue;
                const auto [x, y] = position(item);
                if (!inside(x, y)) continue;
                samples.push_back({kind, x, y});
                return;
            }
            ADD_FAILURE() << "no " << kind << " on the sheet";
        };
        add("instrument", Instruments, [](const Instrument& u) { return std::pair{u.X, u.Y}; });
        add("position", LightingPositions, [](const LightingPosition& p) {
            return std::pair{p.X, p.Y};
        });
        add("line", LineItems, [](const LineItem& l) { return std::pair{l.X1, l.Y1}; });
        add("distro", Distros, [](const Distro& d) { return std::pair{d.X, d.Y}; });
        add("grip", GripItems, [](const GripItem& g) { return std::pair{g.X, g.Y}; });
        add("symbol", SymbolPlacements, [](const SymbolPlacement& s) {
            return std::pair{s.X, s.Y};
        });
        return samples;
    }

    frmCAD* cad = nullptr;
    std::unique_ptr<InstalledQtPrinter> printer;
};

TEST_F(PrintTheatreTest, OneSheetInColourAndMonochromeMatchesTheScreen) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const PageSize& page = PageSizes(sheet.PageSize);
    const QPageSize paper(QSizeF(page.Width, page.Height), QPageSize::Inch, QString(),
                          QPageSize::ExactMatch);
    float left = 0, top = 0;
    const QImage screen = ScreenSheet(left, top);
    const float k = 12 / sheet.PageScale;
    const std::vector<Sample> samples = Samples(left, top, page.Width * k, page.Height * k);

    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "monochrome");
        const std::string name = colour ? "print_theatre_colour" : "print_theatre_mono";
        const QString pdf = PrintToPdf(name, false, colour, paper, QPageLayout::Portrait);
        const std::vector<QImage> pages = Rasterise(pdf, name);
        ASSERT_EQ(pages.size(), 1u);
        RecordProperty(name + "_pdf_bytes", static_cast<int>(QFileInfo(pdf).size()));
        if (colour) {
            // a closer look at the first electric: symbols, labels and the pipe's name
            const QString detail = QString::fromStdString((folder / "detail").string());
            EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                        {"-r", "100", "-x", "1000", "-y", "250", "-W", "900", "-H",
                                         "500", "-png", "-singlefile", pdf, detail}),
                      0);
            SaveTestImage(QImage(detail + ".png"), name + "_detail");
        }
        const QImage& printed = pages[0];
        EXPECT_NEAR(printed.width(), screen.width(), 2);
        EXPECT_NEAR(printed.height(), screen.height(), 2);
        // every class of item is on both, in the same place
        for (const Sample& s : samples) {
            const int x = static_cast<int>(std::lround((s.x - left) / k * kDotsPerInch));
            const int y = static_cast<int>(std::lround((s.y - top) / k * kDotsPerInch));
            EXPECT_TRUE(InkNear(screen, x, y, 3)) << s.kind << " not on the screen";
            EXPECT_TRUE(InkNear(printed, x, y, 3)) << s.kind << " not printed";
        }
        // the title block in the bottom right corner
        const int right = printed.width() - 1, bottom = printed.height() - 1;
        EXPECT_TRUE(InkNear(printed, right - 2 * kDotsPerInch, bottom - kDotsPerInch / 2, 6));
        // where the screen has ink the printout has it too, and the other way round
        EXPECT_GT(InkedCellsShared(screen, printed, 4), 0.9);
        EXPECT_GT(InkedCellsShared(printed, screen, 4), 0.85);
        // monochrome: no coloured ink
        int coloured = 0, inked = 0;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x) {
                const QRgb p = printed.pixel(x, y);
                if (!Ink(p)) continue;
                ++inked;
                const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) -
                                   std::min({qRed(p), qGreen(p), qBlue(p)});
                coloured += spread > 40;
            }
        ASSERT_GT(inked, 1000);
        if (colour)
            EXPECT_GT(coloured, inked / 100);
        else
            EXPECT_LT(coloured, inked / 200);
    }
}

TEST_F(PrintTheatreTest, TiledOnLetterPaperPrintsTheWholeSheet) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const PageSize& page = PageSizes(sheet.PageSize);
    float left = 0, top = 0;
    const QImage screen = ScreenSheet(left, top);
    const QString pdf = PrintToPdf("print_theatre_tiled", true, true, QPageSize(QPageSize::Letter),
                                   QPageLayout::Landscape);
    const std::vector<QImage> pages = Rasterise(pdf, "print_theatre_tiled");
    RecordProperty("pdf_bytes", static_cast<int>(QFileInfo(pdf).size()));
    // printable 10.5 x 8 in. with tiles overlapping by 10 dots
    const double across = (page.Width - 10.5) / (10.5 - 10.0 / 1200);
    const double down = (page.Height - 8.0) / (8.0 - 10.0 / 1200);
    const int columns = 1 + static_cast<int>(std::ceil(across - 1e-3));
    const int rows = 1 + static_cast<int>(std::ceil(down - 1e-3));
    ASSERT_EQ(static_cast<int>(pages.size()), rows * columns);
    // the pages put back together (each printable area at its tile's place) give the sheet
    QImage mosaic(screen.size(), QImage::Format_RGB32);
    mosaic.fill(Qt::white);
    {
        QPainter p(&mosaic);
        const double step = (10.5 - 10.0 / 1200) * kDotsPerInch;
        const double stepY = (8.0 - 10.0 / 1200) * kDotsPerInch;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QImage& tile = pages[static_cast<size_t>(r * columns + c)];
                const QRect printable(kDotsPerInch / 4, kDotsPerInch / 4,
                                      tile.width() - kDotsPerInch / 2,
                                      tile.height() - kDotsPerInch / 2);
                p.drawImage(QPointF(c * step, r * stepY), tile.copy(printable));
            }
    }
    SaveTestImage(mosaic, "print_theatre_tiled_mosaic");
    EXPECT_GT(InkedCellsShared(screen, mosaic, 4), 0.9);
    EXPECT_GT(InkedCellsShared(mosaic, screen, 4), 0.85);
    // the title block, in the sheet's bottom right corner, reaches the last row and column
    const int right = mosaic.width() - 1, bottom = mosaic.height() - 1;
    EXPECT_TRUE(InkNear(mosaic, right - 2 * kDotsPerInch, bottom - kDotsPerInch / 2, 6));
    EXPECT_TRUE(InkNear(screen, right - 2 * kDotsPerInch, bottom - kDotsPerInch / 2, 6));
}

// An ANSI D sheet printed for the first time with the settings remembering a printout on A4
// paper: the printer dialog starts on the sheet's own paper (D, landscape), where the plot
// prints at its scale; chosen A4 there, the one-sheet printout holds the whole sheet, fitted
// into the printable area and centred. The settings remember the paper chosen.
TEST_F(PrintTheatreTest, AnAnsiDSheetStartsOnItsOwnPaperAndPrintsWholeOnA4) {
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.PageSize = 3;  // D (34 x 22 in.)
    const PageSize& page = PageSizes(sheet.PageSize);
    ASSERT_FLOAT_EQ(page.Width, 34.0f);
    PrinterDrawingDevice.clear();
    PrinterDrawingOrientation = 1;
    PrinterDrawingPageSize = 9;  // A4
    float left = 0, top = 0;
    const QImage screen = ScreenSheet(left, top);
    const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
    std::filesystem::create_directories(images);
    const struct {
        const char* name;
        bool chooseA4;
    } cases[] = {{"print_ansi_d_on_d", false}, {"print_ansi_d_on_a4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf =
            QString::fromStdString((images / (std::string(c.name) + ".pdf")).string());
        QSizeF started;
        QPageLayout::Orientation startedTurn = QPageLayout::Portrait;
        printer->SetDialogHandler([&](QPrinter& p, int16_t) {
            started = p.pageLayout().pageSize().size(QPageSize::Inch);
            startedTurn = p.pageLayout().orientation();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            if (c.chooseA4) {
                p.setPageSize(QPageSize(QPageSize::A4));
                p.setPageOrientation(QPageLayout::Portrait);
            }
            p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
            return true;
        });
        // The dialog's defaults (one sheet, colour), then Print.
        WhenModalShows<PrintDefn>(QStringLiteral("PrintDefn"), [](PrintDefn& dialog) {
            EXPECT_TRUE(dialog.PrintOutOptn[1]->isChecked());
            QTest::mouseClick(dialog.OK, Qt::LeftButton);
        });
        const DrawingSheet before = sheet;
        cad->Item("mnuFilePrintPlot")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(DrawingSheets(CurrentDrawing) == before) << "printing changed the drawing";
        EXPECT_NEAR(started.width(), 22.0, 0.05);
        EXPECT_NEAR(started.height(), 34.0, 0.05);
        EXPECT_EQ(startedTurn, QPageLayout::Landscape);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        // The printed paper at the resolution that shows the sheet at the screen's.
        const double paperW = c.chooseA4 ? 210 / 25.4 : 34.0;
        const double paperH = c.chooseA4 ? 297 / 25.4 : 22.0;
        const double fit =
            c.chooseA4 ? std::min((paperW - 0.5) / page.Width, (paperH - 0.5) / page.Height) : 1.0;
        const double dpi = kDotsPerInch / fit;
        const QString prefix = QString::fromStdString((folder / c.name).string());
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi, 'f', 3),
                                                           "-png", "-singlefile", pdf, prefix}),
            0);
        const QImage printed(prefix + ".png");
        ASSERT_FALSE(printed.isNull());
        SaveTestImage(printed, c.name);
        EXPECT_NEAR(printed.width(), paperW * dpi, 2);
        EXPECT_NEAR(printed.height(), paperH * dpi, 2);
        // Where the sheet lies on the paper: the paper itself, or the fitted sheet centred in
        // the printable area.
        const QRect where = c.chooseA4
                                ? QRect(static_cast<int>(std::lround(0.25 * dpi)),
                                        static_cast<int>(std::lround(
                                            (0.25 + (paperH - 0.5 - page.Height * fit) / 2) * dpi)),
                                        screen.width(), screen.height())
                                : QRect(0, 0, screen.width(), screen.height());
        const QImage shown = printed.copy(where);
        SaveTestImage(shown, std::string(c.name) + "_sheet");
        const double screenShared = InkedCellsShared(screen, shown, 4);
        const double printedShared = InkedCellsShared(shown, screen, 4);
        RecordProperty(std::string(c.name) + "_shared", std::to_string(screenShared));
        EXPECT_GT(screenShared, 0.8);
        EXPECT_GT(printedShared, 0.7);
        // The title block in the sheet's bottom right corner is on the paper.
        EXPECT_TRUE(InkNear(shown, shown.width() - 1 - 2 * kDotsPerInch,
                            shown.height() - 1 - kDotsPerInch / 2, 6));
    }
    // The paper chosen last is the one remembered.
    EXPECT_EQ(PrinterDrawingPageSize, 9);
    EXPECT_EQ(PrinterDrawingOrientation, 1);
}

// An ANSI D sheet printed on A4 paper, fitted on one sheet and tiled. Besides the theatre's own
// items beyond the sheet, the drawing holds frames of lines beyond the sheet's edges, from a
// few hundredths of an inch (in the paper's margins around the fitted sheet) to inches (on the
// tiles past the sheet's end), and a frame just inside them. No page shows ink outside the
// sheet's part of it, nor in the paper's margins; the frame inside the sheet and the title
// block print.
TEST_F(PrintTheatreTest, NothingBeyondAnAnsiDSheetPrintsOnA4) {
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.PageSize = 3;                    // D (34 x 22 in.)
    const float k = 12 / sheet.PageScale;  // world inches to the sheet's inch
    const float sheetLeft = sheet.PageCenterX - 17 * k, sheetTop = sheet.PageCenterY - 11 * k;
    // a frame of four lines `d` sheet inches beyond the sheet's edges (inside it when below 0)
    auto addFrame = [&](float d) {
        const float l = sheetLeft - d * k, t = sheetTop - d * k;
        const float r = sheetLeft + (34 + d) * k, b = sheetTop + (22 + d) * k;
        const float corners[5][2] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        for (int i = 0; i < 4; ++i) {
            LineItem& line = LineItems(LineItems.Grow());
            line.Page = CurrentDrawing;
            line.Layer = 0;
            line.Type = kShapeLine;
            line.Thickness = 5;
            line.FillStyle = 1;
            line.X1 = corners[i][0], line.Y1 = corners[i][1];
            line.X2 = corners[i + 1][0], line.Y2 = corners[i + 1][1];
        }
    };
    for (float d : {0.15f, 0.6f, 3.0f}) addFrame(d);
    constexpr float kInside = 0.5f;
    addFrame(-kInside);

    constexpr int kDpi = 40;  // of the rasterised pages
    const double paperW = 210 / 25.4, paperH = 297 / 25.4;
    const double printableW = paperW - 0.5, printableH = paperH - 0.5;
    const double overlap = 10.0 / 1200;  // the tiles' overlap, in the printer's dots
    const struct {
        const char* name;
        bool tiled;
    } cases[] = {{"print_ansi_d_on_a4_cut", false}, {"print_ansi_d_tiled_on_a4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf =
            PrintToPdf(c.name, c.tiled, true, QPageSize(QPageSize::A4), QPageLayout::Portrait);
        const std::vector<QImage> pages = Rasterise(pdf, c.name, kDpi);
        // The sheet's inch on the paper, and where the sheet's top-left corner lies on each
        // page, in paper inches.
        double inch = 1;
        std::vector<QPointF> corners;
        if (!c.tiled) {
            inch = std::min(printableW / 34, printableH / 22);
            corners.emplace_back(0.25 + (printableW - 34 * inch) / 2,
                                 0.25 + (printableH - 22 * inch) / 2);
        } else {
            // the first tile on the sheet's corner, the next ones a printable area less the
            // overlap further on
            const double stepX = printableW - overlap, stepY = printableH - overlap;
            const int columns = 1 + static_cast<int>(std::ceil((34 - printableW) / stepX - 1e-3));
            const int rows = 1 + static_cast<int>(std::ceil((22 - printableH) / stepY - 1e-3));
            ASSERT_GT(columns, 1);
            ASSERT_GT(rows, 1);
            for (int r = 0; r < rows; ++r)
                for (int col = 0; col < columns; ++col)
                    corners.emplace_back(0.25 - col * stepX, 0.25 - r * stepY);
        }
        ASSERT_EQ(pages.size(), corners.size());
        // the frame inside the sheet: its corners and the middles of its sides
        std::vector<QPointF> inside;
        for (double fx : {0.0, 0.5, 1.0})
            for (double fy : {0.0, 0.5, 1.0})
                if (fx != 0.5 || fy != 0.5)
                    inside.emplace_back(kInside + fx * (34 - 2 * kInside),
                                        kInside + fy * (22 - 2 * kInside));
        std::vector<bool> insideFound(inside.size(), false);
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const QImage& page = pages[p];
            EXPECT_NEAR(page.width(), paperW * kDpi, 2);
            EXPECT_NEAR(page.height(), paperH * kDpi, 2);
            const QRectF shown(corners[p].x() * kDpi, corners[p].y() * kDpi, 34 * inch * kDpi,
                               22 * inch * kDpi);
            // the sheet's part of the page, within the printable area: a box of a neighbouring
            // tile leaves no edge in the paper's margins
            const QRect printableArea(QPointF(0.25 * kDpi, 0.25 * kDpi).toPoint(),
                                      QSizeF(printableW * kDpi, printableH * kDpi).toSize());
            const QRect allowed =
                shown.toAlignedRect().intersected(printableArea).adjusted(-2, -2, 2, 2);
            int outside = 0;
            QPoint first;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (!allowed.contains(x, y) && Ink(page.pixel(x, y)) && outside++ == 0)
                        first = QPoint(x, y);
            EXPECT_EQ(outside, 0) << "ink beyond the sheet, first at (" << first.x() << ", "
                                  << first.y() << ") px; the sheet lies at (" << shown.left()
                                  << ", " << shown.top() << ") - (" << shown.right() << ", "
                                  << shown.bottom() << ")";
            // the frame inside the sheet, where the page's printable area shows it
            const QRectF printable(0.25 * kDpi + 3, 0.25 * kDpi + 3, printableW * kDpi - 6,
                                   printableH * kDpi - 6);
            for (size_t i = 0; i < inside.size(); ++i) {
                const QPointF at = shown.topLeft() + inside[i] * inch * kDpi;
                if (!printable.contains(at)) continue;
                insideFound[i] = true;
                EXPECT_TRUE(InkNear(page, static_cast<int>(std::lround(at.x())),
                                    static_cast<int>(std::lround(at.y())), 2))
                    << "the frame inside the sheet is not printed at (" << inside[i].x() << ", "
                    << inside[i].y() << ") sheet inches";
            }
        }
        for (size_t i = 0; i < inside.size(); ++i)
            EXPECT_TRUE(insideFound[i])
                << "no page shows (" << inside[i].x() << ", " << inside[i].y() << ") sheet inches";
        // the title block in the sheet's bottom right corner, on the last page
        const QImage& last = pages.back();
        const QPointF titleBlock =
            QPointF(corners.back().x() + (34 - 2) * inch, corners.back().y() + (22 - 0.5) * inch) *
            kDpi;
        EXPECT_TRUE(InkNear(last, static_cast<int>(std::lround(titleBlock.x())),
                            static_cast<int>(std::lround(titleBlock.y())), 3));
    }
}

// The main frame's Quick Links "Print the lighting plot" opens the same dialog; Quick Print
// goes straight to the remembered printer (here a PDF file) without the printer dialog, and
// remembers it for the next time.
TEST_F(PrintTheatreTest, QuickPrintFromTheMainFrameGoesToTheRememberedPrinter) {
    const std::string pdf = (folder / "quick.pdf").string();
    PrinterDrawingDevice = pdf;
    PrinterDrawingOrientation = 2;
    PrinterDrawingPageSize = 0;
    int dialogs = 0;
    printer->SetDialogHandler([&](QPrinter&, int16_t) {
        ++dialogs;
        return false;
    });
    bool quickPrintOffered = false;
    WhenModalShows<PrintDefn>(QStringLiteral("PrintDefn"), [&](PrintDefn& dialog) {
        quickPrintOffered = dialog.cmdQuickPrint->isEnabled();
        dialog.ColorOption[1]->click();
        dialog.cmdQuickPrint->click();
    });
    frame->SetQuickLinksVisible(true);
    frame->QuikBrowser_BeforeNavigate2(QStringLiteral("darvello:command=PrintPlot"));
    QApplication::processEvents();
    EXPECT_TRUE(quickPrintOffered);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(PrintMode, kPrintOneSheet);
    EXPECT_EQ(PrintInColor, 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Rasterise(QString::fromStdString(pdf), "print_theatre_quick").size(), 1u);
    EXPECT_EQ(PrinterDrawingDevice, pdf);
    EXPECT_EQ(PrinterDrawingOrientation, 2);

    // Cancel (Esc) prints nothing
    std::filesystem::remove(pdf);
    WhenModalShows<PrintDefn>(QStringLiteral("PrintDefn"), [](PrintDefn& dialog) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &esc);
    });
    cad->Item("mnuFilePrintPlot")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(PrintMode, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
