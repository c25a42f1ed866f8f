// The calculator windows and the specification sheet, reached through the main frame's menus,
// driven offscreen and pictured under build/test-images/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/photometrics.h"
#include "interchange/exchangefile.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "reports/specsheet.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "shell/toolbar.h"
#include "shell/windowslots.h"
#include "testing/fader_input.h"
#include "testing/modal_dialogs.h"
#include "testing/qt_application.h"
#include "testing/scripted_fonts.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "testing/widget_clicks.h"
#include "testing/widget_input.h"
#include "ui/calculators/MFCalc.h"
#include "ui/calculators/calcregistry.h"
#include "ui/calculators/frmCalcElectrics.h"
#include "ui/calculators/frmCalcPhotometrics.h"
#include "ui/calculators/frmGraphicModel.h"
#include "ui/calculators/frmTVFilmCalcs.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/frmEquipSpec.h"
#include "ui/reports/reportsregistry.h"
#include "ui/shell/frmMain.h"

namespace fs = std::filesystem;

namespace {

GelColor Gel(const char* alias, const char* maker, int16_t number, const char* name,
             int16_t transmission, int r, int g, int b, int16_t mired, const char* category) {
    GelColor gel;
    gel.Alias = alias;
    gel.Manuf = maker;
    gel.ColorNumber = number;
    gel.ColorName = name;
    gel.Transmission = transmission;
    gel.Red = static_cast<int16_t>(r);
    gel.Green = static_cast<int16_t>(g);
    gel.Blue = static_cast<int16_t>(b);
    gel.MiredShift = mired;
    gel.Category = category;
    return gel;
}

// A standing figure six feet tall (symbol inches, y upward, the feet at the insertion point).
void Figure(SymbolDefinition& symbol, const char* name, const char* maker) {
    symbol.Name = name;
    symbol.Manuf = maker;
    symbol.MinX = -15;
    symbol.MaxX = 15;
    symbol.MinY = 0;
    symbol.MaxY = 72;
    auto line = [&](int slot, float x1, float y1, float x2, float y2) {
        SymbolPrimitive& p = symbol.Lines(slot);
        p.Flag = -1;
        p.Type = 7;
        p.StartX = x1;
        p.StartY = y1;
        p.EndX = x2;
        p.EndY = y2;
        p.Thickness = 1;
    };
    line(1, 0, 60, 0, 30);  // body
    line(2, 0, 30, -8, 0);  // legs
    line(3, 0, 30, 8, 0);
    line(4, -14, 52, 14, 52);  // arms
    SymbolPrimitive& head = symbol.Lines(5);
    head.Flag = -1;
    head.Type = 9;
    head.CenterX = 0;
    head.CenterY = 66;
    head.StartY = 66;  // a circle is drawn round its start point
    head.Radius = 6;
    head.Aspect = 1;
    head.Thickness = 1;
}

class CalculatorWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitToolbarMatrix();
        folder = fs::path(testing::TempDir()) /
                 ("calcwin_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfig = old ? old : "";
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        MeasureSystem = 1;
        SettingsValues().ModelSymbols(0) = "Man plan";
        SettingsValues().ModelSymbols(1) = "Man Xsection";
        SymbolLibrary.ReDim(2);
        Figure(SymbolLibrary(1), "Man plan", "");
        Figure(SymbolLibrary(2), "Man Xsection", "");
        // Two fixture types and a few gels, the test's own.
        FixtureTypes.ReDim(2);
        FixtureType& zoom = FixtureTypes(1);
        zoom.Manuf = "Acme";
        zoom.Type = "ELLIPSOIDAL";
        zoom.TypeMod = "Zoom";
        zoom.Model = "Zoom 15-30";
        zoom.Lamp = "HPL 575";
        zoom.AngleBMin = 12;
        zoom.AngleBMax = 24;
        zoom.AngleFMin = 15;
        zoom.AngleFMax = 30;
        zoom.PCMin = 40000;
        zoom.PCMax = 20000;
        zoom.PicFile = "zoom";
        // its photograph: a drawn stand-in in the pictures folder
        PictureDirectory = folder.string();
        QImage photo(240, 180, QImage::Format_RGB32);
        photo.fill(Qt::white);
        {
            QPainter painter(&photo);
            painter.setBrush(QColor(60, 60, 70));
            painter.drawRect(60, 50, 120, 60);
            painter.drawEllipse(170, 55, 40, 50);
            painter.drawRect(100, 110, 30, 50);
        }
        ASSERT_TRUE(photo.save(QString::fromStdString((folder / "zoom.png").string())));
        FixtureType& fixed = FixtureTypes(2);
        fixed.Manuf = "Acme";
        fixed.Type = "ELLIPSOIDAL";
        fixed.TypeMod = "Fixed";
        fixed.Model = "Leko 26";
        fixed.Lamp = "HPL 575";
        fixed.AngleBMin = 26;
        fixed.AngleFMin = 40;
        fixed.PCMin = 10000;
        Gels.ReDim(4);
        Gels(1) = Gel("R02", "Rosco", 2, "Bastard Amber", 80, 250, 200, 160, 20, "Warm");
        Gels(2) = Gel("R80", "Rosco", 80, "Primary Blue", 50, 40, 60, 255, -200, "Colour");
        Gels(3) =
            Gel("R3202", "Rosco", 3202, "Full Blue CTB", 36, 120, 160, 255, -131, "Correction");
        Gels(4) = Gel("L201", "Lee", 201, "Full CT Blue", 36, 110, 150, 255, -137, "Correction");
        frame = std::make_unique<frmMain>();
        frame->resize(1100, 720);
        RegisterCalculatorWindows(*frame);
        RegisterReportWindows(*frame);
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        frame.reset();
        if (oldConfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
        fs::remove_all(folder);
    }

    template <class W>
    W* Open(QAction* item, const char* name) {
        item->trigger();
        QApplication::processEvents();
        auto* window = dynamic_cast<W*>(frame->FindChildWindow(QString::fromLatin1(name)));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }

    static void Picture(QWidget* window, const std::string& name) {
        QApplication::processEvents();
        SaveTestImage(window->grab().toImage(), name);
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    fs::path folder;
    std::string oldConfig;
    std::unique_ptr<frmMain> frame;
};

// Tools > Electrics Calculators: the power sums, then the feeder of 1000 W at 120 V over 100 ft
// of AWG 12: 2.698 V lost single phase (117 V at the load), 1.349 V three phase; the lamp
// falls to 5573 K, +0.87 mired.
TEST_F(CalculatorWindowsTest, ElectricsCalculatorFromTheToolsMenu) {
    ScriptedUi ui;
    auto* w = Open<frmCalcElectrics>(frame->mnuToolsCalcElectrics, "frmCalcElectrics");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->VWAResult[0]), "2400");
    EXPECT_EQ(Text(w->VWAResult[1]), "8.3");
    EXPECT_EQ(Text(w->VWAResult[2]), "50");
    w->VWASelect1[1]->setCurrentText(QString());  // a divisor of nothing makes no sum
    EXPECT_EQ(Text(w->VWAResult[1]), "");
    EXPECT_EQ(w->VWASelect1[1]->currentText().toStdString(), "");
    w->VWASelect1[1]->setCurrentText(QStringLiteral("120"));
    EXPECT_EQ(Text(w->VWAResult[1]), "8.3");
    Picture(w, "calc_electrics_power");

    w->TabStrip1->setCurrentIndex(1);
    w->fWireSize->setCurrentText(QStringLiteral("12"));
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "117");
    EXPECT_EQ(Text(w->MiredShift[1]), "5573");
    EXPECT_EQ(Text(w->MiredShift[0]), "+0.87");
    w->SupplyOption[4]->click();
    EXPECT_EQ(Text(w->LineVolts), "");
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "119");
    Picture(w, "calc_electrics_lineloss");

    EXPECT_EQ(w->VWASelect1[2]->toolTip().toStdString(), "Enter or Select the Supply Voltage");
    EXPECT_EQ(w->VWASelect2[2]->toolTip().toStdString(), "Enter or Select the Load in Watts");
    EXPECT_EQ(w->CalculateOption[3]->toolTip().toStdString(),
              "Calculate the wire size needed to limit the line loss to the selected voltage");

    // Wire Size: 3 V over 100 ft at 40 A: AWG 5 single phase, AWG 6 three phase
    w->CalculateOption[3]->click();
    EXPECT_EQ(w->VWASelect1[2]->toolTip().toStdString(),
              "Enter or Select the Maximum allowable Voltage Drop");
    EXPECT_EQ(w->VWASelect2[2]->toolTip().toStdString(), "Enter or Select the Load in Amps");
    EXPECT_FALSE(w->fWireSize->isVisibleTo(w));
    w->WireLength->setCurrentText(QStringLiteral("100"));
    w->VWASelect1[2]->setCurrentText(QStringLiteral("3"));
    w->VWASelect2[2]->setCurrentText(QStringLiteral("40"));
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "6");
    w->SupplyOption[2]->click();
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "5");
    Picture(w, "calc_electrics_wiresize");
    w->VWASelect2[2]->setCurrentText(QStringLiteral("500"));
    w->WireLength->setCurrentText(QStringLiteral("1000"));
    ui.AnswerMessageBox(vbOK);
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "");
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Wire size not found" + NewLineText +
                  "Try increasing the allowable voltage drop or decreasing the cable length or "
                  "amperage");

    // Length: AWG 12 carries 25 A, so 40 A is warned of
    w->CalculateOption[4]->click();
    EXPECT_TRUE(w->fWireSize->isVisibleTo(w));
    EXPECT_FALSE(w->WireLength->isVisibleTo(w));
    w->fWireSize->setCurrentText(QStringLiteral("12"));
    w->VWASelect1[2]->setCurrentText(QStringLiteral("3"));
    w->VWASelect2[2]->setCurrentText(QStringLiteral("40"));
    ui.AnswerMessageBox(vbOK);
    w->Calculate->click();
    EXPECT_EQ(Text(w->LineVolts), "23 ft");
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_NE(ui.Prompts()[1].text.find("more than the 25 A"), std::string::npos);
    EXPECT_EQ(DesignModified, 0);
}

// Tools > TV/Film Lighting Calculators: 98.0 fc at T 2.8, ASA 100, 1/50 s (1055 lux), the
// mired shift from 3200 K to 5600 K and the gels that match it.
TEST_F(CalculatorWindowsTest, TvFilmCalculatorFromTheToolsMenu) {
    auto* w = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->KeyLight->text().toStdString(), "98.0");
    w->ExposureOption[1]->click();
    EXPECT_EQ(w->KeyLight->text().toStdString(), "124.0");
    w->ExposureOption[0]->click();
    w->KeyLight->click();
    EXPECT_EQ(w->KeyLight->text().toStdString(), "1055");
    EXPECT_EQ(w->KeyUnit->text().toStdString(), "Lux");
    Picture(w, "calc_tvfilm_keylight");
    w->KeyLightList[0]->setCurrentText(QString());
    EXPECT_EQ(w->KeyLight->text().toStdString(), "");
    // The tool tips on the result and the filter search.
    EXPECT_EQ(w->KeyLight->toolTip().toStdString(), "Light Level");
    EXPECT_EQ(w->MirShift->toolTip().toStdString(),
              "The required Mired Shift to convert the Initial Source to the Desired Source");
    EXPECT_EQ(w->FindFilters[0]->toolTip().toStdString(),
              "Searches the Gel/Filter database and returns those with similiar Mired Shift "
              "Values");

    w->TabStrip1->setCurrentIndex(1);
    w->CTFrom->setCurrentText(QStringLiteral("3200"));
    w->CTTo->setCurrentText(QStringLiteral("5600"));
    EXPECT_EQ(Text(w->MirShift), "-134");
    w->GelManufList->setCurrentText(QStringLiteral("Rosco"));
    w->FindFilters[0]->click();
    ASSERT_EQ(w->DataGrid->rowCount(), 1);
    EXPECT_EQ(w->DataGrid->item(0, 3)->text().toStdString(), "3202");
    w->FindFilters[1]->click();
    EXPECT_EQ(w->DataGrid->rowCount(), 3);
    // The column headings are names, with no label's colon.
    std::vector<std::string> headings;
    for (int c = 0; c < w->DataGrid->columnCount(); ++c)
        headings.push_back(w->DataGrid->horizontalHeaderItem(c)->text().toStdString());
    EXPECT_EQ(headings, (std::vector<std::string>{"Color", "Manuf", "Category", "Number", "Name",
                                                  "Mired Shift", "Trans %"}));
    Picture(w, "calc_tvfilm_mired");
}

// The makers' gel files of the library's Filters folder fill the maker list, and choosing a maker
// lists the gels of its file rather than the design's own; the design's gels stay as they were.
TEST_F(CalculatorWindowsTest, TvFilmCalculatorReadsTheMakersGelFiles) {
    LibraryDirectory = (folder / "Library").string();
    DataFileExtension = "dat";
    fs::create_directories(folder / "Library" / "Filters");
    const auto designGels = Gels.Items();
    // The maker's file: three gels written as an exchange file, which the design does not hold.
    Gels.ReDim(3);
    Gels(1) = Gel("L201", "Lee", 201, "Full CT Blue", 34, 150, 190, 255, -137, "Colour correction");
    Gels(2) = Gel("L202", "Lee", 202, "Half CT Blue", 55, 190, 215, 255, -78, "Colour correction");
    Gels(3) = Gel("L106", "Lee", 106, "Primary Red", 8, 255, 0, 20, 0, "Colours");
    {
        std::ofstream file(folder / "Library" / "Filters" / "Lee.dat", std::ios::binary);
        file << EquipmentExchangeText(3);
    }
    std::ofstream(folder / "Library" / "Filters" / "notes.txt") << "not a maker";
    Gels.Items() = designGels;
    auto* w = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(w, nullptr);
    w->TabStrip1->setCurrentIndex(1);
    ASSERT_EQ(w->GelManufList->count(), 1);
    EXPECT_EQ(w->GelManufList->currentText().toStdString(), "Lee");
    std::vector<std::string> categories;
    for (int i = 0; i < w->categoryList->count(); ++i)
        categories.push_back(w->categoryList->itemText(i).toStdString());
    EXPECT_EQ(categories, (std::vector<std::string>{"Colour correction", "Colours"}));
    w->CTFrom->setCurrentText(QStringLiteral("3200"));
    w->CTTo->setCurrentText(QStringLiteral("5600"));
    w->FindFilters[1]->click();
    EXPECT_EQ(w->DataGrid->rowCount(), 3);
    EXPECT_EQ(GelDatabase.UBound(), 3);
    EXPECT_EQ(Gels.Items(), designGels);
}

// Tools > Fixture Photometrics: a fixture picked in the tree, the design's criteria 25, 20 and
// 5 ft, the zoom at its wide end; the results, the views, a filter and the light meter.
TEST_F(CalculatorWindowsTest, PhotometricCalculatorFromTheToolsMenu) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    w->parentWidget()->resize(900, 560);
    QApplication::processEvents();
    // no fixture yet: nothing lights
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "0");
    Picture(w, "calc_photometrics_inventory");

    QTreeWidgetItem* leko = nullptr;
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Leko 26")) leko = *it;
    ASSERT_NE(leko, nullptr);
    w->TreeView1_NodeClick(leko->parent());  // a group node chooses nothing
    EXPECT_EQ(CalcState.CurrentCalcFixture, 0);
    w->TreeView1_NodeClick(leko);
    EXPECT_EQ(CalcState.CurrentCalcFixture, 2);
    EXPECT_EQ(w->FocusAngleScroll->minimum(), 40);
    EXPECT_EQ(w->FocusAngleScroll->maximum(), 40);
    w->DataSourceTab->setCurrentIndex(1);
    // throw 28.3 ft, beam 2 tan 13 x 28.3 = 13.1, field 20.6, 45 deg, 10000 / 800 = 12.5 fc
    EXPECT_EQ(Text(w->BeamResultsLabel[0]), "13.1");
    EXPECT_EQ(Text(w->BeamResultsLabel[1]), "20.6");
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "28.3");
    EXPECT_EQ(Text(w->BeamResultsLabel[3]), "45");
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "12");
    Picture(w, "calc_photometrics_results");

    // a criterion beyond 1000 is held there; a comma is a decimal point
    w->Parameter[0]->setText(QStringLiteral("1500"));
    EXPECT_EQ(w->Parameter[0]->text().toStdString(), "1000");
    w->Parameter[0]->setText(QStringLiteral("25"));
    w->Parameter[2]->setText(QStringLiteral("5,0"));
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "28.3");

    w->ViewTab->setCurrentIndex(1);
    Picture(w, "calc_photometrics_plan");
    const QImage plan = w->PictureDisplay[1]->surface().Image();
    int lit = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) lit += (plan.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(lit, 50) << "the plan view shows no white beam";
    w->ViewTab->setCurrentIndex(2);
    Picture(w, "calc_photometrics_section");

    // the filter page: Primary Blue at 50 % halves the light and tints the beams
    w->ViewTab->setCurrentIndex(3);
    w->AddFilter(2);
    EXPECT_EQ(Text(w->GELTrans), "50 %");
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "6");
    w->AddFilter(1);
    EXPECT_EQ(Text(w->GELTrans), "40 %");
    // The list shows its filters by maker, then number: R02 (2) before R80 (80), added later.
    ASSERT_EQ(w->DataGrid[0]->rowCount(), 2);
    EXPECT_EQ(w->DataGrid[0]->item(0, 1)->text().toStdString(), "R02");
    EXPECT_EQ(w->DataGrid[0]->item(1, 1)->text().toStdString(), "R80");
    Picture(w, "calc_photometrics_filters");
    w->UseFilter->click();
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "12");
    w->UseFilter->click();
    w->DeleteFilter(1);
    EXPECT_EQ(Text(w->GELTrans), "80 %");

    // the light meter: Ctrl-click in the section view on the floor below the focus point
    w->ViewTab->setCurrentIndex(2);
    QApplication::processEvents();
    Q_EMIT w->PictureDisplay[2]->mouseDown(1, 0, 0, 0);  // without Ctrl: nothing
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "28.3");
    Q_EMIT w->PictureDisplay[2]->mouseDown(1, 2, 0, 0);
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "32.01562");
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "7");  // 9.696 fc through 80 %
    // in the plan view, a floor point 3 ft across
    Q_EMIT w->PictureDisplay[1]->mouseDown(1, 2, 0, 3);
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "32.15587");
    EXPECT_EQ(DesignModified, 0);
}

// F3, F4, F6 and F7 show the plan, section, front and photograph views when let go in the
// window; one pressed in another window and let go here shows none.
TEST_F(CalculatorWindowsTest, PhotometricViewKeysActOnlyWhereTheyWerePressed) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    const struct {
        Qt::Key key;
        int tab;
    } keys[] = {{Qt::Key_F3, 1}, {Qt::Key_F4, 2}, {Qt::Key_F6, 3}, {Qt::Key_F7, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        w->ViewTab->setCurrentIndex(k.tab == 2 ? 1 : 2);
        const int before = w->ViewTab->currentIndex();
        LetGoOfAKeyPressedElsewhere(*w->TreeView1, k.key);
        ASSERT_EQ(QApplication::focusWidget(), w->TreeView1);
        EXPECT_EQ(w->ViewTab->currentIndex(), before) << "a key that another window took";
        PressAndLetGoOn(*w->TreeView1, k.key);
        EXPECT_EQ(w->ViewTab->currentIndex(), k.tab);
    }
    EXPECT_EQ(DesignModified, 0);
}

// The view keys act wherever the focus is in the window: clicked into a criteria box on the
// Calculator tab, F4 shows the section view; then with the focus in each kind of control the
// window holds, on whichever page shows it, each view key shows its view, with or without Shift.
// The gel maker list keeps F4 for itself, as every drop-down list does: it opens the list, whose
// window takes the release.
TEST_F(CalculatorWindowsTest, PhotometricViewKeysActWhereverTheFocusIsInTheWindow) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    w->parentWidget()->resize(900, 560);
    w->window()->activateWindow();
    QApplication::processEvents();
    QTabBar* sources = w->DataSourceTab->tabBar();
    QTest::mouseClick(sources, Qt::LeftButton, {}, sources->tabRect(1).center());  // Calculator
    ASSERT_EQ(w->DataSourceTab->currentIndex(), 1);
    ASSERT_TRUE(w->Parameter[0]->isVisible());
    QTest::mouseClick(w->Parameter[0], Qt::LeftButton, {}, w->Parameter[0]->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->Parameter[0]);
    ASSERT_EQ(w->ViewTab->currentIndex(), 0);
    SystemKeyEvent(*w->window(), QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    SystemKeyEvent(*w->window(), QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(w->ViewTab->currentIndex(), 2) << "F4 in the Trim Height box";
    EXPECT_EQ(w->Parameter[0]->text(), "25");
    Picture(w, "calc_photometrics_f4_in_criteria_box");

    const struct {
        const char* control;
        QWidget* widget;
        int source;  // the Inventory or the Calculator tab
        int view;    // the view whose page shows it, or the one shown first
    } controls[] = {
        {"fixture tree", w->TreeView1, 0, 0},
        {"source tab strip", sources, 0, 1},
        {"trim height box", w->Parameter[0], 1, 0},
        {"focus height box", w->Parameter[2], 1, 2},
        {"filter check box", w->UseFilter, 1, 1},
        {"field angle bar", w->FocusAngleScroll, 1, 3},
        {"view tab strip", w->ViewTab->tabBar(), 1, 2},
        {"plan zoom bar", w->ZoomScroll[0], 1, 1},
        {"section zoom bar", w->ZoomScroll[1], 1, 2},
        {"filter list grid", w->DataGrid[0], 1, 3},
        {"maker's gel grid", w->DataGrid[1], 1, 3},
        {"gel list button", w->cmdGelList[0], 1, 3},
        {"gel maker list", w->ManufListg, 1, 3},  // F4 alone opens the list
    };
    const struct {
        Qt::Key key;
        int view;
    } keys[] = {{Qt::Key_F3, 1}, {Qt::Key_F4, 2}, {Qt::Key_F6, 3}, {Qt::Key_F7, 0}};
    for (const auto& c : controls) {
        for (const auto& k : keys) {
            if (k.view == c.view) continue;  // the key's view is the one shown already
            for (const Qt::KeyboardModifiers held : {Qt::NoModifier, Qt::ShiftModifier}) {
                SCOPED_TRACE(testing::Message() << c.control << ", key " << k.key << ", "
                                                << (held ? "with" : "without") << " Shift");
                w->DataSourceTab->setCurrentIndex(c.source);
                w->ViewTab->setCurrentIndex(c.view);
                c.widget->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), c.widget);
                SystemKeyEvent(*w->window(), QEvent::KeyPress, k.key, held);
                EXPECT_EQ(w->ViewTab->currentIndex(), c.view) << "a view key acts when let go";
                if (c.widget == w->ManufListg && k.key == Qt::Key_F4 && !held) {
                    QWidget* list = w->ManufListg->view()->window();
                    ASSERT_TRUE(list->isVisible()) << "F4 opens the maker list";
                    SystemKeyEvent(*list, QEvent::KeyRelease, k.key, held);
                    EXPECT_EQ(w->ViewTab->currentIndex(), c.view);
                    w->ManufListg->hidePopup();
                    continue;
                }
                SystemKeyEvent(*w->window(), QEvent::KeyRelease, k.key, held);
                EXPECT_EQ(w->ViewTab->currentIndex(), k.view);
            }
        }
    }
    EXPECT_EQ(w->Parameter[0]->text(), "25");
    EXPECT_EQ(w->Parameter[2]->text(), "5");
    EXPECT_EQ(DesignModified, 0);
}

// A criteria box refuses the characters that are no part of a number, and only them: the keys
// that type none move through the text, select it and leave it as they find it.
TEST_F(CalculatorWindowsTest, PhotometricCriteriaBoxesJudgeTypedCharactersOnly) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    w->window()->activateWindow();
    w->DataSourceTab->setCurrentIndex(1);
    QLineEdit* box = w->Parameter[1];  // floor distance, 20
    const auto type = [&](int key, const QString& text,
                          Qt::KeyboardModifiers held = Qt::NoModifier) {
        SystemKeyEvent(*w->window(), QEvent::KeyPress, key, held, text);
        SystemKeyEvent(*w->window(), QEvent::KeyRelease, key, held, text);
    };
    const struct {
        const char* what;
        std::vector<std::pair<int, QString>> keys;  // key, and the text it types
        Qt::KeyboardModifiers held;
        const char* text;
    } cases[] = {
        {"digits, a decimal point and a minus",
         {{Qt::Key_1, "1"}, {Qt::Key_Period, "."}, {Qt::Key_5, "5"}, {Qt::Key_Minus, "-"}},
         Qt::NoModifier,
         "201.5-"},
        {"a letter, a space, a slash",
         {{Qt::Key_A, "a"}, {Qt::Key_Space, " "}, {Qt::Key_Slash, "/"}},
         Qt::NoModifier,
         "20"},
        {"Home, then a digit", {{Qt::Key_Home, ""}, {Qt::Key_3, "3"}}, Qt::NoModifier, "320"},
        {"Left, then a digit", {{Qt::Key_Left, ""}, {Qt::Key_3, "3"}}, Qt::NoModifier, "230"},
        {"Up, Page Up and F5, then a digit",
         {{Qt::Key_Up, ""}, {Qt::Key_PageUp, ""}, {Qt::Key_F5, ""}, {Qt::Key_4, "4"}},
         Qt::NoModifier,
         "204"},
        {"Backspace", {{Qt::Key_Backspace, "\b"}}, Qt::NoModifier, "2"},
        {"Shift+Home selects, a digit replaces", {{Qt::Key_Home, ""}}, Qt::ShiftModifier, "20"},
        {"Ctrl+A selects all", {{Qt::Key_A, QString(QChar(1))}}, Qt::ControlModifier, "20"},
        {"Ctrl+V pastes nothing", {{Qt::Key_V, QString(QChar(22))}}, Qt::ControlModifier, "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->setFocus(Qt::MouseFocusReason);
        box->setText(QStringLiteral("20"));
        box->end(false);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (const auto& [key, text] : c.keys) type(key, text, c.held);
        EXPECT_EQ(box->text().toStdString(), c.text);
        if (c.held == Qt::ShiftModifier || c.held == Qt::ControlModifier) {
            // the selection the key made, if any, is replaced by the next digit
            const bool selects = c.keys[0].first != Qt::Key_V;
            EXPECT_EQ(box->hasSelectedText(), selects);
        }
    }
    // Ctrl+A then a digit: the digit stands alone in the box.
    box->setText(QStringLiteral("20"));
    box->end(false);
    type(Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    type(Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(box->text().toStdString(), "7");
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    type(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(box->text().toStdString(), "7") << "a paste brings in no character";
}

// Metric: the criteria are metres, the results metres and lux.
TEST_F(CalculatorWindowsTest, PhotometricCalculatorInMetric) {
    MeasureSystem = 2;
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Leko 26")) w->TreeView1_NodeClick(*it);
    EXPECT_EQ(Text(w->ParLabel[11]), "m");
    EXPECT_EQ(Text(w->ParLabel[17]), "lux");
    EXPECT_EQ(Text(w->BeamResultsLabel[2]), "28.285");
    EXPECT_EQ(Text(w->BeamResultsLabel[4]), "12");
    w->DataSourceTab->setCurrentIndex(1);
    w->ViewTab->setCurrentIndex(2);
    Picture(w, "calc_photometrics_metric_section");
}

// The plan and section views' zoom bars run upwards, their tallest view (120 ft) at the top:
// the top arrow, a click above the thumb, Up, Page Up and the wheel turned away raise the
// height the view shows, the bottom arrow, a click below the thumb, Down, Page Down and the
// wheel turned back lower it, and the thumb follows.
TEST_F(CalculatorWindowsTest, PhotometricZoomBarsShowMoreOfTheFloorUpwards) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    w->parentWidget()->resize(900, 560);
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Leko 26")) w->TreeView1_NodeClick(*it);
    const char* const views[] = {"plan", "section"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(views[i]);
        w->ViewTab->setCurrentIndex(i + 1);
        QApplication::processEvents();
        QScrollBar* zoom = w->ZoomScroll[static_cast<size_t>(i)];
        ASSERT_GT(zoom->height(), 100) << "the bar has room to move";
        const auto shown = [w, i] {
            return qRound(w->PictureDisplay[static_cast<size_t>(i + 1)]->surface().ScaleHeight());
        };
        faderinput::ExpectFaderRisesUpwards(zoom, 40, shown);
        faderinput::ExpectFaderKeysRaiseUpwards(zoom, 40, shown);
        zoom->setValue(12);
        Picture(w, std::string("calc_photometrics_") + views[i] + "_zoomed_to_12_ft");
    }
    EXPECT_EQ(DesignModified, 0);
}

// The focus angle bar of a zoom fixture, clicked, takes the keys: Right and Page Down widen the
// angle shown above it, Left narrows it, and the design stays as it was.
TEST_F(CalculatorWindowsTest, TheClickedFocusAngleBarTakesTheKeys) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Zoom 15-30")) w->TreeView1_NodeClick(*it);
    w->DataSourceTab->setCurrentIndex(1);  // the calculator, where the bar is
    QApplication::processEvents();
    QScrollBar* angle = w->FocusAngleScroll;
    ASSERT_TRUE(angle->isVisible());
    const int page = angle->pageStep();
    ASSERT_GT(angle->maximum() - angle->minimum(), page + 1) << "a zoom fixture's range";
    faderinput::ExpectClickedBarTakesItsKeys(
        angle, angle->minimum(), [w] { return w->AngleLabel[2]->text().toInt(); },
        {{Qt::Key_Right, 1}, {Qt::Key_PageDown, page}, {Qt::Key_Left, -1}});
    Picture(w, "calc_photometrics_focus_angle_bar_with_the_focus");
    EXPECT_EQ(DesignModified, 0);
}

// File > Print (Ctrl+P) opens the sheet options; Print asks for the printer (here a PDF file)
// and prints the sheet of the calculator's fixture; the design and the calculator's results
// stay as they were, and nothing is saved.
TEST_F(CalculatorWindowsTest, SpecificationSheetPrintsToPdfFromTheCalculator) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Zoom 15-30")) w->TreeView1_NodeClick(*it);
    w->FocusAngleScroll->setValue(20);
    EXPECT_EQ(w->PhotographFile(), (folder / "zoom.png").string());
    w->ViewTab->setCurrentIndex(0);
    Picture(w, "calc_photometrics_photograph");
    const std::string before = Text(w->BeamResultsLabel[0]);

    QtPrintDevice printer;
    PrintDevice* previous = SetPrintDevice(&printer);
    const QString pdf = QString::fromStdString((folder / "sheet.pdf").string());
    int dialogs = 0;
    printer.SetDialogHandler([&](QPrinter& p, int16_t flags) {
        ++dialogs;
        EXPECT_EQ(flags, kPrintDialogSetup);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        return true;
    });
    bool shown = false;
    const std::string shippedTitle = SheetOptions{}.TitleText;  // the sheet's own title
    WhenModalShows<frmEquipSpec>(QStringLiteral("frmEquipSpec"), [&](frmEquipSpec& options) {
        shown = true;
        EXPECT_EQ(options.TitleText->text().toStdString(), shippedTitle);
        EXPECT_EQ(options.Margin->text().toStdString(), "0.00");
        options.Notes[0]->setText(QStringLiteral(
            "Hang on the first electric, focus to the down-stage edge and shutter off the "
            "proscenium; the long note wraps inside its band on the printed sheet, and its last "
            "words, the rental house's own, still print whole on the next line."));
        options.tbsOptions->setCurrentIndex(1);
        Picture(&options, "spec_sheet_options_fonts");
        options.tbsOptions->setCurrentIndex(0);
        Picture(&options, "spec_sheet_options");
        options.cmdFinish->click();
        options.cmdClose->click();
    });
    QAction* print = w->MenuItem(QStringLiteral("mnuFilePrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    print->trigger();
    QApplication::processEvents();
    SetPrintDevice(previous);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(fs::exists(pdf.toStdString()));
    EXPECT_FALSE(fs::exists(SheetSettingsFile())) << "Print saved the options";
    EXPECT_EQ(Text(w->BeamResultsLabel[0]), before);
    EXPECT_EQ(DesignModified, 0);
    const QString prefix = QString::fromStdString((folder / "sheet").string());
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, prefix}),
        0);
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(CountInk(page), 5000);
    SaveTestImage(page, "spec_sheet_printed");
    // The printed text: the sheet's identity, criteria and results, and the note over two lines
    // with nothing of it cut off.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const std::string printed = reader.readAllStandardOutput().toStdString();
    for (const char* expected :
         {shippedTitle.c_str(), "Manufacturer: Acme", "Model: Zoom 15-30", "Lamp: HPL 575",
          "Trim Height: 25 ft", "Throw Distance: 28.3 ft", "1. Hang on the first electric",
          "still print whole on the next line."})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    const size_t noteStart = printed.find("1. Hang");
    const size_t noteEnd = printed.find("next line.");
    ASSERT_NE(noteStart, std::string::npos);
    ASSERT_NE(noteEnd, std::string::npos);
    EXPECT_NE(printed.find('\n', noteStart), std::string::npos);
    EXPECT_LT(printed.find('\n', noteStart), noteEnd) << "the note wraps onto a second line";
}

// 120,000 cd over a throw whose square is a whole number of square feet lights the focus point
// with a whole number of foot-candles: the window shows it, typed criteria and all, and the
// sheet printed from it prints it (25 ft trim to a 5 ft focus: 20 ft away gives 800 square feet
// and 150 fc, 10 ft away 500 square feet and 240 fc).
TEST_F(CalculatorWindowsTest, AWholeIlluminanceIsShownAndPrintedWhole) {
    FixtureTypes(2).PCMin = 120000;
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Acme Leko 26")) w->TreeView1_NodeClick(*it);
    const struct {
        const char* distance;
        const char* throwShown;
        const char* fc;
    } cases[] = {{"20", "28.3", "150"}, {"10", "22.4", "240"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        for (int k = 0; k < 3; ++k) {
            QLineEdit* criterion = w->Parameter[static_cast<size_t>(k)];
            criterion->setFocus();
            criterion->selectAll();
            QTest::keyClicks(criterion, QString::fromLatin1(k == 0   ? "25"
                                                            : k == 1 ? c.distance
                                                                     : "5"));
        }
        EXPECT_EQ(Text(w->BeamResultsLabel[2]), c.throwShown);
        EXPECT_EQ(Text(w->BeamResultsLabel[4]), c.fc);

        QtPrintDevice printer;
        PrintDevice* previous = SetPrintDevice(&printer);
        const QString pdf =
            QString::fromStdString((folder / ("whole " + std::string(c.fc) + ".pdf")).string());
        printer.SetDialogHandler([&](QPrinter& p, int16_t) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        });
        WhenModalShows<frmEquipSpec>(QStringLiteral("frmEquipSpec"), [](frmEquipSpec& options) {
            options.cmdFinish->click();
            options.cmdClose->click();
        });
        w->MenuItem(QStringLiteral("mnuFilePrint"))->trigger();
        QApplication::processEvents();
        SetPrintDevice(previous);
        ASSERT_TRUE(fs::exists(pdf.toStdString()));
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished(60000));
        const std::string printed = reader.readAllStandardOutput().toStdString();
        EXPECT_NE(printed.find("Beam Center Intensity: " + std::string(c.fc) + " fc"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(Text(w->BeamResultsLabel[4]), c.fc) << "printing changed the window";
    }
    EXPECT_EQ(DesignModified, 0);
}

// Save as Default keeps the options in the per-user settings file, numbers with a point; the
// next opening shows them; Esc closes without saving.
TEST_F(CalculatorWindowsTest, SheetOptionsSaveAndEscapeClosesWithoutSaving) {
    ScriptedUi ui;
    MeasureSystem = 2;
    {
        frmEquipSpec options(FixtureType{}, SpecSheetInputs{});
        EXPECT_EQ(options.Margin->text().toStdString(), "0.0");
        EXPECT_EQ(options.MarginUnit->text().toStdString(), "cm");
        options.Margin->setText(QStringLiteral("2,5"));
        options.SizeFont[1]->setCurrentText(QStringLiteral("big"));
        ui.AnswerMessageBox(vbOK);
        options.cmdSaveDefault->click();
        EXPECT_FALSE(fs::exists(SheetSettingsFile()));
        options.SizeFont[1]->setCurrentText(QStringLiteral("20"));
        options.cmdSaveDefault->click();
    }
    ASSERT_TRUE(fs::exists(SheetSettingsFile()));
    EXPECT_NEAR(LoadSheetOptions(SheetSettingsFile()).Margin, 2.5 / 2.54, 1e-6);
    frmEquipSpec again(FixtureType{}, SpecSheetInputs{});
    EXPECT_EQ(again.Margin->text().toStdString(), "2.5");
    EXPECT_EQ(again.SizeFont[1]->currentText().trimmed().toStdString(), "20");
    again.TitleText->setText(QStringLiteral("Changed"));
    again.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&again, &escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(LoadSheetOptions(SheetSettingsFile()).TitleText, "Equipment Specification");
}

// A sheet settings file beyond a settings file's bounds is not read, and opening the options
// says so once; Save as Default then fails without writing over it.
TEST_F(CalculatorWindowsTest, SheetOptionsLeaveASettingsFileBeyondItsBoundsAsItIs) {
    fs::create_directories(SheetSettingsFile().parent_path());
    const std::string text = "[EquipmentSpecReport]\nTitleText=Kept\n" + std::string(1 << 21, ';');
    std::ofstream(SheetSettingsFile(), std::ios::binary) << text;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    frmEquipSpec options(FixtureType{}, SpecSheetInputs{});
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "The sheet settings file \"" + SheetSettingsFile().string() +
                  "\" is larger than a settings file can be (1 MB or 65,536 lines), so it was "
                  "not read. The sheet shows its standard settings; the file is left as it is, "
                  "and Save as Default cannot write over it.");
    EXPECT_EQ(options.TitleText->text().toStdString(), SheetOptions{}.TitleText)
        << "the sheet's standard title";
    ui.AnswerMessageBox(vbOK);
    options.cmdSaveDefault->click();
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_NE(ui.Prompts()[1].text.find("could not be written"), std::string::npos);
    std::ifstream in(SheetSettingsFile(), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == text)
        << "the file was written over";
}

// A font dialog that answers as the test says, recording how it was primed.
class SheetFonts : public ScriptedFonts {
  public:
    SheetFonts() : ScriptedFonts({"DejaVu Sans"}) {}
};

// A click on a style box opens the font dialog primed with the row's face and size and the
// design's text effects; OK puts the chosen face and size in the row, Cancel leaves it.
TEST_F(CalculatorWindowsTest, SheetOptionsStyleBoxesOpenTheFontDialog) {
    TEXTBOLD = -1;
    frmEquipSpec options(FixtureType{}, SpecSheetInputs{});
    options.show();
    options.tbsOptions->setCurrentIndex(1);
    options.FontStyle[3]->setText(QStringLiteral("Liberation Serif"));
    options.SizeFont[3]->setCurrentText(QStringLiteral(" 12"));
    SheetFonts fonts;
    LeftClick(options.FontStyle[3], QPoint(5, 5));
    EXPECT_EQ(fonts.primed.name, "Liberation Serif");
    EXPECT_EQ(fonts.primed.size, 12.0f);
    EXPECT_TRUE(fonts.primed.bold);
    EXPECT_EQ(fonts.range, (std::pair<float, float>{4, 40}));
    EXPECT_EQ(options.FontStyle[3]->text().toStdString(), "Liberation Serif");  // cancelled
    fonts.answer = TextStyleChoice{"DejaVu Sans", 14, false, false, false};
    LeftClick(options.FontStyle[3], QPoint(5, 5));
    EXPECT_EQ(options.FontStyle[3]->text().toStdString(), "DejaVu Sans");
    EXPECT_EQ(options.SizeFont[3]->currentText().toStdString(), "14");
    EXPECT_EQ(options.FontStyle[1]->text().toStdString(), "ARIAL");  // other rows stay
    Picture(&options, "spec_sheet_options_font_chosen");
}

// The multiplying-factor calculator from the calculator's Tasks menu: 53.4 and 53.5 degrees give
// 1.006 and 1.008; Distance/Diameter 8 and 5 give 0.625; Cancel hands nothing back.
TEST_F(CalculatorWindowsTest, MultiplyingFactorCalculator) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    QAction* item = w->MenuItem(QStringLiteral("mnuToolsMFCalc"));
    ASSERT_NE(item, nullptr);
    std::vector<std::string> results;
    WhenModalShows<MFCalc>(QStringLiteral("MFCalc"), [&](MFCalc& mf) {
        mf.Angle->setText(QStringLiteral("53.4"));
        mf.Calculate->click();
        results.push_back(mf.Result->text().toStdString());
        mf.Angle->setText(QStringLiteral("53.5"));
        EXPECT_EQ(mf.Result->text().toStdString(), "");  // a change empties the result
        mf.Calculate->click();
        results.push_back(mf.Result->text().toStdString());
        mf.CalcOption[1]->click();
        mf.Distance->setText(QStringLiteral("8"));
        mf.Diameter->setText(QStringLiteral("5"));
        mf.Calculate->click();
        results.push_back(mf.Result->text().toStdString());
        Picture(&mf, "calc_multiplying_factor");
        mf.cmdSelect->click();
    });
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(results, (std::vector<std::string>{"1.006", "1.008", "0.62"}));

    std::optional<QString> chosen = QStringLiteral("untouched");
    WhenModalShows<MFCalc>(QStringLiteral("MFCalc"), [&](MFCalc& mf) {
        mf.Angle->setText(QStringLiteral("26"));
        mf.Calculate->click();
        EXPECT_EQ(mf.Result->text().toStdString(), "0.462");
        mf.Close->click();
    });
    chosen = RunMultiplyingFactorCalculator(w);
    EXPECT_FALSE(chosen.has_value());
}

// View > Select Model: a symbol clicked becomes the section model (after its preview is
// chosen); the library's records stay as they were.
TEST_F(CalculatorWindowsTest, ModelSelectionChangesOnlyTheChosenModel) {
    SymbolLibrary.ReDim(3);
    Figure(SymbolLibrary(1), "Man plan", "");
    Figure(SymbolLibrary(2), "Man Xsection", "");
    Figure(SymbolLibrary(3), "Woman", "acme");
    const VbArray<SymbolDefinition> library = SymbolLibrary;
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    WhenModalShows<frmGraphicModel>(QStringLiteral("frmGraphicModel"), [&](frmGraphicModel& m) {
        m.symView_Click(1);
        for (QTreeWidgetItemIterator it(m.TreeView1); *it; ++it) {
            if ((*it)->text(0) == QStringLiteral("ACME")) m.TreeView1_NodeClick(*it);
            if ((*it)->text(0) == QStringLiteral("Woman")) m.TreeView1_NodeClick(*it);
        }
        Picture(&m, "calc_model_selection");
        m.CmdClose->click();
    });
    w->MenuItem(QStringLiteral("mnuSettingsModel"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(SettingsValues().ModelSymbols(0), "Man plan");
    EXPECT_EQ(SettingsValues().ModelSymbols(1), "Woman");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(SymbolLibrary(i) == library(i)) << i;
}

// A Volts/Watts/Amps sum that cannot be made is refused: a number too large to work with, or
// a divisor emptied, leaves the result empty (never "1.#INF"), keeps what the box holds and,
// when the user leaves the box, says why.
TEST_F(CalculatorWindowsTest, ElectricsPowerSumsRefuseNumbersTheyCannotWorkWith) {
    auto* w = Open<frmCalcElectrics>(frame->mnuToolsCalcElectrics, "frmCalcElectrics");
    ASSERT_NE(w, nullptr);
    const std::string watts = Text(w->VWAResult[0]);
    ASSERT_EQ(watts, "2400");
    const auto key = [](QWidget* target, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    };
    const auto retype = [&](QComboBox* box, const QString& typed) {
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        key(box->lineEdit(), Qt::Key_Backspace);
        if (typed == QStringLiteral("1e308")) {
            box->setCurrentText(typed);  // pasted: the keys give no "e"
            return;
        }
        for (const QChar c : typed) key(box->lineEdit(), Qt::Key_0 + (c.unicode() - '0'), c);
    };
    const struct {
        int row;
        QComboBox* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, w->VWASelect1[0], "1e308",
         "The number of volts is too large. Enter a number up to 999999999."},
        {0, w->VWASelect3[0], "10000000000000",
         "The number of amps is too large. Enter a number up to 999999999."},
        {0, w->VWASelect1[0], "99999999",
         "The result is too large to show. Enter smaller numbers."},
        {2, w->VWASelect3[1], "", "Enter a number of amps above 0 to divide the watts by."},
        {1, w->VWASelect1[1], "0", "Enter a number of volts above 0 to divide the watts by."},
    };
    for (const auto& c : cases) {
        const QString before = c.box->currentText();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        retype(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->currentText().toStdString(), c.typed) << "the box keeps what was typed";
        EXPECT_EQ(Text(w->VWAResult[static_cast<size_t>(c.row)]), "") << c.typed;
        key(c.box->lineEdit(), Qt::Key_Return);  // the box is left
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.typed;
        EXPECT_EQ(ui.Prompts()[0].text, c.message);
        c.box->setCurrentText(before);
    }
    EXPECT_EQ(Text(w->VWAResult[0]), watts) << "numbers it can work with make the sum again";
    EXPECT_EQ(Text(w->VWAResult[2]), "50");
    Picture(w, "calc_electrics_power_refused");
}

// A sum that cannot be made, typed into a box that still has the focus when the window is
// closed: the window goes without a word (leaving the box as the window goes is no edit to
// answer), and nothing it let go is touched (the sanitizer builds would report that).
TEST_F(CalculatorWindowsTest, ElectricsClosedWhileARefusedSumIsTypedSaysNothing) {
    auto* w = Open<frmCalcElectrics>(frame->mnuToolsCalcElectrics, "frmCalcElectrics");
    ASSERT_NE(w, nullptr);
    QComboBox* box = w->VWASelect1[1];
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_0);
    ASSERT_EQ(box->currentText().toStdString(), "0");
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    ScriptedUi ui;
    QPointer<QWidget> window(w);
    QWidget* sub = w->parentWidget();
    ASSERT_NE(sub, nullptr);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "the window is closed and let go";
    EXPECT_TRUE(ui.Prompts().empty()) << (ui.Prompts().empty() ? "" : ui.Prompts()[0].text);
}

// The three calculators opened one after the other from the Tasks menu open down and to the
// right of each other, each title bar in sight, not one exactly over another.
TEST_F(CalculatorWindowsTest, CalculatorWindowsOpenCascadedSoEveryTitleBarShows) {
    QWidget* windows[] = {
        Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics"),
        Open<frmCalcElectrics>(frame->mnuToolsCalcElectrics, "frmCalcElectrics"),
        Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs")};
    std::vector<QPoint> corners;
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        corners.push_back(w->parentWidget()->geometry().topLeft());
    }
    // A window's title bar is the strip above its contents: the next window must not cover it.
    const int titleBar = windows[0]->mapTo(windows[0]->parentWidget(), QPoint(0, 0)).y();
    ASSERT_GT(titleBar, 0);
    for (size_t a = 0; a < corners.size(); ++a)
        for (size_t b = a + 1; b < corners.size(); ++b) {
            EXPECT_GE(corners[b].y() - corners[a].y(), titleBar) << a << " and " << b;
            EXPECT_GT(corners[b].x(), corners[a].x()) << a << " and " << b;
        }
    Picture(frame.get(), "calc_windows_cascaded");
}

// The two previews of View > Select Model are captioned as the views they show, without the
// menus' access-key mark.
TEST_F(CalculatorWindowsTest, SelectModelCaptionsShowNoAmpersand) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    QStringList captions;
    WhenModalShows<frmGraphicModel>(QStringLiteral("frmGraphicModel"), [&](frmGraphicModel& m) {
        for (const QLabel* label : m.findChildren<QLabel*>(QStringLiteral("symViewCaption")))
            captions << label->text();
        Picture(&m, "calc_model_selection_captions");
        m.CmdClose->click();
    });
    w->MenuItem(QStringLiteral("mnuSettingsModel"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(captions,
              QStringList({QStringLiteral("Plan View"), QStringLiteral("Cross Section View")}));
}

}  // namespace

namespace {

// The calculator's Tasks menu opens the other calculators; while it is active its menus are the
// frame's; File > Close keeps its place in its window slot for the next opening.
TEST_F(CalculatorWindowsTest, CalculatorMenusSwitchWindowsAndCloseKeepsThePlace) {
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    w->MenuItem(QStringLiteral("mnuToolsCalcElectrics"))->trigger();
    QApplication::processEvents();
    EXPECT_NE(frame->FindChildWindow(QStringLiteral("frmCalcElectrics")), nullptr);
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QApplication::processEvents();
    EXPECT_TRUE(frame->menuBar()->actions().contains(w->MenuBar()->actions().first()));
    w->parentWidget()->setGeometry(30, 20, 820, 520);
    w->MenuItem(QStringLiteral("mnuFileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->FindChildWindow(QStringLiteral("frmCalcPhotometrics")), nullptr);
    const WindowSlot& slot = WindowSlots(kWindowSlotCalcPhotometrics);
    EXPECT_EQ(slot.Left, 30 * 15);
    EXPECT_EQ(slot.Top, 20 * 15);
    EXPECT_EQ(slot.Width, 820 * 15);
    EXPECT_EQ(slot.Height, 520 * 15);
}

}  // namespace

namespace {

std::vector<std::string> ShownButtons(const frmMain& frame) {
    std::vector<std::string> keys;
    for (int i = 1; i <= frame.tbToolBar->ButtonCount(); ++i)
        if (frame.tbToolBar->Button(i)->isVisible()) keys.push_back(frame.tbToolBar->ButtonKey(i));
    return keys;
}

// A calculator that becomes active takes the shared tool bar with its own buttons; its
// View > Toolbar hides the bar for every window, and the next calculator opened shows its own
// Toolbar item unchecked; the Drawing button brings the drawing window forward.
TEST_F(CalculatorWindowsTest, CalculatorsTakeTheSharedToolBar) {
    InitToolbarMatrix();
    ToolbarVisible = -1;
    bool drawingAsked = false;
    frame->RegisterWindow(
        QStringLiteral("frmCAD"),
        [&](frmMain&) -> QWidget* {
            drawingAsked = true;
            auto* stand = new QWidget();
            stand->setObjectName(QStringLiteral("frmCAD"));
            return stand;
        },
        true);
    auto* w = Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(frame->tbToolBar->isHidden());
    const std::vector<std::string> calculatorSet = {"New", "Separator12", "Cloud", "Drawing"};
    EXPECT_EQ(ShownButtons(*frame), calculatorSet);
    for (const std::string& key : calculatorSet)
        EXPECT_TRUE(frame->tbToolBar->Button(QString::fromStdString(key))->isEnabled()) << key;

    QAction* toolbar = w->MenuItem(QStringLiteral("mnuViewToolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isChecked());
    toolbar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ToolbarVisible, 0);
    EXPECT_TRUE(frame->tbToolBar->isHidden());

    auto* tv = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(tv, nullptr);
    EXPECT_TRUE(frame->tbToolBar->isHidden()) << "the bar stays hidden in the next window";
    ASSERT_NE(tv->MenuItem(QStringLiteral("mnuViewToolbar")), nullptr);
    EXPECT_FALSE(tv->MenuItem(QStringLiteral("mnuViewToolbar"))->isChecked());
    tv->MenuItem(QStringLiteral("mnuViewToolbar"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(frame->tbToolBar->isHidden());
    EXPECT_EQ(ShownButtons(*frame), calculatorSet);

    frame->tbToolBar->Button(QStringLiteral("Drawing"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(drawingAsked);
    ASSERT_NE(frame->ActiveChildWindow(), nullptr);
    EXPECT_EQ(frame->ActiveChildWindow()->objectName(), QStringLiteral("frmCAD"));
}

}  // namespace

namespace {

// A calculator's Window menu arranges the frame's windows as the frame's own Window menu does:
// side by side, one above the other, and the minimised ones along the bottom. Only the
// television and film window's Help menu offers the search.
TEST_F(CalculatorWindowsTest, CalculatorWindowMenuArrangesTheFramesWindows) {
    auto* photometric =
        Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(photometric, nullptr);
    auto* tv = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(tv, nullptr);
    auto* first = qobject_cast<QMdiSubWindow*>(photometric->parentWidget());
    auto* second = qobject_cast<QMdiSubWindow*>(tv->parentWidget());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const QSize area = frame->mdiArea->viewport()->size();

    tv->MenuItem(QStringLiteral("mnuWindowTileVertical"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(first->geometry().top(), 0);
    EXPECT_EQ(second->geometry().top(), 0);
    EXPECT_EQ(first->geometry().height(), area.height());
    EXPECT_NE(first->geometry().left(), second->geometry().left());
    EXPECT_EQ(first->geometry().width() + second->geometry().width(), area.width() / 2 * 2);

    tv->MenuItem(QStringLiteral("mnuWindowTileHorizontal"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(first->geometry().left(), 0);
    EXPECT_EQ(second->geometry().left(), 0);
    EXPECT_EQ(first->geometry().width(), area.width());
    EXPECT_NE(first->geometry().top(), second->geometry().top());

    first->showMinimized();
    QApplication::processEvents();
    tv->MenuItem(QStringLiteral("mnuWindowArrangeIcons"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(first->geometry().left(), 0);
    EXPECT_EQ(first->geometry().bottom() + 1, area.height());

    EXPECT_NE(tv->MenuItem(QStringLiteral("mnuHelpSearch")), nullptr);
    EXPECT_EQ(photometric->MenuItem(QStringLiteral("mnuHelpSearch")), nullptr);
}

}  // namespace

namespace {

// File > New: the photometric window asks first and Cancel opens nothing; OK, and the
// television and film window at once, open the new-design wizard.
TEST_F(CalculatorWindowsTest, FileNewAsksInThePhotometricWindowOnly) {
    int wizards = 0;
    frame->RegisterWindow(
        QStringLiteral("frmFileWizard"),
        [&](frmMain&) -> QWidget* {
            ++wizards;
            auto* stand = new QWidget();
            stand->setObjectName(QStringLiteral("frmFileWizard"));
            return stand;
        },
        false);
    auto* photometric =
        Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(photometric, nullptr);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        photometric->MenuItem(QStringLiteral("mnuFileNew"))->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "'New' will clear all work and load the default design.\nSelect OK to "
                  "continue\nCancel to abort 'New' command");
    }
    EXPECT_EQ(wizards, 0);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        photometric->MenuItem(QStringLiteral("mnuFileNew"))->trigger();
    }
    EXPECT_EQ(wizards, 1);
    auto* tv = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(tv, nullptr);
    {
        ScriptedUi ui;  // no question: an unexpected one fails the test
        tv->MenuItem(QStringLiteral("mnuFileNew"))->trigger();
        EXPECT_TRUE(ui.Prompts().empty());
    }
    EXPECT_EQ(wizards, 2);
}

}  // namespace

namespace {

// In another language the three calculators and their menus show that language's texts, tool
// tips and messages.
TEST_F(CalculatorWindowsTest, CalculatorsSpeakTheChosenLanguage) {
    LanguageOffset = 20000;  // German
    auto* electrics = Open<frmCalcElectrics>(frame->mnuToolsCalcElectrics, "frmCalcElectrics");
    ASSERT_NE(electrics, nullptr);
    EXPECT_EQ(electrics->windowTitle().toStdString(), "Elektrik-Rechner");
    EXPECT_EQ(electrics->TabStrip1->tabText(0).toStdString(), "Volt/Watt/Ampere");
    EXPECT_EQ(electrics->TabStrip1->tabText(1).toStdString(), "Leitungsverlust des Kabels");
    EXPECT_EQ(electrics->SupplyOption[4]->text().toStdString(), "Dreiphasig AC");
    EXPECT_EQ(electrics->SupplyOption[4]->toolTip().toStdString(), "Drehstrom");
    EXPECT_EQ(electrics->Calculate->text().toStdString(), "Berechnen");
    electrics->CalculateOption[3]->click();
    EXPECT_EQ(electrics->CableLabel[3]->text().toStdString(), "Spannungsabfall:");
    EXPECT_EQ(electrics->VWASelect2[2]->toolTip().toStdString(),
              "Last in Ampere eingeben oder wählen");
    electrics->VWASelect2[2]->setCurrentText(QStringLiteral("500"));
    electrics->WireLength->setCurrentText(QStringLiteral("1000"));
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        electrics->Calculate->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("Kein passender Leiterquerschnitt gefunden", 0), 0u);
    }
    auto* tv = Open<frmTVFilmCalcs>(frame->mnuToolsFilmCalcs, "frmTVFilmCalcs");
    ASSERT_NE(tv, nullptr);
    std::vector<std::string> menus;
    for (QAction* menu : tv->MenuBar()->actions()) menus.push_back(menu->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"&Datei", "Einstellu&ngen", "&Ansicht", "&Aufgaben",
                                               "&Fenster", "&Hilfe"}));
    EXPECT_EQ(tv->MenuItem(QStringLiteral("mnuHelpSearch"))->text().toStdString(),
              "&Suche in der Hilfe...");
    EXPECT_EQ(tv->MenuItem(QStringLiteral("mnuWindowTileVertical"))->text().toStdString(),
              "&Vertikal anordnen");
    EXPECT_EQ(tv->windowTitle().toStdString(), "TV/Film-Lichtrechner");
    EXPECT_EQ(tv->TabStrip1->tabText(0).toStdString(), "F\xC3\xBChrungslicht");
    EXPECT_EQ(tv->ExposureOption[1]->text().toStdString(), "1/60 Sekunde");
    EXPECT_EQ(tv->FindFilters[1]->text().toStdString(), "&Alle Filter");
    EXPECT_EQ(tv->DataGrid->horizontalHeaderItem(4)->text().toStdString(), "Name");
    EXPECT_EQ(tv->DataGrid->horizontalHeaderItem(5)->text().toStdString(), "Mired-Verschiebung");
    auto* photometric =
        Open<frmCalcPhotometrics>(frame->mnuToolsCalcPhotometrics, "frmCalcPhotometrics");
    ASSERT_NE(photometric, nullptr);
    EXPECT_EQ(photometric->windowTitle().toStdString(), "Scheinwerfer-Photometrie");
    EXPECT_EQ(photometric->DataSourceTab->tabText(1).toStdString(), "Rechner");
    EXPECT_EQ(photometric->ViewTab->tabText(0).toStdString(), "Foto");
    EXPECT_EQ(photometric->ParLabel[8]->text().toStdString(), "Wurfweite:");
    EXPECT_EQ(photometric->Parameter[2]->toolTip().toStdString(),
              "H\xC3\xB6he des Fokuspunkts \xC3\xBC"
              "ber dem Boden");
    EXPECT_EQ(photometric->UseFilter->text().toStdString(), "Farbfilter");
    EXPECT_EQ(photometric->DataGrid[1]->horizontalHeaderItem(1)->text().toStdString(), "Alias");
    frmEquipSpec options(FixtureType{}, SpecSheetInputs{});
    EXPECT_EQ(options.windowTitle().toStdString(), "Berichtsgenerator");
    EXPECT_EQ(options.cmdSaveDefault->text().toStdString(), "Als &Standard speichern");
    EXPECT_EQ(options.HideBorder->text().toStdString(), "Rahmen ausblenden");
    frmGraphicModel model;
    EXPECT_EQ(model.windowTitle().toStdString(), "Modell w\xC3\xA4hlen");
}

}  // namespace
