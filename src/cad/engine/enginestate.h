#pragma once
// What the editing engine keeps while the program runs: the count of design changes the tools
// made, the kind the data editor picked, the symbol editor's change marks, the gel the gel
// assignment gives, and the last item the draw tools drew of each kind. One object owns it; a
// reset gives a fresh one, and the code reaches it through EditingEngine(); the symbol editor's
// marks keep their names beside their routines (symboleditor.h).
#include <array>
#include <cstdint>
#include <string>

// The last item kind the draw tools' history keeps an item of.
inline constexpr int16_t kLastDrawnKind = 16;

struct EditingEngineState {
    int32_t DesignEditCount = 0;  // design changes the tools made (designedits.h)
    // The fixture type picked from the Instruments menu while the instrument data editor is the
    // active window (0 nothing picked).
    int32_t DataEditPickedType = 0;
    int16_t SymbolLibraryChanged = 0;
    int16_t SymbolEditorChanged = 0;
    // The gel alias that the gel tool writes into the first colour slot of each instrument
    // clicked; empty for none.
    std::string AssignGel;
    std::array<int32_t, kLastDrawnKind + 1> DrawnItems{};  // by kind; 0 none
    bool operator==(const EditingEngineState&) const = default;
};

EditingEngineState& EditingEngine();
// A fresh editing engine.
void ResetEditingEngineState();
