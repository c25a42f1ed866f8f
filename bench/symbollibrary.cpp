// Saving and reloading a graphic symbol library of 500 symbols whose 300
// primitive slots are all in use: every element type, one slot in ten a
// polyline of 8 points (120,000 points in all), ten text slots each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"

namespace {

// Measures writing the symbol library to disk, reading it back, and both in turn. Each benchmark
// first rebuilds the same library through the global SymbolLibrary and SymbolPolylinePoints,
// outside the timed loop, then works on one temporary file and removes it at the end. A nonzero
// result from a save or an open marks the run as failed instead of yielding a time.
constexpr int kSymbols = 500;
constexpr int kPointsPerPolyline = 8;

// The process id keeps two runs at the same time from overwriting each other's file. Within one
// process the benchmarks share the path, so each removes the file when done.
std::string BenchPath() {
    return (std::filesystem::temp_directory_path() /
            ("darvello-bench-symbols-" + std::to_string(::getpid()) + ".gph"))
        .string();
}

// The library: the default symbol and 500 full symbols, in library order.
void BuildLibrary() {
    // Must come first: polyline points are appended below, so a rebuild for the next benchmark
    // relies on this reset to start without the previous ones.
    ResetProgramState();
    SymbolLibrary.ReDim(0, kSymbols);
    SymbolLibrary(0) = MakeDefaultSymbol();
    const int16_t types[] = {kSymbolLine,    kSymbolRectangle, kSymbolCircle,
                             kSymbolEllipse, kSymbolArc,       kSymbolPolyline};
    for (int s = 1; s <= kSymbols; ++s) {
        SymbolDefinition& sym = SymbolLibrary(s);
        sym.Name = "Symbol " + std::to_string(s);
        // Integer division groups the symbols by maker: 1 to 49 give "Maker 0", 50 gives "Maker 1"
        // and 500 alone gives "Maker 10".
        sym.Manuf = "Maker " + std::to_string(s / 50);
        sym.Lib = "Bench";
        sym.Notes = "generated";
        sym.MinX = -5;
        sym.MaxX = 5;
        sym.MinY = -8;
        sym.MaxY = 3;
        for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
            SymbolPrimitive& p = sym.Lines(k);
            p.Flag = -1;
            // k % 5 reaches only the first five types, so polylines come from the k % 10 test
            // alone: slot 5 is a line, slot 10 a polyline, slot 14 an arc.
            p.Type = k % 10 == 0 ? int16_t{kSymbolPolyline} : types[k % 5];
            p.Layer = static_cast<int16_t>(k % 8);
            p.DrawID = static_cast<int16_t>(k);
            p.Simplified = 1;
            p.StartX = static_cast<float>(k) * 0.1f;
            p.StartY = -static_cast<float>(k) * 0.2f;
            p.EndX = p.StartX + 1.5f;
            p.EndY = p.StartY - 0.75f;
            p.CenterX = 0.25f;
            p.CenterY = -0.5f;
            p.Radius = 1.25f;
            p.Aspect = 0.5f;
            p.AngleStart = 0.1f;
            p.AngleEnd = 3.1f;
            p.Thickness = 1;
            p.ObjectColor = 0x00336699u;
            if (p.Type == kSymbolPolyline) {
                // The points live in one array shared by all symbols, and this key ties them to
                // their primitive. It holds both numbers, as in "S3L10", because slot 10 is a
                // polyline in every symbol.
                p.lineID = "S" + std::to_string(s) + "L" + std::to_string(k);
                for (int i = 1; i <= kPointsPerPolyline; ++i) {
                    PolylinePoint pt;
                    pt.lineID = p.lineID;
                    pt.idx = i;
                    pt.X = static_cast<float>(i) * 0.375f;
                    pt.Y = -static_cast<float>(i) * 0.625f;
                    SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = pt;
                }
            }
        }
        for (int t = 1; t <= kSymbolTextSlots; ++t) {
            SymbolTextSlot& ts = sym.Texts(t);
            ts.String = "LABEL" + std::to_string(t);
            ts.FontStyle = "Arial";
            ts.FontSize = 8;
            ts.X = static_cast<float>(t);
            ts.Y = -static_cast<float>(t);
        }
    }
}

void BM_SaveSymbolLibrary(benchmark::State& state) {
    BuildLibrary();
    const std::string path = BenchPath();
    for (auto _ : state) {
        if (SaveSymbolFile(path, SymbolLibrary, 0) != 0) state.SkipWithError("save failed");
    }
    // The size has to be read before the file is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveSymbolLibrary)->Unit(benchmark::kMillisecond);

void BM_OpenSymbolLibrary(benchmark::State& state) {
    BuildLibrary();
    const std::string path = BenchPath();
    // Written once before timing, so the loop measures loading alone, from the same file each
    // time.
    if (SaveSymbolFile(path, SymbolLibrary, 0) != 0) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (OpenSymbolFile(0, 0, path) != 0) state.SkipWithError("open failed");
    }
    state.counters["points"] = SymbolPolylinePoints.UBound();
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenSymbolLibrary)->Unit(benchmark::kMillisecond);

void BM_SaveAndReloadSymbolLibrary(benchmark::State& state) {
    BuildLibrary();
    const std::string path = BenchPath();
    for (auto _ : state) {
        // The || skips the open when the save has failed, so a stale file is not loaded.
        if (SaveSymbolFile(path, SymbolLibrary, 0) != 0 || OpenSymbolFile(0, 0, path) != 0)
            state.SkipWithError("save or open failed");
    }
    state.counters["points"] = SymbolPolylinePoints.UBound();
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndReloadSymbolLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
