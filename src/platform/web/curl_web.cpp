// The libcurl implementation of the web layer.
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <mutex>

#include "platform/web/web.h"

namespace {

// What CollectBody writes to: a string owned by the caller and the most bytes it may hold. Both
// must live until curl_easy_perform returns.
struct Collected {
    std::string* body;
    size_t most;
};

// Called by curl for each chunk; any return other than the chunk's size fails the transfer. With
// most at 10 and 8 bytes held, a chunk of 2 fits and one of 3 returns 0.
size_t CollectBody(char* data, size_t size, size_t count, void* userData) {
    auto* into = static_cast<Collected*>(userData);
    const size_t bytes = size * count;
    if (into->body->size() + bytes > into->most) return 0;  // too large: curl stops
    into->body->append(data, bytes);
    return bytes;
}

// Stops the transfer once the user has given up waiting.
int StopWhenAbandoned(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abandon = static_cast<const std::atomic<bool>*>(userData);
    return abandon != nullptr && abandon->load() ? 1 : 0;
}

// Frees the handle and header list on every return path. curl does not copy the list, so it must
// stay alive during the transfer.
struct EasyHandle {
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    ~EasyHandle() {
        if (headers) curl_slist_free_all(headers);
        if (handle) curl_easy_cleanup(handle);
    }
};

}  // namespace

CurlWebClient::CurlWebClient() {
    // curl's global set-up runs once per process, however many clients are built and on whichever
    // threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool CurlWebClient::IsMachineConnected() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool connected = false;
    for (ifaddrs* it = list; it != nullptr && !connected; it = it->ifa_next) {
        // An interface can be listed without an address; reading its family would dereference
        // null.
        if (it->ifa_addr == nullptr) continue;
        const int family = it->ifa_addr->sa_family;
        const unsigned flags = it->ifa_flags;
        connected = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                    (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return connected;
}

WebReply CurlWebClient::Send(const WebRequest& request) {
    WebReply reply;
    if (!IsSecureWebAddress(request.url)) {
        reply.error = "only https addresses are fetched";
        return reply;
    }
    EasyHandle easy;
    if (easy.handle == nullptr) {
        reply.error = "the web library could not start a request";
        return reply;
    }
    CURL* h = easy.handle;
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    // Plain http only to this machine's loopback address; every other address is https, with
    // the server's certificate and name verified.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR,
                     IsLoopbackWebAddress(request.url) ? "http" : "https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirection therefore comes back as an ordinary reply with its 3xx status.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Send may run on a worker thread, where curl must not use signals for its timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, CollectBody);
    Collected into{&reply.body, request.maxBytes > 0 ? request.maxBytes : kMaxWebReplyBytes};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &into);
    if (request.abandon) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, StopWhenAbandoned);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA,
                         const_cast<std::atomic<bool>*>(request.abandon.get()));
        // curl leaves the progress callback uncalled unless this is 0, and abandon would then have
        // no effect.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying, so request.body must stay unchanged until the
        // transfer ends. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        const std::string type = "Content-Type: " + request.contentType;
        easy.headers = curl_slist_append(easy.headers, type.c_str());
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, easy.headers);
    }
    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK) {
        // Drops a partly received body; status stays 0 and answered stays false.
        reply.body.clear();
        reply.error = curl_easy_strerror(result);
        return reply;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int32_t>(status);
    // An HTTP error such as 404 also counts as answered, so callers must look at status too.
    reply.answered = true;
    return reply;
}
