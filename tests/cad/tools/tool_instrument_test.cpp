// The instrument tool: one click hangs a unit on the position under the pointer, or off any
// position after the questions the preferences ask for; ladder and boom units take their trim
// and facing from their place along the position; the unit is drawn in its gel's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing/attributewindows.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/unit_tools_testing.h"
#include "model/preferences_display.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::ToolTest;

// Fixture for the instrument tool, which places a unit with a single click. The default trim of 12
// ft is what a unit off any position gets when no height is asked for, and the layer colour is one
// that no gel in these tests has, so the two sources can be told apart.
class InstrumentToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        HangHeight = 12;
        Layers(1).Color = 0x00AA00;
    }
    // The array may not have been created yet, and UBound is read only once it has. Indexes start
    // at 1, so the upper bound is also the number of units.
    int32_t Placed() const { return Instruments.IsCreated() ? Instruments.UBound() : 0; }
};

TEST_F(InstrumentToolTest, WithoutInventoryNothingIsPlaced) {
    // Neither type has anything to place here. Nothing is added by the first case, so the second
    // can run on the same drawing.
    for (const int16_t type : {int16_t{0}, int16_t{3}}) {
        CurrentFixtureType = type;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        InstrumentToolClick(0, 50, 50);
        ASSERT_EQ(ui.Prompts().size(), 1u) << type;
        EXPECT_EQ(ui.Prompts()[0].text, "There is no Inventory available to place on the drawing.");
        EXPECT_EQ(Placed(), 0) << type;
    }
}

// Off any position the tool may first warn, then ask for a height, and either step can end the
// click without a unit. An accepted height goes to the unit and also becomes the default for the
// next one; a cancelled or refused height leaves the default at 12.
TEST_F(InstrumentToolTest, OffAnyPositionTheQuestionsDecide) {
    struct Case {
        const char* name;
        // The first two are switches: 0 is off, and the trim prompt is on for 1 as well as -1. For
        // measure, 1 means feet and 2 means metres.
        int16_t notOnPipe, trimPrompt, measure;
        std::vector<VbMsgBoxResult> boxes;
        std::vector<std::string> typed;
        bool placed;
        float trim;                // of the unit placed
        float hangHeight;          // the default afterwards
        std::string shown;         // the default the height box showed
        std::string refused = {};  // the start of the message that refuses the height
    };
    // Heights are kept in feet whatever the box shows. Metres are multiplied by 3.2808: 3 becomes
    // 9.8424, and the default of 12 ft is shown as 12 / 3.2808 = 3.66. An empty answer cancels,
    // but text that is not a number counts as 0 and the unit is placed at that height. In the
    // metric refusal the message gives the converted value, which is why it starts with -32808 and
    // not -1000000000.
    const std::vector<Case> cases = {
        {"no questions", 0, 0, 1, {}, {}, true, 12, 12, ""},
        {"warned, OK", -1, 0, 1, {vbOK}, {}, true, 12, 12, ""},
        {"warned, Cancel", -1, 0, 1, {vbCancel}, {}, false, 0, 12, ""},
        {"warned, Cancel asks no height", -1, -1, 1, {vbCancel}, {}, false, 0, 12, ""},
        {"height typed", 0, 1, 1, {}, {"15.5"}, true, 15.5f, 15.5f, "12.0"},
        {"height empty", 0, -1, 1, {}, {""}, false, 0, 12, "12.0"},
        {"height not a number", 0, -1, 1, {}, {"tall"}, true, 0, 0, "12.0"},
        {"metric height", 0, -1, 2, {}, {"3"}, true, 9.8424f, 9.8424f, "3.66"},
        // Beyond the drawing: said, and nothing placed.
        {"height beyond", 0, -1, 1, {}, {"2e6"}, false, 0, 12, "12.0", "The trim height (2000000"},
        {"metric beyond", 0, -1, 2, {}, {"-1e9"}, false, 0, 12, "3.66", "The trim height (-32808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts HangHeight back to 12 and empties the drawing; an accepted height in one case would
        // otherwise become the default of the next.
        SetUp();
        DisplayPreferences(1).NOTONPIPE = c.notOnPipe;
        TRIMHGTPROMPT = c.trimPrompt;
        MeasureSystem = c.measure;
        ScriptedUi ui;
        for (VbMsgBoxResult b : c.boxes) ui.AnswerMessageBox(b);
        for (const std::string& t : c.typed) ui.AnswerInputBox(t);
        // The refusal is a message box of its own, so it needs an answer besides the height typed.
        if (!c.refused.empty()) ui.AnswerMessageBox(vbOK);
        InstrumentToolClick(0, 50, 60);
        // An ASSERT, because the checks below read Instruments(1), which has to exist.
        ASSERT_EQ(Placed(), c.placed ? 1 : 0);
        EXPECT_FLOAT_EQ(HangHeight, c.hangHeight);
        if (c.placed) {
            EXPECT_FLOAT_EQ(Instruments(1).Trim, c.trim);
            // A holder of 0 means the unit hangs on no position.
            EXPECT_EQ(Instruments(1).HolderNumber, 0);
            EXPECT_EQ(Instruments(1).X, 50.0f);
            EXPECT_EQ(Instruments(1).Y, 60.0f);
        }
        for (const RecordedPrompt& p : ui.Prompts()) {
            // The cases that refuse a height have the warning about a missing position switched
            // off, so a message box in them can only be the refusal.
            if (p.kind == PromptKind::MessageBox && !c.refused.empty()) {
                // rfind with position 0 matches at the start of the text only, so this checks a
                // prefix and leaves the rest of the number free.
                EXPECT_EQ(p.text.rfind(c.refused, 0), 0u) << p.text;
                EXPECT_NE(p.text.find(" feet) is beyond the drawing"), std::string::npos);
                EXPECT_NE(p.text.find("No instrument was placed."), std::string::npos);
                EXPECT_EQ(p.title, "Instrument Height");
            } else if (p.kind == PromptKind::MessageBox) {
                EXPECT_EQ(p.text,
                          "No Position found to place Instrument.\nPress OK to place "
                          "anyway or Cancel to try again.");
                EXPECT_EQ(p.title, "Draw Instrument");
                EXPECT_EQ(p.buttons, vbOKCancel | vbQuestion);
            } else {
                EXPECT_EQ(p.title, "Instrument Height");
                EXPECT_EQ(p.defaultText, c.shown);
                EXPECT_EQ(p.text, c.measure == 1
                                      ? "Enter Instrument trim height in feet from the floor"
                                      : "Enter Instrument trim height in meters from the floor:");
            }
        }
    }
}

// 10 / 3.2808 is 3.048, shown with two decimals. The empty answer then cancels, so nothing is
// placed.
TEST_F(InstrumentToolTest, MetricHeightBoxShowsTheDefaultInMetres) {
    HangHeight = 10;
    MeasureSystem = 2;
    TRIMHGTPROMPT = -1;
    ScriptedUi ui;
    ui.AnswerInputBox("");
    InstrumentToolClick(0, 0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].defaultText, "3.05");
    EXPECT_EQ(Placed(), 0);
}

TEST_F(InstrumentToolTest, LadderAndBoomUnitsTakeTrimAndFacingFromTheirPlace) {
    struct Case {
        const char* name;
        int16_t type, orientation;
        float trimL;
        float clickX, clickY;
        float trim;
        int16_t facing;
    };
    // Ladder: 2 ft wide about x 100, rungs 12 apart up from y 100 (five of them). Boom: its foot
    // at (100, 100) with a 10 ft pole.
    const std::vector<Case> cases = {
        {"ladder, 36 along", kRigLadder, 0, 20, 100, 64, 17, 0},
        {"ladder at its foot", kRigLadder, 0, 20, 95, 100, 20, 0},
        {"boom, 36 up", kRigBoom, 0, 2, 100, 64, 5, 180},
        {"boom facing 270", kRigBoom, 270, 2, 100, 100, 2, 90},
        {"boom facing 90", kRigBoom, 90, 2, 100, 100, 2, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LightingPosition p = cadtest::Item<LightingPosition>();
        p.Type = c.type, p.X = 100, p.Y = 100, p.Orientation = c.orientation, p.TrimL = c.trimL;
        p.Length = 2, p.NumberPipes = 5, p.Spaceing = 12, p.Height = 10, p.Sections = 1;
        // Keeps the position's symbol well away from the clicks, which are all near (100, 100).
        p.SymbolX = 500, p.SymbolY = 500;
        const int32_t position = cadtest::Add(LightingPositions, p);
        InstrumentToolClick(0, c.clickX, c.clickY);
        ASSERT_EQ(Placed(), 1);
        EXPECT_EQ(Instruments(1).HolderNumber, position);
        EXPECT_FLOAT_EQ(Instruments(1).Trim, c.trim);
        EXPECT_EQ(Instruments(1).Orientation, c.facing);
    }
}

// The click is 2 units off the line: X is kept as clicked and Y is taken from the pipe. The trim
// stays 0 although HangHeight is 12, so the default height is not applied to a unit on a pipe.
TEST_F(InstrumentToolTest, PipeUnitHangsOnThePipeLineAndKeepsItsPlacedTrim) {
    const int32_t pipe = placetest::AddPosition(kRigPipe, 0, 0, 0);
    LightingPositions(pipe).Sections = 1;
    InstrumentToolClick(0, 30, 2);
    ASSERT_EQ(Placed(), 1);
    EXPECT_EQ(Instruments(1).HolderNumber, pipe);
    EXPECT_EQ(Instruments(1).X, 30.0f);
    EXPECT_EQ(Instruments(1).Y, 0.0f);  // pulled onto the pipe
    EXPECT_EQ(Instruments(1).Trim, 0.0f);
}

// Calls the colour routine directly, without a click. The fill comes from the first gel, or is
// white when there is none or it is unknown. The outline matches the gel when
// ShowInstrumentsColored is -1 or 1, falling back to black, and takes the layer's colour when it
// is 0.
TEST_F(InstrumentToolTest, ColoursFromTheFirstGelOrTheLayer) {
    struct Case {
        const char* name;
        std::string gel;
        int16_t coloured;
        uint32_t outline, fill;
    };
    const uint32_t r02 = RgbColour(250, 220, 180);
    Gels(2).Alias = "0";  // "0" is looked up like any other name
    const std::vector<Case> cases = {
        {"known gel", "R02", -1, r02, r02},
        {"ticked in the properties", "R02", 1, r02, r02},
        {"gel named 0", "0", -1, RgbColour(0, 0, 255), RgbColour(0, 0, 255)},
        {"unknown gel", "R99", -1, 0, 0xFFFFFF},
        {"no gel", "", -1, 0, 0xFFFFFF},
        {"layer colour outline", "R02", 0, 0x00AA00, r02},
        {"layer colour, no gel", "", 0, 0x00AA00, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a single new unit at index 1, so no gel or layer is carried over from the
        // previous one.
        Instruments.ReDim(0, 1);
        Instruments(1).Layer = 1;
        Instruments(1).GelNumber(1) = c.gel;
        ShowInstrumentsColored = c.coloured;
        const InstrumentToolColours got = PlacedUnitColours(1);
        EXPECT_EQ(got.outline, c.outline);
        EXPECT_EQ(got.fill, c.fill);
    }
}

// The plan keeps the pen and fill of the last unit drawn, which is how the colours are read back
// here. The 3D view is told about the new unit only while it is shown, with the same outline and
// gel colours.
TEST_F(InstrumentToolTest, DrawsInTheOutlineAndRebuildsThe3DNodeWhileShown) {
    CurrentGel = "L201";
    ShowInstrumentsColored = -1;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // Without this the second round could count calls left over from earlier.
        calls3D.clear();
        threeD = shown;
        InstrumentToolClick(0, 0, 0);
        EXPECT_EQ(plan.ForeColor(), RgbColour(0, 0, 255));
        EXPECT_EQ(plan.FillColor(), RgbColour(0, 0, 255));
        if (!shown) {
            EXPECT_TRUE(calls3D.empty());
            continue;
        }
        ASSERT_EQ(calls3D.size(), 1u);
        EXPECT_EQ(calls3D[0].routine, "Refresh3DFixture");
        // The second round places a second unit, so the rebuild must name the newest index and not
        // the first.
        EXPECT_EQ(calls3D[0].index, Instruments.UBound());
        EXPECT_EQ(calls3D[0].colour, RgbColour(0, 0, 255));
        EXPECT_EQ(calls3D[0].gel, RgbColour(0, 0, 255));
    }
    // SetUp() is not repeated in this loop, so the units of both rounds are still there.
    EXPECT_EQ(Placed(), 2);
}

// The attribute window is reached through a hook that receives the index of the unit just placed.
// With no hook set, a message takes its place.
TEST_F(InstrumentToolTest, AttributePromptOpensTheUnitsWindow) {
    ATTRIBUTEPROMPT = 1;
    std::vector<int32_t> opened;
    AttributeWindowHooks hooks;
    hooks.LoadInstrumentAttributeForm = [&](int32_t unit) { opened.push_back(unit); };
    SetAttributeWindowHooks(hooks);
    InstrumentToolClick(0, 0, 0);
    EXPECT_EQ(opened, std::vector<int32_t>{1});

    // Empty hooks clear the lambda above, which refers to a local vector, and lead the next click
    // to the message.
    SetAttributeWindowHooks({});
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    InstrumentToolClick(0, 0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Instrument Attributes is not available in this version.");
    EXPECT_EQ(Placed(), 2);  // the unit is placed all the same
}

TEST_F(InstrumentToolTest, ViewerModeRefusesAndToolStepStaysZero) {
    // Viewer mode is on at -1. The same click is repeated with it off, to show that the mode was
    // what stopped the first one.
    ViewerMode = -1;
    InstrumentToolClick(0, 0, 0);
    ViewerMode = 0;
    EXPECT_EQ(Placed(), 0);
    InstrumentToolClick(0, 0, 0);
    EXPECT_EQ(Placed(), 1);
    // The tool finishes within one click, so unlike the window and group tools it leaves no step
    // waiting.
    EXPECT_EQ(ToolStep, 0);
}

}  // namespace
