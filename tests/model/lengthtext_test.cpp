/*
 * Checks the conversions between a length in inches and its feet-and-inches text, and from
 * millimetres to inches. Case tables feed each conversion, and one test sends formatted text back
 * through the parser to hold the two directions together. The formatter divides by the shared
 * UnitsPerFoot, so the fixture sets it to 12 around each test. Parsing and the millimetre
 * conversion return 0 on success and pass their result out through a float argument.
 */
#include "model/lengthtext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/expect_vberror.h"
#include "model/programvalues.h"

namespace {

class TextHelpers : public ::testing::Test {
  protected:
    void SetUp() override { UnitsPerFoot = 12; }
    // One test ends with the divisor at 0; without this reset that 0 would reach whatever runs
    // next in the same process.
    void TearDown() override { UnitsPerFoot = 12; }
};

float Parse(const char* text) {
    // No case expects -999, so a parse that returns 0 without writing a length still fails.
    float length = -999;
    EXPECT_EQ(ParseFeetInches(text, length), 0) << text;
    return length;
}

TEST_F(TextHelpers, ParseFeetInchesReadsFeetInchesAndPlainFeet) {
    struct Case {
        const char* text;
        float inches;
    };
    // A bare number counts as feet, and inches need their mark: "10' 6" gives 120, not 126. The
    // minus covers the whole length, so "-1' 6\"" is -(12 + 6) = -18, and "-0' 6\"" is still
    // negative.
    const Case cases[] = {
        {"10", 120},
        {"10'", 120},
        {"10' 6.5\"", 126.5f},
        {"6\"", 6},
        {"2.5", 30},
        {"3'6\"", 42},
        {"  4 '  3 \"", 51},
        {"10' 6", 120},
        {"abc", 0},
        {"", 0},
        {"x'", 0},
        {"5.5'", 66},
        {"5.33'", 63.96f},
        {"0.5' 1\"", 7},
        {"3000'", 36000},
        {"2731' 0\"", 32772},
        {"-2.5", -30},
        {"-6\"", -6},
        {"-1' 6\"", -18},
        {"-0' 6\"", -6},
        {" - 2' 3\"", -27},
        {"-1' 0\"", -12},
        {"-1'", -12},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Parse(c.text), c.inches) << c.text;
}

TEST_F(TextHelpers, ParseFeetInchesBeyondSingleRangeRaisesOverflow) {
    float length = 5;
    EXPECT_VB_ERROR(ParseFeetInches("1e39", length), 6);
    EXPECT_VB_ERROR(ParseFeetInches("1e39'", length), 6);
    EXPECT_EQ(length, 5);  // left as it was
}

TEST_F(TextHelpers, FormatFeetInches) {
    struct Case {
        float length;
        const char* text;
    };
    // Inches keep up to three decimals with trailing zeros dropped: 12.0625 leaves 0.0625, shown
    // as 0.063. A length that rounds to zero loses its minus sign.
    const Case cases[] = {
        {126.5f, "10' 6.5\""},
        {120, "10' 0\""},
        {23.6f, "1' 11.6\""},
        {0, "0' 0\""},
        {6, "0' 6\""},
        {12.0625f, "1' 0.063\""},
        {36000, "3000' 0\""},
        {0.0004f, "0' 0\""},
        {1000.25f, "83' 4.25\""},
        // Inches that round up to a whole foot carry into the feet.
        {11.99999f, "1' 0\""},
        {35.9999f, "3' 0\""},
        // Negative lengths keep their sign, also under one foot.
        {-6, "-0' 6\""},
        {-0.5f, "-0' 0.5\""},
        {-18, "-1' 6\""},
        {-12, "-1' 0\""},
        {-11.99999f, "-1' 0\""},
        {-0.0001f, "0' 0\""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFeetInches(c.length), c.text) << c.length;
}

TEST_F(TextHelpers, FormatFeetInchesDividesByUnitsPerFoot) {
    UnitsPerFoot = 10;
    EXPECT_EQ(FormatFeetInches(25), "2' 5\"");
    UnitsPerFoot = 0;
    EXPECT_VB_ERROR(FormatFeetInches(25), 11);
}

TEST_F(TextHelpers, FeetInchesTextReadsBackToItsLength) {
    // Three decimals put the text at most half a thousandth of an inch off, hence the tolerance.
    for (float length :
         {-1000.5f, -18.0f, -6.0f, -0.5f, 0.0f, 6.0f, 23.6f, 126.5f, 1000.25f, 36000.0f, 5.333f}) {
        const std::string text = FormatFeetInches(length);
        EXPECT_NEAR(Parse(text.c_str()), length, 0.0005) << text;
    }
}

TEST_F(TextHelpers, FormatSignedFeetInches) {
    struct Case {
        float length;
        const char* text;
    };
    // Two decimals here instead of three, so 0.125 becomes 0.13 and 13.996 becomes 1' 2".
    const Case cases[] = {
        {13.25f, "1' 1.25\""},
        {0, "0' 0\""},
        {23.5f, "1' 11.5\""},
        {192, "16' 0\""},
        {12.05f, "1' 0.05\""},
        {6.1f, "0' 6.1\""},
        {0.125f, "0' 0.13\""},
        {0.004f, "0' 0\""},
        // A fraction that rounds to a whole inch carries, into the feet too.
        {13.996f, "1' 2\""},
        {11.999f, "1' 0\""},
        // One minus sign in front of a negative length.
        {-6, "-0' 6\""},
        {-13.25f, "-1' 1.25\""},
        {-11.7f, "-0' 11.7\""},
        {-0.001f, "0' 0\""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSignedFeetInches(c.length), c.text) << c.length;
}

TEST_F(TextHelpers, MillimetresToInches) {
    struct Case {
        float mm;
        int16_t quarter;
        float inches;
    };
    // Without the quarter flag the result has two decimals: 60 / 25.4 = 2.362 gives 2.36. With it,
    // the nearest quarter inch: 73 mm is 11.5 quarters, just under the half, and gives 2.75, while
    // 74 mm is 11.65 and gives 3. A flag of -1 counts as set.
    const Case cases[] = {
        {152.4f, 0, 6.0f}, {160, 0, 6.3f},     {160, 1, 6.25f}, {25.4f, 1, 1.0f}, {60, 0, 2.36f},
        {60, 1, 2.25f},    {63.5f, 1, 2.5f},   {70, 1, 2.75f},  {73, 1, 2.75f},   {74, 1, 3.0f},
        {0, 1, 0},         {10000, 0, 393.7f}, {1, 0, 0.04f},   {1, -1, 0},
    };
    for (const Case& c : cases) {
        float value = c.mm;
        EXPECT_EQ(MillimetresToInches(value, c.quarter), 0);
        EXPECT_FLOAT_EQ(value, c.inches) << c.mm << " mm, quarter " << c.quarter;
    }
}
}  // namespace
