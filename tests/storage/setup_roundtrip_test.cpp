// Saving and reopening the header, preference, drawing set-up, component,
// dimmer, channel and cue sections of a design.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "plotfile_testing.h"
#include "setup_design.h"

namespace plotfile_test {
namespace {

// Adds nothing to the base fixture, which provides the folder, Save and Open used below; it gives
// these tests a suite name of their own.
class SetupRoundTripTest : public DesignFileTest {};

TEST_F(SetupRoundTripTest, AFullDesignReopensWithEveryValueEqual) {
    FillSetupDesign();
    // Taken before saving, so a value that saving itself changes in the live design would also
    // show up as a difference after reopening.
    const SetupSnapshot saved = TakeSetupSnapshot();
    const std::string path = folder_.File("full.ovd");
    Save(path);
    EXPECT_EQ(FileVersion, ProgramVersionText());

    ResetDesign();
    // Proves that the reset really removed the filled values. Without this check the comparison
    // below could pass on leftovers, with nothing read from the file.
    ASSERT_NE(TakeSetupSnapshot(), saved);
    Open(path);
    ExpectSameSetup(TakeSetupSnapshot(), saved);
    EXPECT_EQ(FileApplication, "Darvello");
    EXPECT_EQ(FileVersion, ProgramVersionText());
}

// The values an empty design changes on the way, each by a documented rule
// of reading: zero title-block sizes take their defaults, every drawing
// reopens at the standard zoom, a design without production name is a "New
// Production", a dimmer without rack is on rack "1", the drawing count is at
// least 1, a view whose page scale and grid are 0 takes its drawing's, a
// view's zoom scale is that of its level, and views keep no flag of layer 0.
SetupSnapshot EmptyDesignAsReopened(SetupSnapshot s) {
    // Starts at 1 because element 0 is not a stored drawing and keeps its zeros.
    for (size_t i = 1; i < s.drawings.size(); ++i) {
        DrawingSheet& d = s.drawings[i];
        d.ZoomLevel = MapOldZoomLevel(2);
        d.ZoomScale = GetZoomScale(d.ZoomLevel);
        // Each default applies only to an exact zero, so a size the empty design already has is
        // expected back unchanged.
        if (d.TBWidth == 0.0f) d.TBWidth = 4.0f;
        if (d.TBHeight == 0.0f) d.TBHeight = 1.15f;
        if (d.TBHgtVenue == 0.0f) d.TBHgtVenue = 0.25f;
        if (d.TBHgtProduction == 0.0f) d.TBHgtProduction = 0.21f;
        if (d.TBHgtDrawingName == 0.0f) d.TBHgtDrawingName = 0.21f;
        if (d.TBHgtUserFields == 0.0f) d.TBHgtUserFields = 0.16f;
        if (d.TBFontVenue.Size == 0.0f) d.TBFontVenue.Size = 12.0f;
        if (d.TBFontProduction.Size == 0.0f) d.TBFontProduction.Size = 12.0f;
        if (d.TBFontDrawingName.Size == 0.0f) d.TBFontDrawingName.Size = 10.0f;
        if (d.TBFontUserFields.Size == 0.0f) d.TBFontUserFields.Size = 10.0f;
    }
    const std::vector<std::string*> texts = TextSettings();
    // Finds the copy of a setting by the address of the live one, relying on texts having the
    // order of TextSettings(). The address of a setting outside that list gives an index equal to
    // the size, and at() then throws instead of reaching past the end.
    const auto text = [&](const std::string* setting) -> std::string& {
        const size_t i =
            static_cast<size_t>(std::find(texts.begin(), texts.end(), setting) - texts.begin());
        return s.texts.at(i);
    };
    text(&PRODUCTION) = "New Production";
    text(&DrawingCount) = "1";
    // The address comparison skips row 0, which is not a stored dimmer and keeps its empty rack.
    for (Dimmer& d : s.dimmers)
        if (&d != &s.dimmers[0] && d.Rack.empty()) d.Rack = "1";
    // Includes view 0. The scale taken over comes from the drawing the view names, and the loop
    // above leaves those scales untouched.
    for (SavedView& v : s.views) {
        if (v.GridSpacing == 0.0f) v.GridSpacing = 48.0f;
        if (v.PageScale == 0.0f) v.PageScale = s.drawings[static_cast<size_t>(v.Drawing)].PageScale;
        // Views keep their own level, unlike drawings, so only the scale is recomputed.
        v.ZoomScale = GetZoomScale(v.ZoomLevel);
        v.LayerDisplay(0) = 0;  // views store layers 1 to 250
    }
    return s;
}

TEST_F(SetupRoundTripTest, AnEmptyDesignReopensAsSavedByTheReadingRules) {
    const SetupSnapshot empty = TakeSetupSnapshot();
    const std::string path = folder_.File("empty.ovd");
    Save(path);
    // Fills the design instead of resetting it, so that opening has to overwrite non-empty values
    // in each table. A value that opening failed to replace would stay filled and differ from the
    // expected empty one.
    FillSetupDesign();
    Open(path);
    ExpectSameSetup(TakeSetupSnapshot(), EmptyDesignAsReopened(empty));

    // A second round trip changes nothing more.
    const SetupSnapshot once = TakeSetupSnapshot();
    const std::string again = folder_.File("again.ovd");
    Save(again);
    ResetDesign();
    Open(again);
    ExpectSameSetup(TakeSetupSnapshot(), once);
}

TEST_F(SetupRoundTripTest, AnEmptyDesignWritesItsCountsAndNoRows) {
    // A table dimensioned 0 to 0 has no rows, only element 0. These are emptied by hand because a
    // fresh design already has built-in component types.
    ComponentTypes.ReDim(0, 0);
    Components.ReDim(0, 0);
    ComponentReferences.ReDim(0, 0);
    CueList.ReDim(0, 0);
    const std::string path = folder_.File("counts.ovd");
    Save(path);
    SavedFile file(path);
    EXPECT_EQ(file.Int("ComponentTypes", "Number"), 0);
    EXPECT_EQ(file.Int("Components", "Number"), 0);
    EXPECT_EQ(file.Int("ComponentReferences", "Number"), 0);
    EXPECT_FALSE(file.Has("ComponentType1", "ID"));
    EXPECT_EQ(file.Int("CUES", "Number"), 0);
    // The dimmer table was not emptied above, so the 96 rows of the fresh design are counted.
    EXPECT_EQ(file.Int("DIMMERARRAY", "NumberOfDimmers"), 96);
    EXPECT_EQ(file.Text("EOF", "Error"), "0");

    ResetDesign();
    Open(path);
    // The reset brought the built-in types back, so the 0 comes from the file: a stored count of 0
    // empties the table, while a file with no component section leaves it alone.
    EXPECT_EQ(ComponentTypes.UBound(), 0);
    EXPECT_EQ(Components.UBound(), 0);
    EXPECT_EQ(ComponentReferences.UBound(), 0);
    EXPECT_EQ(CueList.UBound(), 0);
}

TEST_F(SetupRoundTripTest, DeletedComponentsAreLeftOutAndTheRestRenumbered) {
    FillSetupDesign();
    // A Flag of -1 marks a row as deleted. It stays in the table until saving leaves it out.
    ComponentTypes(2).Flag = -1;
    Components(1).Flag = -1;
    Components(4).Flag = -1;
    const std::string path = folder_.File("components.ovd");
    Save(path);
    {
        SavedFile file(path);
        EXPECT_EQ(file.Int("ComponentTypes", "Number"), 3);
        EXPECT_EQ(file.Int("ComponentType2", "ID"), 103);  // type 3, its ID unchanged
        EXPECT_FALSE(file.Has("ComponentType4", "ID"));
        // Of five components the first and fourth are flagged, so 202, 203 and 205 remain and move
        // to rows 1, 2 and 3.
        EXPECT_EQ(file.Int("Components", "Number"), 3);
        EXPECT_EQ(file.Text("ComponentType1", "Description"), "Type described 1");
        // An empty description is written all the same.
        EXPECT_TRUE(file.Has("ComponentType2", "Description"));
    }
    ResetDesign();
    Open(path);
    ASSERT_EQ(ComponentTypes.UBound(), 3);
    EXPECT_EQ(ComponentTypes(1).ID, 101);
    EXPECT_EQ(ComponentTypes(2).ID, 103);
    EXPECT_EQ(ComponentTypes(3).ID, 104);
    ASSERT_EQ(Components.UBound(), 3);
    EXPECT_EQ(Components(1).ID, 202);
    EXPECT_EQ(Components(2).ID, 203);
    EXPECT_EQ(Components(3).ID, 205);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(Components(i).Flag, 0);
}

TEST_F(SetupRoundTripTest, KeysLeftOutWhenEmptyAndCuesUnderTheirOwnNumbers) {
    FillSetupDesign({.dimmers = 3, .channels = 2, .cues = 3});
    // Clears the whole row and then gives it back its number, the one key a dimmer row is expected
    // to keep when the rest is empty.
    Dimmers(2) = Dimmer{};
    Dimmers(2).Number = 2;
    Channels(2).Value = 0;
    Channels(2).Type = 0;
    Channels(2).Alias.clear();
    // An empty cue still takes up its place: the count stays 3 and the third cue is still CUE3,
    // unlike components, where the rows close up.
    CueList(2) = Cue{};
    CueList(3).FadeIn = 0.0f;
    CueList(3).Levels(7) = 0;
    const std::string path = folder_.File("sparse.ovd");
    Save(path);
    {
        SavedFile file(path);
        EXPECT_EQ(file.Int("DIMMERARRAY2", "Number"), 2);
        for (const char* key : {"Rack", "Load", "Value"})
            EXPECT_FALSE(file.Has("DIMMERARRAY2", key));
        // Row 2 was filled as k + 100, so the number is 102 and not the row.
        EXPECT_EQ(file.Int("CHANNELARRAY2", "Number"), 102);
        for (const char* key : {"Alias", "Value", "Type"})
            EXPECT_FALSE(file.Has("CHANNELARRAY2", key));
        EXPECT_FALSE(file.Has("CUE2", "Name"));
        EXPECT_FALSE(file.Has("CUE3", "FadeIn"));  // no fade, no key
        EXPECT_FALSE(file.Has("CUE3", "CH7"));
        EXPECT_TRUE(file.Has("CUE3", "CH8"));
        EXPECT_EQ(file.Int("CUES", "Number"), 3);
    }
    ResetDesign();
    Open(path);
    // The rack had no key, and a dimmer without one is read as rack "1"; the absent load is read
    // as 0.
    EXPECT_EQ(Dimmers(2).Rack, "1");
    EXPECT_EQ(Dimmers(2).Load, 0);
    ASSERT_EQ(CueList.UBound(), 3);
    EXPECT_EQ(CueList(2), Cue{});
    EXPECT_EQ(CueList(3).Name, "Cue 3");
    EXPECT_EQ(CueList(3).FadeIn, 0.0f);
    EXPECT_EQ(CueList(3).Levels(7), 0);
}

TEST_F(SetupRoundTripTest, OpeningClearsTheLiveOutputAndSelections) {
    FillSetupDesign({.cues = 2});
    const std::string path = folder_.File("cues.ovd");
    Save(path);
    // Set after saving and not followed by a reset, so it is opening itself that has to clear
    // them.
    CueList(0).Levels(12) = 200;
    CueList(1).Selected(4) = -1;
    Open(path);
    EXPECT_EQ(CueList(0), Cue{});
    EXPECT_EQ(CueList(1).Selected(4), 0);
}

TEST_F(SetupRoundTripTest, FontSizesAreStoredAsWholeNumbers) {
    FONTTEXTSIZE = 10.5f;
    FONTINSTSIZE = 11.5f;
    const std::string path = folder_.File("fonts.ovd");
    Save(path);
    SavedFile file(path);
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. Cutting off would give
    // 10 and 11, rounding up would give 11 and 12, so the pair tells the three apart.
    EXPECT_EQ(file.Int("PREFERENCES", "FONTTEXTSIZE"), 10);
    EXPECT_EQ(file.Int("PREFERENCES", "FONTINSTSIZE"), 12);
    Open(path);
    EXPECT_EQ(FONTTEXTSIZE, 10.0f);
    EXPECT_EQ(FONTINSTSIZE, 12.0f);
}

TEST_F(SetupRoundTripTest, GridAndOriginFollowTheDrawingWindowWhenItIsLoaded) {
    DisplayPreferences(1).ViewGrid = 0;
    DisplayPreferences(1).ViewOrigin = 0;
    // The hooks answer -1 while the preferences hold 0, so the saved value shows which of the two
    // was used.
    DrawingWindowFileHooks().gridChecked = [] { return int16_t{-1}; };
    DrawingWindowFileHooks().originChecked = [] { return int16_t{-1}; };
    const std::string path = folder_.File("grid.ovd");
    Save(path);
    SavedFile file(path);
    EXPECT_EQ(file.Int("PREFERENCES", "ViewGrid"), -1);
    EXPECT_EQ(file.Int("PREFERENCES", "ViewOrigin"), -1);
}

TEST_F(SetupRoundTripTest, TheHeaderNamesTheProgramAndItsFolders) {
    CurrentFileName = folder_.File("named.ovd");
    LibraryDirectory = "/lib/folder";
    DmxLibraryFolder = "/dmx/folder";
    // Saves under the current file name, so the path in the header can be compared with it.
    Save(CurrentFileName);
    SavedFile file(CurrentFileName);
    EXPECT_EQ(file.Text("HEADER", "Application"), "Darvello");
    EXPECT_EQ(file.Text("HEADER", "Exe"), "darvello");
    EXPECT_EQ(file.Text("HEADER", "Version"), ProgramVersionText());
    EXPECT_EQ(file.Text("HEADER", "FileSavedPath"), CurrentFileName);
    EXPECT_EQ(file.Text("HEADER", "LibDir"), "/lib/folder");
    EXPECT_EQ(file.Text("HEADER", "mDMXdllDir"), "/dmx/folder");
    // Only the presence of these folder keys is checked, not their values; the streamed key names
    // the one that failed.
    for (const char* key :
         {"ProgramDir", "FileDirectory", "RefDirectory", "BrowserDirectory", "PictureDir",
          "PatternDirectory", "SymbolDirectory", "ModelDir", "TextureDir"})
        EXPECT_TRUE(file.Has("HEADER", key)) << key;
}

}  // namespace
}  // namespace plotfile_test
