#pragma once
// Helpers of the design file tests: a temporary folder per test, design
// files written key by key through the store (files of older versions), a
// look at the keys a saved file holds, and a user interface that answers
// prompts and records the progress texts at every yield.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/fonts_check.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

namespace plotfile_test {

// A folder of its own for one test, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> serial{0};
        path_ =
            std::filesystem::temp_directory_path() /
            ("darvello-designfile-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A design file written key by key, as an older program wrote it.
class FixtureFile {
  public:
    explicit FixtureFile(std::string path)
        : path_(std::move(path)), store_(std::make_unique<keyedstore::Store>()) {
        EXPECT_TRUE(store_->OpenWrite(path_)) << store_->LastError();
    }
    // The header a whole file has.
    FixtureFile& Header(const std::string& version, const std::string& application = "Darvello") {
        Text("HEADER", "Application", application);
        Text("HEADER", "Exe", "darvello");
        Text("HEADER", "Version", version);
        return *this;
    }
    FixtureFile& Text(std::string_view section, std::string_view key, std::string_view v) {
        EXPECT_TRUE(store_->PutText(section, key, v));
        return *this;
    }
    FixtureFile& Int(std::string_view section, std::string_view key, int32_t v) {
        EXPECT_TRUE(store_->PutInt(section, key, v));
        return *this;
    }
    FixtureFile& Single(std::string_view section, std::string_view key, float v) {
        EXPECT_TRUE(store_->PutSingle(section, key, v));
        return *this;
    }
    FixtureFile& Pref(std::string_view key, int32_t v) { return Int("PREFERENCES", key, v); }
    // Writes the file, with the end record every save writes last unless
    // the file is to be cut short.
    void Close(bool withEndRecord = true) {
        if (withEndRecord) Text("EOF", "Error", "0");
        ASSERT_TRUE(store_->Close()) << store_->LastError();
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::unique_ptr<keyedstore::Store> store_;
};

// A saved design file opened for a look at its keys.
class SavedFile {
  public:
    explicit SavedFile(const std::string& path) {
        EXPECT_TRUE(store_.OpenRead(path)) << store_.LastError();
    }
    bool Has(std::string_view section, std::string_view key) const {
        std::string ignored;
        return store_.GetText(section, key, ignored);
    }
    int32_t Int(std::string_view section, std::string_view key) const {
        int32_t v = 0;
        EXPECT_TRUE(store_.GetInt(section, key, v)) << section << "/" << key;
        return v;
    }
    std::string Text(std::string_view section, std::string_view key) const {
        std::string v;
        EXPECT_TRUE(store_.GetText(section, key, v)) << section << "/" << key;
        return v;
    }
    size_t Size() const { return store_.Size(); }

  private:
    keyedstore::Store store_;
};

// One yield of a file pass: the progress as the Save As window would show it.
struct Progress {
    std::string text;
    int32_t item = 0;
    int16_t busy = 0;
    bool operator==(const Progress&) const = default;
};

// Answers prompts from its script and records the progress at each yield.
class RecordingUi : public ScriptedUi {
  public:
    void ProcessPendingEvents() override {
        ScriptedUi::ProcessPendingEvents();
        progress.push_back({StatusText, StatusItem, FileBusy});
    }
    std::vector<Progress> progress;
};

// The start-up state of the program, with the installed fonts listed as
// start-up lists them.
inline void ResetDesign() {
    ResetProgramState();
    LoadSystemFontList();
    // Start-up has loaded a graphic symbol library, so that opening a design
    // that carries no symbols says nothing about them.
    SymbolLibraryLoaded = -1;
}

// Every test starts from the start-up state of the program.
class DesignFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetDesign(); }
    void TearDown() override {
        keyedstore::SetSaveFaultForTesting({});
        // The drawing window's part a test installed (a reset leaves what windows install).
        DrawingWindowFileHooks() = {};
        ResetProgramState();
    }

    // Saves the design (option 2, as the automatic backup does) and expects
    // the save to succeed without a prompt.
    void Save(const std::string& path) {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // Opens a design and expects it to open without a prompt.
    void Open(const std::string& path) {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path, 0, 0), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }

    TempFolder folder_;
};

}  // namespace plotfile_test
