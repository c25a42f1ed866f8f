/*
 * Checks what the main frame does when the program exits and how it sizes and opens its windows.
 * The exit asks about unsaved changes, saves if told to, and only then goes on to the window slots
 * and settings; a cancel or a failed save returns false and stops it before that. The tests steer
 * it through globals such as DesignModified and CurrentFileName and through queued message box
 * answers, and they use the count of DoEvents calls to see whether the storing step was reached.
 */
#include "shell/mainframe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "shell/windowslots.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

class MainFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        FileDirectory = "/home/u/Files";
    }
};

TEST_F(MainFrameTest, ExitRecordsTheOpenWindowsAndMarksTheOthersClosed) {
    // Every slot starts with the same filled-in values, so a slot the exit fails to update, or a
    // place it wrongly overwrites, shows up below.
    for (int slot = 0; slot <= 10; ++slot) WindowSlots(slot) = {2, 10, 20, 300, 400};
    RecordWindowStatesAtExit(0, 105, 210, 6000, 8010,
                             {{"frmCueEditor", 1},
                              {"frmCalcPhotometrics", 0},
                              {"frmCalcElectrics", 2},
                              {"frmTVFilmCalcs", 0},
                              {"frmSomeDialog", 1}});
    EXPECT_EQ(WindowSlots(0), (WindowSlot{0, 105, 210, 6000, 8010}));
    // State 3 marks a closed window. Slots whose window is not in the list get it, listed windows
    // keep the state they report, and frmSomeDialog, which has no slot, changes nothing.
    const std::map<int, int16_t> expected = {{1, 3}, {2, 3}, {3, 2}, {4, 3}, {5, 0},
                                             {6, 0}, {7, 3}, {8, 3}, {9, 1}, {10, 3}};
    for (auto [slot, state] : expected) {
        EXPECT_EQ(WindowSlots(slot).State, state) << slot;
        EXPECT_EQ(WindowSlots(slot).Width, 400) << "places are the windows' own business";
    }
}

TEST_F(MainFrameTest, MaximisedFrameKeepsItsLastNormalPlace) {
    WindowSlots(0) = {0, 1, 2, 3000, 4000};
    RecordWindowStatesAtExit(2, 0, 0, 9000, 12000, {{"frmCloudServices", 2}, {"frmBrowser", 0}});
    // Only the state is taken from a maximised frame. Its present size of 9000 by 12000 is
    // dropped, so that restoring the window later still finds the last normal place.
    EXPECT_EQ(WindowSlots(0), (WindowSlot{2, 1, 2, 3000, 4000}));
    EXPECT_EQ(WindowSlots(10).State, 2);
    EXPECT_EQ(WindowSlots(2).State, 0);
}

TEST_F(MainFrameTest, NoPromptWithoutChangesOrInViewerMode) {
    ScriptedUi ui;
    EXPECT_TRUE(MainFrameUnload());
    DesignModified = -1;
    // Viewer mode alone silences the question here, as the design is marked changed.
    ViewerMode = -1;
    EXPECT_TRUE(MainFrameUnload());
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(ui.DoEventsCalls(), 2) << "each exit went on to the settings";
}

TEST_F(MainFrameTest, CancelKeepsTheProgramRunningWithNothingStored) {
    ScriptedUi ui;
    DesignModified = -1;
    ui.AnswerMessageBox(vbCancel);
    EXPECT_FALSE(MainFrameUnload());
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to save your changes before Exiting?");
    EXPECT_EQ(ui.Prompts()[0].title, "Darvello");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNoCancel | vbCritical);
    EXPECT_EQ(ui.DoEventsCalls(), 0) << "slots and settings are not stored";
    // The flag must survive a cancel, or the next exit would drop the changes without asking.
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(MainFrameTest, NoExitsWithoutSaving) {
    ScriptedUi ui;
    DesignModified = -1;
    CurrentFileName = "/home/u/Files/show.ovd";
    ui.AnswerMessageBox(vbNo);
    EXPECT_TRUE(MainFrameUnload());
    EXPECT_EQ(ui.Prompts().size(), 1u) << "no save was tried";
    // A successful save would clear this flag and a failed one would add a message, so one prompt
    // and an unchanged flag together show that neither happened.
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(ui.DoEventsCalls(), 1);
}

TEST_F(MainFrameTest, FailedSaveStopsTheExitAndKeepsTheChanges) {
    ScriptedUi ui;
    DesignModified = -1;
    // With no name yet, the save uses unnamed.ovd in FileDirectory. The test counts on that folder
    // not being there to write to.
    CurrentFileName.clear();
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);  // the save's own failure message
    ui.AnswerMessageBox(vbOK);  // the program stays open
    EXPECT_FALSE(MainFrameUnload());
    EXPECT_EQ(CurrentFileName, "/home/u/Files/unnamed.ovd");
    ASSERT_EQ(ui.Prompts().size(), 3u);
    EXPECT_NE(ui.Prompts()[1].text.find("/home/u/Files/unnamed.ovd"), std::string::npos);
    EXPECT_NE(ui.Prompts()[2].text.find("stays open"), std::string::npos);
    EXPECT_EQ(DesignModified, -1) << "the design still counts as changed";
    EXPECT_EQ(ui.DoEventsCalls(), 0) << "nothing after the prompt ran";
    // The busy pointer is switched on for the save and must be switched off again even though the
    // save fails.
    EXPECT_EQ(ui.BusyPointerChanges(), (std::vector<bool>{true, false}));
}

// A design read from an old plot takes the name of another design beside it: Yes to saving at
// the exit asks before that design is replaced, and No keeps it and the program open.
TEST_F(MainFrameTest, TheExitsSaveAsksBeforeReplacingAnotherDesignOfTheOpenedName) {
    TempFolder folder;
    ASSERT_TRUE(folder.Make("darvello-exit"));
    const std::string other = (folder.Path() / "evening.ovd").string();
    std::ofstream(other, std::ios::binary) << "another design";
    // The plot and the design differ only in the extension, so the name taken over from
    // evening.ovp hits the evening.ovd that is already there.
    ProgramValues().DesignOpenedFrom = (folder.Path() / "evening.ovp").string();
    CurrentFileName = other;
    DesignModified = -1;
    // Reads the file afresh at each call, so the checks compare what is on disk at that moment.
    const auto bytes = [&other] {
        std::ifstream in(other, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // save the changes?
        ui.AnswerMessageBox(vbNo);   // replace the other design?
        ui.AnswerMessageBox(vbOK);   // the program stays open
        EXPECT_FALSE(MainFrameUnload());
        ASSERT_EQ(ui.Prompts().size(), 3u);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with these words.
        EXPECT_EQ(ui.Prompts()[1].text.rfind("The file " + other + " already exists", 0), 0u)
            << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[2].text.find("stays open"), std::string::npos);
        EXPECT_EQ(ui.DoEventsCalls(), 0) << "nothing after the prompt ran";
    }
    EXPECT_EQ(bytes(), "another design");
    EXPECT_EQ(DesignModified, -1);
    {
        ScriptedUi ui;
        // The earlier No left the state as it was, so the second exit asks both questions again.
        // This time the file is replaced and no third message comes.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        EXPECT_TRUE(MainFrameUnload());
    }
    EXPECT_NE(bytes(), "another design");
    EXPECT_EQ(DesignModified, 0);
    // A completed save clears the changed flag and also forgets the plot the design was read from.
    EXPECT_TRUE(ProgramValues().DesignOpenedFrom.empty());
}

TEST_F(MainFrameTest, QuickLinksBrowserHeight) {
    // The second value is taken off twice: 9000 less 2 times 30 is 8940. No value means the
    // browser's height is left alone.
    EXPECT_EQ(QuickLinksBrowserHeight(9000, 30), 8940);
    EXPECT_EQ(QuickLinksBrowserHeight(1060, 30), std::nullopt)
        << "1000 twips or less keeps the height";
    // One twip above the limit: 1061 less 60 is 1001, which is used.
    EXPECT_EQ(QuickLinksBrowserHeight(1061, 30), 1001);
    EXPECT_EQ(QuickLinksBrowserHeight(32767, 0), 32767);
    EXPECT_EQ(QuickLinksBrowserHeight(32768, 0), std::nullopt) << "does not fit 16 bits";
}

TEST_F(MainFrameTest, OpeningState) {
    // A frame recorded as closed must not open that way, so 3 becomes the normal state 0, as does
    // an unknown value such as 7.
    EXPECT_EQ(FrameOpeningState(3), 0);
    EXPECT_EQ(FrameOpeningState(2), 2);
    EXPECT_EQ(FrameOpeningState(1), 1);
    EXPECT_EQ(FrameOpeningState(0), 0);
    EXPECT_EQ(FrameOpeningState(7), 0);
}

}  // namespace
