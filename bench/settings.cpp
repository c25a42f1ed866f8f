// Reading and saving the settings file at start-up and exit: a full file of
// every key, in a temporary configuration folder.
#include "shell/settings.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "shell/recentfiles.h"
#include "shell/windowslots.h"

namespace {

namespace fs = std::filesystem;

// Gives a benchmark its own settings folder for as long as the object lives. Construct it before
// the first call that reads or saves settings. The constructor changes the environment of the
// whole process and the destructor removes only the folder, so each new instance sets both
// variables again.
class TemporaryHome {
  public:
    TemporaryHome() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("darvello-bench-settings-" + std::to_string(rd()));
        fs::create_directories(root_ / "home");
        setenv("HOME", (root_ / "home").c_str(), 1);
        // XDG_CONFIG_HOME takes precedence over the .config folder under HOME, so setting HOME
        // alone would let a value from the caller's environment through.
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    ~TemporaryHome() {
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from inside a destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

  private:
    fs::path root_;
};

// A settings file holding every key the program writes.
void WriteFullSettingsFile() {
    ResetProgramState();
    ProgramFolder = "/opt/darvello";
    SymbolLibraryFileName = "mySystemSymbols.gph";
    SetDefaultUserFolders();
    ReadSettings();
    WebService().WebUserName = "designer";
    SaveSettings();
    SaveWindowSlots();
    for (int i = 1; i <= 4; ++i)
        AddRecentFileOpen("/home/designer/shows/show" + std::to_string(i) + ".ovd");
    SaveRecentFiles();
}

void BM_ReadSettings(benchmark::State& state) {
    TemporaryHome home;
    // Written before the loop, so the time covers reading alone.
    WriteFullSettingsFile();
    for (auto _ : state) {
        ReadSettings();
        LoadRecentFiles();
        benchmark::DoNotOptimize(LanguageOffset);
    }
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

void BM_SaveSettingsAtExit(benchmark::State& state) {
    TemporaryHome home;
    WriteFullSettingsFile();
    for (auto _ : state) {
        SaveWindowSlots();
        SaveSettings();
        SaveRecentFiles();
    }
}
BENCHMARK(BM_SaveSettingsAtExit)->Unit(benchmark::kMicrosecond);

}  // namespace
