#include "base/guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

TEST(GuidTest, TextOfBytesIsTheRegistryFormWithoutSeparators) {
    const std::array<uint8_t, 16> bytes{0x00, 0x0A, 0xBC, 0xDE, 0x01, 0x02, 0xF0, 0x0F,
                                        0x80, 0x09, 0x10, 0x00, 0xFF, 0x7E, 0x05, 0xA0};
    EXPECT_EQ(GuidTextFromBytes(bytes), "000ABCDE0102F00F80091000FF7E05A0");
    EXPECT_EQ(GuidTextFromBytes({}), std::string(32, '0'));
}

TEST(GuidTest, NewTextsAreUpperCaseHexRandomAndNeverRepeat) {
    std::unordered_set<std::string> seen;
    constexpr int kCount = 20000;
    for (int i = 0; i < kCount; ++i) {
        const std::string text = NewGuidString();
        ASSERT_EQ(text.size(), 32u) << text;
        for (char c : text) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << text;
        // Version 4 (random) and the standard variant.
        ASSERT_EQ(text[12], '4') << text;
        ASSERT_NE(std::string("89AB").find(text[16]), std::string::npos) << text;
        ASSERT_TRUE(seen.insert(text).second) << "repeated " << text;
    }
}

TEST(GuidTest, RandomDigitsTakeEveryValue) {
    // Each random position sees all sixteen digits over a few hundred texts:
    // a generator stuck on constant or zeroed bytes would not.
    std::array<std::array<bool, 16>, 32> hit{};
    for (int i = 0; i < 2000; ++i) {
        const std::string text = NewGuidString();
        for (size_t p = 0; p < 32; ++p) {
            const char c = text[p];
            hit[p][c <= '9' ? c - '0' : c - 'A' + 10] = true;
        }
    }
    for (size_t p = 0; p < 32; ++p) {
        if (p == 12 || p == 16) continue;  // version and variant digits
        for (int d = 0; d < 16; ++d) EXPECT_TRUE(hit[p][d]) << "position " << p << " digit " << d;
    }
}
