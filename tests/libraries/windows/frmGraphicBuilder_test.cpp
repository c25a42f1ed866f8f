// The quick symbol builder window driven through its controls: opening on a selection group or
// on a library symbol, its fields and canvas, attribute texts, keys and menu, set origin, Save
// and Close.
// clang-format off
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/accessorykinds.h"
#include "cad/picking/pickstate.h"
#include "cad/engine/symboleditor.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"
#include "platform/ui/userinterface.h"
#include "ui/libraries/frmGraphicBuilder.h"
#include "testing/widget_input.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "testing/qt_application.h"

#include "ui/qt/picturebox.h"
#include "libraries/windows/builder_testing.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include <QMouseEvent>
#include <QPlainTextEdit>
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
// clang-format on

namespace {

// Drives the symbol builder window through its buttons, boxes, keys and mouse handlers, then
// checks its working symbol, its canvas and the library. The command that shows the window does
// not return until the window closes, so a test queues its callback and its answers to message
// boxes beforehand, and the callback has to end the showing. Answers are used up in the order they
// were queued, which must match the order of the questions. Edits stay in the window's working
// symbol until Save files it in the library.
constexpr uint32_t kBodyColour = 0x800000;  // dark blue
const QString kTitle = QStringLiteral("Graphic Symbol Builder");

// Gives each test the same three library symbols and five line items, three of which form the
// selected group. The program state is reset on the way in and the window unloaded on the way out,
// so a test that stops half way leaves no builder to the next one.
class GraphicBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first because Qt needs its application object before any widget is made.
        EnsureApplication();
        ResetProgramState();
        CurrentDrawing = 2;
        // With this value the window labels lengths "in." and reads 30 out as 2 ' 6".
        MeasureSystem = 1;
        AccessoryKinds(0).DisplayColor = kBodyColour;
        SymbolLibrary.ReDim(0, 2);
        const char* names[] = {"Default", "Alpha", "Beta"};
        // Generic stands before Arch here, so the sorted list the window offers can't be a plain
        // copy of the library order.
        const char* types[] = {"", "Generic", "Arch"};
        for (int i = 0; i <= 2; ++i) {
            SymbolLibrary(i).Name = names[i];
            SymbolLibrary(i).Manuf = types[i];
            // Two symbols share the category Boxes, which the window's list must show once.
            SymbolLibrary(i).Lib = i == 0 ? "" : "Boxes";
            SymbolLibrary(i).Number = i;
        }
        SymbolDefinition& alpha = SymbolLibrary(1);
        // Written by hand to enclose the two crossing lines below; a line added outside -5 to 5
        // needs a wider box here too. MaxZ is what the height field shows as "1.5".
        alpha.MinX = -5, alpha.MinY = -5, alpha.MaxX = 5, alpha.MaxY = 5, alpha.MaxZ = 1.5f;
        for (int k = 1; k <= 2; ++k) {
            alpha.Lines(k).Flag = -1;
            alpha.Lines(k).Type = kSymbolLine;
            alpha.Lines(k).Thickness = 1;
        }
        alpha.Lines(1).StartX = -5, alpha.Lines(1).EndX = 5;
        alpha.Lines(2).StartY = -5, alpha.Lines(2).EndY = 5;
        // The flag reads the other way round from the lines: a text with 0 is shown and one with
        // -1 is hidden, while a line slot with -1 is in use. Alpha thus shows text 3 alone.
        for (int k = 1; k <= 10; ++k) alpha.Texts(k).Flag = -1;
        alpha.Texts(3).Flag = 0;
        alpha.Texts(3).String = "CHANNEL";
        // Group 5 on drawing 2: a box and its two diagonals; other items stay out.
        AddLine(kShapeRectangle, -12, -6, 12, 6, 5, 2);
        AddLine(kShapeLine, -12, -6, 12, 6, 5, 2);
        AddLine(kShapeLine, -12, 6, 12, -6, 5, 2);
        // Each of these two misses one condition: the first is on the current drawing but in group
        // 6, the second is in group 5 but on drawing 3. A count of 3 in the window shows that both
        // are checked.
        AddLine(kShapeLine, 0, 0, 50, 50, 6, 2);
        AddLine(kShapeLine, 0, 0, 50, 50, 5, 3);
        SelectedGroup = 5;
        SymbolLibraryLoaded = 0;
    }
    void TearDown() override { UnloadGraphicBuilder(); }

    static void AddLine(int16_t type, float x1, float y1, float x2, float y2, int32_t group,
                        int16_t page) {
        // The first item gets index 1 and entry 0 stays blank. UBound is asked only once the table
        // exists.
        const int32_t i = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
        LineItems.ReDimPreserve(i);
        LineItem& line = LineItems(i);
        line.Number = i;
        line.Type = type;
        line.Page = page;
        line.Group = group;
        line.Layer = 1;
        line.X1 = x1, line.Y1 = y1, line.X2 = x2, line.Y2 = y2;
    }

    // Shows the builder modally and runs `act` on it once it is open; `act` ends its showing.
    static void RunBuilder(const QString& tag, bool disableEdit,
                           std::function<void(frmGraphicBuilder&)> act) {
        WhenBuilderShows(std::move(act));
        // The tag "True" opens the builder on the selected group, "False" on the library symbol at
        // CurrentLibrarySymbol.
        ShowGraphicBuilder(nullptr, tag, disableEdit);
    }
    // The same on the selection group, line layers kept, closed without saving after `act`.
    static void RunOnGroup(ScriptedUi& ui, std::function<void(frmGraphicBuilder&)> act) {
        // Queued before the window is shown, because the question about line layers comes up while
        // it opens.
        ui.AnswerMessageBox(vbNo);  // line layers
        // Capturing the script by reference is sound because RunBuilder returns only after the
        // callback has run.
        RunBuilder("True", false, [&ui, act = std::move(act)](frmGraphicBuilder& b) {
            act(b);
            // Queued after `act`, so that the answers `act` queues for its own questions are used
            // first. A failed ASSERT inside `act` returns from `act` alone, and the window is
            // still closed here.
            ui.AnswerMessageBox(vbNo);  // no saving before exiting
            // The command buttons are 0 Save, 1 Close, 2 Edit and 3 Help.
            b.cmdButton[1]->click();
        });
    }

    // Pixels of a colour given as the toolkit writes it (0xRRGGBB).
    static int CountColour(const QImage& image, QRgb colour) {
        // The mask drops the alpha byte, which is 0xFF in an opaque pixel and would make each
        // comparison fail. Just exact matches count, so pixels blended at an edge are left out.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == colour;
        return n;
    }
    static QImage Canvas(frmGraphicBuilder& b) { return b.symbolPicture->surface().Image(); }

    static void Key(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers mods = {},
                    const QString& text = {}) {
        // Goes straight to the target, whichever widget has the focus, and is handled before the
        // call returns.
        QKeyEvent event(type, key, mods, text);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(GraphicBuilderTest, OpensOnTheGroupWithItsFieldsListsAndCanvas) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // line layers become symbol parts
    RunBuilder("True", false, [&](frmGraphicBuilder& b) {
        // A failed ASSERT leaves this lambda, not the test. WhenBuilderShows then finds the window
        // still open, reports that and unloads it.
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Do you want to convert Line Layers to Symbol parts? (ie Base, Yoke, Head)");
        EXPECT_EQ(b.windowTitle(), kTitle);
        // The rectangle counts as one item, not as four sides, next to its two diagonals.
        EXPECT_EQ(b.numLinesLabel->text(), "3") << "the three items of the group";
        EXPECT_EQ(b.txtName->text().toStdString(), b.WorkingSymbol().Name);
        std::vector<std::string> types, categories;
        for (int i = 0; i < b.txtNaming[0]->count(); ++i)
            types.push_back(b.txtNaming[0]->itemText(i).toStdString());
        for (int i = 0; i < b.txtNaming[1]->count(); ++i)
            categories.push_back(b.txtNaming[1]->itemText(i).toStdString());
        // The types come from the Manuf fields and the categories from Lib; both lists start with
        // a blank and hold a name once.
        EXPECT_EQ(types, (std::vector<std::string>{"", "Arch", "Generic"}));
        EXPECT_EQ(categories, (std::vector<std::string>{"", "Boxes"}));
        EXPECT_FALSE(b.cmdButton[2]->isEnabled()) << "Edit needs the symbol editor";
        EXPECT_FALSE(b.cmdButton[3]->isVisible()) << "Help is hidden";
        EXPECT_TRUE(b.cmdButton[0]->isDefault());
        EXPECT_EQ(b.TenLabel[0]->text(), "in.");
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(b.viewLayers[i]->text().toStdString(), SymbolLayers(i).Name);
            EXPECT_EQ(b.viewLayers[i]->isChecked(), i < 4) << "as the preview starts: " << i;
            EXPECT_EQ(b.viewSymbolLayer[i], i < 4 ? 1 : 0);
        }
        EXPECT_TRUE(b.viewDetail[0]->isChecked());
        EXPECT_TRUE(b.mnuClick[4]->isChecked()) << "Bounding Box";
        EXPECT_FALSE(b.mnuClick[5]->isChecked()) << "Grid";
        // Texts are numbered from 1 and their boxes from 0, so text 3 belongs to box 2.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(b.txtAttrDisplay[k - 1]->isChecked(), b.WorkingSymbol().Texts(k).Flag == 0);
        // The canvas: a square about the symbol's box, one and a half times its width.
        const SymbolDefinition& s = b.WorkingSymbol();
        Surface& canvas = b.symbolPicture->surface();
        // The scale is the same both ways although the group is twice as wide as it is high. A box
        // 24 wide gives a canvas 36 wide and 36 high.
        EXPECT_FLOAT_EQ(canvas.ScaleWidth(), canvas.ScaleHeight());
        EXPECT_NEAR(canvas.ScaleWidth(), 1.5f * std::fabs(s.MaxX - s.MinX), 1e-3);
        EXPECT_NEAR(canvas.ScaleLeft() + canvas.ScaleWidth() / 2, (s.MinX + s.MaxX) / 2, 1e-3);
        const QImage picture = Canvas(b);
        // The counts are lower bounds, because the exact number of pixels depends on the size of
        // the picture.
        EXPECT_GT(CountColour(picture, 0xFF0000), 10) << "the red origin marker";
        EXPECT_GT(CountColour(picture, 0x00FF00), 100) << "the green bounding box";
        // The program's colours keep blue in the high byte and the image keeps red there, so
        // kBodyColour 0x800000 appears as 0x000080.
        EXPECT_GT(CountColour(picture, 0x000080), 100)
            << "the symbol in its body colour, dark blue";
        SaveTestImage(picture, "graphic_builder_canvas");
        SaveTestImage(b.grab().toImage(), "graphic_builder_window");
        // RunBuilder, unlike RunOnGroup, closes nothing by itself, so the answer to the saving
        // question and the click on Close are given here.
        ui.AnswerMessageBox(vbNo);
        b.cmdButton[1]->click();
    });
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr) << "Close unloads the window";
    EXPECT_EQ(SymbolLibrary.UBound(), 2) << "nothing saved";
}

TEST_F(GraphicBuilderTest, AttributeBoxesChangeOnlyTheWorkingSymbol) {
    ScriptedUi ui;
    // An answer in reserve for closing; opening on a library symbol asks nothing, as the count of
    // 0 prompts below confirms.
    ui.AnswerMessageBox(vbNo);
    // A copy taken before the window opens, to compare with the library entry once it has closed.
    const SymbolDefinition alpha = SymbolLibrary(1);
    CurrentLibrarySymbol = 1;
    RunBuilder("False", true, [&](frmGraphicBuilder& b) {
        EXPECT_EQ(ui.Prompts().size(), 0u) << "a library symbol is shown without questions";
        EXPECT_EQ(b.txtName->text(), "Alpha");
        EXPECT_EQ(b.txtNaming[0]->currentText(), "Generic");
        EXPECT_EQ(b.txtNaming[1]->currentText(), "Boxes");
        EXPECT_EQ(b.def3DHgt->text(), "1.5");
        EXPECT_EQ(b.numLinesLabel->text(), "2");
        EXPECT_FALSE(b.cmdButton[2]->isEnabled()) << "the rename entry disables Edit";
        EXPECT_TRUE(b.txtAttrDisplay[2]->isChecked());
        EXPECT_EQ(b.txtAttrDisplay[2]->text(), "CHANNEL");
        EXPECT_FALSE(b.txtAttrDisplay[0]->isChecked());
        // Taken while text 3 is the one text shown, as the measure for the ink added further down.
        const int before = CountInk(Canvas(b));

        b.UpdatingControls = -1;  // while the window fills its boxes, a click changes nothing
        b.txtAttrDisplay[0]->setChecked(true);
        EXPECT_EQ(b.WorkingSymbol().Texts(1).Flag, -1);
        b.UpdatingControls = 0;
        // The guarded click left the box checked while the flag stayed -1. Clearing it first
        // matters because setChecked signals only a change, so checking it again would otherwise
        // do nothing.
        b.txtAttrDisplay[0]->setChecked(false);
        // Gives text 1 something to draw, so that showing it leaves ink on the canvas.
        b.WorkingSymbol().Texts(1).String = "UNIT";
        b.WorkingSymbol().Texts(1).FontSize = 12;
        b.WorkingSymbol().Texts(1).Y = -3;
        b.txtAttrDisplay[0]->setChecked(true);
        EXPECT_EQ(b.WorkingSymbol().Texts(1).Flag, 0);
        // Button 3 hides all ten texts and button 1 shows them. Running them in this order means
        // both have something to change, since text 1 and text 3 are shown at this point.
        b.cmdSelect[3]->click();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(b.WorkingSymbol().Texts(k).Flag, -1) << k;
        b.cmdSelect[1]->click();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(b.WorkingSymbol().Texts(k).Flag, 0) << k;
        EXPECT_GT(CountInk(Canvas(b)), before) << "the shown texts are drawn";
        SaveTestImage(Canvas(b), "graphic_builder_texts_shown");
        SaveTestImage(b.grab().toImage(), "graphic_builder_library_symbol_window");
        // The simplified view and the layer boxes change only the preview switches.
        b.viewDetail[1]->setChecked(true);
        // Switch 11 lies beyond the eight that belong to the layer boxes and follows the detail
        // option.
        EXPECT_EQ(b.viewSymbolLayer[11], 1);
        // Layer 2 starts on and layer 6 off, so a change is seen in both directions.
        b.viewLayers[2]->setChecked(false);
        EXPECT_EQ(b.viewSymbolLayer[2], 0);
        b.viewLayers[6]->setChecked(true);
        EXPECT_EQ(b.viewSymbolLayer[6], 1);
        b.cmdButton[1]->click();
    });
    EXPECT_EQ(SymbolLibrary(1), alpha) << "Close writes nothing into the library";
}

TEST_F(GraphicBuilderTest, SetOriginReadsOutThePointerAndMovesTheSymbol) {
    ScriptedUi ui;
    RunOnGroup(ui, [&](frmGraphicBuilder& b) {
        // This has to be a copy: WorkingSymbol gives access to the live symbol, which the click
        // further down moves.
        const SymbolDefinition before = b.WorkingSymbol();
        b.mnuClick[3]->trigger();
        EXPECT_TRUE(b.mnuClick[3]->isChecked());
        EXPECT_EQ(b.SetOriginMode, 1);
        // The arguments are button, shift state, x and y. 30 is two feet of 12 and 6 over; for -30
        // the minus sign stands before the feet alone.
        b.symbolPicture_MouseMove(0, 0, 30, -30);
        EXPECT_EQ(b.windowTitle(), "Select new symbol Origin  X: 2 ' 6\" Y: -2 ' 6\"");
        b.symbolPicture_MouseMove(1, 0, 60, 60);
        EXPECT_EQ(b.windowTitle(), "Select new symbol Origin  X: 2 ' 6\" Y: -2 ' 6\"")
            << "a held button leaves the read-out";
        // Button 2 is the right one; the next call is the left button with shift held. Neither may
        // end the mode, so the click that counts can follow.
        b.symbolPicture_MouseUp(2, 0, 3, 1);
        b.symbolPicture_MouseUp(1, 1, 3, 1);
        EXPECT_EQ(b.SetOriginMode, 1) << "a right button or shift places no origin";
        // Read before the click, because placing the origin redraws the canvas with a new scale.
        const float left = b.symbolPicture->surface().ScaleLeft();
        const float width = b.symbolPicture->surface().ScaleWidth();
        // Answers the question about the text attributes, which comes up during the click below.
        ui.AnswerMessageBox(vbNo);
        b.symbolPicture_MouseUp(1, 0, 3, 1);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, "Do you want to shift text attributes to the new origin?");
        const SymbolDefinition& after = b.WorkingSymbol();
        // The clicked point (3, 1) becomes (0, 0), so each coordinate loses 3 in x and 1 in y: an
        // edge at -12 would end up at -15.
        EXPECT_NEAR(after.MinX, before.MinX - 3, 1e-4);
        EXPECT_NEAR(after.MaxY, before.MaxY - 1, 1e-4);
        EXPECT_NEAR(after.Lines(1).StartX, before.Lines(1).StartX - 3, 1e-4);
        EXPECT_EQ(b.SetOriginMode, 0);
        EXPECT_FALSE(b.mnuClick[3]->isChecked());
        EXPECT_EQ(b.windowTitle(), kTitle);
        // A tenth of the width as it was before the click: a canvas 36 wide moves by 3.6.
        EXPECT_NEAR(b.symbolPicture->surface().ScaleLeft(), left + width / 10, 1e-4)
            << "the view moves right by a tenth";
        SaveTestImage(Canvas(b), "graphic_builder_origin_moved");
    });
}

TEST_F(GraphicBuilderTest, CanvasKeysAndMenuZoomPanAndSwitchMarks) {
    ScriptedUi ui;
    RunOnGroup(ui, [&](frmGraphicBuilder& b) {
        Surface& canvas = b.symbolPicture->surface();
        const float width = canvas.ScaleWidth();
        PressAndLetGoOn(*b.symbolPicture, Qt::Key_PageDown);
        // From a width of 36 this leaves 32.4.
        EXPECT_NEAR(canvas.ScaleWidth(), width * 0.9f, 1e-3) << "Page Down zooms in";
        PressAndLetGoOn(*b.symbolPicture, Qt::Key_PageUp, Qt::ShiftModifier);
        EXPECT_NEAR(canvas.ScaleWidth(), width * 0.9f, 1e-3) << "not with shift held";
        const float left = canvas.ScaleLeft();
        PressAndLetGoOn(*b.symbolPicture, Qt::Key_Left);
        // The step is a tenth of the width now in view, already zoomed, not of the width at the
        // start.
        EXPECT_NEAR(canvas.ScaleLeft(), left - canvas.ScaleWidth() / 10, 1e-3);
        // A key another window took, let go over the canvas, neither zooms nor pans.
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Down}) {
            SCOPED_TRACE(key);
            const float before = canvas.ScaleWidth(), beforeLeft = canvas.ScaleLeft(),
                        beforeTop = canvas.ScaleTop();
            LetGoOfAKeyPressedElsewhere(*b.symbolPicture, key);
            // Without this check an unchanged view could simply mean that the canvas had lost the
            // focus.
            ASSERT_EQ(QApplication::focusWidget(), b.symbolPicture);
            EXPECT_FLOAT_EQ(canvas.ScaleWidth(), before);
            EXPECT_FLOAT_EQ(canvas.ScaleLeft(), beforeLeft);
            EXPECT_FLOAT_EQ(canvas.ScaleTop(), beforeTop);
        }
        b.mnuClick[2]->trigger();  // Zoom All
        const SymbolDefinition& s = b.WorkingSymbol();
        // The longer side decides: a symbol 24 by 12 gives 1.5 times 24, that is 36.
        EXPECT_NEAR(canvas.ScaleWidth(),
                    1.5f * std::max(std::fabs(s.MaxX - s.MinX), std::fabs(s.MaxY - s.MinY)), 1e-3);
        // Makes sure there is green to lose before the box is switched off, or the count of 0
        // below would prove nothing.
        EXPECT_GT(CountColour(Canvas(b), 0x00FF00), 0);
        b.mnuClick[4]->trigger();  // Bounding Box off
        EXPECT_FALSE(b.mnuClick[4]->isChecked());
        EXPECT_EQ(CountColour(Canvas(b), 0x00FF00), 0) << "no green box";
        EXPECT_GT(CountColour(Canvas(b), 0xFF0000), 0) << "the origin marker stays";
        // Taken with the box already off, so the pixels that differ afterwards come from the grid
        // alone.
        const QImage plain = Canvas(b);
        b.mnuClick[5]->trigger();  // Grid on
        EXPECT_TRUE(b.mnuClick[5]->isChecked());
        EXPECT_GT(DifferentPixels(plain, Canvas(b)), 50) << "a finer dotted grid";
        SaveTestImage(Canvas(b), "graphic_builder_grid");
    });
}

TEST_F(GraphicBuilderTest, HeightFieldKeysAndFieldHelp) {
    ScriptedUi ui;
    RunOnGroup(ui, [&](frmGraphicBuilder& b) {
        // The window fills the field on opening, so the typed characters would otherwise join what
        // is there.
        b.def3DHgt->clear();
        // The key code is 0 and the character travels in the text, which is therefore what the
        // field filters by: 1, 2, the point and 5 stay, a and - go.
        for (const char* typed : {"1", "2", "a", ".", "5", "-"})
            Key(b.def3DHgt, QEvent::KeyPress, 0, {}, QString::fromLatin1(typed));
        EXPECT_EQ(b.def3DHgt->text(), "12.5") << "a letter or sign is dropped";
        // One answer for each of the two help messages below, queued ahead because a message box
        // waits for its answer.
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        Key(b.txtName, QEvent::KeyPress, Qt::Key_F1);
        Key(b.def3DHgt, QEvent::KeyPress, Qt::Key_F1);
        // Prompt 0 is the question about line layers from the opening, so the help texts are 1 and
        // 2.
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, "Enter the name to save this Graphic Symbol.");
        EXPECT_EQ(ui.Prompts()[2].text,
                  "Enter the default height used to display this graphic symbol in 3D.");
    });
}

// Needs the real save of the builder (or its stand-in, which asks the same questions).
TEST_F(GraphicBuilderTest, SaveStoresTheFieldsAndUnloads) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);  // layers
    ui.AnswerMessageBox(vbNo);  // design only
    ui.AnswerMessageBox(vbOK);  // saved with the drawing file
    ui.AnswerMessageBox(vbNo);  // no symbol editor
    // RunBuilder is used because Save unloads the window itself, while RunOnGroup would go on to
    // press Close on it.
    RunBuilder("True", false, [&](frmGraphicBuilder& b) {
        // The blanks around the name are dropped on saving, as the check for "Gizmo" shows.
        b.txtName->setText("  Gizmo ");
        b.txtNaming[0]->setEditText("Generic");
        b.txtNaming[1]->setEditText("Boxes");
        b.def3DHgt->setText("2.5");
        b.cmdButton[0]->click();
    });
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    // The library ended at 2, so the new symbol is appended as 3 and also becomes the current one.
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    const SymbolDefinition& s = SymbolLibrary(3);
    EXPECT_EQ(s.Name, "Gizmo");
    EXPECT_EQ(s.Manuf, "Generic");
    EXPECT_EQ(s.Lib, "Boxes");
    EXPECT_FLOAT_EQ(s.MaxZ, 2.5f);
    EXPECT_EQ(s.Class, -1) << "kept in the design only";
    EXPECT_EQ(CurrentLibrarySymbol, 3);
    // The three items of the group fill slots 1 to 3, and slot 4 stays unused.
    EXPECT_EQ(s.Lines(3).Flag, -1);
    EXPECT_EQ(s.Lines(4).Flag, 0);
}

// A 3D height typed beyond the drawing (the next open of the design, and of the library file,
// would leave the symbol out) is said before anything is asked or filed; the window stays open,
// and a height within the drawing typed then saves the symbol.
TEST_F(GraphicBuilderTest, A3DHeightBeyondTheDrawingIsRefusedAndTheWindowStaysOpen) {
    // A copy of the whole library, so that each entry can be compared after the refusal.
    const VbArray<SymbolDefinition> before = SymbolLibrary;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);  // layers
    RunBuilder("True", false, [&](frmGraphicBuilder& b) {
        b.txtName->setText("Tall");
        b.def3DHgt->clear();
        b.def3DHgt->setFocus();
        // Typed key by key so that the field's own filter is passed too. It accepts the digits,
        // which leaves the range to be checked on Save.
        for (const char c : std::string("99999999"))
            Key(b.def3DHgt, QEvent::KeyPress, 0, {}, QString(QChar(c)));
        ASSERT_EQ(b.def3DHgt->text(), "99999999") << "the box takes the digits";
        ui.AnswerMessageBox(vbOK);
        b.cmdButton[0]->click();
        // Two prompts, the layers question and the refusal: the save stopped before it asked
        // whether to keep the symbol in the design only.
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text,
                  GeometryNumberRefusal("The symbol's 3D height", 99999999.0));
        EXPECT_TRUE(b.isVisible()) << "the window stays open";
        // An ASSERT, because the loop below reads the library up to the old upper bound.
        ASSERT_EQ(SymbolLibrary.UBound(), before.UBound());
        for (int32_t i = 0; i <= before.UBound(); ++i)
            EXPECT_TRUE(SymbolLibrary(i) == before(i)) << i;
        b.def3DHgt->setText("2.5");
        // These answers are queued only now, since a save that went too far the first time would
        // have used them up.
        ui.AnswerMessageBox(vbNo);  // design only
        ui.AnswerMessageBox(vbOK);  // saved with the drawing file
        ui.AnswerMessageBox(vbNo);  // no symbol editor
        b.cmdButton[0]->click();
    });
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(3).Name, "Tall");
    EXPECT_FLOAT_EQ(SymbolLibrary(3).MaxZ, 2.5f);
}

TEST_F(GraphicBuilderTest, ANameClashKeepsTheWindowOpenAndCloseCanStay) {
    // The window opens on the group while the current symbol is this deleted one; the check at the
    // end makes sure that neither a failed save nor Close clears its flag.
    SymbolLibrary(2).Flag = -1;  // deleted before the window opened
    CurrentLibrarySymbol = 2;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    RunBuilder("True", false, [&](frmGraphicBuilder& b) {
        // Clashes with Alpha although the case differs and there are blanks around it; the message
        // quotes the trimmed text as typed.
        b.txtName->setText(" alpha ");
        ui.AnswerMessageBox(vbNo);  // do not update Alpha
        ui.AnswerMessageBox(vbOK);
        b.cmdButton[0]->click();
        ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, "Graphic Symbol with name 'alpha' already exists." +
                                            NewLineText +
                                            "Update existing Symbol with this symbol?");
        EXPECT_EQ(ui.Prompts()[2].text, "Rename this Symbol to a unique name.");
        EXPECT_TRUE(b.isVisible()) << "the window stays open";
        EXPECT_EQ(SymbolLibrary.UBound(), 2);
        // Close, saving first: the save meets the same clash, and the window stays.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbNo);  // do not update Alpha
        ui.AnswerMessageBox(vbOK);
        b.cmdButton[1]->click();
        ASSERT_EQ(ui.Prompts().size(), 6u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[3].text, "Do you want to save your changes before Exiting?");
        EXPECT_EQ(ui.Prompts()[3].title, kTitle.toStdString());
        EXPECT_EQ(ui.Prompts()[5].text, "Rename this Symbol to a unique name.");
        EXPECT_TRUE(b.isVisible());
        EXPECT_EQ(SymbolLibrary.UBound(), 2);
        // The way out: with No the window closes without trying to save, so the clash no longer
        // holds it open.
        ui.AnswerMessageBox(vbNo);
        b.cmdButton[1]->click();
    });
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    EXPECT_EQ(SymbolLibrary(2).Flag, -1) << "closing brings no deleted symbol back";
    EXPECT_EQ(SymbolLibrary(1).Name, "Alpha");
}

// A right click on an attribute box opens the text window on that text; its OK changes the
// working symbol only (the scopes are off in the builder).
TEST_F(GraphicBuilderTest, RightClickOnAnAttributeBoxEditsItsText) {
    const SymbolDefinition alpha = SymbolLibrary(1);
    CurrentLibrarySymbol = 1;
    RunBuilder("False", true, [&](frmGraphicBuilder& b) {
        // The checks on the text window run inside its callback. If that window never opened they
        // would be skipped without a failure, and this flag catches that.
        bool seen = false;
        WhenModalShows<frmSymTxtAttr>(QStringLiteral("frmSymTxtAttr"), [&](frmSymTxtAttr& w) {
            seen = true;
            EXPECT_EQ(w.AttrLabel->text(), "Text Attributes: Channel");
            EXPECT_EQ(w.TextItemContents->toPlainText(), "CHANNEL");
            EXPECT_FALSE(w.SymOption[1]->isEnabled());
            w.TextItemContents->setPlainText("CHAN");
            // Lives only as long as this callback. The script for the builder's own question is
            // made after it is gone, so the two never overlap and the later one counts its prompts
            // from 0.
            ScriptedUi ui;
            ui.AnswerMessageBox(vbYes);
            w.cmdButton[0]->click();
        });
        // Just the release is sent, with no button still held, as is the case once the right
        // button is up.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        // Returns after the text window has closed, so the checks that follow see its result.
        QApplication::sendEvent(b.txtAttrDisplay[2], &release);
        EXPECT_TRUE(seen);
        EXPECT_EQ(b.WorkingSymbol().Texts(3).String, "CHAN");
        EXPECT_EQ(b.txtAttrDisplay[2]->text(), "CHAN") << "the box shows the new text";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        b.cmdButton[1]->click();
        EXPECT_EQ(ui.Prompts().at(0).text, "Do you want to save your changes before Exiting?")
            << "the edited text is a change of the working symbol";
    });
    EXPECT_EQ(SymbolLibrary(1), alpha) << "the library is not changed";
}

// The canvas zooms, pans and fits on the release of a key pressed with the focus in it, and
// only there: with the focus in a box, a check box, an option or a button of the window the same
// keys leave the view as it is (the box or button has them). Ctrl+Z is the Zoom All command's
// shortcut too, which fits the view wherever the focus is but in the name and height boxes,
// which undo their typing with it. The window closed and opened again acts the same.
TEST_F(GraphicBuilderTest, CanvasKeysActWithTheFocusInTheCanvasAlone) {
    enum class Effect { Nothing, ZoomIn, PanLeft, PanDown, Fit };
    // With `all` false the sweep covers the canvas and the name box alone, which is enough for the
    // second opening. A failed ASSERT in here ends the whole sweep, not one combination.
    const auto sweep = [](frmGraphicBuilder& b, bool all) {
        b.activateWindow();
        QApplication::processEvents();
        // Moves the focus to the canvas and away again first, so the sweep does not rest on where
        // the focus was when the window opened.
        QTest::mouseClick(b.symbolPicture, Qt::LeftButton, {}, b.symbolPicture->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), b.symbolPicture) << "a click on the canvas";
        QTest::mouseClick(b.txtName, Qt::LeftButton, {}, b.txtName->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), b.txtName) << "a click in the name box";
        const struct {
            const char* control;
            QWidget* widget;
            bool click;  // put the focus there with a click (the others' click would change them)
        } controls[] = {
            {"canvas", b.symbolPicture, true},
            {"name box", b.txtName, true},
            {"height box", b.def3DHgt, true},
            {"attribute check box", b.txtAttrDisplay[2], false},
            {"layer check box", b.viewLayers[0], false},
            {"detail option", b.viewDetail[0], false},
            {"Select All button", b.cmdSelect[1], false},
            {"Save button", b.cmdButton[0], false},
        };
        // The last three columns give the effect with the focus in the canvas, in a control that
        // takes no text, and in a text box. Ctrl+Z is the one key for which the last two differ.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers held;
            Effect onCanvas, elsewhere, inBox;
        } keys[] = {
            {Qt::Key_PageDown, Qt::NoModifier, Effect::ZoomIn, Effect::Nothing, Effect::Nothing},
            {Qt::Key_Left, Qt::NoModifier, Effect::PanLeft, Effect::Nothing, Effect::Nothing},
            {Qt::Key_Down, Qt::NoModifier, Effect::PanDown, Effect::Nothing, Effect::Nothing},
            {Qt::Key_Z, Qt::ControlModifier, Effect::Fit, Effect::Fit, Effect::Nothing},
            {Qt::Key_PageDown, Qt::ShiftModifier, Effect::Nothing, Effect::Nothing,
             Effect::Nothing},
            {Qt::Key_F5, Qt::NoModifier, Effect::Nothing, Effect::Nothing, Effect::Nothing},
        };
        Surface& canvas = b.symbolPicture->surface();
        const SymbolDefinition& s = b.WorkingSymbol();
        // The width Zoom All gives; computed once, as no key in the sweep changes the symbol.
        const float fit = 1.5f * std::max(std::fabs(s.MaxX - s.MinX), std::fabs(s.MaxY - s.MinY));
        for (const auto& c : controls) {
            for (const auto& k : keys) {
                if (!all && c.widget != b.symbolPicture && c.widget != b.txtName) continue;
                SCOPED_TRACE(testing::Message()
                             << c.control << ", key " << k.key << " held " << k.held.toInt());
                b.redrawPictControl(1);  // zoomed in from the fit: no key leaves it where it is
                if (c.click)
                    QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.widget->rect().center());
                else
                    c.widget->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                // Stops before any key is sent if the focus is elsewhere, since the expected
                // effect depends on it.
                ASSERT_EQ(QApplication::focusWidget(), c.widget);
                // Read after the redraw and the focus change, so that the differences below come
                // from the key alone.
                const float width = canvas.ScaleWidth(), left = canvas.ScaleLeft(),
                            top = canvas.ScaleTop();
                const QString text = c.widget == b.txtName ? b.txtName->text() : QString();
                // Both halves are given to the window rather than the control, so the focus
                // decides who gets them. The canvas acts on the release but needs the press as
                // well.
                SystemKeyEvent(b, QEvent::KeyPress, k.key, k.held);
                SystemKeyEvent(b, QEvent::KeyRelease, k.key, k.held);
                // The canvas is tested first, then the two text boxes by their class; whatever is
                // left falls to the middle column.
                const Effect effect = c.widget == b.symbolPicture          ? k.onCanvas
                                      : qobject_cast<QLineEdit*>(c.widget) ? k.inBox
                                                                           : k.elsewhere;
                switch (effect) {
                    case Effect::Nothing:
                        EXPECT_FLOAT_EQ(canvas.ScaleWidth(), width);
                        EXPECT_FLOAT_EQ(canvas.ScaleLeft(), left);
                        EXPECT_FLOAT_EQ(canvas.ScaleTop(), top);
                        break;
                    case Effect::ZoomIn:
                        EXPECT_NEAR(canvas.ScaleWidth(), width * 0.9f, 1e-3);
                        break;
                    case Effect::PanLeft:
                        EXPECT_NEAR(canvas.ScaleLeft(), left - width / 10, 1e-3);
                        EXPECT_FLOAT_EQ(canvas.ScaleTop(), top);
                        break;
                    case Effect::PanDown:
                        // Moving down raises ScaleTop by a tenth of the height in view, while the
                        // left edge stays put.
                        EXPECT_NEAR(canvas.ScaleTop(), top + canvas.ScaleHeight() / 10, 1e-3);
                        EXPECT_FLOAT_EQ(canvas.ScaleLeft(), left);
                        break;
                    case Effect::Fit:
                        EXPECT_NEAR(canvas.ScaleWidth(), fit, 1e-3);
                        break;
                }
                // None of the keys may alter the name, Ctrl+Z included, as nothing has been typed
                // that it could take back.
                if (c.widget == b.txtName) {
                    EXPECT_EQ(b.txtName->text(), text);
                }
                // Keys sent while Save has the focus must not press it and so end the window.
                EXPECT_TRUE(b.isVisible());
            }
        }
        SaveTestImage(Canvas(b), "graphic_builder_canvas_keys");
    };
    ScriptedUi ui;
    RunOnGroup(ui, [&](frmGraphicBuilder& b) { sweep(b, true); });
    // Makes sure the second round starts with a newly built window and not one left from the
    // first.
    UnloadGraphicBuilder();
    RunOnGroup(ui, [&](frmGraphicBuilder& b) { sweep(b, false); });
}

}  // namespace
