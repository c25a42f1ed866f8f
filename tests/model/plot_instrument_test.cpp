// Instrument records through the design-file keys: every field round trip,
// the write conditions, the accessory patches and the keys of older files.
#include "model/plot_instrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// Writes instrument records through one key table and reads them back, or reads hand-built
// sections as a file of a chosen version, then compares fields, key names and stored values. The
// write direction goes through WriteRecord or RoundTrip, and SectionKeys then shows what the file
// really holds. For older files, WriteStore places raw keys in a section and the version passed to
// ReadRecord decides which of them count. Two tests open and close the data file themselves around
// TransferRecord, so that they can check the number of failed keys it returns or set the pass by
// hand.
const std::span<const FieldKey<Instrument>> kKeys(kInstrumentKeys);

// Every field set to a value other than its fresh one; the accessory string
// selects all fifteen DMX accessory slots.
Instrument FullInstrument() {
    Instrument u;
    u.Number = "101";
    u.Flag = -1;
    // Not expected back: a read replaces it with the table index the caller passes, so 77 must
    // disappear in the round trip.
    u.Index3D = 77;
    u.Page = 3;
    u.Layer = 17;
    u.ObjectColor = 0xFF0000;
    u.ObjectColorBy = 1;
    // Beyond the 16-bit limit of 32767, so a transfer through a 16-bit integer could not return
    // it.
    u.Group = 70000;
    u.Alias = "FOH 1";
    u.Production = "Show";
    u.ByColor = 2;
    u.BeamOn = -1;
    u.BeamAngle = 1;
    u.BeamFocus = 25;
    u.FocusEdge = 3;
    u.FocusBeam = 4;
    u.Intensity = 200;
    // An integer from the start, because the file gives an integer back; a text "12" would return
    // as another kind and spoil the comparison.
    u.Type = VariantValue(12);
    u.UseGraphic = 1;
    u.ViewXSection = 1;
    u.ViewFront = -1;
    u.Overhang = 1;
    // The values are built from the slot number with a different base or letter in most arrays:
    // slot 3 holds dimmer 103, channel "203" and circuit "C3". A key that reads into a
    // neighbouring slot or the wrong array therefore shows up as a difference.
    for (int k = 1; k <= 12; ++k) {
        u.Purpose(k) = "Purpose " + std::to_string(k);
        u.CircuitNumber(k) = "C" + std::to_string(k);
        u.DimmerNumber(k) = static_cast<int16_t>(100 + k);
        u.DMXUniverse(k) = "U" + std::to_string(k);
        u.ChannelNumber(k) = std::to_string(200 + k);
        u.GroupNumber(k) = static_cast<int16_t>(k);
    }
    u.Note = "note";
    u.FocusNote = "focus note";
    u.FocusStatus = "Focused";
    u.HangStatus = -1;
    u.Lamp = "HPL";
    u.IntLumens = 12000;
    u.Load = 37500;  // a strip's load, beyond 16 bits
    u.X = 120.5f;
    u.Y = -48.25f;
    u.Orientation = 270;
    u.Pitch = 35.5f;
    u.Roll = 2.5f;
    u.Trim = 21.75f;
    // The flags alternate between -1 and 1, so both nonzero forms have to survive. The steps of
    // 1.5 and 0.25 are exact in binary, which lets the tests compare the floats with plain
    // equality.
    for (int k = 1; k <= 10; ++k) {
        u.Labels(k).Flag = static_cast<int16_t>(k % 2 ? -1 : 1);
        u.Labels(k).X = 1.5f * k;
        u.Labels(k).Y = -0.25f * k;
    }
    // This also affects DMXAssign: the older-file test with Automated 2 keeps DMXAssign in its
    // field, while the same version moves it away for a unit without Automated.
    u.Automated = 2;
    u.UnitAssign = 3;
    u.DMXAssign = 101;
    u.ScrollerChannel = 12;
    for (int s = 1; s <= 15; ++s) {
        DmxAccessoryPatch& p = u.AccessoryPatches(s);
        // Style and NumChan stay clear of the slot number, because a missing key reads as the slot
        // number. With Style 7 in slot 7 a lost key would go unnoticed; 27 cannot come from that
        // default.
        p.Style = static_cast<int16_t>(20 + s);
        p.Name = "Accy " + std::to_string(s);
        p.Unit = std::to_string(s);  // slot 1 (the scroller) holds the unit 1
        p.NumChan = static_cast<int16_t>(40 + s);
        p.Bus = "B" + std::to_string(s);
        p.StartChan = "S" + std::to_string(s);
        p.DMXAddr = std::to_string(300 + s);
        p.Circuit = "PC" + std::to_string(s);
        p.Purpose = "PP" + std::to_string(s);
    }
    // On writing, a whole number in this unit takes the place of UnitAssign. With the "1" from the
    // loop the file would hold 1, and the 3 set above would not come back.
    u.AccessoryPatches(1).Unit = "3";  // the value "UnitAssign" carries
    u.LegacyColor = "R02";
    // The count is carried as it stands and does not limit the slots: all 24 gel numbers below are
    // expected back although it says 2.
    u.NumGels = 2;
    for (int k = 1; k <= 24; ++k) u.GelNumber(k) = "L" + std::to_string(k);
    u.LegacyGobo = "G1";
    u.NumGobos = 1;
    for (int k = 1; k <= 20; ++k) u.Gobo(k) = "Gobo " + std::to_string(k);
    // A patch is only written when its code is in this string. Among the codes used by the tests,
    // N is slot 1, 5 is slot 7, 9 is slot 11 and a to d are slots 12 to 15. Dropping one of them
    // here would make the full round trip lose that slot's patch.
    u.Accessory = "N12Z345678 9abcd";
    u.HolderNumber = 4;
    u.Position = "1st Electric";
    u.FocusX = 10.0f;
    u.FocusY = 20.0f;
    u.FocusZ = 5.5f;
    u.LegacyText = "x";
    u.NumCircuits = 6;
    u.LegacyCircuit = "7";
    u.LegacyDimmer = 7;
    u.LegacyNumber = 9;
    u.FrameSize = "7.5 in";
    return u;
}

// What reading back gives: the stored fields; the fields without a key keep
// their fresh value, and Index3D is the record's table index.
Instrument StoredPart(const Instrument& u, int32_t index) {
    // Starts from a full copy, so every field counts as stored unless it is reset below. A field
    // added to FullInstrument without a key needs its own reset here, and one that gains a key
    // must lose its reset.
    Instrument e = u;
    e.Index3D = index;
    e.Intensity = 0;
    e.LegacyColor.clear();
    e.LegacyGobo.clear();
    e.NumGobos = 0;
    e.LegacyText.clear();
    e.LegacyCircuit.clear();
    e.LegacyDimmer = 0;
    e.LegacyNumber = 0;
    return e;
}

class InstrumentKeysTest : public ::testing::Test {
  protected:
    // Some tests change global defaults, such as DefaultLayerInst. Resetting before each test
    // keeps such a value from reaching the next one and makes the results independent of the order
    // of the tests.
    void SetUp() override { ResetProgramState(); }
};

TEST_F(InstrumentKeysTest, EveryStoredFieldReadsBackEqual) {
    const Instrument u = FullInstrument();
    // The 5 is the table index of the read record. StoredPart gets the same number, so the two
    // calls must be changed together.
    const Instrument back = RoundTrip(u, kKeys, kWriteVersion, 5);
    EXPECT_RECORD_EQ(back, StoredPart(u, 5), kKeys);
    // Spot checks that say which part differs when the whole does.
    EXPECT_EQ(back.GelNumber(24), "L24");
    EXPECT_EQ(back.ChannelNumber(12), "212");
    EXPECT_EQ(back.AccessoryPatches(15).Purpose, "PP15");
    EXPECT_EQ(back.Labels(10).Y, -2.5f);
    EXPECT_EQ(back.Type, VariantValue(12));
}

TEST_F(InstrumentKeysTest, KeysAreWrittenInTheirOrder) {
    Instrument u = FullInstrument();
    // Leaves only the scroller patch selected, so a single block of accessory keys stands between
    // Accessory and HolderNumber.
    u.Accessory = "N";
    StoreFile file;
    WriteRecord(file.path(), u, "INSTRUMENT1", kKeys);
    const auto names = KeyNames(SectionKeys(file.path(), "INSTRUMENT1"));
    // Gives the position of a key in the written order. A key that was not written gives
    // names.size(), which is past every real position and so fails as the left side of EXPECT_LT.
    auto at = [&](const std::string& k) {
        return std::find(names.begin(), names.end(), k) - names.begin();
    };
    ASSERT_EQ(names.front(), "Number");
    EXPECT_LT(at("Flag"), at("Page"));
    EXPECT_LT(at("Overhang"), at("Purpose1"));
    EXPECT_LT(at("Purpose12"), at("Note"));
    EXPECT_LT(at("Trim"), at("Attribute1Flag"));
    // The label keys run label by label, Flag, X, Y and then the Flag of the next one. The exact
    // distance of 1 would fail if all flags were written first.
    EXPECT_EQ(at("Attribute1X"), at("Attribute1Flag") + 1);
    EXPECT_EQ(at("Attribute2Flag"), at("Attribute1Y") + 1);
    EXPECT_LT(at("Attribute10Y"), at("Automated"));
    EXPECT_LT(at("Accessory"), at("DMXAccyScroller_Style"));
    EXPECT_LT(at("DMXAccyScroller_Purpose"), at("HolderNumber"));
    // The universes do not stand with the other circuit arrays, which begin at Purpose1 and end
    // before Note; they come after the focus point.
    EXPECT_LT(at("FocusZ"), at("DMXUniverse1"));
    EXPECT_LT(at("DMXUniverse12"), at("NumCircuits"));
    EXPECT_EQ(names.back(), "FrameSize");
    // Sorting a copy brings equal names together, so adjacent_find reaching the end proves that no
    // key was written twice. The original order in names stays intact.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(InstrumentKeysTest, FreshInstrumentWritesOnlyTheAlwaysKeys) {
    Instrument u;
    StoreFile file;
    WriteRecord(file.path(), u, "INSTRUMENT1", kKeys);
    // The whole list is compared, so an extra key, a missing key or a changed order fails. It
    // comes to 40 keys: these 9, then 3 for each of the 10 labels, then HolderNumber.
    std::vector<std::string> expected = {"Number", "Flag",        "Page",
                                         "Layer",  "ObjectColor", "ObjectColorBy",
                                         "Group",  "Type",        "HangStatus"};
    for (int k = 1; k <= 10; ++k)
        for (const char* f : {"Flag", "X", "Y"})
            expected.push_back("Attribute" + std::to_string(k) + f);
    expected.push_back("HolderNumber");
    EXPECT_EQ(KeyNames(SectionKeys(file.path(), "INSTRUMENT1")), expected);
}

// Angles are stored when not 0, so that negative values survive a save.
TEST_F(InstrumentKeysTest, NegativeAnglesSurviveZeroAnglesAreNotWritten) {
    Instrument u;
    u.Orientation = -90;
    u.Pitch = -15.0f;
    u.Roll = -2.0f;
    const Instrument back = RoundTrip(u, kKeys);
    EXPECT_EQ(back.Orientation, -90);
    EXPECT_EQ(back.Pitch, -15.0f);
    EXPECT_EQ(back.Roll, -2.0f);

    // A coordinate follows the same rule as the angles: X at 0 leaves no key, while the negative Y
    // of FullInstrument does come back from the file.
    Instrument zero;
    zero.X = 0.0f;
    StoreFile file;
    WriteRecord(file.path(), zero, "I", kKeys);
    const auto kv = SectionKeys(file.path(), "I");
    for (const char* k : {"X", "Orientation", "Pitch", "Roll"}) EXPECT_FALSE(HasKey(kv, k)) << k;
}

TEST_F(InstrumentKeysTest, ChannelZeroOrBlankIsNotWrittenAndReadsEmpty) {
    Instrument u;
    u.ChannelNumber(1) = "0";
    u.ChannelNumber(2) = "   ";
    // Spaces around the 0 do not save it: the check for a blank or zero channel looks past them.
    // "12A" below is text that merely starts with digits, and it is kept whole.
    u.ChannelNumber(3) = " 0 ";
    u.ChannelNumber(4) = "12A";
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    const auto kv = SectionKeys(file.path(), "I");
    EXPECT_FALSE(HasKey(kv, "ChannelNumber1"));
    EXPECT_FALSE(HasKey(kv, "ChannelNumber2"));
    EXPECT_FALSE(HasKey(kv, "ChannelNumber3"));
    Instrument back;
    ReadRecord(file.path(), back, "I", kKeys, kWriteVersion);
    EXPECT_EQ(back.ChannelNumber(1), "");
    EXPECT_EQ(back.ChannelNumber(2), "");
    EXPECT_EQ(back.ChannelNumber(4), "12A");
}

TEST_F(InstrumentKeysTest, TextsAreWrittenAsHeldAndReadTrimmed) {
    Instrument u;
    u.Note = "  spaced  ";
    u.GelNumber(1) = " R02 ";
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    const auto kv = SectionKeys(file.path(), "I");
    // StoredValue shows the type in front of the value, t for text and i for integer. The spaces
    // are still in the file, so trimming happens on the read, and a text with outer spaces does
    // not survive a round trip unchanged.
    EXPECT_EQ(StoredValue(kv, "Note"), "t:  spaced  ");
    Instrument back;
    ReadRecord(file.path(), back, "I", kKeys, kWriteVersion);
    EXPECT_EQ(back.Note, "spaced");
    EXPECT_EQ(back.GelNumber(1), "R02");
}

TEST_F(InstrumentKeysTest, HangStatusReadsAnyNonZeroAsHung) {
    StoreFile file;
    // The stored 1 becomes -1, the value used for True, instead of being copied. Code that
    // compares HangStatus with -1 thus also works for files that hold another nonzero number.
    WriteStore(file.path(), {Int("I", "HangStatus", 1)});
    Instrument back;
    ReadRecord(file.path(), back, "I", kKeys, kWriteVersion);
    EXPECT_EQ(back.HangStatus, -1);
}

// The fixture type is a variant: placement stores the index as text, the
// file as an integer.
TEST_F(InstrumentKeysTest, FixtureTypeIsWrittenAsIntegerAndReadAsOne) {
    Instrument u;
    // The text is converted when written: " 7 " loses its spaces and is stored as i:7. The kind is
    // checked after reading because the number alone would not show that the text had become an
    // integer.
    u.Type = VariantValue(" 7 ");
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "I"), "Type"), "i:7");
    Instrument back;
    ReadRecord(file.path(), back, "I", kKeys, kWriteVersion);
    EXPECT_EQ(back.Type.kind(), VariantValue::Kind::Integer);
    EXPECT_EQ(back.Type.ToLong(), 7);
}

TEST_F(InstrumentKeysTest, TypeThatIsNoNumberSkipsOnlyItsKey) {
    Instrument u;
    u.Type = VariantValue("Source Four");
    u.UseGraphic = 1;
    StoreFile file;
    KeyPass pass = WritePass();
    // Mode 1 opens the file for writing, mode 0 for reading. The test opens it itself because it
    // needs the result of TransferRecord, the number of keys that failed, here 1 for Type.
    ASSERT_NE(OpenDataFile(file.path(), 1), 0);
    EXPECT_EQ(TransferRecord(u, "I", kKeys, pass), 1);
    // The file has to be closed before SectionKeys looks into it. If closing fails, the key checks
    // below would mean nothing, hence the assertion.
    ASSERT_GT(CloseDataFile(), 0);
    const auto kv = SectionKeys(file.path(), "I");
    EXPECT_FALSE(HasKey(kv, "Type"));
    EXPECT_TRUE(HasKey(kv, "UseGraphic"));
}

TEST_F(InstrumentKeysTest, ValueTooLargeForItsFieldLeavesItAndReadingGoesOn) {
    StoreFile file;
    // Both 70000 and 40000 exceed the signed 16-bit limit of 32767, and each counts as one failed
    // key, which gives the result 2. Layer and DimmerNumber3 follow a bad value and must still be
    // read.
    WriteStore(file.path(), {Int("I", "Page", 70000), Int("I", "Layer", 12),
                             Int("I", "DimmerNumber2", 40000), Int("I", "DimmerNumber3", 9)});
    Instrument back;
    // A value other than 0 tells a field that was left alone from one that was reset to 0 by the
    // failure.
    back.Page = 4;
    EXPECT_EQ(ReadRecord(file.path(), back, "I", kKeys, kWriteVersion), 2);
    EXPECT_EQ(back.Page, 4);
    EXPECT_EQ(back.Layer, 12);
    EXPECT_EQ(back.DimmerNumber(2), 0);
    EXPECT_EQ(back.DimmerNumber(3), 9);
}

// Gathers the names of the failed keys in the order in which the pass reports them.
struct KeyErrors {
    std::vector<std::string> keys;
};
// The context must point to a KeyErrors that lives until the pass is over, since the cast cannot
// check it. The key is copied into a string because the view need not outlast the call.
void NoteKeyError(const VbError&, std::string_view, std::string_view key, void* context) {
    static_cast<KeyErrors*>(context)->keys.emplace_back(key);
}

// The label and colour keys are found wherever they stand in the section and whatever the
// pass puts in front of them; a label value too large for its field is named and skipped.
TEST_F(InstrumentKeysTest, LabelAndColourKeysAreFoundInAnyOrderUnderThePrefix) {
    for (const std::string prefix : {"", "UNIT"}) {
        SCOPED_TRACE("prefix '" + prefix + "'");
        std::vector<StoreValue> values;
        // Labels and colours written backwards, a colour as a number, a label flag as text.
        for (int k = 10; k >= 1; --k) {
            const std::string a = prefix + "Attribute" + std::to_string(k);
            values.push_back(Sng("I", a + "Y", -1.0f * k));
            values.push_back(Sng("I", a + "X", 1.0f * k));
            // Label 3 is the one bad value. Label 4 holds its flag as text with spaces, which
            // still converts to 1, so a different stored type alone is no error.
            if (k == 3)
                values.push_back(Int("I", a + "Flag", 70000));
            else if (k == 4)
                values.push_back(Txt("I", a + "Flag", " 1 "));
            else
                values.push_back(Int("I", a + "Flag", -1));
        }
        values.push_back(Txt("I", prefix + "GelNumber24", " L201 "));
        values.push_back(Int("I", prefix + "GelNumber2", 7));
        values.push_back(Txt("I", prefix + "GelNumber1", "R02"));
        StoreFile file;
        WriteStore(file.path(), values);

        Instrument back;
        // Preset values show what a read leaves alone: the flag whose key fails stays 5, and the
        // colour whose key is absent stays "kept".
        back.Labels(3).Flag = 5;
        back.GelNumber(3) = "kept";
        KeyErrors errors;
        KeyPass pass = ReadPass(kWriteVersion);
        // The prefix goes in front of each name from the key table, so with "UNIT" the pass looks
        // for UNITAttribute3Flag. The error callback gets the name with the prefix too.
        pass.prefix = prefix;
        pass.onKeyError = &NoteKeyError;
        pass.errorContext = &errors;
        ASSERT_NE(OpenDataFile(file.path(), 0), 0);
        EXPECT_EQ(TransferRecord(back, "I", kKeys, pass), 1);
        CloseDataFile();

        // Comparing the full list also shows that absent keys, such as GelNumber3, are not
        // reported as errors.
        EXPECT_EQ(errors.keys, std::vector<std::string>{prefix + "Attribute3Flag"});
        EXPECT_EQ(back.Labels(3).Flag, 5);
        EXPECT_EQ(back.Labels(4).Flag, 1);
        for (int k = 1; k <= 10; ++k) {
            if (k != 3 && k != 4) {
                EXPECT_EQ(back.Labels(k).Flag, -1) << k;
            }
            EXPECT_EQ(back.Labels(k).X, 1.0f * k) << k;
            EXPECT_EQ(back.Labels(k).Y, -1.0f * k) << k;
        }
        EXPECT_EQ(back.GelNumber(1), "R02");
        EXPECT_EQ(back.GelNumber(2), "7");
        EXPECT_EQ(back.GelNumber(3), "kept");
        EXPECT_EQ(back.GelNumber(24), "L201");
    }
}

// ---- DMX accessory patches -----------------------------------------------------

// The accessory patch keys ("DMXAccy...") the unit writes, in the order written.
std::vector<std::string> AccessoryPatchKeys(Instrument u) {
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    std::vector<std::string> accy;
    // The search with rfind is limited to position 0, so it only accepts names that begin with
    // DMXAccy. The key Accessory itself is left out.
    for (const std::string& k : KeyNames(SectionKeys(file.path(), "I")))
        if (k.rfind("DMXAccy", 0) == 0) accy.push_back(k);
    return accy;
}

TEST_F(InstrumentKeysTest, OnlySlotsOfTheAccessoryStringAreWritten) {
    Instrument u = FullInstrument();
    u.Accessory = "NZd";
    const std::vector<std::string> accy = AccessoryPatchKeys(u);
    // Three selected slots with nine keys each make 27. N takes positions 0 to 8, Z takes 9 to 17
    // and d takes 18 to 26. The record is full, so no key is missing because of an empty text.
    ASSERT_EQ(accy.size(), 27u);
    EXPECT_EQ(accy[0], "DMXAccyScroller_Style");
    EXPECT_EQ(accy[8], "DMXAccyScroller_Purpose");
    EXPECT_EQ(accy[9], "DMXAccyEffect_Style");
    EXPECT_EQ(accy[18], "DMXAccyDMXAccy5_Style");
    EXPECT_EQ(accy[26], "DMXAccyDMXAccy5_Purpose");
}

TEST_F(InstrumentKeysTest, AccessoryCodesAreCaseSensitive) {
    struct Case {
        const char* accessory;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"nz", {}}, {"abcd", {12, 13, 14, 15}}, {"N", {1}}, {"", {}}, {"9", {11}}};
    for (const Case& c : cases) {
        // All fifteen slots are asked, so a code that selects one slot too many fails as well.
        // Lower-case n and z select nothing, whereas a to d are codes of their own; ignoring case
        // would break this.
        std::vector<int> selected;
        for (int s = 1; s <= 15; ++s)
            if (AccessorySlotSelected(c.accessory, s)) selected.push_back(s);
        EXPECT_EQ(selected, c.slots) << c.accessory;
    }
}

TEST_F(InstrumentKeysTest, ScrollerPatchOfUnitWithoutScrollerIsNotWritten) {
    Instrument u;
    u.Accessory = "Z";
    // The scroller patch has content, yet it is not saved: the accessory string alone decides, not
    // whether the patch is filled.
    u.AccessoryPatches(1).StartChan = "12";
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    for (const std::string& k : KeyNames(SectionKeys(file.path(), "I")))
        EXPECT_EQ(k.find("Scroller"), std::string::npos) << k;
}

TEST_F(InstrumentKeysTest, SelectedSlotWithEmptyTextsWritesStyleAndChannelCount) {
    Instrument u;
    u.Accessory = "5";
    // Empty texts are skipped, but Style and NumChan are written for a selected slot whatever they
    // hold. If they were left out, the next read would put the slot number 7 into both.
    EXPECT_EQ(AccessoryPatchKeys(u),
              (std::vector<std::string>{"DMXAccyDMXIris_Style", "DMXAccyDMXIris_NumChan"}));
}

TEST_F(InstrumentKeysTest, MissingStyleAndChannelCountGiveTheSlotNumber) {
    StoreFile file;
    // The codes 5 and N select slots 7 and 1, whatever their order in the string. Neither slot has
    // a Style or NumChan key, so each gets its own number.
    WriteStore(file.path(),
               {Txt("I", "Accessory", "5N"), Txt("I", "DMXAccyDMXIris_Name", " Iris ")});
    Instrument back;
    ReadRecord(file.path(), back, "I", kKeys, 9.2);
    EXPECT_EQ(back.AccessoryPatches(7).Style, 7);
    EXPECT_EQ(back.AccessoryPatches(7).NumChan, 7);
    EXPECT_EQ(back.AccessoryPatches(7).Name, "Iris");
    EXPECT_EQ(back.AccessoryPatches(1).Style, 1);
    EXPECT_EQ(back.AccessoryPatches(2).Style, 0);  // not selected: untouched
}

TEST_F(InstrumentKeysTest, AccessoryPatchesAreNotReadFromVersion7) {
    StoreFile file;
    WriteStore(file.path(), {Txt("I", "Accessory", "N"), Int("I", "DMXAccyScroller_Style", 4)});
    Instrument back;
    // At 7.0 the patches are skipped altogether, so Style stays 0 and does not even get the
    // default of 1. The first version above it reads the stored 4.
    ReadRecord(file.path(), back, "I", kKeys, 7.0);
    EXPECT_EQ(back.AccessoryPatches(1).Style, 0);
    ReadRecord(file.path(), back, "I", kKeys, 7.01);
    EXPECT_EQ(back.AccessoryPatches(1).Style, 4);
}

TEST_F(InstrumentKeysTest, UnitAssignIsWrittenFromTheScrollerUnit) {
    Instrument u;
    u.UnitAssign = 2;
    // The unit " 5 " wins over the field's own 2 after trimming. It counts even though no
    // accessory code is set and the patch itself is not written.
    u.AccessoryPatches(1).Unit = " 5 ";
    StoreFile file;
    WriteRecord(file.path(), u, "I", kKeys);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "I"), "UnitAssign"), "i:5");
    // A unit that is no whole number does not lose the field's own value.
    u.AccessoryPatches(1).Unit = "5B";
    StoreFile file2;
    WriteRecord(file2.path(), u, "I", kKeys);
    EXPECT_EQ(StoredValue(SectionKeys(file2.path(), "I"), "UnitAssign"), "i:2");
    // With no usable unit and a field of 0 nothing is left to store, so the key is dropped.
    u.UnitAssign = 0;
    StoreFile file3;
    WriteRecord(file3.path(), u, "I", kKeys);
    EXPECT_FALSE(HasKey(SectionKeys(file3.path(), "I"), "UnitAssign"));
}

// ---- Keys of older files -------------------------------------------------------

TEST_F(InstrumentKeysTest, OlderScrollerKeysFillTheScrollerPatch) {
    StoreFile file;
    WriteStore(file.path(), {Int("I", "DMXAssign", 101), Int("I", "UnitAssign", 3),
                             Int("I", "ScrollerChannel", 12)});
    Instrument v75;
    // At 7.5 DMXAssign and ScrollerChannel move into patch 1 as text and their own fields stay 0,
    // while UnitAssign is kept and copied. The patch is filled without an N in the accessory
    // string.
    ReadRecord(file.path(), v75, "I", kKeys, 7.5);
    EXPECT_EQ(v75.DMXAssign, 0);
    EXPECT_EQ(v75.UnitAssign, 3);
    EXPECT_EQ(v75.ScrollerChannel, 0);
    EXPECT_EQ(v75.AccessoryPatches(1).DMXAddr, "101");
    EXPECT_EQ(v75.AccessoryPatches(1).Unit, "3");
    EXPECT_EQ(v75.AccessoryPatches(1).StartChan, "12");

    Instrument v85;
    ReadRecord(file.path(), v85, "I", kKeys, 8.5);
    EXPECT_EQ(v85.DMXAssign, 0);  // dropped: a conventional unit of version 8 on
    EXPECT_EQ(v85.UnitAssign, 3);
    EXPECT_EQ(v85.ScrollerChannel, 12);
    EXPECT_EQ(v85.AccessoryPatches(1), DmxAccessoryPatch{});

    StoreFile automated;
    WriteStore(automated.path(), {Int("I", "Automated", 2), Int("I", "DMXAssign", 101)});
    Instrument mover;
    ReadRecord(automated.path(), mover, "I", kKeys, 7.5);
    EXPECT_EQ(mover.DMXAssign, 101);
    EXPECT_EQ(mover.AccessoryPatches(1).DMXAddr, "");
}

TEST_F(InstrumentKeysTest, Version6FileReadsTheSingleKeys) {
    DefaultLayerInst = 6;
    StoreFile file;
    WriteStore(file.path(),
               {Int("I", "Layer", 22), Int("I", "ObjectColor", 255), Int("I", "Overhang", 1),
                Txt("I", "Purpose", " Wash "), Int("I", "GroupNumber", 4),
                Txt("I", "GelNumber1", "R02"), Txt("I", "GelNumber2", "R33"),
                Txt("I", "Accessory", "N"), Int("I", "DMXAccyScroller_Style", 9)});
    Instrument back;
    // Keys without a number fill slot 1, and GelNumber2 lands in slot 7. Layer 22 is ignored in
    // favour of the default 6, and the stored colour, overhang and accessory style are passed
    // over.
    ReadRecord(file.path(), back, "I", kKeys, 6.0);
    EXPECT_EQ(back.Purpose(1), "Wash");
    EXPECT_EQ(back.GroupNumber(1), 4);
    EXPECT_EQ(back.GelNumber(1), "R02");
    EXPECT_EQ(back.GelNumber(7), "R33");
    EXPECT_EQ(back.GelNumber(2), "");
    EXPECT_EQ(back.Layer, 6);
    EXPECT_EQ(back.ObjectColor, 0u);
    EXPECT_EQ(back.Overhang, 0);
    EXPECT_EQ(back.AccessoryPatches(1).Style, 0);
}

TEST_F(InstrumentKeysTest, ColourSlotsFollowTheFileVersion) {
    struct Case {
        double version;
        std::vector<std::pair<std::string, std::string>> keys;  // key -> value
        std::vector<std::pair<int, std::string>> slots;         // slot -> expected
    };
    // At 9.0, GelNumber13 is read because GelNumber1 exists, but GelNumber14 is not, as GelNumber2
    // is absent. At 9.014 GelNumber20 is lost in the same way for want of GelNumber8. The empty
    // slots are listed to prove that such keys are skipped.
    const Case cases[] = {
        // 6.4 or older: six keys into slots 1, 7, 3, 8, 5, 9.
        {6.2,
         {{"GelNumber1", "a"},
          {"GelNumber2", "b"},
          {"GelNumber3", "c"},
          {"GelNumber4", "d"},
          {"GelNumber5", "e"},
          {"GelNumber6", "f"},
          {"GelNumber7", "g"}},
         {{1, "a"}, {7, "b"}, {3, "c"}, {8, "d"}, {5, "e"}, {9, "f"}, {2, ""}, {4, ""}}},
        {6.4, {{"GelNumber2", "b"}}, {{7, "b"}, {2, ""}}},
        // Above 6.4 up to 9.014: twelve slots, each with its k+12 companion
        // read only when key k was found.
        {9.0,
         {{"GelNumber1", "a"}, {"GelNumber13", "m"}, {"GelNumber14", "n"}, {"GelNumber12", "l"}},
         {{1, "a"}, {13, "m"}, {14, ""}, {12, "l"}}},
        {9.014,
         {{"GelNumber2", "b"}, {"GelNumber14", "n"}, {"GelNumber20", "t"}},
         {{2, "b"}, {14, "n"}, {20, ""}}},
        // Above 9.014: all 24.
        {9.015, {{"GelNumber20", "t"}, {"GelNumber24", "x"}}, {{20, "t"}, {24, "x"}}},
    };
    for (const Case& c : cases) {
        StoreFile file;
        std::vector<StoreValue> values;
        for (const auto& [k, v] : c.keys) values.push_back(Txt("I", k, v));
        WriteStore(file.path(), values);
        Instrument back;
        ReadRecord(file.path(), back, "I", kKeys, c.version);
        for (const auto& [slot, want] : c.slots)
            EXPECT_EQ(back.GelNumber(slot), want) << "version " << c.version << " slot " << slot;
    }
}

TEST_F(InstrumentKeysTest, CircuitSlotsSevenToTwelveAreReadFrom9015) {
    StoreFile file;
    WriteStore(file.path(), {Txt("I", "CircuitNumber8", "8"), Int("I", "DimmerNumber7", 7),
                             Txt("I", "ChannelNumber12", "12"), Txt("I", "Purpose9", "p"),
                             Int("I", "GroupNumber10", 3), Txt("I", "DMXUniverse11", "2"),
                             Txt("I", "CircuitNumber6", "6")});
    Instrument v901;
    // Slot 6 is read at this version, so the empty higher slots come from the version rule and not
    // from a read that failed.
    ReadRecord(file.path(), v901, "I", kKeys, 9.01);
    EXPECT_EQ(v901.CircuitNumber(6), "6");
    EXPECT_EQ(v901.CircuitNumber(8), "");
    EXPECT_EQ(v901.DimmerNumber(7), 0);
    EXPECT_EQ(v901.ChannelNumber(12), "");
    EXPECT_EQ(v901.Purpose(9), "");
    EXPECT_EQ(v901.GroupNumber(10), 0);
    EXPECT_EQ(v901.DMXUniverse(11), "");

    Instrument v9015;
    ReadRecord(file.path(), v9015, "I", kKeys, 9.015);
    EXPECT_EQ(v9015.CircuitNumber(8), "8");
    EXPECT_EQ(v9015.DimmerNumber(7), 7);
    EXPECT_EQ(v9015.ChannelNumber(12), "12");
    EXPECT_EQ(v9015.Purpose(9), "p");
    EXPECT_EQ(v9015.GroupNumber(10), 3);
    EXPECT_EQ(v9015.DMXUniverse(11), "2");
}

TEST_F(InstrumentKeysTest, UniverseKeysFollowTheFileVersion) {
    StoreFile file;
    // Both keys are present with different values, so the result tells which one was used: neither
    // at 7.0, DMXBus at 7.5 and 8.9, DMXUniverse1 from 9.0.
    WriteStore(file.path(), {Txt("I", "DMXBus", " 2 "), Txt("I", "DMXUniverse1", "5")});
    struct Case {
        double version;
        const char* slot1;
    };
    for (const Case& c : {Case{7.0, ""}, Case{7.5, "2"}, Case{8.9, "2"}, Case{9.0, "5"}}) {
        Instrument back;
        ReadRecord(file.path(), back, "I", kKeys, c.version);
        EXPECT_EQ(back.DMXUniverse(1), c.slot1) << c.version;
    }
}

TEST_F(InstrumentKeysTest, OlderGoboKeySetsTheGoboCountOfConventionalUnits) {
    StoreFile file;
    WriteStore(file.path(), {Txt("I", "GoboNumber", " 77001 "), Txt("I", "Gobo2", "x")});
    Instrument conventional;
    // The count of 1 comes from finding GoboNumber, as no count is stored. With Automated 2 the
    // gobo is read but the count stays 0, and at 9.0 Gobo2 is read without changing the count.
    ReadRecord(file.path(), conventional, "I", kKeys, 8.5);
    EXPECT_EQ(conventional.Gobo(1), "77001");
    EXPECT_EQ(conventional.Gobo(2), "");
    EXPECT_EQ(conventional.NumGobos, 1);

    StoreFile moverFile;
    WriteStore(moverFile.path(), {Int("I", "Automated", 2), Txt("I", "GoboNumber", "77001")});
    Instrument mover;
    ReadRecord(moverFile.path(), mover, "I", kKeys, 8.5);
    EXPECT_EQ(mover.Gobo(1), "77001");
    EXPECT_EQ(mover.NumGobos, 0);

    Instrument v9;
    ReadRecord(file.path(), v9, "I", kKeys, 9.0);
    EXPECT_EQ(v9.Gobo(1), "");
    EXPECT_EQ(v9.Gobo(2), "x");
    EXPECT_EQ(v9.NumGobos, 0);
}

TEST_F(InstrumentKeysTest, ColourAndLayerDefaultsFollowTheFileVersion) {
    DefaultLayerInst = 6;
    StoreFile file;
    WriteStore(file.path(), {Int("I", "ObjectColor", 255), Int("I", "ObjectColorBy", 1)});
    Instrument v91;
    // The preset 9 shows that a 9.1 read sets the colour to 0 and does not merely skip the key.
    v91.ObjectColor = 9;
    ReadRecord(file.path(), v91, "I", kKeys, 9.1);
    EXPECT_EQ(v91.ObjectColor, 0u);
    EXPECT_EQ(v91.ObjectColorBy, 0);
    EXPECT_EQ(v91.Layer, 6);  // missing: the default instrument layer
    Instrument v92;
    ReadRecord(file.path(), v92, "I", kKeys, 9.2);
    EXPECT_EQ(v92.ObjectColor, 255u);
    EXPECT_EQ(v92.ObjectColorBy, 1);
}

TEST_F(InstrumentKeysTest, Index3DBecomesTheTableIndexEvenWithoutNumber) {
    StoreFile file;
    WriteStore(file.path(), {Int("I", "Page", 1)});
    Instrument back;
    // The index 42 comes from the caller, so the record gets it although the section holds nothing
    // but Page.
    ReadRecord(file.path(), back, "I", kKeys, kWriteVersion, 42);
    EXPECT_EQ(back.Index3D, 42);
}

}  // namespace

}  // namespace plottest
