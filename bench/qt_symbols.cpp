// Drawing speed of the symbol interpreter on the screen surface: a thousand instruments with
// their ten attribute labels and USITT frames, as a full redraw draws them, and the XOR
// preview of one symbol that follows the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// clang-format off
// The program's headers before Qt's, whose "slots" keyword would clash with them.
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "shell/programstate.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "render/symbols.h"


#include "ui/qt/qimage_surface.h"
// clang-format on

namespace {

constexpr int kUnits = 1000;

// The built-in symbol with every label shown, a thousand patched units in rows of 40.
std::unique_ptr<QImageSurface> MakePlot() {
    ResetProgramState();
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    DrawingSheets(1).ZoomLevel = 5;
    DisplayPreferences(1).ShowUSITT = -1;
    for (int k = 1; k <= 10; ++k) SymbolLibrary(0).Texts(k).FontStyle = "DejaVu Sans";
    Instruments.ReDim(0, kUnits);
    for (int i = 1; i <= kUnits; ++i) {
        Instrument& u = Instruments(i);
        u.Number = std::to_string(i);
        u.X = 24.0f * (i % 40);
        u.Y = 36.0f * (i / 40);
        u.Orientation = static_cast<int16_t>((i * 7) % 360);
        u.ChannelNumber(1) = std::to_string(100 + i);
        u.DimmerNumber(1) = static_cast<int16_t>(i);
        u.CircuitNumber(1) = "A" + std::to_string(i);
        u.Load = 575;
        for (int k = 1; k <= 10; ++k) {
            u.Labels(k).X = SymbolLibrary(0).Texts(k).X;
            u.Labels(k).Y = SymbolLibrary(0).Texts(k).Y;
        }
    }
    auto view = std::make_unique<QImageSurface>(1600, 1000);
    view->SetBackColor(0xFFFFFF);
    view->Scale(-12, -12, 1000, 920);
    view->SetForeColor(0);
    return view;
}

void BM_RedrawThousandInstruments(benchmark::State& state) {
    auto view = MakePlot();
    for (auto _ : state) {
        view->Cls();
        for (int i = 1; i <= kUnits; ++i)
            DrawSymbol(*view, 0, i, Instruments(i).X, Instruments(i).Y, 0, 0, 1);
        benchmark::DoNotOptimize(view->Image());
    }
}
BENCHMARK(BM_RedrawThousandInstruments)->Unit(benchmark::kMillisecond);

void BM_XorPreviewDrawAndErase(benchmark::State& state) {
    auto view = MakePlot();
    view->SetDrawMode(Surface::vbXorPen);
    float x = 100;
    for (auto _ : state) {
        DrawSymbol(*view, 0, -1, x, 200, 0, 30, 1);
        DrawSymbol(*view, 0, -1, x, 200, 0, 30, 1);
        x = x > 800 ? 100 : x + 3;
    }
}
BENCHMARK(BM_XorPreviewDrawAndErase)->Unit(benchmark::kMicrosecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
