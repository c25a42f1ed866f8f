#pragma once
// The system's keyring, where the program keeps the secrets of its web
// account: never in the settings file or in a design. The program uses the
// current keyring: the one start-up sets (the desktop's Secret Service), or,
// until one is set, none, which stores nothing and says so.
#include <string>

struct KeyringResult {
    enum class Status {
        Done,         // read, stored or removed
        NotFound,     // nothing kept under that name
        Unavailable,  // the machine has no keyring the program can use
        Failed,       // the keyring refused (locked, the user declined, ...)
    };
    Status status = Status::Failed;
    std::string value;  // what was read
    std::string error;  // why it failed, in words for the user
};

class SecretKeyring {
  public:
    virtual ~SecretKeyring() = default;
    virtual KeyringResult Read(const std::string& name) = 0;
    virtual KeyringResult Write(const std::string& name, const std::string& secret) = 0;
    virtual KeyringResult Remove(const std::string& name) = 0;
};

// The keyring in use.
SecretKeyring& CurrentKeyring();
// Sets the keyring (nullptr: none); returns the previous one. The caller keeps ownership.
SecretKeyring* SetKeyring(SecretKeyring* keyring);
