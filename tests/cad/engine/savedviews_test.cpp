/*
 * Checks the table of saved views: adding one copies the current drawing's page, grid, zoom,
 * display switches and layers into an entry, and selecting one writes them back. The fixture puts
 * known values into the program's globals, and each test saves a view, alters the globals or the
 * stored entry, and compares after a recall. Entry 0 of the table is blank and entry 1 is the
 * default view, so the first view a test adds gets number 2.
 */
#include "cad/engine/savedviews.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/viewmodes.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace {

// Makes drawing 2 of three current and gives it recognisable page, zoom and switch values. The
// reset comes first, because it would wipe values set before it and because it brings the table
// back to its default view.
class SavedViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // The count is kept as text. It decides which stored drawing numbers a recall accepts,
        // here 1 to 3.
        DrawingCount = "3";
        CurrentDrawing = 2;
        DrawingSheet& d = DrawingSheets(2);
        d.PageSize = 3;
        d.PageScale = 0.5F;
        d.PageCenterX = 100;
        d.PageCenterY = 200;
        d.GridSpacing = 24;
        d.ZoomLevel = 9;
        d.ZoomScale = 1.5F;
        d.ZoomCenterX = 30;
        d.ZoomCenterY = -40;
        d.TBVisible = -1;
        DisplayPreferences(1).ShowSheetOutline = -1;
        DisplayPreferences(1).ViewGrid = 0;
        DisplayPreferences(1).ViewOrigin = -1;
        VIEWCOLORBY = 1;
        FocusMode = -1;
        HangMode = 0;
        PictorialView = -1;
        Layers(7).Display = 0;
    }
};

TEST_F(SavedViewsTest, NamesMatchWithoutCaseAndOuterBlanksAndAnEmptyNameMatchesNothing) {
    ASSERT_EQ(AddSavedView("Stage Left"), 2);
    EXPECT_EQ(FindSavedView("stage left"), 2);
    EXPECT_EQ(FindSavedView("  STAGE LEFT "), 2);
    EXPECT_EQ(FindSavedView("Default View"), 1);
    EXPECT_EQ(FindSavedView("Stage"), -1);
    // Entry 0 is blank, yet a blank name finds no view.
    EXPECT_EQ(FindSavedView(""), -1);
    EXPECT_EQ(FindSavedView("   "), -1);
    // A refused name returns -1 and must not grow the table, which the upper bound of 2 confirms.
    EXPECT_EQ(AddSavedView("  "), -1);
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 2);
}

TEST_F(SavedViewsTest, SavingStoresTheCurrentViewAndASecondSaveOfTheNameReplacesIt) {
    const int16_t first = AddSavedView("Stage Left");
    ASSERT_EQ(first, 2);
    SavedView expected;
    expected.Name = "Stage Left";
    expected.Drawing = 2;
    expected.SheetOutline = -1;
    expected.TitleBlock = -1;
    expected.PageSize = 3;
    expected.PageScale = 0.5F;
    expected.PagecenterX = 100;
    expected.PagecenterY = 200;
    expected.Origin = -1;
    expected.Grid = 0;
    expected.GridSpacing = 24;
    expected.ZoomLevel = 9;
    expected.ZoomScale = 1.5F;
    expected.ZoomCenterX = 30;
    expected.ZoomCenterY = -40;
    expected.ViewBy = 1;
    expected.FocusMode = -1;
    expected.HangMode = 0;
    expected.PictorialView = -1;
    for (int k = 0; k <= kUserLayerCount; ++k) expected.LayerDisplay(k) = Layers(k).Display;
    // Layer 7 is stated by value, since a comparison with the live layers alone would not prove
    // that the hidden layer of the fixture was the one stored.
    expected.LayerDisplay(7) = 0;
    EXPECT_RECORD_EQ(SavedViewValues().SavedViews(first), expected, kSavedViewKeys);

    DrawingSheets(2).ZoomLevel = 12;
    // The lookup ignores case and outer blanks, so this save lands in entry 2 again and the bound
    // stays 2. The name is stored as typed, blanks included, while the zoom level moves from 9 to
    // 12.
    EXPECT_EQ(AddSavedView(" stage left "), first);
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 2);
    EXPECT_EQ(SavedViewValues().SavedViews(first).Name, " stage left ");
    EXPECT_EQ(SavedViewValues().SavedViews(first).ZoomLevel, 12);
    EXPECT_EQ(AddSavedView("Balcony"), 3);
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 3);
}

TEST_F(SavedViewsTest, RecallBringsBackTheDrawingItsSwitchesAndLayers) {
    const int16_t k = AddSavedView("Working");
    // Everything changes after the save.
    CurrentDrawing = 1;
    DisplayPreferences(1).ShowSheetOutline = 0;
    DisplayPreferences(1).ViewOrigin = 0;
    DisplayPreferences(1).ViewGrid = -1;
    DrawingSheets(2).TBVisible = 0;
    DrawingSheets(2).ZoomLevel = 3;
    DrawingSheets(2).GridSpacing = 96;
    VIEWCOLORBY = 0;
    FocusMode = 0;
    PictorialView = 0;
    HangMode = -1;
    Layers(7).Display = -1;

    // Drawing 1 is current at this point, so the recall has to switch to drawing 2 as well as
    // restore its values.
    ASSERT_TRUE(SelectSavedView(k));
    EXPECT_EQ(CurrentDrawing, 2);
    const DrawingSheet& d = DrawingSheets(2);
    EXPECT_EQ(d.ZoomLevel, 9);
    EXPECT_FLOAT_EQ(d.ZoomScale, 1.5F);
    EXPECT_FLOAT_EQ(d.GridSpacing, 24);
    EXPECT_EQ(d.TBVisible, -1);
    EXPECT_EQ(DisplayPreferences(1).ShowSheetOutline, -1);
    EXPECT_EQ(DisplayPreferences(1).ViewOrigin, -1);
    EXPECT_EQ(DisplayPreferences(1).ViewGrid, 0);
    EXPECT_EQ(VIEWCOLORBY, 1);
    EXPECT_EQ(FocusMode, -1);
    EXPECT_EQ(HangMode, 0);
    EXPECT_EQ(PictorialView, -1);
    EXPECT_EQ(Layers(7).Display, 0);
}

TEST_F(SavedViewsTest, RecallMendsViewsWithoutScaleGridZoomOrCentre) {
    const int16_t k = AddSavedView("Bare");
    // The reference reaches into the table itself, so these zeros are what the recall reads.
    SavedView& v = SavedViewValues().SavedViews(k);
    v.PageScale = 0;
    v.GridSpacing = 0;
    v.ZoomScale = 0;
    v.ZoomCenterX = 0;
    v.ZoomCenterY = 0;
    // These differ from the saved values, which shows whether a result came from the view or from
    // the drawing.
    DrawingSheets(2).PageScale = 0.25F;
    DrawingSheets(2).ZoomCenterX = 55;
    DrawingSheets(2).ZoomCenterY = 66;

    ASSERT_TRUE(SelectSavedView(k));
    const DrawingSheet& d = DrawingSheets(2);
    EXPECT_FLOAT_EQ(d.PageScale, 0.25F) << "a view without page scale keeps the drawing's";
    EXPECT_FLOAT_EQ(d.GridSpacing, 48);
    // The mended spacing is written back into the view too, so the entry no longer holds the zero.
    EXPECT_FLOAT_EQ(SavedViewValues().SavedViews(k).GridSpacing, 48);
    EXPECT_EQ(d.ZoomLevel, 4) << "a view without zoom shows 75%";
    EXPECT_FLOAT_EQ(d.ZoomScale, 0.375F);
    EXPECT_FLOAT_EQ(d.ZoomCenterX, 55);
    EXPECT_FLOAT_EQ(d.ZoomCenterY, 66);
    // A centre of 0, 0 counts as none: the drawing keeps 55, 66 and the view takes them over.
    EXPECT_FLOAT_EQ(SavedViewValues().SavedViews(k).ZoomCenterX, 55);
}

TEST_F(SavedViewsTest, AViewOfADrawingNoLongerInUseOpensDrawingOne) {
    struct Case {
        int16_t stored;
        int16_t shown;
    } cases[] = {{0, 1}, {3, 3}, {4, 1}, {21, 1}, {-2, 1}};
    for (const Case& c : cases) {
        // The first round adds the view and later rounds replace it under the same name. Saving
        // stores the current drawing, so the number under test has to be set afterwards.
        const int16_t k = AddSavedView("Far");
        SavedViewValues().SavedViews(k).Drawing = c.stored;
        ASSERT_TRUE(SelectSavedView(k)) << c.stored;
        EXPECT_EQ(CurrentDrawing, c.shown) << c.stored;
        // The correction reaches the stored view as well: with three drawings, 4 becomes 1 in the
        // entry, while 3 stays.
        EXPECT_EQ(SavedViewValues().SavedViews(k).Drawing, c.shown) << c.stored;
    }
}

TEST_F(SavedViewsTest, ANumberOutsideTheTableChangesNothing) {
    // After the reset the table ends at entry 1, so 2 is the first number past it. Entry 0 exists
    // but cannot be selected, and -1 is what a failed name lookup returns.
    for (int16_t index : {int16_t{0}, int16_t{2}, int16_t{-1}}) {
        EXPECT_FALSE(SelectSavedView(index)) << index;
        EXPECT_EQ(CurrentDrawing, 2) << index;
        EXPECT_EQ(DrawingSheets(2).ZoomLevel, 9) << index;
    }
}

}  // namespace
