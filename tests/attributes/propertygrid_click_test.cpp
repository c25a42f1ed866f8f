// Editing in the attribute panel: what a click on each row edits, the prompts' conversions and
// limits, the group offer of the Attributes and Select tools, and the refill.
#include "attributes/propertygrid_click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "attributes/propertygrid_rows.h"
#include "attributes/propertygrid_testing.h"
#include "base/vberror.h"
#include "cad/picking/pickstate.h"
#include "model/accessorykinds.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"

namespace panel_test {
namespace {

using E = PanelEdit;

// Fixture for clicks on the panel. A test sets the tool variables, scripts the answers in ui and
// calls ClickRow, then checks the default that the row edits. Tests that need a dialog, menu or
// window install their own hooks.
class PanelClick : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        PlotTables().PositionTypes.ReDim(0, 10);
        for (int16_t kind = 1; kind <= 10; ++kind) PlotTables().PositionTypes(kind).TrimL = 12;
        FixtureTypes.ReDim(0, 1);
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        // Starts each test with no hooks set and keeps the earlier ones for TearDown. The hooks
        // that tests install capture local variables by reference, so they must not stay in place
        // for a later test.
        previous = SetPanelEditHooks({});
    }
    void TearDown() override {
        SetPanelEditHooks(previous);
        PanelTest::TearDown();
    }
    // A left click on a row of the drawing window's panel as it stands.
    void ClickRow(int32_t row, int16_t button = 1) {
        // The panel is filled first so that its rows belong to the tool, drawing and kind just
        // set. Tests that mark a cell to detect a refill call PropertyGridMouseUp themselves,
        // since this fill would wipe the mark.
        FillPropertyGrid();
        PropertyGridMouseUp(button, 10.0f, row);
    }
    PanelEditHooks previous;
};

// The edit of each row of a run of rows, with a word the row's text holds.
using RowEdits = std::vector<std::pair<E, const char*>>;

// The runs joined in order.
RowEdits Join(std::initializer_list<RowEdits> runs) {
    // Order matters: the place of an entry in the joined list is the row number it is checked
    // against.
    RowEdits rows;
    for (const RowEdits& run : runs) rows.insert(rows.end(), run.begin(), run.end());
    return rows;
}

// One mode of the panel and the edit of each of its rows.
struct ModeCase {
    const char* name;
    // An editTool of 0 lets drawTool choose the rows, and drawing 0 is the symbol editor. The kind
    // counts for the position tool; the other modes just pass 1.
    int16_t editTool, drawTool, drawing, kind;
    RowEdits rows;
};

// For each mode the panel is filled and two things are compared row by row: the edit that
// PanelRowEditOf gives and the text in the cell. A row added to the panel but not to the click
// table, or the other way round, shows up as a shift between the two.
TEST_F(PanelClick, EveryRowOfEveryModeEditsWhatItShows) {
    // The rows several modes share.
    const RowEdits styleRows = {{E::LineStyleTab, "Style"},
                                {E::LineStyleTab, "Width"},
                                {E::LineStyleTab, "Fill"},
                                {E::LineStyleTab, "Purpose"}};
    const RowEdits textFontRows = {{E::TextFont, "Font"},
                                   {E::TextFont, "Bold"},
                                   {E::TextFont, "Italic"},
                                   {E::TextFont, "Underline"},
                                   {E::TextFont, "Size"}};
    // Used by two modes, the selection and the line tool, which must show the same 1 + 4 + 2 = 7
    // rows while the symbol editor is open.
    const RowEdits symbolEditorRows =
        Join({{{E::AccessoryColour, "Color"}},
              styleRows,
              {{E::SymbolLayer, "Symbol Layer"}, {E::Simplified, "Simplified"}}});
    const RowEdits layer = {{E::Layer, "Layer"}};
    const RowEdits colour = {{E::Colour, "Color"}};
    const std::vector<ModeCase> cases = {
        {"selection", 3, 0, 1, 1,
         Join({layer,
               styleRows,
               {{E::LineHeight, "Height"}, {E::LineTrim, "Trim"}},
               textFontRows,
               colour})},
        {"selection in the symbol editor", 9, 0, 0, 1, symbolEditorRows},
        {"instrument", 0, kDrawInstrument, 1, 1,
         Join({layer,
               {{E::None, "Type"},
                {E::Gel, "GEL"},
                {E::TrimHeight, "Trim"},
                {E::FocusHeight, "Focus"},
                {E::Switch, "Section"},
                {E::Switch, "Front"},
                {E::Switch, "Overhang"},
                {E::Switch, "Alt"},
                {E::Switch, "Color By"},
                {E::Accessories, "Accessories"}},
               colour})},
        {"distribution", 0, kDrawDistro, 1, 1,
         Join({layer,
               {{E::None, ""}, {E::DistroLabel, "Label"}, {E::CircuitHeight, "Trim"}},
               colour})},
        {"cable", 0, kDrawCable, 1, 1,
         Join({layer, {{E::None, ""}, {E::CircuitHeight, "Height"}}, colour})},
        {"beam", 0, kDrawBeam, 1, 1, {{E::None, "Layer"}}},
        {"focus", 0, kDrawFocus, 1, 1,
         Join({layer, {{E::FocusHeight, "Focus"}, {E::None, "Pan"}, {E::None, "Tilt"}}})},
        {"text", 0, kDrawText, 1, 1,
         Join({layer, textFontRows, {{E::TextRotation, "Rotation"}}, colour})},
        {"line", 0, kDrawArc, 1, 1,
         Join({layer,
               styleRows,
               {{E::LabelFont, "Font"},
                {E::LabelFont, "Size"},
                {E::LabelFont, "Bold"},
                {E::LabelFont, "Italic"},
                {E::LineHeight, "Height"},
                {E::LineTrim, "Trim"}},
               colour})},
        {"line in the symbol editor", 0, kDrawLine, 0, 1, symbolEditorRows},
        {"graphic symbol", 0, kDrawSymbol, 1, 1,
         Join({layer,
               {{E::SymbolViewer, "Graphic"},
                {E::SymbolRotation, "Rotation"},
                {E::SymbolTrim, "Trim"},
                {E::Switch, "Color By"}},
               colour})},
        {"ruler", 0, kDrawRuler, 1, 1,
         Join({layer,
               {{E::RulerStyle, "Style"},
                {E::RulerRotation, "Rotation"},
                {E::RulerLength, "Length"},
                {E::RulerFont, "Font"},
                {E::RulerFont, "Bold"},
                {E::RulerFont, "Italic"},
                {E::RulerFont, "Size"}},
               colour})},
        {"image", 0, kDrawImage, 1, 1,
         Join({layer, {{E::PictureFile, "File"}, {E::NoRefill, ""}}})},
        {"stand", 0, kDrawPosition, 1, 9,
         Join({layer,
               {{E::None, "Style"},
                {E::None, ""},
                {E::None, ""},
                {E::Position, "Height"},
                {E::Position, "Line Style"},
                {E::Position, "Line Width"},
                {E::Position, "Color"}}})},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditTool = c.editTool;
        DrawTool = c.drawTool;
        CurrentDrawing = c.drawing;
        CurrentPositionType = c.kind;
        FillPropertyGrid();
        const PropertyGridData& panel = AttributePanel();
        // A wrong count ends the whole test here, before the loop below would read cells past the
        // last row.
        ASSERT_EQ(panel.Rows(), static_cast<int32_t>(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(PanelRowEditOf(static_cast<int32_t>(r)).edit, c.rows[r].first) << "row " << r;
            // Looks for the word anywhere in the text, as the cell also holds the current value.
            EXPECT_NE(panel.Cell(static_cast<int32_t>(r)).Text.find(c.rows[r].second),
                      std::string::npos)
                << "row " << r << ": " << panel.Cell(static_cast<int32_t>(r)).Text;
        }
        // Asks for the row just past the end. It edits nothing, except with the image tool, whose
        // answer there is still NoRefill, so a click below its picture leaves the panel alone too.
        EXPECT_EQ(PanelRowEditOf(static_cast<int32_t>(c.rows.size())).edit,
                  c.drawTool == kDrawImage && c.editTool == 0 ? E::NoRefill : E::None);
    }
    // The legend, grip and polyline tools have no rows, and no row of theirs edits anything.
    for (int16_t tool : {kDrawLegend, kDrawGrip, kDrawPolyline}) {
        EditTool = 0;
        DrawTool = tool;
        CurrentDrawing = 1;
        FillPropertyGrid();
        EXPECT_EQ(AttributePanel().Rows(), 0);
        // 13 is the length of the longest mode above, the selection with 1 + 4 + 2 + 5 + 1 rows,
        // so an edit left over from any of those modes would be found.
        for (int32_t r = 0; r < 13; ++r) EXPECT_EQ(PanelRowEditOf(r).edit, E::None) << tool;
    }
}

// The rigging kinds: each row edits the default its text names.
TEST_F(PanelClick, PositionRowsEditTheDefaultTheyShow) {
    EditTool = 0;
    DrawTool = kDrawPosition;
    // The panel, the layout from PositionRowsOf and the click table must agree for kinds 1 to 6.
    // Row 0 is a position row here as well, unlike the stand of kind 9, which begins with the
    // layer.
    for (int16_t kind = 1; kind <= 6; ++kind) {
        CurrentPositionType = kind;
        FillPropertyGrid();
        const PositionRowLayout layout = PositionRowsOf(kind);
        ASSERT_EQ(AttributePanel().Rows(), layout.count);
        for (int16_t r = 0; r < layout.count; ++r) {
            const PanelRowEdit e = PanelRowEditOf(r);
            EXPECT_EQ(e.edit, E::Position);
            EXPECT_EQ(e.position, layout.rows[r]) << "kind " << kind << " row " << r;
        }
    }
    // Pipe row 8 is the radius, truss row 8 the width, ladder row 8 the cross pipes, boom row 8
    // the cross-pipe length.
    const std::pair<int16_t, PositionRow> eighth[] = {{1, PositionRow::Radius},
                                                      {2, PositionRow::Width},
                                                      {3, PositionRow::CrossPipes},
                                                      {4, PositionRow::CrossPipeLength}};
    // The kind changes without a new fill, so the edit of a row has to follow from
    // CurrentPositionType itself and not from the cells last written.
    for (const auto& [kind, row] : eighth) {
        CurrentPositionType = kind;
        EXPECT_EQ(PanelRowEditOf(8).position, row) << kind;
    }
}

// Prompts: reply, the value kept, per unit system.
TEST_F(PanelClick, PromptsConvertAndLimitTheReply) {
    EditTool = 0;
    DrawTool = kDrawPosition;
    struct Case {
        const char* name;
        int16_t kind;
        PositionRow row;
        const char* reply;
        // A function and not a value, because the field must be read after the click; returning
        // double lets counts, angles and lengths share one table.
        std::function<double()> read;
        double expected;
    };
    auto t = [](int16_t k) -> PositionType& { return PlotTables().PositionTypes(k); };
    // Limits work in different ways. A count outside its range becomes 1, not the nearest limit,
    // while 0 cross pipes are allowed; the rack is held to the nearer end, 0 or 512. Rotation
    // drops whole turns, 725 - 720 = 5. The curve is centred on 180 degrees, so 90 runs from 180 -
    // 45 = 135 to 180 + 45 = 225. A length takes the number at the start of the text, so "12 ft"
    // is 12 and letters give 0.
    const std::vector<Case> cases = {
        {"cross pipes 101 gives 1", 3, PositionRow::CrossPipes, "101", [&] { return t(3).Number; },
         1},
        {"cross pipes -3 gives 1", 3, PositionRow::CrossPipes, "-3", [&] { return t(3).Number; },
         1},
        {"cross pipes 0 stays", 3, PositionRow::CrossPipes, "0", [&] { return t(3).Number; }, 0},
        {"instruments 121 gives 1", 5, PositionRow::Instruments, "121",
         [&] { return t(5).NumberOfFixtures; }, 1},
        {"rows 201 gives 1", 6, PositionRow::InstrumentRows, "201",
         [&] { return t(6).NumberOfRows; }, 1},
        {"rack 600 gives 512", 5, PositionRow::Rack, "600", [] { return DimmerRackNumber; }, 512},
        {"rack -5 gives 0", 5, PositionRow::Rack, "-5", [] { return DimmerRackNumber; }, 0},
        {"rotation 725 gives 5", 1, PositionRow::Rotation, "725", [&] { return t(1).Orientation; },
         5},
        {"rotation 360 gives 0", 1, PositionRow::Rotation, "360", [&] { return t(1).Orientation; },
         0},
        {"curve 90 starts at 135", 2, PositionRow::DegreeOfCurve, "90",
         [&] { return t(2).AngleStart; }, 135},
        {"curve 90 ends at 225", 2, PositionRow::DegreeOfCurve, "90", [&] { return t(2).AngleEnd; },
         225},
        {"trim 18.5 sets both ends", 1, PositionRow::TrimHeight, "18.5", [&] { return t(1).TrimR; },
         18.5},
        {"length of letters is 0", 1, PositionRow::Length, "abc", [&] { return t(1).Length; }, 0},
        {"length 12 ft", 1, PositionRow::Length, "12 ft", [&] { return t(1).Length; }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentPositionType = c.kind;
        // The answer is queued before the click, since the input box is asked and answered inside
        // it.
        ui.AnswerInputBox(c.reply);
        ClickRow(PositionRowIndex(c.kind, c.row));
        // The tolerance allows for fields held as float being compared with double.
        EXPECT_NEAR(c.read(), c.expected, 1e-4);
    }
    // The curve row shows the degrees typed.
    CurrentPositionType = 2;
    // Kind 2 still has the angles 135 and 225 from the cases above, and the row shows their
    // difference, 90. The fill is needed because the last case left the panel on kind 1.
    FillPropertyGrid();
    EXPECT_NE(
        AttributePanel().Cell(PositionRowIndex(2, PositionRow::DegreeOfCurve)).Text.find("90"),
        std::string::npos);
}

// A height typed beyond the drawing, which the items drawn next would take, is said, naming it,
// and the default stays as it was; in the selection's style the group is then not offered it.
TEST_F(PanelClick, AHeightBeyondTheDrawingIsSaidAndTheDefaultKept) {
    auto type = [](int16_t k) -> PositionType& { return PlotTables().PositionTypes(k); };
    struct Case {
        const char* name;
        int16_t editTool, drawTool, kind, measure;
        int32_t row;
        // Returns a reference so that one entry serves both to set the starting value and to read
        // it after the click.
        std::function<float&()> value;
        const char* typed;
        // The beginning of the expected message; the cases that stop inside the number leave its
        // last decimals open.
        const char* named;
    };
    // The replies pass the limit in different ways. 4000000 metres is over 13 million feet, -1e9
    // is too far below, and 1e39 is more than a float can hold, so it has to be caught before it
    // is stored. The truss height is typed in inches, and its message gives feet: 120000001 / 12 =
    // 10000000.08.
    const std::vector<Case> cases = {
        {"focus tool", 0, kDrawFocus, 1, 1, focus_rows::FocusHeight,
         []() -> float& { return CurrentFocusHgt; }, "10000000",
         "The focus height (10000000 feet)"},
        {"instrument focus, metric", 0, kDrawInstrument, 1, 2, instrument_rows::FocusHeight,
         []() -> float& { return CurrentFocusHgt; }, "4000000", "The focus height ("},
        {"instrument trim", 0, kDrawInstrument, 1, 1, instrument_rows::TrimHeight,
         []() -> float& { return HangHeight; }, "-1e9", "The trim height (-1000000000 feet)"},
        {"distro", 0, kDrawDistro, 1, 1, distro_rows::TrimHeight,
         []() -> float& { return DistroHeight; }, "1e39", "The height (1E+39 feet)"},
        {"cable", 0, kDrawCable, 1, 1, cable_rows::Height, []() -> float& { return DistroHeight; },
         "10000000", "The height (10000000 feet)"},
        {"symbol", 0, kDrawSymbol, 1, 1, symbol_rows::TrimHeight,
         []() -> float& { return DefaultSymbolTrim; }, "10000000",
         "The trim height (10000000 feet)"},
        {"line", 0, kDrawLine, 1, 1, line_rows::Height,
         []() -> float& { return DefaultLineHeight; }, "10000000", "The height (10000000 feet)"},
        {"line trim", 0, kDrawLine, 1, 1, line_rows::TrimHeight,
         []() -> float& { return DefaultLineTrim; }, "10000000", "The trim height (10000000 feet)"},
        {"selection's style", kToolAttributes, 0, 1, 1, style_rows::Height,
         []() -> float& { return DefaultLineHeight; }, "10000000", "The height (10000000 feet)"},
        {"pipe trim", 0, kDrawPosition, 1, 1, PositionRowIndex(1, PositionRow::TrimHeight),
         [&]() -> float& { return type(1).TrimL; }, "10000000", "The trim height (10000000 feet)"},
        {"truss height", 0, kDrawPosition, 2, 1, PositionRowIndex(2, PositionRow::Height),
         [&]() -> float& { return type(2).Height; }, "120000001", "The height (10000000.08"},
        {"boom height", 0, kDrawPosition, 4, 1, PositionRowIndex(4, PositionRow::BoomHeight),
         [&]() -> float& { return type(4).Height; }, "10000000", "The height (10000000 feet)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTool = c.editTool;
        DrawTool = c.drawTool;
        CurrentPositionType = c.kind;
        MeasureSystem = c.measure;
        // Just the selection's style gets a group. If the refused height were offered to it, a
        // further prompt would appear and the count of two below would fail.
        SelectedGroup = c.editTool == 0 ? 0 : 1;  // a selection would be offered the height
        // A known value within the limit, so that finding 8 again shows nothing was stored, not
        // even a limited height.
        c.value() = 8;
        // A new script for each case, so its prompts are just this case's input box, at 0, and
        // message, at 1.
        ScriptedUi asked;
        asked.AnswerInputBox(c.typed);
        asked.AnswerMessageBox(vbOK);
        ClickRow(c.row);
        EXPECT_EQ(c.value(), 8.0f);
        ASSERT_EQ(asked.Prompts().size(), 2u) << asked.PromptLog();
        // rfind with position 0 matches at the start of the text alone, so the message has to open
        // with the name of the height.
        EXPECT_EQ(asked.Prompts()[1].text.rfind(c.named, 0), 0u) << asked.PromptLog();
        EXPECT_NE(asked.Prompts()[1].text.find("The value was kept."), std::string::npos);
    }
}

TEST_F(PanelClick, MetricPromptsProposeMetresAndStoreWhatWasTyped) {
    MeasureSystem = 2;
    EditTool = 3;
    // With no group selected nothing is offered after the edit, which leaves the input box as the
    // one prompt.
    SelectedGroup = 0;
    // The line height is kept in drawing units, 12 to the foot: 96 is 8 ft, proposed as 2.44 m.
    // The typed 3 m comes back as 3 * 3.2808 * 12 = 118.1088.
    DefaultLineHeight = 96;
    ui.AnswerInputBox("3");
    ClickRow(style_rows::Height);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].defaultText, "2.44");
    EXPECT_EQ(ui.Prompts()[0].text, "Enter height in meters from the floor:");
    EXPECT_FLOAT_EQ(DefaultLineHeight, 118.1088f);

    // Accepting the proposed text keeps the value exactly.
    EditTool = 0;
    DrawTool = kDrawFocus;
    // The focus height is kept in feet, and 10 ft is proposed as 3.05 m. Converting that text
    // again would give about 10.006, so an unchanged reply must not be stored, or the height would
    // creep each time the prompt is accepted.
    CurrentFocusHgt = 10;
    ui.AnswerInputBox("3.05");
    ClickRow(focus_rows::FocusHeight);
    EXPECT_EQ(CurrentFocusHgt, 10.0f);
    // The cable height's prompt is "Height:" in metres too; 3 m is kept as 9.8424 ft and the
    // distro tool shows the same height.
    DrawTool = kDrawCable;
    ui.AnswerInputBox("3");
    ClickRow(cable_rows::Height);
    EXPECT_EQ(ui.Prompts().back().text, "Height:");
    // This height is kept in feet, so the factor 12 of the line height is absent: 3 * 3.2808 =
    // 9.8424.
    EXPECT_NEAR(DistroHeight, 9.8424f, 1e-4);
}

TEST_F(PanelClick, CancelAndEmptyRepliesKeepTheValue) {
    EditTool = 0;
    DrawTool = kDrawDistro;
    CurrentDistroLabel = "DIM A";
    // Cancel is scripted as its own outcome, apart from any typed text, and must leave the label
    // alone.
    ui.CancelInputBox();
    ClickRow(distro_rows::Label);
    EXPECT_EQ(CurrentDistroLabel, "DIM A");
    ui.AnswerInputBox("");
    ClickRow(distro_rows::Label);
    EXPECT_EQ(CurrentDistroLabel, "");

    DrawTool = kDrawRuler;
    DefaultRulerLength = 30;
    ui.CancelInputBox();
    ClickRow(ruler_rows::Length);
    EXPECT_EQ(DefaultRulerLength, 30.0f);

    DrawTool = kDrawText;
    DefaultTextRotation = 45;
    // The replies run one after another on the same variable, so each starts from the result
    // before it. Whole turns are taken off or added, 725 - 720 = 5 and -30 + 360 = 330. Halves go
    // to the even number, so 22.5 gives 22 but 23.5 gives 24. Letters count as 0.
    for (const auto& [reply, expected] : std::vector<std::pair<const char*, int16_t>>{{"", 45},
                                                                                      {"725", 5},
                                                                                      {"-30", 330},
                                                                                      {"360", 0},
                                                                                      {"22.5", 22},
                                                                                      {"23.5", 24},
                                                                                      {"xyz", 0}}) {
        ui.AnswerInputBox(reply);
        ClickRow(text_rows::Rotation);
        EXPECT_EQ(DefaultTextRotation, expected) << reply;
    }
}

// Some replies raise an error instead of being read as 0, as the letters typed for a length are.
// The error must be caught inside the click and end in one message, with the default untouched.
TEST_F(PanelClick, AFailingReplyShowsOneMessageAndKeepsTheValue) {
    EditTool = 0;
    DrawTool = kDrawPosition;
    CurrentPositionType = 2;
    PlotTables().PositionTypes(2).AngleStart = 90;
    PlotTables().PositionTypes(2).AngleEnd = 270;
    ui.AnswerInputBox("ninety");
    // The message box needs its own answer, queued after the reply in the order in which the two
    // appear.
    ui.AnswerMessageBox(vbOK);
    ClickRow(PositionRowIndex(2, PositionRow::DegreeOfCurve));
    // Both ends are checked because one reply sets the two of them; a failure must not leave the
    // curve with one new angle and one old.
    EXPECT_EQ(PlotTables().PositionTypes(2).AngleStart, 90.0f);
    EXPECT_EQ(PlotTables().PositionTypes(2).AngleEnd, 270.0f);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_NE(ui.Prompts()[1].text.find("Error encountered in Default Property selection"),
              std::string::npos);

    PlotTables().PositionTypes(2).Sections = 4;
    ui.AnswerInputBox("40000");  // beyond a 16-bit count
    ui.AnswerMessageBox(vbOK);
    ClickRow(PositionRowIndex(2, PositionRow::Sections));
    // 40000 is above 32767, the largest 16-bit value, and must be refused, not wrapped round to a
    // negative count.
    EXPECT_EQ(PlotTables().PositionTypes(2).Sections, 4);
}

TEST_F(PanelClick, ClickFilterAndSwitches) {
    EditTool = 0;
    DrawTool = kDrawInstrument;
    // Switches hold -1 for on and 0 for off, so a click has to go between these two values.
    DefaultViewXSection = -1;
    // Below the last row: nothing, not even a refill.
    FillPropertyGrid();
    // A mark that the next fill overwrites: while the cell still reads "stale", the panel has not
    // been filled again.
    AttributePanel().Cell(0).Text = "stale";
    // The row passed is a real switch row, so the position, 12 * 300 + 1400 + 1 = 5001, is the one
    // reason to ignore this click.
    PropertyGridMouseUp(1, 12 * 300 + 1400 + 1.0f, instrument_rows::CrossSection);
    EXPECT_EQ(AttributePanel().Cell(0).Text, "stale");
    // A right click only refills.
    AttributePanel().Cell(0).Text = "stale";
    // The position and row are good here; the button alone keeps the switch from changing, and the
    // mark disappears because the refill still happens.
    PropertyGridMouseUp(2, 10, instrument_rows::CrossSection);
    EXPECT_EQ(DefaultViewXSection, -1);
    EXPECT_NE(AttributePanel().Cell(0).Text, "stale");
    // Two left clicks switch it off and on again.
    ClickRow(instrument_rows::CrossSection);
    EXPECT_EQ(DefaultViewXSection, 0);
    ClickRow(instrument_rows::CrossSection);
    EXPECT_EQ(DefaultViewXSection, -1);
    // The image's picture row leaves the panel as it is.
    DrawTool = kDrawImage;
    FillPropertyGrid();
    AttributePanel().Cell(1).Text = "stale";
    // Called directly and not through ClickRow, whose own fill would remove the mark before the
    // click.
    PropertyGridMouseUp(1, 10, image_rows::Picture);
    EXPECT_EQ(AttributePanel().Cell(1).Text, "stale");
    // The ruler-style menu closed without a choice leaves the style and the panel as they were:
    // a chosen item fills the panel itself.
    std::vector<std::string> menus;
    PanelEditHooks hooks;
    // Returning false reports that the menu closed without a choice. The names are collected so
    // that the test can tell that one menu was opened, and which.
    hooks.PopupMenu = [&menus](const std::string& menu, int32_t, int32_t) {
        menus.push_back(menu);
        return false;
    };
    SetPanelEditHooks(hooks);
    DrawTool = kDrawRuler;
    DefaultRulerStyle = 1;
    FillPropertyGrid();
    AttributePanel().Cell(ruler_rows::Style).Text = "stale";
    PropertyGridMouseUp(1, 10, ruler_rows::Style);
    EXPECT_EQ(menus, std::vector<std::string>{"mnuStyleRuler"});
    EXPECT_EQ(DefaultRulerStyle, 1);
    EXPECT_EQ(AttributePanel().Cell(ruler_rows::Style).Text, "stale");
}

TEST_F(PanelClick, ColourRowsEditTheirKindAndCancelKeepsIt) {
    uint32_t offered = 0;
    uint32_t answer = 0x0000FF;
    bool ok = true;
    PanelEditHooks hooks;
    // The colour comes in as the current one and goes out as the choice. The hook records what it
    // was offered and writes an answer just when it also reports OK.
    hooks.ChooseColour = [&](uint32_t& colour, const std::string&) {
        offered = colour;
        if (ok) colour = answer;
        return ok;
    };
    hooks.ViewChecked = [](int16_t) { return false; };
    SetPanelEditHooks(hooks);
    EditTool = 0;
    DrawTool = kDrawLine;
    LineColor = 0xFFFFFF;
    ClickRow(line_rows::Colour);
    EXPECT_EQ(offered, 0xFFFFFFu);
    EXPECT_EQ(LineColor, 0x0000FFu);
    // A colour picked while the system layer is current is kept.
    DrawTool = kDrawText;
    // The current layer has a colour of its own, 0x123456, so the check below shows that the
    // picked text colour is not replaced by the layer's.
    CurrentLayer = 0;
    Layers(0).Color = 0x123456;
    ClickRow(text_rows::Colour);
    EXPECT_EQ(TextColor, 0x0000FFu);
    // From here the hook returns false and leaves the colour as offered, which is how a cancelled
    // dialog looks to the panel.
    ok = false;
    DrawTool = kDrawDistro;
    CircuitColor = 0x00FF00;
    ClickRow(distro_rows::Colour);
    EXPECT_EQ(CircuitColor, 0x00FF00u);
    // A kind without a variable of its own edits the current layer's colour.
    ok = true;
    CurrentLayer = 1;
    // Called directly with a kind, without a row. The hook is still in place and answers 0x0000FF,
    // which must end up in the colour of layer 1.
    SelectColorByKind(5);
    EXPECT_EQ(Layers(1).Color, 0x0000FFu);
}

// In the graphic symbol editor the colour row of the edit tool's style and of the line tools both
// edit the display colour of the next element's purpose; a cancel keeps it.
TEST_F(PanelClick, SymbolEditorColourRowEditsThePurposesColourFromEitherTool) {
    bool ok = true;
    std::string title;
    PanelEditHooks hooks;
    hooks.ChooseColour = [&](uint32_t& colour, const std::string& shown) {
        title = shown;
        // Switches between two colours, so that each OK makes a visible change: the first tool
        // turns 0x00A5FF into 0x0000FF and the second turns it back.
        if (ok) colour = colour == 0x00A5FF ? 0x0000FF : 0x00A5FF;
        return ok;
    };
    SetPanelEditHooks(hooks);
    AccessoryKinds.ReDim(0, 2);
    AccessoryKinds(2).DisplayColor = 0x00A5FF;
    // The purpose is the index of the kind whose colour is edited, so entry 2 may change and entry
    // 1 must not.
    NewSymbolLinePurpose = 2;
    CurrentDrawing = 0;
    // Edit tool 2 and the line tool reach the same colour row by different routes; the first
    // ignores the draw tool, the second needs the edit tool at 0.
    const struct { int16_t editTool, drawTool; } tools[] = {{2, 0}, {0, kDrawLine}};
    for (const auto& tool : tools) {
        EditTool = tool.editTool;
        DrawTool = tool.drawTool;
        // Read again for each tool, because the pass before has already changed the colour.
        const uint32_t before = AccessoryKinds(2).DisplayColor;
        ok = false;
        ClickRow(symbol_style_rows::Colour);
        EXPECT_EQ(AccessoryKinds(2).DisplayColor, before) << tool.editTool;
        ok = true;
        ClickRow(symbol_style_rows::Colour);
        EXPECT_NE(AccessoryKinds(2).DisplayColor, before) << tool.editTool;
        EXPECT_EQ(title, "Color Selection");
        EXPECT_EQ(AccessoryKinds(1).DisplayColor, 0u) << "other purposes keep theirs";
    }
}

TEST_F(PanelClick, SymbolViewerClosedWithoutAChoiceKeepsTheSymbol) {
    PanelEditHooks hooks;
    int32_t chosen = -1;
    hooks.SymbolViewer = [&] {
        // The viewer itself overwrites the current symbol, even when it is closed without a
        // choice. The click must therefore remember the symbol beforehand and put it back, or 2
        // would be lost.
        CurrentLibrarySymbol = -1;
        return chosen;
    };
    SetPanelEditHooks(hooks);
    SymbolLibrary.ReDim(0, 2);
    EditTool = 0;
    DrawTool = kDrawSymbol;
    CurrentLibrarySymbol = 2;
    ClickRow(symbol_rows::Graphic);
    EXPECT_EQ(CurrentLibrarySymbol, 2);
    // 0 is a valid choice and just a negative result means none, so a test for a result above 0
    // would wrongly drop this one.
    chosen = 0;
    ClickRow(symbol_rows::Graphic);
    EXPECT_EQ(CurrentLibrarySymbol, 0);
}

// The line styles window: OK gives the kind the line defaults, Cancel changes nothing.
TEST_F(PanelClick, PositionLineStyleTakesTheWindowsChoiceOnlyOnOk) {
    bool ok = false;
    PanelEditHooks hooks;
    hooks.LineStylesWindow = [&](int16_t, bool, bool) {
        // The window hands its choice over through the global line defaults, not through its
        // result, which says only whether OK was pressed.
        if (ok) NewLineWidth = 4;
        return ok;
    };
    SetPanelEditHooks(hooks);
    EditTool = 0;
    DrawTool = kDrawPosition;
    CurrentPositionType = 1;
    // The kind starts at 2, the line default at 3 and the window gives 4. The three differ, so
    // after a cancel a 3 would show that the default was copied although nothing was chosen.
    PlotTables().PositionTypes(1).Thickness = 2;
    NewLineWidth = 3;
    ClickRow(PositionRowIndex(1, PositionRow::LineWidth));
    EXPECT_EQ(PlotTables().PositionTypes(1).Thickness, 2);
    ok = true;
    ClickRow(PositionRowIndex(1, PositionRow::LineWidth));
    EXPECT_EQ(PlotTables().PositionTypes(1).Thickness, 4);
}

// The label fonts of lines and rulers: OK reads the choice back; a cancel reported as a failure
// is silent and a failure of the dialog says the style was not changed; either way the font
// stays and the panel is filled again.
TEST_F(PanelClick, LabelFontDialogsReadBackOrSayTheStyleWasNotChanged) {
    std::function<bool(PanelFontChoice&)> dialog;
    PanelEditHooks hooks;
    // Passes the call on to whatever dialog holds at that moment, so each step below can swap the
    // behaviour without installing the hooks again. dialog must be set before a font row is
    // clicked.
    hooks.ChooseLabelFont = [&](PanelFontChoice& font) { return dialog(font); };
    SetPanelEditHooks(hooks);
    const struct {
        int16_t tool;
        int32_t row;      // the row clicked
        int32_t fontRow;  // the row that shows the font's name
        std::string* name;
        int16_t* bold;
    } tools[] = {
        {kDrawLine, line_rows::Font, line_rows::Font, &FONTLINE, &DefaultLineFontBold},
        {kDrawRuler, ruler_rows::FontSize, ruler_rows::Font, &DefaultRulerFont, &DefaultRulerBold}};
    EditTool = 0;
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        DrawTool = t.tool;
        *t.name = "Arial";
        *t.bold = 0;
        // Prompts gathered in ui add up over both tools, so the checks compare with the count at
        // the start of this pass.
        const size_t asked = ui.Prompts().size();
        // The return type is written out because a body that only throws would be deduced as void,
        // which cannot be stored in a function returning bool.
        dialog = [](PanelFontChoice&) -> bool { throw VbError(cdlCancel, "Cancel was selected."); };
        ClickRow(t.row);
        EXPECT_EQ(ui.Prompts().size(), asked);
        // Any error other than cdlCancel counts as a real failure, so this one must show a message
        // holding the error's own text.
        dialog = [](PanelFontChoice&) -> bool { throw VbError(5, "Invalid procedure call"); };
        ui.AnswerMessageBox(vbOK);
        ClickRow(t.row);
        ASSERT_EQ(ui.Prompts().size(), asked + 1);
        EXPECT_EQ(ui.Prompts().back().text,
                  "Invalid procedure call" + NewLineText + " Font Style not changed.");
        // Neither the cancel nor the failure may have touched the name, which is checked once
        // after both.
        EXPECT_EQ(*t.name, "Arial");
        dialog = [](PanelFontChoice& font) {
            // The third value is the bold flag; true is stored as -1 in the default, the same form
            // that the switches use.
            font = {"Courier New", 12, true, false};
            return true;
        };
        ClickRow(t.row);
        EXPECT_EQ(*t.name, "Courier New");
        EXPECT_EQ(*t.bold, -1);
        // For the ruler the size row was clicked but the name is shown in another row, so this
        // passes only if the panel was filled again as a whole.
        EXPECT_NE(AttributePanel().Cell(t.fontRow).Text.find("Courier New"), std::string::npos);
    }
}

}  // namespace
}  // namespace panel_test
