/*
 * Keeps one shared DMX state and wraps the library's channel calls so that a failure shows a
 * message and switches off the side that failed. OpenDmxUniverse returns a handle without storing
 * it, while WriteDmxChannel and CloseDmxUniverse use the handle held in the state, so the caller
 * has to put it there in between. A failed write ends in StopDmxOutput, whose cleared flag makes
 * later writes return before they reach the library.
 */
#include "cues/dmxstate.h"

#include <algorithm>
#include <string>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cues/playback.h"
#include "platform/dmx/dmxlibrary.h"
#include "platform/dmx/oladmx.h"
#include "platform/ui/userinterface.h"

namespace area_state {
DmxState dmxState;
}  // namespace area_state

namespace {

std::string FailureText(int32_t result) {
    switch (result) {
        case kDmxNoServer:
            return "The DMX server does not answer.";
        case kDmxBadHandle:
            return "No DMX universe is open.";
        case kDmxWrongMode:
            return "The DMX universe is not open in that direction.";
        default:
            return "The DMX call failed (" + std::to_string(result) + ").";
    }
}

}  // namespace

DmxState& Dmx() {
    return area_state::dmxState;
}

void ResetDmxState() {
    area_state::dmxState = DmxState{};
}

int16_t UniverseOfText(const std::string& text) {
    int16_t universe = 1;
    // Val reads the leading number, so "3B" gives 3. If the conversion fails, the assignment is
    // not reached and the 1 set above stands.
    ResumeNextStep([&] { universe = vb::CInt(vb::Val(text)); });
    return universe < 1 ? int16_t{1} : universe;
}

int16_t PatchUniverse() {
    return Dmx().DmxUniverse >= 1 ? Dmx().DmxUniverse : int16_t{1};
}

bool CheckDmxAvailable(bool quiet) {
    // Checked before the cast to 16 bits, which would turn 65537 into port 1. A port outside 1 to
    // 65535 is not passed on.
    if (Dmx().DmxServerPort > 0 && Dmx().DmxServerPort < 65536)
        SetOlaServerPort(static_cast<uint16_t>(Dmx().DmxServerPort));
    std::string why;
    const bool up = CurrentDmxBackEnd().Reachable(why);
    Dmx().DmxAvailable = up ? int16_t{-1} : int16_t{0};
    if (!up && !quiet) MsgBox(why, vbOKOnly | vbExclamation, "DMX");
    return up;
}

bool ReadDmxUniverse(int32_t handle, int32_t count, Cue& frame) {
    // A count of 0 or less reads nothing and reports success; a count above the universe size is
    // cut to it.
    const int32_t last = std::min(count, kDmxUniverseChannels);
    for (int32_t c = 1; c <= last; ++c) {
        uint8_t level = 0;
        const int32_t result = ReadChannel(handle, c - 1, level);
        if (result < 0) {
            Dmx().DmxMode = kDmxSourceNone;
            MsgBox("DMX input stopped: " + FailureText(result), vbOKOnly | vbExclamation, "DMX");
            return true;
        }
        frame.Levels(c) = level;
    }
    return false;
}

bool WriteDmxChannel(int32_t channel, int16_t level) {
    if (Dmx().DmxOutputOn == 0) return true;
    if (channel < 1 || channel > kDmxUniverseChannels) return true;
    // Limited before the cast, which would wrap 300 to 44 instead of giving 255.
    const auto byte = static_cast<uint8_t>(std::clamp<int16_t>(level, 0, 255));
    const int32_t result = WriteChannel(Dmx().DmxHandle, channel - 1, byte);
    if (result >= 0) return false;
    StopDmxOutput(FailureText(result));
    return true;
}

void StopDmxOutput(const std::string& why) {
    // Cleared before the hook and the message, so whatever runs while they are active already
    // finds output off.
    Dmx().DmxOutputOn = 0;
    if (const auto& show = CueHooks().EditorHooks.ShowDmxState) show();
    MsgBox("DMX output stopped: " + why, vbOKOnly | vbExclamation, "DMX");
}

void DmxOutputStep::End() {
    // The destructor comes here too, so after an explicit End the batch is ended a second time.
    ReportDmxOutputFailure(batch_.End());
}

void ReportDmxOutputFailure(int32_t result) {
    // After the first failure has cleared the flag, failures of further universes stay silent.
    if (result >= 0 || Dmx().DmxOutputOn == 0) return;
    StopDmxOutput(FailureText(result));
}

int32_t OpenDmxUniverse(int32_t universe, int32_t mode) {
    if (Dmx().DmxServerPort > 0 && Dmx().DmxServerPort < 65536)
        SetOlaServerPort(static_cast<uint16_t>(Dmx().DmxServerPort));
    return OpenUniverse(universe, mode, MakeDmxClientInfo("darvello"));
}

void CloseDmxUniverse() {
    if (Dmx().DmxHandle < 0) return;
    CloseUniverse(Dmx().DmxHandle);
    Dmx().DmxHandle = -1;
}
