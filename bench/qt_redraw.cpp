// The full redraw of the plan view of the large design on a 1920 x 1080 screen picture, at
// 100%, zoomed in to 400% and panned, against the same number of plain lines and texts drawn
// straight with QPainter on the same picture.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>

#include "cad/editingstate.h"
#include "platform/surface/recordingsurface.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"

#include <QPainter>

#include "platform/qt/qimage_surface.h"

namespace {

struct Counts {
    int64_t lines = 0;
    int64_t texts = 0;
};

// The figures one redraw draws, counted on a recording picture of the same window.
Counts CountFigures(const Surface& like) {
    RecordingSurface counter(1920, 1080);
    counter.SetScaleLeft(like.ScaleLeft());
    counter.SetScaleTop(like.ScaleTop());
    counter.SetScaleWidth(like.ScaleWidth());
    counter.SetScaleHeight(like.ScaleHeight());
    Surface* previous = SetPlanPicture(&counter);
    RedrawPlot(-1, 0, 0, 0);
    SetPlanPicture(previous);
    Counts c;
    for (const SurfaceRecord& r : counter.Records()) {
        if (r.op == SurfaceOp::Text || r.op == SurfaceOp::DeviceText)
            ++c.texts;
        else if (r.op != SurfaceOp::Cls)
            ++c.lines;
    }
    return c;
}

// zoomLevel 5 (100%) or 10 (400%); pan moves the centre by a quarter of the view per run.
void RunRedraw(benchmark::State& state, int16_t zoomLevel, bool pan) {
    largedesign::PrepareRedraw();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    SetPlanPicture(&view);
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
    DrawingWindow().ShowSheetChecked = true;
    DrawingSheets(1).ZoomLevel = zoomLevel;
    CenterViewAndRedraw(0, 40);
    const Counts counts = CountFigures(view);
    int step = 0;
    for (auto _ : state) {
        if (pan) {
            PanTo(static_cast<float>((step % 4) * view.ScaleWidth() / 4), 40);
            ++step;
        } else {
            RedrawPlot(-1, 0, 0, 0);
        }
        benchmark::DoNotOptimize(view.Image().constBits());
    }
    // DARVELLO_BENCH_IMAGE=<file.png> keeps the last picture drawn, to look at.
    if (const char* image = std::getenv("DARVELLO_BENCH_IMAGE")) view.Image().save(image);
    state.counters["lines"] = static_cast<double>(counts.lines);
    state.counters["texts"] = static_cast<double>(counts.texts);
    SetPlanPicture(nullptr);
    SetDisplayViewCheckedHook({});
}

void BM_FullPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 5, false);
}
BENCHMARK(BM_FullPlanRedraw)->Unit(benchmark::kMillisecond);

void BM_ZoomedPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 10, false);
}
BENCHMARK(BM_ZoomedPlanRedraw)->Unit(benchmark::kMillisecond);

void BM_PannedPlanRedraw(benchmark::State& state) {
    RunRedraw(state, 10, true);
}
BENCHMARK(BM_PannedPlanRedraw)->Unit(benchmark::kMillisecond);

// The same number of plain lines and texts as the 100% redraw, with QPainter on a 1920 x 1080
// picture.
void BM_PlainQPainterReference(benchmark::State& state) {
    largedesign::PrepareRedraw();
    QImageSurface view(1920, 1080);
    view.SetFontName("DejaVu Sans");
    SetPlanPicture(&view);
    DrawingSheets(1).ZoomLevel = 5;
    CenterViewAndRedraw(0, 40);
    const Counts counts = CountFigures(view);
    SetPlanPicture(nullptr);
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QFont font("DejaVu Sans", 8);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        for (int64_t i = 0; i < counts.lines; ++i) {
            const int x = static_cast<int>((i * 7919) % 1900),
                      y = static_cast<int>((i * 104729) % 1060);
            p.drawLine(x, y, x + 20, y + 10);
        }
        for (int64_t i = 0; i < counts.texts; ++i) {
            const int x = static_cast<int>((i * 7919) % 1800),
                      y = static_cast<int>((i * 104729) % 1060);
            p.drawText(x, y, QStringLiteral("Note 123"));
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // DARVELLO_BENCH_IMAGE=<file.png> keeps the last picture drawn, to look at.
    if (const char* image = std::getenv("DARVELLO_BENCH_IMAGE")) view.Image().save(image);
    state.counters["lines"] = static_cast<double>(counts.lines);
    state.counters["texts"] = static_cast<double>(counts.texts);
}
BENCHMARK(BM_PlainQPainterReference)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
