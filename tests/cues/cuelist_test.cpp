// Recording, inserting and deleting cues: numbers are positions, and links follow the cues
// they point at.
#include "cues/cuelist.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cues/dmxstate.h"
#include "lampandhead.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class CueListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CueList.ReDim(0, 5);
        for (int i = 1; i <= 5; ++i) {
            CueList(i).Name = std::to_string(i);
            CueList(i).Levels(1) = static_cast<int16_t>(10 * i);
        }
        CueList(1).Link = "4";
        CueList(2).Link = "3";
        CueList(5).Link = "0";
    }
    static std::vector<std::string> PromptTexts(const ScriptedUi& ui) {
        std::vector<std::string> texts;
        for (const auto& prompt : ui.Prompts()) texts.push_back(prompt.text);
        return texts;
    }
    static std::vector<int16_t> FirstLevels() {
        std::vector<int16_t> levels;
        for (int i = 1; i <= CueList.UBound(); ++i) levels.push_back(CueList(i).Levels(1));
        return levels;
    }
};

TEST_F(CueListTest, InsertCopiesTheCueBeforeAndLinksFollowTheCuesThatMoved) {
    InsertPreset(3);
    EXPECT_EQ(FirstLevels(), (std::vector<int16_t>{10, 20, 20, 30, 40, 50}));
    EXPECT_EQ(CueList(4).Name, "4");
    EXPECT_EQ(CueList(1).Link, "5") << "cue 4 moved to 5, and the link with it";
    EXPECT_EQ(CueList(2).Link, "4");
    EXPECT_EQ(CueList(3).Link, "4") << "the copy of cue 2 links as cue 2 does";
    EXPECT_EQ(CueList(6).Link, "0") << "no link stays no link";
    // At 1 the new cue is the live state; in an empty list it is empty.
    CueList(0).Levels(1) = 99;
    InsertPreset(1);
    EXPECT_EQ(CueList(1).Levels(1), 99);
    CueList.ReDim(0, 0);
    InsertPreset(1);
    ASSERT_EQ(CueList.UBound(), 1);
    EXPECT_EQ(CueList(1), Cue{});
}

TEST_F(CueListTest, DeleteMovesTheCuesAfterItUpAndDropsLinksToIt) {
    DeletePreset(3);
    EXPECT_EQ(FirstLevels(), (std::vector<int16_t>{10, 20, 40, 50}));
    EXPECT_EQ(CueList(3).Name, "3");
    EXPECT_EQ(CueList(1).Link, "3") << "cue 4 is now 3";
    EXPECT_EQ(CueList(2).Link, "0") << "the deleted cue is linked no more";
    CueList.ReDim(0, 1);
    DeletePreset(1);
    EXPECT_EQ(CueList.UBound(), 1) << "the last cue is kept";
}

TEST_F(CueListTest, RecordTakesTheLiveStateAndTheBoxes) {
    CueList(0).Levels(7) = 128;
    CueList(0).Selected(7) = -1;
    CueList(0).FadeIn = 9;
    SavePreset(2, "4", {"2,5", "1", "0.5", "1", "yes", "Sunrise"});
    const Cue& cue = CueList(2);
    EXPECT_EQ(cue.Levels(7), 128);
    EXPECT_EQ(cue.Selected(7), -1);
    EXPECT_EQ(cue.FadeIn, 2.5f) << "a decimal comma reads too";
    EXPECT_EQ(cue.Delay, 0.5f);
    EXPECT_EQ(cue.Follow, -1);
    EXPECT_EQ(cue.Link, "4");
    EXPECT_EQ(cue.Note, "Sunrise");
    SavePreset(3, "0", {"", "x", "0", "0", "NO", ""});
    EXPECT_EQ(CueList(3).FadeIn, 9.0f) << "an empty box keeps the live state's time";
    EXPECT_EQ(CueList(3).Follow, 0);
    const Cue before = CueList(1);
    SavePreset(0, "1", {});
    EXPECT_EQ(CueList(1), before) << "cue 0 is no cue";
    float seconds = 0;
    EXPECT_FALSE(ReadCueTime("abc", seconds));
    EXPECT_EQ(CueTimeText(2.5f), "2.5");
}

// A head's aim is recorded on the scale its aim is read back by, a range of 256 steps with 128
// its middle: a head hung at 20 ft is aimed straight down, 30 degrees off the vertical across
// its tilt and across its pan, and beyond the ends of a pan of 40 degrees, whose far end gives
// 256 and is held at 255, the highest level there is. Its intensity keeps the live level.
TEST_F(CueListTest, RecordTakesPanAndTiltOnTheScaleOfTheAim) {
    cuetest::LampAndHeadTypes();
    cuetest::PlaceUnits({{true, "1", 1}});
    Instrument& head = Instruments(1);
    // Plan units off the point below the head that are 30 degrees off the vertical.
    const float off = 20.0f * static_cast<float>(UnitsPerFoot) * std::tan(3.14159265f / 6);
    const struct {
        const char* aim;
        float dx, dy;  // from the head to its focus point, in plan units
        float panRange;
        int16_t pan, tilt;
    } cases[] = {{"straight down", 0, 0, 540, 128, 128},
                 {"30 degrees across the tilt", 0, off, 540, 128, 100},
                 {"30 degrees across a pan of 180 degrees", off, 0, 180, 171, 128},
                 {"30 degrees the other way", -off, 0, 180, 85, 128},
                 {"beyond the end of a pan of 40 degrees", off, 0, 40, 255, 128},
                 {"beyond its start", -off, 0, 40, 0, 128}};
    CueList(0).Levels(6) = 210;  // the head's intensity
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aim);
        FixtureTypes(2).PAN = c.panRange;
        head.FocusX = head.X + c.dx;
        head.FocusY = head.Y + c.dy;
        head.FocusZ = 0;
        SavePreset(1, "0", {});
        EXPECT_EQ(CueList(1).Levels(1), c.pan) << "pan";
        EXPECT_EQ(CueList(1).Levels(3), c.tilt) << "tilt";
        EXPECT_EQ(CueList(1).Levels(6), 210) << "intensity";
    }
}

// With universe 2 chosen in the DMX set-up, the cue holds universe 2: head 1 there records its
// pan over channel 17 and keeps it though lamp 2 of universe 1 is on dimmer 17 after it in the
// table; head 3 of universe 1 writes nothing over channel 1 and is named once.
TEST_F(CueListTest, RecordTakesOnlyTheUnitsOfTheChosenUniverse) {
    cuetest::LampAndHeadTypes();
    cuetest::PlaceUnits({{true, "2", 17}, {false, "1", 17}, {true, "1", 1}});
    Dmx().DmxUniverse = 2;
    CueList(0).Levels(1) = 90;
    CueList(0).Levels(17) = 200;
    CueList(0).Levels(22) = 150;  // head 1's intensity
    const std::string said =
        "Cue 1 holds the levels of DMX universe 2, the universe chosen in the DMX set-up, so "
        "this moving fixture, patched to another universe, was left out of it: unit 3 "
        "(universe 1). Choose its universe in the DMX set-up to record it.";
    // Head 1's pan and tilt as it records them without the lamp.
    Instruments(2).Flag = -1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        SavePreset(1, "0", {});
        EXPECT_EQ(PromptTexts(ui), std::vector<std::string>{said});
    }
    Cue expected = CueList(0);
    expected.Levels(17) = CueList(1).Levels(17);
    expected.Levels(19) = CueList(1).Levels(19);
    ASSERT_NE(expected.Levels(17), 200) << "head 1 is aimed off its centre";
    Instruments(2).Flag = 0;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    SavePreset(2, "0", {});
    EXPECT_EQ(PromptTexts(ui), std::vector<std::string>{"Cue 2" + said.substr(5)});
    for (int n = 1; n <= 2; ++n)
        for (int c = 1; c <= kDmxChannels; ++c)
            EXPECT_EQ(CueList(n).Levels(c), expected.Levels(c)) << "cue " << n << ", channel " << c;
}

}  // namespace
