#pragma once
// The large design of the benchmarks: about 3,000 instruments on 100 lighting positions, 25,000
// line items of every kind with the points of their polylines, 2,000 texts and a few of every
// other kind of item, spread over three drawings, just under the design's limit of 31,000
// drawing entities. GenerateLargeDesign() fills the plot tables with it.
#include <cstdint>
#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"

namespace largedesign {

inline constexpr int32_t kPositions = 100;
inline constexpr int32_t kUnitsPerPosition = 30;
inline constexpr int32_t kLines = 24700;        // the entities stay under the limit
inline constexpr int32_t kPolylineEvery = 160;  // about 156 polylines
inline constexpr int32_t kPointsPerPolyline = 4;
inline constexpr int32_t kTexts = 2000;

inline std::string Nth(const char* stem, int32_t n) {
    return stem + std::to_string(n);
}

inline void AddInstruments() {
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

inline void AddLines() {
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

inline void AddTexts() {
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

inline void AddOtherItems() {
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
inline void GenerateLargeDesign() {
    ResetProgramState();
    LoadSystemFontList();
    SymbolLibraryLoaded = -1;
    DrawingCount = "3";
    AddInstruments();
    AddLines();
    AddTexts();
    AddOtherItems();
}

}  // namespace largedesign
