/*
 * Reaches the drawing window and its attribute panel through registered callbacks, answering with
 * 0, empty text or no action while none is registered. Each setter hands back the previous
 * registration, so a caller can restore it later.
 */
#include "model/editingstate.h"

#include <utility>

#include "model/programvalues.h"

namespace area_state {
ModelWiring modelWiring;
// constinit makes the link ready before any start-up code runs, so a registration made that early
// is not overwritten.
constinit AttributePanelLink attributePanelLink;
}  // namespace area_state

int16_t DisplayViewChecked(int index) {
    const auto& checked = ModelHooks().DisplayViewChecked;
    return checked ? checked(index) : int16_t{0};
}

std::function<int16_t(int)> SetDisplayViewCheckedHook(std::function<int16_t(int)> hook) {
    return std::exchange(ModelHooks().DisplayViewChecked, std::move(hook));
}

bool DesignEditRefused() {
    return ViewerMode != 0;
}

namespace {

AttributePanelLink& PanelLink() {
    return area_state::attributePanelLink;
}

}  // namespace

void RefreshAttributePanel() {
    if (PanelLink().Refill) PanelLink().Refill();
}

std::string AttributePanelImageRatioText() {
    return PanelLink().ImageRatioText ? PanelLink().ImageRatioText() : std::string();
}

float AttributePanelImageRatio() {
    return PanelLink().ImageRatio ? PanelLink().ImageRatio() : 0.0f;
}

AttributePanelLink SetAttributePanelLink(AttributePanelLink link) {
    return std::exchange(PanelLink(), std::move(link));
}
