// Deleting everything on the current drawing, on the current layer, or in a
// selection group: what is deleted, what is left alone, the question, the
// redraws, and that nothing is left pointing at what was deleted.
#include "cad/engine/bulk_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/cad_testing.h"
#include "model/editingstate.h"
#include "model/polypoints_ops.h"
#include "model/programvalues.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Records the redraw calls as text.
struct Redraws {
    std::vector<std::string> calls;
    PlanRedrawHooks previous;
    std::function<int16_t(int)> previousChecks;
    Redraws() {
        PlanRedrawHooks hooks;
        const auto flags = [](int16_t a, int16_t b, int16_t c, int16_t d) {
            return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                   std::to_string(d);
        };
        // The lambdas keep a pointer to this object, so the hooks must be taken out again before
        // it dies; the destructor does that.
        hooks.RedrawPlot = [this, flags](int16_t a, int16_t b, int16_t c, int16_t d) {
            calls.push_back("plot " + flags(a, b, c, d));
        };
        hooks.RedrawSymbolEditor = [this, flags](int16_t a, int16_t b, int16_t c, int16_t d) {
            calls.push_back("symbol editor " + flags(a, b, c, d));
        };
        hooks.RedrawGroup = [this](int32_t g, int16_t h) {
            calls.push_back("group " + std::to_string(g) + " " + std::to_string(h));
        };
        // The setter hands back the hooks it replaces, which is what lets the destructor restore
        // them.
        previous = SetPlanRedrawHooks(hooks);
        // Plan and 3D views shown.
        previousChecks = SetDisplayViewCheckedHook(
            [](int i) { return static_cast<int16_t>(i == 0 || i == 3 ? -1 : 0); });
    }
    ~Redraws() {
        SetPlanRedrawHooks(previous);
        SetDisplayViewCheckedHook(previousChecks);
    }
};

class BulkDeleteTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    // ViewerMode is global and turns the delete commands into no-ops, so a test that sets it must
    // not leave it on for the next one.
    void TearDown() override { ViewerMode = 0; }

    // One item of every kind on (page, layer, group).
    static void AddOfEveryKind(int16_t page, int16_t layer, int32_t group) {
        // Each call appends one record to each of the ten tables, so the n-th call makes record n
        // of every kind and States(n) can read them together. This holds only if the tables start
        // empty, which is why callers first shrink Circuits to nothing.
        Add(Rulers, Item<Ruler>(page, layer, group));
        Add(LightingPositions, Item<LightingPosition>(page, layer, group));
        Add(Instruments, Item<Instrument>(page, layer, group));
        Add(Distros, Item<Distro>(page, layer, group));
        Add(LineItems, Item<LineItem>(page, layer, group));
        Add(TextItems, Item<TextItem>(page, layer, group));
        Add(SymbolPlacements, Item<SymbolPlacement>(page, layer, group));
        Add(Cables, Item<Cable>(page, layer, group));
        Add(GripItems, Item<GripItem>(page, layer, group));
        const int32_t c = Circuits.Grow();
        Circuits(c) = Item<Circuit>(page, layer, group);
        // Circuits have a separate count beside the table size, and deletion stops at that count.
        // Without this line the new circuit would be passed over.
        CircuitCount = c;
    }
};

// "live"/"deleted" of record i of every kind, in the header's table order.
std::string States(int32_t i) {
    const auto s = [](int16_t flag) { return std::string(flag == 0 ? "L" : "D"); };
    return s(Rulers(i).Flag) + s(LightingPositions(i).Flag) + s(Instruments(i).Flag) +
           s(Circuits(i).Flag) + s(Distros(i).Flag) + s(LineItems(i).Flag) + s(TextItems(i).Flag) +
           s(SymbolPlacements(i).Flag) + s(Cables(i).Flag) + s(GripItems(i).Flag);
}

TEST_F(BulkDeleteTest, CurrentDrawingGoesWholeAndOtherDrawingsStay) {
    Circuits.ReDim(0, 0);
    AddOfEveryKind(2, 1, 0);  // 1
    AddOfEveryKind(3, 1, 0);  // 2
    AddOfEveryKind(3, 4, 7);  // 3: hidden and frozen layer
    AddOfEveryKind(4, 1, 0);  // 4
    // Neither hiding nor freezing a layer protects its items when the whole drawing is cleared, so
    // record 3 must go like record 2.
    Layers(4).Display = 0;
    Layers(4).Freeze = -1;
    Rulers(2).Flag = -1;  // already deleted: stays deleted
    CurrentDrawing = 3;
    Redraws r;
    DeleteCurrentDrawingItems();
    EXPECT_EQ(States(1), "LLLLLLLLLL");
    EXPECT_EQ(States(2), "DDDDDDDDDD");
    EXPECT_EQ(States(3), "DDDDDDDDDD");
    EXPECT_EQ(States(4), "LLLLLLLLLL");
    // Two records of every kind go, but the plot is redrawn once, after the whole command and not
    // per item.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"plot -1,0,0,-1"}));
}

TEST_F(BulkDeleteTest, CurrentLayerOnTheCurrentDrawingOnly) {
    Circuits.ReDim(0, 0);
    AddOfEveryKind(1, 2, 0);  // 1
    AddOfEveryKind(1, 3, 0);  // 2
    AddOfEveryKind(2, 2, 0);  // 3
    // An item must match both layer 2 and drawing 1: record 2 fails on the layer, record 3 on the
    // drawing.
    CurrentLayer = 2;
    Layers(2).Freeze = -1;  // layer states are not consulted
    Redraws r;
    DeleteCurrentLayerItems();
    EXPECT_EQ(States(1), "DDDDDDDDDD");
    EXPECT_EQ(States(2), "LLLLLLLLLL");
    EXPECT_EQ(States(3), "LLLLLLLLLL");
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(BulkDeleteTest, CircuitsPastTheirCountAreLeftAlone) {
    Circuits.ReDim(0, 3);
    for (int i = 1; i <= 3; ++i) Circuits(i) = Item<Circuit>();
    // The table has three rows but only two count as circuits, so row 3 stays live although it
    // lies on the current drawing.
    CircuitCount = 2;
    DeleteCurrentDrawingItems();
    EXPECT_EQ(Circuits(2).Flag, -1);
    EXPECT_EQ(Circuits(3).Flag, 0);
    // The loop has to end at the smaller of count and table size. With 9 against 3 rows it stops
    // at row 3, which is now deleted.
    CircuitCount = 9;  // past the table: never beyond its end
    Circuits(1).Flag = 0;
    DeleteCurrentDrawingItems();
    EXPECT_EQ(Circuits(3).Flag, -1);
}

TEST_F(BulkDeleteTest, GroupDeleteAskedNoDeletesNothingAndRedrawsTheGroupPlain) {
    Circuits.ReDim(0, 0);
    AddOfEveryKind(1, 1, 30000);
    ScriptedUi ui;
    // The answer is queued before the call because the question is asked and answered inside it.
    ui.AnswerMessageBox(vbNo);
    Redraws r;
    DeleteSelectedGroup(30000);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Are you sure you want to DELETE the selected group of items?");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
    EXPECT_EQ(ui.Prompts()[0].title, kProgramTitle);
    EXPECT_EQ(States(1), "LLLLLLLLLL");
    // Refusing still causes a redraw, but of the group alone and with a zero second argument; the
    // full plot redraw is kept for a real deletion.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"group 30000 0"}));
}

TEST_F(BulkDeleteTest, GroupDeleteTakesMembersOfTheCurrentDrawingOnUnfrozenLayers) {
    Circuits.ReDim(0, 0);
    AddOfEveryKind(1, 1, 30000);  // 1: deleted
    AddOfEveryKind(1, 1, 5);      // 2: other group
    AddOfEveryKind(2, 1, 30000);  // 3: other drawing
    AddOfEveryKind(1, 3, 30000);  // 4: frozen layer
    AddOfEveryKind(1, 0, 30000);  // 5: layer 0, not frozen
    Layers(3).Freeze = -1;
    // Cable 2 belongs to group 5 while its first node carries the deleted group's number.
    // Membership is read from the cable, so the expected States(2) shows it live.
    Cables(2).Nodes(1) = CableNode{-1, 0, 0, 0, 0};
    Cables(2).Nodes(1).Group = 30000;  // nodes grouped, the cable itself not in the group
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    Redraws r;
    DeleteSelectedGroup(30000);
    EXPECT_EQ(States(1), "DDDDDDDDDD");
    EXPECT_EQ(States(2), "LLLLLLLLLL");
    EXPECT_EQ(States(3), "LLLLLLLLLL");
    EXPECT_EQ(States(4), "LLLLLLLLLL");
    EXPECT_EQ(States(5), "DDDDDDDDDD");
    // After a Yes only the plot redraw follows; the group redraw seen after a No does not happen.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"plot -1,0,0,-1"}));
}

TEST_F(BulkDeleteTest, SymbolWorkspaceKeepsItsTemplateOnAGroupDeleteOnly) {
    // Drawing 0 is the symbol workspace. Freezing is then looked up in SymbolLayers instead of
    // Layers, and the redraw goes to the symbol editor.
    CurrentDrawing = 0;
    SymbolPlacement tmpl = Item<SymbolPlacement>(0, 0, 9);
    // The Purpose text is what marks the template. The second placement has the same page, layer
    // and group without that text, and it is deleted.
    tmpl.Purpose = "symboltemplate";
    Add(SymbolPlacements, tmpl);
    Add(SymbolPlacements, Item<SymbolPlacement>(0, 0, 9));
    Add(LineItems, Item<LineItem>(0, 2, 9));  // on a frozen component layer
    Add(LineItems, Item<LineItem>(0, 1, 9));
    SymbolLayers(2).Freeze = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    Redraws r;
    DeleteSelectedGroup(9);
    EXPECT_EQ(SymbolPlacements(1).Flag, 0);
    EXPECT_EQ(SymbolPlacements(2).Flag, -1);
    EXPECT_EQ(LineItems(1).Flag, 0);
    EXPECT_EQ(LineItems(2).Flag, -1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"symbol editor -1,0,0,0"}));
    DeleteCurrentDrawingItems();  // the clear command takes the template too
    EXPECT_EQ(SymbolPlacements(1).Flag, -1);
    EXPECT_EQ(LineItems(1).Flag, -1);
}

TEST_F(BulkDeleteTest, NothingIsLeftPointingAtDeletedPositionsAndLines) {
    const int32_t pipe = Add(LightingPositions, Item<LightingPosition>(1, 2));
    Instrument unit = Item<Instrument>(1, 3);  // another layer: stays live
    // The unit refers to its position by table number and also stores a name. Both have to be
    // cleared when the position goes, or the live unit would still claim to hang on it.
    unit.HolderNumber = static_cast<int16_t>(pipe);
    unit.Position = "Electric 1";
    Add(Instruments, unit);
    unit.Layer = 2;  // deleted with the position
    Add(Instruments, unit);
    Instrument elsewhere = Item<Instrument>(2, 3);
    // Only references to positions that were deleted are cleared, so a number that matches no
    // position must survive the clean-up.
    elsewhere.HolderNumber = 99;  // names no position: left as it is
    Add(Instruments, elsewhere);
    LineItem poly = Item<LineItem>(1, 2);
    poly.Type = kShapePolyline;
    poly.lineID = "P";
    Add(LineItems, poly);
    LineItem shared = poly;  // another live line with the same id keeps the points
    shared.lineID = "S";
    // After this the lines are P on layer 2, S on layer 2 and S again on layer 3. Deleting layer 2
    // removes the only P line but leaves one live S line.
    Add(LineItems, shared);
    shared.Layer = 3;
    Add(LineItems, shared);
    AddPlotPolyPoint("P", 1, 0, 0, 0);
    AddPlotPolyPoint("P", 2, 1, 1, 0);
    AddPlotPolyPoint("S", 1, 0, 0, 0);
    AddPlotPolyPoint("Q", 1, 0, 0, 0);
    CurrentLayer = 2;
    DeleteCurrentLayerItems();
    EXPECT_EQ(Instruments(1).Flag, 0);
    EXPECT_EQ(Instruments(1).HolderNumber, 0);
    EXPECT_EQ(Instruments(1).Position, "");
    EXPECT_EQ(Instruments(2).Flag, -1);
    EXPECT_EQ(Instruments(3).HolderNumber, 99);
    // Point flags run opposite to item flags: -1 is a point in use and 0 a freed one. Both P
    // points are freed with their line, the S point stays for the line on layer 3, and the Q
    // point, whose id matches no deleted line, is not touched.
    EXPECT_EQ(PolylinePoints(1).Flag, 0);
    EXPECT_EQ(PolylinePoints(2).Flag, 0);
    EXPECT_EQ(PolylinePoints(3).Flag, -1);
    EXPECT_EQ(PolylinePoints(4).Flag, -1);
}

TEST_F(BulkDeleteTest, ViewerModeDeletesNothingAndAsksNothing) {
    Circuits.ReDim(0, 0);
    AddOfEveryKind(1, 1, 3);
    CurrentLayer = 1;
    ViewerMode = -1;
    // No answer is queued; the script is here to show that the group delete does not even reach
    // its question.
    ScriptedUi ui;
    Redraws r;
    DeleteCurrentDrawingItems();
    DeleteCurrentLayerItems();
    DeleteSelectedGroup(3);
    EXPECT_EQ(States(1), "LLLLLLLLLL");
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_TRUE(r.calls.empty());
}

}  // namespace
