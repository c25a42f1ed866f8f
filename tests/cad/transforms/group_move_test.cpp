// Moving the selection group: the question, who moves, hung instruments that travel with their
// position or are asked about, focus points, cables held in part, and the shift of a page.
#include "cad/transforms/group_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "cad/redraw_recording.h"
#include "model/editingstate.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

// Moves grouped items with MoveSelectedGroup, or a page's items with MovePageItems, and reads the
// new coordinates from the global plot tables. Both calls ask questions while they run, so a test
// first queues its answers in a ScriptedUi, in the order the questions will come. Besides the
// coordinates, the tests look at the recorded prompts, the group redraws and the calls made to the
// 3D view.
constexpr int32_t kMovedGroup = 40000;  // above 16 bits on purpose

class GroupMoveTest : public placetest::GroupRedrawsTest {
  protected:
    // Moves the group by (dx, dy), answering Yes, with the 3D view shown.
    static void MoveWith3DShown(int32_t group, float dx, float dy) {
        // Index 3 is the 3D view; -1 reports it as shown and the other views as hidden. The
        // earlier hook is kept and put back after the move, so later tests do not run with the 3D
        // view on.
        auto previous =
            SetDisplayViewCheckedHook([](int index) { return int16_t(index == 3 ? -1 : 0); });
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        MoveSelectedGroup(group, dx, dy);
        SetDisplayViewCheckedHook(previous);
    }
};

TEST_F(GroupMoveTest, NoLeavesEverythingAndShowsTheGroupHighlighted) {
    const int32_t u = Unit(10, 10, kMovedGroup);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    EXPECT_FALSE(MoveSelectedGroup(kMovedGroup, 5, 5));
    EXPECT_EQ(ui.Prompts().at(0).text,
              "Are you sure you want to MOVE the selected group of items?");
    EXPECT_EQ(Instruments(u).X, 10.0f);
    // A refused move still redraws the group once, and the -1 asks for the highlight.
    ASSERT_EQ(groupRedraws.size(), 1u);
    EXPECT_EQ(groupRedraws[0].first, kMovedGroup);
    EXPECT_EQ(groupRedraws[0].second, -1);
}

TEST_F(GroupMoveTest, HungUnitsTravelWithTheirPositionWithoutAQuestion) {
    // The position and both units are in the group, so the units' holder moves with them and no
    // new one has to be looked for.
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 0, kMovedGroup);
    LightingPositions(pipe).LabelX = 50;
    const int32_t a = Unit(0, 0, kMovedGroup, static_cast<int16_t>(pipe));
    const int32_t b = Unit(6, 0, kMovedGroup, static_cast<int16_t>(pipe));
    const int32_t ladder = AddPosition(kRigLadder, 200, 0, 0, kMovedGroup);
    // A ladder's symbol point goes with it, from 96 to 96 + 40 = 136, unlike that of a pipe.
    LightingPositions(ladder).SymbolX = 200;
    LightingPositions(ladder).SymbolY = 96;
    LightingPositions(pipe).SymbolX = 1;  // a pipe's symbol point stays
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    EXPECT_TRUE(MoveSelectedGroup(kMovedGroup, 100, 40));
    EXPECT_EQ(ui.Prompts().size(), 1u);  // only the confirmation
    EXPECT_EQ(LightingPositions(pipe).X, 100.0f);
    EXPECT_EQ(LightingPositions(pipe).LabelX, 150.0f);
    EXPECT_EQ(LightingPositions(pipe).SymbolX, 1.0f);
    EXPECT_EQ(LightingPositions(ladder).SymbolY, 136.0f);
    // Hung units keep their holder number even though their coordinates changed.
    EXPECT_EQ(Instruments(a).HolderNumber, pipe);
    EXPECT_EQ(Instruments(b).HolderNumber, pipe);
    EXPECT_EQ(Instruments(b).X, 106.0f);
    EXPECT_EQ(Instruments(b).FocusX, 106.0f);  // a focus on the unit stays on it
    // The highlight redraw belongs to the refusal; an accepted move makes no group redraw.
    EXPECT_TRUE(groupRedraws.empty());
}

TEST_F(GroupMoveTest, UnitLeftOverEmptyFloorIsAskedAboutAndOneOnAnotherPositionRehangs) {
    // This pipe is in no group, so it stays at Y 0 while its units go to Y 300, where neither pipe
    // is under them.
    const int32_t pipe = AddPosition(kRigPipe, 0, 0);
    LightingPositions(pipe).Name = "1st Electric";
    const int32_t other = AddPosition(kRigPipe, 500, 0);
    const int32_t keep = Unit(0, 0, kMovedGroup, static_cast<int16_t>(pipe));
    const int32_t drop = Unit(3, 0, kMovedGroup, static_cast<int16_t>(pipe));
    ScriptedUi ui;
    // The answers are used up in this order: the move itself, then one question for each unit in
    // record order.
    ui.AnswerMessageBox(vbYes);  // move
    ui.AnswerMessageBox(vbYes);  // keep the first on its pipe
    ui.AnswerMessageBox(vbNo);   // let the second go
    MoveSelectedGroup(kMovedGroup, 0, 300);
    ASSERT_EQ(ui.Prompts().size(), 3u);
    EXPECT_EQ(ui.Prompts()[1].text,
              "No Lighting Position found to hang Instrument.\nSelect Yes to keep the Instrument "
              "on 1st Electric");
    EXPECT_EQ(ui.Prompts()[1].title, "Group Move Instruments");
    EXPECT_EQ(Instruments(keep).HolderNumber, pipe);
    // Declining lets the unit go to no position (0); its move is not undone.
    EXPECT_EQ(Instruments(drop).HolderNumber, 0);

    ui.AnswerMessageBox(vbYes);
    // The units go from (0, 300) and (3, 300) to (500, 0) and (503, 0), on the second pipe. One
    // still names the first pipe and the other has no holder, yet both are hung anew, and the
    // fourth prompt is just the confirmation.
    MoveSelectedGroup(kMovedGroup, 500, -300);  // onto the other pipe: no question
    EXPECT_EQ(ui.Prompts().size(), 4u);
    EXPECT_EQ(Instruments(keep).HolderNumber, other);
    EXPECT_EQ(Instruments(drop).HolderNumber, other);
}

TEST_F(GroupMoveTest, FocusKeepsItsOffsetAndOnlyMembersHereAndUnfrozenMove) {
    // The focus point lies 30 and 60 away from the unit, so it must be shifted by (1, 2) as well
    // and not be set onto the unit.
    const int32_t focused = Unit(10, 10, kMovedGroup);
    Instruments(focused).FocusX = 40;
    Instruments(focused).FocusY = 70;
    Instrument away = Item<Instrument>(2, 1, kMovedGroup);  // on another drawing
    away.X = 5;
    const int32_t elsewhere = Add(Instruments, away);
    Layers(3).Freeze = -1;
    // The second argument is the layer: this ruler lies on frozen layer 3 and stays, while the
    // next one, on layer 2, moves.
    Ruler frozen = Item<Ruler>(1, 3, kMovedGroup);
    const int32_t ruler = Add(Rulers, frozen);
    Ruler open = Item<Ruler>(1, 2, kMovedGroup);
    const int32_t moved = Add(Rulers, open);
    TextItem deleted = Item<TextItem>(1, 1, kMovedGroup);
    deleted.Flag = -1;
    const int32_t text = Add(TextItems, deleted);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    MoveSelectedGroup(kMovedGroup, 1, 2);
    EXPECT_EQ(Instruments(focused).X, 11.0f);
    EXPECT_EQ(Instruments(focused).FocusX, 41.0f);
    EXPECT_EQ(Instruments(focused).FocusY, 72.0f);
    EXPECT_EQ(Instruments(elsewhere).X, 5.0f);
    EXPECT_EQ(Rulers(ruler).X, 0.0f);
    EXPECT_EQ(Rulers(moved).X, 1.0f);
    EXPECT_EQ(TextItems(text).X, 0.0f);
}

TEST_F(GroupMoveTest, CableMovesOnlyItsPointsOfTheGroupUpToTheFirstUnusedPoint) {
    Cable cable = Item<Cable>();
    for (int k = 1; k <= 5; ++k) {
        // Point 1 is outside the group, points 2 to 5 are in it, and point 4 is not in use. The
        // walk ends at point 4, so only 2 and 3 move, although 5 is in use and in the group.
        cable.Nodes(k).Flag = k == 4 ? 0 : -1;
        cable.Nodes(k).X = static_cast<float>(10 * k);
        cable.Nodes(k).Group = k == 1 ? 0 : static_cast<int16_t>(7);
    }
    // The label lies at point 1 and follows that point, not the group.
    cable.LabelX = 10;
    const int32_t c = Add(Cables, cable);
    // The recorder has to exist before the move, since it collects the 3D calls while the move
    // runs.
    placetest::Recorded3D recorded;
    MoveWith3DShown(7, 0, 100);
    EXPECT_EQ(Cables(c).Nodes(1).Y, 0.0f);
    EXPECT_EQ(Cables(c).Nodes(2).Y, 100.0f);
    EXPECT_EQ(Cables(c).Nodes(3).Y, 100.0f);
    EXPECT_EQ(Cables(c).Nodes(5).Y, 0.0f);  // past the unused point 4
    EXPECT_EQ(Cables(c).LabelY, 0.0f);      // point 1 stayed, so did the label
    EXPECT_EQ(recorded.calls, std::vector<std::string>{"Refresh3DCable 1"});
}

TEST_F(GroupMoveTest, ACableCountsOnlyWithAPointOfTheGroupBeforeItsFirstUnusedPoint) {
    // Cable 1 has its group point past an unused one; cable 2 has it at its first point.
    for (const int16_t memberPoint : {3, 1}) {
        Cable cable = Item<Cable>();
        for (int k = 1; k <= 3; ++k) {
            // With the group point at 3, point 2 is the unused one that hides it; with it at 1,
            // all three points are in use.
            cable.Nodes(k).Flag = k == 2 && memberPoint == 3 ? 0 : -1;
            cable.Nodes(k).Group = k == memberPoint ? static_cast<int16_t>(7) : 0;
        }
        Add(Cables, cable);
    }
    placetest::Recorded3D recorded;
    MoveWith3DShown(7, 0, 100);
    // Cable 1 is not even refreshed in 3D, so a cable without a reachable group point is left out
    // of the move altogether.
    EXPECT_EQ(recorded.calls, std::vector<std::string>{"Refresh3DCable 2"});
    EXPECT_EQ(Cables(2).Nodes(1).Y, 100.0f);
}

TEST_F(GroupMoveTest, PageShiftMovesTheTemplatesTextsAndPutsFocusOnUnits) {
    // Page 0 is the page being shifted, so each record here is made on it.
    SymbolPlacement templ = Item<SymbolPlacement>(0);
    templ.Purpose = kSymbolTemplatePurpose;
    templ.X = 3;
    // For a template only the texts shift: text 2 goes from 1 to 1 - 10 = -9, while the placement
    // itself stays at 3.
    templ.Texts(2).X = 1;
    const int32_t t = Add(SymbolPlacements, templ);
    Instrument u = Item<Instrument>(0);
    // A page shift does not keep the focus offset as a group move does: 50 becomes the unit's new
    // X, -10, and not 40.
    u.FocusX = 50;
    const int32_t i = Add(Instruments, u);
    LineItem poly = Item<LineItem>(0);
    poly.Type = kShapePolyline;
    poly.lineID = "p";
    Add(LineItems, poly);
    // The point has no page of its own to go by; it is tied to the polyline on page 0 by the
    // shared lineID.
    PolylinePoint pt;
    pt.lineID = "p";  // not in use: shifted all the same
    Add(PolylinePoints, pt);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    MovePageItems(0, -10, -20);
    EXPECT_EQ(SymbolPlacements(t).X, 3.0f);
    EXPECT_EQ(SymbolPlacements(t).Texts(2).X, -9.0f);
    EXPECT_EQ(Instruments(i).X, -10.0f);
    EXPECT_EQ(Instruments(i).FocusX, -10.0f);
    EXPECT_EQ(PolylinePoints(1).Y, -20.0f);
    ui.AnswerMessageBox(vbNo);
    MovePageItems(0, -10, -20);
    // A second shift would have brought the unit to -20, so -10 shows that No stops it.
    EXPECT_EQ(Instruments(i).X, -10.0f);
}

}  // namespace
