#include "render/redrawhooks.h"

#include <utility>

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

void RedrawPlot(int16_t plan, int16_t section, int16_t front, int16_t threeD) {
    if (registered.RedrawPlot) registered.RedrawPlot(plan, section, front, threeD);
}

void RedrawSymbolEditor(int16_t plan, int16_t section, int16_t front, int16_t threeD) {
    if (registered.RedrawSymbolEditor) registered.RedrawSymbolEditor(plan, section, front, threeD);
}

void RedrawGroup(int32_t group, int16_t highlight) {
    if (registered.RedrawGroup) registered.RedrawGroup(group, highlight);
}

void DrawTextItem(int32_t textItem) {
    if (registered.DrawTextItem) registered.DrawTextItem(textItem);
}
