// Saving and opening a large design: about 3,000 instruments on 100
// lighting positions, 25,000 line items of every kind with the points of
// their polylines, 2,000 texts and a few of every other kind of item, just
// under the design's limit of 31,000 drawing entities. Measured twice: the
// item sections alone, and the whole design file through OpenPlotFile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"
#include "storage/symbolfile.h"

namespace {

constexpr int32_t kPositions = 100;
constexpr int32_t kUnitsPerPosition = 30;
constexpr int32_t kLines = 24700;        // the entities stay under the limit
constexpr int32_t kPolylineEvery = 160;  // about 156 polylines
constexpr int32_t kPointsPerPolyline = 4;
constexpr int32_t kTexts = 2000;

std::string Nth(const char* stem, int32_t n) {
    return stem + std::to_string(n);
}

void AddInstruments() {
    for (int32_t p = 1; p <= kPositions; ++p) {
        const int32_t at = AddPlotRecord(LightingPositions);
        LightingPosition& pos = LightingPositions(at);
        pos.Number = at;
        pos.Page = static_cast<int16_t>(1 + p % 3);
        pos.Layer = 4;
        pos.Name = Nth("Electric ", p);
        pos.Type = p % 5 == 0 ? kRigTruss : kRigPipe;
        pos.Length = 40.0f;
        pos.Weight = 80.0f;
        pos.NumberPipes = 1;
        pos.SideArm = 3;
        pos.Thickness = 2;
        pos.X = -240.0f;
        pos.Y = 48.0f * p;
        pos.X2 = 240.0f;
        pos.Y2 = 48.0f * p;
        if (p % 10 == 0) {  // curved
            pos.CenterX = 0.0f;
            pos.CenterY = 48.0f * p - 400.0f;
            pos.Radius = 400.0f;
            pos.AngleStart = 150.0f;
            pos.AngleEnd = 210.0f;
        }
        pos.TrimL = 21.0f;
        pos.TrimR = 21.0f;
        for (int32_t k = 1; k <= kUnitsPerPosition; ++k) {
            const int32_t i = AddPlotRecord(Instruments);
            Instrument& u = Instruments(i);
            u.Number = std::to_string(k);
            u.Page = pos.Page;
            u.Layer = 3;
            u.Type = VariantValue(1 + i % 40);
            u.Purpose(1) = k % 2 ? "Front wash" : "Back light";
            u.Lamp = "HPL 575";
            u.Load = 575;
            u.X = -232.0f + 16.0f * k;
            u.Y = pos.Y;
            u.Orientation = static_cast<int16_t>(k % 2 ? 180 : -90);
            u.Trim = 21.0f;
            for (int s = 1; s <= 10; ++s) {
                u.Labels(s).X = 1.5f * s;
                u.Labels(s).Y = -2.0f * s;
            }
            u.NumGels = 2;
            u.GelNumber(1) = Nth("R", 1 + i % 99);
            u.GelNumber(2) = "L201";
            if (i % 4 == 0) u.Gobo(1) = Nth("77", i % 50);
            if (i % 10 == 0) {
                u.Accessory = "N";
                u.AccessoryPatches(kScrollerSlot).StartChan = std::to_string(400 + i % 100);
                u.AccessoryPatches(kScrollerSlot).DMXAddr = std::to_string(1 + i % 512);
            }
            u.HolderNumber = static_cast<int16_t>(at);
            u.Position = pos.Name;
            u.FocusX = u.X;
            u.FocusY = u.Y - 120.0f;
            u.FocusZ = 5.5f;
            u.NumCircuits = 1;
            u.CircuitNumber(1) = std::to_string(i);
            u.DimmerNumber(1) = static_cast<int16_t>(i);
            u.DMXUniverse(1) = "1";
            u.ChannelNumber(1) = std::to_string(1 + i % 500);
        }
    }
}

void AddLines() {
    static constexpr int16_t kShapes[] = {kShapeLine,    kShapeRectangle, kShapeCircle,
                                          kShapeEllipse, kShapeArc,       kShapePicture};
    for (int32_t n = 1; n <= kLines; ++n) {
        const int32_t i = AddPlotRecord(LineItems);
        LineItem& l = LineItems(i);
        l.Number = i;
        l.lineID = Nth("L", i);
        l.Page = static_cast<int16_t>(1 + n % 3);
        l.Layer = 14;
        l.Type = n % kPolylineEvery == 0 ? int16_t{kShapePolyline} : kShapes[n % 6];
        l.Purpose = static_cast<int16_t>(n % 7);
        l.Attr = static_cast<int16_t>(n % 4);
        if (l.Type == kShapePicture) l.FileName = "stage.png";
        l.X1 = 0.5f * static_cast<float>(n % 1000);
        l.Y1 = 0.25f * static_cast<float>(n / 1000);
        l.X2 = l.X1 + 24.0f;
        l.Y2 = l.Y1 - 12.0f;
        if (l.Type == kShapeCircle || l.Type == kShapeEllipse || l.Type == kShapeArc) {
            l.CenterX = l.X1;
            l.CenterY = l.Y1;
            l.Radius = 18.0f;
            l.Radius2 = 18.0f;
            l.Aspect = 0.5f;
            l.AngleEnd = 3.1f;
        }
        l.FontStyle = "Arial";
        l.FontSize = 10.0f;
        l.Thickness = 1;
        l.FillColor = 0xFFFFFFu;
        if (l.Type != kShapePolyline) continue;
        for (int32_t k = 1; k <= kPointsPerPolyline; ++k) {
            const int32_t p = AddPlotRecord(PolylinePoints);
            PolylinePoints(p) = {-1, l.lineID, k, 0, 0, l.X1 + 6.0f * k, l.Y1 - 3.0f * k, 0.0f};
        }
    }
}

void AddTexts() {
    for (int32_t n = 1; n <= kTexts; ++n) {
        const int32_t i = AddPlotRecord(TextItems);
        TextItem& t = TextItems(i);
        t.Number = i;
        t.Page = static_cast<int16_t>(1 + n % 3);
        t.Layer = 2;
        t.TextString = Nth("Note ", n);
        t.X = 3.0f * static_cast<float>(n % 200);
        t.Y = 5.0f * static_cast<float>(n / 200);
        t.FontStyle = "Arial";
        t.FontSize = 12.0f;
    }
}

void AddOtherItems() {
    for (int32_t n = 1; n <= 20; ++n) {
        SymbolPlacement& s = SymbolPlacements(AddPlotRecord(SymbolPlacements));
        s.Page = 1;
        s.Type = 2;
        s.TypeName = "Piano";
        s.Layer = 12;
        s.Scale = 1.0f;
        s.Purpose = "0";
        s.X = 30.0f * n;
        for (int k = 1; k <= kPlacementTexts; ++k) s.Texts(k).FontSize = 8.0f;
        Distro& d = Distros(AddPlotRecord(Distros));
        d.Number = std::to_string(n);
        d.Page = 1;
        d.Layer = 6;
        d.Type = "Circuit";
        d.X = 20.0f * n;
        Cable& c = Cables(AddPlotRecord(Cables));
        c.Page = 1;
        c.Layer = 6;
        c.Type = "20A";
        c.LabelFont = "Arial";
        c.LabelSize = 10.0f;
        c.Thickness = 1;
        for (int k = 1; k <= 5; ++k) {
            c.Nodes(k).Flag = -1;
            c.Nodes(k).X = 12.0f * k;
            c.Nodes(k).Y = 6.0f * n;
        }
    }
    for (int32_t n = 1; n <= 10; ++n) {
        GripItem& g = GripItems(AddPlotRecord(GripItems));
        g.Page = 1;
        g.Layer = 7;
        g.Type = static_cast<int16_t>(kRigGrip + n % 4);
        g.Name = "Stand";
        g.X = 10.0f * n;
        Ruler& r = Rulers(AddPlotRecord(Rulers));
        r.Page = 1;
        r.Length = 240.0f;
        r.FontStyle = "Arial";
        r.FontSize = 9.0f;
    }
}

// The large design in the plot tables.
void GenerateLargeDesign() {
    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    DrawingCount = "3";
    AddInstruments();
    AddLines();
    AddTexts();
    AddOtherItems();
}

void ItemSections(const KeyPass& pass) {
    PlotFileIO_Instruments(pass);
    PlotFileIO_Graphics(pass);
    PlotFileIO_LightingPositions(pass);
    PlotFileIO_PositionTypes(pass);
    PlotFileIO_Circuits(pass);
    PlotFileIO_Distros(pass);
    PlotFileIO_Lines(pass);
    PlotFileIO_Texts(pass);
    PlotFileIO_Rulers(pass);
    PlotFileIO_Grip(pass);
    PlotFileIO_Cables(pass);
}

void Counters(benchmark::State& state) {
    state.counters["instruments"] = Instruments.UBound();
    state.counters["lines"] = LineItems.UBound();
    state.counters["points"] = PolylinePoints.UBound();
    state.counters["texts"] = TextItems.UBound();
    state.counters["entities"] = CountDrawingEntities();
}

KeyPass Pass(int16_t direction) {
    KeyPass pass;
    pass.direction = direction;
    pass.version = 10.0;
    return pass;
}

std::string TempPath() {
    return "/tmp/darvello_bench_designfile_items_" + std::to_string(::getpid()) + ".ovd";
}

bool Save(const std::string& path) {
    if (OpenDataFile(path, 1) == 0) return false;
    LineSaveLimit = LineItems.UBound();
    ItemSections(Pass(kFileWrite));
    return CloseDataFile() > 0;
}

void BM_SaveLargeDesign(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = TempPath();
    for (auto _ : state) {
        if (!Save(path)) {
            state.SkipWithError("the design could not be saved");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveLargeDesign)->Unit(benchmark::kMillisecond);

void BM_OpenLargeDesign(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = TempPath();
    if (!Save(path)) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    ResetProgramState();
    DrawingCount = "3";
    for (auto _ : state) {
        if (OpenDataFile(path, 0) == 0) {
            state.SkipWithError("the design could not be opened");
            break;
        }
        ItemSections(Pass(kFileRead));
        CloseDataFile();
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeDesign)->Unit(benchmark::kMillisecond);

// The whole design file: header, set-up, every item section, the cues, the
// equipment library and the symbols, with the entity check before the save
// and the finishing steps (sort, patch look-ups) after both.
void BM_SaveLargeDesignFile(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = TempPath();
    for (auto _ : state) {
        if (OpenPlotFile(path, 1, 2) != 0) {
            state.SkipWithError("the design could not be saved");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveLargeDesignFile)->Unit(benchmark::kMillisecond);

void BM_OpenLargeDesignFile(benchmark::State& state) {
    GenerateLargeDesign();
    const std::string path = TempPath();
    if (OpenPlotFile(path, 1, 2) != 0) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    for (auto _ : state) {
        if (OpenPlotFile(path, 0, 0) != 0) {
            state.SkipWithError("the design could not be opened");
            break;
        }
    }
    Counters(state);
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenLargeDesignFile)->Unit(benchmark::kMillisecond);

}  // namespace
