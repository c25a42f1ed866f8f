// The Rotate tool's committing click on the large design, with no plan picture: a lighting
// position carrying its units (the walk of the instrument table, the units and cables kept to
// undo a failed turn, the cable points that follow each unit), and a polyline with the plot's
// whole point table kept.
#include <benchmark/benchmark.h>

#include "cad/picking/pickstate.h"
#include "cad/transforms/rotate_apply.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"

namespace {

// The lighting position of drawing 1 with the most units hung on it.
int32_t BusiestPosition() {
    int32_t best = 1, most = -1;
    for (int32_t p = 1; p <= LightingPositions.UBound(); ++p) {
        if (LightingPositions(p).Page != 1) continue;
        int32_t n = 0;
        for (int32_t u = 1; u <= Instruments.UBound(); ++u) n += Instruments(u).HolderNumber == p;
        if (n > most) best = p, most = n;
    }
    return best;
}

void BM_RotatePosition(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    CurrentLightingPosition = BusiestPosition();
    LightingPositions(CurrentLightingPosition).Group = 0;
    const LightingPosition& p = LightingPositions(CurrentLightingPosition);
    int turn = 0;
    for (auto _ : state) {
        PickedKind = kPickedPosition;
        AnchorX = p.X, AnchorY = p.Y;
        ToolStep = 3;
        // Alternate between two angles so that every turn moves the units.
        ApplyRotateTool(p.X + (turn++ % 2 == 0 ? 100.0f : -100.0f), p.Y + 37, 0);
    }
}
BENCHMARK(BM_RotatePosition)->Unit(benchmark::kMillisecond);

void BM_RotatePolyline(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    int32_t line = 0;
    for (int32_t i = 1; i <= LineItems.UBound() && line == 0; ++i)
        if (LineItems(i).Page == 1 && LineItems(i).Type == kShapePolyline) line = i;
    LineItems(line).Group = 0;
    CurrentLineItem = line;
    int turn = 0;
    for (auto _ : state) {
        PickedKind = kPickedLine;
        AnchorX = LineItems(line).X1, AnchorY = LineItems(line).Y1;
        ToolStep = 3;
        ApplyRotateTool(AnchorX + (turn++ % 2 == 0 ? 100.0f : -100.0f), AnchorY, 0);
    }
}
BENCHMARK(BM_RotatePolyline)->Unit(benchmark::kMillisecond);

}  // namespace
