// The shared drawing routines a redraw calls for every item: gathering a polyline's points
// from a large plot's point table (one scan per line), their bounds, turning every vertex of
// a line, and the chords of arcs; and the sheet decorations with the grid of a large sheet.
#include <benchmark/benchmark.h>

#include <string>

#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/arcs.h"
#include "render/geometry.h"
#include "render/sheetdecor.h"
#include "render/titleblock.h"
#include "shell/programstate.h"

namespace {

// 2,000 polylines of 25 points each: 50,000 points.
void FillPointTable() {
    ResetProgramState();
    constexpr int kLines = 2000, kPoints = 25;
    PolylinePoints.ReDim(0, kLines * kPoints);
    int32_t i = 1;
    for (int line = 0; line < kLines; ++line)
        for (int p = 1; p <= kPoints; ++p, ++i)
            PolylinePoints(i) = {
                -1, "{L" + std::to_string(line) + "}", p, 0, 0, float(line + p), float(line - p),
                0};
}

void BM_GatherOneLineOfALargePlot(benchmark::State& state) {
    FillPointTable();
    for (auto _ : state) benchmark::DoNotOptimize(GetLinePolyPoints("{L1000}"));
}
BENCHMARK(BM_GatherOneLineOfALargePlot)->Unit(benchmark::kMicrosecond);

void BM_BoundsOfOneLineOfALargePlot(benchmark::State& state) {
    FillPointTable();
    for (auto _ : state) benchmark::DoNotOptimize(GetPolylineBounds("{L1000}"));
}
BENCHMARK(BM_BoundsOfOneLineOfALargePlot)->Unit(benchmark::kMicrosecond);

void BM_TurnOneLineOfALargePlot(benchmark::State& state) {
    FillPointTable();
    for (auto _ : state) benchmark::DoNotOptimize(RotatePolylineVertices("{L1000}", 1.5f, 0, 0));
}
BENCHMARK(BM_TurnOneLineOfALargePlot)->Unit(benchmark::kMicrosecond);

// One arc of 100 chords, each recorded by the test surface.
void BM_ArcChords(benchmark::State& state) {
    RecordingSurface surface(800, 600);
    surface.Scale(0, 0, 1000, 1000);
    for (auto _ : state) {
        PreviewArc(surface, 500, 500, 100, 0.2f, 5.5f);
        surface.ClearRecords();
    }
}
BENCHMARK(BM_ArcChords)->Unit(benchmark::kMicrosecond);

void BM_SheetDecorationsOfAnESheet(benchmark::State& state) {
    ResetProgramState();
    CurrentDrawing = 1;
    PageSizes(0) = {"E", 44.0f, 34.0f, 0.3f, 0.3f, 0.3f, 0.3f};
    DrawingSheet& d = DrawingSheets(1);
    d.PageSize = 0;
    d.PageScale = 0.25f;
    d.PageCenterX = 1056;
    d.PageCenterY = 816;
    d.TBWidth = 4;
    d.TBHeight = 1.15f;
    d.TBHgtProduction = d.TBHgtVenue = d.TBHgtDrawingName = 0.21f;
    d.TBHgtUserFields = 0.16f;
    d.TBFontProduction = d.TBFontVenue = d.TBFontUserFields = {"Arial", 10, 0, 0, 0, 0};
    RecordingSurface plan(1600, 1200);
    plan.Scale(0, 0, 2400, 1800);
    for (auto _ : state) {
        FillOutsideSheet(plan, 0x808080);
        float spacing = 12;  // a one-foot grid over a 176 x 136 ft sheet
        DrawGrid(plan, 0, 0, 2112, 1632, 0, 0, spacing, 0xC0C0C0);
        DrawSheetOutline(plan);
        DrawTitleBlock(plan, d, 0);
        DrawOrigin(plan);
        state.counters["figures"] = static_cast<double>(plan.Records().size());
        plan.ClearRecords();
    }
}
BENCHMARK(BM_SheetDecorationsOfAnESheet)->Unit(benchmark::kMillisecond);

}  // namespace
