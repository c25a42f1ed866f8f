// Deleting and renaming a whole manufacturer or library of graphic symbols by its tree key.
#include "libraries/symbolgroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char* manuf;
    const char* lib;
    int16_t flag;
};

// Symbols named s0, s1, ... with these fields.
VbArray<SymbolDefinition> Library(const std::vector<Row>& rows) {
    VbArray<SymbolDefinition> out(0, static_cast<int32_t>(rows.size()) - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        SymbolDefinition& s = out(static_cast<int32_t>(i));
        s.Name = "s" + std::to_string(i);
        s.Manuf = rows[i].manuf;
        s.Lib = rows[i].lib;
        s.Flag = rows[i].flag;
    }
    return out;
}

// "manuf/lib/flag" of every record.
std::vector<std::string> Listing(const VbArray<SymbolDefinition>& symbols) {
    std::vector<std::string> out;
    for (const SymbolDefinition& s : symbols)
        out.push_back(s.Manuf + "/" + s.Lib + "/" + std::to_string(s.Flag));
    return out;
}

const std::vector<Row> kRows = {
    {"GENERIC", "GENERIC", 0},  // the default symbol's place
    {"PAR", "CANS", 0},         // 1
    {"PAR", "LEKO", 0},         // 2
    {"Par", "CANS", 0},         // 3: another case, listed under "PAR" all the same
    {"PAR", "CANS", -1},        // 4: deleted already
    {"ETC", "CANS", 0},         // 5
    {"PAR", "CANS | OLD", 0},   // 6: a library with a bar in its name
};

TEST(SymbolGroupsTest, KeysNameAManufacturerOrALibrary) {
    struct Case {
        const char* key;
        bool library;
        const char* manufacturer;
        const char* lib;
    };
    const Case cases[] = {
        {"PAR", false, "PAR", ""},
        {"  PAR  ", false, "PAR", ""},
        {"PAR | CANS", true, "PAR", "CANS"},
        {"PAR|CANS", true, "PAR", "CANS"},
        {"PAR | CANS | OLD", true, "PAR", "CANS | OLD"},  // the first bar divides
        {" | CANS", true, "", "CANS"},
    };
    for (const Case& c : cases) {
        const SymbolGroupPath group = ParseSymbolGroupPath(c.key);
        EXPECT_EQ(group.libraryGroup, c.library) << c.key;
        EXPECT_EQ(group.manufacturer, c.manufacturer) << c.key;
        EXPECT_EQ(group.library, c.lib) << c.key;
    }
    EXPECT_EQ(SymbolGroupRenameDefault("PAR | CANS"), "CANS");
    EXPECT_EQ(SymbolGroupRenameDefault("PAR"), "PAR");
}

TEST(SymbolGroupsTest, DeletingMarksEveryRecordOfTheGroupAndNoOther) {
    struct Case {
        const char* key;
        int32_t matched;
        std::vector<int16_t> flags;  // by record
    };
    const Case cases[] = {
        // every library of "PAR", its deleted record too, and "Par", which the tree lists there
        {"PAR", 5, {0, -1, -1, -1, -1, 0, -1}},
        // both names must agree; the blanks next to the bar do not matter
        {"PAR | CANS", 3, {0, -1, 0, -1, -1, 0, 0}},
        {"PAR|CANS | OLD", 1, {0, 0, 0, 0, -1, 0, -1}},
        {"par", 0, {0, 0, 0, 0, -1, 0, 0}},
        {"", 0, {0, 0, 0, 0, -1, 0, 0}},
        {"GENERIC", 1, {-1, 0, 0, 0, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        VbArray<SymbolDefinition> symbols = Library(kRows);
        int32_t matched = -5;
        EXPECT_EQ(MarkSymbolGroupDeleted(c.key, symbols, &matched), 0);
        EXPECT_EQ(matched, c.matched) << c.key;
        std::vector<int16_t> flags;
        for (const SymbolDefinition& s : symbols) flags.push_back(s.Flag);
        EXPECT_EQ(flags, c.flags) << c.key;
        // nothing but the flag changes
        for (int32_t i = 0; i <= symbols.UBound(); ++i) {
            EXPECT_EQ(symbols(i).Manuf, kRows[static_cast<size_t>(i)].manuf);
            EXPECT_EQ(symbols(i).Lib, kRows[static_cast<size_t>(i)].lib);
        }
    }
}

TEST(SymbolGroupsTest, RenamingChangesTheGroupsOwnNameOnly) {
    struct Case {
        const char* key;
        const char* newName;
        int32_t matched;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"PAR",
         "Cans & Co",
         5,
         {"GENERIC/GENERIC/0", "Cans & Co/CANS/0", "Cans & Co/LEKO/0", "Cans & Co/CANS/0",
          "Cans & Co/CANS/-1", "ETC/CANS/0", "Cans & Co/CANS | OLD/0"}},
        {" PAR | CANS ",
         "Floods",
         3,
         {"GENERIC/GENERIC/0", "PAR/Floods/0", "PAR/LEKO/0", "Par/Floods/0", "PAR/Floods/-1",
          "ETC/CANS/0", "PAR/CANS | OLD/0"}},
        {"SOURCE", "X", 0, Listing(Library(kRows))},
        {"", "X", 0, Listing(Library(kRows))},
    };
    for (const Case& c : cases) {
        VbArray<SymbolDefinition> symbols = Library(kRows);
        int32_t matched = -5;
        EXPECT_EQ(RenameSymbolGroup(c.key, c.newName, symbols, &matched), 0);
        EXPECT_EQ(matched, c.matched) << c.key;
        EXPECT_EQ(Listing(symbols), c.want) << c.key;
    }
}

}  // namespace
