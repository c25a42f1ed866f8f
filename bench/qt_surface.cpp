// Drawing speed of the screen surface (a QImage back buffer): a plan-sized redraw in copy pen
// and the XOR previews that run on every pointer move (each drawn and erased again).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/qt/qimage_surface.h"

namespace {

// A 1600 x 1000 view of a 100 x 62.5 foot plan in inches.
std::unique_ptr<QImageSurface> MakeSurfaceView() {
    auto view = std::make_unique<QImageSurface>(1600, 1000);
    view->SetBackColor(0xFFFFFF);
    view->Scale(0, 0, 1200, 750);
    view->SetFontSize(7);
    return view;
}

// An instrument as a plan renderer draws it: a body outline of short lines, a lens circle, a
// channel circle and a label.
void DrawInstrumentFigure(QImageSurface& view, float x, float y, const std::string& label) {
    const float w = 6;
    const float h = 9;
    view.SetCurrentX(x - w);
    view.SetCurrentY(y - h);
    view.LineTo(x + w, y - h);
    view.LineTo(x + w, y + h);
    view.LineTo(x - w, y + h);
    view.LineTo(x - w, y - h);
    view.Circle(x, y + h, w * 0.8f);
    view.Circle(x, y - h - 4, 3);
    view.SetCurrentX(x - 2);
    view.SetCurrentY(y - h - 6);
    view.Print(label);
}

void BM_RedrawInstruments(benchmark::State& state) {
    auto view = MakeSurfaceView();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        view->Cls();
        for (int i = 0; i < count; ++i)
            DrawInstrumentFigure(*view, 20 + (i % 80) * 14.5f, 30 + ((i / 80) % 18) * 40.0f,
                                 std::to_string(i + 1));
        benchmark::DoNotOptimize(view->Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RedrawInstruments)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Moving a selection: the previous XOR preview is drawn again (erased), then the new one.
void BM_XorMovePreview(benchmark::State& state) {
    auto view = MakeSurfaceView();
    view->SetDrawMode(Surface::vbXorPen);
    view->SetForeColor(0x0080FF);
    const int count = static_cast<int>(state.range(0));
    float dx = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < count; ++i)
                DrawInstrumentFigure(*view, 200 + dx + (i % 20) * 14.5f, 200 + (i / 20) * 40.0f,
                                     "12");
        dx = std::fmod(dx + 3, 300);
        benchmark::DoNotOptimize(view->Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_XorMovePreview)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

// A rubber band over the whole view: a dotted box and a circle, drawn and erased.
void BM_XorRubberBand(benchmark::State& state) {
    auto view = MakeSurfaceView();
    view->SetDrawMode(Surface::vbXorPen);
    view->SetDrawStyle(Surface::vbDot);
    float grow = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            view->Line(10, 10, 1100 + grow, 700, {}, LineBox::B);
            view->Circle(600, 375, 300 + grow);
        }
        grow = std::fmod(grow + 1, 50);
        benchmark::DoNotOptimize(view->Image().constBits());
    }
}
BENCHMARK(BM_XorRubberBand)->Unit(benchmark::kMicrosecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
