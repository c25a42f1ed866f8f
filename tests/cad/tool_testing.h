#pragma once
// A small plot for the delete, attributes and copy tool tests: one item of every kind the tools
// pick, far enough apart that each click finds one, a recording plan picture, a switch for the
// 3D view, and recorders of the redraws, the 3D calls and the status bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "placing_testing.h"
#include "platform/surface/recordingsurface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"

namespace tooltest {

using cadtest::Add;
using cadtest::Item;

// Where each item stands and the point that picks it.
struct Plot {
    int32_t unit = 0;              // instrument at (0, 0), not hung
    int32_t pipe = 0;              // pipe at (120, 200), along y = 200 from x = 0 to 240
    int32_t hungA = 0, hungB = 0;  // instruments hung on the pipe at x = 60 and 180
    int32_t distro = 0;            // at (500, 0)
    int32_t line = 0;              // straight line (0, 400) - (100, 400)
    int32_t polyline = 0;          // polyline (0, 600), (120, 600), (120, 720), id "P1"
    int32_t text = 0;              // "Hello" at (500, 400)
    int32_t symbol = 0;            // placed symbol at (800, 0)
    int32_t ruler = 0;             // ruler at (800, 400)
    int32_t grip = 0;              // grip item at (1100, 0)
    int32_t cable = 0;             // cable (1100, 400), (1200, 400), (1300, 400)
};

inline int32_t AddUnit(float x, float y, int32_t holder = 0, int32_t group = 0) {
    Instrument u = Item<Instrument>(1, 1, group);
    u.Type = VariantValue(1);
    u.X = x, u.Y = y, u.HolderNumber = static_cast<int16_t>(holder);
    u.Number = std::to_string(Instruments.UBound() + 1);
    return Add(Instruments, u);
}

inline int32_t AddPolyline(const std::string& id, const std::vector<std::pair<float, float>>& pts,
                           int32_t group = 0) {
    LineItem l = Item<LineItem>(1, 1, group);
    l.Type = kShapePolyline;
    l.lineID = id;
    l.X1 = pts.front().first, l.Y1 = pts.front().second;
    l.X2 = pts.back().first, l.Y2 = pts.back().second;
    const int32_t n = Add(LineItems, l);
    int32_t k = 0;
    for (const auto& [x, y] : pts) {
        PolylinePoint p;
        p.Flag = -1, p.lineID = id, p.idx = ++k, p.X = x, p.Y = y;
        Add(PolylinePoints, p);
    }
    return n;
}

inline Plot BuildPlot() {
    placetest::SetUp();
    UnitsPerFoot = 12;
    SymbolLibrary.ReDimPreserve(3);
    for (int s = 1; s <= 2; ++s) {
        SymbolLibrary(s).MinX = -5, SymbolLibrary(s).MaxX = 5;
        SymbolLibrary(s).MinY = -5, SymbolLibrary(s).MaxY = 5;
    }
    SymbolLibrary(3).Name = "Square";
    SymbolLibrary(3).MinX = -10, SymbolLibrary(3).MaxX = 10;
    SymbolLibrary(3).MinY = -10, SymbolLibrary(3).MaxY = 10;
    DistroTypes.ReDim(0, 2);
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Square";
    DistroTypes(2).Type = "Bar";
    DistroTypes(2).Graphic = "Square";
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Flag";
    GripTypes(1).Graphic = "Square";

    Plot p;
    p.unit = AddUnit(0, 0);
    p.pipe = placetest::AddPosition(kRigPipe, 120, 200);
    p.hungA = AddUnit(60, 200, p.pipe);
    p.hungB = AddUnit(180, 200, p.pipe);
    Distro d = Item<Distro>();
    d.Type = "Rack", d.X = 500, d.Y = 0;
    p.distro = Add(Distros, d);
    LineItem l = Item<LineItem>();
    l.Type = kShapeLine, l.lineID = "0", l.X1 = 0, l.Y1 = 400, l.X2 = 100, l.Y2 = 400;
    l.Thickness = 1;
    p.line = Add(LineItems, l);
    p.polyline = AddPolyline("P1", {{0, 600}, {120, 600}, {120, 720}});
    TextItem t = Item<TextItem>();
    t.TextString = "Hello", t.FontStyle = "Arial", t.FontSize = 12, t.X = 500, t.Y = 400;
    p.text = Add(TextItems, t);
    SymbolPlacement s = Item<SymbolPlacement>();
    s.Type = 3, s.Scale = 1, s.Purpose = "0", s.X = 800, s.Y = 0;
    p.symbol = Add(SymbolPlacements, s);
    Ruler r = Item<Ruler>();
    r.X = 800, r.Y = 400, r.Length = 10;
    p.ruler = Add(Rulers, r);
    GripItem g = Item<GripItem>();
    g.Type = 7, g.Name = "Flag", g.X = 1100, g.Y = 0;
    p.grip = Add(GripItems, g);
    Cable c = Item<Cable>();
    const float xs[] = {1100, 1200, 1300};
    for (int k = 1; k <= 3; ++k) {
        c.Nodes(k).Flag = -1;
        c.Nodes(k).X = xs[k - 1];
        c.Nodes(k).Y = 400;
    }
    p.cable = Add(Cables, c);
    return p;
}

// One press of the copy tool at a point the test does not need back.
inline void CopyClick(int16_t shift, float x, float y) {
    CopyToolClick(shift, x, y);
}

// The plan picture, the 3D switch and the recorders, installed for a test's life.
class ToolScene {
  public:
    ToolScene() {
        // The items lie about the world origin, across where the sheet would be: the plan shows
        // no sheet outline, so that each edit is shown by its own drawing (an edit that meets
        // the outline draws the plan again; the window tests show that).
        DrawingWindow().ShowSheetChecked = false;
        previousPlan_ = SetPlanPicture(&plan);
        PlanRedrawHooks hooks;
        hooks.RedrawPlot = [this](int16_t p, int16_t s, int16_t f, int16_t d) {
            fullRedraws.push_back({p, s, f, d});
        };
        hooks.RedrawSymbolEditor = [this](int16_t, int16_t, int16_t, int16_t) { ++editorRedraws; };
        hooks.RedrawGroup = [this](int32_t g, int16_t h) { groupRedraws.push_back({g, h}); };
        previousRedraws_ = SetPlanRedrawHooks(hooks);
        previousViews_ = SetDisplayViewCheckedHook([this](int index) -> int16_t {
            if (index == 0) return -1;
            return index == 3 && threeD ? -1 : 0;
        });
        PlacementWindowHooks services = RegisteredPlacementWindowHooks();
        previousServices_ = services;
        services.ShowPrompt = [this](const std::string& t) { prompt = t; };
        services.ShowWattage = [this](const std::string& t) { wattage = t; };
        services.PropertiesBarShown = [] { return true; };
        services.UpdateFixtureTypeNode = [this](const std::string& m) { recounted.push_back(m); };
        SetPlacementWindowHooks(services);
    }
    ~ToolScene() {
        SetPlanPicture(previousPlan_);
        SetPlanRedrawHooks(previousRedraws_);
        SetDisplayViewCheckedHook(previousViews_);
        SetPlacementWindowHooks(previousServices_);
    }
    ToolScene(const ToolScene&) = delete;
    ToolScene& operator=(const ToolScene&) = delete;

    RecordingSurface plan{800, 600};
    placetest::Recorded3D nodes;
    bool threeD = false;
    std::vector<std::vector<int16_t>> fullRedraws;
    int editorRedraws = 0;
    std::vector<std::pair<int32_t, int16_t>> groupRedraws;
    std::string prompt, wattage;
    std::vector<std::string> recounted;

  private:
    Surface* previousPlan_ = nullptr;
    PlanRedrawHooks previousRedraws_;
    std::function<int16_t(int)> previousViews_;
    PlacementWindowHooks previousServices_;
};

}  // namespace tooltest
