#include "cad/picking/hittest_items.h"

#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "cad/picking/pickcycle.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/lookup_symbols.h"
#include "model/lookup_tables.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"

namespace {

// Placed symbols, distros and grip items show on layer 0 and on displayed layers.
bool PickableOnLayer(int16_t layer) {
    if (layer == 0) return true;
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}

bool OnCurrentDrawing(int16_t page, int16_t flag) {
    return page == CurrentDrawing && flag == 0;
}

// The point turned into the frame of an item turned by `angle` degrees.
void IntoItemFrame(int16_t angle, float cx, float cy, float& px, float& py) {
    if (angle > 0) RotatePoint(static_cast<int16_t>(360 - angle), cx, cy, px, py);
}

// The library symbol whose extent a distro or grip item uses: an index past
// the library is taken as its first element.
const SymbolDefinition* ExtentSymbol(int32_t index) {
    if (!SymbolLibrary.IsCreated() || index < 0) return nullptr;
    if (index > SymbolLibrary.UBound()) index = 0;
    return SymbolLibrary.InRange(index) ? &SymbolLibrary(index) : nullptr;
}

// The point (px, py) inside the extent of library symbol `symbol` (ExtentSymbol), edges
// excluded, placed at (x, y) and turned by `angle` degrees.
bool InsideOpenExtent(int32_t symbol, int16_t angle, float x, float y, float px, float py) {
    const SymbolDefinition* s = ExtentSymbol(symbol);
    if (!s) return false;
    IntoItemFrame(angle, x, y, px, py);
    return x + s->MinX < px && px < x + s->MaxX && y + s->MinY < py && py < y + s->MaxY;
}

// Each library look-up made once per scan: the tables do not change while a
// scan runs, and many items share a type.
class SymbolMemo {
  public:
    template <class LookUp>
    int32_t Get(const std::string& key, LookUp&& lookUp) {
        const auto found = memo_.find(key);
        if (found != memo_.end()) return found->second;
        const int32_t symbol = lookUp();
        memo_.emplace(key, symbol);
        return symbol;
    }

  private:
    std::unordered_map<std::string, int32_t> memo_;
};

constexpr int32_t kNoDistroType = -1;

// The hit stands unless its layer is frozen and the user keeps it frozen.
int32_t ConfirmHit(int32_t index, int16_t layer) {
    if (index == 0) return 0;
    return AllowPickOnLayer(layer) ? index : 0;
}

}  // namespace

bool AllowPickOnLayer(int32_t layer) {
    if (!Layers.InRange(layer)) return false;
    Layer& l = Layers(layer);
    if (l.Freeze == 0) return true;
    // Unfreezing changes the design: a design opened for viewing keeps its layers.
    if (DesignEditRefused()) return false;
    const std::string text = GetResourceText(2410) + " '" + l.Name + "' " + GetResourceText(1810) +
                             NewLineText + GetResourceText(1812);
    if (MsgBox(text, vbYesNo) != vbYes) return false;
    l.Freeze = 0;
    return true;
}

int32_t HitTestCircuit(float x, float y) {
    const double side = (static_cast<double>(FindWidth) + 0.05) * UnitsPerFoot;
    const double half = side / 2;
    for (int32_t i = 1; i <= CircuitCount; ++i) {
        if (!Circuits.InRange(CircuitCount)) return 0;
        const Circuit& c = Circuits(i);
        if (!OnCurrentDrawing(c.Page, c.Flag)) continue;
        if (!Layers.InRange(c.Layer) || Layers(c.Layer).Display == 0) continue;
        if (c.X - half < x && x < c.X + half && c.Y - half < y && y < c.Y + half)
            return ConfirmHit(i, c.Layer);
    }
    return 0;
}

int32_t HitTestSymbol(float x, float y) {
    if (CurrentDrawing > 0) CurrentSymbolPlacement = 0;
    if (!SymbolPlacements.IsCreated()) return 0;
    const auto hits = [&](int32_t i) {
        const SymbolPlacement& p = SymbolPlacements(i);
        if (!OnCurrentDrawing(p.Page, p.Flag) || !PickableOnLayer(p.Layer)) return false;
        if (p.Purpose == kSymbolTemplatePurpose) return false;
        const SymbolDefinition* s = ExtentSymbol(p.Type);
        if (!s) return false;
        float px = x;
        float py = y;
        IntoItemFrame(p.Orientation, p.X, p.Y, px, py);
        // A placement of scale 0 is drawn at scale 1.
        const float scale = p.Scale == 0.0f ? 1.0f : p.Scale;
        return p.X + scale * s->MinX - FindWidth <= px && px <= p.X + scale * s->MaxX + FindWidth &&
               p.Y + scale * s->MinY - FindWidth <= py && py <= p.Y + scale * s->MaxY + FindWidth;
    };
    const int32_t hit = CyclingScan(SymbolPlacements.UBound(), HitCycleStart.Symbol, hits, [] {});
    return hit ? ConfirmHit(hit, SymbolPlacements(hit).Layer) : 0;
}

int32_t HitTestDistro(float x, float y) {
    if (!Distros.IsCreated()) return 0;
    const auto passStarts = [] {
        if (CurrentDrawing > 0) CurrentLibrarySymbol = 0;
    };
    SymbolMemo symbolOfType;
    const auto hits = [&](int32_t i) {
        const Distro& d = Distros(i);
        if (!OnCurrentDrawing(d.Page, d.Flag) || !PickableOnLayer(d.Layer)) return false;
        const int32_t symbol = symbolOfType.Get(d.Type, [&] {
            const bool known =
                DistroTypes.IsCreated() && FindLiveFirst(DistroTypes, 1, [&](const DistroType& t) {
                                               return t.Type == d.Type;
                                           }).has_value();
            return known ? DistroSymbolIndex(i) : kNoDistroType;
        });
        if (symbol == kNoDistroType) return false;
        CurrentLibrarySymbol = symbol;
        return InsideOpenExtent(CurrentLibrarySymbol, d.Orientation, d.X, d.Y, x, y);
    };
    const int32_t hit = CyclingScan(Distros.UBound(), HitCycleStart.Distro, hits, passStarts);
    return hit ? ConfirmHit(hit, Distros(hit).Layer) : 0;
}

int32_t HitTestGrip(float x, float y) {
    if (!GripItems.IsCreated()) return 0;
    const auto passStarts = [] {
        if (CurrentDrawing > 0) CurrentLibrarySymbol = 0;
    };
    SymbolMemo symbolOfRow;
    const auto hits = [&](int32_t i) {
        const GripItem& g = GripItems(i);
        if (!OnCurrentDrawing(g.Page, g.Flag) || !PickableOnLayer(g.Layer)) return false;
        // The symbol follows from the kind and the name alone.
        CurrentLibrarySymbol = symbolOfRow.Get(std::to_string(g.Type) + '\t' + g.Name,
                                               [&] { return GripSymbolIndex(i); });
        return InsideOpenExtent(CurrentLibrarySymbol, g.Rotation, g.X, g.Y, x, y);
    };
    const int32_t hit = CyclingScan(GripItems.UBound(), HitCycleStart.Grip, hits, passStarts);
    return hit ? ConfirmHit(hit, GripItems(hit).Layer) : 0;
}

int16_t PointNearArc(float x, float y, float cx, float cy, float radius, float startAngle,
                     float endAngle) {
    // The band widens as the view zooms out; without a zoom scale it has no width.
    double band = 0.0;
    if (DrawingSheets.InRange(CurrentDrawing)) {
        const double zoom = DrawingSheets(CurrentDrawing).ZoomScale;
        if (zoom != 0.0) band = static_cast<double>(FindWidth) * UnitsPerFoot * 2 / zoom;
    }
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (!(d + band / 2 > radius && d - band / 2 < radius)) return 0;

    double a = VectorAngle(static_cast<float>(dy), static_cast<float>(dx));
    if (a < 0) a += 2 * std::numbers::pi;
    double g = std::fabs(a * 180 / std::numbers::pi) + 90;
    if (g > 360) g -= 360;
    const double s = startAngle;
    const double e = endAngle;
    if (s < g && g < e) return -1;
    if (s > e && (g > s || g < e)) return -1;
    return 0;
}
