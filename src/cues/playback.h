#pragma once
// Playing cues: the fade engine that moves the live state (CueList element 0) to a cue at once
// or in steps of a tenth of a second, GO with its wait, fade, follow, link and delay, Stop and the
// black-out of the levels. Every step goes to the DMX output while it is on, to the cue editor's
// level grid and, while the drawing window is open, to the plot (ShowPreset).
//
// Time comes from a CueClock: the system's monotonic clock, or in tests a clock the test
// advances. Each fade step has its deadline counted from the fade's start, so a slow step
// delays only itself. On the system's clock a fade's DMX frames go out from a thread of their
// own, each at its deadline, whatever the windows are doing meanwhile; the grid, the plot and
// the 3D view follow as they can, passing over the steps whose time has gone.
#include <cstdint>
#include <functional>

#include "model/plot_patch.h"

class CueClock {
  public:
    virtual ~CueClock() = default;
    // Seconds, never going back.
    virtual double Now() = 0;
    // Returns at `deadline`. With `poll`, window events run meanwhile and the wait ends as soon
    // as `stop` says so.
    virtual void WaitUntil(double deadline, bool poll, const std::function<bool()>& stop) = 0;
    // True for a clock whose Now() is std::chrono::steady_clock in seconds, running by itself:
    // a fade then times its DMX frames on that clock from a thread of their own.
    virtual bool RealTime() const { return false; }
};

// The system's steady clock; a wait sleeps in short slices and, when polling, lets window
// events run between them.
class SteadyCueClock final : public CueClock {
  public:
    double Now() override;
    void WaitUntil(double deadline, bool poll, const std::function<bool()>& stop) override;
    bool RealTime() const override { return true; }
};

// A clock that moves only when waited on: a wait without polling jumps to its deadline; a
// polling wait moves in steps of `PollStep`, calling OnPoll (the test's window events) at each.
class SteppedCueClock final : public CueClock {
  public:
    double Now() override { return now; }
    void WaitUntil(double deadline, bool poll, const std::function<bool()>& stop) override;
    double now = 0.0;
    double PollStep = 0.05;
    std::function<void(double)> OnPoll;
};

// The clock playback uses (the steady one until another is installed); the caller keeps
// ownership and removes its clock before it goes.
CueClock& CurrentCueClock();
CueClock* SetCueClock(CueClock* clock);

// What the cue editor window gives playback (part of the wiring below).
struct CueEditorHooks {
    std::function<void()> DrawLevelInfo;             // redraw the grid's level lines
    std::function<void(int16_t cue)> ShowPlayed;     // the "selected cue" label
    std::function<int16_t()> SelectedEntry;          // cue list entry selected, -1 none
    std::function<void(int16_t entry)> SelectEntry;  // select an entry (-1 none), load its fields
    std::function<bool()> DrawingWindowLoaded;       // ShowPreset runs only then
    std::function<void()> ShowDmxState;              // the DMX button after output switched
};
CueEditorHooks SetCueEditorHooks(CueEditorHooks hooks);

// What the windows and tests install in playback (its defaults are the built-in behaviour: the
// system's steady clock and no cue editor); a reset of the program's state leaves it.
struct CueWiring {
    CueEditorHooks EditorHooks;
    CueClock* Clock = nullptr;  // SetCueClock; null: the steady clock
};
namespace area_state {
extern CueWiring cueWiring;
}
inline CueWiring& CueHooks() {
    return area_state::cueWiring;
}

// Redraws the cue editor's level lines (nothing while it is closed).
void RedrawCueLevels();

struct CuePlaybackState {
    int16_t StopRequested = 0;  // -1 after Stop, until the GO it stops ends
    int16_t GoRunning = 0;      // -1 while a GO plays
    int16_t CueEditorOpen = 0;  // -1 while the cue editor is open
    int32_t FadeSteps = 0;      // fade steps made since start-up
    // The fade running, so that what reads the live state at a click takes the step due at that
    // moment: its cue (0 none), the levels it started from, its steps and its start on the
    // playback clock.
    int16_t FadeCue = 0;
    Cue FadeFrom;
    int32_t FadeStepCount = 0;
    double FadeStart = 0.0;
};
CuePlaybackState& Playback();

void ResetPlaybackState();

// While a fade runs, brings the live levels to the fade's step due now on the playback clock:
// the steps shown on the grid and the plot may lag behind the DMX output while the windows
// draw, and a Record takes the levels as they stand at its click. Nothing without a fade.
void CatchUpLiveLevels();

// The level of one channel at step s of a fade of `steps` steps from `from` to `to`.
int16_t FadeStepLevel(int16_t from, int16_t to, int32_t steps, int32_t s);

// Moves the live state to cue `cnum`: `ctime` not 0 fades over the cue's FadeIn in steps of
// 0.1 s (at least one; a negative FadeIn gives none: the cue at once without DMX), each step
// sent to DMX as one frame, step s at the fade's start + (s - 1) tenths; `ctime` 0 jumps at once
// and sends the frame once. The live state ends as a copy of the cue, unless Stop ended the fade
// part-way. Returns 0. A cue number outside CueList raises error 9.
int16_t fade2Cue(int16_t cnum, int16_t ctime);

// GO: plays the selected cue (the live state when none is selected) after its Wait, then, while
// the cue played has Follow set, selects its Link (0: none) and plays that after its Delay. Ends
// when a cue does not follow or Stop was pressed. A GO pressed while one plays is ignored.
void GoCue();
// Stop: asks the running GO to end; without a running GO it does nothing.
void StopCue();
// Every live level to 0, the grid redrawn and, while output is on, all 512 channels sent.
void BlackOutLevels();
