#include "cad/tools/tool_shown.h"

#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/equipment.h"
#include "render/highlight.h"
#include "render/instruments.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/rulers.h"
#include "render/symbols.h"

void SetPlanPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

void SetErasePen() {
    SetPlanPen(PlanBackColour());
}

void ShowInstrument(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawInstrument(*plan, index);
}

void ShowPosition(int32_t index) {
    if (PlanPicture() != nullptr) DrawPipe(LightingPositions(index), index, 0, 0, 0, 0);
}

void ShowHolderOfErasedUnit(int32_t unit) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || !Instruments.InRange(unit)) return;
    const int32_t holder = Instruments(unit).HolderNumber;
    if (holder < 1 || !LightingPositions.InRange(holder) || LightingPositions(holder).Flag != 0)
        return;
    RedrawItem(*plan, 2, holder, 0);
}

void ShowDistro(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawDistro(*plan, index);
}

void ShowSymbol(int32_t index) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    const SymbolPlacement& s = SymbolPlacements(index);
    DrawSymbol(*plan, s.Type, 0, s.X, s.Y, index, 0, 0);
}

void ShowRuler(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawRuler(*plan, index);
}

void ShowGrip(int32_t index) {
    if (Surface* plan = PlanPicture()) DrawGrip(*plan, index);
}

void ShowLine(int32_t index) {
    if (PlanPicture() != nullptr) DrawLine(index);
}

void ShowText(int32_t index) {
    if (PlanPicture() != nullptr) DrawTextItem(index);
}

void ShowCable(int32_t index) {
    if (PlanPicture() != nullptr) DrawCable(index, 0);
}

void ShowGroup(int32_t group, int16_t highlight) {
    if (RegisteredPlanRedrawHooks().RedrawGroup) {
        RedrawGroup(group, highlight);
    } else if (Surface* plan = PlanPicture()) {
        RedrawGroup(*plan, group, highlight);
    }
}

void RedrawShownViews() {
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
}

ShownChange::ShownChange() : drawFailuresBefore_(PlanDrawFailures()) {}

bool ShownChange::Failed() const {
    return failed_ || PlanDrawFailures() != drawFailuresBefore_;
}

ShownChange::~ShownChange() {
    if (!Failed()) return;
    ResumeNextStep([] { RedrawShownViews(); });
    if (ThreeDShown()) ResumeNextStep([] { RedrawPlot(0, 0, 0, -1); });
}
