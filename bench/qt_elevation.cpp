// The redraw of the cross-section view of the large design on a 1920 x 1080 screen picture,
// every unit marked for the section and every fourth with its beam on, against the same number
// of plain lines drawn straight with QPainter on the same picture.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstdlib>

#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "platform/surface/recordingsurface.h"
#include "redraw_design.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "ui/qt/qimage_surface.h"

namespace {

void PrepareSection() {
    largedesign::PrepareRedraw();
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instruments(i).ViewXSection = -1;
        Instruments(i).BeamOn = i % 4 == 0 ? int16_t{-1} : int16_t{0};
    }
    SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 1 ? -1 : 0); });
}

// The figures one redraw of the section draws, counted on a recording picture.
int64_t CountFigures() {
    RecordingSurface counter(1920, 1080);
    DrawingWindow().XSecPicture = &counter;
    RedrawPlot(0, -1, 0, 0);
    DrawingWindow().XSecPicture = nullptr;
    int64_t n = 0;
    for (const SurfaceRecord& r : counter.Records()) n += r.op != SurfaceOp::Cls;
    return n;
}

void BM_SectionViewRedraw(benchmark::State& state) {
    PrepareSection();
    const int64_t figures = CountFigures();
    QImageSurface view(1920, 1080);
    view.SetBackColor(0xFFFFFF);
    view.SetFontName("DejaVu Sans");
    DrawingWindow().XSecPicture = &view;
    for (auto _ : state) {
        RedrawPlot(0, -1, 0, 0);
        benchmark::DoNotOptimize(view.Image().constBits());
    }
    // DARVELLO_BENCH_IMAGE=<file.png> keeps the last picture drawn, to look at.
    if (const char* image = std::getenv("DARVELLO_BENCH_IMAGE")) view.Image().save(image);
    state.counters["figures"] = static_cast<double>(figures);
    DrawingWindow().XSecPicture = nullptr;
    SetDisplayViewCheckedHook({});
}
BENCHMARK(BM_SectionViewRedraw)->Unit(benchmark::kMillisecond);

// The same number of plain lines as the section redraw draws figures, with QPainter.
void BM_SectionQPainterReference(benchmark::State& state) {
    PrepareSection();
    const int64_t figures = CountFigures();
    SetDisplayViewCheckedHook({});
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        for (int64_t i = 0; i < figures; ++i) {
            const int x = static_cast<int>((i * 7919) % 1900),
                      y = static_cast<int>((i * 104729) % 1060);
            p.drawLine(x, y, x + 20, y + 10);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["figures"] = static_cast<double>(figures);
}
BENCHMARK(BM_SectionQPainterReference)->Unit(benchmark::kMillisecond);

}  // namespace
