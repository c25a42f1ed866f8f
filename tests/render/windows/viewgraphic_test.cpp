// The Graphic Symbol Viewer driven through its widgets, in the fixture library editor's use and
// as a picker.
// clang-format off
#include <gtest/gtest.h>

#include <string>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "ui/render/ViewGraphic.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include "testing/qt_application.h"

#include "ui/qt/picturebox.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
// clang-format on

namespace {

// Drives the symbol viewer dialog through its tree, buttons and combo boxes, over a library of
// four symbols that SetUp rebuilds in the global tables before each test. Prim fills the fields
// the shapes have in common and hands back the entry, so that the caller adds only the geometry.
// Click and InkPixels stand in for the user's mouse and eyes. In the editor's use the chosen name
// goes into a combo box and the dialog stays open; as a picker it closes and leaves an index in
// CurrentLibrarySymbol, -1 for no choice.
SymbolPrimitive& Prim(SymbolDefinition& s, int k, int16_t type) {
    SymbolPrimitive& p = s.Lines(k);
    p.Flag = -1;
    p.Type = type;
    p.Thickness = 2;
    p.FillPat = 1;
    return p;
}

const char* const kMessage = "First select a symbol from the list, then press the Select command.";

class ViewGraphicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        // Red is the low byte in this colour, whereas a QImage pixel has red in the high byte, so
        // text drawn in it would be counted as 0x800000 in the colour check below.
        TextColor = 0x000080;
        // The bounds are 0 to 3, and entry 0 is a symbol like the others: a selection of 0 is a
        // real choice, which is why "none" has to be -1.
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(0).Name = "Default";
        SymbolDefinition& leko = SymbolLibrary(1);
        leko.Name = "Source Four 26";
        leko.Manuf = "ETC";
        leko.Lib = "Ellipsoidal";
        // The extents are set by hand and must enclose the three rectangles below: y runs from the
        // end of the lens at -13 to the end of the cap at 10.
        leko.MinX = -7;
        leko.MaxX = 7;
        leko.MinY = -13;
        leko.MaxY = 10;
        SymbolPrimitive& body = Prim(leko, 1, kSymbolRectangle);
        body.StartX = -7, body.StartY = -4, body.EndX = 7, body.EndY = 4;
        SymbolPrimitive& cap = Prim(leko, 2, kSymbolRectangle);
        cap.StartX = -4, cap.StartY = 4, cap.EndX = 4, cap.EndY = 10;
        SymbolPrimitive& lens = Prim(leko, 3, kSymbolRectangle);
        lens.StartX = -4, lens.StartY = -4, lens.EndX = 4, lens.EndY = -13;
        for (int k = 2; k <= 10; ++k) leko.Texts(k).Flag = -1;
        leko.Texts(1).String = "1";
        leko.Texts(1).Y = 0;
        leko.Texts(1).FontStyle = "DejaVu Sans";
        leko.Texts(1).FontSize = 8;
        SymbolDefinition& par = SymbolLibrary(2);
        par.Name = "PAR 64";
        par.Manuf = "Generic";
        par.Lib = "Par Cans";
        par.MinX = par.MinY = -6;
        par.MaxX = par.MaxY = 6;
        Prim(par, 1, kSymbolCircle).Radius = 6;
        for (int k = 1; k <= 10; ++k) par.Texts(k).Flag = -1;
        SymbolDefinition& truss = SymbolLibrary(3);
        truss.Name = "12in Box Truss";
        // Lower case here and a blank library on the next line: the tree has to make the key
        // RIGGINGGENERIC of them while the stored texts stay as they are.
        truss.Manuf = "rigging";
        truss.Lib = "";
        truss.MinX = -24, truss.MaxX = 24, truss.MinY = -6, truss.MaxY = 6;
        SymbolPrimitive& chord = Prim(truss, 1, kSymbolRectangle);
        chord.StartX = -24, chord.StartY = -6, chord.EndX = 24, chord.EndY = 6;
        for (int k = 1; k <= 10; ++k) truss.Texts(k).Flag = -1;
    }

    // Searches the whole tree by the key kept in the item's data, not by its text, since GENERIC
    // can name both a manufacturer and a library. Gives null when no item has the key.
    static QTreeWidgetItem* Node(ViewGraphic& w, const QString& key) {
        for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toString() == key) return *it;
        return nullptr;
    }
    // Making an item current does not emit itemClicked, so the signal is sent by hand. A missing
    // key fails the test but leaves only this helper; the caller's next lines still run.
    static void Click(ViewGraphic& w, const QString& key) {
        QTreeWidgetItem* node = Node(w, key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        w.TreeView1->setCurrentItem(node);
        Q_EMIT w.TreeView1->itemClicked(node, 0);
    }
    // Counts the pixels of the preview that are not white. A border of 4 pixels is left out so
    // that a frame does not count as ink, and the mask drops the alpha byte; an empty preview
    // therefore gives exactly 0.
    static int InkPixels(ViewGraphic& w) {
        const QImage image = w.MergePic->grab().toImage();
        int ink = 0;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
        return ink;
    }
};

TEST_F(ViewGraphicTest, FixtureEditorUseFillsBothSymbolBoxes) {
    // Kept from before the viewer exists, so the last check holds whatever value the reset left in
    // the global.
    const int32_t pickerResult = CurrentLibrarySymbol;
    QComboBox graphic, altGraphic;
    // An editable box takes any text. A fixed one could only show a name from its list, and these
    // two lists are empty.
    graphic.setEditable(true);
    altGraphic.setEditable(true);
    ViewGraphic viewer;
    // The viewer is given pointers to the boxes. They are declared before it, so they are
    // destroyed after it and outlive its use of them.
    viewer.SetEditorBoxes(&graphic, &altGraphic);
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), "Graphic Symbol Viewer");
    EXPECT_EQ(viewer.Select[0]->text(), "&Select Symbol");
    EXPECT_EQ(viewer.Select[1]->text(), "&Select Alt. Symbol");
    EXPECT_EQ(viewer.CmdClose->text(), "&Close");
    EXPECT_TRUE(viewer.Select[1]->isVisible());
    EXPECT_EQ(viewer.Selection(), -1);
    // Manufacturers at the top, blank ones as GENERIC.
    // "Generic" comes again after ETC: its library joins the first GENERIC node.
    ASSERT_EQ(viewer.TreeView1->topLevelItemCount(), 3);
    // The two children are libraries: the blank one of symbol 0, shown as GENERIC, and Par Cans of
    // symbol 2.
    EXPECT_EQ(Node(viewer, "GENERIC")->childCount(), 2);
    EXPECT_EQ(viewer.TreeView1->topLevelItem(0)->text(0), "GENERIC");
    EXPECT_EQ(viewer.TreeView1->topLevelItem(1)->text(0), "ETC");
    EXPECT_EQ(Node(viewer, "RIGGINGGENERIC")->child(0)->text(0), "12in Box Truss");

    {
        ScriptedUi ui;
        // The answer must be queued before the click, because the message box opens and is
        // answered inside click().
        ui.AnswerMessageBox(vbOK);
        viewer.Select[0]->click();  // nothing chosen yet
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, kMessage);
    }
    EXPECT_EQ(graphic.currentText(), "");

    // An item's key is its library index plus one, followed by I: 2I is SymbolLibrary(1), and
    // Selection gives back the index 1.
    Click(viewer, "2I");
    EXPECT_EQ(viewer.Selection(), 1);
    EXPECT_GT(InkPixels(viewer), 50) << "the symbol clicked is previewed";
    SaveTestImage(viewer.grab().toImage(), "ViewGraphic_EllipsoidalPreview");
    // Button 0 writes to the first box and button 1 to the second. Each check looks at both boxes,
    // so a name sent to the wrong one, or to both, is noticed.
    viewer.Select[1]->click();
    EXPECT_EQ(altGraphic.currentText(), "Source Four 26");
    EXPECT_EQ(graphic.currentText(), "");
    EXPECT_TRUE(viewer.isVisible()) << "the editor's viewer stays open";
    Click(viewer, "3I");
    viewer.Select[0]->click();
    EXPECT_EQ(graphic.currentText(), "PAR 64");
    EXPECT_EQ(altGraphic.currentText(), "Source Four 26");
    Click(viewer, "1I");
    viewer.Select[1]->click();
    EXPECT_EQ(altGraphic.currentText(), "Default");
    Click(viewer, "4I");
    {
        // Each preview in the same colours: the text colour of the one before does not stay.
        const QImage image = viewer.MergePic->grab().toImage();
        int black = 0, textColoured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                black += p == 0;
                textColoured += p == 0x800000;
            }
        EXPECT_GT(black, 50);
        EXPECT_EQ(textColoured, 0);
    }
    SaveTestImage(viewer.grab().toImage(), "ViewGraphic_FixtureEditorUse");

    // Looking at symbols changes nothing in the design or the library.
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(SymbolLibrary(0).Manuf, "");
    EXPECT_EQ(SymbolLibrary(3).Manuf, "rigging");
    EXPECT_EQ(SymbolLibrary(2).Lib, "Par Cans");

    // A manufacturer node selects nothing and empties the preview.
    Click(viewer, "ETC");
    EXPECT_EQ(viewer.Selection(), -1);
    EXPECT_EQ(InkPixels(viewer), 0);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        viewer.Select[1]->click();
        EXPECT_EQ(ui.Prompts().size(), 1u);
    }
    EXPECT_EQ(altGraphic.currentText(), "Default");
    viewer.CmdClose->click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(CurrentLibrarySymbol, pickerResult)
        << "the editor's use leaves the picker's result alone";
}

TEST_F(ViewGraphicTest, PickerUseReturnsTheChoiceOrCancel) {
    {
        ViewGraphic viewer;
        // Turns the dialog into a picker before it is shown: the second select button goes and
        // Close becomes Cancel.
        viewer.MakePicker();
        viewer.show();
        EXPECT_FALSE(viewer.Select[1]->isVisible());
        EXPECT_EQ(viewer.CmdClose->text(), "&Cancel");
        Click(viewer, "3I");
        SaveTestImage(viewer.grab().toImage(), "ViewGraphic_PickerUse");
        viewer.Select[0]->click();
        EXPECT_EQ(CurrentLibrarySymbol, 2);
        EXPECT_EQ(viewer.result(), QDialog::Accepted);
        EXPECT_FALSE(viewer.isVisible());
    }
    {
        ViewGraphic viewer;
        viewer.MakePicker();
        viewer.show();
        Click(viewer, "2I");
        viewer.CmdClose->click();
        // The block before left 2 here, so -1 shows that a cancelled picker overwrites an earlier
        // choice and does not merely leave it standing.
        EXPECT_EQ(CurrentLibrarySymbol, -1);
        EXPECT_EQ(viewer.result(), QDialog::Rejected);
    }
    {
        ViewGraphic viewer;
        viewer.MakePicker();
        viewer.show();
        Click(viewer, "GENERICPAR CANS");
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        viewer.Select[0]->click();
        EXPECT_EQ(ui.Prompts().size(), 1u);
        EXPECT_TRUE(viewer.isVisible()) << "a library node is no choice";
        EXPECT_EQ(CurrentLibrarySymbol, -1);
    }
    EXPECT_EQ(DesignModified, 0);
}

TEST_F(ViewGraphicTest, ModalPickerHandsBackTheIndex) {
    // The picker as its callers open it: modal, answered here once it shows.
    const auto answer = [](const char* key) {
        // The picker call below blocks in its own event loop, so the answer is posted first and
        // runs once that loop turns. Posted after the call, it would never be reached. The lambda
        // copies only the pointer, which is enough because the keys are string literals.
        QTimer::singleShot(0, [key] {
            auto* viewer = qobject_cast<ViewGraphic*>(QApplication::activeModalWidget());
            ASSERT_NE(viewer, nullptr);
            EXPECT_FALSE(viewer->Select[1]->isVisible());
            // A null key stands for the user who cancels.
            if (key == nullptr) {
                viewer->CmdClose->click();
                return;
            }
            Click(*viewer, key);
            viewer->Select[0]->click();
        });
    };
    answer("4I");
    EXPECT_EQ(PickLibrarySymbol(nullptr), 3);
    EXPECT_EQ(CurrentLibrarySymbol, 3);
    answer(nullptr);
    EXPECT_EQ(PickLibrarySymbol(nullptr), -1);
    EXPECT_EQ(CurrentLibrarySymbol, -1);
}

}  // namespace
