#include "model/viewmodes.h"

int16_t FocusMode;
int16_t HangMode;
int16_t PictorialView;
int16_t SymbolViewColorBy;
std::string CurrentSymbolName;

void ResetViewModes() {
    FocusMode = 0;
    HangMode = 0;
    PictorialView = 0;
    SymbolViewColorBy = 0;
    CurrentSymbolName.clear();
}
