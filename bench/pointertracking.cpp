// One pointer move over the plan of a large design: the snap, the three read-outs and the
// rubber band of a running tool. A move touches the sheet record and the one picked item only,
// so its cost must not grow with the design.
#include "cad/tools/pointertracking.h"

#include <benchmark/benchmark.h>

#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"

namespace {

void BM_PointerMoveWithLineBandOnALargeDesign(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    SnapMode = 1;
    RecordingSurface plot;
    plot.Scale(0, 0, 2000, 1500);
    Surface* previous = SetPlanPicture(&plot);
    EditTool = 0, DrawTool = kDrawLine, ToolStep = 2;
    AnchorX = 480, AnchorY = 480;
    float step = 0;
    for (auto _ : state) {
        float x = 600 + step, y = 500 + step / 2;
        PlotMouseMove(0, 0, x, y);
        step = step > 500 ? 0 : step + 7;
        if (plot.Records().size() > 4096) plot.ClearRecords();
    }
    SetPlanPicture(previous);
}
BENCHMARK(BM_PointerMoveWithLineBandOnALargeDesign)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveDraggingAnInstrumentOnALargeDesign(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    RecordingSurface plot;
    plot.Scale(0, 0, 2000, 1500);
    Surface* previous = SetPlanPicture(&plot);
    EditTool = 2, PickedKind = kPickedInstrument, PickedLabelSlot = 0;
    CurrentInstrument = Instruments.UBound() / 2;
    ToolStep = 3;
    float step = 0;
    for (auto _ : state) {
        float x = 600 + step, y = 500 + step / 2;
        PlotMouseMove(0, 0, x, y);
        step = step > 500 ? 0 : step + 7;
        if (plot.Records().size() > 4096) plot.ClearRecords();
    }
    SetPlanPicture(previous);
}
BENCHMARK(BM_PointerMoveDraggingAnInstrumentOnALargeDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
