// The rotate tool's two clicks: the first picks the item to turn and makes its reference point
// the pivot, the second turns it toward the click (rotate_apply.h) and redraws the shown views.
#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "cad/tools/clicktools.h"
#include "model/editingstate.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/transforms/rotate_apply.h"
#include "model/currentstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"

namespace {

constexpr int32_t kNewAngle = 4557;         // "Select new Rotation Angle"
constexpr int32_t kPositionAngle = 4556;    // "Select angle to rotate Lighting Postion"
constexpr int32_t kRoundAngle = 4555;       // "Select angle to rotate Rectangle"
constexpr int32_t kSymbolAngle = 4554;      // "Select angle to rotate Graphic Symbol"
constexpr int32_t kDistroAngle = 4553;      // "Select angle to rotate Distribution item"

struct RotatePick {
    int16_t kind = 0;
    int32_t index = 0;  // signed as the hit test gave it
    int32_t group = 0;
    float px = 0, py = 0;
    int32_t prompt = 0;
};

void SetPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

// The middle of two values, from the smaller one.
float Middle(float a, float b) {
    return std::fmin(a, b) + std::fabs(a - b) / 2;
}

// The pick of a line item by its kind, with its pivot and prompt; false for the kinds the tool
// does not turn (circles are passed over before this).
bool LinePick(int32_t hit, RotatePick& pick) {
    const LineItem& l = LineItems(std::abs(hit));
    pick.kind = kPickedLine;
    pick.index = hit;
    pick.group = l.Group;
    switch (l.Type) {
        case kShapeLine:
        case kShapeRectangle:
            pick.px = Middle(l.X1, l.X2), pick.py = Middle(l.Y1, l.Y2), pick.prompt = kNewAngle;
            return true;
        case kShapeEllipse:
            pick.px = l.X1, pick.py = l.Y1, pick.prompt = kRoundAngle;
            return true;
        case kShapeArc:
            pick.px = l.CenterX, pick.py = l.CenterY, pick.prompt = kRoundAngle;
            return true;
        case kShapePolyline:
            pick.px = l.X1, pick.py = l.Y1, pick.prompt = kNewAngle;
            return true;
        default:
            return false;
    }
}

template <class T>
RotatePick ItemPick(int16_t kind, int32_t hit, const T& item, int32_t prompt) {
    RotatePick pick;
    pick.kind = kind, pick.index = hit, pick.group = item.Group;
    pick.px = item.X, pick.py = item.Y, pick.prompt = prompt;
    return pick;
}

// The hit tests in the tool's order; the first that reports an item wins. A line item ends the
// search whether or not it can be turned, except a circle, which counts as no hit.
bool FindRotatePick(Surface* plan, float x, float y, RotatePick& pick) {
    PickedLabelSlot = -1;
    int16_t symbolOnly = -1;
    if (const int32_t u = HitTestInstrument(symbolOnly, x, y); u != 0) {
        PickedLabelSlot = 0;
        pick = ItemPick(kPickedInstrument, u, Instruments(std::abs(u)), kNewAngle);
        return true;
    }
    float px = x, py = y;
    if (const int32_t p = HitTestPipe(px, py); p != 0) {
        pick = ItemPick(kPickedPosition, p, LightingPositions(std::abs(p)), kPositionAngle);
        return true;
    }
    if (const int32_t l = HitTestLine(x, y); l != 0 && LineItems(std::abs(l)).Type != kShapeCircle) {
        SetPointer(2);
        SelectedGroup = LineItems(std::abs(l)).Group;
        return LinePick(l, pick);
    }
    if (plan) {
        if (const int32_t t = HitTestText(*plan, x, y); t != 0) {
            pick = ItemPick(kPickedText, t, TextItems(std::abs(t)), kNewAngle);
            return true;
        }
    }
    if (const int32_t s = HitTestSymbol(x, y); s != 0) {
        pick = ItemPick(kPickedSymbol, s, SymbolPlacements(std::abs(s)), kSymbolAngle);
        return true;
    }
    if (const int32_t d = HitTestDistro(x, y); d != 0) {
        pick = ItemPick(kPickedDistro, d, Distros(std::abs(d)), kDistroAngle);
        return true;
    }
    float rx = x, ry = y;
    if (const int32_t r = HitTestRuler(rx, ry); r != 0) {
        pick = ItemPick(kPickedRuler, r, Rulers(std::abs(r)), kNewAngle);
        return true;
    }
    if (const int32_t g = HitTestGrip(x, y); g != 0) {
        pick = ItemPick(kPickedGrip, g, GripItems(std::abs(g)), kNewAngle);
        return true;
    }
    return false;
}

// The current item of the kind, the library symbol of the kinds drawn by one, and the
// selection group of every kind but instruments and lighting positions.
void KeepPick(const RotatePick& pick) {
    switch (pick.kind) {
        case kPickedInstrument: CurrentInstrument = pick.index; return;
        case kPickedPosition: CurrentLightingPosition = pick.index; return;
        case kPickedLine: CurrentLineItem = pick.index; break;
        case kPickedText: CurrentTextItem = pick.index; break;
        case kPickedSymbol:
            CurrentSymbolPlacement = pick.index;
            CurrentLibrarySymbol = SymbolPlacements(std::abs(pick.index)).Type;
            break;
        case kPickedDistro:
            CurrentDistro = pick.index;
            CurrentLibrarySymbol = DistroSymbolIndex(std::abs(pick.index));
            break;
        case kPickedRuler: CurrentRuler = pick.index; break;
        case kPickedGrip:
            CurrentGripItem = pick.index;
            CurrentLibrarySymbol = GripSymbolIndex(std::abs(pick.index));
            break;
        default: return;
    }
    SelectedGroup = pick.group;
}

}  // namespace

void RotateToolFirstClick(int16_t /*shift*/, float x, float y) {
    if (DesignEditRefused()) return;
    Surface* plan = PlanPicture();
    SetPointer(11);
    RotatePick pick;
    const bool found = FindRotatePick(plan, x, y, pick);
    SetPointer(2);
    if (!found) return;
    PickedKind = pick.kind;
    KeepPick(pick);
    AnchorX = pick.px, AnchorY = pick.py;
    ToolStep = 3;
    if (pick.group > 0) RedrawGroup(pick.group, -1);
    ShowPromptText(pick.prompt);
    if (plan) {
        ResumeNextStep([&] { RedrawItem(*plan, pick.kind, std::abs(pick.index), -1); });
        // What the preview starts from, once the highlight is drawn: the pivot as the picture's
        // current point, and a line item's own pen.
        plan->SetCurrentX(pick.px), plan->SetCurrentY(pick.py);
        if (pick.kind == kPickedLine) {
            const LineItem& l = LineItems(std::abs(pick.index));
            ResumeNextStep([&] { plan->SetDrawWidth(l.Thickness < 1 ? 1 : l.Thickness); });
            ResumeNextStep([&] { plan->SetFillStyle(l.FillStyle); });
            ResumeNextStep([&] { plan->SetDrawStyle(l.LineStyle); });
        }
    }
    SetPointer(2);
}

void RotateToolLaterClick(int16_t shift, float x, float y) {
    if (ApplyRotateTool(x, y, shift) != 0) return;
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
}
