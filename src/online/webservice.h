#pragma once
// The online shop's web service and the product's web pages: the stored
// account, the hosts and their secure addresses.
#include <string>
#include <string_view>

// The built-in values of the web settings: neutral addresses of our own in
// the reserved ".example" domain, which names no real host, so that nothing
// is sent anywhere until an installation names its service.
inline constexpr const char* kDefaultWebServiceHost = "ws.darvello.example";
inline constexpr const char* kDefaultProductURL = "www.darvello.example";
inline constexpr const char* kDefaultSupportURL = "www.darvello.example/support";
inline constexpr const char* kDefaultUserForumURL = "www.darvello.example/forum";
inline constexpr const char* kDefaultWikiURL = "www.darvello.example/wiki";
inline constexpr const char* kDefaultLearnMoreURL = "www.darvello.example/learn-more";
// True for a host name that may stand after "https://": letters, digits and
// hyphens in dot-separated labels, optionally followed by ":" and a port.
bool IsPlainWebHost(std::string_view host);

// The running values of the web service, reached through WebService(): the stored account,
// the addresses the settings name, and whether a request waits for its reply.
struct WebServiceState {
    // The stored account of the online shop's web service. The password lives here and in the
    // system's keyring only, never in a file or a log.
    std::string WebUserName;
    std::string WebPassword;
    double WebUserId = 0;
    // The host name, without scheme, of the online shop's web service.
    std::string GVWSserver = kDefaultWebServiceHost;
    // Hosts and paths, without scheme, of the product's pages.
    std::string ProductURL = kDefaultProductURL;
    std::string SupportURL = kDefaultSupportURL;
    std::string UserForumURL = kDefaultUserForumURL;
    std::string WikiURL = kDefaultWikiURL;
    std::string LearnMoreURL = kDefaultLearnMoreURL;
    // A request waits for its reply while the windows' events run: one at a time.
    bool requestWaiting = false;
    bool operator==(const WebServiceState&) const = default;
};
namespace area_state {
extern WebServiceState webService;
}
inline WebServiceState& WebService() {
    return area_state::webService;
}
// "https://" followed by a host (and path) of the settings.
std::string SecureWebAddress(std::string_view hostAndPath);
// The address of a path of the configured web service: "https://" GVWSserver path.
std::string WebServiceAddress(std::string_view path);

void ResetWebService();
