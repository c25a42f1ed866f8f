// A designer hangs a unit, picks it with the Attributes tool and edits it in the instrument
// window: every page is looked at, the channel is typed into the patch grid, a gel and a gobo
// are picked, and OK shows the unit again on the plan in its new colour, exactly as a fresh
// redraw of the design shows it. Cancel and OK without edits change nothing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include "cad/menus/editmenu.h"
#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/userfolders.h"
#include "plot_scenario_design.h"
#include "testing/modal_dialogs.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/attributes/frmGoboAssign.h"

namespace {

using plotscenario::ScenarioTest;

constexpr uint32_t kGelColour = 0 | (90 << 8) | (220 << 16);  // red in the low byte

class InstrumentWindowScenario : public ScenarioTest {
  protected:
    // A pipe at y = 300 with one unit at x = 360, drawn in its gel's colour; gels and gobos in
    // the inventory.
    frmCAD* HangOneUnit() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        ShowInstrumentsColored = -1;
        InitAccessoryTable();
        // The type as a library gives it, with its picture and a gobo picture in their folders.
        FixtureType& type = FixtureTypes(1);
        type.Manuf = "ETC";
        type.Type = "ELLIPSOIDAL";
        type.TypeMod = "26deg";
        type.Graphic = "Square";
        type.Accessories = "AN1";
        type.PicFile = "s4";
        type.NumCircuits = 1;
        PictureDirectory = folder.string();
        GoboPictureDirectory = folder.string();
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(QColor(40, 40, 40));
        QPainter painter(&picture);
        painter.setBrush(QColor(240, 240, 240));
        painter.drawEllipse(10, 10, 40, 40);
        painter.end();
        EXPECT_TRUE(picture.save(QString::fromStdString((folder / "s4.jpg").string()), "JPG"));
        EXPECT_TRUE(picture.save(QString::fromStdString((folder / "breakup.bmp").string()), "BMP"));
        DisplayPreferences(1).ShowChannelNums = -1;
        Gels.ReDim(2);
        Gels(1).Alias = "R02";
        Gels(1).Red = 250;
        Gels(1).Green = 200;
        Gels(1).Blue = 160;
        Gels(2).Alias = "R80";
        Gels(2).Green = 90;
        Gels(2).Blue = 220;
        Gobos.ReDim(2);
        Gobos(1).Alias = "G1";
        Gobos(1).Name = "Breakup";
        Gobos(1).PicFile = "breakup";
        Gobos(2).Alias = "G2";
        DrawPipeWithUnits(*cad, {360});
        EXPECT_EQ(Instruments.UBound(), 1);
        Instruments(1).GelNumber(1) = "R02";
        Instruments(1).ChannelNumber(1) = "5";
        cad->RedrawViews();
        cad->EditTool_Click(3);
        return cad;
    }
    // The plan around the unit, four times as large.
    QImage UnitCloseUp(frmCAD& cad) {
        const QPointF at = plotclicks::PixelOf(*cad.PlotPicture, 360, 300);
        const QImage& plan = cad.PlotPicture->surface().Image();
        return plan.copy(static_cast<int>(at.x()) - 40, static_cast<int>(at.y()) - 30, 80, 60)
            .scaled(320, 240);
    }
    static int PixelsOf(const QImage& image, uint32_t colour) {
        const QRgb wanted =
            qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                 static_cast<int>((colour >> 16) & 0xFF));
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
        return n;
    }
};

TEST_F(InstrumentWindowScenario, EditsThroughEveryPageShowOnThePlan) {
    frmCAD* cad = HangOneUnit();
    ASSERT_NE(cad, nullptr);
    const QImage before = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(before, "InstrumentAttr_plan_before");
    SaveTestImage(UnitCloseUp(*cad), "InstrumentAttr_plan_before_closeup");
    EXPECT_EQ(PixelsOf(before, kGelColour), 0);

    bool shown = false;
    WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), "Instrument Attributes");
        const char* pages[] = {"Instrument", "Position", "GEL_Color", "Gobo", "Accessory", "Patch"};
        for (int tab = 0; tab < 6; ++tab) {
            w.TabStrip1->setCurrentIndex(tab);
            QApplication::processEvents();
            for (int f = 0; f < 6; ++f)
                EXPECT_EQ(w.AttrFrame[static_cast<size_t>(f)]->isVisible(), f == tab);
            SaveTestImage(w.grab().toImage(), std::string("InstrumentAttr_page_") + pages[tab]);
        }
        // The channel typed over the patch grid's cell, committed with Enter.
        w.TabStrip1->setCurrentIndex(5);
        ClickGridCell(*w.DataDisplay, 1, 2);
        ASSERT_TRUE(w.EditText[1]->isVisible());
        EXPECT_EQ(w.EditText[1]->text(), "5");
        TypeInto(*w.EditText[1], "42");
        PressKeyOn(*w.EditText[1], Qt::Key_Return);
        EXPECT_FALSE(w.EditText[1]->isVisible());
        EXPECT_EQ(w.DataDisplay->item(1, 2)->text(), "42");
        // A letter in the dimmer column is refused.
        ClickGridCell(*w.DataDisplay, 1, 4);
        TypeInto(*w.EditText[1], "9x");
        EXPECT_EQ(w.EditText[1]->text(), "9");
        PressKeyOn(*w.EditText[1], Qt::Key_Return);
        // A gel picked over the first filter cell.
        w.TabStrip1->setCurrentIndex(2);
        ClickGridCell(*w.GelGrid, 1, 1);
        ASSERT_TRUE(w.ColorSelect[0]->isVisible());
        ASSERT_TRUE(ChooseListItem(*w.ColorSelect[0], "R80"));
        EXPECT_FALSE(w.ColorSelect[0]->isVisible());
        EXPECT_EQ(w.GelGrid->item(1, 1)->text(), "R80");
        EXPECT_EQ(w.GelGrid->item(1, 2)->background().color(), QColor(0, 90, 220));
        // A colour scroller ticked: its patch row shows with its default name.
        w.TabStrip1->setCurrentIndex(4);
        ASSERT_EQ(w.AccyList->count(), 3);
        w.AccyList->item(1)->setCheckState(Qt::Checked);
        EXPECT_FALSE(w.AccyDataGrid->isRowHidden(1));
        EXPECT_EQ(w.AccyDataGrid->item(1, 1)->text(), "Color Scroller 1-A");
        SaveTestImage(w.grab().toImage(), "InstrumentAttr_page_Accessory_ticked");
        w.AccyList->item(1)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(w.AccyDataGrid->isRowHidden(1));
        // A gobo for the first gate.
        w.TabStrip1->setCurrentIndex(3);
        ClickGridCell(*w.goboGrid, 1, 2);
        ASSERT_TRUE(w.GoboSelect->isVisible());
        ASSERT_TRUE(ChooseListItem(*w.GoboSelect, "G1"));
        EXPECT_EQ(w.goboGrid->item(1, 3)->text(), "Breakup");
        EXPECT_FALSE(w.goboGrid->item(1, 1)->data(Qt::DecorationRole).isNull()) << "its picture";
        SaveTestImage(w.grab().toImage(), "InstrumentAttr_page_Gobo_chosen");
        w.OKInstrumentAttr->click();
    });
    MoveAndClick(360, 300);
    ASSERT_TRUE(shown);
    const Instrument& u = Instruments(1);
    EXPECT_EQ(u.ChannelNumber(1), "42");
    EXPECT_EQ(u.DimmerNumber(1), 9);
    EXPECT_EQ(u.GelNumber(1), "R80");
    EXPECT_EQ(u.Gobo(1), "G1");
    EXPECT_EQ(u.NumGobos, 4);
    EXPECT_NE(DesignModified, 0);

    const QImage after = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(after, "InstrumentAttr_plan_after");
    SaveTestImage(UnitCloseUp(*cad), "InstrumentAttr_plan_after_closeup");
    EXPECT_GT(PixelsOf(after, kGelColour), 20) << "the unit is drawn in its new gel's colour";
    EXPECT_EQ(PixelsOf(after, 250 | 200 << 8 | 160 << 16), 0) << "the old colour is gone";
    EXPECT_GT(DifferentPixels(before, after), 0);
    EXPECT_EQ(StrayPixels(*cad, "InstrumentAttr_plan_after"), 0)
        << "the plan shows what a redraw shows";
    // The channel label shows the new channel: with the old one the plan differs.
    Instruments(1).ChannelNumber(1) = "5";
    cad->RedrawViews();
    EXPECT_GT(DifferentPixels(after, cad->PlotPicture->surface().Image()), 0)
        << "the channel label";
}

TEST_F(InstrumentWindowScenario, CancelAndOkWithoutEditsChangeNothing) {
    ASSERT_NE(HangOneUnit(), nullptr);
    for (const int16_t measure : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(measure);
        MeasureSystem = measure;
        Instruments(1).X += 0.37f;  // a place the boxes show rounded
        Instruments(1).FocusZ = 6.123f;
        const Instrument unit = Instruments(1);
        const int16_t type = CurrentFixtureType;
        for (const char* button : {"CancelInstrumentAttr", "OKInstrumentAttr"}) {
            SCOPED_TRACE(button);
            WhenModalShows<InstrumentAttr>(
                QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
                    EXPECT_EQ(w.TenLabel[0]->text(), measure == 2 ? "m." : "ft.");
                    // Edits that Cancel drops: a letter refused in the place box, a new channel.
                    TypeInto(*w.PosX, "a");
                    ClickGridCell(*w.DataDisplay, 1, 2);
                    if (std::string(button) == "CancelInstrumentAttr")
                        TypeInto(*w.EditText[1], "77");
                    PressKeyOn(*w.EditText[1], Qt::Key_Return);
                    w.findChild<QPushButton*>(QString::fromLatin1(button))->click();
                });
            MoveAndClick(360, 300);
            EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
            EXPECT_EQ(CurrentFixtureType, type);
        }
        DesignModified = 0;
    }
}

TEST_F(InstrumentWindowScenario, PlacingWithTheAttributePromptOpensTheWindow) {
    frmCAD* cad = HangOneUnit();
    ASSERT_NE(cad, nullptr);
    ATTRIBUTEPROMPT = -1;
    cad->mnuDrawTool_Click(-1000);
    int32_t shownFor = 0;
    WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
        shownFor = w.Form().Instrument;
        w.InstrumentNumber->setText(QStringLiteral("101"));
        w.OKInstrumentAttr->click();
    });
    MoveAndClick(456, 300);
    ASSERT_EQ(Instruments.UBound(), 2);
    EXPECT_EQ(shownFor, 2);
    EXPECT_EQ(Instruments(2).Number, "101");
}

TEST_F(InstrumentWindowScenario, EditMenuGoboWindowAssignsAndChanges) {
    frmCAD* cad = HangOneUnit();
    ASSERT_NE(cad, nullptr);
    // Assign Gobo: the window chooses the tool's gobo, then a click gives it to the unit.
    WhenModalShows<frmGoboAssign>(QStringLiteral("frmGoboAssign"), [&](frmGoboAssign& w) {
        EXPECT_FALSE(w.ChangeMode());
        EXPECT_EQ(w.windowTitle(), "Assign Gobo");
        ASSERT_TRUE(ChooseListItem(*w.ColorSelect, "G2"));
        SaveTestImage(w.grab().toImage(), "frmGoboAssign_assign");
        w.SelectGEL->click();
    });
    cad->Item("mnuEditAssignGobo")->trigger();
    EXPECT_EQ(EditTool, 19);
    EXPECT_EQ(AssignGobo, "G2");
    MoveAndClick(360, 300);
    EXPECT_EQ(Instruments(1).Gobo(1), "G2");
    // Change Gobo Assignment: G2 becomes G1 everywhere; Esc cancels a second opening.
    WhenModalShows<frmGoboAssign>(QStringLiteral("frmGoboAssign"), [&](frmGoboAssign& w) {
        EXPECT_TRUE(w.ChangeMode());
        ASSERT_TRUE(ChooseListItem(*w.ColorSelect, "G2"));
        ASSERT_TRUE(ChooseListItem(*w.NewColorSelect, "G1"));
        SaveTestImage(w.grab().toImage(), "frmGoboAssign_change");
        w.SelectGEL->click();
    });
    cad->Item("mnuEditChangeGobo")->trigger();
    EXPECT_EQ(Instruments(1).Gobo(1), "G1");
    EXPECT_EQ(EditTool, 19) << "the assign tool stays";
    WhenModalShows<frmGoboAssign>(QStringLiteral("frmGoboAssign"), [&](frmGoboAssign& w) {
        ASSERT_TRUE(ChooseListItem(*w.ColorSelect, "G1"));
        ASSERT_TRUE(ChooseListItem(*w.NewColorSelect, "G2"));
        PressKeyOn(w, Qt::Key_Escape);
    });
    cad->Item("mnuEditChangeGobo")->trigger();
    EXPECT_EQ(Instruments(1).Gobo(1), "G1") << "Esc cancels";
}

TEST_F(InstrumentWindowScenario, ViewMenuOpensTheAccessoryColours) {
    frmCAD* cad = HangOneUnit();
    ASSERT_NE(cad, nullptr);
    bool shown = false;
    WhenModalShows(QStringLiteral("frmAccyDisplay"), [&](QWidget* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), "Accessory Display Color");
        w->close();
    });
    cad->Item("mnuViewAccyColor")->trigger();
    EXPECT_TRUE(shown);
}

}  // namespace
