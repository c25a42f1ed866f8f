#pragma once
// The drawing window's View menu modes that a new saved view copies.
#include <cstdint>

extern int16_t FocusMode;      // "Focus Status" view on (-1)
extern int16_t HangMode;       // "Hang Status" view on (-1)
extern int16_t PictorialView;  // "Pictorial Mode" on (-1)

// All three off.
void ResetViewModes();
