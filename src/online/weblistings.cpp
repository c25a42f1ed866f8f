#include "online/weblistings.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/webrequests.h"
#include "platform/ui/userinterface.h"
#include "platform/xml/xmldocument.h"

namespace fs = std::filesystem;

std::string GetManufacturerListing(std::string_view user, std::string_view password,
                                   std::string_view kind) {
    return GetServiceReply(ManufacturerListingUrl(user, password, kind));
}

std::string GetCategoryListing(std::string_view user, std::string_view password,
                               std::string_view manufacturer, std::string_view kind) {
    return GetServiceReply(CategoryListingUrl(user, password, kind, manufacturer));
}

std::string GetItemListing(std::string_view user, std::string_view password,
                           std::string_view manufacturer, std::string_view kind,
                           std::string_view category) {
    return GetServiceReply(ItemListingUrl(user, password, kind, manufacturer, category));
}

std::string RequestProjectImport(std::string_view user, std::string_view password,
                                 std::string_view serverFileName) {
    return GetServiceReply(ImportProjectUrl(user, password, serverFileName));
}

std::string CreateWebAccount(std::string_view user, std::string_view password,
                             std::string_view firstName, std::string_view lastName) {
    return GetServiceReply(CreateAccountRequestUrl(user, password, firstName, lastName));
}

std::string VerifyWebAccount(std::string_view user, std::string_view password) {
    return GetServiceReply(LoginRequestUrl(user, password));
}

namespace {

// A part of a reply without the line breaks at its ends and the blanks beyond them.
std::string_view WithoutEndLineBreaks(std::string_view part) {
    constexpr std::string_view kBlankOrBreak = " \t\r\n";
    const size_t last = part.find_last_not_of(kBlankOrBreak);
    const size_t tail = last == std::string_view::npos ? 0 : last + 1;
    if (const size_t cut = part.find_first_of("\r\n", tail); cut != std::string_view::npos)
        part = part.substr(0, cut);
    const size_t first = part.find_first_not_of(kBlankOrBreak);
    const size_t head = first == std::string_view::npos ? part.size() : first;
    if (const size_t cut = part.substr(0, head).find_last_of("\r\n"); cut != std::string_view::npos)
        part.remove_prefix(cut + 1);
    return part;
}

}  // namespace

std::vector<std::string> SplitAndReplace(std::string_view text, std::string_view find,
                                         std::string_view replacement) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.emplace_back(WithoutEndLineBreaks(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!find.empty() && !replacement.empty())
        for (std::string& part : parts) part = ReplaceOrRemove(part, find, replacement);
    return parts;
}

PairList ParsePairList(std::string_view listing) {
    std::vector<std::string> fields = SplitAndReplace(listing, {}, {});
    if (fields.size() > 32767) throw VbError::Overflow();
    for (std::string& field : fields) field = ReplaceOrRemove(field, "&sbquo;", ",");
    const int32_t count = static_cast<int32_t>(fields.size());
    // (count - 1) / 2 to the nearest whole number, halves to the even one.
    const int32_t half = static_cast<int32_t>(std::nearbyint((count - 1) / 2.0));
    PairList list(0, half + 1);
    for (int32_t k = 0; k < count; ++k) {
        PairRow& row = list(k / 2 + 1);
        (k % 2 == 0 ? row.name : row.id) = fields[static_cast<size_t>(k)];
    }
    return list;
}

namespace {

// An id as a listing writes it: a number, with blanks around it, a sign, a fraction and a power
// of ten ("1e300") allowed.
bool IsListingId(std::string_view id) {
    const std::string text = vb::Trim(id);
    const auto sign = [&](size_t at) {
        return at < text.size() && (text[at] == '-' || text[at] == '+') ? at + 1 : at;
    };
    const auto digitsFrom = [&](size_t at) {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at;
    };
    const size_t digits = sign(0);
    size_t at = digitsFrom(digits);
    if (at == digits) return false;
    if (at < text.size() && text[at] == '.') at = digitsFrom(at + 1);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const size_t power = sign(at + 1);
        at = digitsFrom(power);
        if (at == power) return false;
    }
    return at == text.size();
}

}  // namespace

bool IsListing(std::string_view reply) {
    std::vector<std::string> fields = SplitAndReplace(reply, {}, {});
    if (fields.size() % 2 == 1 && fields.back().empty()) fields.pop_back();
    if (fields.empty() || fields.size() % 2 != 0) return false;
    for (size_t k = 1; k < fields.size(); k += 2)
        if (!IsListingId(fields[k])) return false;
    return true;
}

std::string NotAListingText(std::string_view what, std::string_view retry) {
    return "The shop's list of " + std::string(what) +
           " could not be read: the reply of Gearvault WS is not such a list, so nothing was "
           "added. If the shop refused your account, log in again (Tasks > Cloud Login); "
           "otherwise try again later" +
           (retry.empty() ? std::string() : " " + std::string(retry)) + ".";
}

int64_t ListingIdNumber(std::string_view id) {
    double value = 0;
    try {
        value = std::nearbyint(vb::Val(id));
    } catch (const VbError&) {
        return 0;  // more digits than a number holds
    }
    return std::fabs(value) < 9.0e15 ? static_cast<int64_t>(value) : 0;
}

std::string DownloadImportItem(std::string_view user, std::string_view password,
                               std::string_view kind, std::string_view item,
                               std::string_view appVersion) {
    const std::string reply =
        GetServiceReply(ImportItemUrl(user, password, kind, item, appVersion));
    if (reply.empty()) return {};
    if (vb::LCase(reply).find("not verified") != std::string::npos) return "invalid account";
    const std::string path = JoinPath(LibraryDirectory, "tmp_gvws_download.dat");
    // The reply is the file's address, and may end a line.
    DownloadFile(std::string(WithoutEndLineBreaks(vb::Trim(reply))), path,
                 DownloadKind::ExchangeFile);
    return path;
}

std::string getGVItemDetail_XML(std::string_view user, std::string_view password,
                                std::string_view kind, std::string_view item,
                                std::string_view versionCode, bool* reported) {
    if (reported) *reported = false;
    const auto fail = [reported](const std::string& why) {
        MsgBox("The item's description could not be fetched from the web service: " + why,
               vbOKOnly | vbExclamation);
        if (reported) *reported = true;
        return std::string();
    };
    std::string reply;
    try {
        reply = GetRawServiceReply(ItemDetailUrl(user, password, kind, item, versionCode));
    } catch (const VbError& e) {
        return fail(WebFailureText(e));
    }
    if (reply.empty()) return {};
    XmlDocument document;
    if (!document.LoadXml(reply) || document.Root().IsNull())
        return fail("its reply is damaged (no whole XML document). Try again later.");
    return reply;
}

std::string DownloadsFolder() {
    return JoinPath(FileDirectory, "Downloads");
}

std::string DownloadDocumentItem(std::string_view user, std::string_view password,
                                 std::string_view kind, std::string_view item) {
    std::vector<std::string> fields;
    try {
        fields =
            SplitAndReplace(GetServiceReply(DownloadItemUrl(user, password, kind, item)), {}, {});
    } catch (const VbError&) {
        return {};  // no reply: nothing to download
    }
    if (fields.size() < 2 || !(vb::Val(fields[0]) > 0)) return {};
    const std::string name = PlainDownloadName(vb::Trim(fields[1]));
    if (name.empty()) return {};
    std::error_code ec;
    fs::create_directories(DownloadsFolder(), ec);
    const std::string path = JoinPath(DownloadsFolder(), name);
    if (fs::exists(path, ec) &&
        MsgBox(path + NewLineText + "is there already. Replace it with the downloaded document?",
               vbYesNo | vbQuestion, "Download") != vbYes)
        return {};
    try {
        DownloadFile(vb::Trim(fields[1]), path, DownloadKind::Document);
    } catch (const VbError& e) {
        MsgBox("The document was not downloaded: " + WebFailureText(e), vbOKOnly | vbExclamation);
        return {};
    }
    return path;
}
