// Dimmers, channels and cues through their design-file keys, and the row
// counts a design file may give the patch tables.
#include "model/plot_patch.h"

#include <gtest/gtest.h>

#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// Sends dimmer, channel and cue records through their key tables and checks both the stored keys
// and what reads back. Round-trip tests compare against an expected copy in which the fields that
// do not survive are set back to 0. The others write or seed a StoreFile, look at its raw keys, or
// read it with a chosen file version. The fixture resets the program state before each of its
// tests; the row count test calls CheckedPatchRowCount directly and needs no store.
const std::span<const FieldKey<Dimmer>> kDimmerK(kDimmerKeys);
const std::span<const FieldKey<Channel>> kChannelK(kChannelKeys);
const std::span<const FieldKey<Cue>> kCueK(kCueKeys);

class PatchKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(PatchKeysTest, EveryStoredFieldOfADimmerReadsBackEqual) {
    Dimmer d;
    d.Rack = "2";
    d.Number = 48;
    d.Load = 2400;
    d.Value = 3;
    // These two get values only to show that they do not make the round trip: the expected record
    // has them at 0.
    d.ReservedWord1 = 1;
    d.ReservedList(10) = 5;
    Dimmer expected = d;
    expected.ReservedWord1 = 0;
    expected.ReservedList(10) = 0;
    const auto back = RoundTrip(d, kDimmerK);
    EXPECT_RECORD_EQ(back, expected, kDimmerK);
}

TEST_F(PatchKeysTest, DimmerWithoutLoadOrValueWritesOnlyItsNumberAndRack) {
    Dimmer d;
    d.Number = 7;
    StoreFile file;
    // Rack is still empty and Load and Value are 0, so none of the three gets a key and Number
    // stands alone in the section.
    WriteRecord(file.path(), d, "DIMMERARRAY7", kDimmerK);
    EXPECT_EQ(KeyNames(SectionKeys(file.path(), "DIMMERARRAY7")),
              std::vector<std::string>{"Number"});
    Dimmer back;
    ReadRecord(file.path(), back, "DIMMERARRAY7", kDimmerK, kWriteVersion);
    EXPECT_EQ(back.Number, 7);
    EXPECT_EQ(back.Rack, "1");  // an empty rack reads back as "1"
    EXPECT_EQ(back.Load, 0);
}

TEST_F(PatchKeysTest, DimmersOfFilesBefore8AreOnRack1) {
    StoreFile file;
    // The same section is read twice, so only the version can explain the difference: 7.5 passes
    // over the stored "3" and gives "1", 8.0 takes it.
    WriteStore(file.path(), {Txt("D", "Rack", "3"), Int("D", "Number", 1)});
    Dimmer v75;
    ReadRecord(file.path(), v75, "D", kDimmerK, 7.5);
    EXPECT_EQ(v75.Rack, "1");
    Dimmer v8;
    ReadRecord(file.path(), v8, "D", kDimmerK, 8.0);
    EXPECT_EQ(v8.Rack, "3");
}

TEST_F(PatchKeysTest, EveryStoredFieldOfAChannelReadsBackEqual) {
    Channel c;
    c.Number = "101";
    c.Alias = "Front wash";
    c.Value = 5;
    c.Type = 2;
    const auto back = RoundTrip(c, kChannelK);
    EXPECT_RECORD_EQ(back, c, kChannelK);
}

TEST_F(PatchKeysTest, ChannelNumbersAreWrittenAsIntegersWhenTheyAreWholeNumbers) {
    // The stored text starts with the type of the entry, "i:" for an integer and "t:" for text.
    // Blanks around a whole number are lost on the way: " 12 " is stored as i:12 and reads back as
    // "12".
    struct Case {
        const char* number;
        const char* stored;
        const char* readBack;
    };
    const Case cases[] = {
        {"12", "i:12", "12"},
        {" 12 ", "i:12", "12"},
        {"-3", "i:-3", "-3"},
        // A number that is no whole number keeps its text.
        {"12A", "t:12A", "12A"},
        {"12.5", "t:12.5", "12.5"},
    };
    for (const Case& c : cases) {
        Channel ch;
        ch.Number = c.number;
        // A new store for each case, so the key list checked below cannot hold a key from the case
        // before.
        StoreFile file;
        WriteRecord(file.path(), ch, "CH", kChannelK);
        const auto kv = SectionKeys(file.path(), "CH");
        EXPECT_EQ(StoredValue(kv, "Number"), c.stored) << c.number;
        EXPECT_EQ(KeyNames(kv), std::vector<std::string>{"Number"}) << c.number;
        Channel back;
        ReadRecord(file.path(), back, "CH", kChannelK, kWriteVersion);
        EXPECT_EQ(back.Number, c.readBack) << c.number;
    }
}

TEST_F(PatchKeysTest, EveryStoredFieldOfACueReadsBackEqual) {
    Cue c;
    c.Name = "Cue 1";
    c.Note = "house out";
    c.FadeIn = 3.5f;
    c.FadeOut = 2.0f;
    c.Link = "Cue 2";
    c.Follow = -1;
    c.Wait = 1.25f;
    c.Delay = 0.5f;
    c.LegacyValue1 = 4;
    c.LegacyValue2 = 5;
    // Levels stay within 0 to 255: channel 255 holds 255 and channel 256 would start again at 0. A
    // level of 0 gets no key but still reads back equal, because a missing level reads as 0.
    for (int ch = 1; ch <= kDmxChannels; ++ch) c.Levels(ch) = static_cast<int16_t>(ch % 256);
    // Channels count from 1, so element 0 is no channel and its 77 is not expected back; neither
    // is the Selected entry.
    c.Levels(0) = 77;
    c.Selected(3) = -1;
    Cue expected = c;
    expected.LegacyValue1 = expected.LegacyValue2 = 0;
    expected.Levels(0) = 0;
    expected.Selected(3) = 0;
    const auto back = RoundTrip(c, kCueK);
    EXPECT_RECORD_EQ(back, expected, kCueK);
}

TEST_F(PatchKeysTest, CueWritesOnlyItsLevelsAboveZero) {
    Cue c;
    c.Name = "Q";
    c.FadeIn = -1.0f;  // a negative fade time is kept
    c.Levels(7) = 0;
    c.Levels(8) = 50;
    StoreFile file;
    WriteRecord(file.path(), c, "CUE1", kCueK);
    EXPECT_EQ(KeyNames(SectionKeys(file.path(), "CUE1")),
              (std::vector<std::string>{"Name", "FadeIn", "CH8"}));
    Cue back;
    ReadRecord(file.path(), back, "CUE1", kCueK, kWriteVersion);
    EXPECT_EQ(back.Levels(7), 0);
    EXPECT_EQ(back.Levels(8), 50);
    EXPECT_EQ(back.FadeIn, -1.0f);

    // A cue left at its defaults writes no key at all, not even an empty Name.
    Cue empty;
    StoreFile none;
    WriteRecord(none.path(), empty, "CUE2", kCueK);
    EXPECT_TRUE(SectionKeys(none.path(), "CUE2").empty());
}

// A count the tables cannot hold is refused with a message naming the table,
// not read as an empty table.
TEST(PatchRowCountTest, CountsAbove4096AreRefusedNamingTheTable) {
    // The limit is inclusive: 4096 passes and 4097, in the cases below, is refused. A negative
    // count is not refused but becomes 0.
    EXPECT_EQ(CheckedPatchRowCount(PatchTable::Dimmers, 96), 96);
    EXPECT_EQ(CheckedPatchRowCount(PatchTable::Dimmers, 4096), 4096);
    EXPECT_EQ(CheckedPatchRowCount(PatchTable::Channels, 0), 0);
    EXPECT_EQ(CheckedPatchRowCount(PatchTable::Circuits, -1), 0);
    struct Case {
        PatchTable table;
        int32_t count;
        const char* names;
    };
    const Case cases[] = {{PatchTable::Dimmers, 5000, "dimmer table"},
                          {PatchTable::Channels, 4097, "channel table"},
                          {PatchTable::Circuits, 70000, "circuit table"}};
    for (const Case& c : cases) {
        try {
            // The next line is reached only when nothing was thrown, so an accepted count fails
            // the test there.
            CheckedPatchRowCount(c.table, c.count);
            ADD_FAILURE() << c.names << " " << c.count << " was accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), kErrPatchCountRefused);
            EXPECT_NE(e.Description().find(c.names), std::string::npos) << e.Description();
            EXPECT_NE(e.Description().find(std::to_string(c.count)), std::string::npos)
                << e.Description();
        }
    }
}

}  // namespace

}  // namespace plottest
