// The rule every scripted prompt applies to the messages a test meets (testing/message_rules.h):
// it tells a sentence from a text that shows an error number, a routine name or a bare error kind.
#include "testing/message_rules.h"

#include <gtest/gtest.h>

namespace {

// The rows come in near pairs, so a rule that is too broad fails as surely as one that is too
// narrow. A number followed by two blanks is fine in "Channel 4  and channel 5" but not in "13
// Type mismatch"; "error 2" passes inside a quoted file name, while "Error 53:" does not. A bare
// error kind counts even on the second line of a text.
TEST(MessageRules, TellSentencesFromNumbersRoutineNamesAndBareErrorKinds) {
    const struct {
        const char* text;
        bool fine;
    } cases[] = {
        {"The design could not be saved: the disk is full. Free some space and save again.", true},
        {"Delete the 3 selected items?", true},
        {"Dimmer 12 is patched twice: give one of them another dimmer.", true},
        {"Channel 4  and channel 5 share a dimmer.", true},
        {"Print the 2 pages of the plot?", true},
        {"The file \"error 2.ovd\" was saved.", true},
        {"Lamp code FEL is not in the library.", true},
        {"13  Type mismatch", false},
        {"Error 53: the file was not found.", false},
        {"Run-time error 380", false},
        {"Error Encountered: 75  Path/File access error", false},
        {"Error #9 while reading the symbols.", false},
        {"Overflow", false},
        {"Type mismatch.", false},
        {"Could not open the library.\nSubscript out of range", false},
        {"Subscript out of range", false},
        {"frmCAD could not draw the plan.", false},
        {"The export failed in cmdExport_Click.", false},
        {"OpenPlotFile() failed.", false},
        {"The file could not be read.\nModule: FileIOModule\nFunction: symbolFileIO", false},
        {"An error was encountered in module:Export2LW5 while saving export file a.txt", false},
        {"Overflow occurred in function 'APIDrawText' module 'printpltapi'", false},
        {"The DMX module did not answer: start olad and try again.", true},
        {"Check the function of each channel.", true},
    };
    // An empty result means no fault, so "Overflow", with fine false, needs a non-empty one; its
    // wording is not checked, only printed on a mismatch. EXPECT rather than ASSERT lets the
    // remaining rows run after a failure.
    for (const auto& c : cases)
        EXPECT_EQ(messagerules::MessageFault(c.text).empty(), c.fine)
            << c.text << ": " << messagerules::MessageFault(c.text);
}

}  // namespace
