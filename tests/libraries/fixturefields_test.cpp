// The fixture library editor's entry boxes: key filters, help texts, the F2 and double-click
// calculations, the limits and the checks on leaving a box.
#include "libraries/fixturefields.h"

#include <gtest/gtest.h>

#include <string>

#include "model/library_expendables.h"
#include "model/programvalues.h"
#include "shell/programstate.h"

namespace {

// Runs the rules behind the entry boxes through tables of inputs and expected results: which keys
// pass, how one box is worked out from another, how a number is limited and what happens on
// leaving a box. The functions take plain text and return plain values, so no window is built. The
// lamp lookup is different, as it reads the shared Lamps table, which its test fills first. The
// program state is reset before and after each test, so rows set up by one test cannot change the
// next.
class FixtureFieldsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

// Backspace (\b) is a key like any other to the filters: Decimal and Whole let it through, Digits
// refuses it. Decimal takes the point but not the comma, the minus sign or a blank.
TEST_F(FixtureFieldsTest, KeyFilters) {
    const struct {
        KeyFilter filter;
        const char32_t* passes;
        const char32_t* refused;
    } cases[] = {
        {KeyFilter::Decimal, U"0123456789.\b", U"a-, \r\x03\x16"},
        {KeyFilter::Whole, U"0123456789\b", U".a-"},
        {KeyFilter::Digits, U"0123456789", U"\b.a"},
        {KeyFilter::Any, U"a-.,\b", U""},
    };
    for (const auto& c : cases) {
        // Both loops stop at the terminating zero, so the empty refused list of KeyFilter::Any
        // makes no check at all.
        for (const char32_t* p = c.passes; *p; ++p)
            EXPECT_TRUE(KeyPasses(c.filter, *p)) << static_cast<uint32_t>(*p);
        for (const char32_t* p = c.refused; *p; ++p)
            EXPECT_FALSE(KeyPasses(c.filter, *p)) << static_cast<uint32_t>(*p);
    }
}

TEST_F(FixtureFieldsTest, FieldAngleAndMultiplier) {
    const struct {
        const char* multiplier;
        const char* angle;
    } fromMultiplier[] = {{"0.7", "38.4"}, {"1", "53"}, {"0.5", "28"}, {"", "0"}};
    for (const auto& c : fromMultiplier)
        EXPECT_EQ(FieldAngleFromMultiplier(c.multiplier), c.angle) << c.multiplier;
    // These values lie near 2 * tan(angle / 2) but are not that formula rounded: 30 degrees gives
    // 0.536 and the table has 0.54, yet 50 degrees gives 0.933 and the table has 0.94. Putting
    // exact trigonometry in would fail here.
    const struct {
        const char* multiplier;
        const char* angle;
        // An empty optional means that the box is to be left as it is, which differs from writing
        // "0" or an empty text.
        std::optional<std::string> result;
    } leaving[] = {
        {"", "30", "0.54"},           {"", "50", "0.94"}, {"", "90", "2"},
        {"0.3", "30", std::nullopt},  // a multiplier stays
        {"", "", std::nullopt},       // no angle: nothing
        {"x", "1.2.3", std::nullopt},
    };
    for (const auto& c : leaving)
        EXPECT_EQ(MultiplierFromFieldAngle(c.multiplier, c.angle), c.result) << c.angle;
}

TEST_F(FixtureFieldsTest, PairBoxesFillEachOther) {
    const struct {
        PairKind kind;
        // Index of the box to fill. Box 1 is metric: 6.5 * 25.4 = 165.1 gives 165, and back 165 /
        // 25.4 = 6.496 gives 6.5. Gel frames go back in quarters, so 160 / 25.4 = 6.299 becomes
        // 6.25, while 1200 gives 0 instead of 47.25.
        int target;
        const char* other;
        // Decides what an empty partner box does: without a double click nothing is written, with
        // one the target gets "0".
        bool doubleClick;
        std::optional<std::string> result;
    } cases[] = {
        {PairKind::Length, 1, "6.5", false, "165"},
        {PairKind::Length, 0, "165", false, "6.5"},
        {PairKind::Length, 1, "", false, std::nullopt},
        {PairKind::Length, 1, "abc", true, "0"},  // a double click writes 0 for no number
        {PairKind::Weight, 1, "10", false, "4.5"},
        {PairKind::Weight, 0, "4.5", false, "9.9"},
        {PairKind::GelFrame, 0, "160", false, "6.25"},
        {PairKind::GelFrame, 0, "165", false, "6.5"},
        {PairKind::GelFrame, 0, "158", false, "6.25"},
        {PairKind::GelFrame, 0, "1200", true, "0"},
        {PairKind::GelFrame, 1, "", true, "0"},
        {PairKind::GelFrame, 1, "", false, std::nullopt},
        {PairKind::GelFrame, 1, "6.25", false, "159"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillPairBox(c.kind, c.target, c.other, c.doubleClick), c.result)
            << static_cast<int>(c.kind) << " " << c.target << " " << c.other;
}

TEST_F(FixtureFieldsTest, LimitsAndLeavingChecks) {
    EXPECT_EQ(LimitedText("99", 0, 12), "12");
    EXPECT_EQ(LimitedText("300", 0, 255), "255");
    // Text already within the limits comes back as typed; it is not rebuilt from its number, so
    // the leading zeros stay.
    EXPECT_EQ(LimitedText("007", 0, 255), "007");
    EXPECT_EQ(LimitedText("400", 0, 360), "360");
    const struct {
        const char* control;
        const char* text;
        const char* message;
        // The text left in the box does not follow from the message: BA turns "1.2.3" into "0"
        // without a word, while GelWidth reports "." and keeps it.
        const char* after;
    } cases[] = {
        {"BA", "1.2.3", "", "0"},
        {"Price", "1.2.3", "Price must be a number", "0"},
        {"PC", "", "Peak Candela must be a number", "0"},
        {"Qty", "", "Quantity must be a real number", "0"},
        {"Qty", "12", "", "12"},
        {"GelWidth", ".", "GEL width must be a number", "."},
        {"GelHeight", "x", "GEL height must be a number", "x"},
        {"Notes", "anything", "", "anything"},
    };
    for (const auto& c : cases) {
        const LeaveCheck check = CheckOnLeaving(c.control, c.text);
        EXPECT_EQ(check.message, c.message) << c.control << " " << c.text;
        EXPECT_EQ(check.text, c.after) << c.control << " " << c.text;
    }
}

TEST_F(FixtureFieldsTest, HelpTextsByBoxAndIndex) {
    EXPECT_EQ(FixtureFieldHelp("Notes"),
              "Enter useful notes about this Instrument. Use up to 250 characters.");
    EXPECT_EQ(FixtureFieldHelp("fxVoltage"), "");
    EXPECT_EQ(FixtureFieldHelp("Circuits"),
              "The number of individual circuits Instrument is wired with." + NewLineText +
                  "Use numbers between 0 and 12 inclusive.");
    // The index chooses among boxes that share a name. MF has the same text for 2 as for 0.
    EXPECT_NE(FixtureFieldHelp("FA", 2).find("flat focus angle"), std::string::npos);
    EXPECT_EQ(FixtureFieldHelp("MF", 2), FixtureFieldHelp("MF", 0));
    EXPECT_NE(FixtureFieldHelp("Weight", 1).find("kilograms"), std::string::npos);
}

TEST_F(FixtureFieldsTest, LampLookupAndTypeChoice) {
    Lamps.ReDim(0, 3);
    Lamps(1).Code = "HPL";
    Lamps(1).Wattage = 575;
    Lamps(2).Code = "HPL";
    Lamps(2).Wattage = 750;
    Lamps(3).Code = "hpx";
    Lamps(3).Wattage = 375;
    // Rows 1 and 2 share the code, and the first one wins: 575, not 750.
    EXPECT_EQ(LampWattageOf("HPL"), 575);
    // Letter case counts, so "hpx" in row 3 is no match, and the result is empty instead of a
    // wattage of 0.
    EXPECT_EQ(LampWattageOf("HPX"), std::nullopt);
    for (const char* type : {"PAR LED", "MOVING HEAD", "MONOLIGHT", "COLOR CHANGER"})
        EXPECT_TRUE(TypeShowsChannels(type)) << type;
    for (const char* type : {"FRESNEL", "moving head"}) EXPECT_FALSE(TypeShowsChannels(type));
}

}  // namespace
