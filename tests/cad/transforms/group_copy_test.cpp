// Copying the selection group: the question and the new group, hung instruments following their
// position's copy or re-hung under their new place, the reflected instrument copy, booms copied
// by their symbol point, cables, and who counts as a member.
#include "cad/transforms/group_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "cad/redraw_recording.h"
#include "model/editingstate.h"
#include "model/library_expendables.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;
using placetest::AddPosition;

constexpr int32_t kCopiedGroup = 3;

class GroupCopyTest : public placetest::GroupRedrawsTest {
  protected:
    void SetUp() override {
        GroupRedrawsTest::SetUp();
        LastGroupNumber = 10;
    }
    void Copy(int16_t mode, float dx, float dy) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        CopySelection(kCopiedGroup, mode, dx, dy);
    }
};

TEST_F(GroupCopyTest, NoCopiesNothingAndKeepsTheGroupNumbers) {
    Unit(0, 0, kCopiedGroup);
    SelectedGroup = kCopiedGroup;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        CopySelection(kCopiedGroup, 0, 10, 10);
        EXPECT_EQ(ui.Prompts().at(0).text,
                  "Are you sure you want to COPY the selected group of items?");
    }
    EXPECT_EQ(Instruments.UBound(), 1);
    EXPECT_EQ(LastGroupNumber, 10);
    EXPECT_EQ(SelectedGroup, kCopiedGroup);
    ASSERT_EQ(groupRedraws.size(), 1u);
    EXPECT_EQ(groupRedraws[0].second, 0);
    // Confirmed with nothing to copy: the new number is still taken and selected.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    CopySelection(77, 0, 1, 1);
    EXPECT_EQ(Instruments.UBound(), 1);
    EXPECT_EQ(LastGroupNumber, 11);
    EXPECT_EQ(SelectedGroup, 11);
}

TEST_F(GroupCopyTest, HungUnitsFollowTheirPositionsCopyAndTheCopiesFormTheNewGroup) {
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 0, kCopiedGroup);
    const int32_t a = Unit(-6, 0, kCopiedGroup, static_cast<int16_t>(pipe));
    const int32_t b = Unit(6, 0, kCopiedGroup, static_cast<int16_t>(pipe));
    const int32_t loose = Unit(2, 0, 0, static_cast<int16_t>(pipe));  // hung, not in the group
    const int32_t otherPipe = AddPosition(kRigPipe, 0, 500);
    const int32_t stray = Unit(0, 500, kCopiedGroup, static_cast<int16_t>(otherPipe));
    Copy(0, 300.5f, 0);
    EXPECT_EQ(LastGroupNumber, 11);
    EXPECT_EQ(SelectedGroup, 11);
    const int32_t pipeCopy = LightingPositions.UBound();
    ASSERT_EQ(pipeCopy, 3);
    EXPECT_EQ(LightingPositions(pipeCopy).X, 300.5f);
    EXPECT_EQ(LightingPositions(pipeCopy).Group, 11);
    ASSERT_EQ(Instruments.UBound(), 7);           // a, b and the stray; never the loose one
    EXPECT_EQ(Instruments(5).X, -6.0f + 300.5f);  // exact offsets
    EXPECT_EQ(Instruments(5).HolderNumber, pipeCopy);
    EXPECT_EQ(Instruments(6).X, Instruments(b).X + 300.5f);
    EXPECT_EQ(Instruments(6).HolderNumber, pipeCopy);
    EXPECT_EQ(Instruments(6).Group, 11);
    // The stray's position is no member: it hangs on whatever lies under its new place (nothing).
    EXPECT_EQ(Instruments(7).X, 300.5f);
    EXPECT_EQ(Instruments(7).HolderNumber, 0);
    EXPECT_EQ(Instruments(a).Group, kCopiedGroup);  // the sources keep theirs
    EXPECT_EQ(Instruments(loose).Group, 0);
    EXPECT_EQ(Instruments(stray).HolderNumber, otherPipe);
}

TEST_F(GroupCopyTest, AltCopyReflectsTheInstrumentsThroughTheCurrentOne) {
    const int32_t pipe = AddPosition(kRigPipe, 0, -100, 0, kCopiedGroup);
    Unit(0, -100, kCopiedGroup,
         static_cast<int16_t>(pipe));  // hung on a member: not copied with Alt
    const int32_t ref = Unit(0, 0, kCopiedGroup);
    const int32_t other = Unit(10, 5, kCopiedGroup);
    Instruments(other).FocusX = 20;  // focused 10 further along x
    Instruments(other).FocusY = 5;
    CurrentInstrument = ref;
    Copy(-1, 100, 0);
    EXPECT_EQ(LightingPositions.UBound(), 1);  // only instruments
    ASSERT_EQ(Instruments.UBound(), 5);
    EXPECT_EQ(Instruments(4).X, 100.0f);  // the reference lands at its place plus the offset
    EXPECT_EQ(Instruments(4).Y, 0.0f);
    EXPECT_EQ(Instruments(5).X, 90.0f);  // 10 right of the reference becomes 10 left
    EXPECT_EQ(Instruments(5).Y, -5.0f);
    EXPECT_EQ(Instruments(5).FocusX, 80.0f);  // the focus point is reflected with it
    EXPECT_EQ(Instruments(5).FocusY, -5.0f);
    EXPECT_EQ(CurrentInstrument, 5);
    // A mode other than 0 and -1 copies the instruments unreflected.
    Copy(1, 0, 50);
    EXPECT_EQ(Instruments(Instruments.UBound()).X, 10.0f);
    EXPECT_EQ(Instruments(Instruments.UBound()).Y, 55.0f);
}

TEST_F(GroupCopyTest, BoomsGoByTheirSymbolPointAndCablesWholeUnlessHidden) {
    const int32_t boom = AddPosition(kRigBoom, 10, 10, 0, kCopiedGroup);
    LightingPositions(boom).SymbolX = 40;
    LightingPositions(boom).SymbolY = 0;
    Cable cable = Item<Cable>(1, 1, kCopiedGroup);
    cable.Nodes(1).Flag = cable.Nodes(2).Flag = -1;
    cable.Nodes(2).X = 8;
    cable.Nodes(2).Group = 0;  // a point outside the window: copied all the same
    Add(Cables, cable);
    Cable hidden = Item<Cable>(1, 2, kCopiedGroup);
    Add(Cables, hidden);
    Layers(2).Display = 0;
    Copy(0, 5, 5);
    const LightingPosition& boomCopy = LightingPositions(LightingPositions.UBound());
    EXPECT_EQ(boomCopy.SymbolX, 45.0f);
    EXPECT_EQ(boomCopy.SymbolY, 5.0f);
    EXPECT_EQ(boomCopy.X, 15.0f);
    EXPECT_EQ(boomCopy.Y, 15.0f);
    ASSERT_EQ(Cables.UBound(), 3);
    EXPECT_EQ(Cables(3).Nodes(2).X, 13.0f);
    EXPECT_EQ(Cables(3).Group, 11);
    EXPECT_EQ(CurrentCable, 3);
}

TEST_F(GroupCopyTest, OnlyLiveMembersOfTheDrawingOnOpenLayersAreCopied) {
    TextItem here = Item<TextItem>(1, 1, kCopiedGroup);
    here.TextString = "here";
    Add(TextItems, here);
    TextItem away = Item<TextItem>(2, 1, kCopiedGroup);
    Add(TextItems, away);
    TextItem deleted = Item<TextItem>(1, 1, kCopiedGroup);
    deleted.Flag = -1;
    Add(TextItems, deleted);
    Layers(4).Freeze = -1;
    TextItem frozen = Item<TextItem>(1, 4, kCopiedGroup);
    Add(TextItems, frozen);
    LineItem arc = Item<LineItem>(1, 1, kCopiedGroup);
    arc.Type = kShapeArc;
    arc.X1 = 10, arc.CenterX = 0, arc.Radius = 10;
    Add(LineItems, arc);
    Copy(0, 1, 2);
    ASSERT_EQ(TextItems.UBound(), 5);
    EXPECT_EQ(TextItems(5).TextString, "here");
    EXPECT_EQ(TextItems(5).Y, 2.0f);
    EXPECT_EQ(LineItems(2).X1, 11.0f);  // an arc goes by its first point
    EXPECT_EQ(LineItems(2).CenterX, 1.0f);
    EXPECT_EQ(LineItems(2).Group, 11);
}

TEST_F(GroupCopyTest, UnitCopiesGetTheir3DNodeWithAWhiteGelWhenTheyHaveNone) {
    const int32_t plain = Unit(0, 0, kCopiedGroup);
    const int32_t gelled = Unit(30, 0, kCopiedGroup);
    Instruments(gelled).GelNumber(1) = "L201";
    std::vector<Node3DCall> calls;
    auto hook = SetNode3DHook([&](const Node3DCall& c) { calls.push_back(c); });
    auto shown = SetDisplayViewCheckedHook([](int index) { return int16_t(index == 3 ? -1 : 0); });
    Copy(0, 0, 40);
    SetDisplayViewCheckedHook(shown);
    SetNode3DHook(hook);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].routine, "Build3DFixture");
    EXPECT_EQ(calls[0].index, 3);
    EXPECT_EQ(calls[0].gel, 0xFFFFFFu);
    EXPECT_EQ(calls[1].index, 4);
    EXPECT_EQ(calls[1].gel, 0xFF0000u);  // L201: blue 255
    (void)plain;
}

// A copy that would pass the design's entity limit is refused before its question, saying how
// many entities it would add (members, units hung on member positions, polyline points) and how
// many fit; nothing is copied and the group is redrawn as it was. With room for all it copies.
TEST_F(GroupCopyTest, ACopyBeyondTheEntityLimitCopiesNothing) {
    const int32_t pipe = AddPosition(kRigPipe, 0, 0, 0, kCopiedGroup);
    Unit(-6, 0, kCopiedGroup, static_cast<int16_t>(pipe));
    Unit(6, 0, kCopiedGroup, static_cast<int16_t>(pipe));
    LineItem outline = Item<LineItem>(1, 1, kCopiedGroup);
    outline.Type = kShapePolyline;
    outline.lineID = "outline";
    Add(LineItems, outline);
    for (int k = 1; k <= 3; ++k) {
        PolylinePoint point;
        point.lineID = "outline";
        point.idx = static_cast<int16_t>(k);
        point.Flag = -1;
        Add(PolylinePoints, point);
    }
    Add(TextItems, Item<TextItem>(1, 1, kCopiedGroup));
    // 1 pipe, 2 hung units, 1 line with 3 points and 1 text: 8 entities. Gels fill the design up
    // to room for 7.
    Gels.ReDim(0, Gels.UBound() + 31000 - 7 - CountDrawingEntities());
    const int32_t entities = CountDrawingEntities();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        CopySelection(kCopiedGroup, 0, 100, 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Copy");
        EXPECT_EQ(
            ui.Prompts()[0].text.rfind(
                "The copy of the selected group would add 8 drawing entities, and only 7 fit", 0),
            0u)
            << ui.Prompts()[0].text;
    }
    EXPECT_EQ(CountDrawingEntities(), entities);
    EXPECT_EQ(LastGroupNumber, 10);
    ASSERT_EQ(groupRedraws.size(), 1u);
    EXPECT_EQ(groupRedraws[0].second, 0);
    // A copy of the units alone (mode 1) brings only the members that hang on no member position.
    Unit(300, 300, kCopiedGroup);
    Gels.ReDimPreserve(Gels.UBound() - 2);
    Copy(1, 100, 0);
    EXPECT_EQ(CountDrawingEntities(), entities + 1 - 2 + 1);
    Gels.ReDimPreserve(Gels.UBound() - 2);  // room for 9: just the whole group of 9 now
    ASSERT_EQ(CountDrawingEntities(), 31000 - 9);
    Copy(0, 100, 0);
    EXPECT_EQ(CountDrawingEntities(), 31000);
}

}  // namespace
