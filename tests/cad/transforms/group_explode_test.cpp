// Dissolving selection groups and taking hung instruments into the group of
// their lighting positions.
#include "cad/transforms/group_explode.h"

#include <gtest/gtest.h>

#include <string>

#include "cad/cad_testing.h"
#include "model/programvalues.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Fills the global plot tables with grouped records, calls ExplodeGroups, ExplodeGroupsOnPage or
// GroupInstrumentsWithPipes, and reads the Group fields back from the same tables. SetUp prepares
// the plot before each test, so the first record added to a table is number 1 and the expectations
// can name records by number. A group of 0 means ungrouped throughout. ViewerMode is a global that
// outlives a test, so TearDown puts it back to 0 for whatever runs next.
class GroupExplodeTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    void TearDown() override { ViewerMode = 0; }

    // Adds one record to each of nine tables, so the n-th call in a test makes record n in all of
    // them. Groups(n) relies on that: adding to a single table beforehand would put the numbers
    // out of step.
    static void AddOfEveryKind(int16_t page, int32_t group) {
        Add(Rulers, Item<Ruler>(page, 1, group));
        Add(LineItems, Item<LineItem>(page, 1, group));
        Add(LightingPositions, Item<LightingPosition>(page, 1, group));
        Add(GripItems, Item<GripItem>(page, 1, group));
        Add(Instruments, Item<Instrument>(page, 1, group));
        Add(Distros, Item<Distro>(page, 1, group));
        Add(Cables, Item<Cable>(page, 1, group));
        Add(TextItems, Item<TextItem>(page, 1, group));
        Add(SymbolPlacements, Item<SymbolPlacement>(page, 1, group));
    }
};

// The Group of record i of every kind, in visiting order.
std::string Groups(int32_t i) {
    // Each number is followed by a space, the last one too, so the expected strings end in a
    // blank.
    std::string out;
    for (int32_t g : {Rulers(i).Group, LineItems(i).Group, LightingPositions(i).Group,
                      GripItems(i).Group, Instruments(i).Group, Distros(i).Group, Cables(i).Group,
                      TextItems(i).Group, SymbolPlacements(i).Group})
        out += std::to_string(g) + " ";
    return out;
}

TEST_F(GroupExplodeTest, OneGroupOnEveryDrawingDeletedRecordsIncluded) {
    // 40000 does not fit in 16 signed bits; a group number narrowed on the way would become -25536
    // and match nothing.
    AddOfEveryKind(1, 40000);  // 1
    AddOfEveryKind(3, 40000);  // 2: another drawing
    AddOfEveryKind(1, 8);      // 3: another group
    AddOfEveryKind(1, 40000);  // 4: deleted
    // Record 4 is marked deleted in two tables only and must be cleared in all nine.
    Rulers(4).Flag = -1;
    Instruments(4).Flag = -1;
    ExplodeGroups(40000);
    EXPECT_EQ(Groups(1), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Groups(2), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Groups(3), "8 8 8 8 8 8 8 8 8 ");
    EXPECT_EQ(Groups(4), "0 0 0 0 0 0 0 0 0 ");
}

TEST_F(GroupExplodeTest, AllGroupsAndTheCableNodesInUse) {
    AddOfEveryKind(1, 3);
    AddOfEveryKind(2, 9);
    // The first value marks the point as in use (-1) and the second is its group.
    Cables(1).Nodes(1) = CableNode{-1, 3, 0, 0, 0};
    Cables(1).Nodes(2) = CableNode{0, 3, 0, 0, 0};  // not in use: keeps its group
    // Zero stands for every group here, so 3 and 9 are both dissolved in one call.
    ExplodeGroups(0);
    EXPECT_EQ(Groups(1), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Groups(2), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Cables(1).Nodes(1).Group, 0);
    EXPECT_EQ(Cables(1).Nodes(2).Group, 3);
}

TEST_F(GroupExplodeTest, TheGroupsOfOneDrawingOnly) {
    AddOfEveryKind(0, 3);  // 1: the symbol editor's workspace
    AddOfEveryKind(1, 3);  // 2: the same group number on a drawing
    AddOfEveryKind(0, 7);  // 3
    AddOfEveryKind(2, 7);  // 4
    Cables(1).Nodes(1) = CableNode{-1, 3, 0, 0, 0};
    Cables(2).Nodes(1) = CableNode{-1, 3, 0, 0, 0};
    // The page decides, not the group number: records 1 and 3 lose groups 3 and 7, while records 2
    // and 4 keep the same numbers on pages 1 and 2.
    ExplodeGroupsOnPage(0);
    EXPECT_EQ(Groups(1), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Groups(2), "3 3 3 3 3 3 3 3 3 ");
    EXPECT_EQ(Groups(3), "0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(Groups(4), "7 7 7 7 7 7 7 7 7 ");
    EXPECT_EQ(Cables(1).Nodes(1).Group, 0);
    EXPECT_EQ(Cables(2).Nodes(1).Group, 3) << "a cable on a drawing keeps its grouped points";
}

TEST_F(GroupExplodeTest, NodesOfAnUngroupedCableAreCleared) {
    // The cable itself is in group 0, so its points are reached only if the walk does not depend
    // on the cable's own group.
    Cable c = Item<Cable>(1, 1, 0);
    c.Nodes(1) = CableNode{-1, 12, 0, 0, 0};
    c.Nodes(2) = CableNode{-1, 5, 0, 0, 0};
    c.Nodes(3) = CableNode{0, 12, 0, 0, 0};
    // Moving a group stops at a cable's first unused point, but dissolving one must go past it, or
    // point 4 would stay in group 12.
    c.Nodes(4) = CableNode{-1, 12, 0, 0, 0};  // after a gap: still walked
    Add(Cables, c);
    ExplodeGroups(12);
    EXPECT_EQ(Cables(1).Nodes(1).Group, 0);
    EXPECT_EQ(Cables(1).Nodes(2).Group, 5);
    EXPECT_EQ(Cables(1).Nodes(3).Group, 12);
    EXPECT_EQ(Cables(1).Nodes(4).Group, 0);
}

TEST_F(GroupExplodeTest, InstrumentsJoinTheGroupOfTheirLivePosition) {
    const int32_t pipe = Add(LightingPositions, Item<LightingPosition>(1, 1, 40000));
    const int32_t gonePipe = Add(LightingPositions, Item<LightingPosition>(2, 1, 40000));
    LightingPositions(gonePipe).Flag = -1;
    const int32_t otherPipe = Add(LightingPositions, Item<LightingPosition>(1, 1, 6));
    // Hangs a unit on the given position; a flag of -1 makes the unit a deleted one.
    const auto hang = [](int32_t holder, int32_t group, int16_t flag = 0) {
        Instrument u = Item<Instrument>(1, 1, group);
        u.HolderNumber = static_cast<int16_t>(holder);
        u.Flag = flag;
        return Add(Instruments, u);
    };
    const int32_t fromOtherGroup = hang(pipe, 6);
    const int32_t loose = hang(0, 0);
    const int32_t deleted = hang(pipe, 0, -1);
    const int32_t onGonePipe = hang(gonePipe, 0);
    const int32_t onOtherPipe = hang(otherPipe, 6);
    // Only three positions exist, so holder 999 points past the table and must be passed over
    // without a change.
    const int32_t badHolder = hang(999, 0);
    GroupInstrumentsWithPipes(40000);
    EXPECT_EQ(Instruments(fromOtherGroup).Group, 40000);
    EXPECT_EQ(Instruments(loose).Group, 0);
    EXPECT_EQ(Instruments(deleted).Group, 0);
    EXPECT_EQ(Instruments(onGonePipe).Group, 0);
    EXPECT_EQ(Instruments(onOtherPipe).Group, 6);
    EXPECT_EQ(Instruments(badHolder).Group, 0);
    // These two calls run on the result of the first one, so the groups checked below must still
    // be those it left.
    GroupInstrumentsWithPipes(77);  // a group without positions
    GroupInstrumentsWithPipes(0);   // no group: nothing is taken out of its group
    EXPECT_EQ(Instruments(fromOtherGroup).Group, 40000);
    EXPECT_EQ(Instruments(onOtherPipe).Group, 6);
}

TEST_F(GroupExplodeTest, ViewerModeKeepsTheGroups) {
    AddOfEveryKind(1, 4);
    // The single call above made lighting position 1, which is in group 4; outside viewer mode the
    // unit hung on it would join that group.
    const int32_t pipe = 1;
    Instrument u = Item<Instrument>(1, 1, 0);
    u.HolderNumber = pipe;
    const int32_t unit = Add(Instruments, u);
    ViewerMode = -1;
    ExplodeGroups(0);
    GroupInstrumentsWithPipes(4);
    EXPECT_EQ(Groups(1), "4 4 4 4 4 4 4 4 4 ");
    EXPECT_EQ(Instruments(unit).Group, 0);
}

}  // namespace
