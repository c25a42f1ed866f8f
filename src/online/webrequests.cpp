#include "online/webrequests.h"

#include <cstring>
#include <string>

#include "base/atomicfile.h"
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "online/webservice.h"
#include "platform/web/web.h"

namespace {

// A request waits for its reply while the windows' events run: one at a time.
struct WaitingRequest {
    WaitingRequest() {
        if (WebService().requestWaiting)
            throw VbError(kErrWebBusy,
                          "Another request to the web service is still waiting for its reply.");
        WebService().requestWaiting = true;
    }
    ~WaitingRequest() { WebService().requestWaiting = false; }
    WaitingRequest(const WaitingRequest&) = delete;
    WaitingRequest& operator=(const WaitingRequest&) = delete;
};

std::string ServiceHost() {
    return IsPlainWebHost(WebService().GVWSserver) ? WebService().GVWSserver
                                                   : kDefaultWebServiceHost;
}

// "?disp=" value and then key-value pairs, each value encoded.
class RequestUrl {
  public:
    explicit RequestUrl(std::string_view dispatcher)
        : url_(WebServiceRoot() + "/apipt.jsp?disp=" + std::string(dispatcher)) {}
    RequestUrl& Key(std::string_view key, std::string_view value) {
        url_ += "&" + std::string(key) + "=" + UrlEncode(value);
        return *this;
    }
    // A fixed piece of the address, as the service reads it.
    RequestUrl& Fixed(std::string_view piece) {
        url_ += piece;
        return *this;
    }
    std::string Text() const { return url_; }

  private:
    std::string url_;
};

RequestUrl ShopRequest(std::string_view user, std::string_view password) {
    RequestUrl r("vivirozavarIDU");
    r.Key("usrname", user).Key("pwrd", password);
    return r;
}

// True when the address is on the configured service: its scheme and host exactly.
bool OnService(std::string_view url) {
    const std::string root = WebServiceRoot() + "/";
    return vb::LCase(url.substr(0, root.size())) == vb::LCase(root) && IsSecureWebAddress(url);
}

void RefuseOffService(std::string_view url) {
    if (!OnService(url))
        throw VbError(kErrWebRefusedAddress, "The address is not on the configured web service (" +
                                                 ServiceHost() + "): nothing was fetched.");
}

// The text of an HTML (or plain) reply with its markup removed and the common entities read.
std::string VisibleText(std::string_view html) {
    // The tags are found in one copy of the reply with its ASCII letters in lower case, made
    // once: each character is looked at a bounded number of times however many tags there are.
    std::string lower(html);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string_view lowered(lower);
    struct Hidden {
        const char* start;
        const char* end;
        bool endMissing;  // no end tag after the last one looked for: none after a later one
    } hiddenElements[] = {{"<script", "</script", false}, {"<style", "</style", false}};
    std::string text;
    bool inTag = false;
    for (size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (c == '<') {
            // The contents of script and style elements are no visible text.
            for (Hidden& hidden : hiddenElements) {
                if (hidden.endMissing ||
                    lowered.substr(i, std::strlen(hidden.start)) != hidden.start)
                    continue;
                const size_t close = lowered.find(hidden.end, i);
                if (close != std::string_view::npos)
                    i = close;
                else
                    hidden.endMissing = true;
            }
            inTag = true;
            continue;
        }
        text += c;
    }
    // Entities the service's pages use; "&sbquo;" stays for the listings' own reading.
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"},
                                            {"&gt;", ">"},
                                            {"&quot;", "\""},
                                            {"&#39;", "'"},
                                            {"&nbsp;", " "},
                                            {"&amp;", "&"}})
        text = ReplaceOrRemove(text, entity, character);
    return vb::Trim(text);
}

}  // namespace

std::string WebFailureText(const VbError& error) {
    switch (error.Number()) {
        case kErrWebBusy:
            return "Another request to the web service is still waiting for its reply. Wait for "
                   "it to end, or cancel it, then try again.";
        case 6:   // Overflow
        case 9:   // Subscript out of range
        case 13:  // Type mismatch
            return "The reply of the web service is damaged and could not be read. Try again "
                   "later.";
        default:
            break;
    }
    std::string text = vb::Trim(error.Description());
    if (text.empty()) return "The request to the web service failed. Try again later.";
    if (text.back() != '.') text += '.';
    return text;
}

std::string WebServiceRoot() {
    const std::string host = ServiceHost();
    const std::string loopback = "http://" + host;
    return IsLoopbackWebAddress(loopback) ? loopback : "https://" + host;
}

std::string LoginRequestUrl(std::string_view user, std::string_view password) {
    return RequestUrl("verifyaccountstatus")
        .Key("usrname", user)
        .Key("pwrd", password)
        .Fixed("&id=0&format=darvello9&application=darvello")
        .Text();
}

std::string CreateAccountRequestUrl(std::string_view user, std::string_view password,
                                    std::string_view firstName, std::string_view lastName) {
    return RequestUrl("createaccount")
        .Key("usrname", user)
        .Key("pwrd", password)
        .Fixed("&format=darvello9&application=darvello")
        .Key("firstname", firstName)
        .Key("lastname", lastName)
        .Text();
}

std::string ManufacturerListingUrl(std::string_view user, std::string_view password,
                                   std::string_view kind) {
    return ShopRequest(user, password)
        .Key("dtype", kind)
        .Fixed("&action=manuflisting&format=darvello9&application=darvello")
        .Text();
}

std::string CategoryListingUrl(std::string_view user, std::string_view password,
                               std::string_view kind, std::string_view manufacturer) {
    return ShopRequest(user, password)
        .Key("dtype", kind)
        .Key("manuid", manufacturer)
        .Fixed("&action=catlisting&format=darvello9&application=darvello")
        .Text();
}

std::string ItemListingUrl(std::string_view user, std::string_view password, std::string_view kind,
                           std::string_view manufacturer, std::string_view category) {
    return ShopRequest(user, password)
        .Key("dtype", kind)
        .Key("manuid", manufacturer)
        .Key("catid", category)
        .Fixed("&action=datalisting&format=darvello9&application=darvello")
        .Text();
}

std::string ImportItemUrl(std::string_view user, std::string_view password, std::string_view kind,
                          std::string_view item, std::string_view appVersion) {
    return ShopRequest(user, password)
        .Fixed("&format=darvello9")
        .Key("dtype", kind)
        .Key("itemid", item)
        .Fixed("&action=importitem&application=darvello")
        .Key("appversion", appVersion)
        .Text();
}

std::string ItemDetailUrl(std::string_view user, std::string_view password, std::string_view kind,
                          std::string_view item, std::string_view versionCode) {
    return ShopRequest(user, password)
        .Fixed("&format=darvello")
        .Key("dtype", kind)
        .Key("itemid", item)
        .Fixed("&action=itemdetail&application=darvello")
        .Key("revision", versionCode)
        .Text();
}

std::string DownloadItemUrl(std::string_view user, std::string_view password, std::string_view kind,
                            std::string_view item) {
    return ShopRequest(user, password)
        .Fixed("&format=darvello9")
        .Key("dtype", kind)
        .Key("itemid", item)
        .Fixed("&action=downloaditem&application=darvello")
        .Text();
}

std::string UploadProjectUrl(std::string_view user, std::string_view password) {
    return ShopRequest(user, password)
        .Fixed("&format=darvello9&action=uploadproject&application=darvello")
        .Text();
}

std::string ImportProjectUrl(std::string_view user, std::string_view password,
                             std::string_view serverFileName) {
    return ShopRequest(user, password)
        .Fixed("&format=darvello9")
        .Key("filename", serverFileName)
        .Fixed("&action=importproject&application=darvello")
        .Text();
}

std::string GetRawServiceReply(const std::string& url) {
    RefuseOffService(url);
    const WaitingRequest waiting;
    WebRequest request;
    request.url = url;
    request.totalTimeoutMs = WebWaits().replyTimeoutMs;
    const WebReply reply = SendWebRequestWhileProcessingEvents(request);
    if (!reply.answered || reply.status < 200 || reply.status >= 300) return {};
    return reply.body;
}

std::string GetServiceReply(const std::string& url) {
    return VisibleText(GetRawServiceReply(url));
}

std::string PostServiceForm(const std::string& url, const std::string& body,
                            const std::string& contentType) {
    RefuseOffService(url);
    const WaitingRequest waiting;
    WebRequest request;
    request.url = url;
    request.method = "POST";
    request.body = body;
    request.contentType = contentType;
    // A design file takes longer to send than a request.
    request.totalTimeoutMs = 60000;
    const WebReply reply = SendWebRequestWhileProcessingEvents(request);
    if (!reply.answered || reply.status < 200 || reply.status >= 300) return {};
    return VisibleText(reply.body);
}

bool DownloadBytesAreOfKind(std::string_view bytes, DownloadKind kind) {
    const auto startsWith = [&bytes](std::string_view head) {
        return bytes.substr(0, head.size()) == head;
    };
    const auto picture = [&] {
        return startsWith("BM") || startsWith("\x89PNG\r\n\x1a\n") || startsWith("\xFF\xD8\xFF") ||
               startsWith("GIF87a") || startsWith("GIF89a");
    };
    // Leading blanks and a UTF-8 mark aside, the first characters of a text file.
    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r' || text.front() == '\n' ||
                             text.front() == '\t'))
        text.remove_prefix(1);
    const std::string head = vb::LCase(text.substr(0, 64));
    const bool htmlPage = head.rfind("<!doctype html", 0) == 0 || head.rfind("<html", 0) == 0;
    switch (kind) {
        case DownloadKind::ExchangeFile: {
            // The exchange file's blocks open with their tags.
            if (htmlPage) return false;
            const std::string start = vb::UCase(text.substr(0, 4096));
            for (const char* tag : {"<BRAND>", "<FIXTURE", "<BULB>", "<FILTER>", "<GEL>", "<GOBO>"})
                if (start.find(tag) != std::string::npos) return true;
            return false;
        }
        case DownloadKind::Xml:
            return !htmlPage && head.rfind("<", 0) == 0;
        case DownloadKind::Picture:
            return picture();
        case DownloadKind::Document:
            return picture() || startsWith("%PDF-") || startsWith("PK\x03\x04") ||
                   startsWith("\xD0\xCF\x11\xE0") || (!htmlPage && !text.empty());
    }
    return false;
}

void DownloadFile(const std::string& url, const std::string& path, DownloadKind kind) {
    if (url.empty() || path.empty()) throw VbError::InvalidProcedureCall();
    if (!OnService(url) || !(vb::LCase(url).rfind("https://", 0) == 0 || IsLoopbackWebAddress(url)))
        throw VbError(kErrWebRefusedAddress,
                      "The file's address is not on the configured web service (" + ServiceHost() +
                          "): nothing was downloaded.");
    const WaitingRequest waiting;
    WebRequest request;
    request.url = url;
    request.totalTimeoutMs = 60000;
    request.maxBytes = kMaxWebDownloadBytes;
    const WebReply reply = SendWebRequestWhileProcessingEvents(request);
    if (!reply.answered || reply.status < 200 || reply.status >= 300)
        throw VbError(kErrWebCall,
                      "The file could not be fetched from the web service: it did not answer or "
                      "does not have the file. Check your internet connection and try again.");
    // The service answers a file it does not have with a short page.
    if (reply.body.size() <= 1078 || !DownloadBytesAreOfKind(reply.body, kind))
        throw VbError(1, "Error - Requested file not found " + path);
    std::string why;
    if (!WriteFileAtomically(path, reply.body, &why)) throw VbError(75, why);
}

std::string PlainDownloadName(std::string_view urlOrPath) {
    const size_t end = urlOrPath.find_first_of("?#");
    return PlainFileName(urlOrPath.substr(0, end));
}
