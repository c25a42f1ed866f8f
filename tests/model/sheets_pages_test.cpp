// Page sizes: the twelve built-in rows and the keys of a row, older files
// included.
#include "model/sheets_pages.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Compares the page size table with twelve expected rows at start-up and after InitPageSizes, then
// passes single rows through a keyed file in the current layout and in older ones. The tests share
// the global PageSizes table and edit it, so it is reset before each of them. Row numbers carry
// meaning throughout: they are part of the key names, and row 11 is the custom size with reading
// rules of its own.
class PageSizeTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

struct PageRow {
    const char* name;
    float width, height;
};
// Sizes are in inches for the metric sheets too: 297 mm / 25.4 gives 11.693 for A4. The order
// matters, because tests address rows by number, such as 3 for D and 11 for Custom.
const PageRow kRows[12] = {
    {"A (11 x 8.5 in.)", 11, 8.5f},
    {"B (17 x 11 in.)", 17, 11},
    {"C (22 x 17 in.)", 22, 17},
    {"D (34 x 22 in.)", 34, 22},
    {"E (44 x 34 in.)", 44, 34},
    {"Legal (14 x 8.5 in.)", 14, 8.5f},
    {"A4 (297 x 210 mm)", 11.693f, 8.268f},
    {"A3 (420 x 297 mm)", 16.535f, 11.693f},
    {"A2 (420 x 594 mm)", 23.386f, 16.535f},
    {"A1 (841 x 594 mm)", 33.11f, 23.386f},
    {"A0 (1189 x 841 mm)", 46.81f, 33.11f},
    {"Custom", 8.5f, 11},
};

void ExpectBuiltInRows() {
    // A failed assertion here leaves only this helper, not the test that called it, but it does
    // keep the loop from indexing a table of the wrong size.
    ASSERT_EQ(PageSizes.LBound(), 0);
    ASSERT_EQ(PageSizes.UBound(), 11);
    for (int r = 0; r < 12; ++r)
        EXPECT_RECORD_EQ(
            PageSizes(r),
            (PageSize{kRows[r].name, kRows[r].width, kRows[r].height, 0.3f, 0.3f, 0.3f, 0.3f}),
            kPageSizeKeys)
            << "row " << r;
}

TEST_F(PageSizeTest, StartUpRows) {
    ExpectBuiltInRows();
}

TEST_F(PageSizeTest, RestoringTheDefaultsDiscardsEveryEdit) {
    // The edits replace a whole row, one margin and one name, so restoring must rewrite the full
    // rows and not only the custom one.
    PageSizes(11) = PageSize{"Tabloid", 17, 11, 0.5f, 0.5f, 0.5f, 0.5f};
    PageSizes(0).MarginLeft = 1.0f;
    PageSizes(6).Name = "A4 portrait";
    InitPageSizes();
    ExpectBuiltInRows();
}

TEST_F(PageSizeTest, RowRoundTrip) {
    // Each margin has a different value, so two margins swapped between writing and reading would
    // show up.
    PageSize p{"Plotter 36in roll", 48.0f, 36.0f, 0.1f, 0.2f, 0.4f, 0.5f};
    KeyedFile file;
    file.WriteRecord(p, "PREFERENCES", kPageSizeKeys, 11);
    EXPECT_EQ(
        file.KeysIn("PREFERENCES"),
        (std::vector<std::string>{"Page11Name", "Page11Width", "Page11Height", "Page11MarginTop",
                                  "Page11MarginBottom", "Page11MarginLeft", "Page11MarginRight"}));
    PageSize read;
    EXPECT_EQ(file.ReadRecord(read, "PREFERENCES", kPageSizeKeys,
                              KeyedFile::ReadPass(librecords_test::kOwnVersion, 11)),
              0);
    EXPECT_RECORD_EQ(read, p, kPageSizeKeys);
}

TEST_F(PageSizeTest, OlderFilesKeepOnlyMarginsAndTheCustomSize) {
    KeyedFile file;
    file.Write([] {
        using namespace librecords_test;
        // The old numbered keys run left, top, right, bottom, while the record lists its margins
        // as top, bottom, left, right.
        PutSingle("PREFERENCES", "Page3Margin0", 0.1f);  // left, top, right, bottom
        PutSingle("PREFERENCES", "Page3Margin1", 0.2f);
        PutSingle("PREFERENCES", "Page3Margin2", 0.3f);
        PutSingle("PREFERENCES", "Page3Margin3", 0.4f);
        PutText("PREFERENCES", "Page3Name", "ignored before 9");
        // These keys have no row number. They belong to the custom row alone, with PageSizeH as
        // its width and PageSizeV as its height.
        PutSingle("PREFERENCES", "PageSizeH", 30.0f);
        PutSingle("PREFERENCES", "PageSizeV", 20.0f);
        PutSingle("PREFERENCES", "PageMarginLeft", 0.5f);
        PutSingle("PREFERENCES", "PageMarginTop", 0.6f);
        PutSingle("PREFERENCES", "PageMarginRight", 0.7f);
        PutSingle("PREFERENCES", "PageMarginBottom", 0.8f);
        PutSingle("PREFERENCES", "PageMargin", 0.9f);
    });
    // Version 7: the row's margins from Margin0..3, its name and size the program's.
    PageSize row3 = PageSizes(3);
    file.ReadRecord(row3, "PREFERENCES", kPageSizeKeys, KeyedFile::ReadPass(7.0, 3));
    // Margin1 gives top 0.2, Margin3 bottom 0.4, Margin0 left 0.1 and Margin2 right 0.3.
    EXPECT_RECORD_EQ(row3, (PageSize{"D (34 x 22 in.)", 34, 22, 0.2f, 0.4f, 0.1f, 0.3f}),
                     kPageSizeKeys);
    // The custom row of a version 7 file takes the older size keys too.
    PageSize custom = PageSizes(11);
    file.ReadRecord(custom, "PREFERENCES", kPageSizeKeys, KeyedFile::ReadPass(7.0, 11));
    EXPECT_EQ(custom.Width, 30.0f);
    EXPECT_EQ(custom.Height, 20.0f);
    EXPECT_EQ(custom.MarginLeft, 0.3f);  // no Page11Margin0 in this file
    // Before 6.2 the custom margins have keys of their own, told apart by the version text.
    struct Case {
        const char* text;
        float left, top, right, bottom;
    };
    // The numeric version is 6.0 in all three passes, so the text alone decides. "6.0t" and "6.1"
    // take the four separate margin keys; "6.0a" takes the single PageMargin, 0.9, for all four
    // sides.
    for (const Case& c : {Case{"6.0t", 0.5f, 0.6f, 0.7f, 0.8f}, Case{"6.1", 0.5f, 0.6f, 0.7f, 0.8f},
                          Case{"6.0a", 0.9f, 0.9f, 0.9f, 0.9f}}) {
        PageSize old = PageSizes(11);
        file.ReadRecord(old, "PREFERENCES", kPageSizeKeys, KeyedFile::ReadPass(6.0, 11, c.text));
        EXPECT_EQ(old.MarginLeft, c.left) << c.text;
        EXPECT_EQ(old.MarginTop, c.top) << c.text;
        EXPECT_EQ(old.MarginRight, c.right) << c.text;
        EXPECT_EQ(old.MarginBottom, c.bottom) << c.text;
        EXPECT_EQ(old.Width, 30.0f) << c.text;
    }
    // Other rows never take the custom row's keys.
    PageSize row0 = PageSizes(0);
    // The same version text makes row 11 take the unnumbered keys, so row 0 staying as it was
    // shows that the row number is checked as well.
    file.ReadRecord(row0, "PREFERENCES", kPageSizeKeys, KeyedFile::ReadPass(6.0, 0, "6.0t"));
    EXPECT_RECORD_EQ(row0, PageSizes(0), kPageSizeKeys);
}

}  // namespace
