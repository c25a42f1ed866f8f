/*
 * Keeps the view mode globals; the reset also clears SymbolViewColorBy and the current symbol
 * name.
 */
#include "cad/viewmodes.h"

int16_t FocusMode = 0;
int16_t HangMode = 0;
int16_t PictorialView = 0;
int16_t SymbolViewColorBy = 0;
std::string CurrentSymbolName;

void ResetViewModes() {
    FocusMode = 0;
    HangMode = 0;
    PictorialView = 0;
    SymbolViewColorBy = 0;
    CurrentSymbolName.clear();
}
