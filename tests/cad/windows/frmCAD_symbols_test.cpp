// The graphic symbol editor mode of the drawing window: entering and leaving
// it swaps caption, menus, views and tabs; its commands reach the symbols of
// the library and, when the editor is left, the library file.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cad/engine/symboleditor.h"
#include "cad/windows/symbol_library_fixture.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"
#include "online/projectpage.h"
#include "testing/design_save_windows.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"
#include "ui/storage/frmFileWizard.h"

namespace cadwindowtest {
namespace {

// Tests start from a saved design with three drawings and a symbol library that is the same in
// memory and in its file. They then enter and leave the editor, mostly through Toggle, and read
// CurrentDrawing to tell where they are: 0 is the editor's workspace, 1 and up a drawing. Deleted
// symbols keep their place in the library with Flag -1, so a symbol's number stays valid
// throughout a test.
class SymbolEditorTest : public SymbolLibraryWindowTest {
  protected:
    // A library of "Default", "Alpha" (a box, a line and two attribute
    // texts) and "Beta", also written to the library file in use.
    void MakeLibrary() {
        // The names take positions 0, 1 and 2, so Alpha is SymbolLibrary(1) and Beta
        // SymbolLibrary(2). The tests select symbols by these numbers through
        // CurrentLibrarySymbol.
        NameLibrary({"Default", "Alpha", "Beta"});
        SymbolDefinition& a = SymbolLibrary(1);
        a.MinX = -6, a.MinY = -6, a.MaxX = 6, a.MaxY = 6;
        // Elements written here with Flag -1 are laid out when the symbol is edited. Symbol
        // records read the other way round: 0 is live and -1 is deleted.
        auto element = [&](int k, int16_t type, float x1, float y1, float x2, float y2) {
            SymbolPrimitive& p = a.Lines(k);
            p.Flag = -1;
            p.Type = type;
            p.Layer = 2;
            p.Thickness = 2;
            p.FillPat = 1;
            p.StartX = x1, p.StartY = y1, p.EndX = x2, p.EndY = y2;
        };
        element(1, kShapeRectangle, -6, -6, 6, 6);
        element(2, kShapeLine, -6, 6, 6, -6);
        // The ten slots are marked first and slots 1 and 3 filled afterwards; in the other order
        // the loop would overwrite the flags of the two texts. Slot 2 stays at -1, and the edit
        // test checks that it still does on the placement.
        for (int k = 1; k <= 10; ++k) a.Texts(k).Flag = -1;
        // One text gets a non-zero alignment and the other is italic, so the edit test can tell an
        // attribute that is carried to the placement from one that is not.
        a.Texts(1) = SymbolTextSlot{0, 0, -9, "UNIT", 2, "Arial", 8, -1, 0, 0, 0};
        a.Texts(3) = SymbolTextSlot{0, 4, 9, "CHANNEL", 0, "Arial", 10, 0, -1, 0, 0};
        // Written last, so that the file holds the finished symbols and a later difference between
        // file and memory comes from the test itself.
        WriteLibraryFile();
    }

    frmCAD* OpenWithLibrary() {
        // The design is opened before the library is made, so the library in memory is the one
        // built here, whatever opening the design leaves there.
        frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
        MakeLibrary();
        return cad;
    }
};

// The state before entering is made to differ from drawing 1 with its views off. This shows which
// parts leaving restores (caption, menus, tabs) and which it resets (current drawing, extra
// views).
TEST_F(SymbolEditorTest, EnteringAndLeavingSwapsMenusViewsAndTabs) {
    frmCAD* cad = OpenWithLibrary();
    const QString caption = cad->windowTitle();
    // The tab index counts from 0 and drawings from 1, so index 2 becomes drawing 3. Setting the
    // index is followed by a direct call of the mouse handler, in place of a real click on the
    // tab.
    cad->DrawingTabStrip->setCurrentIndex(2);
    cad->DrawingTabStrip_MouseUp(1, 0);
    ASSERT_EQ(CurrentDrawing, 3);
    // Views 1 and 2 are switched on so that the editor has something to switch off; otherwise the
    // unchecked items and hidden pictures below would prove nothing.
    for (int view : {1, 2}) cad->Item("mnuViewDisplayView", view)->trigger();
    ASSERT_TRUE(cad->Item("mnuViewDisplayView", 1)->isChecked());
    ASSERT_TRUE(cad->Item("mnuViewDisplayView", 2)->isChecked());
    // The editor and the plot keep their colour choice in separate variables. This one is 0 and
    // VIEWCOLORBY is later set to 1, so a mix-up would check the wrong item of mnuViewByColor on
    // entering or on leaving.
    SymbolViewColorBy = 0;

    Toggle(cad);
    EXPECT_EQ(CurrentDrawing, 0);
    EXPECT_EQ(cad->windowTitle(), "Graphic Symbol Editor");
    EXPECT_TRUE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
    EXPECT_TRUE(cad->symbolEditorPanel->isVisible());
    EXPECT_FALSE(cad->DrawingTabStrip->isVisible());
    EXPECT_FALSE(cad->XSecPicture->isVisible());
    EXPECT_FALSE(cad->FrontPicture->isVisible());
    for (int view = 1; view <= 3; ++view)
        EXPECT_FALSE(cad->Item("mnuViewDisplayView", view)->isChecked()) << view;
    EXPECT_EQ(DrawTool, 12) << "the Graphic Symbol tool";
    for (const char* shown :
         {"mnuFileClose", "mnuFileGraphicSave", "mnuEditNewGraphic", "mnuEditModifyGraphic",
          "mnuEditSaveGraphic", "mnuEditDeleteGraphic", "mnuViewAccyColor"})
        EXPECT_TRUE(cad->Item(shown)->isVisible()) << shown;
    EXPECT_TRUE(cad->Item("mnuFileGraphicMerge", 0)->isVisible());
    for (const char* hidden :
         {"mnuFileExit", "mnuFileOpen", "mnuFileGraphicLoad", "mnuEditPatch",
          "mnuEditAssignChannel", "mnuTools", "mnuInstruments", "mnuWindow", "mnuFileBar7"})
        EXPECT_FALSE(cad->Item(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(cad->Item("mnuFileMRU", 0)->isVisible());
    EXPECT_FALSE(cad->Item("mnuDrawTool", 0)->isVisible());
    EXPECT_TRUE(cad->Item("mnuDrawTool", 7)->isVisible()) << "the line tool stays";
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Accessory Color");
    EXPECT_EQ(cad->Item("mnuViewByColor", 0)->text(), "View By Accessory Color");
    EXPECT_TRUE(cad->Item("mnuViewByColor", 0)->isChecked());
    SaveTestImage(frame->grab().toImage(), "symbol_editor_entered");

    // Set while the editor is open, so that leaving has to read the plot's value afresh to check
    // item 1.
    VIEWCOLORBY = 1;
    ScriptedUi ui;  // an unchanged library: nothing to ask
    Toggle(cad);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(CurrentDrawing, 1) << "leaving always comes back to drawing 1";
    EXPECT_EQ(cad->windowTitle(), caption);
    EXPECT_EQ(cad->DrawingTabStrip->currentIndex(), 0);
    EXPECT_TRUE(cad->DrawingTabStrip->isVisible());
    EXPECT_FALSE(cad->symbolEditorPanel->isVisible());
    EXPECT_FALSE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewDisplayView", 1)->isChecked()) << "views stay off";
    for (const char* shown :
         {"mnuFileExit", "mnuFileOpen", "mnuFileGraphicLoad", "mnuTools", "mnuFileBar7"})
        EXPECT_TRUE(cad->Item(shown)->isVisible()) << shown;
    for (const char* hidden : {"mnuFileClose", "mnuFileGraphicSave", "mnuEditNewGraphic"})
        EXPECT_FALSE(cad->Item(hidden)->isVisible()) << hidden;
    // The recent-file entries come back according to what they hold, not as a block: entry 0 names
    // the open design and is shown, while entry 3 is empty and stays hidden.
    EXPECT_TRUE(cad->Item("mnuFileMRU", 0)->isVisible()) << "the design's own entry";
    EXPECT_FALSE(cad->Item("mnuFileMRU", 3)->isVisible()) << "an empty entry stays hidden";
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Line Color");
    EXPECT_EQ(cad->Item("mnuViewByColor", 0)->text(), "View By Layer Color");
    EXPECT_TRUE(cad->Item("mnuViewByColor", 1)->isChecked());
    EXPECT_EQ(cad->GridSpacingLabel->text(), "4' 0\"");
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "100%");
}

// Modify is tried on a drawing, then cancelled, then confirmed, and New follows.
// FindSymbolTemplate gives -1 until a symbol has been laid out, which makes it the probe that a
// refused or cancelled command created nothing.
TEST_F(SymbolEditorTest, EditLaysASymbolOutAndNewStartsAnother) {
    frmCAD* cad = OpenWithLibrary();
    CurrentLibrarySymbol = 1;
    {
        // Each block has its own ScriptedUi, so Prompts() starts empty and index 0 is the first
        // question of that block. Answers are queued before the command is triggered, because the
        // message box is modal and needs its answer while the trigger is still running.
        ScriptedUi ui;  // not while a drawing is current
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditModifyGraphic")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Save the symbol first then edit it by entering the Graphic Symbol Editor by "
                  "selecting the Edit Symbols toolbar button.");
    }
    EXPECT_EQ(FindSymbolTemplate(), -1);
    Toggle(cad);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        cad->Item("mnuEditModifyGraphic")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "OK to clear the current Symbol Editor workspace without saving.\nSelect OK to "
                  "continue\nCancel to abort command");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbOKCancel | vbCritical);
    }
    EXPECT_EQ(FindSymbolTemplate(), -1) << "Cancel changes nothing";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditModifyGraphic")->trigger();
    }
    const int32_t t = FindSymbolTemplate();
    // Asserted and not merely expected, because t is used as an index into SymbolPlacements below
    // and -1 would mean that there is no template.
    ASSERT_GT(t, 0);
    EXPECT_EQ(CurrentSymbolPlacement, t);
    EXPECT_EQ(SymbolPlacements(t).TypeName, "Alpha");
    EXPECT_EQ(CurrentSymbolName, "Alpha");
    EXPECT_EQ(SymbolPlacements(t).Texts(3).String, "CHANNEL");
    EXPECT_EQ(SymbolPlacements(t).Texts(3).FontItalic, -1);
    EXPECT_EQ(SymbolPlacements(t).Texts(1).Justify, 0) << "the alignment is not copied";
    EXPECT_EQ(SymbolPlacements(t).Texts(2).Flag, -1);
    // Alpha's rectangle and line become one workspace line each. Its texts stay on the placement
    // and do not count, so the label also reads 2.
    ASSERT_EQ(LiveWorkspaceLines(), 2);
    EXPECT_TRUE(cad->lblLineCount->text().startsWith("Now Editing Symbol: Alpha  Lines Used: 2"))
        << cad->lblLineCount->text().toStdString();
    // Pending layout and paint events are handled before the window is grabbed, so that the
    // pictures show the symbol just laid out.
    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "symbol_editor_editing_alpha");
    SaveTestImage(cad->PlotPicture->surface().Image(), "symbol_editor_plan_alpha");

    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditNewGraphic")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "'New' will clear the current Symbol Editor workspace without saving.\nSelect "
                  "OK to continue\nCancel to abort 'New' command");
    }
    // New keeps the same placement record t and resets it: live again, with the default name, its
    // texts emptied and the two workspace lines gone.
    EXPECT_EQ(FindSymbolTemplate(), t) << "the template comes back";
    EXPECT_EQ(SymbolPlacements(t).Flag, 0);
    EXPECT_EQ(SymbolPlacements(t).TypeName, "New Symbol")
        << "a new symbol never takes the name of the one edited before";
    EXPECT_EQ(CurrentSymbolName, "New Symbol");
    EXPECT_EQ(SymbolPlacements(t).Texts(3).String, "");
    EXPECT_EQ(LiveWorkspaceLines(), 0);
    EXPECT_TRUE(
        cad->lblLineCount->text().startsWith("Now Editing Symbol: New Symbol  Lines Used: 0"))
        << cad->lblLineCount->text().toStdString();
    // Editing worked on a copy in the workspace, so clearing it must leave both the name and the
    // elements of the library record as they were.
    EXPECT_EQ(SymbolLibrary(1).Name, "Alpha");
    EXPECT_EQ(SymbolLibrary(1).Lines(2).Type, kShapeLine) << "the library symbol is untouched";
}

// Deletion goes in two steps. The command sets the record's Flag and SymbolLibraryChanged to -1 in
// memory; the file is written when the editor is left and the save question is answered with Yes.
// FileNames() reads the file back, to be compared with the memory state.
TEST_F(SymbolEditorTest, ADeletionReachesTheFileOnlyWhenSaved) {
    frmCAD* cad = OpenWithLibrary();
    CurrentLibrarySymbol = 2;
    {
        ScriptedUi ui;  // Delete and Save do nothing while a drawing is current
        cad->Item("mnuEditDeleteGraphic")->trigger();
        cad->Item("mnuEditSaveGraphic")->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_EQ(SymbolLibrary(2).Flag, 0);
    Toggle(cad);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        cad->Item("mnuEditDeleteGraphic")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Are you sure you want to delete this item? Graphic Symbol: Beta");
    }
    EXPECT_EQ(SymbolLibrary(2).Flag, 0);
    EXPECT_EQ(SymbolLibraryChanged, 0);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // The tree's Delete works on CurrentLibrarySymbol just as the Edit menu's does, so Beta,
        // still selected from above, is the symbol deleted.
        cad->Item("mnuEditInvTreeRightMouse", 1)->trigger();  // the tree's Delete
    }
    EXPECT_EQ(SymbolLibrary(2).Flag, -1);
    EXPECT_EQ(SymbolLibraryChanged, -1);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        Toggle(cad);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want to save the modified Graphic Symbol Library?");
    }
    // After No the file still lists Beta, although its record in memory remains marked as deleted.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default", "Alpha", "Beta"}));
    {
        ScriptedUi ui;  // No dropped the mark: nothing is asked a second time
        // The first call enters the editor and the second leaves it, where the save question would
        // appear if the library still counted as changed.
        Toggle(cad);
        Toggle(cad);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    Toggle(cad);
    CurrentLibrarySymbol = 1;
    {
        ScriptedUi ui;
        // The answers are used in the order queued: the first confirms deleting Alpha, the second
        // saves the library when the editor is left.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuEditDeleteGraphic")->trigger();
        Toggle(cad);
    }
    // The library in memory is what is saved: both deletions reach the file now.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default"}));
    // Yes clears the changed mark just as No did, but after writing the file.
    EXPECT_EQ(SymbolLibraryChanged, 0);
}

// The symbol tree's item for a node key; null when the tree shows none.
QTreeWidgetItem* TreeItem(QTreeWidget& tree, const QString& key) {
    QTreeWidgetItem* found = nullptr;
    // A std::function and not a plain auto lambda, because the walk calls itself for the children
    // and so needs a name it can capture.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        // The node key is kept in the item's data under Qt::UserRole + 1, apart from the text
        // shown. The walk goes on after a match, so if a key were repeated, the last item in tree
        // order would be returned.
        if (item->data(0, Qt::UserRole + 1).toString() == key) found = item;
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) walk(tree.topLevelItem(i));
    return found;
}

// A right click on a node of the symbol tree; true when it popped up the category menu, which
// is then written as the picture named, when one is.
bool RightClickNode(frmCAD* cad, const QString& key, const char* picture = nullptr) {
    QMenu* menu = cad->Menu("mnuEditInventoryCategoryRightMouse");
    // Hidden first, so that a visible menu afterwards can only come from this click and not from
    // an earlier one.
    menu->hide();
    QTreeWidgetItem* item = TreeItem(*cad->InvTree, key);
    // A missing node is reported as a failure, not just returned as false. Otherwise a test that
    // expects no menu would pass on a mistyped key.
    if (!item) {
        ADD_FAILURE() << "no tree node " << key.toStdString();
        return false;
    }
    // The item has to be in view before its rectangle is asked for: visualItemRect gives an empty
    // one for an item inside a collapsed parent. Scrolling to the item opens its parents.
    cad->InvTree->scrollToItem(item);
    // The signal is emitted directly in place of a real right click. Its position is in the
    // viewport's coordinates, which is also what visualItemRect returns.
    Q_EMIT cad->InvTree->customContextMenuRequested(cad->InvTree->visualItemRect(item).center());
    // This can be read here because the menu pops up without blocking; a menu run modally would
    // not return before it was closed.
    const bool shown = menu->isVisible();
    if (shown && picture) SaveTestImage(menu->grab().toImage(), picture);
    menu->hide();
    return shown;
}

// Manufacturer and library nodes of the symbol tree offer to delete or rename their whole
// group; the change reaches the library file when the editor is left and the library saved.
TEST_F(SymbolEditorTest, ACategoryOfTheTreeIsDeletedOrRenamedWhole) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    NameLibrary({"Default", "Alpha", "Beta", "Gamma", "Delta"});
    // Pairs of manufacturer and library by symbol number. Alpha (1) and Delta (4) share PAR/CANS,
    // Beta (2) is in another library of PAR, and Gamma (3) has the library name CANS under ETC, so
    // a change that matched on the library name alone would wrongly catch Gamma.
    const char* groups[][2] = {
        {"GENERIC", "GENERIC"}, {"PAR", "CANS"}, {"PAR", "LEKO"}, {"ETC", "CANS"}, {"PAR", "CANS"}};
    for (int i = 0; i <= 4; ++i) {
        SymbolLibrary(i).Manuf = groups[i][0];
        SymbolLibrary(i).Lib = groups[i][1];
    }
    WriteLibraryFile();
    CurrentLibrarySymbol = 1;
    // The symbol tool is picked so that the tree lists the symbols while a drawing is still
    // current; the next check needs the node to exist and yet offer no menu.
    cad->mnuDrawTool_Click(kDrawSymbol);
    EXPECT_FALSE(RightClickNode(cad, "PAR | CANS")) << "on a drawing the symbols are kept";
    Toggle(cad);
    // Three forms of key occur: a manufacturer alone ("PAR"), manufacturer and library ("PAR |
    // CANS"), and a symbol's number followed by a bracket ("1[").
    EXPECT_FALSE(RightClickNode(cad, "1[")) << "a symbol node is no group";

    // Lists each library record in order, with deleted ones marked. Comparing the whole list also
    // catches a change to a record outside the chosen group.
    auto names = [] {
        std::vector<std::string> out;
        for (const SymbolDefinition& s : SymbolLibrary)
            out.push_back(s.Manuf + "/" + s.Lib + (s.Flag == 0 ? "" : " deleted"));
        return out;
    };
    const std::vector<std::string> before = names();
    {  // No, Cancel and an empty or blank name change nothing.
        // One right click serves four commands, since the category stays selected. The six prompts
        // are: delete, No (0); rename, No (1); rename, Yes (2) with its input box cancelled (3);
        // rename, Yes (4) with a blank name (5). Index 3 is therefore the first input box.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        ASSERT_TRUE(RightClickNode(cad, "PAR"));
        cad->Item("mnuEditInvCategoryRightMouse", 0)->trigger();
        ui.AnswerMessageBox(vbNo);
        cad->Item("mnuEditInvCategoryRightMouse", 1)->trigger();
        ui.AnswerMessageBox(vbYes);
        ui.CancelInputBox();
        cad->Item("mnuEditInvCategoryRightMouse", 1)->trigger();
        ui.AnswerMessageBox(vbYes);
        ui.AnswerInputBox("   ");
        cad->Item("mnuEditInvCategoryRightMouse", 1)->trigger();
        ASSERT_EQ(ui.Prompts().size(), 6u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Are you sure you want to delete the entire selected category of PAR?");
        EXPECT_EQ(ui.Prompts()[1].text,
                  "Are you sure you want to rename the entire selected category?");
        EXPECT_EQ(ui.Prompts()[3].kind, PromptKind::InputBox);
        EXPECT_EQ(ui.Prompts()[3].text, "Enter the new category name");
        EXPECT_EQ(ui.Prompts()[3].title, "Rename");
        EXPECT_EQ(ui.Prompts()[3].defaultText, "PAR");
    }
    EXPECT_EQ(names(), before);
    EXPECT_EQ(SymbolLibraryChanged, 0);
    EXPECT_EQ(DesignModified, 0);

    {  // Rename the library "CANS" of "PAR": its two symbols, not those of "ETC".
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerInputBox(" Floods ");
        ASSERT_TRUE(RightClickNode(cad, "PAR | CANS", "symbol_tree_category_menu"));
        cad->Item("mnuEditInvCategoryRightMouse", 1)->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        // A library node offers only the library part of its key as the default; the manufacturer
        // node above offered "PAR".
        EXPECT_EQ(ui.Prompts()[1].defaultText, "CANS");
    }
    // The records take the new name as typed (trimmed); the refilled tree lists it in capitals.
    EXPECT_EQ(names(), (std::vector<std::string>{"GENERIC/GENERIC", "PAR/Floods", "PAR/LEKO",
                                                 "ETC/CANS", "PAR/Floods"}));
    EXPECT_EQ(SymbolLibraryChanged, -1);
    EXPECT_EQ(DesignModified, -1) << "the design holds the library it saves";
    EXPECT_EQ(TreeItem(*cad->InvTree, "PAR | CANS"), nullptr);
    ASSERT_NE(TreeItem(*cad->InvTree, "PAR | FLOODS"), nullptr);
    // Alpha and Delta, the two records renamed together.
    EXPECT_EQ(TreeItem(*cad->InvTree, "PAR | FLOODS")->childCount(), 2);
    cad->InvTree->expandAll();
    SaveTestImage(cad->InvTree->grab().toImage(), "symbol_tree_category_renamed");

    {  // Delete the manufacturer "PAR" with all its libraries.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ASSERT_TRUE(RightClickNode(cad, "PAR"));
        // The deletion takes Alpha, Beta and Delta, whatever their library, including the two
        // whose library was renamed just before.
        cad->Item("mnuEditInvCategoryRightMouse", 0)->trigger();
    }
    EXPECT_EQ(names(),
              (std::vector<std::string>{"GENERIC/GENERIC", "PAR/Floods deleted", "PAR/LEKO deleted",
                                        "ETC/CANS", "PAR/Floods deleted"}));
    EXPECT_EQ(TreeItem(*cad->InvTree, "PAR"), nullptr);
    EXPECT_NE(TreeItem(*cad->InvTree, "ETC | CANS"), nullptr);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // save the modified library
        Toggle(cad);
    }
    // The rename and the deletion are saved together by one question, which leaves symbols 0 and 3
    // in the file.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Default", "Gamma"}));
}

// The Task Manager opens another design while a symbol is drawn in the editor: the user is asked
// before the workspace goes, the drawing window leaves the editor (asking about the changed
// library), and only then is the design in hand offered for saving (Yes saves the design, not
// the symbol) and replaced. The design opens in plot editing, and the tool bar's Edit Symbols
// enters the editor again. Cancel keeps the workspace, the design and the wizard.
TEST_F(SymbolEditorTest, TheTaskManagerLeavesTheEditorBeforeAnotherDesignOpens) {
    const std::string first = SaveThreeDrawingDesign();
    const std::filesystem::path second = folder / "second show.ovd";
    // The second design is a plain copy of the first, so its content cannot show which one is
    // open; the checks go by CurrentFileName and the window caption.
    std::filesystem::copy_file(first, second);
    std::filesystem::create_directories(folder / "Templates");
    std::filesystem::copy_file(first, folder / "Templates" / "stage.ovd");
    const std::string workspaceQuestion =
        "Opening another design will clear the current Symbol Editor workspace without "
        "saving.\nSelect OK to continue\nCancel to abort the command";
    const std::string libraryQuestion = "Do you want to save the modified Graphic Symbol Library?";

    // The two ways to choose a design in the wizard: click a file in the list and press OK, or
    // pick one in the open dialog. Both have to ask the same questions in the same order.
    enum class Route { ExistingOK, Browse };
    // The design answer is queued only when the workspace question gets OK and the design is
    // changed; in the other rows its value is not used as an answer.
    struct Case {
        const char* what;
        Route route;
        VbMsgBoxResult workspace;   // OK or Cancel
        VbMsgBoxResult design;      // the save question of the design in hand, after OK
        bool designChanged = true;  // unchanged: no save question
    };
    const Case cases[] = {
        {"Existing, a file clicked, OK; the design unchanged", Route::ExistingOK, vbOK, vbNo,
         false},
        {"Existing, a file clicked, OK; the design saved", Route::ExistingOK, vbOK, vbYes},
        {"Browse Computer ...; the design not saved", Route::Browse, vbOK, vbNo},
        {"Existing, Cancel on the question", Route::ExistingOK, vbCancel, vbNo},
        {"Browse, Cancel on the question", Route::Browse, vbCancel, vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new main window. The old one goes before the program's state is set
        // back, and FileDirectory is set after StartUpState, so that the reset cannot undo it.
        frame.reset();
        StartUpState();
        FileDirectory = folder.string();
        frame = std::make_unique<frmMain>();
        RegisterProgramWindows(*frame);  // as the program registers them at start-up
        frame->resize(1100, 760);
        frame->show();
        frmCAD* cad = OpenDesign(first);
        MakeLibrary();
        QAction* editSymbols = frame->tbToolBar->Button(QStringLiteral("SymbolEditor"));
        ASSERT_NE(editSymbols, nullptr);
        QTest::mouseClick(frame->tbToolBar->widgetForAction(editSymbols), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(CurrentDrawing, 0) << "in the editor";
        // One live line in the workspace: the Cancel cases expect it to remain, the OK cases
        // expect none.
        AddLine(0, 0, -6, 0, 6, 0);  // the symbol being drawn
        // Both marks are set by hand after the steps above, which might change them, so that each
        // case starts with a changed library and with the design as its row says.
        SymbolLibraryChanged = -1;
        DesignModified = c.designChanged ? -1 : 0;

        cad->Item("mnuFileTask")->trigger();
        QApplication::processEvents();
        frmFileWizard* wizard = nullptr;
        // The frame may own hidden wizards as well, so the visible one is looked for.
        for (auto* w : frame->findChildren<frmFileWizard*>())
            if (w->isVisible()) wizard = w;
        ASSERT_NE(wizard, nullptr) << "the Task Manager";
        QTest::mouseClick(wizard->OptionTab, Qt::LeftButton, Qt::NoModifier,
                          wizard->OptionTab->tabRect(1).center());
        QApplication::processEvents();
        ASSERT_TRUE(wizard->File1->isVisible()) << "the Existing page";

        // The answers are queued in the order the questions must come: workspace, library, design.
        // After Cancel no further question may follow, so just that one answer is queued.
        ScriptedUi ui;
        // Stands by for the windows that saving the design opens and counts the saves. It has to
        // live until saves is checked below.
        const DesignSaveWindowsAnswered saveWindows;
        if (c.route == Route::Browse) ui.AnswerOpenDialog(second.string());
        ui.AnswerMessageBox(c.workspace);
        if (c.workspace == vbOK) {
            ui.AnswerMessageBox(vbNo);  // the library keeps its file
            if (c.designChanged) ui.AnswerMessageBox(c.design);
        }
        if (c.route == Route::ExistingOK) {
            const auto items =
                wizard->File1->findItems(QStringLiteral("second show.ovd"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            QTest::mouseClick(wizard->File1->viewport(), Qt::LeftButton, Qt::NoModifier,
                              wizard->File1->visualItemRect(items.first()).center());
            QTest::mouseClick(wizard->cmdOK, Qt::LeftButton);
        } else {
            QTest::mouseClick(wizard->cmdBrowse, Qt::LeftButton);
        }
        QApplication::processEvents();
        // The Browse route also puts up an open dialog, so only message boxes are collected; the
        // positions then mean the same in both routes.
        std::vector<std::string> asked;
        for (const auto& p : ui.Prompts())
            if (p.kind == PromptKind::MessageBox) asked.push_back(p.text);
        asked.resize(std::max<size_t>(asked.size(), 3));  // a question missing reads ""
        EXPECT_EQ(asked[0], workspaceQuestion) << ui.PromptLog();

        // Cancel has to stop the command at its first question, with the marks, the file name and
        // the workspace line as they were set up.
        if (c.workspace == vbCancel) {
            EXPECT_EQ(asked[1], "") << ui.PromptLog();
            EXPECT_EQ(CurrentDrawing, 0) << "still in the editor";
            EXPECT_EQ(LiveWorkspaceLines(), 1) << "the symbol being drawn stays";
            EXPECT_EQ(CurrentFileName, first);
            EXPECT_EQ(SymbolLibraryChanged, -1);
            EXPECT_EQ(DesignModified, c.designChanged ? -1 : 0);
            EXPECT_TRUE(cad->symbolEditorPanel->isVisible());
            EXPECT_TRUE(wizard->isVisible()) << "the wizard stays for another choice";
            wizard->close();
            // The design is marked unchanged before the next case destroys this window, so that no
            // change is left pending.
            DesignModified = 0;
            continue;
        }
        EXPECT_EQ(asked[1], libraryQuestion) << ui.PromptLog();
        EXPECT_EQ(asked[2], c.designChanged ? GetResourceText(4609) : "")
            << "the design is offered for saving last";
        // Just the row answered Yes saves once. The unchanged design and the one answered No are
        // replaced without a save.
        EXPECT_EQ(saveWindows.saves, c.design == vbYes ? 1 : 0);
        EXPECT_EQ(CurrentFileName, second.string());
        EXPECT_EQ(CurrentDrawing, 1);
        EXPECT_EQ(LiveWorkspaceLines(), 0);
        EXPECT_EQ(cad->windowTitle(), QString::fromStdString("Lighting Plot - " + second.string()));
        EXPECT_FALSE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
        EXPECT_FALSE(cad->symbolEditorPanel->isVisible());
        EXPECT_TRUE(cad->DrawingTabStrip->isVisible());
        for (const char* shown : {"mnuFileOpen", "mnuTools", "mnuInstruments", "mnuEditPatch"})
            EXPECT_TRUE(cad->Item(shown)->isVisible()) << shown;
        for (const char* hidden : {"mnuEditNewGraphic", "mnuEditSaveGraphic"})
            EXPECT_FALSE(cad->Item(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(frame->tbToolBar->Button(QStringLiteral("Open"))->isVisible());
        EXPECT_FALSE(editSymbols->isChecked()) << "Edit Symbols is released";
        SaveTestImage(frame->grab().toImage(), "task_manager_opened_from_symbol_editor");

        // Edit Symbols enters the editor again, as from any design in plot editing.
        {
            // No answers are queued, because nothing should be asked: the new design's workspace
            // is empty and the library's changed mark went with the answer above.
            ScriptedUi quiet;
            QTest::mouseClick(frame->tbToolBar->widgetForAction(editSymbols), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(quiet.Prompts().empty()) << quiet.PromptLog();
        }
        EXPECT_EQ(CurrentDrawing, 0);
        EXPECT_TRUE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
        EXPECT_TRUE(cad->symbolEditorPanel->isVisible());
        EXPECT_EQ(cad->windowTitle(), "Graphic Symbol Editor");
        {
            ScriptedUi quiet;
            Toggle(cad);
        }
        // The caption restored is that of the design now open, not the one shown when the editor
        // was entered the first time.
        EXPECT_EQ(cad->windowTitle(), QString::fromStdString("Lighting Plot - " + second.string()));
    }
}

// New while a symbol is drawn (here from the project page's "new design" link, which runs the
// drawing window's New): one question, and OK clears the workspace for a new symbol while the
// editor stays; Cancel keeps the workspace.
TEST_F(SymbolEditorTest, NewInTheEditorAsksOnceBeforeTheWorkspaceIsCleared) {
    frmCAD* cad = OpenWithLibrary();
    auto* page = frame->ShowChildWindow(QStringLiteral("frmProjectPage"));
    ASSERT_NE(page, nullptr);
    auto* browser = page->findChild<QTextBrowser*>(QStringLiteral("webProject"));
    ASSERT_NE(browser, nullptr);
    // Opening the project page may leave it in front, so the drawing window is shown again before
    // the editor is entered.
    ShowCad();
    Toggle(cad);
    ASSERT_EQ(CurrentDrawing, 0);
    const std::string question =
        "'New' will clear the current Symbol Editor workspace without saving.\nSelect OK to "
        "continue\nCancel to abort 'New' command";
    // Cancel comes first and keeps its line, so the OK pass adds a second one: before is 1 and
    // stays 1 after Cancel, then is 2 and falls to 0 after OK.
    for (const VbMsgBoxResult answer : {vbCancel, vbOK}) {
        SCOPED_TRACE(answer == vbOK ? "OK" : "Cancel");
        AddLine(0, 0, -6, 0, 6, 0);
        const int32_t before = LiveWorkspaceLines();
        ScriptedUi ui;
        ui.AnswerMessageBox(answer);
        // Stands for a click on the page's link. The page has to turn the command into the drawing
        // window's New, and exactly one prompt shows that neither of them asks a second time.
        Q_EMIT browser->anchorClicked(QUrl(QString::fromLatin1(kCreateProjectCommand)));
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, question);
        EXPECT_EQ(LiveWorkspaceLines(), answer == vbOK ? 0 : before);
        EXPECT_EQ(CurrentDrawing, 0) << "the editor stays";
    }
    {
        ScriptedUi ui;
        Toggle(cad);
    }
}

TEST_F(SymbolEditorTest, BackupWaitsWhileTheEditorIsOpenAndLosesNothing) {
    frmCAD* cad = OpenWithLibrary();
    const int32_t note = AddPlotRecord(TextItems);
    // The note is put on drawing 2, while leaving the editor comes back to drawing 1, so the
    // backup is shown to keep a drawing that is not the current one.
    TextItems(note).Page = 2;
    TextItems(note).TextString = "keep me";
    const std::filesystem::path backup = folder / "backup.ovd";
    AutoSave = -1;
    Toggle(cad);
    // The timer's handler is called directly, so no time has to pass. The twelve ticks held back
    // are not lost: a single one after leaving is enough to write the backup.
    for (int tick = 1; tick <= 12; ++tick) cad->AutoSaveTimer_Timer();
    EXPECT_FALSE(std::filesystem::exists(backup)) << "not while a symbol is edited";
    Toggle(cad);
    cad->AutoSaveTimer_Timer();
    ASSERT_TRUE(std::filesystem::exists(backup)) << "the first tick after leaving writes";
    const std::string design = CurrentFileName;
    // The plot in memory is cleared before the backup is opened, so a note found afterwards can
    // only come from the file.
    StartUpState();
    ASSERT_EQ(OpenPlotFile(backup.string(), 0, 0), 0);
    bool found = false;
    for (const TextItem& t : TextItems) found = found || (t.TextString == "keep me" && t.Page == 2);
    EXPECT_TRUE(found);
}

// The mode is tested at two levels: Toggle must not enter the editor, and the editor's commands
// must do nothing even if the workspace is made current by other means.
TEST_F(SymbolEditorTest, ViewerModeNeitherEntersNorChangesSymbols) {
    frmCAD* cad = OpenWithLibrary();
    ViewerMode = -1;
    {
        ScriptedUi ui;  // nothing may be asked
        Toggle(cad);
        EXPECT_EQ(CurrentDrawing, 1);
        EXPECT_FALSE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
        // Delete and Save already do nothing on a drawing, so the workspace is made current by
        // hand; then only the viewer mode is left to stop them.
        CurrentDrawing = 0;  // even with the workspace current
        CurrentLibrarySymbol = 1;
        // The commands are called directly, past the menus, so that the check is on the command
        // itself and not on a hidden or disabled menu item.
        for (int16_t command : {1, 3, 4}) cad->cmdGraphicEditor(command);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_EQ(SymbolLibrary(1).Flag, 0);
    EXPECT_EQ(FindSymbolTemplate(), -1);
    // Both are program-wide variables, so they are set back by hand before the test ends.
    CurrentDrawing = 1;
    ViewerMode = 0;
}

}  // namespace
}  // namespace cadwindowtest
