// The attribute panel's rows for the lighting-position tool: every kind of rigging and grip.
#include <gtest/gtest.h>

#include "attributes/propertygrid_rows.h"
#include "attributes/propertygrid_testing.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"

namespace panel_test {
namespace {

// The fixture gives all ten position kinds the same values, so differences between their rows come
// from the kind itself. Expected and the free function Rows build the texts to compare.
class PositionPanel : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        PlotTables().PositionTypes.ReDim(0, 10);
        for (int16_t kind = 1; kind <= 10; ++kind) {
            PositionType& t = PlotTables().PositionTypes(kind);
            t.NextName = "Elec " + std::to_string(kind);
            // Kind 2 alone hides its name and kind 4 alone rotates its label. Rows repeats these
            // two exceptions, so both places must change together.
            t.HideName = kind == 2 ? -1 : 0;
            t.AppendTrim = -1;
            t.AppendWeight = 0;
            t.RotateLabel = kind == 4 ? 1 : 0;
            t.Length = 20;
            // The same 12 is read in different units: a truss shows it as 12.0 in, a boom as 12.0
            // ft.
            t.Height = 12;
            t.Spaceing = 24;
            t.Radius = 0;
            t.AngleStart = 90;
            t.Number = 3;
            t.Orientation = 0;
            t.TrimL = 12;
            t.Weight = 0;
            t.Sections = 2;
            t.NumberOfFixtures = 6;
            t.NumberOfRows = 2;
            t.Connector = 0;
            t.LineStyle = 1;
            t.Thickness = 2;
        }
        // The fixture table ends at index 1, which lets a test choose an index beyond it.
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Model = "Par 64";
        CurrentFixtureType = 1;
        CurrentGel = "R02";
        MultiCableName = "B";
        DimmerRackNumber = 0;
        PipeColor = 0x00FF00;
        DrawTool = kDrawPosition;
    }

    // The rows of a kind, shading every odd row but the colour row (the last).
    std::vector<ExpectedRow> Expected(std::vector<std::string> texts) {
        std::vector<ExpectedRow> rows;
        for (size_t r = 0; r + 1 < texts.size(); ++r)
            rows.push_back({texts[r], r % 2 ? kShade : 0u});
        rows.push_back({texts.back(), 0x00FF00, 0xFFFFFF});
        return rows;
    }
};

// The seven rows every rigging kind starts with. Rows fills in entries 1, 2, 3 and 6 by index, so
// a row added or moved here shifts those numbers and the row numbers used in the tests.
const std::vector<std::string> kCommon = {"Layer: Stage",
                                          "",
                                          "Name: Elec ",
                                          "Suppress Name Display: No",
                                          "Append Trim Height: Yes",
                                          "Append Weight: No",
                                          "Rotate Name: No"};

// Works on a copy of the common rows, puts the kind's own rows behind them and closes with the
// three line rows. Kind 1 thus has 7 + 5 + 3 = 15 rows.
std::vector<std::string> Rows(int16_t kind, const char* style, std::vector<std::string> rest) {
    std::vector<std::string> rows = kCommon;
    rows[1] = std::string("Style: ") + style;
    rows[2] += std::to_string(kind);
    if (kind == 2) rows[3] = "Suppress Name Display: Yes";
    if (kind == 4) rows[6] = "Rotate Name: Yes";
    rows.insert(rows.end(), rest.begin(), rest.end());
    rows.insert(rows.end(), {"Line Style: Dash", "Line Width: 2", "Color"});
    return rows;
}

TEST_F(PositionPanel, EveryRiggingKindInFeet) {
    struct Case {
        int16_t kind;
        std::vector<std::string> texts;
    };
    // One field can appear under several labels and formats: Spaceing is the width of a truss,
    // 24.0 in, and the pipe spacing of a ladder, 24 in without decimals.
    const Case cases[] = {
        {1, Rows(1, "Pipe",
                 {"Length: 20.0 ft", "Radius: 0.0 ft", "Rotation: 0 deg", "Trim Height: 12.0 ft",
                  "Weight: 0.0 lb"})},
        {2, Rows(2, "Truss",
                 {"Length: 20.0 ft", "Width: 24.0 in", "Height: 12.0 in", "Radius: 0.0 ft",
                  "Degree of Curve: 180.0 deg", "Rotation: 0 deg", "Trim Height: 12.0 ft",
                  "Weight: 0.0 lb", "Number of Sections: 2"})},
        {3, Rows(3, "Ladder",
                 {"Cross Pipe Length: 20.0 ft", "Number of Cross Pipes: 3",
                  "Cross Pipe Spacing: 24 in", "Trim Height: 12.0 ft", "Weight: 0.0 lb"})},
        {4,
         Rows(4, "Boom",
              {"Height of Boom: 12.0 ft", "Cross Pipe Length: 20.0 ft", "Number of Cross Pipes: 3",
               "Cross Pipe Spacing: 24 in", "Trim Height: 12.0 ft", "Weight: 0.0 lb"})},
        {5, Rows(5, "Pipe Pre-Rigged",
                 {"Length: 20.0 ft", "Rotation: 0 deg", "Trim Height: 12.0 ft", "Weight: 0.0 lb",
                  "Number of Instruments: 6", "Type: Par 64", "GEL: R02", "Cable: B", "Rack: 0",
                  "Connector End: 1st"})},
        {6, Rows(6, "Truss Pre-Rigged",
                 {"Length: 20.0 ft", "Width: 24.0 in", "Height: 12.0 in", "Rotation: 0 deg",
                  "Trim Height: 12.0 ft", "Weight: 0.0 lb", "Number of Sections: 2",
                  "Number of Instruments: 6", "Rows: 2", "Type: Par 64", "GEL: R02", "Cable: B",
                  "Rack: 0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        CurrentPositionType = c.kind;
        Fill();
        ExpectRows(Expected(c.texts));
        EXPECT_EQ(Heights(), std::vector<int32_t>(c.texts.size(), 300));
        // The exported layout names the same rows.
        EXPECT_EQ(PositionRowsOf(c.kind).count, static_cast<int16_t>(c.texts.size()));
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    // The seven common rows take indexes 0 to 6, and the connector end is the tenth row after
    // them, hence 16. A row the kind does not have gives -1.
    EXPECT_EQ(PositionRowIndex(5, PositionRow::ConnectorEnd), 16);
    EXPECT_EQ(PositionRowIndex(6, PositionRow::Colour), 22);
    EXPECT_EQ(PositionRowIndex(3, PositionRow::Rotation), -1);
    EXPECT_EQ(PositionRowIndex(1, PositionRow::DegreeOfCurve), -1);
}

// Metric values are rounded to two decimals and lose a trailing zero: 20 ft is 6.096 m, shown as
// 6.1, and 100 lb is 45.36 kg. The stored values stay in feet, inches and pounds.
TEST_F(PositionPanel, MetricValuesAndTheirFormats) {
    MeasureSystem = 2;
    PlotTables().PositionTypes(1).Weight = 100;
    CurrentPositionType = 1;
    Fill();
    EXPECT_EQ(Text(7), "Length: 6.1 m");
    EXPECT_EQ(Text(10), "Trim Height: 3.66 m");
    EXPECT_EQ(Text(11), "Weight: 45.36 kg");
    CurrentPositionType = 3;
    Fill();
    // Spacing is stored in inches, unlike the lengths: 24 * 0.0254 = 0.6096, shown as 0.61 m.
    EXPECT_EQ(Text(9), "Cross Pipe Spacing: 0.61 m");
    CurrentPositionType = 2;
    PlotTables().PositionTypes(2).Spaceing = 20.5f;
    Fill();
    EXPECT_EQ(Text(8), "Width: 0.52 m");
    // Going back to feet must show the stored 20.5 unchanged, which proves that the metric fill
    // did not convert it in place.
    MeasureSystem = 1;
    Fill();
    EXPECT_EQ(Text(8), "Width: 20.5 in");
    PlotTables().PositionTypes(2).Weight = 12.3456f;
    Fill();
    EXPECT_EQ(Text(14), "Weight: 12.346 lb");
}

TEST_F(PositionPanel, DegreeOfCurveOfATruss) {
    struct Case {
        float angleStart;
        const char* text;
    };
    // The expected values follow 360 - 2 * AngleStart: 135 gives 90, and 157.5 gives 45.
    const Case cases[] = {{180, "Degree of Curve: 0.0 deg"},
                          {90, "Degree of Curve: 180.0 deg"},
                          {0, "Degree of Curve: 360.0 deg"},
                          {135, "Degree of Curve: 90.0 deg"},
                          {157.5f, "Degree of Curve: 45.0 deg"}};
    CurrentPositionType = 2;
    for (const Case& c : cases) {
        PlotTables().PositionTypes(2).AngleStart = c.angleStart;
        Fill();
        EXPECT_EQ(Text(11), c.text);
    }
}

TEST_F(PositionPanel, PreRiggedDefaults) {
    CurrentPositionType = 5;
    PlotTables().PositionTypes(5).Connector = -1;
    MultiCableName = "A";
    DimmerRackNumber = 3;
    // An index past the table is reported in the row itself as "Not selected", whereas index 0
    // below is inside the table and leaves the text after the label empty.
    CurrentFixtureType = 4;  // beyond the fixture table
    Fill();
    EXPECT_EQ(Text(12), "Type: Not selected");
    EXPECT_EQ(Text(14), "Cable: A");
    EXPECT_EQ(Text(15), "Rack: 3");
    EXPECT_EQ(Text(16), "Connector End: Last");
    CurrentFixtureType = 0;
    Fill();
    EXPECT_EQ(Text(12), "Type: ");
}

TEST_F(PositionPanel, ColourRowOfAPositionFollowsThePipeColour) {
    CurrentPositionType = 4;  // the colour row is row 15, an odd row
    for (uint32_t colour : {0x000000u, 0xFFFFFFu}) {
        PipeColor = colour;
        Fill();
        const PropertyGridCell& cell = grid.Cell(15);
        // A colour of 0 is written as 1, for the background as for the text. The text contrasts
        // with the pipe colour: white on black, and 1 on white.
        EXPECT_EQ(cell.BackColor, colour == 0 ? 1u : 0xFFFFFFu);
        EXPECT_EQ(cell.ForeColor, colour == 0 ? 0xFFFFFFu : 1u);
    }
}

TEST_F(PositionPanel, GripKindsShowTheirTypeWithItsSymbol) {
    SymbolLibrary.ReDim(0, 2);
    // The symbol is found by name, not by number: the stand type names "Stand Base" and must reach
    // slot 2. The line added to it leaves a trace that the picture check can recognise.
    SymbolLibrary(2).Name = "Stand Base";
    SymbolPrimitive& line = SymbolLibrary(2).Lines(1);
    line.Flag = -1;
    line.Type = kSymbolLine;
    line.StartX = -6;
    line.EndX = 6;
    SymbolLibrary(2).MinX = -6;
    SymbolLibrary(2).MaxX = 6;
    GripTypes.ReDim(0, 1);
    GripTypes(1) = {0, 0, 0, "Grip", "Sandbag", "Nothing Like It"};
    MountTypes.ReDim(0, 1);
    MountTypes(1) = {0, 0, 0, "Clamps", "Cheeseborough", ""};
    StandTypes.ReDim(0, 1);
    StandTypes(1) = {0, 0, 0, "Stands", "Wind-up Stand", "Stand Base"};
    DollyTypes.ReDim(0, 1);
    DollyTypes(1) = {0, 0, 0, "Dollies", "Doorway Dolly", ""};
    CurrentGripType = CurrentMountType = CurrentStandType = CurrentDollyType = 1;
    // The grip kinds take their height from here and not from the position type, whose Height is
    // 12.
    HangHeight = 6;
    struct Case {
        int16_t kind;
        const char* style;
        const char* category;
        const char* name;
    };
    const Case cases[] = {{7, "Grip", "Grip", "Sandbag"},
                          {8, "Mounting", "Clamps", "Cheeseborough"},
                          {9, "Stand", "Stands", "Wind-up Stand"},
                          {10, "Dolly", "Dollies", "Doorway Dolly"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CurrentPositionType = c.kind;
        pictures.clear();
        Fill();
        // These kinds have eight rows and none of the naming rows of the rigging kinds, so the
        // texts are listed here in full instead of coming from Rows.
        ExpectRows(Expected({"Layer: Stage", std::string("Style: ") + c.style, c.category, c.name,
                             "Height: 6.0 ft", "Line Style: Dash", "Line Width: 2", "Color"}));
        EXPECT_EQ(Heights(), (std::vector<int32_t>{300, 300, 300, 1400, 300, 300, 300, 300}));
        EXPECT_EQ(grid.Cell(grip_rows::Category).Alignment, kCellLeftTop);
        EXPECT_EQ(grid.Cell(grip_rows::Name).Alignment, kCellLeftTop);
        EXPECT_EQ(grid.Cell(grip_rows::Height).Alignment, kCellLeftCentre);
        // The list was cleared before this fill, so exactly one picture must have been made for
        // this kind.
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(grid.Cell(grip_rows::Name).Picture.get(), pictures[0]);
        // Only the stand names a symbol the library has; the others draw the default symbol.
        if (c.kind == 9) {
            EXPECT_TRUE(DrewIn(*pictures[0], kStageBlue));
        }
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();

    // An empty inventory: the type rows stay empty, one message, the rest is written.
    StandTypes.ReDim(0, 0);
    // CurrentStandType is still 1 while the table now ends at 0, so the lookup fails. The height
    // row after it must still be written, and the name row keeps its picture height.
    CurrentPositionType = 9;
    ui.AnswerMessageBox(vbOK);
    Fill();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(Text(grip_rows::Category), "");
    EXPECT_EQ(Text(grip_rows::Name), "");
    EXPECT_EQ(Text(grip_rows::Height), "Height: 6.0 ft");
    EXPECT_EQ(grid.RowHeight(grip_rows::Name), 1400);
}

}  // namespace
}  // namespace panel_test
