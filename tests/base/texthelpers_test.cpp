/*
 * Checks the text helpers mostly through tables of input and expected output. Two calling styles
 * meet here: StripAmpersand and RemoveAllOccurrences change the string passed in and return 0,
 * while the others return their result. ReplaceOrRemove does both when it removes, so its argument
 * is checked after the call as well.
 */
#include "base/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextHelpers, StripAmpersand) {
    struct Case {
        const char* caption;
        const char* text;
    };
    // Every row fits dropping the first ampersand only: "&&" keeps its second one, and "a&b&c"
    // keeps the one before c.
    const Case cases[] = {
        {"&File", "File"},
        {"Save &As...", "Save As..."},
        {"Tom && Jerry", "Tom & Jerry"},
        {"None", "None"},
        {"&", ""},
        {"a&b&c", "ab&c"},
    };
    for (const Case& c : cases) {
        std::string text = c.caption;
        EXPECT_EQ(StripAmpersand(text), 0);
        EXPECT_EQ(text, c.text);
    }
}

TEST(TextHelpers, RemoveAllOccurrences) {
    struct Case {
        const char* text;
        const char* remove;
        const char* result;
    };
    // Matching ignores case, beyond ASCII too, and a match is what triggers trimming. Matches do
    // not overlap: "aaaa" holds "aa" twice and ends up empty.
    const Case cases[] = {
        {"  a-b-c ", "-", "abc"},       // the spaces go with the first trim
        {"  keep  ", "-", "  keep  "},  // never found: not trimmed
        {"xAxa", "a", "xx"},
        {"ABCabc", "b", "ACac"},
        {"\"C:\\My Files\\plot.ovd\"", "\"", "C:\\My Files\\plot.ovd"},
        {"a - b", "-", "a  b"},  // only the ends are trimmed
        {"- x", "-", "x"},
        {"\xc3\x89t\xc3\xa9", "\xc3\xa9", "t"},  // ÉtÉ without é
        {"aaaa", "aa", ""},
        {"text", "", "text"},  // nothing to remove
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(RemoveAllOccurrences(text, c.remove), 0);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.remove;
    }
}

TEST(TextHelpers, ReplaceOrRemoveReplacesExactlyOrRemovesIgnoringCase) {
    std::string path = "C:\\My Docs\\a b.html";
    EXPECT_EQ(ReplaceOrRemove(path, " ", "%20"), "C:\\My%20Docs\\a%20b.html");
    EXPECT_EQ(path, "C:\\My Docs\\a b.html");  // the argument is left alone

    std::string mixed = "A a";
    // The capital A stays, because replacing compares case exactly.
    EXPECT_EQ(ReplaceOrRemove(mixed, "a", "x"), "A x");

    std::string removed = "  x-Y-y ";
    // Both Y and y go, leaving "  x-- ", and the ends are then trimmed as in RemoveAllOccurrences.
    EXPECT_EQ(ReplaceOrRemove(removed, "y", ""), "x--");
    EXPECT_EQ(removed, "x--");

    std::string none = "abc";
    // An empty search text matches nothing, whether or not a replacement is given.
    EXPECT_EQ(ReplaceOrRemove(none, "", "z"), "abc");
    EXPECT_EQ(ReplaceOrRemove(none, "", ""), "abc");
}

TEST(TextHelpers, TextToHexWritesCodePageCodesWithoutLeadingZeros) {
    struct Case {
        const char* text;
        const char* hex;
    };
    // Codes are joined without padding, so bytes 01 and 10 give "110" and the result cannot always
    // be split back into characters. The euro sign is the single code 80, and the Greek omega
    // comes out as 3f, a question mark.
    const Case cases[] = {
        {"A", "41"},        {"\n", "a"},        {"Hi!", "486921"},      {"\x01\x10", "110"},
        {"", ""},           {"\xc3\xa9", "e9"}, {"\xe2\x82\xac", "80"}, {"\xce\xa9", "3f"},
        {"\xc3\xbf", "ff"}, {"Z z", "5a207a"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToHex(c.text), c.hex) << c.text;
}

TEST(TextHelpers, WindowsVersionNames) {
    struct Case {
        int32_t major, minor;
        const char* name;
    };
    // A minor version without a name falls back to the major number for 5 and 6; the other majors
    // tried give an empty text.
    const Case cases[] = {
        {5, 0, "Windows 2000"},
        {5, 1, "Windows XP"},
        {5, 2, "Windows Server 2003"},
        {5, 3, "5"},
        {6, 0, "6"},
        {6, 1, "Windows 7"},
        {6, 2, "Windows 8"},
        {6, 3, "6"},
        {10, 0, ""},
        {4, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWindowsVersionName(c.major, c.minor), c.name) << c.major << "." << c.minor;
    EXPECT_EQ(GetWindowsVersionName(), "");  // no Windows version on this platform
}

TEST(TextHelpers, AListInAMessageShowsItsFirstLinesAndCountsTheRest) {
    const auto lines = [](size_t n) {
        std::vector<std::string> made;
        for (size_t k = 1; k <= n; ++k) made.push_back("line " + std::to_string(k));
        return made;
    };
    // The separator goes before each line, the first included, so the list can directly follow a
    // heading, and an empty list adds nothing.
    EXPECT_EQ(ListedLines({}, "|"), "");
    EXPECT_EQ(ListedLines(lines(2), "|"), "|line 1|line 2");
    std::string twenty;
    for (size_t k = 1; k <= kListedLines; ++k) twenty += "\r\nline " + std::to_string(k);
    EXPECT_EQ(ListedLines(lines(kListedLines), "\r\n"), twenty);
    // One line past the limit is already counted instead of shown.
    EXPECT_EQ(ListedLines(lines(kListedLines + 1), "\r\n"), twenty + "\r\nand 1 more.");
    // The count left over fixes kListedLines at 20: 100000 - 20 = 99980.
    EXPECT_EQ(ListedLines(lines(100000), "\r\n"), twenty + "\r\nand 99980 more.");
}

}  // namespace
