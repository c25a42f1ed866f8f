/*
 * Checks the text vb::Format returns for a value and a pattern against exact expected strings.
 * Most tests hold a table of cases that ExpectFormats runs through one shared loop. That table
 * carries its values as double, so the tests for float, integer and text arguments call vb::Format
 * directly to reach it with those types. The tests share no state and can run in any order.
 */
#include "base/vbformat.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// EXPECT_EQ does not stop the loop, so one run reports every failing row. The message streams the
// value at default precision, about six digits, so the pattern is the surer way to find the row.
void ExpectFormats(const FormatCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FormatCase& c = cases[i];
        EXPECT_EQ(vb::Format(c.value, c.pattern), c.expected)
            << "Format(" << c.value << ", \"" << c.pattern << "\")";
    }
}

// Rounding works on the decimal reading of the number, not its exact binary value. The double
// nearest 2.675 lies slightly below it, yet "0.00" must give 2.68. Optional places are dropped
// after rounding: 0.0995 under "#.##" becomes 0.10, then ".1".
TEST(Format, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    const FormatCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.5, "0", "4"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {1.5, "#0", "2"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {1.255, "##0.0#", "1.26"},
        {1234.5678, "0.00", "1234.57"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {9.9999999, "#0.000000", "10.000000"},
        {99.96, "#0.0", "100.0"},
        {126.5 - 120, "#0.###", "6.5"},
        {0.0995, "#.##", ".1"},
        {0.0049, "#.##", "."},
        {0.0094, "#.##", ".01"},
        {8.0995, "#.##", "8.1"},
    };
    ExpectFormats(cases, std::size(cases));
}

// The outermost "0" on each side of the point forces the places between it and the point, even
// those marked "#". So 9.8 under "#0.#0#0#0#0#" shows eight decimals, and the ninth, a trailing
// "#", is dropped.
TEST(Format, DigitPlaceholders) {
    const FormatCase cases[] = {
        // "0" always writes a digit, "#" only a significant one; the point
        // stays even when no decimals follow it.
        {0, "#####0'", "0'"},
        {10, "#####0'", "10'"},
        {-3, "#####0'", "-3'"},
        {6, "#0.###", "6."},
        {0, "#0.###", "0."},
        {12.3456, "##0.0##", "12.346"},
        {12, "##0.0##", "12.0"},
        {0.1, "##0.0#", "0.1"},
        {1.25, "##0.0#", "1.25"},
        {5, "0#", "05"},
        {201, "0#", "201"},
        {0, "0#", "00"},
        {4, "00#", "004"},
        {0, "0.00", "0.00"},
        {7, "00", "07"},
        {0.5, "#####.0", ".5"},
        {0, "#####.0", ".0"},
        {123.45, "####.0", "123.5"},
        {0.5, "###.0 ft", ".5 ft"},
        {3.25, "####0.0 m", "3.3 m"},
        {0.25, "####0.0 m", "0.3 m"},
        {1.5, "##0.0 deg", "1.5 deg"},
        {2.5, "#####0.## m", "2.5 m"},
        {30, "#####0 '", "30 '"},
        {0, "-#####0 '", "-0 '"},
        {0, "#", ""},
        {1, "#.#", "1."},
        {0, "#.#", "."},
        {1.7, "#.00", "1.70"},
        {0.17, "#.00", ".17"},
        {17, "#.00", "17.00"},
        {17, "#0000.00", "0017.00"},
        {100, "0##", "100"},
        {1, "000###", "000001"},
        {1, "#00##00#0", "00000001"},
        {1.2345, "#.###", "1.235"},
        {2, "#.###", "2."},
        {0.5, "#.###", ".5"},
        {0.5, "0.0###", "0.5"},
        {12, "0.0###", "12.0"},
        {1.23456, "0.0###", "1.2346"},
        {1.23456789, "0#.0#0#0#0#0", "01.234567890"},
        {1.2, "0#.0#0#0#0#0", "01.200000000"},
        {9.8, "#0.#0#0#0#0#", "9.80000000"},
        {0.00000008, "#0.#0#0#0#0#0", "0.0000000800"},
        {0.00010705, "#0.##########", "0.00010705"},
    };
    ExpectFormats(cases, std::size(cases));
}

// A whole part of zero is left out, but a carry out of the decimals still appears: 0.996 rounds to
// 1.00 and reads "1.".
TEST(Format, PatternWithoutWholePlaceholdersStillWritesWholeDigits) {
    const FormatCase cases[] = {
        {0.25, ".##", ".25"}, {0.5, ".##", ".5"}, {0.005, ".##", ".01"}, {0.004, ".##", "."},
        {0.996, ".##", "1."}, {1.5, ".#", "1.5"}, {-0.1, ".#", "-.1"},   {12.345, ".00", "12.35"},
    };
    ExpectFormats(cases, std::size(cases));
}

// A comma between placeholders groups digits, while one after the last placeholder divides by
// 1000: 1234567 under "#,##0," becomes 1234.567, then "1,235". An unquoted percent sign multiplies
// by 100; a quoted one is plain text. Digits other than 0 are literals too, so "#.33" has no
// decimal places: 1.7 rounds to 2 and gives "2.33".
TEST(Format, LiteralsPercentAndThousands) {
    const FormatCase cases[] = {
        {0.5, "##0%", "50%"},
        {0.123, "0.0%", "12.3%"},
        {1, "0%", "100%"},
        {1234567, "#,##0", "1,234,567"},
        {123, "#,##0", "123"},
        {0, "#,##0", "0"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1, "#,##0.00", "1.00"},
        {100000, "#,###,###,###", "100,000"},
        {1, "0,000,000,000", "0,000,000,001"},
        {123456789, "#,#.#", "123,456,789."},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0,,", "1"},
        {1, "00\\c\\o\\p\\y", "01copy"},
        {1, "##abcdefghijklmnopqrstuvwxyz", "1abcdefghijklmnopqrstuvwxyz"},
        {1, "1#####0000", "10001"},
        {17, "#3", "173"},
        {17, "#3.33", "173.33"},
        {0.17, "#.33", ".33"},
        {1.7, "#.33", "2.33"},
        {5, "\"No. \"0", "No. 5"},
        {-5, "abc0", "-abc5"},
        {2.5, "0.0\"%\"", "2.5%"},
        {5, "(#)", "(5)"},
        {1.5, "0.0 \xc2\xb0", "1.5 \xc2\xb0"},
    };
    ExpectFormats(cases, std::size(cases));
}

// A negative value uses the second section without an automatic minus sign. If that section is
// empty, the first one serves and the sign returns, hence "-5" from "0;;\"zero\"". Zero falls back
// to the first section when there is no third.
TEST(Format, Sections) {
    const FormatCase cases[] = {
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0)", "0"},
        {0, "0;(0);\"zero\"", "zero"},
        {-5, "0;;\"zero\"", "-5"},
        {0, "0;;\"zero\"", "zero"},
        {1, "\"pos\";\"neg\"", "pos"},
        {-1, "\"pos\";\"neg\"", "neg"},
        {0, "\"pos\";\"neg\"", "pos"},
        {-1.5, "0.0;0.0-", "1.5-"},
        {1, "\";\"0", ";1"},
    };
    ExpectFormats(cases, std::size(cases));
}

// The sign comes from the value before rounding. Negative zero compares equal to zero, so it gets
// none.
TEST(Format, NegativeThatRoundsToZeroKeepsItsSign) {
    EXPECT_EQ(vb::Format(-0.001, "0.00"), "-0.00");
    EXPECT_EQ(vb::Format(-0.4, "0"), "-0");
    EXPECT_EQ(vb::Format(-0.0, "0.00"), "0.00");
}

// The whole placeholders set the mantissa's width: 1e-15 with four of them becomes 1000 with
// exponent -18. A carry moves the exponent, so 9.99 gives "1.0E+1", not "10.0E+0".
TEST(Format, Scientific) {
    const FormatCase cases[] = {
        {1.7, "0.0000E-000", "1.7000E000"},
        {1.73245, "0.0000E+000", "1.7325E+000"},
        {47.11, ".0000E+0", ".4711E+2"},
        {100.0001, "0.0000E+0", "1.0000E+2"},
        {0, "0.00E+00", "0.00E+00"},
        {0.00012, "0.0E-00", "1.2E-04"},
        {9.99, "0.0E+0", "1.0E+1"},
        {86.936849, "#0.000000000000e-000", "86.936849000000e000"},
        {1e-15, "##00.0000e-0", "1000.0000e-18"},
        {-12345, "0.00E+00", "-1.23E+04"},
    };
    ExpectFormats(cases, std::size(cases));
}

TEST(Format, NamedFormatsAndEmptyPattern) {
    const FormatCase cases[] = {
        {1, "Percent", "100.00%"},
        {0, "Standard", "0.00"},
        {1234.5, "Standard", "1,234.50"},
        {1, "Fixed", "1.00"},
        {-1.005, "fixed", "-1.01"},
        {12345, "Scientific", "1.23E+04"},
        {1, "Yes/No", "Yes"},
        {0, "On/Off", "Off"},
        {-1, "True/False", "True"},
        {1.5, "General Number", "1.5"},
        {1.5, "", "1.5"},
        {1.0 / 3, "", "0.333333333333333"},
    };
    ExpectFormats(cases, std::size(cases));
}

TEST(Format, SingleUsesSevenDigits) {
    // The float 0.1 is 0.100000001490116...: as a Single it reads 0.1000000.
    EXPECT_EQ(vb::Format(0.1f, "0.0000000000"), "0.1000000000");
    // Widening to double first exposes the float's error, because more than seven digits now
    // count.
    EXPECT_EQ(vb::Format(static_cast<double>(0.1f), "0.0000000000"), "0.1000000015");
    EXPECT_EQ(vb::Format(23.6f - 12.0f, "#0.###"), "11.6");
    // The float lies just below 1.005, but at seven digits it reads 1.005 and rounds up.
    EXPECT_EQ(vb::Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(vb::Format(2.5f, "0"), "3");
    EXPECT_EQ(vb::Format(0.1f), "0.1");
}

TEST(Format, WholeNumbers) {
    EXPECT_EQ(vb::Format(int32_t{7}, "00"), "07");
    EXPECT_EQ(vb::Format(int32_t{-5}, "0"), "-5");
    EXPECT_EQ(vb::Format(int64_t{1234567}, "#,##0"), "1,234,567");
    // This is 2^53 + 1, which a double cannot hold; a detour through double would end in 2.
    EXPECT_EQ(vb::Format(int64_t{9007199254740993}, "0"), "9007199254740993");
    EXPECT_EQ(vb::Format(int32_t{42}), "42");
    EXPECT_EQ(vb::Format(int16_t{3}, "0.0"), "3.0");
}

// Text that reads as a number is formatted as one, spaces around it ignored; other text comes back
// unchanged. With an empty pattern even "007" keeps its zeros.
TEST(Format, TextArguments) {
    EXPECT_EQ(vb::Format("12.345", "0.00"), "12.35");
    EXPECT_EQ(vb::Format(std::string(" 7 "), "00"), "07");
    EXPECT_EQ(vb::Format("abc", "0.00"), "abc");
    EXPECT_EQ(vb::Format("A", "000"), "A");
    EXPECT_EQ(vb::Format("007", ""), "007");
}

// Infinity bypasses the pattern and keeps only its sign.
TEST(Format, NonFiniteValues) {
    EXPECT_EQ(vb::Format(std::numeric_limits<double>::infinity(), "0.0"), "1.#INF");
    EXPECT_EQ(vb::Format(-std::numeric_limits<float>::infinity(), "0.0"), "-1.#INF");
}

}  // namespace
