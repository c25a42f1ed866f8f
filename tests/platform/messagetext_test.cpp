// Every message box shows the runtime's errors as sentences: a bare description of the runtime's
// becomes what failed and what to do, and error numbers and the names of modules and routines
// are left out; any other text is shown as it is.
#include "platform/ui/messagetext.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/userinterface.h"
#include "testing/scripted_ui.h"

namespace {

const std::string kOverflow = RuntimeErrorSentence("Overflow");
const std::string kMismatch = RuntimeErrorSentence("Type mismatch");
const std::string kSubscript = RuntimeErrorSentence("Subscript out of range");
const std::string kUnforeseen = RuntimeErrorSentence("Internal error");

TEST(MessageForUser, RuntimeErrorsBecomeSentencesWithoutNumbersOrRoutineNames) {
    EXPECT_EQ(kOverflow,
              "A number was too large for the value it was to go into. Check the numbers entered "
              "and try again.");
    EXPECT_EQ(kSubscript,
              "An item the command needed is missing from its list; the design or library may be "
              "damaged. Save your work under a new name and check the items concerned.");
    ASSERT_NE(kMismatch, "");
    EXPECT_EQ(RuntimeErrorSentence("overflow."), kOverflow);
    EXPECT_EQ(RuntimeErrorSentence("The plan overflowed"), "");
    const std::string br = "\n\r";  // the program's line break
    const struct {
        std::string shown, expected;
    } cases[] = {
        {"Overflow", kOverflow},
        {"Subscript out of range", kSubscript},
        {"9  Subscript out of range", kSubscript},
        {"Could not read the file." + br + "Type mismatch",
         "Could not read the file." + br + kMismatch},
        {"Error Encountered: 6  Overflow" + br + "File was not saved.",
         kOverflow + br + "File was not saved."},
        {"13   Type mismatch (Qty) and 2 more values of this item",
         kMismatch + " It concerns: (Qty) and 2 more values of this item."},
        {"Error 380: Invalid Font Style Gothic, replaced with font Courier New",
         "Invalid Font Style Gothic, replaced with font Courier New"},
        {"The symbols could not be saved." + br + "Module: FileIOModule" + br +
             "Function: symbolFileIO",
         "The symbols could not be saved."},
        {"An error was encountered in module:Export2LW5  while saving export file a.txt",
         "An error was encountered while saving export file a.txt"},
        {"Error 6 Overflow occurred in function 'APIDrawText' module 'printpltapi'", kOverflow},
        {"Module: StartUpModule" + br + "Function: Main" + br + "Error: File not found",
         RuntimeErrorSentence("File not found")},
        {"an error was encountered in module:  DBFUNC.PrintLineSymbolData",
         "an error was encountered"},
        {"The file \"error 2.ovd\" was saved.", "The file \"error 2.ovd\" was saved."},
        // Texts that are sentences already are kept as they are, numbers in them included.
        {"Delete the 3 selected items?", "Delete the 3 selected items?"},
        {"Dimmer 12 is patched twice." + br + br + "Patch it again.",
         "Dimmer 12 is patched twice." + br + br + "Patch it again."},
        {"", ""},
        // A number that says nothing of what failed is never shown as an empty box.
        {"Error 5", kUnforeseen},
        {"Error 13:", kUnforeseen},
        {"Run-time error 91", kUnforeseen},
        {"Error 5" + br + "The view was not printed.",
         kUnforeseen + br + "The view was not printed."},
        {"Module: ViewTools" + br + "Function: ApplyViewTool", kUnforeseen},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageForUser(c.shown), c.expected) << c.shown;
}

TEST(MessageForUser, EveryMessageBoxShowsTheMendedText) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    MsgBox("Error Encountered: 9  Subscript out of range", vbOKOnly);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, kSubscript);
}

TEST(MessageForUser, ABareErrorNumberShowsASentenceNotAnEmptyBox) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    MsgBox("Error 6", vbOKOnly);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "The program met an unexpected problem. Save your work under a new name and try "
              "again.");
}

}  // namespace
