// Merging a drawing of a large design file (about 25,000 line items with the
// points of their polylines, 2,000 texts and the rigging of three drawings)
// into an empty design: the reading of every kind and the merge of one
// drawing's rows.
#include "storage/drawingimport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace {

void BM_ImportDrawingOfLargeDesign(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    const std::string path =
        "/tmp/darvello_bench_drawingimport_" + std::to_string(::getpid()) + ".ovd";
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    const ImportKindChoice all = {-1, -1, -1, -1, -1};
    for (auto _ : state) {
        state.PauseTiming();
        ResetProgramState();
        LoadSystemFontList();
        SymbolLibraryLoaded = -1;
        state.ResumeTiming();
        if (ImportDrawingFile(path, all, 1, 1, 0) != 0) {
            state.SkipWithError("the design could not be read");
            break;
        }
    }
    state.counters["lines"] = LineItems.IsCreated() ? LineItems.UBound() : 0;
    state.counters["points"] = PolylinePoints.IsCreated() ? PolylinePoints.UBound() : 0;
    state.counters["texts"] = TextItems.IsCreated() ? TextItems.UBound() : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportDrawingOfLargeDesign)->Unit(benchmark::kMillisecond);

}  // namespace
