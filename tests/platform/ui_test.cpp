// The user-interface layer of the core: message box styles, the scripted and
// headless implementations, dialogs, DoEvents and the busy pointer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "platform/ui/scripted_ui.h"
#include "platform/ui/userinterface.h"
#include "testing/scripted_ui.h"

namespace {

// One row of the style table: a buttons value and what the four MessageBox queries must make of
// it. escapeResult is a plain int16_t because it can be 0, which is no button: Abort/Retry/Ignore
// has nothing for Escape to choose.
struct StyleCase {
    int32_t buttons;
    std::vector<VbMsgBoxResult> set;
    int32_t icon;
    VbMsgBoxResult defaultResult;
    int16_t escapeResult;
};

// A buttons value is a sum of one button set, one icon, one default-button flag and modality
// flags, and each query must pick out its own part. For example vbYesNoCancel + vbExclamation +
// vbDefaultButton2 is 3 + 48 + 256 = 307: three buttons, the exclamation icon, No as the default
// and Cancel for Escape. A set without Cancel still has an Escape result when it is OK alone (OK)
// or Yes/No (No).
TEST(MessageBoxStyle, ButtonSetIconDefaultAndEscape) {
    const StyleCase cases[] = {
        {vbOKOnly, {vbOK}, 0, vbOK, vbOK},
        {vbOKCancel + vbQuestion, {vbOK, vbCancel}, vbQuestion, vbOK, vbCancel},
        {vbOKCancel + vbDefaultButton2, {vbOK, vbCancel}, 0, vbCancel, vbCancel},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton3,
         {vbAbort, vbRetry, vbIgnore},
         vbCritical,
         vbIgnore,
         0},
        {vbYesNoCancel + vbExclamation + vbDefaultButton2,
         {vbYes, vbNo, vbCancel},
         vbExclamation,
         vbNo,
         vbCancel},
        {vbYesNo + vbCritical + vbDefaultButton2, {vbYes, vbNo}, vbCritical, vbNo, vbNo},
        {vbYesNo + vbInformation, {vbYes, vbNo}, vbInformation, vbYes, vbNo},
        {vbRetryCancel + vbDefaultButton2, {vbRetry, vbCancel}, 0, vbCancel, vbCancel},
        // A default button beyond the set falls back to the first button.
        {vbYesNo + vbDefaultButton3, {vbYes, vbNo}, 0, vbYes, vbNo},
        {vbOKOnly + vbDefaultButton2, {vbOK}, 0, vbOK, vbOK},
        // Modality flags change nothing; icon bits that name no icon show none.
        {vbYesNo + vbSystemModal + vbQuestion, {vbYes, vbNo}, vbQuestion, vbYes, vbNo},
        {vbOKOnly + 80, {vbOK}, 0, vbOK, vbOK},
        // Unknown button sets show OK alone.
        {7, {vbOK}, 0, vbOK, vbOK},
    };
    for (const auto& c : cases) {
        // All rows share the same four checks, so the trace is what tells which sum failed.
        SCOPED_TRACE("buttons " + std::to_string(c.buttons));
        EXPECT_EQ(MessageBoxButtonSet(c.buttons), c.set);
        EXPECT_EQ(MessageBoxIcon(c.buttons), c.icon);
        EXPECT_EQ(MessageBoxDefaultResult(c.buttons), c.defaultResult);
        EXPECT_EQ(MessageBoxEscapeResult(c.buttons), c.escapeResult);
    }
}

// Scripted answers are used up in the order they were queued, so the first box gets No and the
// second gets OK.
TEST(MsgBox, RecordsPromptAndReturnsTheScriptedButton) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    ui.AnswerMessageBox(vbOK);
    // The line feed stands before the carriage return, the reverse of the usual pair, so a MsgBox
    // that tidied line breaks would fail the comparison below.
    const std::string text = std::string("Line one\n\r") + "Line two";

    EXPECT_EQ(
        MsgBox("Delete all drawing items?", vbYesNo + vbCritical + vbDefaultButton2, "Delete All"),
        vbNo);
    EXPECT_EQ(MsgBox(text), vbOK);

    // ASSERT stops the test here if a prompt is missing, as the lines below index the list.
    ASSERT_EQ(ui.Prompts().size(), 2u);
    const RecordedPrompt& first = ui.Prompts()[0];
    EXPECT_EQ(first.kind, PromptKind::MessageBox);
    EXPECT_EQ(first.text, "Delete all drawing items?");
    EXPECT_EQ(first.buttons, vbYesNo + vbCritical + vbDefaultButton2);
    EXPECT_EQ(first.title, "Delete All");
    // No title: the program's name; the text arrives as given, line breaks included.
    EXPECT_EQ(ui.Prompts()[1].title, "Darvello");
    EXPECT_EQ(ui.Prompts()[1].text, text);
    EXPECT_EQ(ui.Prompts()[1].buttons, vbOKOnly);
}

// Each kind of scripting mistake is reported with the prompt it concerns, and
// the prompt is then answered as dismissed.
TEST(ScriptedUserInterface, ReportsAnswersThatDoNotFitThePrompt) {
    // The handler replaces the default one, which throws, so that each MsgBox call returns and its
    // answer can be checked too. The scope is declared last and therefore ends first, which takes
    // ui out of use before it is destroyed.
    ScriptedUserInterface ui;
    std::vector<std::string> failures;
    ui.SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    ScopedUserInterface scope(ui);

    // Empty queue.
    EXPECT_EQ(MsgBox("Save changes?", vbYesNoCancel + vbDefaultButton2, "Darvello 10"), vbNo);
    // Dismissed means answered with the default button, not the Escape one: this box has No as its
    // second, default button, while Escape would have given Cancel.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("No scripted answer left"), std::string::npos);
    EXPECT_NE(failures[0].find("Save changes?"), std::string::npos);
    EXPECT_NE(failures[0].find("Darvello 10"), std::string::npos);

    // A button the box does not have.
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(MsgBox("Done.", vbOKOnly), vbOK);
    // The misfitting Yes is used up by this failure. Were it still at the head of the queue, the
    // next message box would complain about Yes again and not about the input box answer.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("Yes is not a button"), std::string::npos);

    // An answer for another kind of prompt stays queued for its own prompt.
    ui.AnswerInputBox("12");
    EXPECT_EQ(MsgBox("Continue?", vbOKCancel + vbDefaultButton2), vbCancel);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[2].find("for a input box, but the program showed message box"),
              std::string::npos);
    EXPECT_EQ(InputBox("Spacing"), "12");

    // A dialog of another kind than scripted.
    ui.AnswerOpenDialog("/tmp/a.ovd");
    FileDialogOptions options;
    options.title = "Save Lighting Plot File";
    EXPECT_EQ(ShowSaveDialog(options), "");
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[3].find("save dialog [Save Lighting Plot File]"), std::string::npos);
    // Yes and "12" are gone by now, so only the open dialog's path is left: the save dialog
    // reported it but did not take it.
    EXPECT_EQ(ui.PendingAnswers(), 1u);
    EXPECT_EQ(ui.DescribePendingAnswers(), "answer for a open dialog: \"/tmp/a.ovd\"\n");
}

// Without a failure handler the mistake travels through MsgBox to its caller as std::logic_error,
// so a forgotten answer cannot pass unnoticed.
TEST(ScriptedUserInterface, DefaultHandlerThrows) {
    ScriptedUserInterface ui;
    ScopedUserInterface scope(ui);
    EXPECT_THROW(MsgBox("Nobody answers"), std::logic_error);
}

// Each block must produce exactly one non-fatal failure containing the given text. The helper
// lives inside the block because a leftover answer can only be reported once its scope ends;
// declared outside, it would fail this test itself.
TEST(ScriptedUiHelper, FailsTheTestForUnansweredPromptsAndUnusedAnswers) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            MsgBox("Unexpected question", vbYesNo);
        },
        "Unexpected question");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbYes);
        },
        "answer for a message box: Yes");
}

// Cancel and an emptied text both return "", so the cancelled flag is the only way for a caller to
// tell them apart.
TEST(InputBox, TextCancelAndEmptyAnswerAreToldApart) {
    ScriptedUi ui;
    ui.AnswerInputBox("Front of House");
    ui.CancelInputBox();
    ui.AnswerInputBox("");

    // Starts as true so that the first call has to write false; a call that left the flag alone
    // would be caught. The third call must clear it again after the cancel.
    bool cancelled = true;
    EXPECT_EQ(InputBox("Enter Text to add.", "Add Text item", "", &cancelled), "Front of House");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(InputBox("Enter number", "Assign Channel Number", "1", &cancelled), "");
    EXPECT_TRUE(cancelled);
    // An empty answer stays empty: the default text is not put in its place. The empty title is
    // recorded as the program's name.
    EXPECT_EQ(InputBox("Enter New Folder Name", {}, "Darvello10", &cancelled), "");
    EXPECT_FALSE(cancelled);

    ASSERT_EQ(ui.Prompts().size(), 3u);
    EXPECT_EQ(ui.Prompts()[1].kind, PromptKind::InputBox);
    EXPECT_EQ(ui.Prompts()[1].title, "Assign Channel Number");
    EXPECT_EQ(ui.Prompts()[1].defaultText, "1");
    EXPECT_EQ(ui.Prompts()[2].title, "Darvello");
    EXPECT_EQ(ui.Prompts()[2].defaultText, "Darvello10");
}

// The request shared by the dialog tests. The filter is a list of description and pattern pairs,
// and filterIndex counts pairs from 1, so 2 means Backups. fileName starts as a pattern, which
// makes it easy to see whether a dialog replaced it.
FileDialogOptions PlotOpenOptions() {
    FileDialogOptions o;
    o.title = "Open Lighting Plot File";
    o.filter = "Design files (*.ovd)|*.ovd|Backups|*.ovB";
    o.filterIndex = 1;
    o.initialFolder = "/home/u/Files";
    o.fileName = "*.ovd";
    o.defaultExt = "ovd";
    o.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
    return o;
}

TEST(FileDialogs, OkStoresTheChoiceInTheOptions) {
    ScriptedUi ui;
    ui.AnswerOpenDialog("/home/u/Files/b.ovB", 2);
    ui.AnswerSaveDialog("/home/u/Files/new.ovd");  // filter left as requested

    FileDialogOptions open = PlotOpenOptions();
    EXPECT_EQ(ShowOpenDialog(open), "/home/u/Files/b.ovB");
    EXPECT_EQ(open.fileName, "/home/u/Files/b.ovB");
    EXPECT_EQ(open.filterIndex, 2);

    FileDialogOptions save = PlotOpenOptions();
    save.filterIndex = 1;
    EXPECT_EQ(ShowSaveDialog(save), "/home/u/Files/new.ovd");
    // The save answer named no filter, so the requested index must survive; the open answer above
    // changed its index from 1 to 2.
    EXPECT_EQ(save.filterIndex, 1);

    ASSERT_EQ(ui.Prompts().size(), 2u);
    const RecordedPrompt& p = ui.Prompts()[0];
    EXPECT_EQ(p.kind, PromptKind::OpenFile);
    EXPECT_EQ(p.title, "Open Lighting Plot File");
    EXPECT_EQ(p.dialog.filter, "Design files (*.ovd)|*.ovd|Backups|*.ovB");
    EXPECT_EQ(p.dialog.initialFolder, "/home/u/Files");
    // The prompt keeps the options as they were when the dialog was shown: still "*.ovd", although
    // open.fileName has since become the chosen path.
    EXPECT_EQ(p.dialog.fileName, "*.ovd");
    EXPECT_EQ(p.dialog.flags, cdlOFNFileMustExist | cdlOFNHideReadOnly);
    EXPECT_EQ(ui.Prompts()[1].kind, PromptKind::SaveFile);
}

// For the file and folder dialogs an empty scripted path means Cancel, unlike the input box, where
// an empty text is a valid answer.
TEST(FileDialogs, CancelKeepsTheOptionsOrRaisesTheCancelError) {
    ScriptedUi ui;
    ui.AnswerOpenDialog("");
    ui.AnswerSaveDialog("");
    ui.AnswerFolderDialog("");
    ui.AnswerFolderDialog("/home/u/Plots");

    FileDialogOptions open = PlotOpenOptions();
    EXPECT_EQ(ShowOpenDialog(open), "");
    EXPECT_EQ(open.fileName, "*.ovd");
    EXPECT_EQ(open.filterIndex, 1);

    FileDialogOptions save = PlotOpenOptions();
    save.cancelError = true;
    // Written as try and catch because the number and the description are both checked.
    // ADD_FAILURE reports a missing error without ending the test, so the folder checks still run.
    try {
        ShowSaveDialog(save);
        ADD_FAILURE() << "Cancel raised no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), cdlCancel);
        EXPECT_EQ(e.Description(), "Cancel was selected.");
    }
    EXPECT_EQ(save.fileName, "*.ovd");

    EXPECT_EQ(ShowFolderDialog("New Folder", "/home/u"), "");
    EXPECT_EQ(ShowFolderDialog("New Folder"), "/home/u/Plots");
    // Index 2 holds because the cancelled save dialog was recorded as well, even though it raised
    // an error.
    EXPECT_EQ(ui.Prompts()[2].kind, PromptKind::Folder);
    EXPECT_EQ(ui.Prompts()[2].dialog.initialFolder, "/home/u");
}

TEST(HeadlessUserInterface, AnswersDefaultsAndLogsEveryPrompt) {
    // Null selects the headless implementation. An installed one would answer the prompts below in
    // its place, so the test stops if there was any.
    ASSERT_EQ(SetUserInterface(nullptr), nullptr);  // no other implementation was left installed
    testing::internal::CaptureStderr();
    const VbMsgBoxResult box = MsgBox("Overwrite the file?", vbYesNoCancel + vbDefaultButton3);
    // Starts as true to show that the headless input box counts as confirmed: it returns its
    // default text and clears the flag.
    bool cancelled = true;
    const std::string text = InputBox("Start number", "Renumber", "1", &cancelled);
    FileDialogOptions options = PlotOpenOptions();
    const std::string path = ShowOpenDialog(options);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(box, vbCancel);
    EXPECT_EQ(text, "1");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(path, "");
    EXPECT_NE(log.find("[Darvello] Overwrite the file? -> Cancel"), std::string::npos) << log;
    EXPECT_NE(log.find("[Renumber] Start number -> \"1\""), std::string::npos) << log;
    EXPECT_NE(log.find("[Open Lighting Plot File] open dialog -> Cancel"), std::string::npos)
        << log;

    options.cancelError = true;
    // This second capture only keeps the prompt's log line out of the test output; the text is
    // dropped.
    testing::internal::CaptureStderr();
    EXPECT_THROW(ShowOpenDialog(options), VbError);
    testing::internal::GetCapturedStderr();
}

TEST(UserInterfaceSelection, SetReturnsThePreviousAndNullMeansHeadless) {
    // Both objects are local, so the test must end with neither installed, or later tests would
    // reach a dead object.
    ScriptedUserInterface a, b;
    EXPECT_EQ(SetUserInterface(&a), nullptr);
    EXPECT_EQ(&CurrentUserInterface(), &a);
    EXPECT_EQ(SetUserInterface(&b), &a);
    EXPECT_EQ(SetUserInterface(nullptr), &b);
    EXPECT_NE(dynamic_cast<HeadlessUserInterface*>(&CurrentUserInterface()), nullptr);
    {
        ScopedUserInterface scope(a);
        DoEvents();
        DoEvents();
    }
    // Both calls went to a, the implementation installed at the time. When the scope ended it put
    // back the null it had found, hence headless again below.
    EXPECT_EQ(a.DoEventsCalls(), 2);
    EXPECT_NE(dynamic_cast<HeadlessUserInterface*>(&CurrentUserInterface()), nullptr);
}

TEST(BusyPointer, GuardsNestAndRestoreWhatTheyFound) {
    ScriptedUi ui;
    {
        BusyPointer outer;
        EXPECT_TRUE(ui.BusyPointerShown());
        {
            BusyPointer inner;
            EXPECT_TRUE(IsBusyPointer());
        }
        EXPECT_TRUE(ui.BusyPointerShown());  // the inner guard found it busy
    }
    EXPECT_FALSE(ui.BusyPointerShown());
    // Only real changes are recorded: the inner guard found the pointer busy and left it busy, so
    // it adds nothing.
    EXPECT_EQ(ui.BusyPointerChanges(), (std::vector<bool>{true, false}));

    // Unbalanced plain calls never stack up.
    SetBusyPointer(true);
    SetBusyPointer(true);
    SetBusyPointer(false);
    EXPECT_FALSE(IsBusyPointer());
    EXPECT_EQ(ui.BusyPointerChanges(), (std::vector<bool>{true, false, true, false}));

    // A guard whose scope clears the pointer itself still restores the state it found.
    {
        BusyPointer guard;
        SetBusyPointer(false);
    }
    EXPECT_FALSE(IsBusyPointer());
}

// The busy state belongs to the program and follows the installed implementation: installing
// another clears the old one's pointer and shows the new one's, and leaving the scope moves it
// back.
TEST(BusyPointer, MovesToANewlyInstalledImplementation) {
    ScriptedUserInterface first, second;
    ScopedUserInterface scope(first);
    SetBusyPointer(true);
    {
        ScopedUserInterface inner(second);
        EXPECT_FALSE(first.BusyPointerShown());
        EXPECT_TRUE(second.BusyPointerShown());
    }
    EXPECT_FALSE(second.BusyPointerShown());
    EXPECT_TRUE(first.BusyPointerShown());
    // Cleared before the scope ends, since a busy state would otherwise pass on to whatever is
    // installed next.
    SetBusyPointer(false);
    EXPECT_FALSE(first.BusyPointerShown());
}

}  // namespace
