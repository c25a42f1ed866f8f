// Cues and DMX through an OLA daemon of the test's own: a fade's levels as they arrive on the
// universe at the fade's fixed times, and frames another client sends that light a unit's beam.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cad/unit_tools_testing.h"
#include "cues/dmxinput.h"
#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/dmx/oladmx.h"
#include "testing/private_olad.h"

namespace {

using Frame = std::array<uint8_t, kDmxUniverseChannels>;

// Google Test builds a new fixture for each test, so each one has its own daemon and its own
// stepped clock, and no levels pass from one test to the next through the daemon.
class OladCuesTest : public unittools::ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        std::string why;
        // A failed start ends SetUp here and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(olad.Start(why)) << why;
        ResetDmxState();
        ResetPlaybackState();
        // Set after the reset, so that the reset cannot put another port in its place.
        Dmx().DmxServerPort = olad.Port();
        previousClock_ = SetCueClock(&clock);
    }
    void TearDown() override {
        // Closed while the daemon is still running; olad.Stop comes later.
        CloseDmxUniverse();
        ResetDmxState();
        // The hooks may hold references to locals of a test body that has already returned, so
        // they must go before anything calls them again.
        SetCueEditorHooks({});
        // The stepped clock is a member of this fixture and dies with it, so the clock that was
        // there before is put back.
        SetCueClock(previousClock_);
        SetOlaServerPort(kOlaDefaultPort);
        olad.Stop();
        ToolTest::TearDown();
    }
    // The universe as the daemon holds it, asked until channel `c` (1-based) reads `wanted` or
    // two seconds are over: a frame travels over a socket.
    Frame Arrived(int32_t universe, int32_t c, int wanted) {
        // If the wanted level does not come in time, the caller still gets a frame back and its
        // own expectations report the difference.
        Frame levels{};
        std::string error;
        for (int i = 0; i < 100; ++i) {
            if (OlaFetchUniverse(olad.Port(), universe, levels, error) &&
                levels[static_cast<size_t>(c - 1)] == wanted)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return levels;
    }
    PrivateOlad olad;
    SteppedCueClock clock;

  private:
    CueClock* previousClock_ = nullptr;
};

// Checks each step from inside the fade: the draw hook runs during fade2Cue, waits for the daemon
// to show the current level and notes the fixture clock's time beside it.
TEST_F(OladCuesTest, AFadeArrivesOnTheUniverseStepByStep) {
    Dmx().DmxHandle = OpenDmxUniverse(3, kDmxModeWrite);
    ASSERT_GE(Dmx().DmxHandle, 0);
    Dmx().DmxOutputOn = -1;
    CueList.ReDim(0, 1);
    CueList(1).Levels(1) = 255;
    CueList(1).Levels(512) = 30;
    CueList(1).FadeIn = 0.3f;
    struct Seen {
        double at;
        int first, last;
    };
    std::vector<Seen> seen;
    CueEditorHooks hooks;
    hooks.DrawLevelInfo = [&] {
        // Cue 0 holds the live levels. Only channel 1 is waited for; channel 512 is read from the
        // same frame.
        const int wanted = CueList(0).Levels(1);
        const Frame levels = Arrived(3, 1, wanted);
        seen.push_back({clock.now, levels[0], levels[511]});
    };
    SetCueEditorHooks(hooks);
    fade2Cue(1, -1);
    ASSERT_EQ(seen.size(), 4u) << "three steps and the end";
    const struct {
        double at;
        int first, last;
    } expected[] = {{0.0, 85, 10}, {0.1, 170, 20}, {0.2, 255, 30}, {0.3, 255, 30}};
    // The 0.3 second fade moves in thirds, the first of them at time 0: channel 1 goes 85, 170,
    // 255 and channel 512 goes 10, 20, 30. The entry at 0.3 repeats the final levels. A difference
    // of 1 is allowed for rounding.
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_NEAR(seen[s].at, expected[s].at, 1e-9) << "step " << s;
        EXPECT_NEAR(seen[s].first, expected[s].first, 1) << "step " << s;
        EXPECT_NEAR(seen[s].last, expected[s].last, 1) << "step " << s;
    }
}

TEST_F(OladCuesTest, FramesSentToTheUniverseMoveAUnitsBeam) {
    FixtureTypes(2).ChDimmer = 5;
    FixtureTypes(2).ChTilt(0) = 2;
    FixtureTypes(2).PAN = 540;
    FixtureTypes(2).TILT = 270;
    CueList.ReDim(0, 0);
    const int32_t head = unittools::AddUnit(20, 20);
    Instruments(head).Type = VariantValue(2);
    Instruments(head).Automated = 2;
    Instruments(head).DMXAssign = 100;
    Instruments(head).Trim = 20;
    Dmx().DmxHandle = OpenDmxUniverse(5, kDmxModeRead);
    ASSERT_GE(Dmx().DmxHandle, 0);
    Dmx().DmxInputOn = -1;
    Dmx().DmxMode = kDmxSourceUniverse;
    Dmx().DmxUniverse = 5;
    // A second back end on the same daemon plays the other client, apart from the handle the
    // program reads through.
    std::unique_ptr<DmxBackEnd> console = MakeOlaDmxBackEnd(olad.Port());
    const int32_t out = console->OpenUniverse(5, kDmxModeWrite, {});
    ASSERT_GE(out, 0);
    auto send = [&](int16_t intensity, int16_t tilt) {
        // WriteChannel counts channels from 0 and Levels from 1. The head starts at 100, so its
        // intensity is channel 105, written as 104, and its tilt is channel 102, written as 101.
        console->WriteChannel(out, 104, static_cast<uint8_t>(intensity));
        console->WriteChannel(out, 101, static_cast<uint8_t>(tilt));
        // A failed assertion leaves only this lambda; the test goes on after the call.
        ASSERT_EQ(console->Send(out), kDmxOk);
    };
    // Frames arrive over a socket at no fixed moment, so the input is polled up to 100 times, 20
    // ms apart. Running out of tries is not a failure in itself; the expectation after each call
    // decides.
    auto tickUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            DmxInputTick();
        }
    };
    send(200, 85);
    tickUntil([&] { return Instruments(head).BeamOn == -1; });
    EXPECT_EQ(Instruments(head).BeamOn, -1) << "the beam came on";
    EXPECT_EQ(Instruments(head).Intensity, 200);
    // Copied before the next frame is sent, to compare the aim with afterwards.
    const float x = Instruments(head).FocusX, z = Instruments(head).FocusZ;
    send(200, 200);
    // The beam is already on, so it cannot show that this frame came; the live level of the tilt
    // channel does.
    tickUntil([&] { return CueList(0).Levels(102) == 200; });
    EXPECT_TRUE(Instruments(head).FocusX != x || Instruments(head).FocusZ != z)
        << "the tilt sent moved the aim";
    // The tilt stays at 200, so the intensity is the only change that can put the beam out.
    send(0, 200);
    tickUntil([&] { return Instruments(head).BeamOn == 0; });
    EXPECT_EQ(Instruments(head).BeamOn, 0) << "and went off";
}

}  // namespace
