/*
 * Draws single items on the current plan picture for the editing tools and supplies the colours
 * they draw in. The routines look the picture up at each call through PlanPicture, so none of them
 * holds on to it. Drawing goes through DrawStep, which skips a failing step and adds to the
 * failure count in the render state that PlanDrawFailures returns. Having no plan picture is not
 * counted as a failure.
 */
#include "render/placedraw.h"

#include <utility>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"
#include "platform/surface/surface.h"
#include "render/aiming.h"
#include "render/displaycolours.h"
#include "render/elevation/beams.h"
#include "render/equipment.h"
#include "render/instruments.h"
#include "render/positions.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redrawhooks.h"
#include "render/redrawstate.h"
#include "render/rulers.h"
#include "render/symbols.h"

namespace {

// Runs one drawing step; a step that fails is skipped and counted.
template <class F>
void DrawStep(F&& step) {
    if (!ResumeNextStep(std::forward<F>(step))) ++RenderValues().PlanDrawFailures;
}

// Hands the plan to `draw` as one step: when a call inside it fails, the rest of that lambda is
// left out and the count rises by one.
template <class F>
void OnPlan(F&& draw) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    DrawStep([&] { draw(*plan); });
}

}  // namespace

int32_t PlanDrawFailures() {
    return RenderValues().PlanDrawFailures;
}

uint32_t ItemColour(uint32_t objectColor, int16_t layer) {
    return VIEWCOLORBY == 1 ? objectColor : LayerDisplayColour(layer);
}

uint32_t UnitColour(int32_t instrument) {
    // What the full redraw draws the unit in, so that a unit looks the same however it was
    // drawn last.
    if (!Instruments.InRange(instrument)) return 0;
    return InstrumentPlanColour(instrument);
}

bool ThreeDShown() {
    return DisplayViewChecked(3) != 0;
}

void SetPlanPen(uint32_t colour) {
    OnPlan([&](Surface& plan) {
        plan.SetForeColor(colour);
        plan.SetFillColor(colour);
        plan.SetDrawMode(Surface::vbCopyPen);
    });
}

uint32_t PlanBackColour() {
    Surface* plan = PlanPicture();
    return plan ? plan->BackColor() : 0;
}

void PlanDrawInstrument(int32_t index) {
    OnPlan([&](Surface& plan) { DrawInstrument(plan, index); });
}

void PlanAimInstrument(int32_t index, float x, float y) {
    // Aiming turns the unit as well as drawing it: without a plan picture the turn is still made,
    // on a picture that is thrown away.
    Surface* plan = PlanPicture();
    if (plan == nullptr) {
        RecordingSurface scratch;
        // Runs outside DrawStep, so a failure on the scratch picture does not raise the failure
        // count, which stands for plan drawing.
        ResumeNextStep([&] { AimInstrumentAt(scratch, index, x, y); });
        return;
    }
    DrawStep([&] { AimInstrumentAt(*plan, index, x, y); });
}

void PlanShowBeam(int32_t index, int16_t mode) {
    OnPlan([&](Surface& plan) { ShowInstrumentBeam(plan, index, mode); });
}

void PlanDrawPipe(int32_t index) {
    // Checked here because the table entry itself is read below, not just its index passed on.
    if (!LightingPositions.InRange(index)) return;
    OnPlan([&](Surface& plan) {
        // DrawPipe needs a variable for this argument; its value is not used afterwards.
        int16_t angle = 0;
        DrawPipe(plan, LightingPositions(index), index, 0, 0, 0, angle);
    });
}

void PlanDrawGrip(int32_t index) {
    OnPlan([&](Surface& plan) { DrawGrip(plan, index); });
}

void PlanDrawDistro(int32_t index) {
    OnPlan([&](Surface& plan) { DrawDistro(plan, index); });
}

void PlanDrawSymbol(int32_t index) {
    if (!SymbolPlacements.InRange(index)) return;
    OnPlan([&](Surface& plan) {
        const SymbolPlacement& s = SymbolPlacements(index);
        DrawSymbol(plan, s.Type, 0, s.X, s.Y, index, 0, 0);
    });
}

void PlanDrawRuler(int32_t index) {
    OnPlan([&](Surface& plan) { DrawRuler(plan, index); });
}

void PlanDrawCable(int32_t index) {
    // DrawCable is given no surface, so the plan is only tested for here. The same holds for the
    // line and text routines below.
    if (PlanPicture() == nullptr) return;
    DrawStep([&] { DrawCable(index, 0); });
}

void PlanDrawLine(int32_t index) {
    if (PlanPicture() == nullptr) return;
    DrawStep([&] { DrawLine(index); });
}

void PlanDrawText(int32_t index) {
    if (PlanPicture() == nullptr) return;
    DrawStep([&] { DrawTextItem(index); });
}

bool UnitIsMoving(int32_t index) {
    if (!Instruments.InRange(index)) return false;
    // Stays false when the type is outside the fixture table or reading it fails, so such a unit
    // counts as not moving. The return inside the lambda ends only the step, and a failure here is
    // not added to the drawing count.
    bool moving = false;
    ResumeNextStep([&] {
        const int32_t type = Instruments(index).Type.ToLong();
        if (!FixtureTypes.InRange(type)) return;
        moving = IsMovingFixture(FixtureTypes(type));
    });
    return moving;
}

void PlanDrawUnitAimed(int32_t index) {
    if (!Instruments.InRange(index)) return;
    const Instrument& unit = Instruments(index);
    // Both coordinates must be 0 to mean no focus point: (0, 12) is still aimed at. A focus point
    // equal to the unit's own position gives no direction to turn to. The comparisons are exact,
    // so a focus point slightly off the unit does turn it.
    if ((unit.FocusX == 0 && unit.FocusY == 0) ||
        (unit.FocusX == unit.X && unit.FocusY == unit.Y) || UnitIsMoving(index)) {
        PlanDrawInstrument(index);
    } else {
        // This branch can turn the unit even without a plan picture, whereas the plain one then
        // does nothing.
        PlanAimInstrument(index, unit.FocusX, unit.FocusY);
    }
}
