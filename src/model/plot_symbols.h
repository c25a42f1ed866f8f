#pragma once
// SymbolPlacement: one graphic symbol of the symbol library placed on a
// drawing, with its own ten attribute texts and 48 accessory display
// switches. With its design-file keys.
#include <cstdint>
#include <string>

#include "base/fixedarray.h"
#include "model/fieldkeys.h"
#include "model/plot_keys.h"
#include "model/plot_texts.h"
#include "model/symbols_textslot.h"

inline constexpr int kPlacementTexts = 10;
inline constexpr int kDisplayAccySwitches = 48;

// Purpose of the placement that the graphic symbol editor uses as the
// template of the edited symbol's texts.
inline constexpr const char* kSymbolTemplatePurpose = "symboltemplate";

struct SymbolPlacement {
    int32_t Number = 0;  // a new placement gets its index
    int16_t Flag = 0;    // -1 deleted, 0 live
    int16_t Page = 0;    // drawing 1 to 20; 0 in the graphic symbol editor
    int32_t Type = 0;    // index in SymbolLibrary, relinked from TypeName
    std::string TypeName;
    int32_t Group = 0;
    int16_t Layer = 0;
    float Scale = 0.0f;   // 0 draws at scale 1
    std::string Purpose;  // "0" on the plot, kSymbolTemplatePurpose in the editor
    float X = 0.0f;
    float Y = 0.0f;
    float Trim = 0.0f;  // trim height, feet
    int16_t Orientation = 0;
    int16_t Pitch = 0;
    int16_t Roll = 0;
    std::string Accessory;
    int16_t Suppress3D = 0;  // non-zero: left out of the 3D view
    FixedArray<SymbolTextSlot, 1, kPlacementTexts> Texts;
    FixedArray<int16_t, 1, kDisplayAccySwitches> DisplayAccy;  // non-zero shown
    uint32_t ObjectColor = 0;
    int16_t ObjectColorBy = 0;  // 0 by object, non-zero by the symbol's own colours
    bool operator==(const SymbolPlacement&) const = default;
};

// Keys of one text slot of a placement (after the prefix "TEXT" + k). The
// colour of a slot is not stored in the design file.
extern const std::span<const FieldKey<SymbolTextSlot>> kPlacementTextKeys;

namespace symbol_keys {
// TEXT1Flag .. TEXT10FontUnderline, slot by slot.
void Texts(SymbolPlacement& sym, std::string_view section, const KeyPass& pass);
}  // namespace symbol_keys

// Keys of section Graphic<n>, in the order written; "Number" carries the
// section number n that the pass gives.
extern const std::span<const FieldKey<SymbolPlacement>> kSymbolPlacementKeys;
