// Saving and reopening a design through the design file pass, with its
// set-up tables full: every preference, 20 drawings, 250 layers, 12 page
// sizes, 20 saved views, 4,096 dimmers, 4,096 channels and 500 cues with a
// level on each of the 512 channels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"

namespace {

// Fills the program's global design tables before each timed loop, then times OpenPlotFile on
// them: called with 1, 2 it writes the tables to a file, with 0, 0 it reads that file back. No
// design object is passed around, so the tables are both what a save writes and what an open
// refills. The benchmarks share one file name within a process, and each deletes the file once its
// loop is over.
constexpr int kCues = 500;
constexpr int kViews = 20;

// Tables sized here with ReDim(0, n) are filled from row 1, so row 0 is left alone and UBound
// equals the number of rows filled.
void FillDesign() {
    ResetProgramState();
    LoadSystemFontList();  // as start-up does, so the font check finds them
    VENUE = "Theatre Royal";
    PRODUCTION = "The Tempest";
    DESIGNER = "A. Designer";
    // Held as text, while the loop below runs to the constant kDrawingCount; if that constant
    // changes, this string has to change with it.
    DrawingCount = "20";
    for (int s = 1; s <= kDrawingCount; ++s) {
        DrawingSheet& sh = DrawingSheets(s);
        sh.Name = "Drawing " + std::to_string(s);
        sh.Number = "LX" + std::to_string(s);
        sh.TBWidth = 4.5f;
        sh.TBHeight = 1.2f;
        for (TitleBlockFont* f :
             {&sh.TBFontVenue, &sh.TBFontProduction, &sh.TBFontDrawingName, &sh.TBFontUserFields}) {
            f->Style = "Arial";
            f->Size = 11.0f;
        }
        sh.PageScale = 0.25f;
        sh.GridSpacing = 24.0f;
    }
    for (int l = 1; l <= kUserLayerCount; ++l) {
        Layers(l).Name = "Layer " + std::to_string(l);
        // Only the low byte varies: layer 250 gets 0x00FFFA. Up to 255 layers get distinct colours
        // without a carry into the next byte.
        Layers(l).Color = 0x00FF00u + static_cast<uint32_t>(l);
        Layers(l).Display = -1;
    }
    SavedViewValues().SavedViews.ReDim(0, kViews);
    for (int v = 1; v <= kViews; ++v)
        SavedViewValues().SavedViews(v) = MakeSavedView("View " + std::to_string(v), 1, 0, 0, 0);
    GroupNames.ReDim(0, 50);
    for (int g = 1; g <= 50; ++g) GroupNames(g) = "Group " + std::to_string(g);

    Dimmers.ReDim(0, kMaxPatchRows);
    Channels.ReDim(0, kMaxPatchRows);
    for (int i = 1; i <= kMaxPatchRows; ++i) {
        // Racks change at multiples of 96: rows 1 to 95 are in rack 1, rows 96 to 191 in rack 2.
        Dimmers(i).Rack = std::to_string(1 + i / 96);
        Dimmers(i).Number = static_cast<int16_t>(i);
        Dimmers(i).Load = 2400;
        // Stays within 1 to 255 and is never 0: row 254 gives 255 and row 255 starts again at 1.
        Dimmers(i).Value = static_cast<int16_t>(i % 255 + 1);
        Channels(i).Number = std::to_string(i);
        Channels(i).Alias = "Ch " + std::to_string(i);
        Channels(i).Value = static_cast<int16_t>(i % 255 + 1);
        Channels(i).Type = 1;
    }
    CueList.ReDim(0, kCues);
    for (int k = 1; k <= kCues; ++k) {
        Cue& cue = CueList(k);
        cue.Name = "Cue " + std::to_string(k);
        cue.Note = "Scene " + std::to_string(k / 10);
        cue.FadeIn = 3.0f;
        cue.FadeOut = 5.0f;
        cue.Wait = 1.0f;
        // The pattern shifts by one for each cue, so neighbouring cues differ on every channel:
        // channel 1 is at 3 in cue 1 and at 4 in cue 2.
        for (int c = 1; c <= kDmxChannels; ++c)
            cue.Levels(c) = static_cast<int16_t>((c + k) % 255 + 1);
    }
}

std::string SetupTempPath() {
    return "/tmp/darvello_bench_designfile_setup_" + std::to_string(::getpid()) + ".ovd";
}

void BM_SaveDesignSetup(benchmark::State& state) {
    FillDesign();
    const std::string path = SetupTempPath();
    for (auto _ : state) {
        if (OpenPlotFile(path, 1, 2) != 0) state.SkipWithError("save failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveDesignSetup)->Unit(benchmark::kMillisecond);

void BM_OpenDesignSetup(benchmark::State& state) {
    FillDesign();
    const std::string path = SetupTempPath();
    // Saved once ahead of the loop, so that the loop times reading alone.
    if (OpenPlotFile(path, 1, 2) != 0) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (OpenPlotFile(path, 0, 0) != 0) state.SkipWithError("open failed");
    }
    if (CueList.UBound() != kCues || Dimmers.UBound() != kMaxPatchRows)
        state.SkipWithError("the design did not read back whole");
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDesignSetup)->Unit(benchmark::kMillisecond);

// Save and reopen, as one round trip.
void BM_SaveAndReopenDesignSetup(benchmark::State& state) {
    FillDesign();
    const std::string path = SetupTempPath();
    for (auto _ : state) {
        // The || tries the open only when the save returned 0. From the second pass on, the save
        // writes what the pass before it read back.
        if (OpenPlotFile(path, 1, 2) != 0 || OpenPlotFile(path, 0, 0) != 0)
            state.SkipWithError("round trip failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveAndReopenDesignSetup)->Unit(benchmark::kMillisecond);

}  // namespace
