// The fixture tree and the model tree of the calculators.
#include "calculators/choicetrees.h"

#include <gtest/gtest.h>

#include "model/library_fixtures.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

class ChoiceTreesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ChoiceTreesTest, CategoryOfATypeName) {
    const std::pair<const char*, const char*> cases[] = {
        {"ELLIPSOIDAL 26deg", "ELLIPSOIDAL"},
        {"Zoom Ellipsoidal", "Zoom Ellipsoidal"},
        {"SPARKLE", "PAR"},
        {"ELLIPS PAR", "ELLIPSOIDAL"},
        {"user", "SPECIAL"},
        {"User", "SPECIAL"},
        {"  ", "GENERIC"},
        {"", "GENERIC"},
        {"CYCLORAMA", "CYC"},
        {"PLANO CONVEX", "PLANO/CONVEX"},
    };
    for (const auto& [type, category] : cases) EXPECT_EQ(FixtureCategory(type), category) << type;
}

// Rows sorted by category, maker and model; deleted types left out; a blank maker shows as
// Generic; a blank modifier hangs its fixtures on the category; a category named like a row
// number is no fixture node.
TEST_F(ChoiceTreesTest, FixtureTreeGroupsByCategoryAndModifier) {
    FixtureTypes.ReDim(5);
    auto type = [](int i, const char* t, const char* mod, const char* manuf, const char* model) {
        FixtureTypes(i).Type = t;
        FixtureTypes(i).TypeMod = mod;
        FixtureTypes(i).Manuf = manuf;
        FixtureTypes(i).Model = model;
    };
    type(1, "PAR CAN", "PAR 64", "Altman", "  Par 64 ");
    type(2, "ELLIPSOIDAL", "", "", "Generic 26");
    type(3, "PAR CAN", "PAR 64", "", "Short nose");
    type(4, "1K Fresnel", "7", "Acme", "F1");
    type(5, "ELLIPSOIDAL", "", "ETC", "Deleted");
    FixtureTypes(5).Flag = -1;
    const std::vector<FixtureTreeRow> rows = BuildFixtureTreeRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].TypeIndex, 4);  // "1K Fresnel" sorts first
    EXPECT_EQ(rows[1].TypeIndex, 2);
    EXPECT_EQ(rows[2].TypeIndex, 3);  // blank maker before Altman
    EXPECT_EQ(rows[3].TypeIndex, 1);

    const std::vector<ChoiceNode> nodes = FixtureTreeNodes(rows);
    std::vector<std::string> texts;
    int32_t fixtures = 0;
    for (const ChoiceNode& node : nodes) {
        texts.push_back(node.text);
        if (FixtureRowOfKey(node.key) >= 0) ++fixtures;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1K Fresnel", "7", "Acme F1", "ELLIPSOIDAL",
                                               "Generic Generic 26", "PAR", "PAR 64",
                                               "Generic Short nose", "Altman Par 64"}));
    EXPECT_EQ(fixtures, 4);
    EXPECT_EQ(nodes[4].parent, nodes[3].key);  // blank modifier: straight under the category
    EXPECT_EQ(FixtureRowOfKey(nodes[8].key), 3);
    EXPECT_EQ(FixtureRowOfKey(nodes[0].key), -1);
    EXPECT_EQ(FixtureRowOfKey("5I"), -1);
}

// The model tree groups by maker and category in capitals (GENERIC for blanks), joins no two
// names into one key, and leaves the library's records as they were.
TEST_F(ChoiceTreesTest, ModelTreeNeverChangesTheLibraryAndKeysNeverCollide) {
    SymbolLibrary.ReDim(4);
    auto symbol = [](int i, const char* name, const char* manuf, const char* lib) {
        SymbolLibrary(i).Name = name;
        SymbolLibrary(i).Manuf = manuf;
        SymbolLibrary(i).Lib = lib;
    };
    symbol(1, "Man plan", "", "");
    symbol(2, "One", "AB", "C");
    symbol(3, "Two", "A", "BC");
    symbol(4, "Three", "acme", "people");
    const VbArray<SymbolDefinition> before = SymbolLibrary;
    const std::vector<ChoiceNode> nodes = ModelTreeNodes();
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(SymbolLibrary(i) == before(i)) << i;
    auto parentText = [&](const std::string& name) {
        for (const ChoiceNode& node : nodes)
            if (node.text == name)
                for (const ChoiceNode& group : nodes)
                    if (group.key == node.parent) return group.text;
        return std::string("?");
    };
    EXPECT_EQ(parentText("Man plan"), "GENERIC");
    EXPECT_EQ(parentText("One"), "C");
    EXPECT_EQ(parentText("Two"), "BC");
    EXPECT_EQ(parentText("Three"), "PEOPLE");
    EXPECT_EQ(parentText("PEOPLE"), "ACME");
    for (const ChoiceNode& node : nodes) {
        if (node.text == "Two") {
            EXPECT_EQ(SymbolIndexOfKey(node.key), 3);
        }
    }
}

}  // namespace
