// Beams on the screen surface: one plan beam's footprint traced every 2 degrees (the redraw
// draws one for every unit whose beam is on), and one pointer move of the focus drag, which
// erases the last rubber line and footprint (15-degree rays) and draws the new ones.
#include <benchmark/benchmark.h>

#include <memory>

#include "cad/picking/pickstate.h"
#include "cad/previews/focus_preview.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/elevation/beamellipse.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/instrumentbeam.h"
#include "shell/programstate.h"
#include "ui/qt/qimage_surface.h"

namespace {

// A 1600 x 1000 view of a 100 x 62.5 foot plan in inches.
std::unique_ptr<QImageSurface> MakeView() {
    auto view = std::make_unique<QImageSurface>(1600, 1000);
    view->SetBackColor(0xFFFFFF);
    view->Scale(0, 0, 1200, 750);
    return view;
}

// One unit 20 ft up at (300, 200) on no position.
void OneUnit() {
    ResetProgramState();
    FixtureTypes.ReDim(0, 1);
    Instruments.ReDim(0, 1);
    Instrument& u = Instruments(1);
    u.Type = 1;
    u.X = 300, u.Y = 200;
    u.Trim = 20;
    u.BeamFocus = 26;
}

void BM_PlanBeamFootprint(benchmark::State& state) {
    auto view = MakeView();
    SetBeamParameters(300, 200, 520, 430, 13);
    float maxY = 0, minY = 0;
    for (auto _ : state) {
        DrawBeamEllipse(*view, -1, 240, 0, maxY, minY, 2);
        benchmark::DoNotOptimize(view->Image().constBits());
    }
}
BENCHMARK(BM_PlanBeamFootprint)->Unit(benchmark::kMicrosecond);

void BM_FocusDragMove(benchmark::State& state) {
    OneUnit();
    auto view = MakeView();
    AnchorX = 300, AnchorY = 200;
    ToolStep = 2;
    float step = 0;
    for (auto _ : state) {
        DragFocus(*view, 500 + step, 420 + step / 2, 1);
        benchmark::DoNotOptimize(view->Image().constBits());
        step = step > 300 ? 0 : step + 7;
    }
}
BENCHMARK(BM_FocusDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
