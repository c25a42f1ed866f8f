// The rotate tool's two clicks: the first picks the item to turn and makes its reference point
// the pivot, the second turns it toward the click (rotate_apply.h) and redraws the shown views.
#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/itemsunder.h"
#include "cad/picking/pick_labels.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolhelpers.h"
#include "cad/transforms/rotate_apply.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"

namespace {

constexpr int32_t kNewAngle = 4557;       // "Select new Rotation Angle"
constexpr int32_t kPositionAngle = 4556;  // "Select angle to rotate Lighting Postion"
constexpr int32_t kRoundAngle = 4555;     // "Select angle to rotate Rectangle"
constexpr int32_t kSymbolAngle = 4554;    // "Select angle to rotate Graphic Symbol"
constexpr int32_t kDistroAngle = 4553;    // "Select angle to rotate Distribution item"

struct RotatePick {
    int16_t kind = 0;
    int32_t index = 0;  // signed as the hit test gave it
    int32_t group = 0;
    float px = 0, py = 0;
    int32_t prompt = 0;
};

using toolhelpers::SetPointer;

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

// The rotate tool's order of "what is under the pointer"; the first that reports an item wins.
// A line item ends the search whether or not it can be turned, except a circle, which counts as
// no hit.
constexpr HitKind kRotateOrder[] = {HitKind::Instrument, HitKind::Position, HitKind::Line,
                                    HitKind::Text,       HitKind::Symbol,   HitKind::Distro,
                                    HitKind::Ruler,      HitKind::Grip};

bool FindRotatePick(Surface* plan, float x, float y, RotatePick& pick) {
    PickedLabelSlot = -1;
    int16_t symbolOnly = -1;
    const ItemHit hit = FirstItemUnder(kRotateOrder, x, y, symbolOnly, plan, [](const ItemHit& h) {
        return h.kind != HitKind::Line || LineItems(std::abs(h.index)).Type != kShapeCircle;
    });
    const int32_t i = hit.index;
    if (!hit) return false;
    switch (hit.kind) {
        case HitKind::Instrument:
            PickedLabelSlot = 0;
            pick = ItemPick(kPickedInstrument, i, Instruments(std::abs(i)), kNewAngle);
            return true;
        case HitKind::Position:
            pick = ItemPick(kPickedPosition, i, LightingPositions(std::abs(i)), kPositionAngle);
            return true;
        case HitKind::Line:
            SetPointer(2);
            SelectedGroup = LineItems(std::abs(i)).Group;
            return LinePick(i, pick);
        case HitKind::Text:
            pick = ItemPick(kPickedText, i, TextItems(std::abs(i)), kNewAngle);
            return true;
        case HitKind::Symbol:
            pick = ItemPick(kPickedSymbol, i, SymbolPlacements(std::abs(i)), kSymbolAngle);
            return true;
        case HitKind::Distro:
            pick = ItemPick(kPickedDistro, i, Distros(std::abs(i)), kDistroAngle);
            return true;
        case HitKind::Ruler:
            pick = ItemPick(kPickedRuler, i, Rulers(std::abs(i)), kNewAngle);
            return true;
        case HitKind::Grip:
            pick = ItemPick(kPickedGrip, i, GripItems(std::abs(i)), kNewAngle);
            return true;
        default:
            return false;
    }
}

// The current item of the kind, the library symbol of the kinds drawn by one, and the
// selection group of every kind but instruments and lighting positions.
void KeepPick(const RotatePick& pick) {
    switch (pick.kind) {
        case kPickedInstrument:
            CurrentInstrument = pick.index;
            return;
        case kPickedPosition:
            CurrentLightingPosition = pick.index;
            return;
        case kPickedLine:
            CurrentLineItem = pick.index;
            break;
        case kPickedText:
            CurrentTextItem = pick.index;
            break;
        case kPickedSymbol:
            CurrentSymbolPlacement = pick.index;
            CurrentLibrarySymbol = SymbolPlacements(std::abs(pick.index)).Type;
            break;
        case kPickedDistro:
            CurrentDistro = pick.index;
            CurrentLibrarySymbol = DistroSymbolIndex(std::abs(pick.index));
            break;
        case kPickedRuler:
            CurrentRuler = pick.index;
            break;
        case kPickedGrip:
            CurrentGripItem = pick.index;
            CurrentLibrarySymbol = GripSymbolIndex(std::abs(pick.index));
            break;
        default:
            return;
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
