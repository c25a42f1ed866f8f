/*
 * Keeps DMX universes in memory, so that output can be inspected and input supplied without a
 * server. Writes change the frame of an open handle, and Send copies that frame to a store keyed
 * by universe, where Sent finds it. Reads take their levels from what SetIncoming stored for the
 * universe. Setting Unreachable makes opening, reading, writing and sending fail.
 */
#include "platform/dmx/memorydmx.h"

bool MemoryDmxBackEnd::Reachable(std::string& why) {
    if (!Unreachable) return true;
    why = "The DMX universe in memory is switched off.";
    return false;
}

int32_t MemoryDmxBackEnd::OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info) {
    // Counted before the checks, so refused opens count too.
    ++OpenCalls;
    LastClient = info;
    if (Unreachable) return kDmxNoServer;
    if (universe < 1 || universe > 10 || (mode != kDmxModeWrite && mode != kDmxModeRead))
        return kDmxBadUniverse;
    // Numbers are not reused after a close, so a stale handle stays invalid.
    const int32_t handle = nextHandle_++;
    open_[handle] = {universe, mode, {}};
    return handle;
}

int32_t MemoryDmxBackEnd::CloseUniverse(int32_t handle) {
    ++CloseCalls;
    return open_.erase(handle) ? kDmxOk : kDmxBadHandle;
}

int32_t MemoryDmxBackEnd::ReadChannel(int32_t handle, int32_t channel, uint8_t& level) {
    if (Unreachable) return kDmxNoServer;
    auto it = open_.find(handle);
    if (it == open_.end()) return kDmxBadHandle;
    if (it->second.mode != kDmxModeRead) return kDmxWrongMode;
    if (channel < 0 || channel >= kDmxUniverseChannels) return kDmxBadChannel;
    // With 2, two reads succeed and the third fails, as do later ones; a negative value never
    // fails. Calls rejected above do not use up the count.
    if (ReadsBeforeFailure == 0) return kDmxNoServer;
    if (ReadsBeforeFailure > 0) --ReadsBeforeFailure;
    level = incoming_[it->second.universe][static_cast<size_t>(channel)];
    return kDmxOk;
}

int32_t MemoryDmxBackEnd::WriteChannel(int32_t handle, int32_t channel, uint8_t level) {
    if (Unreachable) return kDmxNoServer;
    auto it = open_.find(handle);
    if (it == open_.end()) return kDmxBadHandle;
    if (it->second.mode != kDmxModeWrite) return kDmxWrongMode;
    if (channel < 0 || channel >= kDmxUniverseChannels) return kDmxBadChannel;
    it->second.frame[static_cast<size_t>(channel)] = level;
    return kDmxOk;
}

int32_t MemoryDmxBackEnd::Send(int32_t handle) {
    if (Unreachable) return kDmxNoServer;
    auto it = open_.find(handle);
    if (it == open_.end()) return kDmxBadHandle;
    // The handle keeps its frame, so the next send repeats every channel not rewritten since.
    sent_[it->second.universe] = it->second.frame;
    ++sentFrames_[it->second.universe];
    return kDmxOk;
}

std::string MemoryDmxBackEnd::Configuration() {
    return "DMX universes in memory.";
}

void MemoryDmxBackEnd::Release() {
    // Sent frames, their counts and the incoming levels outlive the handles and can still be
    // inspected.
    open_.clear();
}

const MemoryDmxBackEnd::Frame& MemoryDmxBackEnd::Sent(int32_t universe) {
    // Looking up a universe that was never sent inserts an empty frame, so this method cannot be
    // const.
    return sent_[universe];
}

int32_t MemoryDmxBackEnd::SentFrames(int32_t universe) const {
    auto it = sentFrames_.find(universe);
    return it == sentFrames_.end() ? 0 : it->second;
}

void MemoryDmxBackEnd::SetIncoming(int32_t universe, const Frame& frame) {
    incoming_[universe] = frame;
}

std::map<int32_t, int32_t> MemoryDmxBackEnd::OpenHandles() const {
    std::map<int32_t, int32_t> handles;
    for (const auto& [handle, open] : open_) handles[handle] = open.universe;
    return handles;
}
