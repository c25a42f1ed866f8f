#include "cad/viewmodes.h"

int16_t FocusMode;
int16_t HangMode;
int16_t PictorialView;

void ResetViewModes() {
    FocusMode = 0;
    HangMode = 0;
    PictorialView = 0;
}
