/*
 * Writes known values into the program's global settings and tables, copies them into a
 * SetupSnapshot and compares two snapshots with gtest expectations. The first functions return
 * pointers to the live settings; FillSetupDesign writes through these lists and TakeSetupSnapshot
 * reads through the same ones, so a setting added to a list is filled, captured and compared with
 * no further change. A round trip fills, takes a snapshot, saves, resets, opens and takes a second
 * snapshot for ExpectSameSetup. There is one shared design, so a snapshot holds copies that stay
 * as they were when the design changes.
 */
#pragma once
// A design whose header, preference, drawing set-up, component, dimmer,
// channel and cue tables are all filled with values no reading rule
// changes, and a snapshot of everything those sections carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/zoomlevels.h"
#include "testing/display_diff.h"
#include "testing/record_diff.h"

namespace plotfile_test {

// Order matters in these lists: the filling numbers the entries by position and the snapshot
// stores them by position. With the count starting at 3, AutoSave gets 3 and DefaultLayerGrip, the
// 36th entry, gets 38. Two snapshots can be compared only while both were taken with the same
// list.
inline std::vector<int16_t*> Int16Preferences() {
    return {&AutoSave,
            &SymbolsSavedToDrawing,
            &MeasureSystem,
            &UnitsPerFoot,
            &StageFloor,
            &AlignInstruments,
            &AlignGraphicText,
            &NoInstAttrRotation,
            &ShowInstrumentsColored,
            &ClearPipeUnderInstruments,
            &FullZoomDetail,
            &CArrayRows,
            &CArrayCols,
            &RENUMBERRL,
            &RENUMBERBT,
            &SHOWCOLORALIAS,
            &SHOWNOCOLOR,
            &ATTRIBUTEPROMPT,
            &TRIMHGTPROMPT,
            &FOCUSPROMPT,
            &VIEWCOLORBY,
            &SETCOLORBYSYMBOL,
            &NumDMXBus,
            &MAXPACKS,
            &CIRCUITMAX,
            &CIRCUITMAXLOAD,
            &DIMMERMAXLOAD,
            &TEXTBOLD,
            &FONTTEXTITALIC,
            &FONTTEXTUNDERLINE,
            &FONTTEXTSTRIKETHRU,
            &DefaultLayerLegend,
            &DefaultLayerInst,
            &DefaultLayerPipe,
            &DefaultLayerDistro,
            &DefaultLayerGrip};
}
inline std::vector<uint32_t*> ColourPreferences() {
    return {&BackGrndColor3D, &PreHungInstrumentColor, &MoveColor,        &CircuitColor, &PipeColor,
            &InstrumentColor, &InstrumentFillColor,    &LabelColor,       &GridColor,    &LineColor,
            &TextColor,       &GraphicColor,           &SheetOutlineColor};
}
inline std::vector<float*> SinglePreferences() {
    return {&FindWidth, &CArrayRowSpc, &CArrayColSpc, &CurrentFocusHgt, &PRODUCTION_IMAGESIZERATIO};
}
// Font sizes: stored as whole numbers.
inline std::vector<float*> FontSizes() {
    // Kept apart from SinglePreferences because a fraction would not survive saving: 10.5 comes
    // back as 10. The filling therefore steps these by whole numbers.
    return {&FONTTEXTSIZE, &FONTINSTSIZE,         &FONTPIPESIZE,        &FONTCIRCUITSIZE,
            &FONTLINESIZE, &REPORTFONTSIZEHEADER, &REPORTFONTSIZETITLE, &REPORTFONTSIZEBODY};
}
inline std::vector<std::string*> TextSettings() {
    // A pointer's position here is also its index in SetupSnapshot::texts. PRODUCTION is the tenth
    // entry, so its copy is texts[9].
    return {&NOCOLOR,
            &CIRCUITTYPE,
            &FONTTEXT,
            &FONTINST,
            &FONTPIPE,
            &FONTCIRCUIT,
            &FONTLINE,
            &FONTREPORT,
            &VENUE,
            &PRODUCTION,
            &DESIGNER,
            &DIRECTOR,
            &DRAFTSMAN,
            &TBLOCKKUSERLABEL,
            &PRODUCTION_DATE,
            &PRODUCTION_OVERVIEW,
            &PRODUCTION_NOTES,
            &PRODUCTION_IMAGEFILENAME,
            &PRODUCTION_CREDITS,
            &PRODUCTION_DESCRIPTION,
            &PRODUCTION_PRODUCER,
            &DESIGNER_SOUND,
            &DESIGNER_SET,
            &DESIGNER_COSTUME,
            &CHOREOGRAPHER,
            &CLOUDPROJECTID,
            &DrawingCount,
            &ProductionImageText};
}
// The stored switches of the display preferences (all but the tool bar,
// the captions, the title block switch of old files and the 3D switch).
inline std::vector<int16_t*> DisplaySwitches(DisplayPreferencesRecord& d) {
    // The pointers lead into the record passed in, so they are valid only as long as that record
    // lives.
    return {&d.ViewGrid,          &d.ViewOrigin,
            &d.ShowInstruments,   &d.ShowSimplifiedSymbols,
            &d.ShowInstNums,      &d.ShowColorNum,
            &d.ShowChannelNums,   &d.ShowDimmerNums,
            &d.ShowCircuitNums,   &d.ShowInstPurpose,
            &d.ShowWattage,       &d.ShowLamping,
            &d.ShowFieldAngle,    &d.ShowUserLabel,
            &d.ShowScrollerCh,    &d.ShowPipes,
            &d.ShowCircuits,      &d.ShowSheetOutline,
            &d.ShowUSITT,         &d.ShowDMXEndAddr,
            &d.ShowDMXEndAddrRpt, &d.HidePipeTrimRpt,
            &d.HidePipeWeightRpt, &d.ReportPageBreakOnNewPosition,
            &d.Show3DFloor,       &d.NOTONPIPE};
}
inline std::vector<uint32_t*> DisplayColours(DisplayPreferencesRecord& d) {
    return {&d.InstNumColor,       &d.InstColorNumColor,   &d.InstChannelNumColor,
            &d.InstDimmerNumColor, &d.InstCircuitNumColor, &d.InstPurposeColor,
            &d.InstWattageColor,   &d.InstLampingColor,    &d.InstAngleColor,
            &d.InstUserLabelColor};
}

inline void FillTitleBlockFont(TitleBlockFont& f, int k) {
    static const char* const kInstalled[] = {"Arial", "Times New Roman", "Courier New",
                                             "MS Sans Serif", "DejaVu Sans"};
    // The remainders keep k usable at any non-negative value: the style index stays within 0 to 4,
    // the size within 9 to 15, and the colour factor within 1 to 50, where the largest byte is 3 *
    // 50 = 150 and nothing carries into the next one. For k = 12 the font is "Courier New", size
    // 14, colour 0x0D1A27, italic 1.
    f.Style = kInstalled[k % 5];
    f.Size = 9.0f + static_cast<float>(k % 7);
    f.ForeColor = 0x010203u * static_cast<uint32_t>(k % 50 + 1);
    f.Bold = -1;
    f.Italic = static_cast<int16_t>(k % 2 ? -1 : 1);
    f.Underline = -1;
}

// Sizes of the filled tables.
struct FillSizes {
    // Each size is the highest index of its table, which runs from 0, so 6 groups make seven
    // elements. A test can override single sizes, as in {.dimmers = 3}, and keep the other
    // defaults. Keep at least 3 component types and no fewer components than references, or the
    // filled IDs point at rows that do not exist.
    int32_t groups = 6;
    int32_t views = 3;
    int32_t componentTypes = 4;
    int32_t components = 5;
    int32_t references = 3;
    int32_t dimmers = 24;
    int32_t channels = 30;
    int32_t cues = 5;
};

// Fills every table and setting the header, preference, drawing set-up,
// component, dimmer, channel and cue sections carry, with values that read
// back as written.
inline void FillSetupDesign(const FillSizes& n = {}) {
    // Counting up gives each setting its own number, so two settings swapped between writing and
    // reading show up as a difference.
    int16_t i16 = 3;
    for (int16_t* p : Int16Preferences()) *p = i16++;
    uint32_t colour = 0x102030;
    // The step raises each of the three bytes by one, from 0x112131 for the first colour to
    // 0x1D2D3D for the thirteenth, with no carry between bytes.
    for (uint32_t* p : ColourPreferences()) *p = (colour += 0x010101);
    DispInstAttWithLayerColor = 0x00ABCDEF;
    float single = 0.25f;
    // Steps of 1.125 from 0.25 give 1.375, 2.5, 3.625, 4.75 and 5.875, which a float holds
    // exactly.
    for (float* p : SinglePreferences()) *p = (single += 1.125f);
    float size = 5.0f;
    for (float* p : FontSizes()) *p = (size += 1.0f);
    int t = 0;
    // This loop must come before the assignments below. They replace entries that cannot keep a
    // plain "setting N" text, such as the drawing count, which has to be a number.
    for (std::string* p : TextSettings()) *p = "setting " + std::to_string(++t);
    // Fonts the program finds installed, so that no font check replaces them.
    FONTTEXT = "Times New Roman";
    FONTINST = "Courier New";
    FONTPIPE = "MS Sans Serif";
    FONTCIRCUIT = "DejaVu Sans";
    FONTLINE = "Arial";
    FONTREPORT = "Courier New";
    DrawingCount = "12";
    ProductionImageText = "QUJDREVGR0hJSktMTU5PUA==";
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    int16_t flip = 0;
    // Alternates -1 and 1, starting with -1 for ViewGrid and 1 for ViewOrigin. Both mean on, so
    // reading has to keep the stored number and not just whether it is zero.
    for (int16_t* p : DisplaySwitches(d)) *p = (flip = static_cast<int16_t>(flip == -1 ? 1 : -1));
    // Continues from the last preference colour, so the display colours run from 0x1F2F3F to
    // 0x314151 and repeat none of the earlier ones.
    for (uint32_t* p : DisplayColours(d)) *p = (colour += 0x020202);

    // Drawings count from 1. Element 0 is left as it is, though the snapshot still copies it.
    for (int s = 1; s <= kDrawingCount; ++s) {
        DrawingSheet& sh = DrawingSheets(s);
        const float f = static_cast<float>(s);
        sh.Name = "Sheet " + std::to_string(s);
        sh.Number = "LX-" + std::to_string(s);
        sh.TBPos = static_cast<int16_t>(s % 5);
        sh.TBPosX = 10.5f * f;
        sh.TBPosY = -4.25f * f;
        sh.TBStyle = static_cast<int16_t>(s % 3 + 1);
        sh.TBFieldSep = static_cast<int16_t>(s % 2 ? -1 : 2);
        // Title block sizes must not be 0, because reading replaces a zero size with a default, a
        // width of 0 becoming 4. Sheet 3 gets a width of 4.875 and a height of 1.6875.
        sh.TBWidth = 4.5f + f / 8.0f;
        sh.TBHeight = 1.5f + f / 16.0f;
        sh.TBVisible = static_cast<int16_t>(s % 2 ? -1 : 1);
        sh.TBHgtVenue = 0.3f;
        sh.TBHgtProduction = 0.31f;
        sh.TBHgtDrawingName = 0.32f;
        sh.TBHgtUserFields = 0.17f;
        // Four consecutive values of k for each sheet give its four fonts different styles and
        // sizes, so fonts mixed up within a title block are noticed.
        FillTitleBlockFont(sh.TBFontVenue, 4 * s);
        FillTitleBlockFont(sh.TBFontProduction, 4 * s + 1);
        FillTitleBlockFont(sh.TBFontDrawingName, 4 * s + 2);
        FillTitleBlockFont(sh.TBFontUserFields, 4 * s + 3);
        sh.MeasX = 100.0f + f;
        sh.MeasY = -200.0f - f;
        sh.PageCenterX = 300.5f + f;
        sh.PageCenterY = 400.25f + f;
        sh.PageSize = static_cast<int16_t>(s % 12);
        sh.PageScale = 0.25f + f / 64.0f;
        sh.ReproductionScale = "1:" + std::to_string(s * 10);
        sh.GridSpacing = 24.0f + f;
        // Every drawing reopens at the standard zoom around its centre.
        sh.ZoomLevel = MapOldZoomLevel(2);
        // Derived from the level and not chosen freely: reopening computes the scale from the
        // level, so another number here would not come back.
        sh.ZoomScale = GetZoomScale(sh.ZoomLevel);
        sh.ZoomCenterX = 12.5f * f;
        sh.ZoomCenterY = -7.75f * f;
    }

    GroupNames.ReDim(0, n.groups);
    for (int32_t g = 1; g <= n.groups; ++g) GroupNames(g) = "Group " + std::to_string(g);
    GroupNames(n.groups) = "";  // empty names are kept too

    for (int l = 1; l <= kUserLayerCount; ++l) {
        Layer& layer = Layers(l);
        layer.Name = "Layer name " + std::to_string(l);
        // Only the second byte changes. Layer 250 gets 0xFA00, which still fits in that byte.
        layer.Color = 0x000100u * static_cast<uint32_t>(l);
        // Together with the freeze below this covers the four combinations: layer 1 shown, layer 3
        // hidden, layer 4 shown and frozen, layer 12 hidden and frozen.
        layer.Display = static_cast<int16_t>(l % 3 ? -1 : 0);
        layer.Freeze = static_cast<int16_t>(l % 4 ? 0 : -1);
    }

    // Page sizes are filled from index 0 up to the count less one, unlike the drawings and layers,
    // which start at 1.
    for (int r = 0; r < kPageSizeCount; ++r) {
        PageSize& p = PageSizes(r);
        const float f = static_cast<float>(r);
        p.Name = "Paper " + std::to_string(r);
        p.Width = 10.0f + f;
        p.Height = 7.5f + f;
        // The four margins of a page differ, so exchanged sides are noticed. Page 3 gets 0.13,
        // 0.23, 0.33 and 0.43.
        p.MarginTop = 0.1f + f / 100.0f;
        p.MarginBottom = 0.2f + f / 100.0f;
        p.MarginLeft = 0.3f + f / 100.0f;
        p.MarginRight = 0.4f + f / 100.0f;
    }

    SavedViewValues().SavedViews.ReDim(0, n.views);
    // View 0 is filled as well, so three views mean four filled elements. Its drawing is v + 1,
    // since drawing numbers start at 1.
    for (int32_t v = 0; v <= n.views; ++v) {
        SavedView& view = SavedViewValues().SavedViews(v);
        const float f = static_cast<float>(v + 1);
        view.Name = "Saved " + std::to_string(v);
        view.Drawing = static_cast<int16_t>(v + 1);
        // The switches of a view use only -1 and 0. Other non-zero values do not survive: a title
        // block of 1 is saved as -1, and a focus mode of 5 reads as -1.
        view.SheetOutline = static_cast<int16_t>(v % 2 ? 0 : -1);
        view.TitleBlock = static_cast<int16_t>(v % 2 ? -1 : 0);
        view.PageSize = static_cast<int16_t>(v + 2);
        // Neither this nor the grid spacing may be 0, because reading would put the drawing's
        // scale or a spacing of 48 in its place.
        view.PageScale = 0.125f * f;
        view.PagecenterX = 50.0f * f;
        view.PagecenterY = 60.0f * f;
        view.Origin = static_cast<int16_t>(v % 2 ? -1 : 0);
        view.Grid = static_cast<int16_t>(v % 2 ? 0 : -1);
        view.GridSpacing = 12.0f * f;
        // Views keep the level they were saved with.
        view.ZoomLevel = static_cast<int16_t>(7 + 5 * v);
        // Levels 7, 12, 17 and 22 for views 0 to 3, each with the scale that reading will compute
        // from it.
        view.ZoomScale = GetZoomScale(view.ZoomLevel);
        view.ZoomCenterX = -15.5f * f;
        view.ZoomCenterY = 22.75f * f;
        view.ViewBy = static_cast<int16_t>(v % 2);
        view.FocusMode = -1;
        view.HangMode = static_cast<int16_t>(v % 2 ? -1 : 0);
        view.PictorialView = static_cast<int16_t>(v % 2 ? 0 : -1);
        view.LayerDisplay(0) = 0;  // layer 0 is not stored
        // The hidden layers shift by one from view to view: view 0 hides 5, 10, 15 and so on, view
        // 1 hides 4, 9, 14. Layer flags read into the wrong view therefore differ.
        for (int l = 1; l <= kUserLayerCount; ++l)
            view.LayerDisplay(l) = static_cast<int16_t>((l + v) % 5 ? -1 : 0);
    }

    ComponentTypes.ReDim(0, n.componentTypes);
    for (int32_t k = 1; k <= n.componentTypes; ++k) {
        ComponentType& c = ComponentTypes(k);
        // IDs start from 100 for types, 200 for components and 300 for references, so code that
        // confuses an ID with a row number, or one kind of ID with another, gives a visible
        // difference.
        c.ID = static_cast<int16_t>(100 + k);
        c.Name = "Type " + std::to_string(k);
        // Type 2 has an empty description, so a full round trip covers one.
        c.Description = k == 2 ? "" : "Type described " + std::to_string(k);
    }
    Components.ReDim(0, n.components);
    for (int32_t k = 1; k <= n.components; ++k) {
        Component& c = Components(k);
        c.ID = static_cast<int16_t>(200 + k);
        // Cycles through the types 102, 103 and 101, which needs at least three types in the
        // table.
        c.Type = static_cast<int16_t>(100 + k % 3 + 1);
        c.Manuf = "Maker " + std::to_string(k);
        c.Name = "Part " + std::to_string(k);
        c.Description = "Part described " + std::to_string(k);
        c.Qty = static_cast<int16_t>(k * 3);
    }
    ComponentReferences.ReDim(0, n.references);
    for (int32_t k = 1; k <= n.references; ++k) {
        ComponentReference& c = ComponentReferences(k);
        c.ID = static_cast<int16_t>(300 + k);
        c.ItemType = static_cast<int16_t>(k);
        c.ItemID = static_cast<int16_t>(k * 7);
        c.ComponentID = static_cast<int16_t>(200 + k);
        // Negative on purpose of the range: the quantity has to keep its sign through the file.
        c.Qty = static_cast<int16_t>(-k);
    }

    Dimmers.ReDim(0, n.dimmers);
    for (int32_t k = 1; k <= n.dimmers; ++k) {
        Dimmer& dim = Dimmers(k);
        dim.Rack = "R" + std::to_string(k % 4 + 1);
        dim.Number = static_cast<int16_t>(k);
        dim.Load = static_cast<int16_t>(1200 + k);
        // Stays within 1 to 255, wrapping from 255 at k = 254 to 1 at k = 255. A value of 0 would
        // be left out of the file.
        dim.Value = static_cast<int16_t>(k % 255 + 1);
    }
    Channels.ReDim(0, n.channels);
    for (int32_t k = 1; k <= n.channels; ++k) {
        Channel& ch = Channels(k);
        // The channel number is text and differs from the row: row 2 holds channel "102".
        ch.Number = std::to_string(k + 100);
        ch.Alias = "Channel " + std::to_string(k);
        ch.Value = static_cast<int16_t>(k % 255 + 1);
        ch.Type = static_cast<int16_t>(k % 3 + 1);
    }
    CueList.ReDim(0, n.cues);
    // Cue 0 holds the live output, which opening clears, so it is not filled. The Selected flags
    // are left alone for the same reason.
    for (int32_t k = 1; k <= n.cues; ++k) {
        Cue& cue = CueList(k);
        cue.Name = "Cue " + std::to_string(k);
        cue.Note = "Note " + std::to_string(k);
        cue.FadeIn = 1.5f * static_cast<float>(k);
        cue.FadeOut = 2.25f * static_cast<float>(k);
        cue.Link = std::to_string(k + 1);
        cue.Follow = static_cast<int16_t>(k % 2 ? -1 : 1);
        cue.Wait = 0.5f * static_cast<float>(k);
        cue.Delay = 0.75f * static_cast<float>(k);
        // Levels stay within 1 to 255, as a level of 0 gets no key. Channel 1 of cue 1 gets 14 %
        // 255 + 1 = 9 less the 6 of a second step, that is (7 + 1) + 1 = 9.
        for (int c = 1; c <= kDmxChannels; ++c)
            cue.Levels(c) = static_cast<int16_t>((c * 7 + k) % 255 + 1);
    }
}

// Everything the setup sections carry.
struct SetupSnapshot {
    std::vector<int16_t> int16s;
    std::vector<uint32_t> colours;
    // Holds the SinglePreferences first and the font sizes after them, so singles[5] is
    // FONTTEXTSIZE.
    std::vector<float> singles;
    std::vector<std::string> texts;
    int32_t attributeColour = 0;
    DisplayPreferencesRecord display;
    std::vector<DrawingSheet> drawings;
    std::vector<std::string> groups;
    std::vector<Layer> layers;
    std::vector<PageSize> pages;
    std::vector<SavedView> views;
    std::vector<ComponentType> componentTypes;
    std::vector<Component> components;
    std::vector<ComponentReference> references;
    std::vector<Dimmer> dimmers;
    std::vector<Channel> channels;
    std::vector<Cue> cues;
    // Compares the members in full and floats exactly, with no tolerance. A new member is taken
    // into the comparison by itself, but TakeSetupSnapshot must also fill it.
    bool operator==(const SetupSnapshot&) const = default;
};

inline SetupSnapshot TakeSetupSnapshot() {
    SetupSnapshot s;
    for (int16_t* p : Int16Preferences()) s.int16s.push_back(*p);
    for (uint32_t* p : ColourPreferences()) s.colours.push_back(*p);
    for (float* p : SinglePreferences()) s.singles.push_back(*p);
    for (float* p : FontSizes()) s.singles.push_back(*p);
    for (std::string* p : TextSettings()) s.texts.push_back(*p);
    s.attributeColour = DispInstAttWithLayerColor;
    s.display = DisplayPreferences(1);
    // Items() includes element 0, so indexes agree with the tables: drawings[1] is drawing 1.
    s.drawings = DrawingSheets.Items();
    s.groups = GroupNames.Items();
    s.layers = Layers.Items();
    s.pages = PageSizes.Items();
    s.views = SavedViewValues().SavedViews.Items();
    s.componentTypes = RecordsOf(ComponentTypes);
    s.components = RecordsOf(Components);
    s.references = RecordsOf(ComponentReferences);
    s.dimmers = Dimmers.Items();
    s.channels = Channels.Items();
    s.cues = CueList.Items();
    return s;
}

// Compares two snapshots part by part, printing the fields of each row that differs.
inline void ExpectSameSetup(const SetupSnapshot& read, const SetupSnapshot& expected) {
    EXPECT_EQ(read.int16s, expected.int16s);
    EXPECT_EQ(read.colours, expected.colours);
    EXPECT_EQ(read.singles, expected.singles);
    EXPECT_EQ(read.texts, expected.texts);
    EXPECT_EQ(read.attributeColour, expected.attributeColour);
    EXPECT_DISPLAY_EQ(read.display, expected.display);
    EXPECT_RECORDS_EQ(read.drawings, expected.drawings, kDrawingSheetKeys) << "drawings";
    EXPECT_EQ(read.groups, expected.groups);
    EXPECT_RECORDS_EQ(read.layers, expected.layers, kLayerKeys) << "layers";
    EXPECT_RECORDS_EQ(read.pages, expected.pages, kPageSizeKeys) << "page sizes";
    EXPECT_RECORDS_EQ(read.views, expected.views, kSavedViewKeys) << "saved views";
    EXPECT_RECORDS_EQ(read.componentTypes, expected.componentTypes, kComponentTypeKeys)
        << "component types";
    EXPECT_RECORDS_EQ(read.components, expected.components, kComponentKeys) << "components";
    EXPECT_RECORDS_EQ(read.references, expected.references, kComponentReferenceKeys)
        << "references";
    EXPECT_RECORDS_EQ(read.dimmers, expected.dimmers, kDimmerKeys) << "dimmers";
    EXPECT_RECORDS_EQ(read.channels, expected.channels, kChannelKeys) << "channels";
    EXPECT_RECORDS_EQ(read.cues, expected.cues, kCueKeys) << "cues";
    // Catches a field that the key lists above do not name. A difference in one of the plain lists
    // fails here too, so the message tells something new only when it appears alone.
    EXPECT_TRUE(read == expected) << "a part not compared above differs";
}

}  // namespace plotfile_test
