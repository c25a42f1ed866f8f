#pragma once
// A keyring in memory for the tests of the web account: what was kept under which name, and a
// switch that makes it behave like a machine without a keyring.
#include <map>
#include <string>

#include "platform/web/keyring.h"

class MemoryKeyring : public SecretKeyring {
  public:
    MemoryKeyring() : previous_(SetKeyring(this)) {}
    ~MemoryKeyring() override { SetKeyring(previous_); }
    MemoryKeyring(const MemoryKeyring&) = delete;
    MemoryKeyring& operator=(const MemoryKeyring&) = delete;

    KeyringResult Read(const std::string& name) override {
        if (!available) return Missing();
        const auto it = secrets.find(name);
        if (it == secrets.end()) return {KeyringResult::Status::NotFound, {}, {}};
        return {KeyringResult::Status::Done, it->second, {}};
    }
    KeyringResult Write(const std::string& name, const std::string& secret) override {
        if (!available) return Missing();
        secrets[name] = secret;
        return {KeyringResult::Status::Done, {}, {}};
    }
    KeyringResult Remove(const std::string& name) override {
        if (!available) return Missing();
        secrets.erase(name);
        return {KeyringResult::Status::Done, {}, {}};
    }

    bool available = true;
    std::map<std::string, std::string> secrets;

  private:
    static KeyringResult Missing() {
        return {KeyringResult::Status::Unavailable, {}, "no keyring service is running"};
    }
    SecretKeyring* previous_;
};
