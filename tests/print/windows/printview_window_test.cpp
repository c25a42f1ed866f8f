// File > Print > View: the view the drawing window shows first, printed through the printer
// dialog on one page, half an inch in, at its screen size; the PDF is rasterised and compared
// with the plan's picture. Cancel prints nothing; a printer that will not start says so. The 3D
// view's print needs OpenGL, which the offscreen platform lacks: its test draws real frames under
// a virtual display (tests/view3d/qt/fixtures3d_view_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>

#include "cad/windows/cad_window_fixture.h"
#include "platform/ui/messagetext.h"
#include "print/printview.h"
#include "testing/installed_printer.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/print_qt.h"

namespace {

using cadwindowtest::CadWindowTest;

class PrintViewTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        cad = OpenDesign(SaveThreeDrawingDesign());
        ASSERT_NE(cad, nullptr);
        printer = std::make_unique<InstalledQtPrinter>();
    }
    void TearDown() override {
        printer.reset();
        CadWindowTest::TearDown();
    }

    // The printer dialog answered with a PDF file on the page given (one large enough for the
    // whole view unless told), or cancelled.
    void AnswerPrinterDialog(const QString& pdf, bool ok,
                             const QPageSize& size = QPageSize(QSizeF(20, 16), QPageSize::Inch,
                                                               QString(), QPageSize::ExactMatch),
                             QPageLayout::Orientation orientation = QPageLayout::Portrait) {
        printer->SetDialogHandler([pdf, ok, size, orientation, this](QPrinter& p, int16_t flags) {
            EXPECT_EQ(flags, kPrintDialogSetup);
            ++dialogs;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(size);
            p.setPageOrientation(orientation);
            p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
            return ok;
        });
    }

    // File > Print > View, chosen in the menu; the design and the drawing stay as they were.
    void PrintView() {
        const DrawingSheet before = DrawingSheets(CurrentDrawing);
        const int32_t modified = DesignModified;
        QAction* item = cad->Item("mnuFilePrintView");
        ASSERT_NE(item, nullptr);
        item->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(DrawingSheets(CurrentDrawing) == before) << "printing changed the drawing";
        EXPECT_EQ(DesignModified, modified);
    }

    // The PDF's page at 96 dots an inch, as pdftoppm draws it (a null picture when it fails).
    QImage PageAt96Dpi(const QString& pdf, const char* name) const {
        const QString prefix = QString::fromStdString((folder / name).string());
        if (QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf, prefix}) != 0)
            return {};
        return QImage(prefix + ".png");
    }

    frmCAD* cad = nullptr;
    std::unique_ptr<InstalledQtPrinter> printer;
    int dialogs = 0;
};

// Plan and 3D view both shown: the plan is printed, pixel for pixel at 96 dots an inch.
TEST_F(PrintViewTest, TheShownPlanIsPrintedAtItsScreenSize) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    cad->Item("mnuViewDisplayView", 0)->setChecked(true);
    cad->Item("mnuViewDisplayView", 3)->setChecked(true);
    cad->RedrawViews();
    const QImage plan = cad->PlotPicture->surface().Image().copy();
    ASSERT_GT(plan.width(), 100);
    SaveTestImage(plan, "print_view_plan_screen");
    int ink = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) ink += (plan.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    ASSERT_GT(ink, 1000) << "the plan shows its sheet";
    const QString pdf = QString::fromStdString((folder / "view.pdf").string());
    AnswerPrinterDialog(pdf, true);
    ScriptedUi ui;
    PrintView();
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QImage page = PageAt96Dpi(pdf, "view");
    ASSERT_FALSE(page.isNull());
    SaveTestImage(page, "print_view_plan_page");
    EXPECT_EQ(page.width(), 20 * 96);
    // The page's margin and the half inch: 72 dots in from the paper's corner.
    const int offset = 72;
    ASSERT_GE(page.width(), offset + plan.width());
    ASSERT_GE(page.height(), offset + plan.height());
    const QImage printed = page.copy(offset, offset, plan.width(), plan.height());
    int differ = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) {
            const QRgb a = plan.pixel(x, y), b = printed.pixel(x, y);
            differ += std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48 ||
                      std::abs(qBlue(a) - qBlue(b)) > 48;
        }
    EXPECT_LT(differ, plan.width() * plan.height() / 50) << "the printout is not the plan";
    // Nothing left or above the picture: white paper there.
    for (int y = 0; y < offset - 2; y += 7)
        EXPECT_EQ(page.pixel(offset / 2, y), qRgb(255, 255, 255)) << y;
}

// The box around the pixels of a picture that are not white paper.
QRect InkBox(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) < 230 || qGreen(p) < 230 || qBlue(p) < 230) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The plan of a wide window on a Letter or an A4 page: too large for the page at its screen
// size, it is shrunk to the room the page leaves beside the half inch, its proportions kept, so
// that the page shows the whole view and not its top left corner alone.
TEST_F(PrintViewTest, AViewLargerThanThePageIsShrunkOntoItWhole) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    frame->resize(1800, 1100);
    QApplication::processEvents();
    cad->Item("mnuViewDisplayView", 0)->setChecked(true);
    cad->RedrawViews();
    const QImage plan = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(plan, "print_view_wide_plan_screen");
    ASSERT_GT(plan.width(), 1200) << "a plan wider than a page";
    // The sheet's title block, in the plan's bottom right corner: what a cut would lose first.
    const QRect planInk = InkBox(plan);
    ASSERT_GT(planInk.right(), plan.width() * 3 / 4);
    ASSERT_GT(planInk.bottom(), plan.height() * 3 / 4);
    const struct {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        const char* picture;
    } pages[] = {
        {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, "print_view_wide_a4"},
        {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, "print_view_wide_letter"}};
    for (const auto& paper : pages) {
        SCOPED_TRACE(paper.name);
        const QString pdf = QString::fromStdString((folder / "wide.pdf").string());
        QFile::remove(pdf);
        AnswerPrinterDialog(pdf, true, QPageSize(paper.size), paper.orientation);
        {
            ScriptedUi ui;
            PrintView();
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        }
        const QImage page = PageAt96Dpi(pdf, "wide");
        ASSERT_FALSE(page.isNull());
        SaveTestImage(page, paper.picture);
        // The printable area is the page less its quarter-inch margins; the picture starts half
        // an inch in from its corner (72 dots from the paper's) and may reach its far edges.
        const double roomWidth = page.width() / 96.0 - 0.5 - 0.5;
        const double roomHeight = page.height() / 96.0 - 0.5 - 0.5;
        const double fit =
            std::min({roomWidth / (plan.width() / 96.0), roomHeight / (plan.height() / 96.0)});
        ASSERT_LT(fit, 0.9) << "the plan is larger than the page";
        const QRect expected(72, 72, static_cast<int>(plan.width() * fit),
                             static_cast<int>(plan.height() * fit));
        const QRect printed = InkBox(page);
        ASSERT_FALSE(printed.isEmpty()) << "nothing printed";
        EXPECT_NEAR(printed.left(), 72 + planInk.left() * fit, 3);
        EXPECT_NEAR(printed.top(), 72 + planInk.top() * fit, 3);
        EXPECT_NEAR(printed.right(), 72 + planInk.right() * fit, 3) << "the view's right edge";
        EXPECT_NEAR(printed.bottom(), 72 + planInk.bottom() * fit, 3) << "its bottom edge";
        // What is printed is the plan, made smaller.
        const QImage shrunk =
            plan.scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage on = page.copy(expected);
        int differ = 0;
        for (int y = 0; y < shrunk.height(); ++y)
            for (int x = 0; x < shrunk.width(); ++x) {
                const QRgb a = shrunk.pixel(x, y), b = on.pixel(x, y);
                differ += std::abs(qGray(a) - qGray(b)) > 64;
            }
        EXPECT_LT(differ, shrunk.width() * shrunk.height() / 20) << "the printout is not the plan";
    }
}

TEST_F(PrintViewTest, CancelPrintsNothingAndAPrinterThatWillNotStartSaysSo) {
    const QString pdf = QString::fromStdString((folder / "cancelled.pdf").string());
    AnswerPrinterDialog(pdf, false);
    {
        ScriptedUi ui;
        PrintView();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(dialogs, 1);
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    const QString nowhere = QString::fromStdString((folder / "no folder" / "view.pdf").string());
    AnswerPrinterDialog(nowhere, true);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    PrintView();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Printer error") + NewLineText +
                                        "Printer: " + nowhere.toStdString() + NewLineText +
                                        "The view was not printed.");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

}  // namespace
