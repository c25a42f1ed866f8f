/*
 * Holds the running tables of lamps, gels, gobos and other stock items, and the key tables that
 * carry one row of each to or from its library section. A key table serves both directions and its
 * rows run in order, so a custom step can rely on the fields handled before it, as the gel alias
 * does. The table references, the reset and the helpers all work on one state object. The filter
 * makers' sheet sizes feed the count of frame cuts, with the row number as the link between maker
 * text and sheet.
 */
#include "model/library_expendables.h"

#include <cmath>

#include "model/library_textnumbers.h"

namespace area_state {
// The references below bind once to this object's members, so new contents must be assigned into
// it. Its start values call BuiltInGelMakers during static initialisation, so that function must
// not depend on the globals here.
ExpendablesState expendables;
}

VbArray<LampType>& Lamps = area_state::expendables.Lamps;
VbArray<LampType>& LampDatabase = area_state::expendables.LampDatabase;
VbArray<GelColor>& Gels = area_state::expendables.Gels;
VbArray<GelColor>& GelDatabase = area_state::expendables.GelDatabase;
VbArray<GoboPattern>& Gobos = area_state::expendables.Gobos;
VbArray<GoboPattern>& GoboDatabase = area_state::expendables.GoboDatabase;
VbArray<MiscLibItem>& MiscLibTypes = area_state::expendables.MiscLibTypes;
VbArray<GelMaker>& GelMakers = area_state::expendables.GelMakers;
int16_t& MaxLamps = area_state::expendables.MaxLamps;

namespace {

// Lamps, gels and gobos write their texts trimmed; stock items as held.
using librarykeys::NumberKey;
using librarykeys::StockTextKey;
using librarykeys::TextKey;

// ---- lamps ----------------------------------------------------------------

using L = LampType;

// The id is a number in the record but text in the file, hence a custom step instead of a
// NumberKey row.
void TransferLampRefId(L& r, std::string_view section, const KeyPass& pass) {
    TransferNumberAsText(pass, section, pass.KeyName("refID"), r.refID);
}

// A lamp field without a row here is lost on saving. FirstSlot(0) matches the 0 to 1 bounds of FA
// and BA, and an angle of 0 is left out of the file.
const FieldKey<L> kLampKeys[] = {
    Custom<L>(&TransferLampRefId),
    TextKey<L>("Manuf", Text<&L::Manuf>()),
    TextKey<L>("Code", Text<&L::Code>()),
    TextKey<L>("Base", Text<&L::Base>()),
    NumberKey<L>("Qty", Int16<&L::Qty>()),
    NumberKey<L>("Price1", Single<&L::Price1>()),
    NumberKey<L>("Voltage", Int16<&L::Voltage>()),
    NumberKey<L>("Wattage", Int16<&L::Wattage>()),
    NumberKey<L>("ColorTemperature", Int16<&L::ColorTemperature>()),
    NumberKey<L>("CRI", Single<&L::CRI>()),
    NumberKey<L>("Hours", Int16<&L::Hours>()),
    NumberKey<L>("Lumens", Int32<&L::Lumens>()),
    NumberKey<L>("FixFoc", Int16<&L::FixFoc>()),
    SlotKey<L>("FA", 1, SlotSingle<&L::FA>(), StoreWhen::NotZero).FirstSlot(0),
    SlotKey<L>("BA", 1, SlotSingle<&L::BA>(), StoreWhen::NotZero).FirstSlot(0),
};

// ---- gels -----------------------------------------------------------------

using G = GelColor;

void TransferGelRefId(G& r, std::string_view section, const KeyPass& pass) {
    TransferNumberAsText(pass, section, pass.KeyName("refID"), r.refID);
}

// Always written, "Gel" when empty; read as "Gel" when missing.
void TransferGelCategory(G& r, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Category");
    if (pass.Writing()) {
        // Only the copy gets the default: the record keeps its empty Category until it is read
        // back, then as "Gel".
        std::string v = r.Category.empty() ? std::string("Gel") : TrimSpaces(r.Category);
        TransferText(pass, section, key, v);
        return;
    }
    std::string v;
    r.Category = TransferText(pass, section, key, v) ? TrimSpaces(v) : std::string("Gel");
}

// After the gel's last key: a gel read without an alias gets one.
void FormGelAlias(G& r, std::string_view, const KeyPass& pass) {
    // Must stay the last row, because the alias is built from Manuf and ColorNumber, which have to
    // be read first. Writing leaves the record untouched.
    if (pass.Reading() && r.Alias.empty()) r.Alias = GelAliasFromMaker(r);
}

// Blue comes before Green here, unlike in the struct. This sets only the order in the file, since
// each row is bound to its field by name.
const FieldKey<G> kGelKeys[] = {
    Custom<G>(&TransferGelRefId),
    TextKey<G>("Alias", Text<&G::Alias>()),
    NumberKey<G>("Qty", Int16<&G::Qty>()),
    TextKey<G>("Manuf", Text<&G::Manuf>()),
    NumberKey<G>("ColorNumber", Int16<&G::ColorNumber>()),
    TextKey<G>("ColorName", Text<&G::ColorName>()),
    Custom<G>(&TransferGelCategory),
    NumberKey<G>("Transmission", Int16<&G::Transmission>()),
    Key<G>("MiredShift", Int16<&G::MiredShift>(), StoreWhen::NotZero),
    Key<G>("StopLoss", Single<&G::StopLoss>(), StoreWhen::NotZero),
    Key<G>("Absorption", Single<&G::Absorption>(), StoreWhen::NotZero),
    Key<G>("ChromaCoordX", Single<&G::ChromaCoordX>(), StoreWhen::NotZero),
    Key<G>("ChromaCoordY", Single<&G::ChromaCoordY>(), StoreWhen::NotZero),
    NumberKey<G>("Red", Int16<&G::Red>()),
    NumberKey<G>("Blue", Int16<&G::Blue>()),
    NumberKey<G>("Green", Int16<&G::Green>()),
    TextKey<G>("Graph", Text<&G::Graph>()),
    TextKey<G>("Notes", Text<&G::Notes>()),
    Custom<G>(&FormGelAlias),
};

// ---- gobos ----------------------------------------------------------------

using P = GoboPattern;

const FieldKey<P> kGoboKeys[] = {
    TextKey<P>("Alias", Text<&P::Alias>()),
    NumberKey<P>("Qty", Int16<&P::Qty>()),
    TextKey<P>("Manuf", Text<&P::Manuf>()),
    TextKey<P>("Category", Text<&P::Category>()),
    TextKey<P>("Style", Text<&P::Style>()),
    TextKey<P>("Material", Text<&P::Material>()),
    TextKey<P>("Name", Text<&P::Name>()),
    TextKey<P>("Number", Text<&P::Number>()),
    // Always written: a gobo of transmission 0 must not read back as the
    // 100 that older files without the key get.
    Key<P>("Transmission", Int16<&P::Transmission>(), StoreWhen::Always)
        .WhenMissing([](P& r, int, const KeyPass&) { r.Transmission = 100; }),
    TextKey<P>("Size", Text<&P::Size>()),
    TextKey<P>("PicFile", Text<&P::PicFile>()),
    TextKey<P>("Notes", Text<&P::Notes>()),
};

// ---- other stock items ----------------------------------------------------

using M = MiscLibItem;

// Flag is a stored key here, unlike in the lamp, gel and gobo tables.
const FieldKey<M> kMiscKeys[] = {
    Key<M>("Flag", Int16<&M::Flag>()),
    Key<M>("Qty", Int16<&M::Qty>()),
    Key<M>("Price", Single<&M::Price>()),
    StockTextKey<M>("Unit", Text<&M::Unit>()),
    StockTextKey<M>("Category", Text<&M::Category>()),
    StockTextKey<M>("Name", Text<&M::Name>()),
};

}  // namespace

// The spans take their length from the arrays above, so a row added there needs no change here.
const std::span<const FieldKey<LampType>> kLampTypeKeys(kLampKeys);
const std::span<const FieldKey<GelColor>> kGelColorKeys(kGelKeys);
const std::span<const FieldKey<GoboPattern>> kGoboPatternKeys(kGoboKeys);
const std::span<const FieldKey<MiscLibItem>> kMiscLibItemKeys(kMiscKeys);

// The row numbers must agree with GelMakerRow, which returns them as plain numbers.
VbArray<GelMaker> BuiltInGelMakers() {
    VbArray<GelMaker> makers(0, 3);
    makers(0) = GelMaker{20.0f, 24.0f, "ROSCO"};
    makers(1) = GelMaker{21.0f, 24.0f, "LEE"};
    makers(2) = GelMaker{20.0f, 24.0f, "GAM"};
    makers(3) = GelMaker{20.0f, 24.0f, "APOLLO"};
    return makers;
}

void InitGelMakers() {
    GelMakers = BuiltInGelMakers();
}

std::string GelAliasFromMaker(const GelColor& gel) {
    // The first character (all bytes of it when the maker's text is not ASCII).
    size_t n = gel.Manuf.empty() ? 0 : 1;
    while (n < gel.Manuf.size() && (static_cast<unsigned char>(gel.Manuf[n]) & 0xC0) == 0x80) ++n;
    // n covers the first byte and the UTF-8 continuation bytes (10xxxxxx) after it, so a letter of
    // several bytes is not cut apart. "LEE" with 7 gives "L07", with 201 "L201".
    std::string alias = gel.Manuf.substr(0, n);
    if (gel.ColorNumber < 10) alias += '0';
    alias += std::to_string(gel.ColorNumber);
    return alias;
}

// The comparison is exact and case-sensitive; a maker that is not listed is measured with the
// ROSCO sheet.
int16_t GelMakerRow(std::string_view maker) {
    if (maker == "ROSCO") return 0;
    if (maker == "LEE") return 1;
    if (maker == "GAM") return 2;
    if (maker == "APOLLO") return 3;
    return 0;
}

// Frames are laid out one way round only, width along sheet width. A 7.5 by 7.5 inch frame on a
// LEE sheet gives 21 / 7.5 = 2.8 across and 24 / 7.5 = 3.2 down, so 2 * 3 = 6 cuts. makerRow must
// be a row of GelMakers.
int32_t GelCutsPerSheet(int16_t makerRow, float frameWidth, float frameHeight,
                        int16_t measureSystem) {
    // Written as a negated "above 0" so that a NaN size also ends here.
    if (!(frameWidth > 0.0f) || !(frameHeight > 0.0f)) return 0;
    const GelMaker& m = GelMakers(makerRow);
    double across = 0.0, down = 0.0;
    if (measureSystem == 1) {
        across = static_cast<double>(m.SheetWidth) / frameWidth;
        down = static_cast<double>(m.SheetHeight) / frameHeight;
    } else {
        // Sheet in centimetres, frame in millimetres.
        across = m.SheetWidth * 2.54 / (frameWidth / 10.0f);
        down = m.SheetHeight * 2.54 / (frameHeight / 10.0f);
    }
    // Each direction is rounded down before multiplying, because part pieces from the two
    // directions cannot make a whole cut.
    const double cuts = std::floor(across) * std::floor(down);
    // Tiny frames can give more cuts than 32 bits hold, and casting such a double would be
    // undefined, so the result stops at the largest int32_t.
    return cuts >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(cuts);
}

// Adds one step of 20 per call and leaves Lamps itself unsized. From 100, a need of 101 raises the
// limit to 120 and gives true; a need of 130 also raises it to 120 but gives false. The 32767 - 20
// test keeps the sum within int16_t.
bool GrowLampCapacity(int32_t needed) {
    if (needed > MaxLamps && MaxLamps <= 32767 - 20) MaxLamps = static_cast<int16_t>(MaxLamps + 20);
    return needed <= MaxLamps;
}

void ResetExpendables() {
    Expendables() = ExpendablesState{};
}
