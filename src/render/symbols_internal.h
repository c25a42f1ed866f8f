#pragma once
// What the two stages of DrawSymbol share.
#include <cstdint>

class Surface;
struct SymbolPlacement;

// One call of DrawSymbol after its index and scale are settled.
struct SymbolCall {
    Surface& picture;
    int32_t symbol;  // a valid index of SymbolLibrary
    int32_t owner;
    float x;
    float y;
    int32_t placement;
    int16_t angle;
    float scale;
};

// The placement the call draws for, or nullptr.
const SymbolPlacement* CallPlacement(const SymbolCall& call);
bool IsTemplatePlacement(const SymbolPlacement& placement);

// The text stage: the ten text slots, after the primitives. May change call.angle.
void DrawSymbolTexts(SymbolCall& call);
