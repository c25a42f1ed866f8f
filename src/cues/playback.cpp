/*
 * Plays cues on the calling thread: GoCue loops over wait, fade and link, and fade2Cue writes each
 * step into CueList(0), draws it and lets window events run. Those events can call StopCue or
 * CatchUpLiveLevels in the middle of a fade, and these find the fade through playbackState. With
 * output on and a real-time clock, the fade computes its DMX frames up front and hands them to a
 * FadeOutput; on another clock the step loop sends them itself. The hooks and the clock sit in
 * cueWiring, which ResetPlaybackState does not touch.
 */
#include "cues/playback.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cues/dmxstate.h"
#include "cues/fadeoutput.h"
#include "cues/showpreset.h"
#include "model/plot_tables.h"
#include "platform/ui/userinterface.h"

namespace area_state {
CuePlaybackState playbackState;
CueWiring cueWiring;
}  // namespace area_state

namespace {

CueEditorHooks& EditorHooks() {
    return CueHooks().EditorHooks;
}

// The system's clock: it holds no values of its own.
CueClock& SteadyClock() {
    static SteadyCueClock clock;
    return clock;
}

// A fade has at most this many steps (327.6 s).
constexpr int32_t kMostFadeSteps = 3276;
constexpr double kStepSeconds = 0.1;

void DrawLevels() {
    if (EditorHooks().DrawLevelInfo) EditorHooks().DrawLevelInfo();
}

bool DrawingWindowLoaded() {
    return EditorHooks().DrawingWindowLoaded && EditorHooks().DrawingWindowLoaded();
}

void SendLiveLevels() {
    if (Dmx().DmxOutputOn == 0) return;
    DmxOutputStep frame;
    for (int32_t k = 1; k <= kDmxChannels && Dmx().DmxOutputOn != 0; ++k)
        WriteDmxChannel(k, CueList(0).Levels(k));
    frame.End();
}

bool StopAsked() {
    return area_state::playbackState.StopRequested == -1;
}

void WaitSeconds(float seconds) {
    if (seconds <= 0.0f) return;
    CueClock& clock = CurrentCueClock();
    clock.WaitUntil(clock.Now() + seconds, true, StopAsked);
}

}  // namespace

double SteadyCueClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyCueClock::WaitUntil(double deadline, bool poll, const std::function<bool()>& stop) {
    while (true) {
        if (poll) {
            DoEvents();
            if (stop && stop()) return;
        }
        // Sleeps last about 5 ms at most, so a polled stop is noticed soon: with 12 ms left the
        // slices are about 5, 5 and 2 ms.
        const double left = deadline - Now();
        if (left <= 0.0) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(left < 0.005 ? left : 0.005));
    }
}

void SteppedCueClock::WaitUntil(double deadline, bool poll, const std::function<bool()>& stop) {
    if (!poll) {
        if (deadline > now) now = deadline;
        return;
    }
    while (true) {
        // From 0 with a deadline of 0.12 and steps of 0.05, OnPoll runs at 0, 0.05, 0.10 and 0.12,
        // so events at the deadline itself are still handled.
        if (OnPoll) OnPoll(now);
        if (stop && stop()) return;
        if (now >= deadline) return;
        now = now + PollStep < deadline ? now + PollStep : deadline;
    }
}

CueClock& CurrentCueClock() {
    return CueHooks().Clock ? *CueHooks().Clock : SteadyClock();
}

CueClock* SetCueClock(CueClock* clock) {
    CueClock* previous = CueHooks().Clock;
    CueHooks().Clock = clock;
    return previous;
}

CueEditorHooks SetCueEditorHooks(CueEditorHooks hooks) {
    CueEditorHooks previous = std::move(EditorHooks());
    EditorHooks() = std::move(hooks);
    return previous;
}

void RedrawCueLevels() {
    DrawLevels();
}

CuePlaybackState& Playback() {
    return area_state::playbackState;
}

void ResetPlaybackState() {
    area_state::playbackState = CuePlaybackState{};
}

// Each level is worked out from the start and not from the step before, so rounding does not add
// up. From 200 to 50 in 4 steps inc is -37.5, and step 2 gives 200 - 75 = 125. Fewer than one step
// returns the target, which also avoids dividing by zero.
int16_t FadeStepLevel(int16_t from, int16_t to, int32_t steps, int32_t s) {
    if (steps < 1) return to;
    const float inc = static_cast<float>(to - from) / static_cast<float>(steps);
    int32_t v = vb::CLng(static_cast<double>(static_cast<float>(s) * inc) + from);
    if (v < 0) v = 0;
    if (v > 255) v = 255;
    return static_cast<int16_t>(v);
}

void CatchUpLiveLevels() {
    const CuePlaybackState& p = area_state::playbackState;
    if (p.FadeCue < 1 || p.FadeStepCount < 1 || !CueList.InRange(p.FadeCue) || !CueList.InRange(0))
        return;
    // Step s is due from (s - 1) tenths on: 0.25 s after the start gives 3.5, cut to step 3. The
    // clamp comes before the cast, so a long gap cannot overflow it and the result stays between 1
    // and the step count.
    const double since = CurrentCueClock().Now() - p.FadeStart;
    const auto due = static_cast<int32_t>(
        std::clamp(since / kStepSeconds + 1, 1.0, static_cast<double>(p.FadeStepCount)));
    const Cue& to = CueList(p.FadeCue);
    for (int32_t k = 1; k <= kDmxChannels; ++k)
        CueList(0).Levels(k) =
            FadeStepLevel(p.FadeFrom.Levels(k), to.Levels(k), p.FadeStepCount, due);
}

int16_t fade2Cue(int16_t cnum, int16_t ctime) {
    if (!CueList.InRange(cnum) || !CueList.InRange(0)) throw VbError::SubscriptOutOfRange();
    const bool cadLoaded = DrawingWindowLoaded();
    if (ctime == 0) {
        CueList(0) = CueList(cnum);
        SendLiveLevels();
        DrawLevels();
        if (cadLoaded) ShowPreset(0, 0, 0);
        return 0;
    }
    const double tenths = static_cast<double>(CueList(cnum).FadeIn) * 10.0;
    // A FadeIn of 2.5 gives 25 steps, and one of 1000 is held at 3276 before any conversion; 0
    // becomes one step. A negative count skips the loop below and goes straight to the final copy.
    int32_t steps = tenths >= kMostFadeSteps ? kMostFadeSteps : vb::CInt(tenths);
    if (steps == 0) steps = 1;
    // Copies, because the loop overwrites CueList(0) and the window events it runs may change the
    // list.
    const Cue start = CueList(0);
    const Cue target = CueList(cnum);
    // The live levels of step s.
    const auto levelsOf = [&](int32_t s, Cue& work) {
        for (int32_t k = 1; k <= kDmxChannels; ++k)
            work.Levels(k) = FadeStepLevel(start.Levels(k), target.Levels(k), steps, s);
    };
    CueClock& clock = CurrentCueClock();
    const bool realTime = clock.RealTime();
    const double t0 = clock.Now();
    // Known while the fade runs, for a click that reads the live levels.
    struct Running {
        Running(int16_t cue, const Cue& from, int32_t count, double at) {
            CuePlaybackState& p = area_state::playbackState;
            p.FadeCue = cue;
            p.FadeFrom = from;
            p.FadeStepCount = count;
            p.FadeStart = at;
        }
        // Clears the fade on each way out, Stop and exceptions included, so CatchUpLiveLevels
        // cannot act on one that has ended.
        ~Running() {
            CuePlaybackState& p = area_state::playbackState;
            p.FadeCue = 0;
            p.FadeFrom = Cue{};
            p.FadeStepCount = 0;
            p.FadeStart = 0;
        }
    } running(cnum, start, steps, t0);
    // On the system's clock the frames go out from their own thread at their times; the steps
    // below show them on the grid, the plot and the 3D view.
    std::unique_ptr<FadeOutput> output;
    // The test of steps matters: a negative count cast to size_t would ask for a huge vector.
    if (realTime && Dmx().DmxOutputOn != 0 && steps > 0) {
        std::vector<FadeOutput::Frame> frames(static_cast<size_t>(steps));
        Cue work = start;
        for (int32_t s = 1; s <= steps; ++s) {
            levelsOf(s, work);
            FadeOutput::Frame& frame = frames[static_cast<size_t>(s - 1)];
            for (int32_t k = 1; k <= kDmxUniverseChannels; ++k)
                frame[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(work.Levels(k));
        }
        output = std::make_unique<FadeOutput>(CurrentDmxBackEnd(), Dmx().DmxHandle,
                                              std::move(frames), t0, kStepSeconds);
    }
    // A failed send stops output with its message, once.
    const auto checkOutput = [&](bool finish) {
        if (!output) return;
        const int32_t result = finish ? output->Finish() : output->Failure();
        if (result >= 0) return;
        output->Stop();
        output.reset();
        ReportDmxOutputFailure(result);
    };
    if (EditorHooks().ShowPlayed) EditorHooks().ShowPlayed(cnum);
    Cue work = start;
    for (int32_t s = 1; s <= steps;) {
        levelsOf(s, work);
        // Sends from here on a clock that is not real-time, and also when output was switched on
        // after the fade began.
        if (!output && Dmx().DmxOutputOn != 0) {
            DmxOutputStep frame;
            for (int32_t k = 1; k <= kDmxChannels && Dmx().DmxOutputOn != 0; ++k)
                WriteDmxChannel(k, work.Levels(k));
            frame.End();
        }
        ++area_state::playbackState.FadeSteps;
        CueList(0) = work;
        DrawLevels();
        DoEvents();
        if (cadLoaded) {
            ShowPreset(0, 0, 0);
            DoEvents();
        }
        checkOutput(false);
        if (StopAsked()) {
            if (output) output->Stop();
            return 0;
        }
        // Waits for the time of step s + 1, and after the last step for the fade's end, so 25
        // steps take 2.5 s.
        clock.WaitUntil(t0 + s * kStepSeconds, false, {});
        // Steps whose time went by while the windows drew are passed over on the screen; their
        // frames went out on time all the same.
        int32_t next = s + 1;
        if (realTime && next < steps) {
            // With step 3 shown and 0.75 s gone, due is 8, so in a fade of 25 steps 4 to 7 are
            // skipped. The last step is never passed over, because due is limited to steps.
            const auto due = static_cast<int32_t>((clock.Now() - t0) / kStepSeconds) + 1;
            next = std::max(next, std::min(due, steps));
        }
        s = next;
    }
    checkOutput(true);
    // Window events ran during the fade, so the number is tested again before the copy.
    if (!CueList.InRange(cnum)) throw VbError::SubscriptOutOfRange();
    CueList(0) = CueList(cnum);
    DrawLevels();
    if (cadLoaded) ShowPreset(0, 0, 0);
    return 0;
}

void GoCue() {
    if (area_state::playbackState.GoRunning != 0) return;
    area_state::playbackState.GoRunning = -1;
    struct Running {
        ~Running() { area_state::playbackState.GoRunning = 0; }
    } running;
    auto selected = [] {
        return EditorHooks().SelectedEntry ? EditorHooks().SelectedEntry() : int16_t{-1};
    };
    while (true) {
        const int16_t cnum = static_cast<int16_t>(selected() + 1);
        if (!CueList.InRange(cnum)) break;
        WaitSeconds(CueList(cnum).Wait);
        ResumeNextStep([&] { fade2Cue(cnum, -1); });
        if (area_state::playbackState.StopRequested != 0) {
            // fade2Cue needs the request to leave early, so it is cleared after that call; left
            // set, it would stop the next GO too.
            area_state::playbackState.StopRequested = 0;
            break;
        }
        if (!CueList.InRange(cnum) || CueList(cnum).Follow == 0) break;
        const float delay = CueList(cnum).Delay;
        ResumeNextStep([&] {
            const std::string& link = CueList(cnum).Link;
            if (!vb::IsNumeric(link)) return;
            // Link 5 selects entry 4, which the loop turns back into cue 5; link 0 gives -1, the
            // live state. A link outside the list leaves the selection as it was.
            const int16_t entry = static_cast<int16_t>(vb::CInt(vb::CDbl(link)) - 1);
            if (entry < -1 || entry + 1 > CueList.UBound()) return;
            if (EditorHooks().SelectEntry) EditorHooks().SelectEntry(entry);
        });
        WaitSeconds(delay);
        if (area_state::playbackState.StopRequested != 0) {
            area_state::playbackState.StopRequested = 0;
            break;
        }
    }
}

void StopCue() {
    // A request is taken only while a GO plays, so it cannot linger and cut short a later one.
    if (area_state::playbackState.GoRunning != 0) area_state::playbackState.StopRequested = -1;
}

void BlackOutLevels() {
    if (!CueList.InRange(0)) return;
    for (int32_t k = 1; k <= kDmxChannels; ++k) CueList(0).Levels(k) = 0;
    DrawLevels();
    SendLiveLevels();
}
