#include "platform/dmx/dmxlibrary.h"

#include <set>

#include "platform/dmx/oladmx.h"

namespace {

DmxBackEnd* installed = nullptr;
int batchDepth = 0;
std::set<int32_t> pendingHandles;

}  // namespace

DmxClientInfo MakeDmxClientInfo(const std::string& executableName) {
    std::string name = executableName.substr(0, 20);
    name.resize(20, ' ');
    return {name};
}

DmxBackEnd& CurrentDmxBackEnd() {
    return installed ? *installed : OlaDmxBackEnd();
}

DmxBackEnd* SetDmxBackEnd(DmxBackEnd* backEnd) {
    DmxBackEnd* previous = installed;
    installed = backEnd;
    pendingHandles.clear();
    return previous;
}

int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info) {
    return CurrentDmxBackEnd().OpenUniverse(universe, mode, info);
}

int32_t CloseUniverse(int32_t handle) {
    pendingHandles.erase(handle);
    return CurrentDmxBackEnd().CloseUniverse(handle);
}

int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level) {
    return CurrentDmxBackEnd().ReadChannel(handle, channel, level);
}

int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level) {
    const int32_t result = CurrentDmxBackEnd().WriteChannel(handle, channel, level);
    if (result < 0) return result;
    if (batchDepth > 0) {
        pendingHandles.insert(handle);
        return result;
    }
    return CurrentDmxBackEnd().Send(handle);
}

std::string Configuration() {
    return CurrentDmxBackEnd().Configuration();
}

void ReleaseDLL() {
    pendingHandles.clear();
    CurrentDmxBackEnd().Release();
}

DmxFrameBatch::DmxFrameBatch() {
    ++batchDepth;
}

DmxFrameBatch::~DmxFrameBatch() {
    End();
}

int32_t DmxFrameBatch::End() {
    if (ended_) return kDmxOk;
    ended_ = true;
    if (--batchDepth > 0) return kDmxOk;
    const std::set<int32_t> handles = std::move(pendingHandles);
    pendingHandles.clear();
    int32_t first = kDmxOk;
    for (int32_t handle : handles) {
        const int32_t result = CurrentDmxBackEnd().Send(handle);
        if (result < 0 && first == kDmxOk) first = result;
    }
    return first;
}
