// The distro, grip and cable windows driven through their controls, offscreen, with pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "attributes/windows/attribute_windows_testing.h"
#include "attributes/windows/listed_window.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/qt/picturebox.h"

namespace {

// Counts the inked pixels of the preview. The tests only ask for more than 20, enough to show that
// a symbol was drawn without fixing its exact picture.
int PreviewPixels(PictureBox* box) {
    return CountInk(box->surface().Image());
}

// A box with a cross: the symbol both items show.
SymbolDefinition BoxSymbol(const std::string& name) {
    SymbolDefinition s;
    s.Name = name;
    s.MinX = -12;
    s.MinY = -12;
    s.MaxX = 12;
    s.MaxY = 12;
    // The first two rows are the diagonals, the last two the horizontal edges at y -12 and 12.
    // Each row is x1, y1, x2, y2, the order PutSymbolLine takes.
    const float lines[4][4] = {
        {-12, -12, 12, 12}, {-12, 12, 12, -12}, {-12, -12, 12, -12}, {-12, 12, 12, 12}};
    // The symbol's element slots count from 1, hence k + 1.
    for (int k = 0; k < 4; ++k) PutSymbolLine(s, k + 1, lines[k]);
    return s;
}

class EquipmentWindowsTest : public ::testing::Test {
  protected:
    // The application has to exist before any widget is made. The program state is cleared before
    // the tables are filled, or the reset would wipe them.
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        NameDrawingsAndLayers();
        // Colours are stored with red in the lowest byte, so this is a dark red, which a style
        // sheet writes as #c00000.
        Layers(1).Color = 0x0000C0;
        SymbolLibrary.ReDim(0, 1);
        // The symbol sits at index 1 and index 0 stays blank. The distro and grip types find it by
        // the name in their Graphic field.
        SymbolLibrary(1) = BoxSymbol("rack");
        DistroTypes.ReDim(2);
        DistroTypes(1).Type = "Rack 12";
        DistroTypes(1).Graphic = "rack";
        DistroTypes(2).Type = "Bus 6";
        // No library symbol has this name; the type is still listed in the distro window.
        DistroTypes(2).Graphic = "missing";
        GripTypes.ReDim(1);
        GripTypes(1).Name = "Sandbag";
        GripTypes(1).Graphic = "rack";
        Distros.ReDim(1);
        Distros(1) = {};
        Distros(1).Page = 1;
        Distros(1).Layer = 1;
        Distros(1).Type = "Rack 12";
        Distros(1).Label = "DR1";
        // A distro's height is stored in inches: 30.3 / 12 = 2.525 feet, which the trim box shows
        // as 2.5.
        Distros(1).Z = 30.3f;
        Distros(1).ObjectColor = 0x008000;
        GripItems.ReDim(1);
        GripItems(1).Page = 1;
        GripItems(1).Layer = 1;
        GripItems(1).Type = 7;
        GripItems(1).Name = "Sandbag";
        // A grip item's height is shown as it is stored, 1.234, without the division by 12 that a
        // distro's gets.
        GripItems(1).Z = 1.234f;
        GripItems(1).ObjectColor = 0x800000;
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(EquipmentWindowsTest, DistroWindowShowsItsSymbolAndTakesATypeChoice) {
    frmDistroAttr w;
    w.LoadDistro(1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Distribution");
    // Both types are listed, including "Bus 6", whose symbol is not in the library.
    EXPECT_EQ(w.GraphicSelect->count(), 2);
    EXPECT_EQ(w.GraphicSelect->currentText(), "Rack 12");
    EXPECT_EQ(w.LabelText->text(), "DR1");
    EXPECT_EQ(w.GraphicTrim->text(), "2.5");
    EXPECT_GT(PreviewPixels(w.gphDisplay), 20) << "the stored type's symbol";
    SaveTestImage(w.grab().toImage(), "frmDistroAttr");
    // Choosing an angle also replaces the label "DR1" with the type name, and OK then stores that
    // label.
    w.Rotate->setCurrentIndex(2);  // 90: the label becomes the type name
    EXPECT_EQ(w.LabelText->text(), "Rack 12");
    w.GraphicTrim->setText("3");
    w.OKInstrumentAttr->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Distros(1).Orientation, 90);
    EXPECT_EQ(Distros(1).Label, "Rack 12");
    // The 3 feet entered become 3 * 12 = 36 inches in the record.
    EXPECT_FLOAT_EQ(Distros(1).Z, 36);
}

TEST_F(EquipmentWindowsTest, GripWindowShowsItsNameAndRefusesALetterInTheTrim) {
    // This copy is taken before the window opens and is compared twice, after the refused OK and
    // after Cancel.
    const GripItem before = GripItems(1);
    frmGripAttr w;
    w.LoadGrip(1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Grip Equipment Attributes");
    EXPECT_EQ(w.AttrLabel[3]->text(), "Sandbag");
    EXPECT_GT(PreviewPixels(w.gphDisplay), 20);
    SaveTestImage(w.grab().toImage(), "frmGripAttr");
    // A real key event goes through the box's key filter, which drops the letter. setText further
    // down bypasses the filter, and that is how an empty box can reach OK.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w.GraphicTrim, &letter);
    EXPECT_EQ(w.GraphicTrim->text(), "1.234");
    w.GraphicTrim->setText("");
    {
        // The script lives only for the OK click and its one message; Cancel is pressed after it
        // has gone, as no question is expected there.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        w.OKInstrumentAttr->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        // An empty trim is not read as zero: it gives the type mismatch message and nothing is
        // stored.
        EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Type mismatch"));
    }
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_RECORD_EQ(GripItems(1), before, kGripItemKeys);
    w.CancelInstrumentAttr->click();
    EXPECT_RECORD_EQ(GripItems(1), before, kGripItemKeys);
}

// A trim beyond the drawing pasted into the distro or grip window is refused by OK with one
// message naming the box; the window stays open and the item keeps its height.
TEST_F(EquipmentWindowsTest, DistroAndGripWindowsRefuseATrimBeyondTheDrawing) {
    const Distro distro = Distros(1);
    const GripItem grip = GripItems(1);
    // Both windows are made on each pass but only one is loaded and shown. The pointers start on
    // the grip window and are moved to the distro window when it is its turn, so the steps below
    // are the same for both.
    for (const bool isDistro : {true, false}) {
        SCOPED_TRACE(isDistro ? "distro" : "grip");
        frmDistroAttr distroWindow;
        frmGripAttr gripWindow;
        QWidget* window = &gripWindow;
        QLineEdit* trim = gripWindow.GraphicTrim;
        QPushButton* ok = gripWindow.OKInstrumentAttr;
        if (isDistro) {
            distroWindow.LoadDistro(1);
            window = &distroWindow, trim = distroWindow.GraphicTrim;
            ok = distroWindow.OKInstrumentAttr;
        } else {
            gripWindow.LoadGrip(1);
        }
        window->show();
        // setText stands for pasting, since it puts the whole text in without passing the key
        // filter.
        trim->setText(QStringLiteral("10000000"));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ok->click();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        // rfind with position 0 finds the text only at the very start, so this is a "starts with"
        // check; the rest of the message is left open.
        EXPECT_EQ(
            ui.Prompts()[0].text.rfind("Trim Height (10000000 feet) is beyond the drawing", 0), 0u)
            << ui.Prompts()[0].text;
        EXPECT_TRUE(window->isVisible()) << "the window stays open";
        // Both records are compared on each pass, so a refused OK is also shown not to touch the
        // other kind of item.
        EXPECT_RECORD_EQ(Distros(1), distro, kDistroKeys);
        EXPECT_RECORD_EQ(GripItems(1), grip, kGripItemKeys);
    }
}

TEST_F(EquipmentWindowsTest, CableWindowListsTypesAndLengths) {
    // Three library entries share two names. The type list shows each name once, and the length
    // list shows the lengths of the chosen name: 25 and 50 for Socapex.
    CableLibTypes.ReDim(3);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 25;
    CableLibTypes(2).Name = "Edison";
    CableLibTypes(2).Length = 10;
    CableLibTypes(3).Name = "Socapex";
    CableLibTypes(3).Length = 50;
    Cables.ReDim(1);
    Cables(1).Page = 1;
    Cables(1).Layer = 1;
    Cables(1).Type = "Socapex";
    Cables(1).LabelText = "Run A";
    // 30 is not a length the library offers for Socapex, so the window cannot show it as one of
    // its choices.
    Cables(1).Length = 30;
    Cables(1).Nodes(1) = {-1, 0, 0, 0, 0};
    // The nodes lie 552 inches apart, which is 46 feet. Of the two Socapex lengths 25 is too short
    // for that, and the window is expected to show 50.
    Cables(1).Nodes(2) = {-1, 0, 552, 0, 0};
    frmCableAttr w;
    w.LoadCable(1);
    w.show();
    EXPECT_EQ(w.GraphicSelect->count(), 2);
    EXPECT_EQ(w.Length->count(), 2);
    EXPECT_EQ(w.Length->currentText(), "50");
    EXPECT_EQ(w.LabelText->text(), "Run A");
    EXPECT_EQ(w.AttrLabel[4]->text(), "50 ft");
    SaveTestImage(w.grab().toImage(), "frmCableAttr");
    // The entry is looked up by its text, so the test does not depend on the order of the list.
    // The new type replaces the label and refills the lengths with the single 10 of Edison.
    w.GraphicSelect->setCurrentIndex(w.GraphicSelect->findText("Edison"));
    EXPECT_EQ(w.LabelText->text(), "Edison");
    EXPECT_EQ(w.Length->count(), 1);
    w.Length->setCurrentIndex(0);
    w.OKAttr->click();
    EXPECT_EQ(Cables(1).Type, "Edison");
    // The chosen length is stored as it is, even though the nodes are 46 feet apart.
    EXPECT_EQ(Cables(1).Length, 10);
}

// Each window lists the design's drawings and layers with the item's own chosen, none when the
// item's drawing is not in the design; another layer paints the list in that layer's colour,
// and OK moves the item to it and keeps the drawing it had.
TEST_F(EquipmentWindowsTest, DrawingAndLayerListsShowAndMoveTheItem) {
    // Only drawings 1 and 2 remain, so page 3, given to all three items below, has no entry in the
    // list.
    DrawingSheets.ReDim(0, 2);
    DrawingSheets(2).Name = "Drawing 2";
    Layers(3).Color = 0x00FF00;
    CableLibTypes.ReDim(1);
    CableLibTypes(1).Name = "Socapex";
    CableLibTypes(1).Length = 25;
    Cables.ReDim(1);
    Cables(1).Layer = 1;
    Cables(1).Type = "Socapex";
    Cables(1).Length = 25;
    Cables(1).Nodes(1) = {-1, 0, 0, 0, 0};
    // 300 inches is 25 feet, exactly the one length the library has.
    Cables(1).Nodes(2) = {-1, 0, 300, 0, 0};
    Distros(1).Page = GripItems(1).Page = Cables(1).Page = 3;
    // Each case keeps addresses of fields inside the table records, so the tables must be sized
    // before this point and not be redimensioned while the cases are in use. The opener holds the
    // load method, the record number and the window's two lists and OK button.
    const ListedWindowCase cases[] = {
        {"distro",
         ListedWindowOpener(&frmDistroAttr::LoadDistro, 1, &frmDistroAttr::GraphicPage,
                            &frmDistroAttr::GraphicLayer, &frmDistroAttr::OKInstrumentAttr),
         &Distros(1).Page, &Distros(1).Layer},
        {"grip",
         ListedWindowOpener(&frmGripAttr::LoadGrip, 1, &frmGripAttr::GraphicPage,
                            &frmGripAttr::GraphicLayer, &frmGripAttr::OKInstrumentAttr),
         &GripItems(1).Page, &GripItems(1).Layer},
        {"cable",
         ListedWindowOpener(&frmCableAttr::LoadCable, 1, &frmCableAttr::GraphicPage,
                            &frmCableAttr::GraphicLayer, &frmCableAttr::OKAttr),
         &Cables(1).Page, &Cables(1).Layer},
    };
    for (const ListedWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListedWindow shown = c.open();
        shown.window->show();
        // Two entries for a table that runs from 0 to 2: sheet 0 is not listed, so entry 1 is
        // drawing 2.
        ASSERT_EQ(shown.page->count(), 2);
        EXPECT_EQ(shown.page->itemText(1), "Drawing 2");
        EXPECT_EQ(shown.page->currentIndex(), -1) << "drawing 3 is not in the design";
        ASSERT_EQ(shown.layer->count(), 250);
        EXPECT_EQ(shown.layer->currentText(), "Layer 1");
        EXPECT_TRUE(shown.layer->styleSheet().contains("#c00000")) << "layer 1's colour";
        // The layer list begins with layer 1, so entry 2 is layer 3.
        shown.layer->setCurrentIndex(2);
        EXPECT_TRUE(shown.layer->styleSheet().contains("#00ff00")) << "layer 3's colour";
        shown.ok->click();
        EXPECT_EQ(shown.window->result(), QDialog::Accepted);
        // The pointer reads the record itself, so this checks what OK stored rather than what the
        // window shows.
        EXPECT_EQ(*c.layer, 3);
        // With nothing chosen the list index is -1, which must not be turned into a page number
        // and stored.
        EXPECT_EQ(*c.page, 3) << "no drawing chosen: the item stays on its own";
    }
}

}  // namespace
