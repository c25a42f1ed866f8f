#include "render/redrawhooks.h"

#include <utility>

#include "render/cables.h"
#include "render/highlight.h"
#include "render/lineitems.h"
#include "render/positions.h"
#include "render/textitems.h"

namespace {

Surface* planPicture = nullptr;
PlanRedrawHooks registered;

}  // namespace

Surface* PlanPicture() {
    return planPicture;
}

Surface* SetPlanPicture(Surface* picture) {
    return std::exchange(planPicture, picture);
}

PlanRedrawHooks SetPlanRedrawHooks(PlanRedrawHooks hooks) {
    return std::exchange(registered, std::move(hooks));
}

const PlanRedrawHooks& RegisteredPlanRedrawHooks() {
    return registered;
}

void RedrawGroup(int32_t group, int16_t highlight) {
    if (registered.RedrawGroup)
        registered.RedrawGroup(group, highlight);
    else if (planPicture)
        RedrawGroup(*planPicture, group, highlight);
}

void DrawTextItem(int32_t textItem) {
    if (registered.DrawTextItem)
        registered.DrawTextItem(textItem);
    else if (planPicture)
        DrawTextItem(*planPicture, textItem);
}

void DrawLine(int32_t lineItem) {
    if (registered.DrawLine)
        registered.DrawLine(lineItem);
    else if (planPicture)
        DrawLine(*planPicture, lineItem);
}

void DrawPipe(const LightingPosition& position, int32_t index, int16_t mode, float x, float y,
              int16_t angle) {
    if (registered.DrawPipe)
        registered.DrawPipe(position, index, mode, x, y, angle);
    else if (planPicture)
        DrawPipe(*planPicture, position, index, mode, x, y, angle);
}

void DrawCable(int32_t cable, int32_t onlyId) {
    if (registered.DrawCable)
        registered.DrawCable(cable, onlyId);
    else if (planPicture)
        DrawCable(*planPicture, cable, onlyId);
}
