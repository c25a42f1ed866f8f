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
inline const FieldKey<SymbolTextSlot> kPlacementTextKeys[] = {
    Key<SymbolTextSlot>("Flag", Int16<&SymbolTextSlot::Flag>()),
    Key<SymbolTextSlot>("X", Single<&SymbolTextSlot::X>()),
    Key<SymbolTextSlot>("Y", Single<&SymbolTextSlot::Y>()),
    Key<SymbolTextSlot>("String", Text<&SymbolTextSlot::String>(), StoreWhen::NotEmpty,
                        ReadFix::Trim)
        .WriteTrimmed(),
    Key<SymbolTextSlot>("Justify", Int16<&SymbolTextSlot::Justify>(), StoreWhen::NotZero),
    Key<SymbolTextSlot>("FontStyle", Text<&SymbolTextSlot::FontStyle>(), StoreWhen::NotEmpty,
                        ReadFix::Trim),
    Key<SymbolTextSlot>("FontSize", Single<&SymbolTextSlot::FontSize>()),
    Key<SymbolTextSlot>("FontBold", Int16<&SymbolTextSlot::FontBold>(), StoreWhen::NotZero),
    Key<SymbolTextSlot>("FontItalic", Int16<&SymbolTextSlot::FontItalic>(), StoreWhen::NotZero),
    Key<SymbolTextSlot>("FontUnderline", Int16<&SymbolTextSlot::FontUnderline>(),
                        StoreWhen::NotZero),
};

namespace symbol_keys {
// TEXT1Flag .. TEXT10FontUnderline, slot by slot.
void Texts(SymbolPlacement& sym, std::string_view section, const KeyPass& pass);
}  // namespace symbol_keys

// Keys of section Graphic<n>, in the order written; "Number" carries the
// section number n that the pass gives.
inline const FieldKey<SymbolPlacement> kSymbolPlacementKeys[] = {
    Custom<SymbolPlacement>(&plot_keys::SectionNumber<SymbolPlacement, &SymbolPlacement::Number>),
    Key<SymbolPlacement>("Flag", Int16<&SymbolPlacement::Flag>()),
    Key<SymbolPlacement>("Page", Int16<&SymbolPlacement::Page>()),
    Key<SymbolPlacement>("Type", Int32<&SymbolPlacement::Type>(), StoreWhen::Positive),
    Key<SymbolPlacement>("TypeName", Text<&SymbolPlacement::TypeName>(), StoreWhen::NotEmpty,
                         ReadFix::Trim),
    Key<SymbolPlacement>("Group", Int32<&SymbolPlacement::Group>(), StoreWhen::Positive),
    Key<SymbolPlacement>("Layer", Int16<&SymbolPlacement::Layer>(), StoreWhen::Positive)
        .AfterRead(&text_keys::Layer<SymbolPlacement>),
    Key<SymbolPlacement>("ObjectColor", Int32<&SymbolPlacement::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](SymbolPlacement& s, int, const KeyPass&) { s.ObjectColor = 0; }),
    Key<SymbolPlacement>("ObjectColorBy", Int16<&SymbolPlacement::ObjectColorBy>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](SymbolPlacement& s, int, const KeyPass&) { s.ObjectColorBy = 0; }),
    Key<SymbolPlacement>("Scale", Single<&SymbolPlacement::Scale>(), StoreWhen::NotZero)
        .AfterRead([](SymbolPlacement& s, int, const KeyPass&, KeyRead) {
            if (s.Scale == 0.0f) s.Scale = 1.0f;
        }),
    Key<SymbolPlacement>("Purpose", Text<&SymbolPlacement::Purpose>(), StoreWhen::NotEmpty,
                         ReadFix::Trim),
    Key<SymbolPlacement>("X", Single<&SymbolPlacement::X>()),
    Key<SymbolPlacement>("Y", Single<&SymbolPlacement::Y>()),
    Key<SymbolPlacement>("Trim", Single<&SymbolPlacement::Trim>()).ReadIf([](double v) {
        return v > 6.1;
    }),
    // Angles are stored when not 0, so that negative angles survive a save.
    Key<SymbolPlacement>("Orientation", Int16<&SymbolPlacement::Orientation>(), StoreWhen::NotZero),
    Key<SymbolPlacement>("Pitch", Int16<&SymbolPlacement::Pitch>(), StoreWhen::NotZero),
    Key<SymbolPlacement>("Roll", Int16<&SymbolPlacement::Roll>(), StoreWhen::NotZero),
    Key<SymbolPlacement>("Accessory", Text<&SymbolPlacement::Accessory>(), StoreWhen::NotEmpty,
                         ReadFix::Trim),
    Key<SymbolPlacement>("Suppress3D", Int16<&SymbolPlacement::Suppress3D>(), StoreWhen::Positive),
    Custom<SymbolPlacement>(&symbol_keys::Texts),
    SlotKey<SymbolPlacement>("DISPLAYACCY", kDisplayAccySwitches,
                             SlotInt16<&SymbolPlacement::DisplayAccy>(), StoreWhen::Always,
                             ReadFix::None, "Flag")
        .ReadIf([](double v) { return v > 6.1; }),
};
