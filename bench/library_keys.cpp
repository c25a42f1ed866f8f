// Writing and reading a large symbol library and a large fixture library
// through their declared keys and the keyed store: 1,000 symbols of 120
// primitive slots each, and 5,000 fixture types with every field set.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/library_fixtures.h"
#include "model/symbols_definition.h"
#include "platform/keyedstore/keyedstore.h"

namespace {

// Three benchmarks time TransferRecord moving records between memory and a data file. The symbol
// table is built once and shared by the two symbol benchmarks, one timing the write and the other
// the read of a file written beforehand. The fixture benchmark writes and reads its file within
// each iteration. Transfers run between OpenDataFile and CloseDataFile, opened with 1 for writing
// and 0 for reading, and a record is read back under the name and number it was written with.
constexpr int kLibrarySymbols = 1000;
constexpr int kSlotsInUse = 120;
constexpr int kFixtureTypes = 5000;

// The process id keeps two runs at the same time out of each other's files, and the name does so
// for the benchmarks within one run.
std::string TempPath(const char* name) {
    return "/tmp/darvello-bench-" + std::to_string(::getpid()) + "-" + name + ".dat";
}

// The direction chosen here is what makes the same TransferRecord call, with the same key table,
// write a record or fill it.
KeyPass Pass(int16_t direction, int32_t number) {
    KeyPass p;
    p.direction = direction;
    p.version = 10.1;
    p.number = number;
    return p;
}

const std::vector<SymbolDefinition>& Symbols() {
    // The lambda runs on the first call only, so later calls return the same table without
    // building it again.
    static const std::vector<SymbolDefinition> symbols = [] {
        std::vector<SymbolDefinition> v(kLibrarySymbols);
        for (int i = 0; i < kLibrarySymbols; ++i) {
            SymbolDefinition& s = v[static_cast<size_t>(i)];
            s.Name = "Symbol " + std::to_string(i);
            s.Manuf = "Bench";
            s.Lib = "GENERIC";
            for (int k = 1; k <= kSlotsInUse; ++k) {
                SymbolPrimitive& p = s.Lines(k);
                // k % 5 runs from 0 to 4, so the types cycle through 7 to 11: slot 1 gets 8, slot
                // 4 gets 11 and slot 5 gets 7.
                p.Type = static_cast<int16_t>(7 + k % 5);
                p.Flag = -1;
                p.StartX = static_cast<float>(k);
                p.EndY = static_cast<float>(i);
                p.Radius = 2.5f;
            }
            for (int t = 1; t <= kSymbolTextSlots; ++t) s.Texts(t).String = "LABEL";
        }
        return v;
    }();
    return symbols;
}

void WriteSymbols(const std::string& path) {
    OpenDataFile(path, 1);
    std::vector<SymbolDefinition>& symbols = const_cast<std::vector<SymbolDefinition>&>(Symbols());
    for (int i = 0; i < kLibrarySymbols; ++i)
        TransferRecord(symbols[static_cast<size_t>(i)], "GRAPHIC" + std::to_string(i),
                       kSymbolDefinitionKeys, Pass(kFileWrite, i));
    CloseDataFile();
}

void BM_WriteSymbolLibrary(benchmark::State& state) {
    const std::string path = TempPath("symbols-write");
    Symbols();  // built outside the timing
    for (auto _ : state) WriteSymbols(path);
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kLibrarySymbols);
}
BENCHMARK(BM_WriteSymbolLibrary)->Unit(benchmark::kMillisecond);

void BM_ReadSymbolLibrary(benchmark::State& state) {
    const std::string path = TempPath("symbols-read");
    // Written once before the loop, so the timing covers opening, reading and closing only.
    WriteSymbols(path);
    // The bounds 0 to 999 let read(i) take record GRAPHICi directly, and the array is reused by
    // every iteration.
    VbArray<SymbolDefinition> read(0, kLibrarySymbols - 1);
    for (auto _ : state) {
        OpenDataFile(path, 0);
        for (int i = 0; i < kLibrarySymbols; ++i)
            TransferRecord(read(i), "GRAPHIC" + std::to_string(i), kSymbolDefinitionKeys,
                           Pass(kFileRead, i));
        CloseDataFile();
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kLibrarySymbols);
}
BENCHMARK(BM_ReadSymbolLibrary)->Unit(benchmark::kMillisecond);

FixtureType BenchFixture(int i) {
    FixtureType f;
    f.Alias = "F" + std::to_string(i);
    f.Manuf = "Bench";
    f.Type = "ELLIPSOIDAL";
    f.Model = "Model " + std::to_string(i);
    f.Qty = 3;
    f.FxWattage = 575;
    f.NumLamps = f.NumCircuits = 1;
    f.MOLI = f.MOLM = f.WtI = f.WtM = 1.5f;
    f.NumDMXCh = 12;
    f.ChPan(0) = 1;
    f.PCMax = 100000;
    f.Notes = "bench";
    return f;
}

void BM_FixtureLibraryRoundTrip(benchmark::State& state) {
    const std::string path = TempPath("fixtures");
    std::vector<FixtureType> types;
    // Types are numbered from 1 but stored from 0, so FIXTURETYPE1 is written from types[0].
    for (int i = 1; i <= kFixtureTypes; ++i) types.push_back(BenchFixture(i));
    for (auto _ : state) {
        OpenDataFile(path, 1);
        for (int i = 1; i <= kFixtureTypes; ++i)
            TransferRecord(types[static_cast<size_t>(i - 1)], "FIXTURETYPE" + std::to_string(i),
                           kFixtureTypeKeys, Pass(kFileWrite, i));
        CloseDataFile();
        OpenDataFile(path, 0);
        // One record receives all the reads in turn, which keeps storage for 5,000 results out of
        // the measurement.
        FixtureType read;
        for (int i = 1; i <= kFixtureTypes; ++i)
            TransferRecord(read, "FIXTURETYPE" + std::to_string(i), kFixtureTypeKeys,
                           Pass(kFileRead, i));
        CloseDataFile();
        benchmark::DoNotOptimize(read);
    }
    std::remove(path.c_str());
    // A type counts once per iteration although it is both written and read, so the rate is in
    // round trips.
    state.SetItemsProcessed(state.iterations() * kFixtureTypes);
}
BENCHMARK(BM_FixtureLibraryRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
