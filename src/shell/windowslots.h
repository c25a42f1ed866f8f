#pragma once
// The remembered state and place of each main window.
#include <cstdint>

#include "base/fixedarray.h"

struct WindowSlot {
    int16_t State = 0;  // 0 normal, 1 minimised, 2 maximised, 3 not open at the last exit
    int32_t Top = 0;    // twips, in the coordinates of the window's container
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    bool operator==(const WindowSlot&) const = default;
};

// Slots by window: 0 main frame, 1 drawing window, 2 help browser,
// 3 electrics calculators, 5 photometrics calculator, 6 TV/film calculators,
// 9 cue editor, 10 cloud window (4, 7 and 8 are unused).
inline constexpr int kWindowSlotMain = 0;
inline constexpr int kWindowSlotCad = 1;
inline constexpr int kWindowSlotBrowser = 2;
inline constexpr int kWindowSlotCalcElectrics = 3;
inline constexpr int kWindowSlotCalcPhotometrics = 5;
inline constexpr int kWindowSlotCalcTvFilm = 6;
inline constexpr int kWindowSlotCueEditor = 9;
inline constexpr int kWindowSlotCloud = 10;
inline constexpr int16_t kWindowStateNotOpen = 3;

extern FixedArray<WindowSlot, 0, 10> WindowSlots;

// Writes the window slots into the settings file.
void SaveWindowSlots();

// Every slot back to all zeros.
void ResetWindowSlots();
