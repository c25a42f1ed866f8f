/*
 * Gives the move tool's put-downs their common steps: testing for a standing drag preview, setting
 * up the plan's pen and pointer, erasing a unit, and moving cable points or a whole group. The
 * state they share is global, above all ToolStep, so a caller has to ask for the preview before it
 * resets that step. The plan setters do nothing when there is no plan picture.
 */
#include "cad/transforms/move_putdown.h"

#include <string>

#include "base/vbstrings.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/transforms/group_move.h"
#include "cad/transforms/putdowns.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/surface/recordingsurface.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/instrumentcolours.h"

namespace putdown {

bool PreviewStands() {
    return ToolStep == -1;
}

void TakeOffLabelBox() {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    ResumeNextStep([&] {
        SetPreviewPen(*plan);
        DrawQuad(*plan, PreviewCorners);
    });
}

void SetPlanPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { plan->SetMousePointer(shape); });
}

void SetPlanDrawMode(int16_t mode) {
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { plan->SetDrawMode(mode); });
}

void SetPlanFillStyle(int16_t style) {
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { plan->SetFillStyle(style); });
}

void SetPlanDrawWidth(int16_t width) {
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { plan->SetDrawWidth(width); });
}

// The unit must still be at its old place, as it is erased by drawing it over in the background
// colour. BeamOn is left unwritten, since CarryUnit tests it again to bring the beam back.
void EraseUnit(int32_t unit) {
    SetPlanPen(PlanBackColour());
    SetPlanDrawWidth(1);
    PlanDrawInstrument(unit);
    if (Instruments(unit).BeamOn == -1) PlanShowBeam(unit, 0);
}

uint32_t LayerColour(int16_t layer) {
    return Layers.InRange(layer) ? Layers(layer).Color : 0;
}

uint32_t MovedUnitColour(int32_t unit) {
    return UnitColour(unit);
}

bool MovingFixture(int32_t unit) {
    if (!Instruments.InRange(unit)) return false;
    // Stays false when the unit's type is not in the fixture table.
    bool moving = false;
    ResumeNextStep([&] {
        const int32_t type = Instruments(unit).Type.ToLong();
        if (!FixtureTypes.InRange(type)) return;
        moving = IsMovingFixture(FixtureTypes(type));
    });
    return moving;
}

void FollowCablePoints(float newX, float newY, float newHeight, float oldX, float oldY,
                       float oldHeight) {
    Surface* plan = PlanPicture();
    // Stands in when there is no plan picture, so that the cable points are still moved and only
    // the drawing goes nowhere.
    RecordingSurface scratch;
    Surface& on = plan != nullptr ? *plan : scratch;
    ResumeNextStep(
        [&] { MoveAttachedCablePoints(on, newX, newY, newHeight, oldX, oldY, oldHeight); });
}

bool MoveGroup(int32_t group, float dx, float dy) {
    // Only an answer from MoveSelectedGroup can make this false, which callers take as declined
    // and answer by restoring holders or groups.
    bool moved = true;
    ResumeNextStep([&] { moved = MoveSelectedGroup(group, dx, dy); });
    return moved;
}

void ShowMovePrompt() {
    ResumeNextStep([] { ShowEditToolPrompt(); });
}

}  // namespace putdown
