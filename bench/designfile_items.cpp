// Saving and opening a large design (largedesign.h: a touring production's theatre on three
// drawings, about 500 instruments per drawing with their labels, seating, scenery, a floor
// pattern and notes, just under the design's limit of drawing entities). Measured twice: the
// item sections alone, and the whole design file through OpenPlotFile; the whole file also
// against a plain program reading the same file line by line, and writing the same lines and
// flushing them to disk, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "benchclock.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"
#include "storage/symbolfile.h"

namespace {

using largedesign::GenerateLargeDesign;

void ItemSections(const KeyPass& pass) {
    PlotFileIO_Instruments(pass);
    PlotFileIO_Graphics(pass);
    PlotFileIO_LightingPositions(pass);
    PlotFileIO_PositionTypes(pass);
    PlotFileIO_Circuits(pass);
    PlotFileIO_Distros(pass);
    PlotFileIO_Lines(pass);
    PlotFileIO_Texts(pass);
    PlotFileIO_Rulers(pass);
    PlotFileIO_Grip(pass);
    PlotFileIO_Cables(pass);
}

void Counters(benchmark::State& state) {
    state.counters["instruments"] = Instruments.UBound();
    state.counters["lines"] = LineItems.UBound();
    state.counters["points"] = PolylinePoints.UBound();
    state.counters["texts"] = TextItems.UBound();
    state.counters["entities"] = CountDrawingEntities();
}

KeyPass Pass(int16_t direction) {
    KeyPass pass;
    pass.direction = direction;
    pass.version = 10.0;
    return pass;
}

std::string ItemsTempPath() {
    return "/tmp/darvello_bench_designfile_items_" + std::to_string(::getpid()) + ".ovd";
}

bool Save(const std::string& path) {
    if (OpenDataFile(path, 1) == 0) return false;
    LineSaveLimit = LineItems.UBound();
    ItemSections(Pass(kFileWrite));
    return CloseDataFile() > 0;
}

void BM_SaveLargeDesign(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    for (auto _ : state) {
        if (!Save(path)) {
            state.SkipWithError("the design could not be saved");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveLargeDesign)->Unit(benchmark::kMillisecond);

void BM_OpenLargeDesign(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    if (!Save(path)) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    ResetProgramState();
    DrawingCount = "3";
    for (auto _ : state) {
        if (OpenDataFile(path, 0) == 0) {
            state.SkipWithError("the design could not be opened");
            break;
        }
        ItemSections(Pass(kFileRead));
        CloseDataFile();
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeDesign)->Unit(benchmark::kMillisecond);

// The whole design file: header, set-up, every item section, the cues, the
// equipment library and the symbols, with the entity check before the save
// and the finishing steps (sort, patch look-ups) after both.
void BM_SaveLargeDesignFile(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    for (auto _ : state) {
        if (OpenPlotFile(path, 1, 2) != 0) {
            state.SkipWithError("the design could not be saved");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveLargeDesignFile)->Unit(benchmark::kMillisecond);

void BM_OpenLargeDesignFile(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    for (auto _ : state) {
        if (OpenPlotFile(path, 0, 0) != 0) {
            state.SkipWithError("the design could not be opened");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeDesignFile)->Unit(benchmark::kMillisecond);

// Opening the whole design file, and reading the same file line by line, one after the other
// in each run (the time reported is the program's); "ratio" is the program's time over the
// plain reading's.
void BM_OpenLargeDesignFileAgainstGetline(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    double program = 0, reference = 0, programCpu = 0, referenceCpu = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        if (OpenPlotFile(path, 0, 0) != 0) {
            state.SkipWithError("the design could not be opened");
            break;
        }
        const double ms = benchclock::MillisecondsSince(t);
        programCpu += benchclock::ThreadMilliseconds() - cpu;
        program += ms;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        bytes = benchclock::GetlineBytes(path);
        benchmark::DoNotOptimize(bytes);
        reference += benchclock::MillisecondsSince(t);
        referenceCpu += benchclock::ThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    Counters(state);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["reference_ms"] = reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = reference > 0 ? program / reference : 0;
    state.counters["cpu_ms"] = programCpu / static_cast<double>(state.iterations());
    state.counters["cpu_ratio"] = referenceCpu > 0 ? programCpu / referenceCpu : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeDesignFileAgainstGetline)->UseManualTime()->Unit(benchmark::kMillisecond);

// Saving the whole design file, and writing the lines of the same file with a flush to disk,
// one after the other in each run; "ratio" as above.
void BM_SaveLargeDesignFileAgainstLineWrites(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = ItemsTempPath();
    const std::string plain = path + ".plain";
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    }
    double program = 0, reference = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        if (OpenPlotFile(path, 1, 2) != 0) {
            state.SkipWithError("the design could not be saved");
            break;
        }
        const double ms = benchclock::MillisecondsSince(t);
        program += ms;
        t = std::chrono::steady_clock::now();
        if (!benchclock::WriteLinesSynced(plain, lines)) {
            state.SkipWithError("the plain lines could not be written");
            break;
        }
        reference += benchclock::MillisecondsSince(t);
        state.SetIterationTime(ms / 1000);
    }
    Counters(state);
    state.counters["lines_in_file"] = static_cast<double>(lines.size());
    state.counters["reference_ms"] = reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = reference > 0 ? program / reference : 0;
    std::remove(path.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_SaveLargeDesignFileAgainstLineWrites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
