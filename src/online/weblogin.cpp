#include "online/weblogin.h"

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "online/weblistings.h"
#include "online/webservice.h"
#include "platform/web/keyring.h"

namespace {

std::string ServiceHostName() {
    return IsPlainWebHost(WebService().GVWSserver) ? WebService().GVWSserver
                                                   : kDefaultWebServiceHost;
}

// A whole decimal number, digits only (blanks around it aside).
bool IsWholeNumber(std::string_view text) {
    const std::string t = vb::Trim(text);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// A user id the program keeps exactly, in the keyring and in the pages' addresses, as its digits:
// a whole number of at most 15 digits, leading zeros aside (one of more would come back rounded,
// or written with an exponent).
bool IsWebUserId(std::string_view text) {
    if (!IsWholeNumber(text)) return false;
    const std::string t = vb::Trim(text);
    const size_t first = t.find_first_not_of('0');
    return first == std::string::npos || t.size() - first <= 15;
}

// The keyring's value: the user id and the secret on two lines.
std::string KeyringValue(double userId, std::string_view secret) {
    return vb::CStr(static_cast<int64_t>(userId)) + "\n" + std::string(secret);
}

void KeepInKeyring(const std::string& user, double userId, const std::string& secret) {
    WebLogin().keyringProblem.clear();
    const KeyringResult kept = CurrentKeyring().Write(
        WebAccountKeyringName(ServiceHostName(), user), KeyringValue(userId, secret));
    if (kept.status != KeyringResult::Status::Done)
        WebLogin().keyringProblem = kept.error.empty() ? "the keyring did not keep it" : kept.error;
}

}  // namespace

namespace area_state {
WebLoginState webLogin;
}

void ResetWebLoginState() {
    area_state::webLogin = WebLoginState{};
}

WebLoginReply ReadWebLoginReply(std::string_view reply) {
    WebLoginReply read;
    read.answered = !vb::Trim(reply).empty();
    if (!read.answered) return read;
    const std::vector<std::string> fields = SplitAndReplace(reply, "", "");
    const auto field = [&fields](size_t i) {
        return i < fields.size() ? vb::Trim(fields[i]) : std::string();
    };
    const std::string status = field(0);
    const bool statusYes =
        IsWholeNumber(status) && status.find_first_not_of('0') != std::string::npos;
    if (statusYes && fields.size() >= 4 && IsWebUserId(field(1)) && !field(3).empty()) {
        read.accepted = true;
        read.userId = vb::Val(field(1));
        read.secret = field(3);
        return read;
    }
    // A refusal names its reason in the second field; a "yes" without the account is no login.
    if (!statusYes) read.message = field(1);
    return read;
}

std::string WebLoginInstructionText() {
    return "Enter your account user name and password for " + ServiceHostName() +
           ", your Darvello Cloud.  If you don't yet have an account select the Create New "
           "Account button below.";
}

std::string WebLoginFailureText(const WebLoginReply& reply, bool creatingAccount) {
    const std::string host = ServiceHostName();
    if (!reply.answered)
        return host + " did not answer. Please check your internet connection, then try again.";
    if (!reply.message.empty())
        return std::string(creatingAccount ? "The account was not created: "
                                           : "The login was refused: ") +
               reply.message;
    return "The reply of " + host +
           " could not be read, so you are not logged in. Please try again later or contact the "
           "webmaster.";
}

std::string KeyringProblemText(std::string_view why) {
    return "Your password cannot be kept in the system keyring (" + std::string(why) +
           "), so Darvello keeps it only until it closes and asks for it again at the next "
           "start.";
}

void AcceptWebLogin(std::string_view userName, const WebLoginReply& reply) {
    WebServiceState& account = WebService();
    account.WebUserName = std::string(userName);
    account.WebPassword = reply.secret;
    account.WebUserId = reply.userId;
    WebLogin().WebLoggedIn = true;
    KeepInKeyring(account.WebUserName, account.WebUserId, account.WebPassword);
}

void LogOutWebAccount() {
    WebServiceState& account = WebService();
    if (!account.WebUserName.empty())
        CurrentKeyring().Remove(WebAccountKeyringName(ServiceHostName(), account.WebUserName));
    account.WebUserName.clear();
    account.WebPassword.clear();
    account.WebUserId = 0;
    WebLogin().WebLoggedIn = false;
}

void RestoreWebAccountSecret() {
    WebServiceState& account = WebService();
    if (account.WebUserName.empty()) {
        account.WebPassword.clear();
        account.WebUserId = 0;
        return;
    }
    if (!account.WebPassword.empty()) {
        // An old settings file's secret: into the keyring, out of the file at the next save.
        KeepInKeyring(account.WebUserName, account.WebUserId, account.WebPassword);
        if (!WebLogin().keyringProblem.empty()) {
            account.WebPassword.clear();
            account.WebUserId = 0;
        }
        return;
    }
    const KeyringResult read =
        CurrentKeyring().Read(WebAccountKeyringName(ServiceHostName(), account.WebUserName));
    WebLogin().keyringProblem.clear();
    if (read.status == KeyringResult::Status::Done) {
        const size_t line = read.value.find('\n');
        if (line != std::string::npos) {
            account.WebUserId = vb::Val(read.value.substr(0, line));
            account.WebPassword = read.value.substr(line + 1);
        }
        return;
    }
    account.WebUserId = 0;
    if (read.status != KeyringResult::Status::NotFound)
        WebLogin().keyringProblem =
            read.error.empty() ? "the keyring could not be read" : read.error;
}

std::string WebAccountKeyringName(std::string_view host, std::string_view userName) {
    return "gvws " + std::string(host) + " " + std::string(userName);
}
