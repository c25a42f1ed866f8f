#pragma once
// The web account's login, account creation and logout, without the window: how a reply of the
// service is read (one rule for a login and an account creation), the texts the login window
// shows, and where the account's secret is kept: the system's keyring, never the settings file.
// Where the machine has no keyring, the secret lives only until the program closes and the login
// window asks for the password at the next start, saying why.
#include <cstdint>
#include <string>
#include <string_view>

struct WebLoginState {
    // True after a successful login or account creation, false after Cancel or logout.
    bool WebLoggedIn = false;
    // Why the account's secret could not be kept in the keyring (empty when it could, or when
    // nothing was tried yet): the login window shows it.
    std::string keyringProblem;
    bool operator==(const WebLoginState&) const = default;
};
namespace area_state {
extern WebLoginState webLogin;
}
inline WebLoginState& WebLogin() {
    return area_state::webLogin;
}
void ResetWebLoginState();

// What a reply of the login or account-creation request says.
struct WebLoginReply {
    bool accepted = false;
    double userId = 0;
    std::string secret;     // the value every later request sends as its password
    std::string message;    // the service's own words on a refusal (may be empty)
    bool answered = false;  // false: no reply came at all
};
// One rule for both requests: the reply is accepted when its first field is a whole number
// above 0 and it carries the user id (a whole number of at most 15 digits) in its second field and
// the value to keep in its fourth; anything else is a refusal, whose second field is the service's
// message.
WebLoginReply ReadWebLoginReply(std::string_view reply);

// The texts of the login window.
std::string WebLoginInstructionText();
// The message for a reply that was not accepted: the service's words when it gave some, else
// what went wrong in plain words (no reply, a reply the program cannot read).
std::string WebLoginFailureText(const WebLoginReply& reply, bool creatingAccount);
// The instruction's line when the account's secret cannot be kept: why, and that the password
// will be asked for at the next start.
std::string KeyringProblemText(std::string_view why);

// Takes an accepted reply as the account (WebUserName, WebPassword, WebUserId, WebLoggedIn)
// and keeps its secret in the keyring; a keyring that cannot keep it leaves the reason in
// WebLogin().keyringProblem. The caller then saves the settings (which hold no secret).
void AcceptWebLogin(std::string_view userName, const WebLoginReply& reply);
// Forgets the account: WebUserName, WebPassword and WebUserId empty, the keyring's entry
// removed, WebLoggedIn false.
void LogOutWebAccount();
// At start-up, after the settings are read: the secret and user id of the user named in the
// settings, from the keyring. A secret that an old settings file still held (already read into
// WebPassword) is moved to the keyring; the next save of the settings takes it out of the file.
// Without a keyring no secret is kept, so the next online command asks for the password.
void RestoreWebAccountSecret();
// The keyring entry's name for an account of a service host.
std::string WebAccountKeyringName(std::string_view host, std::string_view userName);
