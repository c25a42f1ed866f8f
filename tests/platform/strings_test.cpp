// The resource string table: its five embedded language blocks, the lookup of
// resource text n in the current language, and the file format.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "platform/resources/embedded.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"

namespace {

// LanguageOffset is global and the tests overwrite it, so it is reset on both sides: before, to
// start from English, and after, so that a failed test leaves no other language behind.
class ResourceStrings : public testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

// Runs f and returns the number and description of the VbError it raises.
template <typename F>
std::pair<int32_t, std::string> ErrorOf(F f) {
    // Number 0 stands for "nothing raised". Another exception type is not caught here and fails
    // the test through gtest.
    try {
        f();
    } catch (const VbError& e) {
        return {e.Number(), e.Description()};
    }
    return {0, "no error"};
}

std::map<int32_t, std::string> Block(const ResourceBlock& block) {
    // No problem list is passed, so malformed lines go unreported here;
    // EveryBlockIsEmbeddedAndWellFormed looks for those.
    return ParseResourceStrings(EmbeddedResource(block.file));
}

TEST_F(ResourceStrings, EveryBlockIsEmbeddedAndWellFormed) {
    std::vector<std::string> files;
    for (const auto& block : ResourceBlocks()) {
        SCOPED_TRACE(block.file);
        files.push_back(block.file);
        const std::string_view text = EmbeddedResource(block.file);
        // ASSERT leaves the whole test, so after a missing file the folder comparison below does
        // not run.
        ASSERT_FALSE(text.empty());
        std::vector<std::string> problems;
        EXPECT_FALSE(ParseResourceStrings(text, &problems).empty());
        EXPECT_EQ(problems, std::vector<std::string>{});
    }
    // No language file lies in the folder without being a block of the table.
    std::vector<std::string> embedded = EmbeddedResourceNames("strings/");
    // Vectors compare in order, and the table's order need not be that of the embedded names, so
    // both are sorted first. Unlike sets, they also show a file listed twice.
    std::sort(embedded.begin(), embedded.end());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(embedded, files);
}

// Every id of any block exists in all five, so a text added to one language
// and forgotten in another fails here rather than at run time.
TEST_F(ResourceStrings, EveryIdExistsInEveryLanguage) {
    // The union of ids is the yardstick, not the English block: an id present in one language
    // alone is reported for the four others.
    std::set<int32_t> all;
    for (const auto& block : ResourceBlocks())
        for (const auto& [n, text] : Block(block)) all.insert(n);
    for (const auto& block : ResourceBlocks()) {
        const auto texts = Block(block);
        for (int32_t n : all) EXPECT_TRUE(texts.count(n)) << block.language << " lacks id " << n;
    }
}

// A translation keeps the access key ("&") and the line breaks of the English text.
TEST_F(ResourceStrings, TranslationsKeepAccessKeysAndLineBreaks) {
    const auto english = Block(ResourceBlocks().front());
    for (const auto& block : ResourceBlocks()) {
        for (const auto& [n, text] : Block(block)) {
            const auto it = english.find(n);
            if (it == english.end()) continue;  // reported by EveryIdExistsInEveryLanguage
            // Only the counts are compared, not the positions, since a translation may put its
            // access key on another letter. "Pl&an View" has one "&", so its translations need
            // exactly one.
            for (char c : {'&', '\n', '\r'})
                EXPECT_EQ(std::count(text.begin(), text.end(), c),
                          std::count(it->second.begin(), it->second.end(), c))
                    << block.language << " id " << n << ": \"" << text << "\"";
        }
    }
}

TEST_F(ResourceStrings, ResourceTextFollowsTheLanguageOffset) {
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(GetResourceText(2238), "User Layer");
    EXPECT_EQ(GetResourceText(4060), "Pl&an View");
    EXPECT_EQ(GetResourceText(1123),
              "Exit the program then restart for the new Language to take affect.");

    const struct {
        int16_t offset;
        const char* userLayer;
    } languages[] = {
        {5000, "Calque utilisateur"},
        {10000, "Camada do utilizador"},
        {15000, "Capa de usuario"},
        {20000, "Benutzerebene"},
    };
    // GetResourceText adds the offset and LoadResString takes the full id: with offset 5000, text
    // 2238 and resource 7238 are the same string.
    for (const auto& l : languages) {
        LanguageOffset = l.offset;
        EXPECT_EQ(GetResourceText(2238), l.userLayer);
        EXPECT_EQ(LoadResString(l.offset + 2238), l.userLayer);
    }
    // The offset is read at each lookup, never cached.
    LanguageOffset = 0;
    EXPECT_EQ(GetResourceText(2238), "User Layer");
    EXPECT_EQ(LoadResString(7238), "Calque utilisateur");
}

TEST_F(ResourceStrings, MissingIdsAndOverflowRaiseTheRuntimeErrors) {
    LanguageOffset = 5000;
    // The message names the sum, 5000 + 2999 = 7999, not the number the caller passed.
    EXPECT_EQ(ErrorOf([] { GetResourceText(2999); }),
              std::make_pair(326, std::string("Resource with identifier '7999' not found")));
    EXPECT_EQ(ErrorOf([] { LoadResString(0); }),
              std::make_pair(326, std::string("Resource with identifier '0' not found")));
    // Ids are 16-bit: the highest sum that fits is 32767, one more overflows.
    LanguageOffset = 20000;
    // 20000 + 12767 = 32767 still fits, so the lookup runs and finds nothing (326). With 12768 the
    // sum is 32768 and the overflow comes before a lookup.
    EXPECT_EQ(ErrorOf([] { GetResourceText(12767); }).first, 326);
    EXPECT_EQ(ErrorOf([] { GetResourceText(12768); }), std::make_pair(6, std::string("Overflow")));
    EXPECT_EQ(ErrorOf([] { GetResourceText(40000); }).first, 6);
    LanguageOffset = 0;
    // The lower bound works the same way: -32768 fits in 16 bits and is merely not found, one less
    // overflows.
    EXPECT_EQ(ErrorOf([] { GetResourceText(-32768); }).first, 326);
    EXPECT_EQ(ErrorOf([] { GetResourceText(-32769); }).first, 6);
}

TEST_F(ResourceStrings, ResetProgramStateGoesBackToEnglish) {
    LanguageOffset = 15000;
    ResetProgramState();
    EXPECT_EQ(LanguageOffset, 0);
}

TEST(ResourceStringFile, EscapesCommentsAndLineEnds) {
    const auto texts = ParseResourceStrings(
        "# comment\n"
        "\n"
        "1\tLine one\\n\\rLine two\r\n"
        "2\tEnds in a blank\\s\n"
        "3\tback\\\\slash \\t tab\n"
        "4\t  leading blanks & more\n"
        "4999\tlast");
    // Both line ends, \r\n and \n, are dropped, and the last line needs none. Leading blanks are
    // kept as they are, while a final blank has to be written as \s.
    const std::map<int32_t, std::string> expected = {
        {1, "Line one\n\rLine two"},    {2, "Ends in a blank "}, {3, "back\\slash \t tab"},
        {4, "  leading blanks & more"}, {4999, "last"},
    };
    EXPECT_EQ(texts, expected);
}

TEST(ResourceStringFile, BadLinesAreSkippedAndDescribed) {
    // Ids stop at 4999 because the language blocks lie 5000 apart: 5000 in the English file would
    // be the place of id 0 in the next block.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"12 no tab", "line 2: no tab between the id and the text"},
        {"abc\ttext", "line 2: the id \"abc\" is not a number from 1 to 4999"},
        {"0\ttext", "line 2: the id \"0\" is not a number from 1 to 4999"},
        {"5000\ttext", "line 2: the id \"5000\" is not a number from 1 to 4999"},
        {"-3\ttext", "line 2: the id \"-3\" is not a number from 1 to 4999"},
        {"7\tbad \\q escape", "line 2: id 7: unknown escape \\q"},
        {"7\tends in \\", "line 2: id 7: a backslash at the end of the line (write \\\\)"},
        {"7\ttrailing ",
         "line 2: id 7: a blank at the end of the line (write the last one as \\s)"},
        {"7\ttwo\ttabs", "line 2: id 7: a tab inside the text (write \\t)"},
        {"7\t", "line 2: id 7: an empty text"},
        {"1\tagain", "line 2: id 1 appears a second time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> problems;
        const auto texts =
            ParseResourceStrings(std::string("1\tfirst\n") + c.line + "\n2\tafter\n", &problems);
        EXPECT_EQ(problems, std::vector<std::string>{c.problem});
        EXPECT_EQ(texts, (std::map<int32_t, std::string>{{1, "first"}, {2, "after"}}));
    }
}

}  // namespace
