// The "Current Project" page of the large design: its fixture, colour and gobo lists, built each
// time the page is shown.
#include "online/projectpage.h"

#include <benchmark/benchmark.h>

#include "largedesign.h"

namespace {

void BM_CurrentProjectPage(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    for (auto _ : state) {
        const std::string page = getCurrentProjectHTML();
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_CurrentProjectPage)->Unit(benchmark::kMillisecond);

}  // namespace
