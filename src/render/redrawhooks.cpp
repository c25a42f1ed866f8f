#include "render/redrawhooks.h"

#include <utility>

#include "render/cables.h"
#include "render/highlight.h"
#include "render/lineitems.h"
#include "render/positions.h"
#include "render/textitems.h"

namespace area_state {
PlanRedrawWiring planRedrawWiring;
}  // namespace area_state

namespace {

const PlanRedrawHooks& Registered() {
    return PlanRedrawInstalled().Hooks;
}

}  // namespace

Surface* PlanPicture() {
    return PlanRedrawInstalled().PlanPicture;
}

// Swaps the pointer only; the previous picture is not destroyed here.
Surface* SetPlanPicture(Surface* picture) {
    return std::exchange(PlanRedrawInstalled().PlanPicture, picture);
}

PlanRedrawHooks SetPlanRedrawHooks(PlanRedrawHooks hooks) {
    return std::exchange(PlanRedrawInstalled().Hooks, std::move(hooks));
}

// Refers to the live record, so a later SetPlanRedrawHooks changes what a kept reference shows.
const PlanRedrawHooks& RegisteredPlanRedrawHooks() {
    return Registered();
}

void RedrawGroup(int32_t group, int16_t highlight) {
    if (Registered().RedrawGroup)
        Registered().RedrawGroup(group, highlight);
    else if (Surface* plan = PlanPicture())
        RedrawGroup(*plan, group, highlight);
}

void DrawTextItem(int32_t textItem) {
    if (Registered().DrawTextItem)
        Registered().DrawTextItem(textItem);
    else if (Surface* plan = PlanPicture())
        DrawTextItem(*plan, textItem);
}

void DrawLine(int32_t lineItem) {
    if (Registered().DrawLine)
        Registered().DrawLine(lineItem);
    else if (Surface* plan = PlanPicture())
        DrawLine(*plan, lineItem);
}

void DrawPipe(const LightingPosition& position, int32_t index, int16_t mode, float x, float y,
              int16_t angle) {
    if (Registered().DrawPipe)
        Registered().DrawPipe(position, index, mode, x, y, angle);
    else if (Surface* plan = PlanPicture())
        DrawPipe(*plan, position, index, mode, x, y, angle);
}

void DrawCable(int32_t cable, int32_t onlyId) {
    if (Registered().DrawCable)
        Registered().DrawCable(cable, onlyId);
    else if (Surface* plan = PlanPicture())
        DrawCable(*plan, cable, onlyId);
}
