// The report text export of the large design (about 1,500 units), every report the export
// writes ticked, written to a file; it is to stay under half a second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "largedesign.h"
#include "model/accessorykinds.h"
#include "reports/exportreports.h"
#include "reports/reportfurniture.h"

namespace {

void BM_ExportReports(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    SetReportDateSource([] { return std::string("12/17/2026"); });
    ReportChoices choices;
    for (int n = 1; n <= 20; ++n) choices.ticked[static_cast<size_t>(n)] = true;
    const std::string path =
        (std::filesystem::temp_directory_path() / "darvello_bench_export.txt").string();
    for (auto _ : state) benchmark::DoNotOptimize(ExportReports(path, choices));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportReports)->Name("ExportReports/1500units")->Unit(benchmark::kMillisecond);

}  // namespace
