// Every area keeps its running values in one state struct: after a real session (a design
// opened from the shipped templates, the folders set up, the view switched), the area's reset
// and the program's reset give back a state equal to a freshly made struct, field by field,
// whatever fields the struct gains later.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

namespace {

struct AreaCase {
    const char* area;
    std::function<bool()> fresh;  // the area's state equals a fresh struct
    std::function<void()> reset;  // the area's own reset routine
};

template <class S>
std::function<bool()> EqualsFresh(S& (*accessor)()) {
    return [accessor] { return accessor() == S{}; };
}

const std::vector<AreaCase>& Areas() {
    static const std::vector<AreaCase> areas = {
        {"current state", EqualsFresh(&Current), &ResetCurrentState},
        {"project preferences", EqualsFresh(&ProjectPrefs), &ResetProjectPreferences},
        {"project properties", EqualsFresh(&ProjectPropertyValues), &ResetProjectProperties},
        {"program values", EqualsFresh(&ProgramValues), &ResetProgramValues},
        {"user folders", EqualsFresh(&UserFolders), &ResetUserFolders},
        {"view modes", EqualsFresh(&ViewModes), &ResetViewModes},
    };
    return areas;
}

class ProgramStateResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        LoadSystemFontList();
        SymbolLibraryLoaded = -1;
    }
    void TearDown() override { ResetProgramState(); }

    // What a user's session leaves behind: the program's folders, the drawing window set up,
    // the imperial template opened, a view mode switched on and a line style chosen.
    static void RunSession() {
        ProgramFolder = std::string(DARVELLO_STARTER_DIR);
        SetDefaultUserFolders();
        SetDrawingWindowStartState();
        ScriptedUi ui;
        ASSERT_EQ(
            OpenPlotFile(std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd", 0, 0),
            0)
            << ui.PromptLog();
        VENUE = "Globe";
        AutoSave = -1;
        FocusMode = -1;
        NewLineWidth = 3;
    }
};

TEST_F(ProgramStateResetTest, EachAreasResetGivesAFreshState) {
    RunSession();
    for (const AreaCase& c : Areas()) {
        SCOPED_TRACE(c.area);
        // The session reached the area, so the check below can tell a reset from none.
        EXPECT_FALSE(c.fresh());
        c.reset();
        EXPECT_TRUE(c.fresh());
    }
}

TEST_F(ProgramStateResetTest, TheProgramsResetGivesEveryAreaAFreshState) {
    RunSession();
    ResetProgramState();
    for (const AreaCase& c : Areas()) {
        SCOPED_TRACE(c.area);
        EXPECT_TRUE(c.fresh());
    }
}

TEST_F(ProgramStateResetTest, TheOldNamesReadAndWriteTheRunningState) {
    // Code written against the documented names and code reaching the area's state see one
    // value: a write through either is read through the other.
    MeasureSystem = 2;
    EXPECT_EQ(Current().MeasureSystem, 2);
    Current().CurrentLayer = 7;
    EXPECT_EQ(CurrentLayer, 7);
    ProjectPrefs().FONTTEXT = "Courier";
    EXPECT_EQ(FONTTEXT, "Courier");
    ResetCurrentState();
    EXPECT_EQ(MeasureSystem, 1);
    EXPECT_EQ(UnitsPerFoot, 12);
    EXPECT_EQ(DefaultRulerFont, "Arial");
}

}  // namespace
