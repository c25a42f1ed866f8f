#pragma once
// The DMX universe library: one universe of 512 channels opened for writing or for reading,
// through a back end that the program installs (the OLA daemon on this system, an in-memory
// universe in tests). Handles are 0 or more; a negative result is a failure.
//
// Writes go out at once, one frame per write, unless a DmxFrameBatch is alive: then the
// channels written are collected and sent as one frame when the last batch ends (a fade step
// or a jump writes all 512 channels and sends them once).
#include <array>
#include <cstdint>
#include <set>
#include <string>

// Modes of OpenUniverse.
inline constexpr int32_t kDmxModeWrite = 1;
inline constexpr int32_t kDmxModeRead = 2;
// Channels of one universe.
inline constexpr int32_t kDmxUniverseChannels = 512;
// Results of the calls: success, and the failures a back end reports.
inline constexpr int32_t kDmxOk = 0;
inline constexpr int32_t kDmxNoServer = -1;     // the DMX server does not answer
inline constexpr int32_t kDmxBadHandle = -2;    // no universe is open under the handle
inline constexpr int32_t kDmxBadChannel = -3;   // channel outside 0 to 511
inline constexpr int32_t kDmxWrongMode = -4;    // a read of a write universe, or the reverse
inline constexpr int32_t kDmxBadUniverse = -5;  // universe outside 1 to 10, or a bad mode
inline constexpr int32_t kDmxSendFailed = -6;   // the server took no frame

// The program's name as the library is told it: exactly 20 characters, cut or padded.
struct DmxClientInfo {
    std::string Name;
};
DmxClientInfo MakeDmxClientInfo(const std::string& executableName);

// One DMX back end. Channels are 0 to 511.
class DmxBackEnd {
  public:
    virtual ~DmxBackEnd() = default;
    // True when the back end can be used now (the daemon answers); otherwise false, with the
    // reason and what to do about it in `why`.
    virtual bool Reachable(std::string& why) = 0;
    virtual int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info) = 0;
    virtual int32_t CloseUniverse(int32_t handle) = 0;
    virtual int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level) = 0;
    // Stores the level in the frame of the handle; Send puts the frame out.
    virtual int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level) = 0;
    virtual int32_t Send(int32_t handle) = 0;
    // What Configure in the set-up window shows: a text about the back end.
    virtual std::string Configuration() = 0;
    // Closes every universe and lets go of the server.
    virtual void Release() = 0;
};

// The installed back end (the OLA daemon until another is installed).
DmxBackEnd& CurrentDmxBackEnd();
// Installs a back end (null: the OLA one again) and returns the previous one. The caller keeps
// ownership and removes its back end before it goes.
DmxBackEnd* SetDmxBackEnd(DmxBackEnd* backEnd);

// What the program and the tests install in the DMX library when the program starts (its
// default is the OLA daemon's back end); a reset of the program's state leaves it.
struct DmxWiring {
    DmxBackEnd* backEnd = nullptr;  // nullptr: the OLA one
    bool operator==(const DmxWiring&) const = default;
};
namespace area_state {
extern DmxWiring dmxWiring;
}
inline DmxWiring& DmxHooks() {
    return area_state::dmxWiring;
}

// The library calls, through the installed back end. Every call to a back end, from any
// thread, is made while the back end's lock is held, so that a thread that sends frames on its
// own (a fade's timed output) and the program's other writes never meet inside it.
int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo& info);
int32_t CloseUniverse(int32_t handle);
int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level);
int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level);
std::string Configuration();
// Writes a whole frame (channels 0 to 511) to the universe of `handle` on `backEnd` and sends
// it, in one hold of the lock; the first failure, or kDmxOk. Callable from any thread: the
// back end is named by the caller, so that nothing of the program's state is read.
int32_t SendDmxFrame(DmxBackEnd& backEnd, int32_t handle,
                     const std::array<uint8_t, kDmxUniverseChannels>& levels);
// Frees the DMX library at program end: every universe is closed.
void ReleaseDLL();

// While one is alive, writes are collected; the last one to end sends each universe written.
class DmxFrameBatch {
  public:
    DmxFrameBatch();
    ~DmxFrameBatch();
    // Ends the batch now (once): when it was the last, sends the universes written. Returns the
    // first failure of a send, or kDmxOk.
    int32_t End();
    DmxFrameBatch(const DmxFrameBatch&) = delete;
    DmxFrameBatch& operator=(const DmxFrameBatch&) = delete;

  private:
    bool ended_ = false;
};

// The running values of the DMX library: how many frame batches are alive and the universes
// written inside them, which the last batch to end sends.
struct DmxLibraryState {
    int batchDepth = 0;
    std::set<int32_t> pendingHandles;
    bool operator==(const DmxLibraryState&) const = default;
};
namespace area_state {
extern DmxLibraryState dmxLibrary;
}
inline DmxLibraryState& DmxLibraryValues() {
    return area_state::dmxLibrary;
}
// Forgets the batches and the universes they hold back (nothing is sent).
void ResetDmxLibraryState();
