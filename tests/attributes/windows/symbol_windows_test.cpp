// The placed symbol window and the symbol text window driven through their controls, offscreen,
// and reached through the registered attribute window routines as the attributes tool calls them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <tuple>

#include "attributes/windows/attribute_windows_testing.h"
#include "cad/placing/attributewindows.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/frmGraphicAttr.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include "ui/qt/picturebox.h"

namespace {

// Edits one placed symbol and its texts through two windows and compares the stored records before
// and after. Fixture builds a library symbol from a box of four lines, a lens circle tied to
// accessory 3 and ten numbered texts. SetUp puts two of these into SymbolLibrary and places the
// first. The placement holds its own copy of the texts, so edits to it must leave the library as
// it was. The text window is reached both through the registered routine and directly, as the
// symbol builder uses it.
SymbolDefinition Fixture(const std::string& name) {
    SymbolDefinition s;
    s.Name = name;
    s.MinX = -20;
    s.MinY = -10;
    s.MaxX = 20;
    s.MaxY = 10;
    const float corners[4][4] = {
        {-20, -10, 20, -10}, {20, -10, 20, 10}, {20, 10, -20, 10}, {-20, 10, -20, -10}};
    for (int k = 0; k < 4; ++k) PutSymbolLine(s, k + 1, corners[k]).ObjectColor = 0x0000FF;
    SymbolPrimitive& lens = s.Lines(5);
    lens.Flag = -1;
    lens.Type = kSymbolCircle;
    lens.StartX = 12;
    lens.Radius = 6;
    lens.Attr = 3;  // drawn with accessory 3
    lens.Thickness = 1;
    for (int k = 1; k <= 10; ++k) {
        s.Texts(k).String = name + " " + std::to_string(k);
        s.Texts(k).Flag = -1;
        s.Texts(k).FontStyle = "Arial";
        s.Texts(k).FontSize = 8;
    }
    s.Texts(1).Flag = 0;
    s.Texts(1).Y = -14;
    return s;
}

class SymbolWindowsTest : public ::testing::Test {
  protected:
    // The reset comes first, as the tables filled below are the shared ones that the windows read.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        InitAccessoryTable();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        NameDrawingsAndLayers();
        // The library counts from 0 and the placements from 1, so Type 0 below is the first
        // symbol, and TypeName must name that same one.
        SymbolLibrary.ReDim(0, 1);
        SymbolLibrary(0) = Fixture("Fresnel");
        SymbolLibrary(1) = Fixture("Boom Base");
        SymbolPlacements.ReDim(1);
        SymbolPlacement& p = SymbolPlacements(1);
        p.Page = 1;
        p.Layer = 1;
        p.Type = 0;
        p.TypeName = "Fresnel";
        p.Scale = 1;
        p.ObjectColor = 0x008000;
        p.Texts = SymbolLibrary(0).Texts;
        // Text 10 is the one the window shows in its label box.
        p.Texts(10).String = "FOH";
    }
    // The hooks registered by a test are shared by the program, so they are cleared before the
    // next test.
    void TearDown() override {
        SetAttributeWindowHooks({});
        ResetProgramState();
    }
};

TEST_F(SymbolWindowsTest, PlacedSymbolWindowPreviewsAndWrites) {
    const SymbolPlacement before = SymbolPlacements(1);
    {
        frmGraphicAttr w;
        w.LoadSymbol(1);
        w.show();
        EXPECT_EQ(w.windowTitle(), "Graphic Symbol Attributes");
        EXPECT_EQ(w.GraphicSelect->count(), 2);
        EXPECT_EQ(w.GraphicSelect->currentText(), "Fresnel");
        EXPECT_EQ(w.AttrList->count(), 48);
        EXPECT_EQ(w.LabelText->text(), "FOH");
        // A deep copy, so it still shows the symbol without the lens after the redraw.
        const QImage plain = w.gphDisplay->surface().Image().copy();
        w.AttrList->item(2)->setCheckState(Qt::Checked);  // accessory 3 shows the lens
        EXPECT_GT(DifferentPixels(plain, w.gphDisplay->surface().Image()), 20);
        SaveTestImage(w.grab().toImage(), "frmGraphicAttr");
        w.CancelInstrumentAttr->click();
    }
    EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys) << "Cancel writes nothing";
    // Loading and storing without an edit must give back the same record, or opening the window
    // and pressing OK would alter a design.
    frmGraphicAttr w;
    w.LoadSymbol(1);
    w.show();
    w.OKInstrumentAttr->click();
    EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys) << "OK without edits";
    frmGraphicAttr edit;
    edit.LoadSymbol(1);
    edit.show();
    // Choosing another symbol brings in that symbol's texts. Their names carry the symbol and
    // slot, so Boom Base 1 proves where the text came from.
    edit.GraphicSelect->setCurrentIndex(edit.GraphicSelect->findText("Boom Base"));
    EXPECT_EQ(edit.DisplayAttr[0]->text(), "Boom Base 1");
    edit.Rotate->setEditText("90");
    edit.AttrList->item(2)->setCheckState(Qt::Checked);
    edit.OKInstrumentAttr->click();
    EXPECT_EQ(SymbolPlacements(1).Type, 1);
    EXPECT_EQ(SymbolPlacements(1).TypeName, "Boom Base");
    EXPECT_EQ(SymbolPlacements(1).Orientation, 90);
    // List row 2 is accessory 3, and a checked one is stored as -1.
    EXPECT_EQ(SymbolPlacements(1).DisplayAccy(3), -1);
    EXPECT_EQ(SymbolPlacements(1).Texts(1).String, "Boom Base 1");
}

// A place or trim beyond the drawing typed or pasted into the placed symbol's window is refused by
// OK with one message naming the box; the window stays open and the symbol keeps its place.
TEST_F(SymbolWindowsTest, APlaceBeyondTheDrawingKeepsThePlacedSymbolWhereItWas) {
    const SymbolPlacement before = SymbolPlacements(1);
    for (const auto& [box, text, says] :
         {std::tuple{"PosX", "10000000", "Location X (10000000 feet) is beyond the drawing"},
          std::tuple{"PosY", "1e39", "Location Y (1E+39 feet) is beyond the drawing"},
          std::tuple{"GraphicTrim", "10000000",
                     "Trim Height (10000000 feet) is beyond the drawing"}}) {
        SCOPED_TRACE(text);
        frmGraphicAttr w;
        w.LoadSymbol(1);
        w.show();
        auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(text));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKInstrumentAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind(says, 0), 0u) << ui.Prompts()[0].text;
        // A refused OK must not close the window, so the user can correct the value.
        EXPECT_TRUE(w.isVisible());
        EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys);
    }
}

TEST_F(SymbolWindowsTest, SymbolTextWindowThroughTheAttributesToolRoute) {
    // Must come before LoadSymbolTextAttributeForm, which opens the window through what is
    // registered here.
    RegisterSymbolAttrWindows(nullptr);
    bool seen = false;
    // The window is modal and the call below does not return until it closes, so the steps are
    // queued first and run in the window's own event loop.
    QTimer::singleShot(0, [&seen] {
        auto* w = qobject_cast<frmSymTxtAttr*>(QApplication::activeModalWidget());
        if (!w) return;
        seen = true;
        EXPECT_EQ(w->AttrLabel->text(), "Text Attributes: Field Angle");
        w->TextItemContents->setPlainText("36 deg");
        w->changeOption[1]->setChecked(false);  // the text only
        SaveTestImage(w->grab().toImage(), "frmSymTxtAttr");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        w->cmdButton[0]->click();
        EXPECT_TRUE(w->isVisible()) << "No keeps the window open";
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Are you sure you want to make the selected changes to the selected symbols' "
                  "text attributes?");
        // Yes lets the second click store the text and close the window, which ends the modal
        // call.
        ui.AnswerMessageBox(vbYes);
        w->cmdButton[0]->click();
    });
    LoadSymbolTextAttributeForm(1, 9);
    // Without this the test could pass although the steps above had not run.
    EXPECT_TRUE(seen);
    EXPECT_EQ(SymbolPlacements(1).Texts(9).String, "36 deg");
    EXPECT_EQ(SymbolPlacements(1).Texts(9).FontSize, 8) << "the font was not chosen";
    EXPECT_EQ(SymbolLibrary(0).Texts(9).String, "Fresnel 9");
}

TEST_F(SymbolWindowsTest, SymbolTextWindowFromTheBuilderHasNoScopes) {
    frmSymTxtAttr w;
    // A copy of the library symbol's texts, as the builder edits slots of its own and no
    // placement; -1 stands where a placement's index would go.
    SymbolTextSlots slots = SymbolLibrary(1).Texts;
    w.Fill(LoadSymbolTextAttrForm(slots, -1, 1));
    w.DisableScopes();
    // setChecked works on a disabled button too, so this shows that Form ignores the choice.
    w.SymOption[1]->setChecked(true);  // disabled: not read
    // Apply refers to slots and w, which both outlive the click.
    w.Apply = [&] { return ApplySymbolTextChoice(slots, w.Form()); };
    w.show();
    w.TextItemContents->setPlainText("U#");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    w.cmdButton[0]->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(slots(1).String, "U#");
    EXPECT_EQ(SymbolLibrary(0).Texts(1).String, "Fresnel 1")
        << "no all-symbols scope from the builder";
}

}  // namespace
