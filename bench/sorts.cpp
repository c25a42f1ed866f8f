// The instrument table orders on a large design: 5,000 instruments on 100
// lighting positions, with unit numbers, locations, dimmers, circuits and
// patch numbers spread as a real plot has them. Each run starts from the same
// shuffled table; the standard order is also measured on a table that is
// already in it (what the callers that restore it meet most often).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/plot_tables.h"
#include "model/sort_instruments.h"
#include "model/sort_tables.h"
#include "shell/programstate.h"

namespace {

constexpr int32_t kInstruments = 5000;
constexpr int32_t kPositions = 100;

// Built once, on the first call, and shared by every benchmark here. Building it also resets the
// program state and fills LightingPositions, which the later calls leave as they are. Callers copy
// the result into Instruments and never sort it in place.
const VbArray<Instrument>& ShuffledDesign() {
    static const VbArray<Instrument> design = [] {
        ResetProgramState();
        // Slot 0 exists but stays unfilled: positions and instruments are both numbered from 1.
        LightingPositions.ReDim(0, kPositions);
        for (int32_t p = 1; p <= kPositions; ++p) {
            LightingPositions(p).Name = "Electric " + std::to_string(p);
            LightingPositions(p).Number = p;
        }
        // A fixed seed gives the generator the same sequence in every run, so timings of different
        // runs can be compared.
        std::mt19937 random(2024);
        VbArray<Instrument> table(0, kInstruments);
        for (int32_t i = 1; i <= kInstruments; ++i) {
            Instrument& u = table(i);
            // The remainder is 0 to 99, so holders run from 1 to 100, with about 50 instruments on
            // each. Unit numbers run only from 1 to 60, so equal keys on one position are common.
            u.HolderNumber = static_cast<int16_t>(1 + random() % kPositions);
            u.Number = std::to_string(1 + random() % 60);
            if (random() % 10 == 0) u.Position = "SL";
            u.DimmerNumber(1) = static_cast<int16_t>(1 + random() % 1200);
            u.CircuitNumber(1) = std::string(1, static_cast<char>('A' + random() % 8)) +
                                 std::to_string(1 + random() % 200);
            u.UnitAssign = static_cast<int16_t>(random() % 400);
            u.DMXAssign = static_cast<int16_t>(random() % 512);
            u.X = static_cast<float>(random() % 1200);
            u.Y = static_cast<float>(random() % 800);
            u.GelNumber(1) = "R" + std::to_string(random() % 100);
        }
        return table;
    }();
    return design;
}

template <void (*Sort)()>
void BM_Order(benchmark::State& state) {
    // Fetched before the loop so that building the table is never timed.
    const VbArray<Instrument>& design = ShuffledDesign();
    for (auto _ : state) {
        // Sort leaves Instruments in order, so the shuffled table is copied back before each pass,
        // with the clock stopped for the copy.
        state.PauseTiming();
        Instruments = design;
        state.ResumeTiming();
        Sort();
        benchmark::DoNotOptimize(Instruments(1).Number);
    }
    state.SetItemsProcessed(state.iterations() * kInstruments);
}

void BM_InstrumentSortAlreadyInOrder(benchmark::State& state) {
    Instruments = ShuffledDesign();
    // One untimed sort puts the table in order; each timed call then meets the result of the one
    // before it.
    InstrumentSort();
    for (auto _ : state) {
        InstrumentSort();
        benchmark::DoNotOptimize(Instruments(1).Number);
    }
    state.SetItemsProcessed(state.iterations() * kInstruments);
}

void BM_AlongPosition(benchmark::State& state) {
    const VbArray<Instrument>& design = ShuffledDesign();
    for (auto _ : state) {
        state.PauseTiming();
        Instruments = design;
        state.ResumeTiming();
        AlongPositionSort(1);
        benchmark::DoNotOptimize(Instruments(1).Number);
    }
    // Counted as the whole table, so the rate compares with those of the other sorts.
    state.SetItemsProcessed(state.iterations() * kInstruments);
}

}  // namespace

BENCHMARK(BM_Order<InstrumentSort>)->Name("InstrumentSort/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrumentSortAlreadyInOrder)
    ->Name("InstrumentSort/5000/already_sorted")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order<InstrumentNumberSort>)
    ->Name("InstrumentNumberSort/5000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order<DimmerSort>)->Name("DimmerSort/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order<ColourScrollerSort>)
    ->Name("ColourScrollerSort/5000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order<DMXAccessorySort>)->Name("DMXAccessorySort/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order<MovingLightSort>)->Name("MovingLightSort/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlongPosition)->Name("AlongPositionSort/5000")->Unit(benchmark::kMillisecond);
