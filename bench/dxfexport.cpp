// The DXF export of drawing 1 of the 1,000-unit plot (1,000 units with their labels on 60 pipes
// over 3,000 line items) and of the large theatre design, written to a file the way File >
// Export DXF writes it; it is to stay well under a second.
#include "interchange/dxfexport.h"

#include <benchmark/benchmark.h>

#include <filesystem>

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

}  // namespace
