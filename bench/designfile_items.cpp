// Saving and opening a large design: about 3,000 instruments on 100
// lighting positions, 25,000 line items of every kind with the points of
// their polylines, 2,000 texts and a few of every other kind of item, just
// under the design's limit of 31,000 drawing entities. Measured twice: the
// item sections alone, and the whole design file through OpenPlotFile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"
#include "storage/symbolfile.h"

#include "largedesign.h"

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

std::string TempPath() {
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
    const std::string path = TempPath();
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
    const std::string path = TempPath();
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
    const std::string path = TempPath();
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
    const std::string path = TempPath();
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

}  // namespace
