#pragma once
// The system keyring through QtKeychain: the desktop's Secret Service (GNOME Keyring, KWallet,
// KeePassXC ...). QtKeychain's plain-text fallback is switched off, so a machine without a
// keyring keeps nothing and the program says so.
#include <QString>

#include "platform/web/keyring.h"

class QtSecretKeyring : public SecretKeyring {
  public:
    // service: the name the secrets are kept under in the keyring.
    explicit QtSecretKeyring(QString service = QStringLiteral("Darvello10"));
    KeyringResult Read(const std::string& name) override;
    KeyringResult Write(const std::string& name, const std::string& secret) override;
    KeyringResult Remove(const std::string& name) override;

  private:
    QString service_;
};
