#pragma once
// Helpers of the plot record tests: write a record through its key table into
// a keyed-store file, read it back under a chosen file version, prepare the
// keys of an older file, and list the keys a section holds in written order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/fieldkeys.h"
#include "platform/keyedstore/keyedstore.h"
#include "testing/store_values.h"

namespace plottest {

// The version the program writes.
inline constexpr double kWriteVersion = 10.0;

// A store file in the test's temporary folder, removed afterwards.
class StoreFile {
  public:
    StoreFile() {
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("darvello_plot_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
                  ".ovd"))
                    .string();
    }
    ~StoreFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

inline KeyPass WritePass() {
    KeyPass p;
    p.direction = kFileWrite;
    p.version = kWriteVersion;
    return p;
}
inline KeyPass ReadPass(double version, int32_t item = 1) {
    KeyPass p;
    p.direction = kFileRead;
    p.version = version;
    p.item = item;
    p.number = item;
    return p;
}

// Writes `rec` under `section` into a new store file.
template <class R>
void WriteRecord(const std::string& path, R& rec, std::string_view section,
                 std::span<const FieldKey<R>> keys, KeyPass pass = WritePass()) {
    ASSERT_NE(OpenDataFile(path, 1), 0) << DataFileLastError();
    TransferRecord(rec, section, keys, pass);
    ASSERT_GT(CloseDataFile(), 0) << DataFileLastError();
}

// Reads `section` of a store file into `rec` as a file of `version`.
// Returns the number of keys that could not be stored in their fields.
template <class R>
int32_t ReadRecord(const std::string& path, R& rec, std::string_view section,
                   std::span<const FieldKey<R>> keys, double version, int32_t item = 1) {
    if (OpenDataFile(path, 0) == 0) {
        ADD_FAILURE() << "cannot open " << path << ": " << DataFileLastError();
        return -1;
    }
    const KeyPass pass = ReadPass(version, item);
    const int32_t failed = TransferRecord(rec, section, keys, pass);
    CloseDataFile();
    return failed;
}

// The record `start` becomes when `section` of a store file is read into it as a file of
// `version`.
template <class R>
R ReadStored(const std::string& path, std::string_view section, std::span<const FieldKey<R>> keys,
             double version, R start = {}) {
    ReadRecord(path, start, section, keys, version);
    return start;
}

// Writes a record and reads it back into a fresh record (as the design file
// does after sizing its table anew).
template <class R>
R RoundTrip(R rec, std::span<const FieldKey<R>> keys, double version = kWriteVersion,
            int32_t item = 1) {
    StoreFile file;
    WriteRecord(file.path(), rec, "ITEM1", keys);
    R back{};
    ReadRecord(file.path(), back, "ITEM1", keys, version, item);
    return back;
}

using storetest::Int;
using storetest::Sng;
using storetest::StoreValue;
using storetest::Txt;
using storetest::WriteStore;

// The keys of `section` in a written store file, in the order written, with
// their stored values ("i:12", "t:Arial", "s:1.5"). Reads the store's text
// layout: "[Section]" lines, then "Key=<type>:<value>" lines.
inline std::vector<std::pair<std::string, std::string>> SectionKeys(const std::string& path,
                                                                    const std::string& section) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        if (!inSection) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        keys.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return keys;
}

// The key names alone.
inline std::vector<std::string> KeyNames(
    const std::vector<std::pair<std::string, std::string>>& kv) {
    std::vector<std::string> names;
    for (const auto& p : kv) names.push_back(p.first);
    return names;
}

// True when the section holds the key.
inline bool HasKey(const std::vector<std::pair<std::string, std::string>>& kv,
                   const std::string& key) {
    for (const auto& p : kv)
        if (p.first == key) return true;
    return false;
}

// The stored value of a key ("" when missing).
inline std::string StoredValue(const std::vector<std::pair<std::string, std::string>>& kv,
                               const std::string& key) {
    for (const auto& p : kv)
        if (p.first == key) return p.second;
    return {};
}

}  // namespace plottest
