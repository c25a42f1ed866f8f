/*
 * Routes DMX calls to the installed back end, or to the OLA one when none is installed, holding
 * one lock around each call into it. A single write is stored and then sent at once, unless a
 * batch is alive. In that case its handle goes into a shared pending set, which the last batch to
 * end sends. SendDmxFrame bypasses both the batches and the installed back end, using the one its
 * caller passes.
 */
#include "platform/dmx/dmxlibrary.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/dmx/oladmx.h"

namespace area_state {
DmxWiring dmxWiring;
DmxLibraryState dmxLibrary;
}  // namespace area_state

// The mutex is not recursive: a function holding it calls the back end directly, since calling
// another locking function here would deadlock.
std::mutex& DmxBackEndMutex() {
    static std::mutex mutex;
    return mutex;
}

DmxClientInfo MakeDmxClientInfo(const std::string& executableName) {
    // An 8-letter name gets 12 trailing spaces; a 25-letter one loses its last 5.
    std::string name = executableName.substr(0, 20);
    name.resize(20, ' ');
    return {name};
}

DmxBackEnd& CurrentDmxBackEnd() {
    DmxBackEnd* installed = DmxHooks().backEnd;
    return installed ? *installed : OlaDmxBackEnd();
}

DmxBackEnd* SetDmxBackEnd(DmxBackEnd* backEnd) {
    // Pending handles were issued by the outgoing back end and mean nothing to the next one.
    DmxLibraryValues().pendingHandles.clear();
    return std::exchange(DmxHooks().backEnd, backEnd);
}

int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info) {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    return CurrentDmxBackEnd().OpenUniverse(universe, mode, info);
}

int32_t CloseUniverse(int32_t handle) {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    // Otherwise the end of a batch would send to a handle already closed.
    DmxLibraryValues().pendingHandles.erase(handle);
    return CurrentDmxBackEnd().CloseUniverse(handle);
}

int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level) {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    return CurrentDmxBackEnd().ReadChannel(handle, channel, level);
}

int32_t SendDmxFrame(DmxBackEnd& backEnd, int32_t handle,
                     const std::array<uint8_t, kDmxUniverseChannels>& levels) {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    for (int32_t c = 0; c < kDmxUniverseChannels; ++c) {
        const int32_t result = backEnd.WriteChannel(handle, c, levels[static_cast<size_t>(c)]);
        // Returning here skips Send, so a partly written frame is not put out.
        if (result < 0) return result;
    }
    return backEnd.Send(handle);
}

int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level) {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    const int32_t result = CurrentDmxBackEnd().WriteChannel(handle, channel, level);
    if (result < 0) return result;
    if (DmxLibraryValues().batchDepth > 0) {
        // The set holds a handle once, so 512 channel writes in a batch cost one send.
        DmxLibraryValues().pendingHandles.insert(handle);
        return result;
    }
    return CurrentDmxBackEnd().Send(handle);
}

std::string Configuration() {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    return CurrentDmxBackEnd().Configuration();
}

void ReleaseDLL() {
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    DmxLibraryValues().pendingHandles.clear();
    CurrentDmxBackEnd().Release();
}

DmxFrameBatch::DmxFrameBatch() {
    ++DmxLibraryValues().batchDepth;
}

DmxFrameBatch::~DmxFrameBatch() {
    End();
}

int32_t DmxFrameBatch::End() {
    if (ended_) return kDmxOk;
    ended_ = true;
    DmxLibraryState& state = DmxLibraryValues();
    // A batch that outlived a reset of the program's state sends nothing.
    if (state.batchDepth == 0) return kDmxOk;
    // With two nested batches, the inner end lowers the depth from 2 to 1 and sends nothing.
    if (--state.batchDepth > 0) return kDmxOk;
    const std::set<int32_t> handles = std::move(state.pendingHandles);
    state.pendingHandles.clear();
    int32_t first = kDmxOk;
    const std::lock_guard<std::mutex> lock(DmxBackEndMutex());
    for (int32_t handle : handles) {
        // A failed send does not stop the remaining universes; only the first failure is reported.
        const int32_t result = CurrentDmxBackEnd().Send(handle);
        if (result < 0 && first == kDmxOk) first = result;
    }
    return first;
}

void ResetDmxLibraryState() {
    area_state::dmxLibrary = DmxLibraryState{};
}
