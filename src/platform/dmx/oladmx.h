#pragma once
// The DMX back end of this system: the Open Lighting Architecture daemon (olad) on this
// machine, reached on the loopback address at its RPC port. A universe opened for writing
// streams its 512 levels to the daemon; one opened for reading registers with the daemon for
// that universe through a client of its own and keeps the last frame received, which each read
// of channel 0 brings up to date. The program never starts the daemon by itself.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dmx/dmxlibrary.h"

// The daemon's RPC port when nothing else is set.
inline constexpr uint16_t kOlaDefaultPort = 9010;

// The program's back end, at OlaServerPort().
DmxBackEnd& OlaDmxBackEnd();
uint16_t OlaServerPort();
// A new port applies to universes opened afterwards.
void SetOlaServerPort(uint16_t port);

// The running values of the program's back end: the port it reaches the daemon at (the DMX
// settings set it before each use). The back end's connections are its own.
struct OlaBackEndState {
    uint16_t serverPort = kOlaDefaultPort;
    bool operator==(const OlaBackEndState&) const = default;
};
namespace area_state {
extern OlaBackEndState olaBackEnd;
}
inline OlaBackEndState& OlaBackEndValues() {
    return area_state::olaBackEnd;
}
void ResetOlaBackEndState();

// Another back end on the daemon at `port`, with universes of its own.
std::unique_ptr<DmxBackEnd> MakeOlaDmxBackEnd(uint16_t port);

// The daemon's own view of a universe: the levels it holds now, asked for by a one-off client.
// False, with the reason in `error`, when the daemon does not answer or has no such universe.
bool OlaFetchUniverse(uint16_t port, int32_t universe,
                      std::array<uint8_t, kDmxUniverseChannels>& levels, std::string& error);
