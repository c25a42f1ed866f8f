/*
 * Sends the prepared frames in order from one thread, which sleeps on a condition variable until
 * each frame's time so that Stop can cut a wait short. The first failed send ends the loop, and
 * both Stop and Finish join the thread before they return its code.
 */
#include "cues/fadeoutput.h"

#include <chrono>
#include <utility>

// The thread starts last, thread_ being the last member declared, so Run finds the other members
// ready.
FadeOutput::FadeOutput(DmxBackEnd& backEnd, int32_t handle, std::vector<Frame> frames, double start,
                       double step)
    : backEnd_(backEnd),
      handle_(handle),
      frames_(std::move(frames)),
      start_(start),
      step_(step),
      thread_([this] { Run(); }) {}

FadeOutput::~FadeOutput() {
    Stop();
}

int32_t FadeOutput::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    return Finish();
}

int32_t FadeOutput::Finish() {
    if (thread_.joinable()) thread_.join();
    return failure_;
}

void FadeOutput::Run() {
    using Clock = std::chrono::steady_clock;
    for (size_t i = 0; i < frames_.size(); ++i) {
        const std::chrono::duration<double> due(start_ + static_cast<double>(i) * step_);
        const Clock::time_point at(std::chrono::duration_cast<Clock::duration>(due));
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (wake_.wait_until(lock, at, [this] { return stop_; })) return;
        }
        const int32_t result = SendDmxFrame(backEnd_, handle_, frames_[i]);
        if (result < 0) {
            failure_ = result;
            return;
        }
        ++sent_;
    }
}
