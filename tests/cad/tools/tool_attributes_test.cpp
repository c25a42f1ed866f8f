// The attributes tool: which window each click opens, the highlight around it, the 3D rebuild
// after it, an item the window deletes, symbol texts in the symbol editor, the title block,
// and a window that does not exist yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_delete.h"
#include "model/sheets_drawing.h"
#include "testing/scripted_ui.h"

namespace {

using tooltest::Plot;

// Every attribute window registered, each noting its call and the colour the plan shows the
// item in while it is open.
class Windows {
  public:
    // Registers the hooks for as long as the object lives. It keeps a reference to the plan, so it
    // must be declared after the scene that owns the plan and be destroyed before it.
    explicit Windows(Surface& plan) : plan_(plan) {
        previous_ = SetAttributeWindowHooks(Hooks());
        // The attribute hooks are replaced as a whole, but of the placement hooks only three are
        // changed. The others stay as registered, and the untouched copy is saved before the first
        // change.
        PlacementWindowHooks services = RegisteredPlacementWindowHooks();
        previousServices_ = services;
        services.LoadPipeAttributeForm = Note("pipe");
        services.LoadDistroAttributeForm = Note("distro");
        services.LoadGripAttributeForm = Note("grip");
        SetPlacementWindowHooks(services);
    }
    ~Windows() {
        SetAttributeWindowHooks(previous_);
        SetPlacementWindowHooks(previousServices_);
    }
    std::vector<std::string> opened;
    std::vector<uint32_t> colourWhileOpen;
    // Runs last, after the call has been noted, so a function that throws here still leaves its
    // window in the opened list.
    std::function<void(int32_t)> onOpen;

  private:
    // The function returned captures this and must not be called once the object is gone. The name
    // is captured by value because the argument is a temporary string.
    std::function<void(int32_t)> Note(const std::string& name) {
        return [this, name](int32_t i) {
            opened.push_back(name + " " + std::to_string(i));
            // Taken while the window is open, which is the only time the highlight can be seen; by
            // the end of the click it has been removed again.
            colourWhileOpen.push_back(plan_.ForeColor());
            if (onOpen) onOpen(i);
        };
    }
    AttributeWindowHooks Hooks() {
        AttributeWindowHooks h;
        h.LoadInstrumentAttributeForm = Note("instrument");
        h.LoadLineAttributeForm = Note("line");
        h.LoadTextAttributeForm = Note("text");
        h.LoadSymbolAttributeForm = Note("symbol");
        h.LoadRulerAttributeForm = Note("ruler");
        h.LoadCableAttributeForm = Note("cable");
        // Takes a slot as well as an item, so it cannot go through Note. It records no colour and
        // does not run onOpen; item 3 with slot 2 is noted as "symbol text 3/2".
        h.LoadSymbolTextAttributeForm = [this](int32_t i, int16_t slot) {
            opened.push_back("symbol text " + std::to_string(i) + "/" + std::to_string(slot));
        };
        h.mnuTitleBlock_Click = [this] { opened.push_back("title block"); };
        return h;
    }
    Surface& plan_;
    AttributeWindowHooks previous_;
    PlacementWindowHooks previousServices_;
};

class AttributesToolTest : public ::testing::Test {
  protected:
    void SetUp() override { plot = tooltest::BuildPlot(); }
    // Done here rather than in the test, so that viewer mode is also left when a check ends the
    // test early.
    void TearDown() override { ViewerMode = 0; }
    Plot plot;
};

TEST_F(AttributesToolTest, EachClickOpensTheWindowOfTheItemHighlightedMeanwhile) {
    struct Case {
        float x, y;
        std::string window;
        // Empty for the instrument and the text, whose windows are followed by no rebuild.
        std::vector<std::string> nodes;  // 3D rebuilds afterwards
    };
    const std::vector<Case> cases = {
        {0, 0, "instrument 1", {}},
        {500, 0, "distro 1", {"Refresh3DDistro 1"}},
        {120, 200, "pipe 1", {"Refresh3DPosition 1"}},
        {50, 400, "line 1", {"Refresh3DLineItem 1"}},
        {510, 399, "text 1", {}},
        {800, 0, "symbol 1", {"Refresh3DSymbol 1"}},
        {1100, 0, "grip 1", {"Refresh3DGrip 1"}},
        {1280, 400, "cable 1", {"Refresh3DCable 1"}},
    };
    MoveColor = 0x00FF00;
    for (const Case& c : cases) {
        // Each case gets a new plot and a new scene, so calls and colours left by one click cannot
        // satisfy the checks of the next.
        plot = tooltest::BuildPlot();
        MoveColor = 0x00FF00;
        tooltest::ToolScene scene;
        scene.threeD = true;
        Windows windows(scene.plan);
        AttributesToolClick(0, c.x, c.y);
        EXPECT_EQ(windows.opened, std::vector<std::string>{c.window}) << c.window;
        ASSERT_EQ(windows.colourWhileOpen.size(), 1u) << c.window;
        EXPECT_EQ(windows.colourWhileOpen[0], MoveColor) << c.window;
        EXPECT_NE(scene.plan.ForeColor(), MoveColor) << c.window << ": still highlighted";
        EXPECT_EQ(scene.nodes.calls, c.nodes) << c.window;
        EXPECT_EQ(scene.plan.MousePointer(), 2) << c.window;
    }
    // The cable is the last case in the list, so the value read after the loop is the one its
    // click left.
    EXPECT_EQ(CurrentCableNode, -3);  // the cable's third point, nearer to the click
}

TEST_F(AttributesToolTest, TheIndexGlobalsAreSetBeforeTheWindowReadsThem) {
    tooltest::ToolScene scene;
    Windows windows(scene.plan);
    std::vector<int32_t> seen;
    // The globals are read from inside the window. Reading them after the click would not show
    // that they were set before it opened.
    windows.onOpen = [&](int32_t) {
        seen = {CurrentInstrument, PickedDistro, CurrentLightingPosition};
    };
    AttributesToolClick(0, 0, 0);
    EXPECT_EQ(seen, (std::vector<int32_t>{plot.unit, 0, 0}));
    AttributesToolClick(0, 500, 0);
    // A pick sets its own global and leaves the others alone, so the unit from the first click is
    // still there.
    EXPECT_EQ(seen, (std::vector<int32_t>{plot.unit, plot.distro, 0}));
    AttributesToolClick(0, 120, 200);
    EXPECT_EQ(seen, (std::vector<int32_t>{plot.unit, plot.distro, plot.pipe}));
}

TEST_F(AttributesToolTest, AnItemTheWindowDeletesIsNotDrawnAgainButLeavesThe3DView) {
    tooltest::ToolScene scene;
    scene.threeD = true;
    Windows windows(scene.plan);
    // Plays a window that deletes its item. The records are cleared at the same moment, which
    // drops the highlight drawn before, so whatever is found afterwards was drawn after the window
    // closed.
    windows.onOpen = [&](int32_t i) {
        LineItems(i).Flag = -1;
        scene.plan.ClearRecords();
    };
    AttributesToolClick(0, 50, 400);
    EXPECT_TRUE(scene.plan.Records().empty());
    // The rebuild is still asked for, because a deleted item also has to leave the 3D view.
    EXPECT_EQ(scene.nodes.calls, std::vector<std::string>{"Refresh3DLineItem 1"});
}

TEST_F(AttributesToolTest, TheTitleBlockAwayFromEveryItemOpensItsSettingsOnADrawingOnly) {
    DrawingSheets(1).PageScale = 0.5f;  // 24 units to a paper inch
    DrawingSheets(1).TBPos = 4;
    DrawingSheets(1).TBPosX = 2000, DrawingSheets(1).TBPosY = 2000;
    // At 24 units to the inch the block is 4 * 24 = 96 wide and 2 * 24 = 48 high. It reaches from
    // x 2000 to 2096, so 2050 falls on it and 2150 beside it.
    DrawingSheets(1).TBWidth = 4, DrawingSheets(1).TBHeight = 2;
    tooltest::ToolScene scene;
    Windows windows(scene.plan);
    AttributesToolClick(0, 2050, 2020);
    AttributesToolClick(0, 2150, 2020);  // beside it: nothing
    EXPECT_EQ(windows.opened, std::vector<std::string>{"title block"});
    EXPECT_TRUE(scene.plan.Records().empty());  // nothing highlighted
    // In the graphic symbol editor there is no title block to open.
    DrawingSheets(0) = DrawingSheets(1);
    CurrentDrawing = 0;
    windows.opened.clear();
    AttributesToolClick(0, 2050, 2020);
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(AttributesToolTest, AWindowNotBuiltYetSaysSoAndTheItemIsShownNormallyAgain) {
    tooltest::ToolScene scene;
    // Takes out the hooks that the Windows object has just registered; they are put back at the
    // end, before its destructor restores the earlier ones.
    const AttributeWindowHooks previous = SetAttributeWindowHooks({});
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbOK);
        AttributesToolClick(0, 50, 400);
        AttributesToolClick(0, 0, 0);
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[0].text, "Line Attributes is not available in this version.");
        EXPECT_EQ(ui.Prompts()[1].text, "Instrument Attributes is not available in this version.");
    }
    EXPECT_NE(scene.plan.ForeColor(), MoveColor);
    SetAttributeWindowHooks(previous);
}

TEST_F(AttributesToolTest, AWindowThatFailsLeavesTheItemInItsOwnColours) {
    tooltest::ToolScene scene;
    Windows windows(scene.plan);
    // The click has to deal with the error itself: if it came out of AttributesToolClick, the
    // checks below would not be reached.
    windows.onOpen = [](int32_t) { throw VbError(5, "Invalid procedure call or argument"); };
    AttributesToolClick(0, 50, 400);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"line 1"});
    EXPECT_NE(scene.plan.ForeColor(), MoveColor);
    EXPECT_EQ(scene.plan.MousePointer(), 2);
}

TEST_F(AttributesToolTest, AnInstrumentLabelIsNotPickedByTheDeleteAttributesOrCopyTool) {
    // Zoomed in, every point counts as on a label of the unit at (0, 0).
    DrawingSheets(1).ZoomLevel = 2;
    SetInstrumentLabelTest([](int32_t, int32_t, float, float) -> int16_t { return 1; });
    tooltest::ToolScene scene;
    Windows windows(scene.plan);
    DeleteToolClick(0, 2500, 2500);
    EXPECT_EQ(Instruments(plot.unit).Flag, 0);
    AttributesToolClick(0, 2500, 2500);
    EXPECT_TRUE(windows.opened.empty());
    EditTool = 5;
    ToolStep = 0;
    tooltest::CopyClick(0, 2500, 2500);
    // A pick would have moved the copy tool on to its next step, so 0 shows that the label was
    // passed over.
    EXPECT_EQ(ToolStep, 0);
    // The symbol itself is picked.
    AttributesToolClick(0, 0, 0);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"instrument 1"});
    // The label test is a global hook and would otherwise stay in force for later tests.
    SetInstrumentLabelTest({});
}

TEST_F(AttributesToolTest, ViewerModeOpensNothing) {
    tooltest::ToolScene scene;
    Windows windows(scene.plan);
    ViewerMode = -1;
    AttributesToolClick(0, 0, 0);
    EXPECT_TRUE(windows.opened.empty());
}

}  // namespace
