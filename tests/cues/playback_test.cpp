// Playing cues on a clock the test moves: fade steps at their deadlines, GO with wait, follow,
// link and delay, Stop, black-out, and every step sent as one DMX frame to a universe in memory.
#include "cues/playback.h"

#include <gtest/gtest.h>

#include <vector>

#include "cues/dmxstate.h"
#include "model/plot_tables.h"
#include "platform/dmx/memorydmx.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Runs the playback code on a stepped clock and an in-memory DMX back end, both members of the
// fixture, so time passes without real waiting and sent frames can be read back. Entry 0 of
// CueList is the live state and entries 1 to 3 are the cues.
class PlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        previousClock_ = SetCueClock(&clock);
        previousDmx_ = SetDmxBackEnd(&memory);
        // The in-memory back end must be installed before this call, so that the universe opens
        // there and its frames are counted.
        Dmx().DmxHandle = OpenUniverse(1, kDmxModeWrite, {});
        Dmx().DmxOutputOn = -1;
        CueList.ReDim(0, 3);
        CueEditorHooks hooks;
        // The time and levels are recorded before onStep runs, so a callback that moves the clock
        // or stops playback doesn't alter the step that triggered it.
        hooks.DrawLevelInfo = [this] {
            drawn.push_back({clock.now, CueList(0).Levels(1), CueList(0).Levels(2)});
            if (onStep) onStep();
        };
        hooks.SelectedEntry = [this] { return selected; };
        // The selection counts from 0 while cues count from 1: selecting entry 2 means cue 3.
        hooks.SelectEntry = [this](int16_t entry) { selected = entry; };
        hooks.ShowPlayed = [this](int16_t cue) { played.push_back(cue); };
        hooks.DrawingWindowLoaded = [] { return false; };
        SetCueEditorHooks(hooks);
    }
    void TearDown() override {
        // The hooks capture this fixture, and the clock and back end are its members, so all three
        // are detached before it is destroyed.
        SetCueEditorHooks({});
        SetCueClock(previousClock_);
        SetDmxBackEnd(previousDmx_);
        ResetProgramState();
    }
    static void Levels(int cue, int16_t first, int16_t second, float fadeIn) {
        CueList(cue).Levels(1) = first;
        CueList(cue).Levels(2) = second;
        CueList(cue).FadeIn = fadeIn;
    }
    struct Step {
        double at;
        int16_t first, second;
        bool operator==(const Step&) const = default;
    };

    SteppedCueClock clock;
    MemoryDmxBackEnd memory;
    std::vector<Step> drawn;
    std::vector<int16_t> played;
    std::function<void()> onStep;
    int16_t selected = -1;

  private:
    CueClock* previousClock_ = nullptr;
    DmxBackEnd* previousDmx_ = nullptr;
};

TEST_F(PlaybackTest, AFadeStepsEveryTenthOfASecondToTheCueExactly) {
    Levels(0, 255, 0, 0);
    Levels(1, 0, 255, 0.25f);  // 2.5 tenths: 2 steps, halves to even
    // With -1 the cue's own fade time is used; with 0 the levels jump.
    fade2Cue(1, -1);
    ASSERT_EQ(drawn.size(), 3u) << "two steps and the end";
    EXPECT_EQ(drawn[0], (Step{0.0, 128, 128})) << "255 to 0 in two: 127.5 gives 128";
    EXPECT_EQ(drawn[1], (Step{0.1, 0, 255}));
    EXPECT_NEAR(clock.now, 0.2, 1e-9) << "the fade ends at its last deadline";
    EXPECT_EQ(CueList(0), CueList(1)) << "the live state is the cue";
    EXPECT_EQ(memory.SentFrames(1), 2) << "one frame a step, not one per channel";
    // Sent counts from 0, so channel 1 is at index 0 and channel 2 at index 1.
    EXPECT_EQ(memory.Sent(1)[0], 0);
    EXPECT_EQ(memory.Sent(1)[1], 255);
    EXPECT_EQ(played, (std::vector<int16_t>{1}));

    // 0 to 255 in three steps: 85, 170, 255; a zero fade is one step.
    drawn.clear();
    Levels(2, 255, 255, 0.3f);
    // The first fade left the live state at 0 and 255; starting both from 0 makes each of the
    // three steps 255 / 3 = 85.
    Levels(0, 0, 0, 0);
    fade2Cue(2, -1);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].first, 85);
    EXPECT_EQ(drawn[1].first, 170);
    EXPECT_EQ(drawn[2].first, 255);
    drawn.clear();
    Levels(3, 10, 10, 0);
    const double start = clock.now;
    fade2Cue(3, -1);
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(clock.now - start, 0.1, 1e-9);
}

TEST_F(PlaybackTest, DeadlinesCountFromTheStartSoASlowStepIsCaughtUp) {
    Levels(0, 0, 0, 0);
    Levels(1, 100, 0, 1.0f);  // ten steps
    int steps = 0;
    onStep = [&] {
        // Step two is recorded at 0.1, then the clock moves to 0.45. The deadlines 0.2, 0.3 and
        // 0.4 have passed, so steps three to five run without waiting, and step six waits for 0.5.
        if (++steps == 2) clock.now += 0.35;  // the second step takes 0.35 s
    };
    fade2Cue(1, -1);
    EXPECT_NEAR(clock.now, 1.0, 1e-9) << "the fade still lasts its fade time";
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_NEAR(drawn[2].at, 0.45, 1e-9) << "the third step follows at once";
    EXPECT_NEAR(drawn[3].at, 0.45, 1e-9) << "and the fourth and fifth, already due";
    EXPECT_NEAR(drawn[4].at, 0.45, 1e-9);
    EXPECT_NEAR(drawn[5].at, 0.5, 1e-9) << "then back on the tenths";
}

TEST_F(PlaybackTest, AJumpSendsTheFrameOnceAndANegativeFadeTimeSendsNothing) {
    Levels(2, 30, 40, 5);
    fade2Cue(2, 0);
    EXPECT_EQ(CueList(0).Levels(2), 40);
    EXPECT_EQ(memory.SentFrames(1), 1);
    EXPECT_EQ(clock.now, 0.0) << "a jump takes no time";
    Levels(3, 90, 90, -1);
    fade2Cue(3, -1);
    EXPECT_EQ(CueList(0).Levels(1), 90);
    // The levels changed but the count is still the one frame of the jump above.
    EXPECT_EQ(memory.SentFrames(1), 1);
    EXPECT_THROW(fade2Cue(9, -1), VbError);
}

TEST_F(PlaybackTest, GoWaitsFadesAndFollowsTheLinkAfterTheDelay) {
    Levels(1, 200, 0, 0.2f);
    CueList(1).Wait = 1.0f;
    CueList(1).Follow = -1;
    // The link is a text holding the cue's number, so "3" ends up as selection 2.
    CueList(1).Link = "3";
    CueList(1).Delay = 0.5f;
    Levels(3, 0, 150, 0.1f);
    selected = 0;
    GoCue();
    EXPECT_EQ(played, (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(selected, 2) << "the link selected cue 3";
    // Wait, fade of cue 1, delay, then fade of cue 3: 1.8 seconds in all.
    EXPECT_NEAR(clock.now, 1.0 + 0.2 + 0.5 + 0.1, 1e-9);
    ASSERT_FALSE(drawn.empty());
    EXPECT_NEAR(drawn.front().at, 1.0, 1e-9) << "the fade starts after the wait";
    EXPECT_EQ(CueList(0).Levels(2), 150);
    EXPECT_EQ(Playback().GoRunning, 0);
}

TEST_F(PlaybackTest, StopEndsAFadePartWayAndGoNeverRunsInsideGo) {
    Levels(0, 0, 0, 0);
    Levels(1, 250, 0, 1.0f);
    Levels(2, 0, 0, 1.0f);
    CueList(1).Follow = CueList(2).Follow = -1;
    CueList(1).Link = "2";
    // With both cues following each other, GoCue returns only because the callback calls StopCue.
    CueList(2).Link = "1";  // the two play in turn until Stop
    selected = 0;
    int steps = 0;
    onStep = [&] {
        ++steps;
        // This call comes from within the running GO's own fade, so it is truly nested; if it
        // played, a further cue would show up in played.
        if (steps == 2) GoCue();  // a GO pressed while one plays is ignored
        if (steps == 14) StopCue();
    };
    GoCue();
    EXPECT_EQ(steps, 14) << "ten steps and the end of cue 1, then three of cue 2";
    // Cue 2 fades 250 to 0 in ten steps of 25, so three steps leave 250 - 75 = 175.
    EXPECT_EQ(CueList(0).Levels(1), 175) << "three tenths into cue 2: part-way";
    EXPECT_EQ(played, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(Playback().StopRequested, 0) << "the GO that stopped took the request";
    // Stop without a GO running is not kept for the next GO.
    StopCue();
    EXPECT_EQ(Playback().StopRequested, 0);
    // Without the follows the next GO plays one cue and returns. The link left cue 2 selected, so
    // it fades from 175 to 0: ten steps and the end make 11 draws.
    CueList(1).Follow = CueList(2).Follow = 0;
    steps = 0;
    onStep = [&] { ++steps; };
    GoCue();
    EXPECT_EQ(steps, 11) << "the whole fade of cue 2 played";
    EXPECT_EQ(CueList(0).Levels(1), 0);
}

TEST_F(PlaybackTest, StopDuringTheWaitEndsItAtOnce) {
    Levels(1, 200, 0, 0);
    CueList(1).Wait = 10.0f;
    selected = 0;
    // Nothing is drawn during a wait, so onStep can't stop it; the clock's poll callback does.
    clock.OnPoll = [](double now) {
        if (now >= 2.0) StopCue();
    };
    GoCue();
    EXPECT_LT(clock.now, 2.2) << "not the whole wait";
    EXPECT_EQ(CueList(0).Levels(1), 200) << "the fade's first step still runs";
}

TEST_F(PlaybackTest, AServerGoneAwayIsReportedOnceAndOutputStops) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    Levels(1, 200, 0, 0.5f);
    // The universe was already opened in SetUp, so the failure arises while sending. The fade has
    // five steps, and only one answer is scripted for the single message expected.
    memory.Unreachable = true;
    fade2Cue(1, -1);
    ASSERT_EQ(ui.Prompts().size(), 1u) << "one message, not one per channel or step";
    EXPECT_NE(ui.Prompts()[0].text.find("DMX output stopped"), std::string::npos);
    EXPECT_EQ(Dmx().DmxOutputOn, 0);
    EXPECT_EQ(CueList(0).Levels(1), 200) << "the fade itself went on";
}

TEST_F(PlaybackTest, BlackOutClearsEveryLevelAndSendsTheFrame) {
    Levels(0, 120, 255, 0);
    BlackOutLevels();
    EXPECT_EQ(CueList(0).Levels(1), 0);
    EXPECT_EQ(CueList(0).Levels(2), 0);
    EXPECT_EQ(memory.SentFrames(1), 1);
    EXPECT_EQ(memory.Sent(1)[1], 0);
    EXPECT_EQ(drawn.size(), 1u);
}

TEST(WriteDmxChannelTest, ALevelIsLimitedAndNeverSwitchesOutputOff) {
    ResetProgramState();
    MemoryDmxBackEnd memory;
    DmxBackEnd* previous = SetDmxBackEnd(&memory);
    Dmx().DmxHandle = OpenUniverse(1, kDmxModeWrite, {});
    Dmx().DmxOutputOn = -1;
    // The result is true on failure: limiting 256 to 255 or -3 to 0 counts as success, while
    // channel 513, past the 512 of a universe, gives true.
    EXPECT_FALSE(WriteDmxChannel(5, 256));
    EXPECT_EQ(memory.Sent(1)[4], 255);
    EXPECT_FALSE(WriteDmxChannel(6, -3));
    EXPECT_EQ(memory.Sent(1)[5], 0);
    EXPECT_EQ(Dmx().DmxOutputOn, -1);
    EXPECT_TRUE(WriteDmxChannel(513, 1)) << "no such channel";
    EXPECT_EQ(Dmx().DmxOutputOn, -1);
    CloseDmxUniverse();
    EXPECT_EQ(Dmx().DmxHandle, -1);
    CloseDmxUniverse();  // nothing open: nothing called
    EXPECT_EQ(memory.CloseCalls, 1);
    // The back end is a local here, so the previous one is put back before it goes out of scope,
    // and after the close calls it has to count.
    SetDmxBackEnd(previous);
    ResetProgramState();
}

}  // namespace
