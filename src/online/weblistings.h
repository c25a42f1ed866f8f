#pragma once
// The operations the windows call on the online shop's web service: the equipment listings and
// the pair table they are read into, the download of an item's exchange file, an item's XML
// description, the download of a document, the filing of an uploaded design as a project, and
// the account requests of the login window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vbarray.h"

// One row of a listing: a name and its id (column 2 is never filled).
struct PairRow {
    std::string name;
    std::string id;
    std::string unused;
    bool operator==(const PairRow&) const = default;
};
// Rows 0 to N; row r from 1 holds the r-th pair, row 0 stays empty.
using PairList = VbArray<PairRow>;

std::string GetManufacturerListing(std::string_view user, std::string_view password,
                                   std::string_view kind);
std::string GetCategoryListing(std::string_view user, std::string_view password,
                               std::string_view manufacturer, std::string_view kind);
std::string GetItemListing(std::string_view user, std::string_view password,
                           std::string_view manufacturer, std::string_view kind,
                           std::string_view category);
std::string RequestProjectImport(std::string_view user, std::string_view password,
                                 std::string_view serverFileName);
std::string CreateWebAccount(std::string_view user, std::string_view password,
                             std::string_view firstName, std::string_view lastName);
std::string VerifyWebAccount(std::string_view user, std::string_view password);

// The fields of a listing at every ",", each "&sbquo;" read as a comma, field k in row k / 2 + 1
// (column 0 for even k, 1 for odd); N = round-half-even((fields - 1) / 2) + 1. More than 32,767
// fields raise error 6.
PairList ParsePairList(std::string_view listing);
// Whether a reply is a listing at all: fields that pair each name with an id that is a number
// (blanks around it allowed), with at most one "," after the last pair. An empty reply, a single
// text, and a page the service sends in place of a list (its error page, a refusal) are none.
bool IsListing(std::string_view reply);
// What a reply that is no listing says, for the list it should have been ("makers", "categories",
// "items"); `retry` names how to ask again ("with List Again"), or is empty.
std::string NotAListingText(std::string_view what, std::string_view retry);
// The id of a listing's row as the lists keep it: the leading number of its text, rounded half to
// even; 0 for a text without a number, and for a number of 16 digits or more, which is no id.
int64_t ListingIdNumber(std::string_view id);
// The text split at every "," (empty fields kept; an empty text gives none), each part with find
// replaced by replacement when both are given. A reply's text may end a line anywhere: the line
// breaks (CR, LF) at a part's two ends go, with the blanks beyond them, so that "Acme,12\r\n"
// gives "Acme" and "12"; the blanks next to the part's own text stay, for its reader to keep or
// trim, and a line break inside a part stays too.
std::vector<std::string> SplitAndReplace(std::string_view text, std::string_view find,
                                         std::string_view replacement);

// The item's exchange file downloaded into the Library folder as "tmp_gvws_download.dat": its
// path; "invalid account" when the service refused the account; empty when it did not answer.
// Errors of the download (a refused address, a file not found, a file that is no exchange file)
// reach the caller; the file at that path is replaced only by a whole exchange file.
std::string DownloadImportItem(std::string_view user, std::string_view password,
                               std::string_view kind, std::string_view item,
                               std::string_view appVersion);
// The item's XML description, checked to be a well-formed document: empty when nothing came,
// and empty after one message saying what failed when the request failed or the reply does not
// parse; `reported` (when given) tells the caller that message was shown, so that it shows none
// of its own.
std::string getGVItemDetail_XML(std::string_view user, std::string_view password,
                                std::string_view kind, std::string_view item,
                                std::string_view versionCode, bool* reported = nullptr);
// The document of an item downloaded into the Files folder's "Downloads" folder under the plain
// name of its address's last part, after asking before a file of that name is replaced: its path,
// or empty when the service gave no document, the address was refused, the download failed or
// the user kept the file there. Never a path to a file that did not arrive whole.
std::string DownloadDocumentItem(std::string_view user, std::string_view password,
                                 std::string_view kind, std::string_view item);

// The folder downloaded documents go to.
std::string DownloadsFolder();
