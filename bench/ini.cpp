// Settings files of report size (20 sections of 128 keys, as the report
// settings file holds): reading every key, and writing every key one call at
// a time with and without a batch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ini/privateprofile.h"

namespace fs = std::filesystem;

namespace {

// Times the private-profile calls on a settings file in a temporary folder of the process's own,
// which each benchmark creates here and removes whole at its end. WriteAll fills the file, and a
// PrivateProfileBatch object alive around it groups its writes for as long as its scope lasts. The
// read and single-key benchmarks fill the file that way before timing starts, while the batch
// benchmark times the filling itself.
fs::path BenchFile() {
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_bench_ini_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / "REPORTS.INI";
}

std::string Section(int report) {
    return "REPORT" + std::to_string(report);
}
// Splits k so that every k has its own name: 20 gives Col3Key2, and 127, the last one used, gives
// Col21Key1.
std::string IniKeyName(int k) {
    return "Col" + std::to_string(k / 6) + "Key" + std::to_string(k % 6);
}

// Since k stays below 1000, each round gives every key a new value: key 5 is 1005 in round 1 and
// 2005 in round 2.
void WriteAll(const fs::path& file, int round) {
    for (int r = 1; r <= 20; ++r)
        for (int k = 0; k < 128; ++k)
            WritePrivateProfileString(Section(r), IniKeyName(k), std::to_string(round * 1000 + k),
                                      file);
}

void BM_ReadEveryReportKey(benchmark::State& state) {
    const fs::path file = BenchFile();
    {
        PrivateProfileBatch batch;
        WriteAll(file, 1);
    }
    for (auto _ : state)
        for (int r = 1; r <= 20; ++r)
            for (int k = 0; k < 128; ++k)
                benchmark::DoNotOptimize(
                    GetPrivateProfileString(Section(r), IniKeyName(k), "", 255, file));
    state.SetItemsProcessed(state.iterations() * 20 * 128);
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_ReadEveryReportKey)->Unit(benchmark::kMillisecond);

void BM_WriteEveryReportKeyInABatch(benchmark::State& state) {
    const fs::path file = BenchFile();
    int round = 0;
    for (auto _ : state) {
        // Declared inside the loop, so the end of the batch is timed along with its writes.
        PrivateProfileBatch batch;
        WriteAll(file, ++round);
    }
    state.SetItemsProcessed(state.iterations() * 20 * 128);
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_WriteEveryReportKeyInABatch)->Unit(benchmark::kMillisecond);

// Each call rewrites the whole file and flushes it to disk.
void BM_WriteOneKeyOfAFullFile(benchmark::State& state) {
    const fs::path file = BenchFile();
    {
        PrivateProfileBatch batch;
        WriteAll(file, 1);
    }
    int n = 0;
    // Col3Key2 is key 20, which WriteAll has already put in REPORT10, so each pass replaces a
    // value and the file does not gain keys.
    for (auto _ : state)
        WritePrivateProfileString("REPORT10", "Col3Key2", std::to_string(++n), file);
    state.SetItemsProcessed(state.iterations());
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_WriteOneKeyOfAFullFile)->Unit(benchmark::kMillisecond);

}  // namespace
