#include "platform/web/keyring.h"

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

SecretKeyring* g_keyring = nullptr;

}  // namespace

SecretKeyring& CurrentKeyring() {
    static NoKeyring none;
    return g_keyring ? *g_keyring : none;
}

SecretKeyring* SetKeyring(SecretKeyring* keyring) {
    SecretKeyring* previous = g_keyring;
    g_keyring = keyring;
    return previous;
}
