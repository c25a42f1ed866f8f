// File > Print > View: the view the drawing window shows first, printed through the printer
// dialog on one page, half an inch in, at its screen size; the PDF is rasterised and compared
// with the plan's picture. Cancel prints nothing; a printer that will not start says so. The 3D
// view's print needs OpenGL, which the offscreen platform lacks: its test draws real frames under
// a virtual display (tests/view3d/qt/fixtures3d_view_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

#include "cad/windows/cad_window_fixture.h"
#include "platform/ui/messagetext.h"
#include "print/printview.h"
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
        printer = std::make_unique<QtPrintDevice>();
        previous = SetPrintDevice(printer.get());
    }
    void TearDown() override {
        SetPrintDevice(previous);
        printer.reset();
        CadWindowTest::TearDown();
    }

    // The printer dialog answered with a PDF file on a page large enough for the whole view,
    // or cancelled.
    void AnswerPrinterDialog(const QString& pdf, bool ok) {
        printer->SetDialogHandler([pdf, ok, this](QPrinter& p, int16_t flags) {
            EXPECT_EQ(flags, kPrintDialogSetup);
            ++dialogs;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(
                QPageSize(QSizeF(20, 16), QPageSize::Inch, QString(), QPageSize::ExactMatch));
            p.setPageOrientation(QPageLayout::Portrait);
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

    frmCAD* cad = nullptr;
    std::unique_ptr<QtPrintDevice> printer;
    PrintDevice* previous = nullptr;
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

    const QString prefix = QString::fromStdString((folder / "view").string());
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, prefix}),
              0);
    const QImage page(prefix + ".png");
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
