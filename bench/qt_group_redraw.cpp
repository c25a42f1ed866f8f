// Redrawing a large group on the plan (5,000 instruments and 10,000 line items of a design
// whose tables also hold as many items of other groups) on a screen picture, and previewing a
// full symbol.
#include <benchmark/benchmark.h>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/highlight.h"
#include "render/lineitems.h"
#include "render/symbolpictures.h"
#include "render/symbolpreview.h"
#include "shell/programstate.h"
#include "ui/qt/qimage_surface.h"

namespace {

// BuildDesign fills the program's global tables with one symbol, one fixture type, and instruments
// and lines split evenly between groups 1 and 2. The first benchmark redraws group 1 from them, so
// half of each table belongs to the other group. The second refills the symbol's primitive slots
// and times its preview alone.
constexpr int kInstruments = 10000;
constexpr int kLines = 20000;

void BuildDesign() {
    // The reset must come first, since everything below is set in the state it clears.
    ResetProgramState();
    CurrentDrawing = 1;
    DrawingSheets(1).ZoomLevel = 5;
    Layers(1).Display = -1;
    SymbolLibrary.ReDim(0, 1);
    SymbolDefinition& s = SymbolLibrary(1);
    s.MinX = -6, s.MaxX = 6, s.MinY = -8, s.MaxY = 8;
    for (int k = 1; k <= 12; ++k) {
        SymbolPrimitive& p = s.Lines(k);
        p.Flag = -1, p.Type = kSymbolLine, p.Thickness = 1, p.FillPat = 1;
        // Twelve level strokes from y = -5 (k = 1) to y = 6 (k = 12), inside the symbol's bounds
        // set above.
        p.StartX = -6, p.StartY = static_cast<float>(k - 6), p.EndX = 6, p.EndY = p.StartY;
    }
    for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1;
    FixtureTypes.ReDim(0, 1);
    // Links the tables: an instrument's Type 1 leads to this fixture type, and its index 1 to the
    // symbol above.
    FixtureTypes(1).GraphIndex1 = 1;
    Instruments.ReDim(0, kInstruments);
    for (int i = 1; i <= kInstruments; ++i) {
        Instrument& u = Instruments(i);
        // Even i goes to group 1 and odd i to group 2, so neighbours in the table alternate
        // between the groups.
        u.Page = 1, u.Layer = 1, u.Group = 1 + i % 2, u.Type = 1;
        // Rows of 100, 20 apart: i = 250 lands at (1000, 40), and the last row lies at Y 2000, the
        // edge of the plan's scale.
        u.X = static_cast<float>(i % 100) * 20, u.Y = static_cast<float>(i / 100) * 20;
    }
    LineItems.ReDim(0, kLines);
    for (int i = 1; i <= kLines; ++i) {
        LineItem& l = LineItems(i);
        l.Page = 1, l.Layer = 1, l.Group = 1 + i % 2, l.Type = kShapeLine, l.Thickness = 1;
        l.X1 = static_cast<float>(i % 200), l.Y1 = static_cast<float>(i / 200);
        l.X2 = l.X1 + 10, l.Y2 = l.Y1;
    }
}

void BM_RedrawGroup(benchmark::State& state) {
    BuildDesign();
    QImageSurface plan(2000, 2000);
    plan.Scale(0, 0, 2000, 2000);
    for (auto _ : state) {
        // The last argument is -1 in one run and 0 in the other, reported separately. The plan is
        // not cleared in between, so later passes draw over earlier ones.
        RedrawGroup(plan, 1, static_cast<int16_t>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawGroup)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SymbolPreview(benchmark::State& state) {
    BuildDesign();
    SymbolDefinition& s = SymbolLibrary(1);
    // Overwrites the twelve strokes and fills the remaining slots, with lines in odd slots and
    // circles in even ones. Slots 1 to 12 keep the start points BuildDesign gave them.
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        SymbolPrimitive& p = s.Lines(k);
        p.Flag = -1, p.Type = static_cast<int16_t>(k % 2 ? kSymbolLine : kSymbolCircle);
        p.Thickness = 1, p.FillPat = 1, p.Radius = 2, p.EndX = 5;
    }
    QImageSurface picture(160, 160);
    picture.SetBackColor(0xFFFFFF);
    for (auto _ : state) {
        // Clearing is timed too, so every preview starts from an empty picture.
        picture.Cls();
        DrawSymbolPreview(picture, 0, 1, -1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SymbolPreview)->Unit(benchmark::kMicrosecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
