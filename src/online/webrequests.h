#pragma once
// The requests of the online shop's web service: one GET of "/apipt.jsp" on the configured host
// with the keys of each action in the order the service reads them, every value percent-encoded;
// the reply's visible text; and the download of a file the service names.
//
// Only the configured service is spoken to: its host (the setting GVWSserver) over https with the
// certificate verified, or over plain http when that host is this machine's loopback address (a
// stand-in service for tests). One request runs at a time: a request asked for while another
// waits is refused. No address that carries the account is ever kept or shown: failures name the
// action, never the URL.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vberror.h"

// The kinds of shop item (the "&dtype=" key).
inline constexpr const char* kShopFixtures = "fx";
inline constexpr const char* kShopGels = "gel";
inline constexpr const char* kShopGobos = "gobo";
inline constexpr const char* kShopLamps = "bulb";

// "https://" and the configured host (or "http://" for a loopback host), no slash after it.
std::string WebServiceRoot();

// The request addresses, keys in the order each action sends them.
std::string LoginRequestUrl(std::string_view user, std::string_view password);
std::string CreateAccountRequestUrl(std::string_view user, std::string_view password,
                                    std::string_view firstName, std::string_view lastName);
std::string ManufacturerListingUrl(std::string_view user, std::string_view password,
                                   std::string_view kind);
std::string CategoryListingUrl(std::string_view user, std::string_view password,
                               std::string_view kind, std::string_view manufacturer);
std::string ItemListingUrl(std::string_view user, std::string_view password, std::string_view kind,
                           std::string_view manufacturer, std::string_view category);
// "&appversion=" carries appVersion ("major.minor.revision").
std::string ImportItemUrl(std::string_view user, std::string_view password, std::string_view kind,
                          std::string_view item, std::string_view appVersion);
// "&revision=" carries the packed version code.
std::string ItemDetailUrl(std::string_view user, std::string_view password, std::string_view kind,
                          std::string_view item, std::string_view versionCode);
std::string DownloadItemUrl(std::string_view user, std::string_view password, std::string_view kind,
                            std::string_view item);
std::string ImportProjectUrl(std::string_view user, std::string_view password,
                             std::string_view serverFileName);
// The address a design file is sent to (by POST) to become a project of the account.
std::string UploadProjectUrl(std::string_view user, std::string_view password);

// Error numbers of the requests.
inline constexpr int32_t kErrWebCall = VbError::kObjectError + 1000;  // the service not reached
inline constexpr int32_t kErrWebBusy = VbError::kObjectError + 1001;  // another request waits
inline constexpr int32_t kErrWebRefusedAddress = VbError::kObjectError + 1002;

// A failure of a request in words for the user: what failed and what to do, never its error
// number or a routine's name (a damaged reply that could not be read, a request that waits for
// another, the service not reached, or the error's own sentence).
std::string WebFailureText(const VbError& error);

// Sends one request and returns the visible text of its reply (the markup removed, entities
// read). A service that does not answer, or answers with an error status, gives an empty text.
// Refuses (VbError kErrWebRefusedAddress) an address off the configured service, and
// (kErrWebBusy) a request asked for while another waits.
std::string GetServiceReply(const std::string& url);
// The same request, its reply as it came (an XML document keeps its markup).
std::string GetRawServiceReply(const std::string& url);
// Sends a form by POST to the service (body of that content type, at most the longest download)
// and returns the visible text of its reply, as GetServiceReply does; the same refusals.
std::string PostServiceForm(const std::string& url, const std::string& body,
                            const std::string& contentType);

// What a downloaded file must be, checked on its bytes before it replaces anything.
enum class DownloadKind {
    ExchangeFile,  // an equipment exchange file
    Xml,           // an XML document
    Picture,       // BMP, PNG, JPEG or GIF
    Document,      // PDF, a picture, a text or an office document
};
// True when the bytes are a file of that kind (and not the service's short not-found page).
bool DownloadBytesAreOfKind(std::string_view bytes, DownloadKind kind);

// Downloads the file at url into path, replacing it only when the whole file arrived and is of
// its kind (through the atomic writer: nothing partial is ever left). Errors: 5 for an empty url
// or path; kErrWebRefusedAddress for an address off the configured service (https on its host);
// kErrWebCall (a sentence saying the file could not be fetched) when it cannot be fetched;
// 1 "Error - Requested file not found " and the path when 1078 bytes or fewer arrive or the bytes
// are not of the kind; the writer's reason when the file cannot be written. A file already at
// path is kept on every failure.
void DownloadFile(const std::string& url, const std::string& path, DownloadKind kind);

// A plain file name taken from the last part of an address or path (no folder, no "..", no
// control characters); empty when none is left.
std::string PlainDownloadName(std::string_view urlOrPath);
