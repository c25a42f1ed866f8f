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
inline const FieldKey<TextItem> kTextItemKeys[] = {
    Custom<TextItem>(&plot_keys::SectionNumber<TextItem, &TextItem::Number>),
    Key<TextItem>("Flag", Int16<&TextItem::Flag>()),
    Key<TextItem>("Page", Int16<&TextItem::Page>()),
    Key<TextItem>("Group", Int32<&TextItem::Group>()),
    Key<TextItem>("Layer", Int16<&TextItem::Layer>()).AfterRead(&text_keys::Layer<TextItem>),
    Key<TextItem>("ObjectColor", Int32<&TextItem::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](TextItem& t, int, const KeyPass&) { t.ObjectColor = 0; }),
    Key<TextItem>("TextString", Text<&TextItem::TextString>(), StoreWhen::Always, ReadFix::Trim)
        .WriteTrimmed(),
    Key<TextItem>("X", Single<&TextItem::X>()),
    Key<TextItem>("Y", Single<&TextItem::Y>()),
    // Stored when not 0, so that a negative angle survives a save.
    Key<TextItem>("Rotation", Int16<&TextItem::Rotation>(), StoreWhen::NotZero),
    Key<TextItem>("FontStyle", Text<&TextItem::FontStyle>(), StoreWhen::Always, ReadFix::Trim),
    Key<TextItem>("FontSize", Single<&TextItem::FontSize>()),
    Key<TextItem>("FontBold", Int16<&TextItem::FontBold>(), StoreWhen::NotZero),
    Key<TextItem>("FontItalic", Int16<&TextItem::FontItalic>(), StoreWhen::NotZero),
    Key<TextItem>("FontUnderline", Int16<&TextItem::FontUnderline>(), StoreWhen::NotZero),
};

// Keys of section RULER<n>, in the order written; every key is written.
inline const FieldKey<Ruler> kRulerKeys[] = {
    Key<Ruler>("Flag", Int16<&Ruler::Flag>()),
    Key<Ruler>("Page", Int16<&Ruler::Page>()),
    Key<Ruler>("Group", Int32<&Ruler::Group>()),
    Key<Ruler>("Layer", Int16<&Ruler::Layer>()).AfterRead(&text_keys::Layer<Ruler>),
    Key<Ruler>("ObjectColor", Int32<&Ruler::ObjectColor>())
        .ReadIf([](double v) { return v > 9.1; })
        .WhenMissing([](Ruler& r, int, const KeyPass&) { r.ObjectColor = 0; }),
    Key<Ruler>("Style", Int16<&Ruler::Style>())
        .ReadIf([](double v) { return v > 6.1; })
        .AfterRead([](Ruler& r, int, const KeyPass&, KeyRead o) {
            if (o == KeyRead::NotAsked) r.Style = 0;
        }),
    Key<Ruler>("Length", Single<&Ruler::Length>()),
    Key<Ruler>("X", Single<&Ruler::X>()),
    Key<Ruler>("Y", Single<&Ruler::Y>()),
    Key<Ruler>("Rotation", Int16<&Ruler::Rotation>()),
    Key<Ruler>("FontStyle", Text<&Ruler::FontStyle>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](Ruler& r, int, const KeyPass&) { r.FontStyle = "Arial"; }),
    Key<Ruler>("FontSize", Single<&Ruler::FontSize>())
        .WhenMissing([](Ruler& r, int, const KeyPass&) { r.FontSize = 9.0f; }),
    Key<Ruler>("FontBold", Int16<&Ruler::FontBold>()),
    Key<Ruler>("FontItalic", Int16<&Ruler::FontItalic>()),
    Key<Ruler>("Min", Single<&Ruler::Min>()),
    Key<Ruler>("Max", Single<&Ruler::Max>()),
};
