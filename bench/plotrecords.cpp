// Saving and loading the instruments of a large design through their declared
// keys: 5,000 fully patched instruments (12 circuits, 24 colours, 4 gobos,
// the scroller patch), written to a keyed-store file and read back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/plot_instrument.h"
#include "platform/keyedstore/keyedstore.h"

namespace {

// Instruments are built in memory and moved to and from a data file one record at a time, with the
// same key table and version in both directions. MakeInstruments runs before the timed loops. The
// save benchmark times WriteAll, while the load benchmark calls it once to make its file and then
// times only the reading.
constexpr int kInstruments = 5000;

std::vector<Instrument> MakeInstruments() {
    std::vector<Instrument> units(kInstruments);
    for (int i = 0; i < kInstruments; ++i) {
        Instrument& u = units[i];
        u.Number = std::to_string(i + 1);
        u.Page = 1;
        u.Layer = 6;
        // Types run from 1 to 40 and repeat: i = 39 gives 40 and i = 40 gives 1 again.
        u.Type = VariantValue(1 + i % 40);
        u.X = 12.0f * static_cast<float>(i % 100);
        // The integer division starts a new row after every 100 units: i = 250 stands at X 600, Y
        // 48.
        u.Y = 24.0f * static_cast<float>(i / 100);
        u.Orientation = static_cast<int16_t>(i % 360);
        u.Trim = 21.5f;
        for (int k = 1; k <= 10; ++k) {
            u.Labels(k).X = 1.5f * k;
            u.Labels(k).Y = -2.0f * k;
        }
        for (int k = 1; k <= kInstrumentCircuits; ++k) {
            u.Purpose(k) = "Front wash";
            // Numbers run on from unit to unit, with 12 circuits each: the first unit has 1 to 12,
            // the second 13 to 24.
            u.CircuitNumber(k) = std::to_string(i * 12 + k);
            // The running number reaches 60,000, more than an int16_t holds, so the remainder
            // keeps it within 0 to 29,999; number 30,000 becomes 0.
            u.DimmerNumber(k) = static_cast<int16_t>((i * 12 + k) % 30000);
            u.ChannelNumber(k) = std::to_string(i + 1);
            u.DMXUniverse(k) = "1";
        }
        for (int k = 1; k <= kInstrumentGels; ++k) u.GelNumber(k) = "R" + std::to_string(k);
        for (int k = 1; k <= 4; ++k) u.Gobo(k) = "77" + std::to_string(k);
        u.Accessory = "N";
        u.AccessoryPatches(1).StartChan = "501";
        u.AccessoryPatches(1).DMXAddr = "1";
        u.HolderNumber = static_cast<int16_t>(1 + i % 50);
        u.FocusX = u.X;
        u.FocusY = u.Y + 120.0f;
    }
    return units;
}

// Both benchmarks get this same path within a run, so each one writes its own file and removes it
// at the end.
std::string TempPath() {
    return "/tmp/darvello_bench_plotrecords_" + std::to_string(::getpid()) + ".ovd";
}

void WriteAll(std::vector<Instrument>& units, const std::string& path) {
    OpenDataFile(path, 1);
    KeyPass pass;
    pass.direction = kFileWrite;
    pass.version = 10.0;
    for (size_t i = 0; i < units.size(); ++i)
        TransferRecord(units[i], "INSTRUMENT" + std::to_string(i + 1), kInstrumentKeys, pass);
    CloseDataFile();
}

void BM_SaveInstruments(benchmark::State& state) {
    std::vector<Instrument> units = MakeInstruments();
    const std::string path = TempPath();
    for (auto _ : state) WriteAll(units, path);
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kInstruments);
}
BENCHMARK(BM_SaveInstruments)->Unit(benchmark::kMillisecond);

void BM_LoadInstruments(benchmark::State& state) {
    std::vector<Instrument> units = MakeInstruments();
    const std::string path = TempPath();
    WriteAll(units, path);
    std::vector<Instrument> back(kInstruments);
    for (auto _ : state) {
        OpenDataFile(path, 0);
        for (int i = 0; i < kInstruments; ++i) {
            // Clearing the record first keeps values of the previous iteration from passing as
            // loaded ones; its cost is part of the measured time.
            back[i] = Instrument{};
            KeyPass pass;
            pass.direction = kFileRead;
            pass.version = 10.0;
            pass.item = i + 1;
            TransferRecord(back[i], "INSTRUMENT" + std::to_string(i + 1), kInstrumentKeys, pass);
        }
        CloseDataFile();
        benchmark::DoNotOptimize(back.data());
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kInstruments);
}
BENCHMARK(BM_LoadInstruments)->Unit(benchmark::kMillisecond);

}  // namespace
