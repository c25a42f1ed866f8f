// Drawing sheets: start-up sheets, the keys of a drawing in PREFERENCES,
// the defaults of missing keys and the rules for older files.
#include "model/sheets_drawing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "library_keyedfile.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Several tests here write program-wide state: the sheets in DrawingSheets, TBLOCKKUSERLABEL,
// FONTLINE, SheetOutlineColor and LanguageOffset. Resetting before each test keeps one test's
// values from reaching the next when both run in one process.
class DrawingSheetTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

// Index 0 belongs to the symbol editor and drawings run from 1 to 20. Each expected sheet starts
// as a default DrawingSheet, so the test also fails if a start-up sheet departs from the defaults
// in a keyed field not set here.
TEST_F(DrawingSheetTest, StartUpSheets) {
    ASSERT_EQ(DrawingSheets.LBound(), 0);
    ASSERT_EQ(DrawingSheets.UBound(), 20);
    DrawingSheet editor;  // the symbol editor's sheet
    editor.GridSpacing = 3.0f;
    editor.PageScale = 0.5f;
    editor.ZoomLevel = 4;
    editor.ZoomScale = 1.0f;
    EXPECT_RECORD_EQ(DrawingSheets(0), editor, kDrawingSheetKeys);
    DrawingSheet first;
    first.GridSpacing = 48.0f;
    first.PageScale = 0.125f;
    first.ZoomLevel = 2;
    first.ZoomScale = 0.5f;
    EXPECT_RECORD_EQ(DrawingSheets(1), first, kDrawingSheetKeys);
    for (int i = 2; i <= 20; ++i)
        EXPECT_RECORD_EQ(DrawingSheets(i), DrawingSheet{}, kDrawingSheetKeys) << i;
}

// The last three values are all nonzero and mix 1 with -1, so a flag that is dropped, or a -1
// turned into 1, shows up in a comparison.
TitleBlockFont Font(const char* style, float size, uint32_t color) {
    return TitleBlockFont{style, size, color, 1, -1, 1};
}

// Neighbouring fields hold different values, so two keys swapped in the key table would not
// compare equal. Tests also use this sheet as the starting content of a read, to tell a field that
// was kept from one that was given its default.
DrawingSheet FullSheet() {
    DrawingSheet d;
    d.Name = "Stage Left Booms";
    d.Number = "LX-3";
    d.TBPos = 4;
    d.TBPosX = 120.5f;
    d.TBPosY = -36.25f;
    d.TBStyle = 1;
    d.TBFieldSep = -1;
    d.TBWidth = 5.5f;
    d.TBHeight = 2.25f;
    d.TBVisible = -1;
    d.TBHgtVenue = 0.3f;
    d.TBHgtProduction = 0.31f;
    d.TBHgtDrawingName = 0.32f;
    d.TBHgtUserFields = 0.2f;
    d.TBFontVenue = Font("Times New Roman", 14.0f, 0x0000FF);
    d.TBFontProduction = Font("Courier New", 13.0f, 0x00FF00);
    d.TBFontDrawingName = Font("Verdana", 11.0f, 0xFF0000);
    d.TBFontUserFields = Font("Tahoma", 9.0f, 0x808080);
    d.MeasX = 12.0f;
    d.MeasY = -24.0f;
    d.PageCenterX = 600.0f;
    d.PageCenterY = 300.0f;
    d.PageSize = 9;
    d.PageScale = 0.25f;
    d.ReproductionScale = "1:50";
    d.GridSpacing = 24.0f;
    // These two do not survive a write: level 17 at scale 6 goes into the file as code 2 at scale
    // 0.5.
    d.ZoomLevel = 17;
    d.ZoomScale = 6.0f;
    d.ZoomCenterX = 444.0f;
    d.ZoomCenterY = 222.0f;
    return d;
}

TEST_F(DrawingSheetTest, EveryFieldRoundTripsAndTheZoomIsTheStandardOne) {
    DrawingSheet d = FullSheet();
    KeyedFile file;
    // The drawing number 3 becomes part of each key: in the middle for the name and title block
    // keys (Drawing3TBPos), at the end for the rest (MeasX3).
    file.WriteRecord(d, "PREFERENCES", kDrawingSheetKeys, 3);
    // The vectors are compared element by element, so this fixes the order and exact spelling of
    // the keys as well as their presence. TBHeight comes before TBWidth, and the first two keys
    // are in capitals.
    std::vector<std::string> expectedKeys = {"DRAWING3NAME",
                                             "DRAWING3NUMBER",
                                             "Drawing3TBPos",
                                             "Drawing3TBPosX",
                                             "Drawing3TBPosY",
                                             "Drawing3TBStyle",
                                             "Drawing3TBFieldSep",
                                             "Drawing3TBHeight",
                                             "Drawing3TBWidth",
                                             "Drawing3TBVisible",
                                             "Drawing3TBHgtVenue",
                                             "Drawing3TBHgtProduction",
                                             "Drawing3TBHgtDrawingName",
                                             "Drawing3TBHgtUserFields"};
    // Four fonts of six fields give 24 keys, with ForeColor stored ahead of Size. With the 14 keys
    // above and the 12 below, a drawing takes 50 keys.
    for (const char* font : {"Venue", "Production", "DrawingName", "UserFields"})
        for (const char* field : {"Style", "ForeColor", "Size", "Bold", "Italic", "Underline"})
            expectedKeys.push_back(std::string("Drawing3TBFont") + font + field);
    for (const char* key : {"MeasX3", "MeasY3", "PageCenterX3", "PageCenterY3", "PageSize3",
                            "PageScale3", "ReproductionScale3", "GridSpacing3", "ZoomLevel3",
                            "ZoomScale3", "ZoomCenterX3", "ZoomCenterY3"})
        expectedKeys.push_back(key);
    EXPECT_EQ(file.KeysIn("PREFERENCES"), expectedKeys);

    // Every drawing is stored at zoom code 2, which reads back as "100%".
    file.Read([] {
        // Both start at values other than the expected ones, so a transfer that finds no key and
        // leaves them alone fails the checks. Reading the raw keys shows the stored code, before
        // the record's own read turns it into a level.
        int32_t level = 0;
        float scale = 0.0f;
        TransferInt(KeyedFile::ReadPass(), "PREFERENCES", "ZoomLevel3", level);
        TransferSingle(KeyedFile::ReadPass(), "PREFERENCES", "ZoomScale3", scale);
        EXPECT_EQ(level, 2);
        EXPECT_EQ(scale, 0.5f);
    });
    DrawingSheet read;
    EXPECT_EQ(file.ReadRecord(read, "PREFERENCES", kDrawingSheetKeys,
                              KeyedFile::ReadPass(librecords_test::kOwnVersion, 3)),
              0);
    // Only the zoom differs from what was written: level 17 is stored as code 2, and code 2 reads
    // back as level 5 with scale 0.5.
    DrawingSheet expected = d;
    expected.ZoomLevel = 5;
    expected.ZoomScale = 0.5f;
    EXPECT_RECORD_EQ(read, expected, kDrawingSheetKeys);
    EXPECT_EQ(read.ZoomCenterX, 444.0f);  // the centre is kept
}

TEST_F(DrawingSheetTest, MissingKeysTakeTheirDefaults) {
    // A drawing without a page size takes that of drawing 1, so this must be set before the reads
    // below. It differs from FullSheet's 9, which shows that the value was not simply kept.
    DrawingSheets(1).PageSize = 3;
    for (const char* label : {"", "Rev B"}) {
        TBLOCKKUSERLABEL = label;
        KeyedFile file;
        // One unrelated key gives the file a PREFERENCES section in which every key of the drawing
        // is missing.
        file.Write([] { librecords_test::PutInt("PREFERENCES", "Other", 1); });
        // Starting from a full sheet separates the fields that get a default from those that keep
        // what they held: TBStyle goes from 1 to 0, while TBPos stays 4.
        DrawingSheet read = FullSheet();
        read.TBWidth = 0.0f;  // values read as 0 (or kept as 0) take defaults too
        file.ReadRecord(read, "PREFERENCES", kDrawingSheetKeys,
                        KeyedFile::ReadPass(librecords_test::kOwnVersion, 4));
        EXPECT_EQ(read.Name, "Drawing 4");
        EXPECT_EQ(read.Number, "");
        EXPECT_EQ(read.TBPos, 4);  // no default: kept
        EXPECT_EQ(read.TBStyle, 0);
        EXPECT_EQ(read.TBFieldSep, 1);
        EXPECT_EQ(read.TBWidth, 4.0f);
        EXPECT_EQ(read.TBHeight, 2.25f);  // kept: not 0
        EXPECT_EQ(read.TBVisible, 1);
        EXPECT_EQ(read.TBFontVenue.Style, "Arial");
        EXPECT_EQ(read.TBFontUserFields.Style, "Arial");
        EXPECT_EQ(read.MeasX, 480.0f);
        EXPECT_EQ(read.MeasY, 480.0f);
        EXPECT_EQ(read.PageCenterX, 480.0f);
        EXPECT_EQ(read.PageCenterY, 480.0f);
        EXPECT_EQ(read.PageSize, 3);  // drawing 1's
        EXPECT_EQ(read.PageScale, 0.25f);
        EXPECT_EQ(read.ReproductionScale, "");
        EXPECT_EQ(read.GridSpacing, 48.0f);
        EXPECT_EQ(read.ZoomLevel, 17);

        // The sheet above has nonzero heights and font sizes, which hide their defaults. Starting
        // from zeros brings them out.
        DrawingSheet zeros;  // every size and height 0
        file.ReadRecord(zeros, "PREFERENCES", kDrawingSheetKeys,
                        KeyedFile::ReadPass(librecords_test::kOwnVersion, 4));
        // The block is taller when there is a user label: 1.15 for the empty label, 1.31 for "Rev
        // B".
        EXPECT_EQ(zeros.TBHeight, *label ? 1.31f : 1.15f);
        EXPECT_EQ(zeros.TBHgtVenue, 0.25f);
        EXPECT_EQ(zeros.TBHgtProduction, 0.21f);
        EXPECT_EQ(zeros.TBHgtDrawingName, 0.21f);
        EXPECT_EQ(zeros.TBHgtUserFields, 0.16f);
        EXPECT_EQ(zeros.TBFontVenue.Size, 12.0f);
        EXPECT_EQ(zeros.TBFontProduction.Size, 12.0f);
        EXPECT_EQ(zeros.TBFontDrawingName.Size, 10.0f);
        EXPECT_EQ(zeros.TBFontUserFields.Size, 10.0f);
    }
}

TEST_F(DrawingSheetTest, OlderFilesKeepOneValueForAllDrawings) {
    KeyedFile file;
    // The file mixes unnumbered keys with keys of drawing 2, so the value that comes back tells
    // which key a given version reads.
    file.Write([] {
        using namespace librecords_test;
        PutInt("PREFERENCES", "PageSize", 5);  // A3 in the older table
        PutSingle("PREFERENCES", "PageScale", 0.375f);
        PutSingle("PREFERENCES", "GridSpacing", 12.0f);
        PutInt("PREFERENCES", "ZoomLevel", 7);
        PutSingle("PREFERENCES", "ZoomScale", 1.0f);
        PutSingle("PREFERENCES", "MeasX", 100.0f);   // before 6.2
        PutSingle("PREFERENCES", "MeasX2", 200.0f);  // from 6.2
        PutSingle("PREFERENCES", "Drawing2TBPosX", 55.0f);
        PutInt("PREFERENCES", "Drawing2TBVisible", 0);
        PutInt("PREFERENCES", "Drawing2TBStyle", 1);
    });
    // The versions lie on either side of two limits. 6.1 takes MeasX while 8.0 and 8.1 take
    // MeasX2; 8.0 still resets the title block style, and 8.1 reads the stored 1.
    struct Case {
        double version;
        float measX;
        int16_t tbStyle;
    };
    // Before 8.005 the title block is reset to its defaults (style 0).
    for (const Case& c : {Case{6.1, 100.0f, 0}, Case{8.0, 200.0f, 0}, Case{8.1, 200.0f, 1}}) {
        SCOPED_TRACE(c.version);
        DrawingSheet read;
        // The version is given by the read pass, which lets one file be read as three different
        // versions.
        file.ReadRecord(read, "PREFERENCES", kDrawingSheetKeys, KeyedFile::ReadPass(c.version, 2));
        // The stored 5 goes through the old page size table, which turns it into 7.
        EXPECT_EQ(read.PageSize, 7);
        EXPECT_EQ(read.PageScale, 0.375f);
        EXPECT_EQ(read.GridSpacing, 12.0f);
        EXPECT_EQ(read.ZoomLevel, 10);  // code 7
        // The file stores scale 1, yet the result is 2: the stored scale is not taken over as it
        // stands.
        EXPECT_EQ(read.ZoomScale, 2.0f);
        EXPECT_EQ(read.MeasX, c.measX);
        EXPECT_EQ(read.TBPosX, 0.0f);  // read from version 9 only
        EXPECT_EQ(read.TBVisible, 1);  // likewise
        EXPECT_EQ(read.TBStyle, c.tbStyle);
    }
}

TEST_F(DrawingSheetTest, FilesBefore8005GetTheDefaultTitleBlock) {
    // These three settings feed the default title block: the font name, the font colour and,
    // because the label is not empty, the height of 1.31.
    FONTLINE = "Garamond";
    SheetOutlineColor = 0x00AA00;
    TBLOCKKUSERLABEL = "User";
    DrawingSheet d = FullSheet();
    KeyedFile file;
    // The file holds a complete title block. Defaults after the read therefore prove that version
    // 8.004 ignores those keys, not that they were absent.
    file.WriteRecord(d, "PREFERENCES", kDrawingSheetKeys, 1);
    DrawingSheet read;
    file.ReadRecord(read, "PREFERENCES", kDrawingSheetKeys, KeyedFile::ReadPass(8.004, 1));
    EXPECT_EQ(read.TBPos, 0);
    EXPECT_EQ(read.TBStyle, 0);
    EXPECT_EQ(read.TBVisible, 1);
    EXPECT_EQ(read.TBFieldSep, 1);
    EXPECT_EQ(read.TBWidth, 4.0f);
    EXPECT_EQ(read.TBHeight, 1.31f);
    EXPECT_EQ(read.TBHgtVenue, 0.25f);
    EXPECT_EQ(read.TBHgtProduction, 0.21f);
    EXPECT_EQ(read.TBHgtDrawingName, 0.21f);
    EXPECT_EQ(read.TBHgtUserFields, 0.16f);
    // Sizes and font pointers are matched by index, so both arrays must keep the same order.
    const float sizes[4] = {12, 12, 10, 10};
    const TitleBlockFont* fonts[4] = {&read.TBFontVenue, &read.TBFontProduction,
                                      &read.TBFontDrawingName, &read.TBFontUserFields};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fonts[i]->Style, "Garamond") << "font " << i;
        EXPECT_EQ(fonts[i]->Size, sizes[i]) << "font " << i;
        EXPECT_EQ(fonts[i]->ForeColor, 0x00AA00u) << "font " << i;
        EXPECT_EQ(fonts[i]->Bold, 0) << "font " << i;
        EXPECT_EQ(fonts[i]->Italic, 0) << "font " << i;
        EXPECT_EQ(fonts[i]->Underline, 0) << "font " << i;
    }
    EXPECT_EQ(read.Name, d.Name);  // the rest as read
    EXPECT_EQ(read.MeasX, d.MeasX);
}

// Codes 4 to 8 move and the others stay. The mapping must be applied once only: 5 becomes 7, and a
// second pass would make it 9. It cannot be undone either, since 7 and 9 both give 9, and 8 and 11
// both give 11.
TEST_F(DrawingSheetTest, OldPageSizeRows) {
    const int16_t from[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const int16_t to[] = {0, 1, 2, 3, 6, 7, 8, 9, 11, 9, 10, 11};
    for (size_t i = 0; i < std::size(from); ++i) EXPECT_EQ(MapOldPageSize(from[i]), to[i]);
}

TEST_F(DrawingSheetTest, UnnamedDrawingsAreNamedInTheUsersLanguage) {
    DrawingSheets(2).Name = "Section";
    // The offset selects the language of the resource strings, so it has to be set before the
    // names are made. Sheet 2 already has a name and keeps it; sheet 0, the symbol editor's, stays
    // unnamed.
    LanguageOffset = 5000;
    NameUnnamedDrawings();
    EXPECT_EQ(DrawingSheets(1).Name, "Dessin 1");
    EXPECT_EQ(DrawingSheets(2).Name, "Section");
    EXPECT_EQ(DrawingSheets(20).Name, "Dessin 20");
    EXPECT_EQ(DrawingSheets(0).Name, "");
}

// Numbers become geometry only when finite and within 10^6 feet of the origin; a length must
// also be above 0. The refusal names the field and says what is wrong.
TEST_F(DrawingSheetTest, GeometryNumbersAreFiniteAndWithinTheDrawing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Being volatile, the value is multiplied at run time and not folded by the compiler. Times 12
    // it passes the largest double, about 1.8e308, and becomes minus infinity.
    volatile double hugeFeet = -1e308;  // finite, but not once in inches
    struct Case {
        double inches;
        bool length;
        const char* refusal;  // what the refusal says after the field, "" when taken
    };
    // Input is in inches and the message in feet: 1.2e7 inches is exactly 10^6 feet, and one inch
    // more reads 1000000.08333333. 1e39 would overflow a float but is still reported as beyond the
    // drawing; "too large" is kept for infinities, even where a length is asked for.
    const Case cases[] = {
        {0, false, ""},
        {-1.2e7, false, ""},  // 10^6 feet: the edge is inside
        {1.2e7, true, ""},
        {1.2e7 + 1, false, " (1000000.08333333 feet) is beyond the drawing"},
        {-1e38, false, " (-8.33333333333333E+36 feet) is beyond the drawing"},
        {1e39, true, " (8.33333333333333E+37 feet) is beyond the drawing"},
        {nan, false, " is not a number"},
        {inf, false, " is too large"},
        {-inf, true, " is too large"},
        {hugeFeet * 12, false, " is too large"},  // -1e308 feet, in inches
        {0, true, " (0 feet) is not a length: give a number above 0."},
        {-6, true, " (-0.5 feet) is not a length: give a number above 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        const std::string refusal = GeometryNumberRefusal("The pipe length", c.inches, c.length);
        if (*c.refusal == '\0') {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(refusal.rfind(std::string("The pipe length") + c.refusal, 0), 0u) << refusal;
        // The refusals of a length end at "above 0."; the other kinds close with the sentence
        // about the range.
        if (!std::string_view(c.refusal).ends_with("above 0.")) {
            EXPECT_TRUE(refusal.ends_with("must lie within 1000000 feet of the drawing's origin."))
                << refusal;
        }
        // Only refused cases get here. 0 and -6 are refused as lengths yet are in range, so
        // InDrawingRange judges distance alone. A NaN compares false, which puts it out of range.
        EXPECT_EQ(InDrawingRange(c.inches), std::fabs(c.inches) <= 1.2e7) << "finite and near";
    }
}

// The check runs for every point of an imported drawing, millions of them: a number within the
// drawing is taken without the refusal's sentence being made (ten million in well under a
// second, where making it each time took two).
TEST_F(DrawingSheetTest, GeometryNumbersWithinTheDrawingAreCheckedQuickly) {
    // Built once, before the clock starts, so the time measured is that of the checks.
    const std::string field = "The line (entity 1) on layer \"0\"";
    const auto start = std::chrono::steady_clock::now();
    size_t refused = 0;
    // The largest value is 2499999.75 inches, well inside 1.2e7, so every call must accept.
    // Counting the refusals also uses each result, which keeps the calls from being optimised
    // away.
    for (int i = 0; i < 10000000; ++i) refused += !GeometryNumberRefusal(field, i * 0.25).empty();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(refused, 0u);
    EXPECT_LT(seconds, 1);
}

}  // namespace
