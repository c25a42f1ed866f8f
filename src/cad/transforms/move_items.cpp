// The move tool's put-downs of a distro, a placed graphic symbol and their labels. The item's
// reference point goes to the click and its label or text slots, kept relative to it, follow;
// a grouped item takes its group along unless Ctrl alone is held. A label put-down only stores
// the label's new place relative to its item.
#include <cstdint>
#include <string>

#include "base/resumenext.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/transforms/move_putdown.h"
#include "cad/transforms/putdowns.h"
#include "model/currentstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// The end of a put-down that found nothing to put down.
void EndEmptyPutDown() {
    ToolStep = 0;
    putdown::ShowMovePrompt();
}

// Takes off the label box of PickedDistro that the drag left, stored by its corner.
void TakeOffDistroLabelBox() {
    Surface* plan = PlanPicture();
    // PutDownDistroLabel calls this before checking its own index, so this range test is what
    // keeps Distros(PickedDistro) valid.
    if (plan == nullptr || !Distros.InRange(PickedDistro)) return;
    ResumeNextStep([&] {
        const int32_t symbol = DistroSymbolIndex(PickedDistro);
        const float points =
            SymbolLibrary.InRange(symbol) ? SymbolLibrary(symbol).Texts(10).FontSize : 0;
        float w = 0, h = 0;
        if (!MeasurePlotText(*plan, points, Distros(PickedDistro).Label, w, h)) return;
        // The box is less high than the measured text: a height of 10 gives corners at AnchorY and
        // AnchorY + 8.
        h = 0.8f * h;
        SetPreviewPen(*plan);
        plan->SetDrawWidth(1);
        plan->SetFillStyle(Surface::vbFSTransparent);
        DrawQuad(*plan, CornerQuad{AnchorX, AnchorY, AnchorX + w, AnchorY, AnchorX + w, AnchorY + h,
                                   AnchorX, AnchorY + h});
    });
}

// The symbol text slot drag's last box, drawn once more.
void TakeOffSlotBox(float x, float y) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    ResumeNextStep([&] { DrawTextDragPreview(*plan, std::string(), 0, x, y, 0); });
}

}  // namespace

// The preview comes off first, while ToolStep still tells that it stands. The distro is then
// erased at its old place, and only after that do its coordinates change; erasing later would
// leave the old drawing on the plan.
void PutDownDistro(int16_t shift, float x, float y) {
    const int32_t i = PickedDistro;
    if (i < 1 || !Distros.InRange(i)) return EndEmptyPutDown();
    if (putdown::PreviewStands()) {
        const int16_t angle = Distros(i).Orientation;
        putdown::TakeOffPreview(
            [angle](Surface& plan) { DrawSymbolPlacePreview(plan, angle, AnchorX, AnchorY); });
    }
    ToolStep = 0;
    putdown::SetPlanDrawMode(Surface::vbCopyPen);
    putdown::SetPlanFillStyle(Surface::vbFSSolid);
    SetPlanPen(PlanBackColour());
    PlanDrawDistro(i);

    Distro& d = Distros(i);
    if (shift != 2 && d.Group != 0) {
        SelectedGroup = d.Group;
        // The group travels by the click's offset from the distro's old point: from (10, 5) to a
        // click at (14, 3) that is (4, -2). The distro's fields are still untouched, so a declined
        // move has none to put back.
        putdown::MoveGroup(SelectedGroup, x - d.X, y - d.Y);
        putdown::ShowMovePrompt();
        return;
    }
    // Called before X and Y are overwritten; afterwards the old and new places would be equal and
    // the cable points would have no distance to follow.
    putdown::FollowCablePoints(x, y, 0, d.X, d.Y, 0);
    Distro& moved = Distros(i);
    const uint32_t colour = ItemColour(moved.ObjectColor, moved.Layer);
    SetPlanPen(colour);
    moved.X = x;
    moved.Y = y;
    if (moved.Page != CurrentDrawing) moved.Page = CurrentDrawing;
    PlanDrawDistro(i);
    if (moved.Group > 0) ResumeNextStep([&] { RedrawGroup(moved.Group, 0); });
    if (ThreeDShown()) ResumeNextStep([&] { Refresh3DDistro(i, colour); });
    putdown::ShowMovePrompt();
}

void PutDownSymbol(int16_t shift, float x, float y) {
    const int32_t i = CurrentSymbolPlacement;
    if (i < 1 || !SymbolPlacements.InRange(i)) return EndEmptyPutDown();
    if (putdown::PreviewStands()) {
        const int16_t angle = SymbolPlacements(i).Orientation;
        putdown::TakeOffPreview(
            [angle](Surface& plan) { DrawSymbolDragPreview(plan, angle, AnchorX, AnchorY); });
    }
    ToolStep = 0;
    putdown::SetPlanDrawMode(Surface::vbCopyPen);
    SetPlanPen(PlanBackColour());
    PlanDrawSymbol(i);

    SymbolPlacement& s = SymbolPlacements(i);
    if (shift != 2 && s.Group != 0) {
        SelectedGroup = s.Group;
        putdown::MoveGroup(SelectedGroup, x - s.X, y - s.Y);
        putdown::ShowMovePrompt();
        return;
    }
    const uint32_t colour = ItemColour(s.ObjectColor, s.Layer);
    SetPlanPen(colour);
    s.X = x;
    s.Y = y;
    if (s.Page != CurrentDrawing) s.Page = CurrentDrawing;
    PlanDrawSymbol(i);
    // A grouped symbol gets here only with Ctrl alone held: it has moved by itself but keeps its
    // group number, so its group is redrawn.
    if (s.Group > 0) ResumeNextStep([&] { RedrawGroup(s.Group, 0); });
    if (ThreeDShown()) ResumeNextStep([&] { Refresh3DSymbol(i, colour); });
    putdown::ShowMovePrompt();
}

void PutDownDistroLabel(float x, float y) {
    const int32_t i = PickedDistro;
    // Asked before ToolStep is cleared, since PreviewStands reads it; the box also comes off when
    // the pick turns out empty.
    if (putdown::PreviewStands()) TakeOffDistroLabelBox();
    if (i < 1 || !Distros.InRange(i)) return EndEmptyPutDown();
    ToolStep = 0;
    SetPlanPen(PlanBackColour());
    PlanDrawDistro(i);
    Distro& d = Distros(i);
    // Stored as an offset: with the distro at (10, 5), a click at (13, 4) gives (3, -1).
    d.LabelX = x - d.X;
    d.LabelY = y - d.Y;
    SetPlanPen(putdown::LayerColour(d.Layer));
    PlanDrawDistro(i);
    putdown::ShowMovePrompt();
}

void PutDownSymbolText(float x, float y) {
    const int32_t i = CurrentSymbolPlacement;
    const int16_t k = PickedLabelSlot;
    // Kept in a local because the box is drawn again with ToolStep already 0, when PreviewStands
    // would answer false.
    const bool previewStands = putdown::PreviewStands();
    ToolStep = 0;
    if (previewStands) TakeOffSlotBox(x, y);
    if (i < 1 || !SymbolPlacements.InRange(i) || k < 1 || k > 10) {
        PickedLabelSlot = 0;
        return EndEmptyPutDown();
    }
    SymbolPlacement& s = SymbolPlacements(i);
    CurrentLibrarySymbol = s.Type;
    SetPlanPen(PlanBackColour());
    PlanDrawSymbol(i);

    // The click in the symbol's own frame: turned back by its angle, unscaled.
    SymbolPlacement& placed = SymbolPlacements(i);
    // A scale of 0 counts as 1, which also keeps the divisions below from dividing by zero.
    const float scale = placed.Scale == 0 ? 1.0f : placed.Scale;
    float tx = x, ty = y;
    // Turns tx and ty in place about the symbol's point by the rest of the full circle: an
    // Orientation of 90 is undone by 270. The turn needs sheet coordinates, so it comes before the
    // subtraction.
    RotatePoint(static_cast<int16_t>(360 - placed.Orientation), placed.X, placed.Y, tx, ty);
    // At scale 2, a turned-back click 6 away from placed.X is stored as 3.
    placed.Texts(k).X = (tx - placed.X) / scale;
    placed.Texts(k).Y = (ty - placed.Y) / scale;

    const uint32_t colour = putdown::LayerColour(placed.Layer);
    SetPlanPen(colour);
    PlanDrawSymbol(i);
    if (placed.Group > 0) ResumeNextStep([&] { RedrawGroup(placed.Group, 0); });
    if (ThreeDShown()) ResumeNextStep([&] { Refresh3DSymbol(i, colour); });
    // PutDownInstrument reads the same slot and takes 1 to 10 as a label pick, so both ways out
    // clear it.
    PickedLabelSlot = 0;
    putdown::ShowMovePrompt();
}
