/*
 * Exercises number reading, rounding, range checks and number formatting in namespace vb, mostly
 * through tables of an input and its expected result. Failures are checked by error number: 6 for
 * a value that does not fit the target, 13 for text that is no number. The tests share no state
 * and can run in any order. Table checks print the input on failure, which is how a failing row is
 * found.
 */
#include "base/vbnumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/expect_vberror.h"

namespace {

struct ValCase {
    const char* text;
    double expected;
};

// Blanks are skipped even between digits, so "  12 34" reads 1234, but a carriage return ends the
// reading and "\r5" gives 0. An exponent without digits is dropped ("2e+" reads 2), D works like
// E, and a comma ends the number. A value too small for a double becomes 0 without an error.
TEST(Val, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {"  12 34", 1234},
        {"\t\n42", 42},
        {" - 3", -3},
        {"+7", 7},
        {"-5.5abc", -5.5},
        {"1e3x", 1000},
        {"1E-3", 0.001},
        {"1D2", 100},
        {"2e", 2},
        {"2e+", 2},
        {"2ex", 2},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"5.", 5},
        {"1,000", 1},
        {"12'", 12},
        {"6.5\"", 6.5},
        {"abc", 0},
        {"", 0},
        {"--5", 0},
        {".", 0},
        {"0x1A", 0},
        {"1e-400", 0},
        {"\r5", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    // EXPECT_DOUBLE_EQ allows four units in the last place, so fractions such as 0.001 need not
    // match bit for bit.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << c.text;
}

// Values from &H8000 to &HFFFF read as signed 16 bits, so &HFFFF is 65535 - 65536 = -1. A closing
// & asks for the wider type and gives 65535. From &H10000 on the value is signed 32 bits, hence -1
// again for &HFFFFFFFF. A prefix with no valid digit after it gives 0.
TEST(Val, ReadsHexAndOctalLikeVbLiterals) {
    const ValCase cases[] = {
        {"&HFF", 255},      {"&hff", 255},      {"&H7FFF", 32767},
        {"&HFFFF", -1},     {"&H8000", -32768}, {"&HFFFF&", 65535},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H80000000", -2147483648.0},
        {"&O17", 15},       {"&o777", 511},     {" & H 1 0", 16},
        {"&HG", 0},         {"&", 0},           {"&O8", 0},
        {"&H1Fzz", 31},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << c.text;
}

TEST(Val, NumberBeyondDoubleOverflows) {
    EXPECT_VB_ERROR(vb::Val("1e400"), 6);
    // This is 2^32, one more than 32 bits can hold; &HFFFFFFFF still passes.
    EXPECT_VB_ERROR(vb::Val("&H100000000"), 6);
}

// Unlike Val, the whole text must be used up: "1 2" fails here though Val skips inner blanks.
// Commas between digits are accepted, so "1,234" is 1234 where Val would stop at 1. IsNumeric has
// to agree with CDbl on each row, so that callers can ask first and convert afterwards.
TEST(CDbl, AcceptsOnlyAWholeNumber) {
    const ValCase good[] = {
        {" 12.5 ", 12.5}, {"1,234", 1234}, {"-3", -3},     {"+.5", 0.5},
        {"1e3", 1000},    {"&H10", 16},    {"&HFFFF", -1}, {"\t7\r\n", 7},
    };
    for (const auto& c : good) {
        EXPECT_DOUBLE_EQ(vb::CDbl(c.text), c.expected) << c.text;
        EXPECT_TRUE(vb::IsNumeric(c.text)) << c.text;
    }
    for (const char* bad :
         {"", "  ", "abc", "12abc", "1e", "1e+", ".", "-", ",5", "&H", "1 2", "1e400"}) {
        EXPECT_FALSE(vb::IsNumeric(bad)) << bad;
        // The loop asks only for a VbError of whatever number; error 13 is checked for "abc"
        // below.
        EXPECT_THROW(vb::CDbl(bad), VbError) << bad;
    }
    EXPECT_VB_ERROR(vb::CDbl("abc"), 13);
    EXPECT_VB_ERROR(vb::CInt("x"), 13);
    EXPECT_EQ(vb::CInt("12.5"), 12);
    EXPECT_EQ(vb::CLng(" 70000 "), 70000);
    EXPECT_FLOAT_EQ(vb::CSng("0.1"), 0.1f);
}

struct RoundCase {
    double value;
    int32_t expected;
};

// The range is judged after rounding: -32768.5 goes to the even -32768 and fits, and 32767.4 goes
// to 32767.
TEST(CInt, RoundsHalvesToEven) {
    const RoundCase cases[] = {
        {2.5, 2},           {3.5, 4},         {-2.5, -2},         {-3.5, -4},  {0.5, 0},
        {1.5, 2},           {-0.5, 0},        {2.4999, 2},        {2.5001, 3}, {32767.4, 32767},
        {-32768.5, -32768}, {32766.5, 32766}, {-32767.5, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
}

// 32767.5 fails because its even neighbour is 32768. NaN and infinity report the same overflow
// error.
TEST(CInt, OutsideSixteenBitsOverflows) {
    for (double v :
         {32767.5, 32768.0, -32768.6, -40000.0, 1e10, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()})
        EXPECT_VB_ERROR(vb::CInt(v), 6);
}

TEST(CLng, RoundsHalvesToEvenWithinThirtyTwoBits) {
    const RoundCase cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {1000000000.5, 1000000000},
        {1000000001.5, 1000000002},
        {2147483647.4, 2147483647},
        {-2147483648.5, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CLng(c.value), c.expected) << c.value;
    for (double v : {2147483647.5, -2147483648.6, 5e9}) EXPECT_VB_ERROR(vb::CLng(v), 6);
}

// Int goes down and Fix goes towards zero, so they differ only for negative fractions: -2.5 gives
// -3 and -2.
TEST(IntAndFix, FloorAgainstTruncation) {
    EXPECT_EQ(vb::Int(-2.5), -3.0);
    EXPECT_EQ(vb::Fix(-2.5), -2.0);
    EXPECT_EQ(vb::Int(2.7), 2.0);
    EXPECT_EQ(vb::Fix(2.7), 2.0);
    EXPECT_EQ(vb::Int(-0.1f), -1.0f);
    EXPECT_EQ(vb::Fix(-0.1f), 0.0f);
    EXPECT_EQ(vb::Int(7.0), 7.0);
}

// CheckInt16 refuses what Wrap16 folds. 2731 * 12 is 32772, five past the limit, and raises error
// 6; Wrap16 keeps the low 16 bits and reads them as signed, so 65535 becomes -1.
TEST(SixteenBitArithmetic, CheckedAndWrapped) {
    EXPECT_EQ(vb::CheckInt16(2730 * 12), 32760);
    EXPECT_EQ(vb::CheckInt16(-32768), -32768);
    EXPECT_VB_ERROR(vb::CheckInt16(2731 * 12), 6);
    EXPECT_VB_ERROR(vb::CheckInt16(-32769), 6);
    EXPECT_EQ(vb::CheckInt32(2147483647), 2147483647);
    EXPECT_VB_ERROR(vb::CheckInt32(2147483648LL), 6);

    EXPECT_EQ(vb::Wrap16(65535), -1);
    EXPECT_EQ(vb::Wrap16(32768), -32768);
    EXPECT_EQ(vb::Wrap16(65536 + 5), 5);
    EXPECT_EQ(vb::Wrap16(-1), -1);
    EXPECT_EQ(vb::Wrap16(0x12345678), 0x5678);
}

TEST(CSng, RoundsToSingleAndOverflowsBeyondIt) {
    EXPECT_EQ(vb::CSng(0.1), 0.1f);
    EXPECT_EQ(vb::CSng(-3.4e38), -3.4e38f);
    EXPECT_VB_ERROR(vb::CSng(1e39), 6);
    EXPECT_VB_ERROR(vb::CSng(std::nan("")), 6);
}

struct TextCase {
    double value;
    const char* expected;
};

// Rounding to 15 digits hides binary noise, so 0.1 + 0.2 prints "0.3". Plain notation ends where
// 15 digits no longer hold the whole part (1e15) and below 0.0001. Negative zero loses its sign.
TEST(CStr, DoubleKeepsFifteenDigits) {
    const TextCase cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100, "100"},
        {1234567.125, "1234567.125"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {-0.0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.value), c.expected) << c.value;
}

struct SingleTextCase {
    float value;
    const char* expected;
};

// Seven digits must be applied to the single itself: 23.6f formatted as a double would show
// 23.6000003814697. An eighth whole digit brings the exponent, as in 1.234568E+07.
TEST(CStr, SingleKeepsSevenDigits) {
    const SingleTextCase cases[] = {
        {1e8f, "1E+08"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {-2.5f, "-2.5"},
        {1e-5f, "1E-05"},
        {3.14159265f, "3.141593"},
        {16777216.0f, "1.677722E+07"},
        {23.6f, "23.6"},
        {-0.001f, "-0.001"},
        {0.0f, "0"},
        {9999999.0f, "9999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.value), c.expected) << c.value;
}

TEST(CStr, WholeNumbersAndNonFinite) {
    EXPECT_EQ(vb::CStr(int32_t{42}), "42");
    EXPECT_EQ(vb::CStr(int32_t{-7}), "-7");
    EXPECT_EQ(vb::CStr(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(vb::CStr(std::numeric_limits<double>::infinity()), "1.#INF");
    EXPECT_EQ(vb::CStr(-std::numeric_limits<float>::infinity()), "-1.#INF");
}

// The blank stands where a minus sign would, so 5 and -5 take equal width.
TEST(Str, LeadingBlankAndNoZeroBeforeThePoint) {
    EXPECT_EQ(vb::Str(int32_t{5}), " 5");
    EXPECT_EQ(vb::Str(int32_t{-5}), "-5");
    EXPECT_EQ(vb::Str(int32_t{0}), " 0");
    EXPECT_EQ(vb::Str(0.5), " .5");
    EXPECT_EQ(vb::Str(-0.25), "-.25");
    EXPECT_EQ(vb::Str(0.0), " 0");
    EXPECT_EQ(vb::Str(1.5f), " 1.5");
    EXPECT_EQ(vb::Str(0.1f), " .1");
    EXPECT_EQ(vb::Str(1e-5), " 1E-05");
    EXPECT_EQ(vb::Str(int64_t{7}), " 7");
}

TEST(Hex, WidthFollowsTheArgumentType) {
    EXPECT_EQ(vb::Hex(int16_t{-1}), "FFFF");
    EXPECT_EQ(vb::Hex(int32_t{-1}), "FFFFFFFF");
    EXPECT_EQ(vb::Hex(int32_t{255}), "FF");
    EXPECT_EQ(vb::Hex(int32_t{0}), "0");
    EXPECT_EQ(vb::Hex(int32_t{65536}), "10000");
    EXPECT_EQ(vb::Hex(254.5), "FE");  // rounds to 254, halves to even
    EXPECT_EQ(vb::Hex(255.5), "100");
    // A 64-bit argument is shown as 32 bits, so -2 gives eight digits; 2^40 does not fit and
    // overflows.
    EXPECT_EQ(vb::Hex(int64_t{-2}), "FFFFFFFE");
    EXPECT_VB_ERROR(vb::Hex(int64_t{1} << 40), 6);
}

}  // namespace
