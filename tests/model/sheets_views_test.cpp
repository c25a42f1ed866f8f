// Saved views: the start-up "Default View", the keys of a view and what
// reading makes of missing or older values.
#include "model/sheets_views.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Checks how a saved view is built from a drawing, the display switches and the layers, and how it
// is written to and read from a keyed file. Reading is more than a copy: absent page values come
// from the drawing that the view names, switches are brought to 0 or -1, and the zoom scale is
// worked out from the level. A test that reads a view therefore sets up DrawingSheets first when
// it expects those values. All of this state is global and is reset before each test.
class SavedViewTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(SavedViewTest, StartUpDefaultView) {
    ASSERT_EQ(SavedViewValues().SavedViews.LBound(), 0);
    ASSERT_EQ(SavedViewValues().SavedViews.UBound(), 1);
    // Slot 0 stays a blank record; real views start at 1.
    EXPECT_RECORD_EQ(SavedViewValues().SavedViews(0), SavedView{}, kSavedViewKeys);
    const SavedView& v = SavedViewValues().SavedViews(1);
    EXPECT_EQ(v.Name, "Default View");
    EXPECT_EQ(v.Drawing, 1);
    EXPECT_EQ(v.SheetOutline, 0);  // ShowSheetOutline at start-up
    EXPECT_EQ(v.TitleBlock, 0);    // drawing 1's TBVisible
    EXPECT_EQ(v.PageSize, 0);
    EXPECT_EQ(v.PageScale, 0.125f);
    EXPECT_EQ(v.Origin, -1);
    EXPECT_EQ(v.Grid, 0);
    EXPECT_EQ(v.GridSpacing, 48.0f);
    EXPECT_EQ(v.ZoomLevel, 2);
    EXPECT_EQ(v.ZoomScale, 0.5f);
    EXPECT_EQ(v.ViewBy, 0);
    EXPECT_EQ(v.LayerDisplay(0), -1);  // the system layer is shown
    EXPECT_EQ(v.LayerDisplay(1), 0);   // user layers are blank until named
}

TEST_F(SavedViewTest, AViewCopiesTheDrawingAndTheSwitches) {
    // Drawing 4 gets values that differ from those of the start-up view, so a field left uncopied
    // or taken from drawing 1 would be noticed.
    DrawingSheet& d = DrawingSheets(4);
    d.TBVisible = -1;
    d.PageSize = 7;
    d.PageScale = 0.25f;
    d.PageCenterX = 300;
    d.PageCenterY = 200;
    d.GridSpacing = 24;
    d.ZoomLevel = 9;
    d.ZoomScale = 1.5f;
    d.ZoomCenterX = 10;
    d.ZoomCenterY = 20;
    DisplayPreferences(1).ShowSheetOutline = -1;
    DisplayPreferences(1).ViewOrigin = 0;
    DisplayPreferences(1).ViewGrid = -1;
    VIEWCOLORBY = 1;
    Layers(7).Display = -1;
    // The last three arguments are the focus, hang and pictorial switches in that order, which the
    // mixed values -1, 0, -1 help to tell apart.
    const SavedView v = MakeSavedView("Booms", 4, -1, 0, -1);
    EXPECT_EQ(v.Name, "Booms");
    EXPECT_EQ(v.Drawing, 4);
    EXPECT_EQ(v.SheetOutline, -1);
    EXPECT_EQ(v.TitleBlock, -1);
    EXPECT_EQ(v.PageSize, 7);
    EXPECT_EQ(v.PageScale, 0.25f);
    EXPECT_EQ(v.PagecenterX, 300.0f);
    EXPECT_EQ(v.PagecenterY, 200.0f);
    EXPECT_EQ(v.Origin, 0);
    EXPECT_EQ(v.Grid, -1);
    EXPECT_EQ(v.GridSpacing, 24.0f);
    EXPECT_EQ(v.ZoomLevel, 9);
    EXPECT_EQ(v.ZoomScale, 1.5f);
    EXPECT_EQ(v.ZoomCenterX, 10.0f);
    EXPECT_EQ(v.ZoomCenterY, 20.0f);
    EXPECT_EQ(v.ViewBy, 1);
    EXPECT_EQ(v.FocusMode, -1);
    EXPECT_EQ(v.HangMode, 0);
    EXPECT_EQ(v.PictorialView, -1);
    // Layer 7 was switched on above and layer 8 was not, so the display switches must be copied
    // layer by layer.
    EXPECT_EQ(v.LayerDisplay(7), -1);
    EXPECT_EQ(v.LayerDisplay(8), 0);

    // The result is a view of drawing 1 although 4 is passed: drawing 4 supplies only the grid
    // spacing and zoom checked here, not the page fields.
    const SavedView fresh = MakeDefaultViewOfFileWithoutViews(4, 0, -1, 0);
    EXPECT_EQ(fresh.Name, "Default View");
    EXPECT_EQ(fresh.Drawing, 1);
    EXPECT_EQ(fresh.PageSize, 0);  // page fields stay 0
    EXPECT_EQ(fresh.PageScale, 0.0f);
    EXPECT_EQ(fresh.GridSpacing, 24.0f);  // the current drawing's
    EXPECT_EQ(fresh.ZoomLevel, 9);
    EXPECT_EQ(fresh.HangMode, -1);
    // All layers are shown here, including layer 8, which is off in Layers. The switches are set
    // and not copied, unlike in MakeSavedView.
    for (int16_t shown : fresh.LayerDisplay) EXPECT_EQ(shown, -1);
}

// Gives every stored field a value of its own choosing, so that a field dropped by the key table
// is likely to show in a round trip.
SavedView FullView() {
    SavedView v;
    v.Name = "Stage Left";
    v.Drawing = 3;
    v.SheetOutline = -1;
    v.TitleBlock = -1;
    v.PageSize = 8;
    v.PageScale = 0.375f;
    v.PagecenterX = 510.0f;
    v.PagecenterY = 270.0f;
    v.Origin = -1;
    v.Grid = -1;
    v.GridSpacing = 36.0f;
    v.ZoomLevel = 12;
    v.ZoomScale = 3.0f;
    v.ZoomCenterX = 90.0f;
    v.ZoomCenterY = -45.0f;
    v.ViewBy = 1;
    v.FocusMode = -1;
    v.HangMode = -1;
    v.PictorialView = -1;
    // Each third layer starting at 0 is shown: 0, 3, 6 and so on get -1, while 1 and 250 get 0.
    // Layer 0 is deliberately -1, which the round trip needs to show that its switch is lost.
    for (int k = 0; k <= 250; ++k) v.LayerDisplay(k) = static_cast<int16_t>(k % 3 ? 0 : -1);
    return v;
}

TEST_F(SavedViewTest, EveryStoredFieldRoundTrips) {
    SavedView v = FullView();
    KeyedFile file;
    file.WriteRecord(v, "SAVEDVIEWS", kSavedViewKeys, 4);
    std::vector<std::string> keys = file.KeysIn("SAVEDVIEWS");
    // There are 19 keys for the single fields and 250 for layers 1 to 250. This must be an
    // assertion, because the lines below slice the list and index it at 19.
    ASSERT_EQ(keys.size(), 19u + 250u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 19),
              (std::vector<std::string>{
                  "View4Name", "View4Drawing", "View4SheetOutline", "View4TitleBlock",
                  "View4Origin", "View4PageSize", "View4PageScale", "View4PagecenterX",
                  "View4PagecenterY", "View4Grid", "View4GridSpacing", "View4ZoomLevel",
                  "View4ZoomScale", "View4ZoomCenterX", "View4ZoomCenterY", "View4ViewBy",
                  "View4FocusMode", "View4HangMode", "View4PictorialView"}));
    EXPECT_EQ(keys[19], "View4Layer1Display");
    EXPECT_EQ(keys.back(), "View4Layer250Display");

    SavedView read;
    EXPECT_EQ(file.ReadRecord(read, "SAVEDVIEWS", kSavedViewKeys,
                              KeyedFile::ReadPass(librecords_test::kOwnVersion, 4)),
              0);
    SavedView expected = v;
    // The written view had -1 here, but with no key for layer 0 the record read keeps the 0 it
    // started with.
    expected.LayerDisplay(0) = 0;  // layer 0's switch is not stored
    EXPECT_RECORD_EQ(read, expected, kSavedViewKeys);
}

TEST_F(SavedViewTest, ReadingFixesUpMissingAndOlderValues) {
    // Drawing 2 has to be filled before reading, because view 6 names it and borrows its page
    // values.
    DrawingSheet& d = DrawingSheets(2);
    d.PageSize = 4;
    d.PageScale = 0.5f;
    d.PageCenterX = 111;
    d.PageCenterY = 222;
    KeyedFile file;
    file.Write([] {
        using namespace librecords_test;
        PutInt("SAVEDVIEWS", "View6Drawing", 2);
        PutInt("SAVEDVIEWS", "View6TitleBlock", 1);  // 1 also means shown
        PutInt("SAVEDVIEWS", "View6FocusMode", 1);
        // Any nonzero number counts as on: 5 must come out as -1, just like the 1 above.
        PutInt("SAVEDVIEWS", "View6HangMode", 5);
        // The key is present, but a scale of 0 is treated like a missing one and gives way to the
        // drawing's 0.5.
        PutSingle("SAVEDVIEWS", "View6PageScale", 0.0f);
        PutInt("SAVEDVIEWS", "View6ZoomLevel", 2);
        // This scale must be ignored in both versions, since the level decides the scale.
        PutSingle("SAVEDVIEWS", "View6ZoomScale", 9.0f);
        PutInt("SAVEDVIEWS", "View6Layer9Display", 0);
    });
    // One file is read twice, so the version number alone accounts for any difference in the
    // results.
    for (double version : {9.0, librecords_test::kOwnVersion}) {
        SCOPED_TRACE(version);
        SavedView read;
        file.ReadRecord(read, "SAVEDVIEWS", kSavedViewKeys, KeyedFile::ReadPass(version, 6));
        // With no name stored, the view is named after its row number.
        EXPECT_EQ(read.Name, "View 6");
        EXPECT_EQ(read.Drawing, 2);
        // Missing switches do not share one default: outline, origin and grid become -1, but the
        // pictorial switch below becomes 0.
        EXPECT_EQ(read.SheetOutline, -1);
        EXPECT_EQ(read.TitleBlock, -1);
        EXPECT_EQ(read.Origin, -1);
        EXPECT_EQ(read.Grid, -1);
        EXPECT_EQ(read.PageSize, 4);      // the drawing's
        EXPECT_EQ(read.PageScale, 0.5f);  // 0 becomes the drawing's
        EXPECT_EQ(read.PagecenterX, 111.0f);
        EXPECT_EQ(read.PagecenterY, 222.0f);
        EXPECT_EQ(read.GridSpacing, 48.0f);
        EXPECT_EQ(read.FocusMode, -1);
        EXPECT_EQ(read.HangMode, -1);
        EXPECT_EQ(read.PictorialView, 0);
        // Older files keep zoom codes; this program writes the level itself.
        const int16_t level = version < 10 ? 5 : 2;
        EXPECT_EQ(read.ZoomLevel, level);
        EXPECT_EQ(read.ZoomScale, version < 10 ? 0.5f : 0.125f);  // from the level
        EXPECT_EQ(read.LayerDisplay(9), 0);
        // A layer without a key counts as shown. Layer 0 is the exception, as reading never
        // touches it.
        EXPECT_EQ(read.LayerDisplay(10), -1);
        EXPECT_EQ(read.LayerDisplay(0), 0);
    }
    // Writing turns a stored 1 into -1 in the table too.
    SavedView one = FullView();
    one.TitleBlock = 1;
    KeyedFile second;
    // Writing changes the record passed in, not only the file, so a caller sees the corrected
    // switch afterwards.
    second.WriteRecord(one, "SAVEDVIEWS", kSavedViewKeys, 1);
    EXPECT_EQ(one.TitleBlock, -1);
    // The integer is read directly and not as part of a view, because reading a view would itself
    // turn a 1 into -1 and hide what was stored.
    second.Read([] {
        int32_t stored = 0;
        TransferInt(KeyedFile::ReadPass(), "SAVEDVIEWS", "View1TitleBlock", stored);
        EXPECT_EQ(stored, -1);
    });
}

TEST_F(SavedViewTest, AViewOfADrawingThatDoesNotExistKeepsItsOwnValues) {
    KeyedFile file;
    file.Write([] { librecords_test::PutInt("SAVEDVIEWS", "View2Drawing", 40); });
    SavedView read;
    // With no drawing 40 to borrow from, this 3 must survive and the page scale must stay 0. The
    // read still has to return 0.
    read.PageSize = 3;
    EXPECT_EQ(file.ReadRecord(read, "SAVEDVIEWS", kSavedViewKeys,
                              KeyedFile::ReadPass(librecords_test::kOwnVersion, 2)),
              0);
    EXPECT_EQ(read.Drawing, 40);
    EXPECT_EQ(read.PageSize, 3);
    EXPECT_EQ(read.PageScale, 0.0f);
}

}  // namespace
