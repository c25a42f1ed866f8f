#include "platform/web/web.h"

#include <chrono>
#include <future>

#include "platform/ui/userinterface.h"

namespace {

WebClient* g_client = nullptr;

WebClient& DefaultClient() {
    static CurlWebClient client;
    return client;
}

}  // namespace

WebClient& CurrentWebClient() {
    return g_client ? *g_client : DefaultClient();
}

WebClient* SetWebClient(WebClient* client) {
    WebClient* previous = g_client;
    g_client = client;
    return previous;
}

WebReply SendWebRequestWhileProcessingEvents(const WebRequest& request) {
    WebClient& client = CurrentWebClient();
    auto reply =
        std::async(std::launch::async, [&client, request] { return client.Send(request); });
    while (reply.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) DoEvents();
    return reply.get();
}

std::string UrlEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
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

bool IsSecureWebAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}
