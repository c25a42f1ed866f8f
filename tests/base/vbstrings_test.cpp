/*
 * Checks the vb string functions on UTF-8 text, where lengths and positions count characters from
 * 1 and not bytes. Characters outside ASCII are written as byte escapes, so expected results can
 * be compared byte for byte. Searches and comparisons are binary unless Compare::Text is passed,
 * which ignores case. Arguments below their allowed range raise error 5, while a start past the
 * end gives an empty text or 0.
 */
#include "base/vbstrings.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"

namespace {

using vb::Compare;

TEST(Len, CountsCharactersNotBytes) {
    EXPECT_EQ(vb::Len(""), 0);
    EXPECT_EQ(vb::Len("abc"), 3);
    EXPECT_EQ(vb::Len("h\xc3\xa9llo"), 5);       // héllo
    EXPECT_EQ(vb::Len("\xe2\x82\xac"), 1);       // €
    EXPECT_EQ(vb::Len("\xf0\x9f\x98\x80x"), 2);  // emoji, x
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(vb::Len("a\xff"
                      "b"),
              3);                       // a stray byte is one character
    EXPECT_EQ(vb::Len("\xe2\x82"), 2);  // a cut sequence: two characters
}

// Most Latin-1 pairs differ by 32 in their code, but ÿ, š, œ and ž have partners outside that
// scheme and need their own mapping.
TEST(CaseMapping, AsciiLatin1AndTheCodePageLetters) {
    EXPECT_EQ(vb::UCase("abc123 xyz"), "ABC123 XYZ");
    EXPECT_EQ(vb::LCase("ABC123 XYZ"), "abc123 xyz");
    // héllo wörld ÿ š œ ž  <->  HÉLLO WÖRLD Ÿ Š Œ Ž
    EXPECT_EQ(vb::UCase("h\xc3\xa9llo w\xc3\xb6rld \xc3\xbf \xc5\xa1 \xc5\x93 \xc5\xbe"),
              "H\xc3\x89LLO W\xc3\x96RLD \xc5\xb8 \xc5\xa0 \xc5\x92 \xc5\xbd");
    EXPECT_EQ(vb::LCase("H\xc3\x89LLO W\xc3\x96RLD \xc5\xb8 \xc5\xa0 \xc5\x92 \xc5\xbd"),
              "h\xc3\xa9llo w\xc3\xb6rld \xc3\xbf \xc5\xa1 \xc5\x93 \xc5\xbe");
    // ß, µ, × and ÷ have no case partner here and stay.
    EXPECT_EQ(vb::UCase("\xc3\x9f \xc2\xb5 \xc3\x97\xc3\xb7"),
              "\xc3\x9f \xc2\xb5 \xc3\x97\xc3\xb7");
    // × (U+00D7) and ÷ (U+00F7) lie 32 apart just like the letter pairs around them, so a mapping
    // by offset alone would turn one into the other. Ω has a lower case in Unicode but is left
    // alone here.
    EXPECT_EQ(vb::LCase("\xc3\x97\xce\xa9"), "\xc3\x97\xce\xa9");  // ×Ω unchanged
    EXPECT_EQ(vb::UCase("a\xff"
                        "b"),
              "A\xff"
              "B");  // stray byte kept as it is
}

TEST(Trim, SpacesOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::LTrim("  x "), "x ");
    EXPECT_EQ(vb::RTrim("  x "), "  x");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(vb::Trim("   "), "");
    EXPECT_EQ(vb::Trim(""), "");
}

// Left(hello, 2) returns three bytes, since é takes two; cutting by bytes would split it. Counts
// past the end are clipped, and Mid from a start past the end gives an empty text.
TEST(LeftRightMid, CountCharacters) {
    const char* hello = "h\xc3\xa9llo";  // héllo
    EXPECT_EQ(vb::Left(hello, 2), "h\xc3\xa9");
    EXPECT_EQ(vb::Left("abc", 10), "abc");
    EXPECT_EQ(vb::Left("abc", 0), "");
    EXPECT_EQ(vb::Right(hello, 3), "llo");
    EXPECT_EQ(vb::Right(hello, 4), "\xc3\xa9llo");
    EXPECT_EQ(vb::Right("abc", 5), "abc");
    EXPECT_EQ(vb::Right("abc", 0), "");
    EXPECT_EQ(vb::Mid(hello, 2, 3), "\xc3\xa9ll");
    EXPECT_EQ(vb::Mid(hello, 2), "\xc3\xa9llo");
    EXPECT_EQ(vb::Mid("abc", 3, 10), "c");
    EXPECT_EQ(vb::Mid("abc", 4), "");
    EXPECT_EQ(vb::Mid("abc", 5, 1), "");
    EXPECT_EQ(vb::Mid("abc", 2, 0), "");
}

// Counts may be 0 but a start may not, as positions begin at 1. A length of -1 is an error and
// does not mean "the rest"; Mid without a length does that.
TEST(LeftRightMid, BadArgumentsRaiseError5) {
    EXPECT_VB_ERROR(vb::Left("abc", -1), 5);
    EXPECT_VB_ERROR(vb::Right("abc", -1), 5);
    EXPECT_VB_ERROR(vb::Mid("abc", 0), 5);
    EXPECT_VB_ERROR(vb::Mid("abc", 0, 1), 5);
    EXPECT_VB_ERROR(vb::Mid("abc", 1, -1), 5);
}

// The result counts from the beginning of the text, not from start: searching "abcabc" from 3
// gives 5. An empty find returns start as long as start is at most one past the end, so 4 works
// for "abc" and 5 gives 0. An empty text gives 0 even then.
TEST(InStr, PositionsAndEmptyTexts) {
    struct Case {
        int64_t start;
        const char* text;
        const char* find;
        Compare compare;
        int32_t expected;
    };
    const Case cases[] = {
        {1, "abcabc", "bc", Compare::Binary, 2},
        {3, "abcabc", "bc", Compare::Binary, 5},
        {6, "abcabc", "bc", Compare::Binary, 0},
        {10, "abc", "a", Compare::Binary, 0},
        {1, "abc", "", Compare::Binary, 1},
        {4, "abc", "", Compare::Binary, 4},
        {5, "abc", "", Compare::Binary, 0},
        {1, "", "", Compare::Binary, 0},
        {1, "", "a", Compare::Binary, 0},
        {1, "ABC", "b", Compare::Binary, 0},
        {1, "ABC", "b", Compare::Text, 2},
        {1, "x\xc3\x89t\xc3\x89", "\xc3\xa9", Compare::Text, 2},  // xÉtÉ, é
        {3, "x\xc3\x89t\xc3\x89", "\xc3\xa9", Compare::Text, 4},
        {1, "na\xc3\xafve caf\xc3\xa9", "caf\xc3\xa9", Compare::Binary, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::InStr(c.start, c.text, c.find, c.compare), c.expected)
            << c.start << " \"" << c.text << "\" \"" << c.find << "\"";
    EXPECT_EQ(vb::InStr("abcabc", "ca"), 3);
    EXPECT_EQ(vb::InStr("Quote\"", "\"", Compare::Text), 6);
    EXPECT_VB_ERROR(vb::InStr(0, "a", "a"), 5);
}

// The start limits where a match may end, not where it may begin. Left out or -1, it means the end
// of the text; a start past the end finds nothing instead of being clipped.
TEST(InStrRev, LastMatchWithinTheStart) {
    EXPECT_EQ(vb::InStrRev("abcabc", "bc"), 5);
    EXPECT_EQ(vb::InStrRev("abcabc", "bc", 6), 5);
    EXPECT_EQ(vb::InStrRev("abcabc", "bc", 5), 2);  // the match at 5 ends past 5
    EXPECT_EQ(vb::InStrRev("abcabc", "bc", 1), 0);
    EXPECT_EQ(vb::InStrRev("abc", "x"), 0);
    EXPECT_EQ(vb::InStrRev("abc", ""), 3);
    EXPECT_EQ(vb::InStrRev("abc", "", 2), 2);
    EXPECT_EQ(vb::InStrRev("abc", "a", 4), 0);
    EXPECT_EQ(vb::InStrRev("", "a"), 0);
    // The text is ÉaÉa, so the last match is character 3, although it begins at byte 4.
    EXPECT_EQ(vb::InStrRev("\xc3\x89"
                           "a\xc3\x89"
                           "a",
                           "\xc3\xa9", -1, Compare::Text),
              3);
    EXPECT_EQ(vb::InStrRev("C:\\a\\b.txt", "\\"), 5);
    EXPECT_VB_ERROR(vb::InStrRev("abc", "a", 0), 5);
    EXPECT_VB_ERROR(vb::InStrRev("abc", "a", -2), 5);
}

// A count of -1 replaces every match and 0 none. Matching runs from the left without overlap, so
// "aaa" uses up its first two letters and becomes "ba". Start 4 in "abc" leaves nothing, as
// everything before start is dropped.
TEST(Replace, StartCountAndCompare) {
    EXPECT_EQ(vb::Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(vb::Replace("aXbxc", "x", ""), "aXbc");
    EXPECT_EQ(vb::Replace("aXbxc", "x", "", 1, -1, Compare::Text), "abc");
    EXPECT_EQ(vb::Replace("abcabc", "b", "B", 3), "caBc");  // the text before start is dropped
    EXPECT_EQ(vb::Replace("abcabc", "b", "B", 1, 1), "aBcabc");
    EXPECT_EQ(vb::Replace("abcabc", "b", "B", 1, 0), "abcabc");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::Replace("abc", "b", "x", 4), "");
    EXPECT_EQ(vb::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(vb::Replace("\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9", "e"), "eee");
    EXPECT_EQ(vb::Replace("\xc3\x89t\xc3\xa9", "\xc3\xa9", "e", 1, -1, Compare::Text), "ete");
    EXPECT_EQ(vb::Replace("my doc.txt", " ", "%20"), "my%20doc.txt");
    EXPECT_VB_ERROR(vb::Replace("abc", "b", "x", 0), 5);
    EXPECT_VB_ERROR(vb::Replace("abc", "b", "x", 1, -2), 5);
}

// Binary order follows character codes, so "a" (97) sorts after "A" (65). Text order ignores case,
// which puts "a" before "B". A text that is the beginning of a longer one sorts first.
TEST(StrComp, BinaryAndText) {
    EXPECT_EQ(vb::StrComp("a", "b"), -1);
    EXPECT_EQ(vb::StrComp("b", "a"), 1);
    EXPECT_EQ(vb::StrComp("a", "a"), 0);
    EXPECT_EQ(vb::StrComp("a", "A"), 1);
    EXPECT_EQ(vb::StrComp("a", "A", Compare::Text), 0);
    EXPECT_EQ(vb::StrComp("a", "B", Compare::Text), -1);
    EXPECT_EQ(vb::StrComp("abc", "abcd"), -1);
    EXPECT_EQ(vb::StrComp("", ""), 0);
    EXPECT_EQ(vb::StrComp("\xc3\xa9", "z"), 1);  // é sorts after z by code
    EXPECT_EQ(vb::StrComp("\xc3\x89", "\xc3\xa9", Compare::Text), 0);
}

TEST(SpaceAndString, RepeatCharacters) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::Space(0), "");
    EXPECT_EQ(vb::String(3, "ab"), "aaa");
    EXPECT_EQ(vb::String(2, "\xc3\xa9x"), "\xc3\xa9\xc3\xa9");
    EXPECT_EQ(vb::String(3, 65), "AAA");
    // String reduces its code modulo 256, so 322 becomes 66, "B". Chr refuses 256 instead, and
    // negative codes fail in both.
    EXPECT_EQ(vb::String(2, 256 + 66), "BB");
    EXPECT_EQ(vb::String(1, 128), "\xe2\x82\xac");
    EXPECT_EQ(vb::String(0, "x"), "");
    EXPECT_VB_ERROR(vb::Space(-1), 5);
    // An empty text has no first character to repeat.
    EXPECT_VB_ERROR(vb::String(1, ""), 5);
    EXPECT_VB_ERROR(vb::String(-1, "a"), 5);
    EXPECT_VB_ERROR(vb::String(1, -1), 5);
}

TEST(ChrAndAsc, WindowsCodePage) {
    EXPECT_EQ(vb::Chr(65), "A");
    // The length is given explicitly because a plain "\0" literal would compare as an empty text.
    EXPECT_EQ(vb::Chr(0), std::string(1, '\0'));
    EXPECT_EQ(vb::Chr(128), "\xe2\x82\xac");  // €
    EXPECT_EQ(vb::Chr(233), "\xc3\xa9");      // é
    EXPECT_EQ(vb::Chr(0x81), "\xc2\x81");
    EXPECT_EQ(vb::Chr(34), "\"");
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Asc("\xe2\x82\xacuro"), 128);
    EXPECT_EQ(vb::Asc("\xc3\xa9"), 233);
    // 63 is the question mark, which stands in for a character without a code; no error is raised.
    EXPECT_EQ(vb::Asc("\xce\xa9"), 63);    // Ω is not in the code page
    EXPECT_EQ(vb::Asc("\xc5\xb8"), 0x9F);  // Ÿ
    EXPECT_VB_ERROR(vb::Chr(256), 5);
    EXPECT_VB_ERROR(vb::Chr(-1), 5);
    EXPECT_VB_ERROR(vb::Asc(""), 5);
}

TEST(ChrWAndAscW, Unicode) {
    EXPECT_EQ(vb::ChrW(8364), "\xe2\x82\xac");
    // Negative codes are 16-bit values read as signed: -1 + 65536 = 65535. The accepted range
    // therefore runs from -32768 to 65535.
    EXPECT_EQ(vb::ChrW(-1), "\xef\xbf\xbf");  // U+FFFF
    EXPECT_EQ(vb::ChrW(937), "\xce\xa9");
    EXPECT_EQ(vb::AscW("\xe2\x82\xac"), 8364);
    EXPECT_EQ(vb::AscW("A"), 65);
    EXPECT_VB_ERROR(vb::ChrW(65536), 5);
    EXPECT_VB_ERROR(vb::ChrW(-32769), 5);
    EXPECT_VB_ERROR(vb::AscW(""), 5);
}

}  // namespace
