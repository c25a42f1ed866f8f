#pragma once
// A fade's DMX frames sent from a thread of their own, each at its time on the system's steady
// clock, so that nothing the program's windows do between the fade's steps (the views drawn,
// events handled) holds a frame back. The frames are made before the fade starts: a fade's
// levels are known from its start and its cue.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/dmx/dmxlibrary.h"

class FadeOutput {
  public:
    using Frame = std::array<uint8_t, kDmxUniverseChannels>;

    // Starts sending: frame i (from 0) at `start` + i * `step` seconds of the steady clock, to
    // the universe of `handle` on `backEnd` (which must outlive the output). A frame whose time
    // has passed goes at once; a failed send ends the sending.
    FadeOutput(DmxBackEnd& backEnd, int32_t handle, std::vector<Frame> frames, double start,
               double step);
    // Stops and waits for the thread.
    ~FadeOutput();
    FadeOutput(const FadeOutput&) = delete;
    FadeOutput& operator=(const FadeOutput&) = delete;

    // Frames not yet sent are dropped; waits for the thread; the first failure, or kDmxOk.
    int32_t Stop();
    // Waits until every frame is sent (or a send failed); the first failure, or kDmxOk.
    int32_t Finish();
    // The first failure so far, or kDmxOk.
    int32_t Failure() const { return failure_; }
    int32_t Sent() const { return sent_; }

  private:
    void Run();

    DmxBackEnd& backEnd_;
    const int32_t handle_;
    const std::vector<Frame> frames_;
    const double start_, step_;
    std::atomic<int32_t> failure_{kDmxOk};
    std::atomic<int32_t> sent_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
