#pragma once
// The program's way to the web: whether the machine has a network
// connection, and one request at a time to a web service. The program uses
// the current WebClient: the libcurl one unless a test sets another.
//
// Only secure addresses are fetched: a request for an address that does not
// start with "https://" is refused without touching the network (plain
// "http://" only to this machine's loopback address, which never leaves it),
// the server's certificate is verified, and redirections are not followed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct WebRequest {
    std::string url;             // "https://host/path?query"
    std::string method = "GET";  // "GET" or "POST"
    std::string body;            // form data of a POST
    std::string contentType = "application/x-www-form-urlencoded";
    int32_t connectTimeoutMs = 3000;  // giving up on a host that does not answer
    int32_t totalTimeoutMs = 8000;    // giving up on a reply that does not end
    size_t maxBytes = 0;              // the longest reply taken; 0: kMaxWebReplyBytes
    // Set while the request runs when the user gives up waiting: the client stops it.
    std::shared_ptr<const std::atomic<bool>> abandon;
};

struct WebReply {
    bool answered = false;   // the service sent a complete reply
    int32_t status = 0;      // HTTP status of the reply
    std::string body;        // the reply text (at most kMaxWebReplyBytes)
    std::string error;       // why there is no reply
    bool cancelled = false;  // the user gave up waiting
};

inline constexpr size_t kMaxWebReplyBytes = 4 * 1024 * 1024;
// The longest file a download takes (an equipment file with its pictures).
inline constexpr size_t kMaxWebDownloadBytes = 64 * 1024 * 1024;

class WebClient {
  public:
    virtual ~WebClient() = default;
    // Whether the machine has a network connection (an interface other than
    // the loopback that is up and has an address); says nothing about
    // whether a given service can be reached.
    virtual bool IsMachineConnected() = 0;
    // Sends one request and waits for its reply; may be called from any thread.
    virtual WebReply Send(const WebRequest& request) = 0;
};

// The libcurl implementation.
class CurlWebClient : public WebClient {
  public:
    CurlWebClient();
    bool IsMachineConnected() override;
    WebReply Send(const WebRequest& request) override;
};

// The client in use: the one set last, or the libcurl one.
WebClient& CurrentWebClient();
// Sets the client (nullptr: back to the libcurl one); returns the previous
// one (nullptr when that was the libcurl one). The caller keeps ownership.
WebClient* SetWebClient(WebClient* client);

// What the windows and tests install in the web layer when the program starts (its defaults
// are the libcurl client and no keyring); a reset of the program's state leaves it.
class SecretKeyring;
struct WebWiring {
    WebClient* client = nullptr;       // nullptr: the libcurl one
    SecretKeyring* keyring = nullptr;  // nullptr: no keyring, nothing is kept
    bool operator==(const WebWiring&) const = default;
};
namespace area_state {
extern WebWiring webWiring;
}
inline WebWiring& WebHooks() {
    return area_state::webWiring;
}

// The waits for the web service: the longest a reply is waited for, and the
// Cancel of the window that waits.
struct WebWaitState {
    int32_t replyTimeoutMs = 8000;  // a reply that takes longer counts as no reply
    bool waiting = false;           // a request waits for its reply
    bool cancelAsked = false;       // the user asked to stop the waiting request
    bool operator==(const WebWaitState&) const = default;
};
namespace area_state {
extern WebWaitState webWaits;
}
inline WebWaitState& WebWaits() {
    return area_state::webWaits;
}
void ResetWebWaitState();
// Stops the request that waits (a Cancel button): its wait ends at once as
// no reply. Does nothing when no request waits.
void CancelWebWait();

// Sends a request on a worker thread and lets the pending window events run
// (DoEvents) while it waits, so the windows stay alive; returns when the
// reply is complete, the request has given up, or CancelWebWait was called
// (a reply marked cancelled).
WebReply SendWebRequestWhileProcessingEvents(const WebRequest& request);

// A text as a form or query value: letters, digits and "-._~" as they are,
// every other byte as %XX.
std::string UrlEncode(std::string_view text);

// True for an address the web layer fetches: "https://" and a host, or
// "http://" and a loopback address (127.x.x.x, "localhost", "[::1]").
bool IsSecureWebAddress(std::string_view url);
// True for "http://" (any letter case) and a loopback host, with or without
// a port and path.
bool IsLoopbackWebAddress(std::string_view url);
// The host (and port) of an address: what stands between "://" and the first
// "/", "?" or "#"; empty when the address has no scheme.
std::string WebAddressHost(std::string_view url);
