/*
 * Keeps the window slots in one state object and moves them to and from the settings. Reading and
 * saving walk the same table of stored windows, so a window added there is covered by both; slots
 * without an entry live in memory only.
 */
#include "shell/windowslots.h"

#include "shell/settings.h"

namespace area_state {
WindowSlotsState windowSlots;
}

// A reference into the state object, so replacing the whole state shows through this name too.
FixedArray<WindowSlot, 0, 10>& WindowSlots = area_state::windowSlots.WindowSlots;

// Returning a reference to the array keeps its length in the type, which the range loops need.
const StoredWindowSlot (&StoredWindowSlots())[7] {
    static const StoredWindowSlot slots[7] = {
        {kWindowSlotMain, "Main", {2, 0, 0, 6000, 8000}},
        {kWindowSlotCad, "CAD", {2, 0, 0, 6000, 8000}},
        {kWindowSlotCueEditor, "CUEEDIT", {3, 0, 0, 600, 800}},
        {kWindowSlotCalcPhotometrics, "CALCPHOTOMETRICS", {3, 0, 0, 500, 650}},
        {kWindowSlotCalcElectrics, "CALCELECTRICS", {3, 0, 0, 300, 400}},
        {kWindowSlotCalcTvFilm, "CALCTVFILM", {3, 0, 0, 300, 400}},
        {kWindowSlotCloud, "CLOUD", {2, 0, 0, 6000, 8000}},
    };
    return slots;
}

void ReadWindowSlots() {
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
    // Declared outside the loop so that it spans all 35 writes.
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
    // Gives zeros (State 0, normal), not the defaults of the stored windows.
    WindowSlotValues() = WindowSlotsState{};
}
