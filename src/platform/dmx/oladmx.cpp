// The only file that includes the OLA client headers: under C++20 some of them warn
// (deprecated declarations), which is silenced here and nowhere else.
#include "platform/dmx/oladmx.h"

#include <csignal>
#include <map>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <ola/Callback.h>
#include <ola/Clock.h>
#include <ola/DmxBuffer.h>
#include <ola/client/ClientArgs.h>
#include <ola/client/ClientTypes.h>
#include <ola/client/OlaClient.h>
#include <ola/client/Result.h>
#include <ola/client/StreamingClient.h>
#include <ola/io/SelectServer.h>
#include <ola/network/IPV4Address.h>
#include <ola/network/SocketAddress.h>
#include <ola/network/TCPSocket.h>
#pragma GCC diagnostic pop

namespace area_state {
// The port here is read again at each call of OlaDmxBackEnd(); a back end from MakeOlaDmxBackEnd
// keeps the port it was made with and does not look here.
OlaBackEndState olaBackEnd;
}

namespace {

// How long an open or a fetch waits for the daemon's answer.
constexpr int64_t kAnswerMicroseconds = 1500000;

// A write to a daemon that went away must fail, not end the program.
void IgnoreBrokenPipes() {
    // The static runs the lambda once, however often a connection is made. The signal setting
    // holds for the whole process: a write to a closed socket then returns an error instead of
    // raising SIGPIPE.
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// Null when nothing accepts the connection. No-delay sends the small RPC messages at once rather
// than gathering them.
std::unique_ptr<ola::network::TCPSocket> ConnectTo(uint16_t port) {
    IgnoreBrokenPipes();
    std::unique_ptr<ola::network::TCPSocket> socket(ola::network::TCPSocket::Connect(
        ola::network::IPV4SocketAddress(ola::network::IPV4Address::Loopback(), port)));
    if (socket) socket->SetNoDelay();
    return socket;
}

// A client of the daemon with its own event loop, run a step at a time by its owner.
struct RpcClient {
    ola::io::SelectServer events;
    std::unique_ptr<ola::network::TCPSocket> socket;
    std::unique_ptr<ola::client::OlaClient> client;
    bool closed = false;

    // The client and its callbacks keep plain pointers to the socket and to this object, so an
    // RpcClient must stay where it is once connected. After a false return the destructor clears
    // up whatever was made.
    bool Connect(uint16_t port) {
        socket = ConnectTo(port);
        if (!socket) return false;
        client = std::make_unique<ola::client::OlaClient>(socket.get());
        if (!client->Setup()) return false;
        client->SetCloseHandler(ola::NewSingleCallback(this, &RpcClient::OnClosed));
        events.AddReadDescriptor(socket.get());
        return true;
    }
    // Nothing sets this back: a universe whose connection closed answers kDmxNoServer until it is
    // closed and opened again.
    void OnClosed() { closed = true; }
    // Runs the ready events; with a wait, until `done` or the answer time is over.
    void Pump(const bool* done) {
        if (!done) {
            // Zero waits make this a poll that does not block, and the limit of 8 rounds keeps a
            // steady stream of frames from holding the caller.
            for (int i = 0; i < 8 && !closed; ++i) events.RunOnce(ola::TimeInterval(0, 0));
            return;
        }
        ola::Clock clock;
        ola::TimeStamp start, now;
        clock.CurrentMonotonicTime(&start);
        while (!*done && !closed) {
            // Each step sleeps at most 20 ms, so the flag and the clock are looked at often: a
            // silent daemon costs about 75 steps, 1.5 s in all. The monotonic clock keeps changes
            // of the system time out of the count.
            events.RunOnce(ola::TimeInterval(0, 20000));
            clock.CurrentMonotonicTime(&now);
            if ((now - start).AsInt() > kAnswerMicroseconds) break;
        }
    }
    ~RpcClient() {
        // The order matters: the client stops first, the socket leaves the event loop while it
        // still exists, and the client goes before the socket it points to.
        if (client) client->Stop();
        if (socket) events.RemoveReadDescriptor(socket.get());
        client.reset();
        socket.reset();
    }
};

// Callbacks hold this object's address, so the map owns it through a pointer. The reader is
// declared after the frame and is therefore destroyed before the frame it fills.
struct Universe {
    int32_t number = 0;
    int32_t mode = 0;
    ola::DmxBuffer frame;
    std::unique_ptr<ola::client::StreamingClient> writer;
    std::unique_ptr<RpcClient> reader;
    bool answered = false, registered = false;

    void OnRegistered(const ola::client::Result& result) {
        // Set for a refusal too, so that the wait in Register ends at once; `registered` tells the
        // two apart.
        answered = true;
        registered = result.Success();
    }
    void OnFrame(const ola::client::DMXMetadata& metadata, const ola::DmxBuffer& data) {
        // Runs only inside Pump, on the thread that calls it, so a frame does not change between
        // pumps.
        if (static_cast<int32_t>(metadata.universe) == number) frame.Set(data);
    }
};

class OlaBackEnd final : public DmxBackEnd {
  public:
    explicit OlaBackEnd(uint16_t port) : port_(port) {}
    ~OlaBackEnd() override { Release(); }

    void SetPort(uint16_t port) { port_ = port; }
    uint16_t Port() const { return port_; }

    bool Reachable(std::string& why) override {
        // The connection is dropped again at once. It shows that something listens on the port,
        // not that a universe can be opened.
        if (ConnectTo(port_)) return true;
        why = "The DMX server, the OLA daemon olad, does not answer on port " +
              std::to_string(port_) +
              ". The Debian package \"ola\" runs it as a system service (\"sudo systemctl "
              "start olad\"); without that service, start it yourself as a user other than "
              "root (\"olad -f\"). Or give the port it listens on, then choose again.";
        return false;
    }

    int32_t OpenUniverse(int32_t universe, int32_t mode, const DmxClientInfo&) override {
        if (universe < 1 || universe > 10 || (mode != kDmxModeWrite && mode != kDmxModeRead))
            return kDmxBadUniverse;
        auto open = std::make_unique<Universe>();
        open->number = universe;
        open->mode = mode;
        // Fills the frame with 512 zeros, so a first send carries a whole universe even if one
        // channel was written, and a reader sees 0 until a frame arrives.
        open->frame.Blackout();
        if (mode == kDmxModeWrite) {
            IgnoreBrokenPipes();
            ola::client::StreamingClient::Options options;
            // Keeps the OLA library from launching olad itself when none is running.
            options.auto_start = false;
            options.server_port = port_;
            open->writer = std::make_unique<ola::client::StreamingClient>(options);
            if (!open->writer->Setup()) return kDmxNoServer;
            // The daemon keeps a universe while a client is registered for it or a port is
            // patched to it: the registration makes the universe ours to fill from the start,
            // so its levels are there before any device is patched. The frames it sends back are
            // read and dropped at each send.
            if (!Register(*open)) return kDmxNoServer;
        } else {
            if (!Register(*open)) return kDmxNoServer;
        }
        // Numbers go up from 0 and are not used again, even after Release, so an old handle gets
        // kDmxBadHandle rather than another universe. A failed open uses up no number.
        const int32_t handle = next_++;
        open_[handle] = std::move(open);
        return handle;
    }

    int32_t CloseUniverse(int32_t handle) override {
        auto it = open_.find(handle);
        if (it == open_.end()) return kDmxBadHandle;
        if (it->second->writer) it->second->writer->Stop();
        open_.erase(it);
        return kDmxOk;
    }

    int32_t ReadChannel(int32_t handle, int32_t channel, uint8_t& level) override {
        Universe* open = Find(handle);
        if (!open) return kDmxBadHandle;
        if (open->mode != kDmxModeRead) return kDmxWrongMode;
        if (channel < 0 || channel >= kDmxUniverseChannels) return kDmxBadChannel;
        // Callers should read upwards from channel 0: channels 1 to 511 then come from the same
        // frame. Reading channel 5 alone returns the level of the last pump.
        if (channel == 0) open->reader->Pump(nullptr);
        if (open->reader->closed) return kDmxNoServer;
        level = open->frame.Get(static_cast<unsigned>(channel));
        return kDmxOk;
    }

    int32_t WriteChannel(int32_t handle, int32_t channel, uint8_t level) override {
        Universe* open = Find(handle);
        if (!open) return kDmxBadHandle;
        if (open->mode != kDmxModeWrite) return kDmxWrongMode;
        if (channel < 0 || channel >= kDmxUniverseChannels) return kDmxBadChannel;
        // Changes only the local frame; the daemon sees it at the next Send.
        open->frame.SetChannel(static_cast<unsigned>(channel), level);
        return kDmxOk;
    }

    int32_t Send(int32_t handle) override {
        Universe* open = Find(handle);
        if (!open) return kDmxBadHandle;
        if (!open->writer) return kDmxWrongMode;
        if (open->reader) {
            // No frame callback is set in write mode, so what the daemon sends back cannot
            // overwrite the levels waiting here. The pump also notices a connection that has
            // closed.
            open->reader->Pump(nullptr);
            if (open->reader->closed) return kDmxNoServer;
        }
        // The whole frame goes out each time, changed or not. Success means it was handed to the
        // connection; the daemon confirms nothing.
        return open->writer->SendDmx(static_cast<unsigned>(open->number), open->frame)
                   ? kDmxOk
                   : kDmxSendFailed;
    }

    std::string Configuration() override {
        std::string why;
        const bool up = Reachable(why);
        return "DMX through the OLA daemon (olad) on this computer, RPC port " +
               std::to_string(port_) + (up ? ": the daemon answers." : ".\n" + why) +
               "\nPatch the daemon's output and input ports to the universes in its own set-up "
               "(\"ola_patch\", or its web page when it runs with one).";
    }

    void Release() override {
        for (auto& [handle, open] : open_)
            if (open->writer) open->writer->Stop();
        open_.clear();
    }

  private:
    // A client of its own registered for the universe; a reading universe keeps its frames.
    bool Register(Universe& open) {
        open.reader = std::make_unique<RpcClient>();
        if (!open.reader->Connect(port_)) return false;
        // Set before the registration, so a frame that follows it directly is not missed. This
        // callback serves every frame, while the single one below is used up by its one answer.
        if (open.mode == kDmxModeRead)
            open.reader->client->SetDMXCallback(ola::NewCallback(&open, &Universe::OnFrame));
        open.reader->client->RegisterUniverse(
            static_cast<unsigned>(open.number), ola::client::REGISTER,
            ola::NewSingleCallback(&open, &Universe::OnRegistered));
        // Blocks for up to 1.5 s. Without an answer `registered` stays false, and the caller drops
        // the universe with its clients.
        open.reader->Pump(&open.answered);
        return open.registered;
    }

    // The pointer holds until the universe is closed or Release is called.
    Universe* Find(int32_t handle) {
        auto it = open_.find(handle);
        return it == open_.end() ? nullptr : it->second.get();
    }

    uint16_t port_;
    std::map<int32_t, std::unique_ptr<Universe>> open_;
    int32_t next_ = 0;
};

// Its port is the state's at every use.
OlaBackEnd& ProgramBackEnd() {
    static OlaBackEnd backEnd(kOlaDefaultPort);
    // Universes already open keep their connections; the port counts for later opens and
    // reachability checks.
    backEnd.SetPort(OlaBackEndValues().serverPort);
    return backEnd;
}

struct Fetch {
    // `done` without `ok` is a refusal with the daemon's reason; neither means that no answer
    // came.
    bool done = false, ok = false;
    std::string error;
    ola::DmxBuffer data;
    void OnData(const ola::client::Result& result, const ola::client::DMXMetadata&,
                const ola::DmxBuffer& buffer) {
        done = true;
        ok = result.Success();
        if (ok)
            data.Set(buffer);
        else
            error = result.Error();
    }
};

}  // namespace

DmxBackEnd& OlaDmxBackEnd() {
    return ProgramBackEnd();
}

uint16_t OlaServerPort() {
    return OlaBackEndValues().serverPort;
}

void SetOlaServerPort(uint16_t port) {
    // Reaches the back end at the next OlaDmxBackEnd() call, not through a reference obtained
    // earlier.
    OlaBackEndValues().serverPort = port;
}

void ResetOlaBackEndState() {
    area_state::olaBackEnd = OlaBackEndState{};
}

std::unique_ptr<DmxBackEnd> MakeOlaDmxBackEnd(uint16_t port) {
    return std::make_unique<OlaBackEnd>(port);
}

// Blocks for up to 1.5 s after connecting. On false, `levels` is left as it was.
bool OlaFetchUniverse(uint16_t port, int32_t universe,
                      std::array<uint8_t, kDmxUniverseChannels>& levels, std::string& error) {
    RpcClient rpc;
    if (!rpc.Connect(port)) {
        error = "the daemon does not answer on port " + std::to_string(port);
        return false;
    }
    Fetch fetch;
    rpc.client->FetchDMX(static_cast<unsigned>(universe),
                         ola::NewSingleCallback(&fetch, &Fetch::OnData));
    rpc.Pump(&fetch.done);
    if (!fetch.done || !fetch.ok) {
        error = fetch.done ? fetch.error : "no answer from the daemon";
        return false;
    }
    // The daemon may hold fewer than 512 levels, and Get returns 0 past the end: with 24 held,
    // indexes 0 to 23 are filled and 24 to 511 are 0.
    levels.fill(0);
    for (unsigned c = 0; c < static_cast<unsigned>(kDmxUniverseChannels); ++c)
        levels[c] = fetch.data.Get(c);
    return true;
}
