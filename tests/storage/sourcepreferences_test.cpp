// The drawings of another design file as the drawing import window lists
// them: names, page settings and the drawing count, by the file's version.
#include "storage/sourcepreferences.h"

#include <gtest/gtest.h>

#include <string>

#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "plotfile_testing.h"
#include "storage/filepass.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

// A sheet whose every field holds a value no reading rule changes.
DrawingSheet FullSheet(const std::string& name) {
    DrawingSheet s;
    s.Name = name;
    // The reader does not hand this value back: the test that compares whole sheets expects row 2
    // to carry "2" and overwrites this field in its expected copy.
    s.Number = "A-7";
    s.TBPos = 4;
    s.TBPosX = 11.0f;
    s.TBPosY = 12.0f;
    s.TBStyle = 2;
    s.TBFieldSep = 1;
    s.TBWidth = 5.0f;
    // Has to be nonzero, since a stored height of 0 is replaced by a default on reading.
    s.TBHeight = 1.5f;
    s.TBVisible = 1;
    s.TBHgtVenue = 0.3f;
    s.TBHgtProduction = 0.22f;
    s.TBHgtDrawingName = 0.23f;
    s.TBHgtUserFields = 0.17f;
    // The loop goes through pointers so that the four fonts inside s are written; a list of the
    // fonts themselves would fill copies.
    for (TitleBlockFont* f :
         {&s.TBFontVenue, &s.TBFontProduction, &s.TBFontDrawingName, &s.TBFontUserFields}) {
        f->Style = "Verdana";
        f->Size = 14.0f;
        f->ForeColor = 0x112233;
        f->Bold = -1;
    }
    s.MeasX = 240.0f;
    s.MeasY = -96.0f;
    s.PageCenterX = 300.0f;
    s.PageCenterY = 200.0f;
    s.PageSize = 3;
    s.PageScale = 0.25f;
    s.ReproductionScale = "1/4\" = 1'-0\"";
    s.GridSpacing = 24.0f;
    s.ZoomLevel = 2;
    s.ZoomScale = 0.5f;
    s.ZoomCenterX = 33.0f;
    s.ZoomCenterY = 44.0f;
    return s;
}

// The table and the production name are members so that they outlive a single Read. Tests that
// read twice depend on this to see what the second reading changes. GoogleTest builds a new object
// for each test, so nothing carries over between tests.
class SourcePreferencesTest : public DesignFileTest {
  protected:
    // The counter gives each call a new file name (prefs0.ovd, prefs1.ovd), so cases in a loop do
    // not share a file. An empty version writes no header. The file comes back open for more keys,
    // and the tests close it before reading.
    FixtureFile File(const std::string& version) {
        FixtureFile f(folder_.File("prefs" + std::to_string(files_++) + ".ovd"));
        if (!version.empty()) f.Header(version);
        return f;
    }
    // For readings expected to succeed quietly: no answer is scripted and a prompt fails the test.
    // The two state checks after the call require that the reader has finished with the data file.
    // A reading that should prompt calls ReadPlotPreferences directly.
    int16_t Read(const std::string& path) {
        ScriptedUi ui;
        const int16_t n = ReadPlotPreferences(path, sheets_, production_);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(FileBusy, 0);
        EXPECT_EQ(DataFileOpenMode(), -1);
        return n;
    }
    VbArray<DrawingSheet> sheets_;
    std::string production_;
    int files_ = 0;
};

TEST_F(SourcePreferencesTest, ADesignSavedByTheProgramListsItsDrawingsAndLeavesTheOpenDesign) {
    PRODUCTION = "Hamlet";
    DESIGNER = "Ann Lee";
    DrawingCount = "2";
    DrawingSheets(1) = FullSheet("Stage");
    DrawingSheets(2) = FullSheet("Balcony");
    // Sets the second sheet apart from the first, and shows that a current file's page size 5
    // stays 5, unlike the 8.0 file further down.
    DrawingSheets(2).PageSize = 5;
    const std::string path = folder_.File("source.ovd");
    Save(path);
    // Clears the saved values from the open design, so that what Read returns must come from the
    // file.
    ResetDesign();
    FileVersion = "7.0";
    const std::vector<DrawingSheet> design = DrawingSheets.Items();
    const std::string openProduction = PRODUCTION;

    ASSERT_EQ(Read(path), 2);
    EXPECT_EQ(production_, "Hamlet");
    // Row 0 carries the designer's name; the drawings start at row 1.
    EXPECT_EQ(sheets_(0).Name, "Ann Lee");
    // The table runs to 20 rows even though the file counts only two drawings.
    ASSERT_EQ(sheets_.UBound(), 20);
    DrawingSheet expected = FullSheet("Balcony");
    expected.Number = "2";  // the drawing's own number, never the stored one
    expected.PageSize = 5;
    EXPECT_RECORD_EQ(sheets_(2), expected, kDrawingSheetKeys);
    EXPECT_EQ(sheets_(1).Name, "Stage");
    EXPECT_EQ(sheets_(1).Number, "1");
    EXPECT_RECORDS_EQ(DrawingSheets.Items(), design, kDrawingSheetKeys);
    EXPECT_EQ(FileVersion, "7.0");
    EXPECT_EQ(PRODUCTION, openProduction);
}

// From 9.0 the stored count applies, or 20 without one; the 8.x cases give 10 whatever is stored.
// "9,1" counts as 9.1. Halves round to the even number, so " 3.5 " gives 4 and "2.5" gives 2, and
// text gives 0. Without a Version key the FileVersion set beforehand decides: the same "5" gives
// 10 under "8.0" and 5 under "10.0".
TEST_F(SourcePreferencesTest, TheDrawingCountByVersion) {
    const struct {
        std::string version;  // "" no Version key
        std::string before;   // FileVersion before the reading
        const char* count;    // nullptr: no DRAWINGNUMBEROF key
        int16_t drawings;
    } cases[] = {
        {"9.0", "", nullptr, 20}, {"10.1.22", "", "7", 7}, {"8.9", "", "7", 10},
        {"8.9", "", nullptr, 10}, {"9,1", "", "4", 4},     {"10.0", "", " 3.5 ", 4},
        {"10.0", "", "2.5", 2},   {"10.0", "", "many", 0}, {"", "8.0", "5", 10},
        {"", "10.0", "5", 5},
    };
    for (const auto& c : cases) {
        ResetDesign();
        FileVersion = c.before;
        FixtureFile f = File(c.version);
        if (c.count) f.Text("PREFERENCES", "DRAWINGNUMBEROF", c.count);
        // A name of blanks only counts as missing and becomes "New Production".
        f.Text("PREFERENCES", "PRODUCTION", "  ");
        f.Close();
        EXPECT_EQ(Read(f.path()), c.drawings) << c.version << " " << (c.count ? c.count : "-");
        EXPECT_EQ(production_, "New Production");
        EXPECT_EQ(FileVersion, c.before);
    }
}

TEST_F(SourcePreferencesTest, DrawingKeysByVersion) {
    // The open design's colour and font feed the standard title block, which the 8.0 block below
    // checks in its fonts.
    SheetOutlineColor = 0x0000FF;
    FONTLINE = "Tahoma";
    DrawingSheets(1).PageSize = 9;
    {
        // 9.1: per-drawing keys; a 0 height takes its default; a drawing
        // without name is named by its number; a missing page size is the
        // open design's first drawing's; zoom codes as stored.
        FixtureFile f = File("9.1");
        f.Single("PREFERENCES", "Drawing2TBHeight", 0.0f)
            .Text("PREFERENCES", "DRAWING2NAME", " Pit ");
        f.Text("PREFERENCES", "DRAWING2NUMBER", "L-9").Int("PREFERENCES", "PageSize2", 5);
        f.Int("PREFERENCES", "ZoomLevel2", 5).Single("PREFERENCES", "ZoomScale2", 3.0f);
        f.Single("PREFERENCES", "MeasX2", 12.0f);
        f.Close();
        ASSERT_EQ(Read(f.path()), 20);
        EXPECT_EQ(sheets_(2).Name, "Pit");
        EXPECT_EQ(sheets_(2).Number, "2");
        EXPECT_EQ(sheets_(2).TBHeight, 1.15f);
        EXPECT_EQ(sheets_(2).PageSize, 5);
        EXPECT_EQ(sheets_(2).ZoomLevel, 5);
        EXPECT_EQ(sheets_(2).ZoomScale, 3.0f);
        EXPECT_EQ(sheets_(2).MeasX, 12.0f);
        EXPECT_EQ(sheets_(3).Name, "Drawing 3");
        EXPECT_EQ(sheets_(3).PageSize, 9);
        EXPECT_EQ(sheets_(3).MeasX, 480.0f);
        EXPECT_EQ(sheets_(3).GridSpacing, 48.0f);
    }
    {
        // With this label set, the default height for a stored 0 is 1.31 instead of 1.15. It is
        // cleared at the end so the later blocks start without it.
        TBLOCKKUSERLABEL = "Electrician";
        FixtureFile f = File("9.1");
        f.Single("PREFERENCES", "Drawing2TBHeight", 0.0f);
        f.Close();
        Read(f.path());
        EXPECT_EQ(sheets_(2).TBHeight, 1.31f);
        TBLOCKKUSERLABEL.clear();
    }
    {
        // 8.0: the title block back to the standard one; page keys without
        // drawing numbers, old page size 5 becoming 7.
        FixtureFile f = File("8.0");
        f.Int("PREFERENCES", "Drawing4TBPos", 3).Single("PREFERENCES", "Drawing4TBWidth", 9.0f);
        f.Int("PREFERENCES", "PageSize", 5).Single("PREFERENCES", "PageScale", 0.75f);
        // A numbered key that an 8.0 file must not be read by: row 4 still has to show 7, from the
        // shared PageSize.
        f.Int("PREFERENCES", "PageSize4", 2);
        f.Close();
        ASSERT_EQ(Read(f.path()), 10);
        DrawingSheet reset;
        ResetTitleBlock(reset);
        const DrawingSheet& four = sheets_(4);
        EXPECT_EQ(four.TBPos, 0);
        EXPECT_EQ(four.TBWidth, 4.0f);
        EXPECT_EQ(four.TBFontVenue, reset.TBFontVenue);
        EXPECT_EQ(four.TBFontVenue.Style, "Tahoma");
        EXPECT_EQ(four.TBFontVenue.ForeColor, 0x0000FFu);
        EXPECT_EQ(four.TBFontUserFields.Size, 10.0f);
        // Row 20 lies beyond the 10 drawings counted, yet takes the shared page settings too.
        for (int i : {1, 4, 20}) {
            EXPECT_EQ(sheets_(i).PageSize, 7) << i;
            EXPECT_EQ(sheets_(i).PageScale, 0.75f) << i;
        }
    }
    // Each file holds both the shared MeasX and the numbered keys, so the result tells which was
    // read: 6.1 gives 7 for both drawings, 6.2 gives 20 and 50.
    const struct {
        std::string version;
        float measX2, measX5;
    } origins[] = {{"6.1", 7.0f, 7.0f}, {"6.2", 20.0f, 50.0f}};
    for (const auto& c : origins) {
        FixtureFile f = File(c.version);
        f.Single("PREFERENCES", "MeasX", 7.0f);
        f.Single("PREFERENCES", "MeasX2", 20.0f).Single("PREFERENCES", "MeasX5", 50.0f);
        f.Close();
        Read(f.path());
        EXPECT_EQ(sheets_(2).MeasX, c.measX2) << c.version;
        EXPECT_EQ(sheets_(5).MeasX, c.measX5) << c.version;
    }
}

// The reader does not clear the table it is given, so a caller wanting no leftovers has to pass a
// fresh one.
TEST_F(SourcePreferencesTest, ASecondFileKeepsWhatTheFirstLeftWhereItHasNoKeyNorDefault) {
    FixtureFile first = File("10.0");
    first.Single("PREFERENCES", "PageScale3", 0.375f).Single("PREFERENCES", "GridSpacing3", 12.0f);
    first.Close();
    FixtureFile second = File("10.0");
    second.Text("PREFERENCES", "PRODUCTION", "Second");
    second.Close();
    Read(first.path());
    // Proves the first file's 12 arrived; otherwise the 48 expected later would show nothing about
    // replacement.
    ASSERT_EQ(sheets_(3).GridSpacing, 12.0f);
    Read(second.path());
    EXPECT_EQ(production_, "Second");
    EXPECT_EQ(sheets_(3).PageScale, 0.375f);   // no key, no default: kept
    EXPECT_EQ(sheets_(3).GridSpacing, 48.0f);  // no key: its default
}

TEST_F(SourcePreferencesTest, AFileThatDoesNotOpenLeavesTheTable) {
    FixtureFile f = File("10.0");
    f.Text("PREFERENCES", "PRODUCTION", "First").Text("PREFERENCES", "DRAWING1NAME", "Kept");
    f.Close();
    Read(f.path());
    const std::vector<DrawingSheet> kept = sheets_.Items();
    const std::string path = folder_.File("missing.ovd");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    // Failure is -1, distinct from 0, which a readable file with an unusable count returns.
    EXPECT_EQ(ReadPlotPreferences(path, sheets_, production_), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // A result of 0 from rfind at position 0 means the message begins with this text; whatever
    // follows the path is left unchecked.
    EXPECT_EQ(ui.Prompts()[0].text.rfind(
                  "A problem was encountered attempting to open the file: " + path, 0),
              0u);
    EXPECT_EQ(FileBusy, 0);
    EXPECT_RECORDS_EQ(sheets_.Items(), kept, kDrawingSheetKeys);
    EXPECT_EQ(production_, "First");
}

}  // namespace
}  // namespace plotfile_test
