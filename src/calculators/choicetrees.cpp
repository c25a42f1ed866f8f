/*
 * Builds the node lists of the fixture tree and the model tree, and turns a chosen node's key back
 * into a number. Fixtures go through BuildFixtureTreeRows, which sorts them, and then
 * FixtureTreeNodes; models come straight from SymbolLibrary. Parents are added before their
 * children, and AddNode drops repeated keys, so groups appear in the order they are first met.
 */
#include "calculators/choicetrees.h"

#include <algorithm>
#include <set>

#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/symbols_definition.h"

namespace {

// Keeps the parts of a key apart, so that different pairs of names do not run together into one
// key.
constexpr char kSep = '\x1f';

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads the number behind a kind letter and the separator, so F, separator, 12 gives 12. Another
// kind, a missing number or a non-digit gives -1. Testing n before multiplying keeps it within
// int32_t: the largest result is 1000000009.
int32_t NumberAfter(const std::string& key, char kind) {
    if (key.size() < 3 || key[0] != kind || key[1] != kSep) return -1;
    int32_t n = 0;
    for (size_t i = 2; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9' || n > 100000000) return -1;
        n = n * 10 + (key[i] - '0');
    }
    return n;
}

// Adds a node unless one of its key is there already.
void AddNode(std::vector<ChoiceNode>& nodes, std::set<std::string>& keys, ChoiceNode node) {
    if (keys.insert(node.key).second) nodes.push_back(std::move(node));
}

}  // namespace

std::string FixtureCategory(const std::string& typeName) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"ELLIPS", "ELLIPSOIDAL"}, {"FOLLOW", "FOLLOW"},     {"PAR", "PAR"}, {"CYC", "CYC"},
        {"STRIP", "STRIP"},        {"PLANO", "PLANO/CONVEX"}};
    std::string category = typeName;
    // The first word found in table order wins and case counts, so "PAR STRIP" becomes PAR. A type
    // with none of the words keeps its own name as category.
    for (const auto& [word, name] : kinds)
        if (typeName.find(word) != std::string::npos) {
            category = name;
            break;
        }
    if (vb::UCase(category) == "USER") category = "SPECIAL";
    if (TrimBlanks(category).empty()) category = "GENERIC";
    return category;
}

std::vector<FixtureTreeRow> BuildFixtureTreeRows() {
    std::vector<FixtureTreeRow> rows;
    if (!FixtureTypes.IsCreated()) return rows;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& type = FixtureTypes(i);
        if (type.Flag == -1) continue;
        // The row keeps the fixture's index i, because sorting breaks the link between position
        // and index.
        rows.push_back({i, type.Manuf, FixtureCategory(type.Type), type.TypeMod, type.Model});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FixtureTreeRow& a, const FixtureTreeRow& b) {
                         if (a.Category != b.Category) return a.Category < b.Category;
                         if (a.Manuf != b.Manuf) return a.Manuf < b.Manuf;
                         return a.Model < b.Model;
                     });
    return rows;
}

// Fixture keys hold the position in rows, not the fixture's index. A key is therefore good only
// with the same rows in the same order. A row with a blank TypeMod hangs directly under its
// category.
std::vector<ChoiceNode> FixtureTreeNodes(const std::vector<FixtureTreeRow>& rows) {
    std::vector<ChoiceNode> nodes;
    std::set<std::string> keys;
    for (size_t p = 0; p < rows.size(); ++p) {
        const FixtureTreeRow& row = rows[p];
        const std::string category = std::string("C") + kSep + row.Category;
        AddNode(nodes, keys, {category, "", row.Category});
        std::string parent = category;
        if (!TrimBlanks(row.TypeMod).empty()) {
            // Includes the category, so the same TypeMod in two categories gets two nodes.
            parent = std::string("M") + kSep + row.Category + kSep + row.TypeMod;
            AddNode(nodes, keys, {parent, category, row.TypeMod});
        }
        const std::string manuf = TrimBlanks(row.Manuf).empty() ? "Generic" : row.Manuf;
        AddNode(nodes, keys,
                {std::string("F") + kSep + std::to_string(p), parent,
                 manuf + " " + TrimBlanks(row.Model)});
    }
    return nodes;
}

int32_t FixtureRowOfKey(const std::string& key) {
    return NumberAfter(key, 'F');
}

std::vector<ChoiceNode> ModelTreeNodes() {
    std::vector<ChoiceNode> nodes;
    std::set<std::string> keys;
    if (!SymbolLibrary.IsCreated()) return nodes;
    // Trims and upper-cases, so "abc" and "ABC " share one group.
    auto group = [](const std::string& text) {
        const std::string trimmed = TrimBlanks(text);
        return trimmed.empty() ? std::string("GENERIC") : vb::UCase(trimmed);
    };
    // Starts at 0, and the S key holds the library index itself, so it needs no row list to be
    // read back.
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i) {
        const SymbolDefinition& symbol = SymbolLibrary(i);
        if (TrimBlanks(symbol.Name).empty()) continue;
        const std::string manuf = group(symbol.Manuf), lib = group(symbol.Lib);
        const std::string manufKey = std::string("M") + kSep + manuf;
        const std::string libKey = std::string("C") + kSep + manuf + kSep + lib;
        AddNode(nodes, keys, {manufKey, "", manuf});
        AddNode(nodes, keys, {libKey, manufKey, lib});
        AddNode(nodes, keys,
                {std::string("S") + kSep + std::to_string(i), libKey, TrimBlanks(symbol.Name)});
    }
    return nodes;
}

int32_t SymbolIndexOfKey(const std::string& key) {
    return NumberAfter(key, 'S');
}
