// Design files of older versions, and damaged counts, through the header,
// preference, drawing set-up, component, dimmer, channel and cue sections.
#include <gtest/gtest.h>

#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/viewmodes.h"
#include "model/zoomlevels.h"
#include "plotfile_testing.h"
#include "storage/plotsections.h"

namespace plotfile_test {
namespace {

class SetupVersionsTest : public DesignFileTest {
  protected:
    // Returns a file whose header is already written. The caller adds its keys and must call Close
    // before opening it. The counter keeps names apart when one test uses a version twice, as with
    // "v9.5-1.ovd" and "v9.5-2.ovd".
    FixtureFile File(const std::string& version) {
        FixtureFile f(folder_.File("v" + version + "-" + std::to_string(++files_) + ".ovd"));
        f.Header(version);
        return f;
    }
    int files_ = 0;
};

TEST_F(SetupVersionsTest, TheDrawingCount) {
    struct Case {
        const char* version;
        const char* stored;  // nullptr: no key
        const char* expected;
    };
    // Version 9 and 10 files use their stored count, trimmed, and 20 when there is no key. The 8.9
    // file gives 10 whether or not it stores a count.
    for (const Case& c :
         {Case{"10.0.0", nullptr, "20"}, Case{"10.0.0", "7", "7"}, Case{"9", " 12 ", "12"},
          Case{"8.9", "15", "10"}, Case{"8.9", nullptr, "10"}}) {
        FixtureFile f = File(c.version);
        if (c.stored) f.Text("PREFERENCES", "DRAWINGNUMBEROF", c.stored);
        f.Close();
        // Differs from each expected result, so a count left over from before the opening cannot
        // pass.
        DrawingCount = "3";
        Open(f.path());
        EXPECT_EQ(DrawingCount, c.expected) << c.version;
    }
}

TEST_F(SetupVersionsTest, AVersionSixFileKeepsOneOriginTenLayersAndItsOldPrompts) {
    DefaultLayerInst = 12;  // not stored before 8.004: the design's stays
    // The file also holds keys that a version 6 file should not have, such as MeasX3 and
    // UserLayer11Name. They carry recognisable values, so reading one by mistake fails a check
    // below.
    FixtureFile f = File("6.1");
    f.Single("PREFERENCES", "MeasX", 111.0f)
        .Single("PREFERENCES", "MeasX3", 999.0f)
        .Single("PREFERENCES", "PageCenterY", 42.0f)
        .Text("PREFERENCES", "UserLayer2Name", "Set")
        .Int("PREFERENCES", "UserLayer2Freeze", -1)
        .Text("PREFERENCES", "UserLayer11Name", "not read")
        .Pref("ShowInstruments", 0)
        .Pref("InstrumentColor", 0x123456)
        .Text("PREFERENCES", "NOCOLOR", "none")
        .Pref("TRIMHGTPROMPT", 0)
        .Pref("NOTONPIPE", 0)
        .Pref("NumDMXBus", 4)
        .Pref("DefaultLayerInst", 3)
        .Single("PREFERENCES", "PageSizeH", 13.0f)
        .Single("PREFERENCES", "PageSizeV", 9.0f)
        .Single("PREFERENCES", "PageMarginLeft", 0.7f)
        .Single("PREFERENCES", "PageMargin", 0.9f);
    f.Close();
    Open(f.path());
    // The single MeasX of 111 goes to each drawing, drawing 3 included, where the stored 999 is
    // ignored.
    for (int d = 1; d <= kDrawingCount; ++d) {
        EXPECT_EQ(DrawingSheets(d).MeasX, 111.0f) << d;
        EXPECT_EQ(DrawingSheets(d).PageCenterY, 42.0f) << d;
        EXPECT_EQ(DrawingSheets(d).MeasY, 480.0f) << d;  // missing
    }
    EXPECT_EQ(Layers(2).Name, "Set");
    EXPECT_EQ(Layers(2).Freeze, 0);  // no freeze before 6.2
    EXPECT_EQ(Layers(11).Name, "Layer 11");
    EXPECT_EQ(Layers(11).Display, -1);
    EXPECT_EQ(Layers(250).Name, "Layer 250");
    // The instruments layer of an old file is set up from its preferences.
    EXPECT_EQ(DefaultLayerInst, 12);
    EXPECT_EQ(Layers(12).Name, "Lighting Instruments");
    // Display comes from ShowInstruments and the colour from InstrumentColor. They land on layer
    // 12 because that is the design's instruments layer; the 3 stored in the file is not used.
    EXPECT_EQ(Layers(12).Display, 0);
    EXPECT_EQ(Layers(12).Color, 0x123456u);
    // This and the next three settings do not take the stored "none", 0, 0 and 4; they get fixed
    // values for a file this old.
    EXPECT_EQ(NOCOLOR, "OW");
    EXPECT_EQ(TRIMHGTPROMPT, -1);
    EXPECT_EQ(DisplayPreferences(1).NOTONPIPE, -1);
    EXPECT_EQ(NumDMXBus, 1);
    // "6.1" compares as text above "6.0t": four margins of the custom page.
    EXPECT_EQ(PageSizes(kCustomPageSize).Width, 13.0f);
    EXPECT_EQ(PageSizes(kCustomPageSize).Height, 9.0f);
    // Shows that the left margin has its own key here: the 0.9 stored as PageMargin is ignored.
    EXPECT_EQ(PageSizes(kCustomPageSize).MarginLeft, 0.7f);
    EXPECT_EQ(PageSizes(kCustomPageSize).MarginTop, 0.3f);  // kept
}

// As text "6.0" is the beginning of "6.0t" and sorts before it, which puts this file on the other
// side of the limit from "6.1". The single PageMargin of 0.9 then fills the four sides and
// PageMarginLeft is ignored.
TEST_F(SetupVersionsTest, AnOlderVersionSixFileHasOneMarginForAllFourSides) {
    FixtureFile f = File("6.0");
    f.Single("PREFERENCES", "PageMargin", 0.9f).Single("PREFERENCES", "PageMarginLeft", 0.7f);
    f.Close();
    Open(f.path());
    const PageSize& p = PageSizes(kCustomPageSize);
    EXPECT_EQ(p.MarginLeft, 0.9f);
    EXPECT_EQ(p.MarginTop, 0.9f);
    EXPECT_EQ(p.MarginRight, 0.9f);
    EXPECT_EQ(p.MarginBottom, 0.9f);
}

TEST_F(SetupVersionsTest, AVersionSevenFileKeepsOnePageSetUpForAllDrawings) {
    // This font and the outline colour are not in the file. They are set before opening because
    // the default title block takes its font style and colour from them.
    FONTLINE = "Courier New";
    SheetOutlineColor = 0x00FF00;
    FixtureFile f = File("7");
    f.Single("PREFERENCES", "MeasX3", 333.0f)
        .Pref("PageSize", 8)
        .Pref("PageSize3", 2)
        .Single("PREFERENCES", "PageScale", 0.375f)
        .Pref("ZoomLevel", 5)
        .Single("PREFERENCES", "ZoomScale", 9.0f)
        .Single("PREFERENCES", "Drawing2TBPosX", 5.0f)
        .Single("PREFERENCES", "Drawing2TBWidth", 7.0f)
        .Pref("Drawing2TBVisible", 0)
        .Text("PREFERENCES", "UserLayer50Name", "Fifty")
        .Text("PREFERENCES", "UserLayer51Name", "not read")
        .Single("PREFERENCES", "Page3Margin0", 0.5f)
        .Single("PREFERENCES", "Page3Margin3", 0.6f)
        .Text("PREFERENCES", "Page3Name", "not read")
        .Text("DIMMERARRAY2", "Rack", "B")
        .Int("DIMMERARRAY", "NumberOfDimmers", 2)
        .Int("DIMMERARRAY2", "Number", 7);
    f.Close();
    // Remembered before opening, since the page names of such a file are not read and the design's
    // own must remain.
    const std::string pageName = PageSizes(3).Name;
    Open(f.path());
    // Origins are already kept per drawing in version 7, although the page set-up is still shared,
    // as the loop below shows.
    EXPECT_EQ(DrawingSheets(3).MeasX, 333.0f);
    for (int d = 1; d <= kDrawingCount; ++d) {
        const DrawingSheet& s = DrawingSheets(d);
        EXPECT_EQ(s.PageSize, 11) << d;  // renumbered from 8
        // The page size, scale and zoom level without a drawing number apply to each drawing, so
        // the stored PageSize3 of 2 has no effect.
        EXPECT_EQ(s.PageScale, 0.375f) << d;
        EXPECT_EQ(s.ZoomLevel, MapOldZoomLevel(5)) << d;
        // The stored scale of 9 is ignored in favour of the one that belongs to the level.
        EXPECT_EQ(s.ZoomScale, GetZoomScale(s.ZoomLevel)) << d;
        // Before 8.005 every title block takes the defaults.
        EXPECT_EQ(s.TBWidth, 4.0f) << d;
        // The file stores 0 for drawing 2, together with a position and a width of its own, and
        // none of the three is used.
        EXPECT_EQ(s.TBVisible, 1) << d;
        EXPECT_EQ(s.TBPosX, 0.0f) << d;
        EXPECT_EQ(s.TBFontVenue.Style, "Courier New") << d;
        EXPECT_EQ(s.TBFontUserFields.ForeColor, 0x00FF00u) << d;
        EXPECT_EQ(s.TBFontDrawingName.Size, 10.0f) << d;
    }
    EXPECT_EQ(Layers(50).Name, "Fifty");
    EXPECT_EQ(Layers(51).Name, "Layer 51");
    // The numbered margin keys map to sides: Margin0 is the left one and Margin3 the bottom one.
    EXPECT_EQ(PageSizes(3).MarginLeft, 0.5f);
    EXPECT_EQ(PageSizes(3).MarginBottom, 0.6f);
    EXPECT_EQ(PageSizes(3).Name, pageName);
    ASSERT_EQ(Dimmers.UBound(), 2);
    EXPECT_EQ(Dimmers(2).Rack, "1");  // racks from version 8
    EXPECT_EQ(Dimmers(2).Number, 7);
}

TEST_F(SetupVersionsTest, ColourModesAreReadFromTheVersionsThatHaveThem) {
    struct Case {
        const char* version;
        int16_t viewColorBy;
        int16_t colorBySymbol;
    };
    // Each file stores 1 for both settings, so a 0 comes from the version alone. VIEWCOLORBY is
    // read at 9.15 but not at 9.1, and SETCOLORBYSYMBOL at 9.25 but not at 9.2.
    for (const Case& c :
         {Case{"9.1", 0, 0}, Case{"9.15", 1, 0}, Case{"9.2", 1, 0}, Case{"9.25", 1, 1}}) {
        FixtureFile f = File(c.version);
        f.Pref("VIEWCOLORBY", 1).Pref("SETCOLORBYSYMBOL", 1);
        f.Close();
        Open(f.path());
        EXPECT_EQ(VIEWCOLORBY, c.viewColorBy) << c.version;
        EXPECT_EQ(SETCOLORBYSYMBOL, c.colorBySymbol) << c.version;
    }
}

TEST_F(SetupVersionsTest, AFileWithoutSavedViewsGetsTheDefaultView) {
    CurrentDrawing = 2;
    DrawingSheets(2).GridSpacing = 30.0f;
    DrawingSheets(2).ZoomLevel = 9;
    // The view modes are program state and not part of this file; the default view is expected to
    // copy them as they are when the file is opened.
    FocusMode = -1;
    PictorialView = -1;
    FixtureFile f = File("10.0.0");
    f.Pref("ViewOrigin", 0).Single("PREFERENCES", "GridSpacing2", 30.0f);
    f.Close();
    Open(f.path());
    ASSERT_EQ(SavedViewValues().SavedViews.UBound(), 1);
    const SavedView& v = SavedViewValues().SavedViews(1);
    EXPECT_EQ(v.Name, "Default View");
    EXPECT_EQ(v.Drawing, 1);
    EXPECT_EQ(v.Origin, 0);
    EXPECT_EQ(v.GridSpacing, 30.0f);
    // Compared with the drawing as it is after opening and not with the 9 set above, because
    // opening puts drawings back to the standard zoom.
    EXPECT_EQ(v.ZoomLevel, DrawingSheets(2).ZoomLevel);
    EXPECT_EQ(v.FocusMode, -1);
    EXPECT_EQ(v.HangMode, 0);
    EXPECT_EQ(v.PictorialView, -1);
    // A view made up by the program keeps a scale of 0, whereas a stored view with 0 takes over
    // the scale of its drawing.
    EXPECT_EQ(v.PageScale, 0.0f);
    for (int16_t shown : v.LayerDisplay) EXPECT_EQ(shown, -1);
}

TEST_F(SetupVersionsTest, SavedViewsOfOlderFilesAndTheirDefaults) {
    struct Case {
        const char* version;
        int16_t storedLevel;
        int16_t level;
    };
    // Levels of files before version 10 are old zoom codes; this program's
    // own levels read back as written, so no saved view drifts.
    for (const Case& c : {Case{"9.5", 2, MapOldZoomLevel(2)}, Case{"9.5", 19, 22},
                          Case{"10.0.0", 2, 2}, Case{"10.0.0", 19, 19}}) {
        FixtureFile f = File(c.version);
        // The view stores a title block of 1, a focus mode of 5, a zoom scale of 7 and a page
        // scale of 0, none of which is kept as it stands. The page scale is taken from drawing 3,
        // the one the view names.
        f.Int("SAVEDVIEWS", "NUMBEROFSAVEDVIEWS", 1)
            .Int("SAVEDVIEWS", "View1Drawing", 3)
            .Int("SAVEDVIEWS", "View1TitleBlock", 1)
            .Int("SAVEDVIEWS", "View1FocusMode", 5)
            .Int("SAVEDVIEWS", "View1ZoomLevel", c.storedLevel)
            .Single("SAVEDVIEWS", "View1ZoomScale", 7.0f)
            .Single("SAVEDVIEWS", "View1PageScale", 0.0f)
            .Single("PREFERENCES", "PageScale3", 0.0625f)
            .Int("PREFERENCES", "PageSize3", 4);
        f.Close();
        Open(f.path());
        ASSERT_EQ(SavedViewValues().SavedViews.UBound(), 1);
        const SavedView& v = SavedViewValues().SavedViews(1);
        EXPECT_EQ(v.ZoomLevel, c.level) << c.version << " " << c.storedLevel;
        EXPECT_EQ(v.ZoomScale, GetZoomScale(c.level));
        EXPECT_EQ(v.TitleBlock, -1);
        EXPECT_EQ(v.FocusMode, -1);
        // From here on mostly keys the file does not have: the name is built from the view's
        // number, the outline and grid are on, and the grid spacing is 48.
        EXPECT_EQ(v.Name, "View 1");
        EXPECT_EQ(v.SheetOutline, -1);
        EXPECT_EQ(v.Grid, -1);
        EXPECT_EQ(v.GridSpacing, 48.0f);
        EXPECT_EQ(v.PageScale, 0.0625f);  // its drawing's
        EXPECT_EQ(v.LayerDisplay(17), -1);
        // The file says nothing about view 0, yet it gets a name by the same rule.
        EXPECT_EQ(SavedViewValues().SavedViews(0).Name, "View 0");
    }
}

TEST_F(SetupVersionsTest, ATitleBlockOfOneIsShownBeforeSavingToo) {
    // A value of 1 means shown but is not the stored form. Saving turns it into -1 in the live
    // design as well as in the file, and both are checked.
    SavedViewValues().SavedViews(1).TitleBlock = 1;
    const std::string path = folder_.File("titleblock.ovd");
    Save(path);
    EXPECT_EQ(SavedFile(path).Int("SAVEDVIEWS", "View1TitleBlock"), -1);
    EXPECT_EQ(SavedViewValues().SavedViews(1).TitleBlock, -1);
}

TEST_F(SetupVersionsTest, PatchTablesAreReplacedAndChannelNumbersReadAsText) {
    FixtureFile f = File("10.0.0");
    // One channel number is stored as a number and one as text with blanks around it. Both arrive
    // as text without blanks.
    f.Int("CHANNELARRAY", "Number", 2)
        .Int("CHANNELARRAY1", "Number", 12)
        .Text("CHANNELARRAY2", "Number", " 14 ");
    f.Close();
    Open(f.path());
    // No dimmer section: the table is emptied.
    EXPECT_EQ(Dimmers.UBound(), 0);
    ASSERT_EQ(Channels.UBound(), 2);
    EXPECT_EQ(Channels(1).Number, "12");
    EXPECT_EQ(Channels(2).Number, "14");

    // The blanks must not reach the file: the number is written so that it reads as 21.
    Channels(1).Number = " 21 ";
    const std::string path = folder_.File("channels.ovd");
    Save(path);
    EXPECT_EQ(SavedFile(path).Int("CHANNELARRAY1", "Number"), 21);
    Open(path);
    EXPECT_EQ(Channels(1).Number, "21");
}

TEST_F(SetupVersionsTest, FullDimmerAndChannelTablesRead) {
    // The largest tables a file may list. One row more, 4097, is reported as damage in the test of
    // the counts.
    Dimmers.ReDim(0, kMaxPatchRows);
    Channels.ReDim(0, kMaxPatchRows);
    for (int32_t i = 1; i <= kMaxPatchRows; ++i) {
        Dimmers(i).Number = static_cast<int16_t>(i);
        Channels(i).Number = std::to_string(i);
    }
    const std::string path = folder_.File("patch.ovd");
    Save(path);
    // Without the reset the full tables would still be in memory and the checks below would prove
    // nothing about the file.
    ResetDesign();
    Open(path);
    ASSERT_EQ(Dimmers.UBound(), kMaxPatchRows);
    ASSERT_EQ(Channels.UBound(), kMaxPatchRows);
    EXPECT_EQ(Dimmers(kMaxPatchRows).Number, kMaxPatchRows);
    EXPECT_EQ(Channels(kMaxPatchRows).Number, "4096");
}

TEST_F(SetupVersionsTest, GroupNamesAreTrimmed) {
    FixtureFile f = File("10.0.0");
    // Group 2 has no key although the count is 3, so it becomes an empty name and Group 3 keeps
    // its place.
    f.Int("GROUPS", "GROUPSNUMBER", 3).Text("GROUPS", "Group1", "  Front  ");
    f.Text("GROUPS", "Group3", "Back");
    f.Close();
    Open(f.path());
    EXPECT_EQ(GroupNames.Items(), (std::vector<std::string>{"", "Front", "", "Back"}));
}

TEST_F(SetupVersionsTest, AFileWithoutComponentsKeepsTheDesignsInventory) {
    // A copy, so that it keeps the state from before the opening. Components differ here from
    // dimmers and cues, whose tables are emptied when the file has no section for them.
    const std::vector<Component> before = Components.Items();
    FixtureFile f = File("9.0");
    f.Close();
    Open(f.path());
    EXPECT_EQ(Components.Items(), before);
    EXPECT_EQ(CueList.UBound(), 0);  // no cue list: an empty one
}

// A count no design could hold, or more than its file holds, is reported as
// damage; the section reads as without a count and the rest of the file is
// read.
TEST_F(SetupVersionsTest, CountsBeyondWhatAFileHoldsAreReportedAndNeverAllocated) {
    struct Case {
        const char* section;
        const char* key;
        int32_t count;
        const char* note;
        // Checks the state the section should be left in, which differs by table: dimmers are
        // emptied, group names keep what the design had, and saved views get the default view.
        std::function<bool()> asWithoutCount;
    };
    // Captured by reference in the group case below, so it has to be declared before the cases and
    // outlive them.
    const std::vector<std::string> groups = {"", "Kept"};
    // There are three kinds of damage: a count above the table's own limit, such as 4097 dimmers;
    // one outside 0 to 32767, such as -5 or 40000 cues; and one that is allowed in itself but
    // larger than the file can back, such as 4000 dimmers in a file with no dimmer rows.
    const Case cases[] = {
        {"DIMMERARRAY", "NumberOfDimmers", 4097, "lists 4097 dimmers, more than the 4096",
         [] { return Dimmers.UBound() == 0; }},
        {"DIMMERARRAY", "NumberOfDimmers", -1,
         "lists -1 dimmers, a number a design cannot hold (0 to 4096). The dimmers were not read.",
         [] { return Dimmers.UBound() == 0; }},
        {"DIMMERARRAY", "NumberOfDimmers", 4000, "lists 4000 dimmers, more than the file holds",
         [] { return Dimmers.UBound() == 0; }},
        {"CHANNELARRAY", "Number", 5000, "lists 5000 channels, more than the 4096",
         [] { return Channels.UBound() == 0; }},
        {"CUES", "Number", 40000, "lists 40000 cues, a number a design cannot hold (0 to 32767)",
         [] { return CueList.UBound() == 0; }},
        {"CUES", "Number", -5, "lists -5 cues", [] { return CueList.UBound() == 0; }},
        {"GROUPS", "GROUPSNUMBER", 30000,
         "lists 30000 group names, more than the file holds. The group names were not read.",
         [&groups] { return GroupNames.Items() == groups; }},
        {"SAVEDVIEWS", "NUMBEROFSAVEDVIEWS", 32768, "lists 32768 saved views",
         [] {
             return SavedViewValues().SavedViews.UBound() == 1 &&
                    SavedViewValues().SavedViews(1).Name == "Default View";
         }},
        {"ComponentTypes", "Number", 600, "lists 600 component types, more than the file holds",
         [] { return ComponentTypes.UBound() == kBuiltInComponentTypeCount; }},
        {"PREFERENCES", "PRODUCTION_ImageLines", 2147483647,
         "lists 2147483647 lines of the production picture, more than the file holds. The "
         "picture was not read.",
         [] { return ProductionImageText.empty(); }},
        {"PREFERENCES", "PRODUCTION_ImageLines", -3, "lists -3 lines of the production picture",
         [] { return ProductionImageText.empty(); }},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh design, so the result of one cannot satisfy the check of
        // the next.
        ResetDesign();
        GroupNames.ReDim(0, 1);
        GroupNames(1) = "Kept";
        FixtureFile f = File("10.0.0");
        // The venue belongs to a different matter than the bad count; finding it after opening
        // shows that the rest of the file was still read.
        f.Int(c.section, c.key, c.count).Text("PREFERENCES", "VENUE", "Read");
        f.Close();
        ScriptedUi ui;
        // Supplies the answer to the damage message in advance, as nobody is there to press a
        // button.
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(f.path(), 0, 0), 0);
        // An ASSERT, because the next line takes the first prompt and needs it to exist. It also
        // requires that the damage is reported once only.
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.note;
        const std::string& text = ui.Prompts()[0].text;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with that text.
        EXPECT_EQ(text.rfind("The design file " + f.path() + " is damaged:", 0), 0u) << text;
        EXPECT_NE(text.find(c.note), std::string::npos) << text;
        EXPECT_TRUE(c.asWithoutCount()) << c.note;
        EXPECT_EQ(VENUE, "Read") << c.note;
    }
}

TEST_F(SetupVersionsTest, TheLayerDisplayOfAnotherFileLeavesTheDesignsLayers) {
    FixtureFile f = File("8.0");  // fifty layers
    f.Int("PREFERENCES", "UserLayer3Display", 0).Int("PREFERENCES", "UserLayer60Display", 0);
    f.Close();
    Layers(3).Name = "Mine";
    Layers(3).Display = -1;
    const std::vector<Layer> before = Layers.Items();
    // One element for each layer plus element 0. It starts at zero, so a -1 found later was
    // written by the call.
    int16_t display[kUserLayerCount + 1] = {};
    ASSERT_NE(OpenDataFile(f.path(), 0), 0);
    KeyPass pass;
    pass.direction = kFileRead;
    // Set by hand because this test calls the layer section directly and does not go through
    // reading the header.
    pass.version = 8.0;
    PlotFileIO_Layers(pass, 0, -1, display);
    CloseDataFile();
    // Checks that the flags went only to the array: layer 3 keeps its name "Mine" and stays shown,
    // although the file hides it.
    EXPECT_EQ(Layers.Items(), before);
    // Layer 0 is not in the file, so its flag comes from the design.
    EXPECT_EQ(display[0], Layers(0).Display);
    EXPECT_EQ(display[3], 0);
    EXPECT_EQ(display[4], -1);
    EXPECT_EQ(display[60], -1);  // beyond the fifty layers of the file
}

}  // namespace
}  // namespace plotfile_test
