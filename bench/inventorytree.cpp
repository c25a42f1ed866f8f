// Filling the drawing window's inventory tree: the fixture types of a design with many types
// and placed units, and a graphic symbol library of a few thousand symbols.
#include "libraries/inventorytree.h"

#include <benchmark/benchmark.h>

#include <string>

#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

// `types` fixture types in 12 kinds and 4 sizes each, 10 units placed of every type.
void BuildFixtures(int types) {
    ResetProgramState();
    const char* kinds[] = {"Ellipsoidal", "Fresnel", "PAR", "Cyc", "Strip",       "Follow",
                           "Scoop",       "Beam",    "LED", "HMI", "Moving Head", "Soft"};
    FixtureTypes.ReDim(0, types);
    for (int i = 1; i <= types; ++i) {
        FixtureType& t = FixtureTypes(i);
        t.Type = kinds[i % 12];
        t.TypeMod = std::to_string(10 + i % 4 * 10) + "deg";
        t.Manuf = "Maker " + std::to_string(i % 7);
        t.Model = "Model " + std::to_string(i);
        t.Qty = 8;
    }
    Instruments.ReDim(0, types * 10);
    for (int i = 1; i <= types * 10; ++i) Instruments(i).Type = 1 + (i - 1) % types;
}

void BM_FillFixtureTree(benchmark::State& state) {
    BuildFixtures(static_cast<int>(state.range(0)));
    InventoryTree tree;
    for (auto _ : state) {
        FillInventoryTree(tree, 0);
        benchmark::DoNotOptimize(tree.nodes.data());
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}
BENCHMARK(BM_FillFixtureTree)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_FillSymbolTree(benchmark::State& state) {
    ResetProgramState();
    const int symbols = static_cast<int>(state.range(0));
    SymbolLibrary.ReDim(0, symbols);
    for (int i = 0; i <= symbols; ++i) {
        SymbolLibrary(i).Name = "Symbol " + std::to_string(i);
        SymbolLibrary(i).Manuf = "Category " + std::to_string(i * 20 / (symbols + 1));
        SymbolLibrary(i).Lib = "Library " + std::to_string(i * 100 / (symbols + 1));
    }
    InventoryTree tree;
    for (auto _ : state) {
        FillInventoryTree(tree, 12);
        benchmark::DoNotOptimize(tree.nodes.data());
    }
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}
BENCHMARK(BM_FillSymbolTree)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
