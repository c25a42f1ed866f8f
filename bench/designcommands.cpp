// Opening a design through the Open command: the large design (about 3,000
// instruments, 25,000 line items, 2,000 texts) read in place of another
// large design, which is first kept in a scratch file so that a failed read
// can put it back. Measured beside the bare read, whose cost it adds to.
#include "storage/designcommands.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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

}  // namespace
