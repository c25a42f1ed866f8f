// The drawing window's commands that go through the quick symbol builder: the symbol editor's
// Save and Rename, Library > Quick Symbol, and the builder's unloading when the editor is left.
// Each reaches the symbol library and, when asked, the symbol library file in a temp folder.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "cad/engine/symboleditor.h"
#include "cad/picking/pickstate.h"
#include "cad/windows/symbol_library_fixture.h"
#include "libraries/inventorytree.h"
#include "libraries/windows/builder_testing.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"

namespace cadwindowtest {
namespace {

const char* const kAddFixture =
    "Do you want to add an Instrument to the Instrument Inventory using this graphic symbol?";
const char* const kLayers =
    "Do you want to convert Line Layers to Symbol parts? (ie Base, Yoke, Head)";

class SymbolBuilderCommandsTest : public SymbolLibraryWindowTest {
  protected:
    frmCAD* OpenWithLibrary() {
        frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
        NameLibrary({"Default", "Alpha", "Beta"});
        SymbolPrimitive& line = SymbolLibrary(1).Lines(1);
        line.Flag = -1;
        line.Type = kSymbolLine;
        line.EndX = 6;
        WriteLibraryFile();
        return cad;
    }

    // Library > Quick Symbol, its prompts answered in turn and `act` run on the builder once it
    // shows.
    static void QuickSymbol(frmCAD* cad, ScriptedUi& ui,
                            std::initializer_list<VbMsgBoxResult> answers,
                            std::function<void(frmGraphicBuilder&)> act) {
        for (const VbMsgBoxResult answer : answers) ui.AnswerMessageBox(answer);
        WhenBuilderShows(std::move(act));
        cad->Item("mnuLibraryGraphicBuilder")->trigger();
        QApplication::processEvents();
    }

    static std::vector<std::string> Texts(const ScriptedUi& ui) {
        std::vector<std::string> out;
        for (const auto& p : ui.Prompts()) out.push_back(p.text);
        return out;
    }
};

// Needs the real symbol construction and save (or their stand-ins, which ask the same questions).
TEST_F(SymbolBuilderCommandsTest, NewSaveEditRenameAndDeleteReachTheLibraryFile) {
    frmCAD* cad = OpenWithLibrary();
    // A group the user made on drawing 2 must survive saving a symbol.
    const int32_t kept = AddLine(2, 9, 0, 0, 48, 0);
    Toggle(cad);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditNewGraphic")->trigger();
    }
    // Two lines drawn on the workspace, one of them in a group of its own.
    const int32_t grouped = AddLine(0, 4, -6, 0, 6, 0);
    AddLine(0, 0, 0, -6, 0, 6);
    SelectedGroup = 4;

    {  // Save: a new symbol "Gamma", into the library file too.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);   // layers
        ui.AnswerMessageBox(vbYes);  // also into the library file
        ui.AnswerMessageBox(vbOK);   // saved to the file
        ui.AnswerMessageBox(vbNo);   // no symbol editor
        ui.AnswerMessageBox(vbNo);   // no fixture type
        WhenBuilderShows([&](frmGraphicBuilder& b) {
            EXPECT_EQ(b.Tag, "True");
            EXPECT_TRUE(b.cmdButton[2]->isEnabled()) << "Edit works in the symbol editor";
            EXPECT_EQ(b.numLinesLabel->text(), "2") << "every workspace item";
            b.txtName->setText("Gamma");
            b.cmdButton[0]->click();
        });
        cad->Item("mnuEditSaveGraphic")->trigger();
        const std::vector<std::string> asked = Texts(ui);
        ASSERT_EQ(asked.size(), 5u) << ui.PromptLog();
        EXPECT_EQ(asked[0], kLayers);
        EXPECT_EQ(asked[2],
                  "Graphic Symbol saved to the Graphic Symbol Library file " + libraryPath);
        EXPECT_EQ(asked[4], kAddFixture) << "the library grew";
    }
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(3).Name, "Gamma");
    EXPECT_EQ(SymbolLibrary(3).Class, 0);
    EXPECT_EQ(CurrentLibrarySymbol, 3);
    EXPECT_EQ(LineItems(grouped).Group, 0) << "the workspace's groups are dissolved";
    EXPECT_EQ(LineItems(kept).Group, 9) << "the drawings' groups stay";
    EXPECT_EQ(SelectedGroup, 0);
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default", "Alpha", "Beta", "Gamma"}));

    {  // Edit Gamma: it is laid out on the workspace.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditModifyGraphic")->trigger();
    }
    EXPECT_EQ(CurrentSymbolName, "Gamma");
    EXPECT_EQ(LiveWorkspaceLines(), 2);

    {  // Rename through the tree's pop-up menu: the same record takes the new name.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // into the library file
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbNo);  // no symbol editor
        WhenBuilderShows([&](frmGraphicBuilder& b) {
            EXPECT_EQ(b.Tag, "False");
            EXPECT_FALSE(b.cmdButton[2]->isEnabled());
            EXPECT_EQ(b.txtName->text(), "Gamma");
            b.txtName->setText("Gamma Ray");
            b.txtNaming[0]->setEditText("Generic");
            b.cmdButton[0]->click();
        });
        cad->Item("mnuEditInvTreeRightMouse", 2)->trigger();
        for (const std::string& text : Texts(ui)) EXPECT_NE(text, kAddFixture) << "nothing new";
    }
    ASSERT_EQ(SymbolLibrary.UBound(), 3) << "the record is re-filed, not added";
    EXPECT_EQ(SymbolLibrary(3).Name, "Gamma Ray");
    // The inventory tree, refilled after the builder, lists the category in capitals and leaves
    // the record as the builder wrote it.
    EXPECT_EQ(SymbolLibrary(3).Manuf, "Generic");
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default", "Alpha", "Beta", "Gamma Ray"}))
        << "the old name leaves the file";

    {  // Rename with no symbol chosen opens nothing.
        ScriptedUi ui;
        CurrentLibrarySymbol = -1;
        cad->Item("mnuEditInvTreeRightMouse", 2)->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    }

    {  // Delete Alpha; it leaves the file when the editor is left and the library saved.
        CurrentLibrarySymbol = 1;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuEditDeleteGraphic")->trigger();
        Toggle(cad);
    }
    const std::vector<std::string> left = FileNames();
    EXPECT_EQ(std::find(left.begin(), left.end(), "Alpha"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "Gamma Ray"), left.end());
}

TEST_F(SymbolBuilderCommandsTest, EditingAfterASaveFromTheEditorKeepsTheEditorOpen) {
    frmCAD* cad = OpenWithLibrary();
    Toggle(cad);
    AddLine(0, 0, -6, 0, 6, 0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);   // layers
    ui.AnswerMessageBox(vbYes);  // into the library file
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbYes);  // edit it in the symbol editor
    ui.AnswerMessageBox(vbOK);   // the editor will now open
    ui.AnswerMessageBox(vbNo);   // no fixture type
    WhenBuilderShows([](frmGraphicBuilder& b) {
        b.txtName->setText("Delta");
        b.cmdButton[0]->click();
    });
    cad->Item("mnuEditSaveGraphic")->trigger();
    EXPECT_EQ(CurrentDrawing, 0) << "the editor, open already, stays open";
    EXPECT_TRUE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    EXPECT_EQ(SymbolLibrary(SymbolLibrary.UBound()).Name, "Delta");
}

// In the symbol editor, File > Save (Ctrl+S) saves the symbol, not the design.
TEST_F(SymbolBuilderCommandsTest, FileSaveInTheEditorSavesTheSymbol) {
    frmCAD* cad = OpenWithLibrary();
    Toggle(cad);
    AddLine(0, 0, -6, 0, 6, 0);
    const int32_t before = SymbolLibrary.UBound();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);   // layers
    ui.AnswerMessageBox(vbYes);  // into the library file
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbNo);  // not into the symbol editor again
    ui.AnswerMessageBox(vbNo);  // no fixture type
    bool builderShown = false;
    WhenBuilderShows([&](frmGraphicBuilder& b) {
        builderShown = true;
        b.txtName->setText("Echo");
        b.cmdButton[0]->click();
    });
    cad->Item("mnuFileSave")->trigger();
    EXPECT_TRUE(builderShown);
    EXPECT_EQ(SymbolLibrary.UBound(), before + 1) << ui.PromptLog();
    EXPECT_EQ(SymbolLibrary(SymbolLibrary.UBound()).Name, "Echo");
    EXPECT_EQ(CurrentDrawing, 0) << "still in the editor";
}

TEST_F(SymbolBuilderCommandsTest, EditHidesTheBuilderUntilTheEditorIsLeft) {
    frmCAD* cad = OpenWithLibrary();
    Toggle(cad);
    CurrentLibrarySymbol = 1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);  // layers
        ui.AnswerMessageBox(vbOK);  // clear the workspace for Alpha
        WhenBuilderShows([&](frmGraphicBuilder& b) {
            ASSERT_TRUE(b.cmdButton[2]->isEnabled());
            b.cmdButton[2]->click();
            EXPECT_FALSE(b.isVisible());
        });
        cad->Item("mnuEditSaveGraphic")->trigger();
        EXPECT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    }
    EXPECT_EQ(CurrentSymbolName, "Alpha") << "Edit put the library symbol into the editor";
    EXPECT_EQ(LiveWorkspaceLines(), 1);
    EXPECT_EQ(SymbolLibrary.UBound(), 2) << "nothing saved";
    ASSERT_NE(LoadedGraphicBuilder(), nullptr) << "hidden, still loaded";
    EXPECT_FALSE(LoadedGraphicBuilder()->isVisible());
    Toggle(cad);
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr) << "leaving the editor unloads it";
}

TEST_F(SymbolBuilderCommandsTest, QuickSymbolBuildsFromTheSelectionAndOffersAFixture) {
    frmCAD* cad = OpenWithLibrary();
    for (int i = 0; i < 3; ++i) AddLine(1, 7, -3.0f * i, 0, 3.0f * i, 6);
    SelectedGroup = 7;
    SymbolLibraryLoaded = 0;
    const std::string notLoaded =
        "Symbol library not loaded, symbol will only be added to the current drawing.Do you "
        "want to continue?";
    {
        ScriptedUi ui;  // No opens nothing
        ui.AnswerMessageBox(vbNo);
        cad->Item("mnuLibraryGraphicBuilder")->trigger();
        EXPECT_EQ(Texts(ui), std::vector<std::string>{notLoaded});
    }
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    {
        ScriptedUi ui;  // closed without a symbol: nothing more is asked
        // Go on; layers kept; save before exiting: no.
        QuickSymbol(cad, ui, {vbYes, vbNo, vbNo}, [&](frmGraphicBuilder& b) {
            EXPECT_EQ(b.numLinesLabel->text(), "3");
            EXPECT_FALSE(b.cmdButton[2]->isEnabled());
            b.cmdButton[1]->click();
        });
        EXPECT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    }
    EXPECT_EQ(SymbolLibrary.UBound(), 2);
    std::string offered;
    frmCAD::NewFixtureFromSymbol = [&](const std::string& name) { offered = name; };
    {
        ScriptedUi ui;  // saved, then into the symbol editor, then the fixture offer
        // Go on; layers become parts; design only; saved with the drawing file; edit it in the
        // symbol editor; the editor will now open; a fixture type.
        QuickSymbol(cad, ui, {vbYes, vbYes, vbNo, vbOK, vbYes, vbOK, vbYes},
                    [&](frmGraphicBuilder& b) {
                        b.txtName->setText("Zigzag");
                        b.cmdButton[0]->click();
                    });
        EXPECT_EQ(Texts(ui).back(), kAddFixture);
    }
    frmCAD::NewFixtureFromSymbol = nullptr;
    EXPECT_EQ(offered, "Zigzag");
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(3).Class, -1);
    EXPECT_EQ(DesignModified, -1) << "the design asks to be saved";
    EXPECT_EQ(CurrentDrawing, 0) << "the symbol editor opened";
    EXPECT_TRUE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default", "Alpha", "Beta"}))
        << "the library file is not touched";
}

// Library > Quick Symbol, left with the builder's Close: No closes it, Yes saves the symbol (as
// Save does) and closes it; each time the side panel's inventory lists what it listed before
// (the fixture types) though the window's draw tool is the cable tool.
TEST_F(SymbolBuilderCommandsTest, QuickSymbolsCloseAnswersItsQuestionAndTheInventoryStays) {
    frmCAD* cad = OpenWithLibrary();
    for (int i = 0; i < 3; ++i) AddLine(1, 7, -3.0f * i, 0, 3.0f * i, 6);
    SelectedGroup = 7;
    const auto listed = [cad] {
        std::vector<std::string> texts;
        for (int i = 0; i < cad->InvTree->topLevelItemCount(); ++i)
            texts.push_back(cad->InvTree->topLevelItem(i)->text(0).toStdString());
        return texts;
    };
    const std::vector<std::string> before = listed();
    ASSERT_EQ(InventoryTreeMode, kDrawInstrument);
    ASSERT_FALSE(before.empty());
    {
        ScriptedUi ui;
        // Layers kept; save before exiting: no.
        QuickSymbol(cad, ui, {vbNo, vbNo}, [&](frmGraphicBuilder& b) { b.cmdButton[1]->click(); });
        EXPECT_EQ(Texts(ui).at(1), "Do you want to save your changes before Exiting?");
    }
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
    EXPECT_EQ(SymbolLibrary.UBound(), 2) << "No saves nothing";
    EXPECT_EQ(InventoryTreeMode, kDrawInstrument);
    EXPECT_EQ(listed(), before) << "the inventory lists the fixture types still";
    {
        ScriptedUi ui;
        // Layers kept; save before exiting: yes; into the design only; not into the symbol
        // editor; no fixture type.
        QuickSymbol(cad, ui, {vbNo, vbYes, vbNo, vbNo, vbNo}, [&](frmGraphicBuilder& b) {
            b.txtName->setText("Zigzag");
            b.cmdButton[1]->click();
        });
        EXPECT_EQ(Texts(ui).back(), kAddFixture) << ui.PromptLog();
    }
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr) << "Yes saved and closed the builder";
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(3).Name, "Zigzag");
    EXPECT_EQ(CurrentDrawing, 1) << "the symbol editor did not open";
    EXPECT_EQ(InventoryTreeMode, kDrawInstrument);
    EXPECT_EQ(listed(), before);
}

TEST_F(SymbolBuilderCommandsTest, ClosingTheDrawingWindowUnloadsAHiddenBuilder) {
    frmCAD* cad = OpenWithLibrary();
    Toggle(cad);
    CurrentLibrarySymbol = 2;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbOK);
        WhenBuilderShows([](frmGraphicBuilder& b) { b.cmdButton[2]->click(); });
        cad->Item("mnuEditSaveGraphic")->trigger();
    }
    ASSERT_NE(LoadedGraphicBuilder(), nullptr);
    DesignModified = 0;
    EXPECT_TRUE(cad->Form_Unload());
    EXPECT_EQ(LoadedGraphicBuilder(), nullptr);
}

}  // namespace
}  // namespace cadwindowtest
