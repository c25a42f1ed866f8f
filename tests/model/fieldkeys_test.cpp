// Declared file keys: TransferRecord writes and reads a record's key table
// through the keyed store, with its stored-when rules, read fix-ups and
// version rules.
#include "model/fieldkeys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/fixedarray.h"
#include "model/keyreadplan.h"
#include "model/plot_values.h"
#include "model/subrecordreader.h"
#include "platform/keyedstore/keyedtable.h"
#include "shell/programstate.h"
#include "testing/temp_folder.h"

namespace {

struct Sample {
    std::string Name;
    int16_t Flag = 0;
    int32_t Count = 0;
    float Level = 0.0f;
    FixedArray<std::string, 1, 4> Purpose;
    FixedArray<int16_t, 1, 3> Attr;
    FixedArray<float, 1, 2> Gain;
    FixedArray<int32_t, 1, 2> Big;
    std::string Note;
    std::string Code;
    int32_t Legacy = 0;
    int32_t Added = 0;
    int32_t Combined = 0;
    bool operator==(const Sample&) const = default;
};

// What the custom step saw, to check it runs in both directions.
std::vector<std::string> g_customCalls;

void TransferCombined(Sample& rec, std::string_view section, const KeyPass& pass) {
    g_customCalls.push_back(std::string(section) + (pass.Writing() ? ":write" : ":read"));
    // One stored value split over two fields, as older records do.
    int32_t v = rec.Combined * 100 + rec.Count;
    if (TransferInt(pass, section, "Combined", v) && pass.Reading()) rec.Combined = v / 100;
}

const FieldKey<Sample> kSampleKeys[] = {
    Key<Sample>("Name", Text<&Sample::Name>(), StoreWhen::Always, ReadFix::Trim),
    Key<Sample>("Flag", Int16<&Sample::Flag>(), StoreWhen::Always, ReadFix::NonZeroIsTrue),
    Key<Sample>("Count", Int32<&Sample::Count>()),
    Key<Sample>("Level", Single<&Sample::Level>(), StoreWhen::NotZero),
    SlotKey<Sample>("Purpose", 4, SlotText<&Sample::Purpose>(), StoreWhen::NotBlank)
        .ReadSlots([](double v) { return v >= 2.0 ? 4 : 2; }),
    SlotKey<Sample>("Attr", 3, SlotInt16<&Sample::Attr>(), StoreWhen::NotZero, ReadFix::None, "X"),
    SlotKey<Sample>("Gain", 2, SlotSingle<&Sample::Gain>(), StoreWhen::Positive),
    SlotKey<Sample>("Big", 2, SlotInt32<&Sample::Big>()),
    Key<Sample>("Note", Text<&Sample::Note>(), StoreWhen::NotEmpty),
    Key<Sample>("Code", Text<&Sample::Code>(), StoreWhen::NotBlankNorZero),
    Key<Sample>("Legacy", Int32<&Sample::Legacy>(), StoreWhen::Never),
    Key<Sample>("Added", Int32<&Sample::Added>())
        .ReadIf([](double v) { return v >= 2.0; })
        .WhenMissing([](Sample& r, int, const KeyPass&) { r.Added = 77; }),
    Custom<Sample>(&TransferCombined),
};

class FieldKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        g_customCalls.clear();
        ASSERT_TRUE(folder_.Make("fieldkeys_test"));
        dir_ = folder_.Path();
        path_ = (dir_ / "sample.dks").string();
    }
    void TearDown() override { ResetProgramState(); }

    void Save(Sample& rec, std::span<const FieldKey<Sample>> keys = kSampleKeys) {
        ASSERT_NE(OpenDataFile(path_, 1), 0) << DataFileLastError();
        TransferRecord(rec, "Item", keys, KeyPass{kFileWrite, 2.0});
        ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();
    }
    void Load(Sample& rec, double version, std::span<const FieldKey<Sample>> keys = kSampleKeys) {
        ASSERT_NE(OpenDataFile(path_, 0), 0) << DataFileLastError();
        TransferRecord(rec, "Item", keys, KeyPass{kFileRead, version});
        CloseDataFile();
    }
    // Writes raw values straight into the file, as an older program would.
    void WriteRaw(const std::vector<DataFileRecord>& recs) {
        ASSERT_NE(OpenDataFile(path_, 1), 0);
        for (DataFileRecord r : recs) {
            r.Section = "Item";
            ASSERT_GT(WriteData(r), 0);
        }
        ASSERT_EQ(CloseDataFile(), 1);
    }
    // Which of the given keys the saved file holds.
    std::vector<std::string> KeysInFile(const std::vector<std::string>& keys) {
        keyedstore::Store s;
        EXPECT_TRUE(s.OpenRead(path_));
        std::vector<std::string> found;
        std::string t;
        for (const std::string& k : keys)
            if (s.GetText("Item", k, t)) found.push_back(k);
        return found;
    }

    TempFolder folder_;  // removed after TearDown
    std::filesystem::path dir_;
    std::string path_;
};

DataFileRecord IntRec(const char* key, int32_t v) {
    DataFileRecord r;
    r.Key = key;
    r.ValueType = kValueInteger;
    r.IntValue = v;
    return r;
}
DataFileRecord TextRec(const char* key, const char* v) {
    DataFileRecord r;
    r.Key = key;
    r.ValueType = kValueText;
    r.Text = v;
    return r;
}

Sample FullSample() {
    Sample s;
    s.Name = "Front wash";
    s.Flag = -1;
    s.Count = 12;
    s.Level = 0.75f;
    s.Purpose(1) = "Warm";
    s.Purpose(3) = "Cool";
    s.Purpose(4) = "Key";
    s.Attr(2) = -5;
    s.Gain(1) = 1.5f;
    s.Big(2) = 100000;
    s.Note = " ";
    s.Code = "A1";
    s.Added = 3;
    s.Combined = 4;
    return s;
}

TEST_F(FieldKeysTest, ARecordSurvivesASaveAndLoad) {
    Sample out = FullSample();
    Save(out);
    Sample in;
    Load(in, 2.0);
    EXPECT_EQ(in, out);
    EXPECT_EQ(g_customCalls, (std::vector<std::string>{"Item:write", "Item:read"}));
    EXPECT_EQ(KeysInFile({"Purpose1", "Purpose2", "Purpose3", "Purpose4", "Attr1X", "Attr2X",
                          "Attr3X", "Attr2", "Gain1", "Gain2", "Big1", "Big2"}),
              (std::vector<std::string>{"Purpose1", "Purpose3", "Purpose4", "Attr2X", "Gain1",
                                        "Big1", "Big2"}));
}

TEST_F(FieldKeysTest, StoreWhenRulesDecideWhichKeysAreWritten) {
    struct Case {
        const char* what;
        void (*set)(Sample&);
        const char* key;
        bool written;
    };
    const Case cases[] = {
        {"Always, zero", [](Sample& s) { s.Count = 0; }, "Count", true},
        {"NotZero single, zero", [](Sample& s) { s.Level = 0.0f; }, "Level", false},
        {"NotZero single, negative", [](Sample& s) { s.Level = -0.5f; }, "Level", true},
        {"NotZero slot int, zero", [](Sample& s) { s.Attr(1) = 0; }, "Attr1X", false},
        {"NotZero slot int, -1", [](Sample& s) { s.Attr(1) = -1; }, "Attr1X", true},
        {"Positive single, zero", [](Sample& s) { s.Gain(2) = 0.0f; }, "Gain2", false},
        {"Positive single, negative", [](Sample& s) { s.Gain(2) = -1.0f; }, "Gain2", false},
        {"Positive single, small", [](Sample& s) { s.Gain(2) = 0.001f; }, "Gain2", true},
        {"NotZero single, not a number",
         [](Sample& s) { s.Level = std::numeric_limits<float>::quiet_NaN(); }, "Level", true},
        {"Positive single, not a number",
         [](Sample& s) { s.Gain(2) = std::numeric_limits<float>::quiet_NaN(); }, "Gain2", false},
        {"NotEmpty, empty", [](Sample& s) { s.Note.clear(); }, "Note", false},
        {"NotEmpty, blank", [](Sample& s) { s.Note = "  "; }, "Note", true},
        {"NotBlank, blanks and tab", [](Sample& s) { s.Purpose(2) = " \t "; }, "Purpose2", false},
        {"NotBlank, text", [](Sample& s) { s.Purpose(2) = " x "; }, "Purpose2", true},
        {"NotBlankNorZero, 0", [](Sample& s) { s.Code = " 0 "; }, "Code", false},
        {"NotBlankNorZero, blank", [](Sample& s) { s.Code = "   "; }, "Code", false},
        {"NotBlankNorZero, 00", [](Sample& s) { s.Code = "00"; }, "Code", true},
        {"Never", [](Sample& s) { s.Legacy = 9; }, "Legacy", false},
    };
    for (const Case& c : cases) {
        Sample s;
        c.set(s);
        Save(s);
        EXPECT_EQ(KeysInFile({c.key}).size(), c.written ? 1u : 0u) << c.what;
    }
}

TEST_F(FieldKeysTest, ReadFixesTrimTextsAndTurnNonZeroIntoTrue) {
    const struct {
        int32_t stored;
        int16_t want;
    } flags[] = {{0, 0}, {1, -1}, {-1, -1}, {2, -1}, {40000, -1}};
    for (const auto& f : flags) {
        WriteRaw({TextRec("Name", "  Spot  \t"), IntRec("Flag", f.stored)});
        Sample in;
        Load(in, 2.0);
        EXPECT_EQ(in.Name, "Spot  \t");  // blanks trimmed, as VB's Trim: spaces only
        EXPECT_EQ(in.Flag, f.want) << f.stored;
    }
}

TEST_F(FieldKeysTest, VersionRulesAndMissingKeys) {
    // An older file: every purpose slot and the added key are present, but
    // version 1 files hold two purposes and no added key.
    WriteRaw({TextRec("Purpose1", "a"), TextRec("Purpose2", "b"), TextRec("Purpose3", "c"),
              TextRec("Purpose4", "d"), IntRec("Added", 5), IntRec("Legacy", 8)});
    Sample v1;
    v1.Purpose(3) = "kept";
    v1.Count = 6;
    Load(v1, 1.0);
    EXPECT_EQ(v1.Purpose(1), "a");
    EXPECT_EQ(v1.Purpose(2), "b");
    EXPECT_EQ(v1.Purpose(3), "kept");
    EXPECT_EQ(v1.Purpose(4), "");
    EXPECT_EQ(v1.Added, 77);  // not read for the version: the default
    EXPECT_EQ(v1.Legacy, 8);  // read-only keys are read
    EXPECT_EQ(v1.Count, 6);   // missing key without a default: unchanged

    Sample v2;
    Load(v2, 2.0);
    EXPECT_EQ(v2.Purpose(4), "d");
    EXPECT_EQ(v2.Added, 5);

    WriteRaw({IntRec("Count", 1)});
    Sample missing;
    Load(missing, 2.0);
    EXPECT_EQ(missing.Added, 77);  // missing key: the default
    EXPECT_EQ(missing.Count, 1);
}

// Slots missing from the file and slots the file's version does not hold
// both get the default.
TEST_F(FieldKeysTest, WhenMissingGetsEachSlotThatIsMissingOrNotRead) {
    static std::vector<int> missingSlots;
    const FieldKey<Sample> keys[] = {
        SlotKey<Sample>("Purpose", 4, SlotText<&Sample::Purpose>())
            .ReadSlots([](double v) { return v >= 2.0 ? 4 : 2; })
            .WhenMissing([](Sample& r, int slot, const KeyPass&) {
                missingSlots.push_back(slot);
                r.Purpose(slot) = "default";
            }),
    };
    WriteRaw({TextRec("Purpose2", "b"), TextRec("Purpose3", "c"), TextRec("Purpose4", "d")});
    const struct {
        double version;
        std::vector<int> missing;
        const char* purposes[4];
    } cases[] = {{2.0, {1}, {"default", "b", "c", "d"}},
                 {1.0, {1, 3, 4}, {"default", "b", "default", "default"}}};
    for (const auto& c : cases) {
        missingSlots.clear();
        Sample in;
        Load(in, c.version, keys);
        EXPECT_EQ(missingSlots, c.missing) << c.version;
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(in.Purpose(slot), c.purposes[slot - 1]) << c.version << " " << slot;
    }
}

// A value that does not fit a 16-bit field raises error 6 in its own step:
// the field keeps its value, the error is reported with its key, and the
// other keys still read.
struct KeyErrorSeen {
    int32_t number = 0;
    std::string key;
    int calls = 0;
};
void NoteKeyError(const VbError& e, std::string_view, std::string_view key, void* context) {
    auto* seen = static_cast<KeyErrorSeen*>(context);
    seen->number = e.Number();
    seen->key = key;
    ++seen->calls;
}

TEST_F(FieldKeysTest, ASixteenBitFieldRefusesAWideValue) {
    const struct {
        int32_t stored;
        bool overflows;
    } cases[] = {{32767, false}, {-32768, false}, {32768, true}, {-32769, true}, {65536, true}};
    for (const auto& c : cases) {
        WriteRaw({IntRec("Attr1X", c.stored), IntRec("Count", 3)});
        Sample in;
        in.Attr(1) = 11;
        KeyErrorSeen seen;
        KeyPass pass{kFileRead, 2.0};
        pass.onKeyError = &NoteKeyError;
        pass.errorContext = &seen;
        ASSERT_NE(OpenDataFile(path_, 0), 0);
        const int32_t failed = TransferRecord(in, "Item", kSampleKeys, pass);
        CloseDataFile();
        EXPECT_EQ(in.Count, 3) << c.stored;
        if (!c.overflows) {
            EXPECT_EQ(failed, 0);
            EXPECT_EQ(in.Attr(1), c.stored);
            continue;
        }
        EXPECT_EQ(failed, 1) << c.stored;
        EXPECT_EQ(pass.failedSteps, 1);
        EXPECT_EQ(in.Attr(1), 11) << c.stored;
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.number, 6);
        EXPECT_EQ(seen.key, "Attr1X");
    }
    // The conversion itself raises the error.
    try {
        ToInt16Checked(40000);
        ADD_FAILURE() << "40000 fits no 16-bit field";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST_F(FieldKeysTest, SlotKeyNamesAreStemNumberAndSuffix) {
    EXPECT_EQ(SlotKeyName("Purpose", 12), "Purpose12");
    EXPECT_EQ(SlotKeyName("Attribute", 3, "X"), "Attribute3X");
    EXPECT_TRUE(IsBlankText(" \t "));
    EXPECT_FALSE(IsBlankText(" a "));
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
}

// Settings written through an empty group type, for the writing steps below.
struct WriteGroup {};
int32_t g_whole = 0;
float g_rounded = 0.0f;
constexpr std::string_view kLongStem =
    "AStemLongerThanAnyKeyOfTheProgramSoThatItsSlotKeysAreNamedInAStringOfTheirOwnRatherThanOnTheSt"
    "ack";
const FieldKey<WriteGroup> kWriteStepKeys[] = {
    Key<WriteGroup>("Before", GlobalInt32<WriteGroup, &g_whole>()),
    Key<WriteGroup>("Rounded", GlobalSingleAsInt<WriteGroup, &g_rounded>()),
    SlotKey<WriteGroup>("Short", 2, GlobalInt32<WriteGroup, &g_whole>(), StoreWhen::Always,
                        ReadFix::None, "X"),
    SlotKey<WriteGroup>(kLongStem, 10, GlobalInt32<WriteGroup, &g_whole>(), StoreWhen::Always,
                        ReadFix::None, "Y")
        .FirstSlot(9),
    Key<WriteGroup>("After", GlobalInt32<WriteGroup, &g_whole>()),
};

// Writing: a key whose value raises an error (a single too large for the whole number it is
// written as) is skipped, counted and reported under its full name, and the keys after it are
// written; slot keys are the prefix, stem, slot and suffix, however long the stem.
TEST_F(FieldKeysTest, AWriteStepThatFailsIsSkippedAndTheRestIsWritten) {
    const std::string longKey(kLongStem);
    for (const bool tooLarge : {false, true}) {
        g_whole = 7;
        g_rounded = tooLarge ? 3e10f : 2.5f;
        KeyErrorSeen seen;
        KeyPass pass{kFileWrite, 2.0};
        pass.prefix = "Sub3";
        pass.onKeyError = &NoteKeyError;
        pass.errorContext = &seen;
        ASSERT_NE(OpenDataFile(path_, 1), 0) << DataFileLastError();
        const int32_t failed = TransferGlobals("Item", kWriteStepKeys, pass);
        ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();
        EXPECT_EQ(failed, tooLarge ? 1 : 0);
        EXPECT_EQ(pass.failedSteps, tooLarge ? 1 : 0);
        EXPECT_EQ(seen.calls, tooLarge ? 1 : 0);
        if (tooLarge) {
            EXPECT_EQ(seen.number, 6);
            EXPECT_EQ(seen.key, "Sub3Rounded");
        }
        std::vector<std::string> written = {"Sub3Before",
                                            "Sub3Short1X",
                                            "Sub3Short2X",
                                            "Sub3" + longKey + "9Y",
                                            "Sub3" + longKey + "10Y",
                                            "Sub3After"};
        if (!tooLarge) written.insert(written.begin() + 1, "Sub3Rounded");
        EXPECT_EQ(KeysInFile({"Sub3Before", "Sub3Rounded", "Sub3Short1X", "Sub3Short2X",
                              "Sub3" + longKey + "9Y", "Sub3" + longKey + "10Y", "Sub3After"}),
                  written)
            << tooLarge;
        int32_t rounded = -1;
        keyedstore::Store s;
        ASSERT_TRUE(s.OpenRead(path_));
        EXPECT_EQ(s.GetInt("Item", "Sub3Rounded", rounded), !tooLarge);
        if (!tooLarge) {
            EXPECT_EQ(rounded, 2);  // halves to the even neighbour
        }
    }
}

}  // namespace

namespace {

// A record with every kind of key step, and a log of the steps that run code of their own.
struct Planned {
    int32_t Kind = 0;
    std::string Name;
    int16_t Flag = 0;
    int16_t Small = 0;
    int16_t Tiny = 0;
    std::string Note;
    uint32_t Colour = 0;
    float Level = 0.0f;
    FixedArray<std::string, 1, 4> Purpose;
    FixedArray<int32_t, 1, 5> Row;
    int32_t Page = 0;
    FixedArray<float, 1, 2> PageSize;
    int32_t Added = 0;
    int32_t Extra = 0;
    bool operator==(const Planned&) const = default;
};
std::vector<std::string> g_steps;

void Seen(std::string what, int slot, KeyRead outcome) {
    static const char* const kOutcomes[] = {"found", "missing", "not asked", "failed"};
    g_steps.push_back(what + std::to_string(slot) + " " + kOutcomes[static_cast<int>(outcome)]);
}

const FieldKey<Planned> kPlannedKeys[] = {
    Key<Planned>("Kind", Int32<&Planned::Kind>()),
    Custom<Planned>([](Planned& r, std::string_view section, const KeyPass& pass) {
        g_steps.push_back("custom " + std::string(section) + " " + pass.KeyName("Kind"));
        if (r.Kind == 13) throw VbError::TypeMismatch();
    }),
    Key<Planned>("Name", Text<&Planned::Name>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](Planned& r, int, const KeyPass&) { r.Name = "unnamed"; }),
    Key<Planned>("Flag", Int16<&Planned::Flag>(), StoreWhen::Always, ReadFix::NonZeroIsTrue),
    Key<Planned>("Small", Int16<&Planned::Small>())
        .AfterRead([](Planned&, int slot, const KeyPass&, KeyRead o) { Seen("small", slot, o); }),
    Key<Planned>("Tiny", Int16<&Planned::Tiny>()),
    Key<Planned>("Note", Text<&Planned::Note>(), StoreWhen::Always, ReadFix::Trim),
    Key<Planned>("Colour", Int32<&Planned::Colour>()),
    // Only records of kind 2 have a level and purposes; the kind was read above.
    Key<Planned>("Level", Single<&Planned::Level>()).OnlyIf([](const Planned& r) {
        return r.Kind == 2;
    }),
    SlotKey<Planned>("Purpose", 4, SlotText<&Planned::Purpose>(), StoreWhen::Always, ReadFix::None,
                     "P")
        .OnlyIf([](const Planned& r) { return r.Kind == 2; })
        .ReadSlots([](double v) { return v >= 2.0 ? 4 : 2; })
        .WhenMissing([](Planned& r, int slot, const KeyPass&) { r.Purpose(slot) = "none"; })
        .AfterRead([](Planned&, int slot, const KeyPass&, KeyRead o) { Seen("purpose", slot, o); }),
    SlotKey<Planned>("Row", 5, SlotInt32<&Planned::Row>()).FirstSlot(4),
    Key<Planned>("Page#", Int32<&Planned::Page>()).NumberedFrom(2.0),
    SlotKey<Planned>("Page#Size", 2, SlotSingle<&Planned::PageSize>()),
    Key<Planned>("Added", Int32<&Planned::Added>())
        .ReadIf([](double v) { return v >= 2.0; })
        .WhenMissing([](Planned& r, int, const KeyPass&) {
            if (r.Added == 99) throw VbError::Overflow();
            r.Added = 77;
        })
        .AfterRead([](Planned&, int slot, const KeyPass&, KeyRead o) { Seen("added", slot, o); }),
    Key<Planned>("Extra", Int32<&Planned::Extra>()).ReadIf([](double v) { return v >= 3.0; }),
};

struct PlannedRead {
    Planned rec;
    int32_t failed = 0;
    std::vector<std::string> steps;
    std::vector<std::string> errors;
};

void NoteError(const VbError& e, std::string_view section, std::string_view key, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(
        std::to_string(e.Number()) + " " + std::string(section) + " " + std::string(key));
}

}  // namespace

// Reading many records through a plan made once for the table and the pass gives each record,
// failed step and fix-up exactly what reading it through TransferRecord gives: for every kind
// of key, files that hold all keys, none, or values their fields refuse, each version rule and
// a pass with a prefix and a record number; a pass the plan was not made for is read as
// TransferRecord reads it.
TEST_F(FieldKeysTest, APlannedReadGivesWhatTransferRecordGives) {
    const std::vector<DataFileRecord> files[] = {
        {IntRec("Kind", 2),         TextRec("Name", "  Spot "), IntRec("Flag", 5),
         IntRec("Small", 7),        TextRec("Level", "0.5"),    TextRec("Purpose1P", "a"),
         TextRec("Purpose3P", "c"), TextRec("Purpose4P", "d"),  IntRec("Row4", 4),
         IntRec("Row5", 5),         IntRec("Page", 8),          IntRec("Page4", 9),
         IntRec("Page4Size1", 3),   IntRec("PageSize2", 2),     IntRec("Added", 1),
         IntRec("Extra", 6),        IntRec("Sub2Kind", 2),      TextRec("Sub2Name", "b "),
         IntRec("Sub2Small", 3),    IntRec("Sub2Page4", 10),    TextRec("Sub2Purpose2P", "x")},
        {},
        {IntRec("Kind", 1), IntRec("Small", 40000), TextRec("Row4", "four"),
         TextRec("Level", "high"), IntRec("Sub2Kind", 13), IntRec("Sub2Small", -40000)},
    };
    const struct {
        double version;
        std::string_view prefix;
        int32_t number;
    } passes[] = {{1.0, "", 0}, {2.0, "", 4}, {3.0, "", 4}, {2.0, "Sub2", 4}, {1.0, "Sub2", 0}};
    const Planned before = [] {
        Planned r;
        r.Name = "kept";
        r.Small = 1;
        r.Added = 99;
        r.Purpose(2) = "two";
        return r;
    }();

    // Reads the file's "Item" section with the pass, through the plan or TransferRecord.
    auto read = [&](const KeyPass& base, const KeyReadPlan<Planned>* plan) {
        PlannedRead out;
        out.rec = before;
        KeyPass pass = base;
        pass.onKeyError = &NoteError;
        pass.errorContext = &out.errors;
        g_steps.clear();
        EXPECT_NE(OpenDataFile(path_, 0), 0);
        out.failed = plan ? plan->Read(out.rec, "Item", pass)
                          : TransferRecord(out.rec, "Item", kPlannedKeys, pass);
        CloseDataFile();
        out.steps = g_steps;
        EXPECT_EQ(pass.failedSteps, out.failed);
        return out;
    };
    auto expectSame = [](const PlannedRead& a, const PlannedRead& b, const std::string& what) {
        EXPECT_TRUE(a.rec == b.rec) << what;
        EXPECT_EQ(a.rec.Name, b.rec.Name) << what;
        EXPECT_EQ(a.failed, b.failed) << what;
        EXPECT_EQ(a.steps, b.steps) << what;
        EXPECT_EQ(a.errors, b.errors) << what;
    };
    int filesWithFailures = 0;
    for (size_t f = 0; f < std::size(files); ++f) {
        WriteRaw(files[f]);
        for (const auto& p : passes) {
            KeyPass pass{kFileRead, p.version};
            pass.prefix = p.prefix;
            pass.number = p.number;
            const KeyReadPlan<Planned> plan(kPlannedKeys, pass);
            const std::string what = "file " + std::to_string(f) + " version " +
                                     std::to_string(p.version) + " prefix " +
                                     std::string(p.prefix) + " number " + std::to_string(p.number);
            const PlannedRead transferred = read(pass, nullptr);
            // The same plan reads a second record of the table the same way.
            expectSame(read(pass, &plan), transferred, what);
            expectSame(read(pass, &plan), transferred, what + " (second record)");
            if (transferred.failed > 0) ++filesWithFailures;
            // A pass of another version or prefix than the plan's.
            KeyPass other = pass;
            other.version = p.version == 1.0 ? 3.0 : 1.0;
            expectSame(read(other, &plan), read(other, nullptr), what + " other version");
            other = pass;
            other.prefix = p.prefix.empty() ? "Sub2" : "";
            expectSame(read(other, &plan), read(other, nullptr), what + " other prefix");
        }
    }
    EXPECT_GT(filesWithFailures, 0);  // the refused values were read as failed steps

    // What the full file gives at version 2 with the record number 4, spelt out.
    WriteRaw(files[0]);
    KeyPass pass{kFileRead, 2.0};
    pass.number = 4;
    const KeyReadPlan<Planned> plan(kPlannedKeys, pass);
    const PlannedRead r = read(pass, &plan);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.rec.Name, "Spot");
    EXPECT_EQ(r.rec.Flag, -1);
    EXPECT_EQ(r.rec.Level, 0.5f);
    EXPECT_EQ(r.rec.Purpose(1), "a");
    EXPECT_EQ(r.rec.Purpose(2), "none");
    EXPECT_EQ(r.rec.Purpose(4), "d");
    EXPECT_EQ(r.rec.Row(3), 0);  // slots begin at 4
    EXPECT_EQ(r.rec.Row(5), 5);
    EXPECT_EQ(r.rec.Page, 9);            // "Page4": numbered from version 2
    EXPECT_EQ(r.rec.PageSize(1), 3.0f);  // "Page4Size1"
    EXPECT_EQ(r.rec.PageSize(2), 0.0f);  // "PageSize2" is no key of record 4
    EXPECT_EQ(r.rec.Added, 1);
    EXPECT_EQ(r.rec.Extra, 0);  // not read before version 3
    const std::vector<std::string> steps = {"custom Item Kind", "small0 found",   "purpose1 found",
                                            "purpose2 missing", "purpose3 found", "purpose4 found",
                                            "added0 found"};
    EXPECT_EQ(r.steps, steps);
}

// A plan reads the records of one file section after section, and a section whose keys lie as
// in one read before is read by their places: every record still gets what TransferRecord
// gives it. The sections change their values, lose and gain keys, hold a value their field
// refuses in the first record of a layout or in a later one, repeat a key, are taken up again
// further on, and one holds a key other than the earlier layout's whose filter bits are the
// same.
TEST_F(FieldKeysTest, APlanReadingSectionAfterSectionGivesWhatTransferRecordGives) {
    // A key that is not "Row4" but sets the same filter bits, so that only its name tells the
    // two layouts apart.
    auto filterOf = [](std::string_view key) {
        keyedstore::detail::Section s{};
        keyedstore::detail::AddToFilter(s,
                                        keyedstore::detail::HashBytes(key.data(), key.size(), 0));
        return std::vector<uint64_t>(std::begin(s.filter), std::end(s.filter));
    };
    std::string twin;
    for (int i = 0; twin.empty() && i < 10'000'000; ++i) {
        const std::string k = "Z" + std::to_string(i);
        if (filterOf(k) == filterOf("Row4")) twin = k;
    }
    ASSERT_FALSE(twin.empty());

    const std::string text =
        "DARVELLO-KEYED-STORE 1\n"
        "[S1]\nKind=i:2\nName=t:a\nSmall=i:7\nTiny=i:1\nNote=t:x\nColour=i:1\nRow4=i:4\n"
        "[S2]\nKind=i:2\nName=t:b\nSmall=i:8\nTiny=i:40000\nNote=t: b  \nColour=i:-1\n"
        "Row4=i:5\n"
        "[S3]\nKind=i:2\nName=t:c\nSmall=i:9\nTiny=i:3\nNote=i:12\nColour=s:2.5\n"
        "Row4=t:four\n"
        "[S4]\nKind=i:1\nName=t:d\nSmall=i:1\nRow5=t:five\n"
        "[S5]\nKind=i:1\nName=t:e\nSmall=i:2\nRow5=i:55\n"
        "[S6]\nKind=i:1\nName=t:f\nRow4=i:6\n"
        "[S7]\nKind=i:2\nName=t:g\nSmall=i:3\n" +
        twin +
        "=i:77\n"
        "[S8]\nKind=i:2\nName=t:h\nSmall=i:4\nRow4=i:8\nSmall=i:99\n"
        "[S9]\nKind=i:2\nName=t:i\n"
        "[S10]\nKind=i:2\nName=t:j\nFlag=i:0\nSmall=i:5\nLevel=s:0.25\nRow4=i:10\n"
        "[S9]\nSmall=i:6\nRow4=i:11\n"
        "[S11]\nKind=i:2\nName=t: k \nFlag=i:3\nSmall=i:6\nLevel=i:3\nRow4=i:12\n"
        "[S12]\n"
        "[S14]\nKind=i:2\nRow4=i:1\n"
        "[S15]\nKind=i:2\nRow4=i:2\n"
        "[S16]\nKind=i:2\nSmall=i:40000\n"
        "[S17]\nKind=i:2\nSmall=i:40001\n";
    KeyPass pass{kFileRead, 2.0};
    pass.number = 4;
    const KeyReadPlan<Planned> plan(kPlannedKeys, pass);
    auto read = [&](std::string_view section, bool planned) {
        PlannedRead out;
        KeyPass p = pass;
        p.onKeyError = &NoteError;
        p.errorContext = &out.errors;
        g_steps.clear();
        out.failed = planned ? plan.Read(out.rec, section, p)
                             : TransferRecord(out.rec, section, kPlannedKeys, p);
        out.steps = g_steps;
        return out;
    };
    SharedDataFile().LoadFromText(text);
    ASSERT_EQ(SharedDataFile().SkippedLines(), 0u);
    std::vector<PlannedRead> transferred;
    const std::string_view sections[] = {"S1",  "S2",  "S3",  "S4",  "S5",  "S6",
                                         "S7",  "S8",  "S9",  "S2",  "S10", "S11",
                                         "S12", "S13", "S14", "S15", "S16", "S17"};
    for (const std::string_view section : sections) transferred.push_back(read(section, false));
    // The plan reads the sections in the same order (S2 again after S9), as a file pass does.
    for (size_t i = 0; i < std::size(sections); ++i) {
        const PlannedRead planned = read(sections[i], true);
        const PlannedRead& want = transferred[i];
        const std::string what(sections[i]);
        EXPECT_TRUE(planned.rec == want.rec) << what;
        EXPECT_EQ(planned.failed, want.failed) << what;
        EXPECT_EQ(planned.steps, want.steps) << what;
        EXPECT_EQ(planned.errors, want.errors) << what;
    }
    // What TransferRecord gave, where a layout read before would have misled the plan.
    EXPECT_EQ(transferred[1].failed, 1);  // too large for its field: the step is skipped
    EXPECT_EQ(transferred[1].errors, std::vector<std::string>{"6 S2 Tiny"});
    EXPECT_EQ(transferred[1].rec.Row(4), 5);
    EXPECT_EQ(transferred[1].rec.Note, "b");  // trimmed
    EXPECT_EQ(transferred[1].rec.Colour, 0xFFFFFFFFu);
    EXPECT_EQ(transferred[2].rec.Note, "12");
    EXPECT_EQ(transferred[2].rec.Colour, 2u);  // a Single rounded to the even neighbour
    EXPECT_EQ(transferred[2].rec.Row(4), 0);   // "four" is no number: no value
    EXPECT_EQ(transferred[4].rec.Row(5), 55);  // present after a record that refused it
    EXPECT_EQ(transferred[5].rec.Small, 0);    // missing in a section of fewer keys
    EXPECT_EQ(transferred[6].rec.Row(4), 0);   // the twin key is no "Row4"
    EXPECT_EQ(transferred[7].rec.Small, 99);   // the later of a key written twice
    EXPECT_EQ(transferred[8].rec.Row(4), 11);  // the section taken up again
    // Values of the field's own kind stored straight by a layout, and the conversions.
    EXPECT_EQ(transferred[10].rec.Level, 0.25f);
    EXPECT_EQ(transferred[11].rec.Name, "k");        // trimmed
    EXPECT_EQ(transferred[11].rec.Flag, -1);         // a number other than 0 is true
    EXPECT_EQ(transferred[11].rec.Level, 3.0f);      // a whole number for a Single
    EXPECT_EQ(transferred[13].rec.Name, "unnamed");  // no such section
    // Keys a layout lacks still get their fix-ups, and a refused value its outcome.
    EXPECT_EQ(transferred[15].rec.Name, "unnamed");
    EXPECT_EQ(transferred[15].rec.Purpose(1), "none");
    EXPECT_EQ(transferred[15].steps[1], "small0 missing");
    EXPECT_EQ(transferred[17].steps[1], "small0 failed");
    EXPECT_EQ(transferred[17].failed, 1);
    ResetKeyedStore();
}

namespace {
struct Switching {
    int32_t A = 0, B = 0, C = 0;
    bool operator==(const Switching&) const = default;
};
std::string g_otherFile;
const FieldKey<Switching> kSwitchingKeys[] = {
    Key<Switching>("A", Int32<&Switching::A>()),
    // A record whose A is 2 goes on in another file, as a step that opens one would.
    Custom<Switching>([](Switching& r, std::string_view, const KeyPass&) {
        if (r.A == 2) OpenDataFile(g_otherFile, 0);
    }),
    Key<Switching>("B", Int32<&Switching::B>()),
    Key<Switching>("C", Int32<&Switching::C>()),
};
}  // namespace

// A step that opens another file in the middle of a record read by a known shape: the steps
// after it look their keys up in that file, also the keys the shape lacks.
TEST_F(FieldKeysTest, AStepThatOpensAnotherFileSendsTheRestOfThePlannedRecordThere) {
    g_otherFile = (dir_ / "other.dks").string();
    {
        keyedstore::Store other;
        ASSERT_TRUE(other.OpenWrite(g_otherFile));
        ASSERT_TRUE(other.PutInt("R3", "B", 20));
        ASSERT_TRUE(other.PutInt("R3", "C", 30));
        ASSERT_TRUE(other.Close());
    }
    const KeyPass pass{kFileRead, 1.0};
    auto read = [&](bool planned, const KeyReadPlan<Switching>& plan) {
        SharedDataFile().LoadFromText(
            "DARVELLO-KEYED-STORE 1\n[R1]\nA=i:1\nB=i:10\n[R2]\nA=i:1\nB=i:11\n"
            "[R3]\nA=i:2\nB=i:12\n");
        std::vector<Switching> out(3);
        for (int i = 0; i < 3; ++i) {
            const std::string section = "R" + std::to_string(i + 1);
            if (planned)
                plan.Read(out[static_cast<size_t>(i)], section, pass);
            else
                TransferRecord(out[static_cast<size_t>(i)], section, kSwitchingKeys, pass);
        }
        ResetKeyedStore();
        return out;
    };
    const KeyReadPlan<Switching> plan(kSwitchingKeys, pass);
    const std::vector<Switching> want = read(false, plan);
    EXPECT_EQ(want[2], (Switching{2, 20, 30}));
    EXPECT_EQ(read(true, plan), want);
}

namespace {
// A record whose custom steps read keys of their own section and of another one through
// SectionReader, as the labels and colours of a unit are read.
struct Sharing {
    int32_t A = 0, B = 0, C = 0, D = 0, Other = 0;
    bool operator==(const Sharing&) const = default;
};
const FieldKey<Sharing> kSharingKeys[] = {
    Key<Sharing>("A", Int32<&Sharing::A>()),
    Custom<Sharing>([](Sharing& r, std::string_view section, const KeyPass& pass) {
        std::optional<keyedstore::RecordReader> own;
        keyedstore::RecordReader& reader = SectionReader(pass, section, own);
        const std::string key = pass.KeyName("B");
        reader.GetInt(key, r.B);
        std::optional<keyedstore::RecordReader> otherOwn;
        SectionReader(pass, "Other", otherOwn).GetInt(pass.KeyName("A"), r.Other);
        // The reader found B where A left it (or with a look-up): C is found after it.
        reader.GetInt(pass.KeyName("C"), r.C);
    }),
    Key<Sharing>("D", Int32<&Sharing::D>()),
};
}  // namespace

// Custom steps read their section's keys through the reader that the plan or TransferRecord
// lends them, and another section's through a reader of its own: every record gets its own
// section's values and the other section's, in a layout read and in a read by look-ups alike.
TEST_F(FieldKeysTest, CustomStepsReadTheirSectionThroughTheLentReader) {
    SharedDataFile().LoadFromText(
        "DARVELLO-KEYED-STORE 1\n[Other]\nA=i:100\nSubA=i:200\n"
        "[R1]\nA=i:1\nB=i:2\nC=i:3\nD=i:4\n"
        "[R2]\nA=i:5\nB=i:6\nC=i:7\nD=i:8\n"
        "[R3]\nA=i:9\nC=i:11\nB=i:10\nD=i:12\n"
        "[R4]\nSubA=i:13\nSubB=i:14\nSubC=i:15\nSubD=i:16\n");
    ASSERT_EQ(SharedDataFile().SkippedLines(), 0u);
    const KeyPass pass{kFileRead, 1.0};
    const KeyReadPlan<Sharing> plan(kSharingKeys, pass);
    for (const char* section : {"R1", "R2", "R3"}) {
        Sharing planned, transferred;
        EXPECT_EQ(plan.Read(planned, section, pass), 0) << section;
        EXPECT_EQ(TransferRecord(transferred, section, kSharingKeys, pass), 0) << section;
        EXPECT_EQ(planned, transferred) << section;
        EXPECT_EQ(planned.Other, 100) << section;
        EXPECT_EQ(planned.D - planned.A, 3) << section;
        EXPECT_EQ(planned.B - planned.A, 1) << section;
        EXPECT_EQ(planned.C - planned.A, 2) << section;
    }
    KeyPass sub = pass;
    sub.prefix = "Sub";
    Sharing r;
    EXPECT_EQ(TransferRecord(r, "R4", kSharingKeys, sub), 0);
    EXPECT_EQ(r, (Sharing{13, 14, 15, 16, 200}));
    EXPECT_EQ(sub.reader, nullptr);  // lent only while the steps run
    ResetKeyedStore();
}

// Sub-records read through kept plans ("Sub1", "Sub2"... after the pass's prefix) get what
// reading them under their prefix gives, also when the pass's version or prefix changes and
// the plans are made again.
TEST_F(FieldKeysTest, KeptSubRecordPlansReadAsTheirPrefixDoes) {
    WriteRaw({IntRec("Sub1Kind", 2), TextRec("Sub1Name", " a "), IntRec("Sub2Small", 40000),
              IntRec("Sub2Added", 5), IntRec("Sub2Extra", 6), IntRec("XSub1Kind", 3),
              IntRec("XSub2Extra", 7), TextRec("XSub2Level", "x")});
    ASSERT_NE(OpenDataFile(path_, 0), 0);
    SubRecordPlans<Planned> plans(kPlannedKeys, "Sub");
    std::vector<std::string> errors;
    for (const double version : {1.0, 3.0, 1.0}) {
        for (const std::string_view prefix : {"", "X"}) {
            KeyPass pass{kFileRead, version};
            pass.prefix = prefix;
            pass.onKeyError = &NoteError;
            pass.errorContext = &errors;
            for (int slot = 1; slot <= 2; ++slot) {
                keyedstore::RecordReader reader(SharedDataFile(), "Item");
                Planned planned, wanted;
                errors.clear();
                g_steps.clear();
                subrecords::ReadSubRecord(planned, "Item", plans.For(pass, slot), pass, slot,
                                          reader);
                const auto plannedSteps = g_steps;
                const auto plannedErrors = errors;
                const int32_t plannedFailed = pass.failedSteps;
                pass.failedSteps = 0;
                errors.clear();
                g_steps.clear();
                std::string name(prefix);
                AppendSlotKeyName(name, "Sub", slot);
                keyedstore::RecordReader again(SharedDataFile(), "Item");
                subrecords::ReadSubRecord<Planned>(wanted, "Item", name, kPlannedKeys, pass, slot,
                                                   again);
                const std::string what = std::to_string(version) + " " + name;
                EXPECT_EQ(plans.For(pass, slot).Prefix(), name) << what;
                EXPECT_TRUE(planned == wanted) << what;
                EXPECT_EQ(plannedFailed, pass.failedSteps) << what;
                EXPECT_EQ(plannedSteps, g_steps) << what;
                EXPECT_EQ(plannedErrors, errors) << what;
            }
        }
    }
    CloseDataFile();
}

namespace {
// A record with texts of a fixed length, which keep a text their own way.
struct Lettered {
    int32_t Kind = 0;
    FixedText<8> Font;
    FixedText<8> Trimmed;
    bool operator==(const Lettered&) const = default;
};
const FieldKey<Lettered> kLetteredKeys[] = {
    Key<Lettered>("Kind", Int32<&Lettered::Kind>()),
    Key<Lettered>("Font", Text<&Lettered::Font>())
        .WhenMissing([](Lettered& r, int, const KeyPass&) { r.Font = "missing"; }),
    Key<Lettered>("Trimmed", Text<&Lettered::Trimmed>(), StoreWhen::Always, ReadFix::Trim),
};
}  // namespace

// A plan reads a text of fixed length as TransferRecord does, in every form the file gives its
// value: cut or padded to the length, blanks kept or trimmed as the key says, escapes decoded,
// bytes of UTF-8 and of Windows-1252 kept as they are, a number written as text, and a missing
// key given its fix-up; in the first section of a layout and in the sections read by its places.
TEST_F(FieldKeysTest, APlanReadsTextsOfFixedLengthAsTransferRecordDoes) {
    const struct {
        std::string_view value;  // as the file writes it
        std::string_view font;   // what the field holds
        std::string_view trimmed;
    } cases[] = {
        {"t:Arial", "Arial   ", "Arial   "},
        {"t:Helvetica", "Helvetic", "Helvetic"},
        {"t:12345678", "12345678", "12345678"},
        {"t:", "        ", "        "},
        {"t:  Sans  ", "  Sans  ", "Sans    "},
        {"t:   Long Name   ", "   Long ", "Long Nam"},
        {"t:a\\tb\\\\", "a\tb\\    ", "a\tb\\    "},
        {"t:Caf\xC3\xA9", "Caf\xC3\xA9   ", "Caf\xC3\xA9   "},
        {"t:\\xE9t\\xE9", "\xE9t\xE9     ", "\xE9t\xE9     "},
        {"i:-12", "-12     ", "-12     "},
        {"s:0.5", "0.5     ", "0.5     "},
        {"s:123456792", "12345679", "12345679"},
    };
    std::string text = "DARVELLO-KEYED-STORE 1\n";
    std::vector<std::string> sections;
    // Each value twice: in a section whose layout the plan learns, and in one read by it.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            sections.push_back("S" + std::to_string(sections.size()));
            text += "[" + sections.back() + "]\nKind=i:1\nFont=" + std::string(c.value) +
                    "\nTrimmed=" + std::string(c.value) + "\n";
        }
    }
    sections.push_back("Missing");
    text += "[Missing]\nKind=i:2\n";
    SharedDataFile().LoadFromText(text);
    ASSERT_EQ(SharedDataFile().SkippedLines(), 0u);

    const KeyPass pass{kFileRead, 10.0};
    const KeyReadPlan<Lettered> plan(kLetteredKeys, pass);
    std::vector<Lettered> transferred;
    for (const std::string& section : sections) {
        Lettered rec;
        EXPECT_EQ(TransferRecord(rec, section, kLetteredKeys, pass), 0) << section;
        transferred.push_back(rec);
    }
    for (size_t i = 0; i < sections.size(); ++i) {
        Lettered planned;
        EXPECT_EQ(plan.Read(planned, sections[i], pass), 0) << sections[i];
        EXPECT_EQ(planned.Font.str(), transferred[i].Font.str()) << sections[i];
        EXPECT_EQ(planned.Trimmed.str(), transferred[i].Trimmed.str()) << sections[i];
        EXPECT_TRUE(planned == transferred[i]) << sections[i];
    }
    for (size_t i = 0; i < sections.size() - 1; ++i) {
        const auto& c = cases[i % std::size(cases)];
        EXPECT_EQ(transferred[i].Font.str(), c.font) << sections[i];
        EXPECT_EQ(transferred[i].Trimmed.str(), c.trimmed) << sections[i];
    }
    EXPECT_EQ(transferred.back().Font.str(), "missing ");
    EXPECT_EQ(transferred.back().Trimmed.str(), "        ");
    ResetKeyedStore();
}
