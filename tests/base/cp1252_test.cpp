/*
 * Checks the conversions between Windows-1252 bytes, code points and UTF-8 in both directions. The
 * round trip covers the full byte range, a table pins single values, and damaged or unmappable
 * text is followed to its question marks. The last test walks a string with the decoder, which
 * moves the caller's position, and rebuilds it with the encoder.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = vb::Cp1252ToUtf8(all);
    EXPECT_EQ(vb::Utf8ToCp1252(utf8), all);
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = vb::Cp1252ToCodePoint(static_cast<uint8_t>(b));
        EXPECT_EQ(vb::Cp1252FromCodePoint(cp), b) << b;
    }
}

TEST(Cp1252, HighControlBlock) {
    struct Case {
        uint8_t byte;
        char32_t cp;
        const char* utf8;
    };
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character and keep their own number
    // as code point, which is what lets them survive a round trip.
    const Case cases[] = {
        {0x80, 0x20AC, "\xe2\x82\xac"}, {0x81, 0x0081, "\xc2\x81"}, {0x85, 0x2026, "\xe2\x80\xa6"},
        {0x8D, 0x008D, "\xc2\x8d"},     {0x8F, 0x008F, "\xc2\x8f"}, {0x90, 0x0090, "\xc2\x90"},
        {0x92, 0x2019, "\xe2\x80\x99"}, {0x9D, 0x009D, "\xc2\x9d"}, {0x9F, 0x0178, "\xc5\xb8"},
        {0xA0, 0x00A0, "\xc2\xa0"},     {0xE9, 0x00E9, "\xc3\xa9"}, {0x7F, 0x007F, "\x7f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(vb::Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
}

TEST(Cp1252, UnmappableAndDamagedTextBecomesQuestionMarks) {
    EXPECT_EQ(vb::Utf8ToCp1252("\xce\xa9"), "?");  // Ω
    EXPECT_EQ(vb::Utf8ToCp1252("a\xf0\x9f\x98\x80"
                               "b"),
              "a?b");                                    // emoji is one character
    EXPECT_EQ(vb::Utf8ToCp1252("\xff"), "?");            // not UTF-8
    EXPECT_EQ(vb::Utf8ToCp1252("\xe2\x82"), "??");       // cut sequence
    EXPECT_EQ(vb::Utf8ToCp1252("\xc0\xaf"), "??");       // overlong form
    EXPECT_EQ(vb::Utf8ToCp1252("\xed\xa0\x80"), "???");  // encoded surrogate
    EXPECT_EQ(vb::Utf8ToCp1252("\xef\xbf\xbd"), "?");    // U+FFFD itself
    EXPECT_EQ(vb::Utf8ToCp1252("caf\xc3\xa9 \xe2\x82\xac"), "caf\xe9 \x80");
    // A single code point without a byte gives -1, outside the range 0 to 255, so it cannot be
    // mistaken for a real "?".
    EXPECT_EQ(vb::Cp1252FromCodePoint(0x2126), -1);
}

TEST(Utf8, DecodeAdvancesByWholeCharacters) {
    const std::string text = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
    size_t pos = 0;
    // Each call moves pos past the character it read: lengths 1, 2, 3 and 4 give the positions 1,
    // 3, 6 and 10.
    EXPECT_EQ(vb::DecodeUtf8(text, pos), U'A');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(vb::DecodeUtf8(text, pos), U'\u00e9');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(vb::DecodeUtf8(text, pos), U'\u20ac');
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(vb::DecodeUtf8(text, pos), U'\U0001F600');
    EXPECT_EQ(pos, 10u);

    std::string out;
    for (char32_t cp : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600'}) vb::AppendUtf8(out, cp);
    EXPECT_EQ(out, text);
}

}  // namespace
