#pragma once
// The trees the calculators offer their choices in: the fixture types of the design's library by
// category and type modifier, and the graphic symbols by manufacturer and category. A node's key
// names its kind before a separator, so a group and a leaf never share a key and no name can be
// read as a row number.
#include <cstdint>
#include <string>
#include <vector>

struct ChoiceNode {
    std::string key;
    std::string parent;  // "" at the root
    std::string text;
};

// One row of the fixture tree: a live fixture type of FixtureTypes.
struct FixtureTreeRow {
    int32_t TypeIndex = 0;
    std::string Manuf, Category, TypeMod, Model;
};

// The category of a fixture type from its type name: "ELLIPSOIDAL", "FOLLOW", "PAR", "CYC",
// "STRIP" or "PLANO/CONVEX" when the name holds "ELLIPS", "FOLLOW", "PAR", "CYC", "STRIP" or
// "PLANO" (the first that matches, letter case counting), else the name itself; "USER" in any
// case gives "SPECIAL" and a blank name "GENERIC".
std::string FixtureCategory(const std::string& typeName);
// The rows of the live fixture types, sorted by category, manufacturer and model.
std::vector<FixtureTreeRow> BuildFixtureTreeRows();
// The tree's nodes in order: categories at the root, type modifiers below them (a blank modifier
// puts its fixtures straight under the category), fixtures below; a blank manufacturer shows as
// "Generic".
std::vector<ChoiceNode> FixtureTreeNodes(const std::vector<FixtureTreeRow>& rows);
// The row position (0-based) a fixture node's key names; -1 for any other key.
int32_t FixtureRowOfKey(const std::string& key);

// The graphic symbol library as a tree by manufacturer and category (a blank one shown as
// GENERIC, in capitals). The library's records are read, never changed.
std::vector<ChoiceNode> ModelTreeNodes();
// The library index a symbol node's key names; -1 for any other key.
int32_t SymbolIndexOfKey(const std::string& key);
