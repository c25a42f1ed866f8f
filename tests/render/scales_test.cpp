// The drawing scale lists and the printable extent.
#include "render/scales.h"

#include <gtest/gtest.h>

#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/sheet_testing.h"
#include "render/worldunits.h"
#include "shell/programstate.h"

namespace {

// Every test starts from the same letter sheet at 0.25 inch to the foot. One paper inch then
// covers 4 feet, or 48 world inches, the factor in the extents below.
class ScalesTest : public ::testing::Test {
  protected:
    void SetUp() override { sheettest::UseQuarterInchLetterSheet(); }
};

TEST_F(ScalesTest, ListedFactorsAreFoundInEitherSystem) {
    struct Case {
        float scale;
        int16_t index;
        const char* name;
    } const cases[] = {
        {0.015625f, 0, "1/64 in = 1 ft"},
        {0.1875f, 4, "3/16 in = 1 ft"},
        {0.25f, 5, "1/4 in = 1 ft"},
        {1.0f, 9, "1 in = 1 ft"},
        {0.482f, 0, "1 : 25"},
        {0.24f, 1, "1 : 50"},
        {0.160064f, 2, "1 : 75"},
        {0.12f, 3, "1 : 100"},
        {0.024f, 8, "1 : 500"},
        // A metric scale computed as 12 / n finds its own entry.
        {12.0f / 25, 0, "1 : 25"},
        {12.0f / 75, 2, "1 : 75"},
        {0.48f, 0, "1 : 25"},
        {0.16f, 2, "1 : 75"},
    };
    // The whole table runs under both systems, since a listed factor must be found whichever one
    // is set: 0.25 gives the imperial entry even when the system is 2.
    for (int16_t system : {1, 2}) {
        MeasureSystem = system;
        for (const Case& c : cases) {
            float scale = c.scale;
            // No list has an index of -7, so a call that failed to store its result would be
            // noticed.
            int16_t index = -7;
            std::string name;
            EXPECT_EQ(FindScaleIndex(scale, index, name), 0) << c.scale;
            EXPECT_EQ(index, c.index) << c.scale;
            EXPECT_EQ(name, c.name) << c.scale;
            EXPECT_EQ(scale, c.scale) << "the scale stays as it is";
        }
    }
}

TEST_F(ScalesTest, AnUnlistedScaleFallsBackBySystem) {
    // 0.4821 is nearer to the listed 0.482 than 12 / 25 = 0.48 is, yet it counts as unlisted. A
    // lookup by a wide enough tolerance would pass the test above and fail here.
    for (float unlisted : {0.3f, 0.0f, 0.4821f, -0.25f}) {
        MeasureSystem = 2;
        float scale = unlisted;
        int16_t index = 0;
        std::string name;
        EXPECT_EQ(FindScaleIndex(scale, index, name), -1) << unlisted;
        EXPECT_EQ(index, 3);
        EXPECT_EQ(name, "1 : 100");
        EXPECT_EQ(scale, 0.12f);
        MeasureSystem = 1;
        // The first call has overwritten the variable with 0.12, which is a listed scale. Without
        // this line the second call would find it and return 0.
        scale = unlisted;
        EXPECT_EQ(FindScaleIndex(scale, index, name), -1) << unlisted;
        EXPECT_EQ(index, 5);
        EXPECT_EQ(name, "1/4 in = 1 ft");
        EXPECT_EQ(scale, 0.25f);
    }
}

TEST_F(ScalesTest, ScaleEntriesByIndex) {
    struct Case {
        int16_t system, index, result;
        float factor;
        const char* name;
    } const cases[] = {
        {1, 0, 0, 0.015625f, "1/64 in = 1 ft"},
        {1, 9, 0, 1.0f, "1 in = 1 ft"},
        {2, 0, 0, 0.482f, "1 : 25"},
        {2, 8, 0, 0.024f, "1 : 500"},
        {0, 2, 0, 0.160064f, "1 : 75"},  // any system but 1 reads the metric list
        {2, 9, -1, -5.0f, "No mapping for requested scale index"},
        {1, 10, -1, -5.0f, "No mapping for requested scale index"},
        {1, -1, -1, -5.0f, "No mapping for requested scale index"},
    };
    for (const Case& c : cases) {
        // A failed lookup must leave the factor alone, so -5 is what the last three cases expect,
        // with the message in the name. It is set again for each case because a successful one
        // overwrites it.
        float factor = -5;
        std::string name;
        EXPECT_EQ(GetScaleEntry(c.system, factor, c.index, name), c.result) << c.index;
        EXPECT_EQ(factor, c.factor) << c.system << "/" << c.index;
        EXPECT_EQ(name, c.name) << c.system << "/" << c.index;
    }
}

TEST_F(ScalesTest, PrintableExtentIsThePaperLessMargins) {
    float width = 0, height = 0;
    // The paper is 11 by 8.5 inches with 0.3 off each side: 10.4 x 48 = 499.2 wide and 7.9 x 48 =
    // 379.2 high. Half of each beyond the centre at 480 gives the right edge 729.6 and the bottom
    // 669.6.
    GetPrintableExtent(1, width, height);
    EXPECT_FLOAT_EQ(width, 10.4f * 48);
    EXPECT_FLOAT_EQ(height, 7.9f * 48);
    EXPECT_FLOAT_EQ(PrintableRight, 480 + 10.4f * 24);
    EXPECT_FLOAT_EQ(PrintableBottom, 480 + 7.9f * 24);
    // Unequal margins: the edges of a printable-size box centred on the sheet.
    PageSizes(0).MarginLeft = 1.3f;
    GetPrintableExtent(1, width, height);
    EXPECT_FLOAT_EQ(width, 9.4f * 48);
    // The wider left margin shortens the box to 451.2 but does not shift it: the right edge is 480
    // + 225.6 = 705.6.
    EXPECT_FLOAT_EQ(PrintableRight, 480 + 9.4f * 24);
    // A page scale of 0 raises runtime error 11, division by zero, and the error reaches the
    // caller.
    DrawingSheets(1).PageScale = 0;
    EXPECT_VB_ERROR(GetPrintableExtent(1, width, height), 11);
}

TEST_F(ScalesTest, ASheetCentredOnTheOriginMovesToTheMiddleOfTheExtent) {
    WorldExtent = 528;
    DrawingSheets(1).PageCenterX = 0;
    DrawingSheets(1).PageCenterY = 0;
    // Copied before the first call, because that call moves drawing 1's centre to 528 / 2 = 264
    // and the copy would no longer be at the origin.
    DrawingSheets(0) = DrawingSheets(1);
    float width = 0, height = 0;
    GetPrintableExtent(1, width, height);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, 264);
    EXPECT_EQ(DrawingSheets(1).PageCenterY, 264);
    GetPrintableExtent(0, width, height);  // the symbol editor's sheet never moves
    EXPECT_EQ(DrawingSheets(0).PageCenterX, 0);
    DrawingSheets(1).PageCenterX = 0;
    DrawingSheets(1).PageCenterY = 5;  // only both at 0 counts
    GetPrintableExtent(1, width, height);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, 0);
}

}  // namespace
