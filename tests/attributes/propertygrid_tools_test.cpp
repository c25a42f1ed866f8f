// The attribute panel's rows for the instrument, distribution, cable, beam, focus and text tools.
#include <gtest/gtest.h>

#include "attributes/propertygrid_rows.h"
#include "attributes/propertygrid_testing.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"

namespace panel_test {
namespace {

// A symbol of one line in its own colour, and, when asked, a second line that belongs to
// accessory kind 1 (colour frame).
SymbolDefinition LineSymbol(const char* name, bool withAccessory) {
    SymbolDefinition symbol;
    symbol.Name = name;
    symbol.MinX = -10;
    symbol.MaxX = 10;
    symbol.MinY = -5;
    symbol.MaxY = 5;
    // Lines are counted from 1. Attr is left at its default here, which the picture test sees
    // drawn in the colour of accessory kind 0.
    SymbolPrimitive& body = symbol.Lines(1);
    body.Flag = -1;
    body.Type = kSymbolLine;
    body.StartX = -10;
    body.EndX = 10;
    if (withAccessory) {
        SymbolPrimitive& frame = symbol.Lines(2);
        // Copying the body first keeps the flag, type and X range; only the accessory kind and the
        // height then differ, which puts the frame along the top edge of the symbol's box.
        frame = body;
        frame.Attr = 1;
        frame.StartY = frame.EndY = 5;
    }
    return symbol;
}

// Adds a small library to the panel fixture: four symbols, one fixture type, three gels and the
// instrument defaults. Tests change single globals from this state and fill again. The base SetUp
// must come first, since it builds the accessory table whose colours are changed here.
class ToolPanel : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // A colour that nothing else in the fixture uses, so a line drawn in it can only have
        // taken it from kind 0.
        AccessoryKinds(0).DisplayColor = 0x123456;
        AccessoryKinds(1).DisplayColor = 0x00A5FF;
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(0) = LineSymbol("Default", false);
        // The fixture type's first symbol is the one with an accessory line, so a picture of one
        // line shows that the frame was left out.
        SymbolLibrary(1) = LineSymbol("Leko", true);
        SymbolLibrary(2) = LineSymbol("Leko Alt", false);
        SymbolLibrary(3) = LineSymbol("Power Box", false);
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Model = "Source Four 26";
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphIndex2 = 2;
        CurrentFixtureType = 1;
        Gels.ReDim(0, 3);
        Gels(1).Alias = "R80";
        // Blue 255 and green 40 make the cell colour 0xFF2800 that the gel test expects.
        Gels(1).Blue = 255;
        Gels(1).Green = 40;
        Gels(2).Alias = "L026";
        Gels(2).Red = 255;
        Gels(3).Alias = "N.C.";
        Gels(3).Red = Gels(3).Green = Gels(3).Blue = 255;
        CurrentGel = "L026";
        // In feet: 10 shows as "10.0 ft" with no division by 12.
        HangHeight = 10;
        CurrentFocusHgt = 0;
        DefaultViewXSection = -1;
        DefaultViewFront = 0;
        DefaultOverhang = 0;
        DefaultUseGraphic = 0;
        SETCOLORBYSYMBOL = 0;
        // One letter for each accessory: "A" is listed as Color Frame and "C" as Glass Holder.
        CurrentAccessory = "AC";
        InstrumentColor = 0xFF0000;
    }
};

TEST_F(ToolPanel, InstrumentToolShowsTheNextInstrumentsAttributes) {
    DrawTool = kDrawInstrument;
    Fill();
    // The accessory list ends in a comma and a space, because each name is followed by its
    // separator, the last one included.
    ExpectRows({
        {"Layer: Stage"},
        Shaded("Type: Source Four 26"),
        {"GEL: L026", 0x0000FF, 0xFFFFFF},
        Shaded("Trim Height: 10.0 ft"),
        {"Focus Height: 0.0 ft"},
        Shaded("Cross Section View: Yes"),
        {"Front View: No"},
        Shaded("Overhang/Top Chord: No"),
        {"Alt. Symbol: No"},
        Shaded("Color By:  Object"),
        {"Accessories: Color Frame, Glass Holder, "},
        {"Color:", 0xFF0000, 0xFFFFFF},
    });
    // The type row is made tall for the symbol's picture. Its text moves to the top left to leave
    // the centre to the picture, while ordinary rows centre their text vertically.
    EXPECT_EQ(grid.RowHeight(instrument_rows::Type), 1400);
    EXPECT_EQ(grid.Cell(instrument_rows::Type).Alignment, kCellLeftTop);
    EXPECT_EQ(grid.Cell(instrument_rows::Type).PictureAlignment, kCellCentreCentre);
    EXPECT_EQ(grid.Cell(instrument_rows::CrossSection).Alignment, kCellLeftCentre);
    // Listing the accessories must leave the string itself as it was, since it describes the next
    // instrument.
    EXPECT_EQ(CurrentAccessory, "AC");
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(ToolPanel, InstrumentPictureIsTheTypesSymbolWithoutAccessories) {
    struct Case {
        int16_t useGraphic;
        int16_t fixtureType;
        int32_t graphIndex1;
        const char* typeRow;
        const char* altRow;
        int lines;  // lines drawn: the body only, never the colour frame
    };
    // Any graphic flag other than 0 reads "Yes", 5 as well as -1. Type 7 lies beyond the table of
    // one type and graph index 99 beyond the library's last entry 3; both still give one picture
    // with one line, and only the missing type changes the row's text.
    const Case cases[] = {
        {0, 1, 1, "Type: Source Four 26", "Alt. Symbol: No", 1},
        {-1, 1, 1, "Type: Source Four 26", "Alt. Symbol: Yes", 1},
        {5, 1, 1, "Type: Source Four 26", "Alt. Symbol: Yes", 1},
        {0, 7, 1, "Type: Not selected", "Alt. Symbol: No", 1},
        {0, 1, 99, "Type: Source Four 26", "Alt. Symbol: No", 1},
    };
    DrawTool = kDrawInstrument;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeRow);
        DefaultUseGraphic = c.useGraphic;
        CurrentFixtureType = c.fixtureType;
        FixtureTypes(1).GraphIndex1 = c.graphIndex1;
        // The list holds plain pointers to surfaces that the cells own. Emptying it before each
        // fill makes the count below cover that fill alone and drops pointers to pictures the grid
        // may already have replaced.
        pictures.clear();
        Fill();
        EXPECT_EQ(Text(instrument_rows::Type), c.typeRow);
        EXPECT_EQ(Text(instrument_rows::AltSymbol), c.altRow);
        ASSERT_EQ(pictures.size(), 1u);
        const RecordingSurface& picture = *pictures[0];
        // The picture is cleared to the row's own shade, so it shows no edge within the shaded
        // cell.
        EXPECT_EQ(picture.BackColor(), kShade);
        int lines = 0;
        for (const SurfaceRecord& record : picture.Records())
            if (record.op != SurfaceOp::Cls) {
                ++lines;
                EXPECT_EQ(record.colour, 0x123456u) << "drawn in the accessory kind's colour";
            }
        EXPECT_EQ(lines, c.lines);
        // The cell must hold the very surface the factory made, not another one.
        EXPECT_EQ(grid.Cell(instrument_rows::Type).Picture.get(), pictures[0]);
    }
}

TEST_F(ToolPanel, GelCellTakesTheGelsColourWithReadableText) {
    struct Case {
        const char* gel;
        bool emptyTable;
        uint32_t back, fore;
    };
    // The case with the empty table has to come last, because nothing in the loop puts the gels
    // back.
    const Case cases[] = {
        {"", false, 0xFFFFFF, 1},  // no gel: white
        {"0", false, 0xFFFFFF, 1},
        {"L026", false, 0x0000FF, 0xFFFFFF},  // red
        {"R80", false, 0xFF2800, 0xFFFFFF},   // deep blue: white text
        {"N.C.", false, 0xFFFFFF, 1},
        {"l026", false, 0xFFFFFF, 1},  // aliases compare exactly
        {"R999", false, 0xFFFFFF, 1},  // an alias no gel has
        {"R999", true, 0xFFFFFF, 1},   // ... also with an empty gel table
    };
    DrawTool = kDrawInstrument;
    for (const Case& c : cases) {
        CurrentGel = c.gel;
        if (c.emptyTable) Gels.ReDim(0, 0);
        Fill();
        const PropertyGridCell& cell = grid.Cell(instrument_rows::Gel);
        // The row shows the alias as it was entered, even when no gel has it; only the colour
        // falls back to white.
        EXPECT_EQ(cell.Text, std::string("GEL: ") + c.gel);
        EXPECT_EQ(cell.BackColor, c.back) << std::hex << c.gel;
        EXPECT_EQ(cell.ForeColor, c.fore) << std::hex << c.gel;
    }
    // A pale gel keeps dark text; a black one is written as colour 1 with white text.
    Gels.ReDim(0, 2);
    Gels(1).Alias = "Pale";
    Gels(1).Red = 255;
    Gels(1).Green = 240;
    Gels(1).Blue = 200;
    // No channel is set for this gel, so its colour is 0.
    Gels(2).Alias = "Black";
    CurrentGel = "Pale";
    Fill();
    // Blue 200 is C8, green 240 is F0 and red 255 is FF.
    EXPECT_EQ(grid.Cell(instrument_rows::Gel).BackColor, 0xC8F0FFu);
    EXPECT_EQ(grid.Cell(instrument_rows::Gel).ForeColor, 1u);
    CurrentGel = "Black";
    Fill();
    // A background of 0 would mean the grid's own colour, so black needs the nearly black 1.
    EXPECT_EQ(grid.Cell(instrument_rows::Gel).BackColor, 1u);
    EXPECT_EQ(grid.Cell(instrument_rows::Gel).ForeColor, 0xFFFFFFu);
}

TEST_F(ToolPanel, InstrumentFlagsHeightsAndAccessories) {
    DrawTool = kDrawInstrument;
    MeasureSystem = 2;
    HangHeight = 10;
    CurrentFocusHgt = 0;
    DefaultViewXSection = 0;
    DefaultViewFront = 3;
    DefaultOverhang = -1;
    SETCOLORBYSYMBOL = -1;
    // The "?" stands for no accessory. Its name comes out empty but its separator stays, hence the
    // two commas in the expected row.
    CurrentAccessory = "A?";
    InstrumentColor = 0xFFFFFF;
    Fill();
    EXPECT_EQ(Text(instrument_rows::TrimHeight), "Trim Height: 3.05 m");
    EXPECT_EQ(Text(instrument_rows::FocusHeight), "Focus Height: 0.0 m");
    EXPECT_EQ(Text(instrument_rows::CrossSection), "Cross Section View: No");
    EXPECT_EQ(Text(instrument_rows::FrontView), "Front View: Yes");
    EXPECT_EQ(Text(instrument_rows::Overhang), "Overhang/Top Chord: Yes");
    EXPECT_EQ(Text(instrument_rows::ColourBy), "Color By:  Symbol");
    EXPECT_EQ(Text(instrument_rows::Accessories), "Accessories: Color Frame, , ");
    EXPECT_EQ(grid.Cell(instrument_rows::Colour).BackColor, 0xFFFFFFu);
    EXPECT_EQ(grid.Cell(instrument_rows::Colour).ForeColor, 1u);
    CurrentAccessory.clear();
    Fill();
    EXPECT_EQ(Text(instrument_rows::Accessories), "Accessories: ");
}

TEST_F(ToolPanel, DistroCableBeamFocusAndTextRows) {
    DistroTypes.ReDim(0, 1);
    // The spaces are deliberate: the distro row trims its type's name, whereas the cable row shows
    // " Socapex " as stored.
    DistroTypes(1).Type = "  12-Way Distro  ";
    // A distro finds its symbol by name, here library entry 3, where a fixture type uses an index.
    DistroTypes(1).Graphic = "Power Box";
    CurrentDistroType = 1;
    CurrentDistroLabel = "DS Left";
    // The cable's height row follows this value as well. It does not follow HangHeight: the
    // missing-type test leaves HangHeight at 10 and its cable row reads 0.0 ft.
    DistroHeight = 10;
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = " Socapex ";
    CurrentCableType = 1;
    // One colour serves the colour rows of both the distro and the cable.
    CircuitColor = 0x0000FF;
    CurrentFocusHgt = 5.5f;
    FONTTEXT = "Times New Roman";
    TEXTBOLD = 0;
    FONTTEXTITALIC = -1;
    FONTTEXTUNDERLINE = 0;
    FONTTEXTSIZE = 12;
    DefaultTextRotation = 45;
    TextColor = 0xFFFFFF;

    struct Case {
        int16_t tool;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        {kDrawDistro,
         {{"Layer: Stage"},
          Shaded("12-Way Distro"),
          {"Label: DS Left"},
          Shaded("Trim Height: 10.0 ft"),
          {"Color", 0x0000FF, 0xFFFFFF}}},
        {kDrawCable,
         {{"Layer: Stage"},
          Shaded(" Socapex "),
          {"Height: 10.0 ft"},
          {"Color", 0x0000FF, 0xFFFFFF}}},
        {kDrawBeam, {{"Layer: Stage"}}},
        {kDrawFocus, {{"Layer: Stage"}, Shaded("Focus Height: 5.5 ft"), {"Pan:"}, Shaded("Tilt:")}},
        {kDrawText,
         {{"Layer: Stage"},
          Shaded("Font: Times New Roman"),
          {"Bold Off"},
          {"Italics On", kShade, 0, false, true},
          {"Underline Off"},
          Shaded("Font Size: 12"),
          {"Rotation: 45"},
          {"Color", 0xFFFFFF, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("draw tool " + std::to_string(c.tool));
        DrawTool = c.tool;
        pictures.clear();
        Fill();
        ExpectRows(c.rows);
        // Checked inside the loop so that the trace names the tool whose fill raised a message.
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // The distro's picture row: tall, with the type's symbol drawn in the layer's colour.
    DrawTool = kDrawDistro;
    pictures.clear();
    Fill();
    EXPECT_EQ(Heights(), (std::vector<int32_t>{300, 1400, 300, 300, 300}));
    EXPECT_EQ(grid.Cell(distro_rows::Type).Alignment, kCellLeftTop);
    EXPECT_EQ(grid.Cell(distro_rows::Label).Alignment, kCellLeftCentre);
    ASSERT_EQ(pictures.size(), 1u);
    // The distro's symbol is drawn in the blue of layer 1, unlike the instrument's, which takes
    // the colour of accessory kind 0.
    EXPECT_TRUE(DrewIn(*pictures[0], kStageBlue));
    EXPECT_EQ(grid.Cell(distro_rows::Type).Picture.get(), pictures[0]);
}

TEST_F(ToolPanel, MetricHeightsOfDistroAndCable) {
    MeasureSystem = 2;
    DistroHeight = 10;
    // Entry 1 exists but is blank, which is enough for both fills to reach their height rows.
    DistroTypes.ReDim(0, 1);
    CableLibTypes.ReDim(0, 1);
    CurrentDistroType = CurrentCableType = 1;
    DrawTool = kDrawDistro;
    Fill();
    // 10 ft x 0.3048 = 3.048 m, shown with two decimals.
    EXPECT_EQ(Text(distro_rows::TrimHeight), "Trim Height: 3.05 m");
    DrawTool = kDrawCable;
    Fill();
    EXPECT_EQ(Text(cable_rows::Height), "Height: 3.05 m");
}

TEST_F(ToolPanel, MissingDistroAndCableTypesShowOneMessageAndKeepTheOtherRows) {
    DistroTypes.ReDim(0, 0);
    // The table ends at entry 0, so type 4 cannot be looked up.
    CurrentDistroType = 4;
    DrawTool = kDrawDistro;
    ui.AnswerMessageBox(vbOK);
    Fill();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(Text(distro_rows::Type), "");
    EXPECT_EQ(grid.Cell(distro_rows::Type).BackColor, kShade);
    // The row keeps its picture height and its shade without a type, so the panel's layout does
    // not depend on the lookup.
    EXPECT_EQ(grid.RowHeight(distro_rows::Type), 1400);
    EXPECT_EQ(Text(distro_rows::Colour), "Color");

    CurrentCableType = 2;
    DrawTool = kDrawCable;
    ui.AnswerMessageBox(vbOK);
    Fill();
    // Two in all: the distro's message from before and one for the cable.
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(Text(cable_rows::Type), "");
    EXPECT_EQ(Text(cable_rows::Height), "Height: 0.0 ft");
}

}  // namespace
}  // namespace panel_test
