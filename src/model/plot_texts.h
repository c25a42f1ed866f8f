#pragma once
// TextItem: one free text on the plot; Ruler: one scale ruler. With their
// design-file keys. (Placed graphic symbols: plot_symbols.h.)
#include <cstdint>
#include <string>

#include "model/fieldkeys.h"
#include "model/plot_keys.h"

struct TextItem {
    int32_t Number = 0;  // a new text gets its index
    int16_t Flag = 0;    // -1 deleted, 0 live
    int16_t Page = 0;    // drawing 1 to 20
    int32_t Group = 0;
    int16_t Layer = 0;
    std::string TextString;
    float X = 0.0f;
    float Y = 0.0f;
    int16_t Rotation = 0;   // degrees
    std::string FontStyle;  // font name
    float FontSize = 0.0f;  // points
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    int16_t FontUnderline = 0;
    uint32_t ObjectColor = 0;
    bool operator==(const TextItem&) const = default;
};

// A ruler has no number of its own.
struct Ruler {
    int16_t Flag = 0;
    int16_t Page = 0;
    int16_t Layer = 0;
    int32_t Group = 0;
    int16_t Style = 0;  // line, T-square or cross
    float Length = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    int16_t Rotation = 0;
    std::string FontStyle;
    float FontSize = 0.0f;
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    float Min = 0.0f;
    float Max = 0.0f;
    uint32_t ObjectColor = 0;
    bool operator==(const Ruler&) const = default;
};

namespace text_keys {
// "Layer" of texts, rulers and placed symbols: older files store it 10
// lower; missing or 0 gives 10.
template <class R>
void Layer(R& item, int slot, const KeyPass& pass, KeyRead outcome) {
    if (outcome == KeyRead::Found && pass.version < 6.2)
        item.Layer = ToInt16Checked(int32_t{item.Layer} + 10);
    else if (outcome == KeyRead::Missing)
        item.Layer = 10;
    if (item.Layer == 0) item.Layer = 10;
    (void)slot;
}
}  // namespace text_keys

// Keys of section TEXT<n>, in the order written; "Number" carries the
// section number n that the pass gives.
extern const std::span<const FieldKey<TextItem>> kTextItemKeys;

// Keys of section RULER<n>, in the order written; every key is written.
extern const std::span<const FieldKey<Ruler>> kRulerKeys;
