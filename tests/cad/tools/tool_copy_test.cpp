// The copy tool's pick and the copies of distros, line items, texts, symbols, rulers and grip
// items: what each first click picks, where each copy goes, groups and Ctrl, a turned
// rectangle, and the full redraw that only a picture needs.
#include "cad/tools/tool_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "testing/scripted_ui.h"

namespace {

using tooltest::Plot;

class CopyToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        ToolStep = 0;
    }
    void TearDown() override { ViewerMode = 0; }
    // The first click at (x, y), then the later click at (tx, ty).
    void CopyAt(int16_t shift, float x, float y, float tx, float ty) {
        tooltest::CopyClick(0, x, y);
        ASSERT_EQ(ToolStep, 3) << x << "," << y;
        tooltest::CopyClick(shift, tx, ty);
    }
    Plot plot;
};

TEST_F(CopyToolTest, TheFirstClickPicksTheItemItsAnchorAndAsksWhereTheCopyGoes) {
    struct Case {
        float x, y;
        int16_t kind;
        const int32_t* index;  // the index global of the kind
        int32_t want;
        float ax, ay;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, &CurrentInstrument, 1, 0, 0, "Select location for Copied Instrument"},
        {120, 200, 2, &CurrentLightingPosition, 1, 120, 200,
         "Select location for Copied Lighting Position"},
        {500, 0, 3, &PickedDistro, 1, 500, 0, "Select location for Copied Circuit Item"},
        {20, 400, 4, &CurrentLineItem, 1, 0, 400, "Select location for Copied Line Item"},
        {80, 400, 4, &CurrentLineItem, -1, 100, 400, "Select location for Copied Line Item"},
        {510, 399, 5, &CurrentTextItem, 1, 500, 400, "Select location for Copied Text Item"},
        {800, 0, 6, &CurrentSymbolPlacement, 1, 800, 0,
         "Select location for Copied Graphic Symbol"},
        {1100, 0, 9, &CurrentGripItem, 1, 1100, 0, "Select location for Copied Grip Item"},
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        tooltest::ToolScene scene;
        tooltest::CopyClick(0, c.x, c.y);
        EXPECT_EQ(ToolStep, 3) << c.prompt;
        EXPECT_EQ(PickedKind, c.kind) << c.prompt;
        EXPECT_EQ(*c.index, c.want) << c.prompt;
        EXPECT_EQ(AnchorX, c.ax) << c.prompt;
        EXPECT_EQ(AnchorY, c.ay) << c.prompt;
        EXPECT_EQ(scene.prompt, c.prompt);
        EXPECT_EQ(scene.plan.ForeColor(), MoveColor) << c.prompt << ": highlighted";
        EXPECT_EQ(scene.plan.MousePointer(), 2);
    }
    // Nothing under the pointer: nothing changes, the last pick's kind stays.
    tooltest::ToolScene scene;
    ToolStep = 0;
    tooltest::CopyClick(0, 3000, 3000);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(PickedKind, 9);
    EXPECT_TRUE(scene.prompt.empty());
}

TEST_F(CopyToolTest, PickingTakesTheDistroTypeRowAndMendsALineWithoutThickness) {
    tooltest::ToolScene scene;
    Distros(plot.distro).Type = "Bar";
    tooltest::CopyClick(0, 500, 0);
    EXPECT_EQ(CurrentDistroType, 2);
    DistroTypes(2).Type = "Rack";  // two rows of one type: the first
    Distros(plot.distro).Type = "Rack";
    CurrentDistroType = 0;
    ToolStep = 0;
    tooltest::CopyClick(0, 500, 0);
    EXPECT_EQ(CurrentDistroType, 1);
    LineItems(plot.line).Thickness = 0;
    ToolStep = 0;
    tooltest::CopyClick(0, 20, 400);
    EXPECT_EQ(LineItems(plot.line).Thickness, 1);
}

TEST_F(CopyToolTest, TheLaterClickPutsACopyOfEachKindAtThePointer) {
    struct Case {
        float x, y;
        std::function<int32_t()> count;
        std::function<std::pair<float, float>()> lastPlace;
    };
    auto placeOf = [](const auto& table) {
        return [&table] {
            return std::pair<float, float>{table(table.UBound()).X, table(table.UBound()).Y};
        };
    };
    auto countOf = [](const auto& table) { return [&table] { return table.UBound(); }; };
    const std::vector<Case> cases = {
        {500, 0, countOf(Distros), placeOf(Distros)},
        {510, 399, countOf(TextItems), placeOf(TextItems)},
        {800, 0, countOf(SymbolPlacements), placeOf(SymbolPlacements)},
        {1100, 0, countOf(GripItems), placeOf(GripItems)},
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        tooltest::ToolScene scene;
        const int32_t before = c.count();
        CopyAt(0, c.x, c.y, 1500, 1500);
        EXPECT_EQ(c.count(), before + 1) << c.x;
        EXPECT_EQ(c.lastPlace(), (std::pair<float, float>{1500, 1500})) << c.x;
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(scene.prompt, "Select item to Copy");
        EXPECT_TRUE(scene.fullRedraws.empty()) << c.x;
    }
    // A line by its second end: the copy's second end at the pointer.
    tooltest::ToolScene scene;
    CopyAt(0, 80, 400, 1000, 1000);
    const LineItem& copy = LineItems(LineItems.UBound());
    EXPECT_EQ(LineItems.UBound(), 3);
    EXPECT_EQ(copy.X2, 1000.0f);
    EXPECT_EQ(copy.Y2, 1000.0f);
    EXPECT_EQ(copy.X1, 900.0f);
}

TEST_F(CopyToolTest, ATurnedRectanglesCopyHasItsDrawnFirstCornerOnTheClick) {
    LineItem& r = LineItems(plot.line);
    r.Type = kShapeRectangle;
    r.X1 = 0, r.Y1 = 400, r.X2 = 40, r.Y2 = 420, r.Orientation = 90;
    tooltest::ToolScene scene;
    tooltest::CopyClick(0, 10, 400);  // on its left side as drawn
    ASSERT_EQ(PickedKind, 4);
    tooltest::CopyClick(0, 100, 100);
    // Turned a quarter about its centre (20, 410) the corner (0, 400) is drawn at (30, 390):
    // the copy is set back by (30, -10).
    const LineItem& copy = LineItems(LineItems.UBound());
    EXPECT_EQ(copy.X1, 70.0f);
    EXPECT_EQ(copy.Y1, 110.0f);
    EXPECT_EQ(copy.X2, 110.0f);
    EXPECT_EQ(copy.Y2, 130.0f);
}

TEST_F(CopyToolTest, OnlyACopiedPictureRedrawsTheViews) {
    LineItems(plot.line).Type = kShapePicture;
    LineItems(plot.line).Y2 = 500;
    SnapMode = 0;
    // The copy step alone, and the whole press as the plan's click handler runs it: the handler
    // adds no redraw of its own.
    for (bool wholePress : {false, true}) {
        SCOPED_TRACE(wholePress ? "whole press" : "copy step");
        auto click = [&](float x, float y) {
            if (!wholePress) return tooltest::CopyClick(0, x, y);
            int16_t button = 1, shift = 0;
            PlotMouseDown(button, shift, x, y);
        };
        tooltest::ToolScene scene;
        ToolStep = 0;
        click(0, 450);
        ASSERT_EQ(ToolStep, 3);
        click(1000, 1000);
        ASSERT_EQ(scene.fullRedraws.size(), 1u);
        EXPECT_EQ(scene.fullRedraws[0], (std::vector<int16_t>{-1, 0, 0, 0}));
        // A text copied after it: CurrentLineItem still names the picture, yet nothing is redrawn.
        scene.fullRedraws.clear();
        click(510, 399);
        ASSERT_EQ(ToolStep, 3);
        click(1200, 1200);
        EXPECT_TRUE(scene.fullRedraws.empty());
    }
}

TEST_F(CopyToolTest, AGroupedItemCopiesItsGroupAfterYesAndAloneWithCtrl) {
    struct Case {
        int16_t shift;
        int answer;
        int32_t distros, instruments;
    };
    const std::vector<Case> cases = {
        {0, vbYes, 2, 4},  // the distro and the unit of its group
        {0, vbNo, 1, 3},
        {4, vbYes, 1, 4},  // Alt: the mirrored group copy leaves distros out
        {2, 0, 2, 3},      // Ctrl: the distro alone
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        Distros(plot.distro).Group = 6;
        Instruments(plot.unit).Group = 6;
        CurrentInstrument = plot.unit;
        tooltest::ToolScene scene;
        ScriptedUi ui;
        if (c.answer != 0) ui.AnswerMessageBox(static_cast<VbMsgBoxResult>(c.answer));
        CopyAt(c.shift, 500, 0, 700, 100);
        EXPECT_EQ(Distros.UBound(), c.distros) << "shift " << c.shift;
        EXPECT_EQ(Instruments.UBound(), c.instruments) << "shift " << c.shift;
        if (c.answer == vbYes) {
            EXPECT_NE(SelectedGroup, 6);  // the copies' new group is the selection
            EXPECT_EQ(Instruments(Instruments.UBound()).Group, SelectedGroup);
        } else {
            EXPECT_EQ(SelectedGroup, c.answer == vbNo ? 6 : 0) << "shift " << c.shift;
        }
        ASSERT_FALSE(scene.groupRedraws.empty());
        EXPECT_EQ(scene.groupRedraws.front(), (std::pair<int32_t, int16_t>{6, -1}));
    }
}

TEST_F(CopyToolTest, ACopyWhoseDrawingFailsIsStillMadeAndShownByARedraw) {
    tooltest::ToolScene scene;
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.DrawTextItem = [](int32_t) { throw VbError(380, "Invalid property value"); };
    SetPlanRedrawHooks(hooks);
    CopyAt(0, 510, 399, 1500, 1500);
    ASSERT_EQ(TextItems.UBound(), 2);
    EXPECT_EQ(TextItems(2).X, 1500.0f);
    EXPECT_EQ(ToolStep, 0);
    ASSERT_EQ(scene.fullRedraws.size(), 1u);
    EXPECT_EQ(scene.fullRedraws[0], (std::vector<int16_t>{-1, 0, 0, 0}));
}

TEST_F(CopyToolTest, AKindTheToolCannotCopySaysSoAndCopiesNothing) {
    tooltest::ToolScene scene;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ToolStep = 3;
    PickedKind = 8;  // a lighting position's label
    CurrentLightingPosition = plot.pipe;
    tooltest::CopyClick(0, 700, 700);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Copy not implemented yet");
    EXPECT_EQ(LightingPositions.UBound(), 1);
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(CopyToolTest, ViewerModePicksAndCopiesNothing) {
    tooltest::ToolScene scene;
    ViewerMode = -1;
    tooltest::CopyClick(0, 500, 0);
    EXPECT_EQ(ToolStep, 0);
    ToolStep = 3;
    PickedKind = 3;
    PickedDistro = 1;
    tooltest::CopyClick(0, 700, 0);
    EXPECT_EQ(Distros.UBound(), 1);
}

// A copy put where some point of it would lie beyond the drawing (10^6 feet from the origin) is
// refused with one message that names the item and its point, and nothing is added: for every
// kind the tool copies, at a pointer point beyond a float (1e39), not a number, infinite, or
// 10^7 feet out; the pick stays undone and the next click picks again.
TEST_F(CopyToolTest, ACopyBeyondTheDrawingIsRefusedNamingItsPointAndAddsNothing) {
    struct Kind {
        float x, y;        // where it is picked
        const char* says;  // how the message begins
        std::function<int32_t()> rows;
    };
    const std::vector<Kind> kinds = {
        {0, 0, "The place of the copy of the instrument", [] { return Instruments.UBound(); }},
        {120, 200, "The place of the copy of the lighting position",
         [] { return LightingPositions.UBound() * 1000 + Instruments.UBound(); }},
        {500, 0, "The place of the copy of the distro", [] { return Distros.UBound(); }},
        {20, 400, "The first point of the copy of the line item",
         [] { return LineItems.UBound(); }},
        {510, 399, "The place of the copy of the text \"Hello\"",
         [] { return TextItems.UBound(); }},
        {800, 0, "The place of the copy of the placed symbol",
         [] { return SymbolPlacements.UBound(); }},
        {1100, 0, "The place of the copy of the grip item", [] { return GripItems.UBound(); }},
    };
    const float inf = std::numeric_limits<float>::infinity();
    struct Place {
        float x, y;
        const char* what;
    };
    const Place places[] = {
        {static_cast<float>(1e39), 0, "is too large"},  // a float holds no 1e39
        {0, std::nanf(""), "is not a number"},
        {-inf, 0, "is too large"},
        {1.2e8f, 0, "(10000000 feet) is beyond the drawing"},
        {0, -1.2e8f, "(-10000000 feet) is beyond the drawing"},
    };
    for (const Kind& k : kinds) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(k.says) + " at " + std::to_string(p.x) + ", " +
                         std::to_string(p.y));
            plot = tooltest::BuildPlot();
            EditTool = 5;
            tooltest::ToolScene scene;
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            const int32_t before = k.rows();
            CopyAt(0, k.x, k.y, p.x, p.y);
            EXPECT_EQ(k.rows(), before) << "nothing added";
            EXPECT_EQ(ToolStep, 0);
            ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
            const std::string& text = ui.Prompts()[0].text;
            EXPECT_EQ(ui.Prompts()[0].title, "Copy");
            EXPECT_EQ(text.rfind(k.says, 0), 0u) << text;
            EXPECT_NE(text.find(p.what), std::string::npos) << text;
            EXPECT_NE(text.find("No copy was made."), std::string::npos) << text;
        }
    }
    // A line whose far end the copy would take past the edge: that end is named.
    plot = tooltest::BuildPlot();
    EditTool = 5;
    tooltest::ToolScene scene;
    LineItems(plot.line).X2 = 1.19e7f;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    CopyAt(0, 20, 400, 200000, 400);
    EXPECT_EQ(LineItems.UBound(), 2);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(
        ui.Prompts()[0].text.rfind("The second point of the copy of the line item 1 (X) (", 0), 0u)
        << ui.Prompts()[0].text;
}

// The same for a grouped item, whose whole group the click copies, and for a Shift-click array
// of an instrument whose farthest copy would lie beyond: no question, no copy.
TEST_F(CopyToolTest, AGroupOrArrayCopyReachingBeyondTheDrawingMakesNoCopy) {
    Distros(plot.distro).Group = 6;
    Instruments(plot.unit).Group = 6;
    Instruments(plot.unit).X = 1.15e7f;  // 958333 feet out, the distro near the origin
    {
        tooltest::ToolScene scene;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        CopyAt(0, 500, 0, 600000, 0);  // 50000 feet to the right
        EXPECT_EQ(Distros.UBound(), 1);
        EXPECT_EQ(Instruments.UBound(), 3);
        EXPECT_EQ(SelectedGroup, 6) << "the group stays selected, as after No";
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The place of the copy of the instrument", 0), 0u)
            << ui.Prompts()[0].text;
    }
    plot = tooltest::BuildPlot();
    EditTool = 5;
    CArrayRows = 1;
    CArrayCols = 3;
    CArrayColSpc = 6.0e6f;  // the third copy 12 * 10^6 inches right of the first
    CArrayRowSpc = 0;
    SetCopyToolWindowHooks({[] {}});  // the array window answered OK with those values
    tooltest::ToolScene scene;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    CopyAt(1, 0, 0, 100, 0);
    SetCopyToolWindowHooks({});
    EXPECT_EQ(Instruments.UBound(), 3);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find("(1000008.3"), std::string::npos) << ui.Prompts()[0].text;
}

}  // namespace
