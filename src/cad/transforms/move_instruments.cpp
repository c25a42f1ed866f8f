// The move tool's put-down of an instrument and of one of its attribute labels. The unit is
// hung again on the lighting position under the click (or stands on the floor), takes the trim
// and angle of a ladder or boom, keeps or carries its focus point, and takes its group along
// unless Ctrl alone is held. A label only stores its new offset from the unit.
#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/transforms/move_putdown.h"
#include "cad/transforms/putdowns.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

constexpr int16_t kPointerCross = 2;
constexpr int16_t kPointerBusy = 11;

// The lighting position a unit may hang on: a live row of the table, else 0 (the floor).
int32_t HolderOrFloor(int32_t holder) {
    if (holder < 1 || !LightingPositions.InRange(holder)) return 0;
    return holder;
}

void WarnPlacedOnFloor() {
    if (!DisplayPreferences.InRange(1) || DisplayPreferences(1).NOTONPIPE == 0) return;
    MsgBox(
        "No Lighting Position found to hang Instrument.\nInstrument placed on floor.\nTry Move "
        "operation again if you want instrument to be placed on a Lighting Position.",
        vbOKOnly, "Move Instrument");
}

// Trim and angle from a ladder or boom, then the unit drawn: turned to its focus point when it
// has one of its own and is no moving fixture.
void HangAndDraw(int32_t i, int32_t holder) {
    Instrument& unit = Instruments(i);
    const int16_t kind = holder > 0 ? LightingPositions(holder).Type : 0;
    const float mult = static_cast<float>(UnitsPerFoot);
    if (kind == kRigLadder || kind == kRigBoom) {
        const LightingPosition& pos = LightingPositions(holder);
        if (kind == kRigLadder) {
            const float d =
                pos.Orientation == 0 || pos.Orientation == 180 ? pos.Y - unit.Y : pos.X - unit.X;
            if (mult != 0) unit.Trim = (mult * pos.TrimL - std::fabs(d)) / mult;
            unit.Orientation = pos.Orientation;
        } else {
            int32_t turn = int32_t{pos.Orientation} + 180;
            if (turn > 359) turn -= 360;
            unit.Orientation = static_cast<int16_t>(turn);
            if (mult != 0) unit.Trim = (mult * pos.TrimL + std::fabs(pos.Y - unit.Y)) / mult;
        }
        PlanDrawInstrument(i);
        return;
    }
    const bool noFocus = unit.FocusX == 0 && unit.FocusY == 0;
    const bool focusOnUnit = unit.FocusX == unit.X && unit.FocusY == unit.Y;
    if (noFocus || focusOnUnit || putdown::MovingFixture(i)) {
        PlanDrawInstrument(i);
    } else {
        PlanAimInstrument(i, unit.FocusX, unit.FocusY);
    }
}

void PutDownUnit(int32_t i, int16_t shift, float x, float y) {
    if (putdown::PreviewStands())
        putdown::TakeOffPreview(
            [](Surface& plan) { DrawInstrumentDragPreview(plan, AnchorX, AnchorY); });
    ToolStep = 0;
    putdown::SetPlanPointer(kPointerBusy);
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(i);
    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, 0);
    AnchorX = x;
    AnchorY = y;

    // The lighting position under the click; a straight pipe square to the sheet pulls the
    // point onto its line.
    float nx = x, ny = y;
    // A boom's base (a negative index) is no place to hang on.
    const int32_t holder = HolderOrFloor(HitTestPipe(nx, ny));
    if (holder == 0) WarnPlacedOnFloor();
    const int16_t oldHolder = Instruments(i).HolderNumber;
    Instruments(i).HolderNumber = static_cast<int16_t>(holder);

    const int32_t group = Instruments(i).Group;
    if (shift != 2 && group != 0) {
        SelectedGroup = group;
        if (!putdown::MoveGroup(SelectedGroup, nx - Instruments(i).X, ny - Instruments(i).Y)) {
            // Declined: the unit stays where it was, on its own position, and its beam comes
            // back with it.
            Instruments(i).HolderNumber = oldHolder;
            if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
        }
        putdown::ShowMovePrompt();
        putdown::SetPlanPointer(kPointerCross);
        return;
    }

    Instrument& unit = Instruments(i);
    const float oldX = unit.X, oldY = unit.Y;
    if (unit.X == unit.FocusX && unit.Y == unit.FocusY) {
        unit.FocusX = nx;
        unit.FocusY = ny;
    }
    unit.X = nx;
    unit.Y = ny;
    SetPlanPen(putdown::MovedUnitColour(i));
    const float oldTrim = unit.Trim;
    HangAndDraw(i, holder);

    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
    if (Instruments(i).Group > 0) ResumeNextStep([&] { RedrawGroup(Instruments(i).Group, 0); });
    Instrument& hung = Instruments(i);
    if (holder != 0) {
        hung.Group = LightingPositions(holder).Group;
        hung.Position.clear();
    } else {
        hung.Group = 0;
    }
    if (hung.Page != CurrentDrawing) hung.Page = CurrentDrawing;
    putdown::FollowCablePoints(hung.X, hung.Y, hung.Trim, oldX, oldY, oldTrim);
    if (ThreeDShown()) ResumeNextStep([&] { Refresh3DFixtureBeam(i); });
    putdown::ShowMovePrompt();
    putdown::SetPlanPointer(kPointerCross);
}

void PutDownUnitLabel(int32_t i, int16_t slot, float x, float y) {
    const bool previewStands = putdown::PreviewStands();
    ToolStep = 0;
    if (previewStands) {
        // With ToolStep 0 the label preview draws its last box once more.
        if (Surface* plan = PlanPicture())
            ResumeNextStep([&] { DrawTextDragPreview(*plan, PickedLabelText, 0, x, y, 0); });
    }
    putdown::SetPlanPointer(kPointerBusy);
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(i);

    Instrument& unit = Instruments(i);
    float tx = x, ty = y;
    RotatePoint(static_cast<int16_t>(360 - unit.Orientation), unit.X, unit.Y, tx, ty);
    unit.Labels(slot).X = tx - unit.X;
    unit.Labels(slot).Y = ty - unit.Y;

    SetPlanPen(putdown::MovedUnitColour(i));
    PlanDrawInstrument(i);
    PickedLabelSlot = 0;
    putdown::ShowMovePrompt();
    putdown::SetPlanPointer(kPointerCross);
}

}  // namespace

void PutDownInstrument(int16_t shift, float x, float y) {
    const int32_t i = CurrentInstrument;
    if (i < 1 || !Instruments.InRange(i)) {
        // Nothing to put down: the pick is over.
        ToolStep = 0;
        PickedLabelSlot = 0;
        putdown::ShowMovePrompt();
        return;
    }
    if (PickedLabelSlot < 1) {
        PutDownUnit(i, shift, x, y);
    } else if (PickedLabelSlot <= 10) {
        PutDownUnitLabel(i, PickedLabelSlot, x, y);
    } else {
        ToolStep = 0;
        PickedLabelSlot = 0;
        putdown::ShowMovePrompt();
    }
}
