#pragma once
// The DMX state the cue editor, the drawing window and the DMX set-up share: which universe is
// open, whether DMX input or output is on, the input frame, and the two routines every channel
// level goes through on its way to or from the universe.
#include <cstdint>

#include "model/plot_patch.h"
#include "platform/dmx/dmxlibrary.h"

// Input sources: none, and the universe of the DMX library.
inline constexpr int16_t kDmxSourceNone = 0;
inline constexpr int16_t kDmxSourceUniverse = 5;

struct DmxState {
    int32_t DmxHandle = -1;             // handle of the open universe, -1 none
    int16_t DmxInputOn = 0;             // -1: incoming levels drive the plot
    int16_t DmxOutputOn = 0;            // -1: the cue editor writes its levels to the universe
    int16_t DmxMode = kDmxSourceNone;   // input source
    int16_t DmxUniverse = 0;            // universe 1 to 10 kept at the set-up's OK, 0 none
    int16_t DmxAvailable = 0;           // -1 once the DMX server answered
    int16_t DmxInstrumentOutputOn = 0;  // -1: single instruments' levels are sent as well
    int32_t DmxServerPort = 9010;       // the OLA daemon's RPC port (setting "OlaRpcPort")
    Cue DmxInputFrame;                  // the frame last read: level k is DMX channel k
    Cue DmxAppliedLevels;               // level k last given to the 3D view at address k
};
DmxState& Dmx();

// Start-up values.
void ResetDmxState();

// The universe whose addresses the patch and the live levels describe: the one chosen in the
// DMX set-up, universe 1 before any.
int16_t PatchUniverse();
// The universe a DMX universe text of a circuit or accessory names (an empty text or 0:
// universe 1).
int16_t UniverseOfText(const std::string& text);

// Asks the DMX server whether it answers and keeps the answer in DmxAvailable. When it does
// not, one message says why and how to start it (`quiet`: no message).
bool CheckDmxAvailable(bool quiet = false);

// Reads channels 1 to `count` of the universe into `frame`. A failed read shows one message,
// switches the input source off (DmxMode 0), leaves the rest of the frame as it was and
// returns true; false when every channel was read.
bool ReadDmxUniverse(int32_t handle, int32_t count, Cue& frame);

// Sends `level` to channel 1 to 512 of the open universe; the level is limited to 0 to 255
// first, so that no level switches output off. A failed call shows one message, switches DMX
// output off and returns true; while output is off it sends nothing and returns true, so that
// a server gone away is reported once, not once per channel.
bool WriteDmxChannel(int32_t channel, int16_t level);

// The writes of one step (a fade step, a jump, a black-out) collected into one frame per
// universe; End sends it, and a failed send switches DMX output off with one message.
class DmxOutputStep {
  public:
    void End();
    ~DmxOutputStep() { End(); }

  private:
    DmxFrameBatch batch_;
};

// Switches DMX output off after a failure and has the cue editor's DMX button show it; then
// one message says what failed (the text after "DMX output stopped: ").
void StopDmxOutput(const std::string& why);
// A failed result of a DMX library call while output is on: output stops as above, the message
// saying what the failure was. A success, or output already off, changes nothing.
void ReportDmxOutputFailure(int32_t result);

// Opens universe 1 to 10 for writing or reading on the DMX server at DmxServerPort, with the
// program's name; the handle, or a negative result.
int32_t OpenDmxUniverse(int32_t universe, int32_t mode);

// Closes the open universe when there is one; DmxHandle is -1 afterwards.
void CloseDmxUniverse();
