// The patch, cue and Magic Sheet exports of the large design (about 1,500 units on three
// drawings), each built whole as the file it writes; each is to stay well under a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cues/exports/consolepatch.h"
#include "cues/exports/lightwright.h"
#include "cues/exports/magicsheet.h"
#include "cues/exports/usitt.h"
#include "largedesign.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"

namespace {

void Prepare() {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    CueList.ReDim(100);
    for (int32_t c = 1; c <= 100; ++c)
        for (int k = 1; k <= 512; k += 3)
            CueList(c).Levels(k) = static_cast<int16_t>((c + k) % 256);
}

void BM_Usitt(benchmark::State& state) {
    Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(UsittCueFileText("12-17-2026"));
}
BENCHMARK(BM_Usitt)->Name("PatchExports/Usitt/1500units100cues")->Unit(benchmark::kMillisecond);

void BM_Lightwright5(benchmark::State& state) {
    Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(LightwrightText(5));
}
BENCHMARK(BM_Lightwright5)
    ->Name("PatchExports/Lightwright5/1500units")
    ->Unit(benchmark::kMillisecond);

void BM_Horizon(benchmark::State& state) {
    Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(HorizonText());
}
BENCHMARK(BM_Horizon)->Name("PatchExports/Horizon/1500units")->Unit(benchmark::kMillisecond);

void BM_MagicSheet(benchmark::State& state) {
    Prepare();
    CurrentDrawing = 1;
    MagicSheetView view;
    view.Left = -864;
    view.Top = -576;
    view.Width = 1728;
    view.Height = 1152;
    view.PixelWidth = 1600;
    view.PixelHeight = 1000;
    const std::vector<uint8_t> picture(400000, 0x5A);  // about the size of a plan's PNG
    for (auto _ : state) benchmark::DoNotOptimize(MagicSheetHtml(0, view, picture));
}
BENCHMARK(BM_MagicSheet)->Name("PatchExports/MagicSheet/500units")->Unit(benchmark::kMillisecond);

}  // namespace
