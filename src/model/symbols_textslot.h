#pragma once
// One text slot of a graphic symbol: the place and font of an attribute
// label (library symbols) or of a placed symbol's own text (placements copy
// the slots of their library symbol).
#include <cstdint>
#include <string>

struct SymbolTextSlot {
    int16_t Flag = 0;  // 0 shown, non-zero hidden
    float X = 0.0f;    // relative to the insertion point, symbol units
    float Y = 0.0f;
    std::string String;  // default text, in a library symbol the label's caption
    int16_t Justify = 0;
    std::string FontStyle;  // font name
    float FontSize = 0.0f;  // points at scale 1
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    int16_t FontUnderline = 0;
    uint32_t Color = 0;  // not stored: text colour from the XML equipment import

    bool operator==(const SymbolTextSlot&) const = default;
};
