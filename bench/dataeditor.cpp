// The instrument data editor on the large design (about 1,500 units on three drawings): opening
// it (the table of all units loaded), loading each other table, Fill Down and Fill Series over a
// block of more than 1,000 cells, a header sort, Check DMX Patch, and the write-back of an edited
// table. Opening is to stay under 300 ms and a fill over 1,000 cells under 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "dataedit/gridtools.h"
#include "dataedit/session.h"
#include "largedesign.h"
#include "model/accessorykinds.h"
#include "model/plot_tables.h"

namespace {

void Prepare() {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
}

void BM_Open(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        DataEditSession session;
        benchmark::DoNotOptimize(session.grid.rows.data());
    }
    DataEditSession session;
    state.counters["rows"] = session.grid.RowCount();
}
BENCHMARK(BM_Open)->Name("DataEditor/Open/1500units")->Unit(benchmark::kMillisecond);

void BM_LoadTable(benchmark::State& state) {
    Prepare();
    DataEditSession session;
    const auto table = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        session.SelectTable(table);
        benchmark::DoNotOptimize(session.grid.rows.data());
    }
}
BENCHMARK(BM_LoadTable)
    ->Name("DataEditor/LoadTable/1500units")
    ->DenseRange(1, 7)
    ->Unit(benchmark::kMillisecond);

// A block of four columns over every row (more than 1,000 cells), from the Channel column.
GridSelection BigBlock(const DataGrid& grid) {
    return {0, 7, grid.RowCount() - 1, 10};
}

void BM_FillDown(benchmark::State& state) {
    Prepare();
    DataEditSession session;
    const GridSelection block = BigBlock(session.grid);
    for (auto _ : state) {
        session.selection = block;
        session.FillDown();
        benchmark::DoNotOptimize(session.grid.rows.data());
    }
    state.counters["cells"] = static_cast<double>(session.grid.RowCount()) * 4;
}
BENCHMARK(BM_FillDown)->Name("DataEditor/FillDown/1500units")->Unit(benchmark::kMillisecond);

void BM_FillSeries(benchmark::State& state) {
    Prepare();
    DataEditSession session;
    const GridSelection block = BigBlock(session.grid);
    session.grid.Cell(0, 7).text = "1";
    for (auto _ : state) {
        session.selection = block;
        session.FillSeries();
        benchmark::DoNotOptimize(session.grid.rows.data());
    }
    state.counters["cells"] = static_cast<double>(session.grid.RowCount()) * 4;
}
BENCHMARK(BM_FillSeries)->Name("DataEditor/FillSeries/1500units")->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state) {
    Prepare();
    DataEditSession session;
    for (auto _ : state) {
        session.SortByColumn(static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(session.grid.rows.data());
    }
}
BENCHMARK(BM_Sort)
    ->Name("DataEditor/HeaderSort/1500units")
    ->Arg(1)
    ->Arg(7)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);

void BM_CheckPatch(benchmark::State& state) {
    Prepare();
    DataEditSession session;
    session.SelectTable(dtDmxUniverses);
    for (auto _ : state) benchmark::DoNotOptimize(session.CheckPatch());
}
BENCHMARK(BM_CheckPatch)->Name("DataEditor/CheckDMXPatch/1500units")->Unit(benchmark::kMillisecond);

void BM_WriteBack(benchmark::State& state) {
    Prepare();
    const VbArray<Instrument> design = Instruments;
    for (auto _ : state) {
        state.PauseTiming();
        Instruments = design;
        DataEditSession session;
        session.selection = {0, 11, session.grid.RowCount() - 1, 11};
        session.FillDown();  // every Purpose cell changed
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.Commit());
    }
}
BENCHMARK(BM_WriteBack)->Name("DataEditor/WriteBack/1500units")->Unit(benchmark::kMillisecond);

}  // namespace
