#include "shell/windowslots.h"

FixedArray<WindowSlot, 0, 10> WindowSlots;

void SaveWindowSlots() {
    // The window keys of the settings file are written by the settings module
    // once it is in place; until then the slots live only for the run.
}

void ResetWindowSlots() {
    WindowSlots = {};
}
