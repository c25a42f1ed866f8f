#pragma once
// What the editing engine keeps while the program runs: the count of design changes the tools
// made, the kind the data editor picked, the symbol editor's change marks, the gel the gel
// assignment gives, and the last item the draw tools drew of each kind. One object owns it; a
// reset gives a fresh one. The names the code uses are declared beside their routines
// (designedits.h, inventorypresence.h, symboleditor.h, gelassign.h, edithistory.h).
#include <array>
#include <cstdint>
#include <string>

// The last item kind the draw tools' history keeps an item of.
inline constexpr int16_t kLastDrawnKind = 16;

struct EditingEngineState {
    int32_t DesignEditCount = 0;
    int32_t DataEditPickedType = 0;
    int16_t SymbolLibraryChanged = 0;
    int16_t SymbolEditorChanged = 0;
    std::string AssignGel;
    std::array<int32_t, kLastDrawnKind + 1> DrawnItems{};  // by kind; 0 none
    bool operator==(const EditingEngineState&) const = default;
};

EditingEngineState& EditingEngine();
// A fresh editing engine.
void ResetEditingEngineState();
