// The instrument array copy: what its dialog shows, the keys its boxes take, the check of the
// answer, and the copies it makes.
#include "cad/transforms/arraycopy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "model/library_expendables.h"
#include "model/preferences_project.h"
#include "model/stats_statistics.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

class ArrayCopyTest : public ::testing::Test {
  protected:
    void SetUp() override { placetest::SetUp(); }
};

// A stored count of 0 is shown as 1. Spacings are kept in inches and divided by 39.37 for metres,
// with two decimals: 18 / 39.37 = 0.457, shown as "0.46".
TEST_F(ArrayCopyTest, LoadShowsInchesOrMetresAndAtLeastOneOfEachCount) {
    CArrayRows = 0;
    CArrayCols = 3;
    CArrayRowSpc = 39.37f;
    CArrayColSpc = 18;
    MeasureSystem = 1;
    ArrayCopyTexts t = ArrayCopyLoadTexts();
    EXPECT_EQ(t.rows, "1");
    EXPECT_EQ(t.columns, "3");
    EXPECT_EQ(t.rowSpacing, "39.37");
    EXPECT_EQ(t.columnSpacing, "18");
    EXPECT_EQ(t.unit, "in.");
    MeasureSystem = 2;
    t = ArrayCopyLoadTexts();
    EXPECT_EQ(t.rowSpacing, "1.00");
    EXPECT_EQ(t.columnSpacing, "0.46");
    EXPECT_EQ(t.unit, "m.");
}

// The first argument tells a spacing box (true) from a count box (false). Key 8 is the backspace,
// which both must take so that typing can be corrected. Minus and point pass only in spacing
// boxes; a minus typed there is caught later, when the answer is checked as a whole.
TEST_F(ArrayCopyTest, BoxesTakeOnlyTheirKeys) {
    for (int key : {int{'0'}, int{'7'}, int{'9'}, 8}) {
        EXPECT_TRUE(ArrayCopyKeyAccepted(false, key)) << key;
        EXPECT_TRUE(ArrayCopyKeyAccepted(true, key)) << key;
    }
    for (int key : {'-', '.'}) {
        EXPECT_FALSE(ArrayCopyKeyAccepted(false, key)) << key;
        EXPECT_TRUE(ArrayCopyKeyAccepted(true, key)) << key;
    }
    for (int key : {'a', 'Z', ' ', ',', 'e'}) {
        EXPECT_FALSE(ArrayCopyKeyAccepted(false, key)) << key;
        EXPECT_FALSE(ArrayCopyKeyAccepted(true, key)) << key;
    }
}

TEST_F(ArrayCopyTest, AnswerIsStoredOnlyWhenEveryValueIsSound) {
    struct Case {
        ArrayCopyTexts answer;
        std::string problem;  // "" when stored
    };
    const std::string rows = "Rows must be a whole number from 1 to 32767.";
    const std::string columns = "Columns must be a whole number from 1 to 32767.";
    const std::string rowSpacing =
        "The row spacing must be a number above 0 and not above 100000 in.";
    const std::string total = "Rows times columns must not be more than 32767 copies.";
    // The unit text plays no part in the check: MeasureSystem decides how the spacings are read.
    // In the row with 200 by 200 each count is fine by itself, but the product of 40000 is over
    // 32767.
    const std::vector<Case> cases = {
        {{"2", "3", "18", "24", "in."}, ""},
        {{"", "3", "18", "24", ""}, rows},
        {{"0", "3", "18", "24", ""}, rows},
        {{"x", "3", "18", "24", ""}, rows},
        {{"40000", "1", "18", "24", ""}, rows},
        {{"2", "-1", "18", "24", ""}, columns},
        {{"200", "200", "18", "24", ""}, total},
        {{"2", "3", "0", "24", ""}, rowSpacing},
        {{"2", "3", "-5", "24", ""}, rowSpacing},
        {{"2", "3", "abc", "24", ""}, rowSpacing},
        {{"2", "3", "1e9", "24", ""}, rowSpacing},
        {{"2", "3", "18", "", ""},
         "The column spacing must be a number above 0 and not above 100000 in."},
    };
    MeasureSystem = 1;
    for (const Case& c : cases) {
        // The 9s differ from the values in the answers, so a partial store would show. With "2",
        // "3", "0", "24" the counts are sound and only the row spacing fails, yet CArrayRows must
        // still be 9.
        CArrayRows = 9;
        CArrayCols = 9;
        CArrayRowSpc = 9;
        CArrayColSpc = 9;
        EXPECT_EQ(ArrayCopyStore(c.answer), c.problem)
            << c.answer.rows << " x " << c.answer.columns << " at " << c.answer.rowSpacing;
        if (!c.problem.empty()) {
            EXPECT_EQ(CArrayRows, 9);  // nothing stored
            EXPECT_EQ(CArrayRowSpc, 9.0f);
        }
    }
    ASSERT_EQ(ArrayCopyStore({"2", "3", "18", "24.5", ""}), "");
    EXPECT_EQ(CArrayRows, 2);
    EXPECT_EQ(CArrayCols, 3);
    EXPECT_EQ(CArrayRowSpc, 18.0f);
    EXPECT_EQ(CArrayColSpc, 24.5f);
    MeasureSystem = 2;  // metres become inches with two decimals
    ASSERT_EQ(ArrayCopyStore({"1", "1", "2", "0.25", ""}), "");
    // 2 m x 39.37 = 78.74 in, and 0.25 m x 39.37 = 9.8425, kept as 9.84.
    EXPECT_FLOAT_EQ(CArrayRowSpc, 78.74f);
    EXPECT_FLOAT_EQ(CArrayColSpc, 9.84f);
}

TEST_F(ArrayCopyTest, CopiesFillTheRowsAndColumnsHungOnWhatLiesUnderThem) {
    const int32_t pipe = placetest::AddPosition(kRigPipe, 0, 100);
    Instrument unit = Item<Instrument>();
    // The source stands away from the array, so a first copy at (0, 0) shows that the array starts
    // at the point passed in, not at the source.
    unit.X = -50, unit.Y = -50, unit.FocusX = -50, unit.FocusY = -50;
    unit.Type = VariantValue(1);
    const int32_t source = Add(Instruments, unit);
    CArrayRows = 2;
    CArrayCols = 3;
    CArrayRowSpc = 100;
    CArrayColSpc = 20;
    // Returns the number of copies made, 2 x 3 = 6. The source stays as row 1 and the copies
    // follow as rows 2 to 7, one array row after another: X steps by the column spacing, Y by the
    // row spacing.
    EXPECT_EQ(ArrayCopyInstrument(source, 0, 0), 6);
    ASSERT_EQ(Instruments.UBound(), 7);
    const float xs[] = {0, 20, 40, 0, 20, 40};
    const float ys[] = {0, 0, 0, 100, 100, 100};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Instruments(2 + k).X, xs[k]) << k;
        EXPECT_EQ(Instruments(2 + k).Y, ys[k]) << k;
    }
    for (int k = 0; k < 6; ++k)  // the second row lies on the pipe, the first on nothing
        EXPECT_EQ(Instruments(2 + k).HolderNumber, ys[k] == 100 ? pipe : 0) << k;
    // No instrument 99 exists, so nothing is copied and the result is 0.
    EXPECT_EQ(ArrayCopyInstrument(99, 0, 0), 0);
}

// An array that would reach beyond the drawing, or pass the design's entity limit, makes no copy
// and says why; one that just fits is made whole.
TEST_F(ArrayCopyTest, AnArrayBeyondTheDrawingOrTheEntityLimitMakesNoCopy) {
    Instrument unit = Item<Instrument>();
    unit.Type = VariantValue(1);
    const int32_t source = Add(Instruments, unit);
    struct Case {
        int16_t rows, columns;
        float rowSpacing, columnSpacing;
        const char* says;
    };
    // The largest counts and spacings the dialog takes reach 3.3 * 10^9 inches.
    const Case cases[] = {
        {1, 32767, 100, 100000, "The last column of the array (273050000 feet) is beyond"},
        {400, 1, 100000, 100, "The last row of the array (3325000 feet) is beyond"},
        {10, 10, 20, 20, "The array copy would add 100 drawing entities, and only 99 fit"},
    };
    // Gel rows count as drawing entities, so adding empty ones brings the total to 30901 and
    // leaves room for exactly 99 below the limit of 31000. The 10 by 10 case then misses by one.
    Gels.ReDim(0, Gels.UBound() + 31000 - 99 - CountDrawingEntities());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        CArrayRows = c.rows;
        CArrayCols = c.columns;
        CArrayRowSpc = c.rowSpacing;
        CArrayColSpc = c.columnSpacing;
        // A new script for each case, so the prompt count below is for this case alone.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ArrayCopyInstrument(source, 0, 0), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Array Copy");
        // rfind with position 0 matches only at the start, so the rest of the message may vary.
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        // The source is still the last row: a refused array adds no instrument, not even the
        // copies that would have fitted.
        EXPECT_EQ(Instruments.UBound(), source);
    }
    // 9 x 11 = 99 fills the remaining room exactly. The spacings are still 20 from the last case,
    // which keeps the array within the drawing.
    CArrayRows = 9;
    CArrayCols = 11;
    EXPECT_EQ(ArrayCopyInstrument(source, 0, 0), 99);
    EXPECT_EQ(CountDrawingEntities(), 31000);
}

}  // namespace
