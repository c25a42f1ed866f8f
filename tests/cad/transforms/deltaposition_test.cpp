// Reading the move-by-distance dialog's boxes: what each text means in feet and inches and in
// metres, what is refused, the keys each system takes, and the point OK gives.
#include "cad/transforms/deltaposition.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/picking/pickstate.h"

namespace {

// The result is in inches for both systems. System 1 reads feet and inches, with a bare number
// meaning feet; system 2 reads metres at 39.37 inches each.
TEST(DeltaPositionTest, ReadsWhatItShows) {
    struct Case {
        const char* text;
        int16_t system;
        float inches;
    };
    // A leading minus covers the whole distance: -1' 6" is -(12 + 6) = -18 and not -12 + 6 = -6.
    // Zero is a valid distance.
    const Case cases[] = {
        {"5' 4.25\"", 1, 64.25f},
        {"10", 1, 120},
        {"6\"", 1, 6},
        {"-2'", 1, -24},
        {"5.33'", 1, 63.96f},
        {"5'4\"", 1, 64},
        {" 3 ", 1, 36},
        {"-1' 6\"", 1, -18},
        {".5'", 1, 6},
        {"0", 1, 0},
        {"2", 2, 78.74f},
        {"0.001", 2, 0.03937f},
        {"-1.5", 2, -59.055f},
        {"0.00", 2, 0},
    };
    for (const Case& c : cases) {
        // No case expects this value, so a reader that returns true without storing a result
        // fails.
        float inches = -999;
        EXPECT_TRUE(ReadDeltaDistance(c.text, c.system, inches)) << c.text;
        EXPECT_NEAR(inches, c.inches, 1e-4) << c.text;
    }
}

TEST(DeltaPositionTest, TextThatIsNoDistanceIsRefused) {
    struct Case {
        const char* text;
        int16_t system;
    };
    // Inches after feet need their mark, and feet must come first. In metres no marks, units or
    // exponents are taken.
    const Case cases[] = {{"", 1},  {"-", 1},     {".", 1},   {"abc", 1}, {"5'6", 1},
                          {"'", 1}, {"5\"4'", 1}, {"1 2", 1}, {"", 2},    {"-", 2},
                          {".", 2}, {"5'", 2},    {"3\"", 2}, {"1e3", 2}, {"2 m", 2}};
    for (const Case& c : cases) {
        float inches = 7;
        EXPECT_FALSE(ReadDeltaDistance(c.text, c.system, inches)) << '"' << c.text << '"';
        // A refused text must leave the caller's value as it was.
        EXPECT_EQ(inches, 7) << c.text;
    }
}

// The prefill rounds to two decimals, so reading it back is close but not exact: 64 inches show as
// 5.33', which reads as 63.96.
TEST(DeltaPositionTest, PrefillReadsBackAsTheSameDistance) {
    struct Case {
        float inches;
        int16_t system;
        const char* text;
    };
    const Case cases[] = {{64, 1, "5.33'"},
                          {-30, 1, "-2.50'"},
                          {0, 1, "0.00'"},
                          {78.74f, 2, "2.00"},
                          {39.37f, 2, "1.00"}};
    for (const Case& c : cases) {
        const std::string text = DeltaPrefillText(c.inches, c.system);
        EXPECT_EQ(text, c.text);
        float back = 0;
        ASSERT_TRUE(ReadDeltaDistance(text, c.system, back)) << text;
        // The tolerance is the largest rounding error, half of 0.01: 0.005 feet are 0.06 inches
        // and 0.005 metres just under 0.2.
        EXPECT_NEAR(back, c.inches, c.system == 1 ? 0.06 : 0.2) << text;
    }
}

TEST(DeltaPositionTest, BoxesShowTheCallersOffsetInTheirOwnUnits) {
    struct Case {
        const char* caller;
        int16_t system;
        const char* shown;
    };
    // Feet stay feet (the foot mark is read past); metric drawing units become metres.
    const Case cases[] = {{"5.33'", 1, "5.33'"}, {"-2.5'", 1, "-2.50'"}, {"0.00'", 1, "0.00'"},
                          {"78.74", 2, "2.00"},  {"-48", 2, "-1.22"},    {"0", 2, "0.00"}};
    for (const Case& c : cases) EXPECT_EQ(DeltaShownText(c.caller, c.system), c.shown) << c.caller;
}

// The filter judges single keys, so it can let through text the reader still refuses, such as a
// lone minus. Backspace must pass for editing to work.
TEST(DeltaPositionTest, KeysEachSystemTakes) {
    for (const char key : {'0', '9', '.', '-', '\b'}) {
        EXPECT_TRUE(DeltaKeyAccepted(key, 1)) << key;
        EXPECT_TRUE(DeltaKeyAccepted(key, 2)) << key;
    }
    for (const char key : {'\'', '"', ' '}) {
        EXPECT_TRUE(DeltaKeyAccepted(key, 1)) << key;
        EXPECT_FALSE(DeltaKeyAccepted(key, 2)) << key;
    }
    for (const char key : {'a', 'e', ',', '+'}) EXPECT_FALSE(DeltaKeyAccepted(key, 1)) << key;
}

// Distances are measured from the anchor: 100 + 64.25 = 164.25 and 200 - 24 = 176.
TEST(DeltaPositionTest, OkPutsTheSecondPointAtTheDistance) {
    cadtest::SetUpPlot();
    AnchorX = 100, AnchorY = 200;
    LastPointX = LastPointY = -1;
    EXPECT_TRUE(ApplyDeltaPosition("5' 4.25\"", "-2'", 1));
    EXPECT_FLOAT_EQ(LastPointX, 164.25f);
    EXPECT_FLOAT_EQ(LastPointY, 176);
    // Zero leads back to the anchor itself, which shows that the previous second point is not the
    // base.
    EXPECT_TRUE(ApplyDeltaPosition("0", "0", 1));
    EXPECT_FLOAT_EQ(LastPointX, 100);
    EXPECT_FLOAT_EQ(LastPointY, 200);
    // One bad box: nothing changes.
    LastPointX = LastPointY = 7;
    // The first box is valid here, so both must be read before either coordinate is stored.
    EXPECT_FALSE(ApplyDeltaPosition("2", "x", 2));
    EXPECT_FALSE(ApplyDeltaPosition("", "2", 2));
    EXPECT_FLOAT_EQ(LastPointX, 7);
    EXPECT_FLOAT_EQ(LastPointY, 7);
}

}  // namespace
