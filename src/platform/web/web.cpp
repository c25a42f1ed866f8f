/*
 * Chooses the web client, runs requests on a worker thread while the calling thread keeps
 * processing events, and checks and encodes addresses. A Cancel travels from CancelWebWait through
 * the shared WebWaitState to the waiting loop, which sets the atomic flag that the client polls.
 * The address checks work on text alone, without any name lookup.
 */
#include "platform/web/web.h"

#include <chrono>
#include <future>
#include <utility>

#include "platform/ui/userinterface.h"

namespace area_state {
WebWiring webWiring;
WebWaitState webWaits;
}  // namespace area_state

namespace {

WebClient& DefaultClient() {
    static CurlWebClient client;
    return client;
}

}  // namespace

WebClient& CurrentWebClient() {
    WebClient* client = WebHooks().client;
    return client ? *client : DefaultClient();
}

WebClient* SetWebClient(WebClient* client) {
    return std::exchange(WebHooks().client, client);
}

void ResetWebWaitState() {
    area_state::webWaits = WebWaitState{};
}

void CancelWebWait() {
    if (WebWaits().waiting) WebWaits().cancelAsked = true;
}

WebReply SendWebRequestWhileProcessingEvents(const WebRequest& request) {
    // Fixed for the whole request: a client set from an event meanwhile serves later requests
    // only, and this one must live until Send returns.
    WebClient& client = CurrentWebClient();
    auto abandon = std::make_shared<std::atomic<bool>>(false);
    WebRequest sent = request;
    sent.abandon = abandon;
    WebWaitState& wait = WebWaits();
    // A request started during the wait of another (from an event) keeps the outer one's state.
    const bool outer = !wait.waiting;
    if (outer) {
        wait.waiting = true;
        wait.cancelAsked = false;
    }
    auto reply = std::async(std::launch::async, [&client, sent] { return client.Send(sent); });
    // Events get a turn about every 20 ms. After a cancel the loop goes on until Send returns. A
    // nested request leaves cancelAsked set, so one Cancel ends the outer request too.
    while (reply.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        DoEvents();
        if (wait.cancelAsked) abandon->store(true);
    }
    WebReply result = reply.get();
    // A cancel wins even when a complete reply arrived in the meantime.
    if (abandon->load()) {
        result = WebReply{};
        result.cancelled = true;
        result.error = "cancelled";
    }
    if (outer) {
        wait.waiting = false;
        wait.cancelAsked = false;
    }
    return result;
}

std::string UrlEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that c >> 4 is an index from 0 to 15 for bytes above 127 too. The byte 0xE9
    // becomes %E9 and a blank %20.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

namespace {

// True when url starts with scheme (letter case aside) and a host follows.
bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    // At least one character must follow the scheme. Only url is lowered, so scheme must be passed
    // in lower case.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

}  // namespace

std::string WebAddressHost(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    const std::string_view rest = url.substr(scheme + 3);
    return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

bool IsLoopbackWebAddress(std::string_view url) {
    if (!StartsWithScheme(url, "http://")) return false;
    std::string host = WebAddressHost(url);
    // With a user part, the text before the first ':' could read "localhost" while the real host
    // stands after the '@'.
    if (host.find('@') != std::string::npos) return false;  // no user part
    // Handled before the cut at ':' below, since this host contains colons itself. Only a port may
    // follow the bracket.
    if (host.rfind("[::1]", 0) == 0) {
        host.erase(0, 5);
        return host.empty() || host.front() == ':';
    }
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    // 127.0.0.0/8, as four decimal parts.
    int parts = 0;
    size_t start = 0;
    // <= rather than <, so a trailing dot yields an empty part and is refused, as is an empty
    // host.
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        if (dot == std::string::npos) dot = host.size();
        const std::string part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (std::stoi(part) > 255 || (parts == 0 && part != "127")) return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

bool IsSecureWebAddress(std::string_view url) {
    return StartsWithScheme(url, "https://") || IsLoopbackWebAddress(url);
}
