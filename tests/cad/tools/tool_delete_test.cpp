// The delete tool: what each click deletes, groups and their question, cable points with Ctrl,
// polyline vertices and lines, what the right button puts back, and a drawing step that fails.
#include "cad/tools/tool_delete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/picking/pickstate.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "model/programvalues.h"
#include "testing/scripted_ui.h"

namespace {

using tooltest::Plot;

// Every record of the plot whose deleted flag is set (points: out of use), as "kind index".
std::vector<std::string> Deleted() {
    // Names come out table by table in the order of the scan calls, and by rising index within a
    // table. Expected lists must use that same order: the pipe's click gives "instrument 2",
    // "instrument 3", "position 1", because instruments are scanned before positions.
    std::vector<std::string> out;
    auto scan = [&](const char* name, const auto& table, bool pointSense) {
        if (!table.IsCreated()) return;
        for (int32_t i = 1; i <= table.UBound(); ++i) {
            // The flag has opposite senses. A polyline point is gone when its Flag is 0, while a
            // record of the other tables is gone when its Flag is anything but 0.
            const bool gone = pointSense ? table(i).Flag == 0 : table(i).Flag != 0;
            if (gone) out.push_back(std::string(name) + " " + std::to_string(i));
        }
    };
    scan("instrument", Instruments, false);
    scan("position", LightingPositions, false);
    scan("distro", Distros, false);
    scan("line", LineItems, false);
    scan("point", PolylinePoints, true);
    scan("text", TextItems, false);
    scan("symbol", SymbolPlacements, false);
    scan("ruler", Rulers, false);
    scan("grip", GripItems, false);
    scan("cable", Cables, false);
    return out;
}

using Names = std::vector<std::string>;

// Every test starts from a freshly built plot, and plot keeps the indices of its items. ViewerMode
// is a global that one test switches on, so it is cleared afterwards even if that test stops early
// at a failed assertion.
class DeleteToolTest : public ::testing::Test {
  protected:
    void SetUp() override { plot = tooltest::BuildPlot(); }
    void TearDown() override { ViewerMode = 0; }
    Plot plot;
};

// Besides the flags, each case checks the kind and index kept for the put-back, and that the item
// was taken off the plan without a full redraw.
TEST_F(DeleteToolTest, EachClickDeletesTheItemUnderThePointer) {
    struct Case {
        const char* what;
        float x, y;
        int16_t kind;
        int32_t index;
        Names deleted;
    };
    // A polyline can be hit in two ways. A click on its vertex at (120, 600) records kind 17 and
    // takes that point only, while a click between vertices at (60, 600) records kind 4 and takes
    // the line item with all three points.
    const std::vector<Case> cases = {
        {"instrument", 0, 0, 1, 1, {"instrument 1"}},
        {"pipe with its units", 120, 200, 2, 1, {"instrument 2", "instrument 3", "position 1"}},
        {"distro", 500, 0, 3, 1, {"distro 1"}},
        {"polyline vertex", 120, 600, 17, 2, {"point 2"}},
        {"line", 50, 400, 4, 1, {"line 1"}},
        {"polyline by a segment", 60, 600, 4, 2, {"line 2", "point 1", "point 2", "point 3"}},
        {"text", 510, 399, 5, 1, {"text 1"}},
        {"placed symbol", 800, 0, 6, 1, {"symbol 1"}},
        {"grip item", 1100, 0, 9, 1, {"grip 1"}},
        {"cable", 1150, 400, 14, 1, {"cable 1"}},
    };
    for (const Case& c : cases) {
        // The plot is built anew for each case, otherwise the names deleted by earlier cases would
        // add up in Deleted().
        plot = tooltest::BuildPlot();
        tooltest::ToolScene scene;
        DeleteToolClick(0, c.x, c.y);
        EXPECT_EQ(Deleted(), c.deleted) << c.what;
        EXPECT_EQ(DeletedItemKind, c.kind) << c.what;
        EXPECT_EQ(DeletedItemIndex, c.index) << c.what;
        EXPECT_EQ(scene.plan.MousePointer(), 2) << c.what;
        EXPECT_TRUE(scene.fullRedraws.empty()) << c.what;
    }
}

// A press of a one-click tool marks the design changed only when it changed something.
TEST_F(DeleteToolTest, APressMarksTheDesignChangedOnlyWhenItChangedIt) {
    tooltest::ToolScene scene;
    struct Case {
        const char* what;
        int16_t editTool;
        float x, y;
        // The cases share one plot, so their order matters. The unit at (0, 0) must still be live
        // for the renumber and channel cases, hence it is deleted after them. The unit placed at
        // (3000, 3000) comes last, because the cases that must hit nothing click there.
        bool marked;
    } cases[] = {
        {"renumber nothing", 10, 3000, 3000, false},   {"renumber a unit", 10, 0, 0, true},
        {"channel to nothing", 13, 3000, 3000, false}, {"channel to a unit", 13, 0, 0, true},
        {"delete nothing", 1, 3000, 3000, false},      {"delete a unit", 1, 0, 0, true},
        {"place a unit", 0, 3000, 3000, true},
    };
    for (const Case& c : cases) {
        DesignModified = 0;
        EditTool = c.editTool;
        DrawTool = kDrawInstrument;
        ToolStep = 0;
        int16_t button = 1, shift = 0;
        float x = c.x, y = c.y;
        PlotMouseDown(button, shift, x, y);
        EXPECT_EQ(DesignModified, c.marked ? -1 : 0) << c.what;
    }
    // A line's second click on its first point adds no line; one beside it does.
    for (const float x2 : {3000.0F, 3100.0F}) {
        // ToolStep 2 with an anchor is the state after a line's first click, so this press is the
        // second one. With x2 = 3000 it falls on the anchor (3000, 3000) and DesignModified stays
        // 0; with x2 = 3100 a line is made and it becomes -1.
        DesignModified = 0;
        EditTool = 0;
        DrawTool = kDrawLine;
        ToolStep = 2;
        AnchorX = 3000, AnchorY = 3000;
        int16_t button = 1, shift = 0;
        float x = x2, y = 3000;
        PlotMouseDown(button, shift, x, y);
        EXPECT_EQ(DesignModified, x2 == 3000.0F ? 0 : -1) << "second point at x " << x2;
    }
    // A text whose prompt is cancelled makes nothing.
    ScriptedUi ui;
    ui.AnswerInputBox("");
    DesignModified = 0;
    EditTool = 0;
    DrawTool = kDrawText;
    ToolStep = 0;
    int16_t button = 1, shift = 0;
    float x = 3000, y = 3000;
    PlotMouseDown(button, shift, x, y);
    EXPECT_EQ(DesignModified, 0);
}

// A click that hits nothing still replaces the record of the last deletion. The first click
// records the unit, the second sets DeletedItemIndex to 0, and from then on the put-back finds
// nothing and the unit stays deleted.
TEST_F(DeleteToolTest, AClickOnNothingDeletesNothingAndLeavesNothingToPutBack) {
    tooltest::ToolScene scene;
    DeleteToolClick(0, 0, 0);
    ASSERT_EQ(DeletedItemIndex, plot.unit);
    DeleteToolClick(0, 3000, 3000);
    EXPECT_EQ(DeletedItemIndex, 0);
    EXPECT_EQ(Deleted(), Names{"instrument 1"});
    EXPECT_EQ(UndoLastDelete(), 1);
    EXPECT_EQ(Deleted(), Names{"instrument 1"});
}

TEST_F(DeleteToolTest, AnInstrumentGoesWithItsBeamItsNodeItsTypeCountAndTheWattage) {
    tooltest::ToolScene scene;
    scene.threeD = true;
    DeleteToolClick(0, 0, 0);
    EXPECT_EQ(scene.nodes.calls, std::vector<std::string>{"Refresh3DFixture 1"});
    EXPECT_EQ(scene.recounted, std::vector<std::string>{"S4 26"});
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // total after it open.
    EXPECT_EQ(scene.wattage.rfind("Wattage - ", 0), 0u) << scene.wattage;
    // Its symbol is painted in the background colour.
    scene.plan.ClearRecords();
    // The flag is cleared by hand instead of through the put-back, so that the same unit can be
    // clicked again and only the second deletion's drawing is in the records.
    Instruments(plot.unit).Flag = 0;
    DeleteToolClick(1, 0, 0);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(scene.plan.Records().empty());
    for (const SurfaceRecord& r : scene.plan.Records()) EXPECT_EQ(r.colour, scene.plan.BackColor());
}

// Painting out a unit hung on the pipe takes the pipe's pixels under it: the pipe is drawn
// again in its own colour after the erase, so that no gap is left in it.
TEST_F(DeleteToolTest, AHungUnitGoneLeavesItsPipeWhole) {
    tooltest::ToolScene scene;
    DeleteToolClick(0, 60, 200);
    ASSERT_EQ(Instruments(plot.hungA).Flag, -1);
    const std::vector<SurfaceRecord>& drawn = scene.plan.Records();
    // Holds the position just after the last stroke in the background colour, or 0 if there was
    // none. The search for the pipe starts there, because a pipe drawn before the erase would have
    // been painted over.
    size_t afterErase = 0;
    for (size_t k = 0; k < drawn.size(); ++k)
        if (drawn[k].colour == scene.plan.BackColor()) afterErase = k + 1;
    ASSERT_GT(afterErase, 0u) << "the unit is painted out";
    bool pipeAcross = false;
    for (size_t k = afterErase; k < drawn.size(); ++k) {
        const SurfaceRecord& r = drawn[k];
        // The unit hangs at x 60 on the pipe at y 200. A stroke counts only if it runs along y
        // 200, starts left of 60 and ends right of it; two pieces that stop at either side of the
        // unit would leave the gap and don't count.
        if (r.op == SurfaceOp::Line && r.y1 == 200 && r.y2 == 200 && std::min(r.x1, r.x2) < 60 &&
            std::max(r.x1, r.x2) > 60 && r.colour != scene.plan.BackColor())
            pipeAcross = true;
    }
    EXPECT_TRUE(pipeAcross) << "the pipe drawn again across the unit's place";
    // A free-standing unit has nothing under it to draw again.
    scene.plan.ClearRecords();
    DeleteToolClick(0, 0, 0);
    ASSERT_EQ(Instruments(plot.unit).Flag, -1);
    for (const SurfaceRecord& r : scene.plan.Records()) EXPECT_EQ(r.colour, scene.plan.BackColor());
}

// The click notes which units it deleted itself, and the put-back works from that list. A unit on
// the same pipe that was already deleted must not come back to life with it.
TEST_F(DeleteToolTest, APositionTakesItsLiveUnitsAndPutsBackOnlyThose) {
    tooltest::ToolScene scene;
    scene.threeD = true;
    Instruments(plot.hungA).Flag = -1;  // deleted before: not this click's
    DeleteToolClick(0, 120, 200);
    EXPECT_EQ(Deleted(), (Names{"instrument 2", "instrument 3", "position 1"}));
    EXPECT_EQ(DeletedItemParts.Instruments, std::vector<int32_t>{plot.hungB});
    // The position's node is refreshed before its unit's, both here and in the put-back. Unit 2 is
    // missing because this click did not change it.
    EXPECT_EQ(scene.nodes.calls,
              (std::vector<std::string>{"Refresh3DPosition 1", "Refresh3DFixture 3"}));
    scene.nodes.calls.clear();
    EXPECT_EQ(UndoLastDelete(), 1);
    EXPECT_EQ(Deleted(), Names{"instrument 2"});
    EXPECT_EQ(scene.nodes.calls,
              (std::vector<std::string>{"Refresh3DPosition 1", "Refresh3DFixture 3"}));
    // The first put-back uses up the record, so a second one changes nothing and returns 1.
    EXPECT_EQ(UndoLastDelete(), 1);  // once only
    EXPECT_EQ(Deleted(), Names{"instrument 2"});
}

TEST_F(DeleteToolTest, AGroupGoesAfterYesStaysAfterNoAndAModifierDeletesTheItemAlone) {
    Instruments(plot.unit).Group = 4;
    Distros(plot.distro).Group = 4;
    Cables(plot.cable).Group = 4;  // never deleted as a group
    struct Case {
        int16_t shift;
        int answer;  // 0: no question expected
        Names deleted;
        int32_t putBack;
    };
    // After Yes all members of group 4 go, the cable among them, and index 1 is kept for the
    // put-back. After No nothing is flagged and the index is 0. With any of the shift values 1, 2
    // and 4 no question comes and only the clicked unit goes.
    const std::vector<Case> cases = {
        {0, vbYes, {"instrument 1", "distro 1", "cable 1"}, 1},
        {0, vbNo, {}, 0},
        {1, 0, {"instrument 1"}, 1},
        {2, 0, {"instrument 1"}, 1},
        {4, 0, {"instrument 1"}, 1},
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        Instruments(plot.unit).Group = 4;
        Distros(plot.distro).Group = 4;
        Cables(plot.cable).Group = 4;
        tooltest::ToolScene scene;
        ScriptedUi ui;
        // An answer is scripted only where a question is expected, since ScriptedUi fails the test
        // on a question it has no answer for.
        if (c.answer != 0) ui.AnswerMessageBox(static_cast<VbMsgBoxResult>(c.answer));
        DeleteToolClick(c.shift, 0, 0);
        EXPECT_EQ(Deleted(), c.deleted) << "shift " << c.shift << " answer " << c.answer;
        EXPECT_EQ(DeletedItemIndex, c.putBack) << "shift " << c.shift;
        if (c.answer != 0) {
            ASSERT_FALSE(scene.groupRedraws.empty());
            EXPECT_EQ(scene.groupRedraws.front(), (std::pair<int32_t, int16_t>{4, -1}));
            EXPECT_EQ(ui.Prompts().at(0).text,
                      "Are you sure you want to DELETE the selected group of items?");
        }
    }
    // A grouped cable is deleted alone, without a question.
    plot = tooltest::BuildPlot();
    // The cable goes along when another member of its group is clicked, as in the first case
    // above, but a click on the cable itself starts no group deletion.
    Cables(plot.cable).Group = 4;
    tooltest::ToolScene scene;
    ScriptedUi ui;
    DeleteToolClick(0, 1150, 400);
    EXPECT_EQ(Deleted(), Names{"cable 1"});
}

TEST_F(DeleteToolTest, CtrlOnACableTakesOutTheNearerEndOfTheSegmentAndNothingToPutBack) {
    Cable& c = Cables(plot.cable);
    // A fourth point is added so that the closing-up can be followed through more than one place.
    // In a cable's Nodes, Flag -1 means in use and 0 means free.
    c.Nodes(4).Flag = -1, c.Nodes(4).X = 1400, c.Nodes(4).Y = 400;
    tooltest::ToolScene scene;
    DeleteToolClick(2, 1180, 400);  // second half of the segment from point 1 to point 2
    EXPECT_TRUE(Deleted().empty());
    // The points after the removed one move down a place: X 1300 arrives in point 2, X 1400 moves
    // from point 4 to point 3, and point 4 is freed. The cable itself stays live.
    EXPECT_EQ(Cables(plot.cable).Nodes(2).X, 1300.0f);
    EXPECT_EQ(Cables(plot.cable).Nodes(3).X, 1400.0f);
    EXPECT_EQ(Cables(plot.cable).Nodes(4).Flag, 0);
    // Taking out a cable point leaves no record, so the right button can't bring the point back.
    EXPECT_EQ(DeletedItemIndex, 0);
}

TEST_F(DeleteToolTest, TheLastVertexButOneDeletesThePolylineAndThePutBackMendsItWhole) {
    const int32_t two = tooltest::AddPolyline("P2", {{0, 900}, {120, 900}});
    tooltest::ToolScene scene;
    DeleteToolClick(0, 120, 900);
    EXPECT_EQ(Deleted(), (Names{"line 3", "point 4", "point 5"}));
    // The kind stays 17 although the whole polyline went. The put-back must therefore revive the
    // line item and both points, not just the clicked vertex.
    EXPECT_EQ(DeletedItemKind, 17);
    EXPECT_EQ(UndoLastDelete(), 1);
    EXPECT_TRUE(Deleted().empty());
    EXPECT_EQ(LineItems(two).X2, 120.0f);
    // A vertex of a longer polyline moves its line's end.
    DeleteToolClick(0, 120, 720);
    // The clicked vertex is the last of three, so the line item's end falls back from Y 720 to the
    // second vertex's 600, and the put-back has to restore it to 720.
    EXPECT_EQ(Deleted(), Names{"point 3"});
    EXPECT_EQ(LineItems(plot.polyline).Y2, 600.0f);
    UndoLastDelete();
    EXPECT_EQ(LineItems(plot.polyline).Y2, 720.0f);
}

TEST_F(DeleteToolTest, ThePutBackOfEachKindMakesItLiveDrawsItAndRebuildsIts3DNode) {
    struct Case {
        float x, y;
        int16_t result;
        std::vector<std::string> nodes;
        bool strokes;  // the test symbol of distros, placed symbols and grip items has none
    };
    // A text refreshes no 3D node, and a polyline refreshes the one of its line item, not one for
    // each point. The distro is the only case here whose put-back returns 0 and so leaves the
    // redraw to the caller.
    const std::vector<Case> cases = {
        {0, 0, 1, {"Refresh3DFixture 1"}, true},     {500, 0, 0, {"Refresh3DDistro 1"}, false},
        {50, 400, 1, {"Refresh3DLineItem 1"}, true}, {510, 399, 1, {}, true},
        {800, 0, 1, {"Refresh3DSymbol 1"}, false},   {1100, 0, 1, {"Refresh3DGrip 1"}, false},
        {1150, 400, 1, {"Refresh3DCable 1"}, true},  {60, 600, 1, {"Refresh3DLineItem 2"}, true},
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        tooltest::ToolScene scene;
        scene.threeD = true;
        DeleteToolClick(0, c.x, c.y);
        // If the click had missed, the check that nothing is deleted after the put-back would pass
        // without proving anything.
        ASSERT_FALSE(Deleted().empty()) << c.x << "," << c.y;
        // What the deletion drew and refreshed is dropped here, so that the checks below see the
        // put-back's work alone.
        scene.plan.ClearRecords();
        scene.nodes.calls.clear();
        EXPECT_EQ(UndoLastDelete(), c.result) << c.x << "," << c.y;
        EXPECT_TRUE(Deleted().empty()) << c.x << "," << c.y;
        EXPECT_EQ(scene.nodes.calls, c.nodes) << c.x << "," << c.y;
        if (c.strokes) {
            EXPECT_FALSE(scene.plan.Records().empty()) << c.x << "," << c.y;
        }
        EXPECT_EQ(DeletedItemIndex, 0);
    }
}

TEST_F(DeleteToolTest, ADrawingStepThatFailsIsFinishedByARedrawOfTheViews) {
    tooltest::ToolScene scene;
    // The registered hooks are copied and only DrawLine is replaced, so the other drawing steps
    // work as before.
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.DrawLine = [](int32_t) { throw VbError(380, "Invalid property value"); };
    SetPlanRedrawHooks(hooks);
    DeleteToolClick(0, 50, 400);
    // The error must not get out of DeleteToolClick or undo the deletion: the line stays flagged,
    // one full redraw replaces the failed step, and the mouse pointer is set as after any other
    // click.
    EXPECT_EQ(Deleted(), Names{"line 1"});
    ASSERT_EQ(scene.fullRedraws.size(), 1u);
    EXPECT_EQ(scene.fullRedraws[0], (std::vector<int16_t>{-1, 0, 0, 0}));
    EXPECT_EQ(scene.plan.MousePointer(), 2);
}

TEST_F(DeleteToolTest, InTheSymbolEditorALineIsShownGoneByTheEditorsRedraw) {
    LineItems(plot.line).Page = 0;
    CurrentDrawing = 0;
    tooltest::ToolScene scene;
    DeleteToolClick(0, 50, 400);
    EXPECT_EQ(Deleted(), Names{"line 1"});
    EXPECT_EQ(scene.editorRedraws, 1);
}

TEST_F(DeleteToolTest, APictureIsShownGoneByARedrawAndNothingIsDeletedInViewerMode) {
    LineItems(plot.line).Type = kShapePicture;
    // The larger Y2 gives the picture a height, so that the clicks at y 450 fall on it.
    LineItems(plot.line).Y2 = 500;
    tooltest::ToolScene scene;
    // The same click is made twice, first in viewer mode. Because the second one deletes the
    // picture, the first was stopped by the mode and did not simply miss.
    ViewerMode = -1;
    DeleteToolClick(0, 0, 450);
    EXPECT_TRUE(Deleted().empty());
    ViewerMode = 0;
    DeleteToolClick(0, 0, 450);
    EXPECT_EQ(Deleted(), Names{"line 1"});
    EXPECT_EQ(scene.fullRedraws.size(), 1u);
    EXPECT_EQ(UndoLastDelete(), 0);  // the caller redraws
    EXPECT_TRUE(Deleted().empty());
}

}  // namespace
