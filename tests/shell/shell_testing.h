#pragma once
// Shared set-up of the start-up and settings tests: a fresh program state,
// a temporary home and configuration folder, and helpers to write and read
// the settings file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ini/privateprofile.h"
#include "shell/programstate.h"
#include "shell/settings.h"

namespace shelltest {

namespace fs = std::filesystem;

// Sets an environment variable for the life of a scope (nullptr: unset).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

inline fs::path NewTempFolder() {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() /
                         ("darvello-shell-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh program state in a temporary home: $HOME and $XDG_CONFIG_HOME point
// into a new folder, the locale names no language (the keyboard language is
// English), and everything is removed afterwards.
class ShellTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        root_ = NewTempFolder();
        home_ = root_ / "home";
        fs::create_directories(home_);
        homeEnv_.emplace("HOME", home_.c_str());
        configEnv_.emplace("XDG_CONFIG_HOME", (root_ / "config").c_str());
        lcAll_.emplace("LC_ALL", "C");
        lcMessages_.emplace("LC_MESSAGES", nullptr);
        lang_.emplace("LANG", nullptr);
    }
    void TearDown() override {
        lang_.reset();
        lcMessages_.reset();
        lcAll_.reset();
        configEnv_.reset();
        homeEnv_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
        ResetProgramState();
    }

    // The program installed in the temporary folder with its symbol library's name, and the
    // user's folders at their defaults.
    void UseTempProgramFolder() {
        ProgramFolder = (root_ / "program").string();
        SymbolLibraryFileName = "mySystemSymbols.gph";
        SetDefaultUserFolders();
    }

    fs::path SettingsFile() const { return root_ / "config" / "Darvello10" / "Darvello10.ini"; }
    void WriteSettingsFile(const std::string& text) { WriteFile(SettingsFile(), text); }
    // The value of a key in the settings file, or "<missing>".
    std::string Key(const std::string& key) const {
        return GetPrivateProfileString(kSettingsSection, key, "<missing>", 1024, SettingsFile());
    }
    // The key names of the settings section, in file order.
    std::vector<std::string> Keys() const {
        const std::string list =
            GetPrivateProfileString(kSettingsSection, nullptr, "", 1 << 20, SettingsFile());
        std::vector<std::string> keys;
        std::string name;
        for (char c : list) {
            if (c == '\0') {
                if (!name.empty()) keys.push_back(name);
                name.clear();
            } else {
                name += c;
            }
        }
        return keys;
    }

    fs::path root_;
    fs::path home_;
    std::optional<ScopedEnv> homeEnv_, configEnv_, lcAll_, lcMessages_, lang_;
};

}  // namespace shelltest
