#pragma once
// A DMX back end in memory, for the core's tests and benchmarks: universes 1 to 10 whose sent
// frames can be looked at and whose incoming frames can be set, and faults to order.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dmx/dmxlibrary.h"

class MemoryDmxBackEnd final : public DmxBackEnd {
  public:
    using Frame = std::array<uint8_t, kDmxUniverseChannels>;

    bool Reachable(std::string& why) override;
    int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info) override;
    int32_t CloseUniverse(int32_t handle) override;
    int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level) override;
    int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level) override;
    int32_t Send(int32_t handle) override;
    std::string Configuration() override;
    void Release() override;

    // The last frame sent on a universe (all 0 before any).
    const Frame& Sent(int32_t universe);
    // Frames sent on a universe so far.
    int32_t SentFrames(int32_t universe) const;
    // The frame that reads of a universe return from now on.
    void SetIncoming(int32_t universe, const Frame& frame);
    // Open universes: handle to universe number.
    std::map<int32_t, int32_t> OpenHandles() const;

    // Faults: the server stops answering (every call fails), or reads fail from this many
    // successful reads on (-1 never).
    bool Unreachable = false;
    int32_t ReadsBeforeFailure = -1;
    int32_t CloseCalls = 0;
    int32_t OpenCalls = 0;
    DmxClientInfo LastClient;

  private:
    struct Open {
        int32_t universe = 0;
        int32_t mode = 0;
        Frame frame{};
    };
    std::map<int32_t, Open> open_;
    std::map<int32_t, Frame> sent_, incoming_;
    std::map<int32_t, int32_t> sentFrames_;
    int32_t nextHandle_ = 0;
};
