#pragma once
// A keyed-store file for the record tests: write records through the
// shared store record, read them back, look at the keys the file holds and
// put in keys of older files by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/fieldkeys.h"
#include "platform/keyedstore/keyedstore.h"

namespace librecords_test {

// The version this program writes with.
inline constexpr double kOwnVersion = 10.1;

class KeyedFile {
  public:
    KeyedFile() {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("darvello-librec-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) +
                 ".dat");
    }
    ~KeyedFile() {
        CloseDataFile();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    KeyedFile(const KeyedFile&) = delete;
    KeyedFile& operator=(const KeyedFile&) = delete;

    static KeyPass WritePass(int32_t number = 0) {
        KeyPass p;
        p.direction = kFileWrite;
        p.version = kOwnVersion;
        p.versionText = "10.1.22";
        p.number = number;
        return p;
    }
    static KeyPass ReadPass(double version = kOwnVersion, int32_t number = 0,
                            std::string_view versionText = "10.1.22") {
        KeyPass p;
        p.direction = kFileRead;
        p.version = version;
        p.versionText = versionText;
        p.number = number;
        return p;
    }

    // Opens the file for writing, runs f, closes it (the file is then on disk).
    template <class F>
    void Write(F&& f) {
        ASSERT_NE(OpenDataFile(path_.string(), 1), 0) << DataFileLastError();
        f();
        ASSERT_GT(CloseDataFile(), 0) << DataFileLastError();
    }
    // Opens the file for reading, runs f, closes it.
    template <class F>
    void Read(F&& f) {
        ASSERT_NE(OpenDataFile(path_.string(), 0), 0) << DataFileLastError();
        f();
        CloseDataFile();
    }

    // Writes a record's keys under one section.
    template <class R>
    void WriteRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                     int32_t number = 0) {
        Write([&] { TransferRecord(rec, section, keys, WritePass(number)); });
    }
    // Reads a record's keys from one section; returns the failed steps.
    template <class R>
    int32_t ReadRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                       const KeyPass& pass) {
        int32_t failed = -1;
        Read([&] { failed = TransferRecord(rec, section, keys, pass); });
        return failed;
    }

    // The key names the file holds under a section, in file order.
    std::vector<std::string> KeysIn(std::string_view section) const {
        std::ifstream in(path_);
        std::string line;
        std::vector<std::string> keys;
        bool inSection = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.front() == '[' && line.back() == ']') {
                inSection = line.substr(1, line.size() - 2) == section;
                continue;
            }
            const size_t eq = line.find('=');
            if (inSection && eq != std::string::npos) keys.push_back(line.substr(0, eq));
        }
        return keys;
    }
    bool Holds(std::string_view section, std::string_view key) const {
        for (const std::string& k : KeysIn(section))
            if (k == key) return true;
        return false;
    }

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Values put in by hand, as an older file holds them (call inside Write).
inline void PutInt(std::string_view section, std::string_view key, int32_t v) {
    TransferInt(KeyedFile::WritePass(), section, key, v);
}
inline void PutSingle(std::string_view section, std::string_view key, float v) {
    TransferSingle(KeyedFile::WritePass(), section, key, v);
}
inline void PutText(std::string_view section, std::string_view key, std::string v) {
    TransferText(KeyedFile::WritePass(), section, key, v);
}

}  // namespace librecords_test
