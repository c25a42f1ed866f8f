#pragma once
// What the windows install in the model when the program starts: the toolkit's fonts, the
// information window, the drawing window's View menu checks and the attribute panel's link.
// The defaults are the built-in behaviour (the recording surface's fonts, no window, nothing
// checked, no panel); a reset of the program's state leaves them.
#include <cstdint>
#include <functional>
#include <string>

class FontServices;
class InfoWindowPresenter;

struct ModelWiring {
    FontServices* Fonts = nullptr;              // nullptr: the built-in fonts
    InfoWindowPresenter* InfoWindow = nullptr;  // nullptr: nothing is shown
    // The check state of the drawing window's View menu item "display view" `index`.
    std::function<int16_t(int index)> DisplayViewChecked;
};
namespace area_state {
extern ModelWiring modelWiring;
}
inline ModelWiring& ModelHooks() {
    return area_state::modelWiring;
}

// What the drawing tools ask of the attribute panel, which lies above them and registers itself
// while the program starts (from another file's start-up code: its members are plain function
// pointers, so that the link is in place before any start-up code runs).
struct AttributePanelLink {
    void (*Refill)() = nullptr;                 // refills the panel after a tool changed it
    std::string (*ImageRatioText)() = nullptr;  // the chosen picture's width-to-height ratio
    float (*ImageRatio)() = nullptr;            // the same as a number, 0 while none is chosen
    bool operator==(const AttributePanelLink&) const = default;
};
namespace area_state {
extern constinit AttributePanelLink attributePanelLink;
}
