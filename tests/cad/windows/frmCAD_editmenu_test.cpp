// The Edit menu of the drawing window: each command sets its tool and its
// prompt, or asks its question and acts only on the affirmative answer.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QMenu>
#include <tuple>

#include "cad/menus/editmenu.h"
#include "cad/tools/toolstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "testing/modal_dialogs.h"

namespace cadwindowtest {
namespace {

// Reads the prompt as the window's panel shows it now. PromptText, checked separately below, is
// the copy kept for returning to an earlier tool, so the two can differ.
std::string Prompt(frmCAD* cad) {
    return cad->PanelText("Prompt").toStdString();
}

// One trial of a numbering command: what is answered, then what must be asked and what must hold
// afterwards. In a row whose tool does not start, tool, start and prompt repeat the values the
// loop sets beforehand (3, 77 and "Moving"), which proves that nothing was touched.
struct NumberingCase {
    const char* item;
    const char* answer;  // nullptr: Cancel
    int16_t tool;        // 3: not started, the Attributes tool stays
    const char* question;
    const char* title;
    // Expected NextAssignNumber, which is not always the number typed. Halves go to the even
    // neighbour, so 12.5 gives 12 and 13.5 gives 14. Text after the number is ignored, as in "13.5
    // A", an empty answer gives 1, and -0.4 gives 0.
    int16_t start;
    const char* prompt;
    // Also decides how many prompts are expected: two when a message box follows the input box,
    // otherwise one.
    const char* refusal;  // the message that refuses the answer, or nullptr
};

TEST_F(CadWindowTest, NumberingToolsAskForTheirStartNumber) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const NumberingCase cases[] = {
        {"mnuEditAssignDimmer", "12.5", 14, "Enter number to start Dimmer numbering from:",
         "Assign Dimmer Number", 12, "Select Instrument to assign dimmer number 12", nullptr},
        {"mnuEditAssignCircuit", "13.5 A", 15, "Enter number to start Circuit numbering from:",
         "Assign Circuit Number", 14, "Select Instrument to assign circuit number 14", nullptr},
        {"mnuEditAssignChannel", "", 13, "Enter number to start Channel numbering from:",
         "Assign Channel Number", 1, "Select Instrument to assign channel number 1", nullptr},
        {"mnuEditManRenumInst", "-0.4", 10, "Enter number to start Instrument renumbering from:",
         "Manual Renumber Instruments", 0, "Select Instrument to renumber to 0", nullptr},
        // Cancel starts no tool; an answer without a number, or past the largest, is refused.
        {"mnuEditAssignChannel", nullptr, 3, "Enter number to start Channel numbering from:",
         "Assign Channel Number", 77, "Moving", nullptr},
        {"mnuEditAssignChannel", "abc", 3,
         "Enter number to start Channel numbering from:", "Assign Channel Number", 77, "Moving",
         "\"abc\" is not a number to start from: enter a whole number from -32768 to 32767. The "
         "tool is not started."},
        {"mnuEditAssignDimmer", "99999", 3,
         "Enter number to start Dimmer numbering from:", "Assign Dimmer Number", 77, "Moving",
         "\"99999\" is not a number to start from: enter a whole number from -32768 to 32767. "
         "The tool is not started."},
    };
    // All rows run in the same window, so each one first puts back the state the row before it may
    // have changed.
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " answered " + (c.answer ? c.answer : "Cancel"));
        EditTool = 3;
        ToolStep = 2;
        // No row that starts its tool expects 77, so a number left unset cannot pass for a right
        // one.
        NextAssignNumber = 77;
        cad->SetPanelText("Prompt", "Moving");
        // A new script for each row, so that Prompts() counts only this row's questions. The
        // answers are queued before the trigger because the command asks while trigger() is still
        // running.
        ScriptedUi ui;
        if (c.answer)
            ui.AnswerInputBox(c.answer);
        else
            ui.CancelInputBox();
        // Queued after the input box answer, since the refusal is shown only once that answer has
        // been judged.
        if (c.refusal) ui.AnswerMessageBox(vbOK);
        cad->Item(c.item)->trigger();
        // An assertion that ends the test, because the lines below index the prompts and would
        // read past the end if one were absent.
        ASSERT_EQ(ui.Prompts().size(), c.refusal ? 2u : 1u);
        EXPECT_EQ(ui.Prompts()[0].kind, PromptKind::InputBox);
        EXPECT_EQ(ui.Prompts()[0].text, c.question);
        EXPECT_EQ(ui.Prompts()[0].title, c.title);
        EXPECT_EQ(ui.Prompts()[0].defaultText, "1");
        if (c.refusal) {
            EXPECT_EQ(ui.Prompts()[1].text, c.refusal);
        }
        EXPECT_EQ(EditTool, c.tool);
        EXPECT_EQ(NextAssignNumber, c.start);
        EXPECT_EQ(Prompt(cad), c.prompt);
        EXPECT_EQ(ToolStep, 2) << "the running step is left as it was";
    }
}

// The steps build on each other: SavedEditTool and PromptText carry over from one command to the
// next, so their order matters.
TEST_F(CadWindowTest, GroupAndOriginPicksSaveTheToolTheyReturnTo) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // Read before any command runs, because each of them overwrites the panel. It is compared
    // later with the saved PromptText.
    const std::string attributes = Prompt(cad);  // the start tool, Attributes (3)

    // Delete Position from Group does not save the tool; Explode Selected Group does.
    SavedEditTool = 0;
    cad->Item("mnuEditDelPipeGroup")->trigger();
    EXPECT_EQ(EditTool, 17);
    // Still the 0 set above. Both group commands select tool 17, so only the saved tool and the
    // prompt tell them apart.
    EXPECT_EQ(SavedEditTool, 0);
    EXPECT_EQ(Prompt(cad), "Select Position to remove from Group");
    // The command before left 17 in force. Going back to 3 makes the saved value recognisable as
    // the tool that was on before the explode command.
    EditTool = 3;
    cad->Item("mnuEditExplodeGroup")->trigger();
    EXPECT_EQ(EditTool, 17);
    EXPECT_EQ(SavedEditTool, 3);
    EXPECT_EQ(Prompt(cad), "Select a selection group to explode");
    cad->Item("mnuEditAddPipeToGroup")->trigger();
    EXPECT_EQ(EditTool, 16);
    EXPECT_EQ(Prompt(cad), "Select Position to Group");

    // Origin chosen twice saves the tool once.
    EditTool = 3;
    // The group commands left their own prompt in the panel. The starting one is put back so that
    // Origin has the matching pair, tool 3 and its prompt, to save.
    cad->SetPanelText("Prompt", QString::fromStdString(attributes));
    cad->Item("mnuEditRulerOrigin")->trigger();
    // The origin tool (-4) is already on here. Saving again would store -4 and the origin prompt,
    // and the way back to tool 3 would be lost.
    cad->Item("mnuEditRulerOrigin")->trigger();
    EXPECT_EQ(EditTool, -4);
    EXPECT_EQ(SavedEditTool, 3);
    EXPECT_EQ(PromptText, attributes);
    EXPECT_EQ(Prompt(cad), "Select point for new Origin");

    // Sheet Origin under a numbering tool keeps the older saved tool and prompt.
    {
        ScriptedUi ui;
        ui.AnswerInputBox("5");
        cad->Item("mnuEditAssignChannel")->trigger();
    }
    // Cleared so that the 3 expected below can only come from the Sheet Origin command.
    ToolStep = 0;
    cad->Item("mnuEditSheetOrigin")->trigger();
    EXPECT_EQ(EditTool, -3);
    EXPECT_EQ(ToolStep, 3);
    // The tool in force was the channel numbering tool (13), yet 3 is still the one saved: a pick
    // started from a numbering tool returns to the tool before it.
    EXPECT_EQ(SavedEditTool, 3);
    EXPECT_EQ(PromptText, attributes);
    EXPECT_EQ(Prompt(cad), "Select new center point for Sheet Outline");
}

TEST_F(CadWindowTest, ChangeGelAndGoboLeaveTheToolAndItsPrompt) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    EditTool = 2;
    cad->SetPanelText("Prompt", "Moving");
    // Change GEL Color and Change Gobo Assignment open their windows, closed here without a
    // change; each sees the change tool while it is shown.
    for (const auto& [item, window, tool] : {std::tuple{"mnuEditChangeGel", "GELAssign", 18},
                                             {"mnuEditChangeGobo", "frmGoboAssign", 20}}) {
        bool shown = false;
        int16_t toolShown = 0;
        // Registered before the trigger, because the window is modal and trigger() returns only
        // once it has closed. The tool is read inside the handler, since by the time trigger()
        // returns the old tool is back.
        WhenModalShows(QString::fromLatin1(window), [&](QWidget* w) {
            shown = true;
            toolShown = EditTool;
            w->close();
        });
        cad->Item(item)->trigger();
        // Without this check, a window that never opened would show up only as a wrong tool
        // number.
        EXPECT_TRUE(shown) << item;
        EXPECT_EQ(toolShown, tool) << item;
    }
    EXPECT_EQ(EditTool, 2);
    EXPECT_EQ(Prompt(cad), "Moving");
}

TEST_F(CadWindowTest, DeleteAllAsksWithNoAsTheDefault) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    CurrentDrawing = 2;
    CurrentLayer = 1;
    Layers(1).Name = "Rigging";
    // Returns the row number, by which the tests look the record up again after each command.
    // Deleting sets Flag to -1 and leaves the row in place, so the number stays usable.
    auto addText = [](int16_t page, int16_t layer) {
        const int32_t i = AddPlotRecord(TextItems);
        TextItems(i).Page = page;
        TextItems(i).Layer = layer;
        TextItems(i).TextString = "note";
        return i;
    };
    // The three records differ from the current drawing 2 and layer 1 in nothing, in the layer
    // only, and in the drawing only.
    const int32_t onLayer = addText(2, 1), otherLayer = addText(2, 2), otherDrawing = addText(1, 1);
    {
        ScriptedUi ui;
        // Takes the answer that the default button gives instead of naming No. With
        // vbDefaultButton2 on a Yes/No box that is No, so pressing Enter deletes nothing.
        ui.AnswerMessageBox(MessageBoxDefaultResult(vbYesNo | vbCritical | vbDefaultButton2));
        cad->Item("mnuEditDelCurrentDrawing")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Are you sure you want to Delete all drawing items from the Section drawing?");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo | vbCritical | vbDefaultButton2);
        EXPECT_EQ(TextItems(onLayer).Flag, 0) << "Enter answers No";
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuEditDelCurrentLayer")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Are you sure you want to Delete all drawing items from the Rigging layer?");
        EXPECT_EQ(TextItems(onLayer).Flag, -1);
        EXPECT_EQ(TextItems(otherLayer).Flag, 0);
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->Item("mnuEditDelCurrentDrawing")->trigger();
        // The layer command has already marked the first record, so this one is what shows that
        // the drawing command reaches every layer.
        EXPECT_EQ(TextItems(otherLayer).Flag, -1);
        // This record lies on layer 1 of drawing 1. Its 0 therefore covers both commands: deleting
        // layer 1 also stayed within the current drawing.
        EXPECT_EQ(TextItems(otherDrawing).Flag, 0);
    }
}

TEST_F(CadWindowTest, ExplodeAllAndTheResetsActOnlyOnYes) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const int32_t grouped = AddPlotRecord(TextItems);
    TextItems(grouped).Page = 3;
    // A 16-bit field ends at 32767 and would turn 40000 into -25536, so the check after the
    // refusal would fail.
    TextItems(grouped).Group = 40000;  // group numbers beyond 16 bits
    const int32_t unit = AddPlotRecord(Instruments);
    Instruments(unit).Page = 1;
    Instruments(unit).X = 10;
    Instruments(unit).Y = 20;
    // The reset moves the focus point onto the unit's own position. Four different numbers (10,
    // 20, 99, 98) make swapped axes or a skipped one visible.
    Instruments(unit).FocusX = 99;
    Instruments(unit).FocusY = 98;
    struct Case {
        const char* item;
        VbMsgBoxResult answer;
        const char* question;
        int32_t buttons;
    };
    const Case cases[] = {
        {"mnuEditExplodeGroupAll", vbNo, "Are you sure you want to explode all selection groups?",
         vbYesNo},
        {"mnuEditResetFocusPoints", vbCancel,
         "Are you sure you want to reset all Instrument Focus Points?", vbOKCancel},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        cad->Item(c.item)->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, c.question);
        EXPECT_EQ(ui.Prompts()[0].buttons, c.buttons);
    }
    EXPECT_EQ(TextItems(grouped).Group, 40000);
    EXPECT_EQ(Instruments(unit).FocusX, 99);
    {
        ScriptedUi ui;
        // The answers are used in the order of the two triggers: Yes for the Yes/No box, then OK
        // for the OK/Cancel box.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuEditExplodeGroupAll")->trigger();
        cad->Item("mnuEditResetFocusPoints")->trigger();
    }
    EXPECT_EQ(TextItems(grouped).Group, 0) << "every drawing's groups";
    EXPECT_EQ(Instruments(unit).FocusX, 10);
    EXPECT_EQ(Instruments(unit).FocusY, 20);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        cad->Item("mnuEditResetAttributes")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Are you sure you want to reset all Instrument attributes to their original "
                  "locations?");
    }
}

TEST_F(CadWindowTest, AutoRenumberLeavesLaddersAndBooms) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    auto position = [](int16_t type, int16_t page) {
        const int32_t p = AddPlotRecord(LightingPositions);
        LightingPositions(p).Type = type;
        LightingPositions(p).Page = page;
        LightingPositions(p).Name = "P" + std::to_string(p);
        return p;
    };
    // Ties a unit to its position by row number and by name, and takes over the position's
    // drawing, so that the three always agree.
    auto hang = [](int32_t p, const char* number, float x) {
        const int32_t u = AddPlotRecord(Instruments);
        Instruments(u).Page = LightingPositions(p).Page;
        Instruments(u).HolderNumber = static_cast<int16_t>(p);
        Instruments(u).Position = LightingPositions(p).Name;
        Instruments(u).Number = number;
        Instruments(u).X = x;
        return u;
    };
    const int32_t ladder = position(3, 1), boom = position(4, 1);
    const int32_t a = hang(ladder, "7", 0), b = hang(boom, "9", 0);
    // Only the ladder and the boom have been added so far, so this run shows that their units keep
    // their numbers. The second run repeats that with pipes present.
    cad->Item("mnuEditAutoRenumInst")->trigger();
    EXPECT_EQ(Instruments(a).Number, "7");
    EXPECT_EQ(Instruments(b).Number, "9");
    const int32_t pipe = position(1, 1), elsewhere = position(1, 2);
    // The pipe's units are hung in the reverse of their x order. The checks ask only that both
    // numbers change and differ, not which unit gets which.
    const int32_t c = hang(pipe, "44", 10), d = hang(pipe, "45", 0), e = hang(elsewhere, "46", 0);
    cad->Item("mnuEditAutoRenumInst")->trigger();
    EXPECT_NE(Instruments(c).Number, "44");
    EXPECT_NE(Instruments(d).Number, "45");
    EXPECT_NE(Instruments(c).Number, Instruments(d).Number);
    EXPECT_EQ(Instruments(e).Number, "46") << "another drawing's pipe";
    EXPECT_EQ(Instruments(a).Number, "7");
}

TEST_F(CadWindowTest, ViewerModeRefusesEveryEditCommand) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const int32_t note = AddPlotRecord(TextItems);
    TextItems(note).Page = 1;
    // Set after the window has opened, so that the commands' own refusal is tested and not the
    // menu cut made for a viewer's window.
    ViewerMode = -1;
    EditTool = 3;
    ScriptedUi ui;  // nothing may be asked
    for (const char* item :
         {"mnuEditAssignChannel", "mnuEditManRenumInst", "mnuEditDelCurrentDrawing",
          "mnuEditDelCurrentLayer", "mnuEditExplodeGroupAll", "mnuEditResetFocusPoints",
          "mnuEditResetAttributes", "mnuEditAddPipeToGroup", "mnuEditExplodeGroup",
          "mnuEditRulerOrigin", "mnuEditSheetOrigin", "mnuEditAssignGel"})
        cad->Item(item)->trigger();
    // Drawing Info's library commands: symbol flags, renumbering and the three clean-ups.
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "Zoom";
    // Class and Number are given values that the library commands below could change, so a command
    // that ran in spite of the mode would show.
    SymbolLibrary(1).Class = -1;  // a user's symbol
    SymbolLibrary(1).Number = 7;
    for (int index = 9; index <= 13; ++index) cad->Item("mnuDebug", index)->trigger();
    EXPECT_EQ(SymbolLibrary(1).Class, -1);
    EXPECT_EQ(SymbolLibrary(1).Number, 7);
    // One script without answers covers every command above, so a single question from any of them
    // fails here.
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(EditTool, 3);
    EXPECT_EQ(TextItems(note).Flag, 0);
    // The mode is a program-wide variable, so the test puts it back itself.
    ViewerMode = 0;
}

// A window opened for viewing shows the viewing, printing and opening commands only, and File >
// Save refuses before any save window.
TEST_F(CadWindowTest, ViewerWindowCutsItsMenusAndRefusesToSave) {
    // Here the mode comes before the window, because the menus are cut as it is built.
    ViewerMode = -1;
    frmCAD* cad = ShowCad();
    for (const char* menu : {"mnuDraw", "mnuInstruments", "mnuStyleS"})
        EXPECT_FALSE(cad->Menu(menu)->menuAction()->isVisible()) << menu;
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuEditCut", "mnuEditProp",
                             "mnuEditAssignChannel", "mnuViewPropertiesBar"})
        EXPECT_FALSE(cad->Item(item)->isVisible()) << item;
    for (const char* item : {"mnuFileOpen", "mnuFileNew", "mnuEditSheetOrigin", "M_ShowSheet"})
        EXPECT_TRUE(cad->Item(item)->isVisible()) << item;
    for (int index = 9; index <= 13; ++index)
        EXPECT_FALSE(cad->Item("mnuDebug", index)->isVisible()) << "Drawing Info " << index;
    EXPECT_TRUE(cad->Item("mnuDebug", 0)->isVisible()) << "a table dump changes nothing";
    // Gives Save something to write. The same value is expected afterwards, since a refused save
    // must not mark the design as saved.
    DesignModified = -1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileSave")->trigger();  // as Ctrl+S does
        // The refusal is the only prompt. The command can still run while its menu item is hidden,
        // so it has to check the mode itself.
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "This design is open for viewing only and cannot be saved.");
    }
    EXPECT_EQ(DesignModified, -1);
    ViewerMode = 0;
}

}  // namespace
}  // namespace cadwindowtest
