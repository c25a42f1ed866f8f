#include "shell/windowslots.h"

#include "shell/settings.h"

VbArray<WindowSlot> WindowSlots(0, kWindowSlotCount - 1);

const StoredWindowSlot (&StoredWindowSlots())[7] {
    static const StoredWindowSlot slots[7] = {
        {0, "Main", {2, 0, 0, 6000, 8000}},        {1, "CAD", {2, 0, 0, 6000, 8000}},
        {9, "CUEEDIT", {3, 0, 0, 600, 800}},       {5, "CALCPHOTOMETRICS", {3, 0, 0, 500, 650}},
        {3, "CALCELECTRICS", {3, 0, 0, 300, 400}}, {6, "CALCTVFILM", {3, 0, 0, 300, 400}},
        {10, "CLOUD", {2, 0, 0, 6000, 8000}},
    };
    return slots;
}

void ReadWindowSlots() {
    if (!WindowSlots.InRange(kWindowSlotCount - 1)) WindowSlots.ReDimPreserve(kWindowSlotCount - 1);
    for (const StoredWindowSlot& stored : StoredWindowSlots()) {
        WindowSlot& slot = WindowSlots(stored.slot);
        const std::string prefix = stored.prefix;
        ReadSettingInt16(prefix + "Setting", stored.defaults.State, slot.State);
        ReadSettingInt32(prefix + "Top", stored.defaults.Top, slot.Top);
        ReadSettingInt32(prefix + "Left", stored.defaults.Left, slot.Left);
        ReadSettingInt32(prefix + "Height", stored.defaults.Height, slot.Height);
        ReadSettingInt32(prefix + "Width", stored.defaults.Width, slot.Width);
    }
}

void SaveWindowSlots() {
    if (!WindowSlots.InRange(kWindowSlotCount - 1)) return;
    SettingsWriteBatch batch;
    for (const StoredWindowSlot& stored : StoredWindowSlots()) {
        const WindowSlot& slot = WindowSlots(stored.slot);
        const std::string prefix = stored.prefix;
        WriteSetting(prefix + "Setting", std::to_string(slot.State));
        WriteSetting(prefix + "Top", std::to_string(slot.Top));
        WriteSetting(prefix + "Left", std::to_string(slot.Left));
        WriteSetting(prefix + "Height", std::to_string(slot.Height));
        WriteSetting(prefix + "Width", std::to_string(slot.Width));
    }
}

void ResetWindowSlots() {
    WindowSlots.ReDim(kWindowSlotCount - 1);
}
