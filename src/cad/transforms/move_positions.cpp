// The move tool's put-downs of a lighting position and of its name label. A position moves
// with its label and every live unit hung on it (their places, focus points, beams, attached
// cable points and 3D nodes); picked at its symbol place, only that place moves. A grouped
// position takes its group along unless Ctrl alone is held.
#include <cstdlib>
#include <vector>

#include "base/resumenext.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/pipe_previews.h"
#include "cad/transforms/group_explode.h"
#include "cad/transforms/move_putdown.h"
#include "cad/transforms/putdowns.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

constexpr int16_t kPositionPointerCross = 2;
constexpr int16_t kPositionPointerBusy = 11;

// The live units hung on the moved position (the signed pick: a symbol-place pick matches
// none).
template <class Each>
void ForEachHungUnit(Each&& each) {
    if (!Instruments.IsCreated()) return;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (int32_t{unit.HolderNumber} != CurrentLightingPosition || unit.Flag != 0) continue;
        each(i);
    }
}

using putdown::EraseUnit;

// One live unit hung on the moved position, already erased, follows it by (dx, dy).
void CarryUnit(int32_t i, float dx, float dy, bool threeD) {
    Instrument& unit = Instruments(i);
    putdown::FollowCablePoints(unit.X + dx, unit.Y + dy, 0, unit.X, unit.Y, 0);
    Instrument& moved = Instruments(i);
    const bool ownFocus = !(moved.FocusX == 0 && moved.FocusY == 0) &&
                          !(moved.FocusX == moved.X && moved.FocusY == moved.Y);
    moved.X += dx;
    moved.Y += dy;
    if (!ownFocus) {
        moved.FocusX = moved.X;
        moved.FocusY = moved.Y;
    }
    if (moved.Page != CurrentDrawing) moved.Page = CurrentDrawing;
    SetPlanPen(putdown::MovedUnitColour(i));
    if ((moved.FocusX != moved.X || moved.FocusY != moved.Y) && !putdown::MovingFixture(i)) {
        PlanAimInstrument(i, moved.FocusX, moved.FocusY);
    } else {
        PlanDrawInstrument(i);
    }
    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
    if (threeD) ResumeNextStep([&] { Refresh3DFixtureBeam(i); });
}

// The group move of a grouped position. The units hung on the group's positions join the group
// so that they travel along; when the user declines, they go back to their own groups.
void MovePositionGroup(int32_t group, float dx, float dy) {
    SelectedGroup = group;
    std::vector<int32_t> before;
    if (Instruments.IsCreated()) {
        before.reserve(static_cast<size_t>(Instruments.UBound()) + 1);
        for (int32_t i = 0; i <= Instruments.UBound(); ++i) before.push_back(Instruments(i).Group);
    }
    GroupInstrumentsWithPipes(SelectedGroup);
    if (putdown::MoveGroup(SelectedGroup, dx, dy)) return;
    for (int32_t i = 1; i < static_cast<int32_t>(before.size()); ++i) {
        if (!Instruments.InRange(i) || Instruments(i).Group == before[static_cast<size_t>(i)])
            continue;
        Instruments(i).Group = before[static_cast<size_t>(i)];
        // The declined group was drawn highlighted with this unit in it: back to its own colour.
        SetPlanPen(putdown::MovedUnitColour(i));
        PlanDrawInstrument(i);
    }
}

}  // namespace

void PutDownPosition(int16_t shift, float x, float y) {
    const int32_t p = std::abs(CurrentLightingPosition);
    if (p < 1 || !LightingPositions.InRange(p)) {
        ToolStep = 0;
        putdown::ShowMovePrompt();
        return;
    }
    if (putdown::PreviewStands())
        putdown::TakeOffPreview([](Surface& plan) { DrawPipeDragPreview(plan, AnchorX, AnchorY); });
    ToolStep = 0;
    putdown::SetPlanPointer(kPositionPointerBusy);
    putdown::SetPlanDrawMode(Surface::vbCopyPen);

    const bool atSymbol = CurrentLightingPosition < 0;
    LightingPosition& pos = LightingPositions(p);
    const float dx = atSymbol ? x - pos.SymbolX : x - pos.X;
    const float dy = atSymbol ? y - pos.SymbolY : y - pos.Y;

    if (shift != 2 && pos.Group != 0) {
        // The group moves by the offset from the position's own point, also when it was picked
        // at its symbol place.
        MovePositionGroup(pos.Group, x - pos.X, y - pos.Y);
        putdown::ShowMovePrompt();
        putdown::SetPlanPointer(kPositionPointerCross);
        return;
    }

    SetPlanPen(PlanBackColour());
    PlanDrawPipe(p);
    // The units come off before the position is drawn at its new place, so that erasing them
    // leaves no gap in it.
    ForEachHungUnit(EraseUnit);
    LightingPosition& moved = LightingPositions(p);
    const bool otherDrawing = moved.Page != CurrentDrawing;
    if (atSymbol) {
        moved.SymbolX = x;
        moved.SymbolY = y;
        if (otherDrawing) {
            moved.X += dx, moved.Y += dy;
            moved.LabelX += dx, moved.LabelY += dy;
        }
    } else {
        moved.X += dx, moved.Y += dy;
        moved.LabelX += dx, moved.LabelY += dy;
        if (otherDrawing) moved.SymbolX += dx, moved.SymbolY += dy;
    }
    if (otherDrawing) moved.Page = CurrentDrawing;
    SetPlanPen(putdown::LayerColour(moved.Layer));
    PlanDrawPipe(p);
    const bool threeD = ThreeDShown();
    if (threeD) ResumeNextStep([&] { Refresh3DPosition(p); });

    ForEachHungUnit([&](int32_t i) { CarryUnit(i, dx, dy, threeD); });
    const int32_t group = LightingPositions(p).Group;
    if (group > 0) ResumeNextStep([&] { RedrawGroup(group, 0); });
    putdown::ShowMovePrompt();
    putdown::SetPlanPointer(kPositionPointerCross);
}

void PutDownPositionLabel(float x, float y) {
    const int32_t p = std::abs(CurrentLightingPosition);
    // The label box the drag drew last.
    if (putdown::PreviewStands()) putdown::TakeOffLabelBox();
    ToolStep = 0;
    if (p < 1 || !LightingPositions.InRange(p)) {
        putdown::ShowMovePrompt();
        return;
    }
    SetPlanPen(PlanBackColour());
    PlanDrawPipe(p);
    LightingPosition& pos = LightingPositions(p);
    pos.LabelX = x;
    pos.LabelY = y;
    SetPlanPen(putdown::LayerColour(pos.Layer));
    PlanDrawPipe(p);
    putdown::ShowMovePrompt();
    putdown::SetPlanPointer(kPositionPointerCross);
}
