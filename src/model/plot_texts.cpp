/*
 * Lists the design-file keys of free texts and of rulers, one table for each, published as spans.
 * Both use text_keys::Layer to bring older layer numbers up to date and read ObjectColor only from
 * versions above 9.1. They differ in what they leave out: texts omit a zero rotation and unset
 * font styles, whereas rulers store all their keys and supply a default font when it is missing.
 */
#include "model/plot_texts.h"

// ---- file keys ----------------------------------------------------------------

namespace {
// TextString and FontStyle are stored even when empty. TextString is trimmed both ways, so "
// Stage " is written and read as "Stage". For Layer, a 3 from a version 6.1 file becomes 13, and a
// missing key gives 10.
const FieldKey<TextItem> kTextItemKeysTable[] = {
    plot_keys::SectionNumberKey<TextItem, &TextItem::Number>(),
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
}  // namespace
// Refers to the table above without copying it; the header's extern declaration makes it visible
// to other files.
const std::span<const FieldKey<TextItem>> kTextItemKeys(kTextItemKeysTable);

namespace {
// There is no section-number entry because a ruler carries no number. A file without the font keys
// gives Arial at 9 points, so the ruler does not keep the empty name and zero size of a fresh
// record.
const FieldKey<Ruler> kRulerKeysTable[] = {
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
            // NotAsked is the outcome when the version test above fails, as for a 6.1 file. A key
            // that was asked for but is missing has a different outcome and does not pass through
            // this reset.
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
}  // namespace
// Its length follows the table, so a new ruler key needs an entry there and no count to update.
const std::span<const FieldKey<Ruler>> kRulerKeys(kRulerKeysTable);
