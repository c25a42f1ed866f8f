// The attribute panel's frame: the current style while an edit tool runs, the line-kind tools'
// rows, colour contrast, row heights between fills, tools without rows, and the error path.
#include "attributes/propertygrid.h"

#include <gtest/gtest.h>

#include "attributes/propertygrid_rows.h"
#include "attributes/propertygrid_testing.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"

namespace panel_test {
namespace {

// Loads the current-style globals with values that differ where two rows could be confused, so a
// row that reads the wrong global fails by its text. The text font and the line font carry
// opposite bold and italic flags for the same reason. The base SetUp runs first because it resets
// the program state and would wipe these values.
class StylePanel : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        NewLineStyle = 3;
        NewLineWidth = 2;
        NewLineFill = 5;
        NewLinePurpose = 5;
        NewMaskingType = 1;
        // Style heights are held in inches, unlike the hang and distro heights of the tool tests,
        // which are in feet.
        DefaultLineHeight = 120;  // 10 ft at 12 units to the foot
        DefaultLineTrim = 0;
        FONTTEXT = "Arial";
        // Flags count as on for -1 and for 1 alike: the underline flag below is 1 and its row
        // still reads "Underline On".
        TEXTBOLD = -1;
        FONTTEXTITALIC = 0;
        FONTTEXTUNDERLINE = 1;
        FONTTEXTSIZE = 10.5f;
        StyleColor = 0x00FF00;
        FONTLINE = "Courier New";
        FONTLINESIZE = 8;
        DefaultLineFontBold = 0;
        DefaultLineFontItalic = -1;
        LineColor = 0x0000FF;
        NewSymbolLinePurpose = 1;  // colour frame
        // Colours hold blue, green and red from the high byte to the low one, so 0x00A5FF is red
        // 255 with green 165.
        AccessoryKinds(1).DisplayColor = 0x00A5FF;
        CurrentSymbolLayer = 2;
        SimplifiedViewMode = -1;
    }
};

TEST_F(StylePanel, EditToolOnAPlotShowsTheCurrentStyleInThirteenRows) {
    EditTool = 3;
    Fill();
    // Shading goes by position: the odd rows, counted from 0, are shaded. A font flag that is on
    // also sets that font attribute on its own cell. The colour row has the style colour as
    // background instead of a shade.
    ExpectRows({
        {"Layer: Stage"},
        Shaded("Style: Dash-Dot"),
        {"Width: 2"},
        Shaded("Fill: Downward Diagonal"),
        {"Purpose: Masking,  Curtain"},
        Shaded("Height: 10.0 ft"),
        {"Trim Height: 0.0 ft"},
        Shaded("Font: Arial"),
        {"Bold On", 0, 0, true},
        {"Italics Off", kShade},
        {"Underline On", 0, 0, false, false, true},
        Shaded("Font Size: 10.5"),
        {"Color", 0x00FF00, 0xFFFFFF},
    });
    // The fill reports its failures in a message box, so an empty prompt list shows that the error
    // path was not taken.
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(StylePanel, EditToolInTheSymbolEditorShowsTheNextElementsStyle) {
    EditTool = 2;
    // Drawing 0 is the symbol editor, and it alone switches the layout; the bad-data test gets the
    // same rows with edit tool 3.
    CurrentDrawing = 0;
    Fill();
    // The colour comes from the accessory kind chosen by NewSymbolLinePurpose, not from
    // StyleColor, which is green here.
    ExpectRows({
        {"Color", 0x00A5FF, 1},  // orange: the white plan would not stand out, dark text instead
        Shaded("Style: Dash-Dot"),
        {"Width: 2"},
        Shaded("Fill: Downward Diagonal"),
        {"Purpose: Color Frame"},
        Shaded("Symbol Layer: Outline"),
        {"Simplified: Yes"},
    });
}

TEST_F(StylePanel, EveryLineKindToolShowsOneLayout) {
    // The line tools read FONTLINE and LineColor where the edit tool reads FONTTEXT and
    // StyleColor, and they place the font rows before the heights.
    const std::vector<ExpectedRow> plot = {
        {"Layer: Stage"},
        Shaded("Style: Dash-Dot"),
        {"Width: 2"},
        Shaded("Fill: Downward Diagonal"),
        {"Purpose: Masking,  Curtain"},
        Shaded("Font: Courier New"),
        {"Font Size: 8"},
        {"Bold Off", kShade},
        {"Italics On", 0, 0, false, true},
        Shaded("Height: 10.0 ft"),
        {"Trim Height: 0.0 ft"},
        {"Color", 0x0000FF, 0xFFFFFF},
    };
    for (int16_t tool : {kDrawLine, kDrawRectangle, kDrawCircle, kDrawEllipse, kDrawArc}) {
        SCOPED_TRACE("draw tool " + std::to_string(tool));
        DrawTool = tool;
        // Needed on each pass, because the end of the previous pass leaves the symbol editor
        // current.
        CurrentDrawing = 1;
        Fill();
        ExpectRows(plot);
        CurrentDrawing = 0;
        Fill();
        ASSERT_EQ(grid.Rows(), symbol_style_rows::Count);
        EXPECT_EQ(Text(symbol_style_rows::Colour), "Color");
        EXPECT_EQ(Text(symbol_style_rows::Simplified), "Simplified: Yes");
    }
}

TEST_F(StylePanel, PurposeAndMaskingKindTexts) {
    struct Case {
        int16_t purpose, kind;
        const char* text;
    };
    // The masking kind matters only for purpose 5, so purpose 3 with kind 2 is plain "Wall". Kinds
    // 3 and 9 both read "Step". The two spaces after the comma belong to the text.
    const Case cases[] = {
        {0, 0, "Purpose: All Purpose 2D"},      {3, 2, "Purpose: Wall"},
        {6, 0, "Purpose: Dimension"},           {5, 0, "Purpose: Masking,  Line"},
        {5, 2, "Purpose: Masking,  Cyclorama"}, {5, 3, "Purpose: Masking,  Step"},
        {5, 9, "Purpose: Masking,  Step"},
    };
    DrawTool = kDrawLine;
    for (const Case& c : cases) {
        NewLinePurpose = c.purpose;
        NewMaskingType = c.kind;
        Fill();
        EXPECT_EQ(Text(line_rows::Purpose), c.text)
            << "purpose " << c.purpose << " kind " << c.kind;
    }
}

TEST_F(StylePanel, LengthsFollowTheUnitSystem) {
    struct Case {
        int16_t system;
        float height, trim;
        const char* heightText;
        const char* trimText;
    };
    // Only system 2 shows metres; 0, 1 and 3 show feet. 126 inches / 12 = 10.5 ft. 240 inches are
    // 20 ft or 6.096 m, which shows as 6.1, while 120 inches give 3.048 m and show as 3.05: up to
    // two decimals, and at least one.
    const Case cases[] = {
        {1, 120, 0, "Height: 10.0 ft", "Trim Height: 0.0 ft"},
        {0, 126, 30, "Height: 10.5 ft", "Trim Height: 2.5 ft"},
        {3, 120, 0, "Height: 10.0 ft", "Trim Height: 0.0 ft"},
        {2, 120, 0, "Height: 3.05 m", "Trim Height: 0.0 m"},
        {2, 240, 12, "Height: 6.1 m", "Trim Height: 0.3 m"},
    };
    EditTool = 3;
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        DefaultLineHeight = c.height;
        DefaultLineTrim = c.trim;
        Fill();
        EXPECT_EQ(Text(style_rows::Height), c.heightText) << "system " << c.system;
        EXPECT_EQ(Text(style_rows::TrimHeight), c.trimText) << "system " << c.system;
    }
}

TEST_F(StylePanel, ColourRowStaysReadableOnEveryColour) {
    struct Case {
        uint32_t colour, plan, back, fore;
    };
    // The text takes the plan's background colour where that can be read on the cell, otherwise 1
    // or white. A black background becomes 1 because 0 in a cell means the grid's own colour. The
    // foreground is not converted, as the 0 in the last case shows.
    const Case cases[] = {
        {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 1},         // white: dark text
        {0x000000, 0xFFFFFF, 1, 0xFFFFFF},         // black is written as 1, white text
        {0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF},  // blue: the plan's white
        {0x00FFFF, 0xFFFFFF, 0x00FFFF, 1},         // yellow on a white plan: dark text
        {0xFF0000, 0x000000, 0xFF0000, 0xFFFFFF},  // blue on a black plan: white text
        {0x00FFFF, 0x000000, 0x00FFFF, 0},         // yellow on a black plan: the plan's black
    };
    EditTool = 3;
    for (const Case& c : cases) {
        StyleColor = c.colour;
        grid.PlanBackColor = c.plan;
        Fill();
        const PropertyGridCell& cell = grid.Cell(style_rows::Colour);
        EXPECT_EQ(cell.Text, "Color");
        EXPECT_EQ(cell.BackColor, c.back)
            << std::hex << "colour " << c.colour << " plan " << c.plan;
        EXPECT_EQ(cell.ForeColor, c.fore)
            << std::hex << "colour " << c.colour << " plan " << c.plan;
    }
}

TEST_F(StylePanel, TallPictureRowsShrinkBackAtTheNextFill) {
    SymbolLibrary.ReDim(0, 1);
    DrawTool = kDrawSymbol;
    Fill();
    EXPECT_EQ(Heights(), (std::vector<int32_t>{300, 1400, 300, 300, 300, 300}));
    DrawTool = kDrawLine;
    Fill();
    // Row 1 was 1400 high a moment ago, so a height carried over from the symbol tool would show
    // here.
    EXPECT_EQ(Heights(), std::vector<int32_t>(12, 300));
    // The image row fills the grid below rows 0 and 1; the next tool gets ordinary rows.
    DrawTool = kDrawImage;
    Fill();
    // The image row gets 6000 - 600 - 60 = 5340, where 600 is the two ordinary rows above it.
    EXPECT_EQ(Heights(), (std::vector<int32_t>{300, 300, 6000 - 600 - 60}));
    DrawTool = kDrawCable;
    Fill();
    EXPECT_EQ(Heights(), std::vector<int32_t>(4, 300));
}

TEST_F(StylePanel, ToolsWithoutRowsShowAnEmptyPanel) {
    for (const int16_t tool : std::vector<int16_t>{kDrawLegend, kDrawGrip, kDrawPolyline, -3, 40}) {
        // Filling the text rows first gives the next fill something to clear; a grid that was
        // never filled would be empty anyway.
        DrawTool = kDrawText;
        Fill();
        ASSERT_EQ(grid.Rows(), text_rows::Count);
        DrawTool = tool;
        Fill();
        EXPECT_EQ(grid.Rows(), 0) << "draw tool " << tool << "\n" << Dump();
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(StylePanel, BadDataShowsOneMessageAndTheOtherRowsAreStillFilled) {
    CurrentLayer = 400;  // beyond the layer table
    NewLineStyle = 9;    // no such style (its id would name a fill)
    NewLineFill = -1;
    NewLinePurpose = 7;
    NewSymbolLinePurpose = 60;  // beyond the accessory table
    EditTool = 3;
    // The answer is queued before the fill that asks for it. One is enough, since five bad values
    // still lead to one message.
    ui.AnswerMessageBox(vbOK);
    Fill();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, "Error formating Default Attributes");
    ASSERT_EQ(grid.Rows(), style_rows::Count);
    EXPECT_EQ(Text(style_rows::Layer), "");
    EXPECT_EQ(Text(style_rows::LineStyle), "");
    // A row that fails keeps its shade; only its text is missing.
    EXPECT_EQ(grid.Cell(style_rows::LineStyle).BackColor, kShade);
    EXPECT_EQ(Text(style_rows::FillStyle), "");
    EXPECT_EQ(Text(style_rows::Purpose), "");
    EXPECT_EQ(Text(style_rows::LineWidth), "Width: 2");
    EXPECT_EQ(Text(style_rows::Colour), "Color");

    // In the symbol editor the colour row keeps its word without a colour.
    CurrentDrawing = 0;
    ui.AnswerMessageBox(vbOK);
    Fill();
    // The prompt list keeps growing, so 2 means one message for each of the two fills.
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(Text(symbol_style_rows::Colour), "Color");
    EXPECT_EQ(grid.Cell(symbol_style_rows::Colour).BackColor, 0u);
    EXPECT_EQ(Text(symbol_style_rows::Purpose), "");
    EXPECT_EQ(Text(symbol_style_rows::LineWidth), "Width: 2");
}

TEST_F(StylePanel, TheDrawingWindowsPanelIsFilledAndShown) {
    std::string order;
    SetAttributePanelHooks([&] { order += "prepare "; }, [&] { order += "shown"; });
    // The window's panel is shared by the whole program. It borrows the fixture's picture factory
    // so that its pictures are recording surfaces too.
    AttributePanel().NewPicture = grid.NewPicture;
    DrawTool = kDrawBeam;
    FillPropertyGrid();
    // The hooks hold a reference to the local string, so they are removed before it goes out of
    // scope.
    SetAttributePanelHooks({}, {});
    EXPECT_EQ(order, "prepare shown");
    ASSERT_EQ(AttributePanel().Rows(), beam_rows::Count);
    EXPECT_EQ(AttributePanel().Cell(beam_rows::Layer).Text, "Layer: Stage");
    // The borrowed factory captures the fixture and must not stay in the shared panel once the
    // test has ended.
    AttributePanel().NewPicture = {};
}

}  // namespace
}  // namespace panel_test
