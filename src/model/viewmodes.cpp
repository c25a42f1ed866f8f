/*
 * Owns the running view modes; the global names are references into that object, so a reset
 * assigns over it in place and they stay bound.
 */
#include "model/viewmodes.h"

namespace area_state {
ViewModesState viewModes;
}

int16_t& FocusMode = area_state::viewModes.FocusMode;
int16_t& HangMode = area_state::viewModes.HangMode;
int16_t& PictorialView = area_state::viewModes.PictorialView;
int16_t& SymbolViewColorBy = area_state::viewModes.SymbolViewColorBy;
std::string& CurrentSymbolName = area_state::viewModes.CurrentSymbolName;

void ResetViewModes() {
    ViewModes() = ViewModesState{};
}
