// Picking and selecting on the large design (largedesign.h, just under the entity limit) with
// a screen picture for the texts: a selection window over the whole of drawing 1, which claims
// and highlights every item there, and one click of each pick routine at a point where nothing
// lies, so that the cycling scans run both of their passes: the slowest click there is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "benchclock.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/picking/window_select.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/surface/recordingsurface.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "ui/qt/qimage_surface.h"

namespace {

void BuildPickingDesign() {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    for (int n = 0; n < Layers.UBound(); ++n) Layers(n).Display = -1;
    DrawingSheets(1).ZoomScale = 1;
    DrawingSheets(1).ZoomLevel = 5;
    DrawingSheets(1).PageScale = 0.5f;
    // Every unit's fixture type is in the library (its symbol being the empty element 0).
    if (FixtureTypes.UBound() < 40) FixtureTypes.ReDimPreserve(40);
}

// 0: each selection starts without a current one; -1: the previous selection is drawn in its
// own colours first, as when the user drags one window after another.
void BM_WindowSelectWholeDrawing(benchmark::State& state) {
    BuildPickingDesign();
    QImageSurface plan(1600, 1000);
    plan.Scale(-600, -600, 6000, 6000);
    for (auto _ : state) {
        if (state.range(0) == 0) SelectedGroup = 0;
        float x1 = -1e6f, y1 = -1e6f, x2 = 1e6f, y2 = 1e6f;
        SelectPlotItems(plan, 0, x1, y1, x2, y2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WindowSelectWholeDrawing)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);

// A selection window over the whole of drawing 1 as the user drags it at the 100% view of a
// 1920 x 1080 drawing window, with the plan drawn there: each run selects once with nothing
// selected (the time reported), then drags the same window again with that selection in hand
// (its old items drawn back in their own colours first); "ratio" is the second's time over
// the first's.
void BM_WindowSelectAt100PercentView(benchmark::State& state) {
    largedesign::PrepareRedraw();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    SetPlanPicture(&view);
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    CenterViewAndRedraw(0, 40);
    const float left = view.ScaleLeft(), top = view.ScaleTop();
    const float right = left + view.ScaleWidth(), bottom = top + view.ScaleHeight();
    double first = 0, again = 0, firstCpu = 0, againCpu = 0;
    for (auto _ : state) {
        SelectedGroup = 0;
        float x1 = left, y1 = top, x2 = right, y2 = bottom;
        auto t = std::chrono::steady_clock::now();
        double cpu = benchclock::ThreadMilliseconds();
        SelectPlotItems(view, 0, x1, y1, x2, y2);
        benchmark::DoNotOptimize(view.Image().constBits());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        firstCpu += benchclock::ThreadMilliseconds() - cpu;
        first += ms;
        x1 = left, y1 = top, x2 = right, y2 = bottom;
        t = std::chrono::steady_clock::now();
        cpu = benchclock::ThreadMilliseconds();
        SelectPlotItems(view, 0, x1, y1, x2, y2);
        benchmark::DoNotOptimize(view.Image().constBits());
        again +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        againCpu += benchclock::ThreadMilliseconds() - cpu;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["with_selection_ms"] = again / static_cast<double>(state.iterations());
    state.counters["ratio"] = first > 0 ? again / first : 0;
    // The processor time of this thread (a busy machine's wall time counts other programs).
    state.counters["cpu_ms"] = firstCpu / static_cast<double>(state.iterations());
    state.counters["with_selection_cpu_ms"] = againCpu / static_cast<double>(state.iterations());
    SetPlanPicture(nullptr);
    SetDisplayViewCheckedHook({});
}
BENCHMARK(BM_WindowSelectAt100PercentView)->UseManualTime()->Unit(benchmark::kMillisecond);

// A picture that measures texts as the recording one does but paints and keeps nothing.
class UnpaintedSurface : public RecordingSurface {
  public:
    using RecordingSurface::RecordingSurface;

  protected:
    void PaintWorldLine(float, float, float, float, uint32_t) override {}
    void PaintWorldBox(float, float, float, float, uint32_t, bool) override {}
    void PaintWorldCircle(const CircleFigure&) override {}
    void PaintWorldDot(float, float, uint32_t) override {}
    void PaintWorldText(float, float, const std::string&, const FontSpec&) override {}
    void PaintWorldPicture(const SurfaceImage&, float, float, float, float) override {}
    std::shared_ptr<SurfaceImage> ReadPicture(const std::string& path) override {
        return std::make_shared<RecordedPicture>(path, 64, 64);
    }
    void PaintLines(std::span<const GdiPoint>, bool, const PenSpec&) override {}
    void PaintPolygon(std::span<const GdiPoint>, int32_t, const PenSpec&,
                      const BrushSpec&) override {}
    void PaintEllipse(const GdiRect&, const PenSpec&, const BrushSpec&) override {}
    void PaintArc(const GdiRect&, GdiPoint, GdiPoint, const PenSpec&) override {}
    void PaintRegion(const RegionSpec&, const BrushSpec&) override {}
    void PaintText(GdiPoint, const std::string&, const FontSpec&, uint32_t, uint32_t,
                   bool) override {}
    bool PaintPixel(GdiPoint, uint32_t) override { return true; }
};

// The same selection with the highlighting run through the renderers but not painted: the
// claiming and the renderers' own work.
void BM_WindowSelectClaimingAlone(benchmark::State& state) {
    BuildPickingDesign();
    UnpaintedSurface plan(1600, 1000);
    plan.Scale(-600, -600, 6000, 6000);
    for (auto _ : state) {
        SelectedGroup = 0;
        plan.ClearRecords();
        float x1 = -1e6f, y1 = -1e6f, x2 = 1e6f, y2 = 1e6f;
        SelectPlotItems(plan, 0, x1, y1, x2, y2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WindowSelectClaimingAlone)->Unit(benchmark::kMillisecond);

// Every scan starts in the middle of its table.
void ScansBothPasses() {
    HitCycleStarts& h = HitCycleStart;
    h.Symbol = h.Distro = h.Grip = h.Instrument = h.Position = h.PositionLabel = 1000;
    h.Line = h.LineLabel = h.Ruler = h.Text = h.SymbolText = h.DistroLabel = 1000;
    h.GripLabel = h.Cable = h.CableLabel = 1000;
}

template <class Pick>
void PickMiss(benchmark::State& state, Pick&& pick) {
    BuildPickingDesign();
    QImageSurface plot(1600, 1000);
    plot.Scale(-600, -600, 6000, 6000);
    for (auto _ : state) {
        ScansBothPasses();
        benchmark::DoNotOptimize(pick(plot));
    }
}

constexpr float kNowhere = -50000.0f;

void BM_PickLine(benchmark::State& s) {
    PickMiss(s, [](Surface&) { return HitTestLine(kNowhere, kNowhere); });
}
void BM_PickPosition(benchmark::State& s) {
    PickMiss(s, [](Surface&) {
        float x = kNowhere, y = kNowhere;
        return HitTestPipe(x, y);
    });
}
void BM_PickInstrument(benchmark::State& s) {
    PickMiss(s, [](Surface&) {
        int16_t label = -1;
        return HitTestInstrument(label, kNowhere, kNowhere);
    });
}
void BM_PickCable(benchmark::State& s) {
    PickMiss(s, [](Surface&) {
        int16_t point = 0;
        return HitTestCable(kNowhere, kNowhere, point);
    });
}
void BM_PickRuler(benchmark::State& s) {
    PickMiss(s, [](Surface&) {
        float x = kNowhere, y = kNowhere;
        return HitTestRuler(x, y);
    });
}
void BM_PickText(benchmark::State& s) {
    PickMiss(s, [](Surface& p) { return HitTestText(p, kNowhere, kNowhere); });
}
void BM_PickLineLabel(benchmark::State& s) {
    PickMiss(s, [](Surface& p) { return HitTestLineLabel(p, kNowhere, kNowhere); });
}
void BM_PickPositionLabel(benchmark::State& s) {
    PickMiss(s, [](Surface& p) { return HitTestPipeLabel(p, kNowhere, kNowhere); });
}
void BM_PickPolylineVertex(benchmark::State& s) {
    PickMiss(s, [](Surface&) { return FindPolyPointAt(kNowhere, kNowhere); });
}
void BM_PickPolylineSegment(benchmark::State& s) {
    PickMiss(s, [](Surface&) {
        int32_t at = 0;
        return FindPolylineSegmentAt(kNowhere, kNowhere, at);
    });
}
BENCHMARK(BM_PickLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickInstrument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickCable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickRuler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickLineLabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickPositionLabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickPolylineVertex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickPolylineSegment)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
