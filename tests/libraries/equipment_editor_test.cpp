// The equipment library grids: filling, New, Delete, Delete All and the commit
// with its number rules, carried fields and grip sorts.
#include "libraries/equipment_editor.h"

#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "shell/programstate.h"

namespace {

// Runs the equipment grids through their whole cycle: a library table is loaded into rows of text
// cells, the rows are edited, and a commit writes them back. Editing touches the grid alone, so
// the tables change at the commit and dropping a grid acts as Cancel. The tests seed two global
// tables with known entries, then compare cells after a load and table fields after a commit. Row
// numbers passed to the edit functions count from 1, while the grid's own rows vector counts from
// 0.
class EquipmentEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        DistroTypes.ReDim(2);
        DistroTypes(1) = DistroType{"D-7", 0, 2, 12.5f, "Racks", "Rack 12", "dimrack"};
        DistroTypes(2) = DistroType{"", -1, 0, 0.0f, "", "Box", ""};
        CableLibTypes.ReDim(1);
        CableLibTypes(1) = CableType{0, 4, 0, 1234567.0f, "Socapex", 20.0f, 240.0f};
        // Starts from unmodified, so that a -1 found after a commit was set by the code under
        // test.
        DesignModified = 0;
    }
    void TearDown() override { ResetProgramState(); }
};

// Collects one column from top to bottom so that a whole column is compared at once; at() throws
// if a row is too short.
std::vector<std::string> Column(const EquipGrid& grid, size_t column) {
    std::vector<std::string> cells;
    for (const EquipRow& row : grid.rows) cells.push_back(row.cells.at(column));
    return cells;
}

TEST_F(EquipmentEditorTest, GridsShowEveryEntryInTableOrderWithTheCellRules) {
    const EquipGrid distro = LoadEquipmentGrid(kEquipDistro);
    EXPECT_EQ(Column(distro, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(distro, 1), (std::vector<std::string>{"2", ""}));
    // Prices show two decimals, so 12.5 becomes 12.50, and a zero price or quantity shows as an
    // empty cell. The cable's length below does not follow this: its 0 is shown.
    EXPECT_EQ(Column(distro, 2), (std::vector<std::string>{"12.50", ""}));
    EXPECT_EQ(Column(distro, 3), (std::vector<std::string>{"Rack 12", "Box"}));  // flagged shown
    const EquipGrid cable = LoadEquipmentGrid(kEquipCable);
    EXPECT_EQ(cable.rows[0].cells,
              (std::vector<std::string>{"1", "4", "1234567.00", "Socapex", "0"}));
    EXPECT_EQ(cable.columns.at(4).header, "Length:");
    const EquipGrid grip = LoadEquipmentGrid(kEquipStands);
    // The stand table has no entries after the reset, yet the grid offers one numbered blank row
    // to type into.
    ASSERT_EQ(grip.rows.size(), 1u);
    EXPECT_EQ(grip.rows[0].cells, (std::vector<std::string>{"1", "", "", "", "", ""}));
    EXPECT_EQ(grip.columns.at(3).header, "Category");
    EXPECT_EQ(GraphicColumn(kEquipDistro), 4);
    // -1 means that the grid has no such column; cables carry no graphic.
    EXPECT_EQ(GraphicColumn(kEquipCable), -1);
    EXPECT_EQ(GraphicColumn(kEquipDollies), 5);
}

TEST_F(EquipmentEditorTest, NewAndDeleteMoveWholeRowsAndKeepTheNumbers) {
    EquipGrid grid = LoadEquipmentGrid(kEquipGrip);
    // The second argument is the row to insert after, so passing the row count appends. One blank
    // row is there from the load, and four more make five.
    for (int i = 0; i < 4; ++i) EquipNew(grid, static_cast<int32_t>(grid.rows.size()));
    for (int r = 1; r <= 5; ++r) SetEquipCell(grid, r, 4, "Item" + std::to_string(r));
    // Inserts below row 2 and returns the new row's number, 3; the rows beneath move down with
    // their cells while the first column is numbered afresh.
    EXPECT_EQ(EquipNew(grid, 2), 3);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(grid, 4),
              (std::vector<std::string>{"Item1", "Item2", "", "Item3", "Item4", "Item5"}));
    // The result is the row to stand on next: the one that moved up into the gap, or, when the
    // bottom row goes as in the second delete, the new bottom row.
    EXPECT_EQ(EquipDelete(grid, 3), 3);
    EXPECT_EQ(Column(grid, 4),
              (std::vector<std::string>{"Item1", "Item2", "Item3", "Item4", "Item5"}));
    EXPECT_EQ(EquipDelete(grid, 5), 4);
    EquipDeleteAll(grid);
    ASSERT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(grid.rows[0].cells[0], "1");
    EXPECT_EQ(EquipDelete(grid, 1), 1);  // the last row is blanked, never removed
    EXPECT_EQ(grid.rows.size(), 1u);
}

TEST_F(EquipmentEditorTest, OkStoresNumbersByTheirRulesAndCarriesHiddenFields) {
    EquipGrid cable = LoadEquipmentGrid(kEquipCable);
    const int32_t row = EquipNew(cable, 1);
    struct Case {
        int32_t column;
        const char* typed;
    } cases[] = {{1, "2.5"}, {2, "word"}, {3, "  Edison  "}, {4, "-4"}};
    for (const Case& c : cases) SetEquipCell(cable, row, c.column, c.typed);
    // A price that is not a number is blanked as soon as it is typed, and the commit then stores
    // it as 0.
    EXPECT_EQ(cable.rows[1].cells[2], "");
    // Together with the 2.5 typed above this pins down the rounding of halves to even: 2.5 is
    // stored as 2 and 3.5 as 4. Cutting off would give 3 here, and rounding up would give 3 there.
    SetEquipCell(cable, 1, 1, "3.5");
    EquipGrid distro = LoadEquipmentGrid(kEquipDistro);
    SetEquipCell(distro, 2, 3, "");
    SetEquipCell(distro, 2, 4, "");
    CurrentCableType = 1;
    ASSERT_TRUE(CommitEquipmentGrids({cable, distro}));
    ASSERT_EQ(CableLibTypes.UBound(), 2);
    EXPECT_EQ(CableLibTypes(1).Qty, 4);
    // Load and Volts have no column in the grid, so the commit has to carry them over from the old
    // entry; the same goes for Number and Category of the first distro below.
    EXPECT_FLOAT_EQ(CableLibTypes(1).Load, 20.0f);
    EXPECT_FLOAT_EQ(CableLibTypes(1).Volts, 240.0f);
    EXPECT_EQ(CableLibTypes(2).Qty, 2);
    EXPECT_EQ(CableLibTypes(2).Price, 0.0f);
    EXPECT_EQ(CableLibTypes(2).Name, "Edison");
    EXPECT_EQ(CableLibTypes(2).Length, 0);
    EXPECT_EQ(DistroTypes(1).Number, "D-7");
    EXPECT_EQ(DistroTypes(1).Category, "Racks");
    // An emptied name is filled with Generic and the row number, here 2, and an emptied graphic
    // with Default. The entry's flag, -1 before, is cleared by the commit.
    EXPECT_EQ(DistroTypes(2).Type, "Generic2");
    EXPECT_EQ(DistroTypes(2).Graphic, "Default");
    EXPECT_EQ(DistroTypes(2).Flag, 0);
    EXPECT_EQ(CurrentCableType, 1);
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(EquipmentEditorTest, UnchangedGridsAndDeleteAllThenCancelChangeNothing) {
    CurrentDistroType = 2;
    // A full copy taken before anything runs, compared entry by entry afterwards.
    const VbArray<DistroType> before = DistroTypes;
    // False means that nothing differed from the tables, which is why the design is not marked as
    // modified below.
    EXPECT_FALSE(
        CommitEquipmentGrids({LoadEquipmentGrid(kEquipDistro), LoadEquipmentGrid(kEquipCable)}));
    EquipGrid dropped = LoadEquipmentGrid(kEquipDistro);
    EquipDeleteAll(dropped);  // then Cancel: the grid is dropped
    EXPECT_EQ(DistroTypes.Items(), before.Items());
    EXPECT_EQ(CurrentDistroType, 2);
    EXPECT_EQ(DesignModified, 0);
    // Delete All then OK: one generic entry, and the current type no longer points past it.
    ASSERT_TRUE(CommitEquipmentGrids({dropped}));
    ASSERT_EQ(DistroTypes.UBound(), 1);
    EXPECT_EQ(DistroTypes(1).Type, "Generic1");
    EXPECT_EQ(CurrentDistroType, 0);
}

TEST_F(EquipmentEditorTest, GripTablesAreSortedByCategoryThenName) {
    EquipGrid stands = LoadEquipmentGrid(kEquipStands);
    const char* rows[][2] = {{"Stand", "Combo"}, {"Arm", "Grip head"}, {"Stand", "Baby"}};
    for (size_t i = 0; i < 3; ++i) {
        // The loaded grid already has its blank first row, so a row is added just for the second
        // and third entries.
        if (i > 0) EquipNew(stands, static_cast<int32_t>(i));
        SetEquipCell(stands, static_cast<int32_t>(i + 1), 3, rows[i][0]);
        SetEquipCell(stands, static_cast<int32_t>(i + 1), 4, rows[i][1]);
    }
    ASSERT_TRUE(CommitEquipmentGrids({stands, LoadEquipmentGrid(kEquipGrip)}));
    ASSERT_EQ(StandTypes.UBound(), 3);
    // Category decides first: Arm comes before Stand although Grip head sorts after both stand
    // names. Within Stand, Baby then moves ahead of Combo, which had been typed earlier.
    EXPECT_EQ(StandTypes(1).Name, "Grip head");
    EXPECT_EQ(StandTypes(2).Name, "Baby");
    EXPECT_EQ(StandTypes(3).Name, "Combo");
    EXPECT_EQ(GripTypes.UBound(), 0);  // the untouched tab stays as it was
}

}  // namespace
