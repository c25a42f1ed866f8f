#pragma once
// Where the main windows stood and in which state they were when the program
// last closed. One slot per kind of main window; the settings file keeps the
// slots of the windows that have a key prefix.
#include <cstdint>
#include <string>

#include "base/fixedarray.h"

struct WindowSlot {
    int16_t State = 0;   // 0 normal, 1 minimised, 2 maximised, 3 not open at the last exit
    int32_t Top = 0;     // twips, in the coordinates of the window's container
    int32_t Left = 0;    // twips
    int32_t Height = 0;  // outer height, twips
    int32_t Width = 0;   // outer width, twips

    bool operator==(const WindowSlot&) const = default;
};

// Slots by window: 0 main frame, 1 drawing window, 2 help browser,
// 3 electrics calculators, 5 photometrics calculator, 6 TV/film calculators,
// 9 cue editor, 10 cloud window (4, 7 and 8 belong to no window).
inline constexpr int kWindowSlotMain = 0;
inline constexpr int kWindowSlotCad = 1;
inline constexpr int kWindowSlotBrowser = 2;
inline constexpr int kWindowSlotCalcElectrics = 3;
inline constexpr int kWindowSlotCalcPhotometrics = 5;
inline constexpr int kWindowSlotCalcTvFilm = 6;
inline constexpr int kWindowSlotCueEditor = 9;
inline constexpr int kWindowSlotCloud = 10;
inline constexpr int kWindowSlotCount = 11;
// The State of a window that was not open when the program closed.
inline constexpr int16_t kWindowStateNotOpen = 3;

// Slots 0 to 10, all zero until the settings are read.
extern FixedArray<WindowSlot, 0, 10>& WindowSlots;

// A window whose slot the settings file keeps: its slot, its key prefix and
// the slot it starts with when the file has no keys for it.
struct StoredWindowSlot {
    int slot;
    const char*
        prefix;  // keys are the prefix followed by "Setting", "Top", "Left", "Height", "Width"
    WindowSlot defaults;
};
// In the order the settings file reads them: Main, CAD, CUEEDIT,
// CALCPHOTOMETRICS, CALCELECTRICS, CALCTVFILM, CLOUD.
const StoredWindowSlot (&StoredWindowSlots())[7];

// Reads the five keys of every stored window from the settings file into its
// slot ("Setting" as a 16-bit number, the others as 32-bit numbers, by the
// lenient number rules of the settings file). A missing key gives the
// window's default; a value out of range leaves the field as it was.
void ReadWindowSlots();

// Writes the five keys of every stored window, in the order Main, CAD,
// CUEEDIT, CALCPHOTOMETRICS, CALCELECTRICS, CALCTVFILM, CLOUD; failing writes
// are skipped.
void SaveWindowSlots();

// The values above, each with its start value; the names above refer into the running one.
struct WindowSlotsState {
    FixedArray<WindowSlot, 0, 10> WindowSlots = {};

    bool operator==(const WindowSlotsState&) const = default;
};
namespace area_state {
extern WindowSlotsState windowSlots;
}
inline WindowSlotsState& WindowSlotValues() {
    return area_state::windowSlots;
}

// All slots back to zero.
void ResetWindowSlots();
