#include "model/editingstate.h"

#include <utility>

#include "model/programvalues.h"

namespace {

std::function<int16_t(int)> displayViewChecked;

}  // namespace

int16_t DisplayViewChecked(int index) {
    return displayViewChecked ? displayViewChecked(index) : int16_t{0};
}

std::function<int16_t(int)> SetDisplayViewCheckedHook(std::function<int16_t(int)> hook) {
    return std::exchange(displayViewChecked, std::move(hook));
}

bool DesignEditRefused() {
    return ViewerMode != 0;
}

namespace {

// Local to a function so that the panel may register itself while the program starts.
AttributePanelLink& PanelLink() {
    static AttributePanelLink link;
    return link;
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
