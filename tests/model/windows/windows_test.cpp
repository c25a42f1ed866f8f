// The window side of the sorts and statistics: the gel grid filled for an
// instrument, the information window showing statistics and dumps, and the
// font services over Qt's font database and font dialog.
#include <gtest/gtest.h>

// clang-format off
// The record headers name fields "slots": they come before Qt's keywords.
#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/stats_dumps.h"
#include "model/stats_statistics.h"
#include "shell/programstate.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
// clang-format on

#include "model/fonts_pictures.h"
#include "model/programvalues.h"
#include "model/windows/qt_app.h"
#include "ui/common/fontservices.h"
#include "ui/common/gelgrid.h"
#include "ui/qt/fontfamilies.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/infowindow.h"
#include "ui/shell/modelservices.h"

namespace {

// Registers the shared application as a global environment during static initialisation, so it
// exists before a test makes its first widget; GoogleTest takes ownership of the pointer. The
// tests then fill the model's global arrays, call the model's own functions and look at the Qt
// widgets that result. Program state is reset before each test. Presenters and font services are
// hooks that outlive a test, so whoever installs a local one puts the previous one back.
[[maybe_unused]] testing::Environment* const kQtApp =
    testing::AddGlobalTestEnvironment(new ModelWindowsQtApp);

class ModelWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ModelWindowsTest, GelGridShowsAliasesAndSwatches) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250;
    Gels(1).Green = 200;
    Gels(1).Blue = 150;
    Gels(2).Alias = "L201";
    Gels(2).Blue = 255;
    FixtureTypes.ReDim(0, 1);
    // Two circuits give the rows A and B. With the heading row 0 that makes a row count of 3, down
    // from the 9 set below.
    FixtureTypes(1).NumCircuits = 2;
    CurrentFixtureType = 1;
    Instruments.ReDim(0, 1);
    Instruments(1).GelNumber(1) = "R02";
    // Index 1 shows up in row 1, column 1, and index 14 in row 2, column 3, each with its swatch
    // one column to the right.
    Instruments(1).GelNumber(14) = "L201";

    GelGridTable grid;
    grid.setRowCount(9);  // rows left from another instrument are cut
    grid.SetCellText(5, 1, "stale");
    LoadInstrumentGelGrid(1, grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), GelGridTable::kColumns);
    EXPECT_EQ(grid.CellText(1, 0), "A");
    EXPECT_EQ(grid.CellText(2, 0), "B");
    EXPECT_EQ(grid.CellText(1, 1), "R02");
    // Red is in the lowest byte: 250 + 200 * 256 + 150 * 65536 = 9881850.
    EXPECT_EQ(grid.CellBackColor(1, 2), std::optional<uint32_t>(250u + 200u * 256 + 150u * 65536));
    EXPECT_EQ(grid.CellText(2, 1), "");
    // A position without a gel has no colour at all, which is different from black, whose value
    // would be 0.
    EXPECT_EQ(grid.CellBackColor(2, 2), std::nullopt);
    EXPECT_EQ(grid.CellText(2, 3), "L201");
    EXPECT_EQ(grid.CellBackColor(2, 4), std::optional<uint32_t>(255u * 65536));
    // Rows run from 0 to 2, so row 3 is the first one outside and raises error 9, subscript out of
    // range.
    EXPECT_VB_ERROR(grid.SetCellText(3, 0, "x"), 9);
}

TEST_F(ModelWindowsTest, FixturePictureInAPictureBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath("S4.bmp")));
    PictureBox box;
    box.setBorderStyle(0);
    box.resize(200, 100);
    Surface& surface = box.surface();
    surface.SetBackColor(0xFFFFFF);
    ShowInstrumentPictureFrom(dir.path().toStdString(), surface, "Fresnel", "S4");
    // A square the height of the box from its top-left corner.
    const float pixel = surface.ScaleHeight() / 100;
    // The box is 200 by 100 pixels, so the picture covers x from 0 to 100. The first two points
    // are opposite corners inside that square and the third lies to its right, on the white
    // background. Red reads as 0x0000FF because it is the low byte.
    EXPECT_EQ(surface.Point(5 * pixel, 95 * pixel), 0x0000FF);
    EXPECT_EQ(surface.Point(95 * pixel, 5 * pixel), 0x0000FF);
    EXPECT_EQ(surface.Point(150 * pixel, 50 * pixel), 0xFFFFFF);

    // No picture at all: the box is cleared.
    ShowInstrumentPictureFrom(dir.path().toStdString(), surface, "Fresnel", "missing");
    EXPECT_EQ(surface.Point(5 * pixel, 5 * pixel), 0xFFFFFF);
}

TEST_F(ModelWindowsTest, InformationWindowShowsStatisticsThenDumps) {
    QtInfoWindowPresenter presenter;
    // The presenter is a local object, so the previous one is kept and put back before this one
    // goes out of scope.
    InfoWindowPresenter* previous = SetInfoWindowPresenter(&presenter);
    // Bounds 0 to 2 are reported as 2 line items: element 0 is not counted.
    LineItems.ReDim(0, 2);

    ShowDrawingStatistics(0);
    frmVersionInfo* window = presenter.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Design File Statistics"));
    EXPECT_EQ(window->RichTextBox1->toPlainText(), QtPromptText(InfoText));
    EXPECT_TRUE(window->RichTextBox1->toPlainText().contains("Number of Line Items = 2"));

    // A dump shown while the window is open replaces its text and its caption.
    PrintGelInventoryData(0);
    EXPECT_EQ(presenter.Window(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gel Inventory Array Data"));
    EXPECT_EQ(window->RichTextBox1->toPlainText(), QStringLiteral("Gel Inventory Array Data"));

    // Closed, a dump opens a fresh window under the dump's caption.
    window->close();
    QApplication::processEvents();
    // processEvents does not deliver deferred deletions here, so they are sent explicitly. Without
    // this step the closed window could still exist when the presenter is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(presenter.Window(), nullptr);
    PrintGoboInventoryData(0);
    ASSERT_NE(presenter.Window(), nullptr);
    EXPECT_EQ(presenter.Window()->windowTitle(), QStringLiteral("Gobo Inventory Array Data"));
    SetInfoWindowPresenter(previous);
}

TEST_F(ModelWindowsTest, FontServicesListTheFontDatabase) {
    QtFontServices fonts;
    // Every installed family, and the names drawn with a metric-compatible one.
    const QStringList& families = InstalledFontFamilies();
    // A containment check, not equality, because the list may also hold names that the database
    // itself does not report.
    for (const QString& family : QFontDatabase::families()) EXPECT_TRUE(families.contains(family));
    ASSERT_EQ(fonts.FontCount(), families.size());
    if (!families.isEmpty()) {
        EXPECT_EQ(fonts.Fonts(0), families.at(0).toStdString());
    }
    // The index counts from 0, so the font count itself is one past the last name.
    EXPECT_VB_ERROR(fonts.Fonts(fonts.FontCount()), 9);

    FontServices* previous = SetFontServices(&fonts);
    EXPECT_FALSE(LoadSystemFontList());
    EXPECT_EQ(ScreenFontNames.UBound(), fonts.FontCount());
    SetFontServices(previous);
}

TEST_F(ModelWindowsTest, FontDialogGivesTheFamilyPickedOrNothing) {
    QtFontServices fonts;
    const QStringList families = QFontDatabase::families(QFontDatabase::Any);
    if (families.isEmpty()) GTEST_SKIP() << "no fonts installed";
    const QString wanted = families.last();
    // ChooseFontName blocks while its dialog is open, so the timer has to be set first. It fires
    // inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentFont(QFont(wanted));
        dialog->accept();
    });
    EXPECT_EQ(fonts.ChooseFontName(0), QFont(wanted).family().toStdString());

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QFontDialog::ScalableFonts));
        dialog->reject();
    });
    // Cancelling gives an empty name. The flags passed here must also turn on the ScalableFonts
    // option, which the timer checks before it rejects the dialog.
    EXPECT_EQ(fonts.ChooseFontName(kFontCheckDialogFlags), "");
}

TEST_F(ModelWindowsTest, ServicesInstallAndRemove) {
    InstallModelWindowServices();
    // A dynamic_cast of a pointer gives null on a mismatch instead of throwing, so the same
    // expression works before and after removal.
    EXPECT_NE(dynamic_cast<QtFontServices*>(&CurrentFontServices()), nullptr);
    RemoveModelWindowServices();
    EXPECT_EQ(dynamic_cast<QtFontServices*>(&CurrentFontServices()), nullptr);
}

}  // namespace
