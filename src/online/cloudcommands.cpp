/*
 * Decides what a navigation of the cloud window's browsers leads to, builds the addresses of its
 * pages, and keeps what the windows register for it. A navigation goes to the rules of its
 * browser, where the first match wins. A rule that finds a command word passes through one shared
 * gate, which tests both the link and its page; the result only names the action, and the caller
 * carries it out. Uploading a design is the one part that sends anything to the service. Hooks,
 * opener and refusal text share one object, and each setter hands back the former value.
 */
#include "online/cloudcommands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/userfolders.h"
#include "online/weblistings.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"

namespace {

struct CloudTab {
    const char* caption;
    const char* pagePath;  // empty: no service page
    const char* offlinePage;
};

// In tab order: tab n is entry n - 1, so moving an entry renumbers the tabs.
const CloudTab kTabs[kCloudTabCount] = {
    {"Home", "/api.jsp?disp=widgets", "dv-nocon.html"},
    {"Account", "/api.jsp?disp=myaccount", "dv-nocon-ms.html"},
    {"Current Project", "", ""},
    {"Online Projects", "/api.jsp?disp=projects", "dv-nocon-ms.html"},
    {"Find Gear", "/api.jsp?disp=findgear", "dv-nocon-ms.html"},
    {"Tutorials", "/api.jsp?disp=tutorials", "dv-nocon-ms.html"},
};

// Null outside 1 to 6, so the public functions below can take any number and answer with an empty
// text.
const CloudTab* TabOf(int tab) {
    return tab >= 1 && tab <= kCloudTabCount ? &kTabs[tab - 1] : nullptr;
}

bool Has(std::string_view url, std::string_view text) {
    return url.find(text) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.substr(0, start.size()) == start;
}

// The "/" closes the host name: without it a longer host that merely begins with the root's text
// would match too.
bool OnService(std::string_view url) {
    const std::string root = WebServiceRoot() + "/";
    return StartsWith(url, root) && IsSecureWebAddress(url);
}

// A command runs only when the link and the page that holds it are the service's or ours.
bool CommandAllowed(const CloudNavigation& navigation) {
    // An empty page address means no page is loaded yet; then the link's own address decides
    // alone.
    return IsCloudCommandSource(navigation.url) &&
           (navigation.pageUrl.empty() || IsCloudCommandSource(navigation.pageUrl));
}

bool IsWebAddress(std::string_view url) {
    const std::string start = vb::LCase(url.substr(0, 8));
    return StartsWith(start, "https://") || StartsWith(start, "http://");
}

// A refused command becomes Cancel, not GoOn, so the browser does not travel to the link either.
CloudAction Command(const CloudNavigation& navigation, CloudAction action) {
    return CommandAllowed(navigation) ? action : CloudAction::Cancel;
}

CloudAction HomeRules(const CloudNavigation& n) {
    // While the window loads, every address passes, even one that holds a command word.
    if (n.loading) return CloudAction::GoOn;
    if (Has(n.url, "local-vantrellogin")) return Command(n, CloudAction::LoginFullReset);
    if (Has(n.url, "local-newvantrellogin")) return Command(n, CloudAction::LoginPartialReset);
    if (Has(n.url, "local-retryconnection")) return Command(n, CloudAction::Retry);
    // Must come before the "http" test, which would send the service's own Home page to the
    // desktop's browser.
    if (Has(n.url, "?disp=widgets") && OnService(n.url)) return CloudAction::GoOn;
    // "http" may stand anywhere in the address; one that holds it but does not begin as a web
    // address is cancelled.
    if (Has(n.url, "http"))
        return IsWebAddress(n.url) ? CloudAction::OutsideLink : CloudAction::Cancel;
    if (Has(n.url, "javascript:false")) return CloudAction::Cancel;
    return CloudAction::GoOn;
}

CloudAction AccountRules(const CloudNavigation& n) {
    if (Has(n.url, "about:blank")) return CloudAction::GoOn;
    // The first arrival at the account page, with accountLoaded still false, gives AccountReset;
    // once it is true the same address simply goes on.
    if (Has(n.url, "disp=myaccount") && OnService(n.url))
        return n.accountLoaded ? CloudAction::GoOn : CloudAction::AccountReset;
    // Other pages of the service stay in this browser; only web addresses elsewhere leave it, and
    // none do while loading.
    if (Has(n.url, "http") && !n.loading)
        return IsWebAddress(n.url) && !OnService(n.url) ? CloudAction::OutsideLink
                                                        : CloudAction::GoOn;
    return CloudAction::GoOn;
}

CloudAction ProjectRules(const CloudNavigation& n) {
    // Comes first, so a running command blocks even "about:blank".
    if (n.busy) return CloudAction::Cancel;
    if (Has(n.url, "about:blank")) return CloudAction::GoOn;
    const std::pair<const char*, CloudAction> commands[] = {
        {"local_createproject", CloudAction::NewDesign},
        {"cloud_createproject", CloudAction::ProjectUpload},
        {"local_projectimage", CloudAction::ProjectImage},
        {"local_projectproperties", CloudAction::ProjectProperties},
    };
    // Tested before the web address rule below, since a command link on the service is a web
    // address too and would otherwise be opened outside.
    for (const auto& [word, action] : commands)
        if (Has(n.url, word)) return Command(n, action);
    // The project page is the program's own: an address of the web opens in the desktop's
    // browser rather than replacing it.
    if (IsWebAddress(n.url)) return CloudAction::OutsideLink;
    return CloudAction::GoOn;
}

}  // namespace

std::string CloudTabCaption(int tab) {
    const CloudTab* t = TabOf(tab);
    return t ? t->caption : "";
}

std::string CloudTabPageUrl(int tab) {
    const CloudTab* t = TabOf(tab);
    if (!t || *t->pagePath == 0) return "";
    const std::string userId = vb::CStr(WebService().WebUserId);
    // Each value is encoded by itself and the separators are added raw, so a "&" in a password
    // does not start a new field.
    return WebServiceRoot() + t->pagePath + "&uid=" + UrlEncode(WebService().WebPassword) + ":" +
           UrlEncode(userId) + "&usrname=" + UrlEncode(WebService().WebUserName);
}

std::string CloudLocalPagesRoot() {
    std::string root = FileUrlFromPath(BrowserDirectory);
    // The closing "/" matters to the prefix tests: a sibling folder whose name only begins like
    // the docs folder does not match.
    if (root.empty() || root.back() != '/') root += '/';
    return root;
}

std::string CloudOfflinePagePath(int tab) {
    const CloudTab* t = TabOf(tab);
    if (!t || *t->offlinePage == 0) return "";
    return BrowserDirectory + "/" + t->offlinePage;
}

bool IsCloudCommandSource(std::string_view url) {
    if (url == "about:blank") return true;
    if (OnService(url)) return true;
    const std::string local = CloudLocalPagesRoot();
    // Without a docs folder no file address counts as local, whatever root was built from the
    // empty path.
    return !BrowserDirectory.empty() && StartsWith(url, local);
}

bool HelpBrowserMayShow(std::string_view url) {
    if (url == "about:blank") return true;
    if (OnService(url)) return true;
    if (BrowserDirectory.empty()) return false;
    const std::string local = CloudLocalPagesRoot();
    if (!StartsWith(url, local)) return false;
    // No step out of the docs folder, written plainly or encoded.
    const std::string rest = vb::LCase(std::string(url.substr(local.size())));
    // Only the part after the root is searched, already in lower case, so "a/%2E./b" is caught by
    // "%2e.". The test is plain text search: a file name such as "a..b.html" is refused as well.
    for (const char* step : {"..", "%2e%2e", ".%2e", "%2e.", "%2f", "%5c", "\\"})
        if (Has(rest, step)) return false;
    return true;
}

bool HelpBrowserMayHandOn(std::string_view url) {
    const std::string lower = vb::LCase(std::string(url.substr(0, 8)));
    return StartsWith(lower, "https://") || StartsWith(lower, "http://") ||
           StartsWith(lower, "mailto:");
}

// Browsers are numbered from 0, one below their tab. Browser 5, the tutorials, has no rules of its
// own and goes on like any unknown number.
CloudAction DecideCloudNavigation(const CloudNavigation& navigation) {
    switch (navigation.browser) {
        case 0:
            return HomeRules(navigation);
        case 1:
            return AccountRules(navigation);
        case 2:
            return ProjectRules(navigation);
        case 3:
            if (Has(navigation.url, "about:blank")) return CloudAction::GoOn;
            if (Has(navigation.url, "cloud_getdocumentitem"))
                return Command(navigation, CloudAction::DocumentDownload);
            return CloudAction::GoOn;
        case 4:
            if (Has(navigation.url, "about:blank")) return CloudAction::GoOn;
            if (Has(navigation.url, "cloud_additem2project"))
                return Command(navigation, CloudAction::AddItems);
            return CloudAction::GoOn;
        default:
            return CloudAction::GoOn;
    }
}

std::optional<CloudItemLink> CloudItemLinkOf(std::string_view url, std::string_view word) {
    const size_t at = url.find(word);
    if (at == std::string_view::npos) return std::nullopt;
    // "cloud_additem2project,a:b,12" gives kind "a,b" and id "12". Whatever follows the last comma
    // belongs to the id, and a further comma makes four parts and so no link.
    const std::vector<std::string> parts = SplitAndReplace(url.substr(at), ":", ",");
    if (parts.size() != 3) return std::nullopt;
    return CloudItemLink{parts[1], parts[2]};
}

namespace {

// Takes what follows the last dot, without the dot: "Plan.v2.OVD" gives "ovd". A name with no dot,
// or with nothing after it, gives an empty text, which matches no known type.
std::string ExtensionOf(std::string_view path) {
    const std::string name = PlainDownloadName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : vb::LCase(name.substr(dot + 1));
}

}  // namespace

bool IsDesignDocument(std::string_view path) {
    return ExtensionOf(path) == "ovd";
}

bool IsOpenableDocument(std::string_view path) {
    static const char* const kKnown[] = {"ovd", "htm", "html", "pdf", "rtf", "txt",
                                         "bmp", "jpg", "jpeg", "gif", "png"};
    const std::string extension = ExtensionOf(path);
    for (const char* known : kKnown)
        if (extension == known) return true;
    return false;
}

std::string RandomAlphanumericText(int length) {
    static const char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    // Both bounds are inclusive and sizeof counts the closing zero: 63 bytes for 62 characters, so
    // the last index is 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kCharacters - 2);
    std::string text;
    for (int i = 0; i < length; ++i) text += kCharacters[pick(random)];
    return text;
}

std::string UploadDesignFile(const std::string& path) {
    std::error_code error;
    // The error_code forms report a failure instead of throwing. If the size cannot be had, the
    // test below stops at once and error still holds the cause for the message.
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error) || size > kMaxWebDownloadBytes) {
        MsgBox("Error getting upload file contents:   " + path +
                   (error ? " cannot be read." : " is not a design file that can be sent."),
               vbOKOnly | vbCritical, "ERROR");
        return {};
    }
    // Binary mode keeps the bytes as they are; translated line ends would spoil the file and the
    // size comparison.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) bytes.clear();
    // The size taken beforehand is the measure: a file that grew or shrank meanwhile, or a read
    // that broke off, is not sent.
    if (bytes.size() != size) {
        MsgBox("Error getting upload file contents:   " + path + " could not be read whole.",
               vbOKOnly | vbCritical, "ERROR");
        return {};
    }
    // The boundary must not occur within the file's bytes; 24 random characters make that
    // practically impossible.
    const std::string boundary = "----DarvelloDesign" + RandomAlphanumericText(24);
    std::string name = PlainDownloadName(path);
    if (name.empty()) name = "design.ovd";
    // Each delimiter line is "--" and the boundary, the last with another "--" behind it. The line
    // break before the last belongs to the delimiter, not to the file, so the design's bytes
    // arrive unchanged.
    const std::string body = "--" + boundary + "\r\n" +
                             "Content-Disposition: form-data; name=\"file\"; filename=\"" + name +
                             "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes +
                             "\r\n--" + boundary + "--\r\n";
    // A VbError while building the address or posting becomes an empty reply, without a message
    // from here; other exceptions pass through.
    try {
        return PostServiceForm(UploadProjectUrl(WebService().WebUserName, WebService().WebPassword),
                               body, "multipart/form-data; boundary=" + boundary);
    } catch (const VbError&) {
        return {};
    }
}

namespace area_state {
CloudWiring cloudWiring;
}

const CloudServiceHooks& RegisteredCloudServiceHooks() {
    return CloudHooks().services;
}

CloudServiceHooks SetCloudServiceHooks(CloudServiceHooks hooks) {
    // The former hooks are moved out to the caller, who can register them again later to restore
    // them.
    return std::exchange(CloudHooks().services, std::move(hooks));
}

const CloudWindowOpener& RegisteredCloudWindowOpener() {
    return CloudHooks().opener;
}

CloudWindowOpener SetCloudWindowOpener(CloudWindowOpener opener) {
    return std::exchange(CloudHooks().opener, std::move(opener));
}

bool OpenCloudWindow(int tab) {
    const CloudWindowOpener& opener = RegisteredCloudWindowOpener();
    // Tests the function before the call, because calling an empty std::function throws.
    return opener.Open && opener.Open(tab);
}

const char* const kCloudRefusedAsRoot =
    "Cloud Service cannot open while Darvello runs as the system administrator (root): the web "
    "engine that shows the service's pages refuses to run as root. Quit Darvello and start it "
    "again as a normal user.";

std::string SetCloudWindowRefusal(std::string why) {
    return std::exchange(CloudHooks().refusal, std::move(why));
}

// True means the user has already been told, so a command can stop there; an empty text, the start
// value, counts as no refusal.
bool ExplainCloudWindowRefusal() {
    const std::string& refusal = CloudHooks().refusal;
    if (refusal.empty()) return false;
    MsgBox(refusal, vbOKOnly | vbExclamation);
    return true;
}
