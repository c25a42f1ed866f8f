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

#include "benchclock.h"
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
        double cpu = benchclock::ThreadMilliseconds();
        if (!ExportDxf(path, options)) {
            state.SkipWithError("the drawing could not be exported");
            break;
        }
        const double ms = benchclock::MillisecondsSince(t);
        programCpu += benchclock::ThreadMilliseconds() - cpu;
        program += ms;
        state.PauseTiming();
        const std::vector<std::string> lines = benchclock::FileLines(path);
        bytes = std::filesystem::file_size(path);
        state.ResumeTiming();
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        if (!benchclock::WriteLinesSynced(plain, lines)) {
            state.SkipWithError("the plain file could not be written");
            break;
        }
        reference += benchclock::MillisecondsSince(t);
        referenceCpu += benchclock::ThreadMilliseconds() - cpu;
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
