#pragma once
// The drawing window's View menu modes that a new saved view copies.
#include <cstdint>
#include <string>

extern int16_t FocusMode;      // "Focus Status" view on (-1)
extern int16_t HangMode;       // "Hang Status" view on (-1)
extern int16_t PictorialView;  // "Pictorial Mode" on (-1)
// Colour mode while a graphic symbol is edited (no drawing current): 1 items by their object
// colour, any other value by the colour of their accessory kind.
extern int16_t SymbolViewColorBy;
// Name of the graphic symbol open in the symbol editor ("New Symbol" for a new one).
extern std::string CurrentSymbolName;

// All off.
void ResetViewModes();
