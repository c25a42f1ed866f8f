// The attribute panel's offer to give a new style to the selected group: only the Attributes and
// Select tools ask, only the group's members change, and nothing selected changes nothing.
#include <gtest/gtest.h>

#include "attributes/propertygrid.h"
#include "attributes/propertygrid_click.h"
#include "attributes/propertygrid_rows.h"
#include "cad/cad_testing.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Any nonzero number will do: 0 marks the ungrouped line and, in SelectedGroup, an empty
// selection.
constexpr int32_t kGroup = 7;

// Each test sets the tool and the selected group, queues the answers it expects to need, clicks a
// row through Click, and then compares the two group lines with the ungrouped third.
class PanelGroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        Add(LineItems, Item<LineItem>(1, 1, kGroup));
        Add(LineItems, Item<LineItem>(1, 1, kGroup));
        Add(LineItems, Item<LineItem>(1, 1, 0));  // ungrouped
        // The start thickness of 3 differs from the 1 expected after a change, so both a changed
        // and an untouched line can be recognised.
        for (int32_t i = 1; i <= 3; ++i) LineItems(i).Thickness = 3;
        PanelEditHooks hooks;
        hooks.LineStylesWindow = [this](int16_t tab, bool onlyTab, bool) {
            tabs.push_back(tab);
            EXPECT_TRUE(onlyTab);
            NewLineStyle = 1;  // Dash
            return windowOk;
        };
        hooks.ViewChecked = [](int16_t) { return false; };
        // The hook captures this fixture, so the earlier hooks are kept here and put back in
        // TearDown, before the fixture is destroyed.
        previous = SetPanelEditHooks(hooks);
    }
    void TearDown() override { SetPanelEditHooks(previous); }

    // The grid is filled again before every click, so the rows belong to the tool and drawing the
    // test has just set.
    void Click(int32_t row) {
        FillPropertyGrid();
        PropertyGridMouseUp(1, 10, row);
    }
    int16_t Style(int32_t line) const { return LineItems(line).LineStyle; }

    ScriptedUi ui;
    PanelEditHooks previous;
    std::vector<int16_t> tabs;
    bool windowOk = true;
};

TEST_F(PanelGroupTest, SelectToolAsksAndYesChangesOnlyTheGroup) {
    EditTool = 9;
    SelectedGroup = kGroup;
    ui.AnswerMessageBox(vbYes);
    Click(style_rows::LineStyle);
    // A single entry proves that the window opened once, on tab 1.
    EXPECT_EQ(tabs, std::vector<int16_t>{1});
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to change the selected Line item(s)?");
    EXPECT_EQ(Style(1), 1);
    EXPECT_EQ(LineItems(1).Thickness, 1);
    EXPECT_EQ(Style(2), 1);
    EXPECT_EQ(Style(3), 0);
    EXPECT_EQ(LineItems(3).Thickness, 3);
    EXPECT_EQ(NewLineStyle, 1);
}

// The cases share one fixture without a reset, which works because none of them may change a line.
// The first differs from the Yes test in tool and answer; the others must end without a question.
TEST_F(PanelGroupTest, NoOtherToolNoGroupOrCancelChangesNoLine) {
    struct Case {
        const char* name;
        int16_t tool;
        int32_t group;
        bool ok;
        bool asked;
        VbMsgBoxResult answer;
    };
    const Case cases[] = {
        {"No", 3, kGroup, true, true, vbNo},
        {"Move tool", 2, kGroup, true, false, vbNo},
        {"nothing selected", 9, 0, true, false, vbNo},
        {"window cancelled", 9, kGroup, false, false, vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditTool = c.tool;
        SelectedGroup = c.group;
        windowOk = c.ok;
        // Prompts pile up over the cases, so the number before the click is subtracted to count
        // this case alone.
        const size_t before = ui.Prompts().size();
        if (c.asked) ui.AnswerMessageBox(c.answer);
        Click(style_rows::LineStyle);
        EXPECT_EQ(ui.Prompts().size() - before, c.asked ? 1u : 0u);
        for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(Style(i), 0) << i;
    }
}

TEST_F(PanelGroupTest, TrimRowGivesTheGroupTheTypedHeight) {
    EditTool = 3;
    SelectedGroup = kGroup;
    // Two answers are needed: the typed height first, then the consent for the group. With 12
    // units per foot, 10 becomes 10 * 12 = 120, both in the default and in the group's lines.
    ui.AnswerInputBox("10");
    ui.AnswerMessageBox(vbYes);
    Click(style_rows::TrimHeight);
    EXPECT_FLOAT_EQ(DefaultLineTrim, 120.0f);
    EXPECT_FLOAT_EQ(LineItems(1).TrimHgt, 120.0f);
    EXPECT_FLOAT_EQ(LineItems(3).TrimHgt, 0.0f);
}

TEST_F(PanelGroupTest, ColourRowGivesTheGroupTheChosenColour) {
    // Starting from the registered hooks keeps those of SetUp and replaces the colour chooser
    // alone. TearDown still restores the right set, since previous was saved earlier.
    PanelEditHooks hooks = RegisteredPanelEditHooks();
    hooks.ChooseColour = [](uint32_t& colour, const std::string&) {
        colour = 0x0000FF;
        return true;
    };
    SetPanelEditHooks(hooks);
    EditTool = 9;
    SelectedGroup = kGroup;
    ui.AnswerMessageBox(vbYes);
    Click(style_rows::Colour);
    EXPECT_EQ(StyleColor, 0x0000FFu);
    EXPECT_EQ(LineItems(2).ObjectColor, 0x0000FFu);
    // The test never sets a start colour for the ungrouped line, so it only checks that the chosen
    // one did not arrive.
    EXPECT_NE(LineItems(3).ObjectColor, 0x0000FFu);
}

// The purpose window's convert button: with the Select or Attributes tool the group's lines
// become lighting positions without a second question; with another tool nothing is converted.
// Either way the purpose chosen before stays.
TEST_F(PanelGroupTest, ConvertButtonTurnsOnlyTheSelectedGroupIntoPositions) {
    PanelEditHooks hooks = RegisteredPanelEditHooks();
    hooks.LineStylesWindow = [](int16_t tab, bool, bool convert) {
        EXPECT_EQ(tab, 4);
        EXPECT_TRUE(convert);
        NewLinePurpose = -1;  // the window asked, and was told Yes
        return true;
    };
    SetPanelEditHooks(hooks);
    // All three lines get the same type and end point, so only their group can decide which are
    // converted.
    for (int32_t i = 1; i <= 3; ++i) {
        LineItems(i).Type = 7;
        LineItems(i).X2 = 120;
    }
    // The tool that converts nothing runs first, while the group's lines are still untouched; tool
    // 9 must then give one position for each of the two.
    const struct {
        int16_t tool;
        int32_t positions;
    } cases[] = {{1, 0}, {9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        LightingPositions.Erase();
        EditTool = c.tool;
        SelectedGroup = kGroup;
        // The hook overwrites this 2 with -1, so finding 2 again after the click shows that the
        // earlier purpose was put back.
        NewLinePurpose = 2;
        Click(style_rows::Purpose);
        EXPECT_TRUE(ui.Prompts().empty());
        EXPECT_EQ(NewLinePurpose, 2);
        // After Erase the array may not exist, and its upper bound is read only if it does;
        // otherwise the count is 0.
        EXPECT_EQ(LightingPositions.IsCreated() ? LightingPositions.UBound() : 0, c.positions);
        EXPECT_EQ(LineItems(3).Flag, 0) << "the ungrouped line stays";
    }
}

// The simplified switch of the symbol editor: each click turns it over and asks to give it to
// the group's symbol lines.
TEST_F(PanelGroupTest, SimplifiedSwitchInTheSymbolEditorAsksEachTime) {
    CurrentDrawing = 0;
    // The lines move to page 0 to match drawing 0, the symbol editor.
    for (int32_t i = 1; i <= 3; ++i) LineItems(i).Page = 0;
    EditTool = 9;
    SelectedGroup = kGroup;
    SimplifiedViewMode = 0;
    ui.AnswerMessageBox(vbYes);
    Click(symbol_style_rows::Simplified);
    EXPECT_EQ(SimplifiedViewMode, 1);
    EXPECT_EQ(LineItems(1).Simplified, 1);
    EXPECT_EQ(LineItems(3).Simplified, 0);
    ui.AnswerMessageBox(vbNo);
    Click(symbol_style_rows::Simplified);
    // The switch turns back to 0 although the answer is No, so the answer decides only about the
    // lines, and the two may differ afterwards.
    EXPECT_EQ(SimplifiedViewMode, 0);
    EXPECT_EQ(LineItems(1).Simplified, 1) << "No leaves the lines";
    EXPECT_EQ(ui.Prompts().size(), 2u);
}

}  // namespace

namespace {

// A font row: only the settings the font dialog changed are given to the group's texts.
TEST_F(PanelGroupTest, FontRowsGiveTheGroupOnlyWhatChanged) {
    // The text differs from the defaults below in font name and boldness but has the same size.
    // Handing over the whole font would turn Courier into Arial and bold off, which the last two
    // checks would catch.
    TextItem text = Item<TextItem>(1, 1, kGroup);
    text.FontStyle = "Courier";
    text.FontSize = 10;
    text.FontBold = -1;
    Add(TextItems, text);
    FONTTEXT = "Arial";
    FONTTEXTSIZE = 10;
    TEXTBOLD = 0;
    PanelEditHooks hooks = RegisteredPanelEditHooks();
    hooks.TextFontCommand = [] {
        FONTTEXTSIZE = 14;  // only the size chosen anew
        return true;
    };
    SetPanelEditHooks(hooks);
    EditTool = 3;
    SelectedGroup = kGroup;
    ui.AnswerMessageBox(vbYes);
    // The underline row is clicked, yet the size changes: the row opens the whole font dialog, and
    // whatever changed there counts.
    Click(style_rows::Underline);
    EXPECT_FLOAT_EQ(TextItems(1).FontSize, 14.0f);
    EXPECT_EQ(TextItems(1).FontStyle, "Courier");
    EXPECT_EQ(TextItems(1).FontBold, -1);
}

}  // namespace
