/*
 * Maps a SymbolPlacement to the keys of its design-file section, using two tables of field keys.
 * The placement table covers the record's own fields; one custom entry in it calls
 * symbol_keys::Texts, which applies the slot table to each of the ten text slots. Conditions and
 * follow-up steps attached to single keys deal with files of older versions and with absent
 * values. The tables are private to the file and reach other code through the two spans.
 */
#include "model/plot_symbols.h"

namespace symbol_keys {

// Has the signature of a custom key entry, so the placement table can run it in its place among
// the plain keys. It does not look into `pass` but hands it on unchanged for each slot.
void Texts(SymbolPlacement& sym, std::string_view section, const KeyPass& pass) {
    // k is both the array index and part of the key name, so the loop must follow the 1-based
    // bounds of Texts: k = 3 takes sym.Texts(3) with the prefix "TEXT3", which gives keys such as
    // TEXT3Flag.
    for (int k = 1; k <= kPlacementTexts; ++k)
        TransferSubRecord(sym.Texts(k), section, SlotKeyName("TEXT", k), kPlacementTextKeys, pass,
                          k);
}

}  // namespace symbol_keys

// ---- file keys ----------------------------------------------------------------

namespace {
// The names here are only the tail of a key; the slot prefix goes in front. Flag, X, Y and
// FontSize have no store condition, while a slot with no text, font or style leaves those keys
// out. String is trimmed on reading and on writing, FontStyle on reading only.
const FieldKey<SymbolTextSlot> kPlacementTextKeysTable[] = {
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
}  // namespace
// A namespace-level const is local to its file by default; the extern declaration in the header is
// what lets other files link to this span. It holds just a pointer and a length, so the table
// behind it must stay a static array.
const std::span<const FieldKey<SymbolTextSlot>> kPlacementTextKeys(kPlacementTextKeysTable);

namespace {
// Entry order is file order, so moving an entry changes the files written. Type, Group and Layer
// are stored only above 0. Layer is then adjusted after reading: a 3 from a version 6.1 file
// becomes 13, a 3 from version 6.2 stays 3.
const FieldKey<SymbolPlacement> kSymbolPlacementKeysTable[] = {
    plot_keys::SectionNumberKey<SymbolPlacement, &SymbolPlacement::Number>(),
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
            // Tests the field and not the read outcome, so a 0 from the file and a 0 left from a
            // fresh record both become 1. A placement saved with Scale 0 therefore draws the same
            // after loading but no longer compares equal to the one saved.
            if (s.Scale == 0.0f) s.Scale = 1.0f;
        }),
    Key<SymbolPlacement>("Purpose", Text<&SymbolPlacement::Purpose>(), StoreWhen::NotEmpty,
                         ReadFix::Trim),
    Key<SymbolPlacement>("X", Single<&SymbolPlacement::X>()),
    Key<SymbolPlacement>("Y", Single<&SymbolPlacement::Y>()),
    Key<SymbolPlacement>("Trim", Single<&SymbolPlacement::Trim>()).ReadIf([](double v) {
        // The bound is exclusive: a version 6.1 file is not asked for this key, a 6.2 file is.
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
}  // namespace
// The span's length is not the number of keys in a section: the custom entry alone stands for up
// to 10 slots x 10 keys, and the last entry for 48 switches.
const std::span<const FieldKey<SymbolPlacement>> kSymbolPlacementKeys(kSymbolPlacementKeysTable);
