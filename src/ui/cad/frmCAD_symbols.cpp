// The drawing window's graphic symbol editor: entering and leaving it (its
// caption, menus, views, tabs and tool bar buttons) and its commands on the
// symbols of the library.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "cad/engine/planview.h"
#include "cad/engine/symboleditor.h"
#include "cad/picking/pickstate.h"
#include "cad/transforms/group_explode.h"
#include "libraries/inventorytree.h"
#include "libraries/symbolgroups.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/lengthtext.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "model/zoomlevels.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "shell/toolbar.h"
#include "storage/symbolfile.h"
#include "storage/symbolfile_deletions.h"
#include "ui/cad/frmCAD.h"
#include "ui/libraries/frmGraphicBuilder.h"
#include "ui/shell/frmMain.h"

namespace {

// Moves the drawing window between the drawings and the graphic symbol editor, and runs the
// commands on library symbols. CurrentDrawing is the shared switch: 0 is the editor's workspace, 1
// and up are drawings. mnuLibraryGraphicEditor_Click goes in either direction and has
// SetGraphicEditorMenus change the caption and menus to match. The entries bound in
// AddSymbolEditorCommands pass a command number to cmdGraphicEditor, which acts on
// CurrentLibrarySymbol or hands over to ChangeSymbolGroup or BuildSymbolAndOfferFixture.
// SymbolLibraryChanged carries unsaved library changes to the moment the editor is left, when the
// user is asked about saving them.
constexpr int16_t kGraphicSymbolTool = 12;

// Button numbers run from 1 to ButtonCount(), so an index of 0 or less, or one past the end,
// leaves the tool bar alone.
void PressSymbolEditorButton(bool pressed) {
    frmMain* frame = MainFrame();
    const int button = ToolbarButtonIndex("SymbolEditor");
    if (frame && button > 0 && button <= frame->tbToolBar->ButtonCount())
        frame->tbToolBar->SetButtonPressed(button, pressed);
}

}  // namespace

// A plot of 0 sets the menus up for the symbol editor, -1 for the drawings. The calls must
// alternate: 0 keeps the title in PlotCaption and -1 puts it back, so a second 0 in a row would
// keep the editor's own caption as the drawing's.
void frmCAD::SetGraphicEditorMenus(int16_t plot) {
    if (plot == 0) {
        PlotCaption = windowTitle();
        std::string caption = GetResourceText(4029);
        StripAmpersand(caption);
        setWindowTitle(QString::fromStdString(caption));
    } else {
        setWindowTitle(PlotCaption);
    }
    const bool plotting = plot != 0;
    for (const ModeMenuItem& m : PlotEditingMenuItems())
        if (QAction* item = Item(QString::fromUtf8(m.name), m.index)) item->setVisible(plotting);
    // With the two values in use this is the reverse of the loop above: 0 hides the plot items and
    // shows these, -1 does the opposite.
    for (const ModeMenuItem& m : SymbolEditorMenuItems())
        if (QAction* item = Item(QString::fromUtf8(m.name), m.index)) item->setVisible(plot != -1);
    // The recent files come back only where they have a caption.
    Item("mnuFileBar7")->setVisible(plot == -1);
    for (int i = 0; i < 4; ++i) {
        QAction* recent = Item("mnuFileMRU", i);
        if (plot != -1)
            recent->setVisible(false);
        else if (!recent->text().isEmpty())
            recent->setVisible(true);
    }
    Menu("mnuView")->menuAction()->setVisible(true);
    if (CurrentDrawing != 0) Item("mnuViewLayers")->setVisible(plotting);
    // The colour modes of the two editors.
    QAction* byLayer = Item("mnuViewByColor", 0);
    QAction* byObject = Item("mnuViewByColor", 1);
    QMenu* viewBy = Menu("mnuViewBy");
    // Each editor remembers its own colour mode, so the check marks are taken from VIEWCOLORBY for
    // the drawings and from SymbolViewColorBy for the symbol workspace.
    const bool first = plot == -1 ? VIEWCOLORBY == 0 : SymbolViewColorBy == 0;
    const QString firstCaption = plot == -1 ? QStringLiteral("View By Layer Color")
                                            : QStringLiteral("View By Accessory Color");
    byLayer->setText(firstCaption);
    viewBy->setTitle(first ? firstCaption : QStringLiteral("View By Line Color"));
    byLayer->setChecked(first);
    byObject->setChecked(!first);
}

// Reads the sheet of CurrentDrawing, sheet 0 being the symbol workspace, so it must run after
// CurrentDrawing has changed. A MeasureSystem of 1 gives feet and inches, any other value the
// metric caption.
void frmCAD::ShowGridAndZoom() {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    GridSpacingLabel->setText(QString::fromStdString(
        MeasureSystem == 1 ? FormatFeetInches(sheet.GridSpacing)
                           : GridSpacingMetricCaption(sheet.GridSpacing, UnitsPerFoot)));
    ShowZoomLevel(sheet.ZoomLevel);
}

// One command for both directions: with a drawing current it enters the editor, otherwise it
// leaves it. The check mark is set explicitly on each path because a click on a checkable item
// toggles it before this runs.
void frmCAD::mnuLibraryGraphicEditor_Click() {
    QAction* item = Item("mnuLibraryGraphicEditor");
    item->setCheckable(true);
    if (CurrentDrawing > 0) {
        // A refusal comes before anything has changed, so only the check mark has to be put back.
        if (DesignEditRefused()) {
            item->setChecked(false);
            return;
        }
        // Runs while a drawing is still current; on the way out the same call waits until
        // CurrentDrawing is at least 1 again.
        ResumeNextStep([&] { mnuDrawTool_Click(kGraphicSymbolTool); });
        item->setChecked(true);
        PressSymbolEditorButton(true);
        CurrentDrawing = 0;
        ShowCadToolbarButtons(0);
        SetGraphicEditorMenus(0);
        symbolEditorPanel->show();
        DrawingTabStrip->hide();
        // Views 3, 2 and 1 are switched off through their own command, and only where they are on.
        for (int view : {3, 2, 1}) {
            QAction* shown = Item("mnuViewDisplayView", view);
            if (!shown->isChecked()) continue;
            // As a click of the item, which unchecks it before its command runs.
            shown->setChecked(false);
            ResumeNextStep([&] { mnuViewDisplayView_Click(view); });
        }
        ResumeNextStep(
            [&] { CenterPlan(DrawingSheets(0).ZoomCenterX, DrawingSheets(0).ZoomCenterY); });
    } else {
        // The question comes before the editor is taken down, and only when the library was marked
        // as changed with -1.
        if (SymbolLibraryChanged == -1) {
            if (MsgBox("Do you want to save the modified Graphic Symbol Library?", vbYesNo) ==
                vbYes) {
                // Deleted symbols are taken out of the file only after a merge that returned 0;
                // after any other result the file keeps them.
                if (Merge2SymbolFile(SymbolLibraryFile, 0) == 0)
                    RemoveDeletedSymbolsFromFile(SymbolLibraryFile);
            }
            // Cleared whatever the answer, so a No is not asked about again until the library
            // changes once more.
            SymbolLibraryChanged = 0;
        }
        item->setChecked(false);
        PressSymbolEditorButton(false);
        symbolEditorPanel->hide();
        DrawingTabStrip->show();
        ShowCadToolbarButtons(-1);
        SetGraphicEditorMenus(-1);
        // Selecting the tab is followed by the tab strip's own mouse handler, run as for a click
        // on the first tab.
        DrawingTabStrip->setCurrentIndex(0);
        ResumeNextStep([&] { DrawingTabStrip_MouseUp(1, 0); });
        // Makes sure a drawing is current even if the tab handler did not choose one.
        // LeaveSymbolEditorForAnotherDesign relies on this to tell that the editor was left.
        if (CurrentDrawing < 1) CurrentDrawing = 1;
        ResumeNextStep([&] { mnuDrawTool_Click(kGraphicSymbolTool); });
        UnloadGraphicBuilder();
    }
    CADFormResize();
    ShowGridAndZoom();
    ShowLineCount();
}

// True means the caller may go on: at once when a drawing is current, or after the user agreed and
// the editor was left. Cancel returns false with the editor and its workspace untouched.
bool frmCAD::LeaveSymbolEditorForAnotherDesign() {
    if (CurrentDrawing > 0) return true;
    if (MsgBox("Opening another design will clear the current Symbol Editor workspace without "
               "saving.\nSelect OK to continue\nCancel to abort the command",
               vbOKCancel | vbCritical) != vbOK)
        return false;
    // CurrentDrawing is below 1 here, so the toggle takes its leaving branch, which may still ask
    // about saving a changed library.
    mnuLibraryGraphicEditor_Click();
    return CurrentDrawing > 0;
}

// The editor's label as the workspace redraw left it.
void frmCAD::ShowLineCount() {
    lblLineCount->setText(QString::fromStdString(DrawingWindow().LineCountCaption));
}

// Command numbers: 0 save, 1 new, 3 edit, 4 delete, 5 rename, 6 and 7 delete or rename a whole
// group; other numbers do nothing. The parameter is a reference, so callers need a named variable,
// not a literal.
void frmCAD::cmdGraphicEditor(int16_t& command) {
    if (DesignEditRefused()) return;
    switch (command) {
        case 0: {  // save, through the symbol builder
            // The builder takes group 0 of the workspace: only the workspace's groups are
            // dissolved, the user's groups on the drawings stay.
            ExplodeGroupsOnPage(0);
            SelectedGroup = 0;
            BuildSymbolAndOfferFixture();
            return;
        }
        case 1:
            StartNewSymbol();
            RedrawSymbolEditor(-1, 0, 0, 0);
            RepaintViews();
            ShowLineCount();
            return;
        case 3: {
            if (CurrentDrawing != 0) {
                MsgBox(
                    "Save the symbol first then edit it by entering the Graphic Symbol Editor "
                    "by selecting the Edit Symbols toolbar button.",
                    vbOKOnly);
                return;
            }
            const std::string question =
                std::string("OK to clear the current Symbol Editor workspace without saving.") +
                "\n" + "Select OK to continue" + "\n" + "Cancel to abort command";
            if (MsgBox(question, vbOKCancel | vbCritical) != vbOK) return;
            // When the load reports failure, the view and the line count stay as they were.
            if (!LoadSymbolForEditing(CurrentLibrarySymbol)) return;
            CenterPlan(0, 0);
            ShowLineCount();
            return;
        }
        case 4: {
            // The range test must come before the question, which indexes the library for the
            // symbol's name.
            if (CurrentDrawing != 0 || !SymbolLibrary.InRange(CurrentLibrarySymbol)) return;
            const std::string question = GetResourceText(730) + " Graphic Symbol: " +
                                         SymbolLibrary(CurrentLibrarySymbol).Name;
            if (MsgBox(question, vbYesNo) != vbYes) return;
            MarkSymbolDeleted(CurrentLibrarySymbol);
            FillInventoryTree(kDrawSymbol);
            return;
        }
        case 5:  // rename, through the symbol builder
            if (!SymbolLibrary.InRange(CurrentLibrarySymbol)) return;  // no symbol chosen
            SelectedGroup = 0;
            ShowGraphicBuilder(this, "False", true);
            FillInventoryTree(InventoryTreeMode);
            return;
        case 6:
        case 7:
            ChangeSymbolGroup(command == 6);
            return;
        default:
            return;
    }
}

// Deletes or renames the manufacturer or library of the symbol tree's selected node, with
// every symbol in it, then fills the symbol tree again.
void frmCAD::ChangeSymbolGroup(bool deleting) {
    const std::string key = TreeClickKey();
    if (key.empty()) return;  // no manufacturer or library chosen
    // Stays 0 when no symbol was touched; then neither the library nor the design is marked as
    // modified, though the tree is still filled again.
    int32_t changed = 0;
    if (deleting) {
        const std::string question =
            "Are you sure you want to delete the entire selected category of " + key + "?";
        if (MsgBox(question, vbYesNo) != vbYes) return;
        MarkSymbolGroupDeleted(key, SymbolLibrary, &changed);
    } else {
        if (MsgBox("Are you sure you want to rename the entire selected category?", vbYesNo) !=
            vbYes)
            return;
        // Trimmed before the test, so a name of blanks only ends the command just as an empty one
        // does.
        const std::string newName = vb::Trim(
            InputBox("Enter the new category name", "Rename", SymbolGroupRenameDefault(key)));
        if (newName.empty()) return;
        RenameSymbolGroup(key, newName, SymbolLibrary, &changed);
    }
    if (changed > 0) {
        // The library file takes the change when the editor is left and the user agrees.
        SymbolLibraryChanged = -1;
        DesignModified = -1;
    }
    FillInventoryTree(kDrawSymbol);
}

// Shared by the editor's save and the builder's own menu command. A new symbol is recognised by
// the library's growth: with an upper bound of 40 before and 41 after, a fixture is offered for
// CurrentLibrarySymbol. If the bound stays at 40, as after a cancel, nothing is offered.
void frmCAD::BuildSymbolAndOfferFixture() {
    const int32_t before = SymbolLibrary.UBound();
    ShowGraphicBuilder(this, "True", false);
    // The tree lists again what it listed (a symbol the builder added among them), whatever
    // the draw tool: the window starts with the cable tool while the tree lists fixture types.
    FillInventoryTree(InventoryTreeMode);
    if (SymbolLibrary.UBound() > before && SymbolLibrary.InRange(CurrentLibrarySymbol))
        addFixtFromGraphic(SymbolLibrary(CurrentLibrarySymbol).Name);
}

void frmCAD::mnuLibraryGraphicBuilder_Click() {
    if (DesignEditRefused()) return;
    // The question appears only when the library is not loaded; any answer but Yes stops before
    // the builder opens.
    if (SymbolLibraryLoaded == 0 &&
        MsgBox(std::string("Symbol library not loaded, symbol will only be added to the current "
                           "drawing.") +
                   "Do you want to continue?",
               vbYesNo) != vbYes)
        return;
    BuildSymbolAndOfferFixture();
}

// Save and delete are passed on only while the workspace is current. New asks its question here
// because cmdGraphicEditor clears for command 1 without asking, while edit, delete and the group
// commands ask there.
void frmCAD::AddSymbolEditorCommands(MenuCommandTable& table) {
    const auto add = [&table](const char* name, MenuCommand command) {
        AddMenuCommand(table, name, command);
    };
    add("mnuLibraryGraphicBuilder",
        [](frmCAD& w, const QString&, int) { w.mnuLibraryGraphicBuilder_Click(); });
    add("mnuLibraryGraphicEditor",
        [](frmCAD& w, const QString&, int) { w.mnuLibraryGraphicEditor_Click(); });
    add("mnuEditSaveGraphic", [](frmCAD& w, const QString&, int) {
        int16_t command = 0;
        if (CurrentDrawing == 0) w.cmdGraphicEditor(command);
    });
    add("mnuEditDeleteGraphic", [](frmCAD& w, const QString&, int) {
        int16_t command = 4;
        if (CurrentDrawing == 0) w.cmdGraphicEditor(command);
    });
    add("mnuEditNewGraphic", [](frmCAD& w, const QString&, int) {
        const std::string question =
            std::string("'New' will clear the current Symbol Editor workspace without saving.") +
            "\n" + "Select OK to continue" + "\n" + "Cancel to abort 'New' command";
        if (MsgBox(question, vbOKCancel | vbCritical) == vbOK) {
            int16_t command = 1;
            w.cmdGraphicEditor(command);
        }
    });
    add("mnuEditModifyGraphic", [](frmCAD& w, const QString&, int) {
        int16_t command = 3;
        w.cmdGraphicEditor(command);
    });
    add("mnuEditInvCategoryRightMouse", [](frmCAD& w, const QString&, int index) {
        if (index < 0 || index > 1) return;
        // Index 0 becomes command 6, delete the group, and index 1 becomes 7, rename it.
        int16_t command = static_cast<int16_t>(6 + index);
        w.cmdGraphicEditor(command);
    });
    add("mnuEditInvTreeRightMouse", [](frmCAD& w, const QString&, int index) {
        // By menu index: 0 edits the symbol (3), 1 deletes it (4), 2 renames it (5). The range
        // test below must keep to the length of this table.
        static constexpr int16_t kCommands[] = {3, 4, 5};
        if (index < 0 || index > 2) return;
        int16_t command = kCommands[index];
        w.cmdGraphicEditor(command);
    });
}
