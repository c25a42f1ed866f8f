// The DXF export of drawing 1 of the 1,000-unit plot (1,000 units with their labels on 60 pipes
// over 3,000 line items) and of the large theatre design, written to a file the way File >
// Export DXF writes it; it is to stay well under a second. The export of the 1,000-unit plot is
// also measured against its floor: a plain program writing the same lines to a file one by one
// and syncing it to disk, as the export's own file is, in the same run.
#include "interchange/dxfexport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "redraw_design.h"

namespace {

void RunDxfExport(benchmark::State& state, void (*prepare)()) {
    prepare();
    DxfExportOptions options;
    options.sheetOutline = options.titleBlock = options.originMark = true;
    const std::string path =
        (std::filesystem::temp_directory_path() / "darvello_bench_export.dxf").string();
    size_t bytes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportDxf(path, options));
        bytes = std::filesystem::file_size(path);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(path);
}

void BM_DxfExportUnitPlot(benchmark::State& state) {
    RunDxfExport(state, &largedesign::PrepareUnitPlotRedraw);
}
BENCHMARK(BM_DxfExportUnitPlot)->Name("DxfExport/1000units")->Unit(benchmark::kMillisecond);

void BM_DxfExportTheatre(benchmark::State& state) {
    RunDxfExport(state, &largedesign::PrepareRedraw);
}
BENCHMARK(BM_DxfExportTheatre)->Name("DxfExport/theatre")->Unit(benchmark::kMillisecond);

double ExportMilliseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

// The processor time this thread has taken, in milliseconds.
double ExportThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The floor: the same lines written one by one, flushed and synced to disk.
bool WriteExportLines(const std::string& path, const std::vector<std::string>& lines) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = true;
    for (const std::string& line : lines)
        ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
             std::fputc('\n', f) != EOF;
    ok = ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

// The export and its floor one after the other in each run; the time reported is the export's,
// "ratio" the export's over the floor's ("cpu_ratio" the same in processor time).
void BM_DxfExportAgainstLineWrites(benchmark::State& state) {
    largedesign::PrepareUnitPlotRedraw();
    DxfExportOptions options;
    options.sheetOutline = options.titleBlock = options.originMark = true;
    const auto folder = std::filesystem::temp_directory_path();
    const std::string path =
        (folder / ("darvello_bench_export_" + std::to_string(::getpid()) + ".dxf")).string();
    const std::string plain = path + ".plain";
    double program = 0, reference = 0, programCpu = 0, referenceCpu = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        double cpu = ExportThreadMilliseconds();
        if (!ExportDxf(path, options)) {
            state.SkipWithError("the drawing could not be exported");
            break;
        }
        const double ms = ExportMilliseconds(t);
        programCpu += ExportThreadMilliseconds() - cpu;
        program += ms;
        state.PauseTiming();
        const std::vector<std::string> lines = FileLines(path);
        bytes = std::filesystem::file_size(path);
        state.ResumeTiming();
        t = std::chrono::steady_clock::now();
        cpu = ExportThreadMilliseconds();
        if (!WriteExportLines(plain, lines)) {
            state.SkipWithError("the plain file could not be written");
            break;
        }
        reference += ExportMilliseconds(t);
        referenceCpu += ExportThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["reference_ms"] = reference / runs;
    state.counters["ratio"] = reference > 0 ? program / reference : 0;
    state.counters["cpu_ms"] = programCpu / runs;
    state.counters["reference_cpu_ms"] = referenceCpu / runs;
    state.counters["cpu_ratio"] = referenceCpu > 0 ? programCpu / referenceCpu : 0;
    std::filesystem::remove(path);
    std::filesystem::remove(plain);
}
BENCHMARK(BM_DxfExportAgainstLineWrites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
