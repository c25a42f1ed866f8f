// Hit tests at a point on a large plot: 10,000 placed symbols, 10,000
// distros and 10,000 grip items on one drawing (about the design's limit of
// drawing entities), with a library of 500 symbols and 200 rows in each
// equipment library. The point hits nothing, so each test scans its whole
// table twice (the cycling scan's two passes): the slowest click there is.
#include <benchmark/benchmark.h>

#include <string>

#include "cad/picking/hittest_items.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

constexpr int32_t kItems = 10000;
constexpr int32_t kSymbols = 500;
constexpr int32_t kTypes = 200;

std::string Nth(const char* stem, int32_t n) {
    return stem + std::to_string(n);
}

void BuildPlot() {
    ResetProgramState();
    CurrentDrawing = 1;
    for (int n = 1; n <= 5; ++n) Layers(n).Display = -1;
    SymbolLibrary.ReDim(0, kSymbols);
    for (int32_t s = 0; s <= kSymbols; ++s) {
        SymbolDefinition& d = SymbolLibrary(s);
        d.Name = Nth("Symbol ", s);
        d.MinX = d.MinY = -6;
        d.MaxX = d.MaxY = 6;
    }
    DistroTypes.ReDim(0, kTypes);
    GripTypes.ReDim(0, kTypes);
    for (int32_t t = 1; t <= kTypes; ++t) {
        DistroTypes(t).Type = Nth("Rack ", t);
        DistroTypes(t).Graphic = Nth("Symbol ", kSymbols - t);
        GripTypes(t).Name = Nth("Flag ", t);
        GripTypes(t).Graphic = Nth("Symbol ", kSymbols - t);
    }
    for (int32_t i = 1; i <= kItems; ++i) {
        // Spread over a 100 by 100 grid, 48 units apart; the point tested lies outside.
        const float x = 48.0f * static_cast<float>(i % 100);
        const float y = 48.0f * static_cast<float>(i / 100);
        const int16_t layer = static_cast<int16_t>(1 + i % 5);
        const int16_t angle = static_cast<int16_t>(i % 360);
        SymbolPlacement& p = SymbolPlacements(SymbolPlacements.Grow());
        p.Page = 1;
        p.Layer = layer;
        p.Type = i % kSymbols;
        p.Scale = 1;
        p.X = x;
        p.Y = y;
        p.Orientation = angle;
        Distro& d = Distros(Distros.Grow());
        d.Page = 1;
        d.Layer = layer;
        d.Type = Nth("Rack ", 1 + i % kTypes);
        d.X = x;
        d.Y = y;
        d.Orientation = angle;
        GripItem& g = GripItems(GripItems.Grow());
        g.Page = 1;
        g.Layer = layer;
        g.Type = 7;
        g.Name = Nth("Flag ", 1 + i % kTypes);
        g.X = x;
        g.Y = y;
        g.Rotation = angle;
    }
}

template <int32_t (*Test)(float, float)>
void BM_HitTestMiss(benchmark::State& state) {
    BuildPlot();
    for (auto _ : state) {
        HitCycleStart = HitCycleStarts{5000, 5000, 5000};  // both passes run
        benchmark::DoNotOptimize(Test(-1000.0f, -1000.0f));
    }
}

BENCHMARK_TEMPLATE(BM_HitTestMiss, HitTestSymbol)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HitTestMiss, HitTestDistro)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HitTestMiss, HitTestGrip)->Unit(benchmark::kMillisecond);

}  // namespace
