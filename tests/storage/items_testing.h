#pragma once
// Helpers of the design-file item section tests: a store file in the
// temporary folder, passes of both directions, files of older versions put
// together key by key, and the sections and keys a written file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/currentstate.h"
#include "model/fieldkeys.h"
#include "model/fonts_check.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/sections_items_common.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"
#include "testing/store_values.h"

namespace itemstest {

// The version this program writes.
inline constexpr double kOwnVersion = 10.0;

class DesignFile {
  public:
    DesignFile() {
        static std::atomic<int> serial{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("darvello-items-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) +
                  ".ovd"))
                    .string();
    }
    ~DesignFile() {
        CloseDataFile();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    DesignFile(const DesignFile&) = delete;
    DesignFile& operator=(const DesignFile&) = delete;
    const std::string& path() const { return path_; }

    // Opens the file for writing, runs the sections, closes it.
    template <class F>
    void Write(F&& sections) {
        ASSERT_NE(OpenDataFile(path_, 1), 0) << DataFileLastError();
        sections(WritePass());
        ASSERT_GT(CloseDataFile(), 0) << DataFileLastError();
    }
    // Opens the file for reading as a file of `version`, runs the sections.
    // Returns the steps that failed.
    template <class F>
    int32_t Read(F&& sections, double version = kOwnVersion) {
        if (OpenDataFile(path_, 0) == 0) {
            ADD_FAILURE() << "cannot open " << path_ << ": " << DataFileLastError();
            return -1;
        }
        const KeyPass pass = ReadPass(version);
        sections(pass);
        CloseDataFile();
        return pass.failedSteps;
    }

    static KeyPass WritePass() {
        KeyPass p;
        p.direction = kFileWrite;
        p.version = kOwnVersion;
        p.versionText = "10.0.0";
        return p;
    }
    static KeyPass ReadPass(double version) {
        KeyPass p;
        p.direction = kFileRead;
        p.version = version;
        return p;
    }

    // The sections of the written file, in the order written.
    std::vector<std::string> Sections() const {
        std::vector<std::string> names;
        std::ifstream in(path_);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line.front() == '[' && line.back() == ']')
                names.push_back(line.substr(1, line.size() - 2));
        return names;
    }
    // The keys of one section with their stored values ("i:12", "t:Arial").
    std::vector<std::pair<std::string, std::string>> Keys(const std::string& section) const {
        std::vector<std::pair<std::string, std::string>> keys;
        std::ifstream in(path_);
        std::string line;
        bool inSection = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.front() == '[') {
                inSection = line == "[" + section + "]";
                continue;
            }
            const size_t eq = line.find('=');
            if (inSection && eq != std::string::npos)
                keys.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        return keys;
    }
    std::vector<std::string> KeyNames(const std::string& section) const {
        std::vector<std::string> names;
        for (const auto& kv : Keys(section)) names.push_back(kv.first);
        return names;
    }
    // The stored value of a key ("" when the file lacks it).
    std::string Value(const std::string& section, const std::string& key) const {
        for (const auto& kv : Keys(section))
            if (kv.first == key) return kv.second;
        return {};
    }
    bool Has(const std::string& section, const std::string& key) const {
        for (const auto& kv : Keys(section))
            if (kv.first == key) return true;
        return false;
    }
    // The sections whose names start with `stem` followed by digits only.
    std::vector<std::string> Numbered(const std::string& stem) const {
        std::vector<std::string> found;
        for (const std::string& s : Sections()) {
            if (s.size() <= stem.size() || s.compare(0, stem.size(), stem) != 0) continue;
            if (s.find_first_not_of("0123456789", stem.size()) == std::string::npos)
                found.push_back(s);
        }
        return found;
    }

  private:
    std::string path_;
};

using storetest::Int;
using storetest::Sng;
using storetest::StoreValue;
using storetest::Txt;
using storetest::WriteStore;

// The values of a whole design file of `version`: its header, then
// `values`, then the end record.
inline std::vector<StoreValue> WholeFile(const std::string& version,
                                         std::vector<StoreValue> values) {
    std::vector<StoreValue> all{Txt("HEADER", "Application", "Darvello"),
                                Txt("HEADER", "Exe", "darvello"),
                                Txt("HEADER", "Version", version)};
    for (StoreValue& v : values) all.push_back(std::move(v));
    all.push_back(Txt("EOF", "Error", "0"));
    return all;
}

// Opens a design through OpenPlotFile, expecting it to report the file as
// damaged; returns the text of that message.
inline std::string OpenReportingDamage(const std::string& path) {
    SymbolLibraryLoaded = -1;  // no word about symbols the file does not carry
    LoadSystemFontList();      // the fonts start-up lists, which the open checks
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenPlotFile(path, 0, 0), 0) << ui.PromptLog();
    if (ui.Prompts().size() != 1 || ui.Prompts()[0].title != "Damaged File") {
        ADD_FAILURE() << "no damage reported:\n" << ui.PromptLog();
        return {};
    }
    return ui.Prompts()[0].text;
}

// Fresh program state with three drawings in use and no line limit.
class ItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        DrawingCount = "3";
        LineSaveLimit = 1'000'000;
    }
    void TearDown() override { ResetProgramState(); }
};

}  // namespace itemstest
