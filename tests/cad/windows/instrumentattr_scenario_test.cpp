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
#include <string>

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
        // An arrow pressed on the grid and held while a click opens the box over a cell: its
        // release reaches the box, which did not take the press, and neither commits nor moves.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            SCOPED_TRACE(key);
            PressKeyOn(*w.EditText[1], Qt::Key_Escape);  // the edit ends, the grid has the focus
            ASSERT_EQ(QApplication::focusWidget(), w.DataDisplay);
            SystemKeyEvent(w, QEvent::KeyPress, key, Qt::NoModifier);
            ClickGridCell(*w.DataDisplay, 1, 2);
            ASSERT_EQ(QApplication::focusWidget(), w.EditText[1]);
            TypeInto(*w.EditText[1], "42");
            SystemKeyEvent(w, QEvent::KeyRelease, key, Qt::NoModifier);
            EXPECT_TRUE(w.EditText[1]->isVisible());
            EXPECT_EQ(w.EditText[1]->text(), "42");
            EXPECT_EQ(w.DataDisplay->item(1, 2)->text(), "5");
            EXPECT_EQ(w.DataDisplay->currentRow(), 1);
        }
        PressKeyOn(*w.EditText[1], Qt::Key_Return);
        EXPECT_FALSE(w.EditText[1]->isVisible());
        EXPECT_EQ(w.DataDisplay->item(1, 2)->text(), "42");
        // A letter in the dimmer column is refused.
        ClickGridCell(*w.DataDisplay, 1, 4);
        TypeInto(*w.EditText[1], "9x");
        EXPECT_EQ(w.EditText[1]->text(), "9");
        PressKeyOn(*w.EditText[1], Qt::Key_Return);
        // Ctrl+F12 let go in the unit number box copies the type into the patch row and goes
        // to its symbol cell when the box took the press; not when another window took it.
        w.TabStrip1->setCurrentIndex(0);
        QApplication::processEvents();
        const int column = w.DataDisplay->currentColumn();
        ASSERT_NE(column, 5);
        LetGoOfAKeyPressedElsewhere(*w.InstrumentNumber, Qt::Key_F12, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), w.InstrumentNumber);
        EXPECT_EQ(w.DataDisplay->currentColumn(), column) << "a Ctrl+F12 another window took";
        PressAndLetGoOn(*w.InstrumentNumber, Qt::Key_F12, Qt::ControlModifier);
        EXPECT_EQ(w.DataDisplay->currentRow(), 1);
        EXPECT_EQ(w.DataDisplay->currentColumn(), 5);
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

// The patch grid filled from the keyboard: Tab commits the cell and moves to the next one that
// can be edited (Shift+Tab back), so the next keys type into the grid; while a cell is edited no
// key presses a button of the window (Space, Esc, Alt with a button's mnemonic), and what was
// typed reaches the unit on OK.
TEST_F(InstrumentWindowScenario, TabMovesThroughThePatchGridAndNoKeyPressesAButtonWhileEditing) {
    ASSERT_NE(HangOneUnit(), nullptr);
    bool openToTheEnd = false;
    WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
        w.TabStrip1->setCurrentIndex(5);
        QApplication::processEvents();
        ClickGridCell(*w.DataDisplay, 1, 2);
        ASSERT_TRUE(w.EditText[1]->hasFocus());
        PressKeyAsTyped(Qt::Key_4, QStringLiteral("4"));
        PressKeyAsTyped(Qt::Key_2, QStringLiteral("2"));
        PressKeyAsTyped(Qt::Key_Tab);
        EXPECT_FALSE(w.EditText[1]->isVisible());
        EXPECT_EQ(w.DataDisplay->item(1, 2)->text(), "42");
        EXPECT_EQ(w.DataDisplay->currentColumn(), 4) << "the hidden BUS column is passed over";
        EXPECT_TRUE(w.DataDisplay->hasFocus());
        // Space then starts an edit of the dimmer cell; it presses no button.
        PressKeyAsTyped(Qt::Key_Space, QStringLiteral(" "));
        ASSERT_TRUE(w.EditText[1]->isVisible());
        PressKeyAsTyped(Qt::Key_7, QStringLiteral("7"));
        PressKeyAsTyped(Qt::Key_Tab);
        EXPECT_EQ(w.DataDisplay->item(1, 4)->text(), "7");
        EXPECT_EQ(w.DataDisplay->currentColumn(), 5);
        PressKeyAsTyped(Qt::Key_C, QStringLiteral("C"));
        PressKeyAsTyped(Qt::Key_1, QStringLiteral("1"));
        PressKeyAsTyped(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        EXPECT_EQ(w.DataDisplay->item(1, 5)->text(), "C1");
        EXPECT_EQ(w.DataDisplay->currentColumn(), 4) << "Shift+Tab goes back";
        // Esc ends an edit without writing it, and the window stays.
        PressKeyAsTyped(Qt::Key_Space, QStringLiteral(" "));
        PressKeyAsTyped(Qt::Key_9, QStringLiteral("9"));
        PressKeyAsTyped(Qt::Key_Escape);
        EXPECT_FALSE(w.EditText[1]->isVisible());
        EXPECT_EQ(w.DataDisplay->item(1, 4)->text(), "7");
        EXPECT_TRUE(w.isVisible());
        // Alt+C, the Cancel button's mnemonic, does not cancel while a cell is edited.
        PressKeyAsTyped(Qt::Key_Space, QStringLiteral(" "));
        PressKeyAsTyped(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        EXPECT_TRUE(w.isVisible());
        PressKeyAsTyped(Qt::Key_Escape);
        // The last cell of the row: Tab stays on it.
        ClickGridCell(*w.DataDisplay, 1, 6);
        PressKeyAsTyped(Qt::Key_Tab);
        EXPECT_EQ(w.DataDisplay->currentColumn(), 6);
        EXPECT_EQ(w.DataDisplay->currentRow(), 1);
        openToTheEnd = w.isVisible();
        w.OKInstrumentAttr->click();
    });
    MoveAndClick(360, 300);
    EXPECT_TRUE(openToTheEnd);
    EXPECT_EQ(Instruments(1).ChannelNumber(1), "42");
    EXPECT_EQ(Instruments(1).DimmerNumber(1), 7);
    EXPECT_EQ(Instruments(1).CircuitNumber(1), "C1");
}

// The pixels of the picture within a distance of the colour (the sum of the differences of red,
// green and blue).
int PixelsNear(const QImage& image, const QColor& colour, int distance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                     std::abs(p.blue() - colour.blue()) <
                 distance;
        }
    return n;
}

// The Position page's layer list shows the layer's name in contrasting text on the layer's
// colour, black included; the Instrument page shows the lamp code whole and no caption runs
// into another. The pages are written as pictures.
TEST_F(InstrumentWindowScenario, LayerListLampCodeAndCaptionsReadWhole) {
    ASSERT_NE(HangOneUnit(), nullptr);
    Instruments(1).Lamp = "HPL 575/115";
    struct LayerCase {
        const char* name;
        uint32_t colour;  // red in the low byte
        QColor back, text;
    };
    // The list is painted in the style's shading of the colour, so the background is matched
    // loosely; the text is white or black.
    const LayerCase cases[] = {
        {"black", 0x000000, Qt::black, Qt::white},
        {"silver", 0xC8C8C8, QColor(200, 200, 200), Qt::black},
        {"navy", 0x800000, QColor(0, 0, 128), Qt::white},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t layer = Instruments(1).Layer;
        ASSERT_TRUE(Layers.InRange(layer));
        Layers(layer).Name = "Front of House";
        Layers(layer).Color = c.colour;
        WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
            w.TabStrip1->setCurrentIndex(1);
            QApplication::processEvents();
            EXPECT_EQ(w.InstLayer->currentText(), "Front of House");
            const QImage list =
                w.grab(QRect(w.InstLayer->mapTo(&w, QPoint(0, 0)), w.InstLayer->size())).toImage();
            EXPECT_GT(PixelsNear(list, c.back, 150), list.width() * list.height() / 2);
            EXPECT_GT(PixelsNear(list, c.text, 60), 15) << "the name in contrasting text";
            SaveTestImage(list, std::string("InstrumentAttr_layer_list_") + c.name);
            SaveTestImage(w.grab().toImage(), std::string("InstrumentAttr_layer_") + c.name);

            w.TabStrip1->setCurrentIndex(0);
            QApplication::processEvents();
            EXPECT_EQ(w.LampCode->text(), "HPL 575/115");
            EXPECT_LE(w.LampCode->fontMetrics().horizontalAdvance(w.LampCode->text()),
                      w.LampCode->width() - 6)
                << "the lamp code is shown whole";
            const QList<QLabel*> labels = w.AttrFrame[0]->findChildren<QLabel*>();
            for (QLabel* label : labels) {
                if (!label->isVisible() || label->text().isEmpty()) continue;
                const QString text = QString(label->text()).remove(QLatin1Char('&'));
                EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width())
                    << text.toStdString() << " fits its caption";
                for (QLabel* other : labels) {
                    if (other == label || !other->isVisible() || other->text().isEmpty()) continue;
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << text.toStdString() << " runs into " << other->text().toStdString();
                }
            }
            SaveTestImage(w.grab().toImage(), "InstrumentAttr_instrument_page_lamp");
            w.CancelInstrumentAttr->click();
        });
        MoveAndClick(360, 300);
    }
}

// The window's preview shows the unit's symbol with every label it draws whole: the labels that
// reach past the symbol's lines (the user label at its side, the circuit below it) stand inside
// the picture, clear of its edges, with the symbol among them.
TEST_F(InstrumentWindowScenario, ThePreviewShowsEveryLabelWhole) {
    ASSERT_NE(HangOneUnit(), nullptr);
    bool shown = false;
    WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
        shown = true;
        w.TabStrip1->setCurrentIndex(1);
        QApplication::processEvents();
        const QImage preview = w.gphDisplay->surface().Image().copy();
        SaveTestImage(preview, "InstrumentAttr_symbol_preview");
        constexpr int kEdge = 2;
        int inked = 0, atTheEdge = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) {
                if ((preview.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
                ++inked;
                atTheEdge += x < kEdge || y < kEdge || x >= preview.width() - kEdge ||
                             y >= preview.height() - kEdge;
            }
        EXPECT_GT(inked, 300) << "the symbol and its ten labels";
        EXPECT_EQ(atTheEdge, 0) << "a label runs off the preview";
        w.CancelInstrumentAttr->click();
    });
    MoveAndClick(360, 300);
    ASSERT_TRUE(shown);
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

// A place typed into Location X or Y that lies beyond the drawing (10^7 feet out, or 1e39
// pasted in) is refused by OK with one message naming the box; the window stays open, and after
// Cancel the unit is where it was.
TEST_F(InstrumentWindowScenario, APlaceBeyondTheDrawingIsRefusedAndTheWindowStaysOpen) {
    ASSERT_NE(HangOneUnit(), nullptr);
    const Instrument unit = Instruments(1);
    struct Case {
        const char* box;
        const char* text;
        bool typed;  // key by key, else pasted whole
        const char* says;
    };
    const Case cases[] = {
        {"PosX", "10000000", true, "Location X (10000000 feet) is beyond the drawing"},
        {"PosY", "-1e39", false, "Location Y (-1E+39 feet) is beyond the drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        bool stayed = false;
        WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
            auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(edit, nullptr);
            if (c.typed) {
                edit->selectAll();
                TypeInto(*edit, QString::fromLatin1(c.text));
            } else {
                edit->setText(QString::fromLatin1(c.text));
            }
            w.OKInstrumentAttr->click();
            stayed = w.isVisible();
            w.CancelInstrumentAttr->click();
        });
        MoveAndClick(360, 300);
        EXPECT_TRUE(stayed);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
    }
    DesignModified = 0;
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

// Ctrl+F12 let go in the unit number box copies the type into the patch row and goes to its
// symbol cell; pressed with the focus in another box, a list, a button, the tab strip, the patch
// grid or the cell box over the grid it does nothing, and F12 alone does nothing anywhere. The
// window closed and opened again acts the same.
TEST_F(InstrumentWindowScenario, CtrlF12ActsInTheUnitNumberBoxAlone) {
    ASSERT_NE(HangOneUnit(), nullptr);
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "first opening" : "opened again");
        bool shown = false;
        WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
            shown = true;
            const struct {
                const char* control;
                QWidget* widget;
                int tab;
            } controls[] = {
                {"unit number box", w.InstrumentNumber, 0},
                {"lamp code box", w.LampCode, 0},
                {"focus option list", w.FocusOption, 0},
                {"select instrument button", w.SelectInst, 0},
                {"tab strip", w.TabStrip1, 0},
                {"patch grid", w.DataDisplay, 5},
                {"cell box over the patch grid", w.EditText[1], 5},
            };
            for (const auto& c : controls) {
                if (!all && c.widget != w.InstrumentNumber && c.widget != w.LampCode) continue;
                for (const Qt::KeyboardModifiers held : {Qt::ControlModifier, Qt::NoModifier}) {
                    SCOPED_TRACE(testing::Message()
                                 << c.control << (held ? ", Ctrl+F12" : ", F12"));
                    w.TabStrip1->setCurrentIndex(5);
                    QApplication::processEvents();
                    ClickGridCell(*w.DataDisplay, 1, 2);  // the channel cell, its box open
                    PressKeyOn(*w.EditText[1], Qt::Key_Escape);
                    ASSERT_EQ(w.DataDisplay->currentColumn(), 2);
                    w.TabStrip1->setCurrentIndex(c.tab);
                    QApplication::processEvents();
                    if (c.widget == w.EditText[1]) ClickGridCell(*w.DataDisplay, 1, 2);
                    w.activateWindow();
                    c.widget->setFocus(Qt::MouseFocusReason);
                    QApplication::processEvents();
                    ASSERT_EQ(QApplication::focusWidget(), c.widget);
                    SystemKeyEvent(w, QEvent::KeyPress, Qt::Key_F12, held);
                    SystemKeyEvent(w, QEvent::KeyRelease, Qt::Key_F12, held);
                    const bool acts = c.widget == w.InstrumentNumber && held;
                    EXPECT_EQ(w.DataDisplay->currentRow(), 1);
                    EXPECT_EQ(w.DataDisplay->currentColumn(), acts ? 5 : 2);
                    EXPECT_TRUE(w.isVisible());
                    if (w.EditText[1]->isVisible()) PressKeyOn(*w.EditText[1], Qt::Key_Escape);
                }
            }
            w.findChild<QPushButton*>(QStringLiteral("CancelInstrumentAttr"))->click();
        });
        MoveAndClick(360, 300);
        ASSERT_TRUE(shown);
    }
}

}  // namespace
