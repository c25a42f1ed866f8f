// The accessory picker in its modes, the accessory display colours window, and the instrument
// window's own handlers (type pop-up, accessory picker, key filters, colour box, Cancel), driven
// through their widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "dataedit/dataeditorhooks.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "testing/modal_dialogs.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/attributes/frmAccyDisplay.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmExpendLib.h"

namespace {

class PickerWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitAccessoryTable();
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).Type = "ELLIPSOIDAL";
        FixtureTypes(1).Model = "S4 26";
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(1).Accessories = "AEN";
        FixtureTypes(2).Type = "MOVING HEAD";
        FixtureTypes(2).Model = "Spot 700";
        FixtureTypes(2).Moveable = 2;
        Instruments.ReDim(1);
        Instruments(1).Number = "34";
        Instruments(1).Type = VariantValue(int32_t{1});
        Instruments(1).Layer = 1;
        Instruments(1).Accessory = "N";
        Instruments(1).X = 120;
        CurrentDrawing = 1;
        CurrentInstrument = 1;
        CurrentFixtureType = 1;
    }
    void TearDown() override { ResetProgramState(); }

    static std::string Ticked(const AccessorySelect& w) {
        std::string codes;
        for (QCheckBox* box : w.Accessory)
            if (box->isChecked()) codes += box->property("code").toString().toStdString();
        return codes;
    }
};

TEST_F(PickerWindows, AccessoryPickerPresetsAndStoresByMode) {
    // Mode "1" without the instrument window: the current unit's type, stored at once.
    {
        AccessorySelect w;
        w.setProperty("tag", QStringLiteral("1"));
        w.show();
        EXPECT_EQ(Ticked(w), "AEN");
        EXPECT_EQ(w.Accessory[13]->text(), "Color Scroller");
        EXPECT_EQ(w.Accessory[13]->parentWidget(), static_cast<QWidget*>(w.DmxFrame));
        SaveTestImage(w.grab().toImage(), "AccessorySelect_mode1");
        w.Accessory[4]->setChecked(false);  // 2-leaf Barn Door
        w.Accessory[39]->setChecked(true);  // 5deg Lens
        w.Command1->click();
        EXPECT_EQ(FixtureTypes(1).Accessories, "ANe");
    }
    // Mode "3": the carrier's codes, returned in box order; missing codes join the current type.
    {
        AccessorySelect w;
        w.setProperty("tag", QStringLiteral("3"));
        w.AccessoriesTab->setProperty("tag", QStringLiteral("eaX"));
        w.show();
        EXPECT_EQ(Ticked(w), "Xae");
        w.Command1->click();
        EXPECT_EQ(w.AccessoriesTab->property("tag").toString(), "Xae");
        EXPECT_EQ(FixtureTypes(1).Accessories, "ANeXa");
    }
    // Mode "3" cancelled: the carrier keeps what the caller put there.
    {
        AccessorySelect w;
        w.setProperty("tag", QStringLiteral("3"));
        w.AccessoriesTab->setProperty("tag", QStringLiteral("B"));
        w.show();
        w.Accessory[0]->setChecked(true);
        PressKeyOn(w, Qt::Key_Escape);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(w.AccessoriesTab->property("tag").toString(), "B");
    }
    // Mode "0": the library editor's label takes the names and the codes.
    {
        QLabel label;
        label.setProperty("tag", QStringLiteral("A"));
        AccessorySelect w;
        w.setProperty("tag", QStringLiteral("0"));
        w.AvailAccy = &label;
        w.show();
        w.Accessory[26]->setChecked(true);  // Gobo Rotator
        w.Command1->click();
        EXPECT_EQ(label.text(), "Color Frame, Gobo Rotator, ");
        EXPECT_EQ(label.property("tag").toString(), "A1");
    }
    // F1 shows the window's help.
    {
        AccessorySelect w;
        w.show();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        PressKeyOn(w, Qt::Key_F1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("Select accessories this Instrument can use.", 0), 0u);
    }
}

TEST_F(PickerWindows, AccessoryColoursOkStoresCancelDrops) {
    const auto settings = std::filesystem::temp_directory_path() / "darvello-accy-colours";
    std::filesystem::create_directories(settings);
    setenv("XDG_CONFIG_HOME", settings.string().c_str(), 1);
    AccessoryKinds(3).DisplayColor = 0x00FF00;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        frmAccyDisplay w;
        w.ChooseColour = [](uint32_t) { return std::optional<uint32_t>(0x0000FF); };
        w.show();
        EXPECT_EQ(w.LayerSettings->item(4, 0)->text(), "Glass Holder ");
        EXPECT_EQ(w.RowColour(4), 0x00FF00u);
        EXPECT_EQ(w.RowColour(6), 1u) << "black is kept as 1";
        w.LayerSettings_MouseUp(6, 0, 6);  // over a name: no dialog
        EXPECT_EQ(w.RowColour(6), 1u);
        w.LayerSettings_MouseUp(7, 1, 5);  // rows 5 to 7 take the colour
        for (int r = 5; r <= 7; ++r) EXPECT_EQ(w.RowColour(r), 0x0000FFu) << r;
        SaveTestImage(w.grab().toImage(), ok ? "frmAccyDisplay_chosen" : "frmAccyDisplay_cancel");
        w.cmdButton[ok ? 0 : 1]->click();
        // Grid row r is table row r - 1.
        for (int k = 4; k <= 6; ++k)
            EXPECT_EQ(AccessoryKinds(k).DisplayColor, ok ? 0x0000FFu : 0u) << k;
        EXPECT_EQ(AccessoryKinds(3).DisplayColor, 0x00FF00u);
        EXPECT_EQ(AccessoryKinds(7).DisplayColor, ok ? 1u : 0u) << "OK stores black as 1";
    }
    EXPECT_NE(DesignModified, 0);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(settings);
}

TEST_F(PickerWindows, InstrumentWindowHandlers) {
    const Instrument unit = Instruments(1);
    PictureDirectory = DARVELLO_STARTER_DIR "/Library/pictures";
    InstrumentAttr w;
    w.LoadForm(1);
    w.show();
    // A type without a picture of its own shows the generic picture of its kind.
    EXPECT_GT(CountInk(w.InstImage->pixmap().toImage()), 100);
    // The unit-number box takes every key; the place boxes digits, signs and separators only;
    // the rotation box digits only (the moving layout shows it).
    TypeInto(*w.PosX, "a-1,5.");
    EXPECT_EQ(w.PosX->text(), "10-1,5.");
    TypeInto(*w.PositionTrim, "x");
    EXPECT_EQ(w.PositionTrim->text(), "0.0");
    // The colour box opens the colour dialog; its choice shows in the box.
    w.ChooseColour = [](uint32_t) { return std::optional<uint32_t>(0x0080FF); };
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.ColorBox, &release);
    EXPECT_EQ(w.ColorBox->property("color").value<QColor>(), QColor(255, 128, 0));
    // The type pop-up: a moving type switches the layout.
    w.PickFixtureType = [] { return std::optional<int16_t>(2); };
    w.SelectInst->click();
    EXPECT_EQ(w.InstrumentModel->text(), "Spot 700");
    EXPECT_FALSE(w.OrientAngle[0]->isHidden());
    EXPECT_FALSE(w.ConfigAccy->isEnabled());
    EXPECT_EQ(w.DataDisplay->item(0, 4)->text(), "DMX");
    TypeInto(*w.OrientAngle[0], "4x5");
    EXPECT_EQ(w.OrientAngle[0]->text(), "045");
    // Back to the conventional type; the accessory picker changes the type's list.
    w.PickFixtureType = [] { return std::optional<int16_t>(1); };
    w.SelectInst->click();
    // Every caption of the patch grid fits its column ("Dimmer" in its 690-twip column).
    ASSERT_EQ(w.DataDisplay->item(0, 4)->text(), "Dimmer");
    for (int c = 0; c < w.DataDisplay->columnCount(); ++c) {
        if (w.DataDisplay->isColumnHidden(c)) continue;
        const QTableWidgetItem* caption = w.DataDisplay->item(0, c);
        EXPECT_GE(w.DataDisplay->columnWidth(c),
                  QFontMetrics(caption->font()).horizontalAdvance(caption->text()) + 8)
            << caption->text().toStdString();
    }
    EXPECT_TRUE(w.ConfigAccy->isEnabled());
    std::string preset;
    w.PickAccessories = [&](const std::string& codes) {
        preset = codes;
        return std::optional<std::string>("NB");
    };
    w.ConfigAccy->click();
    EXPECT_EQ(preset, "AEN");
    ASSERT_EQ(w.AccyList->count(), 2);
    EXPECT_EQ(w.AccyList->item(1)->text(), "Gobo Holder");
    EXPECT_EQ(w.AccyList->item(0)->checkState(), Qt::Checked) << "the unit carries the scroller";
    EXPECT_EQ(FixtureTypes(1).Accessories, "AEN") << "stored only by OK";
    SaveTestImage(w.grab().toImage(), "InstrumentAttr_handlers");
    w.CancelInstrumentAttr->click();
    EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
    EXPECT_EQ(FixtureTypes(1).Accessories, "AEN");
    EXPECT_EQ(CurrentFixtureType, 1);
}

// A place or height beyond the drawing typed (or pasted) into the instrument window is refused
// by OK with one message naming its box: the window stays open and the unit keeps its place and
// heights (a height taken would leave the unit out when the design is next opened).
TEST_F(PickerWindows, InstrumentWindowRefusesAPlaceOrHeightBeyondTheDrawing) {
    const Instrument unit = Instruments(1);
    struct Case {
        QLineEdit* InstrumentAttr::*box;
        const char* text;
        bool typed;  // typed key by key, else pasted whole
        int16_t measure;
        const char* says;
    };
    const Case cases[] = {
        {&InstrumentAttr::PosX, "10000000", true, 1, "Location X (10000000 feet) is beyond"},
        {&InstrumentAttr::PositionTrim, "10000000", true, 1,
         "Trim Height (10000000 feet) is beyond"},
        {&InstrumentAttr::FocusHeight, "-1e9", false, 1,
         "Focus Height (-1000000000 feet) is beyond"},
        {&InstrumentAttr::FocusHeight, "400000", true, 2, "Focus Height (1312320 feet) is beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MeasureSystem = c.measure;
        InstrumentAttr w;
        w.LoadForm(1);
        w.show();
        QLineEdit* box = w.*c.box;
        if (c.typed) {
            box->clear();
            TypeInto(*box, QString::fromLatin1(c.text));
            ASSERT_EQ(box->text().toStdString(), c.text) << "the box takes the keys";
        } else {
            box->setText(QString::fromLatin1(c.text));
        }
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKInstrumentAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_TRUE(w.isVisible());
        EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
        w.CancelInstrumentAttr->click();
    }
    MeasureSystem = 1;
}

// Types into the open in-place editor of a grid and ends the edit with Enter.
void TypeIntoOpenEditor(QTableWidget* grid, const QString& text) {
    for (QLineEdit* box : grid->findChildren<QLineEdit*>(QStringLiteral("EditText")))
        if (box->isVisible()) {
            box->setText(text);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
    ADD_FAILURE() << "no open editor";
}

TEST_F(PickerWindows, InventoryButtonsOpenTheExpendablesEditorAndRefillTheLists) {
    Gels.ReDim(1);
    Gels(1).Alias = "R02";
    Gels(1).ColorName = "Bastard Amber";
    InstrumentAttr w;
    w.LoadForm(1);
    w.show();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // "Are you sure you want to add an Inventory item?"
    bool shown = false;
    WhenModalShows<frmExpendLib>("frmExpendLib", [&](frmExpendLib& editor) {
        shown = true;
        EXPECT_EQ(editor.TabStrip1->currentIndex(), 0);
        editor.CmdNew[0]->click();  // opens the editor on the new gel's alias
        QTableWidget* grid = editor.DataGrid[0];
        TypeIntoOpenEditor(grid, QStringLiteral("L201"));
        const int row = grid->currentRow();
        EXPECT_EQ(grid->item(row, 1)->text().toStdString(), "L201");
        grid->setCurrentCell(row, 4);
        grid->editItem(grid->item(row, 4));
        TypeIntoOpenEditor(grid, QStringLiteral("Full CT Blue"));
        editor.cmdOK->click();
        if (editor.isVisible()) editor.done(QDialog::Rejected);
    });
    w.cmdExpendInv[1]->click();
    ASSERT_TRUE(shown);
    ASSERT_EQ(Gels.UBound(), 2);
    EXPECT_NE(w.ColorSelect[0]->findText(QStringLiteral("L201")), -1);
    // The gobo button opens the gobo tab.
    bool gobos = false;
    WhenModalShows<frmExpendLib>("frmExpendLib", [&](frmExpendLib& editor) {
        gobos = editor.TabStrip1->currentIndex() == 1;
        editor.cmdCancel->click();
    });
    w.cmdExpendInv[0]->click();
    EXPECT_TRUE(gobos);
    w.CancelInstrumentAttr->click();
}

TEST_F(PickerWindows, DataEditorDiscardsTheWindowsEditsAndOpensTheEditor) {
    const Instrument unit = Instruments(1);
    InstrumentAttr w;
    w.LoadForm(1);
    w.show();
    w.InstrumentNumber->setText(QStringLiteral("99"));
    Instrument seen;
    const auto before = SetDataEditorOpener([&] { seen = Instruments(1); });
    w.CmdDataEditor->click();
    SetDataEditorOpener(before);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // The editor opened on the design as it was: the window's edit never reached it.
    EXPECT_RECORD_EQ(seen, unit, kInstrumentKeys);
    EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
}

}  // namespace
