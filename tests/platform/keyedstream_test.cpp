// A keyed-store file written line by line as its records come gives the bytes the store's table
// gives for the same writes: for writes in the file's order, for every write that leaves it (the
// table then takes over), and for names and texts that need escapes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "testing/file_bytes.h"
#include "testing/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The check line of a file's body: FNV-1a of its bytes, one at a time.
std::string StreamCheckLineOf(const std::string& body) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const unsigned char c : body) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    char line[32];
    std::snprintf(line, sizeof line, "#check %016llx\n", static_cast<unsigned long long>(h));
    return line;
}

// One step of a save: a write ('t' text, 'i' integer, 's' single), a look-up of the store ('?')
// or of a section reader ('r').
struct Op {
    char what;
    std::string section;
    std::string key;
    std::string value;
};

void Apply(keyedstore::Store& store, const Op& op) {
    switch (op.what) {
        case 't':
            EXPECT_TRUE(store.PutText(op.section, op.key, op.value)) << store.LastError();
            break;
        case 'i':
            EXPECT_TRUE(store.PutInt(op.section, op.key, std::stoi(op.value))) << store.LastError();
            break;
        case 's':
            EXPECT_TRUE(store.PutSingle(op.section, op.key, std::stof(op.value)))
                << store.LastError();
            break;
        case '?': {
            std::string text;
            store.GetText(op.section, op.key, text);
            break;
        }
        case 'r': {
            keyedstore::SectionReader reader(store, op.section);
            std::string text;
            reader.GetText(op.key, text);
            break;
        }
        default:
            ADD_FAILURE() << "unknown step " << op.what;
    }
}

class KeyedStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("keyedstream_test"));
        dir_ = folder_.Path();
    }
    void TearDown() override {
        keyedstore::SetTableSavesForTesting(false);
        ResetProgramState();
    }

    struct Saved {
        std::string bytes;
        size_t records = 0;       // before closing
        bool lineByLine = false;  // before closing
    };

    // Saves the steps through a store of its own; table: every record through the table.
    Saved Save(const std::vector<Op>& ops, bool table, const std::string& name) {
        keyedstore::SetTableSavesForTesting(table);
        const fs::path path = dir_ / name;
        Saved saved;
        keyedstore::Store store;
        EXPECT_TRUE(store.OpenWrite(path.string())) << store.LastError();
        EXPECT_EQ(store.WritesLineByLine(), !table);
        for (const Op& op : ops) Apply(store, op);
        saved.records = store.Size();
        saved.lineByLine = store.WritesLineByLine();
        EXPECT_TRUE(store.Close()) << store.LastError();
        keyedstore::SetTableSavesForTesting(false);
        saved.bytes = ReadBytes(path);
        // The check line the save wrote is the FNV-1a hash of every byte before it, worked
        // out here byte by byte, and the reader finds it matched.
        const size_t check = saved.bytes.rfind("#check ");
        EXPECT_NE(check, std::string::npos) << name;
        if (check != std::string::npos) {
            EXPECT_EQ(saved.bytes.substr(check), StreamCheckLineOf(saved.bytes.substr(0, check)))
                << name;
        }
        keyedstore::Store reader;
        EXPECT_TRUE(reader.OpenRead(path.string())) << reader.LastError();
        EXPECT_EQ(reader.Check(), keyedstore::CheckState::Matched);
        EXPECT_EQ(reader.Size(), saved.records);
        return saved;
    }

    // Saves the steps both ways and expects the same bytes; gives the bytes before the check
    // line and whether the file was written line by line to its end.
    std::string ExpectSameBytes(const std::vector<Op>& ops, bool& lineByLine,
                                const std::string& what) {
        const Saved byTable = Save(ops, true, "table.dks");
        const Saved byLines = Save(ops, false, "lines.dks");
        EXPECT_EQ(byLines.bytes, byTable.bytes) << what;
        EXPECT_EQ(byLines.records, byTable.records) << what;
        lineByLine = byLines.lineByLine;
        const size_t check = byLines.bytes.rfind("#check ");
        return check == std::string::npos ? byLines.bytes : byLines.bytes.substr(0, check);
    }

    TempFolder folder_;  // removed after TearDown
    fs::path dir_;
};

std::vector<Op> LongSection(const std::string& section, int keys) {
    std::vector<Op> ops;
    for (int i = 0; i < keys; ++i)
        ops.push_back(
            {'t', section, "Key" + std::to_string(i), "value of key " + std::to_string(i)});
    return ops;
}

std::vector<Op> Then(std::vector<Op> ops, const std::vector<Op>& more) {
    ops.insert(ops.end(), more.begin(), more.end());
    return ops;
}

TEST_F(KeyedStreamTest, WritesInAndOutOfTheFilesOrderGiveTheTablesBytes) {
    const std::string header = "DARVELLO-KEYED-STORE 1\n";
    const std::string awkward = "a\tb\\c\n\x01\x7f\xC2\x85 Gr\xC3\xBCn \xFF =[x]";
    const struct {
        const char* what;
        std::vector<Op> ops;
        bool lineByLine;   // the file was written line by line to its end
        std::string text;  // the file before its check line, when given
    } cases[] = {
        {"nothing written", {}, true, header},
        {"sections one after another",
         {{'i', "A", "One", "1"},
          {'t', "A", "Two", "x y "},
          {'s', "B", "K", "0.1"},
          {'s', "C", "K", "-0"}},
         true,
         header + "[A]\nOne=i:1\nTwo=t:x y \n\n[B]\nK=s:0.1\n\n[C]\nK=s:-0\n"},
        {"the same key and line in sections one after another, and again in the last",
         {{'t', "A", "K", "v"},
          {'t', "B", "K", "v"},
          {'t', "C", "K", "v"},
          {'t', "C", "L", "w"},
          {'t', "C", "K", "v"}},
         true,
         header + "[A]\nK=t:v\n\n[B]\nK=t:v\n\n[C]\nK=t:v\nL=t:w\n"},
        {"a key written again with the line it has",
         {{'i', "A", "One", "1"}, {'i', "A", "Two", "2"}, {'i', "A", "One", "1"}},
         true,
         header + "[A]\nOne=i:1\nTwo=i:2\n"},
        {"a key written again with another value",
         {{'i', "A", "One", "1"}, {'i', "A", "Two", "2"}, {'i', "A", "One", "3"}},
         false,
         header + "[A]\nOne=i:3\nTwo=i:2\n"},
        {"a key written again as another type",
         {{'i', "A", "One", "1"}, {'t', "A", "One", "1"}},
         false,
         header + "[A]\nOne=t:1\n"},
        {"a short section written before, a key again with the line it has",
         {{'i', "Types", "Count", "2"},
          {'t', "Type1", "Name", "a"},
          {'t', "Type2", "Name", "b"},
          {'i', "Types", "Count", "2"},
          {'t', "Next", "K", "v"}},
         true,
         header +
             "[Types]\nCount=i:2\n\n[Type1]\nName=t:a\n\n[Type2]\nName=t:b\n\n[Next]\nK=t:v\n"},
        {"a short section written before, a key again with another value",
         {{'i', "Types", "Count", "2"},
          {'t', "Type1", "Name", "a"},
          {'i', "Types", "Count", "1"},
          {'t', "Type1", "Other", "b"}},
         false,
         header + "[Types]\nCount=i:1\n\n[Type1]\nName=t:a\nOther=t:b\n"},
        {"a new key in a section written before",
         {{'t', "A", "X", "x"}, {'t', "B", "Y", "y"}, {'t', "A", "Z", "z"}, {'t', "B", "W", "w"}},
         false,
         header + "[A]\nX=t:x\nZ=t:z\n\n[B]\nY=t:y\nW=t:w\n"},
        {"a look-up while writing",
         {{'t', "A", "X", "x"}, {'?', "A", "X", ""}, {'t', "A", "Y", "y"}, {'t', "A", "X", "x2"}},
         false,
         header + "[A]\nX=t:x2\nY=t:y\n"},
        {"a section reader while writing",
         {{'t', "A", "X", "x"}, {'r', "A", "X", ""}, {'t', "B", "Y", "y"}, {'t', "A", "Z", "z"}},
         false,
         header + "[A]\nX=t:x\nZ=t:z\n\n[B]\nY=t:y\n"},
        {"names and texts that need escapes, each written again with its line",
         {{'t', "S=]", "[k", awkward},
          {'t', "S=]", "a=b", awkward},
          {'i', "S=]", "", "-5"},
          {'t', "S=]", "tab\tkey", ""},
          {'t', "S=]", "[k", awkward},
          {'t', "S=]", "a=b", awkward},
          {'i', "S=]", "", "-5"},
          {'t', "\xC3\xBC\x01", "Gr\xC3\xBCn", "x"}},
         true,
         ""},
        {"the key index of a long section grows, a first key again with its line",
         Then(LongSection("Long", 3000), {{'t', "Long", "Key0", "value of key 0"}}), true, ""},
        {"a first key of a long section again with another value",
         Then(LongSection("Long", 3000), {{'t', "Long", "Key0", "changed"}}), false, ""},
        {"a long section written before, a key again with the line it has",
         Then(Then(LongSection("Long", 3000), {{'t', "After", "K", "v"}}),
              {{'t', "Long", "Key2999", "value of key 2999"}}),
         false, ""},
    };
    for (const auto& c : cases) {
        bool lineByLine = false;
        const std::string text = ExpectSameBytes(c.ops, lineByLine, c.what);
        EXPECT_EQ(lineByLine, c.lineByLine) << c.what;
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text) << c.what;
        }
    }
}

// A byte that needs an escape, or the printable bytes at either end of the range that needs
// none, at every place of a section name, a key and a text longer than two eight-byte words: the
// table's bytes, and the lines hold exactly what is expected where nothing needs an escape.
TEST_F(KeyedStreamTest, EveryPlaceOfANameOrTextIsCheckedForEscapes) {
    const struct {
        char byte;
        bool neverRaw;       // escaped wherever it stands: the file never holds the byte itself
        bool escapedInName;  // escaped in a section name and a key
    } cases[] = {
        {'\x00', true, true}, {'\x01', true, true}, {'\x1f', true, true}, {'\x7f', true, true},
        {'\x80', true, true}, {'\xff', true, true}, {'\\', false, true},  {'=', false, true},
        {' ', false, false},  {'!', false, false},  {'~', false, false},  {'<', false, false},
        {'>', false, false},  {'[', false, false},
    };
    constexpr size_t kLength = 19;
    for (const auto& c : cases) {
        const std::string what = "byte " + std::to_string(static_cast<unsigned char>(c.byte));
        std::vector<Op> ops;
        std::string expected;
        for (size_t at = 0; at < kLength; ++at) {
            std::string name(kLength, 'k');
            name[at] = c.byte;
            // A '[' that starts a key is escaped whatever follows; keep it inside the key.
            std::string key = name;
            if (at == 0 && c.byte == '[') key[0] = 'k';
            const std::string section = "S" + std::to_string(at) + name;
            ops.push_back({'t', section, key, name});
            ops.push_back({'i', section, "N" + key, "1"});
            if (!c.escapedInName)
                expected += "\n[" + section + "]\n" + key + "=t:" + name + "\nN" + key + "=i:1\n";
        }
        bool lineByLine = false;
        const std::string text = ExpectSameBytes(ops, lineByLine, what);
        EXPECT_TRUE(lineByLine) << what;
        if (!c.escapedInName) {
            EXPECT_EQ(text, "DARVELLO-KEYED-STORE 1\n" + expected.substr(1)) << what;
        } else if (c.neverRaw) {
            EXPECT_EQ(text.find(c.byte), std::string::npos) << what;
        }
    }
}

// Writes of a few sections and keys in any order, any type, values repeated or not, and now and
// then a look-up: the same bytes both ways.
TEST_F(KeyedStreamTest, RandomWritesGiveTheTablesBytes) {
    std::mt19937 random(36);
    const char* const sections[] = {"A", "B", "C", "D"};
    const char* const keys[] = {"k0", "k1", "k2", "k3", "k4", "[k5", "k=6"};
    const char* const values[] = {"0", "1", "-7", "2.5"};
    int lineByLineToTheEnd = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<Op> ops;
        const int n = 1 + static_cast<int>(random() % 40);
        // Most rounds keep each section's writes together, as the program does.
        const bool grouped = round % 2 == 0;
        size_t section = 0;
        for (int i = 0; i < n; ++i) {
            if (!grouped || random() % 8 == 0)
                section = grouped ? std::min<size_t>(section + 1, 3) : random() % 4;
            const char kinds[] = {'t', 'i', 's', '?'};
            // A key mostly comes with a type and value of its own, so that a key written again
            // often has the line it has.
            const size_t key = random() % 7;
            const bool own = random() % (grouped ? 32 : 4) != 0;
            const char what = own ? kinds[key % 3] : kinds[random() % (grouped ? 3 : 4)];
            ops.push_back(
                {what, sections[section], keys[key], values[own ? key % 4 : random() % 4]});
        }
        bool lineByLine = false;
        ExpectSameBytes(ops, lineByLine, "round " + std::to_string(round));
        lineByLineToTheEnd += lineByLine ? 1 : 0;
        if (HasFailure()) break;
    }
    // Both paths were taken: many rounds went line by line to the end, many left it.
    EXPECT_GT(lineByLineToTheEnd, 30);
    EXPECT_LT(lineByLineToTheEnd, 270);
}

}  // namespace
