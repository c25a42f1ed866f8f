// Text items, rulers and placed symbols through their design-file keys.
#include "model/plot_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/plot_symbols.h"
#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// The helpers deduce the record type from their span argument, and template deduction looks
// through no conversions. These named spans let the key tables be passed without spelling out the
// type at each call.
const std::span<const FieldKey<TextItem>> kTextK(kTextItemKeys);
const std::span<const FieldKey<Ruler>> kRulerK(kRulerKeys);
const std::span<const FieldKey<SymbolPlacement>> kSymbolK(kSymbolPlacementKeys);

class TextKeysTest : public ::testing::Test {
  protected:
    // GoogleTest runs this before the body of each test, so a test starts from the reset state
    // whatever an earlier one left behind.
    void SetUp() override { ResetProgramState(); }
};

// The fields set here are neither zero nor empty, and RoundTrip reads into a fresh record, so a
// value can arrive there only through the file.
TEST_F(TextKeysTest, EveryStoredFieldOfATextReadsBackEqual) {
    TextItem t;
    t.Number = 5;
    t.Flag = -1;
    t.Page = 2;
    t.Group = 7;
    t.Layer = 11;
    t.TextString = "Upstage";
    t.X = 1.5f;
    t.Y = -2.5f;
    t.Rotation = 45;
    t.FontStyle = "Arial";
    t.FontSize = 12.0f;
    t.FontBold = -1;
    t.FontItalic = 1;
    t.FontUnderline = -1;
    t.ObjectColor = 0x808040;
    EXPECT_RECORD_EQ(RoundTrip(t, kTextK), t, kTextK);
}

// The stored text is checked in the raw file, not just after reading, so the trimming is pinned to
// the write: "  Stage Left " is already "Stage Left" on disk.
TEST_F(TextKeysTest, TextIsWrittenTrimmedAndNegativeRotationSurvives) {
    TextItem t;
    t.TextString = "  Stage Left ";
    t.Rotation = -90;
    StoreFile file;
    WriteRecord(file.path(), t, "TEXT1", kTextK);
    const auto kv = SectionKeys(file.path(), "TEXT1");
    EXPECT_EQ(StoredValue(kv, "TextString"), "t:Stage Left");
    TextItem back;
    ReadRecord(file.path(), back, "TEXT1", kTextK, kWriteVersion);
    EXPECT_EQ(back.Rotation, -90);

    // A text with rotation 0 gets no Rotation key at all. Rulers differ: they write Rotation even
    // when it is 0.
    TextItem level;
    StoreFile zero;
    WriteRecord(zero.path(), level, "TEXT1", kTextK);
    EXPECT_FALSE(HasKey(SectionKeys(zero.path(), "TEXT1"), "Rotation"));
}

TEST_F(TextKeysTest, LayersAndColoursOfOlderFiles) {
    struct Case {
        double version;
        bool stored;
        int32_t layer;
        int16_t want;
    };
    // Up to 6.1 the stored layer is moved up by 10, so 4 reads as 14 and 3 as 13; at 6.2 a stored
    // 3 stays 3. A layer of 0 and a missing key both end as 10.
    const Case cases[] = {{6.1, true, 4, 14},
                          {6.1, true, 3, 13},
                          {6.2, true, 3, 3},
                          {9.2, true, 0, 10},
                          {9.2, false, 0, 10}};
    for (const Case& c : cases) {
        StoreFile file;
        // ObjectColor gives section T a key even in the case that leaves Layer out.
        std::vector<StoreValue> values = {Int("T", "ObjectColor", 255)};
        if (c.stored) values.push_back(Int("T", "Layer", c.layer));
        WriteStore(file.path(), values);
        SCOPED_TRACE(::testing::Message() << c.version << " " << c.layer);
        // The same file is read as a text, a ruler and a symbol, because all three must follow one
        // layer rule.
        EXPECT_EQ(ReadStored(file.path(), "T", kTextK, c.version).Layer, c.want);
        EXPECT_EQ(ReadStored(file.path(), "T", kRulerK, c.version).Layer, c.want);
        EXPECT_EQ(ReadStored(file.path(), "T", kSymbolK, c.version).Layer, c.want);
    }
    StoreFile colour;
    WriteStore(colour.path(), {Int("T", "ObjectColor", 255), Int("T", "ObjectColorBy", 1)});
    for (double v : {9.1, 9.15}) {
        // Both sides come from the same literal 9.1, so the comparison is exact: 9.1 ignores the
        // stored colour keys and 9.15 is the first version here that takes them.
        const uint32_t want = v > 9.1 ? 255u : 0u;
        EXPECT_EQ(ReadStored(colour.path(), "T", kTextK, v).ObjectColor, want) << v;
        EXPECT_EQ(ReadStored(colour.path(), "T", kRulerK, v).ObjectColor, want) << v;
        const SymbolPlacement sym = ReadStored(colour.path(), "T", kSymbolK, v);
        EXPECT_EQ(sym.ObjectColor, want) << v;
        EXPECT_EQ(sym.ObjectColorBy, v > 9.1 ? 1 : 0) << v;
    }
}

TEST_F(TextKeysTest, EveryRulerKeyIsWrittenAndReadBack) {
    Ruler r;
    r.Flag = -1;
    r.Page = 3;
    r.Layer = 12;
    r.Group = 4;
    r.Style = 2;
    r.Length = 30.0f;
    r.X = 10.0f;
    r.Y = 20.0f;
    r.Rotation = -90;
    r.FontStyle = "Arial Narrow";
    r.FontSize = 8.0f;
    r.FontBold = 1;
    r.FontItalic = 1;
    r.Min = 12.0f;
    r.Max = 18.0f;
    r.ObjectColor = 0xFF00FF;
    EXPECT_RECORD_EQ(RoundTrip(r, kRulerK), r, kRulerK);

    // Even a default ruler writes all 16 keys. The vectors are compared element by element, so the
    // order of the key table is checked along with the names.
    Ruler zero;
    StoreFile file;
    WriteRecord(file.path(), zero, "RULER1", kRulerK);
    EXPECT_EQ(KeyNames(SectionKeys(file.path(), "RULER1")),
              (std::vector<std::string>{"Flag", "Page", "Group", "Layer", "ObjectColor", "Style",
                                        "Length", "X", "Y", "Rotation", "FontStyle", "FontSize",
                                        "FontBold", "FontItalic", "Min", "Max"}));
}

TEST_F(TextKeysTest, RulerDefaultsOfMissingKeysAndOlderFiles) {
    StoreFile file;
    WriteStore(file.path(), {Int("R", "Style", 2)});
    Ruler now;
    ReadRecord(file.path(), now, "R", kRulerK, 9.2);
    EXPECT_EQ(now.FontStyle, "Arial");
    EXPECT_EQ(now.FontSize, 9.0f);
    EXPECT_EQ(now.Style, 2);
    // Style starts at 5 and the file holds 2, yet 0 comes out: for a 6.0 file the stored key is
    // ignored and the field is cleared, not left alone.
    Ruler v60;
    v60.Style = 5;
    ReadRecord(file.path(), v60, "R", kRulerK, 6.0);
    EXPECT_EQ(v60.Style, 0);
}

SymbolPlacement FullPlacement() {
    SymbolPlacement s;
    s.Number = 3;
    s.Flag = -1;
    s.Page = 2;
    s.Type = 14;
    s.TypeName = "Table";
    s.Group = 5;
    s.Layer = 16;
    s.Scale = 1.5f;
    s.Purpose = "0";
    s.X = 100.0f;
    s.Y = -50.0f;
    s.Trim = 3.0f;
    s.Orientation = 90;
    s.Pitch = 10;
    s.Roll = 20;
    s.Accessory = "NZ";
    s.Suppress3D = 1;
    // Slots count from 1 and their contents depend on k, so slots that change places show up. Slot
    // 3, for instance, gets Flag -1, X 3, Y -3, "Label 3" and font size 11.
    for (int k = 1; k <= kPlacementTexts; ++k) {
        SymbolTextSlot& t = s.Texts(k);
        t.Flag = static_cast<int16_t>(k % 2 ? -1 : 1);
        t.X = 1.0f * k;
        t.Y = -1.0f * k;
        t.String = "Label " + std::to_string(k);
        t.Justify = 2;
        t.FontStyle = "Arial";
        t.FontSize = 8.0f + k;
        t.FontBold = 1;
        t.FontItalic = 1;
        t.FontUnderline = 1;
        t.Color = 0xFF;
    }
    // Every third switch stays 0 and the others are -1, so a shift by one place shows as a
    // difference.
    for (int m = 1; m <= kDisplayAccySwitches; ++m)
        s.DisplayAccy(m) = static_cast<int16_t>(m % 3 ? -1 : 0);
    s.ObjectColor = 0xFF0000;
    s.ObjectColorBy = 1;
    return s;
}

TEST_F(TextKeysTest, EveryStoredFieldOfAPlacedSymbolReadsBackEqual) {
    const SymbolPlacement s = FullPlacement();
    // The fresh record that RoundTrip fills keeps Color 0, so the expectation is cleared in each
    // slot while s keeps 0xFF.
    SymbolPlacement expected = s;
    for (int k = 1; k <= kPlacementTexts; ++k) expected.Texts(k).Color = 0;  // not stored
    EXPECT_RECORD_EQ(RoundTrip(s, kSymbolK), expected, kSymbolK);
}

// Each slot writes four keys even when it is unused. The String key is added only for a slot whose
// string is not empty before trimming, so three blanks still produce a key, with empty text.
TEST_F(TextKeysTest, PlacedSymbolWritesItsTextSlotsAndSwitchesAlways) {
    SymbolPlacement s;
    s.Texts(2).String = "  Gate  ";
    s.Texts(3).String = "   ";
    StoreFile file;
    WriteRecord(file.path(), s, "Graphic1", kSymbolK);
    const auto kv = SectionKeys(file.path(), "Graphic1");
    int textKeys = 0, accyKeys = 0;
    for (const std::string& k : KeyNames(kv)) {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        // It is case-sensitive, so TypeName is not counted.
        if (k.rfind("TEXT", 0) == 0) ++textKeys;
        if (k.rfind("DISPLAYACCY", 0) == 0) ++accyKeys;
    }
    EXPECT_EQ(textKeys, 4 * kPlacementTexts + 2);  // plus the two strings below
    EXPECT_EQ(accyKeys, kDisplayAccySwitches);
    EXPECT_EQ(StoredValue(kv, "TEXT2String"), "t:Gate");
    EXPECT_EQ(StoredValue(kv, "TEXT3String"), "t:");  // blanks only: written empty
    EXPECT_TRUE(HasKey(kv, "DISPLAYACCY48Flag"));
    // These fields still have their default values, and a default placement leaves their keys out.
    for (const char* k : {"Type", "Group", "Layer", "Scale", "Purpose", "Orientation", "Pitch",
                          "Roll", "Suppress3D", "TypeName", "Accessory"})
        EXPECT_FALSE(HasKey(kv, k)) << k;
    // The slots run one after the other: TEXT1Flag .. TEXT1FontSize, TEXT2Flag ...
    const auto names = KeyNames(kv);
    // Gives the position of a key in written order, or the number of keys when it is missing.
    const auto at = [&](const std::string& k) {
        return std::find(names.begin(), names.end(), k) - names.begin();
    };
    EXPECT_EQ(at("TEXT2Flag"), at("TEXT1FontSize") + 1);
    EXPECT_LT(at("TEXT10FontSize"), at("DISPLAYACCY1Flag"));
}

TEST_F(TextKeysTest, PlacedSymbolReadingRules) {
    StoreFile file;
    WriteStore(file.path(), {Sng("G", "Scale", 0.0f), Sng("G", "Trim", 4.0f),
                             Int("G", "DISPLAYACCY5Flag", -1), Int("G", "Orientation", -45)});
    SymbolPlacement now;
    ReadRecord(file.path(), now, "G", kSymbolK, 9.2);
    EXPECT_EQ(now.Scale, 1.0f);  // a scale of 0 reads as 1
    EXPECT_EQ(now.Trim, 4.0f);
    EXPECT_EQ(now.DisplayAccy(5), -1);
    EXPECT_EQ(now.Orientation, -45);
    // The same file read as 6.1 ignores the stored Trim and accessory switch, so both stay 0
    // although the file holds 4 and -1.
    SymbolPlacement v61;
    ReadRecord(file.path(), v61, "G", kSymbolK, 6.1);
    EXPECT_EQ(v61.Trim, 0.0f);
    EXPECT_EQ(v61.DisplayAccy(5), 0);
}

}  // namespace

}  // namespace plottest
