// The label hit test on the large design, measured on a 1920 x 1080 screen
// picture at 400%: every instrument of drawing 1 shows all ten labels, and
// the scan tries the labels of every instrument on the drawing at a point
// that hits none (the slowest label pick: every label's text is built and
// measured), and one instrument's labels where its last label is hit.
#include <benchmark/benchmark.h>

#include "cad/picking/hittest_labels.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/symbols_definition.h"
#include "redraw_design.h"
#include "render/geometry.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "ui/qt/qimage_surface.h"
namespace {

void ShowEveryLabel() {
    DisplayPreferencesRecord& show = DisplayPreferences(1);
    for (int16_t* on :
         {&show.ShowInstNums, &show.ShowColorNum, &show.ShowChannelNums, &show.ShowDimmerNums,
          &show.ShowCircuitNums, &show.ShowInstPurpose, &show.ShowWattage, &show.ShowLamping,
          &show.ShowFieldAngle, &show.ShowUserLabel})
        *on = -1;
    for (int32_t s = 1; s <= 2; ++s)
        for (int k = 1; k <= 10; ++k) {
            SymbolTextSlot& slot = SymbolLibrary(s).Texts(k);
            slot.Flag = 0;
            slot.X = 0;
            slot.Y = -10.0f - 4 * k;
            slot.FontStyle = "DejaVu Sans";
            slot.FontSize = 6;
            slot.String = "Spare";
        }
    for (int32_t f = 1; f <= 40; ++f) FixtureTypes(f).AngleFMax = 26;
}

struct Plan {
    QImageSurface view{1920, 1080};
    Plan() {
        largedesign::PrepareRedraw();
        ShowEveryLabel();
        view.SetBackColor(0xFFFFFF);
        view.SetFontName("DejaVu Sans");
        SetPlanPicture(&view);
        SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i == 0 ? -1 : 0); });
        DrawingSheets(1).ZoomLevel = 10;
        CenterViewAndRedraw(130, 600);
    }
    ~Plan() {
        SetPlanPicture(nullptr);
        SetDisplayViewCheckedHook({});
    }
};

void BM_LabelHitScanMiss(benchmark::State& state) {
    Plan plan;
    int64_t tried = 0;
    for (auto _ : state) {
        int32_t found = 0;
        tried = 0;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& u = Instruments(i);
            if (u.Flag != 0 || u.Page != CurrentDrawing) continue;
            ++tried;
            found += HitTestInstrumentLabel(i, 1, -5000.0f, -5000.0f);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["instruments"] = static_cast<double>(tried);
}
BENCHMARK(BM_LabelHitScanMiss)->Unit(benchmark::kMillisecond);

void BM_LabelHitOneInstrument(benchmark::State& state) {
    Plan plan;
    int32_t unit = 1;
    while (Instruments(unit).Page != CurrentDrawing) ++unit;
    const Instrument& u = Instruments(unit);
    // The user label, slot 10, stands at its offset turned with the unit.
    float x = u.X + u.Labels(10).X, y = u.Y + u.Labels(10).Y;
    RotatePoint(u.Orientation, u.X, u.Y, x, y);
    int16_t slot = 0;
    for (auto _ : state) {
        slot = HitTestInstrumentLabel(unit, 1, x, y);
        benchmark::DoNotOptimize(slot);
    }
    if (slot != 10) state.SkipWithError("the label was not hit");
}
BENCHMARK(BM_LabelHitOneInstrument)->Unit(benchmark::kMicrosecond);

}  // namespace
