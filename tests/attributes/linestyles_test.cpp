// The defaults of new line items as the line styles window shows and stores them, and the
// attribute panel's line rows that open it.
#include "attributes/linestyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Each test starts from a freshly reset state on drawing 1, with redraw hooks that only count.
// TearDown puts the earlier hooks back, so nothing set here reaches the next test.
class LineStylesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitAccessoryTable();
        CurrentDrawing = 1;
        // Plot and symbol editor redraws both add to redraws_. The group redraw is an empty stub
        // and isn't counted, so a count above zero means a whole view was redrawn.
        PlanRedrawHooks redraws;
        redraws.RedrawPlot = [this](int16_t, int16_t, int16_t, int16_t) { ++redraws_; };
        redraws.RedrawSymbolEditor = [this](int16_t, int16_t, int16_t, int16_t) { ++redraws_; };
        redraws.RedrawGroup = [](int32_t, int16_t) {};
        previousRedraws_ = SetPlanRedrawHooks(redraws);
    }
    void TearDown() override {
        // The window a test installs may capture that test's locals by reference, and these are
        // gone by now, so it's replaced before anything else can call it.
        SetLineStylesWindow({});
        SetPlanRedrawHooks(previousRedraws_);
        ResetProgramState();
    }

    // Three lines: two of the selected group 7 on drawing 1, one of another group.
    void ThreeLines() {
        LineItems.ReDim(3);
        for (int32_t i = 1; i <= 3; ++i) {
            LineItems(i).Page = 1;
            LineItems(i).Type = kShapeLine;
            LineItems(i).Group = i < 3 ? 7 : 8;
            LineItems(i).Thickness = 3;
        }
        SelectedGroup = 7;
    }

    int redraws_ = 0;
    PlanRedrawHooks previousRedraws_;
};

TEST_F(LineStylesTest, LoadSelectsTheDefaultsInRange) {
    struct Case {
        int16_t drawing, style, width, fill, purpose, mask, symbolPurpose;
        LineStylesChoice expected;
    };
    // The expected values run style, width, fill, purpose, mask, symbol purpose, with -1 for no
    // option chosen. In the first row purpose 5 lets mask 3 through; in the second, purpose 2
    // turns the same mask into -1.
    const Case cases[] = {
        {1, 2, 1, 7, 5, 3, 0, {2, 1, 7, 5, 3, -1}},
        {1, 0, 4, 1, 2, 3, 0, {0, 4, 1, 2, -1, -1}},        // masking type only with masking
        {1, -1, 6, 8, -1, 0, 0, {-1, -1, -1, -1, -1, -1}},  // out of range: no option
        {0, 0, 1, 1, 0, 0, 12, {0, 1, 1, -1, -1, 12}},      // symbol editor: accessory kind
    };
    for (const Case& c : cases) {
        CurrentDrawing = c.drawing;
        NewLineStyle = c.style;
        NewLineWidth = c.width;
        NewLineFill = c.fill;
        NewLinePurpose = c.purpose;
        NewMaskingType = c.mask;
        NewSymbolLinePurpose = c.symbolPurpose;
        const LineStylesChoice got = LoadLineStylesChoice();
        EXPECT_EQ(got, c.expected) << "style " << got.Style << " width " << got.Width << " fill "
                                   << got.Fill << " purpose " << got.Purpose << " mask " << got.Mask
                                   << " symbol " << got.SymbolPurpose;
    }
}

TEST_F(LineStylesTest, StyleAndWidthExcludeEachOther) {
    LineStylesChoice c{0, 3, 1, 0, -1, -1};
    // The handler is told only that the style has changed, so the field is set before the call.
    // Dash with width 3 then brings the width back to 1, and below, width 4 brings Dot back to
    // style 0.
    c.Style = 1;  // Dash
    LineStylesStyleChosen(c);
    EXPECT_EQ(c.Width, 1);
    c.Style = 2;  // Dot
    c.Width = 4;
    LineStylesWidthChosen(c);
    EXPECT_EQ(c.Style, 0);
    c.Purpose = 5;
    EXPECT_TRUE(LineStylesMaskingEnabled(c));
    c.Purpose = 3;
    EXPECT_FALSE(LineStylesMaskingEnabled(c));
}

TEST_F(LineStylesTest, OkStoresChosenGroupsAndKeepsTheOthers) {
    NewLineStyle = 3;
    NewLinePurpose = 2;
    NewSymbolLinePurpose = 9;
    // Style is -1, so the 3 set above has to survive, while 20 is a symbol purpose that a drawing
    // must ignore.
    StoreLineStylesChoice({-1, 2, 6, 3, 1, 20});
    EXPECT_EQ(NewLineStyle, 3) << "no option: unchanged";
    EXPECT_EQ(NewLineWidth, 2);
    EXPECT_EQ(NewLineFill, 6);
    EXPECT_EQ(NewLinePurpose, 3);
    EXPECT_EQ(NewMaskingType, 1) << "stored whatever the purpose";
    EXPECT_EQ(NewSymbolLinePurpose, 9) << "on a drawing the accessory kind is not read";

    // Drawing 0 is the symbol editor. Purpose 6 is passed here to prove it is ignored: the 3
    // stored by the previous call stays.
    CurrentDrawing = 0;
    StoreLineStylesChoice({0, 1, 1, 6, -1, -1});
    EXPECT_EQ(NewSymbolLinePurpose, 9) << "no row chosen";
    EXPECT_EQ(NewLinePurpose, 3) << "the symbol editor leaves the drawing purpose";
    StoreLineStylesChoice({0, 1, 1, -1, -1, 14});
    EXPECT_EQ(NewSymbolLinePurpose, 14);
}

TEST_F(LineStylesTest, PanelRowsByTheirText) {
    // The captions come from the resources, so the rows follow the program's own wording. Text
    // that matches no line row gives tab 0.
    const std::pair<std::string, int16_t> rows[] = {{GetResourceText(2003) + ": Solid", 1},
                                                    {GetResourceText(2004) + ": 3", 2},
                                                    {GetResourceText(2005) + ": Transparent", 3},
                                                    {GetResourceText(4746) + " Wall", 4},
                                                    {"Layer: Stage", 0},
                                                    {"", 0}};
    for (const auto& [text, tab] : rows) EXPECT_EQ(LineStylesTabOfPanelRow(text), tab) << text;
}

// With a draw tool the window only sets the defaults; with the Select tool the value goes to the
// selected group's lines after the question.
TEST_F(LineStylesTest, PanelRowClickWithDrawAndEditTools) {
    ThreeLines();
    std::vector<std::string> opened;
    SetLineStylesWindow([&](int16_t tab, bool onlyTab, bool convert) {
        opened.push_back(std::to_string(tab) + (onlyTab ? " only" : " all") +
                         (convert ? " convert" : ""));
        NewLineWidth = 5;
        NewLinePurpose = 5;
        NewMaskingType = 2;
        return true;
    });
    EditTool = 0;
    LineStylesPanelRowClicked(2);
    EXPECT_EQ(LineItems(1).Thickness, 3) << "a draw tool changes no line";

    EditTool = 9;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        LineStylesPanelRowClicked(2);
        // Stops the test here if nothing was asked, since the next line indexes the first prompt.
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Do you want to change the selected Line item(s)?");
    }
    EXPECT_EQ(LineItems(1).Thickness, 5);
    EXPECT_EQ(LineItems(2).Thickness, 5);
    EXPECT_EQ(LineItems(3).Thickness, 3) << "another group";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        LineStylesPanelRowClicked(4);
    }
    EXPECT_EQ(LineItems(1).Purpose, 0) << "No changes nothing";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        LineStylesPanelRowClicked(4);
    }
    EXPECT_EQ(LineItems(1).Purpose, 5);
    EXPECT_EQ(LineItems(1).Attr, 2) << "masking takes the masking type";
    // The draw tool opens the window with all tabs, the Select tool with just the clicked one, and
    // only the purpose tab is offered conversion.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"2 all", "2 only", "4 only convert", "4 only convert"}));
}

TEST_F(LineStylesTest, ConvertRequestTurnsTheGroupIntoPipesAndRestoresThePurpose) {
    ThreeLines();
    LineItems(1).X2 = 120;
    LineItems(2).X2 = 240;
    NewLinePurpose = 3;
    EditTool = 3;
    // Returning true with the purpose at -1 is how the window asks for conversion. The click has
    // to put back the 3 set above, or -1 would remain as the default for new lines.
    SetLineStylesWindow([](int16_t, bool, bool) {
        NewLinePurpose = -1;
        return true;
    });
    // The upper bound is read only once the array exists; otherwise counting starts at 0.
    const int32_t before = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
    LineStylesPanelRowClicked(4);
    EXPECT_EQ(NewLinePurpose, 3);
    EXPECT_EQ(LineItems(1).Flag, -1);
    EXPECT_EQ(LineItems(2).Flag, -1);
    EXPECT_EQ(LineItems(3).Flag, 0);
    EXPECT_EQ(LightingPositions.UBound(), before + 2);
    EXPECT_GE(redraws_, 1);
}

}  // namespace
