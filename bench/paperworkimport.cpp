// The paperwork import of a 300-unit instrument list into the shipped equipment library's
// design: reading the file's text, sorting, the lists, and the pipes and units it places
// (under a second for the whole import), and the equipment exchange file of the shipped
// library written and read back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/lwimport.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"

namespace {

const std::string kStarter = DARVELLO_STARTER_DIR;

std::string PaperworkText(int units) {
    std::string text = "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color,Wattage\r\n";
    for (int i = 0; i < units; ++i) {
        const int position = i / 30;
        text += std::to_string(i + 1) + "," + std::to_string(30 - i % 30) + ",Electric " +
                std::to_string(position + 1) + "," + (i % 3 ? "Source 4 26" : "Fresnel") + "," +
                std::to_string(i + 1) + ",C" + std::to_string(i + 1) + ",R" +
                std::to_string(i % 60) + ",575\r\n";
    }
    return text;
}

void LoadShippedLibraries() {
    ResetProgramState();
    OpenSymbolFile(0, 0, kStarter + "/Library/mySystemSymbols.gph");
    OpenLibraryFile(0, 0, kStarter + "/Library/default.flb");
    CurrentDrawing = 1;
    CurrentLayer = 1;
    CurrentFixtureType = 1;
    UnitsPerFoot = 12;
    DrawingSheets(1).PageCenterX = 408;
    DrawingSheets(1).PageCenterY = 264;
}

void BM_PaperworkImport300Units(benchmark::State& state) {
    LoadShippedLibraries();
    // The file as the importer window reads it: from disk, decoded, then parsed.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("darvello-bench-plot-" + std::to_string(::getpid()) + ".csv"))
                                 .string();
    std::ofstream(path, std::ios::binary) << PaperworkText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        LightingPositions.ReDim(0);
        Instruments.ReDim(0);
        state.ResumeTiming();
        LightwrightImport lw;
        lw.ReadFile(path);
        lw.SortRecords();
        lw.BuildLists();
        lw.ChooseFixtureType(1, 2);
        benchmark::DoNotOptimize(lw.PlaceInPlot({PipeLayout{}}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_PaperworkImport300Units)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ExchangeFileOfShippedLibrary(benchmark::State& state) {
    LoadShippedLibraries();
    for (auto _ : state) {
        const std::string text = EquipmentExchangeText(kExchangeAll);
        ReadEquipmentExchangeText(text, kExchangeAll);
        benchmark::DoNotOptimize(FixtureDatabase.UBound());
    }
}
BENCHMARK(BM_ExchangeFileOfShippedLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
