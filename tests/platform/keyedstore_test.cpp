// The keyed-record store: round trips through real files, the text layout,
// conversions, damaged input and failed saves.
#include "platform/keyedstore/keyedstore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/keyedstore/keyedformat.h"
#include "platform/keyedstore/keyedreader.h"
#include "shell/programstate.h"
#include "testing/file_bytes.h"
#include "testing/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> FolderListing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class KeyedStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        keyedstore::SetSaveFaultForTesting(nullptr);
        ASSERT_TRUE(folder_.Make("keyedstore_test"));
        dir_ = folder_.Path();
    }
    void TearDown() override {
        keyedstore::SetSaveFaultForTesting(nullptr);
        ResetProgramState();
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Points the shared record at a key and names the type of its value.
    static void Address(const std::string& section, const std::string& key, int32_t type) {
        KeyedStoreValues().DataRecord.Section = section;
        KeyedStoreValues().DataRecord.Key = key;
        KeyedStoreValues().DataRecord.ValueType = type;
    }
    static int32_t PutText(const std::string& section, const std::string& key,
                           const std::string& text) {
        Address(section, key, kValueText);
        KeyedStoreValues().DataRecord.Text = text;
        return WriteData(KeyedStoreValues().DataRecord);
    }
    static int32_t PutInt(const std::string& section, const std::string& key, int32_t v) {
        Address(section, key, kValueInteger);
        KeyedStoreValues().DataRecord.IntValue = v;
        return WriteData(KeyedStoreValues().DataRecord);
    }
    static int32_t PutSingle(const std::string& section, const std::string& key, float v) {
        Address(section, key, kValueSingle);
        KeyedStoreValues().DataRecord.SingleValue = v;
        return WriteData(KeyedStoreValues().DataRecord);
    }
    static int32_t Ask(const std::string& section, const std::string& key, int32_t type) {
        Address(section, key, type);
        return GetDataRecord();
    }

    // Saves a small design-like file at path through the shared record.
    void SaveSample(const std::string& path) {
        ASSERT_NE(OpenDataFile(path, 1), 0) << DataFileLastError();
        ASSERT_GT(PutText("Design", "Title", "Hamlet"), 0);
        ASSERT_GT(PutInt("Design", "Count", 42), 0);
        ASSERT_GT(PutSingle("Design", "Scale", 0.5f), 0);
        ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();
    }

    TempFolder folder_;  // removed after TearDown
    fs::path dir_;
};

// "stem" followed by n (also keeps GCC's -Wrestrict false alarm on
// literal + to_string away).
std::string Numbered(std::string stem, long n) {
    return stem.append(std::to_string(n));
}

std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

struct TextCase {
    const char* what;
    std::string section;
    std::string key;
    std::string text;
};

std::vector<TextCase> TextCases() {
    std::string longText;
    for (int i = 0; i < 10000; ++i) longText.push_back(static_cast<char>('a' + i % 26));
    longText[300] = '\n';
    longText[9999] = '\\';
    return {
        {"empty text", "S", "Empty", ""},
        {"blanks kept", "S", "Blanks", "  two sides  "},
        {"tab cr lf", "S", "Breaks", "a\tb\rc\nd\r\n"},
        {"backslash and escapes as text", "S", "Slashes", "C:\\new\\x41\\\\t\\"},
        {"brackets and equals", "[S]", "[k=v]", "[x]=y=[z]"},
        {"key ending in bracket", "S", "k]", "v]"},
        {"names with control bytes", "Sec\ttion\n", "Key\r\n\x01", "v"},
        {"empty names", "", "", "empty section and key"},
        {"utf-8", "Bühne", "Farbe°", "Grün – 日本 – 🎭"},
        {"every byte", "S", "Bytes", AllBytes()},
        {"c1 controls and bad utf-8", "S", "C1",
         "\xC2\x85 \xC2\x9F \xC3\x28 \xE2\x82 \xFF \xC0\xAF \xED\xA0\x80"},
        {"10000 characters", "S", "Long", longText},
        {"header look-alike", "S", "DARVELLO-KEYED-STORE 1", "DARVELLO-KEYED-STORE 1"},
    };
}

TEST_F(KeyedStoreTest, EveryTextAndNameSurvivesASaveAndLoad) {
    const std::string path = PathOf("texts.dks");
    const auto cases = TextCases();
    ASSERT_NE(OpenDataFile(path, 1), 0) << DataFileLastError();
    for (const auto& c : cases) ASSERT_GT(PutText(c.section, c.key, c.text), 0) << c.what;
    ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();

    ASSERT_NE(OpenDataFile(path, 0), 0) << DataFileLastError();
    EXPECT_EQ(DataFileSkippedLines(), 0);
    // Asked in reverse, so the look-ups do not just follow the file.
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
        KeyedStoreValues().DataRecord.Text = "unchanged";
        ASSERT_GT(Ask(it->section, it->key, kValueText), 0) << it->what;
        EXPECT_EQ(KeyedStoreValues().DataRecord.Text, it->text) << it->what;
    }
    CloseDataFile();
}

TEST_F(KeyedStoreTest, NumbersSurviveASaveAndLoadBitForBit) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> singles = {0.0f,
                                        -0.0f,
                                        0.1f,
                                        -1.5f,
                                        16777217.0f,
                                        1.0f / 3.0f,
                                        std::numeric_limits<float>::max(),
                                        std::numeric_limits<float>::lowest(),
                                        std::numeric_limits<float>::min(),
                                        std::numeric_limits<float>::denorm_min(),
                                        -std::numeric_limits<float>::denorm_min(),
                                        1e-40f,
                                        std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(),
                                        kNaN,
                                        -kNaN};
    const std::vector<int32_t> ints = {0,
                                       1,
                                       -1,
                                       32767,
                                       -32768,
                                       65536,
                                       std::numeric_limits<int32_t>::max(),
                                       std::numeric_limits<int32_t>::min()};
    const std::string path = PathOf("numbers.dks");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    for (size_t i = 0; i < singles.size(); ++i)
        ASSERT_GT(PutSingle("Singles", Numbered("S", i), singles[i]), 0);
    for (size_t i = 0; i < ints.size(); ++i)
        ASSERT_GT(PutInt("Ints", Numbered("I", i), ints[i]), 0);
    ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();

    ASSERT_NE(OpenDataFile(path, 0), 0);
    for (size_t i = 0; i < singles.size(); ++i) {
        ASSERT_GT(Ask("Singles", Numbered("S", i), kValueSingle), 0) << i;
        if (std::isnan(singles[i])) {
            EXPECT_TRUE(std::isnan(KeyedStoreValues().DataRecord.SingleValue)) << i;
            EXPECT_EQ(std::signbit(KeyedStoreValues().DataRecord.SingleValue),
                      std::signbit(singles[i]))
                << i;
        } else {
            EXPECT_EQ(std::bit_cast<uint32_t>(KeyedStoreValues().DataRecord.SingleValue),
                      std::bit_cast<uint32_t>(singles[i]))
                << i << ": " << singles[i];
        }
    }
    for (size_t i = 0; i < ints.size(); ++i) {
        ASSERT_GT(Ask("Ints", Numbered("I", i), kValueInteger), 0) << i;
        EXPECT_EQ(KeyedStoreValues().DataRecord.IntValue, ints[i]);
    }
}

// The text of a saved file before its check line, which every save writes
// last: "#check " and sixteen hexadecimal digits.
std::string BeforeCheckLine(const std::string& bytes) {
    const size_t start = bytes.rfind("#check ");
    if (start == std::string::npos || bytes.size() != start + 7 + 16 + 1 || bytes.back() != '\n') {
        ADD_FAILURE() << "no check line at the end of:\n" << bytes;
        return bytes;
    }
    EXPECT_EQ(bytes.find_first_not_of("0123456789abcdef", start + 7), bytes.size() - 1) << bytes;
    return bytes.substr(0, start);
}

TEST_F(KeyedStoreTest, FileIsReadableTextWithNoRawControlByte) {
    const std::string path = PathOf("layout.dks");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutText("Main", "Note", "Line one\nLine\ttwo \\ end");
    PutInt("Main", "Count", -7);
    PutSingle("Main", "Scale", 0.1f);
    PutText("Other", "k=v", "[x]");
    PutText("Other", "[k", "\x01\x7F\xC2\x85\xFF");
    ASSERT_EQ(CloseDataFile(), 1);
    EXPECT_EQ(BeforeCheckLine(ReadBytes(path)),
              "DARVELLO-KEYED-STORE 1\n"
              "[Main]\n"
              "Note=t:Line one\\nLine\\ttwo \\\\ end\n"
              "Count=i:-7\n"
              "Scale=s:0.1\n"
              "\n"
              "[Other]\n"
              "k\\x3Dv=t:[x]\n"
              "\\x5Bk=t:\\x01\\x7F\\xC2\\x85\\xFF\n");

    // Whatever the values, the only control byte a saved file holds is the
    // line break: stripping stray bytes from a damaged file removes damage only.
    ASSERT_NE(OpenDataFile(path, 1), 0);
    for (const auto& c : TextCases()) PutText(c.section, c.key, c.text);
    ASSERT_EQ(CloseDataFile(), 1);
    const std::string bytes = ReadBytes(path);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << "byte " << int(c) << " at " << i;
    }
}

TEST_F(KeyedStoreTest, MissingKeysLeaveTheRecordAlone) {
    const std::string path = PathOf("sample.dks");
    SaveSample(path);
    ASSERT_NE(OpenDataFile(path, 0), 0);
    KeyedStoreValues().DataRecord.Text = "keep";
    KeyedStoreValues().DataRecord.IntValue = 5;
    KeyedStoreValues().DataRecord.SingleValue = 2.5f;
    EXPECT_EQ(Ask("Design", "Nope", kValueText), 0);
    EXPECT_EQ(Ask("Design", "Nope", kValueInteger), 0);
    EXPECT_EQ(Ask("Design", "Nope", kValueSingle), 0);
    EXPECT_EQ(Ask("NoSection", "Title", kValueText), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.Text, "keep");
    EXPECT_EQ(KeyedStoreValues().DataRecord.IntValue, 5);
    EXPECT_EQ(KeyedStoreValues().DataRecord.SingleValue, 2.5f);
    ASSERT_GT(Ask("Design", "Count", kValueInteger), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.IntValue, 42);
}

TEST_F(KeyedStoreTest, NamesAreComparedExactly) {
    const std::string path = PathOf("case.dks");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("Main", "Key", 1);
    PutInt("Main", "key", 2);
    PutInt("main", "Key", 3);
    PutInt("Main", "Key ", 4);
    ASSERT_EQ(CloseDataFile(), 1);
    ASSERT_NE(OpenDataFile(path, 0), 0);
    const struct {
        const char* section;
        const char* key;
        int32_t want;  // 0: missing
    } cases[] = {{"Main", "Key", 1}, {"Main", "key", 2}, {"main", "Key", 3}, {"Main", "Key ", 4},
                 {"MAIN", "Key", 0}, {"Main", "KEY", 0}, {"Main", " Key", 0}};
    for (const auto& c : cases) {
        KeyedStoreValues().DataRecord.IntValue = 0;
        EXPECT_EQ(Ask(c.section, c.key, kValueInteger) > 0, c.want != 0) << c.section << c.key;
        EXPECT_EQ(KeyedStoreValues().DataRecord.IntValue, c.want) << c.section << "/" << c.key;
    }
}

TEST_F(KeyedStoreTest, SecondWriteOfAKeyWinsInThePlaceOfTheFirst) {
    const std::string path = PathOf("twice.dks");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutText("A", "One", "first");
    PutInt("A", "Two", 2);
    PutText("B", "X", "x");
    PutInt("A", "One", 11);  // another type, another section in between
    PutText("A", "Three", "3");
    ASSERT_EQ(CloseDataFile(), 1);
    EXPECT_EQ(BeforeCheckLine(ReadBytes(path)),
              "DARVELLO-KEYED-STORE 1\n[A]\nOne=i:11\nTwo=i:2\nThree=t:3\n\n[B]\nX=t:x\n");

    // A file with a key on two lines: the later line wins.
    keyedstore::Store s;
    s.LoadFromText("DARVELLO-KEYED-STORE 1\n[A]\nK=i:1\nL=i:5\nK=i:2\n");
    int32_t v = 0;
    ASSERT_TRUE(s.GetInt("A", "K", v));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(s.Size(), 2u);
}

TEST_F(KeyedStoreTest, GetDataConvertsBetweenTypes) {
    keyedstore::Store s;
    s.LoadFromText(
        "DARVELLO-KEYED-STORE 1\n[C]\n"
        "Int=i:-12\nBig=i:16777217\nHalf=s:2.5\nOdd=s:3.5\nNeg=s:-1.5\nHuge=s:3e+09\nNaN=s:nan\n"
        "Tenth=s:0.1\nNumText=t: 42 \nRealText=t:7.5\nWord=t:abc\nEmptyText=t:\n"
        "BigText=t:16777217.0\nMaxText=t:2147483647.4\nEvenText=t:6.5\nOverText=t:2147483648.0\n"
        "ExpText=t:1.2e3\n");
    struct Case {
        const char* key;
        bool intOk;
        int32_t intWant;
        bool singleOk;
        float singleWant;
        const char* textWant;
    };
    const Case cases[] = {
        {"Int", true, -12, true, -12.0f, "-12"},
        {"Big", true, 16777217, true, 16777216.0f, "16777217"},
        {"Half", true, 2, true, 2.5f, "2.5"},  // halves round to even
        {"Odd", true, 4, true, 3.5f, "3.5"},
        {"Neg", true, -2, true, -1.5f, "-1.5"},
        {"Huge", false, 0, true, 3e9f, "3e+09"},
        {"NaN", false, 0, true, std::numeric_limits<float>::quiet_NaN(), "nan"},
        {"Tenth", true, 0, true, 0.1f, "0.1"},
        {"NumText", true, 42, true, 42.0f, " 42 "},
        {"RealText", true, 8, true, 7.5f, "7.5"},
        {"Word", false, 0, false, 0.0f, "abc"},
        {"EmptyText", false, 0, false, 0.0f, ""},
        // A text reads as an integer from its full value, not through a Single.
        {"BigText", true, 16777217, true, 16777216.0f, "16777217.0"},
        {"MaxText", true, 2147483647, true, 2147483648.0f, "2147483647.4"},
        {"EvenText", true, 6, true, 6.5f, "6.5"},
        {"OverText", false, 0, true, 2147483648.0f, "2147483648.0"},
        {"ExpText", true, 1200, true, 1200.0f, "1.2e3"},
    };
    for (const Case& c : cases) {
        int32_t i = 99;
        EXPECT_EQ(s.GetInt("C", c.key, i), c.intOk) << c.key;
        EXPECT_EQ(i, c.intOk ? c.intWant : 99) << c.key;
        float f = 99.0f;
        EXPECT_EQ(s.GetSingle("C", c.key, f), c.singleOk) << c.key;
        if (std::isnan(c.singleWant))
            EXPECT_TRUE(std::isnan(f)) << c.key;
        else
            EXPECT_EQ(f, c.singleOk ? c.singleWant : 99.0f) << c.key;
        std::string t;
        EXPECT_TRUE(s.GetText("C", c.key, t)) << c.key;
        EXPECT_EQ(t, c.textWant) << c.key;
    }
}

TEST_F(KeyedStoreTest, DamagedLinesAreSkippedAndTheRestReads) {
    const std::string text =
        "DARVELLO-KEYED-STORE 1\r\n"
        "Orphan=i:1\n"  // before any section
        "[Good]\r\n"    // CRLF endings read
        "A=i:1\n"
        "B=i:12x\n"             // bad number
        "C=x:1\n"               // unknown type
        "D=s:1e99\n"            // single out of range
        "E=t:bad \\q escape\n"  // unknown escape
        "F=t:raw\x01"
        "byte\n"            // raw control byte
        "G=t:ends in \\\n"  // escape cut short
        "H=t:\\x4\n"        // hex escape cut short
        "no equals sign\n"
        "I\n"
        "J=t:ok\n"
        "[Dam\x02ged]\n"  // damaged section line: its keys go too
        "Lost=i:5\n"
        "Damaged]\n"  // a section line that lost its '['
        "Lost2=i:6\n"
        "[Later]\n"
        "K=i:7\n"
        "Cut=i:12";  // last line without its line break
    keyedstore::Store s;
    s.LoadFromText(text);
    ASSERT_TRUE(s.IsOpen()) << s.LastError();
    EXPECT_EQ(s.SkippedLines(), 15u);
    int32_t v = 0;
    std::string t;
    EXPECT_TRUE(s.GetInt("Good", "A", v));
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(s.GetText("Good", "J", t));
    EXPECT_EQ(t, "ok");
    EXPECT_TRUE(s.GetInt("Later", "K", v));
    EXPECT_EQ(v, 7);
    for (const char* key : {"B", "C", "D", "E", "F", "G", "H", "Lost", "Lost2", "Orphan"})
        EXPECT_FALSE(s.GetText("Good", key, t)) << key;
    EXPECT_FALSE(s.GetInt("Later", "Cut", v));
    EXPECT_FALSE(s.GetInt("Dam\x02ged", "Lost", v));
    EXPECT_EQ(s.Size(), 3u);
}

// Section lines of every form the reader meets, each followed by one key: the section the key
// is filed under (none when the line is damaged, and then the key goes too), and the lines left
// out. A blank line between sections is nothing at all.
TEST_F(KeyedStoreTest, EachFormOfSectionLineFilesItsKeysOrDropsThem) {
    const struct {
        const char* line;
        const char* section;  // nullptr: damaged
    } cases[] = {
        {"[Plain]", "Plain"},
        {"[]", ""},
        {"[a]b]", "a]b"},
        {"[ blanks kept ]", " blanks kept "},
        {"[Gr\xC3\xBCn]", "Gr\xC3\xBCn"},
        {"[Esc\\x41ped]", "EscAped"},
        {"[Crlf]\r", "Crlf"},
        {"[Equals=Sign]", nullptr},
        {"[Unclosed", nullptr},
        {"[", nullptr},
        {"[Raw\x01Byte]", nullptr},
        {"[Bad\\qEscape]", nullptr},
    };
    for (const auto& c : cases) {
        keyedstore::Store s;
        s.LoadFromText("DARVELLO-KEYED-STORE 1\n[Before]\n\nK=i:1\n\n" + std::string(c.line) +
                       "\nK=i:2\n\n[After]\nK=i:3\n");
        ASSERT_TRUE(s.IsOpen()) << c.line << ": " << s.LastError();
        int32_t v = 0;
        ASSERT_TRUE(s.GetInt("Before", "K", v)) << c.line;
        EXPECT_EQ(v, 1) << c.line;
        ASSERT_TRUE(s.GetInt("After", "K", v)) << c.line;
        EXPECT_EQ(v, 3) << c.line;
        if (c.section) {
            EXPECT_EQ(s.SkippedLines(), 0u) << c.line;
            ASSERT_TRUE(s.GetInt(c.section, "K", v)) << c.line;
            EXPECT_EQ(v, 2) << c.line;
            EXPECT_EQ(s.Size(), 3u) << c.line;
        } else {
            EXPECT_EQ(s.SkippedLines(), 2u) << c.line;  // the line and the key under it
            EXPECT_EQ(s.Size(), 2u) << c.line;
        }
    }
}

TEST_F(KeyedStoreTest, BrokenFilesOpenOrFailCleanly) {
    const fs::path broken = fs::path(DARVELLO_TEST_DATA_DIR) / "keyedstore";
    const struct {
        const char* file;
        bool opens;
        int32_t skipped;
    } cases[] = {
        {"empty.dks", false, 0},      {"binary.dks", false, -1},       {"no-header.dks", true, 0},
        {"header-only.dks", true, 0}, {"truncated.dks", true, 1},      {"crlf.dks", true, 0},
        {"bom.dks", true, 0},         {"damaged-header.dks", true, 1},
    };
    for (const auto& c : cases) {
        const std::string path = (broken / c.file).string();
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(OpenDataFile(path, 0) != 0, c.opens) << c.file << ": " << DataFileLastError();
        if (!c.opens) {
            EXPECT_NE(DataFileLastError().find(c.file), std::string::npos) << DataFileLastError();
            continue;
        }
        EXPECT_TRUE(DataFileLastError().empty()) << c.file;
        if (c.skipped >= 0) {
            EXPECT_EQ(DataFileSkippedLines(), c.skipped) << c.file;
        }
        if (std::string(c.file) != "header-only.dks") {
            EXPECT_GT(Ask("Design", "Title", kValueText), 0) << c.file;
            EXPECT_EQ(KeyedStoreValues().DataRecord.Text, "Hamlet") << c.file;
        }
        CloseDataFile();
    }
}

// Byte mutations of a valid file: reading never crashes or hangs, and a
// file cut anywhere still gives every whole line before the cut exactly.
TEST_F(KeyedStoreTest, RandomAndTruncatedInputNeverCrashes) {
    const std::string path = PathOf("fuzz.dks");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    struct Rec {
        std::string section, key;
        int type;
        std::string text;
        int32_t i;
        float f;
    };
    std::vector<Rec> recs;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 12; ++k) {
            Rec r{Numbered("Sec", s), Numbered("K", k), k % 3, {}, 0, 0.0f};
            if (r.type == kValueText) r.text = "t\\" + std::to_string(s * k) + "\n\t=[]\x01ü";
            r.i = k * 1000 - 5000;
            r.f = static_cast<float>(k) / 7.0f;
            DataFileRecord rec;
            rec.Section = r.section;
            rec.Key = r.key;
            rec.ValueType = r.type;
            rec.Text = r.text;
            rec.IntValue = r.i;
            rec.SingleValue = r.f;
            ASSERT_GT(WriteData(rec), 0);
            recs.push_back(r);
        }
    }
    ASSERT_EQ(CloseDataFile(), 1);
    const std::string valid = ReadBytes(path);

    // Truncation at every byte: whole lines before the cut read exactly.
    std::vector<size_t> lineEnds;
    for (const Rec& r : recs) {
        const size_t sectionAt = valid.find("[" + r.section + "]\n");
        const size_t at = valid.find("\n" + r.key + "=", sectionAt) + 1;
        ASSERT_NE(at, 0u);
        lineEnds.push_back(valid.find('\n', at) + 1);
    }
    for (size_t cut = 0; cut <= valid.size(); ++cut) {
        keyedstore::Store s;
        s.LoadFromText(std::string_view(valid).substr(0, cut));
        for (size_t n = 0; n < recs.size(); ++n) {
            const Rec& r = recs[n];
            const bool whole = lineEnds[n] <= cut;
            std::string t;
            int32_t i = 0;
            float f = 0.0f;
            if (r.type == kValueText) {
                ASSERT_EQ(s.GetText(r.section, r.key, t), whole) << cut << " " << r.key;
                if (whole) {
                    ASSERT_EQ(t, r.text);
                }
            } else if (r.type == kValueInteger) {
                ASSERT_EQ(s.GetInt(r.section, r.key, i), whole) << cut << " " << r.key;
                if (whole) {
                    ASSERT_EQ(i, r.i);
                }
            } else {
                ASSERT_EQ(s.GetSingle(r.section, r.key, f), whole) << cut << " " << r.key;
                if (whole) {
                    ASSERT_EQ(f, r.f);
                }
            }
        }
    }

    // Random mutations and random bytes: the store stays usable.
    uint64_t seed = 0x5eed1234abcdull;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    size_t opened = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        if (round % 10 == 0) {
            bytes.resize(next() % 400);
            for (char& c : bytes) c = static_cast<char>(next());
        } else {
            bytes = valid;
            const int edits = 1 + static_cast<int>(next() % 8);
            for (int e = 0; e < edits && !bytes.empty(); ++e) {
                const size_t at = next() % bytes.size();
                switch (next() % 4) {
                    case 0:
                        bytes[at] = static_cast<char>(next());
                        break;
                    case 1:
                        bytes.insert(at, 1, static_cast<char>(next()));
                        break;
                    case 2:
                        bytes.erase(at, 1 + next() % 16);
                        break;
                    default:
                        bytes.resize(at);
                        break;
                }
            }
        }
        keyedstore::Store s;
        s.LoadFromText(bytes);
        if (!s.IsOpen()) continue;
        ++opened;
        std::string t;
        int32_t i;
        float f;
        for (const Rec& r : recs) {
            s.GetText(r.section, r.key, t);
            s.GetInt(r.section, r.key, i);
            s.GetSingle(r.section, r.key, f);
        }
    }
    EXPECT_GT(opened, 2000u);  // mutated files mostly still open
}

TEST_F(KeyedStoreTest, OpeningForReadFails) {
    EXPECT_EQ(OpenDataFile(PathOf("missing.dks"), 0), 0);
    EXPECT_NE(DataFileLastError().find("missing.dks"), std::string::npos) << DataFileLastError();
    EXPECT_EQ(OpenDataFile(dir_.string(), 0), 0);
    EXPECT_FALSE(DataFileLastError().empty());
    EXPECT_EQ(OpenDataFile(PathOf("x.dks"), 7), 0);
    EXPECT_FALSE(DataFileLastError().empty());
    EXPECT_EQ(Ask("Design", "Title", kValueText), 0);
    EXPECT_TRUE(FolderListing(dir_).empty());
}

TEST_F(KeyedStoreTest, OnlyARegularFileIsRead) {
    const std::string fifo = PathOf("pipe.dks");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = PathOf("zero.dks");
    fs::create_symlink("/dev/zero", zero);
    // Neither blocks nor grows a buffer: both are refused before a read.
    for (const std::string& path : {fifo, zero, std::string("/dev/urandom")}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OpenDataFile(path, 0), 0) << path;
        EXPECT_EQ(DataFileLastError(),
                  "Could not open \"" + path + "\": it is not a regular file.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
        EXPECT_EQ(DataFileOpenMode(), -1);
    }
}

// A read kept for the next open of the same path (a check before the read) is taken again only
// while the file holds the same bytes; whatever changed the file in between, the next open reads
// what the file holds now, and a file that is gone fails. Kept as read, for a read that follows at
// once, it is taken as it was read whatever the file holds now, but still only by the next open
// of the same path: any other open lets it go.
TEST_F(KeyedStoreTest, AKeptReadIsTakenAgainOnlyWhileTheFileIsUnchanged) {
    const std::string path = PathOf("kept.dks");
    const std::string other = PathOf("other.dks");
    const auto title = [] {
        Address("Design", "Title", kValueText);
        if (GetDataRecord() <= 0) return std::string("<missing>");
        return KeyedStoreValues().DataRecord.Text;
    };
    // The file's text with its title replaced by one of the same length (the size stays).
    const auto retitled = [](const std::string& bytes, const std::string& from,
                             const std::string& to) {
        std::string changed = bytes;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> between;  // given the file's bytes
        std::string title;                                // the next open's, or "" when it fails
        std::string asRead;                               // the same, the read kept as read
    };
    const Case cases[] = {
        {"unchanged", [](const std::string&) {}, "Hamlet", "Hamlet"},
        {"a byte changed in place, same size",
         [&](const std::string& b) { WriteBytes(path, retitled(b, "Hamlet", "Hamlot")); }, "Hamlot",
         "Hamlet"},
        {"replaced by another file",
         [&](const std::string& b) {
             WriteBytes(other, retitled(b, "Hamlet", "Macbet"));
             fs::rename(other, path);
         },
         "Macbet", "Hamlet"},
        {"cut after its first line",
         [&](const std::string& b) { WriteBytes(path, b.substr(0, b.find('\n') + 1)); },
         "<missing>", "Hamlet"},
        {"removed", [&](const std::string&) { fs::remove(path); }, "", "Hamlet"},
        {"another file read in between",
         [&](const std::string& b) {
             WriteBytes(other, retitled(b, "Hamlet", "Lear!!"));
             ASSERT_NE(OpenDataFile(other, 0), 0);
             ASSERT_EQ(title(), "Lear!!");
         },
         "Hamlet", "Hamlet"},
        {"another file read in between, and the file changed",
         [&](const std::string& b) {
             WriteBytes(other, retitled(b, "Hamlet", "Lear!!"));
             ASSERT_NE(OpenDataFile(other, 0), 0);
             WriteBytes(path, retitled(b, "Hamlet", "Hamlot"));
         },
         "Hamlot", "Hamlot"},
        {"another file written in between",
         [&](const std::string&) {
             ASSERT_NE(OpenDataFile(other, 1), 0);
             ASSERT_GT(PutText("Design", "Title", "Othello"), 0);
             ASSERT_EQ(CloseDataFile(), 1);
         },
         "Hamlet", "Hamlet"},
    };
    for (const KeptRead how : {KeptRead::WhileUnchanged, KeptRead::AsRead}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (how == KeptRead::AsRead ? ", as read" : ""));
            SaveSample(path);
            const std::string bytes = ReadBytes(path);
            ASSERT_NE(OpenDataFile(path, 0), 0);
            ASSERT_EQ(title(), "Hamlet");
            KeepDataFileForNextRead(how);
            c.between(bytes);
            const std::string& expected = how == KeptRead::AsRead ? c.asRead : c.title;
            if (expected.empty()) {
                EXPECT_EQ(OpenDataFile(path, 0), 0);
                EXPECT_EQ(title(), "<missing>");
                continue;
            }
            ASSERT_NE(OpenDataFile(path, 0), 0) << DataFileLastError();
            EXPECT_EQ(title(), expected);
            EXPECT_EQ(CloseDataFile(), 1);
        }
        // A kept read that no open takes is let go by a close: the next open reads the file.
        SaveSample(path);
        ASSERT_NE(OpenDataFile(path, 0), 0);
        KeepDataFileForNextRead(how);
        CloseDataFile();
        WriteBytes(path, retitled(ReadBytes(path), "Hamlet", "Romeo!"));
        ASSERT_NE(OpenDataFile(path, 0), 0);
        EXPECT_EQ(title(), "Romeo!");
    }
}

TEST_F(KeyedStoreTest, TheCheckLineTellsAFileChangedAfterItsSave) {
    const std::string path = PathOf("checked.dks");
    SaveSample(path);
    const std::string saved = ReadBytes(path);
    const std::string body = BeforeCheckLine(saved);
    const std::string check = saved.substr(body.size());
    const size_t value = body.find("=i:");
    ASSERT_NE(value, std::string::npos);
    std::string flipped = saved;
    flipped[value + 3] = flipped[value + 3] == '7' ? '8' : '7';  // still a number
    std::string renamedKey = saved;
    renamedKey[value - 1] ^= 0x20;  // another key, still a whole line
    struct Case {
        const char* name;
        std::string bytes;
        bool failed;
        int32_t skipped;
    } cases[] = {
        {"as saved", saved, false, 0},
        {"a digit changed", flipped, true, 0},
        {"a key renamed", renamedKey, true, 0},
        {"no check line (an older file)", body, false, 0},
        {"CRLF line ends",
         [&] {
             std::string crlf;
             for (char c : saved) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         true, 0},
        {"a check line of another content", body + "[X]\nK=i:1\n" + check, true, 0},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        ASSERT_NE(OpenDataFile(path, 0), 0) << c.name << ": " << DataFileLastError();
        EXPECT_EQ(DataFileCheckFailed(), c.failed) << c.name;
        // The check line is no record and no damage.
        EXPECT_EQ(DataFileSkippedLines(), c.skipped) << c.name;
        CloseDataFile();
    }
}

TEST_F(KeyedStoreTest, WritingIntoAMissingFolderOrOntoAFolderFailsCleanly) {
    EXPECT_EQ(OpenDataFile(PathOf("nofolder/design.dks"), 1), 0);
    EXPECT_NE(DataFileLastError().find("nofolder/design.dks"), std::string::npos);
    EXPECT_EQ(PutInt("S", "K", 1), -1);
    fs::create_directory(dir_ / "folder");
    EXPECT_EQ(OpenDataFile(PathOf("folder"), 1), 0);
    EXPECT_FALSE(DataFileLastError().empty());
    EXPECT_EQ(OpenDataFile("/dev/null", 1), 0);  // never replaced by a save
    EXPECT_EQ(FolderListing(dir_), std::set<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

struct FaultCase {
    keyedstore::SaveStep step;
    int err;
};
FaultCase g_fault;
int InjectFault(keyedstore::SaveStep step) {
    return step == g_fault.step ? g_fault.err : 0;
}

TEST_F(KeyedStoreTest, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string path = PathOf("design.dks");
    SaveSample(path);
    const std::string before = ReadBytes(path);
    const FaultCase cases[] = {{keyedstore::SaveStep::Write, ENOSPC},
                               {keyedstore::SaveStep::Flush, EIO},
                               {keyedstore::SaveStep::Close, EDQUOT},
                               {keyedstore::SaveStep::Rename, EXDEV}};
    for (const FaultCase& c : cases) {
        g_fault = c;
        keyedstore::SetSaveFaultForTesting(&InjectFault);
        ASSERT_NE(OpenDataFile(path, 1), 0);
        EXPECT_GT(PutText("Design", "Title", "Macbeth"), 0);
        EXPECT_EQ(CloseDataFile(), 0) << int(c.step);
        EXPECT_NE(DataFileLastError().find(std::strerror(c.err)), std::string::npos)
            << DataFileLastError();
        EXPECT_EQ(ReadBytes(path), before) << int(c.step);
        EXPECT_EQ(FolderListing(dir_), std::set<std::string>{"design.dks"}) << int(c.step);
    }
    // A temporary file that cannot be made fails the open.
    g_fault = {keyedstore::SaveStep::CreateTemp, EACCES};
    EXPECT_EQ(OpenDataFile(path, 1), 0);
    EXPECT_EQ(PutText("Design", "Title", "Macbeth"), -1);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FolderListing(dir_), std::set<std::string>{"design.dks"});

    keyedstore::SetSaveFaultForTesting(nullptr);
    ASSERT_NE(OpenDataFile(path, 0), 0);
    ASSERT_GT(Ask("Design", "Title", kValueText), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.Text, "Hamlet");
}

TEST_F(KeyedStoreTest, ARejectedWriteFailsTheWholeSave) {
    const std::string path = PathOf("design.dks");
    SaveSample(path);
    const std::string before = ReadBytes(path);
    ASSERT_NE(OpenDataFile(path, 1), 0);
    EXPECT_GT(PutInt("Design", "Count", 1), 0);
    KeyedStoreValues().DataRecord.ValueType = 7;
    EXPECT_EQ(WriteData(KeyedStoreValues().DataRecord), -1);
    EXPECT_NE(DataFileLastError().find("type 7"), std::string::npos) << DataFileLastError();
    EXPECT_EQ(PutInt("Design", "Other", 1), -1);  // later writes fail too
    EXPECT_EQ(CloseDataFile(), 0);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FolderListing(dir_), std::set<std::string>{"design.dks"});
    // Writing with no file open fails.
    EXPECT_EQ(PutInt("Design", "Count", 1), -1);
    EXPECT_FALSE(DataFileLastError().empty());
}

TEST_F(KeyedStoreTest, OpeningAnotherFileClosesTheFirstWithoutSavingIt) {
    const std::string kept = PathOf("kept.dks");
    SaveSample(kept);
    const std::string before = ReadBytes(kept);
    ASSERT_NE(OpenDataFile(kept, 1), 0);
    PutText("Design", "Title", "half written");
    ASSERT_NE(OpenDataFile(PathOf("new.dks"), 1), 0);
    EXPECT_EQ(ReadBytes(kept), before);
    PutInt("S", "K", 5);
    // A file open for reading is closed too; the new one reads.
    ASSERT_EQ(CloseDataFile(), 1);
    ASSERT_NE(OpenDataFile(kept, 0), 0);
    ASSERT_NE(OpenDataFile(PathOf("new.dks"), 0), 0);
    EXPECT_EQ(Ask("Design", "Title", kValueText), 0);
    ASSERT_GT(Ask("S", "K", kValueInteger), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.IntValue, 5);
    EXPECT_EQ(CloseDataFile(), 1);
    EXPECT_EQ(FolderListing(dir_), (std::set<std::string>{"kept.dks", "new.dks"}));
    // A store dropped while writing leaves nothing behind.
    {
        keyedstore::Store s;
        ASSERT_TRUE(s.OpenWrite(PathOf("dropped.dks")));
        s.PutInt("S", "K", 1);
    }
    EXPECT_EQ(FolderListing(dir_), (std::set<std::string>{"kept.dks", "new.dks"}));
}

TEST_F(KeyedStoreTest, SaveKeepsPermissionsAndReplacesTheFileALinkPointsTo) {
    const std::string real = PathOf("real.dks");
    SaveSample(real);
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink("real.dks", dir_ / "link.dks");
    ASSERT_NE(OpenDataFile(PathOf("link.dks"), 1), 0);
    PutText("Design", "Title", "Through the link");
    ASSERT_EQ(CloseDataFile(), 1) << DataFileLastError();
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.dks"));
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_NE(OpenDataFile(real, 0), 0);
    ASSERT_GT(Ask("Design", "Title", kValueText), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.Text, "Through the link");
    EXPECT_EQ(FolderListing(dir_), (std::set<std::string>{"link.dks", "real.dks"}));
}

TEST_F(KeyedStoreTest, ValuesWrittenSoFarCanBeReadBeforeClosing) {
    ASSERT_NE(OpenDataFile(PathOf("open.dks"), 1), 0);
    PutSingle("S", "F", 1.25f);
    ASSERT_GT(Ask("S", "F", kValueSingle), 0);
    EXPECT_EQ(KeyedStoreValues().DataRecord.SingleValue, 1.25f);
    EXPECT_EQ(Ask("S", "G", kValueSingle), 0);
    EXPECT_EQ(CloseDataFile(), 1);
}

TEST_F(KeyedStoreTest, VersionIsTheFormatVersionTimesTen) {
    EXPECT_EQ(GetDLLVersion(), 10);
}

TEST_F(KeyedStoreTest, ResetClosesTheOpenFileWithoutSaving) {
    ASSERT_NE(OpenDataFile(PathOf("reset.dks"), 1), 0);
    PutInt("S", "K", 1);
    KeyedStoreValues().DataRecord.Section = "x";
    ResetProgramState();
    EXPECT_TRUE(KeyedStoreValues() == KeyedStoreState{});
    EXPECT_EQ(DataFileOpenMode(), -1);
    EXPECT_EQ(DataFileRecordCount(), 0);
    EXPECT_EQ(PutInt("S", "K", 1), -1);
    EXPECT_TRUE(FolderListing(dir_).empty());
}

// An independent FNV-1a of the bytes, carried on from h.
uint64_t Fnv1a(std::string_view bytes, uint64_t h = 0xcbf29ce484222325ull) {
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The check line of the bytes.
std::string CheckLineOf(const std::string& body) {
    char line[32];
    std::snprintf(line, sizeof line, "#check %016llx\n",
                  static_cast<unsigned long long>(Fnv1a(body)));
    return line;
}

// The check routine gives the FNV-1a of its bytes for every length and start, over bytes of
// every value, carried on from any value.
TEST(CheckHashTest, IsTheFnv1aOfEveryByteForEveryLength) {
    std::string bytes(300, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 151 + 7) & 0xFF);
    for (const size_t start : {size_t{0}, size_t{1}, size_t{5}}) {
        for (size_t n = 0; n <= 64; ++n) {
            EXPECT_EQ(keyedstore::detail::CheckHash(keyedstore::detail::kCheckSeed,
                                                    bytes.data() + start, n),
                      Fnv1a(std::string_view(bytes).substr(start, n)))
                << "start " << start << ", length " << n;
        }
    }
    // Carried on in two parts, split anywhere, it is the hash of the whole.
    const uint64_t whole =
        keyedstore::detail::CheckHash(keyedstore::detail::kCheckSeed, bytes.data(), bytes.size());
    for (size_t split = 0; split <= bytes.size(); split += 37) {
        const uint64_t first =
            keyedstore::detail::CheckHash(keyedstore::detail::kCheckSeed, bytes.data(), split);
        EXPECT_EQ(keyedstore::detail::CheckHash(first, bytes.data() + split, bytes.size() - split),
                  whole)
            << "split at " << split;
    }
}

// The check covers every byte of the file as saved, also where the reader decodes a line in
// place (escapes), skips it (damage, blank lines) or takes it as the header, with or without an
// editor's byte-order mark.
TEST_F(KeyedStoreTest, TheCheckCoversEveryKindOfLineAsWritten) {
    const std::string lines =
        "[Sec\\x41]\n"
        "Plain=t:value\n"
        "Escaped=t:a\\x42c\\\\d\\te\n"
        "K\\x3Dey=i:7\n"
        "\n"
        "no equals sign here\n"
        "Crlf=s:1.5\r\n"
        "Utf8=t:Gr\xC3\xBCn\n";
    const struct {
        const char* what;
        std::string body;
    } bodies[] = {
        {"header", "DARVELLO-KEYED-STORE 1\n" + lines},
        {"byte-order mark and header",
         "\xEF\xBB\xBF"
         "DARVELLO-KEYED-STORE 1\n" +
             lines},
        {"no header", lines},
    };
    const std::string path = PathOf("lines.dks");
    for (const auto& b : bodies) {
        WriteBytes(path, b.body + CheckLineOf(b.body));
        keyedstore::Store store;
        ASSERT_TRUE(store.OpenRead(path)) << b.what << ": " << store.LastError();
        EXPECT_EQ(store.Check(), keyedstore::CheckState::Matched) << b.what;
        EXPECT_EQ(store.SkippedLines(), 1u) << b.what;  // the line without '='
        std::string text;
        ASSERT_TRUE(store.GetText("SecA", "Escaped", text)) << b.what;
        EXPECT_EQ(text, "aBc\\d\te") << b.what;
        int32_t number = 0;
        ASSERT_TRUE(store.GetInt("SecA", "K=ey", number)) << b.what;
        EXPECT_EQ(number, 7) << b.what;
        // One byte changed anywhere before the check line, in a line of each kind.
        for (const char* from : {"DARVELLO-KEYED-STORE 1", "\\x41", "value", "\\x42", "\\x3D",
                                 "no equals", "1.5\r", "\xC3\xBC"}) {
            const size_t at = b.body.find(from);
            if (at == std::string::npos) continue;
            std::string changed = b.body;
            changed[at + std::strlen(from) - 1] ^= 0x01;
            WriteBytes(path, changed + CheckLineOf(b.body));
            ASSERT_TRUE(store.OpenRead(path)) << b.what << " " << from;
            EXPECT_EQ(store.Check(), keyedstore::CheckState::Mismatched) << b.what << " " << from;
        }
    }
}

// A file large enough that a second thread hashes its check while the parser reads it: the check
// still covers every byte as saved, the lines decoded in place (escapes, from the first line
// on) are read as in a small file, and one byte changed at the start, the middle or the end
// of the file is told.
// Store text of a megabyte and more, in blocks of seven lines: an escaped section name, an
// escaped text and key, a blank line, a damaged line, a CRLF line and UTF-8. `blocks` is
// set to the number of blocks.
std::string LargeEscapedText(int& blocks) {
    std::string body = "DARVELLO-KEYED-STORE 1\n";
    blocks = 0;
    while (body.size() <= keyedstore::detail::kLargeTextBytes + 4096) {
        const std::string n = std::to_string(blocks++);
        body += "[Sec\\x41" + n +
                "]\n"
                "Escaped=t:a\\x42c\\\\d\\te" +
                n +
                "\n"
                "K\\x3Dey=i:" +
                n +
                "\n"
                "\n"
                "no equals sign here\n"
                "Crlf=s:1.5\r\n"
                "Utf8=t:Gr\xC3\xBCn\n";
    }
    return body;
}

TEST_F(KeyedStoreTest, TheCheckOfALargeFileCoversEveryByteAsWritten) {
    int blocks = 0;
    const std::string body = LargeEscapedText(blocks);
    const std::string path = PathOf("large.dks");
    WriteBytes(path, body + CheckLineOf(body));
    keyedstore::Store store;
    ASSERT_TRUE(store.OpenRead(path)) << store.LastError();
    EXPECT_EQ(store.Check(), keyedstore::CheckState::Matched);
    EXPECT_EQ(store.SkippedLines(), static_cast<size_t>(blocks));  // the lines without '='
    for (const int block : {0, blocks / 2, blocks - 1}) {
        const std::string section = "SecA" + std::to_string(block);
        std::string text;
        ASSERT_TRUE(store.GetText(section, "Escaped", text)) << section;
        EXPECT_EQ(text, "aBc\\d\te" + std::to_string(block)) << section;
        int32_t number = -1;
        ASSERT_TRUE(store.GetInt(section, "K=ey", number)) << section;
        EXPECT_EQ(number, block) << section;
    }
    for (const size_t at :
         {body.find("\\x42"), body.size() / 2, body.rfind("\\x3D"), body.size() - 2}) {
        std::string changed = body;
        changed[at] ^= 0x01;
        WriteBytes(path, changed + CheckLineOf(body));
        ASSERT_TRUE(store.OpenRead(path)) << at;
        EXPECT_EQ(store.Check(), keyedstore::CheckState::Mismatched) << "byte " << at;
    }
}

// The steps of the check's thread held back so far (CountedPause).
std::atomic<int> g_checkPauses{0};
void CountedPause() {
    ++g_checkPauses;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The hashing threads held back before each of their steps, so that they hash every escaped line
// after the first part long after the parser decoded it in place: the check of a large file
// still matches the bytes as saved, and every escape reads as in a small file, however far
// behind the threads are.
TEST_F(KeyedStoreTest, TheCheckOfALargeFileMatchesItsBytesAsSavedThoughTheParserDecodedThemFirst) {
    int blocks = 0;
    const std::string body = LargeEscapedText(blocks);
    const std::string path = PathOf("large.dks");
    WriteBytes(path, body + CheckLineOf(body));
    struct Pause {
        Pause() { keyedstore::detail::SetCheckThreadPauseForTesting(&CountedPause); }
        ~Pause() { keyedstore::detail::SetCheckThreadPauseForTesting(nullptr); }
    } pause;
    g_checkPauses = 0;
    keyedstore::Store store;
    ASSERT_TRUE(store.OpenRead(path)) << store.LastError();
    EXPECT_EQ(store.Check(), keyedstore::CheckState::Matched);
    // One pause for each quarter megabyte at least: the file was hashed on threads.
    EXPECT_GE(g_checkPauses.load(), static_cast<int>(body.size() >> 18));
    EXPECT_EQ(store.SkippedLines(), static_cast<size_t>(blocks));
    for (int block = 0; block < blocks; ++block) {
        const std::string section = "SecA" + std::to_string(block);
        std::string text;
        ASSERT_TRUE(store.GetText(section, "Escaped", text)) << section;
        ASSERT_EQ(text, "aBc\\d\te" + std::to_string(block)) << section;
    }
}

// The steps the check's thread has begun (CountingPause), which tell that a file was parsed.
std::atomic<int> g_checkSteps{0};
void CountingPause() {
    ++g_checkSteps;
}

// A large file's bytes as read are hashed on the check's thread after the parse, for the kept
// read too: the next read takes a kept read while the file holds the same bytes (no parse, so
// the check's thread starts no step), and parses the file again when one byte changed at its
// start, in its middle or in its check line, or when it lost its last byte (its check line, cut
// short, is then left out as damaged, and the file has no check).
TEST_F(KeyedStoreTest, AKeptReadOfALargeFileIsTakenOnlyWhileTheFileHoldsTheSameBytes) {
    int blocks = 0;
    const std::string body = LargeEscapedText(blocks);
    const std::string saved = body + CheckLineOf(body);
    const std::string path = PathOf("large.dks");
    struct Pause {
        Pause() { keyedstore::detail::SetCheckThreadPauseForTesting(&CountingPause); }
        ~Pause() { keyedstore::detail::SetCheckThreadPauseForTesting(nullptr); }
    } pause;
    struct Case {
        const char* what;
        size_t at;  // the byte changed; npos: none
        bool cut;   // the last byte left out
        bool taken;
    };
    const Case cases[] = {
        {"the same bytes", std::string::npos, false, true},
        {"a byte changed at the start", body.find("\\x42"), false, false},
        {"a byte changed in the middle", body.size() / 2, false, false},
        {"a byte changed in the check line", saved.size() - 3, false, false},
        {"the last byte cut off", std::string::npos, true, false},
    };
    keyedstore::Store store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, saved);
        ASSERT_TRUE(store.OpenRead(path)) << store.LastError();
        ASSERT_EQ(store.Check(), keyedstore::CheckState::Matched);
        store.KeepRead();
        std::string changed = saved;
        // A digit in place of the byte, so that the check line stays one.
        if (c.at != std::string::npos) changed[c.at] = changed[c.at] == '0' ? '1' : '0';
        if (c.cut) changed.pop_back();
        WriteBytes(path, changed);
        g_checkSteps = 0;
        ASSERT_TRUE(store.OpenRead(path)) << store.LastError();
        // Asked first, as it waits for the thread that hashes the file after a parse.
        const keyedstore::CheckState check = store.Check();
        if (c.cut)
            EXPECT_EQ(store.SkippedLines(), static_cast<size_t>(blocks) + 1);  // the check line
        else
            EXPECT_EQ(g_checkSteps.load() == 0, c.taken);
        if (c.taken) {
            EXPECT_EQ(check, keyedstore::CheckState::Matched);
        } else if (!c.cut) {
            EXPECT_EQ(check, keyedstore::CheckState::Mismatched);
        } else {
            EXPECT_EQ(check, keyedstore::CheckState::None);  // a check line cut short
        }
        std::string text;
        ASSERT_TRUE(store.GetText("SecA" + std::to_string(blocks - 1), "Escaped", text));
        EXPECT_EQ(text, "aBc\\d\te" + std::to_string(blocks - 1));
    }
}

// A reader of section A made before the store opens another file finds A's keys in that file,
// and nothing once the store has let the file go.
template <class Reader>
void ExpectReaderFollowsTheStoresNextFile(keyedstore::Store& store, Reader& a,
                                          const std::string& other) {
    WriteBytes(other, "DARVELLO-KEYED-STORE 1\n[B]\nZero=i:0\n[A]\nOne=i:21\n");
    ASSERT_TRUE(store.OpenRead(other));
    int32_t number = 0;
    ASSERT_TRUE(a.GetInt("One", number));
    EXPECT_EQ(number, 21);
    EXPECT_FALSE(a.GetInt("Two", number));
    store.Discard();
    EXPECT_FALSE(a.GetInt("One", number));
}

// A store text with what a parser in two parts must put together as one parser would: sections
// taken up again further on (after other sections, and in a row), keys written twice, sections
// of a few shapes of keys, a section too large to be scanned, escaped names and texts, CRLF and
// damaged lines, a damaged section line and a last line cut short. Each section line starts a
// line, so that each is a place the second part may start from.
std::string TextOfEveryKindOfSection() {
    std::string t = "DARVELLO-KEYED-STORE 1\n";
    t += "[Plain]\nText=t:one\nNumber=i:7\nSingle=s:2.5\n";
    t += "[S\\x41me]\nK\\x3Dey=t:a\\x42c\\\\d\\te\nCrlf=s:1.5\r\nUtf8=t:Gr\xC3\xBCn\n";
    for (int n = 1; n <= 24; ++n) {
        t += "[Item " + std::to_string(n) + "]\nX=s:" + std::to_string(n) +
             ".25\nY=i:" + std::to_string(-n) + "\nName=t:Item\\t" + std::to_string(n) + "\n";
        if (n % 5 == 0) t += "Extra=i:" + std::to_string(n) + "\n";  // another shape
    }
    t += "[Big]\n";
    for (int k = 0; k < 300; ++k) t += "Key" + std::to_string(k) + "=i:" + std::to_string(k) + "\n";
    t += "[Again]\nA1=i:1\nA2=i:2\n[Between]\nB=t:b\n[Again]\nA3=i:3\nA1=i:-1\n";
    t += "[Twice]\nT1=i:1\n[Twice]\nT2=i:2\nT1=i:-1\n";
    t += "[Broken\nLost=i:1\nno equals sign here\n";
    t += "[After Broken]\nFound=t:yes\n\n";
    for (int n = 25; n <= 40; ++n)
        t += "[Item " + std::to_string(n) + "]\nX=s:" + std::to_string(n) +
             ".25\nY=i:" + std::to_string(-n) + "\nName=t:Item" + std::to_string(n) + "\n";
    // Sections of the first half taken up again in the second.
    t += "[Plain]\nNumber=i:8\nMore=t:more\n";
    t += "[Item 3]\nY=i:333\nZ=s:3.5\n";
    t += "[Big]\nKey7=i:-7\nKey300=i:300\n";
    t += "[S\\x41me]\nK\\x3Dey=t:again\\n\n";
    // Sections new in the second half, one with a key without a name.
    t += "[Tail 1]\n=t:no name\nA=i:1\n[Tail 2]\nB=i:2\n";
    t += "[Last]\nCut=t:cut sh";
    return t;
}

// A table's contents: its sections in their order (with their counts of keys and whether these
// lie together), then each entry in its order (section, key,
// value type and value: a text's bytes, a number's bits), and what looking each entry up again
// by its section and key finds, by name and by section id from an unrelated place, and a key
// missing from each section.
std::vector<std::string> TableContents(keyedstore::detail::Table& t, const char* base) {
    using keyedstore::detail::Entry;
    std::vector<std::string> out;
    for (uint32_t id = 0; id < t.SectionCount(); ++id) {
        const keyedstore::detail::Section& s = t.SectionAt(id);
        out.push_back("section " + std::string(s.Name()) + " keys " + std::to_string(s.count) +
                      (s.apart ? " apart" : " together"));
    }
    const auto describe = [&](const Entry* e) {
        if (e == nullptr) return std::string("none");
        std::string d = std::string(base + e->keyOff, e->keyLen) + " " + std::to_string(e->type);
        if (e->type == kValueText)
            d += " " + std::string(base + e->textOff, e->textLen);
        else
            d += " " + std::to_string(e->intValue);  // the bits of either number
        return d;
    };
    // The entries in their order; a table that took the entries of a later part where they
    // were has places without one (of no section), which no look-up finds.
    std::vector<size_t> places;
    for (size_t i = 0; i < t.Entries().size(); ++i)
        if (t.SectionOf(i) != keyedstore::detail::Table::kNoSection) places.push_back(i);
    out.push_back("records " + std::to_string(t.Size()) + " places " +
                  std::to_string(places.size()));
    for (const size_t i : places)
        out.push_back(std::string(t.SectionName(t.SectionOf(i))) + ": " +
                      describe(&t.Entries()[i]));
    for (const size_t i : places) {
        const Entry& e = t.Entries()[i];
        const std::string_view key(base + e.keyOff, e.keyLen);
        const uint32_t id = t.SectionOf(i);
        size_t cursor = 0;
        out.push_back("find " + describe(t.Find(base, t.SectionName(id), key)) + " / " +
                      describe(t.FindIn(base, id, key, cursor)));
        // The place after each entry is tried first by the next look-up, an empty key too.
        out.push_back("empty key " + describe(t.Find(base, t.SectionName(id), "")) + " / " +
                      describe(t.FindIn(base, id, "", cursor)));
    }
    for (uint32_t id = 0; id < t.SectionCount(); ++id) {
        size_t cursor = 0;
        out.push_back("missing " + describe(t.FindIn(base, id, "No such key", cursor)));
    }
    return out;
}

// Wherever the later parts start (every section line for a second part, and a place with no
// section line after it; for three and four parts, places chosen among those, two of them the
// same or out of order, which leaves a part out), the text parsed in parts gives the table, the
// counts of records and damaged lines, and the hashes of the bytes as read that one parser gives.
TEST(StoreTextInPartsTest, GivesWhatOneParserGivesWhereverThePartsStart) {
    namespace kd = keyedstore::detail;
    const std::string text = TextOfEveryKindOfSection();
    // A check line after the text, which the content hash covers and the check does not.
    const std::string saved = text + "#check 0123456789abcdef\n";
    std::vector<char> one(saved.begin(), saved.end());
    one.push_back('\0');
    uint64_t oneCheck = 0, oneContent = 0;
    kd::Table oneTable;
    const kd::ParseResult oneResult =
        kd::ParseStoreText(one.data(), text.size(), oneTable, &oneCheck, &oneContent, saved.size());
    ASSERT_EQ(oneCheck, kd::CheckHash(kd::kCheckSeed, text.data(), text.size()));
    ASSERT_EQ(oneContent, kd::ContentHash(saved.data(), saved.size()));
    ASSERT_GT(oneResult.skipped, 0u);
    const std::vector<std::string> expected = TableContents(oneTable, one.data());

    std::vector<size_t> starts;
    for (size_t at = text.find("\n["); at != std::string::npos; at = text.find("\n[", at + 1))
        starts.push_back(at + 1);
    starts.push_back(text.rfind('[') + 1);  // no section line after it: one part
    std::vector<std::vector<size_t>> nears;
    for (const size_t near : starts) nears.push_back({near});
    for (size_t i = 0; i < starts.size(); i += 2)
        for (size_t j = i; j < starts.size(); j += 3) nears.push_back({starts[i], starts[j]});
    for (size_t i = 0; i < starts.size(); i += 5)
        for (size_t j = i; j < starts.size(); j += 6)
            for (size_t k = j; k < starts.size(); k += 7)
                nears.push_back({starts[i], starts[j], starts[k]});
    nears.push_back({starts[20], starts[5], starts[40]});
    kd::Table table;
    std::array<kd::Table, kd::kMostTextParts - 1> later;
    for (const std::vector<size_t>& near : nears) {
        std::string where;
        for (const size_t at : near) where += " " + std::to_string(at);
        SCOPED_TRACE("later parts from bytes" + where);
        std::vector<char> parts(saved.begin(), saved.end());
        parts.push_back('\0');
        kd::LaterHashes hashes;
        const kd::ParseResult r = kd::ParseLargeStoreText(parts.data(), text.size(), table,
                                                          std::span(later).first(near.size()), true,
                                                          saved.size(), near, hashes);
        hashes.Wait();
        EXPECT_EQ(hashes.check, oneCheck);
        EXPECT_EQ(hashes.content, oneContent);
        EXPECT_EQ(r.header, oneResult.header);
        EXPECT_EQ(r.records, oneResult.records);
        EXPECT_EQ(r.skipped, oneResult.skipped);
        EXPECT_EQ(TableContents(table, parts.data()), expected);
        for (const kd::Table& part : later) EXPECT_EQ(part.Size(), 0u);
        table.Clear();
    }
}

// The entries of each part but the last end just before, at or just after the end of a block
// of entries, after which the next part's entries are taken where they are: the table reads as
// one parser's, also where a look-up tries the places after a part's last entry.
TEST(StoreTextInPartsTest, GivesWhatOneParserGivesWhereverAPartsEntriesEnd) {
    namespace kd = keyedstore::detail;
    constexpr size_t kBlock = kd::EntryList::kBlock;
    const size_t counts[] = {kBlock - 1, kBlock, kBlock + 1};
    struct Case {
        size_t firstEntries, secondEntries;  // secondEntries 0: two parts
    };
    // In three parts, where the second part's entries end in a block matters, as its blocks
    // are taken whole after the first's.
    std::vector<Case> cases;
    for (const size_t count : counts) {
        cases.push_back({count, 0});
        cases.push_back({3, count});
    }
    auto section = [](std::string name, size_t keys) {
        std::string s = "[" + name + "]\n";
        for (size_t k = 0; k < keys; ++k)
            s += "K" + std::to_string(k) + "=i:" + std::to_string(k) + "\n";
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entries in the first part: " + std::to_string(c.firstEntries) +
                     ", in the second: " + std::to_string(c.secondEntries));
        std::string text = "DARVELLO-KEYED-STORE 1\n" + section("First", c.firstEntries);
        std::vector<size_t> near{text.size()};
        if (c.secondEntries > 0) {
            text += section("Middle", c.secondEntries);
            near.push_back(text.size());
        }
        text += "[Second]\n=t:no name\nK0=i:-1\n[Third]\nK1=t:x\n";
        std::vector<char> one(text.begin(), text.end());
        one.push_back('\0');
        kd::Table oneTable;
        const kd::ParseResult oneResult = kd::ParseStoreText(one.data(), text.size(), oneTable);
        std::vector<char> parts(text.begin(), text.end());
        parts.push_back('\0');
        kd::Table table;
        std::array<kd::Table, 2> later;
        kd::LaterHashes hashes;
        const kd::ParseResult r =
            kd::ParseLargeStoreText(parts.data(), text.size(), table,
                                    std::span(later).first(near.size()), false, 0, near, hashes);
        hashes.Wait();
        EXPECT_EQ(r.records, oneResult.records);
        EXPECT_EQ(table.Size(), oneTable.Size());
        EXPECT_EQ(TableContents(table, parts.data()), TableContents(oneTable, one.data()));
        table.Clear();
    }
}

// The split of the next large text moves a quarter of the way towards the places where all
// parts would have ended at once, given each part's time a byte and the later parts' later
// start, and keeps each part to at least its least share; times that tell nothing leave it
// where it was.
TEST(StoreTextInPartsTest, TheNextSplitMovesTowardsWhereAllPartsEndAtOnce) {
    namespace kd = keyedstore::detail;
    struct Case {
        const char* what;
        std::vector<double> was;
        std::vector<size_t> bytes;
        std::vector<double> ms, lagMs;
        std::vector<double> next;
    };
    const double q = 0.25;  // the step towards the best shares
    const Case cases[] = {
        {"balanced already", {0.5, 0.5}, {500, 500}, {10, 10}, {0, 0}, {0.5, 0.5}},
        // Second bytes take twice as long: both end at once at two thirds.
        {"slower second part",
         {0.5, 0.5},
         {500, 500},
         {10, 20},
         {0, 0},
         {0.5 + (2.0 / 3 - 0.5) * q, 0.5 - (2.0 / 3 - 0.5) * q}},
        {"slower first part",
         {0.5, 0.5},
         {500, 500},
         {20, 10},
         {0, 0},
         {0.5 + (1.0 / 3 - 0.5) * q, 0.5 - (1.0 / 3 - 0.5) * q}},
        // 10 ms of lag on 20 ms of parsing at 0.02 ms a byte either side: s = (10 + 20) / 40.
        {"second part begun late",
         {0.5, 0.5},
         {500, 500},
         {10, 10},
         {0, 10},
         {0.5 + (0.75 - 0.5) * q, 0.5 - (0.75 - 0.5) * q}},
        {"from other shares",
         {0.6, 0.4},
         {600, 400},
         {12, 8},
         {0, 0},
         {(3 * 0.6 + 0.5) / 4, (3 * 0.4 + 0.5) / 4}},
        // The best place lies past three quarters: three quarters is taken.
        {"held to three quarters",
         {0.5, 0.5},
         {500, 500},
         {1, 100},
         {0, 0},
         {0.5 + (0.75 - 0.5) * q, 0.5 - (0.75 - 0.5) * q}},
        {"held to a quarter", {0.25, 0.75}, {250, 750}, {100, 1}, {0, 0}, {0.25, 0.75}},
        {"no second part", {0.5, 0.5}, {1000, 0}, {10, 10}, {0, 0}, {0.5, 0.5}},
        {"no first part", {0.5, 0.5}, {0, 1000}, {10, 10}, {0, 0}, {0.5, 0.5}},
        {"no time measured", {0.5, 0.5}, {500, 500}, {0, 10}, {0, 0}, {0.5, 0.5}},
        {"time not a number", {0.5, 0.5}, {500, 500}, {std::nan(""), 10}, {0, 0}, {0.5, 0.5}},
        // Three parts, the last twice as slow a byte: all end at once at shares 2/5, 2/5, 1/5.
        {"three parts, a slower last",
         {1.0 / 3, 1.0 / 3, 1.0 / 3},
         {300, 300, 300},
         {10, 10, 20},
         {0, 0, 0},
         {(1.0 + 0.4) / 4, (1.0 + 0.4) / 4, (1.0 + 0.2) / 4}},
        // Four parts, the last two begun 5 ms late at 0.04 ms a byte: all end at F where
        // 2F / 0.04 + 2 (F - 5) / 0.04 = 1000, F = 12.5; the early parts take 312.5 bytes.
        {"four parts, two begun late",
         {0.25, 0.25, 0.25, 0.25},
         {250, 250, 250, 250},
         {10, 10, 10, 10},
         {0, 0, 5, 5},
         {0.25 + (0.3125 - 0.25) * q, 0.25 + (0.3125 - 0.25) * q, 0.25 - (0.3125 - 0.25) * q,
          0.25 - (0.3125 - 0.25) * q}},
        // One part of four far slower: it is held to its least share, an eighth, and the
        // others share the rest alike.
        {"four parts, one held to its least",
         {0.25, 0.25, 0.25, 0.25},
         {250, 250, 250, 250},
         {1, 1, 1, 1000},
         {0, 0, 0, 0},
         {0.25 + (0.875 / 3 - 0.25) * q, 0.25 + (0.875 / 3 - 0.25) * q,
          0.25 + (0.875 / 3 - 0.25) * q, 0.25 + (0.125 - 0.25) * q}},
        {"a part without bytes among three",
         {0.4, 0.3, 0.3},
         {400, 0, 600},
         {10, 10, 10},
         {0, 0, 0},
         {0.4, 0.3, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> next = kd::NextPartShares(c.was, c.bytes, c.ms, c.lagMs);
        ASSERT_EQ(next.size(), c.next.size());
        double sum = 0;
        for (size_t k = 0; k < next.size(); ++k) {
            EXPECT_NEAR(next[k], c.next[k], 1e-9) << "part " << k + 1;
            EXPECT_GE(next[k], kd::LeastPartShare(next.size()) - 1e-12) << "part " << k + 1;
            sum += next[k];
        }
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }
}

// A part of a large file whose parse runs out of memory, on any thread: the read fails with
// its message and nothing of the file is held, and the next read, of the same file or of
// another, holds that file whole and nothing else.
std::atomic<int> g_failingPart{0};
void FailPart(int part) {
    if (part == g_failingPart.load()) throw std::bad_alloc();
}

TEST_F(KeyedStoreTest, AReadOfALargeFileThatRunsOutOfMemoryInAnyPartFailsWhole) {
    int blocks = 0;
    const std::string body = LargeEscapedText(blocks);
    // The same text with other section names.
    std::string other = body;
    for (size_t at = other.find("[Sec\\x41"); at != std::string::npos;
         at = other.find("[Sec\\x41", at + 1))
        other[at + 7] = '2';
    const std::string path = PathOf("large.dks"), otherPath = PathOf("other.dks");
    WriteBytes(path, body + CheckLineOf(body));
    WriteBytes(otherPath, other + CheckLineOf(other));
    keyedstore::Store fresh;
    ASSERT_TRUE(fresh.OpenRead(path));
    const size_t records = fresh.Size();
    struct Hook {
        Hook() { keyedstore::detail::SetPartParseForTesting(&FailPart); }
        ~Hook() { keyedstore::detail::SetPartParseForTesting(nullptr); }
    } hook;
    keyedstore::Store store;
    for (int part = 1; part <= static_cast<int>(keyedstore::detail::TextPartCount()); ++part) {
        for (const bool again : {true, false}) {
            SCOPED_TRACE("part " + std::to_string(part) +
                         (again ? ", read again" : ", other file"));
            g_failingPart = part;
            EXPECT_FALSE(store.OpenRead(path));
            EXPECT_EQ(store.LastError(), "Not enough memory to read \"" + path + "\".");
            EXPECT_FALSE(store.IsOpen());
            EXPECT_EQ(store.Size(), 0u);
            g_failingPart = 0;
            ASSERT_TRUE(store.OpenRead(again ? path : otherPath)) << store.LastError();
            EXPECT_EQ(store.Check(), keyedstore::CheckState::Matched);
            EXPECT_EQ(store.SkippedLines(), static_cast<size_t>(blocks));
            EXPECT_EQ(store.Size(), records);
            const std::string last = std::to_string(blocks - 1);
            std::string text;
            EXPECT_EQ(store.GetText("SecA" + last, "Escaped", text), again);
            ASSERT_TRUE(store.GetText((again ? "SecA" : "SecB") + last, "Escaped", text));
            EXPECT_EQ(text, "aBc\\d\te" + last);
        }
    }
}

// Asks a reader of each of the sections A, B and C for every key, in file order and reversed,
// and compares each answer, and the value it gives, with the store's own look-up.
template <class Reader>
void ExpectReadersAnswerAsTheStore(keyedstore::Store& store, const std::vector<std::string>& keys) {
    for (const char* section : {"A", "B", "C"}) {
        for (bool reversed : {false, true}) {
            Reader reader(store, section);
            std::vector<std::string> order = keys;
            if (reversed) std::reverse(order.begin(), order.end());
            for (const std::string& key : order) {
                const std::string where = std::string(section) + "/" + key;
                std::string text = "kept", expectText = "kept";
                int32_t number = -9, expectNumber = -9;
                float single = -9.0f, expectSingle = -9.0f;
                EXPECT_EQ(reader.GetText(key, text), store.GetText(section, key, expectText))
                    << where;
                EXPECT_EQ(text, expectText) << where;
                EXPECT_EQ(reader.GetInt(key, number), store.GetInt(section, key, expectNumber))
                    << where;
                EXPECT_EQ(number, expectNumber) << where;
                EXPECT_EQ(reader.GetSingle(key, single),
                          store.GetSingle(section, key, expectSingle))
                    << where;
                EXPECT_EQ(std::bit_cast<uint32_t>(single), std::bit_cast<uint32_t>(expectSingle))
                    << where;
            }
        }
    }
}

// A section reader gives the answers of the store's own look-ups, whatever order the keys are
// asked in, for keys that are missing, stored twice or of another value type, and for a section
// the file lacks; after the store opens another file it reads that file.
TEST_F(KeyedStoreTest, ASectionReaderAnswersAsTheStore) {
    const std::string path = PathOf("sections.dks");
    WriteBytes(path,
               "DARVELLO-KEYED-STORE 1\n"
               "[A]\nOne=i:1\nTwo=s:2.5\nName=t: 12 \nOne=i:11\nWord=t:abc\n"
               "[B]\nOne=i:100\n");
    keyedstore::Store store;
    ASSERT_TRUE(store.OpenRead(path));
    const std::vector<std::string> keys = {"One", "Two", "Name", "Word", "Gone", "one", ""};
    ExpectReadersAnswerAsTheStore<keyedstore::SectionReader>(store, keys);
    // The later of a key's two lines, a text read as a number.
    keyedstore::SectionReader a(store, "A");
    int32_t number = 0;
    ASSERT_TRUE(a.GetInt("One", number));
    EXPECT_EQ(number, 11);
    ASSERT_TRUE(a.GetInt("Name", number));
    EXPECT_EQ(number, 12);
    // Another file opened through the same store: the reader finds its section there.
    ExpectReaderFollowsTheStoresNextFile(store, a, PathOf("other.dks"));
}

// A record reader gives the answers of the store's own look-ups, as the section reader does;
// after the store opens another file it reads that one, and while a file is written it finds
// what was written so far, also in a section that was new when the reader was made.
TEST_F(KeyedStoreTest, ARecordReaderAnswersAsTheStore) {
    const std::string path = PathOf("records.dks");
    WriteBytes(path,
               "DARVELLO-KEYED-STORE 1\n"
               "[A]\nOne=i:1\nTwo=s:2.5\nName=t: 12 \nOne=i:11\nWord=t:abc\nHalf=t:2.5\n"
               "Big=s:3e9\n[B]\nOne=i:100\n");
    keyedstore::Store store;
    ASSERT_TRUE(store.OpenRead(path));
    const std::vector<std::string> keys = {"One", "Two",  "Name", "Word", "Half",
                                           "Big", "Gone", "one",  ""};
    ExpectReadersAnswerAsTheStore<keyedstore::RecordReader>(store, keys);
    keyedstore::RecordReader a(store, "A");
    int32_t number = 0;
    ASSERT_TRUE(a.GetInt("One", number));
    EXPECT_EQ(number, 11);
    ASSERT_TRUE(a.GetInt("Half", number));
    EXPECT_EQ(number, 2);  // halves to even
    EXPECT_FALSE(a.GetInt("Big", number));
    ExpectReaderFollowsTheStoresNextFile(store, a, PathOf("other.dks"));

    ASSERT_TRUE(store.OpenWrite(PathOf("written.dks")));
    keyedstore::RecordReader c(store, "C");
    EXPECT_FALSE(c.GetInt("One", number));
    ASSERT_TRUE(store.PutInt("C", "One", 5));
    std::string text;
    for (int i = 0; i < 20000; ++i)  // the written bytes grow and move meanwhile
        ASSERT_TRUE(store.PutText("D", "Key" + std::to_string(i), std::string(40, 'x')));
    ASSERT_TRUE(store.PutText("C", "Two", "two"));
    ASSERT_TRUE(c.GetInt("One", number));
    EXPECT_EQ(number, 5);
    ASSERT_TRUE(c.GetText("Two", text));
    EXPECT_EQ(text, "two");
    store.Discard();
}

// The lines of a file as a plain list would read them: the later line of a key wins, in the
// place of its first.
struct ModelFile {
    std::vector<std::pair<std::string, std::string>> order;  // section and key, first lines
    std::map<std::pair<std::string, std::string>, int32_t> values;
    std::string text = "DARVELLO-KEYED-STORE 1\n";

    void Section(const std::string& name) { text += "[" + name + "]\n"; }
    void Key(const std::string& section, const std::string& key, int32_t value) {
        text += key + "=i:" + std::to_string(value) + "\n";
        if (values.emplace(std::pair(section, key), value).second)
            order.emplace_back(section, key);
        else
            values[{section, key}] = value;
    }
};

// Sections that come back after another section's keys, hold a key on two lines, are written
// twice in a row, are empty or hold many keys: every look-up (the store's, a section reader's
// and a record reader's, in file order and reversed) answers as the plain list of lines does,
// and the table holds each key once in the place of its first line.
TEST_F(KeyedStoreTest, SectionsSplitRepeatedOrLargeAnswerAsTheirLines) {
    ModelFile file;
    auto keys = [&](const std::string& section, const std::string& stem, int from, int to,
                    int32_t value) {
        for (int i = from; i < to; ++i) file.Key(section, Numbered(stem, i), value + i);
    };
    file.Section("A");
    keys("A", "K", 0, 10, 100);
    file.Key("A", "K3", -3);  // a key twice in its section
    file.Section("B");
    keys("B", "K", 0, 5, 200);
    file.Section("A");  // taken up again after B's keys
    keys("A", "K", 10, 12, 300);
    file.Key("A", "K1", -1);
    file.Section("C");
    file.Key("C", "K0", 400);
    file.Section("C");  // written twice in a row
    file.Key("C", "K1", 401);
    file.Key("C", "K0", -400);
    file.Section("Empty");
    file.Section("Big");  // more keys than are scanned
    keys("Big", "Key", 0, 150, 500);
    file.Key("Big", "Key77", -77);
    file.Section("B");  // taken up again after a large section
    file.Key("B", "K2", -2);
    file.Key("B", "K9", 209);
    file.Section("Empty");
    file.Section("Late");
    keys("Late", "K", 0, 3, 600);

    keyedstore::Store store;
    store.LoadFromText(file.text);
    ASSERT_EQ(store.SkippedLines(), 0u);
    ASSERT_EQ(store.Size(), file.order.size());
    std::vector<std::string> asked;
    for (int i = 0; i < 13; ++i) asked.push_back(Numbered("K", i));
    for (int i = 0; i < 152; ++i) asked.push_back(Numbered("Key", i));
    for (const std::string section : {"A", "B", "C", "Empty", "Big", "Late", "Gone"}) {
        for (const std::string& key : asked) {
            const auto it = file.values.find({section, key});
            int32_t v = 0;
            EXPECT_EQ(store.GetInt(section, key, v), it != file.values.end()) << section << key;
            EXPECT_EQ(v, it == file.values.end() ? 0 : it->second) << section << key;
        }
    }
    const std::vector<std::string> all(asked.begin(), asked.end());
    ExpectReadersAnswerAsTheStore<keyedstore::SectionReader>(store, all);
    ExpectReadersAnswerAsTheStore<keyedstore::RecordReader>(store, all);
    for (const char* section : {"Big", "Late", "Empty"}) {
        keyedstore::RecordReader reader(store, section);
        for (const std::string& key : asked) {
            int32_t v = 0, expected = 0;
            EXPECT_EQ(reader.GetInt(key, v), store.GetInt(section, key, expected));
            EXPECT_EQ(v, expected) << section << key;
        }
    }

    // Written out of order, the same lines make a table that saves each section's keys
    // together, in the order of their first lines, with the later values.
    const std::string path = PathOf("split.dks");
    ASSERT_TRUE(store.OpenWrite(path));
    for (const auto& [section, key] : file.order) {
        ASSERT_TRUE(store.PutInt(section, key, -1));
        // Each key is written twice, the second time after a look-up, which moves the file
        // written so far into the table.
        int32_t v = 0;
        ASSERT_TRUE(store.GetInt(section, key, v));
        EXPECT_EQ(v, -1);
        ASSERT_TRUE(store.PutInt(section, key, file.values.at({section, key})));
    }
    ASSERT_TRUE(store.Close()) << store.LastError();
    std::string expected = "DARVELLO-KEYED-STORE 1\n";
    for (const std::string section : {"A", "B", "C", "Big", "Late"}) {
        expected += (section == "A" ? "[" : "\n[") + section + "]\n";
        for (const auto& [s, key] : file.order)
            if (s == section)
                expected += key + "=i:" + std::to_string(file.values.at({s, key})) + "\n";
    }
    EXPECT_EQ(BeforeCheckLine(ReadBytes(path)), expected);
}

// Many sections whose keys come in a few orders, most of them leaving keys out, some holding a
// key twice, a key out of its order or one no other section holds, some named twice (taken up
// again further on or written twice in a row), read as their lines say. A record reader tells
// two sections that lie together by the same shape exactly when their keys are the same and
// in the same order. The same with sections of many keys, whose shapes share an index.
TEST_F(KeyedStoreTest, SectionsOfFewKeyOrdersAnswerAsTheirLines) {
    for (const int more : {0, 40}) {
        SCOPED_TRACE(more);
        std::mt19937 random(7);
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        std::vector<std::vector<std::string>> orders = {
            {"Number", "Flag", "Page", "Layer", "Type", "X1", "Y1", "Z1", "X2", "Y2", "Font"},
            {"Number", "Flag", "Page", "Layer", "Type", "X1", "Y1", "Radius", "Start", "End"},
            {"Number", "Page", "Name", "Points", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"},
        };
        for (auto& order : orders)
            for (int k = 0; k < more; ++k) order.push_back(Numbered("More", k));
        // The keys most sections hold: an order with a few keys left out.
        std::vector<std::vector<std::string>> usual;
        for (int k = 0; k < 8; ++k) {
            usual.emplace_back();
            for (const std::string& key : orders[k % orders.size()])
                if (chance(80)) usual.back().push_back(key);
        }
        ModelFile file;
        std::map<std::string, std::vector<std::string>> keysOf;  // each key once, in file order
        std::set<std::string> keys;
        for (int n = 0; n < 600; ++n) {
            std::string name = "S" + std::to_string(n);
            if (n > 10 && chance(3)) name = "S" + std::to_string(n - 1 - random() % 10);
            file.Section(name);
            std::vector<std::string> lines = usual[random() % usual.size()];
            if (!lines.empty() && chance(10))
                lines.erase(lines.begin() + static_cast<ptrdiff_t>(random() % lines.size()));
            if (!lines.empty() && chance(5)) lines.push_back(lines[random() % lines.size()]);
            if (lines.size() > 2 && chance(5)) std::swap(lines[1], lines[2]);
            if (chance(3))
                lines.insert(lines.begin() + static_cast<ptrdiff_t>(random() % (lines.size() + 1)),
                             "Odd");
            for (const std::string& key : lines) {
                const int32_t value = static_cast<int32_t>(random() % 1000);
                if (!file.values.count({name, key})) keysOf[name].push_back(key);
                file.Key(name, key, value);
                keys.insert(key);
            }
        }
        keys.insert("Never");

        keyedstore::Store store;
        store.LoadFromText(file.text);
        ASSERT_EQ(store.SkippedLines(), 0u);
        ASSERT_EQ(store.Size(), file.order.size());
        // A name's keys lie together when no other section's key came between its first lines.
        std::map<std::string, std::pair<size_t, size_t>> runs;  // first and last place in the file
        for (size_t i = 0; i < file.order.size(); ++i) {
            auto [it, first] = runs.emplace(file.order[i].first, std::pair(i, i));
            it->second.second = i;
        }
        std::map<uint32_t, std::vector<std::string>> shapes;
        size_t shaped = 0;
        for (const auto& [name, held] : keysOf) {
            for (const std::string& key : keys) {
                const auto it = file.values.find({name, key});
                int32_t v = -1;
                EXPECT_EQ(store.GetInt(name, key, v), it != file.values.end()) << name << key;
                EXPECT_EQ(v, it == file.values.end() ? -1 : it->second) << name << key;
                keyedstore::RecordReader reader(store, name);
                int32_t r = -1;
                EXPECT_EQ(reader.GetInt(key, r), it != file.values.end()) << name << key;
                EXPECT_EQ(r, v) << name << key;
            }
            keyedstore::RecordReader reader(store, name);
            const auto [from, to] = runs.at(name);
            const bool together = to - from + 1 == held.size();
            EXPECT_EQ(reader.KeysInOrder(), together ? static_cast<int32_t>(held.size()) : -1)
                << name;
            if (reader.KeysInOrder() < 0 || reader.Shape() == 0) continue;
            ++shaped;
            const auto [it, first] = shapes.emplace(reader.Shape(), held);
            EXPECT_EQ(it->second, held) << name;  // a shape: one order of keys
        }
        // Most sections share their shape with others.
        EXPECT_GT(shaped, 500u);
        EXPECT_LT(shapes.size(), shaped * 3 / 4);
    }
}

// A key a section lacks whose hash sets the same filter bits as keys the section holds is still
// found missing, in a small section (scanned) and in a large one (indexed), and the keys the
// section holds are found, also after a missing one moved the reader's cursor.
TEST_F(KeyedStoreTest, AMissingKeyThatItsSectionsFilterMayHoldIsMissing) {
    using keyedstore::detail::HashBytes;
    using keyedstore::detail::MayHold;
    for (const int count : {20, 100}) {
        ModelFile file;
        file.Section("S");
        for (int i = 0; i < count; ++i) file.Key("S", Numbered("Key", i), i);
        keyedstore::detail::Table table;
        std::string bytes = file.text;
        bytes.push_back('\0');
        keyedstore::detail::ParseStoreText(bytes.data(), bytes.size() - 1, table);
        ASSERT_EQ(table.Size(), static_cast<size_t>(count));
        const uint32_t id = table.SectionId("S", false);
        ASSERT_NE(id, keyedstore::detail::Table::kNoSection);
        // Names not in the section that its filter cannot tell from its keys.
        std::vector<std::string> alike;
        for (long n = 0; alike.size() < 5 && n < 1000000; ++n) {
            const std::string name = Numbered("Missing", n);
            if (MayHold(table.SectionAt(id), HashBytes(name.data(), name.size(), 0)))
                alike.push_back(name);
        }
        ASSERT_EQ(alike.size(), 5u) << count;
        size_t cursor = 0;
        for (const std::string& name : alike) {
            EXPECT_EQ(table.Find(bytes.data(), "S", name), nullptr) << name;
            EXPECT_EQ(table.FindIn(bytes.data(), id, name, cursor), nullptr) << name;
            for (int i = 0; i < count; i += 7) {
                const keyedstore::detail::Entry* e =
                    table.FindIn(bytes.data(), id, Numbered("Key", i), cursor);
                ASSERT_NE(e, nullptr) << count << " " << i;
                EXPECT_EQ(e->intValue, i);
            }
        }
    }
}

// A file read after a larger one lands in the memory the first one left: nothing of the first
// shows through, a last line cut short is still left out, and the check still holds.
TEST_F(KeyedStoreTest, AFileReadAfterALargerOneReadsAsItself) {
    const std::string large = PathOf("large.dks");
    std::string bytes = "DARVELLO-KEYED-STORE 1\n";
    for (int s = 1; s <= 3000; ++s) {
        bytes += "[S" + std::to_string(s) + "]\n";
        for (int k = 1; k <= 20; ++k)
            bytes += "Key" + std::to_string(k) + "=i:" + std::to_string(s * k) + "\n";
    }
    WriteBytes(large, bytes);
    const std::string saved = PathOf("saved.dks");
    keyedstore::Store store;
    ASSERT_TRUE(store.OpenWrite(saved));
    ASSERT_TRUE(store.PutInt("S1", "Key1", 7));
    ASSERT_TRUE(store.Close());
    const std::string cut = PathOf("cut.dks");
    WriteBytes(cut, "DARVELLO-KEYED-STORE 1\n[S1]\nKey1=i:5\nKey2=i:6");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(store.OpenRead(large));
        int32_t v = 0;
        ASSERT_TRUE(store.GetInt("S3000", "Key20", v));
        EXPECT_EQ(v, 60000);
        EXPECT_EQ(store.Size(), 60000u);

        ASSERT_TRUE(store.OpenRead(cut));
        EXPECT_EQ(store.Size(), 1u);
        EXPECT_EQ(store.SkippedLines(), 1u);
        ASSERT_TRUE(store.GetInt("S1", "Key1", v));
        EXPECT_EQ(v, 5);
        EXPECT_FALSE(store.GetInt("S1", "Key2", v));
        EXPECT_FALSE(store.GetInt("S1", "Key3", v));
        EXPECT_FALSE(store.GetInt("S2", "Key1", v));

        ASSERT_TRUE(store.OpenRead(saved));
        EXPECT_EQ(store.Size(), 1u);
        EXPECT_EQ(store.Check(), keyedstore::CheckState::Matched);
        ASSERT_TRUE(store.GetInt("S1", "Key1", v));
        EXPECT_EQ(v, 7);
    }
}

// Section writers write the same file as the store's own writes, byte for byte: sections in
// the order of their first write (a writer that writes nothing adds no section), a key written
// twice in the place of its first write, writers of two sections taking turns.
TEST_F(KeyedStoreTest, SectionWritersWriteTheSameFileAsTheStore) {
    const std::string byStore = PathOf("store.dks");
    const std::string byWriters = PathOf("writers.dks");
    {
        keyedstore::Store store;
        ASSERT_TRUE(store.OpenWrite(byStore));
        EXPECT_TRUE(store.PutInt("B", "One", 1));
        EXPECT_TRUE(store.PutText("A", "Name", "x\ty"));
        EXPECT_TRUE(store.PutSingle("B", "Two", 0.1f));
        EXPECT_TRUE(store.PutInt("B", "One", 2));
        EXPECT_TRUE(store.PutText("A", "Name", "z"));
        EXPECT_TRUE(store.PutInt("A", "", -5));
        ASSERT_TRUE(store.Close()) << store.LastError();
    }
    {
        keyedstore::Store store;
        ASSERT_TRUE(store.OpenWrite(byWriters));
        keyedstore::SectionWriter unused(store, "C");
        keyedstore::SectionWriter a(store, "A");
        keyedstore::SectionWriter b(store, "B");
        EXPECT_TRUE(b.PutInt("One", 1));
        EXPECT_TRUE(a.PutText("Name", "x\ty"));
        EXPECT_TRUE(b.PutSingle("Two", 0.1f));
        EXPECT_TRUE(b.PutInt("One", 2));
        EXPECT_TRUE(a.PutText("Name", "z"));
        EXPECT_TRUE(a.PutInt("", -5));
        ASSERT_TRUE(store.Close()) << store.LastError();
    }
    EXPECT_EQ(ReadBytes(byWriters), ReadBytes(byStore));
    EXPECT_NE(ReadBytes(byStore).find("[B]\nOne=i:2\nTwo=s:0.1\n\n[A]\nName=t:z\n=i:-5\n"),
              std::string::npos)
        << ReadBytes(byStore);

    // With no file open for writing a writer fails as the store does; after the store opens a
    // file, the same writer writes into it.
    keyedstore::Store store;
    keyedstore::SectionWriter w(store, "S");
    EXPECT_FALSE(w.PutInt("K", 1));
    EXPECT_FALSE(store.LastError().empty());
    ASSERT_TRUE(store.OpenWrite(PathOf("first.dks")));
    EXPECT_TRUE(w.PutInt("K", 2));
    store.Discard();
    ASSERT_TRUE(store.OpenWrite(PathOf("second.dks")));
    EXPECT_TRUE(w.PutInt("K", 3));
    ASSERT_TRUE(store.Close());
    ASSERT_TRUE(store.OpenRead(PathOf("second.dks")));
    int32_t v = 0;
    ASSERT_TRUE(store.GetInt("S", "K", v));
    EXPECT_EQ(v, 3);
    EXPECT_EQ(store.Size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "first.dks"));
}

// Whole numbers are written and read without the general number routines; the text must be
// exactly theirs: every whole single of up to five digits, both zeros, and the texts around the
// limits of the short reading.
TEST_F(KeyedStoreTest, WholeNumbersReadAndWriteAsTheGeneralRoutinesDo) {
    using keyedstore::detail::AppendSingle;
    using keyedstore::detail::ParseInt;
    using keyedstore::detail::ParseSingle;
    auto general = [](float v) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    auto written = [](float v) {
        char buf[keyedstore::detail::kSingleBound];
        return std::string(buf, AppendSingle(buf, v));
    };
    for (int32_t i = -100001; i <= 100001; ++i) {
        const float v = static_cast<float>(i);
        ASSERT_EQ(written(v), general(v)) << i;
    }
    for (float v : {-0.0f, 0.0f, 0.5f, -99999.5f, 1e5f, 1e6f, 16777216.0f, 3e9f, -3e9f})
        EXPECT_EQ(written(v), general(v)) << v;

    std::vector<std::string> texts = {"0",           "-0",         "000",        "-000",
                                      "007",         "-",          "",           "+1",
                                      " 1",          "1 ",         "1.5",        "1e3",
                                      "9999999",     "-9999999",   "10000000",   "-10000000",
                                      "16777217",    "123456789",  "-123456789", "999999999",
                                      "1234567890",  "2147483647", "2147483648", "-2147483648",
                                      "-2147483649", "12a",        "0x10",       "--1"};
    for (int32_t i = -2000; i <= 2000; i += 7) texts.push_back(std::to_string(i * 4099));
    for (const std::string& t : texts) {
        const char* end = t.data() + t.size();
        int32_t i = -1, iGeneral = -1;
        const auto ri = std::from_chars(t.data(), end, iGeneral);
        const bool intOk = !t.empty() && ri.ec == std::errc() && ri.ptr == end;
        EXPECT_EQ(ParseInt(t, i), intOk) << t;
        if (intOk) {
            EXPECT_EQ(i, iGeneral) << t;
        }
        float f = -1.0f, fGeneral = -1.0f;
        const auto rf = std::from_chars(t.data(), end, fGeneral);
        const bool singleOk = !t.empty() && rf.ec == std::errc() && rf.ptr == end;
        EXPECT_EQ(ParseSingle(t, f), singleOk) << t;
        if (singleOk) {
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(fGeneral)) << t;
        }
    }
}

// Numbers of up to fifteen digits, with a decimal point or without, are read without the general
// routine: they must read as it reads them, bit for bit, and a text it refuses is refused.
TEST_F(KeyedStoreTest, ShortDecimalsReadAsTheGeneralRoutineDoes) {
    using keyedstore::detail::ParseSingle;
    std::vector<std::string> texts = {
        "0.5", "-0.0", "-0.5", "720.25", "-720.25", "0.1", "0.3", "1.1", "16777216.0", "16777217.0",
        "1677721.7", "16777.216", "0.000000001", "0.0000000001", "123456.789", "9.99999999", "1.",
        ".5", "-.5", "1.5.", "1..5", "1.5e3", "1,5", "- 1.5", "12.5 ", "0.1234567", "00000.5",
        "-16777216.0", "-", ".",
        // Eight to fifteen digits, halfway between two singles and just beside halfway.
        "-82.018524", "-3.1666667", "426.10703", "0.33333334", "16777217.0", "-33554434.0",
        "16777217.000001", "16777216.99999", "1234567.8912345", "0.000000000000001",
        "123456789012345.", "1234567890123456.0", "99999999999999.9", "0.1000000000000000",
        // Whole numbers, read in the same pass.
        "16777217", "-16777219", "33554434", "123456789012345", "-999999999999999",
        "1234567890123456", "-0", "0", "00", "-", "+5", "5-", "0x10"};
    // Texts near the halfway points between neighbouring singles from 1/2048 to 2^20, of either
    // sign, written with 8 to 16 significant digits (their exact value needs more).
    for (uint32_t i = 1; i <= 3000; ++i) {
        const float low = std::bit_cast<float>(0x3a000000u + i * 2654435761u % 0x0f000000u);
        const double half =
            (static_cast<double>(low) + static_cast<double>(std::nextafter(low, 1e30f))) / 2;
        const int magnitude = static_cast<int>(std::floor(std::log10(half)));
        for (int digits : {8, 9, 12, 15, 16}) {
            char text[64];
            std::snprintf(text, sizeof text, "%s%.*f", i % 2 ? "-" : "", digits - 1 - magnitude,
                          half);
            texts.emplace_back(text);
        }
    }
    for (uint32_t i = 1; i <= 3000; ++i) {
        const uint32_t m = i * 2654435761u % 16777217u;
        std::string digits = std::to_string(m);
        const size_t point = i % 9 % digits.size();
        texts.push_back((i % 2 ? "-" : "") + digits.insert(digits.size() - point, "."));
        texts.push_back("0." + std::to_string(i * 7919 % 100000));
    }
    for (const std::string& t : texts) {
        const char* end = t.data() + t.size();
        float f = -1.0f, fGeneral = -1.0f;
        const auto rf = std::from_chars(t.data(), end, fGeneral);
        const bool ok = !t.empty() && rf.ec == std::errc() && rf.ptr == end;
        EXPECT_EQ(ParseSingle(t, f), ok) << t;
        if (ok) {
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(fGeneral)) << t;
        }
    }
}

}  // namespace
