// Beams and elevations as a designer reaches them: the beam tool opens Show Beam, whose OK puts
// the unit's beam on the plan at the chosen spread and level and whose Cancel changes nothing;
// the Draw menu writes a cross-section drawing of the plan onto another drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "cad/previews/showbeam.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/unit_tools.h"
#include "cad/windows/plot_scenario_design.h"
#include "model/library_expendables.h"
#include "model/sheets_drawing.h"
#include "testing/fader_input.h"
#include "testing/modal_dialogs.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/cad/BeamSel.h"
#include "ui/qt/picturebox.h"

namespace {

using plotscenario::ScenarioTest;

class BeamScenarioTest : public ScenarioTest {
  protected:
    // Three units hung on a pipe across the plan, focused downstage, gels in their first slot.
    frmCAD* Hang() {
        frmCAD* cad = LoadScenario();
        if (!cad) return nullptr;
        FixtureTypes(1).AngleFMin = 19, FixtureTypes(1).AngleFMax = 36;
        FixtureTypes(1).AngleBMin = 10, FixtureTypes(1).AngleBMax = 26;
        FixtureTypes(1).NumCircuits = 1;
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R80";
        Gels(1).Blue = 220, Gels(1).Green = 80;
        cad->mnuStylePositions_Click(kRigPipe);
        MoveAndClick(300, 216);
        cad->mnuDrawTool_Click(-1000);
        for (float x : {228.0F, 300.0F, 372.0F}) MoveAndClick(x, 216);
        for (int32_t u = 1; u <= 3; ++u) {
            Instruments(u).FocusX = Instruments(u).X;
            Instruments(u).FocusY = 420;
            Instruments(u).GelNumber(1) = "R80";
            Instruments(u).ChannelNumber(1) = u == 3 ? "5" : "4";
            Instruments(u).ViewXSection = -1;
            Instruments(u).BeamAngle = 0;  // the beam angle, not the field angle
        }
        cad->RedrawViews();
        return cad;
    }
};

TEST_F(BeamScenarioTest, TheBeamToolSwitchesABeamOnThroughShowBeam) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    DesignModified = 0;
    cad->mnuDrawTool_Click(kDrawBeam);
    bool shown = false;
    WhenModalShows<BeamSel>("BeamSel", [&](BeamSel& window) {
        shown = true;
        EXPECT_EQ(window.windowTitle(), "Show Beam");
        EXPECT_EQ(window.OnOption[0]->text(), "Unit 2 only");
        EXPECT_EQ(window.OnOption[1]->text(), "All units on Channel 4");
        // Each pair of options shows the one mode in force, and only that one.
        EXPECT_TRUE(window.BeamOption[1]->isChecked()) << "the unit shows its beam angle";
        EXPECT_FALSE(window.BeamOption[0]->isChecked());
        EXPECT_TRUE(window.OnOption[0]->isChecked()) << "the unit only, to begin with";
        EXPECT_FALSE(window.OnOption[1]->isChecked());
        EXPECT_EQ(window.AngleLabel[0]->text(), "10");
        EXPECT_EQ(window.AngleLabel[1]->text(), "26");
        window.BeamOption[0]->click();  // the field angle
        EXPECT_EQ(window.AngleLabel[0]->text(), "19");
        EXPECT_EQ(window.AngleLabel[1]->text(), "36");
        window.FocusAngle->setValue(30);
        EXPECT_EQ(window.AngleLabel[2]->text(), "30");
        EXPECT_FALSE(window.BeamOption[1]->isChecked());
        window.OnOption[1]->click();
        EXPECT_FALSE(window.OnOption[0]->isChecked()) << "the unit, or all on its channel";
        window.cmdLevel[2]->click();
        EXPECT_EQ(window.Level->text(), "100%");
        EXPECT_EQ(Instruments(1).Intensity, 255) << "the channel's other unit follows live";
        EXPECT_EQ(Instruments(3).Intensity, 0) << "a unit on another channel does not";
        SaveTestImage(window.grab().toImage(), "show_beam_window");
        EXPECT_TRUE(window.OnOption[1]->isChecked());
        EXPECT_FALSE(window.OnOption[0]->isChecked());
        window.Command1[1]->click();
    });
    MoveAndClick(300, 216);
    ASSERT_TRUE(shown);
    const Instrument& unit = Instruments(2);
    EXPECT_EQ(unit.BeamOn, -1);
    EXPECT_EQ(unit.BeamAngle, 1);
    EXPECT_EQ(unit.BeamFocus, 30);
    EXPECT_EQ(unit.Intensity, 255);
    EXPECT_EQ(Instruments(1).BeamOn, -1);
    EXPECT_EQ(Instruments(3).BeamOn, 0);
    // The beams are on the plan in the gel's colour, down to the focus line.
    const QImage& plan = cad->PlotPicture->surface().Image();
    SaveTestImage(plan, "show_beam_plan");
    const QPoint focus = QPoint(static_cast<int>(cad->PlotPicture->surface().WorldToPixelX(300)),
                                static_cast<int>(cad->PlotPicture->surface().WorldToPixelY(420)));
    int gel = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
            const QPoint p = focus + QPoint(dx, dy);
            if (plan.rect().contains(p) && (plan.pixel(p) & 0xFFFFFF) == 0x0050DC) ++gel;
        }
    EXPECT_GT(gel, 20) << "the footprint about the focus point in the gel's colour";
}

TEST_F(BeamScenarioTest, AnIndexThatNamesNoUnitIsRefused) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    Instruments(3).Flag = -1;
    for (const int32_t index : {0, 3, 99}) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(BeamSel::Open(cad, index, 0)) << index;
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find("no instrument"), std::string::npos);
    }
}

TEST_F(BeamScenarioTest, CancelChangesNothing) {
    for (const int16_t measure : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(measure);
        frmCAD* cad = Hang();
        ASSERT_NE(cad, nullptr);
        MeasureSystem = measure;
        Instruments(1).Intensity = 77;
        Instruments(1).BeamOn = -1;
        const Instrument before = Instruments(2), other = Instruments(1);
        cad->mnuDrawTool_Click(kDrawBeam);
        WhenModalShows<BeamSel>("BeamSel", [&](BeamSel& window) {
            window.FocusAngle->setValue(12);
            window.OnOption[1]->click();
            window.LevelScroll->setValue(40);
            EXPECT_EQ(Instruments(1).Intensity, 102);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &esc);
        });
        MoveAndClick(300, 216);
        EXPECT_RECORD_EQ(Instruments(2), before, kInstrumentKeys);
        EXPECT_EQ(Instruments(2).Intensity, before.Intensity);
        EXPECT_EQ(Instruments(1).Intensity, 77) << "its own level back";
        EXPECT_EQ(Instruments(1).BeamOn, other.BeamOn);
        // Open and OK without edits stores the choices the window opened with and lights it.
        WhenModalShows<BeamSel>("BeamSel", [&](BeamSel& window) { window.Command1[1]->click(); });
        MoveAndClick(300, 216);
        EXPECT_EQ(Instruments(2).BeamOn, -1);
        EXPECT_EQ(Instruments(2).BeamFocus, 26) << "the design value held to the beam range";
        TearDown();
        SetUp();
    }
}

// The level scroll bar runs upwards: the top arrow and a click above the thumb raise the
// level, the bottom arrow and a click below it lower it, the thumb follows, and the level shown
// beside it follows too.
TEST_F(BeamScenarioTest, TheLevelScrollBarRaisesTheLevelUpwards) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawBeam);
    bool shown = false;
    WhenModalShows<BeamSel>("BeamSel", [&](BeamSel& window) {
        faderinput::ExpectFaderRisesUpwards(window.LevelScroll, 40, [&window] {
            return window.Level->text().remove(QLatin1Char('%')).toInt();
        });
        window.LevelScroll->setValue(80);
        SaveTestImage(window.grab().toImage(), "show_beam_level_at_80");
        shown = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &esc);
    });
    MoveAndClick(300, 216);
    EXPECT_TRUE(shown);
}

// The spread and the level bars take the keys once clicked: Right, Page Down and Left move the
// spread and leave the beam and unit choices as they were, the level's keys and wheel raise and
// lower it, and OK keeps the spread the keys chose.
TEST_F(BeamScenarioTest, TheClickedBarsTakeTheirKeys) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawBeam);
    int spread = -1, page = 0;
    WhenModalShows<BeamSel>("BeamSel", [&](BeamSel& window) {
        QScrollBar* angle = window.FocusAngle;
        page = angle->pageStep();
        ASSERT_EQ(angle->minimum(), 10) << "the beam angle's range";
        ASSERT_EQ(angle->maximum(), 26);
        const bool beam = window.BeamOption[1]->isChecked();
        const bool unitOnly = window.OnOption[0]->isChecked();
        faderinput::ExpectClickedBarTakesItsKeys(
            angle, 15, [&window] { return window.AngleLabel[2]->text().toInt(); },
            {{Qt::Key_Right, 1}, {Qt::Key_PageDown, page}, {Qt::Key_Left, -1}});
        EXPECT_EQ(window.BeamOption[1]->isChecked(), beam) << "the beam choice stays";
        EXPECT_EQ(window.OnOption[0]->isChecked(), unitOnly) << "the unit choice stays";
        faderinput::ExpectFaderKeysRaiseUpwards(window.LevelScroll, 40, [&window] {
            return window.Level->text().remove(QLatin1Char('%')).toInt();
        });
        EXPECT_EQ(window.BeamOption[1]->isChecked(), beam);
        spread = angle->value();
        SaveTestImage(window.grab().toImage(), "show_beam_level_bar_with_the_focus");
        window.Command1[1]->click();  // OK
    });
    MoveAndClick(300, 216);
    ASSERT_EQ(spread, 15 + page);
    EXPECT_EQ(Instruments(2).BeamFocus, spread);
    EXPECT_EQ(Instruments(2).BeamOn, -1);
}

TEST_F(BeamScenarioTest, TheDrawMenuWritesACrossSectionDrawing) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    Instruments(2).BeamOn = -1;
    const int32_t linesBefore = LineItems.IsCreated() ? LineItems.UBound() : 0;
    {
        ScriptedUi ui;
        ui.AnswerInputBox("2");
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuDrawSectionDrawing", 0)->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[0].title, "Auto Draw Section Drawing");
        EXPECT_EQ(ui.Prompts()[1].title, "Auto Position Section Drawing");
    }
    EXPECT_EQ(CurrentDrawing, 1) << "the user stays on the plan";
    EXPECT_EQ(DrawingSheets(2).Name, "Cross Section");
    EXPECT_EQ(DrawingSheets(2).PageScale, DrawingSheets(1).PageScale);
    int32_t written = 0;
    for (int32_t i = linesBefore + 1; i <= LineItems.UBound(); ++i)
        written += LineItems(i).Page == 2;
    EXPECT_GE(written, 2) << "the floor band and the pipe";
    int32_t symbols = 0;
    for (int32_t i = 1; SymbolPlacements.IsCreated() && i <= SymbolPlacements.UBound(); ++i)
        symbols += SymbolPlacements(i).Page == 2;
    EXPECT_EQ(symbols, 3) << "the three units marked for the section";
    // The generated drawing, as the user sees it on drawing 2.
    cad->DrawingTabStrip->setCurrentIndex(1);
    QApplication::processEvents();
    CurrentDrawing = 2;
    cad->RedrawViews();
    const QImage generated = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(generated, "section_drawing_generated");
    // The electric, seen end-on, is a mark above the hung units: the drawing redrawn without
    // the pipe's items differs there.
    const QImageSurface& plan = cad->PlotPicture->surface();
    const auto pixel = [&](float x, float y) {
        return QPoint(static_cast<int>(plan.WorldToPixelX(x)),
                      static_cast<int>(plan.WorldToPixelY(y)));
    };
    std::vector<int32_t> pipeItems;
    for (int32_t i = linesBefore + 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Page == 2 && LineItems(i).Type == kShapeCircle &&
            LineItems(i).Layer == LightingPositions(1).Layer)
            pipeItems.push_back(i);
    ASSERT_EQ(pipeItems.size(), 1u) << "the pipe, end-on";
    const LineItem pipe = LineItems(pipeItems[0]);
    float lowestUnit = pipe.Y1;
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i)
        if (SymbolPlacements(i).Page == 2) lowestUnit = std::max(lowestUnit, SymbolPlacements(i).Y);
    EXPECT_LT(pipe.Y1, lowestUnit) << "the pipe is above the units hung on it";
    // At every zoom the electric leaves its mark.
    for (const int zoom : {-1, 3, 5, 7, 9, 12}) {
        SCOPED_TRACE(zoom);
        if (zoom >= 0) cad->Item("mnuViewZoomLevel", zoom)->trigger();
        cad->RedrawViews();
        const QImage with = cad->PlotPicture->surface().Image().copy();
        LineItems(pipeItems[0]).Flag = -1;
        cad->RedrawViews();
        const QImage without = cad->PlotPicture->surface().Image().copy();
        LineItems(pipeItems[0]).Flag = 0;
        const QPoint at = pixel(pipe.X1, pipe.Y1);
        int marked = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (with.rect().contains(p)) marked += with.pixel(p) != without.pixel(p);
            }
        EXPECT_GE(marked, 4) << "the electric seen end-on paints nothing at " << at.x() << ", "
                             << at.y();
    }
    cad->RedrawViews();
    // Cancel at the placing question writes nothing.
    const int32_t all = LineItems.UBound();
    ScriptedUi ui;
    ui.AnswerInputBox("3");
    ui.AnswerMessageBox(vbCancel);
    CurrentDrawing = 1;
    cad->Item("mnuDrawSectionDrawing", 1)->trigger();
    EXPECT_EQ(LineItems.UBound(), all);
}

}  // namespace

namespace {

// The cross-section picture's pointer: the read-out in the status bar, a band from a left click
// that a right click takes off again, leaving the picture as it was.
TEST_F(BeamScenarioTest, TheSectionPicturesPointerShowsTheReadOutAndItsBand) {
    frmCAD* cad = Hang();
    ASSERT_NE(cad, nullptr);
    cad->Item("mnuViewDisplayView", 1)->trigger();  // View > Cross Section View
    QApplication::processEvents();
    PictureBox* picture = cad->XSecPicture;
    ASSERT_TRUE(picture->isVisible());
    const QImage before = picture->surface().Image().copy();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(picture, &e);
    };
    const QPoint a(picture->width() / 3, picture->height() / 2);
    const QPoint b(2 * picture->width() / 3, picture->height() / 3);
    send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(cad->PanelText("XY").startsWith("X:")) << cad->PanelText("XY").toStdString();
    EXPECT_TRUE(cad->PanelText("dXY").startsWith("dX:"));
    EXPECT_TRUE(cad->PanelText("Angle").endsWith(" deg"));
    EXPECT_NE(cad->PanelText("dXY"), QStringLiteral("dX:0 ' 0\" dY:0 ' 0\" dXY:0 ' 0\""));
    const QImage banded = picture->surface().Image().copy();
    SaveTestImage(banded, "section_picture_measuring_band");
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != banded.pixel(x, y);
    EXPECT_GT(changed, 20) << "the band is drawn";
    send(QEvent::MouseButtonPress, b, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(picture->surface().Image(), before) << "the right click took the band off";
    // Without a band a right click draws nothing.
    send(QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(picture->surface().Image(), before);
    // Shift+F1 over the picture copies the plan, the first view shown; Ctrl+Shift+F1 nothing.
    QGuiApplication::clipboard()->clear();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
        QApplication::sendEvent(picture, &copy);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Plan View Copied to the Clip Board!");
        QKeyEvent none(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
        QApplication::sendEvent(picture, &none);
        EXPECT_EQ(ui.Prompts().size(), 1u);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              cad->PlotPicture->surface().Image().size());
}

}  // namespace
