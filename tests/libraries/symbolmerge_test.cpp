// Merging symbol arrays by name, with the default symbol kept at entry 0.
#include "libraries/symbolmerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace {

// Runs MergeSymbolArrays over small arrays whose Notes field records where each symbol came from,
// so a listing such as "Bench:source" shows both the order and which side won. Symbols() builds
// the arrays and MergedListing() flattens the result for comparison. Each case runs twice, from a
// named source that must stay unchanged and from a temporary one.
VbArray<SymbolDefinition> Symbols(std::vector<std::string> names, const std::string& notes) {
    VbArray<SymbolDefinition> out(0, static_cast<int32_t>(names.size()) - 1);
    for (size_t i = 0; i < names.size(); ++i) {
        out(static_cast<int32_t>(i)).Name = names[i];
        out(static_cast<int32_t>(i)).Notes = notes;
    }
    return out;
}

std::vector<std::string> MergedListing(const VbArray<SymbolDefinition>& symbols) {
    std::vector<std::string> out;
    for (const SymbolDefinition& s : symbols) out.push_back(s.Name + ":" + s.Notes);
    return out;
}

TEST(SymbolMergeTest, MergesByExactNameKeepingTheDefaultAtEntryZero) {
    struct Case {
        const char* what;
        std::vector<std::string> target, source;
        std::vector<std::string> want;
    };
    // Only the default's name is matched in any case: "default" replaces "Default", yet "bench" is
    // appended beside "Bench". In the third case "Alpha" leaves entry 0 for the end, giving
    // Default, Bench, Alpha; the source's "Alpha" then replaces it there and "Chair" follows.
    const Case cases[] = {
        {"same names replace, others append",
         {"Default", "Bench", "Stool"},
         {"default", "Bench", "Chair", "bench"},
         {"default:source", "Bench:source", "Stool:target", "Chair:source", "bench:source"}},
        {"only the target has a default",
         {"Default", "Bench"},
         {"Chair", "Bench"},
         {"Default:target", "Bench:source", "Chair:source"}},
        {"neither has a default: the target's entry 0 moves to the end, then merges",
         {"Alpha", "Bench"},
         {"Chair", "Alpha"},
         {"Default:", "Bench:target", "Alpha:source", "Chair:source"}},
        {"the source's default replaces a target entry 0 that is none, which is kept",
         {"Alpha"},
         {"DEFAULT", "Chair"},
         {"DEFAULT:source", "Alpha:target", "Chair:source"}},
        {"a default anywhere else in the source is dropped",
         {"Default", "Bench"},
         {"Bench", "Default"},
         {"Default:target", "Bench:source"}},
        {"the first of two equal names is replaced",
         {"Default", "Twin", "Twin"},
         {"Default", "Twin"},
         {"Default:source", "Twin:source", "Twin:target"}},
        {"a name twice in the source: the second replaces the first",
         {"Default"},
         {"Chair", "Chair", "Bench"},
         {"Default:target", "Chair:source", "Bench:source"}},
    };
    for (const Case& c : cases) {
        // Merged from a source that stays as it was, and from one whose symbols move.
        VbArray<SymbolDefinition> target = Symbols(c.target, "target");
        // Being const and named, this source cannot be moved from; the temporary passed further
        // down can be.
        const VbArray<SymbolDefinition> source = Symbols(c.source, "source");
        EXPECT_EQ(MergeSymbolArrays(target, source), 0);
        EXPECT_EQ(MergedListing(target), c.want) << c.what;
        EXPECT_EQ(MergedListing(source), MergedListing(Symbols(c.source, "source"))) << c.what;

        VbArray<SymbolDefinition> moved = Symbols(c.target, "target");
        EXPECT_EQ(MergeSymbolArrays(moved, Symbols(c.source, "source")), 0);
        // Both ways must give the same listing, so moving may change the cost of a merge but not
        // its outcome.
        EXPECT_EQ(MergedListing(moved), c.want) << c.what << " (moved)";
    }
}

// The target has no bounds at all here and the source brings no default, so entry 0 must come from
// MakeDefaultSymbol, and "Bench" is appended after it at 1.
TEST(SymbolMergeTest, TheBuiltInDefaultFillsAnEmptyTarget) {
    VbArray<SymbolDefinition> target;
    MergeSymbolArrays(target, Symbols({"Bench"}, "source"));
    ASSERT_EQ(target.UBound(), 1);
    EXPECT_RECORD_EQ(target(0), MakeDefaultSymbol(true), kSymbolDefinitionKeys);
    EXPECT_EQ(target(1).Name, "Bench");
}

}  // namespace
