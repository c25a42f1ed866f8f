// The click-assign tools: gel, gobo, dimmer, circuit and channel given to the unit clicked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cad/engine/enginestate.h"
#include "cad/menus/editmenu.h"
#include "cad/picking/pick_positions.h"
#include "cad/tools/clicktools.h"
#include "cad/transforms/move_putdown.h"
#include "cad/unit_tools_testing.h"
#include "render/placedraw.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/instrumentcolours.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

// The colours each instrument was drawn in, in drawing order (pen colour of the lines drawn
// while the picture's fore colour was that colour).
std::vector<uint32_t> PenColours(const RecordingSurface& plan) {
    // Runs of records with the same fore colour are folded into one entry, so the number of lines
    // in a symbol does not matter. Fore colours A, A, B, A give A, B, A: a colour that comes back
    // later is listed again.
    std::vector<uint32_t> colours;
    for (const SurfaceRecord& r : plan.Records()) {
        if (!colours.empty() && colours.back() == r.state.foreColor) continue;
        colours.push_back(r.state.foreColor);
    }
    return colours;
}

// Gives the units a body to click on and a symbol line that leaves records on the plan. The
// colours set here all differ, so a test can tell from a recorded colour whether it came from the
// background, the layer, the default or the highlight.
class AssignToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        unittools::GiveUnitsABody();
        SymbolPrimitive& line = SymbolLibrary(1).Lines(1);  // a line to draw, so that drawing shows
        line.Flag = -1;
        line.Type = 7;
        line.StartX = -5;
        line.EndX = 5;
        // This colour comes first in the lists the tests expect, because a unit is drawn once in
        // the background colour to wipe it out before it is drawn anew.
        plan.SetBackColor(0x101010);
        Layers(1).Color = 0x00AA00;
        InstrumentColor = 0x777777;
        MoveColor = 0x0000FF;
    }
};

TEST_F(AssignToolTest, GelToolWritesTheFirstGelAndRedrawsInItsColour) {
    struct Case {
        const char* name;
        std::string gel;
        // The value for ShowInstrumentsColored. With -1 and 1 the gel decides the colour, with 0
        // the layer does.
        int16_t coloured;
        uint32_t colour;
    };
    const std::vector<Case> cases = {
        {"known gel", "R02", -1, RgbColour(250, 220, 180)},
        {"white gel drawn black", "N/C", -1, 0},
        {"unknown gel drawn black", "R999", 1, 0},
        {"no gel chosen writes nothing", "", -1, 0},
        {"by layer", "R02", 0, 0x00AA00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a new plot; otherwise the units of earlier cases would lie on the
        // same spot, and overlapping units take turns at being picked.
        SetUp();
        // ReDimPreserve keeps the gels already in the table, which the R02 cases still have to
        // find.
        Gels.ReDimPreserve(3);
        Gels(3).Alias = "N/C";
        Gels(3).Red = Gels(3).Green = Gels(3).Blue = 255;
        ShowInstrumentsColored = c.coloured;
        const int32_t unit = AddUnit(50, 50);
        // Two gels are set so that the test shows the first one replaced while the second and the
        // count stay as they were.
        Instruments(unit).GelNumber(1) = "L201";
        Instruments(unit).GelNumber(2) = "R02";
        Instruments(unit).NumGels = 2;
        EditingEngine().AssignGel = c.gel;
        plan.ClearRecords();
        AssignGelClick(50, 50);
        EXPECT_EQ(Instruments(unit).GelNumber(1), c.gel.empty() ? "L201" : c.gel);
        EXPECT_EQ(Instruments(unit).GelNumber(2), "R02");
        EXPECT_EQ(Instruments(unit).NumGels, 2);
        if (c.gel.empty()) {
            EXPECT_TRUE(PenColours(plan).empty()) << "the unit is not drawn again";
            continue;
        }
        // Exactly two colours: the background to wipe the old symbol, then the new colour. Any
        // other pen colour in between would lengthen the list.
        EXPECT_EQ(PenColours(plan), (std::vector<uint32_t>{0x101010, c.colour}));
        EXPECT_EQ(plan.MousePointer(), 2);
    }
}

// Every route that draws a unit on the plan (put-down of a move, group move, rotation and copy,
// the placing tools, the gel tool) draws it in the colour the full redraw gives it: a white gel
// or a white layer is drawn black, a grouped unit in the highlight colour.
TEST_F(AssignToolTest, EveryRouteDrawsAUnitInTheFullRedrawsColour) {
    Gels.ReDimPreserve(3);
    Gels(3).Alias = "N/C";
    Gels(3).Red = Gels(3).Green = Gels(3).Blue = 255;
    const int32_t unit = AddUnit(50, 50);
    struct Case {
        const char* name;
        const char* gel;
        int16_t coloured, group;
        uint32_t layerColour, colour;
    } cases[] = {
        {"white gel", "N/C", -1, 0, 0x00AA00, 0},
        {"white layer", "N/C", 0, 0, 0xFFFFFF, 0},
        {"known gel", "R02", -1, 0, 0x00AA00, RgbColour(250, 220, 180)},
        {"grouped", "N/C", -1, 2, 0x00AA00, 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One unit serves all the cases, because each of them sets everything the colour depends
        // on: gel, group, colouring and layer colour. In the last case the highlight wins over a
        // white gel that would otherwise give black.
        Instruments(unit).GelNumber(1) = c.gel;
        Instruments(unit).Group = c.group;
        ShowInstrumentsColored = c.coloured;
        Layers(Instruments(unit).Layer).Color = c.layerColour;
        EXPECT_EQ(InstrumentPlanColour(unit), c.colour);
        EXPECT_EQ(UnitColour(unit), c.colour);
        EXPECT_EQ(putdown::MovedUnitColour(unit), c.colour);
        // The gel assigned is the one the unit already has, so the click redraws the unit without
        // changing its expected colour.
        EditingEngine().AssignGel = c.gel;
        plan.ClearRecords();
        AssignGelClick(50, 50);
        // The last colour is compared, since the wiping in the background colour comes before it.
        EXPECT_EQ(PenColours(plan).back(), c.colour) << "gel tool";
        plan.ClearRecords();
        PlanAimInstrument(unit, 80, 20);  // the placing tool turns a unit toward its focus
        EXPECT_EQ(PenColours(plan).back(), c.colour) << "aimed";
    }
}

TEST_F(AssignToolTest, GoboToolWritesTheFirstGoboAndDrawsInTheHighlight) {
    const int32_t unit = AddUnit(50, 50);
    Instruments(unit).Gobo(2) = "Leaves";
    AssignGobo = "Breakup";
    plan.ClearRecords();
    AssignGoboClick(50, 50);
    EXPECT_EQ(Instruments(unit).Gobo(1), "Breakup");
    EXPECT_EQ(Instruments(unit).Gobo(2), "Leaves");
    EXPECT_EQ(PenColours(plan), (std::vector<uint32_t>{0x101010, MoveColor}));
    plan.ClearRecords();
    RecordingSurface section;
    // A second picture stands in for the section view, to show that a miss sets the pointer there
    // too. It is a local object, so the window must let go of it before the test ends.
    DrawingWindow().XSecPicture = &section;
    AssignGoboClick(300, 300);  // beside every unit: the pointer only
    DrawingWindow().XSecPicture = nullptr;
    EXPECT_TRUE(plan.Records().empty());
    EXPECT_EQ(plan.MousePointer(), 2);
    EXPECT_EQ(section.MousePointer(), 2);
}

TEST_F(AssignToolTest, OnlyTheSymbolCountsAndOverlappingUnitsTakeTurns) {
    // This stub reports a label at whatever point it is asked about, so a tool that took labels
    // into account would find a unit even at (300, 300).
    SetInstrumentLabelTest([](int32_t, int32_t, float, float) -> int16_t { return 1; });
    DrawingSheets(1).ZoomLevel = 5;
    const int32_t first = AddUnit(50, 50);
    const int32_t second = AddUnit(52, 50);
    EditingEngine().AssignGel = "R02";
    AssignGelClick(300, 300);  // a label could lie here; only symbols count
    SetInstrumentLabelTest({});
    EXPECT_EQ(Instruments(first).GelNumber(1), "");
    EXPECT_EQ(Instruments(second).GelNumber(1), "");
    // The point lies between the units at 50 and 52 and hits both. The first click gives R02 to
    // one; the second must go to the other, or R02 would be overwritten by L201.
    AssignGelClick(51, 50);
    EditingEngine().AssignGel = "L201";
    AssignGelClick(51, 50);
    EXPECT_EQ(Instruments(first).GelNumber(1), "R02");
    EXPECT_EQ(Instruments(second).GelNumber(1), "L201");
}

// Describes one numbering tool so that the same tests can run over all three. The written function
// returns text, which lets the numeric dimmer field be compared in the same way as the circuit and
// channel strings.
struct NumberTool {
    const char* name;
    void (*click)(float, float);
    // Ends in a space because the next number is appended to it, as in "Select Instrument to
    // assign dimmer 104".
    std::string prompt;
    std::function<std::string(const Instrument&)> written;
};

const std::vector<NumberTool>& NumberTools() {
    static const std::vector<NumberTool> tools = {
        {"dimmer", AssignDimmerClick, "Select Instrument to assign dimmer ",
         [](const Instrument& i) { return std::to_string(i.DimmerNumber(1)); }},
        {"circuit", AssignCircuitClick, "Select Instrument to assign circuit ",
         [](const Instrument& i) { return i.CircuitNumber(1); }},
        {"channel", AssignChannelClick, "Select Instrument to assign channel ",
         [](const Instrument& i) { return i.ChannelNumber(1); }},
    };
    return tools;
}

TEST_F(AssignToolTest, NumberToolsCountUpFromTheStartNumber) {
    for (const NumberTool& tool : NumberTools()) {
        SCOPED_TRACE(tool.name);
        SetUp();
        // The units stand 100 apart, so each click reaches one of them only.
        const std::vector<int32_t> units = {AddUnit(0, 0), AddUnit(100, 0), AddUnit(200, 0)};
        NextAssignNumber = 101;
        for (const int32_t u : units) tool.click(Instruments(u).X, Instruments(u).Y);
        EXPECT_EQ(tool.written(Instruments(units[0])), "101");
        EXPECT_EQ(tool.written(Instruments(units[1])), "102");
        EXPECT_EQ(tool.written(Instruments(units[2])), "103");
        EXPECT_EQ(NextAssignNumber, 104);
        EXPECT_EQ(LastPrompt(), tool.prompt + "104");
        // The numbering tools leave the unit in the ordinary instrument colour, where the gobo
        // tool leaves it in the highlight.
        EXPECT_EQ(PenColours(plan).back(), InstrumentColor);
        // A click beside every unit changes nothing at all.
        prompts.clear();
        tool.click(500, 500);
        EXPECT_EQ(NextAssignNumber, 104);
        EXPECT_TRUE(prompts.empty());
        // The right button steps the number back: the next unit gets 103.
        NextAssignNumber = 103;
        // The step back is imitated by setting the counter directly. The unit that held 101 is
        // simply overwritten with 103.
        tool.click(0, 0);
        EXPECT_EQ(tool.written(Instruments(units[0])), "103");
    }
}

TEST_F(AssignToolTest, NumberingStopsAtTheLargestNumberWithAMessage) {
    for (const NumberTool& tool : NumberTools()) {
        SCOPED_TRACE(tool.name);
        SetUp();
        const int32_t a = AddUnit(0, 0);
        const int32_t b = AddUnit(100, 0);
        NextAssignNumber = 32766;
        // The counter reads 32767 both before and after that number is given, so it cannot tell
        // the two states apart by itself. The flag is cleared here because the previous tool's
        // pass ended with the last number used.
        AssignNumbersUsedUp = false;
        tool.click(0, 0);
        tool.click(100, 0);
        EXPECT_EQ(tool.written(Instruments(a)), "32766");
        EXPECT_EQ(tool.written(Instruments(b)), "32767");
        // The counter stays put after the last number: 32768 would not fit a signed 16-bit field.
        EXPECT_EQ(NextAssignNumber, 32767);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        tool.click(0, 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Numbering cannot go past 32767, the largest number the instrument fields "
                  "hold.");
        EXPECT_EQ(tool.written(Instruments(a)), "32766");  // not given a number past it
        EXPECT_EQ(NextAssignNumber, 32767);
        // Stepped back by the right button, numbering goes on below the largest number.
        NextAssignNumber = 32766;
        tool.click(0, 0);
        EXPECT_EQ(tool.written(Instruments(a)), "32766");
        EXPECT_EQ(NextAssignNumber, 32767);
        tool.click(100, 0);
        EXPECT_EQ(tool.written(Instruments(b)), "32767");
    }
}

TEST_F(AssignToolTest, NumbersAreDecimalTextWithoutALeadingSpace) {
    const int32_t unit = AddUnit(0, 0);
    // Visual Basic's Str$ would give " 7", with a space in the place of the sign. The -3 below
    // shows that negative numbers keep theirs.
    NextAssignNumber = 7;
    AssignCircuitClick(0, 0);
    NextAssignNumber = -3;
    AssignChannelClick(0, 0);
    EXPECT_EQ(Instruments(unit).CircuitNumber(1), "7");
    EXPECT_EQ(Instruments(unit).ChannelNumber(1), "-3");
}

TEST_F(AssignToolTest, ViewerModeAssignsNothing) {
    const int32_t unit = AddUnit(0, 0);
    ViewerMode = -1;
    EditingEngine().AssignGel = "R02";
    NextAssignNumber = 5;
    AssignGelClick(0, 0);
    AssignDimmerClick(0, 0);
    // Switched back before the checks, so that the global does not stay set for later tests.
    ViewerMode = 0;
    EXPECT_EQ(Instruments(unit).GelNumber(1), "");
    EXPECT_EQ(Instruments(unit).DimmerNumber(1), 0);
    EXPECT_EQ(NextAssignNumber, 5);
}

}  // namespace
