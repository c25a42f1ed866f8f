// Opening a design through the Open command: the large design (about 1,400 instruments,
// 28,000 line items, just under the design's limit of drawing entities) read in place of
// another large design, which is kept meanwhile so that a failed read can put it back. Measured
// in one run beside the reader alone (OpenPlotFile) and a plain program reading the same file
// line by line with getline, its floor.
#include "storage/designcommands.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "benchclock.h"
#include "largedesign.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace {

std::string CommandsTempPath() {
    return "/tmp/darvello_bench_designcommands_" + std::to_string(::getpid()) + ".ovd";
}

void BM_OpenCommandLargeDesign(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    const std::string path = CommandsTempPath();
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    FileDirectory = "/tmp";
    for (auto _ : state) {
        if (!LoadDesignFile(path, DesignNaming::FromFile)) {
            state.SkipWithError("the design could not be opened");
            break;
        }
    }
    state.counters["instruments"] = Instruments.UBound();
    state.counters["lines"] = LineItems.UBound();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenCommandLargeDesign)->Unit(benchmark::kMillisecond);

// The Open command (File > Open's LoadDesignFile, up to the design in hand, without the first
// redraw), the reader alone and getline of the same file, one after the other in each run. The
// time reported is the command's; "command_ratio" and "reader_ratio" are their times over
// getline's ("_cpu" the same in processor time, which other programs' turns do not inflate; the
// processor time of every thread, as the reader parses a large file in parts at once, hashes it
// and reads its lines on threads of its own).
void BM_OpenCommandAgainstReaderAndGetline(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    const std::string path = CommandsTempPath();
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    FileDirectory = "/tmp";
    double command = 0, reader = 0, plain = 0, commandCpu = 0, readerCpu = 0, plainCpu = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ProcessMilliseconds();
        if (!LoadDesignFile(path, DesignNaming::FromFile)) {
            state.SkipWithError("the design could not be opened");
            break;
        }
        const double ms = benchclock::MillisecondsSince(t);
        commandCpu += benchclock::ProcessMilliseconds() - cpu;
        command += ms;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ProcessMilliseconds();
        if (OpenPlotFile(path, 0, 0) != 0) {
            state.SkipWithError("the design could not be read");
            break;
        }
        reader += benchclock::MillisecondsSince(t);
        readerCpu += benchclock::ProcessMilliseconds() - cpu;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ProcessMilliseconds();
        benchmark::DoNotOptimize(benchclock::GetlineBytes(path));
        plain += benchclock::MillisecondsSince(t);
        plainCpu += benchclock::ProcessMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["getline_ms"] = plain / runs;
    state.counters["reader_ms"] = reader / runs;
    state.counters["command_ratio"] = plain > 0 ? command / plain : 0;
    state.counters["reader_ratio"] = plain > 0 ? reader / plain : 0;
    state.counters["command_ratio_cpu"] = plainCpu > 0 ? commandCpu / plainCpu : 0;
    state.counters["reader_ratio_cpu"] = plainCpu > 0 ? readerCpu / plainCpu : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenCommandAgainstReaderAndGetline)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
