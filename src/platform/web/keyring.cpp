/*
 * Picks the keyring in use: the one installed in WebHooks(), or a stateless one that answers
 * Unavailable, so callers need no null check.
 */
#include "platform/web/keyring.h"

#include <utility>

#include "platform/web/web.h"

namespace {

// No keyring: nothing is kept, and every call says why.
class NoKeyring : public SecretKeyring {
  public:
    KeyringResult Read(const std::string&) override { return Missing(); }
    KeyringResult Write(const std::string&, const std::string&) override { return Missing(); }
    KeyringResult Remove(const std::string&) override { return Missing(); }

  private:
    static KeyringResult Missing() {
        return {KeyringResult::Status::Unavailable, {}, "no system keyring is set up"};
    }
};

}  // namespace

SecretKeyring& CurrentKeyring() {
    static NoKeyring none;
    SecretKeyring* keyring = WebHooks().keyring;
    return keyring ? *keyring : none;
}

// Returns the pointer that was installed, nullptr for none; passing it back restores the earlier
// choice.
SecretKeyring* SetKeyring(SecretKeyring* keyring) {
    return std::exchange(WebHooks().keyring, keyring);
}
