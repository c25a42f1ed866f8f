#pragma once
// The drawing window's View menu modes that a new saved view copies.
#include <cstdint>
#include <string>

extern int16_t& FocusMode;      // "Focus Status" view on (-1)
extern int16_t& HangMode;       // "Hang Status" view on (-1)
extern int16_t& PictorialView;  // "Pictorial Mode" on (-1)
// Colour mode while a graphic symbol is edited (no drawing current): 1 items by their object
// colour, any other value by the colour of their accessory kind.
extern int16_t& SymbolViewColorBy;
// Name of the graphic symbol open in the symbol editor ("New Symbol" for a new one).
extern std::string& CurrentSymbolName;

// The values above, each with its start value; the names above refer into the running one.
struct ViewModesState {
    int16_t FocusMode = 0;
    int16_t HangMode = 0;
    int16_t PictorialView = 0;
    int16_t SymbolViewColorBy = 0;
    std::string CurrentSymbolName;

    bool operator==(const ViewModesState&) const = default;
};
namespace area_state {
extern ViewModesState viewModes;
}
inline ViewModesState& ViewModes() {
    return area_state::viewModes;
}

// All off.
void ResetViewModes();
