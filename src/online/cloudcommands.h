#pragma once
// The cloud window's pages and the commands their links ask for.
//
// The window shows six pages: five of the online shop's web service and one made from the open
// design. A page asks the program to act through a link whose address holds a command word
// ("local-vantrellogin", "cloud_additem2project,fx,12"). Every navigation of the window's browsers
// passes DecideCloudNavigation first; it says whether the navigation goes on, is cancelled, or is
// cancelled and a command runs. A command word counts only when both the page that holds the
// link and the link's address are the service's own pages (its root and "/") or the program's
// local pages (the docs folder as a file address, or a page the program wrote itself): a link of
// any other site is never run as a command.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The tabs, numbered 1 to 6; browser i shows tab i + 1.
inline constexpr int kCloudTabHome = 1;
inline constexpr int kCloudTabAccount = 2;
inline constexpr int kCloudTabCurrentProject = 3;
inline constexpr int kCloudTabOnlineProjects = 4;
inline constexpr int kCloudTabFindGear = 5;
inline constexpr int kCloudTabTutorials = 6;
inline constexpr int kCloudTabCount = 6;

// The caption of tab n ("Home", "Account", ...); empty outside 1 to 6.
std::string CloudTabCaption(int tab);
// The address of a service tab's page: the service's root, the tab's page path
// ("/api.jsp?disp=widgets" ...), "&uid=" password ":" user id, "&usrname=" user name, the values
// percent-encoded. Empty for the Current Project tab and outside 1 to 6.
std::string CloudTabPageUrl(int tab);
// The local page shown when a tab's page cannot be reached: the docs folder's "dv-nocon.html"
// for Home, "dv-nocon-ms.html" for the other service tabs; empty for Current Project.
std::string CloudOfflinePagePath(int tab);
// The file address of the docs folder, ending in "/": the base of the program's local pages.
std::string CloudLocalPagesRoot();

// What the window does with a navigation.
enum class CloudAction {
    GoOn,               // the browser goes to the address
    Cancel,             // the browser stays where it is
    LoginFullReset,     // the login window; after a login tabs 1 to 5 reload
    LoginPartialReset,  // the same; tabs 1, 2 and 4 reload
    Retry,              // test the connection again and reload the Home page
    OutsideLink,        // open the address in the desktop's browser
    AccountReset,       // the Account page loads while its tab counts as not loaded
    NewDesign,          // the new-design wizard
    ProjectUpload,      // upload the open design as an online project
    ProjectImage,       // the project settings' production image
    ProjectProperties,  // the project settings' production texts
    DocumentDownload,   // download (and perhaps open) a document of an online project
    AddItems,           // add items of the shop to the design's inventories
};

struct CloudNavigation {
    int browser = 0;             // 0 to 5
    std::string url;             // the address the browser is about to go to
    std::string pageUrl;         // the address of the page that holds the link (empty: none yet)
    bool loading = false;        // the window is still loading
    bool busy = false;           // a command is running (the loader shows)
    bool accountLoaded = false;  // the Account tab's page counts as loaded
};

// The action for a navigation, by the browser's rules in their order.
CloudAction DecideCloudNavigation(const CloudNavigation& navigation);

// True when an address is one of the service's own pages (its root followed by "/", scheme and
// host exactly as the settings give them) or one of the program's local pages (the docs folder's
// file address, "about:blank", or the page the program writes itself, "about:srcdoc"/"data:").
bool IsCloudCommandSource(std::string_view url);

// Whether the help browser window may show an address itself: a page of the configured service
// (the same root as the cloud window's pages, so https with a verified certificate), one of the
// program's local pages (under the docs folder, no ".." step out of it) or "about:blank". Any
// other address goes to the desktop's browser, or nowhere when it is no web address.
bool HelpBrowserMayShow(std::string_view url);
// Whether an address the help browser does not show may go to the desktop's browser: an
// http, https or mailto address (no file, script or program address).
bool HelpBrowserMayHandOn(std::string_view url);

// The kind and id of an item command link: the address from the first occurrence of the word to
// its end, split at every ",", each ":" read back as ","; only exactly three parts make a link.
struct CloudItemLink {
    std::string kind;
    std::string id;
    bool operator==(const CloudItemLink&) const = default;
};
std::optional<CloudItemLink> CloudItemLinkOf(std::string_view url, std::string_view word);

// Whether a downloaded document is of a type the program offers to open (a design, a web page,
// PDF, rich text, a text or a picture), by the extension of its plain name, letter case aside.
bool IsOpenableDocument(std::string_view path);
// Whether a downloaded document is a design file (".ovd", letter case aside).
bool IsDesignDocument(std::string_view path);

// A random text of that many letters and digits (empty below 1).
std::string RandomAlphanumericText(int length);
// Sends the design file at path to the service for the stored account, as the "file" field of a
// multipart form, and returns the service's reply: its first field "1" on success and its third
// the name under which the service keeps the file; another text when it refused; empty when no
// reply came. A file that cannot be read whole (missing, a folder, longer than the longest
// download) sends nothing: empty, after a message that says why.
std::string UploadDesignFile(const std::string& path);

// The windows of the online services that the cloud window opens, registered by those windows
// when they exist. Nothing registered: the command says the window is not available.
struct CloudServiceHooks {
    // The login window, modal; true when the account is logged in when it closes.
    std::function<bool()> ShowLogin;
    // The page made from the open design, as HTML.
    std::function<std::string()> CurrentProjectPage;
    // The equipment search window.
    std::function<void()> OpenGearSearch;
    // Opens a design file as the open design, after asking whether to save the design in hand;
    // false when the user kept the design in hand or it could not be read.
    std::function<bool(const std::string& path)> OpenDownloadedDesign;
};
const CloudServiceHooks& RegisteredCloudServiceHooks();
// Registers the windows and returns those registered before.
CloudServiceHooks SetCloudServiceHooks(CloudServiceHooks hooks);

// How the other windows open the cloud window on one of its tabs (the library editors' download
// buttons open the Find Gear tab); registered by the cloud window. False when it did not open.
struct CloudWindowOpener {
    std::function<bool(int tab)> Open;
};
const CloudWindowOpener& RegisteredCloudWindowOpener();
CloudWindowOpener SetCloudWindowOpener(CloudWindowOpener opener);

// What the windows install in the online commands when the program starts (by default none:
// the commands say the window is not available); a reset of the program's state leaves it.
struct CloudWiring {
    CloudServiceHooks services;
    CloudWindowOpener opener;
    // Why the window cannot open on this computer, and what to do about it ("" when it can): the
    // commands that would open it say this instead.
    std::string refusal;
};
namespace area_state {
extern CloudWiring cloudWiring;
}
inline CloudWiring& CloudHooks() {
    return area_state::cloudWiring;
}
// Opens the cloud window on the tab: false, without a message, when none is registered or it did
// not open.
bool OpenCloudWindow(int tab);
// What the commands that open the cloud window say when the program runs as the system
// administrator, for whom the web engine will not start.
extern const char* const kCloudRefusedAsRoot;
// Registers why the cloud window cannot open here ("" when it can); returns the previous text.
std::string SetCloudWindowRefusal(std::string why);
// Shows why the cloud window cannot open here and returns true, when a reason is registered;
// false, showing nothing, otherwise.
bool ExplainCloudWindowRefusal();
