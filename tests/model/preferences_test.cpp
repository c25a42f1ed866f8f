// Display preferences, project preferences and production texts: start-up
// values, the PREFERENCES keys, missing keys and the rules for older files.
#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "shell/programstate.h"
#include "testing/display_diff.h"

using librecords_test::KeyedFile;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    // The preferences are global variables, so without this reset a test would see the values set
    // by the one before it.
    void SetUp() override { ResetProgramState(); }
};

void WritePreferences(KeyedFile& file) {
    file.Write([] {
        // The record is a local that the tests never fill or inspect: the values they set and
        // check are the global variables, which the key tables reach by themselves. Both tables go
        // into the same section, and the order of the two calls decides the order of the keys in
        // the file.
        ProjectPreferences group;
        TransferRecord(group, "PREFERENCES", kProjectPreferenceKeys, KeyedFile::WritePass());
        TransferRecord(group, "PREFERENCES", kProjectFontKeys, KeyedFile::WritePass());
    });
}
int32_t ReadPreferences(KeyedFile& file, double version) {
    // Adds up the keys that could not be stored over both tables, so 0 means that both stages read
    // without a failure.
    int32_t failed = 0;
    file.Read([&] {
        ProjectPreferences group;
        const KeyPass pass = KeyedFile::ReadPass(version);
        failed += TransferRecord(group, "PREFERENCES", kProjectPreferenceKeys, pass);
        failed += TransferRecord(group, "PREFERENCES", kProjectFontKeys, pass);
    });
    return failed;
}

// A font size of the largest numbers a file holds reads into a Single one beyond them; the next
// save still writes the key, and the file reads back as it was.
TEST_F(PreferencesTest, FontSizesOfTheLargestNumbersAreSavedAgain) {
    // Just below 2^31 a Single has steps of 128. 2147483647 and 2147483600 both round up to
    // 2147483648, one more than an int32_t can hold, while 2147483520 is exact and the largest
    // Single below that limit.
    for (const int32_t size : {2147483647, 2147483600, 2147483520}) {
        KeyedFile file;
        file.Write([&] {
            librecords_test::PutInt("PREFERENCES", "REPORTFONTSIZEHEADER", size);
            librecords_test::PutInt("PREFERENCES", "FONTTEXTSIZE", size);
        });
        ASSERT_EQ(ReadPreferences(file, 10.0), 0) << size;
        KeyedFile again;
        WritePreferences(again);
        // Presence of the key is checked separately, so a save that dropped an oversized size is
        // reported as such and not just as a wrong number after reading.
        EXPECT_TRUE(again.Holds("PREFERENCES", "REPORTFONTSIZEHEADER")) << size;
        EXPECT_TRUE(again.Holds("PREFERENCES", "FONTTEXTSIZE")) << size;
        // Copies are taken before the reset, because the reset overwrites the globals they are
        // compared with.
        const float header = REPORTFONTSIZEHEADER, text = FONTTEXTSIZE;
        ResetProgramState();
        ASSERT_EQ(ReadPreferences(again, 10.0), 0) << size;
        EXPECT_EQ(REPORTFONTSIZEHEADER, header) << size;
        EXPECT_EQ(FONTTEXTSIZE, text) << size;
    }
}

TEST_F(PreferencesTest, StartUpDisplayPreferences) {
    ASSERT_EQ(DisplayPreferences.LBound(), 0);
    ASSERT_EQ(DisplayPreferences.UBound(), 1);
    // Element 0 stays a plain default record; the preferences in use are in element 1.
    EXPECT_DISPLAY_EQ(DisplayPreferences(0), DisplayPreferencesRecord{});
    // Starts from a default record, so a switch or colour not named below is expected to have its
    // default. ShowSheetOutline, for example, is off at start-up although a file without its key
    // turns it on.
    DisplayPreferencesRecord d;
    d.ShowToolbar = d.ToolBarCaptions = d.ViewOrigin = d.ShowInstruments = -1;
    d.ShowInstNums = d.ShowColorNum = d.ShowChannelNums = d.ShowDimmerNums = -1;
    d.ShowCircuitNums = d.ShowInstPurpose = d.ShowWattage = d.ShowLamping = -1;
    d.ShowFieldAngle = d.ShowUserLabel = d.ShowPipes = d.ShowCircuits = -1;
    d.InstNumColor = d.InstColorNumColor = d.InstChannelNumColor = d.InstDimmerNumColor = 0xFF0000;
    d.InstCircuitNumColor = d.InstPurposeColor = d.InstWattageColor = d.InstLampingColor = 0xFF0000;
    d.InstAngleColor = d.InstUserLabelColor = 0xFF0000;
    EXPECT_DISPLAY_EQ(DisplayPreferences(1), d);
}

TEST_F(PreferencesTest, StartUpProjectPreferences) {
    // Start-up values are not the defaults for missing keys, so the two sets must not be merged.
    // SymbolsSavedToDrawing starts at 0 but reads as 2 when its key is missing, and
    // REPORTFONTSIZEHEADER starts at 18 but reads as 14.
    EXPECT_EQ(AutoSave, 0);
    EXPECT_EQ(SymbolsSavedToDrawing, 0);
    EXPECT_EQ(FindWidth, 0.35f);
    EXPECT_EQ(StageFloor, 0);
    EXPECT_EQ(BackGrndColor3D, 0u);
    EXPECT_EQ(PreHungInstrumentColor, 0x8080FFu);
    EXPECT_EQ(MoveColor, 0xFFFF00u);
    EXPECT_EQ(CircuitColor, 0x0000FFu);
    EXPECT_EQ(PipeColor, 0x00FF00u);
    EXPECT_EQ(InstrumentColor, 0xFF0000u);
    EXPECT_EQ(InstrumentFillColor, 0xFFFFFFu);
    EXPECT_EQ(LabelColor, 0xFFF000u);
    EXPECT_EQ(GridColor, 0x808080u);
    EXPECT_EQ(LineColor, 0xFFFFFFu);
    EXPECT_EQ(TextColor, 0x808040u);
    EXPECT_EQ(GraphicColor, 0xFF0000u);
    EXPECT_EQ(SheetOutlineColor, 0xFF00FFu);
    EXPECT_EQ(DispInstAttWithLayerColor, -1);
    // The braced list needs one common element type, so a preference that is not an int16_t must
    // be checked on its own. The values are copied, so a failure shows the value but not which
    // preference held it.
    for (int16_t v : {AlignInstruments,
                      AlignGraphicText,
                      NoInstAttrRotation,
                      ShowInstrumentsColored,
                      ClearPipeUnderInstruments,
                      FullZoomDetail,
                      CArrayRows,
                      CArrayCols,
                      RENUMBERRL,
                      RENUMBERBT,
                      SHOWCOLORALIAS,
                      SHOWNOCOLOR,
                      ATTRIBUTEPROMPT,
                      TRIMHGTPROMPT,
                      FOCUSPROMPT,
                      VIEWCOLORBY,
                      SETCOLORBYSYMBOL,
                      NumDMXBus,
                      MAXPACKS,
                      CIRCUITMAXLOAD,
                      DIMMERMAXLOAD,
                      TEXTBOLD,
                      FONTTEXTITALIC,
                      FONTTEXTUNDERLINE,
                      FONTTEXTSTRIKETHRU})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(CArrayRowSpc, 0.0f);
    EXPECT_EQ(CArrayColSpc, 0.0f);
    EXPECT_EQ(NOCOLOR, "");
    EXPECT_EQ(CIRCUITTYPE, "");
    EXPECT_EQ(CIRCUITMAX, 96);
    // The names with their sizes and the array of size variables run in parallel, so entry i of
    // both must belong to the same font. The circuit font is the odd one, with 7 at start-up.
    const std::pair<const std::string*, float> fonts[] = {
        {&FONTTEXT, 10}, {&FONTINST, 8}, {&FONTPIPE, 8}, {&FONTCIRCUIT, 7}, {&FONTLINE, 8}};
    const float* sizes[] = {&FONTTEXTSIZE, &FONTINSTSIZE, &FONTPIPESIZE, &FONTCIRCUITSIZE,
                            &FONTLINESIZE};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(*fonts[i].first, "Arial") << i;
        EXPECT_EQ(*sizes[i], fonts[i].second) << i;
    }
    EXPECT_EQ(FONTREPORT, "Arial");
    EXPECT_EQ(REPORTFONTSIZEHEADER, 18.0f);
    EXPECT_EQ(REPORTFONTSIZETITLE, 24.0f);
    EXPECT_EQ(REPORTFONTSIZEBODY, 10.0f);
}

// Every stored preference to a value that is neither its start-up value nor
// a default that reading could supply.
void SetEveryPreference() {
    // Used both for the round trip and for missing keys: values that differ from start-up and from
    // the reading defaults show whether a field was read, defaulted or left alone.
    AutoSave = -1;
    SymbolsSavedToDrawing = 1;
    MeasureSystem = 2;
    UnitsPerFoot = 10;
    FindWidth = 0.5f;
    StageFloor = 3;
    // Each colour is the one before plus 0x020304, starting with 0x030405 for the 3D background
    // and ending with 0x1B2835 for the sheet outline. They all differ, so two colour keys that
    // were swapped would be noticed.
    uint32_t c = 0x010101;
    for (uint32_t* p : {&BackGrndColor3D, &PreHungInstrumentColor, &MoveColor, &CircuitColor,
                        &PipeColor, &InstrumentColor, &InstrumentFillColor, &LabelColor, &GridColor,
                        &LineColor, &TextColor, &GraphicColor, &SheetOutlineColor})
        *p = (c += 0x020304);
    DispInstAttWithLayerColor = 7;
    AlignInstruments = -1;
    AlignGraphicText = -1;
    NoInstAttrRotation = -1;
    ShowInstrumentsColored = 1;
    ClearPipeUnderInstruments = 1;
    FullZoomDetail = -1;
    CArrayRows = 4;
    CArrayCols = 5;
    // Fractions such as 20.5 and 57.25 are exact in binary, so the round trip can be compared with
    // plain equality.
    CArrayRowSpc = 18.0f;
    CArrayColSpc = 20.5f;
    RENUMBERRL = -1;
    RENUMBERBT = -1;
    CurrentFocusHgt = 57.25f;
    SHOWCOLORALIAS = 1;
    SHOWNOCOLOR = -1;
    NOCOLOR = "N/C";
    ATTRIBUTEPROMPT = -1;
    TRIMHGTPROMPT = 1;
    FOCUSPROMPT = -1;
    VIEWCOLORBY = 1;
    SETCOLORBYSYMBOL = 1;
    NumDMXBus = 4;
    MAXPACKS = 12;
    CIRCUITTYPE = "Stage pin";
    CIRCUITMAX = 192;
    CIRCUITMAXLOAD = 2400;
    DIMMERMAXLOAD = 6000;
    FONTTEXT = "Helvetica";
    // Font sizes here have to be whole numbers, because a save rounds them and a size such as 11.5
    // would not come back unchanged.
    FONTTEXTSIZE = 11.0f;
    TEXTBOLD = -1;
    FONTTEXTITALIC = -1;
    FONTTEXTUNDERLINE = -1;
    FONTTEXTSTRIKETHRU = -1;
    FONTINST = "Futura";
    FONTINSTSIZE = 6.0f;
    FONTPIPE = "Gill Sans";
    FONTPIPESIZE = 9.0f;
    FONTCIRCUIT = "Univers";
    FONTCIRCUITSIZE = 5.0f;
    FONTLINE = "Optima";
    FONTLINESIZE = 7.0f;
    FONTREPORT = "Palatino";
    REPORTFONTSIZEHEADER = 16.0f;
    REPORTFONTSIZETITLE = 20.0f;
    REPORTFONTSIZEBODY = 11.0f;
    // Only element 1 is filled, the one that the tests save and read.
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    // The value alternates from field to field: ViewGrid gets 2, ViewOrigin 1, ShowInstruments 2
    // and so on. Neighbours in the list therefore never hold the same number.
    int16_t flip = 1;
    for (int16_t* p : {&d.ViewGrid,          &d.ViewOrigin,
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
                       &d.Show3DFloor,       &d.NOTONPIPE})
        *p = (flip = static_cast<int16_t>(flip == 1 ? 2 : 1));  // neither 0 nor -1
    // Runs from 0x100111 for the first label colour to 0x100AAA for the tenth, and none of them
    // equals a project colour set above.
    uint32_t lc = 0x100000;
    for (uint32_t* p :
         {&d.InstNumColor, &d.InstColorNumColor, &d.InstChannelNumColor, &d.InstDimmerNumColor,
          &d.InstCircuitNumColor, &d.InstPurposeColor, &d.InstWattageColor, &d.InstLampingColor,
          &d.InstAngleColor, &d.InstUserLabelColor})
        *p = (lc += 0x000111);
}

// A copy of the preferences by value, so it stays as it was when the globals are reset or read
// again. The tests compare its three parts one by one, which shows where a difference lies.
struct Snapshot {
    DisplayPreferencesRecord display;
    // A double holds every 32-bit integer and every float exactly, so mixing them in one vector
    // loses nothing in the comparison.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take() {
    Snapshot s;
    s.display = DisplayPreferences(1);
    // Entries are found by position alone, and the test of missing keys uses index 8 for
    // MoveColor. A number added before that place shifts the index.
    s.numbers = {double(AutoSave),
                 double(SymbolsSavedToDrawing),
                 double(MeasureSystem),
                 double(UnitsPerFoot),
                 FindWidth,
                 double(StageFloor),
                 double(BackGrndColor3D),
                 double(PreHungInstrumentColor),
                 double(MoveColor),
                 double(CircuitColor),
                 double(PipeColor),
                 double(InstrumentColor),
                 double(InstrumentFillColor),
                 double(LabelColor),
                 double(GridColor),
                 double(LineColor),
                 double(TextColor),
                 double(GraphicColor),
                 double(SheetOutlineColor),
                 double(DispInstAttWithLayerColor),
                 double(AlignInstruments),
                 double(AlignGraphicText),
                 double(NoInstAttrRotation),
                 double(ShowInstrumentsColored),
                 double(ClearPipeUnderInstruments),
                 double(FullZoomDetail),
                 double(CArrayRows),
                 double(CArrayCols),
                 CArrayRowSpc,
                 CArrayColSpc,
                 double(RENUMBERRL),
                 double(RENUMBERBT),
                 CurrentFocusHgt,
                 double(SHOWCOLORALIAS),
                 double(SHOWNOCOLOR),
                 double(ATTRIBUTEPROMPT),
                 double(TRIMHGTPROMPT),
                 double(FOCUSPROMPT),
                 double(VIEWCOLORBY),
                 double(SETCOLORBYSYMBOL),
                 double(NumDMXBus),
                 double(MAXPACKS),
                 double(CIRCUITMAX),
                 double(CIRCUITMAXLOAD),
                 double(DIMMERMAXLOAD),
                 FONTTEXTSIZE,
                 double(TEXTBOLD),
                 double(FONTTEXTITALIC),
                 double(FONTTEXTUNDERLINE),
                 double(FONTTEXTSTRIKETHRU),
                 FONTINSTSIZE,
                 FONTPIPESIZE,
                 FONTCIRCUITSIZE,
                 FONTLINESIZE,
                 REPORTFONTSIZEHEADER,
                 REPORTFONTSIZETITLE,
                 REPORTFONTSIZEBODY};
    s.texts = {NOCOLOR,  CIRCUITTYPE, FONTTEXT, FONTINST,
               FONTPIPE, FONTCIRCUIT, FONTLINE, FONTREPORT};
    return s;
}

TEST_F(PreferencesTest, EveryStoredPreferenceRoundTrips) {
    SetEveryPreference();
    // Gives the field a value that must disappear: no key carries it, so the 2 must not come back
    // after the reset.
    DisplayPreferences(1).ShowTitleBlock = 2;  // written by no save
    const Snapshot written = Take();
    KeyedFile file;
    WritePreferences(file);
    const std::vector<std::string> keys = file.KeysIn("PREFERENCES");
    // The list fixes names and order. The first table ends with CurrentFocusHgt and the second
    // starts with SHOWCOLORALIAS. Names in the file can differ from those in the code:
    // UnitsPerFoot is stored as "Mult". NOTONPIPE belongs to the display record but is written
    // with the fonts.
    const std::vector<std::string> expected = {
        "AutoSave", "SymbolsSavedToDrawing", "MeasureSystem", "Mult", "FindWidth", "StageFloor",
        "BackGrndColor3D", "PreHungInstrumentColor", "MoveColor", "CircuitColor", "PipeColor",
        "InstrumentColor", "InstrumentFillColor", "LabelColor", "GridColor", "LineColor",
        "TextColor", "GraphicColor", "SheetOutlineColor", "InstNumColor", "InstColorNumColor",
        "InstChannelNumColor", "InstDimmerNumColor", "InstCircuitNumColor", "InstPurposeColor",
        "InstWattageColor", "InstLampingColor", "InstAngleColor", "InstUserLabelColor",
        "DispInstAttWithLayerColor", "ViewGrid", "ViewOrigin", "ShowInstruments",
        "ShowSimplifiedSymbols", "ShowInstNums", "ShowColorNum", "ShowChannelNums",
        "ShowDimmerNums", "ShowCircuitNums", "ShowInstPurpose", "ShowWattage", "ShowLamping",
        "ShowFieldAngle", "ShowUserLabel", "ShowScrollerCh", "ShowPipes", "ShowCircuits",
        "ShowSheetOutline", "ShowDMXEndAddr", "ShowDMXEndAddrRpt", "HidePipeTrimRpt",
        "HidePipeWeightRpt", "ReportPageBreakOnNewPosition", "Show3DFloor", "ShowUSITT",
        "AlignInstruments", "AlignGraphicText", "NoInstAttrRotation", "ShowInstrumentsColored",
        "ClearPipeUnderInstruments", "FullZoomDetail", "CArrayRows", "CArrayRowSpc", "CArrayCols",
        "CArrayColSpc", "RENUMBERRL", "RENUMBERBT", "CurrentFocusHgt",
        // the fonts stage
        "SHOWCOLORALIAS", "SHOWNOCOLOR", "NOCOLOR", "NOTONPIPE", "ATTRIBUTEPROMPT", "TRIMHGTPROMPT",
        "FOCUSPROMPT", "VIEWCOLORBY", "SETCOLORBYSYMBOL", "NumDMXBus", "MAXPACKS", "CIRCUITTYPE",
        "CIRCUITMAX", "CIRCUITMAXLOAD", "DIMMERMAXLOAD", "FONTTEXT", "FONTTEXTSIZE", "TEXTBOLD",
        "FONTTEXTITALIC", "FONTTEXTUNDERLINE", "FONTTEXTSTRIKETHRU", "FONTINST", "FONTINSTSIZE",
        "FONTPIPE", "FONTPIPESIZE", "FONTCIRCUIT", "FONTCIRCUITSIZE", "FONTLINE", "FONTLINESIZE",
        "FONTREPORT", "REPORTFONTSIZEHEADER", "REPORTFONTSIZETITLE", "REPORTFONTSIZEBODY"};
    EXPECT_EQ(keys, expected);

    // Without this reset the globals would still hold the values just saved, and the comparison
    // would pass even if nothing were read.
    ResetProgramState();
    EXPECT_EQ(ReadPreferences(file, librecords_test::kOwnVersion), 0);
    Snapshot read = Take();
    Snapshot want = written;
    // Not stored in the design: they keep their start-up values.
    want.display.ShowToolbar = want.display.ToolBarCaptions = -1;
    // The snapshot still has the 2 set before the save, so the expectation is put back to the
    // start-up value.
    want.display.ShowTitleBlock = 0;
    EXPECT_DISPLAY_EQ(read.display, want.display);
    EXPECT_EQ(read.numbers, want.numbers);
    EXPECT_EQ(read.texts, want.texts);
}

TEST_F(PreferencesTest, MissingKeysTakeTheirDefaults) {
    // Non-default values first, so that a default supplied by the read can be told from a field
    // the read did not touch.
    SetEveryPreference();
    const Snapshot before = Take();
    KeyedFile file;
    // Creates the section with one key that no preference uses, so every preference key is missing
    // from a section that does exist.
    file.Write([] { librecords_test::PutInt("PREFERENCES", "Other", 1); });
    ReadPreferences(file, librecords_test::kOwnVersion);
    const DisplayPreferencesRecord& d = DisplayPreferences(1);
    EXPECT_EQ(AutoSave, 0);
    // The default is 2, neither the 0 of start-up nor the 1 set above.
    EXPECT_EQ(SymbolsSavedToDrawing, 2);
    EXPECT_EQ(PreHungInstrumentColor, 0x8080FFu);
    EXPECT_EQ(CircuitColor, 0x0000FFu);
    // These switches turn on when their key is missing. For some this differs from start-up:
    // ShowScrollerCh, ShowUSITT and ShowInstrumentsColored, for example, are 0 there.
    for (int16_t v : {d.ViewOrigin,
                      d.ShowInstruments,
                      d.ShowInstNums,
                      d.ShowColorNum,
                      d.ShowChannelNums,
                      d.ShowDimmerNums,
                      d.ShowCircuitNums,
                      d.ShowInstPurpose,
                      d.ShowWattage,
                      d.ShowLamping,
                      d.ShowFieldAngle,
                      d.ShowUserLabel,
                      d.ShowScrollerCh,
                      d.ShowPipes,
                      d.ShowCircuits,
                      d.ShowSheetOutline,
                      d.ShowUSITT,
                      ShowInstrumentsColored,
                      ClearPipeUnderInstruments,
                      SHOWCOLORALIAS})
        EXPECT_EQ(v, -1);
    // These are turned off by a missing key. The read really writes the 0, since each of them held
    // another value before.
    for (int16_t v :
         {d.ShowSimplifiedSymbols, d.ShowDMXEndAddr, d.ShowDMXEndAddrRpt, d.HidePipeTrimRpt,
          d.HidePipeWeightRpt, d.ReportPageBreakOnNewPosition, d.Show3DFloor, d.NOTONPIPE,
          AlignInstruments, AlignGraphicText, NoInstAttrRotation, SHOWNOCOLOR, ATTRIBUTEPROMPT,
          TRIMHGTPROMPT, FOCUSPROMPT, VIEWCOLORBY, SETCOLORBYSYMBOL})
        EXPECT_EQ(v, 0);
    // Both load limits are 0 at start-up; the 2000 and 2400 come only from reading.
    EXPECT_EQ(CIRCUITMAXLOAD, 2000);
    EXPECT_EQ(DIMMERMAXLOAD, 2400);
    // The report sizes have reading defaults of 14, 12 and 9, against 18, 24 and 10 at start-up.
    EXPECT_EQ(REPORTFONTSIZEHEADER, 14.0f);
    EXPECT_EQ(REPORTFONTSIZETITLE, 12.0f);
    EXPECT_EQ(REPORTFONTSIZEBODY, 9.0f);
    // Keys without a default keep the value they had.
    EXPECT_EQ(d.ViewGrid, before.display.ViewGrid);
    EXPECT_EQ(d.InstNumColor, before.display.InstNumColor);
    EXPECT_EQ(UnitsPerFoot, 10);
    EXPECT_EQ(FindWidth, 0.5f);
    // Index 8 of the snapshot numbers is MoveColor. It keeps its value when its key is missing,
    // whereas CircuitColor above goes back to a default.
    EXPECT_EQ(MoveColor, before.numbers[8]);
    EXPECT_EQ(MeasureSystem, 2);
    EXPECT_EQ(CurrentFocusHgt, 0.0f);  // a missing focus height is 0
    EXPECT_EQ(NOCOLOR, "N/C");
    EXPECT_EQ(NumDMXBus, 4);
    EXPECT_EQ(CIRCUITMAX, 192);
    EXPECT_EQ(FONTTEXT, "Helvetica");
    // A missing size key leaves the size alone, but a key that is present with 0 gives 10 for this
    // font. The two cases are not the same.
    EXPECT_EQ(FONTTEXTSIZE, 11.0f);
    EXPECT_EQ(FONTINSTSIZE, 6.0f);
}

TEST_F(PreferencesTest, OlderFileVersions) {
    KeyedFile file;
    file.Write([] {
        using namespace librecords_test;
        // Each stored value differs from what an older version forces, so the result tells whether
        // the key was used: "none" against "OW", 0 against -1 for the prompts, 1 against 0 for the
        // colour modes and 4 buses against 1.
        PutText("PREFERENCES", "NOCOLOR", "none");
        PutInt("PREFERENCES", "NOTONPIPE", 0);
        PutInt("PREFERENCES", "TRIMHGTPROMPT", 0);
        PutInt("PREFERENCES", "VIEWCOLORBY", 1);
        PutInt("PREFERENCES", "SETCOLORBYSYMBOL", 1);
        PutInt("PREFERENCES", "NumDMXBus", 4);
        PutInt("PREFERENCES", "ShowTitleBlock", 0);
    });
    struct Case {
        double version;
        const char* nocolor;
        int16_t notOnPipe, trimPrompt, viewColorBy, colorBySymbol, buses, titleBlock;
    };
    // Each key has its own starting version. Among the versions tried, NOCOLOR and TRIMHGTPROMPT
    // are taken from 8.0, NumDMXBus from 8.5, NOTONPIPE from 9.1, VIEWCOLORBY from 9.15 and
    // SETCOLORBYSYMBOL from 9.25. The title-block switch goes the other way: it is read up to 8.5
    // and ignored from 9.1.
    const Case cases[] = {
        {6.1, "OW", -1, -1, 0, 0, 1, 0},  {8.0, "none", -1, 0, 0, 0, 1, 0},
        {8.5, "none", -1, 0, 0, 0, 4, 0}, {9.1, "none", 0, 0, 0, 0, 4, 5},
        {9.15, "none", 0, 0, 1, 0, 4, 5}, {9.25, "none", 0, 0, 1, 1, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Every case starts afresh, since a value read for one version would otherwise still be
        // there for the next.
        ResetProgramState();
        // Set after the reset, which would wipe it. 5 is neither the stored 0 nor the -1 of a
        // missing switch, so finding it afterwards proves that the key was ignored.
        DisplayPreferences(1).ShowTitleBlock = 5;
        ReadPreferences(file, c.version);
        EXPECT_EQ(NOCOLOR, c.nocolor);
        EXPECT_EQ(DisplayPreferences(1).NOTONPIPE, c.notOnPipe);
        EXPECT_EQ(TRIMHGTPROMPT, c.trimPrompt);
        EXPECT_EQ(VIEWCOLORBY, c.viewColorBy);
        EXPECT_EQ(SETCOLORBYSYMBOL, c.colorBySymbol);
        EXPECT_EQ(NumDMXBus, c.buses);
        EXPECT_EQ(DisplayPreferences(1).ShowTitleBlock, c.titleBlock);
    }
    // A file before 9 without the title-block switch shows it.
    KeyedFile bare;
    bare.Write([] { librecords_test::PutInt("PREFERENCES", "Other", 1); });
    // The last case left 5 in the switch, so the -1 expected below can only come from this read.
    ReadPreferences(bare, 8.0);
    EXPECT_EQ(DisplayPreferences(1).ShowTitleBlock, -1);
}

TEST_F(PreferencesTest, FontSizesAreStoredAsWholeNumbers) {
    struct Case {
        float size;
        int32_t stored;
    };
    // Halves go to the even neighbour: 10.5 is stored as 10 and 8.5 as 8, but 11.5 as 12. Plain
    // rounding up would give 11 and 9 for the first two. 9.4 goes to the nearest number, 9.
    for (const Case& c : {Case{10.5f, 10}, Case{11.5f, 12}, Case{8.5f, 8}, Case{9.4f, 9}}) {
        FONTTEXTSIZE = c.size;
        FONTINSTSIZE = c.size;
        KeyedFile file;
        WritePreferences(file);
        // Fetches the number straight from the file, so the rounding is shown to happen on saving
        // and not while the preferences are read.
        file.Read([&] {
            int32_t stored = 0;
            TransferInt(KeyedFile::ReadPass(), "PREFERENCES", "FONTTEXTSIZE", stored);
            EXPECT_EQ(stored, c.stored) << c.size;
        });
        // The globals still hold the unrounded size at this point. After the read they have the
        // whole number, so saving and reading 10.5 once leaves 10.
        ReadPreferences(file, librecords_test::kOwnVersion);
        EXPECT_EQ(FONTTEXTSIZE, static_cast<float>(c.stored));
        EXPECT_EQ(FONTINSTSIZE, static_cast<float>(c.stored));
    }
    // A size stored as 0 takes its default, except the instrument label font's.
    KeyedFile zeros;
    zeros.Write([] {
        for (const char* key :
             {"FONTTEXTSIZE", "FONTINSTSIZE", "FONTPIPESIZE", "FONTCIRCUITSIZE", "FONTLINESIZE",
              "REPORTFONTSIZEHEADER", "REPORTFONTSIZETITLE", "REPORTFONTSIZEBODY"})
            librecords_test::PutInt("PREFERENCES", key, 0);
    });
    ReadPreferences(zeros, librecords_test::kOwnVersion);
    // Just before this the text size was 9, the result of the last case, so the 10 comes from the
    // zero rule. The circuit font gets 8 here, not its start-up 7, and the instrument font accepts
    // the 0 as it is.
    EXPECT_EQ(FONTTEXTSIZE, 10.0f);
    EXPECT_EQ(FONTINSTSIZE, 0.0f);
    EXPECT_EQ(FONTPIPESIZE, 8.0f);
    EXPECT_EQ(FONTCIRCUITSIZE, 8.0f);
    EXPECT_EQ(FONTLINESIZE, 8.0f);
    EXPECT_EQ(REPORTFONTSIZEHEADER, 14.0f);
    EXPECT_EQ(REPORTFONTSIZETITLE, 12.0f);
    EXPECT_EQ(REPORTFONTSIZEBODY, 9.0f);
}

// ---- production texts --------------------------------------------------------

std::vector<std::string*> ProductionTextFields() {
    // Returns pointers, so one loop can set the texts and another check them in the same order.
    // The picture's size ratio and the picture text are left out because they do not follow the
    // rules of these plain texts; the tests handle them separately.
    return {&VENUE,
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
            &CLOUDPROJECTID};
}

void WriteProperties(KeyedFile& file) {
    file.Write([] {
        // As with the preferences, the record is only a local passed to the transfer, and the
        // values come from the global texts.
        ProjectProperties group;
        TransferRecord(group, "PREFERENCES", kProjectPropertyKeys, KeyedFile::WritePass());
    });
}
void ReadProperties(KeyedFile& file) {
    // Reads with the default pass of KeyedFile and drops the count of failures; the tests judge
    // the result by the texts alone.
    file.Read([] {
        ProjectProperties group;
        TransferRecord(group, "PREFERENCES", kProjectPropertyKeys, KeyedFile::ReadPass());
    });
}

TEST_F(PreferencesTest, ProductionTextsRoundTrip) {
    int n = 0;
    // Two blanks are added to each text and are expected to be gone after reading, so "text 1  "
    // comes back as "text 1".
    for (std::string* t : ProductionTextFields()) *t = "text " + std::to_string(++n) + "  ";
    PRODUCTION_IMAGESIZERATIO = 0.75f;
    // Two line breaks make three lines, which is why ImageLine1 to ImageLine3 are expected below.
    ProductionImageText = "QUJD\r\nREVG\r\nR0g=";
    KeyedFile file;
    WriteProperties(file);
    const std::vector<std::string> keys = file.KeysIn("PREFERENCES");
    // The picture is stored as a line count followed by one numbered key per line, in the middle
    // of the texts. DRAWINGNUMBEROF is written too, although it is not among the fields listed
    // above.
    EXPECT_EQ(keys, (std::vector<std::string>{"VENUE",
                                              "PRODUCTION",
                                              "DESIGNER",
                                              "DIRECTOR",
                                              "DRAFTSMAN",
                                              "TBLOCKKUSERLABEL",
                                              "PRODUCTION_DATE",
                                              "PRODUCTION_OVERVIEW",
                                              "PRODUCTION_NOTES",
                                              "PRODUCTION_IMAGEFILENAME",
                                              "PRODUCTION_IMAGESIZERATIO",
                                              "PRODUCTION_ImageLines",
                                              "PRODUCTION_ImageLine1",
                                              "PRODUCTION_ImageLine2",
                                              "PRODUCTION_ImageLine3",
                                              "PRODUCTION_CREDITS",
                                              "PRODUCTION_DESCRIPTION",
                                              "PRODUCTION_PRODUCER",
                                              "DESIGNER_SOUND",
                                              "DESIGNER_SET",
                                              "DESIGNER_COSTUME",
                                              "CHOREOGRAPHER",
                                              "CLOUDPROJECTID",
                                              "DRAWINGNUMBEROF"}));
    ResetProgramState();
    ReadProperties(file);
    // Numbering starts over so that the loop rebuilds the same texts as the one that set them.
    n = 0;
    for (std::string* t : ProductionTextFields()) EXPECT_EQ(*t, "text " + std::to_string(++n));
    EXPECT_EQ(PRODUCTION_IMAGESIZERATIO, 0.75f);
    // The picture's lines come back joined: Base64 needs no line breaks.
    EXPECT_EQ(ProductionImageText, "QUJDREVGR0g=");
}

TEST_F(PreferencesTest, ProductionTextDefaults) {
    // The old contents must vanish: a production text whose key is missing is cleared, unlike a
    // font name, which is kept.
    for (std::string* t : ProductionTextFields()) *t = "stale";
    PRODUCTION_IMAGESIZERATIO = 3.0f;
    ProductionImageText = "stale";
    KeyedFile file;
    // The production name is stored but blank, and a blank name still gets the default "New
    // Production".
    file.Write([] { librecords_test::PutText("PREFERENCES", "PRODUCTION", "   "); });
    ReadProperties(file);
    EXPECT_EQ(PRODUCTION, "New Production");
    for (std::string* t : ProductionTextFields()) {
        if (t == &PRODUCTION) continue;
        EXPECT_EQ(*t, "");
    }
    // A missing ratio becomes 1, not 0 and not the old 3.
    EXPECT_EQ(PRODUCTION_IMAGESIZERATIO, 1.0f);
    EXPECT_EQ(ProductionImageText, "");

    // No picture: neither picture key is written.
    ResetProgramState();
    KeyedFile empty;
    WriteProperties(empty);
    // After the reset there is no picture text, so not even a line count of 0 is written.
    EXPECT_FALSE(empty.Holds("PREFERENCES", "PRODUCTION_ImageLines"));
}

TEST_F(PreferencesTest, PictureTextLines) {
    using Lines = std::vector<std::string>;
    // Empty text gives no lines at all, not a single empty one; this is what keeps the picture
    // keys out of a file without a picture.
    EXPECT_EQ(SplitImageTextLines(""), Lines{});
    EXPECT_EQ(SplitImageTextLines("abc"), Lines{"abc"});
    // The parentheses are needed because the preprocessor does not treat braces as grouping and
    // would take the comma for one between macro arguments.
    EXPECT_EQ(SplitImageTextLines("ab\r\ncd"), (Lines{"ab", "cd"}));
    // A break at the very end still opens a last, empty line.
    EXPECT_EQ(SplitImageTextLines("ab\r\n"), (Lines{"ab", ""}));
    // A carriage return alone also ends a line, and blanks are cut from both ends of each line.
    EXPECT_EQ(SplitImageTextLines(" ab \rcd"), (Lines{"ab", "cd"}));
    // An empty line in the middle is kept, so nothing after it is lost.
    EXPECT_EQ(SplitImageTextLines("ab\r\n\r\ncd"), (Lines{"ab", "", "cd"}));
    // Splits into four lines: an empty one, AAAA, another empty one and BBBB. Reading has to go by
    // the stored count, since stopping at an empty line would lose the whole picture at the first
    // one.
    ProductionImageText = "\r\nAAAA\r\n\r\nBBBB";
    KeyedFile file;
    WriteProperties(file);
    // Cleared so that the text checked below must have come from the file.
    ProductionImageText.clear();
    ReadProperties(file);
    EXPECT_EQ(ProductionImageText, "AAAABBBB");
}

}  // namespace
