// The Move tool's put-down of a ruler, a grip item, a grip item's label, a cable's label and one
// point of a cable: the drag preview comes off, the thing is written at the click and drawn
// there in its display colour.

#include <cstdlib>

#include "base/resumenext.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/transforms/group_move.h"
#include "cad/transforms/move_putdown.h"
#include "cad/transforms/putdowns.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/plot_cables.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using putdown::kCtrlAlone;

// The previews that draw at a kept point: called with ToolStep 3 at that point they draw once
// where they drew last, which takes the outline off.
template <class Draw>
void EraseKeptOutline(Draw&& draw) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1) return;
    ToolStep = 3;
    ResumeNextStep([&] { draw(*plan, AnchorX, AnchorY); });
}

// The label boxes move with the pointer (ToolStep -1) and, with ToolStep 0, draw once at the
// point: the first call puts the box at the click, the second takes it off there.
template <class Draw>
void EraseLabelBox(float x, float y, Draw&& draw) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1) return;
    ResumeNextStep([&] { draw(*plan, x, y); });
    ToolStep = 0;
    ResumeNextStep([&] { draw(*plan, x, y); });
}

// The kept rubber band of a dragged cable point, drawn once more.
void EraseCableBand() {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    ResumeNextStep([&] { EraseVertexRubberBand(*plan); });
}

// Ruler or grip item, one rule: a grouped item moves its group unless Ctrl alone was held;
// otherwise it is erased, put at the click on the current drawing and drawn again.
template <class Record, class Erase, class Draw, class Refresh>
void PutDownItem(VbArray<Record>& table, int32_t index, int16_t shift, float x, float y,
                 Erase&& erasePreview, Draw&& draw, Refresh&& refresh3D) {
    erasePreview();
    ToolStep = 0;
    if (table.InRange(index)) {
        Record& r = table(index);
        if (shift != kCtrlAlone && r.Group != 0) {
            SelectedGroup = r.Group;
            MoveSelectedGroup(SelectedGroup, x - r.X, y - r.Y);
        } else {
            SetPlanPen(PlanBackColour());
            draw(index);
            r.X = x, r.Y = y;
            if (r.Page != CurrentDrawing) r.Page = CurrentDrawing;
            SetPlanPen(ItemColour(r.ObjectColor, r.Layer));
            draw(index);
            if (r.Group > 0) RedrawGroup(r.Group, 0);
            if (ThreeDShown()) refresh3D(index);
        }
    }
    ShowEditToolPrompt();
}

// A dropped cable point lands on the instrument under it, else on the distro under it.
void SnapOntoUnitOrDistro(float& x, float& y) {
    PickedLabelSlot = -1;
    const int32_t unit = HitTestInstrument(PickedLabelSlot, x, y);
    if (unit > 0 && Instruments.InRange(unit)) {
        x = Instruments(unit).X, y = Instruments(unit).Y;
        return;
    }
    const int32_t distro = HitTestDistro(x, y);
    if (distro > 0 && Distros.InRange(distro)) x = Distros(distro).X, y = Distros(distro).Y;
}

}  // namespace

void PutDownRuler(int16_t shift, float x, float y) {
    PutDownItem(
        Rulers, CurrentRuler, shift, x, y,
        [&] {
            EraseKeptOutline(
                [](Surface& p, float ax, float ay) { DrawRulerDragPreview(p, ax, ay); });
        },
        [](int32_t i) { PlanDrawRuler(i); }, [](int32_t i) { Refresh3DRuler(i); });
}

void PutDownGrip(int16_t shift, float x, float y) {
    const int16_t angle =
        GripItems.InRange(CurrentGripItem) ? GripItems(CurrentGripItem).Rotation : 0;
    PutDownItem(
        GripItems, CurrentGripItem, shift, x, y,
        [&] {
            EraseKeptOutline(
                [&](Surface& p, float ax, float ay) { DrawSymbolPlacePreview(p, angle, ax, ay); });
        },
        [](int32_t i) { PlanDrawGrip(i); }, [](int32_t i) { Refresh3DGrip(i); });
}

void PutDownGripLabel(float x, float y) {
    EraseLabelBox(x, y,
                  [](Surface& p, float px, float py) { DrawGripLabelDragPreview(p, px, py); });
    ToolStep = 0;
    if (GripItems.InRange(CurrentGripItem)) {
        GripItem& g = GripItems(CurrentGripItem);
        SetPlanPen(PlanBackColour());
        PlanDrawGrip(CurrentGripItem);
        g.LabelX = x - g.X, g.LabelY = y - g.Y;
        SetPlanPen(ItemColour(g.ObjectColor, g.Layer));
        PlanDrawGrip(CurrentGripItem);
    }
    ShowEditToolPrompt();
}

void PutDownCableLabel(float x, float y) {
    EraseLabelBox(x, y,
                  [](Surface& p, float px, float py) { DrawCableLabelDragPreview(p, px, py); });
    ToolStep = 0;
    if (Cables.InRange(CurrentCable)) {
        Cable& c = Cables(CurrentCable);
        SetPlanPen(PlanBackColour());
        PlanDrawCable(CurrentCable);
        c.LabelX = x, c.LabelY = y;
        SetPlanPen(ItemColour(c.ObjectColor, c.Layer));
        PlanDrawCable(CurrentCable);
    }
    ShowEditToolPrompt();
}

void PutDownCableNode(float x, float y) {
    EraseCableBand();
    ToolStep = 0;
    const int32_t k = std::abs(CurrentCableNode);
    if (Cables.InRange(CurrentCable) && k >= 1 && k <= kCableNodes) {
        SetPlanPen(PlanBackColour());
        PlanDrawCable(CurrentCable);
        SnapOntoUnitOrDistro(x, y);
        Cable& c = Cables(CurrentCable);
        c.Nodes(k).X = x, c.Nodes(k).Y = y;
        SetPlanPen(ItemColour(c.ObjectColor, c.Layer));
        PlanDrawCable(CurrentCable);
        if (ThreeDShown()) Refresh3DCable(CurrentCable);
        ComputeCableLength(CurrentCable, -1);
    }
    ShowEditToolPrompt();
}
