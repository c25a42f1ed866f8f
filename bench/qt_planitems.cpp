// Redraw speed of the plan's item renderers on the screen surface: a large design's line items
// (every kind and line type, polylines among them), lighting positions, cables and texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "render/cables.h"
#include "render/lineitems.h"
#include "render/polylinevertices.h"
#include "render/positions.h"
#include "render/textitems.h"
#include "shell/programstate.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Fills the program's global item tables with a generated plan, then times work on it.
// GenerateLargePlan has to come first in each benchmark, because the draw calls are mostly given
// just an index and find the item in those tables. Generation and the making of the view stand
// before the timing loop, so a drawing run measures one Cls and the draw calls. The last benchmark
// draws nothing and works on the polyline vertices alone.
constexpr int kPlanLines = 20000;
// These are the first 2000 of the kPlanLines items, not extra ones, so this must not exceed
// kPlanLines.
constexpr int kPolylines = 2000;
constexpr int kPositions = 500;
constexpr int kCables = 2000;
constexpr int kTexts = 3000;

// The world of 2400 x 1500 on 1600 x 1000 pixels makes 1.5 units per pixel both ways, so circles
// keep their shape.
std::unique_ptr<QImageSurface> MakePlanItemsView() {
    auto view = std::make_unique<QImageSurface>(1600, 1000);
    view->SetBackColor(0xFFFFFF);
    view->Scale(0, 0, 2400, 1500);
    view->SetFontName("DejaVu Sans");
    return view;
}

// Scatters items without a random generator, so every run gets the same plan. The result lies in 0
// to span - 1 for i >= 0: Spread(1, 2300) is 7919 - 3 * 2300 = 1019. The product is an int and
// overflows once i passes 271181; the largest i passed here is 3 * 20000 = 60000.
float Spread(int i, int span) {
    return static_cast<float>((i * 7919) % span);
}

void GenerateLargePlan() {
    // The tables and settings are globals of the whole process, so the reset comes before the
    // values set below.
    ResetProgramState();
    UnitsPerFoot = 12;
    MeasureSystem = 1;
    CurrentDrawing = 1;
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 8;
    // Element 0 exists but is left as it is; the filling and drawing loops run from 1.
    LineItems.ReDim(0, kPlanLines);
    PolylinePoints.Erase();
    for (int i = 1; i <= kPlanLines; ++i) {
        LineItem& l = LineItems(i);
        l.Page = 1;
        l.Thickness = 1;
        l.FillStyle = 1;
        l.FontStyle = "DejaVu Sans";
        l.FontSize = 8;
        l.X1 = Spread(i, 2300);
        l.Y1 = Spread(i * 3, 1400);
        l.X2 = l.X1 + 60;
        l.Y2 = l.Y1 + 25;
        l.Radius = 20;
        l.Aspect = 1.5f;
        l.AngleEnd = 2;
        l.CenterX = l.X1;
        l.CenterY = l.Y1;
        l.LabelX = l.X1 + 30;
        l.LabelY = l.Y1 + 30;
        const int16_t kinds[] = {kShapeLine, kShapeRectangle, kShapeCircle, kShapeEllipse,
                                 kShapeArc};
        l.Type = kinds[i % 5];
        // Cycles of 5 kinds and 4 attributes share no factor, so 20 items in a row meet every pair
        // of them.
        l.Attr = static_cast<int16_t>(i % 4);
        // A multiple of 10 is also a multiple of 5, so beyond the polylines every dimension is a
        // kShapeLine.
        if (i % 10 == 0) l.Purpose = kLinePurposeDimension;
        if (i <= kPolylines) {
            l.Type = kShapePolyline;
            l.lineID = "{L" + std::to_string(i) + "}";
            // Polylines are closed and open in turn, and lineID is what ties the six vertices
            // added below to their item.
            l.Closed = i % 2 == 0 ? -1 : 0;
            for (int k = 1; k <= 6; ++k)
                AddPlotPolyPoint(l.lineID, k, l.X1 + k * 10, l.Y1 + (k % 2) * 15, 0);
        }
    }
    LightingPositions.ReDim(0, kPositions);
    for (int i = 1; i <= kPositions; ++i) {
        LightingPosition& p = LightingPositions(i);
        p.Page = 1;
        p.Type = static_cast<int16_t>(1 + i % 6);
        p.Name = "Position " + std::to_string(i);
        p.X = Spread(i, 2300);
        p.Y = Spread(i * 5, 1400);
        p.Length = 20;
        p.Sections = 3;
        p.NumberPipes = 3;
        p.SideArm = 3;
        p.Height = 10;
        p.Spaceing = 12;
        p.Thickness = 1;
        // Multiples of 12 all have Type 1, so only that type gets a radius, and only every second
        // one: position 12 has 15, position 6 has 0.
        p.Radius = i % 12 == 0 ? 15.0f : 0.0f;
        p.AngleEnd = 20;
        p.AppendTrim = -1;
        p.LabelX = p.X;
        p.LabelY = p.Y + 20;
    }
    Cables.ReDim(0, kCables);
    for (int i = 1; i <= kCables; ++i) {
        Cable& c = Cables(i);
        c.Thickness = 1;
        c.LabelText = "C" + std::to_string(i);
        c.LabelFont = "DejaVu Sans";
        c.LabelSize = 8;
        for (int k = 1; k <= 10; ++k) {
            c.Nodes(k).Flag = -1;
            c.Nodes(k).X = Spread(i, 2000) + k * 20;
            // Odd nodes lie 20 units further along Y than even ones, which makes each cable a
            // zigzag of ten nodes.
            c.Nodes(k).Y = Spread(i * 11, 1400) + (k % 2) * 20;
        }
    }
    TextItems.ReDim(0, kTexts);
    for (int i = 1; i <= kTexts; ++i) {
        TextItem& t = TextItems(i);
        t.Page = 1;
        t.TextString = "Text " + std::to_string(i);
        t.X = Spread(i, 2300);
        t.Y = Spread(i * 13, 1400);
        t.Rotation = static_cast<int16_t>((i % 4) * 45);
        t.FontStyle = "DejaVu Sans";
        t.FontSize = 9;
    }
}

void BM_DrawAllLineItems(benchmark::State& state) {
    GenerateLargePlan();
    auto view = MakePlanItemsView();
    for (auto _ : state) {
        view->Cls();
        for (int32_t i = 1; i <= kPlanLines; ++i) DrawLine(*view, i);
    }
    state.SetItemsProcessed(state.iterations() * kPlanLines);
}
BENCHMARK(BM_DrawAllLineItems)->Unit(benchmark::kMillisecond);

void BM_DrawPositionsCablesAndTexts(benchmark::State& state) {
    GenerateLargePlan();
    auto view = MakePlanItemsView();
    for (auto _ : state) {
        view->Cls();
        int16_t angle = 0;
        for (int32_t i = 1; i <= kPositions; ++i)
            DrawPipe(*view, LightingPositions(i), i, 0, 0, 0, angle);
        for (int32_t i = 1; i <= kCables; ++i) DrawCable(*view, i, 0);
        for (int32_t i = 1; i <= kTexts; ++i) DrawTextItem(*view, i);
    }
    // One run counts 500 + 2000 + 3000 = 5500 items, whatever their kind.
    state.SetItemsProcessed(state.iterations() * (kPositions + kCables + kTexts));
}
BENCHMARK(BM_DrawPositionsCablesAndTexts)->Unit(benchmark::kMillisecond);

void BM_CopyAndMovePolylineVertices(benchmark::State& state) {
    GenerateLargePlan();
    for (auto _ : state) {
        CopyPolylineVertices("{L7}", "{COPY}", 10, 10);
        MovePolylineVertices("{COPY}", 5, 5);
        state.PauseTiming();
        // Cuts the table back to the 2000 * 6 = 12000 generated vertices, so that copies do not
        // pile up and each run starts from the same table. The pause keeps this out of the
        // reported time.
        PolylinePoints.ReDimPreserve(kPolylines * 6);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyAndMovePolylineVertices)->Unit(benchmark::kMicrosecond);

}  // namespace

// Qt's keywords come in only after the program's headers.
