// Units of the shipped fixture types, placed on the shipped template as the instrument tool
// places them and printed through File > Print > Lighting Plot to PDF: the field angle label on
// paper reads ZOOM for a zoom type and the field angle of a fixed one, so that no zoom is taken
// for a fixed unit.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cad/placing/place_instrument.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "print/printcontext.h"
#include "testing/installed_printer.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "ui/print/PrintDefn.h"
#include "ui/qt/print_qt.h"

namespace {

using cadwindowtest::CadWindowTest;

class PrintedLabelsTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        for (const char* tool : {"pdftoppm", "pdftotext"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " (poppler-utils) is not installed";
        // The shipped template, opened as a design of the user's.
        const std::filesystem::path design = folder / "zooms.ovd";
        std::filesystem::copy_file(
            std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd", design);
        cad = OpenDesign(design.string());
        ASSERT_NE(cad, nullptr);
        ASSERT_GE(FixtureTypes.UBound(), 30) << "the template's fixture types";
        printer = std::make_unique<InstalledQtPrinter>();
    }
    void TearDown() override {
        printer.reset();
        CadWindowTest::TearDown();
    }

    // The row of the template's fixture type of that alias, 0 when none.
    static int16_t TypeNamed(const std::string& alias) {
        for (int16_t t = 1; t <= FixtureTypes.UBound(); ++t)
            if (FixtureTypes(t).Flag == 0 && FixtureTypes(t).Alias == alias) return t;
        return 0;
    }

    // File > Print > Lighting Plot on one sheet of Letter paper, into a PDF kept with the
    // pictures.
    QString PrintToPdf(const std::string& name) {
        const std::filesystem::path images(DARVELLO_TEST_IMAGE_DIR);
        std::filesystem::create_directories(images);
        const QString pdf = QString::fromStdString((images / (name + ".pdf")).string());
        printer->SetDialogHandler([&](QPrinter& p, int16_t) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::Letter));
            p.setPageOrientation(QPageLayout::Landscape);
            p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
            return true;
        });
        WhenModalShows<PrintDefn>(QStringLiteral("PrintDefn"), [&](PrintDefn& dialog) {
            dialog.PrintOutOptn[1]->click();  // one sheet
            dialog.ColorOption[0]->click();
            dialog.OK->click();
        });
        cad->Item("mnuFilePrintPlot")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        return pdf;
    }

    // The words of the PDF's first page with their left edges, in points.
    static std::vector<std::pair<std::string, double>> Words(const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                    QStringLiteral("1"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000)) return {};
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
        std::vector<std::pair<std::string, double>> words;
        for (auto match = word.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            words.emplace_back(m.captured(2).toStdString(), m.captured(1).toDouble());
        }
        return words;
    }

    frmCAD* cad = nullptr;
    std::unique_ptr<InstalledQtPrinter> printer;
};

TEST_F(PrintedLabelsTest, AZoomTypesFieldAngleReadsZoomAndAFixedOnesItsAngle) {
    const struct {
        const char* alias;
        const char* label;  // the field angle label on paper
    } cases[] = {
        {"Zoom Ellipsoidal 15-30", "ZOOM"},
        {"Ellipsoidal 26deg", "26"},
        {"Zoom Ellipsoidal 25-50", "ZOOM"},
        {"Fresnel 6in 500W", "64"},
    };
    // Only the field angle labels, on units a yard apart across the middle of the sheet, on no
    // title block.
    DisplayPreferencesRecord& show = DisplayPreferences(1);
    show.ShowInstruments = -1;
    for (int16_t* label : {&show.ShowInstNums, &show.ShowColorNum, &show.ShowChannelNums,
                           &show.ShowDimmerNums, &show.ShowCircuitNums, &show.ShowInstPurpose,
                           &show.ShowWattage, &show.ShowLamping, &show.ShowUserLabel})
        *label = 0;
    show.ShowFieldAngle = -1;
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.TBVisible = 0;
    CurrentGel = Gels(1).Alias;
    float x = sheet.PageCenterX - 54;
    for (const auto& c : cases) {
        const int16_t type = TypeNamed(c.alias);
        ASSERT_GT(type, 0) << c.alias << " is a shipped type";
        CurrentFixtureType = type;
        PlaceInstrument(0, x, sheet.PageCenterY);
        x += 36;
    }
    const QString pdf = PrintToPdf("print_shipped_field_angles");
    EXPECT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf,
                           QString::fromStdString((std::filesystem::path(DARVELLO_TEST_IMAGE_DIR) /
                                                   "print_shipped_field_angles")
                                                      .string())}),
        0);
    // The page's words, left to right: the four labels, one for each unit in its order.
    std::vector<std::pair<std::string, double>> words = Words(pdf);
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> labels, expected;
    for (const auto& [text, left] : words) labels.push_back(text);
    for (const auto& c : cases) expected.push_back(c.label);
    EXPECT_EQ(labels, expected);
}

}  // namespace
